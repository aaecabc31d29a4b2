/*
 * Builds the expedition map when it opens and turns taps on it into scrolls, panels and reward
 * requests. Show starts the Loading routine, which gathers the zone nodes, puts a cloud on them
 * and then places the travelling fish; until it sets loadComplete, background touches are ignored.
 * A tap goes through OnClickNodeAction, which picks a follow-up by the zone's status and hands it
 * to TargetScroll, and Scroll runs that follow-up once the map has arrived. OpenMainPopup then
 * narrows the map to one zone, while the panel's hide action and BackGroundTouchAction widen it
 * again. The node list, the cloud map, the fish list and selectedZoneID are shared by these steps,
 * and pooled clouds and bubbles have to go back before their records are dropped.
 */
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/environment/expedition/expedition_window_fish.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"
#include "features/environment/expedition/hud/ui_expedition_hud_window.h"
#include "features/environment/expedition/world_map/expedition_map_items.h"
#include "features/environment/expedition/world_map/expedition_path.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "framework/util/std.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/template_pool.h"
#include "platform/canvas/text.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/visuals/visual_components.h"
#include "ui/widgets/controls/nrvw_pinchable_scroll_rect.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using enum eExpeditionZoneStatus;

constexpr int kCloudPoolSize = 50;
constexpr int kBubblePoolSize = 30;
// Loading yields when the running count is a multiple of this, starting at zero: with 45 zones it
// pauses after the 1st, the 21st and the 41st.
constexpr int kNodesPerFrame = 20;
constexpr int kTapSound = 10001;
constexpr int kFieldMusic = 20001;
constexpr int kTutorialZone = 102;

Ref<ExpeditionZoneTable> Zones() {
    return Framework::GetTable<ExpeditionZoneTable>();
}

// Widgets missing from the template are skipped, so callers pass their handles unchecked; SetCount
// follows the same rule.
void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

void SetCount(const Handle<Text>& text, int64_t count) {
    if (text) text->SetText(STD::Thound_Format(count));
}

Handle<GameUserInputSystem> Input() {
    return Framework::GetGameSystem<GameUserInputSystem>();
}

// Walks depth first, the node itself before its children, so the list keeps the order of the tree.
// The node passed in must not be null.
void CollectTagged(const Handle<Node>& node, std::vector<Handle<Node>>& into) {
    if (node->Tag() == "Node") into.push_back(node);
    for (const auto& child : node->Children()) CollectTagged(child, into);
}

}  // namespace

NEROVA_DESCRIBE(UIWorldMapWindow,
                FIELDS(fishRoot, mapScroll, cloudRoot, canvasBot, canvasTop, expeditionWater, fishTourBtnRoot,
                       fishTourBtnObj, fishTourEmptyBtnObj, topBarUI, expandObjectRoot, expandDiscover,
                       expandButtonAnimator, homeButtonUI, hudObjRoot, aoHudText, coralHudText, seaweedHudText,
                       starHudText, cashAccount, starGauge, redClamImage, redClamScore, greenClamImage, greenClamScore,
                       blueClamImage, blueClamScore, yellowClamImage, yellowClamScore, rainbowClamImage,
                       rainbowClamScore, fishBubbleEffectTemplate, minZoom, maxZoom, cloudTemplateName),
                METHODS(OnClickBtnExpandMap, OnClickSideButton, BackGroundTouchAction));
NEROVA_COMPONENT(UIWorldMapWindow);

void UIWorldMapWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    const std::pair<Handle<Image>, int> clams[] = {{redClamImage, kRedClam},
                                                   {blueClamImage, kBlueClam},
                                                   {yellowClamImage, kYellowClam},
                                                   {greenClamImage, kGreenClam},
                                                   {rainbowClamImage, kRainbowClam}};
    for (const auto& [image, item] : clams) {
        if (image) image->SetSprite(NN::GUI::GetIconSpriteByItemID(item));
    }
    SetLayerOrders();
    // Dragging the map counts as touching its background: it closes the zone's panel and cancels a
    // scroll under way.
    if (mapScroll) mapScroll->DragAction({this, &UIWorldMapWindow::BackGroundTouchAction});
}

