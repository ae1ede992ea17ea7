#include "Velkaro/model/library_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <optional>
#include <string>

namespace velkaro {

namespace {

QList<uint> codePoints(const QString& name) { return name.normalized(QString::NormalizationForm_C).toUcs4(); }

// The first entry of an open directory other than "." and "..", or of the one with that inode; none when empty.
std::optional<std::string> firstEntry(int directory, std::optional<ino_t> inode = std::nullopt) {
    const int listing = dup(directory);
    if (listing < 0) return std::nullopt;
    DIR* stream = fdopendir(listing);
    if (!stream) {
        close(listing);
        return std::nullopt;
    }
    rewinddir(stream);
    std::optional<std::string> found;
    while (const dirent* entry = readdir(stream)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (inode && entry->d_ino != *inode) continue;
        found = name;
        break;
    }
    closedir(stream);
    return found;
}

bool isRealDirectory(int parent, const std::string& name) {
    struct stat info {};
    return fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool removeFolderTree(const QString& folder) {
    const QByteArray top = QFile::encodeName(folder);
    struct stat topInfo {};
    if (lstat(top.constData(), &topInfo) != 0) return errno == ENOENT;
    if (!S_ISDIR(topInfo.st_mode)) return unlink(top.constData()) == 0;
    // Walks down and up with descriptors, one open at a time, so neither the path length nor the
    // descriptor limit bounds the depth.
    int current = open(top.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (current < 0) return false;
    int depth = 0;
    while (true) {
        if (const auto entry = firstEntry(current)) {
            if (isRealDirectory(current, *entry)) {
                const int child = openat(current, entry->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (child < 0) break;
                close(current);
                current = child;
                ++depth;
            } else if (unlinkat(current, entry->c_str(), 0) != 0) {
                break;
            }
            continue;
        }
        if (depth == 0) break;
        // Empty: climb to the parent and remove this folder there by its inode.
        struct stat emptyInfo {};
        if (fstat(current, &emptyInfo) != 0) break;
        const int parent = openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent < 0) break;
        close(current);
        current = parent;
        --depth;
        const auto name = firstEntry(current, emptyInfo.st_ino);
        if (!name || unlinkat(current, name->c_str(), AT_REMOVEDIR) != 0) break;
    }
    close(current);
    return rmdir(top.constData()) == 0;
}

bool nameLess(const QString& a, const QString& b) {
    const auto left = codePoints(a);
    const auto right = codePoints(b);
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

bool nameLessIgnoringCase(const QString& a, const QString& b) { return nameLess(a.toLower(), b.toLower()); }

bool sameName(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool isPlainName(const QString& name) {
    // Every UTF-16 unit takes a byte or more on disk: a longer name cannot fit, and is not encoded to be measured.
    if (name.isEmpty() || name.size() > NAME_MAX) return false;
    return name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\') &&
           QFile::encodeName(name).size() <= NAME_MAX;
}

QStringList directoryEntries(const QString& directory, bool* ok) {
    const QFileInfo info(directory);
    const bool listable = !directory.isEmpty() && info.isDir() && info.isReadable();
    if (ok) *ok = listable;
    if (!listable) return {};
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Unsorted);
}

bool copyFolder(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isDir() || !QDir().mkpath(destination)) return false;
    bool copied = true;
    const QDir sourceDir(source);
    QDirIterator walk(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString item = walk.next();
        const QString target = QDir(destination).filePath(sourceDir.relativeFilePath(item));
        if (walk.fileInfo().isDir() && !walk.fileInfo().isSymLink()) {
            copied = QDir().mkpath(target) && copied;
        } else if (!QFileInfo::exists(target)) {
            copied = QFile::copy(item, target) && copied;
        }
    }
    return copied;
}

}  // namespace velkaro
