// Panels that are not kept anywhere: a component that is also a GuiPanel has OnGUI called once in every frame, after
// the layout, and there draws its controls with the calls of Gui. The controls of one panel stand one under the
// other from the top left corner of the screen; a button reports a press in the pass in which the pointer comes down
// on it. What a pass drew is painted over everything else until the next pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class DrawList;

class GuiPanel {
public:
    GuiPanel();
    GuiPanel(const GuiPanel&);
    GuiPanel& operator=(const GuiPanel&) = default;
    virtual ~GuiPanel();

    // Called only while the component is active and enabled.
    virtual void OnGUI() = 0;
};

class Gui {
public:
    // 0 for a width or a height: as wide as the text asks, as high as a line.
    static void Space(float pixels);
    static void Label(const std::string& text, float width = 0, float height = 0);
    static bool Button(const std::string& text, float width = 0, float height = 0);
    // Cells in rows of `columns`, sharing `width`; gives back the cell pressed in this pass, else `selected`.
    static int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, float width = 0,
                             float height = 0);

    // Runs every panel once. The engine calls it in each frame.
    static void RunPass();

    // What the last pass drew, in screen pixels from the bottom left corner.
    struct Control {
        enum class Kind { Label, Button, Cell, SelectedCell };
        Kind kind;
        Rect rect;
        std::string text;
    };
    static const std::vector<Control>& DrawnControls();
    // The frontmost control of the last pass that reads exactly so.
    static std::optional<Rect> FindControl(const std::string& text);
};

// Paints what the last pass drew; the canvas calls it after its own picture.
void PaintImmediateGui(DrawList& list);

}  // namespace Platform
