// Builds every model and icon of the content. With --screens it also saves them side by side, to be looked at.
#include <gtest/gtest.h>

#include "platform/render/models/model_library.h"
#include "platform/render/models/thumbnail.h"
#include "platform/render/sprite.h"
#include "tests/support/bundles.h"

namespace Platform {
namespace {

// A field holds about a hundred models and should stay near 25,000 triangles; few of them are large.
int TriangleBudget(const std::string& name) {
    // The prefix of the name picks the limit, and a name with none of these prefixes gets 1000.
    if (name.starts_with("Terrain_")) return 3000;
    if (name.starts_with("Landmark_") || name.starts_with("Stone_")) return 1600;
    return name.starts_with("Fish_") ? 450 : 1000;
}

// Takes functions instead of finished bitmaps, so that nothing is painted when NEROVA_SCREENS is
// not set: the null folder ends the loop before its first round. With 90 pictures it writes three
// sheets, the last holding ten.
void SaveSheets(const std::string& title, const std::vector<std::function<Bitmap()>>& pictures) {
    constexpr int kCell = 224;
    constexpr int kColumns = 8;
    // Keep this a multiple of kColumns, since the sheet's height comes from a whole division: 40 /
    // 8 gives five rows.
    constexpr int kPerSheet = 40;
    const char* folder = std::getenv("NEROVA_SCREENS");
    for (int first = 0; folder && first < std::ssize(pictures); first += kPerSheet) {
        Bitmap sheet(kColumns * kCell, kPerSheet / kColumns * kCell, {18, 70, 128, 255});
        for (int i = 0; i < kPerSheet && first + i < std::ssize(pictures); ++i) {
            // Picture 10 of a sheet goes to column 2 of row 1, at 448, 224.
            sheet.Paste(pictures[first + i](), i % kColumns * kCell, i / kColumns * kCell);
        }
        sheet.SavePng(fmt::format("{}/{}{}.png", folder, title, first / kPerSheet + 1));
    }
}

TEST(Art, EveryModelBuildsWithinItsBudget) {
    std::vector<std::function<Bitmap()>> pictures;
    for (const std::string& name : ModelLibrary::Shared().Names()) {
        const Ref<Mesh> mesh = Mesh::Find(name);
        EXPECT_GT(mesh->GetGeometry().TriangleCount(), 0) << name;
        EXPECT_LE(mesh->GetGeometry().TriangleCount(), TriangleBudget(name)) << name;
        EXPECT_TRUE(std::isfinite(Magnitude(mesh->LocalBounds().size))) << name;
        // Parts are held to the budget too but get no thumbnail. The captured Ref keeps the mesh
        // until its picture is painted.
        if (!name.starts_with("Part_")) pictures.push_back([mesh] { return PaintThumbnail(*mesh, 216); });
    }
    SaveSheets("Models", pictures);
}

TEST(Art, EveryIconHasAPicture) {
    LoadEveryBundle();
    std::vector<std::function<Bitmap()>> pictures;
    for (const std::string& name : Sprite::Names()) {
        const Ref<Sprite> sprite = Sprite::Find(name);
        // Stops the test here, because the function stored below would later dereference the null
        // sprite.
        ASSERT_TRUE(sprite) << name;
        pictures.push_back([sprite] { return sprite->GetTexture()->Pixels(); });
    }
    SaveSheets("Icons", pictures);
}

}  // namespace
}  // namespace Platform
