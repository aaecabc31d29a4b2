// One entry of the content network's banner list.
#pragma once

#include <string>

#include "framework/core/object.h"
#include "platform/text/date_time.h"

namespace Game {

enum class eBannerType { None, Nomal, URL = 50, DeepLink, Payment };
enum class eOSType { None, All, iOS, aOS };
enum class eExposure { None, All, Once, AtLogin, OnceADay, Trriger };
enum class eBannerLocation { None, Login, Lobby, Shop };
enum class eBannerTrigger { None, Level, Pay, Expand };

// Where a tap on the banner leads.
enum class eClickMove {
    None,
    Shop_Package = 50,
    Shop_Charge,
    Shop_Buster,
    Shop_Etc,
    Shop_Random,
    Deco_Creature,
    Deco_Prob,
    Deco_Stone,
    Expedition,
    Deco_Event,
    Recipe_Event,
};

struct BannerJsonData {
    // On the server's clock, with both ends included.
    bool IsCurrentBanner() const;

    // Its id, and the index of its pictures.
    int seq = 0;
    eBannerType type = eBannerType::None;
    std::string title;
    eOSType os = eOSType::None;
    eExposure exposure = eExposure::None;
    int rolling = 0;
    int rolling_sequence = 0;
    int rolling_term = 0;
    eClickMove click_move = eClickMove::None;
    DateTime start_time;
    DateTime end_time;
    std::string kr_img_url, us_img_url, cn_img_url, tw_img_url, jp_img_url;
    std::string kr_msg, us_msg, cn_msg, tw_msg, jp_msg;
    eBannerLocation banner_location = eBannerLocation::None;
    int banner_exposure_order = 0;
    eBannerTrigger trigger_type = eBannerTrigger::None;
    // The level, or the total of purchases.
    int trigger_var = 0;
    // Only the banners of the event list have one.
    std::string kr_icon_url;
};

}  // namespace Game
