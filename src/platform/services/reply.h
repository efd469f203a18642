// The answer to an operation of an outside service. The service sets it once, on any thread; the game polls it.
#pragma once

#include <atomic>
#include <memory>

namespace platform {

// Copies share one answer.
template <class T>
class Reply {
public:
    Reply() = default;
    explicit Reply(T value) { Set(std::move(value)); }

    bool IsDone() const { return shared->isDone; }
    // Only once it is done.
    const T& Value() const { return shared->value; }

    void Set(T value) const {
        shared->value = std::move(value);
        shared->isDone = true;
    }

private:
    struct Shared {
        T value{};
        std::atomic<bool> isDone = false;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace platform
