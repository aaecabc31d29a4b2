/*
 * Runs the windows of two kinds of producing building: a factory, whose queued goods ride a
 * conveyor of cells into a single production slot, and a farm, whose slots each follow their own
 * timer. Opening a window takes the building from the passed values, fills the cells or slots from
 * its model and subscribes to its parts; the handlers depend on that order. Player actions leave
 * as events on the UI bus or input hub, and results come back as events that move the conveyor or
 * redraw a clock. The factory's cells are reused: one that has delivered its good is hidden, moved
 * to the back and shown again later. Times are in ticks throughout, and skip prices are derived
 * from the ticks left.
 */
#include "features/production/windows/factory/ui_factory_windows.h"

#include "bootstrap/game_define.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "features/production/windows/make/ui_product_item.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/date_time_util.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;
using InputEvent = GameUserInputSystem::Event;
// A tick is 100 nanoseconds, so model and timer values are divided by this before they are shown
// as seconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Rounds up to whole seconds, so a run with any time left does not yet read zero. With 25,000,000
// ticks left the sum is 34,999,999 and the division gives 3; exactly 20,000,000 gives 2, and 0
// stays 0.
std::string RemainingText(int64_t ticks) {
    return DateTimeUtil::ConvertSecToRemainingTime(
        static_cast<double>((ticks + kTicksPerSecond - 1) / kTicksPerSecond));
}

}  // namespace

NEROVA_DESCRIBE(UIProductionSlot, FIELDS(text_Timer, text_InstantPrice, button_Finish, animator),
                METHODS(OnClickInstantComplete));
NEROVA_COMPONENT(UIProductionSlot);

// Price of finishing a run at once. A run that is over, or that has a month or more left, gives 0,
// which OnClickInstantComplete takes as nothing to buy. The callers that write the price repeat
// the same range, so a change of limits has to be made in all of them.
int UIProductionSlot::SkipPrice(int64_t left) {
    if (left < 1 || left >= MonthTick) return 0;
    return Util_GameMath::CalculateSkipCashByTicks(left, eConstantType::Immediately_Time_Product);
}

void UIProductionSlot::Initialize() {
    isProducing = false;
    itemData = nullptr;
    text_Timer->SetText("");
    text_Timer->GetNode()->SetActive(false);
    image_Icon->GetNode()->SetActive(false);
    button_Finish->SetActive(false);
}

// Loads the slot without showing anything. Keeping this apart from StartProduction lets the
// conveyor bring the good in first. A null run leaves itemData null, and StartProduction then
// refuses to start.
void UIProductionSlot::AddProduction(int buildingUID, const Ref<FactoryProductionModel>& run) {
    netBuildingUID = buildingUID;
    productModel = run;
    itemData = run ? run->data : nullptr;
    skipCash = run ? SkipPrice(run->leftTime()) : 0;
}

// Shows the run that AddProduction loaded, so that call must come first. alreadyProducing chooses
// the animation: true when the window opens on a run in progress, false when a good has just
// arrived.
void UIProductionSlot::StartProduction(bool alreadyProducing) {
    if (!itemData) {
        Logger::Error("There is no Item for Product");
        return;
    }
    const int64_t left = productModel ? productModel->leftTime() : 0;
    text_Timer->GetNode()->SetActive(true);
    text_Timer->SetText(RemainingText(left));
    // The time left is read afresh above, but skipCash is the price worked out in AddProduction;
    // the next timer event brings both up to date. Outside the payable range the label is left
    // blank instead of showing 0.
    text_InstantPrice->SetText(left < 1 || left >= MonthTick ? std::string() : STD::Thound_Format(skipCash));
    isProducing = true;
    button_Finish->SetActive(true);
    image_Icon->SetSprite(GetIcon(itemData->iconID));
    image_Icon->GetNode()->SetActive(true);
    if (animator) animator->Play(alreadyProducing ? "Producing" : "BeginProducing");
}

// Takes away the clock and the finish button. itemData, isProducing and the icon are not touched
// here; Initialize is the call that resets them.
void UIProductionSlot::EndProducing() {
    if (animator) animator->Play("EndProducing");
    text_Timer->SetText("");
    text_Timer->GetNode()->SetActive(false);
    button_Finish->SetActive(false);
}

// Keeps the entity, so that RemoveEventListener later unsubscribes from the same parts. The timer
// part supplies the countdown and the product part the end of a run; an entity lacking either part
// is simply not listened to there.
void UIProductionSlot::AddEventListener(const Handle<ActorEntity>& entity) {
    actor = entity;
    if (const auto timer = entity ? entity->TimerPart() : nullptr) {
        timer->partEvent()->Event_FactoryTimer.Add(this, &UIProductionSlot::OnActorEvent);
    }
    if (const auto product = entity ? entity->GetPart<ActorProductPart>() : nullptr) {
        product->partEvent()->Event_ExitSecondproduct.Add(this, &UIProductionSlot::OnActorEvent);
    }
}

// Expects an earlier AddEventListener with a real entity and logs an error otherwise, which is why
// the window's Hide tests actor before calling.
void UIProductionSlot::RemoveEventListener() {
    if (!actor) {
        Logger::Error("ProductionSlot has NO Actor");
        return;
    }
    if (const auto timer = actor->TimerPart())
        timer->partEvent()->Event_FactoryTimer.Remove(this, &UIProductionSlot::OnActorEvent);
    if (const auto product = actor->GetPart<ActorProductPart>()) {
        product->partEvent()->Event_ExitSecondproduct.Remove(this, &UIProductionSlot::OnActorEvent);
    }
}

