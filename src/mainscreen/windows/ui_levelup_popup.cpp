/*
 * Fetches and shows the reward of a level-up. Open only sends the request; the reply's handler
 * works out what was gained, fills the slots, starts the tweens and then stores the new totals.
 * That order matters, because the gain is the difference between the reply and the account's old
 * totals. Hide gives the main screen back and may bring up a banner for the new level.
 */
#include "mainscreen/windows/ui_levelup_popup.h"

#include "data/account/user_account_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"

#include "field/map/picking/field_picking_controller.h"

#include "bootstrap/content/cdn_manager_system.h"
#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "field/map/input/game_user_input_system.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Account2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kSortingOrder = 800;
constexpr Vector3 kPosition{0, 0, -1000};
constexpr int kLevelUpSoundID = 10003;
// Rows of Items_Table that supply the icons for the two rewards.
constexpr int kLifeItemID = 1;
constexpr int kCashItemID = 2;

}  // namespace

NEROVA_DESCRIBE(UILevelupPopup,
                FIELDS(rewardObjects, text_Level, fx_BGBubble, levelUpTweenIn, levelTweenIn, levelUpBtutton,
                       unlockTextF),
                METHODS(OnClickClose));
NEROVA_COMPONENT(UILevelupPopup);
NEROVA_COMPONENT(UILevelInfoWindow);

void UILevelupPopup::_OnInitialize(const Values&) {
    // The base class gets empty values, whatever the caller passed.
    PopupUI::_OnInitialize({});
    userAccountSystem = UserAccountSys();
    if (unlockTextF) unlockTextF->SetText(LocalString::Get("UiPopupLevelupUnlock"));
    SetCanvasOder(kSortingOrder);
    GetNode()->SetLocalPosition(kPosition);
}

void UILevelupPopup::AddEventListener() {
    ListenFor<AccountLevelupRewardRecvPacket>(&UILevelupPopup::OnEventNet_Result);
}

void UILevelupPopup::Open(const Values&) {
    // Both ways ask for the reward of the account's current level. The account system is
    // preferred, and without it the packet is queued directly.
    if (userAccountSystem) {
        userAccountSystem->NetSend_ReqLevelupReward(UserAccount()->userLv);
    } else {
        QueuePacket<AccountLevelupRewardSendPacket>(UserAccount()->userLv);
    }
}

// The reply holds new totals, not gains. With 5 Life and 100 cash in the account, a reply of 8 and
// 100 calls SetReward(3, 0), which lists a single reward of 3 Life.
void UILevelupPopup::OnEventNet_Result(const Ref<AccountLevelupRewardRecvPacket>& packet) {
    const auto& reply = *packet->netResponse;
    lifeCount = reply.life();
    cashCount = reply.nerovacash();
    const auto account = UserAccount();
    SetReward(lifeCount - account->userLife, cashCount - account->userCash);
    ShowLevelupPage();
    account->SetLevelUP(false);
    // Only totals that rose are stored, since SetReward lists nothing for a gain of 0 or less. The
    // account system stores them through its setters; without it the account's fields are written
    // here, and the bus is told so that the displays can follow.
    for (const ItemInfo& reward : rewardList) {
        if (userAccountSystem) {
            if (reward.category == eLocalCategory::Life) userAccountSystem->SetUserLife(lifeCount);
            if (reward.category == eLocalCategory::NerovaCash) userAccountSystem->SetUserCash(cashCount);
            continue;
        }
        if (reward.category == eLocalCategory::Life) account->userLife = lifeCount;
        if (reward.category == eLocalCategory::NerovaCash) account->userCash = cashCount;
        if (const auto bus = UIBus()) {
            bus->Send_UpdateUIEvent(reward.category == eLocalCategory::Life ? Define_UI::eMenu::UpdateLifeData
                                                                            : Define_UI::eMenu::UpdateCashData);
        }
    }
}

// Rewards fill the slots from the first without gaps, Life before cash: a gain of 0 Life and 50
// cash puts the cash in slot 0 and hides the rest. If there are fewer slots than rewards, the
// surplus is not drawn but stays in rewardList, so its total is still stored.
void UILevelupPopup::SetReward(int life, int cash) {
    rewardList.clear();
    if (life > 0) rewardList.push_back({kLifeItemID, life, eLocalCategory::Life});
    if (cash > 0) rewardList.push_back({kCashItemID, cash, eLocalCategory::NerovaCash});
    const auto items = Framework::RequireTable<Items_Table>();
    for (size_t index = 0; index < rewardObjects.size(); ++index) {
        const Handle<UIObject>& slot = rewardObjects[index];
        const bool shown = index < rewardList.size();
        slot->GetNode()->SetActive(shown);
        if (!shown || rewardList[index].TID <= 0) continue;
        const auto row = items->GetData(rewardList[index].TID);
        // A reward without a table row leaves its slot visible with the icon it had.
        if (row) slot->SetIcon(row->iconID, rewardList[index].Count);
    }
}

void UILevelupPopup::ShowLevelupPage() {
    // A new sequence is built for each showing. The levelTweenIn group plays along with
    // levelUpTweenIn, and levelUpBtutton follows them.
    levelUpSequence = Tweens::Sequence();
    AddTweenSequence(levelUpTweenIn, false);
    AddTweenSequence(levelTweenIn, true);
    AddTweenSequence(levelUpBtutton, false);
    if (text_Level) text_Level->SetText(std::to_string(UserAccount()->userLv));
    if (fx_BGBubble) fx_BGBubble->Play(false);
    if (const auto sound = GameSound()) sound->player->PlayOneShotFX(kLevelUpSoundID);
}

// Makes one group play together: the first tween is appended as a new step and the others join it.
// Three tweens give append, join, join, or three joins with onlyJoin, which adds them to the step
// already there. Entries without a tween are skipped.
void UILevelupPopup::AddTweenSequence(const std::vector<Handle<KinetBase>>& tweens, bool onlyJoin) {
    for (size_t index = 0; index < tweens.size(); ++index) {
        const Tween tween = tweens[index]->Kinet();
        if (!tween) continue;
        if (index == 0 && !onlyJoin) {
            levelUpSequence.Append(tween);
        } else {
            levelUpSequence.Join(tween);
        }
    }
}

void UILevelupPopup::OnClickClose() {
    // Closing is only asked for here; this method does not call Hide itself.
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::LevelUp);
}

void UILevelupPopup::Hide(const Values& values) {
    PopupUI::Hide(values);
    // Gives back the root buttons, the HUD and picking on the field. Each is looked up separately,
    // so a missing one does not keep the others from being restored.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
    if (const auto camera = FieldCamera()) {
        if (const auto picking = camera->GetNode()->GetComponent<FieldPickingController>())
            picking->IsLockController(false);
    }
    const auto cdn = Framework::GetSystem<CDNManagerSystem>();
    // The banner is chosen by the current level and opened last, after the main screen is back;
    // without the CDN system or a banner for the level, nothing opens.
    if (const auto banner = cdn ? cdn->GetLevelTriggerBanner(UserAccount()->userLv) : nullptr) {
        ShowWindow("UIOneBannerWindow", {banner});
    }
}

}  // namespace Game
