// The dialog of the showcase scene, which wires one of each control to something visible.
#include <fmt/format.h>

#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

using namespace Platform;

// One row of the list. The entries below are filled by position, so the order of these fields
// matters.
struct Goods {
    std::string icon;
    std::string name;
    int count;
};

const std::vector<Goods> kFood = {
    {"🦐", "Shrimp", 128},   {"🌿", "Sea grass", 64}, {"🦪", "Oyster", 12}, {"🦀", "Crab", 7},
    {"🍙", "Rice ball", 30}, {"🥬", "Kelp", 950},     {"🦑", "Squid", 3},   {"🍇", "Sea grapes", 41},
    {"🐌", "Snail", 18},     {"🍤", "Prawn", 22},
};
const std::vector<Goods> kTreasures = {{"🐚", "Conch", 5}, {"💎", "Gem", 2}, {"⚓", "Anchor", 1}};

// A share of the whole gauge: five feeds fill it from empty.
constexpr float kMouthful = 0.2f;
constexpr float kTurnDegreesPerSecond = 25;

class ShowcaseCell : public Component, public ListCell {
public:
    static void Describe(Type<ShowcaseCell>& type) {
        type.Field("icon", &ShowcaseCell::m_Icon)
            .Field("title", &ShowcaseCell::m_Title)
            .Field("count", &ShowcaseCell::m_Count);
    }

    void ScrollCellContent(const Value& data) override {
        // The type asked for must match the elements that OnFoodTab gives the list.
        const auto goods = data.Get<Goods>();
        // A reused cell still shows its former row, so icon, name and count are all set on each
        // call.
        m_Icon->SetSpriteName(goods.icon);
        m_Title->SetText(goods.name);
        m_Count->SetText(fmt::format("×{}", goods.count));
    }

private:
    Handle<Image> m_Icon;
    Handle<Text> m_Title;
    Handle<Text> m_Count;
};
NEROVA_COMPONENT(ShowcaseCell);

class ShowcaseDialog : public Component {
public:
    static void Describe(Type<ShowcaseDialog>& type) {
        // Registration by name opens these private methods to callers outside the class, so a
        // renamed method needs its new name wherever it is bound.
        NEROVA_DESCRIBE_MEMBERS(type, METHODS(SetOpen, SetFullness, OnClickFeed, OnFoodTab, OnNameChanged));
        type.Field("panel", &ShowcaseDialog::m_Panel)
            .Field("list", &ShowcaseDialog::m_List)
            .Field("gauge", &ShowcaseDialog::m_Gauge)
            .Field("percent", &ShowcaseDialog::m_Percent)
            .Field("greeting", &ShowcaseDialog::m_Greeting)
            .Field("model", &ShowcaseDialog::m_Model);
    }

private:
    void OnStart() override {
        // Opening the panel and filling the food tab here gives the dialog a defined state before
        // any control is used.
        SetOpen(true);
        OnFoodTab(true);
    }

    // Scaled by the frame time, so a full turn takes 14.4 seconds at any frame rate.
    void Update() override { m_Model->Rotate(kUp * kTurnDegreesPerSecond * Time::DeltaTime()); }

    void SetOpen(bool isOpen) {
        // Open shows the panel and hides its siblings; closed hides the panel and shows the
        // siblings.
        for (const Handle<Node>& child : GetNode()->Children()) child->SetActive((child == m_Panel) == isOpen);
    }

    void SetFullness(float fullness) {
        m_Gauge->SetFillAmount(fullness);
        // Reads the amount back from the gauge, so the text follows what the gauge holds: 0.6
        // shows as 60%.
        m_Percent->SetText(fmt::format("{:.0f}%", m_Gauge->FillAmount() * 100));
    }

    void OnClickFeed() { SetFullness(m_Gauge->FillAmount() + kMouthful); }

    void OnFoodTab(bool isOn) {
        // One flag serves both tabs: true lists the food, false the treasures. The items are set
        // before the refill, which builds the cells from them.
        m_List->SetItems(isOn ? kFood : kTreasures);
        m_List->RefillCells();
    }

    void OnNameChanged(const std::string& name) {
        // An empty name gives "Hello, little fish!".
        m_Greeting->SetText(fmt::format("Hello, {}!", name.empty() ? "little fish" : name));
    }

    Handle<Node> m_Panel;
    Handle<RecycledList> m_List;
    Handle<Image> m_Gauge;
    Handle<Text> m_Percent;
    Handle<Text> m_Greeting;
    Handle<Node> m_Model;
};
NEROVA_COMPONENT(ShowcaseDialog);

}  // namespace
}  // namespace Game