// One handler serves both subscriptions, and the event's type decides the case. Each timer event
// recomputes the price, so what a click charges follows the time shown.
void UIProductionSlot::OnActorEvent(const Ref<EventData>& event) {
    if (const auto timer = event.As<ActorTimerEvent::ProductTimerEvent>()) {
        text_Timer->SetText(RemainingText(timer->leftTime));
        skipCash = SkipPrice(timer->leftTime);
        if (timer->leftTime >= 1 && timer->leftTime < MonthTick) {
            text_InstantPrice->SetText(STD::Thound_Format(skipCash));
        } else {
            // At zero, or from a month upwards, there is no price to offer, so the button goes
            // while the clock text stays.
            button_Finish->SetActive(false);
        }
        Logger::Error("Time ===>{0}", timer->leftTime);
    } else if (event.As<ActorProductPart::ExitSecondProductionEvent>()) {
        EndProducing();
    }
}

void UIProductionSlot::OnClickInstantComplete() {
    isSkip = true;
    if (skipCash < 1) return;
    // The balance is checked before anything is sent: a player who is short gets the asset popup
    // and no skip event goes out.
    if (UserAccount()->GetAssetCount(eItemType::NerovaCash) < skipCash) {
        if (const auto accounts = UserAccountSys()) accounts->ShowAssetAlertPopup(eItemType::NerovaCash);
        return;
    }
    // The last argument is where the farm tooltip passes its slot number; a factory has a single
    // production slot and passes 1.
    if (const auto bus = UIBus()) bus->Send_Event_OnCheckSkip(skipCash, eSkipType::Production, actor, 1);
}

NEROVA_DESCRIBE(UIProductQueue, FIELDS(animator, img_Icon, img_Box, img_Box_Back, img_Shadow));
NEROVA_COMPONENT(UIProductQueue);

// A new cell starts empty with its icon switched off. The animator is looked up on the cell's own
// node only if none was assigned, and this must happen before Idle.
void UIProductQueue::_OnAwake() {
    UIObject::_OnAwake();
    if (img_Icon) img_Icon->SetEnabled(false);
    isEmpty = true;
    if (!animator) animator = GetComponent<Animator>();
    Idle();
}

// Testing for the state first lets a cell whose animator lacks it, or which has no animator at
// all, skip the animation quietly.
void UIProductQueue::Play(const std::string& state) {
    if (animator && animator->HasState(state)) animator->Play(state);
}

void UIProductQueue::Return() {
    if (img_Icon) img_Icon->SetEnabled(false);
    Play("Return");
}

// Passes the sibling index as the cell's place on the conveyor. That works because
// SetCurrentQueueToLast moves a used cell to the end of both the list and the siblings; changing
// just one of the two orders would make this index point at another cell.
void UIProductQueue::StartConveyor() {
    if (!isEmpty && parentWindow) parentWindow->CheckProductionSlotEmpty(GetNode()->SiblingIndex());
}

// Puts an item into the cell and marks it taken. Both the nodes and the image components are
// switched on, because Clear, Return and PreviewQueue hide the icon through its component while
// other code may act on nodes. A null item still marks the cell as taken but leaves the previous
// sprite.
void UIProductQueue::Initialize(const Ref<Items_Data>& item, const Handle<UIFactoryWindow>& window,
                                bool playAnimation) {
    itemData = item;
    parentWindow = window;
    isEmpty = false;
    img_Icon->GetNode()->SetActive(true);
    img_Icon->SetEnabled(true);
    for (const Handle<Image>& part : {img_Box, img_Box_Back, img_Shadow}) {
        if (!part) continue;
        part->GetNode()->SetActive(true);
        part->SetEnabled(true);
    }
    if (item) img_Icon->SetSprite(GetIcon(item->iconID));
    if (playAnimation) InItem();
}

// Empties the contents only. Whether the cell itself is visible is decided by the window, which
// hides and shows its node.
void UIProductQueue::Clear() {
    itemData = nullptr;
    img_Icon->SetEnabled(false);
    isEmpty = true;
}

// Shows the dragged item as a ghost in the cell, or removes it when item is null. itemData and
// isEmpty are left alone, so a preview does not occupy the cell.
void UIProductQueue::PreviewQueue(const Ref<Items_Data>& item) {
    if (item) {
        img_Icon->GetNode()->SetActive(true);
        img_Icon->SetSprite(GetIcon(item->iconID));
    }
    img_Icon->SetEnabled(item != nullptr);
}

NEROVA_DESCRIBE(UIFinishedSlot, FIELDS(fx_Appear));
NEROVA_COMPONENT(UIFinishedSlot);

void UIFinishedSlot::ClearSlot() {
    itemData = nullptr;
    image_Icon->GetNode()->SetActive(false);
}

// Opens or closes the slot as a place for goods. The icon is hidden in both cases, so an item has
// to be put in after this call, not before.
void UIFinishedSlot::OpenSlot(bool open) {
    GetNode()->SetActive(open);
    image_Icon->GetNode()->SetActive(false);
}

NEROVA_DESCRIBE(UIFactoryWindow,
                FIELDS(productionSlot, text_Title, text_ExpandCost, warningText, finishedContainer, producingContainer,
                       producingContent, queueCells, finishedSlotList, expandSlot, rect_BG, rect_BG_Bottom_L,
                       rect_BG_Bottom_R, rect_Content, itemWidth, itemHeight, queueSpacing, queueStartPos,
                       defaultWindowSize, defaultQueueCount, duration, conveyDelay),
                METHODS(OnClickClose, OnClickExpandProductionSlot));
NEROVA_COMPONENT(UIFactoryWindow);

// The factory is read from the first value and the base receives an empty set. If the value is
// missing or of another type, the window opens with a reset production slot and no factory.
void UIFactoryWindow::Open(const Values& values) {
    PopupUI::Open({});
    productionSlot->Initialize();
    // The main screen hands the factory over at once.
    if (const auto factory = values.Count() > 0 ? values[0].TryGet<Handle<StructureEntity>>() : std::nullopt) {
        SetFactoryWindow(*factory);
    }
}

