// A fish's side, painted from the marks in its model. Points are (distance behind the nose, height above the spine)
// in body lengths.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/models/recipe.h"
#include "platform/render/texture.h"

namespace Platform {

// The outline of a body one unit long.
struct FishBody {
    // From 0 at the nose to 1 at the deepest point, and down to the waist at the tail.
    float Fullness(float behindNose) const;
    float HalfHeight(float behindNose) const { return Fullness(behindNose) * height / 2; }

    float height;
    float width;
    float peak;   // where the body is deepest
    float nose;   // 0.5 is round, 1 is pointed
    float waist;  // the share of the height left at the tail
};

class FishSkin {
public:
    FishSkin(const FishBody& body, const Vector3& back, const Vector3& side, const Vector3& belly);

    // False when the element is not a mark.
    bool AddMark(const Recipe& recipe);
    void AddFace(const Recipe& fish);
    Vector2 UvAt(Vector2 point) const;
    Bitmap Paint() const;

private:
    using Distance = std::function<float(float x, float y)>;  // negative inside the mark

    struct Mark {
        Distance distance;
        Vector3 color;
        float blur = 0;
    };

    Distance Band(const Recipe& recipe) const;
    Distance Line(const Recipe& recipe) const;
    Distance Spots(const Recipe& recipe) const;
    Vector3 ColorAt(float x, float y) const;

    FishBody m_Body;
    Vector3 m_Back;
    Vector3 m_Side;
    Vector3 m_Belly;
    std::vector<Mark> m_Marks;
};

}  // namespace Platform
