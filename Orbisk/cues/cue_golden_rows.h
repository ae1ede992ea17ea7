/*
 * Turns settings into plain text rows so that a test can compare a whole cue with a table written
 * by hand. On the actual side, describe builds a row from each setting and gets its value text
 * from describeValue. On the expected side, commonRows gives the shared start of a table, and
 * concat or join adds a class's own rows. expectRows then compares the two by position, and
 * expectGolden does so for a CueGolden. Since the comparison is on text, a change of format in
 * describeValue has to be made in the expected tables too.
 */
#pragma once

// Test support: a cue's or a group's settings as golden rows (name, TypeID, default, flags),
// and the common settings a cue starts with, so each family's test states its tables as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

namespace orbisk::golden {

// These names must equal what typeID() returns, as describe fills the second column from it.
inline const QString num = QStringLiteral("NumberSetting");
inline const QString flt = QStringLiteral("FloatSetting");
inline const QString sw = QStringLiteral("SwitchSetting");
inline const QString en = QStringLiteral("EnumSetting");
inline const QString col = QStringLiteral("ColorSetting");
inline const QString txt = QStringLiteral("TextSetting");
inline const QString img = QStringLiteral("ImageFileSetting");
inline const QString cap = QStringLiteral("ScreenCaptureImageFileSetting");
inline const QString aud = QStringLiteral("AudioFileSetting");
inline const QString vid = QStringLiteral("VideoFileSetting");
inline const QString tbl = QStringLiteral("TextFileSetting");  // tables travel as text files
inline const QString dir = QStringLiteral("AssetFolderSetting");
inline const QString odir = QStringLiteral("OrderedAssetFolderSetting");
inline const QString grp = QStringLiteral("GroupSetting");

// Defaults as text: numbers "min..max=default", switches "on"/"off", enums "A|B;selected",
// colours "r,g,b,a", texts "T[text]P[placeholder]", images "img u<allowsUser> s<autoScale>
// o<optional>" (+ " next<useNextScreen>"), tables "cols A|B", files "none", references
// "ref type/name" or "pair type/name". Flags: "fixed" (not changeable), "hidden" (no check box).
struct Row {
    QString name;
    QString typeID;
    QString value;
    // The empty default lets a row without flags be written with three values.
    QString flags = {};

