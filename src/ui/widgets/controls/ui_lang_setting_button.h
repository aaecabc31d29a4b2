// One language's toggle in the settings.
#pragma once

#include <string>

#include "base/enum_names.h"
#include "ui/widgets/controls/nrvw_toggle.h"

namespace Platform {
class Text;
}

namespace Game {

// Of the two pairs of Chinese values, only ChineseS and ChineseT have a title in SetLangType.
NEROVA_ENUM(eLocalLanguage, Korean, English, Japanese, Chinese_Simplified, Chinese_Traditional, ChineseS, ChineseT,
            None);

class UILangSettingButton : public NRVWToggle {
public:
    static void Describe(Type<UILangSettingButton>& type);

    void SetLangType(eLocalLanguage type);
    void SetLangType(const std::string& code);

    Handle<Text> titleText;
    eLocalLanguage language = eLocalLanguage::Korean;
    // Filled only by the SetLangType that takes a code; the enum overload leaves it as it was.
    std::string strlanguage;
};

}  // namespace Game
