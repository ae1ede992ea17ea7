#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder removed when the test ends.
class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Writes bytes to a file below the folder, creating parent folders; returns its path.
    QString write(const QString& relativePath, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

// Path of a file below the shared testdata folder.
QString testdataPath(const QString& relativePath);

}  // namespace testsupport
