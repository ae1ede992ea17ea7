/*
 * Builds the one table that ties the optional reads of the conversation screen to the settings a
 * cue record can carry. A row pairs a struct member with the setting's display name, its kind and
 * its default; the app bar row also lists its choices with their enum values. The table is made on
 * the first call and handed out by reference from then on. MessagesCue::typeRow appends these
 * fields to the cue's own, so a row added here becomes a field of the messaging types as well.
 */
#include "Velkaro/cues/messages_conversation_settings.h"

#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// A setting only scene files written elsewhere carry: the authoring side does not offer it here.
SettingField unauthored(SettingField field) {
    // Works on its own copy, so name, kind and default pass through as given and just the flag
    // changes. The field still gets its row in the table below.
    field.authored = false;
    return field;
}

}  // namespace

// The reference stays valid after the call because it points at a function-local static, whose
// construction C++ runs once even when threads race for it.
const SettingsTable<MessagesConversationSettings>& messagesConversationSettingsTable() {
    using S = MessagesConversationSettings;
    // The kinds are named here to keep the rows short. A kind has to suit the default beside it:
    // toggle goes with a bool, number with a whole number such as 14, decimal with 1.0, text with
    // a string, and {} stands where there is no default.
    const auto toggle = settingKind<SwitchSetting>();
    const auto number = settingKind<NumberSetting>();
    const auto decimal = settingKind<FloatSetting>();
    const auto color = settingKind<ColorSetting>();
    const auto text = settingKind<TextSetting>();
    // A choice takes its default by displayed name and not by enum value: the app bar starts from
    // "Hidden", the name its list gives to MessagesAppBar::hidden.
    const auto choice = settingKind<EnumSetting>();
    static const SettingsTable<S> table{
        {&S::internationalKeyboard, {"International Keyboard", toggle, false}},
        {&S::landscapeOnly, unauthored({"Landscape Only", toggle, false})},
        {&S::cropRoundInTopToolbarImage, unauthored({"Crop Round in Top Toolbar Image", toggle, false})},
        {&S::disableTapToEnlargePhoto, {"Disable Tap to Enlarge photo", toggle, false}},
        {&S::photoSize, {"Photo Size (%)", number, 100}},
        {&S::useFullNameForTitle, {"Use Full Name for Title", toggle, false}},
        {&S::recipientNameSizeForTitle, {"Recipient Name Size for Title", number, 14}},
        {&S::volume, {"Volume", decimal, 100}},
        {&S::recipientNameForTitle, {"Recipient Name for Title", text, {}}},
        {&S::appBar, {"iOS App Bar", choice, "Hidden", true, {{"Hidden", MessagesAppBar::hidden}, {"Visible", MessagesAppBar::visible}}}},
        {&S::forceTextMode, unauthored({"Force Text Mode", toggle, false})},
        {&S::recipientBubbleColor, {"Recipient Bubble Color", color, {}}},
        {&S::recipientTextColor, {"Recipient Text Color", color, {}}},
        {&S::senderBubbleColor, {"Sender Bubble Color", color, {}}},
        {&S::senderTextColor, {"Sender Text Color", color, {}}},
        {&S::moveNextMessageWithAnyDelete, {"Move Next Message With Any Delete", toggle, false}},
        {&S::font, {"Font", choice, "System Default"}},
        {&S::textFieldFontSize, {"TextField Font Size", number, 16}},
        {&S::statusAndTimeFontSize, {"Status and Time Font Size", number, 12}},
        {&S::headerImageSize, {"Header Image Size (%)", number, 100}},
        {&S::headerTitleSize, {"Header Title Size (%)", number, 100}},
        {&S::useSpaceKeyForPeriod, {"Use Space Key for Period", toggle, false}},
        {&S::alwaysSendCompleteText, {"Always Send Complete Text", toggle, true}},
        {&S::useCircleCropInTopIcon, {"Use Circle Crop in Top Icon", toggle, true}},
        {&S::siriDictationSpeed, {"Siri Dictation Speed", decimal, 1.0}},
        {&S::additionalMessageTopInset, unauthored({"Additional Message Top Inset", decimal, 0})},
        {&S::unreadBadgeNumber, {"Unread Badge Number", number, 0}},
        {&S::replyDelay, {"Reply Delay", number, 3}},
        {&S::showBubbles, {"Show Bubbles", toggle, true}},
        {&S::bubblesDelay, {"Bubbles Delay", number, 3}},
        {&S::startingMessage, {"Starting Message", number, 0}},
        {&S::showKeyboardAtStart, {"Show Keyboard at Start", toggle, false}},
        {&S::typeAmount, {"Number of characters to type", number, 1}},
        {&S::deleteAmount, {"Number of delete characters", number, 1}},
        {&S::statusDelay, {"Status Delay", number, 3}},
        {&S::removeStatusAfterNextLine, {"Remove Status After Next Line", toggle, true}},
        {&S::skipPreviewAfterShot, {"Skip Preview After Taking A Shot", toggle, true}},
        {&S::useRemoteTrigger, {"Use remote trigger", toggle, false}},
        {&S::recipientNameSize, {"Recipient Name Size", number, 12}},
        {&S::recipientNameTextColor, {"Recipient Name Text Color", color, {}}},
        {&S::startWithFirstMessageTyped, {"Start with first Message typed", toggle, false}},
        {&S::textFieldPlaceholder, {"TextField Placeholder", text, "iMessage"}},
    };
    return table;
}

}  // namespace velkaro
