/*
 * Runs the recipe carousel: a normal list filtered by area and a festival list, of which one is
 * shown at a time. Opening collects the owned recipes, builds the card records and filter toggles,
 * then fills a list and leaves a pending scroll for Update to start. While the list moves,
 * FixedUpdate keeps selectRecipe on the card nearest the middle; when it stops, the makeable fish
 * are refreshed and the middle card shows its details. Cards report taps over the UI bus, and the
 * window answers by scrolling to them.
 */
#include "features/fish/windows/recipe/ui_recipe_select_window.h"

#include <cmath>
#include "features/events/noti/noti_point_system.h"

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/events/tables/event_table.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/tables/world_area_table.h"
#include "framework/util/std.h"
#include "mainscreen/info_popup_category.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {

namespace {

using Content = UIRecipeCenterObject::RecipeCenterContent;

constexpr int kAllAreasIcon = 9100;
constexpr float kNoticeSize = 50;
// Horizontal speed below which a released list stops coasting and glides to its chosen card.
constexpr float kSnapSpeed = 100;
// The next-area card's own picture; the card shows the area's icon in its section image instead.
constexpr int kNextAreaIcon = 60000;

Content Blank(int id) {
    Content blank;
    blank.tID = id;
    return blank;
}

int OwnedFishOf(int recipeID) {
    return UserHouse()->GetFishCountBySameRecipe(recipeID);
}

// The limit depends on the player's decoration points as well as the recipe, so it can change
// between two fills of the same card.
int PermittedFishOf(int recipeID) {
    return Framework::GetTable<FishDecoPoint_Table>()->GetFishPermitCount(recipeID, UserAccount()->userDecoPoint);
}

Handle<UIRecipeSelectWindow> OpenSelectWindow() {
    return FindWindow<UIRecipeSelectWindow>();
}

}  // namespace

// Cards

NEROVA_DESCRIBE(UIRecipeCenterObject,
                FIELDS(body, nameText, fishCountText, subject, whereIcon, whereText, recipePeaceCout, decoPointNeed,
                       decoPointNeedText, decoPointCover, disabledText, NotiRedPoint, NotiNewPoint, disabledMark,
                       lockMark, fishInfoMark, sectionImage, txtExpendDec, cardAnimator, buttonForScroll, selected_Arr,
                       MinSizeRate, MaxSizeRate),
                METHODS(OnClickButtonScroll, OnClickRecipeDetail));
NEROVA_COMPONENT(UIRecipeCenterObject);

// Cells are reused, so whatever an earlier record may have switched on has to be reset here or in
// DisplayPeaceOrIcon. Blanks, the next-area card and recipes leave at different points, each after
// the resets it needs.
void UIRecipeCenterObject::ScrollCellContent(const Value& data) {
    recipeCenterContent = data.Get<Content>();
    const Content& card = recipeCenterContent;
    objectIndex = card.getType == eRecipeType::Event ? 1 : 0;
    body->SetActive(!card.IsBlank());
    NotiRedPoint->SetActive(false);
    NotiNewPoint->SetActive(false);
    // The marks are cleared together because one at most is lit afterwards: 0 for an open recipe
    // below its limit, 1 for one at its limit, 2 for a locked one with room for more fish, 3 for
    // the next area.
    for (const Handle<Node>& mark : selected_Arr) mark->SetActive(false);
    if (card.IsBlank()) return;
    image_Icon->SetSprite(GUI::GetIconSprite(card.iconID));

    // Details stay hidden until MarkCards finds this card in the middle of a resting list.
    HideSubject(true);
    nameText->SetText(LocalString::Get("UiPopUpRecipeNewTitle"));
    const bool isNextArea = card.tID == kNextArea;
    if (isNextArea) selected_Arr.at(3)->SetActive(true);
    // Only the next-area card's record holds a finished text; a recipe's holds the key of its name, which the name
    // text shows below.
    txtExpendDec->GetNode()->SetActive(isNextArea);
    txtExpendDec->SetText(isNextArea ? card.nameText : "");
    decoPointCover->SetActive(!isNextArea);
    lockMark->SetActive(!isNextArea);
    fishInfoMark->SetActive(!isNextArea);
    // The next area has no fish of its own; a reused card would still show the count of the recipe it held.
    fishCountText->GetNode()->SetActive(!isNextArea);
    if (isNextArea) {
        // A reused card may still hold a locked recipe's cover and where that recipe comes from, which its details
        // would show once it stops in the middle; the next area has neither.
        disabledMark->SetActive(false);
        whereText->SetText("");
        whereIcon->SetSprite(nullptr);
        recipePeaceCout->SetText("");
        sectionImage->SetSprite(GUI::GetIconSprite(card.iconID));
        image_Icon->SetSprite(GUI::GetIconSprite(kNextAreaIcon));
        // Its button stays as the list left it when the card came back to the pool, so that the card can be tapped to
        // the middle while the carousel still glides towards another.
        return;
    }

    // Both counts must be set before DisplayPeaceOrIcon, which picks the card's mark and cover
    // from them.
    m_nCurFishCnt = OwnedFishOf(card.tID);
    m_nPermitFishCnt = PermittedFishOf(card.tID);
    // Red means over the limit, not at it: with 3 permitted, 3 owned stays plain and 4 turns red.
    const std::string count = m_nCurFishCnt > m_nPermitFishCnt
                                  ? "<color=#ff0000>" + std::to_string(m_nCurFishCnt) + "</color>"
                                  : std::to_string(m_nCurFishCnt);
    fishCountText->SetText(LocalString::Get("UiPopupQuestProcess", count, m_nPermitFishCnt));
    // Kept in fields for DisplayPeaceOrIcon, which shows them on locked cards and blanks them on
    // open ones.
    typeText = GUI::ConvertWhereToGet(card.getType, card.tID);
    iconSprite = GUI::ConvertWhereToGetIcon(card.getType);
    nameText->SetText(LocalString::Get(card.nameText));
    DisplayPeaceOrIcon();
    HideSubject(true);
    // The button stays off until the list comes to rest and MarkCards enables it.
    SetAbleScrollButton(false, card.isCenter);
}

