#pragma once

// What both programs must agree on: a scene as the authoring model holds it, and the same scene
// as the player loads it after export and install.

#include "Orbisk/app/app_delegate.h"
#include "Orbisk/model/cue.h"
#include "Velkaro/model/scene.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <vector>

// Test output shows texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orbisk {
class Scene;
}

namespace contract {

// The authoring cues in the order the scene description lists them: the scene-wide cues, then
// the outline with every folder replaced by its children.
std::vector<orbisk::CuePtr> exportedCues(const orbisk::Scene& scene);

// Every cue record (tag, label, settings) and every group with its settings, value by value:
// the same TypeID and the same value as the authoring side wrote. Records of droppedTags, which
// the player does not know, are left out of the comparison.
void expectSameScene(const orbisk::Scene& authored, const velkaro::Scene& loaded, const QStringList& droppedTags = {});
void expectSameSettings(const std::vector<orbisk::SettingPtr>& authored, const velkaro::SettingList& loaded,
                        const QString& where);

// A media file gone missing is a fault of the scene under test: the export stops.
class NoMissingFiles : public orbisk::MissingFileQuestion {
public:
    Answer ask(const QString& message, const QString& missingPath) override;
};

class CollectedErrors : public orbisk::ErrorReporter {
public:
    void showError(const QString& message) override { messages << message; }
    // Notices report what went well; the comparisons look only at failures.
    void showNotice(const QString&) override {}
    QStringList messages;
};

// The authoring program's export, with its alerts collected.
struct AuthoringExport {
    std::shared_ptr<CollectedErrors> errors = std::make_shared<CollectedErrors>();
    orbisk::AppDelegate delegate{std::make_shared<NoMissingFiles>(), errors};

    bool write(const QString& destination, const orbisk::Scene& scene, bool legacy) {
        return delegate.exportScene(destination, scene, legacy);
    }
};

}  // namespace contract
