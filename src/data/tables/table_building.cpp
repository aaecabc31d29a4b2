/*
 * Reads values that table rows keep as text: numbers, comma-separated lists, vectors and dates.
 * The parsing itself is done by STD, ParseInt and DateTime, while these wrappers settle the
 * separator and the fallback for an empty number or an unreadable date.
 */
#include "data/tables/table_building.h"

#include "framework/core/object.h"
#include "framework/util/std.h"
#include "platform/text/parse.h"

namespace Game {
namespace {

// Shared by the lists and the vectors, so a change here alters how both are read.
constexpr char kSeparator = ',';

}  // namespace

int IntOf(const std::string& text) {
    // Empty text is answered before ParseInt sees it.
    return text.empty() ? 0 : ParseInt(text);
}

std::vector<int> IntList(const std::string& text) {
    std::vector<int> list;
    STD::SplitStrToList(list, kSeparator, text);
    return list;
}

std::vector<float> FloatList(const std::string& text) {
    std::vector<float> list;
    STD::SplitStrToListFloat(list, kSeparator, text);
    return list;
}

std::vector<std::string> TextList(const std::string& text) {
    std::vector<std::string> list;
    STD::SplitStrToList(list, kSeparator, text);
    return list;
}

Vector2 Vector2Of(const std::string& text) {
    return STD::ConvertStringToVector2(text, kSeparator);
}

Vector3 Vector3Of(const std::string& text) {
    return STD::ConvertStringToVector3(text, kSeparator);
}

DateTime DateOf(const std::string& text) {
    // A failed parse becomes a default DateTime instead of an exception.
    return DateTime::TryParse(text).value_or(DateTime());
}

}  // namespace Game