// Chooses between the open and the locked look. It relies on the fish counts and the source text
// and icon that ScrollCellContent has just stored, and on the marks having been cleared.
void UIRecipeCenterObject::DisplayPeaceOrIcon() {
    const Content& card = recipeCenterContent;
    disabledMark->SetActive(!card.isOpen);
    lockMark->SetActive(!card.isOpen);
    const Ref<RecipeDataClass> owned = UserHouse()->GetRecipe(card.tID);
    if (card.isOpen) {
        recipePeaceCout->GetNode()->SetActive(false);
        // A reused card may still tell where a locked recipe comes from.
        whereText->SetText("");
        whereIcon->SetSprite(nullptr);
        // The limit is reached at equality: 3 fish of 3 permitted covers the card, 2 of 3 does
        // not.
        const bool atLimit = m_nCurFishCnt >= m_nPermitFishCnt;
        selected_Arr.at(atLimit ? 1 : 0)->SetActive(true);
        decoPointCover->SetActive(atLimit);
        if (atLimit) {
            const int next = Framework::GetTable<FishDecoPoint_Table>()->GetNextDecoPoint(card.tID, m_nCurFishCnt);
            // More decoration points can still raise the limit when a next step exists and the
            // player is below it. With 120 points and a next step of 200 the card names 200; with
            // no next step it says that the recipe is full.
            const bool canGrow = next > 0 && UserAccount()->userDecoPoint < next;
            decoPointNeed->SetActive(canGrow);
            disabledText->SetText(
                LocalString::Get(canGrow ? "AlertPopupRecipeFishPermitFull" : "AlertPopupRecipeFishFull"));
            if (canGrow) decoPointNeedText->SetText(LocalString::Get("UiPopupFishPermitAdd", next));
        }
    } else {
        // A locked recipe whose fish already fill the limit gets no mark at all.
        if (m_nCurFishCnt < m_nPermitFishCnt) selected_Arr.at(2)->SetActive(true);
        const Ref<FishRecipeData> row = Framework::GetTable<FishRecipeTable>()->GetData(card.tID);
        std::string pieces;
        // Pieces are counted for expedition recipes alone, and a recipe the player has no record
        // of counts as 0. With 4 of 10 pieces the text is "4/10" inside the colour tags; other
        // kinds get an empty text.
        if (card.getType == eRecipeType::Expedition && row) {
            pieces =
                STD::Format("{0}{1}/{2}{3}", "<#ff99bc>", owned ? owned->recipeCount : 0, row->pieceCount, "</color>");
        }
        recipePeaceCout->SetText(pieces);
        recipePeaceCout->GetNode()->SetActive(true);
        decoPointCover->SetActive(false);
        whereText->SetText(typeText);
        whereIcon->SetSprite(iconSprite);
    }
    // Without the notification system both dots stay hidden, as ScrollCellContent left them.
    if (const auto marks = NotiPointSystem::Get()) {
        // An event card asks for its own recipe whether owned or not; any other card only for an owned, open one.
        if (card.getType == eRecipeType::Event) {
            NotiRedPoint->SetActive(marks->IsOnNotiRedPointRecipe(card.tID));
        } else if (owned) {
            NotiRedPoint->SetActive(card.isOpen && marks->IsOnNotiRedPointRecipe(owned->recipeID));
        }
        if (owned) NotiNewPoint->SetActive(card.isOpen && marks->IsOnNotiNewPointRecipe(owned->recipeID));
    }
}

void UIRecipeCenterObject::HideSubject(bool hide) {
    subject->SetActive(!hide);
}

// The centred flag decides what a tap does: OnClickButtonScroll scrolls to a card outside the
// middle and opens the one in it.
void UIRecipeCenterObject::SetAbleScrollButton(bool enable, bool centred) {
    isCenter = centred;
    buttonForScroll->SetInteractable(enable);
}

// Undoes the disabling done by a fill, so that a card goes back to the pool with a working button.
// The next-area card depends on this, since its fill returns before the button is touched.
void UIRecipeCenterObject::ScrollCellReturn() {
    buttonForScroll->SetInteractable(true);
}

// The dots' offsets are laid out for the smallest card and grow with it. At 1.5 times MinSizeRate
// the new dot moves from (32, -20) to (48, -30). MinSizeRate must not be zero, as it is the
// divisor.
void UIRecipeCenterObject::ResizeRectTrans(float size) {
    RectTransform::Of(GetNode())->SetSize(Vector2(size));
    const float scale = size / MinSizeRate;
    RectTransform::Of(NotiNewPoint)->SetAnchoredPosition({32 * scale, -20 * scale});
    RectTransform::Of(NotiRedPoint)->SetAnchoredPosition({-32 * scale, -38 * scale});
}

void UIRecipeCenterObject::Update() {
    // Leaves the size alone while the show animation is playing.
    if (cardAnimator && cardAnimator->CurrentState().IsName("RecipeListAnimShow")) return;
    const float half = static_cast<float>(Screen::Width()) * 0.5f;
    const float distance = half - Canvas::LocalToScreen(GetNode()).x;
    // A card that has not moved since the last frame keeps its size, which spares the layout work.
    if (distance == preDistanceObj) return;
    preDistanceObj = distance;
    const float reach = 0.3f * static_cast<float>(Screen::Width());
    // The size falls evenly from MaxSizeRate at the middle to MinSizeRate at 0.3 of the screen's
    // width. On a width of 1000, with sizes from 200 to 300, a card 150 away is halfway along the
    // reach of 300 and gets 250.
    float size = std::abs(distance) <= reach ? MaxSizeRate - std::abs(distance) / reach * (MaxSizeRate - MinSizeRate)
                                             : MinSizeRate;
    size = Clamp(size, MinSizeRate, MaxSizeRate);
    ResizeRectTrans(size);
}

