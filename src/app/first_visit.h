// A new guest's first visit, played by the program itself so that a machine can see the game start: it answers the
// title's questions with the buttons that a new guest taps, and asks the program to quit once the field is built.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace App {

class FirstVisit {
public:
    FirstVisit();
    // Once a frame, after the input of the display.
    void Frame();
    bool HasReachedTheField() const { return m_HasReachedTheField; }

private:
    Platform::Handle<Platform::Node> Target() const;

    // The title's questions in the order that it asks them, each answered by a button named by its window and its own
    // name.
    std::vector<std::string> m_Answers;
    size_t m_Next = 0;
    int m_FramesShown = 0;
    bool m_IsPressing = false;
    bool m_HasReachedTheField = false;
};

}  // namespace App
