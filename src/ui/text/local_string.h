// Every visible text, by key, in the player's language.
//
//     label->SetText(LocalString::Get("UiTideCollect"));
//     label->SetText(LocalString::Get("UiTideCount", owned, most));  // "{0} of {1}"
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "framework/core/system_base.h"
#include "framework/util/std.h"

namespace Game {

class LocalString : public SystemBase {
public:
    // What the table does not hold comes back as it is. That is a fault if it looks like a key rather than a sentence.
    static std::string Get(const std::string& key);
    template <class... Args>
        requires(sizeof...(Args) > 0)
    static std::string Get(const std::string& key, const Args&... parameters) {
        // The look-up goes first: before any load it picks the table's language as a look-up does.
        const std::string text = Get(key);
        return IsExistsKey(key) ? STD::Format(text, parameters...) : text;
    }
    static bool IsExistsKey(const std::string& key);

    // Each replaces the whole table, or fails and leaves it as it was.
    static bool LoadLocalString();
    static bool LoadAssetBundleString();
    static bool LoadDownloadString(const std::string& localPath);

    // False for a language that the table has no column for. Labels that were given a key follow at once.
    static bool SetLanguage(const std::string& language);
    static bool HasLanguage(const std::string& language);
    static std::vector<std::string> knownLanguages();
    static std::string language();
};

namespace Local {

NEROVA_ENUM(eCode, Login_TryConnection, Login_SuccessCreateAccount, Network_Disconnect, Answer_OK, Answer_Cancel,
            Answer_Yes, Answer_No, Count);

template <class... Args>
std::string Get(eCode code, const Args&... parameters) {
    return LocalString::Get(EnumName(code), parameters...);
}

}  // namespace Local
}  // namespace Game
