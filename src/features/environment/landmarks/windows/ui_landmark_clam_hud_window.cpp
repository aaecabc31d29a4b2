/*
 * Runs a slot machine window: the player inserts coins or cash, the server's reply names the
 * pulls, and two reels spin for one pull after another. The reply comes before the spin and the
 * reels only act it out, so stopping them early cannot change a result. Each reel reports its
 * state through a callback, and the window moves on once both agree. After a result has gone to
 * its counter, either the next pull starts or ApplyReply pays the held totals. The window's state
 * decides which buttons act, and gachaTurn is the index of the next pull to settle.
 */
#include "features/environment/landmarks/windows/ui_landmark_clam_hud_window.h"

#include "features/events/review/review_system.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/environment_model.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/landmark_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/template_pool.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/widgets/counters/ui_score_object.h"

namespace Game {
namespace {

// Coin and cash pulls count together towards this, for one start.
constexpr int kMostPulls = 10;
constexpr int kShowSound = 10301;
constexpr int kInsertSound = 10302;
constexpr int kStartSound = 10303;
constexpr int kTickSound = 10306;
constexpr int kResultSound = 10307;
// Half the width of the band around the screen's centre in which a cell counts as passing it.
constexpr float kTickBand = 100;

// Clear drops the particles left from an earlier press, so a quick second insert shows a fresh
// burst.
void Restart(const Handle<ParticleSystem>& particle) {
    if (!particle) return;
    particle->Stop();
    particle->Clear();
    particle->Play();
}

}  // namespace

// ---- A cell -------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UIClamSlotItem, FIELDS(itemObj, numObj, itemImage, itemCntText, itemCntText2));
NEROVA_COMPONENT(UIClamSlotItem);

void UIClamSlotItem::SetItemData(int index, int itemID, int itemCount, const Handle<Node>& reel) {
    slotKind = 0;
    xCenterPos = Screen::Width() / 2.0f;
    if (itemObj) itemObj->SetActive(true);
    if (numObj) numObj->SetActive(false);
    // The item reel is matched by position and not by item, since the reply names a place in the
    // list. The same item can therefore fill two cells with different counts.
    resultValue = index;
    if (itemCntText) itemCntText->SetText(itemCount >= 2 ? STD::Thound_Format(itemCount) : std::string());
    if (itemImage) itemImage->SetSprite(GUI::GetIconSpriteByItemID(itemID));
}

void UIClamSlotItem::SetNumData(int number, const Handle<Node>& reel) {
    slotKind = 1;
    xCenterPos = Screen::Width() / 2.0f;
    if (numObj) numObj->SetActive(true);
    if (itemObj) itemObj->SetActive(false);
    if (itemCntText) itemCntText->SetText(LocalString::Get("UICommonInsert", number));
    if (itemCntText2) itemCntText2->SetText({});
    // The number reel is matched by the multiplier itself, which is the pull's stack().
    resultValue = number;
}

// Ticks once for each pass through the centre. On a screen 1920 wide the centre is 960: a cell at
// 850 is 110 away and silent, at 870 it is 90 away and ticks, and at 950 playFxSound keeps it
// silent until it has left the band. The early return leaves that flag alone, so a cell that
// stopped in the centre does not tick again as the next spin begins.
void UIClamSlotItem::Update() {
    if (!parentSlot) return;
    const auto state = parentSlot->State();
    if (state != UISlotmachineRotate::SlotMachineState::Rotate &&
        state != UISlotmachineRotate::SlotMachineState::Deceleate) {
        return;
    }
    const float x = Canvas::ScreenBounds(GetNode()).Center().x;
    const bool near = std::abs(x - xCenterPos) <= kTickBand;
    if (near && !playFxSound) PlaySound(kTickSound);
    playFxSound = near;
}

// ---- A reel -------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UISlotmachineRotate, FIELDS(slotKind, slotRoot, resultEffect, animCurve, decelateTurn));
NEROVA_COMPONENT(UISlotmachineRotate);

float UISlotmachineRotate::XOf(int key) const {
    const auto cell = objDic.contains(key) ? objDic.at(key) : nullptr;
    return cell ? RectTransform::Of(cell->GetNode())->AnchoredPosition().x : 0;
}

// Rebuilds the reel from pooled cells. A slotKind of 0 makes item cells from values and counts,
// anything else makes number cells. The state goes back to Init without a Notify, so the window is
// not called back during its own set-up.
void UISlotmachineRotate::InitUI(const std::vector<int>& values, const std::vector<int>& counts,
                                 Action<SlotMachineState> callback) {
    setStateAction = std::move(callback);
    state = SlotMachineState::Init;
    // A spin still under way would go on moving the cells that are about to be handed back.
    spinCo.Stop();
    if (resultEffect) resultEffect->SetActive(false);
    for (const auto& [key, cell] : objDic) {
        if (cell) TemplatePool::Return(cell->GetNode());
    }
    objDic.clear();
    const Handle<Node> root = slotRoot ? slotRoot : GetNode();
    for (int index = 0; index < std::ssize(values); ++index) {
        const Handle<Node> copy = TemplatePool::Take(templateName);
        const Handle<UIClamSlotItem> cell = copy ? copy->GetComponent<UIClamSlotItem>() : nullptr;
        if (!cell) {
            TemplatePool::Return(copy);
            continue;
        }
        cell->GetNode()->SetParent(root, false);
        cell->GetNode()->SetLocalScale(Vector3(1));
        cell->GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
        cell->parentSlot = GetComponent<UISlotmachineRotate>();
        if (slotKind != 0) {
            cell->SetNumData(values[index], root);
        } else {
            // A count list shorter than the values gives 1, the same fallback that OnResultArrived
            // uses for the payout.
            cell->SetItemData(index, values[index], index < std::ssize(counts) ? counts[index] : 1, root);
        }
        objDic[index] = cell;
        // Index 2 starts at x 0, with two cells to its left and the rest running off to the right.
        RectTransform::Of(cell->GetNode())->SetAnchoredPosition(Vector2((index - 2) * blockWidth, 0));
    }
}

void UISlotmachineRotate::StartSlotmachine(int resultValue, float delay) {
    state = SlotMachineState::Init;
    // A draw that matches no cell lands on the first one rather than spinning for ever.
    resultIndex = 0;
    for (const auto& [key, cell] : objDic) {
        if (cell && cell->ResultValue() == resultValue) {
            resultIndex = key;
            break;
        }
    }
    spinCo.Stop();
    spinCo = StartRoutine(Spin(delay));
}

// Moves the clock to the end of the free spin, so Spin begins to slow down the next time it
// checks. A reel that is already slowing down no longer reads elapse.
void UISlotmachineRotate::StopSlotmachine() {
    elapse = defaultRotationTime;
}

void UISlotmachineRotate::Notify() {
    if (setStateAction) setStateAction(state);
}

// Moves the strip to the right and sends cells past rightBount back to the left end. It takes two
// passes because a wrapped cell is placed one block to the left of the next key's cell, and that
// neighbour must already have made this frame's step, or the gap would be off by it. With 5 cells,
// cell 4 lands to the left of cell 0, and later cell 3 to the left of cell 4.
void UISlotmachineRotate::MoveCells(float step) {
    const int count = static_cast<int>(objDic.size());
    for (const auto& [key, cell] : objDic) {
        if (!cell) continue;
        const auto rect = RectTransform::Of(cell->GetNode());
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(step, 0));
    }
    for (const auto& [key, cell] : objDic) {
        if (!cell) continue;
        const auto rect = RectTransform::Of(cell->GetNode());
        if (rect->AnchoredPosition().x <= rightBount) continue;
        const int next = key + 1 < count ? key + 1 : 0;
        rect->SetAnchoredPosition(Vector2(XOf(next) - blockWidth, 0));
    }
}

