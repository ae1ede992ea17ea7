#pragma once

#include <QStringList>

#include "Orbisk/model/cue_classes.h"
#include "Orbisk/model/setting.h"
#include "Orbisk/model/settings_menu.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orbisk {

class Scene;
class GroupSettingReference;

// One step of a scene as the author builds it: a label, a title and summary for the cue
// list, an icon and an ordered list of named, typed settings. Cue classes derive from it,
// declare their settings in setupSettings and name themselves with defaultTitle and
// exportTypeTag. Two cues are equal only when they are the same object.
//
// Make cues with makeCue<T>() (runs the settings declaration, which a constructor cannot)
// and read them with decodeCue<T>.
class Cue : public foundation::Coding, public std::enable_shared_from_this<Cue> {
public:
    static constexpr QLatin1String className{"Cue"};

    Cue() = default;
    Cue(const Cue&) = delete;
    Cue& operator=(const Cue&) = delete;

    std::shared_ptr<Scene> scene() const { return scene_.lock(); }
    void setScene(const std::shared_ptr<Scene>& scene) { scene_ = scene; }
    const std::vector<SettingPtr>& settings() const { return settings_; }
    bool exceptsRotation() const { return exceptsRotation_; }
    bool hasScreen() const { return hasScreen_; }
    bool needsStatusBar() const { return needsStatusBar_; }
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    const QString& summary() const { return summary_; }
    void setSummary(const QString& summary) { summary_ = summary; }
    const QString& groupName() const { return groupName_; }
    void setGroupName(const QString& name) { groupName_ = name; }
    const QString& labelTag() const { return labelTag_; }
    void setLabelTag(const QString& tag) { labelTag_ = tag; }
    const std::optional<QImage>& icon() const { return icon_; }
    void setIcon(std::optional<QImage> icon) { icon_ = std::move(icon); }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected) { isSelected_ = selected; }
    bool isInFolder() const { return isInFolder_; }
    void setInFolder(bool inFolder) { isInFolder_ = inFolder; }

    virtual QString defaultSummary() const;
    virtual QString defaultTitle() const;
    virtual QString cellIdentifier() const;
    virtual QString exportTypeTag() const;
    virtual QString iconName() const;
    // The icon of a class without a picture of its own.
    static inline const QString blankScreenIcon = QStringLiteral("CueIcon_BlankScreen");
    virtual std::vector<CuePtr> flattenedCues();
    virtual void copyValuesFrom(const Cue& other);
    // Declares the cue's settings; a subclass sets its three flags, calls the base (the
    // common settings), then declares its own.
    virtual void setupSettings();
    // Choices of common settings that cue classes redeclare with other defaults.
    static QStringList fakeHomeBarColorChoices();
    static QStringList statusBarChoices();
    static QStringList cameraMicIndicatorChoices();
    static QStringList androidNavBarChoices();
    virtual void removeSetting(const QString& name);
    virtual void replaceSetting(const SettingPtr& setting);
    virtual void addSetting(const SettingPtr& setting);
    // Precondition: 0 <= position <= settings().size().
    virtual void insertSetting(const SettingPtr& setting, qsizetype position);
    // The value of the first setting of that name, or nullptr.
    virtual SettingTypePtr settingNamed(const QString& name) const;
    virtual scenefile::EntryMap assetFiles();
    virtual foundation::JsonArray exportDictionaries();
    // "TypeTag", "LabelTag", "Settings".
    virtual foundation::JsonObject exportDictionary();
    // Answers a secondary click in the settings pane with the cue's settings menu, if it has one.
    virtual void showSettingsMenu(const std::optional<SettingsMenuEvent>& event);
    // Which scene-wide cue this is, if any.
    virtual UniqueCueKind uniqueKind() const { return UniqueCueKind::none; }

    // The group references among the cue's setting values, in settings order.
    std::vector<std::shared_ptr<GroupSettingReference>> groupReferences() const;

    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    // Reads the base keys, then runs setupSettings, whose declarations merge into the stored
    // settings. A subclass with keys of its own reads them after calling the base.
    virtual void initWithCoder(foundation::KeyedUnarchiver& coder);

    // Marks the cue as met by the outline walk numbered walk; false when that walk met it before.
    // A mark on the cue, not a set of addresses, so a walk takes the same path whatever the
    // allocator handed out.
    bool meetInWalk(std::uint64_t walk) const { return std::exchange(lastWalk_, walk) != walk; }

protected:
    void setExceptsRotation(bool excepts) { exceptsRotation_ = excepts; }
    void setHasScreen(bool hasScreen) { hasScreen_ = hasScreen; }
    void setNeedsStatusBar(bool needsStatusBar) { needsStatusBar_ = needsStatusBar; }

private:
    // Index of the first setting of that name, or -1.
    qsizetype indexOfSetting(const QString& name) const;
    // Inserts at position, or merges into the existing namesake.
    void insertOrMerge(const SettingPtr& setting, qsizetype position);

    std::weak_ptr<Scene> scene_;
    std::vector<SettingPtr> settings_;
    bool exceptsRotation_ = false;
    bool hasScreen_ = true;
    bool needsStatusBar_ = true;
    QString title_;
    QString summary_;
    QString groupName_;
    QString labelTag_;
    std::optional<QImage> icon_;
    bool isSelected_ = false;
    bool isInFolder_ = false;
    mutable std::uint64_t lastWalk_ = 0;
};

// A new cue of class T with its settings declared.
template <class T>
std::shared_ptr<T> makeCue() {
    auto cue = std::make_shared<T>();
    cue->setupSettings();
    return cue;
}

// The decode factory of cue class T for the class registry.
template <class T>
foundation::CodingPtr decodeCue(foundation::KeyedUnarchiver& coder) {
    auto cue = std::make_shared<T>();
    cue->initWithCoder(coder);
    return cue;
}

// The registry entry of cue class T stored under archiveClassName.
template <class T>
CueClass cueClassOf(const QString& archiveClassName) {
    return CueClass{archiveClassName, [] { return CuePtr(makeCue<T>()); }, &decodeCue<T>};
}

}  // namespace orbisk