// The farm window listens to the same input and bus events, so handlers here must filter: the
// input handlers compare the menu with Factory_A, and the finished-production handler compares the
// building's uid.
void UIFactoryWindow::AddEventListener() {
    Listen(&InputEvent::Event_OnUIInputPick, &UIFactoryWindow::OnUIInputPick);
    Listen(&InputEvent::Event_OnUIInputBeginDrag, &UIFactoryWindow::OnUIInputBeginDrag);
    Listen(&InputEvent::Event_OnUIInputEndDrag, &UIFactoryWindow::OnUIInputEndDrag);
    Listen(&UIEvent::Event_OnGetFinishedProduction, &UIFactoryWindow::OnEventGetFinishedProduction);
    Listen(&UIEvent::Event_OnResponseCreateProduction, &UIFactoryWindow::OnReponseEventCreateProduction);
    Listen(&UIEvent::Event_OnResponseProductAcquire, &UIFactoryWindow::OnReponseEventProductAcquire);
}

// Binds the window to one factory. InitProductionQueue has to run before SetProductionQueue,
// because it clears the cells and sets the cell size used to place them, and it also loads
// maxQueueCount for the expand button below. Without a FactoryModel it returns early, before any
// subscription is made.
void UIFactoryWindow::SetFactoryWindow(const Handle<StructureEntity>& factory) {
    // Back to the default size first, since an earlier opening or ExpandSlot may have widened the
    // background.
    if (const auto back = rect_BG ? RectTransform::Of(rect_BG) : nullptr) back->SetSize(defaultWindowSize);
    targetStructure = factory;
    factoryModel = factory ? factory->GetModel<FactoryModel>() : nullptr;
    if (!factoryModel) return;
    factoryData = factoryModel->buildingData.As<FactoryData>();
    buildingUID = factory->uid();
    text_Title->SetText(factoryData ? LocalString::Get(factoryData->nameCode) : std::string());
    productionSlot->StartUp(this);
    productionSlot->Initialize();
    UIMakeItemList::Ensure();
    if (const auto bus = UIBus())
        bus->Send_Event_AttachMakeList(eMenu::Factory_A, GetNode(), factoryData ? factoryData->id : 0);
    InitProductionQueue();
    InitFinishedList();
    SetProductionQueue();
    ListenToFactory(true);
    productionSlot->AddEventListener(factory);
    // The flag doubles as a busy mark: a click on the button clears it and ExpandSlot sets it
    // again.
    expandButtonAvailable = factoryModel->current_QueSlotCount < maxQueueCount;
    expandSlot->SetActive(expandButtonAvailable);
    for (const Handle<Text>& warning : warningText) {
        if (warning) warning->GetNode()->SetActive(false);
    }
}

// Adds or removes one handler on the same three events, so the two directions cannot drift apart.
// SetFactoryWindow subscribes and Hide unsubscribes, and targetStructure must not change in
// between or the old factory would keep its handler.
void UIFactoryWindow::ListenToFactory(bool listen) {
    const auto product = targetStructure ? targetStructure->GetPart<ActorProductPart>() : nullptr;
    if (!product) return;
    auto& event = *product->partEvent();
    for (auto* list :
         {&event.Event_ExitSecondproduct, &event.Event_UpdateSecondproduct, &event.Event_EnterSecondproduct}) {
        if (listen) {
            list->Add(this, &UIFactoryWindow::OnActorEvent);
        } else {
            list->Remove(this, &UIFactoryWindow::OnActorEvent);
        }
    }
}

// Reads the queue's limits and lays the bought cells out from left to right. With cells 100 wide,
// a spacing of 10, a start of 0 and three slots, they land at 0, 110 and 220. Cells beyond the
// bought count are hidden and take no room.
void UIFactoryWindow::InitProductionQueue() {
    maxQueueCount = factoryData ? factoryData->queSlot_Max : 0;
    queueSlotCost = factoryData ? factoryData->queSlot_Cost : std::vector<int>{};
    if (!queueCells.empty()) {
        if (const auto first = RectTransform::Of(queueCells.front()->GetNode())) {
            const Vector2 size = first->Size();
            // A size of zero is ignored, so itemWidth and itemHeight keep their set values when
            // the first cell has no measured size.
            if (size.x > 0) itemWidth = size.x;
            if (size.y > 0) itemHeight = size.y;
        }
    }
    float x = 0;
    for (int i = 0; i < std::ssize(queueCells); ++i) {
        queueCells[i]->Clear();
        const bool shown = i < factoryModel->current_QueSlotCount;
        queueCells[i]->GetNode()->SetActive(shown);
        if (!shown) continue;
        if (const auto rect = RectTransform::Of(queueCells[i]->GetNode()))
            rect->SetAnchoredPosition({x + queueStartPos.x, 0});
        x += itemWidth + queueSpacing;
    }
    // x has by now counted a spacing after the last cell as well; in the example above it is 330,
    // which makes the content 340 wide.
    UpdateContentSize(x + 10);
    UpdateBackGroundSize();
    if (const auto content = producingContent ? RectTransform::Of(producingContent) : nullptr) {
        content->SetAnchoredPosition({366, 0});
    }
    UpdateExpandButton();
}

void UIFactoryWindow::UpdateContentSize(float width) {
    if (const auto content = producingContent ? RectTransform::Of(producingContent) : nullptr) content->SetWidth(width);
}

// Sets the width from the number of slots beyond the default. At the maximum one slot fewer is
// counted, because the expand button is hidden then and its room goes to the last cell. With a
// default width of 600, three default slots and a step of 110, five slots of six give 820, and so
// do six of six. ExpandSlot follows the same rule by not widening for the last purchase.
void UIFactoryWindow::UpdateBackGroundSize() {
    const auto back = rect_BG ? RectTransform::Of(rect_BG) : nullptr;
    if (!back || !factoryModel) return;
    const int shown = factoryModel->current_QueSlotCount < maxQueueCount ? factoryModel->current_QueSlotCount
                                                                         : factoryModel->current_QueSlotCount - 1;
    const float width =
        defaultWindowSize.x + (itemWidth + queueSpacing) * static_cast<float>(shown - defaultQueueCount);
    back->SetWidth(width);
    UpdateBottomEdges(width);
}

