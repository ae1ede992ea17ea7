#pragma once

#include <QString>
#include <QTemporaryDir>

#include <expected>
#include <memory>

namespace velkaro {

// Where a render writes its pictures: a hidden folder beside the output folder, whose pictures take the
// place of an earlier render's only when the render has ended well. An interrupted or failed render
// leaves the output folder as it was and nothing beside it; files of the user's own there always stay.
class RenderFolder {
public:
    // Makes the output folder when it is missing, and the hidden one beside it.
    static std::expected<RenderFolder, QString> beside(const QString& outputFolder);

    // The folder the render writes into.
    QString path() const { return staging_->path(); }
    // The earlier render's pictures and list go, this render's come in; on a failure the earlier ones
    // are put back.
    std::expected<void, QString> putInPlace();

    // What a render writes: "NNN-TypeTag.png", "NNN-TypeTag_PPP.png" (NNN three digits or more), the list of
    // unresolved pictures and the status bar's report.
    static bool isRenderFile(const QString& fileName);
    static inline const QString unresolvedListName = QStringLiteral("unresolved-assets.txt");

private:
    RenderFolder(QString outputFolder, std::unique_ptr<QTemporaryDir> staging)
        : outputFolder_(std::move(outputFolder)), staging_(std::move(staging)) {}

    QString outputFolder_;
    std::unique_ptr<QTemporaryDir> staging_;
};

}  // namespace velkaro