// Works out the distance that brings the result cell to x 0. The strip repeats every size times
// blockWidth, so whole turns change nothing: with 10 cells of 100 and 2 turns, a result cell at
// 300 needs 2000 - 300 = 1700, and 300 + 1700 is exactly two laps of 1000.
void UISlotmachineRotate::SetDeceleate() {
    resultDestPosX =
        static_cast<float>(objDic.size()) * blockWidth * static_cast<float>(decelateTurn) - XOf(resultIndex);
    resultCurrPosX = 0;
    state = SlotMachineState::Deceleate;
    Notify();
}

// Spins in two phases: at full speed until defaultRotationTime, then along animCurve over the
// distance from SetDeceleate. The Rotate notice is held back until preRotateTime, although the
// reel's state is Rotate from the start. That keeps the window in PreRotate, where a skip is
// refused, for the first moments.
Routine UISlotmachineRotate::Spin(float delay) {
    if (resultEffect) resultEffect->SetActive(false);
    elapse = 0;
    state = SlotMachineState::Rotate;
    if (delay > 0) co_await Seconds(delay);
    bool notified = false;
    while (state == SlotMachineState::Rotate) {
        const float frame = Time::DeltaTime();
        // Capped by maxSpeedDelta, so that a long frame does not throw the cells far past the wrap
        // point.
        MoveCells(std::min(maxSpeed * frame, maxSpeedDelta));
        if (!notified && elapse + frame >= preRotateTime) {
            notified = true;
            Notify();
        }
        if (elapse + frame >= defaultRotationTime) {
            SetDeceleate();
        } else {
            elapse += frame;
        }
        co_await NextFrame();
    }
    bool finished = false;
    while (!finished) {
        const float frame = Time::DeltaTime();
        // A distance of 0 or less counts as fully travelled, which also avoids dividing by zero.
        const float share = resultDestPosX > 0 ? resultCurrPosX / resultDestPosX : 1;
        float step = std::min(animCurve.Evaluate(share) * maxSpeed * frame, maxSpeedDelta);
        const float remaining = resultDestPosX - resultCurrPosX;
        // A reel with no way left to go lands where it stands; waiting for a positive remainder would spin it for ever.
        if (remaining <= 0 || remaining <= step) {
            // The last step is the exact remainder, so the result cell stops on the centre and not
            // part of a step beyond it.
            step = std::max(0.0f, remaining);
            finished = true;
        }
        MoveCells(step);
        resultCurrPosX += step;
        co_await NextFrame();
    }
    if (resultEffect) resultEffect->SetActive(true);
    // Set before Notify, because the window's callback compares the State() of both reels.
    state = SlotMachineState::Result;
    Notify();
}

