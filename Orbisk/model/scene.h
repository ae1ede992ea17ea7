#pragma once

#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/document_window.h"
#include "Orbisk/model/group_setting_manager.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace orbisk {

class EnumSetting;
class FileSetting;
class GroupSettingReference;
class SwitchSetting;
class Scene;
using ScenePtr = std::shared_ptr<Scene>;

// The authoring document: the outline of cues under a root folder, the scene-wide cues
// outside it, and the shared setting groups. Saved as a project file, exported as the
// scene description. While the theme's "Appearance" is the debranded look it forces the
// navigation bars off and the generic video icons on, and gives them back afterwards.
class Scene : public foundation::Coding, public std::enable_shared_from_this<Scene> {
public:
    static constexpr QLatin1String className{"Scene"};
    static constexpr QLatin1String debrandedAppearance{"Pixel 10 Debranded"};

    // A new scene: an empty outline and a scene-settings, a theme and a colour cue.
    static ScenePtr make();
    // Reads a scene from a project file's archive (the class registry's factory).
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::shared_ptr<DocumentWindow> windowController() const { return windowController_.lock(); }
    void setWindowController(const std::shared_ptr<DocumentWindow>& window) { windowController_ = window; }
    const QString& userID() const { return userID_; }
    const std::vector<CuePtr>& uniqueCues() const { return uniqueCues_; }
    const CueFolderPtr& root() const { return root_; }
    const GroupSettingManagerPtr& groupSettingManager() const { return groupSettingManager_; }
    void setUpdateCueAction(std::function<void()> action) { updateCueAction_ = std::move(action); }
    void setUpdateGroupAction(std::function<void()> action) { updateGroupAction_ = std::move(action); }
    void runUpdateCueAction() const;
    // The group manager's change action.
    void notifyGroupsChanged() const;

    GroupSettingPtr sceneData() const;
    void importScene(Scene& other, qsizetype index, bool append);
    void insertCues(const CuePtr& cue);
    void registerGroupReferences(const CuePtr& cue);
    void dropCues(Scene& source, qsizetype sourceRow, qsizetype targetRow, bool intoFolder);
    void moveCuesToRow(const std::set<qsizetype>& rows, qsizetype targetRow, bool intoFolder);
    // Unique cues, then every outline node depth first, folders included.
    std::vector<CuePtr> allCues() const;
    static std::vector<CuePtr> flattenCues(const std::vector<CuePtr>& cues);
    // The children of the root and of every folder in the outline.
    using OutlineSnapshot = std::vector<std::pair<CueFolderPtr, std::vector<CuePtr>>>;
    OutlineSnapshot outlineSnapshot() const;
    // Puts a former outline back (the undo of a move) and registers the opposite as redo.
    void restoreRootCues(const OutlineSnapshot& outline, const OutlineSnapshot& redoOutline);

    // The debranded look.
    void applyThemeChange(const EnumSetting& setting, const QString& previousTitle);
    void applyDebrandedOverrides();
    void updateOverwrittenSettings(const std::vector<CuePtr>& cues);
    void restoreDebrandedOverrides();
    void setEnumTitleWithUndo(const std::shared_ptr<EnumSetting>& setting, const QString& title);
    std::vector<std::shared_ptr<SwitchSetting>> videoIconSwitches() const;
    std::shared_ptr<EnumSetting> appearanceSetting() const;
    static std::shared_ptr<EnumSetting> navBarSetting(const Cue& cue);
    struct OverwrittenNavBar {
        std::shared_ptr<EnumSetting> bar;
        QString previous;
    };
    const std::vector<OverwrittenNavBar>& overwrittenNavBars() const { return overwrittenNavBars_; }

    scenefile::EntryMap assetFiles() const;
    // The file values of the scene's settings in the order assetFiles merges them: the scene-wide
    // cues, the outline (in folders too), the groups.
    std::vector<std::shared_ptr<FileSetting>> fileSettings() const;
    // The scene description (see scene_description.h).
    foundation::JsonObject exportDictionary() const;

    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;

private:
    Scene();
    void installGroupCallback();
    void addDefaultUniqueCues();
    void bindReadReferences(Cue& cue);
    void takeGroupAlong(Scene& source, GroupSettingReference& reference);
    void registerMoveBack(Scene& source, const CuePtr& cue, qsizetype sourceRow);
    void registerUndo(std::function<void()> action) const;
    bool isDebrandedOn() const;
    // Forces the debranded values on the navigation bars of cues and on every video-icon
    // switch not yet examined; records undo when withUndo.
    void forceDebrandedValues(const std::vector<CuePtr>& cues, bool withUndo);

    std::weak_ptr<DocumentWindow> windowController_;
    QString userID_;
    std::vector<CuePtr> uniqueCues_;
    CueFolderPtr root_;
    std::function<void()> updateCueAction_;
    std::function<void()> updateGroupAction_;
    GroupSettingManagerPtr groupSettingManager_;
    std::vector<OverwrittenNavBar> overwrittenNavBars_;
    std::vector<std::shared_ptr<SwitchSetting>> overwrittenVideoIcons_;
    std::vector<std::shared_ptr<SwitchSetting>> examinedVideoIcons_;
};

}  // namespace orbisk
