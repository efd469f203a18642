// A web page reduced to what a text browser shows: its title, and its paragraphs and links in reading order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WebPage {
    struct Block {
        enum class Kind { Heading, Text, Link };

        Kind kind = Kind::Text;
        std::string text;  // plain: any "<" in it is the page's own, so show it without markup
        std::string url;   // of a link; absolute

        bool operator==(const Block&) const = default;
    };

    // What goes beyond these is left out.
    static constexpr std::size_t kMaxBlocks = 200;
    static constexpr std::size_t kMaxBlockBytes = 2000;

    std::string title;
    std::vector<Block> blocks;

    // Takes anything, however malformed. Links are resolved against `address`.
    static WebPage FromHtml(std::string_view html, std::string_view address);
};

// The address that a link on the page at `base` leads to.
std::string ResolveUrl(std::string_view base, std::string_view link);

}  // namespace platform