// ---- The window ------------------------------------------------------------------------------------------------

UILandmarkClamHudWindow::ClamRewardType UILandmarkClamHudWindow::ConvertRewardType(int itemID) {
    // The result also serves as an index into scoreObjects, so the order of the enum and of that
    // list must match. An id without a case, including the 0 that OnResultArrived uses for a pull
    // outside the list, falls to the plain item counter.
    switch (itemID) {
        case 100:
            return ClamRewardType::RainbowClam;
        case 101:
            return ClamRewardType::RedClam;
        case 102:
            return ClamRewardType::GreenClam;
        case 103:
            return ClamRewardType::BlueClam;
        case 104:
            return ClamRewardType::YellowClam;
        case 1011:
            return ClamRewardType::AncientCurrency;
        default:
            return ClamRewardType::Item;
    }
}

int UILandmarkClamHudWindow::GetCashGachaCost(int counted) {
    using enum eConstantType;
    // counted is how many cash pulls come before this one: the first of the day passes 0 and takes
    // Map_Gacha_Cost_Cash01 through the default, the second passes 1 and takes
    // Map_Gacha_Cost_Cash02.
    switch (counted) {
        case 1:
            return GameConstant(Map_Gacha_Cost_Cash02);
        case 2:
            return GameConstant(Map_Gacha_Cost_Cash03);
        case 3:
            return GameConstant(Map_Gacha_Cost_Cash04);
        case 4:
            return GameConstant(Map_Gacha_Cost_Cash05);
        case 5:
            return GameConstant(Map_Gacha_Cost_Cash06);
        case 6:
            return GameConstant(Map_Gacha_Cost_Cash07);
        case 7:
            return GameConstant(Map_Gacha_Cost_Cash08);
        case 8:
            return GameConstant(Map_Gacha_Cost_Cash09);
        case 9:
            return GameConstant(Map_Gacha_Cost_Cash10);
        default:
            return GameConstant(Map_Gacha_Cost_Cash01);
    }
}

