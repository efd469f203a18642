// The files in tests/fixtures.
#pragma once

#include <string>

#include "platform/files.h"

namespace test {

// Starts from the program's folder, so the working directory does not matter.
inline std::string FixturePath(std::string_view name) {
    return platform::ProgramFolder() + "/../fixtures/" + std::string(name);
}

// value() throws if the read yields nothing.
inline std::string ReadFixture(std::string_view name) {
    return platform::ReadFile(FixturePath(name)).value();
}

}  // namespace test
