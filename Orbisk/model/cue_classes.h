#pragma once

#include "platform/foundation/keyed_archive.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orbisk {

class Cue;
using CuePtr = std::shared_ptr<Cue>;

// The three scene-wide cues every scene holds outside its outline.
enum class UniqueCueKind { none, sceneSettings, theme, color };

// One cue class as the cue layer registers it: the name it is archived under,
// how to make a new one (which runs its settings declaration) and how to read one.
struct CueClass {
    QString archiveClassName;
    std::function<CuePtr()> make;
    foundation::DecodeFactory decode;
};

// Process-wide list of cue classes. The document model knows only the base classes;
// the cue layer registers its classes here before any document is opened or read.
class CueClasses {
public:
    // Registering a name again replaces the earlier class.
    static void registerCueClass(CueClass cueClass);
    static const CueClass* find(const QString& archiveClassName);
    static std::vector<CueClass> all();

    // Makers of the scene-wide cues; a kind without a maker is left out of new scenes.
    static void setUniqueCueMaker(UniqueCueKind kind, std::function<CuePtr()> make);
    static CuePtr makeUniqueCue(UniqueCueKind kind);

    // The application's image catalogue, as far as cue icons are looked up in it.
    // Without a lookup installed the catalogue holds no image.
    static void setIconLookup(std::function<std::optional<QImage>(const QString& name)> lookup);
    static std::optional<QImage> catalogueImage(const QString& name);
};

}  // namespace orbisk
