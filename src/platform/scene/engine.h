// One run of the program. While an Engine exists there is a world of scenes, and each Step moves it on by a frame.
// Its end quits the game and forgets everything that is not on disk.
#pragma once

namespace Platform {

class Engine {
public:
    // The points in a frame at which the engine's modules work, in their order.
    enum class Phase {
        Input,      // After scenes have loaded and new components have started.
        Physics,    // After each fixed update.
        Animation,  // After the updates and the routines, before the late updates.
        Layout,     // After the late updates.
        Draw,       // Before the routines that wait for the end of the frame, and before destruction.
    };

    // Lets a module join the frame without the engine knowing of it:
    //     const Engine::Hook kAnimate(Engine::Phase::Animation, AdvanceAnimators);
    // Within a phase the lower order comes first.
    struct Hook {
        Hook(Phase phase, void (*work)(), int order = 0);
    };

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void Step(float seconds = 1.0f / 30);

    static void SetFocused(bool hasFocus);
    static void SetPaused(bool isPaused);

    // Asks the frame loop to end after this frame.
    static void Quit();
    static bool WantsToQuit();
};

}  // namespace Platform