// Runs at start-up and again from LateUpdate when the window's order has changed. With the window
// at 10, the map gets 10, the water 11 and the top bar 12; without a canvas the count starts at 0.
void UIWorldMapWindow::SetLayerOrders() {
    const int order = canvas ? canvas->SortingOrder() : 0;
    if (canvasBot) canvasBot->SetSortingOrder(order);
    if (expeditionWater) expeditionWater->SetOrder(order + 1);
    if (canvasTop) canvasTop->SetSortingOrder(order + 2);
}

void UIWorldMapWindow::LateUpdate() {
    // The window manager renumbers the open windows when one below closes; the map's own layers go with it, or the
    // top bar would stay above a window opened over the map.
    if (canvas && canvasBot && canvasBot->SortingOrder() != canvas->SortingOrder()) SetLayerOrders();
}

void UIWorldMapWindow::Show(const Values& values) {
    PopupUI::Show(values);
    const int targetZoneID = values.Has(0) ? values.Get<int>(0) : 0;
    // From here until Loading ends, BackGroundTouchAction returns at once. Otherwise a touch would
    // reach its StopAllRoutines and cut the loading off halfway.
    loadComplete = false;
    // The clouds of the previous showing go back first, because Loading clears cloudItemDic
    // without returning what it holds.
    ReturnPool();
    // Ends a load or scroll left from an earlier showing before the new one starts, so that two
    // loads can't fill the same lists.
    StopAllRoutines();
    StartRoutine(Loading(targetZoneID));
    if (const auto icons = FlyingIcons()) icons->SetLowSortingOrder(true);
    if (mapScroll) {
        mapScroll->maxZoom = maxZoom;
        mapScroll->minZoom = minZoom;
    }
    const auto tutorials = UserDB()->m_cTutorialDataModel;
    const auto tutorialZone = Zones()->GetData(kTutorialZone);
    // The reward tutorial plays when the start tutorial is on record, the reward one is not yet,
    // and the tutorial zone has a reward waiting.
    if (tutorials && tutorials->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpeditionStart) &&
        !tutorials->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpeditionReward) && tutorialZone &&
        tutorialZone->GetStatus() == Reward) {
        tutorials->m_nLastTutorialID = 0;
        if (const auto system = TutorialSystem::Get())
            system->Play(static_cast<int>(eTutoTriggerType::TutoExpeditionReward));
    }
}

