/*
 * Tests how the client finds and uses its online content: the addresses built from the server
 * type, the settings that pick a server, maintenance times, the split of asset bundles between
 * application and network, and banners. The configuration and bundle tests work on plain local
 * objects. The banner tests use the framework fixture, because they need a registered system,
 * stored preferences and a folder on the device.
 */
#include <gmock/gmock.h>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/content/cdn_manager_system.h"
#include "bootstrap/content/version_manager.h"
#include "bootstrap/json_documents.h"
#include "framework/util/io.h"
#include "platform/canvas/image.h"
#include "platform/core/paths.h"
#include "platform/device/preferences.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "tests/support/framework_fixture.h"
#include "tools/packer/pictures.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Field;

// Walks the server types through the address getters of one configuration each. The gate folder
// and the content folders can differ: type 2 takes its version document from Review but its
// bundles and strings from Live.
TEST(ContentNetwork, EachServerTypeHasItsFolders) {
    struct Case {
        int type;
        std::string version;
        std::string bundles;
        std::string strings;
        std::string cdn;
        std::string name;
    };
    const Case cases[] = {
        {0, "https://cdn/nrvwgate/Develop/AOS/12serverversion.json", "https://cdn/nrvwpatch/Develop/AOS/",
         "https://cdn/nrvwstring/Develop/", "https://cdn/Develop/", "Develop"},
        {1, "https://cdn/nrvwgate/QA/AOS/12serverversion.json", "https://cdn/nrvwpatch/QA/AOS/",
         "https://cdn/nrvwstring/QA/", "https://cdn/QA/", "QA"},
        // A build under review asks its own gate, and plays the live content.
        {2, "https://cdn/nrvwgate/Review/AOS/12serverversion.json", "https://cdn/nrvwpatch/Live/AOS/",
         "https://cdn/nrvwstring/Live/", "https://cdn/Live/", "Review"},
        {3, "https://cdn/nrvwgate/Live/AOS/12serverversion.json", "https://cdn/nrvwpatch/Live/AOS/",
         "https://cdn/nrvwstring/Live/", "https://cdn/Live/", "Live"},
        {7, "https://cdn/nrvwgate/Develop/AOS/12serverversion.json", "https://cdn/nrvwpatch/Develop/AOS/",
         "https://cdn/nrvwstring/Develop/", "https://cdn/Develop/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameNetworkConfig config;
        config.CDNBASEURL = "https://cdn/";
        // The cast lets in a value beyond the four known rows: type 7 falls back to the Develop
        // folders, but its name is empty.
        config.m_ServerType = static_cast<eServerType>(c.type);
        // The common document lies directly in the gate folder, so its address is the same for all
        // the types here.
        EXPECT_EQ(config.GetServerCommonUrl(), "https://cdn/nrvwgate/common.json");
        // The client version goes straight before the file name: 12 gives 12serverversion.json.
        EXPECT_EQ(config.GetServerVersionUrl(12), c.version);
        EXPECT_EQ(config.GetAssetBundleServer(), c.bundles);
        EXPECT_EQ(config.GetStringServer(), c.strings);
        EXPECT_EQ(config.GetCDNServer(), c.cdn);
        EXPECT_EQ(config.GetTableUrl("https://data/", "7"), "https://data/sqlite/7.zip");
        EXPECT_EQ(config.GetServerName(), c.name);
    }
}

TEST(ContentNetwork, AHandChosenServerWinsOverTheDownloadedOne) {
    GameNetworkConfig config;
    const auto downloaded = MakeRef<ServerVersionData>();
    downloaded->serverIP = "http://downloaded";
    downloaded->port = "1";
    config.SetConfigData(downloaded);
    EXPECT_EQ(config.domainName(), "http://downloaded:1/");
    const auto chosen = MakeRef<ServerVersionData>();
    chosen->serverIP = "http://chosen";
    chosen->port = "2";
    // The choice is kept apart from the downloaded data, in configChangeData, which the reset test
    // below expects to be cleared.
    config.ChangeConfigData(chosen);
    // The download is applied again after the choice, as the order matters here: a setter that
    // simply overwrote the address would bring back port 1.
    config.SetConfigData(downloaded);
    EXPECT_EQ(config.domainName(), "http://chosen:2/");
}

// The maintenance period is half open: 10:00:00 is inside, 11:59:59 is the last second inside, and
// 12:00:00 is outside. A country without a store address of its own gets the one under "us".
TEST(ContentNetwork, MaintenanceTakesInItsStartButNotItsEndAndTheStoreFallsBackToUs) {
    const auto document = FromJson<ServerVersionData>(
        R"({"maintenanceStart": "2026-01-01T10:00:00", "maintenanceEnd": "2026-01-01T12:00:00Z", "ServerState": 2})");
    ASSERT_TRUE(document);
    const std::pair<DateTime, bool> cases[] = {
        {DateTime(2026, 1, 1, 9, 59, 59), false},
        {DateTime(2026, 1, 1, 10), true},
        {DateTime(2026, 1, 1, 11, 59, 59), true},
        // The "Z" is read as it stands, like every other time of the document.
        {DateTime(2026, 1, 1, 12), false},
    };
    for (const auto& [now, isUnder] : cases) EXPECT_EQ(document->IsUnderMaintenance(now), isUnder) << now.ToString();
    // A server state of 2 does not by itself demand an update.
    EXPECT_FALSE(document->DemandsUpdate());

    const auto common = FromJson<CommonData>(R"({"AOSMarketURL": {"us": "store-us", "kr": "store-kr"}})");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetMarketURL("kr"), "store-kr");
    EXPECT_EQ(common->GetMarketURL("jp"), "store-us");
}

