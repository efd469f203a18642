// Notes the addresses that would have been opened.
#pragma once

#include <vector>

#include "platform/url_opener.h"

namespace platform {

class RecordingUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace platform