// Fills the map over several frames. Nodes come first, since the clouds, the fish and the final
// scroll depend on them, and loadComplete is set only after the whole map is in place.
Routine UIWorldMapWindow::Loading(int targetZoneID) {
    selectedZoneID = -1;
    expeditionZoneNodeList.clear();
    // Drops the handles alone; the cloud nodes themselves were given back by ReturnPool in Show.
    cloudItemDic.clear();
    std::vector<Handle<Node>> nodes;
    CollectTagged(GetNode(), nodes);
    UpdateHUD();
    if (mapScroll) {
        // Back to the middle at zoom 1, whatever position and zoom the last visit left behind.
        if (const auto content = mapScroll->Content()) content->SetAnchoredPosition({0, 0});
        mapScroll->currentZoom = 1;
    }
    TemplatePool::Prepare(cloudTemplateName, kCloudPoolSize);
    int count = 0;
    for (const auto& object : nodes) {
        const auto node = object->GetComponent<ExpeditionZoneNode>();
        // A tagged node without the zone component is passed over and does not count towards the
        // pause below.
        if (!node) continue;
        expeditionZoneNodeList.push_back(node);
        node->SetData(hudObjRoot, {this, &UIWorldMapWindow::OnClickNodeAction});
        node->ShowPath(true);
        // When the pool yields nothing, the zone stays in the list and works without a cloud.
        if (const auto cloudNode = TemplatePool::Take(cloudTemplateName, kCloudPoolSize)) {
            cloudNode->SetParent(cloudRoot, false);
            cloudNode->SetLocalScale(Vector3(1));
            cloudNode->SetLocalPosition(object->LocalPosition());
            // Where both nodes have a rect, the anchored position is copied as well, so that the
            // cloud lies on its zone.
            if (const auto rect = RectTransform::Of(cloudNode); rect && RectTransform::Of(object)) {
                rect->SetAnchoredPosition(RectTransform::Of(object)->AnchoredPosition());
            }
            if (const auto cloud = cloudNode->GetComponent<ExpeditionCloudItem>()) {
                cloud->SetData(node->zoneID);
                // ReturnPool and UpdateZone reach the clouds through this map, so a cloud has to
                // be entered here to be refreshed and given back. The key is the zone ID, which
                // must be unique among the nodes.
                cloudItemDic[node->zoneID] = cloud;
            }
        }
        if (count++ % kNodesPerFrame == 0) co_await NextFrame();
    }
    // A panel still open from before would belong to the old selection, so it is closed before the
    // zones are refreshed.
    HideExpeditionHUD(hideType::Force);
    selectedZoneID = -1;
    ShowAllPathNFish(true);
    UpdateZone();
    // Must follow the node loop: CreateFish looks up the fish's zone with FindNode and makes no
    // fish when the zone is not listed yet.
    InitFish();
    ShowSideScrollPopup(0, true);
    for (const auto& button : GetNode()->GetComponentsInChildren<Button>(true)) button->SetInteractable(true);
    loadComplete = true;
    // Scroll hides the default buttons on its way, so the follow-up brings them back. If the zone
    // has no node, TargetScroll runs the follow-up straight away.
    if (targetZoneID != 0) TargetScroll(targetZoneID, {this, [this] { ShowDefaultUI(true); }});
}

void UIWorldMapWindow::Hide(const Values& values) {
    // A second call during the hiding, or one on a closed map, does nothing, so the menu event and
    // the music change are not repeated.
    if (isHiding || !GetNode()->IsActiveSelf()) return;
    // Background touches are ignored from here on, as they are during loading.
    loadComplete = false;
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->ShowExpeditionEndTimeline(false);
    if (const auto input = Input()) input->Send_MenuCloseEvent(Define_UI::eMenu::WorldMap);
    // Fish and bubbles go now, whereas the clouds stay until the next Show returns them.
    ClearFishObject();
    if (const auto sound = GameSound()) sound->FadeInNOutBgm(kFieldMusic, GameSoundSystem::eFadeInoutType::Default);
    if (IsSideScrollActive()) HideSideScrollPopup();
    if (const auto icons = FlyingIcons()) icons->SetLowSortingOrder(false);
    PopupUI::Hide(values);
}

