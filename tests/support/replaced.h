// Gives a variable, such as a hook, another value for as long as this object lives.
#pragma once

#include <utility>

namespace NN {

template <class T>
class Replaced {
public:
    Replaced(T& variable, T value) : m_Variable(variable), m_Original(std::exchange(variable, std::move(value))) {}
    ~Replaced() { m_Variable = std::move(m_Original); }

    Replaced(const Replaced&) = delete;
    Replaced& operator=(const Replaced&) = delete;

private:
    T& m_Variable;
    T m_Original;
};

}  // namespace NN