NEROVA_DESCRIBE(UILandmarkClamHudWindow,
                FIELDS(slotMachineRotate01, slotMachineRotate02, startButton, skipButton, skipButtonDiscover,
                       closeButton, cashDisableCover, coinDisableCover, startDisableCover, insertCashParticle,
                       insertCoinParticle, tryCountLeftText, insertedCashText, insertedItemText, userCashText,
                       cashCostText, coinCostText, cashLimitText, cashCoolTimeLeft, scoreObjects, redClamImage,
                       blueClamImage, yellowClamImage, greenClamImage, rainbowClamImage),
                METHODS(OnClickBtnInsertCash, OnClickBtnInsertCoin, OnClickBtnStart, OnClickBtnSkip, OnClickBtnClose));
NEROVA_COMPONENT(UILandmarkClamHudWindow);

void UILandmarkClamHudWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // The building's table id comes first, then optionally the landmark's actor. Without the actor
    // the machine can still be shown, but DoStart finds no model and sends nothing.
    if (values.Count() < 1) return;
    buildingTid = values.Get<int>(0);
    if (values.Count() > 1) {
        if (const auto entity = values[1].TryGet<Handle<ActorEntity>>()) actorEntity = *entity;
    }
    for (const auto& particle : {insertCashParticle, insertCoinParticle}) {
        if (!particle) continue;
        particle->Stop();
        particle->Clear();
    }
    useItemID = GameConstant(eConstantType::Map_Gacha_Cost_Item_ID);
}

void UILandmarkClamHudWindow::AddEventListener() {
    ListenFor<LandmarkGiantCalmRecvPacket>(&UILandmarkClamHudWindow::OnEventNet_Result);
}

void UILandmarkClamHudWindow::OnStart() {
    PopupUI::OnStart();
    InitUI();
}

void UILandmarkClamHudWindow::Show(const Values& values) {
    PopupUI::Show(values);
    PlaySound(kShowSound);
    // The music, the widgets and the camera switched here are switched back in Hide, so a change
    // to one needs its match there.
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, true);
    // The machine covers the field, which need not be drawn meanwhile, nor the widgets over its objects.
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(false);
    if (const auto camera = FieldCamera()) camera->GetNode()->SetActive(false);
    InitUI();
}

// MapGachaCount holds only until MapGachaUpdateTimeTick. Once the server's time reaches the tick,
// the stored number is out of date and the count is 0 again, without waiting for a new message.
int UILandmarkClamHudWindow::GetCashGachaCount() const {
    const auto account = UserAccount();
    return ServerNow() < account->MapGachaUpdateTimeTick ? account->MapGachaCount : 0;
}

// The price can differ from pull to pull, so the prices are added one by one. With 2 cash pulls
// counted today and 3 inserted, this sums the costs for 2, 3 and 4, which are the third, fourth
// and fifth prices.
int UILandmarkClamHudWindow::InsertedCashSum() const {
    int sum = 0;
    const int today = GetCashGachaCount();
    for (int counted = today; counted < today + insertedCashCount; ++counted) sum += GetCashGachaCost(counted);
    return sum;
}

int UILandmarkClamHudWindow::DailyLimit() const {
    return GameConstant(eConstantType::Map_Gacha_Limit_1Day);
}

int UILandmarkClamHudWindow::StoredCoins() const {
    return UserHouse()->GetStoredProductCount(useItemID);
}

