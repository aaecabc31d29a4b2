/*
 * Labels a language toggle with a localized title, chosen either by enum value or by a language
 * code. Both ways build the same kind of text key, so a new language needs its text as well as a
 * case here.
 */
#include "ui/widgets/controls/ui_lang_setting_button.h"

#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

std::string Title(const std::string& code) {
    // The code completes the key: "KO" looks up "UIPopUpSettingLanguageKO".
    return LocalString::Get("UIPopUpSettingLanguage" + code);
}

std::string Title(eLocalLanguage language) {
    switch (language) {
        case eLocalLanguage::Korean:
            return Title("KO");
        case eLocalLanguage::English:
            return Title("EN");
        case eLocalLanguage::Japanese:
            return Title("JA");
        case eLocalLanguage::ChineseS:
            return Title("ZHCN");
        case eLocalLanguage::ChineseT:
            return Title("ZHTW");
        // None, Chinese_Simplified and Chinese_Traditional end here and give an empty title.
        default:
            return {};
    }
}

}  // namespace

NEROVA_DESCRIBE(UILangSettingButton, FIELDS(titleText, language));
NEROVA_COMPONENT(UILangSettingButton);

void UILangSettingButton::SetLangType(eLocalLanguage type) {
    titleText->SetText(Title(type));
    language = type;
}

void UILangSettingButton::SetLangType(const std::string& code) {
    // Only the code is stored; language keeps its earlier value.
    strlanguage = code;
    titleText->SetText(Title(code));
}

}  // namespace Game
