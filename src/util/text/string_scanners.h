// StringExtension: taking sections out of a text, by tokens alone or with an eye on brackets and quotes.
#pragma once

#include "util/text/text.h"

namespace Varnholt::Framework {

// One section of the tree that SplitNodes builds.
struct ParsedNode {
    Text value;   // the buffer, once the section has ended
    Text buffer;  // the section without its children
    Text whole;   // the section with its children and their tokens in place
    std::vector<ParsedNode> children;
};

namespace StringExtension {

// From the first `start` at or after `offset` to the `endCount`-th `end`, both tokens included. Without `start`
// in the text: "". Without `end`: the rest. With fewer than `endCount` ends it throws std::out_of_range.
Text Cut(TextView current, TextView start, TextView end, int offset = 0, bool ignoreCase = true, int endCount = 1);
// Cut without the tokens and the white space next to them.
Text Parse(TextView current, TextView start, TextView end, int offset = 0, bool ignoreCase = true, int endCount = 1);

// From `start` to the `end` that stands outside all brackets and quotes. `ignoreStart` holds the opening brackets
// and `ignoreEnd` the closing ones; a character in both is a quote.
Text CutIgnore(TextView current, TextView start, TextView end, TextView ignoreStart, TextView ignoreEnd);
// Splits at each `value` that stands outside the brackets and quotes, given as for CutIgnore.
std::vector<Text> SplitIgnore(TextView current, TextView value, TextView ignoreStart, TextView ignoreEnd);

// The tree of sections between `start` and `end`; of sections left open, the innermost is returned.
// `ignoreStart` and `ignoreEnd` pair opening with closing quotes by position. Outside quotes, a character of
// `ignoreNext` makes the next one literal. Throws std::invalid_argument for an empty token, an `end` too many, or
// an opened quote that has no partner in `ignoreEnd`.
ParsedNode SplitNodes(TextView current, TextView start, TextView end, TextView ignoreStart, TextView ignoreEnd,
                      TextView ignoreNext);

}  // namespace StringExtension
}  // namespace Varnholt::Framework
