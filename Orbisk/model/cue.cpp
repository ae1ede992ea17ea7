/*
 * Holds what cues share, a list of named settings plus title, label, summary and icon, and writes
 * it to the project archive and to the scene export. Declared settings go through insertOrMerge,
 * which keeps one setting per name. Reading relies on this: the stored list is put in place first,
 * then setupSettings runs over it, refreshing what was stored and adding what was not. The export
 * record takes the type tag, the label tag and the settings; title, summary, group name and icon
 * stay in the project.
 */
#include "Orbisk/model/cue.h"

#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace orbisk {

namespace {

// LabelTag and Settings serve as keys in both the project archive and the export record, so
// changing either string alters two formats.
const QString titleKey = QStringLiteral("Title");
const QString groupNameKey = QStringLiteral("GroupName");
const QString labelTagKey = QStringLiteral("LabelTag");
const QString settingsKey = QStringLiteral("Settings");
const QString summaryKey = QStringLiteral("Summary");
const QString typeTagKey = QStringLiteral("TypeTag");
const QString iconKey = QStringLiteral("Icon");
// Stored icons are list-sized; a larger one is left out.
constexpr int maximumIconSide = 1024;

const QString iconPrefix = QStringLiteral("CueIcon_");

SettingPtr makeSwitch(const QString& name) {
    return Setting::initWithName(name, std::make_shared<SwitchSetting>(false));
}

SettingPtr makeEnum(const QString& name, const QStringList& list, const QString& selected) {
    return Setting::makeEnumSetting(name, list, selected);
}

}  // namespace

QString Cue::defaultSummary() const { return defaultTitle(); }

QString Cue::defaultTitle() const { return QStringLiteral("Cue"); }

QString Cue::cellIdentifier() const { return QStringLiteral("Main"); }

QString Cue::exportTypeTag() const { return QStringLiteral("Cue"); }

// The icon is chosen by the type tag: a tag of "Cue" looks for "CueIcon_Cue" and falls back to the
// blank screen when the catalogue has no such image.
QString Cue::iconName() const {
    const QString ownIcon = iconPrefix + exportTypeTag();
    return CueClasses::catalogueImage(ownIcon) ? ownIcon : blankScreenIcon;
}

// Needs a cue owned by a shared_ptr; shared_from_this throws for one that is not.
std::vector<CuePtr> Cue::flattenedCues() { return {shared_from_this()}; }

// Copies the title, the icon and the values of groups, and leaves the label, summary, group name
// and other settings alone. Groups are matched by setting name, and both sides must be group
// references with a bound group.
void Cue::copyValuesFrom(const Cue& other) {
    title_ = other.title_;
    icon_ = other.icon_;
    for (const auto& setting : settings_) {
        auto mine = std::dynamic_pointer_cast<GroupSettingReference>(setting->settingType());
        if (!mine) continue;
        for (const auto& otherSetting : other.settings_) {
            if (otherSetting->settingName() != setting->settingName()) continue;
            auto theirs = std::dynamic_pointer_cast<GroupSettingReference>(otherSetting->settingType());
            if (!theirs) continue;
            auto myGroup = mine->boundGroup();
            auto theirGroup = theirs->boundGroup();
            if (myGroup && theirGroup) myGroup->takeValue(*theirGroup);
        }
    }
}

