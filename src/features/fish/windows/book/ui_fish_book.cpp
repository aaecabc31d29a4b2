/*
 * Fills the cells of a fish list, runs a tooltip for one fish kind, and floats a set of entries on
 * rings. A cell copies its entry in ScrollCellContent and redraws from that copy; its click goes
 * out on the UI bus, while its press and drag go to the input system. The tooltip counts the
 * kind's fish in the house model and borrows a display model from FishCreationSystem, which has to
 * go back when the kind changes or the tooltip closes. The ring view places its entries once, at
 * initialisation, and afterwards turns them by drag or by a routine.
 */
#include "features/fish/windows/book/ui_fish_book.h"

#include <algorithm>
#include <cmath>

#include "data/account/user_account_system.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_table.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/cached_data.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {

namespace {

constexpr const char* kGrayscaleAmount = "_GrayscaleAmount";
constexpr float kRingSpacing = 400;
constexpr float kAutoTurnSpeed = 40;
constexpr int kRingCount = 1000;

// The table is used without a check, as RequireTable is relied on to give one. The row itself may
// be null for an unknown id, so callers test it.
Ref<Fish_Data> FishRow(int fishID) {
    const Ref<FishTable> table = Framework::RequireTable<FishTable>();
    return table->GetData(fishID);
}

}  // namespace

// A null row is allowed and gives the type None. The two flags stay false here, so whoever builds
// the list has to set them before the entry reaches a cell.
FishBookInfo::FishBookInfo(int fishID, const Ref<Fish_Data>& row)
    : TID(fishID), data(row), fishType(row ? row->fishType : eFishType::None) {}

// The cell

NEROVA_DESCRIBE(UIFIshBookItem, FIELDS(bgTint, CashBtn, CashText, icon), METHODS(OnCashButtonClick));
NEROVA_COMPONENT(UIFIshBookItem);

void UIFIshBookItem::_OnAwake() {
    TakeSystems();
    grayscale = MakeRef<Material>("Grayscale");
    if (bgTint) bgTint->SetActive(false);
    if (CashBtn) CashBtn->SetActive(false);
}

void UIFIshBookItem::TakeSystems() {
    if (!uiEventInteractiveSystem) uiEventInteractiveSystem = UIBus();
    if (!gameUserInputSystem) gameUserInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
    if (!userAccountSystem) userAccountSystem = UserAccountSys();
}

// The sending method comes in as a member pointer, so that press, drag and release share one null
// check and one menu tag.
void UIFIshBookItem::Forward(void (GameUserInputSystem::*send)(Define_UI::eMenu, const Ref<PointerEvent>&),
                             const Ref<PointerEvent>& pointer) {
    TakeSystems();
    if (gameUserInputSystem) (gameUserInputSystem.Get()->*send)(Define_UI::eMenu::FishBook, pointer);
}

void UIFIshBookItem::ScrollCellContent(const Value& data) {
    fishinfo = data.Get<FishBookInfo>();
    Initialize();
}

// The icon draws its own grey amount, as every image here does; the greyscale material keeps the same amount.
void UIFIshBookItem::SetGrayscale(float amount) {
    if (grayscale) grayscale->SetFloat(kGrayscaleAmount, amount);
    if (icon) icon->SetGrey(amount);
}

// Each part is set both ways, so a cell filled again keeps nothing of its former entry. A kind not
// owned is grey and tinted with no button; an owned one is in colour, and has the button only
// while its reward is still open.
void UIFIshBookItem::Initialize() {
    if (icon) icon->SetSprite(fishinfo.data ? GetIcon(fishinfo.data->iconID) : nullptr);
    if (CashText) CashText->SetText(std::to_string(fishinfo.data ? fishinfo.data->Create_Reward_Counts : 0));
    SetGrayscale(fishinfo.bFishHave ? 0 : 1);
    if (bgTint) bgTint->SetActive(!fishinfo.bFishHave);
    if (CashBtn) CashBtn->SetActive(fishinfo.bFishHave && !fishinfo.breward);
}

void UIFIshBookItem::OnCashButtonClick() {
    if (CashBtn) CashBtn->SetActive(false);
}

// Moves the kind from the unrewarded list to the rewarded one in the player's own data, so a list
// built from it later agrees with this cell. The cell's own flag is set first and holds even when
// there is no house model.
void UIFIshBookItem::CashButton_NetResult() {
    fishinfo.breward = true;
    const Ref<User_HouseModel> house = UserHouse();
    if (!house) return;
    const Ref<FishbookdataInfo> book = house->user_fishbookdataInfo;
    std::erase(book->notRewardFishIds, fishinfo.TID);
    // The search keeps the id in the list once, so a repeated result leaves both lists unchanged.
    if (std::ranges::find(book->rewardFishIds, fishinfo.TID) == book->rewardFishIds.end())
        book->rewardFishIds.push_back(fishinfo.TID);
}