// Splits what is left after 64 units evenly between the two bottom pieces: a width of 820 gives
// 378 each. Heights are kept, and the right piece is put back to x 0 with its own y.
void UIFactoryWindow::UpdateBottomEdges(float width) {
    const float edge = (width - 64) / 2;
    for (const Handle<Node>& piece : {rect_BG_Bottom_L, rect_BG_Bottom_R}) {
        if (const auto rect = piece ? RectTransform::Of(piece) : nullptr) rect->SetSize({edge, rect->Size().y});
    }
    if (const auto right = rect_BG_Bottom_R ? RectTransform::Of(rect_BG_Bottom_R) : nullptr) {
        right->SetAnchoredPosition({0, right->AnchoredPosition().y});
    }
}

// The number of slots bought so far is the index of the next price. With three by default and five
// owned, bought is 2 and the third price is shown. Past the end of the price list the text is left
// as it was.
void UIFactoryWindow::UpdateExpandButton() {
    if (!factoryModel || !factoryData) return;
    const int bought = factoryModel->current_QueSlotCount - factoryData->queSlot_Default;
    if (bought >= 0 && bought < std::ssize(queueSlotCost))
        text_ExpandCost->SetText(STD::Thound_Format(queueSlotCost[bought]));
}

// Empties all finished slots and opens as many as the factory currently holds. openedHoldCount is
// kept because ProductionComplete searches for a free slot within that range only.
void UIFactoryWindow::InitFinishedList() {
    openedHoldCount = factoryModel->current_HoldSlotCount;
    maxHoldCount = factoryData ? factoryData->holdSlot_Max : 0;
    for (int i = 0; i < std::ssize(finishedSlotList); ++i) {
        finishedSlotList[i]->ClearSlot();
        finishedSlotList[i]->OpenSlot(i < openedHoldCount);
    }
}

// Rebuilds the belt from the model's runs when the window opens. Runs beyond the number of cells
// stay in producingQueue without a cell of their own. The first cell is remembered in
// curFirstQueue, because it is the one handed to the machine and then recycled.
void UIFactoryWindow::SetProductionQueue() {
    producingQueue.clear();
    const auto runs = factoryModel->Get_QueProduction();
    for (const auto& run : runs) producingQueue.push_back(run->data);
    for (size_t i = 0; i < producingQueue.size() && i < queueCells.size(); ++i) {
        if (i == 0) curFirstQueue = queueCells[i];
        queueCells[i]->Initialize(producingQueue[i], this, false);
        queueCells[i]->Idle();
    }
    if (producingQueue.empty()) {
        isConveyComplete = true;
        return;
    }
    // Places the cells without animation as they stand after a move: the head at the machine and
    // the others one step forward.
    OnAnimateConveyor(false);
    // While CheckSlotFull holds, the first run is not loaded into the production slot and its cell
    // stays visible at the machine.
    if (factoryModel->CheckSlotFull()) return;
    readyToProduct = true;
    if (!queueCells.empty()) queueCells.front()->Producing();
    // runs cannot be empty here: producingQueue was filled from it one for one and has just been
    // found non-empty.
    productionSlot->AddProduction(factoryModel->net_Uid, runs.front());
    productionSlot->StartProduction(true);
    SetCurrentQueueToLast();
}

// Moves the belt one step, either at once or as an animation. The head goes to the machine and
// cell i takes place i - 1: with a start of 0 and a step of 110, cell 1 ends at 0 and cell 2 at
// 110.
void UIFactoryWindow::OnAnimateConveyor(bool animate) {
    const float step = itemWidth + queueSpacing;
    if (!animate) {
        isConveyComplete = true;
        // The head cell lies at the machine, taken in the belt's own space, which keeps it there while the window
        // grows in.
        const Handle<Node> head = queueCells.empty() ? nullptr : queueCells.front()->GetNode();
        if (head && head->IsActiveSelf() && head->Parent()) {
            head->SetLocalPosition(head->Parent()->InverseTransformPoint(ConveyorEnd()));
        }
        for (int i = 1; i < std::ssize(queueCells); ++i) {
            if (!queueCells[i]->GetNode()->IsActiveSelf()) continue;
            if (const auto rect = RectTransform::Of(queueCells[i]->GetNode())) {
                rect->SetAnchoredPosition({queueStartPos.x + step * static_cast<float>(i - 1), 0});
            }
        }
        return;
    }
    isConveyComplete = false;
    // The previous sequence is stopped first, otherwise two of them could pull the same cells
    // towards different places.
    conveyanceSeq.Kill();
    conveyanceSeq = Tweens::Sequence();
    if (!queueCells.empty()) {
        // The head's arrival, not the end of the whole sequence, starts production; the other
        // cells set off conveyDelay later and may still be sliding. OnConvectionComplete reorders
        // queueCells at that moment, which does not disturb them, as each tween holds its own rect
        // and not an index.
        conveyanceSeq.Append(Tweens::Move(queueCells.front()->GetNode(), ConveyorEnd(), duration)
                                 .OnComplete({this, &UIFactoryWindow::OnConvectionComplete}));
    }
    for (int i = 1; i < std::ssize(queueCells); ++i) {
        const auto rect = RectTransform::Of(queueCells[i]->GetNode());
        if (!rect) continue;
        // y is set to 0 before the slide, so the cell travels straight along the belt.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
        const float goal = queueStartPos.x + step * static_cast<float>(i - 1);
        conveyanceSeq.Join(Tweens::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                      Vector2(goal, 0), duration)
                               .SetDelay(conveyDelay));
    }
    conveyanceSeq.OnComplete({this, [this] { isConveyComplete = true; }});
}

// The machine's place in world space, taken from the animator's node if there is one. The canvas
// is updated first, because a position read in the same frame as a layout change could still be
// the old one.
Vector3 UIFactoryWindow::ConveyorEnd() const {
    Canvas::ForceUpdate();
    const Handle<Node> goal =
        productionSlot->animator ? productionSlot->animator->GetNode() : productionSlot->GetNode();
    return goal->Position();
}

