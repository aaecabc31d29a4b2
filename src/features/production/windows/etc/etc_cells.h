// The small cells of the ETC windows and of the info popups: an ETC object in the management list, one of its stats,
// a way to get something, a place to get it from, and an active buff.
#pragma once

#include <string>

#include "features/production/tables/etc_data.h"
#include "protocol/messages/Buff.pb.h"
#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

namespace Protocol = CommonLib::Protocol;

class BuffTable;
class NRVWButton;
class UserDatabase;

class Item_ManageETCInner : public UIGridItemObject {
public:
    struct UIData {
        Ref<ETCData> etcData;
        // The player's building of the object, or 0.
        int uid = 0;
        int index = 0;
        Action<UIData> clickAction;
    };

    static void Describe(Type<Item_ManageETCInner>& type);

    void ScrollCellContent(const Value& data) override;
    // Redraws from the player's pieces and level.
    void UpdateUI();
    void OnClickBtnItem();

    std::optional<UIData> uiData;
    // The player's state, taken when the cell is enabled.
    Ref<UserDatabase> userDB;
    Handle<Text> stockText;
    Handle<Text> lvText;
    Handle<Image> iconImage;
    Handle<Image> gauge;
    Handle<Node> notiUpgrade;
    Handle<Node> disableCover;
    Handle<Node> newMark;

protected:
    void _OnEnable() override;
};

class Item_EtcStat : public MonoBase {
public:
    static constexpr float MaxCheckInterval = 3.0f;

    static void Describe(Type<Item_EtcStat>& type);

    // Combinations that the object's kind lacks leave the row as it was.
    void SetData(bool isBot, eEtcStatType type, const ETCData& data);

    Handle<Text> titleText;
    Handle<Text> statText;
    Handle<Image> iconImage;
};

class Item_Navigator : public UIGridItemObject {
public:
    struct NavigatorItem {
        int iconID = 0;
        bool isHave = false;
        bool isEnableGet = true;
        Action<> action;
    };

    static void Describe(Type<Item_Navigator>& type);
    void ScrollCellContent(const Value& data) override;

    Handle<Image> iconImage;
    Handle<NRVWButton> Button;
    Handle<Node> DisableImage;
};

class Item_Wheretoget : public UIGridItemObject {
public:
    enum class eGetCategory { None, Shop, Fixation, Expendition };
    enum class eWTGState { None, CurrExpedition, NotOpen, DisableButton };

    struct WheretogetItem {
        eGetCategory getCategory = eGetCategory::None;
        eWTGState wtgState = eWTGState::None;
        int worldtID = 0;
        std::string descript;
        Action<> action;
    };

    static void Describe(Type<Item_Wheretoget>& type);
    void ScrollCellContent(const Value& data) override;

    Handle<Text> textDec;
    Handle<Text> buttonDec;
    Handle<NRVWButton> button;
    Handle<Node> buttonMask;
};

class Item_BuffTooltip : public UIGridItemObject {
public:
    struct UIItemInfo {
        Protocol::BuffInfo buffInfo;
    };

    static void Describe(Type<Item_BuffTooltip>& type);
    void ScrollCellContent(const Value& data) override;
    void SetData(const Protocol::BuffInfo& buffInfo);

    Handle<Text> titleText;
    Handle<Text> descText;
    Handle<Text> dateText;
    // Looked up at the first buff and kept.
    Ref<BuffTable> buffTable;
};

}  // namespace Game
