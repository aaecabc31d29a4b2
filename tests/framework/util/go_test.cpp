/*
 * Checks the helpers that make, find, show and destroy scene nodes, the bundles and sprites they
 * load from, picking by raycast hits, and the two node pools. The fixture provides a built-in
 * template and makes the local-resource hook answer false, so that downloaded bundles are used.
 * Bundles are written as real archives below the persistent data folder. Destroyed nodes live on
 * until the next frame, which is why some tests step before they look.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "framework/core/dynamic_instance.h"
#include "framework/core/hooks.h"
#include "framework/core/scene_node_pool.h"
#include "framework/util/go_assets.h"
#include "framework/util/go_picking.h"
#include "framework/util/gui.h"
#include "framework/util/io.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/sprite.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/replaced.h"

namespace NN {

class SceneNodes : public FrameworkFixture {
protected:
    SceneNodes() { Resources::Provide("templates/Sample/Shell.xml", R"(<node tag="builtIn" position="1 2 3"/>)"); }

    // A downloaded bundle that holds one file.
    static std::string MakeBundle(const std::string& name, const std::filesystem::path& file, const std::string& text) {
        const std::filesystem::path data = Paths::PersistentData();
        IO::CreateFolder(data / file.parent_path());
        IO::CreateFolder(data / "Assets");
        IO::WriteAllBytes(data / file, text);
        // Zips the first folder of the path, so the archive's entries start with it, as in
        // templates/Other/Shell.xml.
        IO::ZipFiles(data / *file.begin(), data / "Assets" / name, "", true);
        return data / "Assets" / name;
    }

    // Each call makes a new node with its own collider, so hits can be told apart by collider even
    // at equal heights.
    static RaycastHit Hit(int layer, float height) {
        const Handle<Node> node = GO::MakeSceneNode("Target");
        node->SetLayer(layer);
        return {node->AddComponent<BoxCollider>(), Vector3(0, height, 0)};
    }

    Replaced<bool (*)()> useBundles{Hooks::UseLocalResource, [] { return false; }};
    Handle<Node> root = GO::MakeSceneNode("A");
};

TEST_F(SceneNodes, ActivateRespectsAChoiceAmongTheChildren) {
    const Handle<Node> first = GO::MakeSceneNode("B", root);
    const Handle<Node> second = GO::MakeSceneNode("B2", root);
    const Handle<Node> inner = GO::MakeSceneNode("C", first);
    // The path ends with the separator and leaves out the node's own name.
    EXPECT_EQ(GO::GetAllParentName(inner, "/", false), "A/B/");
    for (const auto& node : {root, first, inner}) GO::Deactivate(node);
    // B2 is still on, which counts as a choice among the children, so B stays off. With B2 off as
    // well, the second call finds no child on and turns on everything below, down to C.
    GO::Activate(root);
    EXPECT_FALSE(GO::GetActive(first));
    GO::Deactivate(second);
    GO::Activate(root);
    EXPECT_TRUE(GO::GetActive(inner) && GO::GetActive(second));

    GO::DestroyChildren(root);
    // The children are detached at once but destroyed with the next frame, so the handle is still
    // good here.
    EXPECT_TRUE(first && root->ChildCount() == 0);
    Step();
    EXPECT_FALSE(first || second);
}

TEST_F(SceneNodes, ACopyKeepsItsPlaceUnlessItIsReset) {
    // Away from the origin, so a copy that kept its place in the world instead of its local one
    // would fail the checks below.
    root->SetPosition(Vector3(50));
    const Handle<Node> source = Resources::LoadTemplate("Sample/Shell");
    EXPECT_EQ(GO::MakeAndAddChild(root, source, false)->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(GO::MakeAndAddChild(root, source, true)->LocalPosition(), Vector3(0));

    Resources::Provide("templates/Sample/Host.xml", R"(<node><DynamicInstance m_Template="Sample/Shell"/></node>)");
    // The tag belongs to Shell, so finding it shows that the component has made its template's
    // copy inside Host.
    EXPECT_TRUE(GO::FindObjectByTag(GO::MakeSceneNodeFromTemplate("Sample/Host", true), "builtIn"));
    EXPECT_FALSE(GO::MakeSceneNodeFromTemplate("Sample/Missing", true));
    // The fault has to be taken out and must name the missing template.
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("Sample/Missing")));
}

TEST_F(SceneNodes, ABundlesTemplateReplacesTheBuiltInOneOfItsName) {
    const auto tagOfCopy = [] { return GO::MakeSceneNodeFromTemplate("Sample/Shell", true)->Tag(); };
    // The bundle keeps Shell in another folder than the built-in one; the last part of the name is
    // what decides.
    GO::LoadAssetBundle(MakeBundle("shells", "templates/Other/Shell.xml", R"(<node tag="downloaded"/>)"));
    EXPECT_EQ(tagOfCopy(), "downloaded");
    {
        // While the hook answers true, the loaded bundle is passed over.
        const Replaced<bool (*)()> useLocal(Hooks::UseLocalResource, [] { return true; });
        EXPECT_EQ(tagOfCopy(), "builtIn");
    }
    // Forgets the loaded bundles, so the built-in template is found again although the hook still
    // answers false.
    GO::ClearAll();
    EXPECT_EQ(tagOfCopy(), "builtIn");
}

TEST_F(SceneNodes, ABundleFindsAFileByItsNameWithoutItsLastExtensionInTheFolderAskedFor) {
    const std::filesystem::path data = Paths::PersistentData();
    for (const char* file :
         {"templates/Coral/Fan.xml", "templates/Coral/Fan.Big.xml", "templates/Rock.xml", "templates/.Hidden"}) {
        IO::CreateFolder(data / std::filesystem::path(file).parent_path());
        IO::WriteAllBytes(data / file, "<node/>");
    }
    IO::CreateFolder(data / "Assets");
    ASSERT_TRUE(IO::ZipFiles(data / "templates", data / "Assets" / "reef", "", true));
    const auto bundle = AssetBundle::LoadFromFile(data / "Assets" / "reef");
    ASSERT_TRUE(bundle);
    // Just the last extension is dropped: Fan.Big.xml answers to Fan.Big and not to Fan. The
    // leading dot of .Hidden starts no extension, Coral is a folder and no file, and Rock.xml
    // still carries its extension.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Fan", "templates/Coral/Fan.xml"},
        {"Fan.Big", "templates/Coral/Fan.Big.xml"},
        {"Rock", "templates/Rock.xml"},
        {".Hidden", "templates/.Hidden"},
        {"Coral", std::nullopt},
        {"Rock.xml", std::nullopt},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(bundle->FileOf("templates", name), file) << name;
    EXPECT_EQ(bundle->FileOf("text", "Rock"), std::nullopt);
}

// The archive's own names, which need not be names a folder on disk can hold.
TEST_F(SceneNodes, ABundleFindsTheFileWhoseNameLessItsFoldersAndLastExtensionIsAskedFor) {
    // The dots try the rule at its edges: "Fan." answers to Fan, "..Fan" to a single dot and "..."
    // to two, while "." and ".." have no extension to lose. Other entries have folders that merely
    // begin like the one asked for, or a dot in a folder's name.
    const std::vector<std::string> files = {
        "templates/Fan.",        "templates/..Fan",     "templates/a..b.xml",     "templates/...",
        "templates/..",          "templates/.",         "templates/NoDot",        "templates/Deep/er/Shell.xml",
        "templates/Shell.txt",   "templates2/Rock.xml", "templates.old/Rock.xml", "templ/Rock.xml",
        "templates/Deep.xml/Up", "templatesRock/x.xml",
    };
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its hold on the source. This extra one keeps the buffer alive
    // so that the bytes can be read back, and zip_source_free ends it.
    zip_source_keep(source);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
    ASSERT_TRUE(archive);
    for (const std::string& file : files) {
        // Seven is the length of the text, and the last 0 tells the library not to free it, since
        // it is a literal.
        zip_source_t* contents = zip_source_buffer(archive, "<node/>", 7, 0);
        ASSERT_GE(zip_file_add(archive, file.c_str(), contents, ZIP_FL_ENC_UTF_8), 0) << file;
    }
    // The archive is written into the buffer on closing, so the source can be opened for reading
    // only afterwards.
    ASSERT_EQ(zip_close(archive), 0);
    ASSERT_EQ(zip_source_open(source), 0);
    zip_stat_t size;
    zip_source_stat(source, &size);
    std::string bytes(size.size, '\0');
    zip_source_read(source, bytes.data(), size.size);
    zip_source_close(source);
    zip_source_free(source);
    const auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    ASSERT_EQ(bundle->Files().size(), files.size());

    // The first of the sorted names below the folder whose stem is the name.
    const auto expected = [&](const std::string& folder, const std::string& name) -> std::optional<std::string> {
        // A plain walk over all files serves as the yardstick for the bundle's own search.
        for (const auto& [file, contents] : bundle->Files()) {
            if (file.starts_with(folder + "/") && std::filesystem::path(file).stem() == name) return file;
        }
        return std::nullopt;
    };
    // Several of these are beginnings of one another, so a search that forgot the slash after the
    // folder would find files of the wrong one.
    for (const char* folder : {"templates", "templates2", "templ", "templates/Deep", "templates.old"}) {
        for (const char* name : {"", ".", "..", "...", "Fan", "Fan.", "..Fan", ".Fan", "a", "a.", "a..b", "NoDot",
                                 "Shell", "Rock", "Deep", "er", "Up", "x"}) {
            EXPECT_EQ(bundle->FileOf(folder, name), expected(folder, name)) << folder << " " << name;
        }
    }
    // Files in deeper folders count too, and Deep sorts before Shell.txt.
    EXPECT_EQ(bundle->FileOf("templates", "Shell"), "templates/Deep/er/Shell.xml");
    EXPECT_EQ(bundle->FileOf("templates", "Rock"), std::nullopt);
}

TEST_F(SceneNodes, TheFirstSpriteOfANameStays) {
    MakeBundle("atlas", "icons/Sample/Icon_Sample.svg", R"(<svg width="8" height="8"/>)");
    // Writing the bundle is not enough; its icons are known once it has been loaded.
    EXPECT_FALSE(GUI::GetIconSprite("Icon_Sample"));
    GO::LoadIconAssetBundle("atlas");
    // Comes second, so the icon from the bundle with its size of 8 must stay, not this one of size
    // 1.
    GUI::LoadIconAtlas(MakeRef<SpriteAtlas>(std::vector{MakeRef<Sprite>("Icon_Sample(Clone)", Vector2(1), nullptr)}));
    EXPECT_EQ(GUI::GetIconSprite("Icon_Sample")->Size(), Vector2(8));
}

TEST_F(SceneNodes, ASpriteIsLoadedFromAnIconOrFromAPictureAtItsPath) {
    Resources::Provide("pictures/Sample/Banner.png", Bitmap(4, 2).EncodePng());
    EXPECT_EQ(GUI::LoadSprite("pictures/Sample/Banner.png")->Size(), Vector2(4, 2));
    EXPECT_FALSE(GUI::LoadSprite("pictures/Sample/Missing.png"));
}

TEST_F(SceneNodes, PickingTakesTheHighestTerrainUnlessAPlaneLiesAboveIt) {
    const int terrain = GO::GetTerrainLayer();
    const RaycastHit plane = Hit(GO::GetPlaneLayer(), 0);
    const std::vector hits = {Hit(terrain, -2), Hit(terrain, 0), Hit(terrain, 0), plane};
    ePickingType type{};
    // Two terrain hits share the top height 0, and the first of them wins. The plane is at 0 too,
    // which is not above the terrain.
    EXPECT_EQ(GO::CheckPlaneTarget(hits, type).collider, hits[1].collider);
    EXPECT_EQ(type, ePickingType::Terrain);
    // Here the terrain lies at -2 and the plane at 0, so the plane is taken.
    EXPECT_EQ(GO::CheckPlaneTarget({hits[0], plane}, type).collider, plane.collider);
    EXPECT_EQ(type, ePickingType::Plane);

    // Starts out filled, to show that a search without a match also empties the result.
    RaycastHit hit = plane;
    EXPECT_FALSE(GO::HasRaycastHit(ePickingType::Building, hits, hit) || hit.collider);
    EXPECT_TRUE(GO::HasRaycastHit(ePickingType::Building, {Hit(GO::GetBuildingBioLayer(), 0)}, hit));
}

TEST_F(SceneNodes, APoolParksHandsOutAndGrows) {
    SceneNodePool pool;
    pool.Startup(root, Resources::LoadTemplate("Sample/Shell"), 10, 2, 4);
    pool.Initialize();
    pool.GrowPoolObject(10);
    const auto parked = root->Children();
    ASSERT_EQ(parked.size(), 4u);
    for (const Handle<Node>& copy : parked) {
        EXPECT_FALSE(copy->IsActiveSelf());
        // Parked copies are handed out in the order of the root's children.
        EXPECT_EQ(pool.GetObject(), copy);
    }
    // All four are in use, so the pool makes two more and hands out one, which leaves one parked.
    const Handle<Node> grown = pool.GetObject();
    EXPECT_TRUE(grown->IsActiveSelf() && root->ChildCount() == 6);
    EXPECT_EQ(grown->Name(), parked.front()->Name());

    // The second return of the same copy and the node that is not from this pool must both be
    // ignored. Otherwise the copy would be handed out twice or a foreign node given away.
    for (const auto& node : {grown, grown, framework->GetNode()}) pool.FreeObject(node);
    // The copy parked longest comes first, so the sixth goes out before the one just returned.
    EXPECT_NE(pool.GetObject(), grown);
    EXPECT_EQ(pool.GetObject(), grown);
    EXPECT_EQ(pool.GetAssignedResources().size(), 6u);
    pool.Clear(false);
    // The copies go with the next frame, so the children are counted after it.
    Step();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneNodes, APoolComponentReusesWhatComesBack) {
    const auto pool = root->AddComponent<SceneNodePoolMono>();
    pool->Startup(Resources::LoadTemplate("Sample/Shell"), 5, 1);
    const Handle<Node> copy = pool->GetObject();
    pool->FreeObject(copy);
    EXPECT_EQ(pool->GetObject(), copy);
    // One child means that the returned copy was used again and no second one was made.
    EXPECT_EQ(root->ChildCount(), 1);
}

}  // namespace NN
