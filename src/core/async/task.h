// The handle of work that ends in a later frame. A routine can await it. Main thread only.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/routine/routine.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Copies share one outcome.
template <class T = std::monostate>
class Task {
public:
    bool IsCompleted() const { return outcome->value || outcome->failure; }
    bool IsFaulted() const { return outcome->failure != nullptr; }

    // Of a completed task; throws what a faulted one failed with.
    const T& Result() const {
        if (outcome->failure) std::rethrow_exception(outcome->failure);
        return outcome->value.value();
    }

    void Complete(T value = {}) const { outcome->value.emplace(std::move(value)); }
    void Fail(std::exception_ptr failure) const { outcome->failure = std::move(failure); }

    auto operator co_await() const {
        return Until([task = *this] { return task.IsCompleted(); });
    }

private:
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr failure;
    };
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

}  // namespace Varnholt::Framework::Core
