// StringExtension: comparing and searching. Positions count from 0 and "not found" is -1.
// The forms that take a list ignore case unless they say otherwise.
#pragma once

#include "util/text/text.h"

namespace Varnholt::Framework::StringExtension {

bool StartsAs(TextView current, char16_t value, bool ignoreCase);
bool EndsAs(TextView current, char16_t value, bool ignoreCase);
bool StartsAs(TextView current, Values<char16_t> values);
bool EndsAs(TextView current, Values<char16_t> values);
bool StartsAs(TextView current, TextView value, bool ignoreCase);
bool EndsAs(TextView current, TextView value, bool ignoreCase);
// False for an empty text, even when a value is empty.
bool StartsAs(TextView current, Values<Text> values);
bool EndsAs(TextView current, Values<Text> values);
bool StartsWith(TextView current, TextView value, bool ignoreCase);
bool EndsWith(TextView current, TextView value, bool ignoreCase);
bool StartsWith(TextView current, Values<Text> values);
bool EndsWith(TextView current, Values<Text> values);

// Tests the first character, which must exist.
bool Matches(TextView current, char16_t value, bool ignoreCase);
// Tests the first character, which must exist; case-sensitive.
bool MatchesAny(TextView current, Values<char16_t> values);
bool Matches(TextView current, TextView value, bool ignoreCase);
bool MatchesAny(TextView current, Values<Text> values);
// Case-sensitive.
bool Is(TextView current, Values<Text> values);

bool Contains(TextView current, char16_t value, bool ignoreCase);
bool ContainsAny(TextView current, Values<char16_t> values);
bool ContainsAll(TextView current, Values<char16_t> values);
// Ignores case whatever the flag says.
bool Contains(TextView current, TextView value, bool ignoreCase);
bool ContainsAny(TextView current, Values<Text> values);
bool ContainsAll(TextView current, Values<Text> values);
bool Has(TextView current, char16_t value, bool ignoreCase);
bool HasAny(TextView current, Values<char16_t> values);
bool HasAll(TextView current, Values<char16_t> values);
bool Has(TextView current, TextView value, bool ignoreCase);
bool HasAny(TextView current, Values<Text> values);
bool HasAll(TextView current, Values<Text> values);

int IndexOf(TextView current, char16_t value, bool ignoreCase);
int IndexOf(TextView current, TextView value, bool ignoreCase);
int IndexOf(TextView current, char16_t value, int start, bool ignoreCase);
int IndexOf(TextView current, TextView value, int start, bool ignoreCase);
// The `occurrence`-th match (from 1) at or after `start`; matches may overlap.
int IndexOf(TextView current, char16_t value, int start, int occurrence, bool ignoreCase);
int IndexOf(TextView current, TextView value, int start, int occurrence, bool ignoreCase);

int LastIndexOf(TextView current, char16_t value, bool ignoreCase);
int LastIndexOf(TextView current, TextView value, bool ignoreCase);
// The last match that lies wholly at or before `start`.
int LastIndexOf(TextView current, char16_t value, int start, bool ignoreCase);
int LastIndexOf(TextView current, TextView value, int start, bool ignoreCase);
// The `occurrence`-th match (from 1) counted backwards from `start`; matches may overlap.
int LastIndexOf(TextView current, char16_t value, int start, int occurrence, bool ignoreCase);
int LastIndexOf(TextView current, TextView value, int start, int occurrence, bool ignoreCase);

// The value that occurs earliest in the text, or "".
Text FindFirst(TextView current, Values<Text> values);

}  // namespace Varnholt::Framework::StringExtension
