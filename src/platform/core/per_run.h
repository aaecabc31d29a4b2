// State with static storage that starts afresh each time the engine does, as it would in a new process.
// Every mutable static of the platform and the game is one of these, so that tests can restart the game.
//
//     static inline PerRun<int> ms_NextId;   // ++*ms_NextId;
//
// A static Handle needs none: it goes empty with its object.
#pragma once

namespace Platform {

class PerRunBase {
public:
    // Forgets every value, the newest first.
    static void ResetAll();

protected:
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;
};

template <class T>
class PerRun final : PerRunBase {
public:
    // The value is made on first use.
    T& operator*() {
        if (!m_Value) [[unlikely]] {
            m_Value = new T();
            Enlist();
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override {
        T* value = m_Value;
        m_Value = nullptr;
        delete value;
    }

    // Not freed at exit, where the order of destructors is anybody's guess.
    T* m_Value = nullptr;
};

}  // namespace Platform
