/*
 * Rebuilds the table of addresses from the database rows, turning each row that has a language
 * into a Url_Data stored under that language.
 */
#include "data/tables/url_table.h"

#include "data/rows/rule_rows.h"
#include "data/tables/data_manager.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// The caller must have checked that row.Language is set, since it is dereferenced here.
Url_Data MakeUrlData(const Url& row) {
    Url_Data data;
    data.Language = *row.Language;
    data.TermsofService = row.TermsofService;
    data.PrivacyPolicy = row.PrivacyPolicy;
    data.LegalPolicy = row.LegalPolicy;
    data.Community_Common = row.Community_Common;
    data.Community = row.Community;
    data.CS = row.CS;
    data.aosReview = row.aosReview;
    data.iosReview = row.iosReview;
    return data;
}

}  // namespace

void Url_Table::Build() {
    _BuildTable();
}

void Url_Table::_BuildTable() {
    dataContainer.Clear();
    for (const Url& row : DataManager::GetUrls()) {
        // The language is the key, so a row without one is left out.
        if (row.Language) dataContainer.Add(*row.Language, MakeRef<Url_Data>(MakeUrlData(row)));
    }
}

}  // namespace Game