void Cue::setupSettings() {
    if (!exceptsRotation_) {
        addSetting(makeSwitch(QStringLiteral("AutoRotation")));
        addSetting(makeEnum(QStringLiteral("Force Orientation"),
                            {QStringLiteral("None"), QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"),
                             QStringLiteral("270")},
                            QStringLiteral("None")));
    }
    // A cue without a screen ends with the rotation settings, if it has those; needsStatusBar_ has
    // no effect for it.
    if (!hasScreen_) return;
    addSetting(makeSwitch(QStringLiteral("Fake Home Bar")));
    addSetting(
        makeEnum(QStringLiteral("Fake Home Bar Color"), fakeHomeBarColorChoices(), QString()));
    addSetting(Setting::initWithName(QStringLiteral("Fake Home Bar Custom Color"),
                                     std::make_shared<ColorSetting>(1.0f, 1.0f, 1.0f)));
    if (needsStatusBar_) {
        addSetting(makeEnum(QStringLiteral("StatusBar"), statusBarChoices(), QStringLiteral("White")));
        addSetting(makeEnum(QStringLiteral("StatusBar Style"),
                            {QStringLiteral("Default"), QStringLiteral("Phone Time"), QStringLiteral("Phone Icon"),
                             QStringLiteral("Dynamic Island Call"), QStringLiteral("Dynamic Island Lock"),
                             QStringLiteral("Dynamic Island Blue"), QStringLiteral("Dynamic Island Gray"),
                             QStringLiteral("Dynamic Island Green")},
                            QStringLiteral("Default")));
        addSetting(makeEnum(QStringLiteral("Camera Mic Indicator"), cameraMicIndicatorChoices(), QStringLiteral("None")));
        addSetting(makeSwitch(QStringLiteral("Airplane Mode")));
    }
    addSetting(makeEnum(
        QStringLiteral("Transition Type"),
        {QStringLiteral("Fade"), QStringLiteral("Cut"), QStringLiteral("Slide Left"), QStringLiteral("Slide Right"),
         QStringLiteral("Slide Up"), QStringLiteral("Slide Down"), QStringLiteral("None")},
        QStringLiteral("Fade")));
    addSetting(makeEnum(QStringLiteral("Android Nav Bar"), androidNavBarChoices(), QString()));
}

QStringList Cue::fakeHomeBarColorChoices() {
    return {QStringLiteral("Black"), QStringLiteral("White"), QStringLiteral("Gray"), QStringLiteral("Custom")};
}

QStringList Cue::statusBarChoices() { return {QStringLiteral("None"), QStringLiteral("Black"), QStringLiteral("White")}; }

QStringList Cue::cameraMicIndicatorChoices() {
    return {QStringLiteral("None"), QStringLiteral("Microphone"), QStringLiteral("Camera")};
}

QStringList Cue::androidNavBarChoices() { return {QStringLiteral("Black"), QStringLiteral("White"), QStringLiteral("None")}; }

qsizetype Cue::indexOfSetting(const QString& name) const {
    for (qsizetype index = 0; index < static_cast<qsizetype>(settings_.size()); ++index) {
        if (settings_[index]->settingName() == name) return index;
    }
    return -1;
}

// Keeps names unique. A known name is refreshed where it stands and the position is ignored: with
// StatusBar at index 2, adding StatusBar again leaves the list as long as it was and the setting
// at index 2.
void Cue::insertOrMerge(const SettingPtr& setting, qsizetype position) {
    const qsizetype existing = indexOfSetting(setting->settingName());
    if (existing < 0) {
        // The position has to lie between 0 and the size, or the iterator is invalid; the callers
        // pass the size or a clamped value.
        settings_.insert(settings_.begin() + position, setting);
        return;
    }
    settings_[existing]->refreshFromDeclaration(*setting);
}

void Cue::removeSetting(const QString& name) {
    const qsizetype index = indexOfSetting(name);
    if (index >= 0) settings_.erase(settings_.begin() + index);
}

void Cue::replaceSetting(const SettingPtr& setting) {
    const qsizetype existing = indexOfSetting(setting->settingName());
    // A setting marked restored is kept and refreshed from the new one; another of that name is
    // swapped in place, and an unknown name is appended.
    if (existing >= 0 && !settings_[existing]->restored()) {
        settings_[existing] = setting;
        return;
    }
    insertOrMerge(setting, static_cast<qsizetype>(settings_.size()));
}

void Cue::addSetting(const SettingPtr& setting) { insertOrMerge(setting, static_cast<qsizetype>(settings_.size())); }