// The next run is taken from the model because the production slot needs its time left, whereas
// producingQueue holds just the item data.
void UIFactoryWindow::OnEventGetFinishedProduction(const Ref<EventData>& event) {
    const auto finished = event.As<UIEventPayloads::ProductFinishedEventData>();
    if (!finished || !factoryModel || finished->buildingUID != buildingUID) return;
    const auto runs = factoryModel->Get_QueProduction();
    firstQueueProduction = runs.empty() ? nullptr : runs.front();
    OnProductConveyance();
}

// Decides how the next good reaches the machine. A busy slot is left alone. An empty slot is
// loaded now, but starts only when the head cell arrives. A slot that already has its data, with
// readyToProduct set, is one whose good arrived earlier and had to wait, so it starts without
// another move of the belt.
void UIFactoryWindow::OnProductConveyance() {
    if (productionSlot->IsProducing()) return;
    if (!queueCells.empty()) curFirstQueue = queueCells.front();
    if (!productionSlot->ContainData()) {
        if (!producingQueue.empty() && firstQueueProduction) {
            productionSlot->AddProduction(factoryModel ? factoryModel->net_Uid : 0, firstQueueProduction);
            OnAnimateConveyor(true);
        }
    } else if (readyToProduct) {
        OnConvectionComplete();
    }
}

// Called when the head cell reaches the machine, or later for a good that was kept waiting.
// readyToProduct is set before the test for room on purpose: if the slots are full, the flag lets
// a later OnProductConveyance start this good directly.
void UIFactoryWindow::OnConvectionComplete() {
    readyToProduct = true;
    if (factoryModel && factoryModel->CheckSlotFull()) return;
    if (!producingQueue.empty()) producingQueue.pop_front();
    productionSlot->StartProduction(false);
    SetCurrentQueueToLast();
}

// Recycles the cell that has delivered its good: cells A, B, C become B, C, A with A cleared and
// hidden until ProductionComplete or ExpandSlot shows a hidden cell again. curFirstQueue is reset
// at the end, so a second call does nothing.
void UIFactoryWindow::SetCurrentQueueToLast() {
    if (!curFirstQueue) return;
    curFirstQueue->Clear();
    // The cell goes to the end of the conveyor's order, in the list and among its siblings.
    std::erase(queueCells, curFirstQueue);
    queueCells.push_back(curFirstQueue);
    if (const auto parent = curFirstQueue->GetNode()->Parent()) {
        curFirstQueue->GetNode()->SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    }
    curFirstQueue->GetNode()->SetActive(false);
    curFirstQueue = nullptr;
}

// Puts a cell one step behind the last visible one in list order. The starting value lies one step
// before the belt's start, so with no visible cell the result is queueStartPos.x itself. With
// cells at 0 and 110 and a step of 110, the new one lands at 220.
void UIFactoryWindow::PlaceAfterLastShown(const Handle<UIProductQueue>& cell) const {
    Vector2 last{queueStartPos.x - itemWidth - queueSpacing, 0};
    for (const auto& other : queueCells) {
        if (other == cell || !other->GetNode()->IsActiveSelf()) continue;
        if (const auto rect = RectTransform::Of(other->GetNode())) last = rect->AnchoredPosition();
    }
    if (const auto rect = RectTransform::Of(cell->GetNode()))
        rect->SetAnchoredPosition({last.x + itemWidth + queueSpacing, last.y});
}

// Of the subscribed events, the end of a run is what changes this window; the countdown is drawn
// by the production slot's own handler.
void UIFactoryWindow::OnActorEvent(const Ref<EventData>& event) {
    if (event.As<ActorProductPart::ExitSecondProductionEvent>()) {
        ProductionComplete();
    } else if (const auto timer = event.As<ActorTimerEvent::ProductTimerEvent>()) {
        Logger::Error("Time ===>{0}", timer->leftTime);
    }
}

// Handles the end of a run. It goes on only if an opened finished slot is empty; otherwise
// readyToProduct and the belt stay as they are. Clearing readyToProduct means the next good has to
// travel the belt before it can start, and a hidden cell then rejoins the belt at its end.
void UIFactoryWindow::ProductionComplete() {
    bool freeSlot = false;
    for (int i = 0; i < std::ssize(finishedSlotList) && i < openedHoldCount; ++i) {
        freeSlot = freeSlot || finishedSlotList[i]->isEmpty();
    }
    if (!freeSlot) return;
    readyToProduct = false;
    const auto hidden =
        std::ranges::find_if(queueCells, [](const auto& cell) { return !cell->GetNode()->IsActiveSelf(); });
    if (hidden == queueCells.end()) return;
    PlaceAfterLastShown(*hidden);
    (*hidden)->GetNode()->SetActive(true);
    (*hidden)->Return();
}

// Hands out warning labels from a fixed set, with the active node as the mark that one is in use.
// Returns null when all are taken; SetFactoryWindow frees them by hiding them.
Handle<Text> UIFactoryWindow::GetWarningText() {
    for (const Handle<Text>& warning : warningText) {
        if (warning && !warning->GetNode()->IsActiveSelf()) {
            warning->GetNode()->SetActive(true);
            return warning;
        }
    }
    return nullptr;
}

// Searches the front of the list, as far as the number of bought slots, and returns null when none
// is empty. It reads factoryModel without a test, so callers must have checked it.
Handle<UIProductQueue> UIFactoryWindow::FirstEmptyCell() const {
    for (int i = 0; i < std::ssize(queueCells) && i < factoryModel->current_QueSlotCount; ++i) {
        if (queueCells[i]->IsEmptyQueue()) return queueCells[i];
    }
    return nullptr;
}

