/*
 * Covers the social breeding slots of the user's model and the panel that shows a chosen pair of
 * fish. The slot test works on plain objects, while the panel is put together by hand from nodes,
 * with its two slots and its texts assigned before SetInfoObject is called. SetInfoObject then
 * decides which image each slot shows and whether the sub panel is visible.
 */
#include <gmock/gmock.h>

#include "features/fish/models/user_breed_model.h"
#include "features/fish/windows/breed/breed_info_object.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

TEST(SocialBreedSlots, ASlotWithoutABreederBelongsToNobodyAndASecondOneOfItsIdReplacesIt) {
    UserBreedModel model;
    model.AddSocialBreedSlot(MakeRef<SocialBreedSlot>(2, 301, 40));
    // It has the same ID 2 as the slot before it, so the lookup has to return this very object,
    // with its owner.
    const auto owned = MakeRef<SocialBreedSlot>(2, 302, 50, BreederInfo(7, 3, "p7"));
    model.AddSocialBreedSlot(owned);
    EXPECT_EQ(model.GetSocialBreedSlot(2), owned);
    EXPECT_EQ(model.GetSocialBreedSlot(2)->owner.GameUID, 7u);

    // Built without a BreederInfo, a slot has GameUID 0, which stands for no owner. It is never
    // added to the model, so looking up ID 1 below finds nothing.
    const SocialBreedSlot lone(1, 301, 40);
    EXPECT_EQ(lone.owner.GameUID, 0u);
    EXPECT_EQ(lone.owner.ProfileID, 0);
    EXPECT_EQ(lone.owner.PlatformID, "");
    EXPECT_FALSE(model.GetSocialBreedSlot(1));
}

// The panel with both fish chosen: the breeding table is not registered, so no rule can be shown.
class BreedPanel : public WindowFixture {
protected:
    // Builds one slot under the parent with the three images it switches between or fills.
    // Initialize comes last, once the images are in place.
    Handle<BreedInfoSlotObject> Slot(const Handle<Node>& parent, const std::string& name) {
        const auto node = Node::Create(name, parent);
        const auto slot = node->AddComponent<BreedInfoSlotObject>();
        slot->image_SelectedSlot = Node::Create("Selected", node)->AddComponent<Image>();
        slot->image_UnselectedSlot = Node::Create("Unselected", node)->AddComponent<Image>();
        slot->image_Icon = Node::Create("Icon", node)->AddComponent<Image>();
        slot->Initialize();
        return slot;
    }
};

TEST_F(BreedPanel, BothFishChosenShowTheSubPanelWithoutARule) {
    const auto node = Node::Create("BreedInfo");
    const auto panel = node->AddComponent<BreedInfoObject>();
    panel->visitFishSlot = Slot(node, "Visit");
    panel->myFishSlot = Slot(node, "Mine");
    panel->breedSubInfo = Node::Create("Sub", node);
    panel->text_breedingTimer = Node::Create("Timer", panel->breedSubInfo)->AddComponent<Text>();
    panel->text_breedingCost = Node::Create("Cost", panel->breedSubInfo)->AddComponent<Text>();

    // The first value goes to the visiting slot and the second to the player's own. A value of -1
    // still counts as chosen for the sub panel, although its slot shows the unselected image; 0,
    // further down, means no fish and hides the sub panel.
    panel->SetInfoObject(-1, 5);
    EXPECT_TRUE(panel->breedSubInfo->IsActiveSelf());
    EXPECT_FALSE(panel->breedRuleData);
    EXPECT_TRUE(panel->visitFishSlot->image_UnselectedSlot->GetNode()->IsActiveSelf());
    EXPECT_TRUE(panel->myFishSlot->image_SelectedSlot->GetNode()->IsActiveSelf());
    // With breedRuleData empty the click has no rule to work with. No check follows, so the test
    // asks just that the call returns.
    panel->OnClickBreed();

    panel->SetInfoObject(0, 5);
    EXPECT_FALSE(panel->breedSubInfo->IsActiveSelf());
}

}  // namespace
}  // namespace Game
