/*
 * Feeds one item cell a table of icon ids, first with counts and then with a text, and compares
 * the sprite and label that result. The fixture builds the cell from its template and runs a frame
 * before fetching it. Two helpers reduce the cell to plain strings, so the tables can state what
 * is seen.
 */
#include <gmock/gmock.h>

#include "framework/util/go.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite.h"
#include "tests/support/window_fixture.h"
#include "ui/widgets/objects/ui_object.h"

namespace Game {
namespace {

constexpr int kLifeIcon = 2001;
constexpr int kNoSuchIcon = 424242;

class IconCells : public WindowFixture {
protected:
    IconCells() {
        Provide("Test/Cell", R"(<canvas><use template="Kit/ItemCell" name="Cell"/></canvas>)");
        GO::MakeSceneNodeFromTemplate("Test/Cell", true);
        screen.Step();
        cell = screen.Get<UIObject>("Cell");
    }

    // Gives an empty string when the image has no sprite, which is how the tables express "no
    // icon".
    std::string Sprite() const {
        const auto sprite = cell->image_Icon->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    // A disabled label counts as empty even if it still holds an old text.
    std::string Shown() const { return cell->text_Count->IsActiveAndEnabled() ? cell->text_Count->GetText() : ""; }

    Handle<UIObject> cell;
};

// A count of 0 is hidden and a negative one is pink; an unknown id shows the fallback icon beside a count and none
// beside a text; the two harvest marks show their own icons in both forms.
TEST_F(IconCells, CountsAndIconsFollowTheirRules) {
    const struct {
        int icon;
        int count;
        const char* sprite;
        const char* shown;
    } counts[] = {
        {kLifeIcon, 5, "Icon_Life", "5"},
        {kLifeIcon, 0, "Icon_Life", ""},
        {kLifeIcon, -3, "Icon_Life", "<#ff99bc>-3</color>"},
        {kNoSuchIcon, 1, "Icon_Unknown", "1"},
        {UIObject::kHarvestIcon, 2, "Icon_Harvest", "2"},
        {UIObject::kHarvestingIcon, 2, "Icon_Harvest_ing", "2"},
    };
    // The cell is not rebuilt between rows, so each row must also undo the last: the label hidden
    // for 0 has to come back for -3.
    for (const auto& c : counts) {
        SCOPED_TRACE(testing::Message() << c.icon << " " << c.count);
        cell->SetIcon(c.icon, c.count);
        screen.Step();
        EXPECT_TRUE(cell->image_Icon->GetNode()->IsActiveInHierarchy());
        EXPECT_EQ(Sprite(), c.sprite);
        EXPECT_EQ(Shown(), c.shown);
    }

    const struct {
        int icon;
        const char* sprite;
    } texts[] = {
        {kLifeIcon, "Icon_Life"},
        {kNoSuchIcon, ""},
        {UIObject::kHarvestIcon, "Icon_Harvest"},
        {UIObject::kHarvestingIcon, "Icon_Harvest_ing"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.icon);
        // The std::string argument selects the text form of SetIcon instead of the count form.
        cell->SetIcon(c.icon, std::string("Ready"));
        screen.Step();
        EXPECT_EQ(Sprite(), c.sprite);
        EXPECT_EQ(Shown(), "Ready");
    }
}

}  // namespace
}  // namespace Game