// Begins a drag from the make list. The press may land on a child of the product item, so the item
// is looked for among its parents and its node replaces the pressed one. If no item is found, the
// preview still runs but shows nothing.
void UIFactoryWindow::OnUIInputPick(const Ref<EventData>& event) {
    const auto pick = event.As<InputEvent::UIInputControlEventData>();
    if (!pick || pick->cur_Sel_Menu != eMenu::Factory_A || !factoryModel) return;
    selectedItem = nullptr;
    selectedItemObject = pick->pointerData ? pick->pointerData->pressTarget : nullptr;
    if (selectedItemObject) {
        if (const auto product = selectedItemObject->GetComponentInParent<UIProductItem>()) {
            selectedItemObject = product->GetNode();
            selectedItem = product;
        }
    }
    m_Preview = StartRoutine(PreviewProduction(this));
}

// Runs once per frame during the drag. It holds a handle instead of a plain pointer, so the loop
// ends if the window goes away between frames. The target cell is chosen once at the start, and
// canAddProduct says whether a drop now would count: it is true while the pointer is off the make
// list and stays false when no cell is free.
Routine UIFactoryWindow::PreviewProduction(Handle<UIFactoryWindow> self) {
    const Handle<UIProductQueue> cell = self->FirstEmptyCell();
    if (!cell) {
        self->canAddProduct = false;
        co_return;
    }
    while (self) {
        const bool overList = self->rect_MakeList &&
                              Canvas::ScreenBounds(self->rect_MakeList).Contains(Platform::Input::PointerPosition());
        cell->PreviewQueue(overList || !self->selectedItem ? nullptr : self->selectedItem->itemData);
        self->canAddProduct = !overList;
        co_await NextFrame();
    }
}

void UIFactoryWindow::OnUIInputEndDrag(const Ref<EventData>& event) {
    const auto drag = event.As<InputEvent::UIInputControlEventData>();
    if (!drag || drag->cur_Sel_Menu != eMenu::Factory_A) return;
    // The drop is judged by what the preview routine last wrote to canAddProduct; the routine is
    // stopped afterwards.
    CheckItemCanBeProduce();
    StopRoutine(m_Preview);
}

// Ends a drag in one of three ways. A valid drop asks for a run; a drop over the list, or without
// an item, just removes the ghost; with no free cell the queue-full notice appears.
void UIFactoryWindow::CheckItemCanBeProduce() {
    if (selectedItemObject) selectedItemObject->SetActive(true);
    const Handle<UIProductQueue> cell = factoryModel ? FirstEmptyCell() : nullptr;
    if (canAddProduct && cell && selectedItem && selectedItem->itemData && targetStructure) {
        // A good dropped on the conveyor becomes a run of the factory; the product part takes it from here.
        if (const auto bus = UIBus()) {
            bus->Send_Event_OnAddProductionQueue(targetStructure->uid(), eMenu::Factory_A, selectedItem->itemData, {});
        }
        // The ghost is removed even after a valid drop: this method sends the request and does not
        // mark the cell as taken.
        cell->PreviewQueue(nullptr);
    } else if (cell) {
        cell->PreviewQueue(nullptr);
    } else if (!canAddProduct) {
        ShowWarningText();
    }
    // Reset so that an end of drag without a new pick cannot add the item again.
    canAddProduct = false;
}

void UIFactoryWindow::ShowWarningText() {
    if (const auto bus = UIBus()) {
        bus->Send_Event_TextNoti(rect_BG ? rect_BG : GetNode(), {0, 150, 0}, LocalString::Get("AlertDescQueueFull"),
                                 50);
    }
}

void UIFactoryWindow::OnClickExpandProductionSlot() {
    // Buying a slot has no price or request yet, so the button only marks itself busy.
    if (factoryModel && factoryModel->current_QueSlotCount < maxQueueCount && isConveyComplete &&
        expandButtonAvailable) {
        expandButtonAvailable = false;
    }
}

// Shows one more cell, counting on a model whose slot count already includes it. That is why a
// count equal to the maximum passes the guard, and why UpdateExpandButton then finds the following
// price. With six slots allowed, reaching five widens the background by a step, while reaching six
// hides the expand button and leaves the width alone.
void UIFactoryWindow::ExpandSlot() {
    if (!factoryModel || maxQueueCount < factoryModel->current_QueSlotCount) return;
    const auto hidden =
        std::ranges::find_if(queueCells, [](const auto& cell) { return !cell->GetNode()->IsActiveSelf(); });
    if (hidden == queueCells.end()) return;
    PlaceAfterLastShown(*hidden);
    (*hidden)->GetNode()->SetActive(true);
    if (factoryModel->current_QueSlotCount < maxQueueCount) {
        if (const auto back = rect_BG ? RectTransform::Of(rect_BG) : nullptr) {
            back->SetWidth(back->Size().x + itemWidth + queueSpacing);
            UpdateBottomEdges(back->Size().x);
        }
    }
    (*hidden)->Return();
    expandSlot->SetActive(factoryModel->current_QueSlotCount < maxQueueCount);
    if (const auto bus = UIBus()) bus->Send_Event_OnExpandQueueSlot(buildingUID, eMenu::Factory_A);
    UpdateExpandButton();
    expandButtonAvailable = true;
}

void UIFactoryWindow::OnClickClose() {
    // The size is remembered before Hide, while the window still has the width it was used with.
    if (const auto back = rect_BG ? RectTransform::Of(rect_BG) : nullptr) rectBgSize = back->Size();
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(eMenu::Factory_A);
    Hide();
}

// Undoes what SetFactoryWindow set up: both sets of subscriptions, the running sequence and the
// attached make list.
void UIFactoryWindow::Hide(const Values& values) {
    ListenToFactory(false);
    if (productionSlot->actor) productionSlot->RemoveEventListener();
    conveyanceSeq.Kill();
    // Set by hand, because the sequence that would have set it at its end has just been stopped.
    isConveyComplete = true;
    if (const auto bus = UIBus()) bus->Send_Event_AttachMakeList(eMenu::None, nullptr, 0);
    PopupUI::Hide(values);
}

