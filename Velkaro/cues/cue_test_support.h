#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/cue_registry.h"
#include "platform/foundation/json.h"

#include <QStringList>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '[' << list.join(", ").toStdString() << ']'; }

namespace velkaro::testing {

// Setting records as a scene description holds them.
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
inline QString choice(const QString& value, const QStringList& list = {}) {
    const QStringList entries = list.isEmpty() ? QStringList{value} : list;
    return QStringLiteral(R"({"TypeID": "EnumSetting", "SelectedValue": "%1", "List": ["%2"]})")
        .arg(value, entries.join(QStringLiteral("\", \"")));
}

inline std::shared_ptr<Cue> makeCue(const QString& tag, const QString& label = {}, const QStringList& settings = {}) {
    const QString json = QStringLiteral(R"({"TypeTag": "%1", "LabelTag": "%2", "Settings": [%3]})")
                             .arg(tag, label, settings.join(u','));
    return CueRegistry::fromDictionary(foundation::parseJson(json.toUtf8())->toObject());
}

// A player without a root screen that records the steps cues ask of it.
class RecordingPlayer : public CuePlayer {
public:
    CueStage* stage() override { return nullptr; }
    void playNextCue(bool advance) override { ++plays; }
    void goToCue(const std::shared_ptr<Cue>& target) override { jumps.push_back(target); }
    void setScreenOffAction(bool enabled, std::function<void()> action) override {}
    int plays = 0;
    CueList jumps;
};

}  // namespace velkaro::testing
