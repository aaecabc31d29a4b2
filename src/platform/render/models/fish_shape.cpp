// The <fish> element: a body one unit long whose nose points along z, with its fins.
#include <cmath>

#include "platform/render/models/fish_skin.h"
#include "platform/render/models/shapes.h"
#include "platform/render/noise.h"

namespace Platform::Shapes {
namespace {

constexpr float kNoseZ = 0.5f;

// Fins are laid out like the skin: x behind the nose, y above the spine.
Vector3 OnSide(float behindNose, float y, float x = 0) {
    // The nose, at 0, lands on z 0.5 and the body's end, at 1, on z -0.5.
    return {x, y, kNoseZ - behindNose};
}

// The sculptor is taken by value, so the change of finish below does not reach the caller's.
void AddBody(const FishBody& body, const FishSkin& skin, Sculptor sculptor) {
    const int rings = sculptor.Segments(sculptor.Segments(8));
    const int sides = sculptor.Segments(8);
    // The first row puts all its points in one place just behind the body, which closes the tail
    // end.
    PointGrid grid(1, std::vector<Vector3>(sides, OnSide(1.01f, 0)));
    // Rings run from the tail to the nose. With 8 of them, ring 4 lies at 0.5 to the power 1.6,
    // about 0.33, so half of the rings share the front third.
    for (int ring = rings; ring >= 0; --ring) {
        // The head curves most, so it gets the most rings.
        const float behindNose = std::pow(static_cast<float>(ring) / static_cast<float>(rings), 1.6f);
        const float fullness = body.Fullness(behindNose);
        // The body thins towards the tail: the last factor is 0.94 halfway along and 0.5 at the
        // end.
        const float halfWidth = body.width / 2 * fullness * (1 - 0.5f * std::pow(behindNose, 3.0f));
        auto& row = grid.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = kFullTurn * static_cast<float>(side) / static_cast<float>(sides);
            row.push_back(
                OnSide(behindNose, body.HalfHeight(behindNose) * std::cos(angle), halfWidth * std::sin(angle)));
        }
    }
    // Keeps glow and motion but drops the colour, which Fish has set to that of the fins; the body
    // gets its colours from the skin.
    sculptor.finish = {.glow = sculptor.finish.glow, .motion = sculptor.finish.motion};
    // Undoes OnSide to find a point's place on the skin. x is left out, so both flanks show the
    // same picture.
    sculptor.AddSurface(grid, {.uvAt = [&](const Vector3& point) { return skin.UvAt({kNoseZ - point.z, point.y}); }});
}

// Spans a fin between its roots and its rim; `edgeAt` gives both for a share from 0 to 1 along it.
void AddFin(Sculptor& sculptor, int coarseRays, const std::function<std::array<Vector3, 2>(float)>& edgeAt) {
    const bool isFine = sculptor.Segments(1) > 1;
    const int rays = isFine ? coarseRays * 3 : coarseRays;
    // The fine rows crowd towards the rim; a coarse fin has only its root and its rim.
    const std::vector<float> reaches = isFine ? std::vector<float>{0, 0.5f, 0.8f, 1} : std::vector<float>{0, 1};
    PointGrid grid(reaches.size());
    for (int ray = 0; ray <= rays; ++ray) {
        const auto [root, rim] = edgeAt(static_cast<float>(ray) / static_cast<float>(rays));
        for (std::size_t row = 0; row < reaches.size(); ++row) grid[row].push_back(glm::mix(root, rim, reaches[row]));
    }
    // A fin is a single sheet, and meshes are drawn with their back faces culled, so it needs both
    // sides.
    sculptor.AddSurface(grid, {.closed = false, .twoSided = true});
}

void AddTail(const Recipe& recipe, const FishBody& body, Sculptor& sculptor) {
    const float length = recipe.Number("length", 0.3f);
    const float spread = recipe.Number("spread", 0.4f);
    const float fork = recipe.Number("fork", 0.4f);
    const float lift = recipe.Number("lift", 0);
    AddFin(sculptor, 6, [&](float share) {
        const float across = share * 2 - 1;
        const float lobe = 1 + lift * across;
        // A positive fork cuts into the middle: 0.4 leaves 0.6 of the length there and all of it
        // at the tips, so a length of 0.3 ends at 1.15 and 1.27 behind the nose. A negative one
        // shortens the tips instead and rounds the tail.
        const float notch = fork > 0 ? 1 - fork * (1 - std::pow(std::abs(across), 1.4f)) : 1 + fork * across * across;
        const float rounded = fork > 0 ? across : std::sin(across * 1.7f);
        // The root starts at 0.95, inside the body, so that no gap shows where they join.
        return std::array{OnSide(0.95f, across * body.HalfHeight(1)),
                          OnSide(0.97f + length * notch * lobe, rounded * spread / 2 * lobe)};
    });
}

// `direction` is 1 on the back and -1 under the belly.
void AddRidgeFin(const Recipe& recipe, const FishBody& body, Sculptor& sculptor, float direction) {
    const Vector2 span = recipe.Pair("span", direction > 0 ? Vector2(0.28f, 0.85f) : Vector2(0.58f, 0.86f));
    const float height = recipe.Number("height", 0.12f);
    const float sweep = recipe.Number("sweep", 0.1f);
    const float crest = recipe.Number("crest", 0.4f);
    const float sharp = recipe.Number("sharp", 0.5f);
    AddFin(sculptor, 4, [&](float share) {
        // Half of the rays lie on each side of the crest, so that one of them always reaches it.
        const float fromCrest = share * 2 - 1;
        // Maps -1, 0 and 1 to the front end, the crest and the back end: with crest 0.4 they
        // become 0, 0.4 and 1.
        const float along = crest + fromCrest * (fromCrest < 0 ? crest : 1 - crest);
        // The rise is 0 at both ends and 1 at the crest. Halfway, a round fin has 0.87 and a sharp
        // one 0.44.
        const float rise =
            std::lerp(std::sqrt(1 - fromCrest * fromCrest), std::pow(1 - std::abs(fromCrest), 1.2f), sharp);
        const float behindNose = std::lerp(span.x, span.y, along);
        const float back = body.HalfHeight(behindNose);
        // The root sits at 0.8 of the back's height and the rim starts at 0.97, so the fin grows
        // out of the body.
        return std::array{OnSide(behindNose, direction * back * 0.8f),
                          OnSide(behindNose + sweep * rise, direction * (back * 0.97f + height * rise))};
    });
}

void AddSideFins(const Recipe& recipe, const FishBody& body, Sculptor& sculptor) {
    const float behindNose = recipe.Number("root", 0.36f);
    const float length = recipe.Number("length", 0.2f);
    const float breadth = recipe.Number("breadth", 0.9f);
    const float droop = recipe.Number("droop", 0.4f);
    const float out = recipe.Number("out", 0.7f);
    for (const float side : {-1.0f, 1.0f}) {
        // At the default root the body reaches about 0.466 of its width at this height, so 0.44
        // starts the fin just under the surface.
        const Vector3 root = OnSide(behindNose, -0.3f * body.HalfHeight(behindNose),
                                    side * 0.44f * body.width * body.Fullness(behindNose));
        const Vector3 heading = glm::normalize(Vector3(side * out, -droop, -1));
        // This comes out reversed on the other side of the body, but the outline is the same in
        // both directions, so the fins still mirror each other.
        const Vector3 across = glm::normalize(glm::cross(heading, Vector3(side, out, 0)));
        AddFin(sculptor, 2, [&](float share) {
            const float offset = share * 2 - 1;
            const Vector3 rim =
                heading * (1 - 0.35f * offset * offset) + across * std::sin(offset * 1.6f) * breadth / 3.0f;
            return std::array{root + across * offset * length * 0.12f, root + rim * length};
        });
    }
}

}  // namespace

