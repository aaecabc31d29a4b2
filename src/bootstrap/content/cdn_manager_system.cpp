/*
 * Fetches the banner list, answers which banners apply to a place, level or purchase total, and
 * puts pictures into images. DownloadBanners replaces the list and then deletes the stored
 * pictures that the list does not name. A picture is looked for in three places in turn: the
 * sprites in memory, the file on the device, and the network. What is found further out is kept in
 * the nearer places. The routines share makingImage and m_fs, which make them take turns.
 */
#include "bootstrap/content/cdn_manager_system.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/json_documents.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/io.h"
#include "platform/canvas/image.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/device/preferences.h"
#include "platform/render/sprite.h"
#include "platform/text/parse.h"
#include "platform/web/web_request.h"

namespace Game {
namespace {

constexpr const char* kMetaPath = "nw/{0}/banner.json";
constexpr const char* kShopImagePath = "nrvwimage/shopbg/{0}{1}/{2}";
// A picture's file is written whole, replacing whatever it held.
constexpr auto kPictureFileMode = std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc;
constexpr int kHourOfReturn = 4;
// Read when the preference is missing; any other stored value counts as seen.
constexpr int kNotSeen = -1;
// The network's pictures are drawn without smaller copies: making them costs a banner's first frame several ms.
constexpr Texture::Usage kPictureUsage = Texture::Usage::Plain;

Handle<GameNetworkConfig> NetConfig() {
    return Framework::GetConfiguration<GameNetworkConfig>();
}

bool IsLive() {
    return NetConfig()->serverType() == eServerType::Live;
}

std::filesystem::path FolderOf(eImageType imageType) {
    return Paths::PersistentData() / EnumName(imageType);
}

// The order of the arguments is kr, cn, tw, jp, us, and all are strings, so a swapped pair would
// still compile. A language that is not listed gets the last one.
std::string InLanguage(const std::string& kr, const std::string& cn, const std::string& tw, const std::string& jp,
                       const std::string& us) {
    const std::string language = SocialHandler::CurrentLanguage();
    if (language == "ko") return kr;
    if (language == "cn") return cn;
    if (language == "tw") return tw;
    return language == "ja" ? jp : us;
}

// A WINDOW device takes every banner, even one whose os is None. Any device other than WINDOW and
// IOS counts as aOS.
bool SuitsDevice(eOSType os) {
    const eDeviceOS device = SocialHandler::Instance()->GetDeviceOS();
    if (os == eOSType::All || device == eDeviceOS::WINDOW) return true;
    return os == (device == eDeviceOS::IOS ? eOSType::iOS : eOSType::aOS);
}

CDNManagerSystem::Banner FirstOf(const CDNManagerSystem::Banners& banners) {
    return banners.empty() ? nullptr : banners.front();
}

}  // namespace

bool BannerJsonData::IsCurrentBanner() const {
    return start_time.Ticks() <= ServerNow() && ServerNow() <= end_time.Ticks();
}

// The index is padded to two digits: 7 gives lastBNViewTime07. The key holds no account, so
// putting a banner off counts for every account on the device.
std::string CDNManagerSystem::ViewTimeKey(int index) {
    return STD::Format("lastBNViewTime{0:D2}", index);
}

// Unlike the view time, this is kept for each game account, as the UID is part of the key.
std::string CDNManagerSystem::BillingKey(int index) {
    return fmt::format("LastBilling{}{}", SocialHandler::CurrentGameUID(), index);
}

// A routine stopped in the middle of a download leaves makingImage set. Without the reset here,
// each later LoadImage would wait for it without end.
void CDNManagerSystem::Initialize() {
    StopAllRoutines();
    bannerDataList.clear();
    cdnSpriteDic.clear();
    makingImage = false;
    m_fs.reset();
}

// Only the banner list can come from a server of its own; shop pictures use CDNBASEURL in either
// case. The placeholders stay in both addresses until a request fills them in.
void CDNManagerSystem::TakeAddresses() {
    const auto config = NetConfig();
    const std::string& server = config->bannerServerURL;
    metaUrl = (server.empty() ? config->CDNBASEURL : server) + kMetaPath;
    shopImageUrl = config->CDNBASEURL + kShopImagePath;
}

Routine CDNManagerSystem::DownloadBanners() {
    const auto& document = GameFramework::Get()->serverVersionData;
    // A build under the store's review shows no banners, so every stored picture goes.
    if (!document || !document->IsInReview()) {
        TakeAddresses();
        const auto request = WebRequest::Get(STD::Format(metaUrl, IsLive() ? livePath : devPath));
        co_await request;
        const auto banners = request->HasFailed() ? nullptr : FromJson<std::vector<BannerJsonData>>(request->Body());
        // Leaving here keeps the previous list and skips the deletion below, so a failed request
        // or an unreadable answer costs no stored picture.
        if (!banners) co_return;
        bannerDataList.clear();
        for (const BannerJsonData& banner : *banners) bannerDataList.push_back(MakeRef<BannerJsonData>(banner));
    }
    DeleteUselessFile();
}

// File names begin with the language, so pictures stored under another language are deleted as
// well, even when their banner is still listed.
void CDNManagerSystem::DeleteUselessFile() const {
    std::set<std::string> wanted;
    for (const Banner& banner : bannerDataList) wanted.insert(GetFileName(banner->seq));
    for (const eImageType type : {eImageType::ShopImage, eImageType::BannerImage, eImageType::IconImage}) {
        // With an error code, a folder that has not been created yet gives an empty iteration
        // instead of an exception.
        std::error_code noFolder;
        for (const auto& file : std::filesystem::directory_iterator(FolderOf(type), noFolder)) {
            if (file.is_regular_file() && !wanted.contains(file.path().filename())) remove(file.path());
        }
    }
}

// A picture already in memory is set at once, within the call. Otherwise a routine does it, and
// the image may change some frames later.
void CDNManagerSystem::GetCDNImage(const Handle<Image>& image, eImageType imageType, int index) {
    const auto& sprites = cdnSpriteDic[imageType];
    if (sprites.contains(index)) return image->SetSprite(sprites.at(index));
    getCDNImageCo = StartRoutine(LoadImage(image, imageType, index));
}

Routine CDNManagerSystem::LoadImage(Handle<Image> image, eImageType imageType, int index) {
    co_await While([this] { return makingImage; });
    // Cells that ask for the same picture while it downloads wait here; the first made it, so the others share it.
    if (const auto& sprites = cdnSpriteDic[imageType]; sprites.contains(index)) {
        if (image) image->SetSprite(sprites.at(index));
        co_return;
    }
    create_directories(FolderOf(imageType));
    // The same name is used by DeleteUselessFile to decide what stays, so both have to go through
    // GetFileName.
    const std::filesystem::path file = FolderOf(imageType) / GetFileName(index);
    // A kept picture shows in the frame that asks for it, as the window would otherwise show an empty frame first. A
    // file that holds no picture, empty or damaged, is fetched again rather than shown.
    if (exists(file) && ShowPicture(Texture::Decode(IO::ReadAllBytes(file), kPictureUsage), image, imageType, index)) {
        co_return;
    }

    const std::string address = ImageAddress(imageType, index);
    if (address.empty()) co_return;
    // Nothing suspends between the end of the wait above and this line, so no second routine can
    // start a download in between.
    makingImage = true;
    // A banner takes longer to decode than a frame lasts, so the web worker decodes it too.
    const auto request = WebRequest::GetPicture(address, kPictureUsage);
    co_await request;
    // Cleared before the result is looked at, so that a failed download also lets the next routine
    // go on. ShowPicture follows without a suspension, so those waiting for the same picture find
    // its sprite.
    makingImage = false;
    if (!ShowPicture(request->Picture(), image, imageType, index)) co_return;
    co_await While([this] { return m_fs != nullptr; });
    m_fs = std::make_unique<std::fstream>(file, kPictureFileMode);
    // The bytes are stored as they arrived, not as the decoded texture, because a later LoadImage
    // decodes the file again.
    m_fs->write(request->Body().data(), static_cast<std::streamsize>(request->Body().size()));
    m_fs.reset();
}

// An empty result means that there is nothing to fetch, and LoadImage then ends without touching
// makingImage. Banners are found by seq; only a shop picture goes on to the package table.
std::string CDNManagerSystem::ImageAddress(eImageType imageType, int index) {
    if (const Banner banner = FirstOf(Where([&](const BannerJsonData& data) { return data.seq == index; }))) {
        return imageType == eImageType::IconImage ? banner->kr_icon_url : UrlFromNationCode(banner);
    }
    if (imageType != eImageType::ShopImage) return {};
    const auto package = Framework::GetTable<Shop_Table>()->GetShopPackageData(index);
    if (!package) return {};
    const std::string language = LanguageCodeToVaildCode(SocialHandler::CurrentLanguage());
    // DownloadBanners does not take the addresses while the build is in review, and a shop picture
    // may be asked for before it has run.
    if (shopImageUrl.empty()) TakeAddresses();
    // The server's folder brings its own slash: live and English give nrvwimage/shopbg/live/en/
    // followed by the package's file.
    return STD::Format(shopImageUrl, IsLive() ? livePath : devPath, language, package->resource_Banner_Url);
}

bool CDNManagerSystem::ShowPicture(const Ref<Texture>& texture, const Handle<Image>& image, eImageType imageType,
                                   int index) {
    if (!texture) return false;
    const auto sprite = MakeRef<Sprite>(GetFileName(index), texture);
    // The sprite is kept even if the image has gone while the picture was loading, so the next
    // request is served from memory.
    cdnSpriteDic[imageType].emplace(index, sprite);
    if (image) image->SetSprite(sprite);
    return true;
}

// Copies the references and not the banners. The result keeps the list's order and can be sorted
// freely, but a change to a banner in it shows everywhere.
CDNManagerSystem::Banners CDNManagerSystem::Where(const std::function<bool(const BannerJsonData&)>& matches) const {
    Banners found = bannerDataList;
    std::erase_if(found, [&](const Banner& banner) { return !matches(*banner); });
    return found;
}

bool CDNManagerSystem::CheckRollingBannerItem(eBannerLocation location, Banners& jsonData) const {
    Banners shown = Where([&](const BannerJsonData& banner) {
        return banner.banner_location == location && CheckOneDayLeft(banner.seq) && SuitsDevice(banner.os) &&
               banner.IsCurrentBanner();
    });
    // The sort is stable, so banners with equal rolling_sequence stay in the order of the list.
    // What the caller already had in jsonData stays in front, unsorted.
    std::ranges::stable_sort(shown, {}, [](const Banner& banner) { return banner->rolling_sequence; });
    jsonData.insert(jsonData.end(), shown.begin(), shown.end());
    return !shown.empty();
}

CDNManagerSystem::Banners CDNManagerSystem::GetBannerJsonByLocation(eBannerLocation location) const {
    return Where([&](const BannerJsonData& banner) { return banner.banner_location == location; });
}

// The time counts from the start of the day on which the banner was put off. Put off at 23:00 on
// the 1st, it returns at 04:00 on the 2nd, after 5 hours; put off at 01:00 on the 1st, it returns
// at the same moment, after 27. A missing or unreadable preference lets the banner show.
bool CDNManagerSystem::CheckOneDayLeft(int index) const {
    const std::optional<int64_t> putOffAt = TryParseLong(Preferences::GetString(ViewTimeKey(index)));
    return !putOffAt || ServerNow() >= DateTime(*putOffAt).Date().AddDays(1).AddHours(kHourOfReturn).Ticks();
}

CDNManagerSystem::Banners CDNManagerSystem::GetBannerJsonByEvent() const {
    return Where([](const BannerJsonData& banner) { return !banner.kr_icon_url.empty(); });
}

CDNManagerSystem::Banners CDNManagerSystem::GetBannerSetItem() const {
    return Where([](const BannerJsonData& banner) { return !banner.kr_icon_url.empty() && banner.IsCurrentBanner(); });
}

// The level has to match exactly, not merely be reached. If several banners match, the first in
// the list wins.
CDNManagerSystem::Banner CDNManagerSystem::GetLevelTriggerBanner(int level) const {
    return FirstOf(Where([&](const BannerJsonData& banner) {
        return banner.trigger_type == eBannerTrigger::Level && banner.trigger_var == level;
    }));
}

// With thresholds 10, 50 and 100 and a total of 60, the banner for 10 comes first. Once its
// BillingKey is written, the next call gives the one for 50, and after that null until the total
// reaches 100.
CDNManagerSystem::Banner CDNManagerSystem::GetBillingTriggerBanner(int totalBilling) const {
    Banners unseen = Where([&](const BannerJsonData& banner) {
        return banner.trigger_type == eBannerTrigger::Pay && banner.trigger_var <= totalBilling &&
               Preferences::GetInt(BillingKey(banner.seq), kNotSeen) == kNotSeen;
    });
    std::ranges::stable_sort(unseen, {}, [](const Banner& banner) { return banner->trigger_var; });
    return FirstOf(unseen);
}

// Languages without pictures of their own share the name en, which agrees with InLanguage giving
// them the us texts and addresses.
std::string CDNManagerSystem::LanguageCodeToVaildCode(const std::string& lang) {
    return lang == "ko" || lang == "cn" || lang == "tw" || lang == "ja" ? lang : "en";
}

std::string CDNManagerSystem::UrlFromNationCode(const Banner& jsonData) {
    const BannerJsonData& banner = *jsonData;
    return InLanguage(banner.kr_img_url, banner.cn_img_url, banner.tw_img_url, banner.jp_img_url, banner.us_img_url);
}

std::string CDNManagerSystem::MsgFromNationCode(const Banner& jsonData) {
    return InLanguage(jsonData->kr_msg, jsonData->cn_msg, jsonData->tw_msg, jsonData->jp_msg, jsonData->us_msg);
}

// Banner 12 in Korean gives ko_12. There is no extension, and the image type shows only in the
// folder.
std::string CDNManagerSystem::GetFileName(int index) {
    return STD::Format("{0}_{1}", LanguageCodeToVaildCode(SocialHandler::CurrentLanguage()), index);
}

}  // namespace Game
