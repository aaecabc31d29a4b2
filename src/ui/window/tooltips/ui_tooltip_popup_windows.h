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

// A panel that opens beside a button with an arrow at it.
class TooltipWindow : public PopupUI {
public:
    using posType = TooltipCorner;

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override { PopupUI::Hide(values); }
    static posType GetPosType(Vector2 position);
    bool CalcToLeft() const;
    bool CalcToRight() const { return CalcToLeft(); }
    bool CalcToUp() const { return CalcToLeft(); }

    Handle<Node> subRoot;
    std::vector<Handle<Node>> arrows;
    static constexpr float MARGINX = 30;
    static constexpr float MARGINY = 30;
    Vector2 targetPos{0};
    Matrix4 worldToLocalMatrix{1};
    Ref<UserDatabase> userDB;
    std::vector<Handle<Item_BuffTooltip>> buffItemList;

protected:
    void _OnInitialize(const Values& values) override;

    // Points the arrow at the button and opens the panel beside it, once the panel has its size.
    posType PointAt(const Handle<Node>& button);
    void OpenBeside(const Handle<Node>& button, posType corner);
};

class UIToolTipPopupWindow : public TooltipWindow {
public:
    static void Describe(Type<UIToolTipPopupWindow>& type);

    // The button must have a rectangle.
    void SetData(const Handle<Node>& button, eToolTipType type, const std::string& title, const std::string& msg);

    Handle<Text> titleText;
    Handle<Text> descText;
    Handle<Text> airCurrMaxText;
    Handle<Node> topObject;
    Handle<Node> airInfoObject;
    Handle<Node> clearInfoObject;
    Handle<Node> startInfoObject;
    Handle<Node> decoPointObject;
    Handle<Node> buffItemTemplate;
    Handle<Node> buffItemParent;
    Handle<Node> etcInfoObject;

private:
    void FillBuffRows();
};

class UIBuffToolTipWindow : public TooltipWindow {
public:
    static void Describe(Type<UIBuffToolTipWindow>& type);

    // Lists the player's item buffs; the title and the message are not shown.
    void SetData(const Handle<Node>& button, eToolTipType type, const std::string& title, const std::string& msg);

    Handle<RecycledList> buffLoopScroll;

protected:
    void _OnInitialize(const Values& values) override;
};

}  // namespace Game
