/*
 * Tests cameras, the render queue, materials, particles, shots, models, icons and finished
 * pictures against values that can be worked out by hand. A test places components on fresh nodes
 * and, where time matters, steps the engine in fixed frames. It then reads the result from the
 * component itself, from a RenderQueue collected for a camera's view, or from the pixels of a
 * picture. The last two tests open an offscreen Display first, because they capture whole frames;
 * the queue tests stop at the collected batches and instances and draw nothing.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/assets/resources.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/models/model_library.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_processing.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

// GoogleTest constructs this fixture anew for each test, so every test runs with an Engine of its
// own that lives until the test body has ended.
class Render : public testing::Test {
protected:
    // The position is set before the component is added, so hooks that run on adding already find
    // the node in its place.
    template <class T>
    static Handle<T> Place(Vector3 position = {}) {
        const Handle<Node> node = Node::Create("Node");
        node->SetPosition(position);
        return node->AddComponent<T>();
    }

    // The mesh is assigned after the renderer was added. The handle is returned so that a test can
    // still disable it, move it to another layer or change its material.
    static Handle<MeshRenderer> Show(const std::string& model, Vector3 position) {
        const auto renderer = Place<MeshRenderer>(position);
        renderer->mesh = Mesh::Find(model);
        return renderer;
    }

    // Converts seconds to whole frames of 0.05 s: 0.4 s makes 8 steps and 2.2 s makes 44. Rounding
    // instead of truncating keeps a product just below a whole number from losing a frame.
    void Run(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 20); ++frame) engine.Step(0.05f);
    }

    Engine engine;
};

// Sends one point through the separate conversions and demands that they agree, once in
// perspective and once orthographically, for a camera that is both moved and turned.
TEST_F(Render, ScreenPointsRaysAndTheScreenMatrixAgree) {
    const auto camera = Place<Camera>({3, 10, -20});
    camera->GetNode()->SetEulerAngles({30, 20, 0});
    const Vector3 point{9, 1, -2};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Vector4 projected = camera->WorldToScreenMatrix() * Vector4(point, 1);
        // The ray is measured from its own origin, not from the camera's position, so the check
        // also holds for the orthographic camera, whose rays need not start at one common point.
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
        // The matrix yields homogeneous coordinates, so x and y are comparable with the screen
        // point only after the division by w.
        EXPECT_LT(Distance(Vector2(projected) / projected.w, Vector2(screen)), 0.01f);
        EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 1e-3f);
    }
    // The loop leaves the camera orthographic. A point 5 up in the camera's own space lands on the
    // upper edge, viewport y = 1, so half the view is 5 high; z stays the distance ahead, 7.
    const Vector3 upperRight = camera->WorldToViewportPoint(camera->GetNode()->TransformPoint({1, 5, 7}));
    EXPECT_GT(upperRight.x, 0.5f);
    EXPECT_NEAR(upperRight.y, 1, 1e-4f);
    EXPECT_NEAR(upperRight.z, 7, 1e-4f);
}

// Negating all three angles gives the inverse turn only when a single one is set, as its callers
// do. For 25 degrees about x the quaternions hold w = 0.976 and x = 0.216 or -0.216.
void TurnAsMirrors(Camera& one, Camera& other, const Vector3& angles) {
    one.GetNode()->SetEulerAngles(angles);
    other.GetNode()->SetEulerAngles(-angles);
}

// Labels project through the same camera over and over, but each projection must be that of the camera as it is now.
TEST_F(Render, AViewportPointFollowsEachCameraAsItTurnsAndZooms) {
    // The cameras differ in place, turn and field of view from the start, so a projection kept for
    // one gives a visibly wrong result for the other.
    const auto nearer = Place<Camera>({0, 2, -10});
    const auto farther = Place<Camera>({5, 0, -30});
    farther->GetNode()->SetEulerAngles({0, -10, 0});
    farther->fieldOfView = 40;
    const Vector3 point{1, 3, 6};
    // Where the point lies on the screen, worked out afresh.
    const auto expected = [&](const Camera& camera) {
        const Node& node = *camera.GetNode();
        // The conjugate of a unit quaternion is its inverse, so this carries the point into the
        // camera's own axes, with z as its depth.
        const Vector3 local = glm::conjugate(node.Rotation()) * (point - node.Position());
        // Half the height that is visible at the point's depth. At depth 10 with a field of view
        // of 40 it is 10 * tan(20°) = 3.64, so a local y of 3.64 maps to 1, of 0 to 0.5 and of
        // -3.64 to 0.
        const float halfHeight = local.z * std::tan(glm::radians(camera.fieldOfView) / 2);
        return Vector3(Vector2(local) / Vector2(halfHeight * camera.Aspect(), halfHeight) / 2.0f + 0.5f, local.z);
    };
    // The steps build on one another: each starts from the cameras as the previous one left them,
    // so their order is part of the test.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as placed", [] {}},
        {"the nearer turned", [&] { nearer->GetNode()->SetEulerAngles({10, 15, 5}); }},
        {"the nearer zoomed", [&] { nearer->fieldOfView = 35; }},
        {"the farther turned and zoomed",
         [&] {
             farther->GetNode()->SetEulerAngles({-5, 20, 0});
             farther->fieldOfView = 70;
         }},
        {"the nearer turned back", [&] { nearer->GetNode()->SetEulerAngles({0, 0, 0}); }},
        // Turns about one axis that mirror each other differ only in the sign of that axis's part.
        {"the two pitched as mirrors", [&] { TurnAsMirrors(*nearer, *farther, {25, 0, 0}); }},
        {"the two yawed as mirrors", [&] { TurnAsMirrors(*nearer, *farther, {0, 25, 0}); }},
        {"the two rolled as mirrors", [&] { TurnAsMirrors(*nearer, *farther, {0, 0, 25}); }},
    };
    for (const auto& [step, make] : steps) {
        make();
        // The second round asks again with nothing changed. Both rounds alternate between the
        // cameras, which would expose an answer held over from the other one.
        for (int round = 0; round < 2; ++round) {
            for (const auto& camera : {nearer, farther}) {
                const Vector3 viewport = camera->WorldToViewportPoint(point);
                EXPECT_LT(Distance(viewport, expected(*camera)), 1e-5f) << step;
            }
        }
    }
}

TEST_F(Render, AQueueCullsAndBatches) {
    const auto camera = Place<Camera>();
    for (const float x : {-3, 0, 3}) {
        Show("Fish_Clown", {x, 0, 20});
        Show("Fish_Puffer", {x, 2, 20});
    }
    // Here begin the fish that must be left out: one behind the camera, one 500 units away, one
    // disabled and one on another layer.
    Show("Fish_Clown", {0, 0, -20});
    Show("Fish_Clown", {0, 0, 500});
    Show("Fish_Clown", {0, 0, 20})->SetEnabled(false);
    // The mask passed to Collect is 1, which holds only the bit of layer 0, so layer 1 is not
    // drawn.
    Show("Fish_Clown", {0, 0, 20})->GetNode()->SetLayer(1);
    DrawList overlay;
    overlay.AddRenderer(*Show("Fish_Clown", {0, 0, 20}), Matrix4(1));

    RenderQueue queue;
    queue.Collect(View::Of(*camera), 1, overlay);
    EXPECT_EQ(queue.MeshBatches().size(), 2u);
    EXPECT_EQ(queue.Instances().size(), 6u);
}

// A swimmer that comes near a camera with a swimmer fade thins out and is gone before it reaches the lens, and so is
// one that such a camera would draw as large as a good share of the screen; a model that stands on the floor is drawn
// whole however near or large, and so is a swimmer before a camera without the fade.
TEST_F(Render, SwimmersFadeOutNearACameraWithASwimmerFade) {
    const auto camera = Place<Camera>();
    // Collects this one body only, so bodies from earlier calls, whose destruction waits for the
    // next step, cannot add instances. An empty queue counts as alpha 0, since a body that has
    // faded out entirely may be dropped instead of drawn clear.
    const auto alphaAt = [&](const std::string& model, float distance, float fade, float fieldOfView) {
        camera->swimmerFade = fade;
        camera->fieldOfView = fieldOfView;
        const auto body = Show(model, {0, 0, distance});
        RenderQueue queue;
        queue.Collect(View::Of(*camera), *body);
        body->GetNode()->Destroy();
        return queue.Instances().empty() ? 0.0f : queue.Instances().front().tint.a;
    };
    const float radius = glm::length(Mesh::Find("Fish_Clown")->LocalBounds().size) / 2;
    // Each row bounds the alpha from both sides: 1 and 1 demand a whole body, 0 and 0 one that is
    // gone, and anything between leaves the exact curve open. A fade of 0 stands for a camera
    // without the effect.
    const struct {
        std::string model;
        float gap, fade, fieldOfView;
        float least, most;
    } cases[] = {
        {"Fish_Clown", 20, 12, 60, 1, 1},
        {"Fish_Clown", 12 + radius, 12, 60, 0.95f, 1},
        {"Fish_Clown", 8 + radius, 12, 60, 0.01f, 0.99f},
        {"Fish_Clown", 6 + radius, 12, 60, 0, 0},
        {"Fish_Clown", 0.5f, 12, 60, 0, 0},
        {"Fish_Clown", 0.5f, 0, 60, 1, 1},
        {"Stone_Body", 0.5f, 12, 60, 1, 1},
        // Seen through a narrow lens, a fish far beyond the reach fills much of the screen.
        {"Fish_Clown", 20, 3, 5, 0, 0},
        {"Fish_Clown", 20, 0, 5, 1, 1},
        {"Stone_Body", 20, 3, 5, 1, 1},
    };
    for (const auto& c : cases) {
        const float alpha = alphaAt(c.model, c.gap + (c.model == "Fish_Clown" ? radius : 0), c.fade, c.fieldOfView);
        EXPECT_GE(alpha, c.least) << c.model << " " << c.gap << " " << c.fieldOfView;
        EXPECT_LE(alpha, c.most) << c.model << " " << c.gap << " " << c.fieldOfView;
    }
}

TEST_F(Render, ABlockWinsOverAMaterialAndAnOwnMaterialLeavesTheSharedOneAlone) {
    const auto fish = Show("Fish_Clown", {0, 0, 20});
    // The view is captured by an initialiser, so the camera is placed once, when the lambda is
    // made, and not at each call. A culled fish would make at(0) throw instead of passing
    // unnoticed.
    const auto tint = [&, view = View::Of(*Place<Camera>())] {
        RenderQueue queue;
        queue.Collect(view, *fish);
        return queue.Instances().at(0).tint;
    };
    fish->SetSharedMaterial(Material::Find("Materials/Radiant"));
    // GetMaterial gives this renderer a material of its own, so the red must not reach the shared
    // one, which the last line still expects to be white.
    fish->GetMaterial()->SetColor("_LightTint", Color::Red());
    MaterialPropertyBlock block;
    block.SetColor("_LightTint", Color::Green());
    fish->SetPropertyBlock(block);
    EXPECT_EQ(tint(), Vector4(0, 1, 0, 1));
    // An empty block takes the override away, and the red of the renderer's own material shows
    // again.
    fish->SetPropertyBlock({});
    EXPECT_EQ(tint(), Vector4(1, 0, 0, 1));
    EXPECT_EQ(Material::Find("Radiant")->GetColor("_LightTint"), Color::White());
}

TEST_F(Render, ParticlesLastForDelayDurationAndLifetime) {
    const auto particles = Place<ParticleSystem>();
    particles->startDelay = 0.5f;
    particles->duration = 2;
    particles->rate = 10;
    particles->burst = 5;
    // Stopping and playing again after the settings are made lets the delay and the burst count
    // from here.
    particles->Stop();
    particles->Play();
    Run(0.4f);
    EXPECT_EQ(particles->ParticleCount(), 0);
    Run(0.6f);
    // After 1 s in all, 0.5 s lie past the delay: the burst of 5 plus 0.5 * 10 from the rate gives
    // 10.
    EXPECT_NEAR(particles->ParticleCount(), 10, 1);
    Run(2.2f);
    // At 3.2 s emission has been over since 0.5 + 2 = 2.5 s, but the last particles still live and
    // keep the system playing. By 3.6 s they are gone too.
    EXPECT_TRUE(particles->IsPlaying());
    Run(0.4f);
    EXPECT_FALSE(particles->IsPlaying());

    particles->loop = true;
    particles->Play();
    Run(5);
    // The delay counts once, not per cycle: 5 - 0.5 = 4.5 s of play, less two cycles of 2 s,
    // leaves 0.5.
    EXPECT_NEAR(particles->PlayTime(), 0.5f, 0.06f);
    particles->loop = false;
    // Without looping, the current cycle still runs out its remaining 1.5 s and the last particles
    // then live to their end, which fits within 3 s.
    Run(3);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(Render, ABrainBlendsToTheLatestShotAndBack) {
    const auto camera = Place<Camera>();
    camera->GetNode()->AddComponent<CameraBrain>();
    Place<VirtualCamera>({10, 0, 0});
    Run(0.5f);
    // Halfway through a blend of about one second the camera is near the middle between x = 0 and
    // x = 10; the wide tolerance leaves the easing open.
    EXPECT_NEAR(camera->GetNode()->Position().x, 5, 1);
    const auto closeUp = Place<VirtualCamera>();
    // This camera merely supplies a node to follow. The shot settles 10 behind it, at z = -10.
    closeUp->follow = Place<Camera>({0, 7, 0})->GetNode();
    // Longer than the blend, so the position must match exactly and not just come close.
    Run(1.1f);
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(0, 7, -10));
    // With the later shot inactive, the first one takes over again, and by a blend as well.
    closeUp->GetNode()->SetActive(false);
    Run(1.1f);
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(10, 0, 0));
}

TEST_F(Render, AMistakeInAModelNamesTheModel) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<blob/>)", "<blob>: unknown element"},
        {R"(<sphere raduis="2"/>)", "<sphere>: unknown attribute raduis"},
        {R"(<sphere radius="big"/>)", "<sphere>: not a number: big"},
        {R"(<box color="$paint"/>)", "<box>: unknown parameter $paint"},
        {R"(<use model="Kraken"/>)", "<use>: there is no model Kraken"},
    };
    for (const auto& [element, message] : cases) {
        // A new library per case lets each define its own model named Odd.
        ModelLibrary library;
        library.AddFile("test.xml", R"(<models><model name="Odd">)" + element + "</model></models>");
        // The file is added outside the lambda, so adding must succeed; the mistake may surface
        // only when the model is looked up or built.
        EXPECT_THAT([&] { library.FindMesh("Odd")->GetGeometry(); },
                    testing::ThrowsMessage<std::runtime_error>("model Odd, " + message));
    }
}

TEST_F(Render, AnIconIsOneRow) {
    // A picture may be a glyph, another icon's name or a model, and a row may end without a badge.
    Resources::Provide("icons/Test/list.csv",
                       "name,picture,badge\nLeaf,🌿\nRecipe,Leaf,model:Fish_Clown\nLoop,Loop\nBroken,model:Kraken\n");
    const Bitmap leaf = Sprite::Find("Test/Leaf")->GetTexture()->Pixels();
    EXPECT_TRUE(std::ranges::any_of(leaf.pixels, [](Pixel pixel) { return pixel.a == 255 && pixel.g > pixel.r; }));
    // Recipe reuses the leaf's picture, so only its badge can make the pixels differ.
    EXPECT_NE(Sprite::Find("Recipe")->GetTexture()->Pixels().pixels, leaf.pixels);
    // An icon that refers to itself, one whose model does not exist and one without a row must
    // yield an empty handle, not endless recursion or an exception.
    for (const char* name : {"Loop", "Broken", "Unknown", ""}) EXPECT_FALSE(Sprite::Find(name)) << name;
    // PNG is lossless, so encoding and decoding must return identical pixels.
    EXPECT_EQ(Bitmap::Decode(leaf.EncodePng()).value().pixels, leaf.pixels);
}

// A picture in space that stands nearer to a wall than half its width fades towards it, so that where a floor cuts one
// shows no straight edge; one well clear of the wall shows whole. With smooth edges the picture reads the depths from
// a copy; without, as on a device without a graphics card, it may read them where they are drawn.
TEST_F(Render, APictureInSpaceFadesOutNearWhatLiesBehindIt) {
    const Display display(Display::Mode::Offscreen);
    const auto camera = Place<Camera>({0, 0, -10});
    camera->clearFlags = CameraClear::SolidColor;
    const auto wall = Show("Terrain_Area1", {0, 0, 0});
    // Stands the ground up so that its height axis points at the camera. The scale then flattens
    // its relief, so the clearances below can be measured from z = 0.
    wall->GetNode()->SetEulerAngles({-90, 0, 0});
    wall->GetNode()->SetLocalScale({1, 0.001f, 1});
    const auto picture = Place<SpriteRenderer>();
    picture->sprite = Sprite::Find("Fx_Dot");
    ASSERT_TRUE(picture->sprite);
    picture->GetNode()->SetLocalScale(Vector3(200 / picture->sprite->Size().x));  // one unit from the middle to a side

    for (const bool smoothEdges : {true, false}) {
        SCOPED_TRACE(smoothEdges ? "smooth edges" : "sharp edges");
        const auto brightness = [&] {
            const Pixel middle = Display::Capture(nullptr, smoothEdges).At(Screen::Width() / 2, Screen::Height() / 2);
            return middle.r + middle.g + middle.b;
        };
        // The wall alone is measured first; subtracting it leaves only what the picture adds.
        picture->SetEnabled(false);
        const int bare = brightness();
        picture->SetEnabled(true);
        const auto shown = [&](float clearance) {
            // The camera looks from z = -10, so a negative z lifts the picture off the wall
            // towards it: 0.1 is far less than its half width of 1, and 4 is well clear.
            picture->GetNode()->SetPosition({0, 0, -clearance});
            return brightness() - bare;
        };
        const int close = shown(0.1f);
        const int clear = shown(4);
        // The picture must show plainly when clear of the wall, or the comparison with the close
        // one would mean little.
        EXPECT_GT(clear, 150);
        EXPECT_LT(close, clear / 4);
    }
}

TEST_F(Render, TheReefIsDrawnWithinTheBudget) {
    const Display display(Display::Mode::Offscreen);
    Scenes::Load("Reef");
    // A scene finishes loading in a later step, so the frames must run before its camera is asked
    // for.
    Run(0.1f);
    RenderQueue queue;
    // All layers and an empty overlay, so the count covers what the main camera sees of the scene
    // itself.
    queue.Collect(View::Of(*Camera::Main()), ~0, DrawList());
    EXPECT_THAT(queue.TriangleCount(), testing::AllOf(testing::Gt(10'000), testing::Lt(30'000)));

    const Bitmap sharp = Display::Capture();
    // Row 0 is the top of the picture, where the water is, and the last row shows the sand.
    const Pixel water = sharp.At(Screen::Width() / 2, 0);
    const Pixel sand = sharp.At(Screen::Width() / 2, Screen::Height() - 1);
    EXPECT_GT(water.b, water.r + 100);
    EXPECT_GT(sand.r, water.r + 50);

    Camera::Main()->GetNode()->AddComponent<PostProcessLayer>();
    const Ref<DepthOfFieldSettings> focus = Place<PostProcessVolume>()->depthOfField;
    *focus = {.active = true, .focusDistance = 25};
    const Bitmap blurred = Display::Capture();
    EXPECT_FALSE(blurred.pixels == sharp.pixels);
    // Blurring an evenly coloured stretch hardly alters it, so the water keeps its blue although
    // the picture as a whole has changed.
    EXPECT_NEAR(blurred.At(Screen::Width() / 2, 0).b, water.b, 10);
}

}  // namespace
}  // namespace Platform
