/*
 * Drives what floats over the stone from three sources: the actor's timer, the UI bus and a cycle
 * of moods. A completed timer puts the life icon in slot 0 and starts a routine that fills its
 * gauge until it is full. The bus brings the delivery gauge to slot 1 and asks for the upgrade
 * icon, which shares slot 0 and gives way while isOpenHeartHud is set. Moods run through
 * PlayExpression, which speaks in a separate bubble, triggers an animation and, after a set time,
 * lets CheckStatus choose again.
 */
#include "features/fish/creation/stone_hud_part.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/stone_expression_table.h"
#include "features/production/tables/building_data.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tables/tutorial_tables.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/ui_follow_target.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kSleepyAnimation = "Building_Stone_Sleepy";

Ref<Stone_Data> StoneRow(const Ref<ActorModel>& model) {
    const Ref<BuildingModel> building = model.As<BuildingModel>();
    return building ? building->BuildingData().As<Stone_Data>() : nullptr;
}

void SetFollowOffset(const Handle<Hud_PGUI>& widget, float offsetY) {
    if (widget && widget->uiFollow) widget->uiFollow->OffSetY = offsetY;
}

}  // namespace

eStoneExpressionType GetStoneExpressionStatus() {
    const auto accounts = UserAccountSys();
    return accounts ? accounts->GetStoneExpressionStatus() : eStoneExpressionType::Normal;
}

void StoneHudPart::Initialize() {
    StructureHudPart::Initialize();
    stoneExpressionTable = Framework::GetTable<Stone_Expression_Table>();
    prevExpressionType = eStoneExpressionType::None;
    prevAnimIndex = 0;
    // A bubble that exists already is kept, so a second Initialize does not borrow another.
    // Without a HudSystem messageHud stays null and moods play without words.
    if (!messageHud) {
        if (const Handle<HudSystem> huds = Lender()) {
            messageHud = huds->GetHud();
            messageHud->SetEnviromentBgOn(false);
            messageHud->Initialize(actorModel, owner);
            messageHud->HudPostionSetting();
            messageHud->GetNode()->SetActive(true);
        }
    }
    const Ref<TutorialChapter_Table> chapters = Framework::RequireTable<TutorialChapter_Table>();
    const Ref<TutorialChapter_Data> wakeUp = chapters->GetDataTutoByContinueType(eTutoContinueType::TutoWakeUp);
    // With no wake-up chapter the ID is 0, so a last chapter of 1 or higher counts as awake in
    // PlayExpression.
    m_nWakeUpTutoChapterID = wakeUp ? wakeUp->ID : 0;
}

// Calls ActorHudPart directly, so an override of this method in StructureHudPart would be passed
// over. The listeners added here are taken off in _OnRemoveEventListener; keep the two in step.
void StoneHudPart::_OnAddEventListener() {
    ActorHudPart::_OnAddEventListener();
    if (const Handle<ActorTimerPart> timer = owner->TimerPart()) {
        timer->partEvent()->Event_TimerCompleted.Add(this, &StoneHudPart::OnLifeReady);
    }
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Event_FishGaugeOnOff.Add(this, &StoneHudPart::OnFishGauge);
        bus->myEvent->Event_UpgradeHud.Add(this, &StoneHudPart::OnUpgradeHud);
    }
}

void StoneHudPart::_OnRemoveEventListener() {
    ActorHudPart::_OnRemoveEventListener();
    if (const Handle<ActorTimerPart> timer = owner->TimerPart()) {
        timer->partEvent()->Event_TimerCompleted.Remove(this, &StoneHudPart::OnLifeReady);
    }
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Event_FishGaugeOnOff.Remove(this, &StoneHudPart::OnFishGauge);
        bus->myEvent->Event_UpgradeHud.Remove(this, &StoneHudPart::OnUpgradeHud);
    }
}

bool StoneHudPart::IsStone() const {
    return owner && owner->Kind() == eEntityType::Stone;
}

// The life icon

void StoneHudPart::OnLifeReady(const Ref<ActorTimerEvent::TimerCompleteEvent>& event) {
    if (!IsStone()) return;
    TalkSwichOnOff = false;
    EnsureHud(0);
    isOpenHeartHud = true;
    Set_Structure_HUD_Type(Define_UI::eHudType::StoneLife_Icon, 0, kClickSound);
    SetFollowOffset(hud, kIconOffsetY);
    if (lifeGaugeCo.IsRunning()) return;
    // Seconds since the stored life tick, held at 0 if the server clock reads earlier than that
    // tick. A gap of 50,000,000 ticks gives 5 seconds.
    const float seconds =
        std::max(0.0f, static_cast<float>(ServerNow() - UserAccount()->lifeUpdateTimeTick) / kTicksPerSecond);
    RefleshStoneHudGauge(seconds);
    lifeGaugeCo = StartRoutine(RunLifeGauge(seconds));
}

