// Static state that ends with the application, so that one process can boot the game again and again.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class StaticBase {
public:
    // Resets every Static and StaticEvent in use, the most recently used first.
    static void ResetAll();

protected:
    ~StaticBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;

    StaticBase* next = nullptr;
    bool isEnlisted = false;
};

// A T that is made on first use and destroyed at shutdown. Main thread only.
//
//     namespace { struct State { int count = 0; }; Static<State> state; }
//     void Counter::Add() { ++state->count; }
template <class T>
class Static final : StaticBase {
public:
    T& operator*() {
        if (!value) {
            value = std::make_unique<T>();
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }

    bool Exists() const { return value != nullptr; }
    // The next use starts afresh.
    void Reset() override { value.reset(); }

private:
    std::unique_ptr<T> value;
};

}  // namespace engine
