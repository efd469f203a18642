// Hands an address to the device's browser or mail application.
#pragma once

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when it could not be opened. Addresses often come from a server, so only http, https and mailto ones
    // are passed on: anything else could open a local file or start a program.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
