// The small windows that explain a pressed button: a title and a message, or the air, clean, expedition, buff and
// ETC layouts, and the list of the player's item buffs. The panel opens beside the button, towards the middle of the
// screen, with an arrow at the button.
//
//     ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>()->SetData(button, eToolTipType::Normal, "", text);
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class Item_BuffTooltip;
class UserDatabase;

NEROVA_ENUM(eToolTipType, Normal, AirInfo, CleanInfo, ExpeditionStar, ItemBuff, EtcDetailInfo);

// Where the button stands from the middle of the screen; the panel opens the other way.
enum class TooltipCorner { topLeft, topRight, botLeft, botRight };

class UIToolTipPopupWindow : public PopupUI {
public:
    using posType = TooltipCorner;

    static void Describe(Type<UIToolTipPopupWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override { PopupUI::Hide(values); }
    // The button must have a rectangle.
    void SetData(const Handle<Node>& button, eToolTipType type, const std::string& title, const std::string& msg);
    static posType GetPosType(Vector2 position);
    bool CalcToLeft() const;
    bool CalcToRight() const { return CalcToLeft(); }
    bool CalcToUp() const { return CalcToLeft(); }

    Handle<Text> titleText;
    Handle<Text> descText;
    Handle<Node> subRoot;
    std::vector<Handle<Node>> arrows;
    Handle<Text> airCurrMaxText;
    Handle<Node> topObject;
    Handle<Node> airInfoObject;
    Handle<Node> clearInfoObject;
    Handle<Node> startInfoObject;
    Handle<Node> decoPointObject;
    Handle<Node> buffItemTemplate;
    Handle<Node> buffItemParent;
    Handle<Node> etcInfoObject;
    static constexpr float MARGINX = 30;
    static constexpr float MARGINY = 30;
    Vector2 targetPos{0};
    Matrix4 worldToLocalMatrix{1};
    Ref<UserDatabase> userDB;
    std::vector<Handle<Item_BuffTooltip>> buffItemList;

protected:
    void _OnInitialize(const Values& values) override;

private:
    void FillBuffRows();
};

class UIBuffToolTipWindow : public PopupUI {
public:
    using posType = TooltipCorner;

    static void Describe(Type<UIBuffToolTipWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override { PopupUI::Hide(values); }
    // Lists the player's item buffs; the title and the message are not shown.
    void SetData(const Handle<Node>& button, eToolTipType type, const std::string& title, const std::string& msg);
    static posType GetPosType(Vector2 position) { return UIToolTipPopupWindow::GetPosType(position); }
    bool CalcToLeft() const;
    bool CalcToRight() const { return CalcToLeft(); }
    bool CalcToUp() const { return CalcToLeft(); }

    Handle<Node> subRoot;
    std::vector<Handle<Node>> arrows;
    Handle<RecycledList> buffLoopScroll;
    static constexpr float MARGINX = 30;
    static constexpr float MARGINY = 30;
    Vector2 targetPos{0};
    Matrix4 worldToLocalMatrix{1};
    Ref<UserDatabase> userDB;
    std::vector<Handle<Item_BuffTooltip>> buffItemList;

protected:
    void _OnInitialize(const Values& values) override;
};

}  // namespace Game
