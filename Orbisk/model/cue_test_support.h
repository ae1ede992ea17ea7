/*
 * Provides cues that build their settings in a fixed order: setupSettings sets any flags, calls
 * Cue::setupSettings for the common settings, then adds the cue's own. Cues with shared values
 * register a group template and add a setting that refers to it by type and name. installTestCues
 * makes the classes and the scene-wide makers known and has to run before tests that look them up.
 * UndoStack is separate from the cues and stands in for a window's undo manager, keeping undo and
 * redo actions in two lists.
 */
#pragma once

// Small cue classes for the document model's tests: each declares a few settings the way the
// catalogue's classes do, so scenes, project files and exports can be driven end to end.

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/document_window.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

#include <functional>
#include <vector>

namespace orbisk::testcues {

// Makes a new value object on every call, so settings built by a group template do not share their
// text.
inline SettingPtr textSetting(const QString& name, const QString& text = {}) {
    auto value = std::make_shared<TextSetting>();
    value->setText(text);
    return Setting::initWithName(name, value);
}

inline SettingPtr switchSetting(const QString& name, bool on) {
    return Setting::initWithName(name, std::make_shared<SwitchSetting>(on));
}

// A scene-wide cue with neither screen nor rotation settings, which leaves "Scene data" as its
// only setting.
class SceneSettingsCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Scene Settings"); }
    QString exportTypeTag() const override { return QStringLiteral("SceneSettings"); }
    UniqueCueKind uniqueKind() const override { return UniqueCueKind::sceneSettings; }
    QString archiveClassName() const override { return QStringLiteral("SceneSettingsCue"); }
    void setupSettings() override {
        // Both flags must be set before Cue::setupSettings runs, because it chooses the common
        // settings by them. Set afterwards, they would come too late to keep those settings out.
        setExceptsRotation(true);
        setHasScreen(false);
        Cue::setupSettings();
        // The template is a function, so its four settings are built when it is called and not
        // when it is registered. Every setup of this cue registers it again under the same name.
        GroupTemplates::registerTemplate(QStringLiteral("SceneData"), [] {
            return std::vector<SettingPtr>{
                textSetting(QStringLiteral("Project name")), textSetting(QStringLiteral("Scene name")),
                textSetting(QStringLiteral("Description")), textSetting(QStringLiteral("Version"))};
        });
        // Refers to the group by type and name instead of holding the four texts in the cue
        // itself. The type string must match the one registered above.
        auto sceneData = Setting::initWithName(QStringLiteral("Scene data"),
                                               GroupSettingPairReference::initWithGroupTypeID(
                                                   QStringLiteral("SceneData"), QStringLiteral("currentScene")));
        sceneData->setUserChangeable(false);
        addSetting(sceneData);
    }
};

// Turns off only the screen flag, so the two rotation settings come before "Theme".
class ThemeCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Theme"); }
    QString exportTypeTag() const override { return QStringLiteral("Theme"); }
    UniqueCueKind uniqueKind() const override { return UniqueCueKind::theme; }
    QString archiveClassName() const override { return QStringLiteral("ThemeCue"); }
    void setupSettings() override {
        setHasScreen(false);
        Cue::setupSettings();
        GroupTemplates::registerTemplate(QStringLiteral("Theme"), [] {
            // The list offers two appearances, and no title is passed for the selection.
            return std::vector<SettingPtr>{Setting::makeEnumSetting(
                QStringLiteral("Appearance"), {QStringLiteral("iOS 17"), QStringLiteral("Pixel 10 Debranded")}, {})};
        });
        addSetting(Setting::initWithName(
            QStringLiteral("Theme"),
            GroupSettingPairReference::initWithGroupTypeID(QStringLiteral("Theme"), QStringLiteral("currentTheme"))));
    }
};

// Both flags take away the common settings and nothing is added, which makes this the cue with an
// empty settings list.
class ColorCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Color"); }
    QString exportTypeTag() const override { return QStringLiteral("Color"); }
    UniqueCueKind uniqueKind() const override { return UniqueCueKind::color; }
    QString archiveClassName() const override { return QStringLiteral("ColorCue"); }
    void setupSettings() override {
        setExceptsRotation(true);
        setHasScreen(false);
        Cue::setupSettings();
    }
};

// A screen cue with a shared call group and one file setting of each kind.
class CallCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Incoming Call"); }
    QString exportTypeTag() const override { return QStringLiteral("IncomingCall"); }
    // Not the C++ class name: installTestCues registers the class under this same string, and the
    // two must stay equal.
    QString archiveClassName() const override { return QStringLiteral("IncomingCallCue"); }
    QString defaultSummary() const override {
        // The cast gives null if "Caller" is gone or is not a text, and the summary is then just
        // "Call from ", the same as for an empty caller.
        auto caller = std::dynamic_pointer_cast<TextSetting>(settingNamed(QStringLiteral("Caller")));
        return QStringLiteral("Call from ") + (caller ? caller->text() : QString());
    }
    void setupSettings() override {
        Cue::setupSettings();
        GroupTemplates::registerTemplate(QStringLiteral("CallData"), [] {
            // "Mum" is the starting text of a new group, so a test that sets another name can tell
            // a copied value from an untouched one.
            return std::vector<SettingPtr>{textSetting(QStringLiteral("Caller name"), QStringLiteral("Mum")),
                                           switchSetting(QStringLiteral("Android Generic Video Icon"), false)};
        });
        // Belongs to the cue alone, unlike "Caller name" in the group, which cues can share.
        addSetting(textSetting(QStringLiteral("Caller")));
        addSetting(Setting::makeImageFileSetting(QStringLiteral("Image file"), true, true));
        addSetting(Setting::makeTextFileSetting(QStringLiteral("Script file")));
        addSetting(Setting::initWithName(QStringLiteral("Photos"), std::make_shared<AssetFolderSetting>()));
        // The second argument names the group, and the scene's group manager finds it as "call 1".
        // Cues in one scene that refer to the same type and name are meant to share its values.
        addSetting(Setting::initWithName(
            QStringLiteral("Call data"),
            GroupSettingReference::initWithGroupTypeID(QStringLiteral("CallData"), QStringLiteral("call 1"))));
    }
};

