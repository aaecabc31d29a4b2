// The banner list, and the pictures of banners and shop packages, which it downloads once and keeps on the device.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "bootstrap/content/banner_json_data.h"
#include "framework/core/system_mono_base.h"

namespace Platform {
class Image;
class Sprite;
class Texture;
}  // namespace Platform

namespace Game {

// The names are those of the folders.
NEROVA_ENUM(eImageType, None, ShopImage, BannerImage, IconImage, Max);

class CDNManagerSystem : public SystemMonoBase {
public:
    using Banner = Ref<BannerJsonData>;
    using Banners = std::vector<Banner>;

    // The preferences that the banner windows write: when a banner was put off, and that an offer has been seen.
    static std::string ViewTimeKey(int index);
    static std::string BillingKey(int index);

    void Initialize() override;
    void DownloadMeta() { StartRoutine(DownloadBanners()); }

    // The index is a banner's seq or a shop package's id. The image stays as it is when there is no picture.
    void GetCDNImage(const Handle<Image>& image, eImageType imageType, int index);

    // Appends the banners that are to be shown there now, in their order. False when there are none.
    bool CheckRollingBannerItem(eBannerLocation location, Banners& jsonData) const;
    Banners GetBannerJsonByLocation(eBannerLocation location) const;
    // False from the moment that the player puts a banner off until four o'clock of the next day.
    bool CheckOneDayLeft(int index) const;

    // The banners of the event list: all of them, and the current ones.
    Banners GetBannerJsonByEvent() const;
    Banners GetBannerSetItem() const;
    bool CheckEventBanner() const { return !GetBannerSetItem().empty(); }

    Banner GetLevelTriggerBanner(int level) const;
    // The lowest threshold that has been reached and whose banner has not been seen.
    Banner GetBillingTriggerBanner(int totalBilling) const;

    static std::string LanguageCodeToVaildCode(const std::string& lang);
    static std::string UrlFromNationCode(const Banner& jsonData);
    static std::string MsgFromNationCode(const Banner& jsonData);
    static std::string GetFileName(int index);

    // Nothing reads it: the pictures are kept in the persistent data folder.
    std::string cdnSaveRoot;
    // The banner list's and the shop pictures' addresses, from the network settings; {0} is the server's folder.
    std::string metaUrl;
    std::string shopImageUrl;
    std::string devPath = "dev/";
    std::string livePath = "live/";
    Banners bannerDataList;

private:
    Routine DownloadBanners();
    void DeleteUselessFile() const;
    Routine LoadImage(Handle<Image> image, eImageType imageType, int index);
    std::string ImageAddress(eImageType imageType, int index);
    // False when there is no picture.
    bool ShowPicture(const Ref<Texture>& texture, const Handle<Image>& image, eImageType imageType, int index);
    Banners Where(const std::function<bool(const BannerJsonData&)>& matches) const;

    void TakeAddresses();

    std::map<eImageType, std::map<int, Ref<Sprite>>> cdnSpriteDic;
    // One picture is fetched at a time, and one picture file is open at a time.
    bool makingImage = false;
    std::unique_ptr<std::fstream> m_fs;
    RoutineHandle getCDNImageCo;
};

}  // namespace Game
