// Game constants, global rules, web links and the handling of result codes.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// The web addresses of a language.
NEROVA_ROW(Url,
    (NullableText, Language)
    (std::string, TermsofService)
    (std::string, PrivacyPolicy)
    (std::string, LegalPolicy)
    (std::string, Community_Common)
    (std::string, Community)
    (std::string, CS)
    (std::string, aosReview)
    (std::string, iosReview))

// The message and the remedy for a result code, keyed by the name of the code.
NEROVA_ROW(NetworkResult,
    (NullableText, eNetworkResult)
    (std::string, StringKey, kTextKey)
    (std::string, name)
    (eNetworkSolutions, Solution_Type))

// A game constant.
NEROVA_ROW(Constant,
    (eConstantType, Constant_Type)
    (int, Value)
    (std::string, Name))

// A global rule.
NEROVA_ROW(Rule_Global,
    (eGlobalRuleType, GlobalRule)
    (NullableText, RuleValue))

// clang-format on

}  // namespace SQLite::Data
