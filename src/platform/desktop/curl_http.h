// HTTP through libcurl's multi interface, polled from the frame loop.
#pragma once

#include <memory>

#include "platform/http.h"

namespace platform {

std::unique_ptr<Http> MakeCurlHttp();

}  // namespace platform
