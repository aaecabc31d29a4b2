/*
 * Slides a group of fish onto a stage and off it again. SetSequenceData fills fishGroup, shifts it
 * off the stage and slides it in; the confirm event starts ReleaseUnlockFishes, which slides it
 * out on the other side, waits for the end and then has CloseLevelupWindow announce the closing,
 * destroy the fish and hide the node.
 */
#include "ui/widgets/tweens/levelup_sequence.h"

#include "bootstrap/game_resource.h"
#include "features/fish/tables/fish_table.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/animation/tween.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kOffStageX = 30;
constexpr float kSlideSeconds = 1;

Vector3 AtX(const Node& node, float x) {
    return {x, node.LocalPosition().y, node.LocalPosition().z};
}

}  // namespace

NEROVA_DESCRIBE(LevelupSequence, FIELDS(positions, fishGroup));
NEROVA_COMPONENT(LevelupSequence);

void LevelupSequence::_OnStart() {
    m_GameUserInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
    _AddEventListener();
}

void LevelupSequence::_OnAddEventListener() {
    if (const auto events = InputEvents()) events->Event_UIMenuEvent.Add(this, &LevelupSequence::OnMenuButton);
}

void LevelupSequence::_OnRemoveEventListener() {
    if (const auto events = InputEvents()) events->Event_UIMenuEvent.Remove(this, &LevelupSequence::OnMenuButton);
}

void LevelupSequence::Initialize() {
    fishGroup->SetLocalEulerAngles({0, -90, 0});
}

void LevelupSequence::SetSequenceData(const std::vector<int>& fishIDs) {
    GetNode()->SetActive(true);
    for (size_t i = 0; i < fishIDs.size(); ++i) {
        const Ref<Fish_Data> data = Framework::GetTable<FishTable>()->GetData(fishIDs[i]);
        const Handle<Node> fish = GO::MakeSceneNodeFromTemplate(GameResource::FishRootPath + data->resName, true);
        GO::SetParent(fish, fishGroup, true);
        // World positions are set while the group still stands at its resting place, before the
        // shift to x 30. Set after it, the fish would end up 30 to the side once the group has
        // slid back to 0.
        fish->SetPosition(positions.at(i)->Position());
    }
    fishGroup->SetLocalPosition(AtX(*fishGroup, kOffStageX));
    ShowUnlockFishes();
}

void LevelupSequence::ShowUnlockFishes() {
    Tweens::LocalMove(fishGroup, AtX(*fishGroup, 0), kSlideSeconds);
}

// LevelUp_Close, which CloseLevelupWindow itself sends, has no effect here.
void LevelupSequence::OnUIEvent(Define_UI::eMenu menu) {
    if (menu == Define_UI::eMenu::LevelUp_Confirm) StartRoutine(ReleaseUnlockFishes());
}

Routine LevelupSequence::ReleaseUnlockFishes() {
    co_await Tweens::LocalMove(fishGroup, AtX(*fishGroup, -kOffStageX), kSlideSeconds).Completion();
    CloseLevelupWindow();
}

void LevelupSequence::CloseLevelupWindow() {
    if (const auto hub = InputHub()) hub->Send_MenuBtnEvent(Define_UI::eMenu::LevelUp_Close);
    GO::DestroyChildren(fishGroup);
    GetNode()->SetActive(false);
    // Puts the group back at rest for the next SetSequenceData. Left at x -30, it would carry the
    // next fish 30 past their positions.
    fishGroup->SetLocalPosition(Vector3(0));
}

}  // namespace Game
