/*
 * Runs the registered panels in each frame and keeps the controls they draw for painting and
 * lookup. One shared PassState ties it together: RunPass gathers the new presses and calls OnGUI,
 * and the calls of Gui made there take the next place, record the control and test it against
 * those presses. Hits are therefore known while the control is being drawn, without waiting for a
 * later event. Painting comes afterwards and reads the recorded list.
 */
#include "platform/canvas/immediate_gui.h"

#include <algorithm>

#include "platform/canvas/canvas_element.h"
#include "platform/canvas/text/text_block.h"
#include "platform/canvas/text/text_layout.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

constexpr float kLineHeight = 48;
constexpr float kPadding = 16;
constexpr float kGap = 4;

struct PassState {
    // Not owned; a panel enters and leaves through its constructor and destructor.
    std::vector<GuiPanel*> panels;
    std::vector<Gui::Control> drawn;
    // Only touches that began in this frame, so a finger held down does not press again.
    std::vector<Vector2> presses;
    float top = 0;  // from the screen's top edge, downwards
    bool isRunning = false;
};

PassState& State() {
    // Made on first use, so that a panel constructed during static initialization already finds
    // the list.
    static PassState state;
    return state;
}

TextFormat FormatOfControls() {
    TextFormat format;
    format.size = 26;
    format.wrap = false;
    return format;
}

float WidthOf(const std::string& text) {
    return TextLayout::Measure(RichText::Literal(text), FormatOfControls()).x + 2 * kPadding;
}

// The next rectangle below what the panel drew so far.
Rect Place(float width, float height) {
    // `top` counts downwards but rectangles count y upwards. On a screen 1000 high the first line
    // lies at y = 952; with the gap `top` becomes 52, and the next lies at 900.
    PassState& state = State();
    const float h = height > 0 ? height : kLineHeight;
    const Rect rect{0, static_cast<float>(Screen::Height()) - state.top - h, width, h};
    state.top += h + kGap;
    return rect;
}

bool IsPressed(const Rect& rect) {
    return std::ranges::any_of(State().presses, [&](Vector2 point) { return rect.Contains(point); });
}

void Record(Gui::Control::Kind kind, const Rect& rect, const std::string& text) {
    // Calls made outside a pass leave the list as it was.
    if (State().isRunning) State().drawn.push_back({kind, rect, text});
}

void PaintGui(DrawList& list) {
    // Controls are in plain screen pixels, so a transform or clip left by earlier painting must
    // not apply.
    list.SetTransform(Matrix4(1));
    list.SetClip(std::nullopt);
    for (const Gui::Control& control : State().drawn) {
        using Kind = Gui::Control::Kind;
        if (control.kind != Kind::Label) {
            const Color fill = control.kind == Kind::SelectedCell ? Color{0.35f, 0.55f, 0.85f, 0.95f}
                                                                  : Color{0.15f, 0.18f, 0.24f, 0.85f};
            list.AddBox(control.rect, {.top = fill,
                                       .bottom = fill * Color{0.8f, 0.8f, 0.8f, 1},
                                       .radius = 6,
                                       .borderWidth = 1,
                                       .borderColor = {1, 1, 1, 0.5f}});
        }
        TextBlock block;
        block.SetContent(RichText::Literal(control.text));
        block.EditStyle().format = FormatOfControls();
        if (control.kind == Kind::Label) block.EditStyle().format.align = {0, 0.5f};
        block.SetColor({1, 1, 1, 1});
        Rect inner = control.rect;
        if (control.kind == Kind::Label) {
            // A label has no box, so its text is moved in by only half the padding, on the left;
            // the maximum keeps a very narrow label from getting a negative width.
            inner.x += kPadding / 2;
            inner.width = std::max(0.0f, inner.width - kPadding / 2);
        }
        block.Paint({.list = list, .rect = control.rect, .inner = inner, .shade = {}, .pixelsPerUnit = 1});
    }
}

// Constructing this object is what ties RunPass to the layout phase.
const Engine::Hook kGuiPass(Engine::Phase::Layout, Gui::RunPass, 100);

}  // namespace

