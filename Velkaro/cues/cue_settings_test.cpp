/*
 * Checks how setting records become typed values, from JSON text to the enum or number a cue acts
 * on. Most tests build records with the support helpers, turn them into a list with settingsOf,
 * read that list through a settings table and compare the result with the expected value or none.
 * The first tests use a small probe table of two rows; the later ones read the tables of the
 * screens, calls, notifications and live streams. Tables are static because what they read points
 * back into their rows.
 */
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/cue_settings.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/model/shown_text.h"
#include "Velkaro/cues/vibrate_choice.h"
#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

using testing::choice;
using testing::number;
using testing::setting;
using testing::toggle;

// Wraps the records in one "Settings" array and parses it as a cue's own list, keeping their order
// and any repeated names. The records must join into valid JSON.
SettingList settingsOf(const QStringList& records) {
    const QString json = QStringLiteral(R"({"Settings": [%1]})").arg(records.join(u','));
    return settingsFromRecord(foundation::parseJson(json.toUtf8())->toObject());
}

// A record with a name but no "SettingType", which stands for a setting that is there without a
// value.
QString withoutValue(const QString& name) { return QStringLiteral(R"({"SettingName": "%1"})").arg(name); }

struct Probe {
    SettingRead count, flag;
};

const SettingsTable<Probe>& probeTable() {
    // The fallbacks are picked to show: no test here stores a 7 under "Count", so reading 7 means
    // that the fallback was used. "Flag" falls back to true, so a stored false can be told from a
    // missing switch.
    static const SettingsTable<Probe> table{
        {&Probe::count, {"Count", settingKind<NumberSetting>(), 7}},
        {&Probe::flag, {"Flag", settingKind<SwitchSetting, NumberSetting>(), true}},
    };
    return table;
}

// A repeated name reads the same through every path: the cue's list, the map the screens get, the
// typed table over either, and the single-value lookup.
TEST(CueSettingsTest, EveryReadPathTakesTheLastSettingOfAName) {
    // An empty count means that no number is in force under "Count", and the read must then be
    // false and give 7.
    struct Case {
        const char* title;
        QStringList records;
        std::optional<qint64> count;
    };
    // In the case of another kind, the later switch takes the name "Count" and the number row then
    // refuses it, so the result is the fallback 7 and not the earlier 3.
    const Case cases[] = {
        {"one", {setting("Count", number(3))}, 3},
        {"later wins", {setting("Count", number(3)), setting("Count", number(5))}, 5},
        {"later without a value drops it", {setting("Count", number(3)), withoutValue("Count")}, std::nullopt},
        {"earlier without a value", {withoutValue("Count"), setting("Count", number(5))}, 5},
        {"later of another kind hides it", {setting("Count", number(3)), setting("Count", toggle(true))}, std::nullopt},
        {"another name between", {setting("Count", number(3)), setting("Flag", toggle(false)), setting("Count", number(4))}, 4},
        {"missing", {setting("Flag", toggle(false))}, std::nullopt},
    };
    for (const auto& [title, records, count] : cases) {
        SCOPED_TRACE(title);
        const SettingList list = settingsOf(records);
        const SettingsByName map = settingsByName(list);
        // The binding count is captured by a copy of its own, as not every compiler lets a lambda
        // capture a structured binding by reference.
        const auto expectCount = [&, count = count](const SettingRead& read) {
            EXPECT_EQ(bool(read), count.has_value());
            EXPECT_EQ(read.number(), count ? double(*count) : 7.0);
        };
        expectCount(probeTable().read(list).count);
        expectCount(probeTable().read(map).count);
        // This lookup goes through neither the table nor its fallback, so a missing value is null
        // here where the table gives 7.
        const auto single = settingValue<NumberSetting>(list, "Count");
        EXPECT_EQ(single ? std::optional<qint64>(single->defaultValue) : std::nullopt, count);
        const auto mapped = map.find("Count");
        // Compares pointers, not contents: the map and the lookup by name must give the same
        // object. A name the map lacks and a name it holds with a null value both count as null,
        // and the case of another kind must give the switch from both.
        EXPECT_EQ(mapped != map.end() ? mapped->second : nullptr, settingValueNamed(list, "Count"));
    }
}

