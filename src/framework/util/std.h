// Standard routines: formatting that never fails, and the parsing of the list-valued columns of the tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/util/string_maker.h"
#include "platform/core/math.h"

namespace NN::STD {

// Gives the format itself when it does not fit its arguments. Each call has a buffer of its own rather than the shared
// one, so that formatting while another text is being built in the shared buffer cannot mix into that text.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return StringMaker().AppendFormat(format, args...).ToString();
}

// 1234567 gives "1,234,567".
std::string Thound_Format(int64_t number);

// Type 1001 at level 5 gives 100105.
int ConvertTIDbyLevel(int typeID, int level);

// These append to the list, and nothing for an empty source. A piece that is no number throws FormatError.
void SplitStrToList(std::vector<int>& list, char separator, std::string_view source);
void SplitStrToList(std::vector<std::string>& list, char separator, std::string_view source);
void SplitStrToListFloat(std::vector<float>& list, char separator, std::string_view source);

// An empty text is the zero vector; one with too few pieces throws.
Vector3 ConvertStringToVector3(std::string_view text, char separator);
Vector2 ConvertStringToVector2(std::string_view text, char separator);

// Lengthens the list to the size; never shortens it.
template <class T>
void MakeSize(std::vector<T>& list, int size) {
    if (std::ssize(list) < size) list.resize(size);
}

}  // namespace NN::STD
