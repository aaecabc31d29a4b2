// A reusable text buffer. Reading the text empties it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/object.h"
#include "platform/text/format.h"

namespace NN {

class StringMaker : public IObject {
public:
    void Initialize() override {}
    void Reset() override { std::string().swap(stringBuilder); }
    void Clear(bool isRecycle) override {}

    StringMaker& Append(const FormatArg& value);
    StringMaker& AppendLine() { return Append('\n'); }

    // Throws FormatError for a format that does not fit its arguments. A list of arguments is passed as a span, which
    // picks this form over the one below.
    StringMaker& AppendFormat(std::string_view format, std::span<const FormatArg> args);

    // Appends the format itself when it does not fit its arguments.
    template <class... Args>
    StringMaker& AppendFormat(std::string_view format, const Args&... args) {
        try {
            return Append(Platform::Format(format, args...));
        } catch (const FormatError&) {
            return Append(format);
        }
    }

    virtual std::string ToString();

private:
    std::string stringBuilder;
};

}  // namespace NN