// A scene may hold a title of megabytes; a view is never given more than it can show, and the cut is said once.
TEST(CueSettingsTest, AHugeTextIsCutBeforeAnyViewLaysItOut) {
    // Each read points to this field, and the warning takes the setting's name from it.
    const SettingField field{"Title", settingKind<TextSetting>(), QString()};
    const auto read = [&](const QString& text) {
        // The text is set on the object directly, so no megabytes of JSON have to be built and
        // parsed.
        auto value = std::make_shared<TextSetting>(foundation::JsonObject{});
        value->text = text;
        return SettingRead(&field, value).text();
    };
    EXPECT_EQ(read(QStringLiteral("Ann")), QStringLiteral("Ann"));
    // A text exactly at the bound keeps its full length. It is read before the capture of the
    // error output begins.
    EXPECT_EQ(read(QString(maximumShownTextLength, u'a')).size(), maximumShownTextLength);
    ::testing::internal::CaptureStderr();
    // 4 << 20 is 4194304 characters, far over the bound.
    EXPECT_EQ(read(QString(4 << 20, u'a')), QString(maximumShownTextLength, u'a'));
    // A surrogate pair across the bound is dropped whole rather than split.
    const QString emoji = QString(maximumShownTextLength - 1, u'a') + QStringLiteral("\U0001F600") + QStringLiteral("b");
    // The text is 9999 letters, a pair of two UTF-16 units and a "b", 10002 units in all. A cut at
    // 10000 would keep the first half of the pair, so the result stops at 9999.
    EXPECT_EQ(read(emoji), QString(maximumShownTextLength - 1, u'a'));
    // Two texts were cut since the capture began, yet one line is expected. The name in it comes
    // from the field.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "the setting \"Title\" is longer than 10000 characters; cut to its first 10000\n");
}

TEST(CueSettingsTest, AKindOfSeveralClassesTakesEachAndTheFallbackStandsInForTheRest) {
    const Probe number = probeTable().read(settingsOf({setting("Flag", testing::number(0))}));
    // The test as a bool asks whether a value is present and accepted, not what it holds, so a
    // stored 0 is still true.
    EXPECT_TRUE(number.flag);
    EXPECT_TRUE(number.flag.as<NumberSetting>());
    // Neither row accepts text, and nothing is converted: "9" does not become the number 9, and
    // "Count" gives its fallback 7.
    const Probe text = probeTable().read(settingsOf({setting("Flag", testing::text("on")), setting("Count", testing::text("9"))}));
    EXPECT_FALSE(text.flag);
    EXPECT_TRUE(text.flag.on());
    EXPECT_FALSE(text.count.onIfSet());
    EXPECT_EQ(text.count.numberIfSet(), std::nullopt);
    EXPECT_EQ(text.count.number(), 7);
    const Probe off = probeTable().read(settingsOf({setting("Flag", toggle(false))}));
    // Compared with false rather than tested with EXPECT_FALSE, which would ask whether the
    // optional is empty; a switch that is set to off must give a value.
    EXPECT_EQ(off.flag.onIfSet(), false);
}

TEST(CueSettingsTest, NamesAndFieldsComeFromTheRows) {
    EXPECT_EQ(probeTable().name(&Probe::flag), "Flag");
    // Rows are told apart by member pointer, not by name, so leaving out the count member leaves
    // the "Flag" row alone.
    const auto fields = probeTable().fieldsWithout(&Probe::count);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields.front().name, "Flag");
    EXPECT_EQ(probeTable().fields().size(), 2u);
}


