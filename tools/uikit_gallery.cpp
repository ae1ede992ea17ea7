// uikit-gallery OUTDIR: renders the player kit's views to PNG for looking at: popovers and the
// popover list, round pictures and labels, the blurred wallpaper copy, the label with links, the
// waveform, the shimmer hint, the cross-fade button, the blur and gradient views, contact pictures,
// the text views with their placeholder and the background video behind a call; the call buttons
// by look and the audio route list in its popover, and a scrolling marquee label.
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/uikit/adjustable_blur_view.h"
#include "Velkaro/uikit/audio_output_table_view_controller.h"
#include "Velkaro/uikit/call_scene_button.h"
#include "Velkaro/uikit/marquee_label.h"
#include "Velkaro/uikit/background_video_view.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/cross_fade_image_button.h"
#include "Velkaro/uikit/custom_blur_effect_view.h"
#include "Velkaro/uikit/gradient_view.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/kit_assets.h"
#include "Velkaro/uikit/nantes_label.h"
#include "Velkaro/uikit/place_holder_text_view.h"
#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/popover_configuration.h"
#include "Velkaro/uikit/popover_table_view_controller.h"
#include "Velkaro/uikit/shimmer_label.h"
#include "Velkaro/uikit/small_controls.h"
#include "Velkaro/uikit/wave_image_view.h"
#include "Velkaro/uikit/waveform.h"
#include "Velkaro/cues/contact_initials.h"

#include "platform/foundation/clock.h"
#include "platform/media/test_video_fixture.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/foundation/display.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

using namespace ui;