// Cash that exactly meets the next price pays for the pull, as the server takes it: asking for more would refuse a
// pull the player can afford, and the refusal's alert would say that the cash is short.
bool UILandmarkClamHudWindow::CanInsertCash() const {
    // With a limit of 5 and 2 pulls counted today, a fourth insert is refused, as 3 < 5 - 2 is
    // false. These conditions mirror the checks in OnClickBtnInsertCash and have to change
    // together with them, or the cover and the button would disagree.
    return state == State::Init && insertedItemCount + insertedCashCount < kMostPulls &&
           UserAccount()->userCash - InsertedCashSum() >= GetCashGachaCost(GetCashGachaCount() + insertedCashCount) &&
           insertedCashCount < DailyLimit() - GetCashGachaCount();
}

bool UILandmarkClamHudWindow::CanInsertCoin() const {
    // Inserting does not reduce the stored coins, so the inserted ones are subtracted here: with 3
    // stored and 3 inserted, no more can go in.
    return state == State::Init && insertedItemCount + insertedCashCount < kMostPulls &&
           StoredCoins() - insertedItemCount > 0;
}

void UILandmarkClamHudWindow::Notice(const std::string& text) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0, 10, 0), text, 50);
}

// Runs from both OnStart and Show. The counts and the state are reset before the lookup, so even a
// buildingTid without landmark data leaves a machine with nothing inserted.
void UILandmarkClamHudWindow::InitUI() {
    insertedItemCount = 0;
    insertedCashCount = 0;
    gachaTurn = 0;
    SetState(State::Init);
    landmarkData = Framework::GetTable<Building_Table>()->GetLandmarkData(buildingTid);
    if (!landmarkData) return;
    if (slotMachineRotate01) {
        slotMachineRotate01->InitUI(landmarkData->Gacha_Item_IDs, landmarkData->Gacha_Item_Counts,
                                    {this, &UILandmarkClamHudWindow::SlotStateCallback});
    }
    if (slotMachineRotate02) {
        slotMachineRotate02->InitUI(landmarkData->Gacha_Counts, {},
                                    {this, &UILandmarkClamHudWindow::SlotStateCallback});
    }
    const std::pair<Handle<Image>, int> images[] = {
        {redClamImage, 101},   {blueClamImage, 103},    {yellowClamImage, 104},
        {greenClamImage, 102}, {rainbowClamImage, 100},
    };
    for (const auto& [image, item] : images) {
        if (image) image->SetSprite(GUI::GetIconSpriteByItemID(item));
    }
    const std::pair<ClamRewardType, int> counters[] = {
        {ClamRewardType::RedClam, 101},     {ClamRewardType::BlueClam, 103},
        {ClamRewardType::YellowClam, 104},  {ClamRewardType::GreenClam, 102},
        {ClamRewardType::RainbowClam, 100}, {ClamRewardType::AncientCurrency, useItemID},
    };
    for (const auto& [kind, item] : counters) {
        const int index = static_cast<int>(kind);
        if (index >= std::ssize(scoreObjects) || !scoreObjects[index]) continue;
        const int stored = UserHouse()->GetStoredProductCount(item);
        scoreObjects[index]->Initialize(stored, stored, false);
    }
    // The plain items have no one stored count to show: their counter counts what this opening pays of them.
    if (const int plain = static_cast<int>(ClamRewardType::Item);
        plain < std::ssize(scoreObjects) && scoreObjects[plain]) {
        scoreObjects[plain]->Initialize(0, 0, false);
    }
    UpdateUI();
}