// Sets the fields to values unlike their defaults, resets, and compares. Some fields are checked
// through what is built from them: the two addresses show that the gate folder, both file names
// and the server type are back, while their beginning shows that CDNBASEURL was kept.
TEST(ContentNetwork, AResetGivesEverySettingItsDefaultBackButTheContentNetworksAddress) {
    GameNetworkConfig network;
    network.CDNBASEURL = "https://cdn/";
    network.m_ServerType = eServerType::Live;
    network.port = "1";
    network.ChangeConfigData(MakeRef<ServerVersionData>());
    network.GateFolder = "gate/";
    network.PatchFolder = "patch/";
    network.serverVersionFileName = "version.json";
    network.serverCommonFileName = "shared.json";
    network.useDataCompare = true;
    network.Editor_ResetData();
    EXPECT_EQ(network.serverType(), eServerType::Develop);
    EXPECT_EQ(network.port, "15500");
    // If the hand-chosen server survived the reset, it would go on winning over downloaded ones.
    EXPECT_EQ(network.configChangeData, nullptr);
    EXPECT_EQ(network.GetServerCommonUrl(), "https://cdn/nrvwgate/common.json");
    EXPECT_EQ(network.GetServerVersionUrl(3), "https://cdn/nrvwgate/Develop/AOS/3serverversion.json");
    EXPECT_EQ(network.PatchFolder, "nrvwpatch/");
    EXPECT_FALSE(network.useDataCompare);

    GameClientConfig client;
    client.Major = 4;
    client.Version = 12;
    client.Revision = "7";
    client.SetPatchRevision("9");
    client.commonData = MakeRef<CommonData>();
    client.settingDataModel = MakeRef<SettingDataModel>();
    client.reviewDataModel = MakeRef<ReviewDataModel>();
    client.Editor_ResetData();
    // Neither the 4, the 12 nor the revision 7 set above may still show.
    EXPECT_EQ(client.ShowClientVersion(), "1.0.");
    EXPECT_EQ(client.ShowPatchVersion(), "");
    EXPECT_EQ(client.commonData, nullptr);
    EXPECT_EQ(client.settingDataModel, nullptr);
    EXPECT_EQ(client.reviewDataModel, nullptr);
}

// Builds a bundle list of the kind that both the application and the network supply. Each item is
// a file name, a hash and a size.
Ref<VersionData> List(std::vector<AssetBundleSaveItem> assets) {
    const auto list = MakeRef<VersionData>();
    list->assets = std::move(assets);
    return list;
}

auto Named(const std::string& name) {
    return Field(&AssetBundleSaveItem::fileName, name);
}

