/*
 * Gives tests files to work on: a self-deleting folder whose writes make parent folders first, and
 * testdata paths resolved against an environment variable before the source tree.
 */
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempFolder::TempFolder() { dir_.setAutoRemove(true); }

QString TempFolder::write(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QString testdataPath(const QString& relativePath) {
    QString root = qEnvironmentVariable("VELKARO_TESTDATA");
    // An unset variable and an empty one both land here.
    if (root.isEmpty()) root = QStringLiteral(VELKARO_SOURCE_DIR "/testdata");
    return QDir(root).filePath(relativePath);
}

}  // namespace testsupport