void UILandmarkClamHudWindow::UpdateUI() {
    if (insertedItemText) insertedItemText->SetText(STD::Thound_Format(insertedItemCount));
    if (insertedCashText) insertedCashText->SetText(STD::Thound_Format(InsertedCashSum()));
    if (userCashText) userCashText->SetText(STD::Thound_Format(UserAccount()->userCash - InsertedCashSum()));
    if (tryCountLeftText) {
        tryCountLeftText->SetText(LocalString::Get("UIPopupGachaStart", insertedItemCount + insertedCashCount));
    }
    if (coinCostText) {
        coinCostText->SetText(
            LocalString::Get("UICommonInsert", GameConstant(eConstantType::Map_Gacha_Cost_Item_Counts)));
    }
    if (cashCostText) {
        cashCostText->SetText(
            LocalString::Get("UICommonInsert", GetCashGachaCost(GetCashGachaCount() + insertedCashCount)));
    }
    const int left = DailyLimit() - GetCashGachaCount();
    const auto account = UserAccount();
    // The countdown is for a limit used up before the reset: with a limit of 5, 3 counted and 2
    // inserted, left is 2 and 2 < 2 fails, so the time to MapGachaUpdateTimeTick shows. Once the
    // tick has passed, the stored count no longer applies and the remaining number shows instead.
    if (insertedCashCount < left || ServerNow() >= account->MapGachaUpdateTimeTick) {
        // No countdown runs, so its pill goes too.
        if (cashCoolTimeLeft) {
            cashCoolTimeLeft->timeEndAction = {};
            cashCoolTimeLeft->SetText({});
            cashCoolTimeLeft->GetNode()->SetActive(false);
        }
        if (cashLimitText) cashLimitText->SetText(LocalString::Get("UiPopupRemainingNumber", left - insertedCashCount));
    } else {
        if (cashCoolTimeLeft) {
            cashCoolTimeLeft->GetNode()->SetActive(true);
            // Running UpdateUI at the end turns the countdown back into the remaining number, as
            // GetCashGachaCount then gives 0.
            cashCoolTimeLeft->timeEndAction = {this, &UILandmarkClamHudWindow::UpdateUI};
            cashCoolTimeLeft->SetServerEndTime(account->MapGachaUpdateTimeTick);
        }
        if (cashLimitText) cashLimitText->SetText({});
    }
    if (cashDisableCover) cashDisableCover->SetActive(!CanInsertCash());
    if (coinDisableCover) coinDisableCover->SetActive(!CanInsertCoin());
    if (startDisableCover) startDisableCover->SetActive(insertedItemCount + insertedCashCount == 0);
}

void UILandmarkClamHudWindow::SetState(State next) {
    // Set first, because the UpdateUI below depends on it: CanInsertCash and CanInsertCoin refuse
    // outside Init, which decides the covers.
    state = next;
    const auto show = [](const auto& node, bool on) {
        if (node) node->GetNode()->SetActive(on);
    };
    switch (next) {
        case State::Init:
            show(startButton, true);
            show(skipButton, false);
            if (skipButtonDiscover) skipButtonDiscover->SetActive(false);
            show(closeButton, true);
            insertedItemCount = 0;
            insertedCashCount = 0;
            gachaTurn = 0;
            UpdateUI();
            break;
        case State::PreRotate:
            show(startButton, false);
            show(skipButton, true);
            if (skipButtonDiscover) skipButtonDiscover->SetActive(true);
            show(closeButton, false);
            if (cashDisableCover) cashDisableCover->SetActive(true);
            if (coinDisableCover) coinDisableCover->SetActive(true);
            break;
        case State::Rotate:
            show(startButton, false);
            show(skipButton, true);
            if (skipButtonDiscover) skipButtonDiscover->SetActive(false);
            break;
        case State::Decelate:
            show(startButton, false);
            show(skipButton, true);
            if (skipButtonDiscover) skipButtonDiscover->SetActive(true);
            show(closeButton, false);
            break;
        case State::Result:
            show(startButton, false);
            show(skipButton, true);
            if (skipButtonDiscover) skipButtonDiscover->SetActive(true);
            show(closeButton, false);
            // Last in its case, since it can call SetState again before it returns: with no flight
            // to wait for, the next pull or the payout starts inside it.
            OnResultArrived();
            break;
        default:
            break;
    }
}

