// Spoils a file or a reply at random, as a failing disk, a careless edit or a faulty server would.
#pragma once

#include <string>

#include "reliability/runs.h"

namespace test {

// Flips, drops, repeats or cuts off some bytes.
std::string MutateBytes(std::string bytes, Dice& dice);
// Still JSON, with a few values replaced by extreme or unfitting ones. Reaches into texts that hold JSON themselves.
std::string MutateValues(std::string_view json, Dice& dice);
// Mostly by its values when it is JSON, since those get past the parser.
std::string Mutate(std::string text, Dice& dice);

}  // namespace test
