// Fish management by kind: the record of one kind with its cell and its window of counts per growth level, the
// kind's tooltip with its world / storage stepper, and the tooltip that sells fish of the kind.
#pragma once

#include <string>
#include <vector>

#include "data/player/net_fish_data.h"
#include "features/fish/windows/fish_kind_tooltip.h"
#include "framework/entity/object_entity.h"
#include "net/reply_listener.h"
#include "platform/canvas/pointer.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Camera;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;
struct Fish_Data;
struct FishDeleteRecvPacket;

// The owned fish of one kind.
struct FishManageData {
    FishManageData() = default;
    explicit FishManageData(const Ref<NetFishData>& fish) { data.push_back(fish); }

    std::vector<Ref<NetFishData>> data;
    int TID = 0;
    int storageCount = 0;
    int worldCount = 0;
    bool check = false;
    bool isHaved = false;
};

// A cell of a kind; a tap opens the kind's counts.
class UIFishManageItem : public UIGridItemObject, public PressHandler {
public:
    static void Describe(Type<UIFishManageItem>& type);

    void ScrollCellContent(const Value& data) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override { isDrag = pointer && pointer->dragging; }
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    Handle<Image> icon;
    Handle<Text> countText;
    bool isDrag = false;
    FishManageData storageData;
};

// How many fish of a kind swim at each growth level, and how many wait in storage.
class UIFishEachManageWindow : public PopupUI {
public:
    static void Describe(Type<UIFishEachManageWindow>& type);

    void OnClickBtnClose() override { Hide(); }
    void SetTableData();
    void SetFishData();

    std::vector<Handle<Text>> WorldFishText;
    std::vector<Handle<Text>> ShelterFishText;
    Handle<Text> Fish_Name;

    std::vector<int> worldCount;
    std::vector<int> shelterCount;
    std::vector<int> worldCount_origin;
    std::vector<int> shelterCount_origin;
    FishManageData fishData;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
};

class UIFishSellToolTipObject;

// A kind's name, where it comes from, its model turning, and its counts with a world / storage stepper that only
// changes what is shown.
class UIFishManageToolTipObject : public FishKindToolTip {
public:
    static void Describe(Type<UIFishManageToolTipObject>& type);

    void Initialize(const FishManageData& record);
    void OnClickWorldToStrage(bool toWorld);
    void OnDownButton(bool toWorld);
    void OnUPButton() { ButtonPressing = false; }
    void OnClickOutFish();
    void ShutDownWindow();
    static void SendFishListPacket(const std::vector<Ref<NetFishData>>& fishes, const std::vector<int>& toLock,
                                   const std::vector<int>& toUnlock);

    Handle<Node> buttonMask;
    Handle<UIFishSellToolTipObject> sellTooltip;

    FishManageData fishMdata;
    bool ButtonPressing = false;

private:
    void InitFishCount();
    Routine ButtonPressEnum(bool toWorld);
    void RegisterListeners();
    void UnregisterListeners();

    bool listening = false;
    ReplyListener m_Replies;
};

// Chooses how many fish of a kind to sell and shows the Life they bring back.
class UIFishSellToolTipObject : public MonoBase, public PressHandler {
public:
    static void Describe(Type<UIFishSellToolTipObject>& type);

    void InitFishSellTooltip(const Ref<Fish_Data>& row);
    void OnclickOutFishCount(bool plus);
    void OnDownButton(bool plus);
    void OnUPButton();
    bool CheckSellFish(bool plus);
    void OnSellFish();
    void OnClose();
    // The fish of the kind that may be sold: locked fish and fish away on an expedition are kept.
    std::vector<Ref<NetFishData>> SellableFish() const;

    Handle<Text> outCountText;
    Handle<Text> refunCost;
    Handle<Node> UIRoot;
    Handle<Node> Dim;

    bool ButtonPressing = false;
    int RecellPrice = 0;
    int outCount = 0;
    int fishTotalCount = 0;
    Ref<Fish_Data> fishdata;

protected:
    void _OnEnable() override;
    void _OnDisable() override;

private:
    void ReflashText();
    int Refund() const;
    Routine ButtonPressEnum(bool plus);
    void OnDeleteReply(const Ref<FishDeleteRecvPacket>& reply);

    ReplyListener m_Replies;
};

// One owned fish in the fish management carousel. It grows while it sits in the middle of the screen and moves its
// fish between the world and storage.
class UIFishMngCenterObject : public UIGridItemObject {
public:
    struct FishMngData {
        int contentIndex = -1;  // -1 for the empty cell
        int tID = 0;
        float size = 0;
        EntityUID uID = 0;
        int exp = 0;
        int level = 0;
        Protocol::Fish_eStatus eStatus{};
    };

    static void Describe(Type<UIFishMngCenterObject>& type);

    void ScrollCellContent(const Value& data) override;
    void SetAbleScrollButton(bool active);
    void HideSubject(bool active);
    void OnClickInOutFish();
    void OnClickButtonScroll();
    void OnClickSendExploration() {}
    // The size of a cell a distance away from the centre of a screen this wide.
    static float SizeAt(float distance, float screenWidth, float maxSize, float minSize);

    float MaxSizeRate = 700;
    float MinSizeRate = 400;
    float MaxSizeRate_IconBg = 160;
    float MinSizeRate_IconBg = 110;
    float MaxSizeRate_Icon = 110;
    float MinSizeRate_Icon = 80;

    Handle<Node> status02;
    Handle<Node> IconlayoutElement;
    Handle<Node> layoutElement;
    Handle<Node> IconBgElement;
    Handle<Node> IconElement;
    Handle<Image> Icon;
    Handle<Text> RerationshipText;
    Handle<Text> RerationshipText_each;
    Handle<Text> AOText;
    Handle<Text> GageText;
    Handle<Image> GageImage;
    Handle<NRVWButton> storageButton;
    Handle<NRVWButton> worldButton;
    Handle<NRVWButton> buttonForScroll;
    Handle<Node> SubjectGroup;
    Handle<Node> forEmptyItemObject;
    std::vector<Handle<Node>> stateIcon;
    Handle<Node> notiNew;

    float preDistanceObj = 0;
    FishMngData fishMngData;
    Ref<Fish_Data> fishTableData;

protected:
    void _OnAwake() override;
    void Update() override;

private:
    void SetContents();

    Handle<Camera> uiCamera;
};

}  // namespace Game