// Clearing the map after the loop keeps a later call from returning the same cloud twice.
void UIWorldMapWindow::ReturnPool() {
    for (const auto& [zoneID, cloud] : cloudItemDic) {
        if (cloud) TemplatePool::Return(cloud->GetNode());
    }
    cloudItemDic.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// The zones and the top bar

void UIWorldMapWindow::UpdateZone() {
    // Zones and clouds redraw themselves from the current records; nothing is created or removed
    // here.
    for (const auto& node : expeditionZoneNodeList) {
        if (node) node->UpdateUI();
    }
    for (const auto& [zoneID, cloud] : cloudItemDic) {
        if (cloud) cloud->UpdateUI();
    }
    UpdateHUD();
}

void UIWorldMapWindow::UpdateHUD() {
    const auto account = UserAccount();
    const auto house = UserHouse();
    SetCount(aoHudText, account->userNerovaOrganic);
    SetCount(coralHudText, account->userCoral);
    SetCount(seaweedHudText, account->userSeaweeds);
    SetCount(redClamScore, house->Get_Storage_Item_TIDCount(kRedClam));
    SetCount(greenClamScore, house->Get_Storage_Item_TIDCount(kGreenClam));
    SetCount(blueClamScore, house->Get_Storage_Item_TIDCount(kBlueClam));
    SetCount(yellowClamScore, house->Get_Storage_Item_TIDCount(kYellowClam));
    SetCount(rainbowClamScore, house->Get_Storage_Item_TIDCount(kRainbowClam));
    SetCount(cashAccount, account->userCash);
    SetShown(expandObjectRoot, true);

    const auto grades = Framework::GetTable<ExpeditionZoneGradeTable>();
    const int level = account->ExpeditionMapLevel;
    const bool hasNext = grades->HasNextGrade(level);
    // The stars asked for stand in the row of the next grade: at level 3 with a grade 4, row 4 is
    // read. At the last grade the current row is used, so that the counter still has a number to
    // show.
    const auto grade = grades->GetData(hasNext ? level + 1 : level);
    const int stars = account->GetExpeditionStar();
    const int required = grade ? grade->tableData.Expedition_Required_Star : 0;
    if (starHudText) starHudText->SetText(STD::Format("{0}/{1}", stars, required));
    // With 15 stars of 20 the text reads 15/20 and the gauge 0.75; the cast keeps the division
    // from truncating to 0. A requirement of 0, or a missing row, gives a full gauge and avoids
    // dividing by zero.
    if (starGauge) starGauge->SetFillAmount(required > 0 ? static_cast<float>(stars) / required : 1.0f);
    // At the last grade this is true however many stars there are, so the expand button does not
    // swing when there is nothing left to open.
    const bool notYet = !hasNext || stars < required;
    SetShown(expandDiscover, notYet);
    if (!notYet && expandButtonAnimator) {
        expandButtonAnimator->SetEnabled(true);
        expandButtonAnimator->SetTrigger("Swing");
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Taps and scrolling

void UIWorldMapWindow::OnClickNodeAction(int zoneID) {
    // The status decides what follows the scroll. The follow-up is only stored here; TargetScroll
    // runs it later, and a background touch in between discards it.
    const auto zone = Zones()->GetData(zoneID);
    if (!zone) return;
    Action<> then;
    switch (zone->GetStatus()) {
        case Lock:
        case HalfLock:
            // A locked zone behaves like the background: the tap closes the panel and resets the
            // map.
            BackGroundTouchAction();
            return;
        case Opened:
        case Sendable:
            // The zone whose panel is open ignores further taps. selectedZoneID is set in
            // OpenMainPopup, after the scroll, so a second tap during the scroll starts it anew.
            if (selectedZoneID == zoneID) return;
            // For a zone without a fish on its way the list is updated only if it is open; a
            // touring zone opens it, as in the next case.
            UpdateSideScrollPopup(zoneID, false);
            then = {this, [this, zoneID] { OpenMainPopup(zoneID); }};
            break;
        case Tour:
            if (selectedZoneID == zoneID) return;
            ShowSideScrollPopup(zoneID, false);
            then = {this, [this, zoneID] { OpenMainPopup(zoneID); }};
            break;
        case Reward: {
            const auto accounts = UserAccountSys();
            // Storage is checked before anything moves: when the check fails, the map stays where
            // it is and no reward is requested.
            if (accounts && !accounts->CheckStoreSpace(true, false, 0, 0)) return;
            // Blocks BackGroundTouchAction during the scroll. Without this a drag would stop the
            // routine, and the reward request waiting at its end would be lost.
            if (const auto input = Input()) input->SetInteractableUI(false);
            then = {this, [this, zoneID] {
                        ShowDefaultUI(true);
                        RequestRecieveReward(zoneID);
                    }};
            break;
        }
    }
    // The previous zone's panel closes before the map leaves for the new one, and selectedZoneID
    // goes back to -1.
    HideExpeditionHUD(hideType::Normal);
    TargetScroll(zoneID, std::move(then));
}

// Returns null for a zone without a node; CreateFish relies on this to skip such a voyage.
Handle<ExpeditionZoneNode> UIWorldMapWindow::FindNode(int zoneID) const {
    for (const auto& node : expeditionZoneNodeList) {
        if (node && node->zoneID == zoneID) return node;
    }
    return nullptr;
}

void UIWorldMapWindow::TargetScroll(int zoneID, Action<> action) {
    Handle<ExpeditionZoneNode> target;
    for (const auto& node : expeditionZoneNodeList) {
        if (!node) continue;
        // The route of the target alone stays visible during the scroll; the other routes come
        // back through ShowAllPathNFish.
        node->ShowPath(node->zoneID == zoneID);
        if (node->zoneID == zoneID) target = node;
    }
    if (!target) {
        // Without a node there is nothing to scroll to, but the caller's follow-up still runs, so
        // the tap or the opening is completed.
        if (action) action();
        return;
    }
    targetTr = target->GetNode();
    // One scroll at a time: two would set the content's position against each other. The follow-up
    // of the stopped one is dropped with it.
    StopRoutine(targetScrollCoroutine);
    targetScrollCoroutine = StartRoutine(Scroll(std::move(action)));
}

Routine UIWorldMapWindow::Scroll(Action<> action) {
    if (!targetTr || !mapScroll) co_return;
    ShowDefaultUI(false);
    const auto content = mapScroll->Content();
    // The content sits centred at zero, so the target comes to the middle when the content moves by its offset,
    // drawn at the content's scale: zoomed in, the target lies that much further from the content's middle.
    const auto destination = [&] {
        // Offsets are added up from the target to the content. A zone at (100, 50) in a group at
        // (200, 0) gives (300, 50); at zoom 1.5 the content has to move to (-450, -75).
        Vector2 offset(0);
        for (Handle<Node> node = targetTr; node && node != content->GetNode(); node = node->Parent()) {
            if (const auto rect = RectTransform::Of(node)) offset += rect->AnchoredPosition();
        }
        const Vector3 zoom = content->GetNode()->LocalScale();
        return -offset * Vector2(zoom.x, zoom.y);
    };
    const Vector2 source = content->AnchoredPosition();
    const Vector2 target = destination();
    // The last key's time is taken in seconds, so the default keys give a scroll of one second. An
    // empty curve gives 0, and the map jumps.
    const float duration = testCurve.empty() ? 0 : testCurve.back().x;
    // A distance under one unit is not worth animating. A duration of 0 leaves the loop before its
    // first step, so the division by it is not reached.
    if (glm::distance(source, target) >= 1) {
        for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
            content->SetAnchoredPosition(glm::mix(source, target, elapsed / duration));
            co_await EndOfFrame();
        }
    }
    // The loop ends short of the full share, so the last step sets the exact place. It is worked
    // out afresh because the zoom may have changed on the way. With the target gone the sum would
    // be zero and the map would jump to its middle, hence the check.
    if (targetTr) content->SetAnchoredPosition(destination());
    if (action) action();
}

void UIWorldMapWindow::BackGroundTouchAction() {
    // StopAllRoutines below would also end Loading, so touches have to wait until it is done.
    if (!loadComplete) return;
    if (const auto input = Input(); input && !input->IsInteractableUI()) return;
    // The sound goes with closing an open panel; a drag over the bare map stays silent.
    if (uiExpeditionHudWindow && uiExpeditionHudWindow->GetNode()->IsActiveSelf()) PlaySound(kTapSound);
    HideExpeditionHUD(hideType::Normal);
    UpdateSideScrollPopup(0, false);
    ShowAllPathNFish(true);
    ShowDefaultUI(true);
    // Stops a scroll under way together with its follow-up, so no panel opens after the player has
    // turned away from the zone.
    StopAllRoutines();
}

// ---------------------------------------------------------------------------------------------------------------
// The zone's window and the list of travelling fish

void UIWorldMapWindow::OpenMainPopup(int zoneID) {
    selectedZoneID = zoneID;
    ShowDefaultUI(false);
    ShowTargetPath(zoneID);
    ShowTargetZone(zoneID);
    // Noted before the panel opens. The panel's close button for the tour hides the list only if
    // it was already open at this point.
    m_SideListWasOpen = IsSideScrollActive();
    uiExpeditionHudWindow = ShowWindow<UIExpeditionHudWindow>();
    if (!uiExpeditionHudWindow) return;
    uiExpeditionHudWindow->SetOnCloseTourBtnAction({this, [this] {
                                                        if (m_SideListWasOpen) HideSideScrollPopup();
                                                        ShowFishTourBtn(false);
                                                    }});
    const HideAction hidden(this, &UIWorldMapWindow::ShowExpeditionHudWindowHideAction);
    // Removing the action before adding it keeps a single registration when the window handed back
    // already carries it from an earlier opening.
    uiExpeditionHudWindow->RemoveHideAction(hidden);
    uiExpeditionHudWindow->AddHideAction(hidden);
    uiExpeditionHudWindow->SetExpeditionFishMode(zoneID, {this, &UIWorldMapWindow::OnStarted});
}

void UIWorldMapWindow::ShowExpeditionHudWindowHideAction(Handle<PopupUI>) {
    // However the panel closed, its own close button included, the zone is no longer the selected one: a tap on it
    // opens the panel again. The panel is no longer ours to reach until it is opened anew.
    selectedZoneID = -1;
    uiExpeditionHudWindow = nullptr;
    if (IsSideScrollActive()) UpdateSideScrollPopup(0, true);
    // From here on the narrowing is undone: the tour button, the default buttons, the other zones
    // with their labels, and the other routes and fish.
    ShowFishTourBtn(true);
    ShowDefaultUI(true);
    ShowAllZone(true);
    ShowAllPathNFish(true);
}

void UIWorldMapWindow::HideExpeditionHUD(hideType type) {
    if (uiExpeditionHudWindow && uiExpeditionHudWindow->GetNode()->IsActiveSelf()) {
        uiExpeditionHudWindow->Hide({type});
    }
    // Reset even when no panel was open, so that the next tap on the same zone is not taken for a
    // repeat.
    selectedZoneID = -1;
}

void UIWorldMapWindow::ShowSideScrollPopup(int zoneID, bool refresh) {
    // A list that is still closing counts as closed, so it is asked for again and its actions are
    // set anew.
    if (!IsSideScrollActive()) {
        uiExpeditionFishInfoPopup = ShowWindow<UIExpeditionFishInfoWindow>();
        if (uiExpeditionFishInfoPopup) {
            uiExpeditionFishInfoPopup->SetOnClickAction({this, &UIWorldMapWindow::OnSideFishClicked});
            uiExpeditionFishInfoPopup->SetOnCancelTargetAction({this, &UIWorldMapWindow::BackGroundTouchAction});
            const HideAction hidden(this, &UIWorldMapWindow::OnSideListHidden);
            uiExpeditionFishInfoPopup->RemoveHideAction(hidden);
            uiExpeditionFishInfoPopup->AddHideAction(hidden);
        }
        // The list is built only when asked, and a closed one hears of no voyage that starts or ends: one that opens
        // now lists the voyages as they are, not as they were when it was last shown.
        refresh = true;
    }
    UpdateSideScrollPopup(zoneID, refresh);
}

void UIWorldMapWindow::OnSideFishClicked(Handle<UIItemTourFish> cell) {
    // A click on a fish in the list acts like a tap on its zone, with the same checks of the
    // status. The expedition's ID serves as the zone ID.
    if (cell && cell->fishSelectData.expeditionData) {
        OnClickNodeAction(cell->fishSelectData.expeditionData->expedition.expeditionid());
    }
}

void UIWorldMapWindow::OnSideListHidden(Handle<PopupUI>) {
    // The handle is dropped once the list is hidden; ShowSideScrollPopup fetches it again when
    // needed.
    uiExpeditionFishInfoPopup = nullptr;
}

void UIWorldMapWindow::UpdateSideScrollPopup(int zoneID, bool refresh) {
    // The tour button tells whether any fish is out, whether or not the list is open.
    UpdateFishTourBtn();
    if (!IsSideScrollActive()) return;
    // Zone 0 stands for no particular zone and is passed on as null instead of being looked up.
    uiExpeditionFishInfoPopup->SetData(zoneID == 0 ? nullptr : UserAccount()->GetExpeditionData(zoneID), refresh);
}

void UIWorldMapWindow::HideSideScrollPopup() {
    if (uiExpeditionFishInfoPopup) uiExpeditionFishInfoPopup->Hide();
}

bool UIWorldMapWindow::IsSideScrollActive() const {
    return uiExpeditionFishInfoPopup && uiExpeditionFishInfoPopup->GetNode()->IsActiveSelf() &&
           !uiExpeditionFishInfoPopup->IsHiding();
}

void UIWorldMapWindow::UpdateFishTourBtn() {
    // The two buttons exclude each other: one is shown while the player has expeditions on record,
    // the other when there are none.
    const bool anyRunning = UserAccount()->expeditionDic.count() > 0;
    SetShown(fishTourBtnObj, anyRunning);
    SetShown(fishTourEmptyBtnObj, !anyRunning);
}

// ---------------------------------------------------------------------------------------------------------------
// What is shown

void UIWorldMapWindow::ShowDefaultUI(bool show) {
    SetShown(expandObjectRoot, show);
    SetShown(homeButtonUI, show);
}

void UIWorldMapWindow::ShowFishTourBtn(bool show) {
    SetShown(fishTourBtnRoot, show);
}

void UIWorldMapWindow::ShowAllPathNFish(bool show) {
    for (const auto& node : expeditionZoneNodeList) {
        if (node) node->ShowPath(show);
    }
    for (const auto& fish : fishObjectList) {
        if (fish) fish->SetVisible(show);
    }
}

void UIWorldMapWindow::ShowAllZone(bool show) {
    for (const auto& node : expeditionZoneNodeList) {
        if (!node) continue;
        node->ShowZone(show);
        node->ShowHUDEx(show);
    }
}

// Fish are filtered with the routes, so that none swims along a hidden one. A fish without a zone
// is hidden.
void UIWorldMapWindow::ShowTargetPath(int zoneID) {
    for (const auto& node : expeditionZoneNodeList) {
        if (node) node->ShowPath(node->zoneID == zoneID);
    }
    for (const auto& fish : fishObjectList) {
        if (fish) fish->SetVisible(fish->targetNode && fish->targetNode->zoneID == zoneID);
    }
}

void UIWorldMapWindow::ShowTargetZone(int zoneID) {
    for (const auto& node : expeditionZoneNodeList) {
        if (!node) continue;
        node->ShowZone(node->zoneID == zoneID);
        // The labels are hidden for the target as well; ShowAllZone(true) brings them back.
        node->ShowHUDEx(false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The travelling fish

void UIWorldMapWindow::InitFish() {
    // Clearing first makes a repeated call harmless: the fish are rebuilt from the records and not
    // doubled.
    ClearFishObject();
    for (const auto& [zoneID, record] : UserAccount()->expeditionDic) CreateFish(record);
}

// Puts one voyage on the map, or nothing if its time is up, its zone has no node, or the fish or
// its table row can't be found. A voyage ending at this very moment counts as over.
void UIWorldMapWindow::CreateFish(const Ref<ExpeditionData>& record) {
    if (!record || ServerNow() >= record->expedition.endtimetick()) return;
    const auto node = FindNode(record->expedition.expeditionid());
    if (!node) return;
    const auto owned = UserHouse()->GetFishData(record->expedition.fishuid());
    const auto row = owned ? owned->GetFishData() : nullptr;
    if (!row) return;
    // The table's turn about the vertical axis is used with the opposite sign: (10, 30, 0) becomes
    // (10, -30, 0).
    const Vector3 euler(row->ui_EulerAngle.x, -row->ui_EulerAngle.y, row->ui_EulerAngle.z);
    const auto model = MakeWindowFish(row, fishRoot, 1, euler);
    if (!model) return;
    const auto fish = model->AddComponent<ExpeditionFishObject>();
    fish->SetData(record->expedition, node, {this, &UIWorldMapWindow::OnArrived});
    if (const auto bubble = GetFishBubbleEffect()) {
        bubble->SetParent(model, false);
        // The bubble comes from a pool, so its place, size and turn are set afresh under the new
        // parent; (1, 0, 0, 0) is no rotation.
        bubble->SetLocalPosition(Vector3(0));
        bubble->SetLocalScale(Vector3(1));
        bubble->SetLocalRotation(Quaternion(1, 0, 0, 0));
        // Filed under the fish's UID, by which DestroyBubble finds it again. A fish that gets no
        // bubble has no entry and still travels.
        fishBubbleEffectDic[fish->FishUID] = bubble;
    }
    // On the map only a jellyfish is redrawn; the others keep their sea materials.
    const auto renderers = model->GetComponentsInChildren<MeshRenderer>(true);
    if (!renderers.empty()) DressWindowFish(renderers.back(), canvas ? canvas->SortingOrder() : 0, nullptr);
    fishObjectList.push_back(fish);
}

// The pool is prepared on the first call alone; the flag outlives closing and reopening the map.
// The result may be null, which CreateFish allows for.
Handle<Node> UIWorldMapWindow::GetFishBubbleEffect() {
    if (!initFishBubbleEffect) {
        TemplatePool::Prepare(fishBubbleEffectTemplate, kBubblePoolSize);
        initFishBubbleEffect = true;
    }
    return TemplatePool::Take(fishBubbleEffectTemplate, kBubblePoolSize);
}

void UIWorldMapWindow::OnArrived(Handle<ExpeditionFishObject> fish) {
    if (!fish) return;
    // The UID and the zone are copied while the fish exists, since both are needed around its
    // destruction.
    const int uid = fish->FishUID;
    const auto node = fish->targetNode;
    DestroyBubble(uid);
    fish->GetNode()->Destroy();
    if (node) node->UpdateUI();
    // Set here as well because the reset below returns early while the map loads or input is
    // blocked.
    selectedZoneID = -1;
    // Off the list before the reset, which goes through the remaining fish to show them.
    std::erase(fishObjectList, fish);
    BackGroundTouchAction();
}

void UIWorldMapWindow::DestroyBubble(int fishUID) {
    const auto bubble = fishBubbleEffectDic.find(fishUID);
    if (bubble == fishBubbleEffectDic.end()) return;
    // A bubble hangs under its fish: it goes back to its pool before the fish is destroyed with it.
    if (bubble->second) TemplatePool::Return(bubble->second);
    fishBubbleEffectDic.erase(bubble);
}

// Takes a fish off before it has arrived. Scrolling stops first, even if the UID turns out to be
// unknown, and the zone's display is left to the caller, unlike in OnArrived.
void UIWorldMapWindow::RemoveFish(int fishUID) {
    targetTr = nullptr;
    StopAllRoutines();
    DestroyBubble(fishUID);
    // Empty handles are passed over in the search, so the fish found can be destroyed without a
    // further check.
    const auto fish = std::ranges::find_if(fishObjectList, [&](const auto& f) { return f && f->FishUID == fishUID; });
    if (fish == fishObjectList.end()) return;
    (*fish)->GetNode()->Destroy();
    fishObjectList.erase(fish);
}

void UIWorldMapWindow::ClearFishObject() {
    // Bubbles first: they are children of the fish and would be destroyed along with them instead
    // of going back to the pool.
    for (const auto& [uid, bubble] : fishBubbleEffectDic) {
        if (bubble) TemplatePool::Return(bubble);
    }
    fishBubbleEffectDic.clear();
    for (const auto& fish : fishObjectList) {
        if (fish) fish->GetNode()->Destroy();
    }
    fishObjectList.clear();
}

void UIWorldMapWindow::TestEffect() {
    const auto result = ShowWindow("UIExpandResultWindow", {std::string("Title"), std::string("Desc"), true});
    if (!result) return;
    // The clouds are looked up when the result window closes, so the effect plays on those present
    // at that time.
    result->AddHideAction({this, [this](Handle<PopupUI>) {
                               for (const auto& [zoneID, cloud] : cloudItemDic) {
                                   if (cloud) cloud->RewardEffect();
                               }
                           }});
}

}  // namespace Game