// A choice row parses the selected text once; a text outside its choices, or no setting, parses to none.
TEST(CueSettingsTest, AChoiceRowParsesItsChoicesOldSpellingsTooAndNothingElse) {
    struct Case {
        const char* title;
        QStringList records;
        std::optional<ForceOrientation> orientation;
        std::optional<ScreenTransition> transition;
    };
    // The transition "None" is a choice with a value of its own, ScreenTransition::none, and must
    // not be confused with no choice at all. The case of another kind holds an offered spelling,
    // "Slide Up", but in a text setting, which the row refuses before any spelling is compared.
    const Case cases[] = {
        {"offered", {setting("Force Orientation", choice("90")), setting("Transition Type", choice("Cut"))},
         ForceOrientation::landscapeRight, ScreenTransition::cut},
        {"older spelling", {setting("Force Orientation", choice("Landscape Left")), setting("Transition Type", choice("None"))},
         ForceOrientation::landscapeLeft, ScreenTransition::none},
        {"outside the choices", {setting("Force Orientation", choice("45")), setting("Transition Type", choice("fade"))}, std::nullopt,
         std::nullopt},
        {"another kind", {setting("Transition Type", testing::text("Slide Up"))}, std::nullopt, std::nullopt},
        {"slide", {setting("Transition Type", choice("Slide Up"))}, std::nullopt, ScreenTransition::slideUp},
        {"missing", {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const ScreenSettings values = screenSettingsTable().read(settingsOf(c.records));
        EXPECT_EQ(values.forceOrientation.choice<ForceOrientation>(), c.orientation);
        EXPECT_EQ(values.transitionType.choice<ScreenTransition>(), c.transition);
    }
}

// The privacy dot's choice, and the same settings with the dot taken out for a screen that shows it later.
TEST(CueSettingsTest, TheDotChoiceParsesToItsModeAndTakingItOutLeavesASetChoiceOfNoDot) {
    struct Case {
        const char* choice;
        std::optional<StatusBarDotMode> mode;
    };
    // "None" and the lower-case "microphone" both give no mode: the first because it stands for no
    // dot, the second because spellings must match exactly.
    for (const Case& c : {Case{"Camera", StatusBarDotMode::camera}, Case{"Microphone", StatusBarDotMode::microphone},
                          Case{"None", std::nullopt}, Case{"microphone", std::nullopt}}) {
        SCOPED_TRACE(c.choice);
        const SettingsByName settings = settingsByName(settingsOf({setting("Camera Mic Indicator", choice(c.choice)),
                                                                   setting("Airplane Mode", toggle(true))}));
        EXPECT_EQ(screenSettingsTable().read(settings).cameraMicIndicator.choice<StatusBarDotMode>(), c.mode);
        const ScreenSettings without = screenSettingsTable().read(withoutStatusBarDot(settings));
        // The setting must still be present after the dot is taken out, with a choice that parses
        // to no mode; a removed setting would fail here. The airplane switch shows that the other
        // settings pass through.
        EXPECT_TRUE(without.cameraMicIndicator);
        EXPECT_EQ(without.cameraMicIndicator.choice<StatusBarDotMode>(), std::nullopt);
        EXPECT_TRUE(without.airplaneMode.on());
    }
}

// Every "Vibrate" row parses the offered spelling and the older one; anything else is no vibration.
TEST(CueSettingsTest, TheVibrateChoicesParseToTheirPatterns) {
    struct Probe {
        SettingRead vibrate;
    };
    // The row has no fallback and takes its choices from vibrateChoices().
    static const SettingsTable<Probe> table{{&Probe::vibrate, {"Vibrate", settingKind<EnumSetting>(), {}, true, vibrateChoices()}}};
    struct Case {
        const char* choice;
        std::optional<VibratePattern> pattern;
    };
    // "Continuously" and "Continuous" lead to one pattern, while "once" fails on its case alone.
    for (const Case& c : {Case{"Once", VibratePattern::once}, Case{"Continuously", VibratePattern::continuous},
                          Case{"Continuous", VibratePattern::continuous}, Case{"Off", std::nullopt}, Case{"once", std::nullopt},
                          Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(table.read(settingsOf({setting("Vibrate", choice(c.choice))})).vibrate.choice<VibratePattern>(), c.pattern);
    }
}

// Each text a row reads against what it parses to.
template <class Enum, class Parse>
void expectParsed(const Parse& parse, std::initializer_list<std::pair<const char*, std::optional<Enum>>> cases) {
    // The text is the trace, so a failure names the spelling that caused it.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parse(text), expected);
    }
}

// The call and notification rows parse each offered choice once; a spelling they do not offer is none,
// which the screens read as their default.
TEST(CueSettingsTest, TheCallAndNotificationChoicesParseToTheirEnums) {
    using Style = CallGroup::NameFontStyle;
    using Source = CallGroup::AudioSource;
    using Icon = NotificationIconType;
    // The enum is named in the call because the compiler cannot deduce it from the nested braces.
    expectParsed<Style>(
        [](const char* text) {
            return CallGroup::groupTable().read(settingsOf({setting("Name Font Style", choice(text))})).nameFontStyle.choice<Style>();
        },
        {{"Bold", Style::bold}, {"Semibold", Style::semibold}, {"Regular", Style::regular}, {"Light", Style::light},
         {"Auto", Style::automatic}, {"bold", std::nullopt}, {"Heavy", std::nullopt}});
    // "AirPods", "AirPods Pro" and "AirPods Max" share their beginning, so these cases would catch
    // a match by prefix: the first two must give different sources and the third none.
    expectParsed<Source>(
        [](const char* text) {
            return CallGroup::groupTable().read(settingsOf({setting("Audio source", choice(text))})).audioSource.choice<Source>();
        },
        {{"Bluetooth", Source::bluetooth}, {"AirPods", Source::airPods}, {"AirPods Pro", Source::airPodsPro}, {"AirPods Max", std::nullopt}});
    expectParsed<Icon>(
        [](const char* text) {
            return notificationSettingsTable().read(settingsOf({setting("Icon type", choice(text))})).iconType.choice<Icon>();
        },
        {{"Phone", Icon::phone}, {"Message", Icon::message}, {"Custom", Icon::custom}, {"custom", std::nullopt}});
}

// The live stream's "Version": only the app's own choice is the official stream, in both tables.
TEST(CueSettingsTest, TheLiveStreamVersionParsesOnlyTheOfficialChoice) {
    using Version = LiveStreamCue::Version;
    for (const auto* table : {&LiveStreamCue::instagramTable(), &LiveStreamCue::tiktokTable()}) {
        // The braced list needs pairs of one type, so the empty results are spelled as
        // std::optional<Version>() instead of std::nullopt. The literals of different lengths all
        // decay to const char*.
        for (const auto& [text, version] : {std::pair{"Official", std::optional(Version::official)}, std::pair{"Unofficial", std::optional<Version>()},
                                            std::pair{"official", std::optional<Version>()}}) {
            SCOPED_TRACE(text);
            const auto values = table->read(settingsOf({setting("Version", choice(text))}));
            // Shows that the choice was read in all three cases, so an empty version below comes
            // from its spelling and not from a missing setting.
            EXPECT_TRUE(values.version);
            EXPECT_EQ(values.version.choice<Version>(), version);
        }
    }
}

}  // namespace
}  // namespace velkaro
