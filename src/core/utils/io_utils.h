// Creating a chain of folders.
#pragma once

#include <string>

#include "varnholt.h"

namespace Varnholt::Framework::Core::IOUtils {

// Creates each missing folder of the path; throws when the disk refuses.
void CreatePath(std::string path, char separator = '/');

}  // namespace Varnholt::Framework::Core::IOUtils
