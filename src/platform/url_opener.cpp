/*
 * Vets an address before the device's Launch sees it; Launch runs only when both checks pass.
 */
#include "platform/url_opener.h"

#include <algorithm>

#include "platform/http.h"

namespace platform {

bool UrlOpener::Open(const std::string& url) {
    // Unsigned, so that bytes of UTF-8 letters don't count as below a blank.
    const bool hasControlCharacter = std::any_of(url.begin(), url.end(), [](unsigned char byte) { return byte < ' '; });
    const bool isKnownKind = !HostOf(url).empty() || url.starts_with("mailto:");
    return isKnownKind && !hasControlCharacter && Launch(url);
}

}  // namespace platform
