// Uses the screen as a person does: it looks, taps, drags and types, and lets frames go by. Whatever cannot be done
// throws, with the reason, and so ends the test.
//
// A path such as "UIShopWindow/List/Cell[2]/Buy" names nodes at any depth below each other. "(Clone)" is ignored,
// active nodes are preferred, and [2] is the third of that name.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Platform {
class Display;
}  // namespace Platform

namespace Testing {

using namespace std::chrono_literals;
using Platform::Handle;
using Platform::Node;
using Platform::Vector2;

class ScreenDriver {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr float kFrameSeconds = 1.0f / 30;

    explicit ScreenDriver(Platform::Engine& engine);
    // `step` runs one frame of kFrameSeconds.
    explicit ScreenDriver(std::function<void()> step);
    ~ScreenDriver();

    // Time.
    void Step(int frames = 1);
    void Wait(Duration duration);
    void WaitUntil(const std::string& what, const std::function<bool()>& isDone, Duration most = 10s);
    void WaitFor(const std::string& path, Duration most = 10s);
    void WaitUntilGone(const std::string& path, Duration most = 10s);
    // Jumps the calendar, then lets the timers that tick once a second notice.
    void SkipTime(Duration duration);

    // Looking. A node is shown when it is active, not transparent, and at least partly on the screen.
    Handle<Node> TryFind(const std::string& path) const;
    Handle<Node> Find(const std::string& path) const;
    template <class T>
    Handle<T> Get(const std::string& path) const {
        return Find(path)->GetComponentInChildren<T>(true);
    }
    bool IsShown(const std::string& path) const;
    bool CanTap(const std::string& path) const;
    Vector2 PositionOf(const std::string& path) const;
    // The texts shown at or below the node, or anywhere for an empty path, without their tags.
    std::vector<std::string> Texts(const std::string& path = {}) const;
    // The first of them; waits a little for the node to be shown.
    std::string Text(const std::string& path);
    // Whether some shown text contains these words.
    bool Sees(const std::string& words) const;
    // The paths of the shown texts that do not fit their boxes.
    std::vector<std::string> CutTexts() const;

    // Acting. A target gets a few seconds to be shown, uncovered and interactable, as its window may still be opening.
    void Tap(const std::string& path);
    void Tap(const Handle<Node>& node);
    // Taps the frontmost text that reads exactly so.
    void TapText(const std::string& text);
    void TapAt(Vector2 screen);
    // Drags the sea floor until the field object's node stands near the middle of the screen.
    void BringIntoView(const Handle<Node>& node);
    // Brings the field object into view, then taps `offset` from it. The field grows with the screen's height, so
    // the offset is in pixels of a screen 720 high and grows with it: it lands on the same spot of the object.
    void TapInTheField(const Handle<Node>& node, Vector2 offset = Vector2(0, 60));
    // Taps the point nearest `around`, in growing rings, that no window covers and where `picks` holds: for a thing
    // that the game finds by its own shape, which no fixed offset from its position meets on every screen. Whether
    // there was such a point.
    bool TapWhere(Vector2 around, const std::function<bool(Vector2 screen)>& picks);
    void Hold(const std::string& path, Duration duration);
    // Offsets and positions are pixels, y upwards. The finger rests before it lifts, so nothing is flung.
    void Drag(const std::string& path, Vector2 offset, Duration duration = 0.3s);
    void DragOnto(const std::string& path, const std::string& targetPath);
    void DragOnto(const std::string& path, Vector2 target);
    void DragBetween(Vector2 from, Vector2 to, Duration duration = 0.3s);
    // Wheels through the list, from its start, until the condition holds.
    void ScrollUntil(const std::string& listPath, const std::function<bool()>& isThere);
    // Spreads two fingers to `factor` times their distance.
    void Pinch(Vector2 centre, float factor);
    void Twist(Vector2 centre, float degrees);
    // Moves two fingers together.
    void Tilt(Vector2 centre, float pixelsUp);
    // Taps the input field and replaces its text.
    void Type(const std::string& path, const std::string& text);
    void Back();

    // The parts of a gesture, for one that looks at the screen in between.
    void Press(const std::string& path);
    void PressAt(Vector2 screen);
    void MoveTo(Vector2 screen, Duration duration = 0.3s);
    void Release();

    // Under `./check --screens`, saves a picture in build/screens. Each window that opens gets one by itself.
    void Screenshot(const std::string& name);

private:
    Vector2 AwaitTapPoint(const std::string& what, const std::function<Handle<Node>()>& find);
    void MoveTwoFingers(const std::function<std::pair<Vector2, Vector2>(float progress)>& fingersAt);
    void PictureNewWindows(int leastFramesShown);

    std::function<void()> m_Step;
    Vector2 m_Finger{0};
    int m_PictureCount = 0;
    // Opened for the first picture and kept, so that each picture does not send the whole scene to it again.
    std::unique_ptr<Platform::Display> m_Display;
    // For how many frames each window has been shown; -1 once it has its picture.
    std::map<std::string, int> m_WindowAges;
};

}  // namespace Testing
