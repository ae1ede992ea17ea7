/*
 * Builds the settings of five conversation cues from declaration lists. Four of them run the
 * Messages setup first and then append skin rows; three of those also replace the thread table,
 * placeholder and bubble colours through restyle. The Signal cue starts from the plain Cue setup
 * and adds its own list. The base setup has to come first, because the replacing declarations act
 * on rows it has already made.
 */
#include "Orbisk/cues/messaging_app_cues.h"

#include <optional>

namespace orbisk {

namespace {

using namespace declare;

// Holds all eleven appSkinDeclarations rows plus eight more, in its own order. The lists are
// separate, so a change to a shared row has to be made in both.
const SettingDeclarations customLookDeclarations = {
    image("Background Image"),
    image("Send Button Image"),
    image("Typing Box Image"),
    image("Overlay Image"),
    image("Camera Button Image"),
    decimal("Typing Box Left Cap", 0, 100, 0),
    decimal("Typing Box Right Cap", 0, 100, 0),
    decimal("Typing Box Top Cap", 0, 100, 0),
    decimal("Typing Box Bottom Cap", 0, 100, 0),
    decimal("Additional Message Top Inset", -100, 100, 0),
    decimal("Input Height Offset", -100, 100, 0),
    decimal("Send Button X Offset", -100, 100, 0),
    decimal("Send Button Y Offset", -100, 100, 0),
    decimal("Send Button Size Offset", -100, 100, 0),
    decimal("Input Field Left Offset", -100, 100, 0),
    decimal("Input Field Right Offset", -100, 100, 0),
    image("Typing Image"),
    image("Bubble Image"),
    toggle("Tailless Bubble", false),
};

// The pictures and numbers of the custom skin that the OnlyFans, Hinge and Instagram screens read too.
const SettingDeclarations appSkinDeclarations = {
    image("Background Image"),
    image("Typing Box Image"),
    image("Overlay Image"),
    image("Camera Button Image"),
    decimal("Typing Box Left Cap", 0, 100, 0),
    decimal("Typing Box Right Cap", 0, 100, 0),
    decimal("Typing Box Top Cap", 0, 100, 0),
    decimal("Typing Box Bottom Cap", 0, 100, 0),
    decimal("Input Height Offset", -100, 100, 0),
    image("Typing Image"),
    toggle("Tailless Bubble", false),
};

// What another messaging app changes in the Messages declaration: a thread script with a
// time column, its input placeholder and its bubble colours.
struct MessagingLook {
    // Becomes a fixed text setting that replaces the Messages placeholder.
    QString placeholder;
    MessagesColorPreset::Rgb255 recipientBubble;
    MessagesColorPreset::Rgb255 senderBubble;
    // When empty, the sender text colour from the Messages setup stays.
    std::optional<MessagesColorPreset::Rgb255> senderText;
};

// Replaces the row of that name rather than adding a second one.
void color255In(Cue& cue, const QString& name, const MessagesColorPreset::Rgb255& rgb) {
    color255(name, rgb.red, rgb.green, rgb.blue).replacing().declareIn(cue);
}

// Expects MessagesCue::setupSettings to have run on the cue. Skin rows are added, while the
// thread, placeholder and colours take the place of existing rows.
void restyle(Cue& cue, const MessagingLook& look) {
    declareSettings(cue, appSkinDeclarations);
    table("Message Thread Data", {"Name or Tag", "Contents", "Time"}).replacing().declareIn(cue);
    text("TextField Placeholder", look.placeholder).fixed().replacing().declareIn(cue);
    color255In(cue, "Recipient Bubble Color", look.recipientBubble);
    color255In(cue, "Sender Bubble Color", look.senderBubble);
    if (look.senderText) color255In(cue, "Sender Text Color", *look.senderText);
}

// Right after "Recipient Name for Title" in a new cue.
constexpr qsizetype incomingUserNamePosition = 13;

// Built during static initialisation with color255, which is defined outside this file, so
// color255 must not depend on another file's dynamically initialised globals.
const SettingDeclarations signalDeclarations = {
    text("User Name").fixed(),
    text("Recipient Name for Title").fixed(),
    color255("Contact Icon Color", 121, 127, 185),
    color255("Contact Icon Text Color", 55, 38, 144),
    image("Recipient Image"),
    color255("Recipient Bubble Color", 42, 44, 44),
    color("Recipient Text Color", 1, 1, 1),
    color255("Sender Bubble Color", 106, 38, 255),
    color("Sender Text Color", 1, 1, 1),
    number("Message Font Size", 0, 99, 20),
    table("Message Thread Data", {"Name or Tag", "Contents"}),
    number("Reply Delay", 0, 99, 3),
    number("Starting Message", 0, 99, 0),
    toggle("Show Keyboard at Start", false),
    number("Number of characters to type", 0, 99, 1),
    number("Number of delete characters", 0, 99, 1),
    assetFolder("Asset Files"),
    number("TextField Font Size", 0, 99, 19),
    toggle("Use remote trigger", false),
    number("Recipient Name Size", 0, 99, 17),
    toggle("Always Send Complete Text", true),
};

}  // namespace

// Adds rows only; the Messages colours, placeholder and thread columns stay as they were.
void CustomMessagesCue::setupSettings() {
    MessagesCue::setupSettings();
    declareSettings(*this, customLookDeclarations);
}

// The insertion can come after restyle because the skin rows go to the end, which leaves index 13
// counted from the front unchanged.
void InstagramMessagesCue::setupSettings() {
    MessagesCue::setupSettings();
    restyle(*this, {"Message...", {239, 239, 239}, {93, 73, 255}, std::nullopt});
    text("Incoming User Name For Title").fixed().insertedAt(incomingUserNamePosition).declareIn(*this);
}

void HingeMessagesCue::setupSettings() {
    MessagesCue::setupSettings();
    restyle(*this, {"Type a message...", {239, 239, 239}, {97, 45, 94}, std::nullopt});
}

// Gives a sender text colour, black, to go on the pale 224, 245, 253 bubble.
void OnlyFanMessagesCue::setupSettings() {
    MessagesCue::setupSettings();
    restyle(*this, {"Type a message...", {232, 233, 234}, {224, 245, 253}, MessagesColorPreset::Rgb255{0, 0, 0}});
}

// Calls Cue::setupSettings directly, so no Messages row is there to replace and the list needs no
// replacing().
void SignalMessagesCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, signalDeclarations);
}

}  // namespace orbisk
