/*
 * Fills and animates the parts that the fish tooltips share. A derived tooltip sets fishdata and
 * the three counts, then calls the setters here. SetTopTitle reads fishdata unchecked, so the row
 * must be there first. MakeFishModel puts the model in fish, and the turning routine looks at that
 * member on each step.
 */
#include "features/fish/windows/fish_kind_tooltip.h"

#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_table.h"
#include "framework/core/framework.h"
#include "framework/core/standard_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/layers.h"
#include "ui/text/local_string.h"

namespace Game {

namespace {

constexpr float kTurnStep = 2;
constexpr float kTurnWait = 0.01f;
constexpr int kModelSortOrder = 4;

}  // namespace

void FishKindToolTip::ChangeLayersRecursively(const Handle<Node>& node, const std::string& layerName) {
    if (!node) return;
    node->SetLayer(Layers::NameToLayer(layerName));
    for (const Handle<Node>& child : node->Children()) ChangeLayersRecursively(child, layerName);
}

void FishKindToolTip::_OnAwake() {
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
    if (Dim && UIRoot) RectTransform::Of(Dim)->SetSize(RectTransform::Of(UIRoot)->Size());
}

void FishKindToolTip::SetTopTitle() {
    if (text_FishName) text_FishName->SetText(LocalString::Get(fishdata->nameCode));
    std::string howToGet;
    if (fishdata->fishType == eFishType::Normal) howToGet = LocalString::Get("Desc_Fish_Create");
    // A fish type besides these two leaves the text empty, which also clears the previous kind's.
    if (fishdata->fishType == eFishType::Breeding) howToGet = LocalString::Get("Desc_Fish_Breed");
    if (text_HowToGet) text_HowToGet->SetText(howToGet);
}

void FishKindToolTip::MakeFishModel() {
    const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>();
    if (creation && FishZone) fish = creation->GetFishDummyObject(FishZone, fishdata, kModelSortOrder);
}

void FishKindToolTip::SetFishCount() {
    if (Total_Count) Total_Count->SetText(LocalString::Get("UiCommonFishNum", fishTotalCount));
    if (Active_Count) Active_Count->SetText(LocalString::Get("UiCommonFishNum", fishWorldCount));
    if (UnActive_Count) UnActive_Count->SetText(LocalString::Get("UiCommonFishNum", fishStorageCount));
}

void FishKindToolTip::StartTurning() {
    // Without this stop a second start would leave two loops turning one model, at 4 instead of 2
    // per wait.
    rotationCo.Stop();
    rotationCo = StartRoutine(RotationFishModel(kTurnWait));
}

Routine FishKindToolTip::RotationFishModel(float duration) {
    while (true) {
        // Tested on every pass, so the loop outlives a model that is cleared or replaced.
        if (fish) fish->Rotate(Vector3(0, kTurnStep, 0));
        co_await Seconds(duration);
    }
}

}  // namespace Game
