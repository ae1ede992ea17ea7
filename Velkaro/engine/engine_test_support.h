#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_run.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/json.h"

#include <QCoreApplication>

#include <memory>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '[' << list.join(", ").toStdString() << ']'; }

namespace velkaro::testing {

// A setting record: name and value record.
inline QString setting(const QString& name, const QString& valueJson) {
    return QStringLiteral(R"({"SettingName": "%1", "SettingType": %2})").arg(name, valueJson);
}
inline QString number(qint64 value, qint64 maximum = 99) {
    return QStringLiteral(R"({"TypeID": "NumberSetting", "Minimum": 0, "Maximum": %2, "DefaultValue": %1})").arg(value).arg(maximum);
}
inline QString decimal(double value) {
    return QStringLiteral(R"({"TypeID": "FloatSetting", "Minimum": 0, "Maximum": 99, "DefaultValue": %1})").arg(value);
}
inline QString toggle(bool on) { return QStringLiteral(R"({"TypeID": "SwitchSetting", "IsOn": %1})").arg(on ? "true" : "false"); }
inline QString text(const QString& value) { return QStringLiteral(R"({"TypeID": "TextSetting", "Text": "%1"})").arg(value); }
inline QString choice(const QString& value) {
    return QStringLiteral(R"({"TypeID": "EnumSetting", "SelectedValue": "%1", "List": ["%1"]})").arg(value);
}

inline std::shared_ptr<Cue> makeCue(const QString& tag, const QString& label = {}, const QStringList& settings = {}) {
    const QString json = QStringLiteral(R"({"TypeTag": "%1", "LabelTag": "%2", "Settings": [%3]})")
                             .arg(tag, label, settings.join(u','));
    return CueRegistry::fromDictionary(foundation::parseJson(json.toUtf8())->toObject());
}

// A player with a prepared scene on a virtual clock; the main queue turns as the clock advances.
class PreparedScene {
public:
    explicit PreparedScene(CueList cues) : player(std::make_shared<ScenePlayer>()) {
        prepareScene(*player, cues, [this] { pump(0.02); });
        root = player->rootViewControllerWithEndAction([this] { ++endActions; });
    }
    void pump(double seconds = 0) {
        QCoreApplication::processEvents();
        clock.advance(seconds);
        QCoreApplication::processEvents();
        clock.clock().runPending();
        QCoreApplication::processEvents();
    }
    void start() {
        player->playNextCue(true);
        pump();
    }
    QStringList labels(const CueList& cues) const {
        QStringList tags;
        for (const auto& cue : cues) tags << cue->labelTag;
        return tags;
    }
    QString current() const { return player->currentCue ? player->currentCue->labelTag : QStringLiteral("-"); }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ScenePlayer> player;
    std::shared_ptr<ScenePlayerRootViewController> root;
    int endActions = 0;
};

}  // namespace velkaro::testing
