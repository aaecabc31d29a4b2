#include <gmock/gmock.h>

#include "features/fish/windows/creation/fish_creation_objects.h"
#include "features/production/windows/material_item_object.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kClownfish = 101;

// The price panel of one fish to create, with three material cells that all start shown.
class FishPricePanel : public WindowFixture {
protected:
    FishPricePanel() {
        panel = root->AddComponent<FishCreationInfoObject>();
        panel->icon = Node::Create("Icon", root)->AddComponent<Image>();
        panel->timeText = Node::Create("Time", root)->AddComponent<Text>();
        for (const char* name : {"First", "Second", "Third"}) {
            const auto node = Node::Create(name, root);
            const auto cell = node->AddComponent<MaterialItemObject>();
            cell->image_icon = Node::Create("Icon", node)->AddComponent<Image>();
            cell->text_count = Node::Create("Count", node)->AddComponent<Text>();
            panel->materials.push_back(cell);
        }
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& cell : panel->materials) shown.push_back(cell->GetNode()->IsActiveInHierarchy());
        return shown;
    }

    Handle<Node> root = Node::Create("FishCreationInfo");
    Handle<FishCreationInfoObject> panel;
};

// Only the first cell shows the price, whatever the price is; the others hold it too, out of sight.
TEST_F(FishPricePanel, ShowsThePriceInTheFirstCellAlone) {
    for (const int price : {0, 1, 500}) {
        SCOPED_TRACE(price);
        for (const auto& cell : panel->materials) cell->GetNode()->SetActive(true);
        panel->Initialize(kClownfish, price);
        EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false));
        if (price == 0) continue;
        for (const auto& cell : panel->materials) {
            EXPECT_EQ(cell->text_count->GetText(), std::to_string(price));
            EXPECT_TRUE(cell->image_icon->GetSprite());
        }
    }
}

}  // namespace
}  // namespace Game