namespace {

// In points. save renders at scale 2, so each picture is 780 × 1688 pixels.
const Size screen{390, 844};

// Draws a diagonal gradient of three strong colours with white rings over it. The hard edges are
// what makes a blur on top of it visible. The image is drawn anew on each call, and nothing in it
// is random, so pictures of different runs can be compared.
Image wallpaper() {
    return Image::drawn(screen, 2, true, [](QPainter& painter) {
        QLinearGradient gradient(0, 0, screen.width, screen.height);
        gradient.setColorAt(0, QColor(30, 60, 200));
        gradient.setColorAt(0.5, QColor(240, 120, 40));
        gradient.setColorAt(1, QColor(20, 160, 90));
        painter.fillRect(QRectF(0, 0, screen.width, screen.height), gradient);
        painter.setPen(QPen(Qt::white, 6));
        // The remainders wrap the centres back onto the screen: ring 6 would lie at (402, 906) and
        // lands at (12, 62). The radii grow from 30 × 20 for the first ring to 74 × 53 for the
        // twelfth.
        for (int i = 0; i < 12; ++i) painter.drawEllipse(QPointF(i * 67 % 390, i * 151 % 844), 30.0 + 4 * i, 20.0 + 3 * i);
    });
}

// Fills the whole screen from the origin, so it has to be added before the views that are to lie
// on top.
std::shared_ptr<ImageView> backdrop(const Image& image) {
    auto view = make<ImageView>(image);
    view->setFrame(Rect({0, 0}, screen));
    return view;
}

// Renders at the fixed screen size whatever the root's own layout, and returns false after
// printing the reason, so callers can pass the result straight on.
bool save(const std::shared_ptr<View>& root, const QString& folder, const QString& name) {
    auto written = OffscreenHost(root, screen, 2).renderPng(QDir(folder).filePath(name + ".png"));
    if (!written) QTextStream(stderr) << name << ": " << written.error() << Qt::endl;
    return written.has_value();
}

// The audio-output list of the call screen: a grey panel without an arrow above the button, and a
// default white popover with its arrow below a source.
// A screen over the wallpaper with a round button to present a popover from.
struct PopoverStage {
    std::shared_ptr<View> root;
    // Shared ownership here keeps the controller alive as long as the caller keeps the stage,
    // which must last until the picture is saved.
    std::shared_ptr<ViewController> presenter;
    std::shared_ptr<View> button;
};

PopoverStage popoverStage(Point buttonOrigin) {
    // The initialisers follow the order of the struct's members; the structured bindings of the
    // callers rely on that order too.
    PopoverStage stage{make<View>(Rect({0, 0}, screen)), make<ViewController>(), make<View>(Rect(buttonOrigin, {60, 60}))};
    stage.presenter->showAsRoot(stage.root);
    // The wallpaper goes in before the button, which would otherwise be covered by it.
    stage.presenter->view()->addSubview(backdrop(wallpaper()));
    stage.button->setBackgroundColor(Color::white(1, 0.3));
    // Half of the 60-point side, which makes the square a circle.
    stage.button->layer()->setCornerRadius(30);
    stage.presenter->view()->addSubview(stage.button);
    return stage;
}

bool popovers(const QString& folder, foundation::VirtualClock& clock) {
    // The button sits low on the screen, so there is room above it for a popover whose arrow
    // points down.
    auto [root, presenter, button] = popoverStage({60, 620});

    auto list = make<ViewController>();
    list->view()->setBackgroundColor(Color::clear());
    for (int row = 0; row < 3; ++row) {
        // Rows are laid out by hand at 44 points each; three of them make the 132 points of the
        // preferred height set below. Adding a row means raising that height.
        auto label = make<Label>();
        label->setText(QStringList{"iPhone", "Speaker", "AirPods"}[row]);
        label->setFrame(Rect(16, row * 44, 200, 44));
        list->view()->addSubview(label);
    }
    velkaro::Popover popover(list);
    popover.setIsNeedPopover(true);
    auto presentation = popover.popoverPresentationController();
    // The rectangle is in the button's own coordinates and covers all of it, so it starts at zero
    // and not at the button's place on the screen.
    presentation->setSourceView(button);
    presentation->setSourceRect({0, 0, 60, 60});
    presentation->setArrowDirection(velkaro::PopoverArrowDirection::Down);
    list->setPreferredContentSize({250, 132});
    presenter->present(list, true);
    // The presentation is animated, and the virtual clock stands still by itself. Without this
    // step the picture would catch the popover at the start of its animation.
    clock.advance(1);
    return save(root, folder, "popover-down");
}

// A loudspeaker glyph standing in for a screen's icon.
Image speakerIcon() {
    // Drawn in a 40 × 40 point box: a filled polygon for the horn, without an outline, then two
    // stroked arcs for the sound waves. The black is only a carrier of shape where a button uses
    // the icon as a template.
    return Image::drawn({40, 40}, 3, false, [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF({{4, 14}, {12, 14}, {22, 5}, {22, 35}, {12, 26}, {4, 26}}));
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock:
        // this starts at -60 degrees and sweeps 120, so the curve bulges to the right, away from
        // the horn.
        painter.drawArc(QRectF(18, 12, 12, 16), -60 * 16, 120 * 16);
        painter.drawArc(QRectF(18, 6, 20, 28), -60 * 16, 120 * 16);
    });
}