// A side card asks the window to scroll to it. The middle card opens the recipe window if its
// recipe is open and the details if it is locked; the next-area card does nothing there.
void UIRecipeCenterObject::OnClickButtonScroll() {
    const Content& card = recipeCenterContent;
    if (!isCenter) {
        UIBus()->myEvent->Send_Event_RecipeScrollClick(card.tID);
        return;
    }
    if (card.tID == kNextArea) return;
    if (card.isOpen) {
        const Handle<UIRecipeSelectWindow> select = OpenSelectWindow();
        // Read before the selection window is told to close, then handed on so that the recipe
        // window knows which filter was in use.
        const int filter = select ? select->GetFilterIndex() : 0;
        if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) {
            // CloseUI answers this event by hiding the window; without the input system the window
            // is hidden directly.
            input->Send_MenuCloseEvent(Define_UI::eMenu::FishRecipeSelect);
        } else if (select) {
            select->Hide();
        }
        ShowWindow("UIRecipeWindow", {card.tID, filter});
        return;
    }
    OnClickRecipeDetail();
}

void UIRecipeCenterObject::OnClickRecipeDetail() {
    ShowWindow("UIInfoPopupWindow", {InfoPopupCategory::Info_Recipe, recipeCenterContent.tID});
}

// Filter toggles

NEROVA_DESCRIBE(UIRecipeFilterToggle, FIELDS(toggle, icon_image, lock_image), METHODS(OnClickLockBtn));
NEROVA_COMPONENT(UIRecipeFilterToggle);

void UIRecipeFilterToggle::SetItemData(const ToggleData& toggleData) {
    data = toggleData;
    icon_image->SetSprite(GUI::GetIconSprite(data.IConID));
    // A locked area's toggle cannot be switched on. Its lock image is shown instead, and
    // OnClickLockBtn explains why.
    toggle->SetInteractable(data.type != ToggleType::Lock);
    lock_image->SetActive(data.type == ToggleType::Lock);
}

void UIRecipeFilterToggle::OnClickLockBtn() {
    if (data.type != ToggleType::Lock) return;
    // An area beyond the content limit gets the "not updated" text, one within it the text naming
    // the area to expand. With a limit of 5, area 6 gets the first and area 5 the second.
    const std::string text = GameConstant(eConstantType::Contents_Open_Area) < data.Index
                                 ? LocalString::Get("UIPopupRecipeNotUpdateAreaDesc")
                                 : LocalString::Get("AlertDescRecipeNotExpandArea", data.AreaName);
    UIBus()->Send_Event_TextNoti(nullptr, {0, 10, 0}, text, kNoticeSize);
}

// Makeable fish

NEROVA_DESCRIBE(UIMakeableFishObject, FIELDS(button, checkMark));
NEROVA_COMPONENT(UIMakeableFishObject);

void UIMakeableFishObject::ScrollCellContent(const Value& data) {
    const auto content = data.Get<MakableFishContent>();
    checkMark->SetActive(content.isOpen);
    SetIcon(content.iconID, 0);
    // The same slots are filled again for each chosen recipe, so without the clear one tap would
    // also run the actions of earlier fish.
    button->onClick.Clear();
    button->onClick.Add(content.action);
}

// The window

NEROVA_DESCRIBE(UIRecipeSelectWindow,
                FIELDS(loopHorizontalScrollRect, loopHorizontalScrollRect_Event, filterToggle, togglePrebfs,
                       eventToogleButton, eventToggle, m_arrEventRecipeNotiRedPoints, emptyDesc, decoPointScore,
                       decoPointLabel, decoPointValue, filterTitle, filterCount, makeableFishPanel, makeableFishList,
                       windowAnimator),
                METHODS(OnClickDecoInfo, OnChangeEventToggle));
NEROVA_COMPONENT(UIRecipeSelectWindow);

void UIRecipeSelectWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // Made anew at every show; the opening fills it from the owned recipes.
    haverecipeID.clear();
    loopHorizontalScrollRect->centred = true;
    loopHorizontalScrollRect_Event->centred = true;
    // Each handler is cleared before it is added, so that showing the window again does not make
    // one scroll call it twice.
    loopHorizontalScrollRect->onScrollEnd.Clear();
    loopHorizontalScrollRect->onScrollEnd.Add(this, &UIRecipeSelectWindow::OnScrollEnd);
    loopHorizontalScrollRect->onDrag.Clear();
    loopHorizontalScrollRect->onDrag.Add(this, &UIRecipeSelectWindow::OnDragAction);
    loopHorizontalScrollRect->onEndDrag.Clear();
    loopHorizontalScrollRect->onEndDrag.Add(this, &UIRecipeSelectWindow::OnEndDragAction);
    loopHorizontalScrollRect_Event->onScrollEnd.Clear();
    loopHorizontalScrollRect_Event->onScrollEnd.Add(this, &UIRecipeSelectWindow::OnScrollEnd_Event);
    loopHorizontalScrollRect_Event->onDrag.Clear();
    loopHorizontalScrollRect_Event->onDrag.Add(this, &UIRecipeSelectWindow::OnDragAction_Event);
    loopHorizontalScrollRect_Event->onEndDrag.Clear();
    loopHorizontalScrollRect_Event->onEndDrag.Add(this, &UIRecipeSelectWindow::OnEndDragAction_Event);
    RefreshDecoPoints();
    screenCenterPoint = ScreenCentre();
}