NEROVA_DESCRIBE(UIFarmTooltipObject,
                FIELDS(yOffset, tmp_Timer, tmp_SkipCost, tmp_SkipText, image_Product_Icon, image_SkipCost_Icon),
                METHODS(OnClickInstantComplete));
NEROVA_COMPONENT(UIFarmTooltipObject);

// Besides hiding, this marks the tooltip as belonging to no slot. Farm slots are numbered from 1,
// so 0 matches none of them: a late timer update is ignored and a click does nothing.
void UIFarmTooltipObject::Hide() {
    GetNode()->SetActive(false);
    buildingUID = -1;
    slotUID = 0;
}

// Closes the tooltip only if it belongs to the given slot, so one slot finishing does not close
// the tooltip of another.
void UIFarmTooltipObject::HideOpenTooltip(unsigned slot) {
    if (slot == slotUID) Hide();
}

// Ties the tooltip to a slot and places it yOffset above the target. Times and prices are filled
// in by SetFarmTooltip, which needs slotUID and productID from here.
void UIFarmTooltipObject::Initialize(int building, unsigned slot, int product, const Handle<Node>& target) {
    buildingUID = building;
    slotUID = slot;
    productID = product;
    if (target) GetNode()->SetPosition(target->Position() + Vector3(0, yOffset, 0));
}

// Updates for slots other than the shown one are dropped. The price uses the farm's own constant,
// not the factory's, and is kept in skipCost for the click.
void UIFarmTooltipObject::SetFarmTooltip(unsigned slot, int64_t leftTicks) {
    if (slot != slotUID) return;
    image_Product_Icon->SetSprite(GUI::GetIconSpriteByItemID(productID));
    tmp_Timer->SetText(RemainingText(leftTicks));
    skipCost = Util_GameMath::CalculateSkipCashByTicks(leftTicks, eConstantType::Immediately_Time_Farm);
    tmp_SkipCost->SetText(STD::Thound_Format(skipCost));
    tmp_SkipText->SetText(LocalString::Get("Finish"));
}

void UIFarmTooltipObject::OnClickInstantComplete() {
    if (skipCost <= 0 || slotUID == 0) return;
    if (UserAccount()->GetAssetCount(eItemType::NerovaCash) < skipCost) {
        if (const auto accounts = UserAccountSys()) accounts->ShowAssetAlertPopup(eItemType::NerovaCash);
        return;
    }
    // The tooltip keeps just the building's uid, so the entity is looked up at the moment of the
    // click.
    const auto entities = FieldEntities();
    const auto farm = entities ? entities->FindStructureEntity(buildingUID) : nullptr;
    if (const auto bus = UIBus()) bus->Send_Event_OnCheckSkip(skipCost, eSkipType::Production, farm, slotUID);
    // Hidden after sending, since Hide resets slotUID, which the event still needs.
    Hide();
}

NEROVA_DESCRIBE(UIFarmSlot, FIELDS(image_ProductIcon, productObj, tooltipPos, npc_Statue));
NEROVA_COMPONENT(UIFarmSlot);

void UIFarmSlot::StartUp(const Handle<UIFarmWindow>& window) {
    parentWindow = window;
    itemTable = Framework::GetTable<Items_Table>();
}

// Resets the slot and subscribes it to the farm's timer. StartUp must have run before, as the farm
// is reached through parentWindow; without a farm the uids fall back to their empty values.
void UIFarmSlot::Initialize(int slot) {
    isFinished = false;
    isSetData = false;
    slotUID = slot;
    const auto farm = parentWindow ? parentWindow->farmModel : nullptr;
    currentBuildingUID = farm ? farm->net_Uid : 0;
    buildingUID = parentWindow && parentWindow->farmEntity ? parentWindow->farmEntity->uid() : EntityUID();
    productObj->SetActive(false);
    productionModel = nullptr;
    _OnAddEventListener();
}

void UIFarmSlot::_OnAddEventListener() {
    UIObject::_OnAddEventListener();
    // Initialize runs at every opening of the window, and this flag keeps a slot that is still
    // subscribed from being added twice.
    if (isInit) return;
    if (const auto events = UIEvents()) events->Event_SelectUIItem.Add(this, &UIFarmSlot::OnEventSelectUIItem);
    // The farm is remembered apart from the window's farmEntity, so that removal reaches the timer
    // that was subscribed to even if the window has moved on to another farm.
    listenedFarm = parentWindow ? parentWindow->farmEntity : nullptr;
    if (const auto timer = listenedFarm ? listenedFarm->TimerPart() : nullptr) {
        timer->partEvent()->Event_FarmTimer.Add(this, &UIFarmSlot::OnActorEvent);
    }
    isInit = true;
}

void UIFarmSlot::_OnRemoveEventListener() {
    if (!isInit) return;
    UIObject::_OnRemoveEventListener();
    if (const auto events = UIEvents()) events->Event_SelectUIItem.Remove(this, &UIFarmSlot::OnEventSelectUIItem);
    if (const auto timer = listenedFarm ? listenedFarm->TimerPart() : nullptr) {
        timer->partEvent()->Event_FarmTimer.Remove(this, &UIFarmSlot::OnActorEvent);
    }
    listenedFarm = nullptr;
    // Cleared so that the next Initialize subscribes again.
    isInit = false;
}

// A slot whose node is switched off stops listening, so it has to go through Initialize again
// before it follows a timer.
void UIFarmSlot::_OnDisable() {
    UIObject::_OnDisable();
    _OnRemoveEventListener();
}

void UIFarmSlot::SetData(int iconID, int count) {
    image_ProductIcon->SetSprite(GUI::GetIconSprite(iconID));
    itemCount = count;
    isSetData = true;
    productObj->SetActive(true);
}

