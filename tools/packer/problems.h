// What is wrong with the content. The packer goes on after a problem, so that one run reports them all.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Packer {

struct Place {
    std::string file;
    int line = 1;

    std::string Text() const { return fmt::format("{}:{}", file, line); }
};

class Problems {
public:
    template <class... Arguments>
    void Add(const Place& place, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        m_Lines.push_back(place.Text() + ": " + fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    // Each is "file:line: what".
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

}  // namespace Packer
