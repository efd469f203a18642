/*
 * Reduces an HTML page to a title and a flat list of blocks, with headings and links marked.
 * PageReader eats the page from the front: TakeTag parses a tag, Apply decides whether it ends the
 * block being gathered, and EndBlock tidies and stores that block. No tree is built, so unclosed
 * or badly nested tags do no more than shift where blocks end. Link targets are made absolute by
 * ResolveUrl.
 */
#include "platform/web_page.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>

namespace platform {
namespace {

using Kind = WebPage::Block::Kind;

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n\f";

// Works byte by byte, so the length stays the same. PageReader::TakeBefore depends on that.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Removes and returns what stands before that position.
std::string_view Take(std::string_view& text, std::size_t end) {
    // substr clamps `end`, so kNowhere from a failed search takes all that is left. Unterminated
    // input thus still runs the loops to their end.
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return taken;
}

// Lays the bits out in one to four bytes. 0x20AC takes three: 0xE0 | 2, then 0x80 | 0x02, then
// 0x80 | 0x2C, which is E2 82 AC.
std::string Utf8(std::uint32_t code) {
    const auto trailing = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3F)); };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {static_cast<char>(0xC0 | code >> 6), trailing(0)};
    if (code < 0x10000) return {static_cast<char>(0xE0 | code >> 12), trailing(6), trailing(0)};
    return {static_cast<char>(0xF0 | code >> 18), trailing(12), trailing(6), trailing(0)};
}

