/*
 * Builds and runs a full-screen player for one voicemail message, with a caller header in the
 * navigation bar and a column of time, controls and transcript below it. The view is built once in
 * viewDidLoad; viewDidLayoutSubviews then works down the column, adding each row's height to a
 * running position. Whether the caller counts as known decides the header's measures and whether
 * the row for adding or reporting the caller appears. The playback object reports changes to
 * showPlayback, and the speaker choice is kept in the controller until the screen leaves, when it
 * is saved to the message.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_player_os26_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_duration.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_label.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

#include <QRegularExpression>

namespace velkaro {

namespace {

constexpr double sideInset = 24;
// Shared by the control row, the square play button and the action row; the capsule corners are
// derived from it too.
constexpr double rowHeight = 40;
constexpr double playSymbolBox = 32, callGlyphSide = 18;
constexpr double timeWidth = 44, progressSpacing = 8;
const ui::Color captionGrey = ui::Color::white(140 / 255.0);

// The measures that differ between known and unknown callers: the title view's height, the
// column's distance from the safe area's top, the gap between rows, and whether the row of two
// action buttons takes up space.
struct Header {
    double titleHeight, columnTop, spacing;
    bool actionRow;
};

Header headerFor(bool known) { return known ? Header{36, 44, 44, false} : Header{140, 20, 36, true}; }

// A symbol redrawn to fill a box of side points, keeping its aspect; drawn in its own black unless
// another ink is given.
ui::Image symbolFitting(const char* name, double side, const std::optional<ui::Color>& ink) {
    const ui::Image symbol = ui::Symbol::image(QString::fromLatin1(name));
    const ui::Size fitted = aspectFitSize(symbol, side, side, true);
    const ui::Image image = resizedToScreenScale(symbol, fitted.width, fitted.height);
    // The ink is drawn into the picture, and AlwaysOriginal stops the button's tint from replacing
    // it.
    return ink ? tintedImage(image, *ink).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal) : image;
}

std::shared_ptr<ui::Button> symbolButton(const char* name, double box, const std::optional<ui::Color>& ink) {
    auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
    button->setImage(symbolFitting(name, box, ink), ui::ControlStateNormal);
    button->setTintColor(ink.value_or(ui::Color::black()));
    return button;
}

// A grey capsule with a small coloured symbol before its title, as the system of 26 draws it.
std::shared_ptr<ui::Button> actionButton(const char* symbol, const QString& title, const ui::Color& tint) {
    auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
    // The corner style and image padding come from the configuration; the title, font and picture
    // are set on the button afterwards.
    auto configuration = ui::ButtonConfiguration::gray();
    configuration.imagePadding = 4;
    configuration.cornerStyle = ui::ButtonConfiguration::CornerStyle::Capsule;
    button->setConfiguration(configuration);
    const ui::Image glyph = scaledDownToFit(ui::Symbol::image(QString::fromLatin1(symbol)), 16, 16);
    button->setImage(tintedImage(glyph, tint).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal), ui::ControlStateNormal);
    button->setTitle(title, ui::ControlStateNormal);
    button->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    button->setTitleColor(tint, ui::ControlStateNormal);
    button->setTintColor(tint);
    button->setClipsToBounds(true);
    // Half the height of 40 gives a radius of 20, so the ends are full half circles.
    button->layer()->setCornerRadius(rowHeight / 2);
    return button;
}

// The grey arrow after the caller's name. The Messages screens draw it; without them it is left out.
ui::Image titleArrow(const ScreenLook& look) {
    const QString name = QStringLiteral("icon_arrow_messages_os26");
    // The optional lookup comes first, so the picture is requested in earnest just when it exists.
    // A null image is returned otherwise.
    if (look.optionalPicture(name).isNull()) return {};
    const ui::Image arrow = scaledDownToFit(look.picture(name), 14, 14);
    if (arrow.isNull()) return {};
    return tintedImage(paddedWithInsets(arrow, {0, 2, 0, 0}), ui::Color::white(0.5)).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal);
}

}  // namespace

VoicemailScenePlayerOS26ViewController::VoicemailScenePlayerOS26ViewController(VoicemailListLook look,
                                                                               std::shared_ptr<VoicemailCue::VoicemailData> message)
    : data(std::move(message)), look_(std::move(look)) {}

bool VoicemailScenePlayerOS26ViewController::isKnownCaller(const VoicemailCue::VoicemailData* message) {
    // Built once and reused, since this check also runs on each layout pass.
    static const QRegularExpression latinLetters(QStringLiteral("[a-zA-Z]+"));
    // One Latin letter in the initials is enough to count as known, so a name whose initials hold
    // none gets the unknown layout. A missing message counts as known, which keeps the action
    // buttons hidden.
    return !message || contactInitials(message->name).contains(latinLetters);
}

void VoicemailScenePlayerOS26ViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const ScreenLook screenLook = look_.looks->currentLook();
    // In a light look darkInk_ stays unset. In a dark one it has to be set before the labels and
    // symbols below are built, because they take their colour from it.
    if (screenLook.isDark()) {
        // Behind the player lies the tab bar controller's white; the dark list stands on black.
        darkInk_ = screenLook.color(ui::Color::whiteColor());
        view()->setBackgroundColor(ui::Color::black());
    }
    const auto item = ui::navigationItem(*this);
    item->setLargeTitleDisplayMode(ui::LargeTitleDisplayMode::Never);
    // The controller owns the views and the playback object that hold these callbacks; a weak
    // pointer avoids a cycle that would keep the screen alive.
    const std::weak_ptr<VoicemailScenePlayerOS26ViewController> weak =
        std::static_pointer_cast<VoicemailScenePlayerOS26ViewController>(shared_from_this());
    using Screen = VoicemailScenePlayerOS26ViewController;
    // Decides whether the bar gets a call button and whether the two action buttons are drawn in
    // full.
    const bool newSystem = look_.metrics.systemDrawsGlass;
    if (newSystem) {
        // A white handset on the green button.
        const ui::Image handset = resizedToScreenScale(ui::Symbol::image(QStringLiteral("phone.fill")), callGlyphSide, callGlyphSide);
        auto call = ui::BarButtonItem::withImage(tintedImage(handset, ui::Color::whiteColor()).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal),
                                                 ui::BarButtonItemStyle::Done,
                                                 foundation::guard(weak, [](Screen& screen, ui::BarButtonItem&) { screen.didPressCall(); }));
        call->setTintColor(ui::Color(52 / 255.0, 199 / 255.0, 89 / 255.0));
        item->setRightBarButtonItem(call);
    }

    const bool known = isKnownCaller(data.get());
    // The height must come from the same known or unknown choice that viewDidLayoutSubviews makes
    // later.
    titleView = ui::make<HeaderCenter26View>(screenLook.look(), ui::Rect{0, 0, 200, headerFor(known).titleHeight});
    const ui::Font titleFont = ui::Font::systemFont(16, ui::FontWeight::Bold);
    titleView->titleLabel()->setFont(titleFont);
    ui::AttributedString title(data ? data->name : QString(), {.font = titleFont, .foregroundColor = ink()});
    makeImageAttachmentString(title, titleArrow(screenLook), true);
    titleView->titleLabel()->setAttributedText(title);
    // An unknown caller keeps the header's own image even if the message carries a picture.
    if (known && data && data->icon) titleView->imageView()->setImage(*data->icon);
    item->setTitleView(titleView);

    timestampLabel = makeVoicemailLabel(ui::Font::systemFont(13), captionGrey, ui::TextAlignment::Center);
    timestampLabel->setText(data ? data->timestamp : QString());
    const ui::Font timeFont = ui::Font::systemFont(14, ui::FontWeight::Semibold);
    currentTimeLabel = makeVoicemailLabel(timeFont, ui::Color::white(0.5), ui::TextAlignment::Center);
    durationLabel = makeVoicemailLabel(timeFont, ui::Color::white(0.5));
    slider = ui::make<ui::Slider>();
    slider->setMinimumTrackTintColor(ink());
    exportButton = symbolButton("square.and.arrow.up", 28, darkInk_);
    backButton = symbolButton("backward.end.fill", 24, darkInk_);
    playButton = symbolButton("play.fill", playSymbolBox, darkInk_);
    volumeButton = symbolButton("speaker.wave.3.fill", 32, darkInk_);
    // The speaker shows its state by tint alone, so its picture becomes a template; the ink drawn
    // in by symbolButton would otherwise hide the tint.
    volumeButton->setImage(volumeButton->image(ui::ControlStateNormal).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate), ui::ControlStateNormal);
    trashButton = symbolButton("trash", 24, darkInk_);
    const ui::Color red(1, 59 / 255.0, 48 / 255.0);
    // Without the new system these are bare buttons rather than null, so adding and laying them
    // out needs no checks.
    addContactButton = newSystem ? actionButton("person.crop.circle.badge.plus", QStringLiteral("Add Contact"), ui::Color::systemBlue())
                                 : ui::make<ui::Button>(ui::ButtonType::Custom);
    reportSpamButton = newSystem ? actionButton("exclamationmark.bubble", QStringLiteral("Report Spam"), red) : ui::make<ui::Button>(ui::ButtonType::Custom);
    // This matches headerFor, which reserves no action row for a known caller.
    addContactButton->setHidden(known);
    reportSpamButton->setHidden(known);
    transcriptCaption = makeVoicemailLabel(ui::Font::systemFont(14), captionGrey);
    transcriptCaption->setText(QStringLiteral("Transcript"));
    transcriptionLabel = makeVoicemailLabel(ui::Font::systemFont(16), ink());
    transcriptionLabel->setNumberOfLines(0);
    transcriptionLabel->setText(data ? data->transcription : QString());
    // Caption and text are hidden together, so an empty transcript leaves no lone heading.
    const bool transcriptHidden = !data || data->transcription.isEmpty();
    transcriptCaption->setHidden(transcriptHidden);
    transcriptionLabel->setHidden(transcriptHidden);
    for (const std::shared_ptr<ui::View>& piece :
         {std::static_pointer_cast<ui::View>(timestampLabel), std::static_pointer_cast<ui::View>(currentTimeLabel),
          std::static_pointer_cast<ui::View>(slider), std::static_pointer_cast<ui::View>(durationLabel),
          std::static_pointer_cast<ui::View>(exportButton), std::static_pointer_cast<ui::View>(backButton),
          std::static_pointer_cast<ui::View>(playButton), std::static_pointer_cast<ui::View>(volumeButton),
          std::static_pointer_cast<ui::View>(trashButton), std::static_pointer_cast<ui::View>(addContactButton),
          std::static_pointer_cast<ui::View>(reportSpamButton), std::static_pointer_cast<ui::View>(transcriptCaption),
          std::static_pointer_cast<ui::View>(transcriptionLabel)})
        view()->addSubview(piece);

    slider->addAction(foundation::guard(weak, [](Screen& screen, ui::Control&) { screen.playback_->isSeeking = true; }), ui::ControlEventTouchDown);
    // Lifting the finger outside the slider ends the seek as well; otherwise isSeeking would stay
    // true after such a drag.
    slider->addAction(foundation::guard(weak, [](Screen& screen, ui::Control&) { screen.playback_->isSeeking = false; }),
                      ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside);
    slider->addAction(foundation::guard(weak, [](Screen& screen, ui::Control&) {
                          screen.playback_->seekTo(static_cast<float>(screen.slider->value()), static_cast<float>(screen.slider->maximumValue()));
                      }),
                      ui::ControlEventValueChanged);
    playButton->addAction(foundation::guard(weak, [](Screen& screen, ui::Control&) { screen.playback_->togglePlaying(); }),
                          ui::ControlEventTouchUpInside);
    volumeButton->addAction(foundation::guard(weak, [](Screen& screen, ui::Control&) { screen.toggleSpeaker(); }), ui::ControlEventTouchUpInside);
    // Connected before the sound and duration are set, so that a change reported by either call
    // reaches the labels.
    playback_->changed = foundation::guard(weak, [](VoicemailScenePlayerOS26ViewController& screen) { screen.showPlayback(); });

    playback_->load(data ? data->file : std::nullopt);
    // The duration is read from the message's text; without a message a fixed one stands in.
    playback_->setDuration(data ? parseVoicemailDuration(data->duration) : durationWithoutRecord);
    // Without a message the speaker starts off.
    isSpeakerOn = data && data->enableSpeaker;
    updateSpeakerButton();
}

void VoicemailScenePlayerOS26ViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // Worked out anew on each pass from the message, so the layout holds no state of its own.
    const Header header = headerFor(isKnownCaller(data.get()));
    const ui::Rect bounds = view()->bounds();
    const double width = bounds.size.width - 2 * sideInset;
    // y is the top of the next row, and each step below moves it down by the row's height plus the
    // spacing.
    double y = view()->safeAreaInsets().top + header.columnTop;
    // The caller's picture hangs below the bar; the column starts under it.
    titleView->layoutIfNeeded();
    // Positions can be converted only when the capsule is in the same window as the view, so until
    // then the plain start holds. For a known caller with a safe area top of 100, the start is
    // 144; a capsule ending at 150 moves it to 150 + 22 = 172.
    if (const auto& capsule = titleView->capsuleContainer(); capsule && capsule->window() && capsule->window() == view()->window())
        y = std::max(y, capsule->convertRect(capsule->bounds(), view().get()).maxY() + header.spacing / 2);
    const auto place = [&](const std::shared_ptr<ui::View>& piece, double height) {
        piece->setFrame({sideInset, y, width, height});
        y += height + header.spacing;
    };
    place(timestampLabel, 18);
    // The played time in a fixed width, the remaining time as wide as its text, the slider between.
    const double remainingWidth = durationLabel->sizeThatFits({width, 20}).width;
    currentTimeLabel->setFrame({sideInset, y, timeWidth, 20});
    durationLabel->setFrame({sideInset + width - remainingWidth, y, remainingWidth, 20});
    const double sliderLeft = sideInset + timeWidth + progressSpacing;
    // In a view 402 wide with a remaining time of 40, the slider starts at 24 + 44 + 8 = 76 and is
    // 254 wide, ending 8 points before the label at 338. It is 22 high against the labels' 20, so
    // starting one point higher centres it on them.
    slider->setFrame({sliderLeft, y - 1, std::max(0.0, sideInset + width - remainingWidth - progressSpacing - sliderLeft), 22});
    y += 20 + header.spacing;
    const std::shared_ptr<ui::Button> controls[] = {exportButton, backButton, playButton, volumeButton, trashButton};
    // Five equal slots share the width: at 354 each is 70.8, and the third, the play button, is
    // centred at 24 + 177 = 201, the middle of a view 402 wide.
    const double slot = width / std::size(controls);
    for (std::size_t index = 0; index < std::size(controls); ++index) {
        // The play button is 40 points square; the others are as large as their pictures.
        const ui::Size size = controls[index] == playButton ? ui::Size{rowHeight, rowHeight} : controls[index]->image(ui::ControlStateNormal).size();
        const double centre = sideInset + slot * (index + 0.5);
        // Each button is centred in its slot and in the row's height, whatever its picture's size.
        controls[index]->setFrame({centre - size.width / 2, y + (rowHeight - size.height) / 2, size.width, size.height});
    }
    y += rowHeight + header.spacing;
    if (header.actionRow) {
        // Two halves with 16 points between: a width of 354 gives 169 each, the second starting at
        // 209 and ending at 378, the column's right edge.
        const double half = (width - 16) / 2;
        addContactButton->setFrame({sideInset, y, half, rowHeight});
        reportSpamButton->setFrame({sideInset + half + 16, y, half, rowHeight});
        y += rowHeight + header.spacing;
    }
    transcriptCaption->setFrame({sideInset, y, width, 18});
    // The huge height leaves the text free to wrap to its full length at the column's width.
    const double textHeight = transcriptionLabel->sizeThatFits({width, 1e6}).height;
    // The caption's 18 points and a gap of 4 come before the text.
    transcriptionLabel->setFrame({sideInset, y + 22, width, textHeight});
}

void VoicemailScenePlayerOS26ViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // The bar places the caller only once the screen is on show.
    view()->setNeedsLayout();
    // Runs the pass at once, so viewDidLayoutSubviews can now measure the capsule; the mark set
    // just before is what makes this call do anything.
    view()->layoutIfNeeded();
}

void VoicemailScenePlayerOS26ViewController::showPlayback() {
    // Played time is cut to whole seconds before the subtraction, so the two labels always add up
    // to the duration.
    const auto played = static_cast<std::int64_t>(playback_->currentTime());
    currentTimeLabel->setText(voicemailTimeText(played, true));
    durationLabel->setText(voicemailRemainingText(playback_->duration() - played, true));
    slider->setMaximumValue(playback_->sliderMaximum());
    slider->setValue(static_cast<float>(playback_->currentTime()), true);
    // Both symbols are fitted to the same box, and the dark ink is passed again because the
    // picture is redrawn on each change.
    playButton->setImage(symbolFitting(playback_->isPlaying() ? "pause.fill" : "play.fill", playSymbolBox, darkInk_), ui::ControlStateNormal);
    playButton->setTintColor(ink());
}

void VoicemailScenePlayerOS26ViewController::toggleSpeaker() {
    isSpeakerOn = !isSpeakerOn;
    updateSpeakerButton();
}

void VoicemailScenePlayerOS26ViewController::updateSpeakerButton() {
    // Blue stands for on; off returns to the ink of the other symbols. The message itself isn't
    // touched here.
    volumeButton->setTintColor(isSpeakerOn ? ui::Color::systemBlue() : ink());
}

void VoicemailScenePlayerOS26ViewController::didPressCall() {
    // The call button does nothing unless a callback has been set.
    if (didEndCallback) didEndCallback();
}

void VoicemailScenePlayerOS26ViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    // The one place where the speaker choice reaches the message, so toggles made while the screen
    // is open are stored as it leaves.
    if (data) data->enableSpeaker = isSpeakerOn;
    // Pausing goes through the playback object as well as the shared player, so its own state
    // doesn't stay at playing.
    playback_->setPlaying(false);
    AudioPlayer::shared()->stop();
}

void VoicemailScenePlayerOS26ViewController::touchesBegan(const ui::Touches&, const ui::Event&) {
    // Touches that reach the controller start or pause the message just when tapping anywhere is
    // enabled; the play button works either way.
    if (toggleFromEverywhere) playback_->togglePlaying();
}

}  // namespace velkaro
