/*
 * Gives cue tests their input and their surroundings. The small text builders nest into JSON
 * records, and makeCue sends those through the registry, so a test gets the same cue object a
 * scene record would give. The recording player and stage take the place of the running engine:
 * they count or keep what a cue asks for, and the test runs the kept actions itself when it wants
 * a step to end.
 */
#pragma once

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/model/group_setting.h"
#include "platform/foundation/json.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <ostream>

// These two stand in the global namespace because that is where Qt declares its types, and
// GoogleTest finds a PrintTo by the namespace of its argument.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '[' << list.join(", ").toStdString() << ']'; }

namespace velkaro::testing {

// Setting records as a scene description holds them.
inline QString setting(const QString& name, const QString& valueJson) {
    // Both places are filled in one call, so a "%1" inside the value stays as it is. The value is
    // JSON already and goes in without quotes.
    return QStringLiteral(R"({"SettingName": "%1", "SettingType": %2})").arg(name, valueJson);
}
inline QString number(qint64 value, qint64 maximum = 99) {
    return QStringLiteral(R"({"TypeID": "NumberSetting", "Minimum": 0, "Maximum": %2, "DefaultValue": %1})").arg(value).arg(maximum);
}
inline QString decimal(double value) {
    return QStringLiteral(R"({"TypeID": "FloatSetting", "Minimum": 0, "Maximum": 99, "DefaultValue": %1})").arg(value);
}
inline QString toggle(bool on) { return QStringLiteral(R"({"TypeID": "SwitchSetting", "IsOn": %1})").arg(on ? "true" : "false"); }
// The text goes into the JSON unchanged, so a quote or backslash in it must already be escaped.
inline QString text(const QString& value) { return QStringLiteral(R"({"TypeID": "TextSetting", "Text": "%1"})").arg(value); }
inline QString choice(const QString& value, const QStringList& list = {}) {
    // Without a list, the selected value is the only entry. With the entries A and B, the join
    // supplies the inner quotes and the pattern the outer ones, giving ["A", "B"].
    const QStringList entries = list.isEmpty() ? QStringList{value} : list;
    return QStringLiteral(R"({"TypeID": "EnumSetting", "SelectedValue": "%1", "List": ["%2"]})")
        .arg(value, entries.join(QStringLiteral("\", \"")));
}

inline std::shared_ptr<Cue> makeCue(const QString& tag, const QString& label = {}, const QStringList& settings = {}) {
    const QString json = QStringLiteral(R"({"TypeTag": "%1", "LabelTag": "%2", "Settings": [%3]})")
                             .arg(tag, label, settings.join(u','));
    // Null for a tag the registry does not know.
    return CueRegistry::fromDictionary(foundation::parseJson(json.toUtf8())->toObject());
}

// A theme cue whose "Theme" refers to a group of the given settings.
struct Theme {
    // The cue's record holds only the group's name, while the settings are in a separate group
    // object; the body then links the two by hand.
    explicit Theme(const QStringList& groupSettings)
        : group(std::make_shared<GroupSetting>(
              foundation::parseJson(QStringLiteral(R"({"TypeID": "GroupSetting", "GroupName": "theme 1", "Settings": [%1]})")
                                        .arg(groupSettings.join(u','))
                                        .toUtf8())
                  ->toObject())),
          cue(makeCue("SetTheme", {}, {setting("Theme", R"({"TypeID": "GroupSetting", "GroupName": "theme 1"})")})) {
        // Index 0 is the "Theme" setting, the only one given to makeCue above.
        std::dynamic_pointer_cast<GroupReferenceSetting>(cue->settings[0]->settingType)->groupSetting = group;
    }
    std::shared_ptr<GroupSetting> group;
    std::shared_ptr<Cue> cue;
};

// A player without a root screen that records the steps cues ask of it.
class RecordingPlayer : public CuePlayer {
public:
    CueStage* stage() override { return nullptr; }
    // Counts each request, whether or not it asks to advance.
    void playNextCue(bool advance) override { ++plays; }
    // Only notes the target; the jump does not play anything, so plays stays as it was.
    void goToCue(const std::shared_ptr<Cue>& target) override { jumps.push_back(target); }
    // The action is dropped, so no test can run it through this player.
    void setScreenOffAction(bool enabled, std::function<void()> action) override {}
    int plays = 0;
    CueList jumps;
};

// A root screen that records what cues ask of it and runs nothing by itself.
class RecordingStage : public CueStage {
public:
    void setNextStepAction(Action action) override { nextStep = std::move(action); }
    void presentCueScreen(const std::shared_ptr<Cue>& cue, bool animated, Action completion) override {
        // Passes no settings, so presentedSettings ends up empty here instead of holding the cue's
        // own.
        presentCueScreen(cue, {}, animated, std::move(completion));
    }
    void presentCueScreen(const std::shared_ptr<Cue>& cue, const SettingsByName& settings, bool animated,
                          Action completion) override {
        // The cue and its settings are noted before the completion runs, so a completion that
        // presents another cue adds it after this one. This is the one action run at once; the
        // others are kept.
        presented.push_back(cue);
        presentedSettings = settings;
        lastAnimated = animated;
        if (completion) completion();
    }
    void setOverlayTapCallback(Action) override {}
    void setOverlaySwipeCallback(Action) override {}
    void setOverlayHitTestCallback(std::function<bool(ui::Point)>) override {}
    std::shared_ptr<ui::View> rootView() override { return nullptr; }
    void setBlackViewHidden(bool) override {}
    void setBlackViewTapRequirement(int, int) override {}
    void currentScreenDidTurnBackOn() override {}
    void setResetMode(const QString&) override {}
    void setLockImage(const QImage&) override {}
    void setHomeImage(const QImage&) override {}
    void statusValuesDidChange() override {}
    void showAlert(const SettingsByName& settings) override { ++alerts; }
    void setDidEndAlertAction(Action action) override { alertEnd = std::move(action); }
    void showOverlayImage(const SettingsByName&, const std::shared_ptr<Cue>&) override { ++overlayImages; }
    void setOverlayImageEndAction(Action action) override { overlayEnd = std::move(action); }
    void showNotificationOverlay(const SettingsByName&, Action endAction) override {
        ++banners;
        bannerEnd = std::move(endAction);
    }
    bool installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>&) override {
        // Without a screen the call is refused and leaves no trace in the counter or the settings.
        if (!hasCurrentScreen) return false;
        ++callOverlays;
        // Shared with presentCueScreen, so it holds the settings of whichever call came last.
        presentedSettings = settings;
        return true;
    }
    void setCurrentScreenDidEndAction(Action action) override {
        // Without a screen the action is ignored, and one kept earlier stays in place.
        if (hasCurrentScreen) screenEnd = std::move(action);
    }

