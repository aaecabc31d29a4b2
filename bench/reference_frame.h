// A bare frame to set the game's frames against: a plain loop that steers swimmers toward waypoints and turns them,
// and moves objects, with nothing of the engine or the game around it. Timed beside a game's frame on the same
// machine at the same moment, it turns the frame's time into a ratio that carries from one machine to another.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Bench {

class ReferenceFrame {
public:
    ReferenceFrame(int swimmers, int objects);

    // Runs one frame and gives how many milliseconds it took.
    double Time();

private:
    struct Swimmer {
        Platform::Vector3 position;
        Platform::Quaternion rotation;
        Platform::Vector3 waypoint;
        unsigned arrivals = 0;
    };
    struct Object {
        Platform::Vector3 rest;
        Platform::Vector3 position;
    };

    void Step();
    void Steer(Swimmer& swimmer, unsigned index) const;

    std::vector<Swimmer> m_Swimmers;
    std::vector<Object> m_Objects;
    int m_Frame = 0;
};

}  // namespace Bench