// Per look a row of call buttons: off, on, a momentary one held down, and one without blur.
bool callButtons(const QString& folder, foundation::VirtualClock& clock) {
    const auto& player = velkaro::ScenePlayer::sharedPlayer();
    // The player is shared by the whole process, so its look is remembered here and put back at
    // the end; otherwise a picture drawn later would inherit the last look of the loop.
    const velkaro::Appearance before = player->appearance();
    auto root = make<View>(Rect({0, 0}, screen));
    root->addSubview(backdrop(velkaro::gaussianBlurred(wallpaper(), 30)));
    // Top of the current row of buttons. Rows fall at 60, 210, 360, 510 and 660, so the last ends
    // at 738, inside the 844-point screen; a sixth look would not fit.
    double y = 60;
    for (auto look : {velkaro::Appearance::os14, velkaro::Appearance::os15, velkaro::Appearance::os16,
                      velkaro::Appearance::os26, velkaro::Appearance::os27}) {
        // The qualified name calls the base class's version directly, whatever ScenePlayer may
        // define under the same name.
        player->CuePlayer::setAppearance(look);
        auto caption = make<Label>();
        caption->setText(QStringLiteral("look %1").arg(velkaro::appearanceRawValue(look)));
        caption->setTextColor(Color::whiteColor());
        caption->setFrame(Rect(20, y - 26, 200, 22));
        root->addSubview(caption);
        for (int column = 0; column < 4; ++column) {
            auto button = make<velkaro::CallSceneButton>(velkaro::KitLook(look));
            root->addSubview(button);
            // The columns start at 20, 112, 204 and 296, and the last button ends at 374 of the
            // 390 points.
            button->setFrame(Rect(20 + column * 92, y, 78, 78));
            // Columns 0 to 2 use the blur and column 3 does not; column 2 alone is momentary
            // rather than a toggle.
            button->useBlurView = column < 3;
            button->isToggleButton = column != 2;
            // This look takes its plate and its pressed plate from bundled pictures, handed over
            // before the background is set up.
            if (look == velkaro::Appearance::os27) {
                button->os27PlateView->setImage(Image(velkaro::KitAssets::image(QStringLiteral("call_button_bg_os27")), 3));
                button->setOS27PressImage(Image(velkaro::KitAssets::image(QStringLiteral("call_button_bg_tap_os27")), 3));
            }
            // From os26 on the screens hand the button template icons that take its tint.
            if (velkaro::lookAtLeast(look, velkaro::Appearance::os26)) button->setTemplateIcon(speakerIcon());
            else button->renderIconImages(speakerIcon());
            // Follows the choice of blur, toggle, plate and icon, so that all of them are settled
            // when the background is made. The states below are applied to the finished button.
            button->setUpBackground();
            if (column == 1) button->setButtonSelected(true, false);
            // Only the touch-down is sent. With no matching touch-up the button stays held while
            // the picture is taken.
            if (column == 2) button->sendActions(ControlEventTouchDown);
            // In the os27 row the button without blur is shown pressed, so that row differs from
            // the others in its last column.
            if (column == 3 && look == velkaro::Appearance::os27) button->setOS27Pressed(true, 1.05);
        }
        y += 150;
    }
    root->layoutIfNeeded();
    clock.advance(1);
    // Kept in a variable instead of returned at once, because the look has to be restored after
    // the picture is drawn and before leaving.
    const bool written = save(root, folder, "call-buttons");
    player->CuePlayer::setAppearance(before);
    return written;
}

// The audio route list in its popover above a speaker button, before and from os16, on the grey
// panel the call screen configures.
bool audioRoutes(const QString& folder, foundation::VirtualClock& clock) {
    const auto& player = velkaro::ScenePlayer::sharedPlayer();
    const velkaro::Appearance before = player->appearance();
    bool written = true;
    // One look from each side of the change at os16. Each pass builds its own stage, so nothing of
    // the first list shows in the second picture.
    for (auto look : {velkaro::Appearance::os15, velkaro::Appearance::os16}) {
        player->CuePlayer::setAppearance(look);
        auto [root, presenter, button] = popoverStage({60, 620});
        // A reference to the shared configuration, not a copy: what is set here applies to
        // popovers everywhere until it is restored at the end of the pass.
        auto& configuration = *velkaro::PopoverConfiguration::shared();
        configuration.backgroundColor = Color::white(0.2);
        // A size of zero leaves the panel without a visible arrow, although a direction is still
        // set below to place it above the button.
        configuration.arrowSize = {0, 0};
        configuration.cornerRadius = 10;
        auto list = make<velkaro::AudioOutputTableViewController>();
        list->setUpTableView(velkaro::KitLook(look));
        list->view()->setBackgroundColor(Color::clear());
        list->view()->setClipsToBounds(true);
        // The three routes differ in name and in one flag, set for the Speaker entry alone; they
        // share the same glyph.
        list->items = {{QStringLiteral("iPhone"), speakerIcon(), false, {}},
                       {QStringLiteral("Speaker"), speakerIcon(), true, {}},
                       {QStringLiteral("AirPods Pro"), speakerIcon(), false, {}}};
        // Does nothing, as no row is tapped in a still picture.
        list->didSelect = [](const IndexPath&, const velkaro::AudioOutputItem&) {};
        auto presentation = velkaro::Popover(list).popoverPresentationController();
        presentation->setSourceView(button);
        presentation->setSourceRect({0, 0, 60, 60});
        presentation->setArrowDirection(velkaro::PopoverArrowDirection::Down);
        // The list is asked for its size only after its look and items are set; asked earlier, it
        // could not take these rows into account.
        list->setPreferredContentSize(list->presentedContentSize());
        presenter->present(list, true);
        clock.advance(1);
        written &= save(root, folder, QStringLiteral("audio-routes-os%1").arg(velkaro::appearanceRawValue(look)));
        // Done after the picture is saved, so the panel is drawn with the grey settings and the
        // next pass starts from the defaults.
        configuration.restoreDefalut();
    }
    player->CuePlayer::setAppearance(before);
    return written;
}

