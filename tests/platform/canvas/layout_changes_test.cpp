// Whatever is read of a rectangle after any change equals what a layout of the whole window from scratch gives.
#include <algorithm>
#include <numeric>
#include <random>

#include "platform/canvas/layouts.h"
#include "platform/canvas/text.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

using CanvasLayoutChanges = CanvasFixture;

// Two windows that take the same changes: one is read as the game reads it, the other is laid out anew each time.
struct Window {
    Handle<Node> root;
    // The same index means the same node in both windows, so each change has to add or erase at
    // the same places in both lists.
    std::vector<Handle<Node>> nodes;

    // An index of -1 stands for the root, which is not in the list; one past the end throws.
    Handle<Node> At(int index) const { return index < 0 ? root : nodes.at(index); }
    Handle<RectTransform> RectAt(int index) const { return At(index)->GetComponent<RectTransform>(); }
};

// What is read of one node.
struct Reading {
    Vector2 min;
    Vector2 size;
    Vector3 position;
    Vector2 anchored;

    // Floats are compared exactly, so a partial layout must reach the very same numbers as a full
    // one, not just close ones.
    bool operator==(const Reading&) const = default;
};

// The test framework prints both readings through this operator when they differ.
std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    const auto pair = [&](Vector2 value) -> std::ostream& { return out << "(" << value.x << ", " << value.y << ")"; };
    out << "from ";
    pair(reading.min) << " size ";
    pair(reading.size) << " position (" << reading.position.x << ", " << reading.position.y << ") anchored ";
    return pair(reading.anchored);
}

// Places every child, the inactive and floating ones too, one above the other.
class Pile final : public Layout {
public:
    float ChildrenWidth(Children children) override {
        float width = 0;
        for (RectTransform* child : children) width = std::max(width, child->WantedWidth());
        return width;
    }
    // Heights add up while widths take the maximum: children 40 and 30 high ask for 70. Each is
    // asked at the given width because wrapped text grows taller as it narrows.
    float ChildrenHeight(Children children, float width) override {
        float height = 0;
        for (RectTransform* child : children) height += child->WantedHeight(width);
        return height;
    }
    void Arrange(Children children, const Rect& inner) override {
        // Y grows upwards, so the pile is filled from Max().y down. With an inner rectangle from 0
        // to 100, children 40 and 30 high start at y 60 and 30.
        float top = inner.Max().y;
        for (RectTransform* child : children) {
            const float height = child->WantedHeight(inner.width);
            child->Place({inner.x, top - height, inner.width, height});
            top -= height;
        }
    }
    // This is what brings in the inactive and floating children; MoveByHand asks for it too, to
    // learn whether such a child is placed.
    bool SkipsChildren() const override { return false; }
};

const char* const kLengths[] = {"hug", "fill", "auto", "0", "40", "130", "300"};
const char* const kAnchors[] = {"fill", "center", "top-left", "top", "right", "bottom-right", "left"};
const char* const kSides[] = {"0", "5", "3 8", "1 2 3 4", "12 0"};
const char* const kWords[] = {"", "Kelp", "A reef of many corals", "Two\nlines", "Some longer words that wrap at last"};
const char* const kAlignments[] = {"stretch", "start", "center", "end"};

// Makes random changes to two windows in step. Every random value is drawn once, before Both runs
// the change on each window; a draw inside the change would give the windows different values and
// make them differ for no fault of the layout.
class Changes {
public:
    Changes(Window& game, Window& scratch) : m_Game(game), m_Scratch(scratch) {}