// The windows are drawn in the screen's own space, so the middle of the screen in that space is where the cards are
// measured from.
Vector3 UIRecipeSelectWindow::ScreenCentre() {
    return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f, 0};
}

// At every opening rather than once: the points change as decorations are placed, and a score from the first opening
// would disagree with the cards' fish limits.
void UIRecipeSelectWindow::RefreshDecoPoints() {
    decoPointLabel->SetText(STD::Format("{0}{1} ", LocalString::Get("Tooltip_DecoPoint_Name"), ":"));
    decoPointValue->SetText(STD::Thound_Format(UserAccount()->userDecoPoint));
}

// Both scroll handlers hear the same tap. ScrollClicked drops the call for the list that is not
// shown, so one tap moves one list.
void UIRecipeSelectWindow::AddEventListener() {
    Listen(&GameUserInputSystem::Event::Event_UIMenuCloseEvent, &UIRecipeSelectWindow::CloseUI);
    Listen(&UIEvent::Event_RecipeScrollClick, &UIRecipeSelectWindow::OnClickScroll);
    Listen(&UIEvent::Event_RecipeScrollClick, &UIRecipeSelectWindow::OnClickScroll_Event);
    Listen(&UIEvent::Event_CenterRecipeID, &UIRecipeSelectWindow::OnRevCenterRecipe);
}

void UIRecipeSelectWindow::CloseUI(const Ref<EventData>& event) {
    const auto close = event.As<GameUserInputSystem::Event::UIMenuCloseEventData>();
    // The event is shared by menus, so the window hides for its own menu alone.
    if (close && close->cur_CloseMenu == Define_UI::eMenu::FishRecipeSelect) Hide();
}

// Takes the recipe to centre (1 by default), the area filter (0 for all areas) and whether to
// start on the festival list, which overrides the filter. The owned recipes must be gathered
// before SetRecipe, which marks cards open from them, and the toggles made before one is switched
// on.
void UIRecipeSelectWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(false);
    for (const Ref<RecipeDataClass>& recipe : UserHouse()->user_FishRecipeList) {
        if (recipe->isOpen) haverecipeID.push_back(recipe->recipeID);
    }
    selectRecipe = values.GetOr<int>(0, 1);
    selectFilter = values.GetOr<int>(1, 0);
    const bool wantsEvents = values.GetOr<bool>(2, false);
    if (wantsEvents) selectFilter = kEventFilter;
    const Ref<EventTable> events = Framework::RequireTable<EventTable>();
    isEvent = events->isRecipeEvent();
    eventToogleButton->SetActive(isEvent);
    emptyDesc->SetActive(false);
    SetRecipe();
    SetFilterToggle();

    // While this is set the toggle handlers return early. Switching a toggle on below would
    // otherwise fill the list a second time and replace the requested recipe with the first card.
    initToggle = true;
    if (wantsEvents) {
        eventToggle->SetIsOn(true);
        selectFilter = kEventFilter;
        ShowList(true, false);
    } else {
        for (const Handle<UIRecipeFilterToggle>& toggle : toogleChildList) {
            if (toggle->data.Index == selectFilter) toggle->toggle->SetIsOn(true);
        }
        // Passing false for reselect keeps the recipe the caller asked for.
        ShowList(false, false);
    }
    initToggle = false;
    const auto marks = NotiPointSystem::Get();
    // The dot needs a running recipe event as well as the notification itself.
    const bool eventDot = isEvent && marks && marks->IsOnNotiRedPointEventRecipe();
    for (const Handle<Node>& dot : m_arrEventRecipeNotiRedPoints) dot->SetActive(eventDot);
}

// An id without a row gives a default record. Event recipes count as open even when not owned; the
// others have to be among the owned ones gathered by Open.
Content UIRecipeSelectWindow::SetEachRecipe(int recipeID) const {
    Content card;
    const Ref<FishRecipeData> row = Framework::GetTable<FishRecipeTable>()->GetData(recipeID);
    if (!row) return card;
    card.tID = recipeID;
    card.iconID = row->IconID;
    card.nameText = row->Local_String;
    card.getType = row->recipe_type;
    card.isOpen = row->recipe_type == eRecipeType::Event || std::ranges::count(haverecipeID, recipeID) > 0;
    card.isCenter = recipeID == selectRecipe;
    card.expendLevel = static_cast<int16_t>(row->getExpandArea);
    return card;
}

// The records are built once and kept. A later call changes nothing but the open flags of normal
// cards, turning them on for recipes gained since; it does not turn one off.
void UIRecipeSelectWindow::SetRecipe() {
    if (!recipeCenterObjList.empty() || !recipeCenterObjList_Event.empty()) {
        for (Content& card : recipeCenterObjList) {
            if (std::ranges::count(haverecipeID, card.tID) > 0) card.isOpen = true;
        }
        return;
    }
    const Ref<EventTable> events = Framework::RequireTable<EventTable>();
    for (const auto& [id, row] : Framework::GetTable<FishRecipeTable>()->GetContainer()) {
        const eRecipeType kind = row->recipe_type;
        if (kind == eRecipeType::Event) {
            // A festival card needs both a recipe event and that event to be running for this
            // recipe.
            if (isEvent && events->DoingRecipeEvent(id)) recipeCenterObjList_Event.push_back(SetEachRecipe(id));
        } else if (kind != eRecipeType::Event_Reservation && kind != eRecipeType::Landmark) {
            recipeCenterObjList.push_back(SetEachRecipe(id));
        }
    }
}

