#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "Orbisk/model/cue.h"

namespace orbisk {

// Names the scene's theme group: the phone's look, language, status bar and wallpapers.
class ThemeCue : public Cue {
public:
    static constexpr QLatin1String groupTypeID{"Theme"};
    static constexpr QLatin1String defaultGroupName{"currentTheme"};

    QString defaultTitle() const override { return QStringLiteral("Set Theme"); }
    QString exportTypeTag() const override { return QStringLiteral("SetTheme"); }
    QString archiveClassName() const override { return QStringLiteral("ThemeCue"); }
    UniqueCueKind uniqueKind() const override { return UniqueCueKind::theme; }
    void setupSettings() override;

    // The 27 settings of a new theme group, built afresh on every call.
    static std::vector<SettingPtr> makeThemeSettings();
    // Puts the builder above into the group templates (also done by every setupSettings).
    static void registerGroupTemplate();
    // The "Appearance" titles for a build version (orbiskBuildVersion()); builds after 9998 drop
    // the four oldest looks but the first.
    static QStringList appearanceTitles(const QString& bundleVersion);
};

// Names the scene's own data group (project and scene name, description, version).
class SceneSettingsCue : public Cue {
public:
    static constexpr QLatin1String groupTypeID{"SceneData"};
    static constexpr QLatin1String defaultGroupName{"currentScene"};

    QString defaultTitle() const override { return QStringLiteral("Scene Settings"); }
    QString exportTypeTag() const override { return QStringLiteral("Settings"); }
    QString archiveClassName() const override { return QStringLiteral("SceneSettingsCue"); }
    UniqueCueKind uniqueKind() const override { return UniqueCueKind::sceneSettings; }
    void setupSettings() override;

    static std::vector<SettingPtr> makeSceneDataSettings();
    static void registerGroupTemplate();
};

// The colour calibration the player applies while the scene plays.
class ColorCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Color Correction"); }
    QString exportTypeTag() const override { return QStringLiteral("Color"); }
    QString archiveClassName() const override { return QStringLiteral("ColorCue"); }
    UniqueCueKind uniqueKind() const override { return UniqueCueKind::color; }
    void setupSettings() override;

    // Setting name -> the value a new colour cue starts with.
    static const std::map<QString, qint64>& factoryValues();
    // "On" is on while the four numbers still hold the factory values.
    bool isFactoryOn() const;

    // Also writes "OffByDefault"; reading a project without it switches an untouched
    // correction off, which older projects left on by accident.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    void initWithCoder(foundation::KeyedUnarchiver& coder) override;
};

}  // namespace orbisk
