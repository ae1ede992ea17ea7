#pragma once

#include <QString>

#include <expected>
#include <memory>

namespace orbisk {

class ApplicationShell;

// Opens the project in a window and writes PNGs of the main window, each settings tab, the
// group list, the data editor, the library pane (also searched) and the preview after play
// has shown the first screen. Answers the names written.
std::expected<QStringList, QString> writeShots(const std::shared_ptr<ApplicationShell>& shell, const QString& project,
                                               const QString& folder);

}  // namespace orbisk
