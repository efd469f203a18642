// Functions that edit a text buffer in place. All comparisons are case-sensitive.
#pragma once

#include "util/text/text.h"

namespace Varnholt::Framework::StringBuilderExtension {

Text Get(Text& current, bool clear);
// The text, leaving the buffer empty.
Text Pull(Text& current);
// Takes `size` characters out of the buffer.
Text Cut(Text& current, int start, int size);
// Empties the buffer and gives its memory back.
void Clear(Text& current);

Text& Append(Text& current, Values<Text> values);
// The values keep their order.
Text& Prepend(Text& current, Values<Text> values);
Text& Shorten(Text& current, int amount);
// Shortens by the value's length, whatever the buffer ends with.
Text& Shorten(Text& current, TextView value);
Text& TrimRight(Text& current, Values<Text> values);

bool EndsWith(TextView current, Values<Text> values);
bool EndsWith(TextView current, Values<char16_t> values);
// A value longer than the buffer ends the test, so put the longest last.
bool StartsWith(TextView current, Values<Text> values);

}  // namespace Varnholt::Framework::StringBuilderExtension
