// The permissions that a phone asks its owner for while the game runs.
#pragma once

#include <string>

namespace platform {

class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    // Returns before the player has answered.
    virtual void Request(const std::string& permission) = 0;
};

}  // namespace platform
