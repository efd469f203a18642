#include "core/extensions/text_extensions.h"

namespace Varnholt::Framework::Core::CoreExtensions {

std::string AddSpaces(std::string_view text) {
    std::string spaced;
    for (const char character : text) {
        const bool followsLowerCase = !spaced.empty() && spaced.back() >= 'a' && spaced.back() <= 'z';
        if (followsLowerCase && character >= 'A' && character <= 'Z') spaced += ' ';
        spaced += character;
    }
    return spaced;
}

std::string FindStringInsideBrackets(std::string_view text) {
    constexpr std::size_t none = std::string_view::npos;
    for (std::size_t open = text.find('['); open != none;) {
        const std::size_t limit = text.find(')', open);
        const std::string_view run = text.substr(0, limit).substr(open + 1);
        if (const std::size_t close = run.rfind(']'); close != none) return std::string(run.substr(0, close));
        open = text.find('[', limit);
    }
    throw std::invalid_argument("The text has nothing in square brackets");
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
