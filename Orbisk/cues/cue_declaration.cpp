/*
 * Settings tables become live settings here in two stages. The row makers pair a name with a
 * closure that remembers the defaults, and no setting exists until a row is asked for one. A table
 * is then either declared into a cue, where each row's operation decides how it joins the list, or
 * turned into a plain list for a group template. Because the closures build their value on each
 * run, a table can be used repeatedly without its settings sharing values.
 */
#include "Orbisk/cues/cue_declaration.h"

#include <algorithm>

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

namespace orbisk {

// Not explicit, which is what lets the row makers below return just a braced name and closure.
SettingDeclaration::SettingDeclaration(QString name, ValueMaker makeValue)
    : name_(std::move(name)), makeValue_(std::move(makeValue)) {}

// Like the other modifiers, this changes a copy and leaves the row it is called on as it was.
// Calls can therefore be chained, as in declare::toggle(name,
// true).fixed().hideChangeableButton(), but a result that is not used has no effect.
SettingDeclaration SettingDeclaration::fixed() const {
    SettingDeclaration row = *this;
    row.userChangeable_ = false;
    return row;
}

SettingDeclaration SettingDeclaration::hideChangeableButton() const {
    SettingDeclaration row = *this;
    row.hideChangeableButton_ = true;
    return row;
}

// A row holds a single operation, so when replacing() and insertedAt() are chained the later call
// wins.
SettingDeclaration SettingDeclaration::replacing() const {
    SettingDeclaration row = *this;
    row.op_ = DeclarationOp::replace;
    return row;
}

// The position is read only by the insert operation; a later replacing() leaves it stored but
// unused.
SettingDeclaration SettingDeclaration::insertedAt(qsizetype position) const {
    SettingDeclaration row = *this;
    row.op_ = DeclarationOp::insert;
    row.position_ = position;
    return row;
}

// The maker runs on every call, so settings made from the same row get separate value objects. The
// row must have been given a callable maker, since calling an empty std::function throws.
SettingPtr SettingDeclaration::makeSetting() const {
    SettingPtr setting = Setting::initWithName(name_, makeValue_());
    setting->setUserChangeable(userChangeable_);
    setting->setHideChangeableButton(hideChangeableButton_);
    return setting;
}

void SettingDeclaration::declareIn(Cue& cue) const {
    switch (op_) {
        case DeclarationOp::add:
            cue.addSetting(makeSetting());
            break;
        case DeclarationOp::replace:
            cue.replaceSetting(makeSetting());
            break;
        // With position 5 and a cue holding 3 settings, min(5, 3) = 3 puts the new one at the end.
        // The cast is needed because std::min takes two arguments of one type and size() is
        // unsigned.
        case DeclarationOp::insert:
            // A stored list may be shorter than the one the position was written for.
            cue.insertSetting(makeSetting(), std::min(position_, static_cast<qsizetype>(cue.settings().size())));
            break;
    }
}

// Row order matters beyond display: a replacing row has to follow the row it replaces, and an
// insert position is measured against the list as the earlier rows left it.
void declareSettings(Cue& cue, const SettingDeclarations& declarations) {
    for (const auto& row : declarations) row.declareIn(cue);
}

// Only makeSetting() is used, so a row's operation and position are ignored: a replacing row
// simply adds one more setting to the list, and an inserted one stays in table order.
std::vector<SettingPtr> makeSettings(const SettingDeclarations& declarations) {
    std::vector<SettingPtr> settings;
    settings.reserve(declarations.size());
    for (const auto& row : declarations) settings.push_back(row.makeSetting());
    return settings;
}

// The closure keeps its own copy of the rows, because it runs after this call has returned and the
// caller's table may be a temporary.
void registerGroupTemplate(const QString& groupTypeID, const SettingDeclarations& declarations) {
    GroupTemplates::registerTemplate(groupTypeID, [declarations] { return makeSettings(declarations); });
}

namespace declare {

// The three numbers have the same type, so swapped arguments would still build; the order is
// minimum, maximum, default. Capturing by value keeps them for later runs of the maker.
SettingDeclaration number(const QString& name, qint64 minimum, qint64 maximum, qint64 defaultValue) {
    return {name, [=] { return std::make_shared<NumberSetting>(minimum, maximum, defaultValue); }};
}

SettingDeclaration decimal(const QString& name, float minimum, float maximum, float defaultValue) {
    return {name, [=] { return std::make_shared<FloatSetting>(minimum, maximum, defaultValue); }};
}

SettingDeclaration toggle(const QString& name, bool isOn) {
    return {name, [=] { return std::make_shared<SwitchSetting>(isOn); }};
}

SettingDeclaration choice(const QString& name, const QStringList& titles, const QString& selectedTitle) {
    return {name, [=] {
                auto value = std::make_shared<EnumSetting>(titles);
                // Without a title, the selection that EnumSetting starts with is left alone.
                if (!selectedTitle.isEmpty()) value->setSelectedTitle(selectedTitle);
                return value;
            }};
}

SettingDeclaration color(const QString& name, float red, float green, float blue, float alpha) {
    return {name, [=] {
                auto value = std::make_shared<ColorSetting>(red, green, blue);
                // The constructor takes only red, green and blue, so the colour is set again to
                // carry the declared alpha.
                value->setColor(ColorValue::rgb(red, green, blue, alpha));
                return value;
            }};
}

SettingDeclaration text(const QString& name, const QString& text, const QString& placeholder) {
    return {name, [=] {
                auto value = std::make_shared<TextSetting>();
                value->setText(text);
                value->setPlaceholder(placeholder);
                return value;
            }};
}

// The value starts without a path, and all three flags are written, so the result depends on
// ImageOptions and not on the setting class's own defaults.
SettingDeclaration image(const QString& name, ImageOptions options) {
    return {name, [=] {
                auto value = ImageFileSetting::initWithAuthoringPath(std::nullopt);
                value->setAllowsUserImage(options.allowsUserImage);
                value->setAutoScale(options.autoScale);
                value->setOptional(options.optional);
                return value;
            }};
}

SettingDeclaration screenCaptureImage(const QString& name, bool useNextScreen) {
    return {name, [=] {
                auto value = std::make_shared<ScreenCaptureImageFileSetting>();
                value->setUseNextScreen(useNextScreen);
                return value;
            }};
}

// Nothing is captured because the value takes no defaults from the declaration; the name is kept
// by the row.
SettingDeclaration audioFile(const QString& name) {
    return {name, [] { return std::make_shared<AudioFileSetting>(); }};
}

SettingDeclaration videoFile(const QString& name) {
    return {name, [] { return std::make_shared<VideoFileSetting>(); }};
}

SettingDeclaration textFile(const QString& name) {
    return {name, [] { return std::make_shared<TextFileSetting>(); }};
}

SettingDeclaration table(const QString& name, const QStringList& columnNames) {
    return {name, [=] { return TableDataSetting::initWithColumnNames(columnNames); }};
}

SettingDeclaration assetFolder(const QString& name) {
    return {name, [] { return std::make_shared<AssetFolderSetting>(); }};
}

SettingDeclaration orderedAssetFolder(const QString& name) {
    return {name, [] { return std::make_shared<OrderedAssetFolderSetting>(); }};
}

// Only the type and the group's name are stored in the closure, so the row itself holds no group.
SettingDeclaration groupReference(const QString& name, const QString& groupTypeID, const QString& groupName) {
    return {name, [=] { return GroupSettingReference::initWithGroupTypeID(groupTypeID, groupName); }};
}

SettingDeclaration groupPairReference(const QString& name, const QString& groupTypeID, const QString& groupName) {
    return {name, [=] { return GroupSettingPairReference::initWithGroupTypeID(groupTypeID, groupName); }};
}

}  // namespace declare

namespace common {

// The literal name must stay exactly as the cue base spells it, since replacing() finds the
// earlier setting by name. The same holds for the other rows here, such as "StatusBar", written
// without a space.
SettingDeclaration fakeHomeBar(bool isOn) { return declare::toggle("Fake Home Bar", isOn); }

// The choices come from Cue, so a redeclared row offers the same titles as the base and differs
// only in its selection.
SettingDeclaration fakeHomeBarColor(const QString& selectedTitle) {
    return declare::choice("Fake Home Bar Color", Cue::fakeHomeBarColorChoices(), selectedTitle);
}

SettingDeclaration statusBar(const QString& selectedTitle) {
    return declare::choice("StatusBar", Cue::statusBarChoices(), selectedTitle);
}

SettingDeclaration cameraMicIndicator(const QString& selectedTitle) {
    return declare::choice("Camera Mic Indicator", Cue::cameraMicIndicatorChoices(), selectedTitle);
}

SettingDeclaration androidNavBar(const QString& selectedTitle) {
    return declare::choice("Android Nav Bar", Cue::androidNavBarChoices(), selectedTitle);
}

}  // namespace common

QString groupNameSummary(const Cue& cue, const QString& referenceSettingName, const QString& prefix,
                         const QString& plain) {
    // The cast gives null both when the setting is absent and when its value is of another type,
    // and plain is returned in either case. With the prefix "Call: " and a group named "call 1"
    // the result is "Call: call 1".
    auto reference = std::dynamic_pointer_cast<GroupSettingReference>(cue.settingNamed(referenceSettingName));
    return reference ? prefix + reference->groupName() : plain;
}

}  // namespace orbisk
