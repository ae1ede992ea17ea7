/*
 * Declares what a TypeOn cue can be set to and how the cue type is registered; the typing itself
 * is not done here. settingsTable pairs the members of Settings with a label, the accepted kinds
 * and a default, and typeRow hands the table's fields to the registry together with a maker for
 * the cue. Both work from the same table, so a row added there also reaches the registered type.
 */
#include "Velkaro/cues/type_on_cue.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/ui/views/view.h"

namespace velkaro {

// Returns one table for all TypeOn cues, built on the first call. Rows name their member by
// pointer, so renaming a member without its row fails to compile, whereas a mistyped label
// compiles unnoticed. A new setting takes two edits: the member in Settings and its row here.
const SettingsTable<TypeOnCue::Settings>& TypeOnCue::settingsTable() {
    using S = Settings;
    // The frame of the text takes a whole number or a decimal; the photo's frame whole numbers only.
    const auto wholeOrDecimal = settingKind<NumberSetting, FloatSetting>();
    // Row entries are positional: label, kind, default, a flag, then the choices. A row with
    // choices must therefore spell out the flag to reach the fifth entry, and a row that stops
    // after the default leaves the flag at its own default. A default of {} gives no value, which
    // is not the same as the 0 of the frame rows. The choice lists need not be complete: Font
    // lists only "System Default" because any other value names a font family, and an unlisted
    // Keyboard Type means the letters. Enable Free Input is the one switch that starts on.
    static const SettingsTable<Settings> table{
        {&S::textFrameType, {"Text Frame Type", settingKind<EnumSetting>(), {}, true,
                             {{"Percentage", TextFramePlacing::percentage}, {"Absolute", TextFramePlacing::absolute},
                              {"Reference", TextFramePlacing::reference}}}},
        {&S::usePercentageForTextFrame, {"Use Percentage for Text Frame", settingKind<SwitchSetting>(), false, false}},
        {&S::textFrameOriginX, {"Text Frame Origin X", wholeOrDecimal, 0}},
        {&S::textFrameOriginY, {"Text Frame Origin Y", wholeOrDecimal, 0}},
        {&S::textFrameSizeWidth, {"Text Frame Size Width", wholeOrDecimal, 0}},
        {&S::textFrameSizeHeight, {"Text Frame Size Height", wholeOrDecimal, 0}},
        {&S::referenceResolutionWidth, {"Reference Resolution Width", wholeOrDecimal, 0}},
        {&S::referenceResolutionHeight, {"Reference Resolution Height", wholeOrDecimal, 0}},
        {&S::autoAdvance, {"Auto Advance", settingKind<SwitchSetting>(), false}},
        {&S::disableScroll, {"Disable Scroll", settingKind<SwitchSetting>(), false}},
        {&S::showKeyboardAtStart, {"Show Keyboard at Start", settingKind<SwitchSetting>(), false}},
        {&S::useSpaceKeyForPeriod, {"Use Space Key for Period", settingKind<SwitchSetting>(), false}},
        {&S::usePassword, {"Use Password", settingKind<SwitchSetting>(), false}},
        {&S::numberOfCharactersToType, {"Number of characters to type", settingKind<NumberSetting>(), {}}},
        {&S::enableFreeInput, {"Enable Free Input", settingKind<SwitchSetting>(), true}},
        {&S::keyboardType, {"Keyboard Type", settingKind<EnumSetting>(), {}, true,
                           {{"Phone", TypeOnKeyboardPad::phone}, {"Number", TypeOnKeyboardPad::number}}}},
        {&S::invisibleKeyboard, {"Invisible Keyboard", settingKind<SwitchSetting>(), false}},
        {&S::hideKeyboard, {"Hide Keyboard", settingKind<SwitchSetting>(), false}},
        {&S::disableLocalControl, {"Disable Local Control", settingKind<SwitchSetting>(), false, false}},
        {&S::useAllBluetoothKeysForTyping, {"Use All Bluetooth Keys for Typing", settingKind<SwitchSetting>(), false}},
        {&S::voiceToText, {"Voice to Text", settingKind<SwitchSetting>(), false}},
        {&S::siriDictationSpeed, {"Siri Dictation Speed", settingKind<FloatSetting>(), {}}},
        {&S::overlayLastPhoto, {"Overlay Last Photo", settingKind<SwitchSetting>(), false, false}},
        {&S::usePercentageForOverlayFrame, {"Use Percentage for Overlay Frame", settingKind<SwitchSetting>(), false, false}},
        {&S::photoFrameOriginX, {"Photo Frame Origin X", settingKind<NumberSetting>(), 0, false}},
        {&S::photoFrameOriginY, {"Photo Frame Origin Y", settingKind<NumberSetting>(), 0, false}},
        {&S::photoFrameSizeWidth, {"Photo Frame Size Width", settingKind<NumberSetting>(), 0, false}},
        {&S::photoFrameSizeHeight, {"Photo Frame Size Height", settingKind<NumberSetting>(), 0, false}},
        {&S::photoFrameCornerRadius, {"Photo Frame Corner Radius", settingKind<NumberSetting>(), {}, false}},
        {&S::forceDarkMode, {"Force Dark Mode", settingKind<SwitchSetting>(), false}},
        {&S::backgroundImage, {"Background Image", settingKind<ImageFileSetting>(), {}}},
        {&S::backgroundImageContentMode, {"Background Image Content Mode", settingKind<EnumSetting>(), {}, true,
                                         {{"Aspect Fit", ui::ContentMode::ScaleAspectFit},
                                          {"Aspect Fill", ui::ContentMode::ScaleAspectFill},
                                          {"Scale Fill", ui::ContentMode::ScaleToFill}}}},
        {&S::overlayImage, {"Overlay Image", settingKind<ImageFileSetting>(), {}}},
        {&S::font, {"Font", settingKind<EnumSetting>(), {}, true, {{"System Default", TypeOnFont::systemDefault}}}},
        {&S::textSize, {"Text Size", settingKind<NumberSetting>(), {}}},
        {&S::textColor, {"Text Color", settingKind<ColorSetting>(), {}}},
        {&S::cursorColor, {"Cursor Color", settingKind<ColorSetting>(), {}}},
        {&S::heroText, {"Hero Text", settingKind<TextSetting>(), {}}},
        {&S::textList, {"Text List", settingKind<TextFileSetting>(), {}}},
        {&S::savePreviousTextList, {"Save Previous Text List", settingKind<SwitchSetting>(), false}},
        {&S::clearPreviousTexts, {"Clear Previous Texts", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

// The two trailing {} leave the optional entries of the row empty. Unlike the cues that read a
// data file, this one passes Text List on only as a setting and parses no lines from it.
CueTypeRow TypeOnCue::typeRow() {
    return {"TypeOn", "TypeOnCue", "TypeOn", makerOf<TypeOnCue>(), settingsTable().fields(), {}, {}};
}

}  // namespace velkaro
