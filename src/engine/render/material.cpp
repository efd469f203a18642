/*
 * Looks up values by id without adding entries: an unset colour gives the caller's fallback, an
 * unset number 0.
 */
#include "engine/render/material.h"

namespace engine {

Color PropertyBlock::GetColor(int id, Color unset) const {
    const auto found = colors.find(id);
    return found == colors.end() ? unset : found->second;
}

float PropertyBlock::GetFloat(int id) const {
    const auto found = numbers.find(id);
    return found == numbers.end() ? 0 : found->second;
}

}  // namespace engine
