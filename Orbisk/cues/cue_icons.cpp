#include "Orbisk/cues/cue_icons.h"

#include "Orbisk/model/cue_classes.h"

#include <QFile>

namespace orbisk {

std::optional<QImage> CueIcons::image(const QString& name) {
    const QString path = QStringLiteral(":/CueIcons/") + name + QStringLiteral(".png");
    // A name is a cue's own text: only plain names are looked up.
    if (name.isEmpty() || name.contains(u'/') || !QFile::exists(path)) return std::nullopt;
    QImage picture(path);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

void CueIcons::install() { CueClasses::setIconLookup(&CueIcons::image); }

}  // namespace orbisk
