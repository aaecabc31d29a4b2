/*
 * Checks texts against forbidden patterns kept per language. Build turns the rows of a table into
 * compiled patterns, one column for each language, and HasBadWord then runs a text through the
 * English set and the set of the given language. The two tables differ only in the rows they load.
 */
#include "features/social/tables/bad_word_tables.h"

#include <re2/re2.h>
#include <algorithm>
#include "bootstrap/account/social_handler.h"

#include "data/tables/data_manager.h"
#include "framework/core/logger.h"
#include "platform/text/strings.h"

namespace Game {
namespace {

constexpr char kEnglish[] = "en";
constexpr char kKorean[] = "ko";

// Keeps Latin letters and whole Hangul syllables, so "b4-a.d" becomes "bad".
std::string LettersOf(std::string text) {
    static const RE2 kNoLetter("[^a-zA-Z가-힣]");
    RE2::GlobalReplace(&text, kNoLetter, "");
    return text;
}

}  // namespace

bool BadWordFilter::HasBadWord(const std::string& text, bool isFirst) const {
    return HasBadWord(text, isFirst, SocialHandler::CurrentLanguage());
}

bool BadWordFilter::HasBadWord(const std::string& text, bool isFirst, const std::string& language) const {
    const std::string joined = Strings::Replace(text, " ", "");
    if (Matches(joined, kEnglish) || (language != kEnglish && Matches(joined, language))) return true;
    // The second pass goes in with isFirst false, which ends the recursion after one step.
    return isFirst && (language == kEnglish || language == kKorean) && HasBadWord(LettersOf(joined), false, language);
}

template <class Row>
void BadWordFilter::BuildFrom(const std::vector<Row>& rows) {
    const std::pair<const char*, std::string Row::*> kLanguages[] = {
        {"ko", &Row::ko}, {"en", &Row::en}, {"ja", &Row::ja}, {"cn", &Row::cn},   {"tw", &Row::tw}, {"de", &Row::de},
        {"fr", &Row::fr}, {"pt", &Row::pt}, {"es", &Row::es}, {"ind", &Row::ind}, {"ru", &Row::ru},
    };
    dataContainer = {};
    for (const auto& [language, column] : kLanguages) {
        // Every language gets its list before the rows are read, because AddPattern looks the list
        // up and does not create it.
        if (!dataContainer.ContainsKey(language)) dataContainer.Add(language, {});
    }
    for (const Row& row : rows) {
        for (const auto& [language, column] : kLanguages) AddPattern(language, row.*column);
    }
}

void BadWordFilter::AddPattern(const std::string& language, const std::string& pattern) {
    // An empty pattern would match every text, so a row without a word in this language adds
    // nothing.
    if (pattern.empty()) return;
    // Quiet stops RE2 from logging a bad pattern itself; it is reported below and left out, and
    // the others still load.
    RE2::Options options(RE2::Quiet);
    options.set_case_sensitive(false);
    const auto compiled = std::make_shared<const RE2>(pattern, options);
    if (compiled->ok()) {
        dataContainer.At(language).push_back(compiled);
    } else {
        Logger::Error("A forbidden word is not a pattern: {0}", compiled->error());
    }
}

bool BadWordFilter::Matches(const std::string& text, const std::string& language) const {
    return std::ranges::any_of(dataContainer.Get(language),
                               [&](const auto& pattern) { return RE2::PartialMatch(text, *pattern); });
}

void BadWordTable::Build() {
    TableDataBase::Build();
    BuildFrom(DataManager::GetBadWords());
}

void BadWordChattingTable::Build() {
    TableDataBase::Build();
    BuildFrom(DataManager::GetBadWord_Chattings());
}

}  // namespace Game