// A caller name too long for its line, two seconds into its scroll, over one that fits.
bool marquee(const QString& folder, foundation::VirtualClock& clock) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::white(0.15));
    double y = 100;
    // The short name comes first, at 100 points, and the long one 60 below it. Both labels get the
    // same font, width and alignment, so the difference in the picture comes from the text alone.
    for (const QString& text : {QStringLiteral("Mom"), QStringLiteral("Doctor Annabel Featherstonehaugh-Whitcombe (mobile)")}) {
        auto label = make<velkaro::MarqueeLabel>();
        label->setFrame(Rect(45, y, 300, 40));
        label->setFont(Font::systemFont(30));
        label->setTextColor(Color::whiteColor());
        label->setTextAlignment(TextAlignment::Center);
        label->setText(text);
        root->addSubview(label);
        y += 60;
    }
    // Layout comes before the clock moves, so the labels have their final widths when the two
    // seconds begin to count.
    root->layoutIfNeeded();
    clock.advance(2);
    return save(root, folder, "marquee-label");
}

bool roundViews(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::white(0.95));
    double x = 20;
    for (double size : {40.0, 60.0, 90.0}) {
        auto circle = make<velkaro::CircleImageView>(Rect(x, 80, size, size));
        circle->setImage(wallpaper());
        root->addSubview(circle);
        // Places each circle 20 points after the last: with sizes 40, 60 and 90 they start at 20,
        // 80 and 160.
        x += size + 20;
    }
    // A frame that is not square, to show what the view does with 160 × 60 points.
    auto wide = make<velkaro::CircleImageView>(Rect(20, 200, 160, 60));
    wide->setImage(wallpaper());
    root->addSubview(wide);
    auto badge = make<velkaro::RoundLabel>();
    badge->setText("12");
    badge->setTextAlignment(TextAlignment::Center);
    badge->setTextColor(Color::whiteColor());
    badge->setBackgroundColor(Color(1, 0.23, 0.19));
    badge->setFrame(Rect(220, 210, 40, 24));
    root->addSubview(badge);
    root->layoutIfNeeded();
    return save(root, folder, "round-views");
}

bool blurredWallpaper(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    // The 64 here is repeated in the file name; change both together.
    root->addSubview(backdrop(velkaro::gaussianBlurred(wallpaper(), 64)));
    return save(root, folder, "wallpaper-blur-64");
}

// Small heading shared by several of the pictures. The text is black unless told otherwise, so
// callers on a dark ground pass white.
std::shared_ptr<Label> caption(const QString& text, const Rect& frame, const Color& color = Color::black()) {
    auto label = make<Label>();
    label->setText(text);
    label->setFont(Font::systemFont(13, FontWeight::Semibold));
    label->setTextColor(color);
    label->setFrame(frame);
    return label;
}