// Compares the two lists by name and hash. A bundle with equal hashes, or one that the network
// does not list, loads from the application; one with another hash, or unknown to the application,
// is downloaded.
TEST(ContentNetwork, BundlesComeFromTheApplicationUnlessTheNetworkHasANewerOne) {
    const auto local = List({{"same", "aa", 10}, {"changed", "bb", 20}, {"onlyInside", "cc", 30}});
    const auto cdn = List({{"same", "aa", 10}, {"changed", "b2", 25}, {"onlyOutside", "dd", 40}});
    AssetBundleFileManager files;
    files.CalcFileList(local, cdn);
    EXPECT_THAT(files.firstLoadFileList, ElementsAre(Named("same"), Named("onlyInside")));
    EXPECT_TRUE(files.firstLoadFileList.at(0).IsLocal);
    EXPECT_THAT(files.downloadFileList, ElementsAre(Named("changed"), Named("onlyOutside")));
    // The item to download must carry the network's hash and size, not those of the outdated local
    // copy.
    EXPECT_EQ(files.downloadFileList.at(0).hash, "b2");
    // The sizes are the network's: 25 for "changed" and 40 for "onlyOutside". Counting the local
    // 20 would give 60.
    EXPECT_FLOAT_EQ(files.totalDownloadSize, 65);
    EXPECT_TRUE(files.cachingFileList.empty());

    AssetBundleFileManager withoutList;
    // A null local list counts as an empty one, so the whole network list is downloaded: 10 + 25 +
    // 40 = 75.
    withoutList.CalcFileList(nullptr, cdn);
    EXPECT_THAT(withoutList.downloadFileList, ElementsAre(Named("same"), Named("changed"), Named("onlyOutside")));
    EXPECT_FLOAT_EQ(withoutList.totalDownloadSize, 75);
}

// Fills the banner system with three payment offers, whose thresholds are not in the order of
// their numbers. Taking the first offer reached in list order would therefore give number 1 at a
// total of 120, and not number 2.
class Banners : public FrameworkFixture {
protected:
    Banners() {
        for (const auto& [seq, threshold] : {std::pair{1, 100}, {2, 50}, {3, 200}}) {
            const auto banner = MakeRef<BannerJsonData>();
            banner->seq = seq;
            banner->trigger_type = eBannerTrigger::Pay;
            banner->trigger_var = threshold;
            banners->bannerDataList.push_back(banner);
        }
    }

    // This initializer runs before the constructor's body, which already needs the system to fill
    // its list.
    Handle<CDNManagerSystem> banners = AddSystem<CDNManagerSystem>();
};

// A total of 120 reaches the thresholds 100 and 50 but not 200, so the offer at 50 comes first.
TEST_F(Banners, APurchaseTotalShowsTheLowestUnseenOfferItHasReached) {
    ASSERT_TRUE(banners->GetBillingTriggerBanner(120));
    EXPECT_EQ(banners->GetBillingTriggerBanner(120)->seq, 2);
    // The stored 1 marks offer 2 as seen, which leaves offer 1 at 100 as the lowest.
    Platform::Preferences::SetInt(CDNManagerSystem::BillingKey(2), 1);
    EXPECT_EQ(banners->GetBillingTriggerBanner(120)->seq, 1);
    // A total of 40 is below the smallest threshold, so there is no banner and the result is null.
    EXPECT_FALSE(banners->GetBillingTriggerBanner(40));
}

// The network serves PNGs now, but a device may still keep an SVG that it downloaded before.
TEST_F(Banners, APictureKeptOnTheDeviceShowsInTheCallThatAsksForIt) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" viewBox="0 0 30 20">
      <rect width="30" height="20" fill="#2c7fb8"/><circle cx="15" cy="10" r="6" fill="#ffffff" opacity="0.35"/>
    </svg>)";
    // The drawing decoded directly is the reference for both kept files.
    const auto drawn = Platform::Bitmap::Decode(svg);
    ASSERT_TRUE(drawn);
    const std::filesystem::path folder = Platform::Paths::PersistentData() / "BannerImage";
    create_directories(folder);
    // File 1 holds the SVG text and file 2 a PNG drawn from it, both under the name the system
    // looks for. The format must thus be told from the contents.
    for (const auto& [index, kept] : {std::pair{1, svg}, {2, Packer::DrawAsPng(svg)}}) {
        IO::WriteAllBytes(folder / CDNManagerSystem::GetFileName(index), kept);
        const auto image = Node::Create("Picture")->AddComponent<Image>();
        banners->GetCDNImage(image, eImageType::BannerImage, index);
        // No frame is stepped between the request and this check, so a picture that arrived by a
        // later callback would fail it.
        ASSERT_TRUE(image->GetSprite()) << index;
        EXPECT_TRUE(image->GetSprite()->GetTexture()->Pixels().pixels == drawn->pixels) << index;
        // Drawn from its own pixels alone: making smaller copies would cost the banner's first frame.
        EXPECT_EQ(image->GetSprite()->GetTexture()->GetUsage(), Platform::Texture::Usage::Plain) << index;
    }
}

}  // namespace
}  // namespace Game
