#pragma once

#include "Velkaro/cues/cue.h"

namespace velkaro {

// "Color": switches the colour correction on or off and sets its strength per channel.
class ColorCue : public Cue {
public:
    struct Settings {
        SettingRead on, red, green, blue, brightness;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;

    bool isControlCue() const override { return true; }
    QString displayName() const override;
    void calibrateSettings(CuePlayer& player) override;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

// "SolidColor": fills the display with one colour on the solid-colour screen, with tracking marks.
class SolidColorCue : public Cue {
public:
    struct Settings {
        SettingRead red, green, blue;
        SettingRead oldTapToContinue, tapToContinue, numberOfTaps, numberOfFingers;
        SettingRead cornerTrackingMarks, centerTrackingMark, trackingMarkColor, trackingMarkTransparency, trackingMarkSize;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;

    void run(CuePlayer& player, bool animated, Completion completion) override {
        runStandardScreen(player, animated, completion);
    }
    void clearCaches() override {}
    void calibrateSettings(CuePlayer& player) override {}
    // Opaque; a channel whose maximum is 0 or less counts as full when its value is above 0.
    ui::Color color() const;
    static ui::Color colorOf(const Settings& values);
};

// "Settings": carries the scene's name, version and project name through its "Scene data" group.
class SceneSettingsCue : public Cue {
public:
    struct Settings {
        SettingRead sceneData;
    };
    struct SceneData {
        SettingRead sceneName, version, projectName;
    };
    static const SettingsTable<Settings>& settingsTable();
    static const SettingsTable<SceneData>& sceneDataTable();
    static CueTypeRow typeRow();

    using Cue::Cue;

    bool isControlCue() const override { return true; }
    QString listTitle() const override;
    void run(CuePlayer& player, bool animated, Completion completion) override;

private:
    std::optional<SceneData> sceneData() const;
};

}  // namespace velkaro
