#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Never reset, so a reference kept from an earlier run of the application stays empty.
struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    // Never destroyed either: a static Tracked may be the last thing to go at exit.
    static union Immortal {
        Immortal() : table() {}
        ~Immortal() {}
        SlotTable table;
    } immortal;
    return immortal.table;
}

}  // namespace

const uint32_t* detail::generations = nullptr;

void detail::ThrowEmptyRef() {
    throw std::logic_error("a reference is empty, or its target was destroyed");
}

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!id.IsAlive()) return;
    SlotTable& slots = Slots();
    // A slot that has used up its generations is not handed out again.
    if (++slots.generations[id.slot] != 0) slots.free.push_back(id.slot);
}

}  // namespace engine
