/*
 * Fills the small explaining windows and places their panel beside the button that was pressed.
 * Show stores the matrix that turns world positions into the panel's space, so it has to run
 * before SetData. SetData then finds the button's corner of the screen, shows the matching arrow,
 * fills in the contents and lastly places the panel, whose size may depend on those contents. Both
 * windows share this path and differ in their contents: one switches between fixed layouts, the
 * other lists the item buffs in a recycled list.
 */
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/production/windows/etc/etc_cells.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/root_canvas.h"

namespace Game {
namespace {

void ShowNode(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

Matrix4 WorldToLocal(const Handle<Node>& panel) {
    // The parent's space is used because the panel is moved by its local position. Without a
    // parent the matrix is the identity, and world positions are used unchanged.
    const Handle<Node> space = panel ? panel->Parent() : nullptr;
    return space ? glm::inverse(space->LocalToWorld()) : Matrix4(1);
}

// Where the button stands in the panel's space; only the arrow of that corner shows.
TooltipCorner PointAtButton(const Handle<Node>& button, const Matrix4& worldToLocal,
                            const std::vector<Handle<Node>>& arrows, Vector2& targetPos) {
    // The fourth component is 1 so that the matrix's translation counts as well as its rotation
    // and scale.
    targetPos = Vector2(worldToLocal * Vector4(button->Position(), 1));
    const TooltipCorner corner = TooltipWindow::GetPosType(targetPos);
    // The arrows must be listed in the order of TooltipCorner: top left at 0, top right at 1,
    // bottom left at 2 and bottom right at 3.
    for (size_t i = 0; i < arrows.size(); ++i) ShowNode(arrows[i], static_cast<int>(i) == static_cast<int>(corner));
    return corner;
}

// The panel opens from the button towards the middle of the screen.
void PlacePanel(const Handle<Node>& subRoot, const Handle<Node>& button, TooltipCorner corner, Vector2 targetPos,
                float marginX, float marginY) {
    if (!subRoot) return;
    const Vector2 panel = RectTransform::Of(subRoot)->Size();
    const float hx = panel.x * 0.5f - marginX;
    // Take centred pivots, a 400 by 300 panel and a button 80 high at (300, 200), the top right.
    // Then hx = 200 - 30 = 170 and vy = (80 + 300) / 2 + 30 = 220, so the panel's centre goes to
    // (130, -20). Its top edge is at 130, 30 below the button's lower edge at 160, and its right
    // edge at 330 reaches 30 past the button's centre, which leaves room for the arrow.
    const float vy = (RectTransform::Of(button)->Height() + panel.y) * 0.5f + marginY;
    Vector2 offset{0};
    switch (corner) {
        case TooltipCorner::topRight:
            offset = {-hx, -vy};
            break;
        case TooltipCorner::botRight:
            offset = {-hx, vy};
            break;
        case TooltipCorner::botLeft:
            offset = {hx, vy};
            break;
        case TooltipCorner::topLeft:
            offset = {hx, -vy};
            break;
    }
    const Vector2 position = targetPos + offset;
    // The depth is kept, as the offset is worked out in two dimensions.
    subRoot->SetLocalPosition(Vector3(position, subRoot->LocalPosition().z));
}

bool FitsLeft(Vector2 targetPos, const Handle<Node>& subRoot) {
    const auto root = RootCanvas::Inst();
    const float width = root && root->canvasRectTransformRef() ? root->canvasRectTransformRef()->Width() : 0;
    const float panel = subRoot ? RectTransform::Of(subRoot)->Width() : 0;
    // Tells whether a panel centred on the button would stay inside the left edge. With a canvas
    // 1920 wide and a panel 400 wide, x must be above -960 + 200 = -760. A missing canvas or panel
    // counts as width 0.
    return targetPos.x - panel * 0.5f > -width * 0.5f;
}

std::vector<Ref<Protocol::BuffInfo>> ItemBuffs(const Ref<UserDatabase>& user) {
    return user && user->account ? user->account->GetBuffKind(eBuffKindType::Item)
                                 : std::vector<Ref<Protocol::BuffInfo>>{};
}

}  // namespace

void TooltipWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userDB = UserDB();
}

void TooltipWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Taken anew at each showing; if the parent moves while the window is open, the matrix no
    // longer fits it.
    worldToLocalMatrix = WorldToLocal(subRoot);
}

TooltipWindow::posType TooltipWindow::GetPosType(Vector2 position) {
    // The axes themselves belong to the bottom and to the left, so a button exactly at (0, 0)
    // gives botLeft.
    if (position.y > 0) return position.x <= 0 ? posType::topLeft : posType::topRight;
    return position.x <= 0 ? posType::botLeft : posType::botRight;
}

bool TooltipWindow::CalcToLeft() const {
    return FitsLeft(targetPos, subRoot);
}

TooltipWindow::posType TooltipWindow::PointAt(const Handle<Node>& button) {
    return PointAtButton(button, worldToLocalMatrix, arrows, targetPos);
}