void UIFIshBookItem::OnPointerClick(const Ref<PointerEvent>& pointer) {
    // A click that arrives while a drag is still running belongs to the drag and must not open
    // anything.
    if (isDrag) return;
    TakeSystems();
    const Handle<UIEventInteractiveSystem> bus = uiEventInteractiveSystem;
    if (!bus) return;
    const auto click = MakeRef<UIEvent::FishbookItemEventData>();
    click->TID = fishinfo.TID;
    click->obj = GetNode();
    bus->myEvent->Send_Event_OnFishBookClick(click);
}

// The input system hears of a possible drag at the press already, but isDrag waits for the first
// OnDrag. A press released without movement therefore still counts as a click.
void UIFIshBookItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    Forward(&GameUserInputSystem::Send_Event_OnUIInputBeginDrag, pointer);
}

void UIFIshBookItem::OnDrag(const Ref<PointerEvent>& pointer) {
    isDrag = true;
    Forward(&GameUserInputSystem::Send_Event_OnUIInputDrag, pointer);
}

void UIFIshBookItem::OnEndDrag(const Ref<PointerEvent>& pointer) {
    Forward(&GameUserInputSystem::Send_Event_OnUIInputEndDrag, pointer);
    isDrag = false;
}

// The tooltip

NEROVA_DESCRIBE(UIFishBookToolTipObject,
                FIELDS(text_FishName, text_HowToGet, Total_Count, Active_Count, UnActive_Count, FishZone, UIRoot, Dim,
                       outCountText, outButtonMask),
                METHODS(OnclickOutFishCount, OnClose));
NEROVA_COMPONENT(UIFishBookToolTipObject);

void UIFishBookToolTipObject::Initialize(int fishID) {
    const Ref<Fish_Data> row = FishRow(fishID);
    if (!row) return;
    // The model of a kind shown before goes back, so that the new kind's own takes its place.
    if (fish && fishdata && fishdata->id != row->id) {
        if (const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>())
            creation->ReleaseDummyObject(fishdata->id);
        fish = nullptr;
    }
    // Replaced only after the release above, which needs the id of the former kind.
    fishdata = row;
    // Only so that the checks which follow the listeners count a release made from here.
    m_Replies.ListenForChecks<FishDeleteRecvPacket>(this);
    SetTopTitle();
    MakeFishModel();
    SetCounts();
    GetNode()->SetActive(true);
    StartTurning();
}

// Fish in storage are whatever is not out in the world: with 5 records of this kind, 2 of them
// with the WORLD status, the total is 5 and the storage count 3. Needs fishdata to be set already.
void UIFishBookToolTipObject::SetCounts() {
    fishTotalCount = 0;
    fishWorldCount = 0;
    if (const Ref<User_HouseModel> house = UserHouse()) {
        for (const auto& one : house->user_FishDataList) {
            if (!one || one->TID != fishdata->id) continue;
            ++fishTotalCount;
            if (one->eStatus == Protocol::Fish_eStatus_WORLD) ++fishWorldCount;
        }
    }
    fishStorageCount = fishTotalCount - fishWorldCount;
    SetFishCount();
    if (outCountText) {
        if (outButtonMask) outButtonMask->SetActive(true);
        outCountText->SetText("0");
        outCount = 0;
    }
}

void UIFishBookToolTipObject::OnclickOutFishCount(bool plus) {
    // Keeps outCount between 0 and the storage count. With 3 in storage, a fourth plus is ignored,
    // and so is a minus at 0.
    if (plus ? outCount >= fishStorageCount : outCount <= 0) return;
    outCount += plus ? 1 : -1;
    if (outCountText) outCountText->SetText(std::to_string(outCount));
    // The mask lies over the button exactly while nothing is chosen, matching the state SetCounts
    // starts from.
    if (outButtonMask) outButtonMask->SetActive(outCount == 0);
}

void UIFishBookToolTipObject::OnClose() {
    if (fish) {
        // Turning ends before the model is given back, so that it does not go on with a model the
        // tooltip no longer holds.
        StopTurning();
        const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>();
        if (creation && fishdata) creation->ReleaseDummyObject(fishdata->id);
        // An empty fish marks the model as returned, so a second close does not release it again.
        fish = nullptr;
    }
    m_Replies.StopAll();
    GetNode()->SetActive(false);
}

// The floating view

NEROVA_DESCRIBE(UIFishBookBubbleWindow, FIELDS(_canvasParent, _centerObj, _itemGroup));
NEROVA_COMPONENT(UIFishBookBubbleWindow);

// Ring n holds 20 * n * n - 1 entries, so outer rings take far more. Ring 1 takes entries 0 to 18
// at radius 400, ring 2 takes the next 79, 19 to 97, at 800, and entry 98 starts ring 3 at 1200.
float UIFishBookBubbleWindow::RingRadius(int entry) {
    int first = 0;
    for (int ring = 1; ring <= kRingCount; ++ring) {
        const int holds = 20 * ring * ring - 1;
        if (entry < first + holds) return kRingSpacing * static_cast<float>(ring);
        first += holds;
    }
    return 0;
}

void UIFishBookBubbleWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // The children are listed once, here. Placing and both ways of turning walk this list, so an
    // entry put under the group later is not picked up by itself.
    _itemTransfomrs = _itemGroup ? _itemGroup->Children() : std::vector<Handle<Node>>{};
    _canvasList = _canvasParent ? _canvasParent->GetComponentsInChildren<Canvas>(true) : std::vector<Handle<Canvas>>{};
    const int order = canvas ? canvas->SortingOrder() : 0;
    for (const auto& one : _canvasList) {
        if (one) one->SetSortingOrder(order);
    }
    PlaceOnRings();
}

// An empty handle is skipped but still uses up its place, since the radius follows the index in
// the list.
void UIFishBookBubbleWindow::PlaceOnRings() {
    for (size_t i = 0; i < _itemTransfomrs.size(); ++i) {
        const Handle<Node>& entry = _itemTransfomrs[i];
        if (!entry) continue;
        const float radius = RingRadius(static_cast<int>(i));
        Vector2 direction = Random::InsideUnitCircle();
        // A point at the very centre has no direction; any will do.
        direction = SqrMagnitude(direction) > 0 ? Normalized(direction) : Vector2(1, 0);
        // The height spreads with the ring: on the first, of radius 400, it lies between -200 and
        // 200. The flat direction's y becomes the depth, so the distance from the vertical axis
        // stays exactly the radius.
        const float height = Random::Range(-radius / 2, radius / 2);
        entry->SetLocalPosition(Vector3(direction.x * radius, height, direction.y * radius));
    }
}

void UIFishBookBubbleWindow::Open(const Values& values) {
    PopupUI::Open(values);
    // Open and OnClickBtnClose form a pair: the projection changed here is switched back there.
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) cameras->ChangeProjectionType(false);
}

void UIFishBookBubbleWindow::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
    StopAllRoutines();
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) cameras->ChangeProjectionType(true);
}

void UIFishBookBubbleWindow::OnPointerDown(const Ref<PointerEvent>& pointer) {
    // Without this the first drag step would be measured from where the previous drag ended, and
    // the entries would jump.
    if (pointer) _prePos = pointer->position;
    _dragdirection = Vector3(0);
}

void UIFishBookBubbleWindow::OnDrag(const Ref<PointerEvent>& pointer) {
    // A move shorter than 1 leaves _prePos alone, so slow movement adds up until it is long enough
    // to count.
    if (!pointer || Distance(pointer->position, _prePos) < 1) return;
    _isDrag = true;
    _dragAmount = _prePos.x - pointer->position.x;
    RotateItemTransform();
    _prePos = pointer->position;
}

void UIFishBookBubbleWindow::OnEndDrag(const Ref<PointerEvent>& pointer) {
    _isDrag = false;
    // Back to a positive amount, so a routine started after the drag turns around kUp whichever
    // way the finger went.
    _dragAmount = 1;
}

void UIFishBookBubbleWindow::OnPointerClick(const Ref<PointerEvent>& pointer) {
    ++m_Taps;
}

void UIFishBookBubbleWindow::RotateItemTransform() {
    // A drag to the left gives a positive amount and turns around kUp, one to the right around the
    // opposite axis. A purely vertical drag gives 0 and so an angle of 0.
    _dragdirection = _dragAmount > 0 ? kUp : -kUp;
    const float angle = _dragSpeed * std::abs(_dragAmount) * Time::DeltaTime();
    const Vector3 centre = _centerObj ? _centerObj->Position() : Vector3(0);
    for (const auto& entry : _itemTransfomrs) {
        if (!entry) continue;
        entry->RotateAround(centre, _dragdirection, angle);
        // The opposite turn about the entry's own position cancels the change of facing from the
        // line above, so the entry travels round the centre but keeps looking the same way.
        entry->RotateAround(entry->Position(), -_dragdirection, angle);
    }
}

Routine UIFishBookBubbleWindow::StartRotateObject() {
    // The axis is fixed at the start; a drag made while the routine runs does not reverse it.
    const Vector3 axis = _dragAmount > 0 ? kUp : -kUp;
    // The routine's handle is its starter's, so a tap ends it from within.
    const int taps = m_Taps;
    // If the count was 3 at the start, the next tap makes it 4 and the loop ends at its next test.
    // Counting, unlike a flag, needs no reset and ends every turning already under way.
    while (m_Taps == taps) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
        // 0.02 seconds turns by 0.8.
        const float angle = kAutoTurnSpeed * Time::DeltaTime();
        const Vector3 centre = _centerObj ? _centerObj->Position() : Vector3(0);
        for (const auto& entry : _itemTransfomrs) {
            if (!entry) continue;
            entry->RotateAround(centre, axis, angle);
            entry->RotateAround(entry->Position(), -axis, angle);
        }
        co_await EndOfFrame();
    }
}

}  // namespace Game