// The smallest cue with a value of its own: two rotation settings, then the delay. Tests use it
// wherever a short, predictable settings list is enough.
class WaitCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Wait"); }
    QString exportTypeTag() const override { return QStringLiteral("Wait"); }
    QString archiveClassName() const override { return QStringLiteral("WaitCue"); }
    QString defaultSummary() const override {
        auto delay = std::dynamic_pointer_cast<NumberSetting>(settingNamed(QStringLiteral("Delay seconds")));
        // The plain "Wait" covers a cue whose delay setting has been removed, as the archive test
        // does.
        return delay ? QStringLiteral("Wait for %1 seconds").arg(delay->defaultValue()) : QStringLiteral("Wait");
    }
    void setupSettings() override {
        setHasScreen(false);
        Cue::setupSettings();
        // Added after the common settings, so it is third in the list, at index 2, where the
        // export test looks for it.
        addSetting(Setting::initWithName(QStringLiteral("Delay seconds"), std::make_shared<NumberSetting>(0, 99, 5)));
    }
};

// A cue holding one data table, as the catalogue's data-file cues do.
class TableCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Table"); }
    QString exportTypeTag() const override { return QStringLiteral("Table"); }
    QString archiveClassName() const override { return QStringLiteral("TableCue"); }
    void setupSettings() override {
        // No flag is set first, so all eleven common settings come before the table.
        Cue::setupSettings();
        addSetting(Setting::initWithName(QStringLiteral("Data"),
                                         TableDataSetting::initWithColumnNames({QStringLiteral("Name"), QStringLiteral("Text")})));
    }
};

// Registers the classes above and the scene-wide cue makers, as the cue layer does.
inline void installTestCues() {
    // Each string equals the archiveClassName() of its class. A new test cue needs the same
    // pairing here.
    CueClasses::registerCueClass(cueClassOf<SceneSettingsCue>(QStringLiteral("SceneSettingsCue")));
    CueClasses::registerCueClass(cueClassOf<ThemeCue>(QStringLiteral("ThemeCue")));
    CueClasses::registerCueClass(cueClassOf<ColorCue>(QStringLiteral("ColorCue")));
    CueClasses::registerCueClass(cueClassOf<CallCue>(QStringLiteral("IncomingCallCue")));
    CueClasses::registerCueClass(cueClassOf<WaitCue>(QStringLiteral("WaitCue")));
    CueClasses::registerCueClass(cueClassOf<TableCue>(QStringLiteral("TableCue")));
    // Each kind matches the uniqueKind() of the cue its maker builds. Makers return a new cue on
    // every call, converted to CuePtr so that the lambda's return type is the base pointer.
    CueClasses::setUniqueCueMaker(UniqueCueKind::sceneSettings, [] { return CuePtr(makeCue<SceneSettingsCue>()); });
    CueClasses::setUniqueCueMaker(UniqueCueKind::theme, [] { return CuePtr(makeCue<ThemeCue>()); });
    CueClasses::setUniqueCueMaker(UniqueCueKind::color, [] { return CuePtr(makeCue<ColorCue>()); });
    // Lets file settings in these cues find the folder of the open window that holds them.
    // Repeating the installation only replaces the resolver with an equal one.
    OpenDocuments::installProjectFolderResolver();
}

// An undo manager with the platform's rule: what an undo registers becomes the redo.
class UndoStack : public UndoRecorder {
public:
    void registerUndo(std::function<void()> action) override {
        (undoing_ ? redo_ : undo_).push_back(std::move(action));
    }
    void removeAllActions() override {
        undo_.clear();
        redo_.clear();
    }
    bool canUndo() const { return !undo_.empty(); }
    // Needs a non-empty undo list, so ask canUndo() first. With A and B recorded, this runs B,
    // leaves A, and puts whatever B registers on the redo list.
    void undo() {
        auto action = std::move(undo_.back());
        // The action is moved out and its slot removed before it runs, because it may register new
        // actions and so change the lists.
        undo_.pop_back();
        undoing_ = true;
        action();
        undoing_ = false;
    }
    // What a redo registers is an undo again.
    void redo() {
        // Needs an earlier undo that registered something. The undoing flag stays false here,
        // which is what sends new registrations to the undo list.
        auto action = std::move(redo_.back());
        redo_.pop_back();
        action();
    }

private:
    std::vector<std::function<void()>> undo_;
    std::vector<std::function<void()>> redo_;
    bool undoing_ = false;
};

}  // namespace orbisk::testcues