// Makes one toggle for all areas, one for each opened area and a locked one for the next. With 3
// areas opened out of 8, that is 0, 1, 2, 3 and a locked 4.
void UIRecipeSelectWindow::SetFilterToggle() {
    std::vector<UIRecipeFilterToggle::ToggleData> records;
    records.push_back({0, UIRecipeFilterToggle::ToggleType::All, kAllAreasIcon, ""});
    const int opened = UserAccount()->openArea;
    const Ref<World_Area_Table> areas = Framework::RequireTable<World_Area_Table>();
    const int areaCount = areas->dataContainer.count();
    for (const auto& [id, area] : areas->GetContainer()) {
        if (id <= opened) {
            records.push_back({id, UIRecipeFilterToggle::ToggleType::Landmark, area->Limit_Area_Icon,
                               LocalString::Get(area->Area_Name)});
        } else {
            if (opened != areaCount) {
                records.push_back({id, UIRecipeFilterToggle::ToggleType::Lock, area->Limit_Area_Icon,
                                   LocalString::Get(area->Area_Name)});
            }
            // Stopping at the first unopened area shows a single lock. This relies on the table
            // being walked in rising id order.
            break;
        }
    }
    // Inactive children are included, so that a hidden toggle is found again and not made twice.
    toogleChildList = filterToggle->GetComponentsInChildren<UIRecipeFilterToggle>(true);
    for (const UIRecipeFilterToggle::ToggleData& record : records) {
        const auto existing = std::ranges::find_if(toogleChildList, [&](const Handle<UIRecipeFilterToggle>& toggle) {
            return toggle->data.Index == record.Index;
        });
        if (existing != toogleChildList.end()) {
            // A toggle from an earlier opening is touched when its type differs, as when a locked
            // area has since been opened.
            if ((*existing)->data.type != record.type) (*existing)->SetItemData(record);
            continue;
        }
        const Handle<Node> made = Instantiate(togglePrebfs, filterToggle);
        made->SetActive(true);
        made->SetLocalScale(Vector3(1));
        const Handle<UIRecipeFilterToggle> toggle = made->GetComponent<UIRecipeFilterToggle>();
        // The index is the area's id, which OnChangeToggle compares with the filter and then takes
        // over as the new one.
        toggle->toggle->index = record.Index;
        toggle->toggle->TogglOnActionByIndex({this, &UIRecipeSelectWindow::OnChangeToggle});
        toggle->SetItemData(record);
        toogleChildList.push_back(toggle);
    }
}

void UIRecipeSelectWindow::OnChangeToggle(int index, bool isOn) {
    // Choosing the same area again counts only when the festival list is up, because that tap is
    // the way back to the normal list.
    if (!isOn || initToggle || (index == selectFilter && !isEventScrollOpen)) return;
    // Stops the settling of the list being left, which would otherwise go on waiting for a hidden
    // list to slow down.
    StopRoutine("StopScroll_Event");
    selectFilter = index;
    ShowList(false, true);
}

void UIRecipeSelectWindow::OnChangeEventToggle(bool isOn) {
    if (!isOn || initToggle || isEventScrollOpen) return;
    StopRoutine("StopScroll");
    selectFilter = kEventFilter;
    ShowList(true, true);
}

// Unlike OnChangeToggle this has no check for an unchanged filter, so the list is refilled and its
// first card chosen each time.
void UIRecipeSelectWindow::OnClickFilter(int areaID) {
    selectFilter = areaID;
    ShowList(false, true);
}

void UIRecipeSelectWindow::ShowList(bool isEventList, bool reselect) {
    // Has to be set before the fill: CentredPosition reads it to know which records to search.
    isEventScrollOpen = isEventList;
    if (isEventList) {
        ScrollSetting_Event(reselect);
    } else {
        ScrollSetting(reselect);
    }
}

Handle<RecycledList> UIRecipeSelectWindow::ShownList() const {
    return ListOf(isEventScrollOpen);
}

Handle<RecycledList> UIRecipeSelectWindow::ListOf(bool isEventList) const {
    return isEventList ? loopHorizontalScrollRect_Event : loopHorizontalScrollRect;
}

// Leads to the public start for each list; the normal one refuses while the festival list is
// shown.
void UIRecipeSelectWindow::ScrollStartOf(bool isEventList, int targetIndex) {
    if (isEventList) {
        OnScrollStart_Event(targetIndex, kScrollSpeed);
    } else {
        OnScrollStart(targetIndex, kScrollSpeed);
    }
}

std::vector<Content>& UIRecipeSelectWindow::ShownRecords() {
    return isEventScrollOpen ? disCenterObjList_Event : disCenterObjList;
}