// The audio message's expand label and a voicemail line: detected links, a highlighted run, a
// struck-out run and two-line tail truncation.
bool labels(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::whiteColor());
    auto detected = make<velkaro::NantesLabel>(Rect(20, 80, 350, 80));
    detected->setFont(Font::systemFont(17));
    detected->setNumberOfLines(0);
    // Set before the text, so the style is in place when links are found in it.
    detected->linkAttributes = TextAttributes{.foregroundColor = Color::systemBlue(), .underlineStyle = UnderlineStyle::Single};
    // Holds three things to detect: a phone number, a web address and a street address. The wait
    // at the end of this function counts on exactly these three.
    detected->setText("Call me back at 030 1234567 or look at www.example.com before 221 Baker Street, London.");
    root->addSubview(caption("Detected links", Rect(20, 56, 350, 20)));
    root->addSubview(detected);

    auto styled = make<velkaro::NantesLabel>(Rect(20, 210, 350, 60));
    // Zero turns detection off for this label, so its look comes from the attributes below alone.
    styled->setEnabledTextCheckingTypes(0);
    styled->setNumberOfLines(0);
    AttributedString text("Transcription: please bring the old keys tomorrow",
                          {.font = Font::systemFont(17), .foregroundColor = Color::black()});
    // Ranges are start and length. "Transcription: " takes characters 0 to 14, so {15, 6} is
    // "please"; the fill, its corner radius and its padding must share that range to form one box.
    text.setCustomAttribute({15, 6}, velkaro::nantes_attribute::backgroundFillColor, QVariant::fromValue(Color(1, 0.85, 0.2)));
    text.setCustomAttribute({15, 6}, velkaro::nantes_attribute::backgroundCornerRadius, 4.0);
    text.setCustomAttribute({15, 6}, velkaro::nantes_attribute::backgroundFillPadding, QVariant::fromValue(EdgeInsets{1, 3, 1, 3}));
    // {32, 3} is the word "old". Both ranges have to be counted again when the sentence changes.
    text.setCustomAttribute({32, 3}, velkaro::nantes_attribute::strikeOut, true);
    styled->setAttributedText(text);
    root->addSubview(caption("Background box and strike-out", Rect(20, 186, 350, 20)));
    root->addSubview(styled);

    // 220 points are too narrow for the sentence in two lines, which forces the truncation this
    // picture is about.
    auto truncated = make<velkaro::NantesLabel>(Rect(20, 320, 220, 44));
    truncated->setFont(Font::systemFont(15));
    truncated->setTextColor(Color::white(0.55));
    truncated->lineSpacing = 2;
    truncated->setNumberOfLines(2);
    truncated->setText("A long voicemail transcription that does not fit into two lines of this narrow cell at all");
    root->addSubview(caption("Two lines, tail truncation", Rect(20, 296, 350, 20)));
    root->addSubview(truncated);

    // Links arrive while the event loop runs, so the loop turns it until all three are there. The
    // limit is two seconds of real time, which the virtual clock doesn't affect; when it passes,
    // the picture is saved with the links found so far.
    QDeadlineTimer deadline(2000);
    while (detected->linkModels().size() < 3 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return save(root, folder, "label-links");
}

// Audio message bubbles: a waveform from generated levels, half played, and the slide hint.
bool audioViews(const QString& folder, foundation::VirtualClock& clock) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::black());
    auto bubble = make<View>(Rect(40, 120, 250, 44));
    bubble->setBackgroundColor(Color::systemBlue());
    bubble->layer()->setCornerRadius(22);
    root->addSubview(bubble);
    velkaro::WaveformLevels levels(1);
    std::vector<float> samples;
    // The product of two sines, taken without its sign, lies between 0 and 1, so the samples stay
    // between 0.15 and 1. The first is exactly 0.15, as sin(0) is 0, and the two different speeds
    // give the uneven swell of speech.
    for (int i = 0; i < 60; ++i) samples.push_back(0.15f + 0.85f * float(std::fabs(std::sin(i * 0.37) * std::sin(i * 0.11))));
    levels.append(samples.data(), samples.size());
    auto wave = make<velkaro::WaveImageView>();
    wave->setFrame(Rect(50, 10, 180, 24));
    // Drawn at the size of the view's frame, 180 × 24, so the bars are not stretched.
    wave->setImage(velkaro::waveformImage(levels, 180, 24));
    wave->setBaseColor(Color::white(1, 0.45));
    wave->setFillColor(Color::whiteColor());
    bubble->addSubview(wave);
    auto play = make<Label>();
    play->setText(QString::fromUtf8("\u25B6"));
    play->setTextColor(Color::whiteColor());
    play->setFrame(Rect(18, 10, 24, 24));
    bubble->addSubview(play);
    // The waveform needs its final layout before its animation starts.
    root->layoutIfNeeded();
    wave->animateWithDuration(4);
    clock.advance(2);
    // Two of four seconds have passed, so the waveform stands at half. The pause holds it there:
    // the clock moves on by 0.9 for the hint below, which would otherwise carry it to 2.9 of 4
    // seconds, nearly three quarters.
    wave->pause();
    root->addSubview(caption("Waveform, half played", Rect(40, 96, 300, 20), Color::whiteColor()));

    auto hint = make<velkaro::ShimmerLabel>();
    hint->setFont(Font::systemFont(24));
    hint->setTextAlignment(TextAlignment::Center);
    hint->setText("slide to answer");
    hint->setFrame(Rect(45, 700, 300, 40));
    root->addSubview(hint);
    root->layoutIfNeeded();
    // Catches the shimmer on its way, 0.9 seconds after the hint was laid out.
    clock.advance(0.9);
    return save(root, folder, "audio-and-shimmer");
}

