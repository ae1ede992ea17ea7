/*
 * Compares an export destination with the project file and then with each packed source, and
 * returns a message for the first match or nothing.
 */
#include "Orbisk/model/export_destination.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace orbisk {

namespace {

bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    const std::filesystem::path first(QFile::encodeName(a).toStdString());
    const std::filesystem::path second(QFile::encodeName(b).toStdString());
    // Asks the file system, so differently spelled paths can match. A destination that does not
    // exist yet gives false or an error, and both mean no conflict.
    return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace

std::optional<QString> exportDestinationFault(const QString& destination, const std::optional<QString>& projectFile,
                                              const scenefile::EntryMap& media) {
    // A project without a file skips this check.
    if (projectFile && sameFile(destination, *projectFile)) {
        return QStringLiteral("The scene file cannot replace its own project %1.").arg(*projectFile);
    }
    for (const auto& [entry, source] : media) {
        if (sameFile(destination, source)) {
            return QStringLiteral("The scene file cannot replace %1, a file of its own scene.").arg(source);
        }
    }
    return std::nullopt;
}

}  // namespace orbisk