GuiPanel::GuiPanel() {
    State().panels.push_back(this);
}

// A copy has an address of its own and must register it, hence the call of the default
// constructor. Assignment needs nothing, as both panels are already listed.
GuiPanel::GuiPanel(const GuiPanel&) : GuiPanel() {}

GuiPanel::~GuiPanel() {
    std::erase(State().panels, this);
}

void Gui::Space(float pixels) {
    // Comes on top of the gap that Place leaves: 10 pixels after a control make 14.
    State().top += pixels;
}

void Gui::Label(const std::string& text, float width, float height) {
    const Rect rect = Place(width > 0 ? width : WidthOf(text), height);
    Record(Control::Kind::Label, rect, text);
}

bool Gui::Button(const std::string& text, float width, float height) {
    const Rect rect = Place(width > 0 ? width : WidthOf(text), height);
    Record(Control::Kind::Button, rect, text);
    return State().isRunning && IsPressed(rect);
}

int Gui::SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, float width, float height) {
    // Takes no room and keeps the selection; it also keeps the column count from being a zero
    // divisor below.
    if (texts.empty() || columns < 1) return selected;
    // Rounds up: 7 texts in 3 columns need 3 rows.
    const int rows = (static_cast<int>(texts.size()) + columns - 1) / columns;
    float cellWidth = width / static_cast<float>(columns);
    if (width <= 0) {
        // Without a given width, all cells are as wide as the widest text needs.
        cellWidth = 0;
        for (const std::string& text : texts) cellWidth = std::max(cellWidth, WidthOf(text));
    }
    const float rowHeight = height > 0 ? height / static_cast<float>(rows) : kLineHeight;
    const Rect area = Place(cellWidth * static_cast<float>(columns), rowHeight * static_cast<float>(rows));
    int chosen = selected;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        // Index 4 in 3 columns falls into column 1 of row 1; the + 1 is there because a rectangle
        // starts at its bottom edge.
        const Rect cell{area.x + cellWidth * static_cast<float>(i % columns),
                        area.Max().y - rowHeight * static_cast<float>(i / columns + 1), cellWidth, rowHeight};
        // Marks the selection that was passed in, so a cell pressed now looks selected from the
        // next pass on, once the caller hands the result back.
        Record(i == selected ? Control::Kind::SelectedCell : Control::Kind::Cell, cell, texts[i]);
        if (State().isRunning && IsPressed(cell)) chosen = i;
    }
    return chosen;
}

void Gui::RunPass() {
    PassState& state = State();
    state.drawn.clear();
    state.presses.clear();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) state.presses.push_back(touch.position);
    }
    // A panel may make or destroy others while it draws.
    const std::vector<GuiPanel*> panels = state.panels;
    for (GuiPanel* panel : panels) {
        // The pointer may be dangling by now, so it is looked up in the live list before it is
        // used. A panel made during the pass is not in the copy and first runs in the next one.
        if (std::ranges::find(state.panels, panel) == state.panels.end()) continue;
        const auto* component = dynamic_cast<const Component*>(panel);
        // A panel that is no component has no such state and runs regardless.
        if (component && !component->IsActiveAndEnabled()) continue;
        // Each panel starts again at the top edge, so the controls of two panels can overlap.
        state.top = 0;
        state.isRunning = true;
        // The analyzer takes a panel that is no component for a null one.
        panel->OnGUI();  // NOLINT(clang-analyzer-core.CallAndMessage)
        state.isRunning = false;
    }
}

const std::vector<Gui::Control>& Gui::DrawnControls() {
    // The reference shows the live list, which the next pass clears and refills.
    return State().drawn;
}

std::optional<Rect> Gui::FindControl(const std::string& text) {
    const auto& drawn = State().drawn;
    // Searches backwards, since later controls are painted over earlier ones.
    const auto found = std::ranges::find_if(drawn.rbegin(), drawn.rend(),
                                            [&](const Control& control) { return control.text == text; });
    if (found == drawn.rend()) return std::nullopt;
    return found->rect;
}

void PaintImmediateGui(DrawList& list) {
    PaintGui(list);
}

}  // namespace Platform
