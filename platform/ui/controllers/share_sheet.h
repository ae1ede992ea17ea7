#pragma once

#include "platform/ui/controllers/document_picker.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <expected>
#include <memory>

namespace ui {

struct ShareError {
    enum class Kind { Cancelled, Failed };
    Kind kind = Kind::Failed;
    QString message;  // one line naming the file and the reason
};

// Passes files on by saving copies into a folder the user picks, the desktop's stand-in for
// sending them to another app. Nothing is ever overwritten: a taken name gets " 2", " 3"…
class ShareSheet {
public:
    static inline const QString caption = QStringLiteral("Save to Folder");

    explicit ShareSheet(std::shared_ptr<FileDialog> dialog);

    QString directory() const { return directory_; }
    void setDirectory(const QString& directory) { directory_ = directory; }

    // The saved copies' paths, in the items' order. On a failure nothing of this call stays behind.
    std::expected<QStringList, ShareError> share(const QList<QUrl>& items);

    // The first name in folder that is free for fileName.
    static QString freePath(const QString& folder, const QString& fileName);

private:
    std::shared_ptr<FileDialog> dialog_;
    QString directory_;
};

}  // namespace ui
