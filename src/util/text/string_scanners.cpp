/*
 * Finds sections and pieces of a text between tokens. Cut and Parse work by searching for
 * positions. The others read the text once, adding each character to a buffer before a small state
 * machine says whether a token may end there; only then is the buffer's end compared with the
 * token. Nesting serves CutIgnore and SplitIgnore, while Quoting serves SplitNodes, which keeps
 * its open sections on a stack.
 */
#include "util/text/string_scanners.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "util/text/string_edit.h"
#include "util/text/string_search.h"

namespace Varnholt::Framework::StringExtension {
namespace {

template <class Part>
bool Holds(TextView text, Part part) {
    return text.find(part) != TextView::npos;
}

// Follows brackets and quotes through a text.
struct Nesting {
    TextView openers;
    TextView closers;
    int depth = 0;
    bool quoted = false;

    // Whether a token may end at this character.
    bool Read(char16_t character) {
        const bool opens = Holds(openers, character);
        const bool closes = Holds(closers, character);
        // A character in both sets is a quote: it cannot be told whether it opens or closes, so it
        // toggles the state.
        if (opens && closes) {
            quoted = !quoted;
            return false;
        }
        // Brackets inside quotes are text and must not change the depth.
        if (quoted) return false;
        // A closing bracket is counted before the test, so a token may end on the bracket that
        // returns to depth 0. In "a,(b,c),d" the comma after "b" is read at depth 1 and does not
        // split.
        depth += int{opens} - int{closes};
        return depth <= 0;
    }
};

// Follows paired quotes and escapes through a text.
struct Quoting {
    TextView openers;
    TextView closers;
    TextView escapes;
    // Set while inside quotes. Until this character arrives nothing else has a meaning, escapes
    // included.
    std::optional<char16_t> awaitedQuote;
    bool escaped = false;

    // Whether a token may end at this character.
    bool Read(char16_t character) {
        // The character after an escape is plain text, even if it is a quote or another escape.
        if (escaped) {
            escaped = false;
            return false;
        }
        if (awaitedQuote) {
            if (character == *awaitedQuote) awaitedQuote.reset();
            return false;
        }
        escaped = Holds(escapes, character);
        if (!escaped && Holds(openers, character)) awaitedQuote = PartnerOf(character);
        return !escaped;
    }

    char16_t PartnerOf(char16_t opener) const {
        const std::size_t index = openers.find(opener);
        // Quotes pair up by their position in the two sets, so `closers` must be at least as long
        // as the opener's index requires.
        if (index >= closers.size()) throw std::invalid_argument("An opening quote has no closing character");
        return closers[index];
    }
};

void DropToken(ParsedNode& node, TextView token) {
    // The token was just matched at the buffer's end, so its last occurrence is the one to drop.
    node.buffer = RemoveLast(node.buffer, {Text(token)});
    node.whole = RemoveLast(node.whole, {Text(token)});
}

void CloseSection(std::vector<ParsedNode>& open, TextView start, TextView end) {
    // The first entry is the outermost node, which no token opened.
    if (open.size() == 1) throw std::invalid_argument("An end token closes no section");
    ParsedNode child = std::move(open.back());
    open.pop_back();
    DropToken(child, end);
    child.value = child.buffer;
    // Both tokens were dropped when they were read, so they are put back around the child. The
    // parent's buffer gets nothing: "a[b]c" ends with the value "ac", the whole "a[b]c" and a
    // child with the value "b".
    open.back().whole.append(start).append(child.whole).append(end);
    open.back().children.push_back(std::move(child));
}

}  // namespace

Text Cut(TextView current, TextView start, TextView end, int offset, bool ignoreCase, int endCount) {
    const int first = start.empty() ? 0 : IndexOf(current, start, offset, ignoreCase);
    if (first < 0) return {};
    const TextView section = current.substr(first);
    // The search starts at 1 so that equal start and end tokens, such as quotes, do not match at
    // the same place. Without an end token the section runs to the end of the text.
    if (end.empty() || section.empty() || IndexOf(section, end, 1, ignoreCase) < 0) return Text(section);

    const int last = IndexOf(section, end, 1, std::max(endCount, 1), ignoreCase);
    if (last < 0) throw std::out_of_range("The text has too few end tokens");
    return TakeLeft(section, last + LengthOf(end));
}

Text Parse(TextView current, TextView start, TextView end, int offset, bool ignoreCase, int endCount) {
    const Text section = Cut(current, start, end, offset, ignoreCase, endCount);
    if (section.empty()) return {};
    // The section begins with the start token, so its length is enough to skip it. Every copy of
    // the end token at the end is trimmed, then the blanks: "[ b ]" gives "b".
    return Text(TrimWhiteSpace(TrimRight(SkipLeft(section, LengthOf(start)), end, true)));
}

Text CutIgnore(TextView current, TextView start, TextView end, TextView ignoreStart, TextView ignoreEnd) {
    if (start.empty() || end.empty() || !Holds(current, start) || !Holds(current, end)) return {};
    Nesting nesting{ignoreStart, ignoreEnd};
    Text section;
    for (const char16_t character : current.substr(current.find(start))) {
        section += character;
        if (nesting.Read(character) && section.ends_with(end)) return TrimRight(section, start, true);
    }
    // No end token was found outside brackets and quotes, so everything from the start token on is
    // returned.
    return section;
}

std::vector<Text> SplitIgnore(TextView current, TextView value, TextView ignoreStart, TextView ignoreEnd) {
    if (value.empty()) return {Text(current)};
    Nesting nesting{ignoreStart, ignoreEnd};
    std::vector<Text> pieces(1);
    for (const char16_t character : current) {
        Text& piece = pieces.back();
        piece += character;
        if (nesting.Read(character) && piece.ends_with(value)) {
            piece = TrimRight(piece, value, true);
            // Opened at once, so a separator at the very end leaves an empty last piece.
            pieces.emplace_back();
        }
    }
    return pieces;
}

ParsedNode SplitNodes(TextView current, TextView start, TextView end, TextView ignoreStart, TextView ignoreEnd,
                      TextView ignoreNext) {
    if (start.empty() || end.empty()) throw std::invalid_argument("A section token is empty");
    Quoting quoting{ignoreStart, ignoreEnd, ignoreNext};
    std::vector<ParsedNode> open(1);
    for (const char16_t character : current) {
        // The reference holds only for this round, because opening or closing a section changes
        // the vector.
        ParsedNode& node = open.back();
        node.buffer += character;
        node.whole += character;
        if (!quoting.Read(character)) continue;
        if (node.buffer.ends_with(start)) {
            DropToken(node, start);
            open.emplace_back();
        } else if (node.buffer.ends_with(end)) {
            CloseSection(open, start, end);
        }
    }
    // No end token closes the outermost node, so its value is set here.
    open.back().value = open.back().buffer;
    // An element of a local vector is not moved implicitly; without std::move the node and its
    // children would be copied.
    return std::move(open.back());
}

}  // namespace Varnholt::Framework::StringExtension
