// A flag, or a small state, that several threads share. 1 is on and 0 is off.
#pragma once

#include <atomic>

namespace NetworkLayer {

class AtomicInt {
public:
    explicit AtomicInt(int value = 0) : _value(value) {}

    int Value() const { return _value.load(std::memory_order_relaxed); }
    void SetValue(int value) { _value.exchange(value); }

    // True when this call did the switching.
    bool CasOn() { return Replace(0, 1); }
    bool CasOff() { return Replace(1, 0); }

    void On() { SetValue(1); }
    void Off() { SetValue(0); }
    bool IsOn() const { return Test(1); }
    bool Test(int value) const { return Value() == value; }

private:
    bool Replace(int expected, int value) { return _value.compare_exchange_strong(expected, value); }

    std::atomic<int> _value;
};

namespace Util {

// The utility library keeps its own copy of the flag, alike in every way.
class AtomicInt : public NetworkLayer::AtomicInt {
public:
    using NetworkLayer::AtomicInt::AtomicInt;
};

}  // namespace Util

}  // namespace NetworkLayer
