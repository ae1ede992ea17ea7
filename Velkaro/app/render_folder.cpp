#include "Velkaro/app/render_folder.h"

#include "Velkaro/app/status_bar_report.h"
#include "platform/foundation/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace velkaro {

namespace {

// A hidden folder beside `folder`, removed with its files when the returned object goes.
std::unique_ptr<QTemporaryDir> hiddenFolderBeside(const QString& folder, const QString& purpose) {
    // "out/", "." and "out/../out" name the folder itself, never its first file.
    const QFileInfo info(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    auto made = std::make_unique<QTemporaryDir>(QDir(info.absolutePath()).filePath(QStringLiteral(".%1.%2-XXXXXX").arg(info.fileName(), purpose)));
    return made->isValid() ? std::move(made) : nullptr;
}

// Moves the named files from one folder to another; on a failure moves back those already moved.
std::expected<void, QString> moveFiles(const QStringList& names, const QDir& from, const QDir& to) {
    std::vector<QString> moved;
    for (const QString& name : names) {
        QFile file(from.filePath(name));
        if (!file.rename(to.filePath(name))) {
            for (const QString& back : moved) QFile::rename(to.filePath(back), from.filePath(back));
            return std::unexpected(QStringLiteral("cannot move ") + name + QStringLiteral(" into ") + to.path() + QStringLiteral(": ") +
                                   file.errorString());
        }
        moved.push_back(name);
    }
    return {};
}

}  // namespace

bool RenderFolder::isRenderFile(const QString& fileName) {
    // Steps count from three digits up: a scene of a thousand steps or more writes longer numbers.
    static const QRegularExpression picture(QStringLiteral("^\\d{3,}-\\w+\\.png$"));
    return fileName == unresolvedListName || fileName == StatusBarReport::fileName || picture.match(fileName).hasMatch();
}

std::expected<RenderFolder, QString> RenderFolder::beside(const QString& outputFolder) {
    if (auto made = foundation::makeFolder(outputFolder); !made) return std::unexpected(made.error().message);
    auto staging = hiddenFolderBeside(outputFolder, QStringLiteral("rendering"));
    if (!staging) return std::unexpected(QStringLiteral("cannot make a folder to render into beside ") + outputFolder);
    return RenderFolder(outputFolder, std::move(staging));
}

std::expected<void, QString> RenderFolder::putInPlace() {
    const QDir output(outputFolder_), fresh(staging_->path());
    QStringList earlier;
    for (const QString& name : output.entryList(QDir::Files | QDir::Hidden)) {
        if (isRenderFile(name)) earlier << name;
    }
    const auto kept = hiddenFolderBeside(outputFolder_, QStringLiteral("earlier"));
    if (!kept) return std::unexpected(QStringLiteral("cannot make a folder for the earlier pictures beside ") + outputFolder_);
    const QDir keptDir(kept->path());
    if (auto out = moveFiles(earlier, output, keptDir); !out) return out;
    if (auto in = moveFiles(fresh.entryList(QDir::Files | QDir::Hidden), fresh, output); !in) {
        moveFiles(earlier, keptDir, output);
        return in;
    }
    return {};
}

}  // namespace velkaro