// Collects the finished good: the slot's number goes to the window's acquire list and the item
// event starts from the slot's position. The slot then empties on screen at once, without waiting
// for a reply. Without itemData nothing happens.
void UIFarmSlot::AcquireProduct() {
    if (!itemData) return;
    if (parentWindow) parentWindow->Add_AcquireList(slotUID);
    if (const auto bus = UIBus()) {
        bus->Send_ItemGetEvent(true, eLocalCategory::Item, false, GetNode()->Position(), itemData->id,
                               itemData->product_Count);
    }
    isFinished = false;
    isSetData = false;
    productObj->SetActive(false);
}

NEROVA_DESCRIBE(UIFarmWindow,
                FIELDS(farmSlotList, tooltipObject, expandBtn, tmp_ExpandCost, tmp_Title, view, rect_BG, rect_Frame),
                METHODS(OnClickSlotExpand));
NEROVA_COMPONENT(UIFarmWindow);

// Binds the window to a farm. farmEntity and farmModel must be set before InitProductionList,
// because each slot reads them through its window. If no farm with a FarmModel was passed, the
// method stops before subscribing or filling anything.
void UIFarmWindow::Open(const Values& values) {
    PopupUI::Open(values);
    const auto farm = values.Count() > 0 ? values[0].TryGet<Handle<StructureEntity>>() : std::nullopt;
    farmEntity = farm ? *farm : nullptr;
    farmModel = farmEntity ? farmEntity->GetModel<FarmModel>() : nullptr;
    if (!farmModel) return;
    farmData = farmModel->buildingData.As<FarmData>();
    buildingUID = farmEntity->uid();
    UIMakeItemList::Ensure();
    if (const auto bus = UIBus()) bus->Send_Event_AttachMakeList(eMenu::Farm, GetNode(), farmData ? farmData->id : 0);
    ListenToFarm(true);
    tmp_Title->SetText(LocalString::Get(farmModel->actorData->nameCode));
    InitProductionList();
    SetExpandButton();
    SetTooltip();
}

void UIFarmWindow::AddEventListener() {
    Listen(&InputEvent::Event_OnUIInputPick, &UIFarmWindow::OnUIInputPick);
    Listen(&InputEvent::Event_OnUIInputEndDrag, &UIFarmWindow::OnUIInputEndDrag);
    Listen(&UIEvent::Event_OnGetFinishedProduction, &UIFarmWindow::OnEventGetFinishedProduction);
    Listen(&UIEvent::Event_OnResponseCreateProduction, &UIFarmWindow::OnReponseEventCreateProduction);
    Listen(&UIEvent::Event_OnResponseProductAcquire, &UIFarmWindow::OnReponseEventProductAcquire);
}

void UIFarmWindow::OnUIInputPick(const Ref<EventData>& event) {
    const auto pick = event.As<InputEvent::UIInputControlEventData>();
    if (!pick || pick->cur_Sel_Menu != eMenu::Farm) return;
    // A good dragged from the make list is only remembered: starting a farm run has no way in yet.
    selectedItemObject = pick->pointerData ? pick->pointerData->pressTarget : nullptr;
    selectedItem = selectedItemObject ? selectedItemObject->GetComponentInParent<UIProductItem>() : nullptr;
}

void UIFarmWindow::OnUIInputEndDrag(const Ref<EventData>& event) {
    const auto drag = event.As<InputEvent::UIInputControlEventData>();
    if (!drag || drag->cur_Sel_Menu != eMenu::Farm) return;
    selectedItemObject = nullptr;
    selectedItem = nullptr;
}

// Counterpart of the factory's method: Open subscribes and OnClickBtnClose unsubscribes, both
// through farmEntity, which therefore has to stay the same in between.
void UIFarmWindow::ListenToFarm(bool listen) {
    const auto product = farmEntity ? farmEntity->GetPart<ActorProductPart>() : nullptr;
    if (!product) return;
    auto& event = *product->partEvent();
    for (auto* list :
         {&event.Event_ExitSecondproduct, &event.Event_UpdateSecondproduct, &event.Event_EnterSecondproduct}) {
        if (listen) {
            list->Add(this, &UIFarmWindow::OnActorEvent);
        } else {
            list->Remove(this, &UIFarmWindow::OnActorEvent);
        }
    }
}

void UIFarmWindow::InitProductionList() {
    for (int i = 0; i < std::ssize(farmSlotList); ++i) {
        // The slots of the farm show; the opening would otherwise leave every one hidden.
        farmSlotList[i]->GetNode()->SetActive(farmModel && i < farmModel->current_QueSlotCount);
        // StartUp comes first because Initialize reads the farm through the window it stores.
        // Numbering starts at 1, as 0 is the tooltip's mark for no slot.
        farmSlotList[i]->StartUp(this);
        farmSlotList[i]->Initialize(i + 1);
    }
}

// Hides the button once the maximum is reached. The count of added slots is the index of the next
// price, so with one slot already added the second price is shown; past the end of the list the
// text stays.
void UIFarmWindow::SetExpandButton() {
    if (!farmModel || !farmData) return;
    expandBtn->SetActive(farmModel->current_QueSlotCount < farmData->queSlot_Max);
    const int index = farmModel->net_AddedSlotCount;
    if (index >= 0 && index < std::ssize(farmData->queSlot_Cost))
        tmp_ExpandCost->SetText(STD::Thound_Format(farmData->queSlot_Cost[index]));
}

// Expects the model's count to include the new slot already: with a count of 4 the slot at index 3
// is shown. The button and its price are then brought up to date.
void UIFarmWindow::ExpandSlot() {
    if (!farmModel) return;
    const int index = farmModel->current_QueSlotCount - 1;
    if (index >= 0 && index < std::ssize(farmSlotList)) farmSlotList[index]->GetNode()->SetActive(true);
    SetExpandButton();
}

void UIFarmWindow::OnActorEvent(const Ref<EventData>& event) {
    // The slots follow their own timers; the window itself has nothing to redraw.
    if (const auto timer = event.As<ActorTimerEvent::ProductTimerEvent>())
        Logger::Error("Time ===>{0}", timer->leftTime);
}

void UIFarmWindow::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
    ListenToFarm(false);
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(eMenu::Farm);
}

}  // namespace Game