// A radius of 32 is half the height of 64, which turns both ends into half circles. The size
// matches the button frames in buttons, so the picture is shown unscaled.
Image capsule(const QColor& color) {
    return Image::drawn({300, 64}, 2, false, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(0, 0, 300, 64), 32, 32);
    });
}

bool buttons(const QString& folder, foundation::VirtualClock& clock) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->addSubview(backdrop(velkaro::gaussianBlurred(wallpaper(), 30)));
    // Two equal buttons, the upper one left normal and the lower one highlighted, so the two
    // pictures of the cross-fade stand one above the other.
    for (int row = 0; row < 2; ++row) {
        auto button = make<velkaro::CrossFadeImageButton>(capsule(QColor(255, 149, 0)), capsule(QColor(255, 190, 90)), QString("Snooze"));
        button->setFrame(Rect(45, 300 + row * 120, 300, 64));
        root->addSubview(button);
        if (row == 1) button->setHighlighted(true);
    }
    root->layoutIfNeeded();
    // Gives the change to the pressed picture half a second to run before the picture is taken.
    clock.advance(0.5);
    root->addSubview(caption("Snooze: normal, pressed", Rect(45, 270, 300, 20), Color::whiteColor()));
    return save(root, folder, "cross-fade-button");
}

bool blurs(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    // Lies beneath everything else, as the blur views take their effect from what is behind them.
    root->addSubview(backdrop(wallpaper()));
    auto custom = make<velkaro::CustomBlurEffectView>(30, std::nullopt, 0.8);
    custom->setFrame(Rect(20, 60, 350, 140));
    custom->layer()->setCornerRadius(20);
    // The corner radius alone would not cut the blurred content; clipping makes it follow the
    // rounded edge.
    custom->setClipsToBounds(true);
    root->addSubview(custom);
    root->addSubview(caption("Dark blur, radius 30", Rect(36, 70, 300, 20), Color::whiteColor()));

    // Rounded through its corner configuration rather than through its layer, unlike the view
    // above.
    auto adjustable = make<velkaro::VisualEffectView>();
    adjustable->setBlurRadius(20);
    adjustable->setColorTint(Color::white(0.33));
    adjustable->setColorTintAlpha(0.56);
    adjustable->setFrame(Rect(20, 220, 350, 140));
    adjustable->setCornerConfiguration(CornerConfiguration::fixed(20));
    root->addSubview(adjustable);
    root->addSubview(caption("Light blur 20, grey tint 0.56", Rect(36, 230, 300, 20)));

    // Blurs its own image and not the backdrop, so it is given the wallpaper a second time. The
    // radius is set before the image is handed over.
    auto blurredImage = make<velkaro::GaussianBlurImageView>();
    blurredImage->blurRadius = 12;
    blurredImage->setImage(wallpaper());
    blurredImage->setFrame(Rect(20, 380, 165, 200));
    blurredImage->setClipsToBounds(true);
    root->addSubview(blurredImage);

    auto gradient = make<velkaro::GradientView2>(Rect(205, 380, 165, 200));
    gradient->setTopColor(Color(1, 0.3, 0.3));
    gradient->setBottomColor(Color(0.2, 0.4, 1));
    root->addSubview(gradient);
    // Gets no colours, so it shows the gradient the class has by default, next to the one with
    // colours set above.
    auto plain = make<velkaro::GradientView>(Rect(20, 600, 350, 60));
    root->addSubview(plain);
    root->addSubview(caption("Title bar gradient", Rect(36, 620, 300, 20)));

    auto glass = velkaro::makeGlassEffectView(velkaro::Appearance::os26);
    glass->setFrame(Rect(20, 690, 350, 60));
    glass->setCornerConfiguration(CornerConfiguration::capsuleShape());
    root->addSubview(glass);
    root->layoutIfNeeded();
    return save(root, folder, "blur-views");
}