    // Draws a change and makes it in both windows; returns what it was, for the message of a failure.
    std::string MakeOne() {
        const int count = static_cast<int>(m_Game.nodes.size());
        const int node = count == 0 ? -1 : Pick(count);
        // The first six nodes are always additions, so that the other changes have something to
        // work on. Afterwards the kinds run from 0 to 14, and 14 falls to the default case.
        const int kind = count < 6 ? 0 : Pick(15);
        // Components in a subtree that has never been shown hear nothing, and a layout or text that is added or
        // switched while its node is inactive counts when the node is shown; so changes are made to shown nodes.
        if (kind != 0 && kind != 7 && kind < 13 && !m_Game.At(node)->IsActiveInHierarchy()) return "nothing";
        switch (kind) {
            case 0: {
                // Gives -1 to count - 1, so the root can be the parent as well; with no nodes yet
                // it is the only choice.
                const int parent = Pick(count + 1) - 1;
                if (!m_Game.At(parent)->IsActiveInHierarchy()) return "nothing";
                // Hides the outer kind: this one picks the size and component in Add.
                const int kind = Pick(5);
                Both([&](Window& window) { Add(window, parent, kind); });
                return "add a node of kind " + std::to_string(kind) + " under " + std::to_string(parent);
            }
            // Two labels share this case, so sizes change twice as often as other properties.
            case 1:
            case 2: {
                const char* attribute = Pick({"size", "width", "height", "minWidth", "maxWidth", "flex"});
                const char* value = Pick(kLengths);
                // The limits minWidth and maxWidth, found by their first letter, and flex get
                // plain numbers in place of words such as hug.
                if (std::string_view(attribute).starts_with("m") || attribute == std::string_view("flex")) {
                    value = Pick({"0", "20", "150"});
                }
                return Edit(node, attribute, value);
            }
            case 3:
                return Edit(node, "anchor", Pick(kAnchors));
            case 4:
                return Edit(node, Pick({"margin", "padding"}), Pick(kSides));
            case 5:
                // The null value leaves the choice to Edit, which picks one that suits the
                // attribute.
                return Edit(node, Pick({"pivot", "self"}), nullptr);
            case 6: {
                // Each anchor coordinate is 0, 0.5 or 1, and the maximum by component keeps max
                // from falling below min: min (0.5, 1) with a drawn (0, 0.5) gives (0.5, 1).
                const Vector2 min(Pick(3) / 2.0f, Pick(3) / 2.0f),
                    max = glm::max(min, Vector2(Pick(3), Pick(3)) / 2.0f);
                Both([&](Window& window) { window.RectAt(node)->SetAnchors(min, max); });
                return "set the anchors of " + std::to_string(node);
            }
            case 7: {
                // Shows twice as often as it hides, since most other changes are skipped on hidden
                // nodes.
                const bool active = Pick(3) != 0;
                Both([&](Window& window) { window.At(node)->SetActive(active); });
                return std::string(active ? "show " : "hide ") + std::to_string(node);
            }
            case 8: {
                const int parent = Pick(count + 1) - 1;
                const Handle<Node> target = m_Game.At(parent);
                // A node moved below its own descendant would close a loop in the tree, and a
                // hidden target would hide the node.
                if (target->IsChildOf(m_Game.At(node)) || !target->IsActiveInHierarchy()) return "nothing";
                const bool keepWorld = Pick(2) == 0;
                Both([&](Window& window) { window.At(node)->SetParent(window.At(parent), keepWorld); });
                return "move " + std::to_string(node) + " under " + std::to_string(parent);
            }
            case 9: {
                const int index = Pick(4);
                Both([&](Window& window) { window.At(node)->SetSiblingIndex(index); });
                return "put " + std::to_string(node) + " at " + std::to_string(index);
            }
            case 10:
                return ChangeLayout(node);
            case 11: {
                const std::string words = Pick(kWords);
                Both([&](Window& window) {
                    const Handle<Text> text = window.At(node)->GetComponent<Text>();
                    (text ? text : window.At(node)->AddComponent<Text>())->SetText(words);
                });
                return "write \"" + words + "\" in " + std::to_string(node);
            }
            case 12:
                return MoveByHand(node);
            case 13: {
                // As a label does with its icon: read a size in the middle of the changes.
                const Vector2 size = m_Game.RectAt(node)->Size();
                return "read the size of " + std::to_string(node) + ": " + std::to_string(size.x);
            }
            default:
                // A quarter of these draws resize the screen and the rest destroy the node with
                // all below it.
                return Pick(4) == 0 ? Resize() : Destroy(node);
        }
    }

private:
    // Both ends of the distribution are included, hence count - 1. The count must be at least 1,
    // or the range would be upside down.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }
    template <size_t N>
    const char* Pick(const char* const (&values)[N]) {
        return values[Pick(N)];
    }
    const char* Pick(std::initializer_list<const char*> values) { return values.begin()[Pick(values.size())]; }

