#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_settings.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"
#include "platform/ui/values/geometry.h"

#include <QString>

#include <optional>

namespace ui {
class Device;
}

namespace velkaro {

// What the Messages conversation draws differently from look to look and phone to phone. The header,
// the bar and the keys follow the look; the list's rows have their own looks in the kit.
struct MessagesConversationLook {
    // The phone the conversation shows on.
    struct Metrics {
        bool notched = false;
        bool dynamicIsland = false;
        bool pad = false;
        // A system that draws glass: the keyboard's rounded top and the glass bar buttons.
        bool glassSystem = false;
        // The screen's pixels a point.
        double scale = 3;
        // The safe area's top held upright: a home-button phone keeps its status bar there when held
        // across, where its safe area no longer counts the bar.
        double uprightSafeAreaTop = 0;

        static Metrics forDevice(const ui::Device& device);
    };

    // The header: the glass capsules from the os26 look on, the mouse look's picture band in its place.
    bool glassHeader = false;
    bool mouseHeader = false;
    // The soft blur behind the header (os27, not on a pad; never in landscape).
    bool headerBlur = false;
    // On a system that draws glass the rows fade out under the top edge, behind the glass buttons.
    bool softTopEdge = false;
    // After the recipient's name in the title.
    QString titleChevron;
    // A name of several words shows only its first in the title (unless the full name is asked for).
    bool titleShowsFirstWord = false;
    // The header buttons sit this much above the middle of their band.
    double headerButtonLift = 10;
    QString backPicture;
    QString infoPicture;
    // The video (or info) button at the right, outside text mode.
    bool showsInfoButton = false;
    // The unread count beside the back button.
    ui::Font badgeFont;
    ui::Color badgeColor;
    // The side of the other senders' pictures when the thread has several.
    ui::Size groupAvatarSize;
    // Reactions of several senders stack on a row.
    bool stacksReactions = false;
    // The dictation bar keeps the caret shown.
    bool dictationHoldsCaret = false;
    // A photo's double tap opens the tapback menu.
    bool photoDoubleTapReacts = false;
    // A picture's send progress runs on the glass bar.
    bool glassSendProgress = false;
    // The typed text flies into its bubble under the input bar's glass.
    bool glassSendFlight = false;
    // The keys: the space under them, the keyboard's rounded top, and whether the keys sit on
    // the keyboard's colour or on nothing.
    double keysBottomPadding = 0;
    std::optional<double> keysTopCornerRadius;
    bool keysOnClear = false;
    // The voice-message button in the bar (os27, not on a pad).
    bool audioMessageButton = false;
    // The input field's font size: the cue's, a sixteenth larger where the bar has the voice button;
    // without one the look's.
    double inputFontSize = 16;

    // The rows' colours, before calibration.
    struct BubbleColors {
        ui::Color incoming, incomingText, outgoing, outgoingText;
    };
    // A bubble drawn in the look's own colour, with its text's.
    struct OwnBubble {
        ui::Color fill, text;
    };
    // What a cue that sets no colour starts from.
    BubbleColors cueBubbleColors{.incoming = ui::Color{233 / 255.0, 232 / 255.0, 234 / 255.0, 1},
                                 .incomingText = ui::Color::black(),
                                 .outgoing = ui::Color{0, 0.5, 1, 1},
                                 .outgoingText = ui::Color::whiteColor()};
    // The other side's default bubble in the dark mode.
    ui::Color darkIncomingBubble{38 / 255.0, 38 / 255.0, 41 / 255.0, 1};
    // Bubbles left at their default colours take these (the mouse look's white text on slate, grey on pale).
    std::optional<OwnBubble> ownIncomingBubble;
    std::optional<OwnBubble> ownOutgoingBubble;
    // Text mode sends in green, with white text.
    ui::Color textModeBubble{101 / 255.0, 198 / 255.0, 102 / 255.0, 1};
    ui::Color failedMarkColor{0.88, 0.29, 0.23, 1};
    ui::Color lightKeyboardBackground{213 / 255.0, 214 / 255.0, 221 / 255.0, 1};
    ui::Color darkKeyboardBackground = ui::Color::white(0.2);

    // What the rows draw of the colours the cues chose: a bubble left at its default takes the dark
    // mode's or the look's own, and text mode sends in green.
    BubbleColors drawnBubbleColors(const BubbleColors& chosen, bool dark, bool textMode) const;

    // The send button's picture while there is nothing to send: a named picture, else the "microphone"
    // symbol in symbolTint; fitted into the button where asked, shifted sideways by offsetX.
    struct IdleSendPicture {
        QString name;
        std::optional<ui::Color> symbolTint;
        // Tinted this colour before calibration (the os17 microphone and the os27 glyph in dark mode).
        std::optional<ui::Color> pictureTint;
        bool fits = false;
        double offsetX = 0;
    };
    // afterAudio: the script message before the current one is a voice message.
    static IdleSendPicture idleSendPicture(Appearance look, bool pad, bool dark, bool afterAudio);

    static MessagesConversationLook forLook(Appearance look, const Metrics& metrics, const MessagesSceneSettings& settings = {});
    // The header's centre view is the glass one from this look on; the views are built before a step.
    static bool hasGlassHeader(Appearance look);
    // The mouse look's header, which keeps the status bar in landscape; known before a step's look is built.
    static bool hasMouseHeader(Appearance look);
};

}  // namespace velkaro
