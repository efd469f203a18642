/*
 * Takes paths apart as plain text. Most functions first turn backslashes into "/" with FixPath and
 * then split or search on that one separator. A dot is what marks a file, so a folder with a dot
 * in its name counts as one.
 */
#include "util/text/string_path.h"

#include <filesystem>

#include "core/utils/unicode.h"
#include "util/text/string_edit.h"
#include "util/text/string_search.h"

namespace Varnholt::Framework::StringExtension {
namespace {

Text LastPiece(TextView path) {
    // Split returns at least one piece here, so back() is valid. A path that ends in a slash gives
    // an empty last piece.
    return Split(FixPath(path), u"/").back();
}

bool HasDot(TextView text) {
    return text.find(u'.') != TextView::npos;
}

}  // namespace

Text FixPath(TextView current) {
    return Replace(current, u'\\', u'/', false);
}

bool IsRelativePath(TextView current) {
    return StartsAs(current, {u'.', u'/', u'\\'});
}

bool IsAbsolutePath(TextView current) {
    return current.size() >= 2 && current[1] == u':';
}

bool IsPath(TextView current) {
    return IsRelativePath(current) || IsAbsolutePath(current);
}

bool IsFolderPath(TextView current) {
    return IsPath(current) && !HasDot(LastPiece(current));
}

Text GetParentPath(TextView current) {
    // Closing slashes go first, so "a/b/" yields "a/" and not "a/b/".
    const int slash = LastIndexOf(TrimRight(FixPath(current), u'/', false), u'/', false);
    // FixPath keeps the length, so the position also fits the original text, whose backslashes
    // before it are kept.
    if (slash >= 0) return TakeLeft(current, slash) + u'/';
    return HasDot(current) ? Text() : Text(current);
}

Text GetRelativePath(TextView current) {
    const Text workingFolder = FixPath(ToUtf16(std::filesystem::current_path().string()));
    Text path = FixPath(current);
    // Removing the root folder's name would take every separator with it.
    if (workingFolder != u"/") path = Remove(path, {workingFolder});
    // The order lets "/./a" shrink to "./a" and then to "a".
    path = TrimLeft(path, {u"/", u"./"});
    return HasDot(path) ? path : path + u'/';
}

Text GetPathTerm(TextView current) {
    // Trimmed first, because the last piece of "a/b/" would otherwise be empty.
    return LastPiece(Trim(FixPath(current), u'/', false));
}

Text GetFileExtension(TextView current) {
    const Text name = LastPiece(current);
    // Uses the last dot: "archive.tar.gz" has the extension "gz" and, in GetFilename, the name
    // "archive.tar".
    return HasDot(name) ? name.substr(name.rfind(u'.') + 1) : Text();
}

Text GetFilename(TextView current) {
    const Text name = LastPiece(current);
    return HasDot(name) ? name.substr(0, name.rfind(u'.')) : Text();
}

}  // namespace Varnholt::Framework::StringExtension
