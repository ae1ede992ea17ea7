#pragma once

#include <QString>

#include <expected>

namespace foundation {

struct PrivateFolderError {
    QString message;  // one line
};

// A folder only this user can enter, for files other users must not read or replace:
// $XDG_RUNTIME_DIR/<name>/, else /tmp/<name>-<uid>/. Created with mode 0700; refused when
// it is a link, not a folder, owned by another user or open to others.
std::expected<QString, PrivateFolderError> privateRuntimeFolder(const QString& name);

}  // namespace foundation
