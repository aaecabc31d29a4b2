/*
 * Decides what floats over a pollutant: nothing, a helper's portrait, a cleaning gauge or a reward
 * icon. UpdateHudData chooses from PollutionSystem's data when the part starts, when its entity is
 * reused and when a cleaning ends. During the player's own cleaning a routine makes the pollutant
 * blink, until EndTimeEvent stops it, refreshes the HUD and announces the result. On a friend's
 * field the choice comes from that friend's record instead, without gauge or reward.
 */
#include "features/environment/pollution/pollution_hud_part.h"

#include "features/social/friend_field/friend_entity_system.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/social/community/community_system.h"
#include "features/social/tables/thumbnail_tables.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

using Define_UI::eHudType;

constexpr int kRewardIcon = 2035;
constexpr int kFriendCleansIcon = 2061;
constexpr int kNoticeFontSize = 50;
constexpr const char* kColorBoost = "_ColorBoost";

}  // namespace

void PollutionHudPart::Initialize() {
    ActorHudPart::Initialize();
    pollutionEntity = owner.As<PollutionEntity>();
    pollutionSystem = PollutionSystem::Get();
    pollutantNodeTable = Framework::GetTable<World_Pollutant_NodeTable>();
    thumbNailTable = Framework::GetTable<ThumbNailTable>();
    communitySystem = CommunitySystem::Get();
    userAccountSystem = UserAccountSys();
    shaderPart = owner->GetPart<ActorShaderPart>();
    // Comes last because it reads the entity, the system, the table and the shader part fetched
    // above.
    UpdateHudData();
}

void PollutionHudPart::InitializeRecycle() {
    ActorHudPart::InitializeRecycle();
    // The reused entity may stand on another node, so the earlier HUD choice no longer holds.
    UpdateHudData();
}

// Gives 0 when there is no entity or model, a value the callers must not take for a real node.
int PollutionHudPart::NodeID() const {
    const auto model = pollutionEntity ? pollutionEntity->pollutionModel() : nullptr;
    return model ? model->NodeID() : 0;
}

void PollutionHudPart::ShowProfile(int profileID, int frameID) {
    if (!hud) return;
    const auto picture = thumbNailTable ? thumbNailTable->GetData(profileID) : nullptr;
    // A profile without a picture row leaves the icon as it is, but the frame is still set.
    if (picture) hud->SetEventIconImage(picture->tableData.Icon);
    hud->SetProfileBG(frameID);
}

void PollutionHudPart::UpdateHudData() {
    if (!pollutionSystem) pollutionSystem = PollutionSystem::Get();
    if (!pollutionSystem) return;
    const int node = NodeID();
    // A friend's help comes before the player's own cleaning: this branch returns without looking
    // at the latter. A friend id of 0 means nobody is helping here.
    if (const auto random = pollutionSystem->GetMyRandomClean(node); random && random->frienduid() != 0) {
        EnsureHud(0);
        Set_Structure_HUD_Type(eHudType::Icon, 0, kClickSound);
        // Without the friend's entry the icon shows no portrait: setting the icon type hides the portrait and frame.
        if (const auto helper = pollutionSystem->GetMyFriendHelpInfo(random->frienduid())) {
            ShowProfile(helper->profileid(), helper->frameid());
        }
        return;
    }
    const auto info = pollutionSystem->NetCleanInfo();
    // Without the test against 0, an unset clean node would match the 0 that NodeID gives for a
    // missing model.
    if (info && info->cleannodeid() != 0 && info->cleannodeid() == node) {
        EnsureHud(0);
        const auto model = pollutionEntity ? pollutionEntity->pollutionModel() : nullptr;
        if (ServerNow() < info->cleanendtime()) {
            Set_Structure_HUD_Type(eHudType::GaugeTimer, 0, kClickSound);
            // The gauge needs the full length from the record besides the end time, to know what
            // share has passed.
            const float total = model && model->pollutionData ? model->pollutionData->tableData.Cost_Time : 0;
            SetTimerHudTimer(0, info->cleanendtime(), total);
            StartBlinkEffect();
        } else if (HudCo.at(0).IsRunning()) {
            // An advert brought the end to now while the gauge still counts to the end it had: the cleaning is over
            // here and now, so it ends as at its timer's end, rather than glowing on under the reward icon until then.
            HudCo.at(0).Stop();
            // Cleared before EndTimeEvent, which calls UpdateHudData again. With no gauge running,
            // that second pass reaches the reward branch below instead of returning here without
            // end.
            HudCo.at(0) = nullptr;
            EndTimeEvent();
        } else {
            // Reached when the end has passed and no gauge is counting, for example when the field
            // is opened after the cleaning finished.
            Set_Structure_HUD_Type(eHudType::FixedCharge_Icon, 0, kClickSound);
            if (hud && hud->FixedActive_ICon) hud->FixedActive_ICon->SetSprite(GUI::GetIconSprite(kRewardIcon));
            if (hud) hud->SetFixedChargeEffect(true);
        }
        return;
    }
    // Neither help nor cleaning concerns this node, so the borrowed HUD goes back.
    if (hud) _FreeHud(0);
}

