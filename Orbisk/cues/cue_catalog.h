#pragma once

#include "Orbisk/model/cue.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace orbisk {

// Registers every cue class with the cue-class registry and installs the scene-wide cue
// makers; run before any project is read.
void registerAllCueClasses();

// One library entry: a freshly made cue of one class as its prototype, with the title and
// icon the library shows.
struct CueData {
    CuePtr cue;
    QString title;
    std::optional<QImage> icon;
    bool isSelected = false;

    // title = the cue's default title, icon = the catalogue image its icon name names.
    // Without a cue: no title, no icon.
    static CueData initWithCue(CuePtr cue);

    // One entry per library cue class, sorted by title in code-point order; equal titles keep
    // the classes' fixed order. Built anew on every call, so entries are never shared.
    // Making the prototypes registers the group templates their classes own.
    static std::vector<CueData> catalog();

    // A new cue of the catalogue class exporting exactly this type tag, titled with its
    // default title in upper case; nullptr when no catalogue class has the tag.
    static CuePtr makeCueForTypeTag(const QString& typeTag);
};

}  // namespace orbisk