// What "&NAME;" stands for; empty for an unknown name.
std::string Entity(std::string_view name) {
    constexpr std::pair<std::string_view, const char*> kNamed[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                   {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    constexpr std::uint32_t kLastCharacter = 0x10FFFF;
    for (const auto& [known, text] : kNamed) {
        if (name == known) return text;
    }
    if (!name.starts_with('#')) return {};
    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    std::uint32_t code = 0;
    // On failure or overflow from_chars leaves `code` at 0, which the next line refuses.
    std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
    return code > 0 && code <= kLastCharacter ? Utf8(code) : "";
}

std::string Unescaped(std::string_view text) {
    constexpr std::size_t kLongestEntity = 12;
    std::string plain(Take(text, text.find('&')));
    while (!text.empty()) {
        // At the top of each round the text starts with "&", so `end` is at least 1. For "&amp;"
        // it is 4, the name is the 3 characters between, and 5 are removed. The short window keeps
        // a stray "&" from pairing with a distant ";".
        const std::size_t end = text.substr(0, kLongestEntity).find(';');
        const std::string character = end == kNowhere ? "" : Entity(text.substr(1, end - 1));
        text.remove_prefix(character.empty() ? 1 : end + 1);
        // An unknown entity leaves its "&" as plain text. What was decoded isn't read again:
        // "&amp;lt;" gives "&lt;".
        plain += character.empty() ? "&" : character;
        plain += Take(text, text.find('&'));
    }
    return plain;
}

std::string WithSingleBlanks(std::string_view text) {
    std::string joined;
    // Stops once only blanks remain, so none are left at either end.
    while (text.find_first_not_of(kBlanks) != kNowhere) {
        Take(text, text.find_first_not_of(kBlanks));
        if (!joined.empty()) joined += ' ';
        joined += Take(text, text.find_first_of(kBlanks));
    }
    return joined;
}

struct Tag {
    std::string name;  // in lower case
    bool isClosing = false;
    std::string href;
};

std::string_view TakeAttributeValue(std::string_view& html) {
    Take(html, html.find_first_not_of(kBlanks));
    // An unquoted value leaves the ">" in place for TakeTag to find. A quoted one may contain ">"
    // without ending the tag.
    if (!html.starts_with('"') && !html.starts_with('\'')) return Take(html, html.find_first_of(" \t\r\n>"));
    const std::string_view quote = Take(html, 1);
    const std::string_view value = Take(html, html.find(quote));
    Take(html, 1);
    return value;
}

// From its "<" to its ">".
Tag TakeTag(std::string_view& html) {
    Tag tag{.isClosing = html.starts_with("</")};
    Take(html, tag.isClosing ? 2 : 1);
    tag.name = Lowered(Take(html, html.find_first_of(" \t\r\n/>")));
    while (true) {
        // Attributes without a value come along with the next name: "download href=" gives
        // "download href". Hence the test for a last word below, which "data-href" doesn't meet.
        const std::string names = Lowered(WithSingleBlanks(Take(html, html.find_first_of("=>"))));
        // Either ">" or the end of the page ends the tag.
        if (Take(html, 1) != "=") return tag;
        const std::string_view value = TakeAttributeValue(html);
        if (names == "href" || names.ends_with(" href")) tag.href = WithSingleBlanks(Unescaped(value));
    }
}

// Reads one page, once: Read moves the result out. The views point into the caller's text, which
// must outlive the reader.
class PageReader {
public:
    PageReader(std::string_view html, std::string_view address)
        : rest(html), lowered(Lowered(html)), address(address) {}

    WebPage Read() {
        while (!rest.empty() && page.blocks.size() < WebPage::kMaxBlocks) {
            if (rest.starts_with("<!--")) {
                TakeThrough("-->");
            } else if (IsAtTag()) {
                Apply(TakeTag(rest));
            } else {
                // The search starts at 1 because a "<" that opens no tag, as in "1 < 2", may stand
                // first; from 0 nothing would be taken and the loop would never end.
                block.text += Take(rest, rest.find('<', 1));
            }
        }
        // Stores the text after the last tag. At the block limit it adds nothing, as the call that
        // reached the limit left an empty block.
        EndBlock();
        return std::move(page);
    }

private:
    bool IsAtTag() const {
        return rest.size() > 1 && rest[0] == '<' &&
               (std::isalpha(static_cast<unsigned char>(rest[1])) || rest[1] == '/' || rest[1] == '!');
    }

    // The text before the next `end`, in any case.
    std::string_view TakeBefore(std::string_view end) {
        // `rest` is the tail of the page, so its place in `lowered` is counted from the end: with
        // 40 of 100 bytes left, the search starts at 60.
        return Take(rest, std::string_view(lowered).substr(lowered.size() - rest.size()).find(end));
    }

    void TakeThrough(std::string_view end) {
        TakeBefore(end);
        Take(rest, end.size());
    }

    void Apply(const Tag& tag) {
        const std::string& name = tag.name;
        if (IsAmong(name, {"script", "style", "title"})) {
            // Taken whole, so a "<" inside a script isn't read as a tag. The closing tag stays in
            // `rest` and comes back here with no content.
            const std::string_view content = tag.isClosing ? "" : TakeBefore("</" + name);
            if (name == "title" && page.title.empty()) page.title = Shown(content);
        } else if (name == "a") {
            // Opening and closing tags alike end the block, so a link never shares one with the
            // text around it.
            EndBlock();
            if (!tag.href.empty()) block = {Kind::Link, "", ResolveUrl(address, tag.href)};
        } else if (!IsAmong(name, {"b", "i", "u", "em", "strong", "span", "small", "code", "font", "sub", "sup"})) {
            // A link may wrap whole paragraphs.
            if (block.kind == Kind::Link) return block.text.push_back(' ');
            EndBlock();
            if (!tag.isClosing && IsAmong(name, {"h1", "h2", "h3"})) block.kind = Kind::Heading;
        }
    }

    static std::string Shown(std::string_view text) {
        // Entities are decoded first, so that blanks written as entities are merged too.
        return WithSingleBlanks(Unescaped(text)).substr(0, WebPage::kMaxBlockBytes);
    }

    void EndBlock() {
        block.text = Shown(block.text);
        // Blocks without visible text are dropped, such as a link around nothing but an image.
        if (!block.text.empty()) page.blocks.push_back(std::move(block));
        block = {};
    }

    std::string_view rest;
    const std::string lowered;  // the whole page
    const std::string_view address;
    WebPage page;
    WebPage::Block block;
};

}  // namespace

WebPage WebPage::FromHtml(std::string_view html, std::string_view address) {
    return PageReader(html, address).Read();
}

// Dot segments stay: the HTTP client resolves them.
std::string ResolveUrl(std::string_view base, std::string_view link) {
    const std::size_t firstMark = link.find_first_of(":/?#");
    // A colon before any "/", "?" or "#" ends a scheme, so the link is already absolute; in
    // "a/b:c" it is part of the path.
    if (firstMark != kNowhere && link[firstMark] == ':') return std::string(link);

    const auto after = [link](std::string_view kept) { return std::string(kept).append(link); };
    if (link.empty() || link.starts_with('#')) return after(base.substr(0, base.find('#')));
    const std::string_view page = base.substr(0, base.find_first_of("?#"));
    if (link.starts_with('?')) return after(page);
    // From here `base` is expected to be absolute, with "//" before its host.
    const std::size_t slashes = page.find("//");
    if (link.starts_with("//")) return after(page.substr(0, slashes));
    const std::size_t path = page.find('/', slashes + 2);
    if (link.starts_with('/')) return after(page.substr(0, path));
    // From a page at /x/y, the link "z" leads to /x/z. A base without a path is kept whole: its
    // last slash is that of "//", and cutting there would put the link in the host's place.
    return after(std::string(path == kNowhere ? page : page.substr(0, page.rfind('/'))) + "/");
}

}  // namespace platform
