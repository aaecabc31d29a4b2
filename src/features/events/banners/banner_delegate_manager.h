// Turns a tap on a banner into what it leads to: a web page, a purchase, or a place in the game. The banner windows
// and the event list ask for the action when the player taps and run it at once.
#pragma once

#include <map>
#include <string>

#include "bootstrap/content/banner_json_data.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class BannerDelegateManager : public GameSystemMonoBase {
public:
    static Handle<BannerDelegateManager> Get();

    // Empty when the banner leads nowhere.
    Action<> FireBannerAction(eBannerType type, const std::string& text, eClickMove move);
    Action<> FireActionbyClickMove(eClickMove move);

private:
    // The destinations that do not depend on an open cash shop, each made once.
    std::map<eClickMove, Action<>> m_Moves;
};

}  // namespace Game