void UILandmarkClamHudWindow::OnResultArrived() {
    PlaySound(kResultSound);
    if (!netResponse || !landmarkData || gachaTurn >= netResponse->viewitems_size()) return;
    const auto& pull = netResponse->viewitems(gachaTurn);
    // Despite its name, itemid() is an index into Gacha_Item_IDs. For an index outside the lists,
    // item becomes 0 and base 1.
    const int index = pull.itemid();
    const int item =
        index >= 0 && index < std::ssize(landmarkData->Gacha_Item_IDs) ? landmarkData->Gacha_Item_IDs[index] : 0;
    const int base =
        index >= 0 && index < std::ssize(landmarkData->Gacha_Item_Counts) ? landmarkData->Gacha_Item_Counts[index] : 1;
    // Advanced before next can run, since next compares it with the number of pulls: with 2 pulls,
    // 1 < 2 after the first spins again, and 2 < 2 after the second fails and pays out.
    ++gachaTurn;
    const auto next = Action<>(this, [this] {
        if (netResponse && gachaTurn < netResponse->viewitems_size()) return DoRotate();
        ApplyReply();
    });
    const int counter = static_cast<int>(ConvertRewardType(item));
    const auto target = counter < std::ssize(scoreObjects) ? scoreObjects[counter] : nullptr;
    const auto flights = Framework::GetGameSystem<UIAnimatedObjectSystem>();
    const auto row = Framework::GetTable<Items_Table>()->GetData(item);
    // The amount is base times stack, so 5 of an item with a stack of 3 gives 15. The flight takes
    // next along to carry on afterwards; without the flight system, a counter or an item row it is
    // called directly, so the remaining pulls are not held up.
    if (flights && target && row) {
        flights->SetTargetItem(Vector3(Screen::Width() / 2.0f, Screen::Height() / 2.0f, 0), target, row,
                               base * pull.stack(), next);
    } else {
        next();
    }
}

void UILandmarkClamHudWindow::ApplyReply() {
    if (!netResponse) return SetState(State::Init);
    const auto message = netResponse;
    const auto account = UserAccount();
    // The account and the held totals are settled before SetState, whose UpdateUI works out prices
    // and remaining pulls from the account. Until here the old count stayed in place, which kept
    // InsertedCashSum at the same prices during the spins.
    account->MapGachaCount = message->mapgachacount();
    account->MapGachaUpdateTimeTick = message->updatetimeticks();
    heldTotals.Pay();
    netResponse = nullptr;
    SetState(State::Init);
    if (const auto review = ReviewSystem::Get()) review->ShowReviewArea3();
}

void UILandmarkClamHudWindow::OnClickBtnInsertCash() {
    if (state != State::Init) return;
    // The checks go from the machine's limit to the player's cash to the day's limit; when several
    // fail, the first one decides what the player is told.
    if (insertedItemCount + insertedCashCount >= kMostPulls)
        return Notice(LocalString::Get("AlertDescMapGachaCountOver"));
    // Short only when below the price; the last gem may go in (see CanInsertCash).
    if (UserAccount()->userCash - InsertedCashSum() < GetCashGachaCost(GetCashGachaCount() + insertedCashCount)) {
        if (const auto accounts = UserAccountSys()) accounts->ShowAssetAlertPopup(eItemType::NerovaCash);
        return;
    }
    if (insertedCashCount >= DailyLimit() - GetCashGachaCount())
        return Notice(LocalString::Get("AlertDescMapGachaLimit"));
    Restart(insertCashParticle);
    ++insertedCashCount;
    PlaySound(kInsertSound);
    UpdateUI();
}

void UILandmarkClamHudWindow::OnClickBtnInsertCoin() {
    if (state != State::Init) return;
    if (insertedItemCount + insertedCashCount >= kMostPulls)
        return Notice(LocalString::Get("AlertDescMapGachaCountOver"));
    if (StoredCoins() - insertedItemCount <= 0) return Notice(LocalString::Get("AlertDescNotEnoughItem1011"));
    Restart(insertCoinParticle);
    ++insertedItemCount;
    PlaySound(kInsertSound);
    const int counter = static_cast<int>(ClamRewardType::AncientCurrency);
    // Only the counter goes down, as nothing is taken from the store here. The next InitUI sets
    // the counter from the stored count again.
    if (counter < std::ssize(scoreObjects) && scoreObjects[counter]) scoreObjects[counter]->AddValue(-1);
    UpdateUI();
}

