#pragma once

#include <QLineEdit>

#include <limits>

namespace orbisk::editor {

// Lets a line field hold any text whole. Qt cuts a field's text at 32767 characters, so a longer title,
// name or text would lose its end at the first edit, or as soon as the field commits what it shows.
inline void holdWholeText(QLineEdit& field) { field.setMaxLength(std::numeric_limits<int>::max()); }

}  // namespace orbisk::editor