void PollutionHudPart::EndTimeEvent() {
    // Stopped first, or the blink's next frame would write the boost again after the property
    // block below is emptied.
    StopBlinkEffect();
    UpdateHudData();
    if (shaderPart && !shaderPart->shaderRendererList.empty() && shaderPart->shaderRendererList.front()) {
        // An empty block drops the boost of the last blink frame, which would otherwise stay on
        // the pollutant at whatever brightness it had reached.
        shaderPart->shaderRendererList.front()->SetPropertyBlock({});
    }
    const auto model = pollutionEntity ? pollutionEntity->pollutionModel() : nullptr;
    if (const auto bus = UIBus(); bus && model && model->pollutionData) {
        const std::string name = LocalString::Get(model->pollutionData->tableData.Pollutant_Name);
        bus->Send_Event_TextNoti(nullptr, Vector3(0, 10, 0), LocalString::Get("AlertDescPurifiedPollutant", name),
                                 kNoticeFontSize);
    }
}

void PollutionHudPart::StartBlinkEffect() {
    if (!shaderPart || shaderPart->shaderRendererList.empty() || !shaderPart->shaderRendererList.front()) return;
    if (shaderPart->materialList.empty()) return;
    // Every refresh during a cleaning comes through here. Stopping the earlier routine keeps two
    // from writing different curve positions to one renderer.
    StopBlinkEffect();
    blinkCo = StartRoutine(BlinkEffect());
}

void PollutionHudPart::StopBlinkEffect() {
    blinkCo.Stop();
    blinkCo = nullptr;
}

// Plays the manager's curve over and over on the first renderer, one value a frame, until it is
// stopped or the renderer is gone.
Routine PollutionHudPart::BlinkEffect() {
    const auto manager = NerovaMainManager::Inst;
    if (!manager) co_return;
    // Held as the routine's own copy, so it stays valid across the frames the routine waits.
    const Curve curve = manager->removePollutionEffectCurve;
    if (curve.Keys().empty()) co_return;
    float elapsed = 0;
    // Tested again after every wait, because the shader part or its renderers can go away between
    // frames.
    while (shaderPart && !shaderPart->shaderRendererList.empty()) {
        const Handle<Renderer> renderer = shaderPart->shaderRendererList.front();
        if (!renderer) co_return;
        // Made at the first blink and kept for later ones, so a frame only changes the value in
        // it.
        if (!colorboostpb) colorboostpb.emplace();
        colorboostpb->SetFloat(kColorBoost, curve.Evaluate(elapsed));
        renderer->SetPropertyBlock(*colorboostpb);
        elapsed += Time::DeltaTime();
        // The overshoot is dropped: with a curve ending at 2, an elapsed 1.99 plus a frame of 0.02
        // gives 2.01, and the next value is taken at 0.
        if (elapsed >= curve.EndTime()) elapsed = 0;
        co_await NextFrame();
    }
}

Handle<HudSystem> FriendPollutionHudPart::Lender() const {
    return Framework::GetGameSystem<FriendHudSystem>();
}

void FriendPollutionHudPart::UpdateHudData() {
    if (!pollutionSystem) pollutionSystem = PollutionSystem::Get();
    if (!pollutionSystem) return;
    // The HUD and its icon are set up before this record is judged, so each early return below
    // leaves an icon unless the HUD is freed.
    const auto record = pollutionSystem->GetFriendCleanData(NodeID());
    EnsureHud(0);
    Set_Structure_HUD_Type(eHudType::Icon, 0, kClickSound);
    // A node that the friend's clean information does not name keeps a bare icon, as one its owner holds.
    if (!record || record->ownerstatus() == 1) return;
    // Nobody is cleaning the node. The icon offering to clean appears only on a friend's field,
    // and on any other the HUD is given back.
    if (record->frienduid() == 0) {
        const auto community = CommunitySystem::Get();
        if (community && community->IsMyFriendField()) {
            if (hud) hud->SetEventIconImage(kFriendCleansIcon);
        } else {
            _FreeHud(0);
        }
        return;
    }
    // The player is the helper here, so the portrait comes from the local account and needs no
    // entry in the helpers' list.
    if (record->frienduid() == SocialHandler::CurrentGameUID()) {
        const auto account = UserAccount();
        ShowProfile(account->profileID, account->frameID);
        return;
    }
    // Another helper's portrait needs an entry in that list; without one the icon stays bare.
    if (const auto helper = pollutionSystem->GetFriendHelpInfo(record->frienduid())) {
        ShowProfile(helper->profileid(), helper->frameid());
    }
}

}  // namespace Game