    bool hasCurrentScreen = true;
    CueList presented;
    SettingsByName presentedSettings;
    bool lastAnimated = false;
    int alerts = 0, overlayImages = 0, banners = 0, callOverlays = 0;
    // Each holds the latest action given, and an empty one replaces what was there, so a test
    // checks for that before it calls one.
    Action nextStep, alertEnd, overlayEnd, bannerEnd, screenEnd;
};

// Stands in for the kit's contact pictures while it lives: a magenta square for every request.
class FakeContactPictureDrawer {
public:
    FakeContactPictureDrawer() {
        ContactPictureDrawer::install([](const QString&, Appearance, bool, const std::optional<QString>&) {
            QImage square(40, 40, QImage::Format_ARGB32);
            square.fill(Qt::magenta);
            return ui::Image(square);
        });
    }
    // Installs null, not the drawer that was there before, so only one fake should live at a time.
    ~FakeContactPictureDrawer() { ContactPictureDrawer::install(nullptr); }
    // A copy would install null when it ended, while the first fake was still in use.
    FakeContactPictureDrawer(const FakeContactPictureDrawer&) = delete;
    FakeContactPictureDrawer& operator=(const FakeContactPictureDrawer&) = delete;
};

// A player with a recording root screen.
class StagedPlayer : public RecordingPlayer {
public:
    // The stage is a member, so the pointer is valid as long as the player lives, and every call
    // gets the same recording.
    CueStage* stage() override { return &recording; }
    RecordingStage recording;
};

}  // namespace velkaro::testing