void Cue::insertSetting(const SettingPtr& setting, qsizetype position) {
    Q_ASSERT(position >= 0 && position <= static_cast<qsizetype>(settings_.size()));
    // The assertion is gone in release builds, so the clamp holds the range there: position 9 in a
    // list of 4 inserts at 4.
    insertOrMerge(setting, std::clamp<qsizetype>(position, 0, static_cast<qsizetype>(settings_.size())));
}

SettingTypePtr Cue::settingNamed(const QString& name) const {
    const qsizetype index = indexOfSetting(name);
    return index < 0 ? nullptr : settings_[index]->settingType();
}

scenefile::EntryMap Cue::assetFiles() {
    scenefile::EntryMap files;
    for (const auto& setting : settings_) {
        // Two settings may name the same entry; the later one in the list then decides the source.
        for (auto& [entry, source] : setting->settingType()->assetFiles()) files.insert_or_assign(entry, source);
    }
    return files;
}

foundation::JsonArray Cue::exportDictionaries() { return {exportDictionary()}; }

foundation::JsonObject Cue::exportDictionary() {
    foundation::JsonArray settingRecords;
    for (const auto& setting : settings_) settingRecords.push_back(setting->exportDictionary());
    return foundation::JsonObject{
        {typeTagKey, exportTypeTag()},
        {labelTagKey, labelTag_},
        {settingsKey, std::move(settingRecords)},
    };
}

void Cue::showSettingsMenu(const std::optional<SettingsMenuEvent>&) {}

std::vector<std::shared_ptr<GroupSettingReference>> Cue::groupReferences() const {
    std::vector<std::shared_ptr<GroupSettingReference>> references;
    for (const auto& setting : settings_) {
        if (auto reference = std::dynamic_pointer_cast<GroupSettingReference>(setting->settingType())) {
            references.push_back(std::move(reference));
        }
    }
    return references;
}

QString Cue::archiveClassName() const { return className; }

// The icon is stored as PNG data.
void Cue::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    coder.encodeString(titleKey, title_);
    coder.encodeString(groupNameKey, groupName_);
    coder.encodeString(labelTagKey, labelTag_);
    Setting::encodeSettingList(coder, settingsKey, settings_);
    coder.encodeString(summaryKey, summary_);
    // Without an icon the key is left out, and reading then leaves the icon as it is.
    if (icon_) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon_->save(&buffer, "PNG");
        coder.encodeData(iconKey, png);
    }
}

void Cue::initWithCoder(foundation::KeyedUnarchiver& coder) {
    if (auto text = coder.decodeString(labelTagKey)) labelTag_ = *text;
    if (auto text = coder.decodeString(summaryKey)) summary_ = *text;
    if (auto text = coder.decodeString(titleKey)) title_ = *text;
    if (auto text = coder.decodeString(groupNameKey)) groupName_ = *text;
    if (auto png = coder.decodeData(iconKey)) {
        // An icon is small; a few bytes of PNG may claim a picture of gigabytes.
        QBuffer buffer(&*png);
        QImageReader reader(&buffer, "PNG");
        // Read from the PNG header without decoding the pixels. An unreadable header gives -1 by
        // -1, which passes the size test, but read then returns a null image and the icon is left
        // unset.
        const QSize size = reader.size();
        QImage image;
        // 1024 by 1024 is still read; 1025 by 16 is dropped because both sides must fit.
        if (size.width() <= maximumIconSide && size.height() <= maximumIconSide) image = reader.read();
        if (!image.isNull()) icon_ = std::move(image);
    }
    // Has to precede setupSettings; the other way round, the stored list would replace the
    // declared one and settings the project lacks would be missing.
    if (auto settings = Setting::decodeSettingList(coder, settingsKey)) settings_ = std::move(*settings);
    setupSettings();
    // Counted after setupSettings, so settings added by the declarations are included. The
    // settings are charged when the cue's own charge went through.
    if (coder.spendAllowance(QStringLiteral("cues"), 1, maximumProjectCues))
        coder.spendAllowance(QStringLiteral("settings"), settings_.size(), maximumProjectSettings);
}

}  // namespace orbisk
