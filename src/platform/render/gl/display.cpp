/*
 * Runs the window and its OpenGL ES context through SDL. PumpEvents empties SDL's queue and
 * Deliver hands each event to Input, Screen or Engine, with y turned to run upwards. Present is
 * hooked to the engine's draw phase and shows a frame in the window, while Capture paints on
 * request and reads the pixels back. Both reach the device through ms_Open, which is set only
 * while a Display exists.
 */
#include "platform/render/display.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/gl/frame_painter.h"

namespace Platform {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};

// FeedKey drops keys that are not listed here; typed characters arrive separately as
// SDL_TEXTINPUT.
const std::map<SDL_Keycode, Key> kKeys{
    {SDLK_F10, Key::F10},       {SDLK_F12, Key::F12},        {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

glm::ivec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// `what` completes the sentence: "open a window" gives "cannot open a window: " and SDL's reason.
void Require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

// Once started, the driver stays for the life of the process: unloading it loses memory that it never frees.
void StartVideo(Display::Mode mode) {
    // A later Display therefore keeps the driver that the first one chose, whatever its own mode.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    const bool isOffscreen = mode == Display::Mode::Offscreen;
    // Deliver handles fingers itself; without this SDL would report a touch a second time as a
    // mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With "1" SDL leaves SIGINT and SIGTERM to the process; with "0" it turns them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // Left to itself, SDL falls back to a driver that shows nothing.
    const char* visible = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // The override beats an SDL_VIDEODRIVER set in the environment, so offscreen stays offscreen;
    // the default priority lets that variable win for a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : visible,
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");

    // These take effect when a window and its context are created, so they must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr color : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(color, 8);
    Require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL ES");
}

void FeedKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Input::FeedKey(Key::Paste);
    const auto key = kKeys.find(event.keysym.sym);
    // A held Escape counts once, while other keys repeat as long as they are held.
    if (key != kKeys.end() && !(event.repeat && key->second == Key::Escape)) Input::FeedKey(key->second);
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // Keeps touch screens only; a touchpad's fingers are not places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions from the top left. On a screen of 800 by 600, (0.25,
    // 0.25) becomes (200, 450).
    Input::FeedFinger(static_cast<int>(event.fingerId), phase, Vector2(event.x, 1 - event.y) * Vector2(ScreenSize()));
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vector2 position) {
    // Without this test the middle and side buttons would pass as the right one.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    Input::FeedMouseButton(button, event.state == SDL_PRESSED, position);
}

void FollowWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(event.data1, event.data2);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocused(false);
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Engine::SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED) Engine::SetPaused(false);
}

void Deliver(const SDL_Event& event) {
    // Turns SDL's rows, counted from the top, into rows from the bottom: at height 600, row 0
    // becomes 599 and row 599 becomes 0.
    const auto fromBottom = [](int x, int y) { return Vector2(x, Screen::Height() - 1 - y); };
    switch (event.type) {
        case SDL_QUIT:
            return Engine::Quit();
        case SDL_WINDOWEVENT:
            return FollowWindow(event.window);
        case SDL_MOUSEMOTION:
            return Input::FeedMouseMove(fromBottom(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FeedMouseButton(event.button, fromBottom(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            return FeedFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return FeedFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return FeedFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
            return FeedKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        default:
            return;  // The game has no use for the others.
    }
}

}  // namespace

// Members are destroyed in reverse order, so the painter goes first, then the context, then the
// window. Keep this order: the painter's OpenGL objects can be deleted only while their context
// exists.
struct Display::Device {
    Device(Mode mode, const std::string& title) : mode(mode) {
        StartVideo(mode);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                      Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
        Require(window != nullptr, "open a window");
        SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
        context.reset(SDL_GL_CreateContext(window.get()));
        Require(context != nullptr, "start OpenGL ES 3");
        // The painter is optional so that its construction can wait for the context.
        painter.emplace();
    }

    Mode mode;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<FramePainter> painter;
};

const Engine::Hook Display::ms_PresentHook(Engine::Phase::Draw, Display::Present);

Display::Display(Mode mode, const std::string& title) : m_Device(std::make_unique<Device>(mode, title)) {
    // Reached only when the device was built in full; if that throws, ms_Open stays as it was.
    ms_Open = m_Device.get();
}

Display::~Display() {
    ms_Open = nullptr;
    // The device must go before ForgetAll, or the painter's objects would take themselves for lost
    // and skip their deletion. Textures and meshes that live on are marked lost afterwards, and
    // Bind remakes them in the next context.
    m_Device.reset();
    DeviceObject::ForgetAll();
}

bool Display::IsOpen() {
    return ms_Open != nullptr;
}

void Display::Present() {
    // Runs in each draw phase, so it must return quietly when there is no Display or only an
    // offscreen one.
    if (!ms_Open || ms_Open->mode != Mode::Window) return;
    if (SDL_GetWindowFlags(ms_Open->window.get()) & SDL_WINDOW_MINIMIZED) return;
    ms_Open->painter->Paint(ScreenSize(), !FramePainter::IsSoftware());
    ms_Open->painter->CopyToWindow();
    SDL_GL_SwapWindow(ms_Open->window.get());
}

Bitmap Display::Capture(const Camera* only, bool smoothEdges) {
    if (!ms_Open) return Bitmap(Screen::Width(), Screen::Height(), Pixel::From(Water().below));
    // Paints afresh instead of reading the window, so it works in both modes and shows nothing to
    // the user.
    ms_Open->painter->Paint(ScreenSize(), smoothEdges, only);
    return ms_Open->painter->ReadPixels();
}

void Display::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event);
}

}  // namespace Platform
