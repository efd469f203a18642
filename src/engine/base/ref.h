// References that go empty. Anything derived from Tracked has an identity (a slot and a generation); a Ref to it
// tests false once it is gone, and throws when dereferenced. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
extern const uint32_t* generations;  // by slot
[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

// An identity without a type. The default one names nothing.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && detail::generations[slot] == generation; }
    bool operator==(const Handle&) const = default;
};

class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  // a copy is another object
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Handle Id() const { return id; }

protected:
    // Empties every reference now, for an object whose memory must stay a little longer.
    void Retire();

private:
    Handle id;
};

// T is a Tracked class, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), id(IdOf(object)) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsAlive(); }
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsAlive()) detail::ThrowEmptyRef();
        return target;
    }

    Handle Id() const { return id; }
    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All empty references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    static Handle IdOf(T* object) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return object ? object->Id() : Handle{};
        } else {
            const auto* tracked = dynamic_cast<const Tracked*>(object);
            return tracked ? tracked->Id() : Handle{};
        }
    }

    T* target = nullptr;
    Handle id;
};

}  // namespace engine
