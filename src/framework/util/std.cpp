#include "framework/util/std.h"

#include "platform/text/strings.h"

namespace NN::STD {
namespace {

std::vector<std::string> Pieces(std::string_view source, char separator) {
    return source.empty() ? std::vector<std::string>() : Strings::Split(source, separator);
}

}  // namespace

// Grouped with commas whatever the machine's locale: both languages of the game write amounts so, and a window shows
// the same amount on every device.
std::string Thound_Format(int64_t number) {
    return Format("{0:N0}", number);
}

int ConvertTIDbyLevel(int typeID, int level) {
    return ParseInt(Format("{0}{1:D2}", typeID, level));
}

void SplitStrToList(std::vector<int>& list, char separator, std::string_view source) {
    for (const std::string& piece : Pieces(source, separator)) list.push_back(ParseInt(piece));
}

void SplitStrToList(std::vector<std::string>& list, char separator, std::string_view source) {
    for (const std::string& piece : Pieces(source, separator)) list.push_back(piece);
}

void SplitStrToListFloat(std::vector<float>& list, char separator, std::string_view source) {
    for (const std::string& piece : Pieces(source, separator)) list.push_back(ParseFloat(piece));
}

Vector3 ConvertStringToVector3(std::string_view text, char separator) {
    const auto pieces = Pieces(text, separator);
    if (pieces.empty()) return Vector3(0, 0, 0);
    return Vector3(ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1)), ParseFloat(pieces.at(2)));
}

Vector2 ConvertStringToVector2(std::string_view text, char separator) {
    const auto pieces = Pieces(text, separator);
    if (pieces.empty()) return Vector2(0, 0);
    return Vector2(ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1)));
}

}  // namespace NN::STD