void UILandmarkClamHudWindow::OnClickBtnStart() {
    if (state != State::Init) return;
    if (insertedItemCount + insertedCashCount == 0) return Notice(LocalString::Get("AlertDescInsertCoin"));
    DoStart();
}

void UILandmarkClamHudWindow::DoStart() {
    const auto model = actorEntity ? actorEntity->GetModel<BuildingModel>() : nullptr;
    if (!model) return;
    QueuePacket<LandmarkGiantCalmSendvPacket>(model->net_Uid, insertedItemCount, insertedCashCount);
    PlaySound(kStartSound);
}

void UILandmarkClamHudWindow::OnClickBtnSkip() {
    // A press does nothing in PreRotate or once the window has reached Decelate.
    if (state != State::Rotate) return;
    if (slotMachineRotate01) slotMachineRotate01->StopSlotmachine();
    if (slotMachineRotate02) slotMachineRotate02->StopSlotmachine();
}

void UILandmarkClamHudWindow::OnEventNet_Result(const Ref<LandmarkGiantCalmRecvPacket>& reply) {
    netResponse = reply->netResponse;
    const auto& message = *netResponse;
    // The new totals are held rather than paid at once, so that they do not give the result away
    // before the reels have shown it.
    heldTotals.Hold(message.life(), message.nerovacash(), message.ao(), message.coral(), message.seaweed());
    heldTotals.HoldItems(message.updateditems());
    // A reply to a window that has closed pays at once, without its reels.
    if (!GetNode()->IsActiveInHierarchy()) return ApplyReply();
    DoRotate();
}

// Starts both reels for the pull at gachaTurn: the item reel looks for itemid() as a place in its
// list, the number reel for stack(). PreRotate is set first, so the reels' notices find the window
// already out of Init.
void UILandmarkClamHudWindow::DoRotate() {
    SetState(State::PreRotate);
    if (netResponse && gachaTurn < netResponse->viewitems_size()) {
        const auto& pull = netResponse->viewitems(gachaTurn);
        if (slotMachineRotate01) slotMachineRotate01->StartSlotmachine(pull.itemid(), 0);
        if (slotMachineRotate02) slotMachineRotate02->StartSlotmachine(pull.stack(), 0);
    }
    UpdateUI();
}

void UILandmarkClamHudWindow::SlotStateCallback(UISlotmachineRotate::SlotMachineState reelState) {
    // The window follows the slower reel.
    const bool both = (!slotMachineRotate01 || slotMachineRotate01->State() == reelState) &&
                      (!slotMachineRotate02 || slotMachineRotate02->State() == reelState);
    // When the first reel reaches Result, the other is still in an earlier state and nothing
    // happens; the second reel's own notice then finds both in Result. A missing reel counts as
    // agreeing.
    if (!both) return;
    switch (reelState) {
        case UISlotmachineRotate::SlotMachineState::Rotate:
            // Both reels are in Rotate before either reports it, so this case is reached twice for
            // one spin, and the check drops the second.
            if (state != State::Rotate) SetState(State::Rotate);
            break;
        case UISlotmachineRotate::SlotMachineState::Deceleate:
            if (state != State::Decelate) SetState(State::Decelate);
            break;
        case UISlotmachineRotate::SlotMachineState::Result:
            if (state != State::Result) SetState(State::Result);
            break;
        case UISlotmachineRotate::SlotMachineState::Init:
            if (state != State::Init) SetState(State::Init);
            break;
    }
}

void UILandmarkClamHudWindow::OnClickBtnClose() {
    // Closing is refused while the reels spin, because ApplyReply runs only after the last pull.
    if (state != State::Init) return;
    Hide();
}

void UILandmarkClamHudWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, false);
    if (const auto camera = FieldCamera()) camera->GetNode()->SetActive(true);
    if (const auto bus = UIBus()) {
        bus->Send_HudActiveEvent(true);
        bus->Send_FollowCamEvent(nullptr, 0, 0, {}, false);
    }
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    if (const auto hud = actorEntity ? actorEntity->HudPart().As<LandmarkHudPart>() : nullptr) hud->ShowHud();
}

}  // namespace Game
