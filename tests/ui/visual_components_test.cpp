/*
 * Exercises three scene components by running frames and reading what they wrote: texture
 * scrolling and fog values on materials, and rotation on a node. Each test builds its own nodes
 * and sets the component's fields before the frames that apply them.
 */
#include <gmock/gmock.h>

#include "framework/util/go.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/visuals/visual_components.h"

namespace Game {
namespace {

using VisualComponents = WindowFixture;

// At 0.1 a second for 12 seconds, the sinking texture reaches 1.2 and keeps it. The other one
// keeps its default speed and must end near 0.2, inside the range from 0 up to but not including
// 1.
TEST_F(VisualComponents, AScrolledTextureWrapsAcrossButNotDown) {
    const auto across = GO::MakeSceneNode("Across");
    across->AddComponent<MeshRenderer>();
    const auto scroll = across->AddComponent<UVScroll>();
    const auto down = GO::MakeSceneNode("Down");
    down->AddComponent<MeshRenderer>();
    const auto sinking = down->AddComponent<UVScroll>();
    sinking->speed = {0, 0.1f};
    screen.Wait(12s);
    const Vector2 offset = scroll->mainmaterial->mainTextureOffset;
    EXPECT_GE(offset.x, 0);
    EXPECT_LT(offset.x, 1);
    EXPECT_NEAR(offset.x, 0.2f, 0.05f);
    EXPECT_EQ(offset.y, 0);
    EXPECT_NEAR(sinking->mainmaterial->mainTextureOffset.y, 1.2f, 0.05f);
}

TEST_F(VisualComponents, FogReachesOnlyThePropertiesAMaterialHas) {
    const auto material = MakeRef<Material>("Sea");
    // Setting a value defines the property. "_FogHeight" is left out on purpose, so the last check
    // shows that the changer does not add it.
    for (const char* name : {"_FogStart", "_FogEnd", "_FogDensity", "_FogYStartPos"}) material->SetFloat(name, 0);
    material->SetColor("_FogColor", {0, 0, 0, 1});
    const auto fog = GO::MakeSceneNode("Fog")->AddComponent<MaterialPropertyChanger>();
    // The null entry must be skipped without stopping the frame.
    fog->materials = {material, nullptr};
    fog->fogEnd = 40;
    fog->fogHeight = 7;
    fog->fogColor = {0, 0.3f, 0.5f, 1};
    screen.Step();
    EXPECT_EQ(material->GetFloat("_FogEnd"), 40);
    EXPECT_EQ(material->GetColor("_FogColor"), Color(0, 0.3f, 0.5f, 1));
    EXPECT_FALSE(material->HasProperty("_FogHeight"));
}

TEST_F(VisualComponents, ABillboardOnOneAxisStaysUpright) {
    const auto camera = GO::MakeSceneNode("Eye");
    camera->SetPosition({10, 8, 0});
    const auto sign = GO::MakeSceneNode("Sign");
    const auto billboard = sign->AddComponent<BillboardObject>();
    EXPECT_FALSE(billboard->IsEnabled());
    // The component starts disabled, so both nodes and the mode are in place before it first runs.
    billboard->camT = camera;
    billboard->contT = sign;
    billboard->state = BillboardObject::BillboardState::LookY;
    billboard->SetEnabled(true);
    screen.Step();
    EXPECT_NEAR(sign->Up().y, 1, 1e-4);
    // The camera is at x 10 and height 8. Turning about y alone faces the sign along x without
    // tilting it up.
    EXPECT_GT(sign->Forward().x, 0.99f);
}

}  // namespace
}  // namespace Game
