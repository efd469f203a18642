// A list from which items are drawn at random, each as often as its weight says.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

template <class T>
struct WeightedItem {
    float Weight() const { return weight; }
    const T& Item() const { return item; }

    float weight = 1;
    T item{};
};

template <class T>
class WeightedList {
public:
    WeightedList() = default;
    explicit WeightedList(std::vector<WeightedItem<T>> items) : items(std::move(items)) {}

    const std::vector<WeightedItem<T>>& Items() const { return items; }
    void Add(WeightedItem<T> item) { items.push_back(std::move(item)); }

    float TotalWeight() const {
        float total = 0;
        for (const WeightedItem<T>& entry : items) total += entry.weight;
        return total;
    }

    T GetRandomItem() const {
        if (items.empty()) {
            Log::Error("Weighted list can't be empty");
            return T{};
        }
        const float total = TotalWeight();
        if (total == 0) {
            Log::Warning("All weights are 0. Returning element with index 0.");
            return items.front().item;
        }

        const float draw = Random::Range(0.f, total);
        float sum = 0;
        for (const WeightedItem<T>& entry : items) {
            sum += entry.weight;
            if (draw <= sum) return entry.item;
        }
        return items.front().item;
    }

private:
    std::vector<WeightedItem<T>> items;
};

using TemplatesWeightedList = WeightedList<Template<>>;

}  // namespace Varnholt::Framework::Core
