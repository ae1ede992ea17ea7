#pragma once

#include "platform/foundation/json.h"

#include <QDate>
#include <QLatin1String>
#include <QString>

#include <optional>

namespace orbisk {

class Scene;

// Keys of the scene description's top level. The export-date key is shared with the player,
// which reads the date under the same ten characters.
inline constexpr QLatin1String sceneUserIDKey{"UserID"};
inline constexpr QLatin1String sceneCuesKey{"Cues"};
inline constexpr QLatin1String sceneGroupSettingsKey{"GroupSettings"};
inline constexpr QLatin1String exportAppVersionKey{"ExportAppVersion"};
inline constexpr QLatin1String exportDateKey{"ExportDate"};

// The program's build version (a build setting of Orbisk/CMakeLists.txt).
QString orbiskBuildVersion();

// "ExportAppVersion" of a build version: the decimal text of a signed 64-bit integer
// ("+0012" gives "12"), nullopt for anything else ("1.2", "", a number out of range).
std::optional<QString> exportAppVersion(const QString& buildVersion);

// The day of the export as "yyyy/MM/dd".
QString exportDateText(const QDate& day);

// The scene description: "UserID", "Cues" (the scene-wide cues, then the outline with each
// folder replaced by its children), "GroupSettings", "ExportAppVersion" when the build version
// is an integer, and the export date. Building it does not change the scene's outline or values.
foundation::JsonObject sceneDescription(const Scene& scene, const QDate& day, const QString& buildVersion);

}  // namespace orbisk
