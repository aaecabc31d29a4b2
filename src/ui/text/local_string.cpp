/*
 * Answers text look-ups from one shared table, filled by an explicit load or, failing that, at the
 * first question. The load methods differ only in where the CSV comes from; Load then fills the
 * table, marks it loaded and refreshes the labels. The same look-up is handed to Hooks and Text
 * during static initialisation.
 */
#include "ui/text/local_string.h"

#include <algorithm>

#include "bootstrap/account/social_handler.h"
#include "framework/core/hooks.h"
#include "framework/util/io.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/canvas/text.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/device/preferences.h"
#include "ui/text/string_table.h"

namespace Game {
namespace {

constexpr const char* kSystemTable = "GUI/Table/SystemLocalString";
constexpr const char* kFallbackTable = "GUI/Table/LocalString";
constexpr const char* kBundleName = "localstring";
constexpr const char* kBundleAsset = "LocalString";
constexpr const char* kLanguagePreference = "Language";

struct Localization {
    StringTable table;
    bool isLoaded = false;
};

PerRun<Localization> g_Localization;

bool Load(const std::optional<std::string>& csv) {
    if (!csv || !g_Localization->table.Load(*csv)) return false;
    // Set before the refresh: a look-up made during it goes through Table, which would otherwise
    // load the fallback over the new texts.
    g_Localization->isLoaded = true;
    Text::RefreshLocalized();
    return true;
}

std::string StoredLanguage() {
    return Preferences::GetString(kLanguagePreference, "English");
}

std::string DefaultLanguage() {
    return SocialHandler::defaultlanguage;
}

// Whoever asks before any load gets the fallback table, in the given language if it has that.
StringTable& Table(std::string (*firstLanguage)() = DefaultLanguage) {
    Localization& localization = *g_Localization;
    // The flag is raised before the attempt, so a failed fallback is not tried again at each
    // look-up. An explicit load can still fill the table later.
    if (!std::exchange(localization.isLoaded, true) && Load(Resources::LoadText(kFallbackTable))) {
        localization.table.Select(firstLanguage());
    }
    return localization.table;
}

// "UiTideCollect" passes; "Tap to start" fails at its spaces and "3rd" at its first character. The
// unsigned type matters because std::isalnum is undefined for negative values.
bool LooksLikeKey(const std::string& text) {
    const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isKeyLetter);
}

std::string LookUp(const std::string& key) {
    return LocalString::Get(key);
}

const Hooks::Fill kFillLocalText(Hooks::LocalText, LookUp);
[[maybe_unused]] const bool kLabelsAreLocalized = (Text::SetLocalizer(LookUp), true);

}  // namespace

std::string LocalString::Get(const std::string& key) {
    StringTable& table = Table();
    if (table.Contains(key)) return table.Find(key).value_or("");
    // Without languages there is no table to blame, so nothing is logged then.
    if (!table.Languages().empty() && LooksLikeKey(key)) Log::Fault("There is no text " + key);
    return key;
}

bool LocalString::IsExistsKey(const std::string& key) {
    // The stored language counts only if this call triggers the fallback load; otherwise the
    // selection stays.
    return Table(StoredLanguage).Contains(key);
}

bool LocalString::LoadLocalString() {
    return Load(Resources::LoadText(kSystemTable));
}

bool LocalString::LoadAssetBundleString() {
    const Ref<AssetBundle> bundle = Hooks::GetAssetBundle(kBundleName);
    return bundle && Load(bundle->LoadText(kBundleAsset));
}

bool LocalString::LoadDownloadString(const std::string& localPath) {
    std::string csv;
    try {
        csv = IO::ReadAllBytes(localPath);
    } catch (const std::exception&) {
        return false;
    }
    return Load(csv);
}

bool LocalString::SetLanguage(const std::string& language) {
    // Checked first because Select takes over unknown names too. Choosing the current language
    // again returns true without saving or refreshing.
    if (!HasLanguage(language)) return false;
    if (Table().Select(language)) {
        Preferences::SetString(kLanguagePreference, language);
        Text::RefreshLocalized();
    }
    return true;
}

bool LocalString::HasLanguage(const std::string& language) {
    return std::ranges::count(Table().Languages(), language) > 0;
}

std::vector<std::string> LocalString::knownLanguages() {
    return Table().Languages();
}

std::string LocalString::language() {
    return Table().Language();
}

}  // namespace Game
