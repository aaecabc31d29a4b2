// The web addresses that the game opens, by language code. Callers fall back to "en".
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct Url_Data {
    std::string Language;
    std::string TermsofService;
    std::string PrivacyPolicy;
    std::string LegalPolicy;
    std::string Community_Common;
    std::string Community;
    std::string CS;
    std::string aosReview;
    std::string iosReview;
};

class Url_Table : public KeyedTable<Url_Data, std::string> {
public:
    void Build() override;

private:
    void _BuildTable();
};

}  // namespace Game