    template <class F>
    void Both(F&& change) {
        change(m_Game);
        change(m_Scratch);
    }

    void Add(Window& window, int parent, int kind) {
        // Both lists are equally long at this point, so the twins get equal names. A name can come
        // back after a destruction, which does no harm because nodes are reached by index.
        const Handle<Node> node = Node::Create("N" + std::to_string(window.nodes.size()), window.At(parent));
        const Handle<RectTransform> rect = RectTransform::Of(node);
        // Indexed by kind, so it needs as many entries as MakeOne draws kinds: five.
        static const char* const kSizes[] = {"hug", "60 40", "fill", "200 hug", "auto 30"};
        rect->Edit().Set("size", kSizes[kind]);
        if (kind == 1) node->AddComponent<Text>()->SetText("Sea");
        if (kind == 2) node->AddComponent<ColumnLayout>();
        if (kind == 4) node->AddComponent<RowLayout>();
        window.nodes.push_back(node);
    }

    std::string Edit(int node, const char* attribute, const char* value) {
        std::string chosen = value ? value : "";
        // Drawn before Both, so that the two windows get the same value. Apart from pivot, the
        // only attribute passed without a value is self, which takes an alignment.
        if (!value) {
            chosen = attribute == std::string_view("pivot") ? Pick({"0", "0.5", "1 0", "0.5 0", "0.2 0.7"})
                                                            : Pick(kAlignments);
        }
        Both([&](Window& window) { window.RectAt(node)->Edit().Set(attribute, chosen); });
        return "set " + std::string(attribute) + "=\"" + chosen + "\" on " + std::to_string(node);
    }

    std::string ChangeLayout(int node) {
        const Handle<Layout> layout = m_Game.At(node)->GetComponent<Layout>();
        const int choice = Pick(4);
        // A node that has a layout loses it for choice 0 and otherwise has it switched on or off.
        // A node without one gets the type that the choice names.
        Both([&](Window& window) {
            const Handle<Node> target = window.At(node);
            if (const Handle<Layout> own = target->GetComponent<Layout>()) {
                if (choice == 0) return own->DestroyImmediate();
                return own->SetEnabled(!own->IsEnabled());
            }
            if (choice == 0) target->AddComponent<RowLayout>();
            if (choice == 1) target->AddComponent<ColumnLayout>();
            if (choice == 2) target->AddComponent<GridLayout>();
            if (choice == 3) target->AddComponent<Pile>();
        });
        return (layout ? "change the layout of " : "give a layout to ") + std::to_string(node);
    }

    // A layout puts its children back in their places, so only those that it does not place are moved by hand.
    std::string MoveByHand(int node) {
        const Handle<Node> parent = m_Game.At(node)->Parent();
        const Handle<Layout> layout = parent ? parent->GetComponent<Layout>() : nullptr;
        // Layouts that skip children leave out those switched off themselves and those that float.
        const bool isPlaced = m_Game.At(node)->IsActiveSelf() && !m_Game.RectAt(node)->GetPlacement().floats;
        // The move is refused if the parent's layout is enabled and places this node, either as an
        // ordinary child or because, like Pile, it takes in all children. A disabled layout does
        // not stand in the way.
        if (layout && layout->IsEnabled() && (isPlaced || !layout->SkipsChildren())) return "nothing";
        const Vector2 position(Pick(200) - 100, Pick(200) - 100);
        Both([&](Window& window) { window.RectAt(node)->SetAnchoredPosition(position); });
        return "move " + std::to_string(node) + " by hand";
    }

    // Both windows hang on the same screen, so one call changes both. The width runs from 800 to
    // 2399 and the height from 600 to 1399.
    std::string Resize() {
        const int width = 800 + Pick(1600), height = 600 + Pick(800);
        Screen::SetSize(width, height);
        return "make the screen " + std::to_string(width) + " by " + std::to_string(height);
    }