// Rebuilds the shown records from the kept ones: leading blanks, the cards that pass the filter,
// the next-area card when all areas are shown, then trailing blanks. The blanks give the first and
// last card room to reach the middle.
void UIRecipeSelectWindow::ScrollSetting(bool reselect) {
    loopHorizontalScrollRect_Event->GetNode()->SetActive(false);
    loopHorizontalScrollRect->GetNode()->SetActive(true);
    loopHorizontalScrollRect->ClearCells();
    disCenterObjList.assign(kBlanks, Blank(UIRecipeCenterObject::kLeadingBlank));
    const int opened = UserAccount()->openArea;
    int total = 0;
    int open = 0;
    for (const Content& card : recipeCenterObjList) {
        // Cards of unopened areas are left out under every filter. With 3 areas opened and filter
        // 2, a card of level 2 stays, while those of levels 3 and 4 go.
        if (card.expendLevel > opened || (selectFilter != 0 && card.expendLevel != selectFilter)) continue;
        disCenterObjList.push_back(card);
        ++total;
        if (card.isOpen) ++open;
    }
    const Ref<World_Area_Table> areas = Framework::RequireTable<World_Area_Table>();
    if (selectFilter == 0) {
        // There is no such row once the last area is open, and then no card is added. The card
        // does not enter the counts, which cover recipes.
        if (const Ref<World_Area_Data> next = areas->GetData(opened + 1)) {
            Content card;
            card.tID = UIRecipeCenterObject::kNextArea;
            card.iconID = next->Limit_Area_Icon;
            card.nameText = LocalString::Get("UiPopUpDecorationItemUnlockDesc", opened + 1);
            disCenterObjList.push_back(card);
        }
    }
    // Nothing but the leading blanks means that no card passed. The test works because the
    // trailing blanks are added after it.
    if (std::ssize(disCenterObjList) <= kBlanks) {
        emptyDesc->SetActive(true);
        makeableFishPanel->SetActive(false);
        return;
    }
    emptyDesc->SetActive(false);
    // The first card is chosen before its fish are shown, so that the fish under the list are those of a card in it.
    if (reselect) selectRecipe = disCenterObjList.at(kBlanks).tID;
    CanGetFishList();
    disCenterObjList.insert(disCenterObjList.end(), kBlanks, Blank(UIRecipeCenterObject::kTrailingBlank));
    filterTitle->SetText(selectFilter == 0 ? LocalString::Get("UIRecipeArea", LocalString::Get("UICommonAll3"))
                                           : LocalString::Get("UIRecipeArea", selectFilter));
    filterCount->SetText(LocalString::Get("UIRecipeAreaCounts", STD::Thound_Format(open), STD::Thound_Format(total)));
    // The records are kept from the first opening; each fill marks the card chosen now, not the one chosen then.
    for (Content& card : disCenterObjList) card.isCenter = card.tID == selectRecipe;
    loopHorizontalScrollRect->SetItems(disCenterObjList);
    // The position counts the leading blanks, and is -1 when the chosen recipe is not in the list.
    // If there were 2 blanks, a card at position 5 would start the list at 3, two cells ahead of
    // it.
    const int centred = CentredPosition();
    // The list measures its cards itself and holds the middle one in place while the sizes change, so it needs no
    // allowance for the enlarged card; a card that is not in the list starts it from its first record.
    loopHorizontalScrollRect->RefillCells(std::max(0, centred - kBlanks));
    // Marks the coming scroll as part of the fill: no slide animation is triggered for it, and
    // FixedUpdate leaves the chosen recipe alone until it ends.
    openScroll = true;
    // The scroll is left to Update, since the list may not be active yet.
    pendingScroll = std::max(0, centred);
}

void UIRecipeSelectWindow::ScrollSetting_Event(bool reselect) {
    loopHorizontalScrollRect->GetNode()->SetActive(false);
    loopHorizontalScrollRect_Event->GetNode()->SetActive(true);
    loopHorizontalScrollRect_Event->ClearCells();
    disCenterObjList_Event.assign(kBlanks, Blank(UIRecipeCenterObject::kLeadingBlank));
    for (const Content& card : recipeCenterObjList_Event) disCenterObjList_Event.push_back(card);
    const int cards = static_cast<int>(recipeCenterObjList_Event.size());
    // Added before the first card is chosen, so that with no festival recipe the position read
    // below still exists and holds a trailing blank.
    disCenterObjList_Event.insert(disCenterObjList_Event.end(), kBlanks, Blank(UIRecipeCenterObject::kTrailingBlank));
    // As in the normal list, the first card is chosen before the fish are shown, so that the fish under the festival's
    // list are those of one of its cards and not of the recipe chosen in the list before it.
    if (reselect || selectRecipe == 0) selectRecipe = disCenterObjList_Event.at(kBlanks).tID;
    // An area without recipes may have left its notice up; it does not speak of the festival's list.
    emptyDesc->SetActive(false);
    CanGetFishList();
    filterTitle->SetText(LocalString::Get("UIPopupRecipeEventDesc"));
    filterCount->SetText(LocalString::Get("UIRecipeAreaCounts", STD::Thound_Format(cards), STD::Thound_Format(cards)));
    // Marked afresh at each fill, as in the normal list.
    for (Content& card : disCenterObjList_Event) card.isCenter = card.tID == selectRecipe;
    loopHorizontalScrollRect_Event->SetItems(disCenterObjList_Event);
    const int centred = CentredPosition();
    // Filled as the normal list is: the list sizes its cards itself and keeps the middle one where it is while they
    // grow, so no allowance is made for the enlarged card, and a chosen card missing from the festival's list starts
    // the list from its first record instead of before it.
    loopHorizontalScrollRect_Event->RefillCells(std::max(0, centred - kBlanks));
    openScroll = true;
    pendingScroll = std::max(0, centred);
}

int UIRecipeSelectWindow::CentredPosition() {
    return CentredPosition(isEventScrollOpen);
}