// Marks have to reach the skin before it is copied for painting, and the finish must have its fin
// colour and swim before the parts copy it.
void Fish(const Recipe& recipe, Sculptor& sculptor) {
    const FishBody body{.height = recipe.Number("height", 0.5f),
                        .width = recipe.Number("width", 0.26f),
                        .peak = recipe.Number("peak", 0.4f),
                        .nose = recipe.Number("nose", 0.58f),
                        .waist = recipe.Number("waist", 0.25f)};
    // Read before the fins' colour replaces it below; it also stands in for a back, belly or fins
    // without a colour.
    const Vector3 side = sculptor.finish.color;
    FishSkin skin(body, recipe.Colour("back").value_or(side), side, recipe.Colour("belly").value_or(side));
    sculptor.finish.color = recipe.Colour("fins").value_or(side);
    sculptor.finish.motion.x = recipe.Number("swim", 0.075f);

    for (const Recipe& part : recipe.Children()) {
        if (!skin.AddMark(part)) {
            // Each fin works on a copy, so what it adopts from its own element does not carry over
            // to the next part.
            Sculptor fin = sculptor;
            fin.Adopt(part);
            const std::string kind = part.Kind();
            if (kind == "tail") {
                AddTail(part, body, fin);
            } else if (kind == "dorsal" || kind == "ventral") {
                AddRidgeFin(part, body, fin, kind == "dorsal" ? 1 : -1);
            } else if (kind == "pectorals") {
                AddSideFins(part, body, fin);
            } else {
                part.Fail("not a part of a fish");
            }
        }
        // Comes after the part's builder, which has to have read its attributes by then.
        part.CheckAllRead();
    }
    skin.AddFace(recipe);
    AddBody(body, skin, sculptor);
    // The skin is captured by value, as the painting happens later, when this function's own skin
    // is gone.
    sculptor.SetSkin([skin] { return skin.Paint(); });
}

}  // namespace Platform::Shapes
