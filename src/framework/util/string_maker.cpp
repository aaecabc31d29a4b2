#include "framework/util/string_maker.h"

namespace NN {

StringMaker& StringMaker::Append(const FormatArg& value) {
    m_StringBuilder += value.ToString();
    return *this;
}

StringMaker& StringMaker::AppendFormatList(std::string_view format, std::span<const FormatArg> args) {
    return Append(FormatList(format, args));
}

std::string StringMaker::ToString() {
    std::string text = m_StringBuilder;
    m_StringBuilder.clear();
    return text;
}

}  // namespace NN