    friend bool operator==(const Row&, const Row&) = default;
    // GoogleTest finds this friend through the argument's type and prints rows with it when a
    // check fails; without it a failure would show a Row as raw bytes.
    friend void PrintTo(const Row& row, std::ostream* out) {
        *out << '{' << row.name.toStdString() << ", " << row.typeID.toStdString() << ", " << row.value.toStdString()
             << ", " << row.flags.toStdString() << '}';
    }
};
using Rows = std::vector<Row>;

inline QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The first cast that succeeds decides the text, so a derived class has to be tried before its
// base if it needs a text of its own.
inline QString describeValue(const SettingType& value) {
    if (auto v = dynamic_cast<const NumberSetting*>(&value)) {
        return QStringLiteral("%1..%2=%3").arg(v->minimum()).arg(v->maximum()).arg(v->defaultValue());
    }
    if (auto v = dynamic_cast<const FloatSetting*>(&value)) {
        // Decimals are printed with six significant digits, which hides float rounding: 0.667 held
        // as a float is about 0.6669999957 and still prints as "0.667".
        return QStringLiteral("%1..%2=%3")
            .arg(double(v->minimum()))
            .arg(double(v->maximum()))
            .arg(double(v->defaultValue()));
    }
    if (auto v = dynamic_cast<const SwitchSetting*>(&value)) return v->isOn() ? "on" : "off";
    if (auto v = dynamic_cast<const EnumSetting*>(&value)) return v->list().join('|') + ';' + v->selectedTitle();
    if (auto v = dynamic_cast<const ColorSetting*>(&value)) {
        return QStringLiteral("%1,%2,%3,%4")
            .arg(double(v->red()))
            .arg(double(v->green()))
            .arg(double(v->blue()))
            .arg(double(v->alpha()));
    }
    if (auto v = dynamic_cast<const TextSetting*>(&value)) {
        // Passing both strings in one arg call fills both places at once, so a text that itself
        // contains "%2" is left as it is.
        return QStringLiteral("T[%1]P[%2]").arg(v->text(), v->placeholder());
    }
    if (auto v = dynamic_cast<const TableDataSetting*>(&value)) return "cols " + v->columnNameList().join('|');
    // A file setting that has a path ends here and does not reach the image branch, so its image
    // flags are not listed.
    if (auto v = dynamic_cast<const FileSetting*>(&value); v && v->authoringPath()) return "file";
    if (auto v = dynamic_cast<const ImageFileSetting*>(&value)) {
        QString flags = "img u" + bit(v->allowsUserImage()) + " s" + bit(v->autoScale()) + " o" + bit(v->optional());
        if (auto capture = dynamic_cast<const ScreenCaptureImageFileSetting*>(&value)) {
            flags += " next" + bit(capture->useNextScreen());
        }
        return flags;
    }
    if (dynamic_cast<const FileSetting*>(&value)) return "none";
    if (auto v = dynamic_cast<const GroupSettingReference*>(&value)) {
        // The pair kind is asked for inside the branch because a pair reference also matches the
        // plain reference cast.
        const QString kind = dynamic_cast<const GroupSettingPairReference*>(&value) ? "pair " : "ref ";
        return kind + v->groupTypeID() + '/' + v->groupName();
    }
    // A kind without a branch gets this mark, which then shows up as a difference in the row
    // comparison.
    return "?";
}

inline Row describe(const Setting& setting) {
    // With both flags set the text is "fixed hidden", in this order, and expected rows must spell
    // it the same way.
    QStringList flags;
    if (!setting.userChangeable()) flags << "fixed";
    if (setting.hideChangeableButton()) flags << "hidden";
    return {setting.settingName(), setting.settingType()->typeID(), describeValue(*setting.settingType()),
            flags.join(' ')};
}

inline Rows describe(const std::vector<SettingPtr>& settings) {
    Rows rows;
    for (const auto& setting : settings) rows.push_back(describe(*setting));
    return rows;
}

// Says which blocks commonRows puts in. All three on gives 11 rows: 2 for rotation and 9 for
// screen, 4 of which belong to the status bar.
struct CommonFlags {
    bool rotation = true;
    bool screen = true;
    bool statusBar = true;
};

// The common settings a cue with these flags starts with, with overrides put in place by name.
inline Rows commonRows(CommonFlags flags, const Rows& overrides = {}) {
    Rows rows;
    if (flags.rotation) {
        rows.push_back({"AutoRotation", sw, "off"});
        rows.push_back({"Force Orientation", en, "None|0|90|180|270;None"});
    }
    if (flags.screen) {
        rows.push_back({"Fake Home Bar", sw, "off"});
        rows.push_back({"Fake Home Bar Color", en, "Black|White|Gray|Custom;Black"});
        rows.push_back({"Fake Home Bar Custom Color", col, "1,1,1,1"});
        // The status bar rows sit inside the screen block, so statusBar has no effect when screen
        // is off. Their place before Transition Type matters because rows are compared by
        // position.
        if (flags.statusBar) {
            rows.push_back({"StatusBar", en, "None|Black|White;White"});
            rows.push_back({"StatusBar Style", en,
                            "Default|Phone Time|Phone Icon|Dynamic Island Call|Dynamic Island Lock|"
                            "Dynamic Island Blue|Dynamic Island Gray|Dynamic Island Green;Default"});
            rows.push_back({"Camera Mic Indicator", en, "None|Microphone|Camera;None"});
            rows.push_back({"Airplane Mode", sw, "off"});
        }
        rows.push_back({"Transition Type", en, "Fade|Cut|Slide Left|Slide Right|Slide Up|Slide Down|None;Fade"});
        rows.push_back({"Android Nav Bar", en, "Black|White|None;Black"});
    }
    // An override takes over the whole row, flags included, and keeps its position. One whose name
    // is not among the rows, such as "StatusBar" with screen off, is passed over without a report.
    for (const auto& replacement : overrides) {
        auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == replacement.name; });
        if (found != rows.end()) *found = replacement;
    }
    return rows;
}

inline Rows concat(Rows first, const Rows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline Rows join(std::initializer_list<Rows> parts) {
    Rows rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// Checks settings against expected rows, row by row, naming the first difference.
inline void expectRows(const std::vector<SettingPtr>& settings, const Rows& expected, const QString& what) {
    const Rows actual = describe(settings);
    // A size mismatch does not end the check, so the rows both sides have are still compared. With
    // 3 actual and 4 expected rows, rows 0 to 2 are compared and only the size check tells of the
    // fourth.
    EXPECT_EQ(actual.size(), expected.size()) << what.toStdString();
    for (size_t index = 0; index < std::min(actual.size(), expected.size()); ++index) {
        EXPECT_EQ(actual[index], expected[index]) << what.toStdString() << " row " << index;
    }
}

// One cue class's golden table: how to make a cue, and what it must hold.
struct CueGolden {
    QString className;
    std::function<CuePtr()> make;
    Rows expected;
};

template <class T>
CueGolden golden(Rows expected) {
    // This instance only supplies the class name. The cue under test comes from the lambda, which
    // makes a new one on each call, so checks share no state.
    auto cue = std::make_shared<T>();
    return {cue->archiveClassName(), [] { return CuePtr(makeCue<T>()); }, std::move(expected)};
}

inline void expectGolden(const CueGolden& golden) {
    const CuePtr cue = golden.make();
    // Only the settings are compared; className just labels the failure messages.
    expectRows(cue->settings(), golden.expected, golden.className);
}

}  // namespace orbisk::golden
