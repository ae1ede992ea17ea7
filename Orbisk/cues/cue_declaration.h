#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Orbisk/model/cue.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/setting.h"

namespace orbisk {

// How a declared setting joins a cue's list (see Cue::addSetting, replaceSetting, insertSetting).
enum class DeclarationOp { add, replace, insert };

// One row of a cue class's settings table: the setting's exact name, how to make its value
// with its defaults, its editing flags and how it joins the cue. A declaration is data; every
// makeSetting() builds new objects, so one table serves every cue and every group made from it.
class SettingDeclaration {
public:
    using ValueMaker = std::function<SettingTypePtr()>;

    SettingDeclaration(QString name, ValueMaker makeValue);

    // Not changeable by the performer ("CanEdit" off).
    SettingDeclaration fixed() const;
    // The settings table shows no changeable check box for it.
    SettingDeclaration hideChangeableButton() const;
    // Takes the place of a same-named setting declared earlier in this run (a common one).
    SettingDeclaration replacing() const;
    // Inserted at position when the cue does not hold it yet.
    SettingDeclaration insertedAt(qsizetype position) const;

    const QString& name() const { return name_; }
    DeclarationOp op() const { return op_; }
    qsizetype position() const { return position_; }
    bool userChangeable() const { return userChangeable_; }
    bool hidesChangeableButton() const { return hideChangeableButton_; }

    // A new setting of the name around a new value with the declared defaults and flags.
    SettingPtr makeSetting() const;
    // Hands a new setting to the cue with the declared operation.
    void declareIn(Cue& cue) const;

private:
    QString name_;
    ValueMaker makeValue_;
    DeclarationOp op_ = DeclarationOp::add;
    qsizetype position_ = 0;
    bool userChangeable_ = true;
    bool hideChangeableButton_ = false;
};

using SettingDeclarations = std::vector<SettingDeclaration>;

// Declares the rows in table order.
void declareSettings(Cue& cue, const SettingDeclarations& declarations);
// A fresh list of new settings, one per row, in order (the body of a group template).
std::vector<SettingPtr> makeSettings(const SettingDeclarations& declarations);
// Registers the template of a group type, built from the rows on every call.
void registerGroupTemplate(const QString& groupTypeID, const SettingDeclarations& declarations);

// Row makers, one per value type, with the defaults the tables give.
namespace declare {

// Placeholder of nearly every text setting.
inline const QString textPlaceholder = QStringLiteral("Text");

// The flags of an image setting; the defaults are those of a declaration without a file.
struct ImageOptions {
    bool allowsUserImage = false;
    bool autoScale = true;
    bool optional = true;
};

SettingDeclaration number(const QString& name, qint64 minimum, qint64 maximum, qint64 defaultValue);
SettingDeclaration decimal(const QString& name, float minimum, float maximum, float defaultValue);
SettingDeclaration toggle(const QString& name, bool isOn);
// An empty selectedTitle selects the list's first title.
SettingDeclaration choice(const QString& name, const QStringList& titles, const QString& selectedTitle = {});
SettingDeclaration color(const QString& name, float red, float green, float blue, float alpha = 1.0f);
SettingDeclaration text(const QString& name, const QString& text = {}, const QString& placeholder = textPlaceholder);
SettingDeclaration image(const QString& name, ImageOptions options = {});
SettingDeclaration screenCaptureImage(const QString& name, bool useNextScreen);
SettingDeclaration audioFile(const QString& name);
SettingDeclaration videoFile(const QString& name);
SettingDeclaration textFile(const QString& name);
SettingDeclaration table(const QString& name, const QStringList& columnNames);
SettingDeclaration assetFolder(const QString& name);
SettingDeclaration orderedAssetFolder(const QString& name);
// Unbound references; the scene's group manager binds them when the cue joins a scene.
SettingDeclaration groupReference(const QString& name, const QString& groupTypeID, const QString& groupName);
SettingDeclaration groupPairReference(const QString& name, const QString& groupTypeID, const QString& groupName);

}  // namespace declare

// The common settings a class redeclares with other defaults (pass the row to replacing()):
// the same names and choices the cue base declares, another selection or switch state.
namespace common {

SettingDeclaration fakeHomeBar(bool isOn);
SettingDeclaration fakeHomeBarColor(const QString& selectedTitle);
SettingDeclaration statusBar(const QString& selectedTitle);
SettingDeclaration cameraMicIndicator(const QString& selectedTitle);
SettingDeclaration androidNavBar(const QString& selectedTitle);

}  // namespace common

// Summary rule shared by the cues that name a group: prefix + the group name of the
// reference held by referenceSettingName, or plain when the cue holds no such reference.
QString groupNameSummary(const Cue& cue, const QString& referenceSettingName, const QString& prefix,
                         const QString& plain);

}  // namespace orbisk