    std::string Destroy(int node) {
        for (Window* window : {&m_Game, &m_Scratch}) {
            const Handle<Node> doomed = window->At(node);
            // The list is cleared before the node dies, because a handle throws when used after
            // its object is gone. Erasing keeps the order of the rest, so the indices of the two
            // windows still agree.
            std::erase_if(window->nodes, [&](const Handle<Node>& each) { return each->IsChildOf(doomed); });
            doomed->DestroyImmediate();
        }
        return "destroy " + std::to_string(node);
    }

    Window& m_Game;
    Window& m_Scratch;
    // The fixed seed makes each run draw the same changes, so a failure comes back at the same
    // step.
    std::mt19937 m_Random{20};
};

// Every rectangle of the window laid out again as if nothing had been laid out before.
void LayOutFromScratch(const Window& window) {
    for (const Handle<Node>& node : window.nodes) node->GetComponent<RectTransform>()->Invalidate();
    window.root->GetComponent<RectTransform>()->Invalidate();
    window.root->GetComponent<RectTransform>()->UpdateLayout();
}

// After a full update, LastRect shows what that update stored. Otherwise GetRect has to be right
// with no layout of the window asked for beforehand. The anchored position is read only in the
// second way, and set to zero in the first so that it compares equal.
Reading Read(RectTransform& rect, bool isLaidOut) {
    const Rect box = isLaidOut ? rect.LastRect() : rect.GetRect();
    return {.min = box.Min(),
            .size = box.Size(),
            .position = rect.GetNode()->LocalPosition(),
            .anchored = isLaidOut ? Vector2(0) : rect.AnchoredPosition()};
}

TEST_F(CanvasLayoutChanges, EveryRectangleIsWhatALayoutFromScratchGives) {
    Window game{.root = Show("")}, scratch{.root = Show("")};
    Changes changes(game, scratch);
    // The reading order has its own generator, so the way the windows are read does not alter
    // which changes are drawn.
    std::mt19937 order(3);
    std::string history;
    for (int step = 0; step < 1500; ++step) {
        const std::string change = changes.MakeOne();
        history += std::to_string(step) + ": " + change + "\n";
        LayOutFromScratch(scratch);

        // The game reads its window either all at once, as a frame does, or node by node in any order.
        const bool isLaidOut = order() % 3 == 0;
        if (isLaidOut) game.root->GetComponent<RectTransform>()->UpdateLayout();
        // Built anew at each step because the number of nodes changes. The shuffle lets any node
        // be the first one read after a change, before its parent or siblings.
        std::vector<int> indices(game.nodes.size());
        std::iota(indices.begin(), indices.end(), 0);
        std::ranges::shuffle(indices, order);
        for (const int index : indices) {
            const Reading read = Read(*game.RectAt(index), isLaidOut);
            const Reading expected = Read(*scratch.RectAt(index), isLaidOut);
            // Stops at the first difference and prints every change so far, since the cause may
            // lie many steps back.
            ASSERT_EQ(read, expected) << "node " << index << " after\n" << history;
        }
    }
}

// A floating node is laid out on its own only where no layout takes it in with the others.
TEST_F(CanvasLayoutChanges, AFloatingNodeInALayoutOfAllChildrenGrowsWithWhatItHolds) {
    const Handle<Node> pile = Node::Create("Pile", Show(""));
    RectTransform::Of(pile)->Edit().Set("size", "300 hug");
    pile->AddComponent<Pile>();
    const Handle<Node> node = Node::Create("Floating", pile);
    // Filling the parent would tie this node's height to the pile, while the pile hugs its
    // children. The pile places the node by its wanted height instead.
    RectTransform::Of(node)->Edit().Set("anchor", "fill");
    const Handle<Text> text = node->AddComponent<Text>();
    text->SetText("Kelp");
    const float height = RectTransform::Of(node)->Size().y;

    text->SetText("Kelp\nCoral\nSponges");
    // Three lines must stand more than twice as high as the one before; the pile holds nothing
    // else, so its height is the same.
    EXPECT_GT(RectTransform::Of(node)->Size().y, 2 * height);
    EXPECT_EQ(RectTransform::Of(pile)->Size().y, RectTransform::Of(node)->Size().y);
}

}  // namespace
}  // namespace Platform
