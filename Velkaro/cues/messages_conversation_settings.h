#pragma once

#include "Velkaro/cues/cue_settings.h"

namespace velkaro {

// "iOS App Bar": whether the row of message apps shows above the keyboard.
enum class MessagesAppBar { hidden, visible };

// What the Messages conversation screen reads of a cue beside what the cue itself reads: each is
// optional, and an absent one either leaves the screen's value of the run before or resets it.
struct MessagesConversationSettings {
    SettingRead internationalKeyboard, landscapeOnly, cropRoundInTopToolbarImage, disableTapToEnlargePhoto, photoSize,
        useFullNameForTitle, recipientNameSizeForTitle, volume, recipientNameForTitle, appBar, forceTextMode,
        recipientBubbleColor, recipientTextColor, senderBubbleColor, senderTextColor, moveNextMessageWithAnyDelete, font,
        textFieldFontSize, statusAndTimeFontSize, headerImageSize, headerTitleSize, useSpaceKeyForPeriod,
        alwaysSendCompleteText, useCircleCropInTopIcon, siriDictationSpeed, additionalMessageTopInset, unreadBadgeNumber,
        replyDelay, showBubbles, bubblesDelay, startingMessage, showKeyboardAtStart, typeAmount, deleteAmount, statusDelay,
        removeStatusAfterNextLine, skipPreviewAfterShot, useRemoteTrigger, recipientNameSize, recipientNameTextColor,
        startWithFirstMessageTyped, textFieldPlaceholder;
};

const SettingsTable<MessagesConversationSettings>& messagesConversationSettingsTable();

}  // namespace velkaro