// Gives the chosen recipe's place among the records, blanks included, or -1 when it is absent.
// Callers that scroll turn -1 into 0.
int UIRecipeSelectWindow::CentredPosition(bool isEventList) const {
    const std::vector<Content>& records = isEventList ? disCenterObjList_Event : disCenterObjList;
    const auto found = std::ranges::find_if(records, [this](const Content& card) { return card.tID == selectRecipe; });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

void UIRecipeSelectWindow::MarkCards(bool scrolling) {
    MarkCards(isEventScrollOpen, scrolling);
}

// While the list moves, the middle card's details are hidden and the buttons are off; at rest the
// details show and the buttons work. The middle card is found through selectRecipe, so that must
// be up to date before the call.
void UIRecipeSelectWindow::MarkCards(bool isEventList, bool scrolling) {
    const int centred = CentredPosition(isEventList);
    for (const Handle<Node>& cell : ListOf(isEventList)->Cells()) {
        const Handle<UIRecipeCenterObject> card = cell->GetComponent<UIRecipeCenterObject>();
        if (!card) continue;
        const bool isCentred = card->index == centred;
        // Other cards are not touched, as their details are already hidden from their own fill or
        // from the scroll that moved them away.
        if (isCentred) card->HideSubject(scrolling);
        card->SetAbleScrollButton(!scrolling, isCentred);
    }
}

void UIRecipeSelectWindow::OnScrollStart(int targetIndex, float speed) {
    // A late call for the normal list must not disturb the festival list.
    if (isEventScrollOpen) return;
    ScrollStarted(false, targetIndex, speed);
}

void UIRecipeSelectWindow::OnScrollStart_Event(int targetIndex, float speed) {
    ScrollStarted(true, targetIndex, speed);
}

void UIRecipeSelectWindow::ScrollStarted(bool isEventList, int targetIndex, float speed) {
    const Handle<RecycledList> list = ListOf(isEventList);
    // The finger has priority; DragEnded starts a new glide once it lets go.
    if (list->IsDragging()) return;
    if (windowAnimator && !openScroll) {
        // A window that is still sliding in, or showing, is not told to slide again.
        const AnimatorStateInfo state = windowAnimator->CurrentState();
        if (!state.IsName("MainPopupRecipeSlideStartAnim") && !state.IsName("MainPopupAnimShow")) {
            windowAnimator->SetTrigger("RecipeSlideStart");
        }
    }
    // Runs before the list moves, while selectRecipe still names the card that was in the middle.
    MarkCards(isEventList, true);
    list->ScrollToCell(targetIndex, speed);
}

void UIRecipeSelectWindow::OnScrollEnd() {
    ScrollEnded(false);
}

void UIRecipeSelectWindow::OnScrollEnd_Event() {
    ScrollEnded(true);
}

void UIRecipeSelectWindow::ScrollEnded(bool isEventList) {
    // Ends reported by the hidden list, or in the middle of a drag, are ignored.
    if (isEventScrollOpen != isEventList || ShownList()->IsDragging()) return;
    // The first end after a fill belongs to the fill's own scroll. Clearing the flag lets
    // FixedUpdate follow the middle card again; later ends play the slide animation instead.
    if (openScroll) {
        openScroll = false;
    } else if (windowAnimator) {
        windowAnimator->SetTrigger("RecipeSlide");
    }
    // Refreshed once the list is at rest rather than for each card that passes the middle.
    CanGetFishList();
    MarkCards(false);
}

void UIRecipeSelectWindow::OnDragAction() {
    Dragged(false);
}

void UIRecipeSelectWindow::OnDragAction_Event() {
    Dragged(true);
}

void UIRecipeSelectWindow::Dragged(bool isEventList) {
    if (isEventScrollOpen != isEventList) return;
    if (windowAnimator) windowAnimator->SetTrigger("RecipeSlideStart");
    // Hides the details and disables the buttons for as long as the finger moves the list.
    MarkCards(true);
}

void UIRecipeSelectWindow::OnEndDragAction() {
    DragEnded(false);
}

void UIRecipeSelectWindow::OnEndDragAction_Event() {
    DragEnded(true);
}

void UIRecipeSelectWindow::DragEnded(bool isEventList) {
    if (isEventScrollOpen != isEventList) return;
    const std::string name = isEventList ? "StopScroll_Event" : "StopScroll";
    // A second drag before the first has settled replaces its routine, so two never pull at the
    // same list. The names differ so that a change of list can stop the right one.
    StopRoutine(name);
    StartRoutine(StopScroll(isEventList), name);
}

Routine UIRecipeSelectWindow::StopScroll(bool isEventList) {
    const Handle<RecycledList> list = isEventList ? loopHorizontalScrollRect_Event : loopHorizontalScrollRect;
    while (std::abs(list->Velocity().x) >= kSnapSpeed) co_await NextFrame();
    // The player may have changed lists while this one was slowing down.
    if (isEventScrollOpen != isEventList) co_return;
    // FixedUpdate has followed the coasting list, so the chosen card is by now the one nearest the
    // middle and the glide is short.
    ScrollStartOf(isEventList, std::max(0, CentredPosition(isEventList)));
}

void UIRecipeSelectWindow::Update() {
    // A list that was filled while the window was still hidden scrolls once it shows.
    if (!pendingScroll || !ShownList()->IsActiveAndEnabled()) return;
    // Emptied before the scroll starts, so each fill scrolls once. It is an optional because 0 is
    // a valid target.
    ScrollStartOf(isEventScrollOpen, *std::exchange(pendingScroll, std::nullopt));
}

void UIRecipeSelectWindow::FixedUpdate() {
    // During the scroll after a fill the requested card is still on its way, and choosing the
    // nearest one would lose it.
    if (openScroll || !ShownList()) return;
    // The window may be resized while it is open; the middle moves with it.
    if (screenCenterPoint != ScreenCentre()) screenCenterPoint = ScreenCentre();
    // The card nearest the middle of the screen is the one chosen.
    const float middle = screenCenterPoint.x;
    float nearest = std::numeric_limits<float>::max();
    // Stays 0 when no real card is among the cells. CanGetFishList then hides the fish, and the
    // festival list chooses its first card at its next fill.
    int chosen = 0;
    for (const Handle<Node>& cell : ShownList()->Cells()) {
        const Handle<UIRecipeCenterObject> card = cell->GetComponent<UIRecipeCenterObject>();
        if (!card || card->recipeCenterContent.IsBlank()) continue;
        const float distance = std::abs(Canvas::LocalToScreen(cell).x - middle);
        // With the middle at 500, a card at 420 is 80 away and beats one at 610, which is 110
        // away. On a tie the earlier cell wins.
        if (distance < nearest) {
            nearest = distance;
            chosen = card->recipeCenterContent.tID;
        }
    }
    selectRecipe = chosen;
}

// A blank in the middle stands for the nearest real card: the last one for a trailing blank, the
// first one for a leading blank. With 2 blanks at each end and 5 cards there are 9 records, and
// the last card is at 9 - 2 - 1 = 6.
void UIRecipeSelectWindow::OnRevCenterRecipe(int recipeID) {
    const std::vector<Content>& records = ShownRecords();
    if (recipeID == UIRecipeCenterObject::kTrailingBlank && std::ssize(records) > kBlanks) {
        recipeID = records.at(records.size() - kBlanks - 1).tID;
    } else if (recipeID == UIRecipeCenterObject::kLeadingBlank && std::ssize(records) > kBlanks) {
        recipeID = records.at(kBlanks).tID;
    }
    selectRecipe = recipeID;
}

void UIRecipeSelectWindow::OnClickScroll(int recipeID) {
    ScrollClicked(false, recipeID);
}

void UIRecipeSelectWindow::OnClickScroll_Event(int recipeID) {
    ScrollClicked(true, recipeID);
}

void UIRecipeSelectWindow::ScrollClicked(bool isEventList, int recipeID) {
    if (isEventScrollOpen != isEventList) return;
    if (recipeID == UIRecipeCenterObject::kTrailingBlank || recipeID == UIRecipeCenterObject::kLeadingBlank) return;
    // Looks through the list's present cells, where a tapped card has to be, and takes its
    // position from the cell itself.
    for (const Handle<Node>& cell : ShownList()->Cells()) {
        const Handle<UIRecipeCenterObject> card = cell->GetComponent<UIRecipeCenterObject>();
        if (!card || card->recipeCenterContent.tID != recipeID) continue;
        // The selection stays with the card in the middle until the list moves, so that the card leaving the middle
        // puts its details away as the scroll starts.
        ScrollStartOf(isEventList, card->index);
        return;
    }
}

// Sets the choice before scrolling, unlike a tap, so the target already counts as the middle card
// when the scroll starts. A recipe not in the list leads to the first record.
void UIRecipeSelectWindow::ScrollByRecipeID(int recipeID) {
    if (recipeID == UIRecipeCenterObject::kLeadingBlank || isEventScrollOpen) return;
    selectRecipe = recipeID;
    OnScrollStart(std::max(0, CentredPosition()), kScrollSpeed);
}

void UIRecipeSelectWindow::ScrollByRecipeID_Event(int recipeID) {
    if (recipeID == UIRecipeCenterObject::kLeadingBlank) return;
    selectRecipe = recipeID;
    // Names the festival records explicitly, because this can be called while the normal list is
    // shown.
    OnScrollStart_Event(std::max(0, CentredPosition(true)), kScrollSpeed);
}

// Fills the fixed row of fish slots for the chosen recipe. With 5 slots and 3 fish the last 2
// slots are hidden; fish beyond the number of slots are not shown.
void UIRecipeSelectWindow::CanGetFishList() {
    makeableFishPanel->SetActive(selectRecipe > 0);
    if (selectRecipe <= 0) return;
    const Ref<FishRecipeData> recipe = Framework::GetTable<FishRecipeTable>()->GetData(selectRecipe);
    // An unknown recipe gives an empty group, which hides all the slots.
    const auto group = recipe ? Framework::GetTable<FishRecipeGroupTable>()->getDataToList(recipe->Recipe_Group_ID)
                              : std::vector<Ref<FishRecipeGroupData>>{};
    const Ref<FishTable> fish = Framework::GetTable<FishTable>();
    for (size_t i = 0; i < makeableFishList.size(); ++i) {
        const Handle<UIMakeableFishObject>& slot = makeableFishList[i];
        slot->GetNode()->SetActive(i < group.size());
        if (i >= group.size()) continue;
        const int fishID = group[i]->FishID;
        const Ref<Fish_Data> row = fish->GetData(fishID);
        UIMakeableFishObject::MakableFishContent content;
        content.iconID = row ? row->iconID : 0;
        // The check mark shows that the player already has this fish.
        content.isOpen = UserHouse()->GetPossessedFishID(fishID) != 0;
        content.action = {this, [fishID] { ShowWindow("UIInfoPopupWindow", {InfoPopupCategory::Info_Fish, fishID}); }};
        // The slots are not part of a recycled list, so the window hands them their content
        // itself.
        slot->ScrollCellContent(Value(content));
    }
}

void UIRecipeSelectWindow::OnClickDecoInfo() {
    if (const auto tooltip = ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>()) {
        tooltip->SetData(decoPointScore, eToolTipType::Normal, LocalString::Get("Tooltip_DecoPoint_Name"),
                         LocalString::Get("Tooltip_DecoPoint_Desc"));
    }
}

// Reverses the opening's change to the main UI. Leaving also counts as having seen the recipes:
// the summon and new-recipe notifications are cleared, then both events are sent so that listeners
// can update their dots.
void UIRecipeSelectWindow::Hide(const Values& values) {
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(true);
    UIBus()->Send_HudActiveEvent(true);
    if (const auto marks = NotiPointSystem::Get()) {
        if (marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish))
            marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish, false);
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::NewRecipe, false);
        marks->NotiPointSystemEvent()->Send_NotiRedPoint();
        marks->NotiPointSystemEvent()->Send_NotiNewPoint();
    }
    // The base hide comes last, after the main UI and the notifications have been dealt with.
    PopupUI::Hide(values);
}

}  // namespace Game
