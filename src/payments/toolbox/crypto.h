// Digests and the secure random source.
#pragma once

#include <string>
#include <string_view>

namespace Crypto {

// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

std::string RandomBytes(std::size_t count);
int RandomInt(int min, int maxExcluded);
std::string RandomText(std::string_view alphabet, int length);

}  // namespace Crypto
