#pragma once

#include "Orbisk/model/cue.h"
#include "Orbisk/model/file_setting.h"

#include <QString>

#include <memory>

// Small rules several media cue classes share.

namespace orbisk {

// The first setting of that name (the setting itself, not its value), or nullptr.
SettingPtr firstSettingNamed(const Cue& cue, const QString& name);

// A file name without its last extension ("a.tar.gz" gives "a.tar"); a leading dot marks a
// hidden name, not an extension.
QString nameWithoutExtension(const QString& fileName);

// The chosen file's name without its last extension ("a.tar.gz" gives "a.tar"); empty
// without a file.
QString fileTitle(const FileSetting& value);

// Summary rule of the cues that show one file: prefix + "<" + the file's title + ">" when the
// cue holds settingName with a value of FileClass, else plain.
template <class FileClass>
QString fileSummary(const Cue& cue, const QString& settingName, const QString& prefix, const QString& plain) {
    auto value = std::dynamic_pointer_cast<FileClass>(cue.settingNamed(settingName));
    return value ? prefix + QStringLiteral(": <") + fileTitle(*value) + QLatin1Char('>') : plain;
}

}  // namespace orbisk