// The fill is the life made so far over the storage, both with their buffs. With 30 life per 60
// seconds and room for 100, the rate is 0.5 a second, so 50 seconds give 25 / 100 = 0.25 and 200
// seconds give 1. A missing row or widget returns false, so RunLifeGauge keeps counting and can
// draw again once they are there.
bool StoneHudPart::RefleshStoneHudGauge(float seconds) {
    const Ref<Stone_Data> row = StoneRow(actorModel);
    if (!row || !hud || !hud->LifeIconImage) return false;
    const Ref<AccountModel> account = UserAccount();
    const int extraLife = account->GetLifeProductBuff(row->product_Item_Count, eLifeBuffType::All);
    const int extraStorage = account->GetLifeStorageBuff(row->storage_item_count);
    const float productTime = static_cast<float>(row->product_Time);
    float rate = static_cast<float>(row->product_Item_Count) / productTime;
    if (extraLife != 0) rate += static_cast<float>(extraLife) / productTime;
    hud->LifeIconImage->SetFillAmount(rate * seconds / static_cast<float>(extraStorage + row->storage_item_count));
    if (hud->LifeIconImage->FillAmount() < 1) return false;
    if (hud->LifeIConAnim) hud->LifeIConAnim->SetTrigger("Full");
    return true;
}

// Adds frame times to the seconds it was given and does not read the server clock again, so a
// changed lifeUpdateTimeTick needs ResetHudGaugeCo and a new start.
Routine StoneHudPart::RunLifeGauge(float seconds) {
    co_await EndOfFrame();
    while (true) {
        co_await NextFrame();
        seconds += Time::DeltaTime();
        if (RefleshStoneHudGauge(seconds)) co_return;
    }
}

void StoneHudPart::ResetHudGaugeCo() {
    std::exchange(lifeGaugeCo, nullptr).Stop();
}

// The delivery gauge

void StoneHudPart::OnFishGauge(const Ref<UIEvent::Evnet_Event_FishGaugeOnOffData>& event) {
    if (!IsStone() || event->eMenu != Define_UI::eMenu::StoneHud) return;
    EnsureHud(1);
    Set_Structure_HUD_Type(Define_UI::eHudType::GaugeTimer, 1, kClickSound);
    SetTimerHudTimer(1, event->endTime, static_cast<float>(event->totalTime));
}

// The upgrade icon

void StoneHudPart::OnUpgradeHud(int uid) {
    if ((uid != 0 && uid != static_cast<int>(owner->uid())) || isOpenHeartHud) return;
    // The object HUD shows the stone's upgrade itself.
    if (const auto window = FindWindow("UIStoneHudWindow").As<UIStoneHudWindow>();
        window && !window->IsHiding() && window->CurrentMenu() == Define_UI::eMenu::StoneHud) {
        return;
    }
    const Ref<StoneModel> stone = actorModel.As<StoneModel>();
    const int condition = stone ? stone->GetStoneUpgradeCondition() : StoneModel::kNoNextLevel;
    // A negative condition other than kNoNextLevel shows the icon. Zero, a positive one,
    // kNoNextLevel or a model that is no StoneModel frees slot 0 instead.
    if (condition < 0 && condition != StoneModel::kNoNextLevel) {
        EnsureHud(0);
        Set_Structure_HUD_Type(Define_UI::eHudType::BigIcon, 0, kClickSound);
        hud->SetEventIconImage(kUpgradeIcon);
        SetFollowOffset(hud, kIconOffsetY);
    } else if (hud) {
        _FreeHud(0);
    }
}

// Moods

void StoneHudPart::CheckStatus() {
    PlayExpression(GetStoneExpressionStatus());
}

void StoneHudPart::PlayExpression(eStoneExpressionType type) {
    if (!stoneExpressionTable) return;
    const std::vector<Ref<Stone_Expression_Data>> rows = stoneExpressionTable->GetData(type);
    // A mood without rows plays nothing.
    if (rows.empty()) return;
    int index = 0;
    // The same mood again steps to its next row and wraps round: three rows play 0, 1, 2, 0. A new
    // mood, or one with a single row, starts at 0.
    if (rows.size() >= 2 && type == prevExpressionType) {
        index = prevAnimIndex + 1;
        if (index >= std::ssize(rows)) index = 0;
    }
    prevAnimIndex = index;
    prevExpressionType = type;
    const Stone_Expression_Data& row = *rows.at(index);

    const std::string talk = row.GetRandomStoneTalk();
    // A mood with nothing to say shows no empty bubble.
    if (messageHud && !talk.empty()) messageHud->ShowMessage(LocalString::Get(talk));
    const Ref<TutorialDataModel> tutorial = UserDB()->m_cTutorialDataModel;
    const bool isAwake = tutorial && tutorial->m_nLastTutorialChapterID > m_nWakeUpTutoChapterID;
    const std::string& animation = row.tableData.Animation_Name;
    // Until the wake-up chapter is passed, the sleepy animation may play and any other is held
    // back, though the words above still show.
    if (!animation.empty() && (isAwake || animation == kSleepyAnimation)) {
        if (const Handle<EntityUnitedAnimatorPart> animPart = owner->AnimatorPart()) animPart->PlayToTrigger(animation);
    }
    // The old wait must go first, or its end would call CheckStatus in the middle of the new mood.
    // A negative Duration_Time starts no wait, so that mood stays until something calls
    // PlayExpression again.
    std::exchange(expressionCo, nullptr).Stop();
    if (row.tableData.Duration_Time >= 0) {
        expressionCo = StartRoutine(WaitForExpressionEnd(static_cast<float>(row.tableData.Duration_Time)));
    }
    if (messageHud) messageHud->GetNode()->SetAsLastSibling();
}

// CheckStatus plays the present status again, so a lasting mood moves on through its rows.
Routine StoneHudPart::WaitForExpressionEnd(float seconds) {
    co_await Seconds(seconds);
    CheckStatus();
}

}  // namespace Game
