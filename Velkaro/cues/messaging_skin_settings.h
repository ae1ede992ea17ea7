#pragma once

#include "Velkaro/cues/cue_settings.h"

#include <QString>

namespace velkaro {

// What the messaging screens of other apps read of their cue beside the conversation's own settings:
// the skin's pictures and numbers.
struct MessagingSkinSettings {
    SettingRead backgroundImage, sendButtonImage, typingBoxImage, overlayImage, cameraButtonImage, typingImage, bubbleImage,
        typingBoxLeftCap, typingBoxRightCap, typingBoxTopCap, typingBoxBottomCap, inputHeightOffset, sendButtonXOffset,
        sendButtonYOffset, sendButtonSizeOffset, inputFieldLeftOffset, inputFieldRightOffset, taillessBubble,
        incomingUserNameForTitle;
};

// The rows a messaging type's authoring side declares: every skin setting for "CustomMessages", the
// subtitle for "InstagramMessages", none for the others.
const SettingsTable<MessagingSkinSettings>& messagingSkinSettingsTable(const QString& typeTag);

}  // namespace velkaro
