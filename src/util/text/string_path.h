// StringExtension: the pieces of a path. Both kinds of slash separate folders; the disk is never read.
#pragma once

#include "util/text/text.h"

namespace Varnholt::Framework::StringExtension {

// Backslashes become "/".
Text FixPath(TextView current);

// Starts with a dot or a slash of either kind.
bool IsRelativePath(TextView current);
// Starts with a drive, such as "C:".
bool IsAbsolutePath(TextView current);
bool IsPath(TextView current);
// A path whose last piece has no dot.
bool IsFolderPath(TextView current);

// The folder above, with a closing "/". A bare file name gives "", a bare folder name itself.
Text GetParentPath(TextView current);
// The path without the working folder; a folder gets a closing "/".
Text GetRelativePath(TextView current);
// The last piece, whether or not a slash follows it.
Text GetPathTerm(TextView current);
// What follows, and what precedes, the last dot of the last piece; "" when it has no dot.
Text GetFileExtension(TextView current);
Text GetFilename(TextView current);

}  // namespace Varnholt::Framework::StringExtension
