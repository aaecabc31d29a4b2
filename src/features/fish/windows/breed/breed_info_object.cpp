/*
 * Shows the two fish picked for breeding and, once both are there, the time and cost of a breeding
 * rule. SetInfoObject drives it: it sets both slots, draws a rule and keeps it in breedRuleData,
 * from which OnClickBreed later sends the resulting fish to the input system. Enabling the panel
 * puts it back to its empty state, so SetInfoObject has to be called after that.
 */
#include "features/fish/windows/breed/breed_info_object.h"

#include <fmt/format.h>

#include "bootstrap/config/game_config.h"
#include "data/tables/gui_tables.h"
#include "data/util/gui.h"
#include "features/fish/tables/breed_tables.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/random.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(BreedInfoSlotObject, FIELDS(image_SelectedSlot, image_UnselectedSlot, image_Icon));
NEROVA_COMPONENT(BreedInfoSlotObject);

// This is the empty look of a slot, used at waking, whenever the panel is enabled, and for
// deselecting.
void BreedInfoSlotObject::Initialize() {
    if (image_Icon) image_Icon->GetNode()->SetActive(false);
    if (image_SelectedSlot) image_SelectedSlot->GetNode()->SetActive(false);
    if (image_UnselectedSlot) image_UnselectedSlot->GetNode()->SetActive(true);
}

void BreedInfoSlotObject::OnSelectBreedFish(int fishID) {
    image_SelectedSlot->GetNode()->SetActive(true);
    image_UnselectedSlot->GetNode()->SetActive(false);
    const Ref<GUITable> icons = Framework::GetTable<GUITable>();
    // The slot already counts as selected at this point; the icon is touched only when the table
    // has an entry for the id.
    if (icons && icons->GetIconData(fishID)) {
        image_Icon->SetSprite(GUI::GetIconSprite(fishID));
        image_Icon->GetNode()->SetActive(true);
    }
}

NEROVA_DESCRIBE(BreedInfoObject,
                FIELDS(visitFishSlot, myFishSlot, breedSubInfo, text_breedingTimer, text_breedingCost,
                       image_breedingIcon),
                METHODS(OnClickBreed));
NEROVA_COMPONENT(BreedInfoObject);

void BreedInfoObject::_OnAwake() {
    // Cleared first, so that filling the list again cannot double the ids.
    fishMakeList.clear();
    if (const auto mode = Framework::GetConfiguration<ModeConfigurationSystem>()) {
        for (const auto& fish : mode->fishData()) fishMakeList.push_back(fish.id);
    }
}

void BreedInfoObject::_OnEnable() {
    if (visitFishSlot) visitFishSlot->Initialize();
    if (myFishSlot) myFishSlot->Initialize();
    if (breedSubInfo) breedSubInfo->SetActive(false);
    // With no rule held, a click on the breed button does nothing until a new one has been drawn.
    breedRuleData = nullptr;
}

void BreedInfoObject::SetInfoObject(int visitingFishID, int myFishID) {
    const auto select = [](const Handle<BreedInfoSlotObject>& slot, int fishID) {
        if (fishID >= 1) {
            slot->OnSelectBreedFish(fishID);
        } else {
            slot->OnDeselectBreedFish();
        }
    };
    select(visitFishSlot, visitingFishID);
    select(myFishSlot, myFishID);
    // An id of 0 means that no fish is chosen. For 5 and 0 the first slot is selected, the second
    // is emptied, and the time and cost stay hidden.
    if (visitingFishID == 0 || myFishID == 0) {
        breedSubInfo->SetActive(false);
        return;
    }
    // Whatever the two fish are, a rule is drawn; a finished feature would look it up from them.
    const int ruleID = Random::Range(kFirstRule, kFirstRule + kRuleCount);
    // The breeding table is not made at start-up, so there may be no table to draw from.
    const Ref<BreedingTable> rules = Framework::GetTable<BreedingTable>();
    breedRuleData = rules ? rules->GetBreedingRuleData(ruleID) : nullptr;
    // A rule can only have come from an existing table, so testing the rule is enough before rules
    // is used again.
    breedinfo = breedRuleData ? rules->GetBreedingInfoData(breedRuleData->breedingInfoID) : nullptr;
    breedSubInfo->SetActive(true);
    // When no rule or no info was found the panel still opens, with both texts blank.
    text_breedingTimer->SetText(breedinfo ? fmt::format("{}", breedinfo->breedTime) : "");
    text_breedingCost->SetText(breedinfo ? std::to_string(breedinfo->breedCost) : "");
}

void BreedInfoObject::OnClickBreed() {
    if (!breedRuleData) return;
    if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) {
        // Sends the result of the very rule whose time and cost are on show. Drawing again here
        // could give a different fish, since every draw is random.
        input->Send_UIObjEventData(Define_UI::eMenu::Breed_Ok, breedRuleData->resultFishID, false);
    }
}

}  // namespace Game
