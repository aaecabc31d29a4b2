#include "framework/util/string_maker.h"

namespace NN {

StringMaker& StringMaker::Append(const FormatArg& value) {
    stringBuilder += value.ToString();
    return *this;
}

StringMaker& StringMaker::AppendFormat(std::string_view format, std::span<const FormatArg> args) {
    return Append(FormatList(format, args));
}

std::string StringMaker::ToString() {
    std::string text = stringBuilder;
    stringBuilder.clear();
    return text;
}

}  // namespace NN
