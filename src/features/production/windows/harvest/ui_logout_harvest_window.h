// What the fish bots gathered while the player was away, shared out over the bots, with an offer to double it.
#pragma once

#include <vector>

#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

struct ETCData;
struct BuildingLevelData;
struct FishOfflineWithADRecvPacket;

// One kind of bot, with its share of the gathered AO.
class UIETCAOGetItem : public UIGridItemObject {
public:
    struct UIItemInfo {
        Ref<ETCData> etcData;
        // The player's bot of this kind, if there is one.
        Ref<BuildingLevelData> instData;
        float AOHarvestTime = 0;
        int AOHarvest = 0;
        bool isInWorld = false;
    };

    static void Describe(Type<UIETCAOGetItem>& type);

    void ScrollCellContent(const Value& data) override;

    Handle<Node> storageObj;
    Handle<Node> lockObj;
    Handle<Node> disableCover;
    Handle<Image> iconImage;
    Handle<Text> aoHarvestText;
    Handle<Text> levelText;
};

class UILogoutHarvestWindow : public PopupUI {
public:
    using Entry = UIETCAOGetItem::UIItemInfo;

    static void Describe(Type<UILogoutHarvestWindow>& type);

    // The bots' shares of an amount: by weight, for the placed ones, the rest to the first of the sorted list.
    static std::vector<Entry> ShareOut(int changedAO);

    void Show(const Values& values = {}) override;
    void OnClickBtnRewardAD();

    int changedAO = 0;
    Handle<RecycledList> loopScroll;
    Handle<Text> aoGetCountText;
    Handle<Node> adSkipToolTipObj;
    Handle<Text> m_txtAdCount;
    Handle<Node> adRewardBtn_Obj;

protected:
    void AddEventListener() override;

private:
    void SendDoubling(bool isTicket);
    void OnDoubled(const Ref<FishOfflineWithADRecvPacket>& reply);
};

}  // namespace Game