bool contacts(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::whiteColor());
    // One name for each case of forming initials: two words, a single lower-case word, a title in
    // front, an accented first letter, and a phone number with no letters at all.
    const QStringList names{"Anna Bauer", "anna", "Dr. Emil Strauss", "\u00C9mile Zola", "+49 170 1234"};
    // The second value of a look is its dark mode. os26 appears twice, with that value alone
    // changed, so its light and dark pictures can be compared.
    const std::vector<std::pair<velkaro::KitLook, QString>> looks{
        {{velkaro::Appearance::os14, false, false}, "os14"},
        {{velkaro::Appearance::os17, false, false}, "os17"},
        {{velkaro::Appearance::os26, false, false}, "os26"},
        {{velkaro::Appearance::os26, true, false}, "os26 dark"}};
    double y = 60;
    // Each look gets a band of its own at 60, 170, 280 and 390. The last band ends at 470, above
    // the large picture at 520; one more look would reach into it.
    for (const auto& [look, title] : looks) {
        auto band = make<View>(Rect(0, y - 10, screen.width, 90));
        // Black for the dark look, and the heading turns white with it to stay readable.
        band->setBackgroundColor(look.dark() ? Color::black() : Color::whiteColor());
        root->addSubview(band);
        root->addSubview(caption(title, Rect(20, y - 6, 200, 16), look.dark() ? Color::whiteColor() : Color::black()));
        double x = 20;
        for (const QString& name : names) {
            const QString initials = velkaro::contactInitials(name);
            auto picture = make<ImageView>(velkaro::makeContactInitialsImage(std::nullopt, std::nullopt, initials, 3, look));
            picture->setFrame(Rect(x, y + 14, 56, 56));
            root->addSubview(picture);
            // Five pictures 56 wide in steps of 70 start at 20 and end at 356, which just leaves a
            // margin; a sixth name would run off the screen.
            x += 70;
        }
        y += 110;
    }
    // Passes a font of its own, while the small pictures pass none and leave the choice to the
    // function.
    auto big = make<ImageView>(velkaro::makeContactInitialsImage(std::nullopt, Font::systemFont(190, FontWeight::Medium), "AB", 10,
                                                                  {velkaro::Appearance::os26, false, false}));
    big->setFrame(Rect(95, 520, 200, 200));
    root->addSubview(big);
    return save(root, folder, "contact-pictures");
}

bool popoverList(const QString& folder, foundation::VirtualClock& clock) {
    // The button is near the top here, so the popover hangs below it and its arrow points up.
    auto [root, presenter, button] = popoverStage({300, 100});
    // Mixes the two kinds of row, title only and icon with title, with titles of different
    // lengths.
    auto list = make<velkaro::PopoverTableViewController>(std::vector<std::shared_ptr<const velkaro::PopoverCellConfiguration>>{
        std::make_shared<velkaro::PureTitleModel>("Copy"), std::make_shared<velkaro::PureTitleModel>("Forward"),
        std::make_shared<velkaro::NormalModel>("icon_user_unknown", "Share Contact"),
        std::make_shared<velkaro::PureTitleModel>("Delete Conversation")});
    list->selectedItemIndex = 1;
    velkaro::Popover popover(list);
    popover.setIsNeedPopover(true);
    auto presentation = popover.popoverPresentationController();
    presentation->setSourceView(button);
    presentation->setSourceRect({0, 0, 60, 60});
    presentation->setArrowDirection(velkaro::PopoverArrowDirection::Up);
    // The list's view is loaded before it is presented. Unlike in popovers, no preferred size is
    // set here.
    list->loadViewIfNeeded();
    presenter->present(list, true);
    clock.advance(1);
    return save(root, folder, "popover-list");
}

