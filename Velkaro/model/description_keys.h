/*
 * Keeps each key text in one place, so code that reads a setting and code that writes it cannot
 * drift apart in spelling.
 */
#pragma once

#include "scenefile/description_bounds.h"

#include <QString>

// The keys of the scene description ("output.json"), shared with the authoring program's export.
namespace velkaro::keys {

// The quoted text is what a description holds. Changing it leaves the values in existing
// descriptions unfound, and FileSetting, for one, then keeps its default without a message.
inline const QString typeID = QStringLiteral("TypeID");
inline const QString settingName = QStringLiteral("SettingName");
inline const QString settingType = QStringLiteral("SettingType");
inline const QString canEdit = QStringLiteral("CanEdit");
// Taken from DescriptionBounds rather than spelled again, so both use one text.
inline const QString settings = scenefile::DescriptionBounds::settingsKey;
inline const QString groupName = QStringLiteral("GroupName");
inline const QString groupTypeID = QStringLiteral("GroupTypeID");
inline const QString typeTag = QStringLiteral("TypeTag");
inline const QString labelTag = QStringLiteral("LabelTag");
inline const QString selected = QStringLiteral("Selected");
inline const QString cues = scenefile::DescriptionBounds::cuesKey;
inline const QString groupSettings = scenefile::DescriptionBounds::groupSettingsKey;
inline const QString userID = QStringLiteral("UserID");
inline const QString exportAppVersion = QStringLiteral("ExportAppVersion");
inline const QString exportDate = QStringLiteral("ExportDate");
inline const QString fileName = QStringLiteral("FileName");
inline const QString autoImageScaling = QStringLiteral("IsAutoImageScalingEnabled");

// "TypeID" texts that more than one class writes or compares.
inline const QString groupSettingTypeID = QStringLiteral("GroupSetting");
// ScreenCaptureImageFileSetting returns this as its editor type, so it has to match the image
// setting's text.
inline const QString imageFileSettingTypeID = QStringLiteral("ImageFileSetting");

}  // namespace velkaro::keys
