/*
 * Copies a cue's settings into one plain struct for the page layout. The placing of the text frame
 * is chosen from two settings, and options read with an "if set" call stay empty when the cue
 * leaves them out.
 */
#include "Velkaro/scenes/typeon/type_on_settings.h"

namespace velkaro {

namespace {

// "Text Frame Type" decides when present (a choice it does not know is absolute); otherwise "Use
// Percentage for Text Frame".
TextFramePlacing textFramePlacing(const SettingRead& frameType, bool usePercentage) {
    if (!frameType) return usePercentage ? TextFramePlacing::percentage : TextFramePlacing::absolute;
    return frameType.choice<TextFramePlacing>().value_or(TextFramePlacing::absolute);
}

}  // namespace

TypeOnLayoutSettings readTypeOnLayoutSettings(const TypeOnCue::Settings& settings) {
    const auto& s = settings;
    TypeOnLayoutSettings read;
    // The percentage switch counts only without a frame type: a type of reference with the switch
    // on still gives reference.
    read.placing = textFramePlacing(s.textFrameType, s.usePercentageForTextFrame.on());
    read.textFrame = {s.textFrameOriginX.number(), s.textFrameOriginY.number(), s.textFrameSizeWidth.number(),
                      s.textFrameSizeHeight.number()};
    read.referenceResolution = {s.referenceResolutionWidth.number(), s.referenceResolutionHeight.number()};
    read.autoAdvance = s.autoAdvance.on();
    read.disableScroll = s.disableScroll.onIfSet();
    read.showKeyboardAtStart = s.showKeyboardAtStart.on();
    read.useSpaceKeyForPeriod = s.useSpaceKeyForPeriod.onIfSet();
    read.usePassword = s.usePassword.onIfSet();
    // A count that is not set stays empty, so it can be told from a set count of 0. A fraction is
    // cut off: 2.7 becomes 2.
    if (s.numberOfCharactersToType) read.typeAmount = qint64(s.numberOfCharactersToType.number());
    read.overlayLastPhoto = s.overlayLastPhoto.onIfSet();
    read.photoFrameInPercent = s.usePercentageForOverlayFrame.on();
    read.photoFrame = {s.photoFrameOriginX.number(), s.photoFrameOriginY.number(), s.photoFrameSizeWidth.number(),
                       s.photoFrameSizeHeight.number()};
    read.photoCornerRadius = s.photoFrameCornerRadius.numberIfSet();
    return read;
}

}  // namespace velkaro