// The caption field of a post: its placeholder while empty and typed text after, a read-only text
// view, and a call's background video (a generated clip) filling its frame.
bool textViews(const QString& folder) {
    auto root = make<View>(Rect({0, 0}, screen));
    root->setBackgroundColor(Color::black());
    // y is the top of the field; its heading goes 22 points above. Both fields are built the same
    // way, so only the text decides whether the placeholder shows.
    const auto captionField = [&](const QString& title, double y, const QString& text) {
        root->addSubview(caption(title, Rect(20, y - 22, 350, 18), Color::whiteColor()));
        auto field = make<velkaro::UIPlaceHolderTextView>(Rect(20, y, 350, 90));
        field->setBackgroundColor(Color::white(0.12));
        field->setFont(Font::systemFont(16));
        field->setTextColor(Color::whiteColor());
        field->setPlaceHolderColor(Color::white(0.55));
        field->setPlaceHolder("Write a caption...");
        field->setText(text);
        root->addSubview(field);
    };
    // The empty braces make a null string, so setText gets no characters and the placeholder
    // stays.
    captionField("Empty: the placeholder", 60, {});
    captionField("Typed", 200, "First day at the lake \u2013 the water was colder than it looked, but worth it.\n#summer");

    root->addSubview(caption("Centred, not editable", Rect(20, 318, 350, 18), Color::whiteColor()));
    auto plain = make<TextView>(Rect(20, 340, 350, 70));
    plain->setBackgroundColor(Color::whiteColor());
    plain->setFont(Font::systemFont(15));
    plain->setTextAlignment(TextAlignment::Center);
    // Editing is switched off to show the view as plain wrapped text.
    plain->setEditable(false);
    plain->setText("A text view wraps its words over as many lines as it needs.");
    root->addSubview(plain);

    root->addSubview(caption("Background video, aspect fill", Rect(20, 438, 350, 18), Color::whiteColor()));
    auto video = make<velkaro::BackgroundVideoView>(Rect(20, 460, 350, 340));
    // A video that fills its frame while keeping its proportions can reach past the edges;
    // clipping cuts that off.
    video->setClipsToBounds(true);
    root->addSubview(video);
    // Deletes its folder, and the clip in it, when it goes out of scope. It therefore has to live
    // until the picture is saved.
    QTemporaryDir clips;
    media::testing::VideoFixture fixture;
    fixture.firstColor = QColor(40, 150, 90);
    fixture.lastColor = QColor(200, 60, 40);
    const auto clip = media::testing::makeVideoFixture(clips.filePath("CALL.MOV"), fixture);
    if (clip) {
        video->playVideo(QUrl::fromLocalFile(*clip));
        video->avMovieView()->videoPlayer()->play();
        // Decoding runs in real time, so the limit is ten real seconds and not the virtual
        // clock's.
        QDeadlineTimer deadline(10000);
        // Turns the event loop until the first frame is up; without this the frame could still be
        // empty when the picture is drawn. After the limit the picture is saved as it stands.
        while (video->avMovieView()->videoPlayer()->framesShown() == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Holds the frame so it doesn't change while the picture is being drawn.
        video->avMovieView()->videoPlayer()->pause();
    } else {
        // A clip that can't be made is reported but doesn't fail the picture, which is then saved
        // without a video; the return value tells only whether the file was written.
        QTextStream(stderr) << "text-views: no clip for the video: " << clip.error() << Qt::endl;
    }
    return save(root, folder, "text-views");
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which settles the display platform when it is
    // built.
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: uikit-gallery OUTDIR" << Qt::endl;
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result isn't looked at here: when the folder can't be made, the saves into it fail,
    // print their reasons and lead to exit code 1.
    QDir().mkpath(folder);
    // One virtual clock serves all pictures and is in place before the first view is built. It
    // runs on from picture to picture, so each function counts time from its own start by
    // advancing it.
    foundation::ScopedVirtualClock clock;
    // A single & evaluates both sides, so every picture is tried even after a failure, where &&
    // would stop. C++ doesn't fix the order in which the sides of & run, so no function may depend
    // on another having run before it; this is why those that change shared settings put them
    // back.
    const bool written = popovers(folder, clock.clock()) & roundViews(folder) & blurredWallpaper(folder) & labels(folder) &
                         audioViews(folder, clock.clock()) & buttons(folder, clock.clock()) & blurs(folder) & contacts(folder) &
                         popoverList(folder, clock.clock()) & textViews(folder) & callButtons(folder, clock.clock()) &
                         audioRoutes(folder, clock.clock()) & marquee(folder, clock.clock());
    return written ? 0 : 1;
}
