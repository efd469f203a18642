// Opens addresses with xdg-open. The address is one argument and never part of a command line.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/url_opener.h"

namespace platform {

class XdgUrlOpener final : public UrlOpener {
    bool Launch(const std::string& url) override;

    std::vector<pid_t> children;  // one may live as long as the browser, so none is waited for
};

}  // namespace platform
