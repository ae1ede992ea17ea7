#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// "Text Frame Type": the text frame's numbers as shares of the screen, pixels of the background picture
// (shown at the screen's width), or points of a reference screen scaled to this one.
enum class TextFramePlacing { percentage, absolute, reference };
// "Keyboard Type": the pad laid over the keys; any other choice shows the letters.
enum class TypeOnKeyboardPad { phone, number };
// "Font": the platform's own font; any other choice names a font family.
enum class TypeOnFont { systemDefault };

// "TypeOn": text typed key by key into a page over the imitated keyboard; the screen reads Settings.
class TypeOnCue : public ScreenCue {
public:
    struct Settings {
        // Where the text goes.
        SettingRead textFrameType, usePercentageForTextFrame, textFrameOriginX, textFrameOriginY, textFrameSizeWidth,
            textFrameSizeHeight, referenceResolutionWidth, referenceResolutionHeight;
        // How typing goes.
        SettingRead autoAdvance, disableScroll, showKeyboardAtStart, useSpaceKeyForPeriod, usePassword,
            numberOfCharactersToType, enableFreeInput, keyboardType, invisibleKeyboard, hideKeyboard, disableLocalControl,
            useAllBluetoothKeysForTyping, voiceToText, siriDictationSpeed;
        // The last photo laid over the page.
        SettingRead overlayLastPhoto, usePercentageForOverlayFrame, photoFrameOriginX, photoFrameOriginY,
            photoFrameSizeWidth, photoFrameSizeHeight, photoFrameCornerRadius;
        // The page's look.
        SettingRead forceDarkMode, backgroundImage, backgroundImageContentMode, overlayImage, font, textSize, textColor,
            cursorColor;
        // The texts.
        SettingRead heroText, textList, savePreviousTextList, clearPreviousTexts;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
