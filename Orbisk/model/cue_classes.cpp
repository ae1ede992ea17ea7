/*
 * Keeps the process-wide tables through which the model creates and reads cues whose classes it
 * does not know: classes by archive name, makers by unique kind, and one icon lookup. The setters
 * fill them, and a single lookup answers null or nullopt for whatever was never set.
 */
#include "Orbisk/model/cue_classes.h"

#include <map>

namespace orbisk {

namespace {

struct CueClassState {
    std::map<QString, CueClass> classes;
    std::map<UniqueCueKind, std::function<CuePtr()>> uniqueMakers;
    std::function<std::optional<QImage>(const QString&)> iconLookup;
};

// Built on the first call, so a registration made from another file's static initialiser finds the
// tables ready.
CueClassState& state() {
    static CueClassState instance;
    return instance;
}

}  // namespace

void CueClasses::registerCueClass(CueClass cueClass) {
    const QString name = cueClass.archiveClassName;
    state().classes.insert_or_assign(name, std::move(cueClass));
}

// The pointer stays valid while other names are registered; registering the same name again
// changes what it points to.
const CueClass* CueClasses::find(const QString& archiveClassName) {
    auto found = state().classes.find(archiveClassName);
    return found == state().classes.end() ? nullptr : &found->second;
}

std::vector<CueClass> CueClasses::all() {
    std::vector<CueClass> list;
    for (const auto& [name, cueClass] : state().classes) list.push_back(cueClass);
    return list;
}

void CueClasses::setUniqueCueMaker(UniqueCueKind kind, std::function<CuePtr()> make) {
    state().uniqueMakers.insert_or_assign(kind, std::move(make));
}

CuePtr CueClasses::makeUniqueCue(UniqueCueKind kind) {
    auto found = state().uniqueMakers.find(kind);
    if (found == state().uniqueMakers.end() || !found->second) return nullptr;
    return found->second();
}

void CueClasses::setIconLookup(std::function<std::optional<QImage>(const QString&)> lookup) {
    state().iconLookup = std::move(lookup);
}

std::optional<QImage> CueClasses::catalogueImage(const QString& name) {
    if (!state().iconLookup) return std::nullopt;
    return state().iconLookup(name);
}

}  // namespace orbisk
