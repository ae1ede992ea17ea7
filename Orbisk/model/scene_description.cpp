/*
 * Turns a scene into the JSON object that is exported. The day and the build version are passed in
 * rather than read here, so the same scene and arguments can be checked against fixed text. The
 * version key is left out when the version is no plain integer.
 */
#include "Orbisk/model/scene_description.h"

#include "Orbisk/model/scene.h"

#include <QRegularExpression>

namespace orbisk {

QString orbiskBuildVersion() { return QStringLiteral(ORBISK_BUILD_VERSION); }

std::optional<QString> exportAppVersion(const QString& buildVersion) {
    static const QRegularExpression integerPattern(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!integerPattern.match(buildVersion).hasMatch()) return std::nullopt;
    bool ok = false;
    // The pattern admits any number of digits, so the range is checked here: 9223372036854775808
    // matches but is one too large, and ok becomes false.
    const qlonglong number = buildVersion.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return QString::number(number);
}

QString exportDateText(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

foundation::JsonObject sceneDescription(const Scene& scene, const QDate& day, const QString& buildVersion) {
    foundation::JsonArray cueRecords;
    for (const auto& cue : scene.uniqueCues()) {
        // One cue may give several records, which are added in the order it returns them.
        for (auto& record : cue->exportDictionaries()) cueRecords.push_back(std::move(record));
    }
    for (const auto& child : scene.root()->cues()) {
        for (auto& record : child->exportDictionaries()) cueRecords.push_back(std::move(record));
    }
    foundation::JsonObject description{
        {sceneUserIDKey, scene.userID()},
        {sceneCuesKey, std::move(cueRecords)},
        {sceneGroupSettingsKey, scene.groupSettingManager()->exportList()},
    };
    if (auto version = exportAppVersion(buildVersion)) description.insert(exportAppVersionKey, *version);
    description.insert(exportDateKey, exportDateText(day));
    return description;
}

}  // namespace orbisk