void TooltipWindow::OpenBeside(const Handle<Node>& button, posType corner) {
    // Texts and rows have just been changed, and the panel's size is read next. Without a layout
    // pass here the panel could be placed by the size of its earlier contents.
    Canvas::ForceUpdate();
    PlacePanel(subRoot, button, corner, targetPos, MARGINX, MARGINY);
}

NEROVA_DESCRIBE(UIToolTipPopupWindow,
                FIELDS(titleText, descText, subRoot, arrows, airCurrMaxText, topObject, airInfoObject, clearInfoObject,
                       startInfoObject, decoPointObject, buffItemTemplate, buffItemParent, etcInfoObject));
NEROVA_COMPONENT(UIToolTipPopupWindow);

void UIToolTipPopupWindow::SetData(const Handle<Node>& button, eToolTipType type, const std::string& title,
                                   const std::string& msg) {
    // The texts are set before the button is checked, so a call without a button still changes
    // them but leaves the layout and the position alone.
    SetText(titleText, title);
    SetText(descText, msg);
    if (!button) return;
    const posType corner = PointAt(button);
    // Hidden first, so that the layout of an earlier call does not stay beside the new one.
    for (const auto& layout :
         {airInfoObject, startInfoObject, clearInfoObject, decoPointObject, buffItemParent, etcInfoObject}) {
        ShowNode(layout, false);
    }
    // Starts as the caller's title; the cases with texts of their own replace it, and Normal and
    // EtcDetailInfo keep it.
    std::string shownTitle = title;
    switch (type) {
        case eToolTipType::AirInfo:
            ShowNode(airInfoObject, true);
            SetText(airCurrMaxText, LocalString::Get("Tooltip_Environ_Used_Air"));
            shownTitle = LocalString::Get("UiCommonAir");
            SetText(descText, LocalString::Get("Tooltip_Environ_Desc_Air"));
            break;
        case eToolTipType::CleanInfo:
            ShowNode(clearInfoObject, true);
            shownTitle = LocalString::Get("UiCommonClean");
            SetText(descText, LocalString::Get("Tooltip_Environ_Desc_Clean"));
            break;
        case eToolTipType::ExpeditionStar:
            ShowNode(startInfoObject, true);
            shownTitle = LocalString::Get("Tooltip_ExpeditionQuest_Title");
            SetText(descText, LocalString::Get("Tooltip_ExpeditionQuest_Desc"));
            break;
        case eToolTipType::ItemBuff:
            // The rows speak for themselves here: an empty title also hides topObject below.
            shownTitle.clear();
            SetText(descText, "");
            FillBuffRows();
            break;
        case eToolTipType::EtcDetailInfo:
            ShowNode(etcInfoObject, true);
            break;
        default:
            break;
    }
    SetText(titleText, shownTitle);
    ShowNode(topObject, !shownTitle.empty());
    OpenBeside(button, corner);
}

void UIToolTipPopupWindow::FillBuffRows() {
    // The old rows go first, since the window may be filled again while it still holds those of
    // the last call. A handle may already be empty.
    for (auto row = buffItemList.rbegin(); row != buffItemList.rend(); ++row) {
        if (*row) (*row)->GetNode()->Destroy();
    }
    buffItemList.clear();
    ShowNode(buffItemParent, true);
    if (!buffItemTemplate || !buffItemParent) return;
    for (const auto& buff : ItemBuffs(userDB)) {
        const Handle<Node> node = GO::MakeAndAddChild(buffItemParent, buffItemTemplate, true);
        node->SetActive(true);
        const auto row = node->GetComponent<Item_BuffTooltip>();
        if (!row) continue;
        row->SetData(*buff);
        buffItemList.push_back(row);
    }
}

NEROVA_DESCRIBE(UIBuffToolTipWindow, FIELDS(subRoot, arrows, buffLoopScroll));
NEROVA_COMPONENT(UIBuffToolTipWindow);

void UIBuffToolTipWindow::_OnInitialize(const Values& values) {
    TooltipWindow::_OnInitialize(values);
    buffItemList.clear();
}

// The type, title and message are taken for the same call shape as the other tooltip, but not
// used.
void UIBuffToolTipWindow::SetData(const Handle<Node>& button, eToolTipType, const std::string&, const std::string&) {
    if (!button) return;
    const posType corner = PointAt(button);
    std::vector<Item_BuffTooltip::UIItemInfo> records;
    for (const auto& buff : ItemBuffs(userDB)) records.push_back({*buff});
    if (buffLoopScroll) {
        buffLoopScroll->SetItems(records);
        // Refilling from index 0 and scrolling to the start makes a reopened list begin at its
        // first buff, wherever it was left.
        buffLoopScroll->RefillCells(0);
        buffLoopScroll->ScrollToStart();
    }
    OpenBeside(button, corner);
}

}  // namespace Game
