#pragma once

#include <QString>
#include <QStringList>

namespace velkaro {

// Name order of the library: code points of the canonically composed names, case-sensitive.
bool nameLess(const QString& a, const QString& b);
// The same on the lower-cased names.
bool nameLessIgnoringCase(const QString& a, const QString& b);
// Equal as text: canonically equivalent.
bool sameName(const QString& a, const QString& b);

// A name for a scene or folder: one path component, not "." or "..", that the file system can hold
// (at most 255 bytes), so a pasted megabyte is refused before it reaches the disk or a diagnostic.
bool isPlainName(const QString& name);

// Every entry of a directory (hidden ones included) in the file system's order; empty when it cannot be listed.
// ok tells the two apart.
QStringList directoryEntries(const QString& directory, bool* ok = nullptr);

// Copies a folder with everything below it (hidden files included); files already at the destination are
// kept. False when any part fails.
bool copyFolder(const QString& source, const QString& destination);

// Removes a folder with everything below it, however deep (paths longer than PATH_MAX included), never
// following a symbolic link. True when nothing of it is left.
bool removeFolderTree(const QString& folder);

}  // namespace velkaro
