#include "Velkaro/model/library_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velkaro {

namespace {

QList<uint> codePoints(const QString& name) { return name.normalized(QString::NormalizationForm_C).toUcs4(); }

}  // namespace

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
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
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
