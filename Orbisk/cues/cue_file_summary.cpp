/*
 * Makes a title from a file setting's path by taking its last component and cutting the extension.
 */
#include "Orbisk/cues/cue_file_summary.h"

namespace orbisk {

QString nameWithoutExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "a.tar.gz" gives "a.tar". A leading dot is no extension, so
    // ".notes" stays whole.
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString fileTitle(const FileSetting& value) {
    return value.authoringPath() ? nameWithoutExtension(FileSetting::lastPathComponent(*value.authoringPath()))
                                 : QString();
}

}  // namespace orbisk
