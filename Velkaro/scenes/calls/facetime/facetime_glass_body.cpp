/*
 * Builds and drives the glass form of the call screen: a top bar with the caller's capsule and the
 * shutter, a column of four in-call buttons, and the glass on the accept and decline buttons. The
 * views mostly belong to the screen, reached through screen_, and its look picks os27 or earlier
 * measures at each step. build runs once to lay everything out; prepareStep and applyCallButtons
 * can then run again, putting pressed states back and redrawing for the current look.
 * beginConnecting and endConnecting form a pair around the connecting phase, and the held methods
 * animate presses between two exact scales.
 */
#include "Velkaro/scenes/calls/facetime/facetime_glass_body.h"

#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/scenes/calls/common/call_view_layout.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <array>
#include <tuple>

namespace velkaro {

namespace {

constexpr double glassBarHeight = 72;
constexpr double barInset = 20;
constexpr double capsulePictureSide = 36;
constexpr double os27PillWidth = 93.33;
constexpr double os27PillHeight = 41.33;
constexpr double os27ConnectingIconSide = 45.33;
constexpr double os27ConnectingIconGap = 20;
// A held os27 accept or decline button grows from 63 to 67 points, the end button from 54.67 to 67.
constexpr double callButtonPressScale = 67.0 / 63.0;
// This is 67 / 54.67 with both sides multiplied by three: 54.67 * 3 is 164 and 67 * 3 is 201, a
// factor of about 1.226.
constexpr double endButtonPressScale = 201.0 / 164.0;
constexpr double callButtonPressDuration = 0.3;
constexpr double callButtonPressDamping = 0.5;
constexpr double endButtonPressDuration = 0.15;
constexpr double connectingFade = 0.2;
constexpr double connectingIconsFadeOut = 0.3;
constexpr double nameDissolve = 0.3;
constexpr double padGlassSlideBottom = 200, padGlassShortcutsBottom = 64;
// Press and release mirror each other: a finger that slides off the button releases it, and one
// that slides back on presses it again. Each way a touch can end is in the release set, so a
// button isn't left swollen.
constexpr unsigned pressEvents = ui::ControlEventTouchDown | ui::ControlEventTouchDownRepeat | ui::ControlEventTouchDragEnter;
constexpr unsigned releaseEvents =
    ui::ControlEventTouchDragExit | ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel;
const ui::Color acceptGlassTint{0.22, 0.68, 0.3, 1};
const ui::Color declineGlassTint{0.87, 0.27, 0.26, 1};
const ui::Color systemGreen{52 / 255.0, 199 / 255.0, 89 / 255.0, 1};
const ui::Color systemOrange{1, 149 / 255.0, 0, 1};
const ui::Color systemRed{1, 59 / 255.0, 48 / 255.0, 1};
const QString micOnSymbol = QStringLiteral("microphone.fill");
const QString micOffSymbol = QStringLiteral("microphone.slash.fill");

// A glass backdrop inside a control, under its picture; it moves and fades with it.
// Tinted glass shows its colour over any picture behind it, as prominent glass does; untinted glass keeps
// its style.
std::shared_ptr<ui::GlassEffect> glassEffect(ui::GlassEffectStyle style, std::optional<ui::Color> tint) {
    // With a tint the requested style is ignored: Regular with a red tint comes out as Prominent
    // glass. Callers that need their style kept must pass no tint.
    auto effect = ui::GlassEffect::withStyle(tint ? ui::GlassEffectStyle::Prominent : style);
    if (tint) effect->setTintColor(*tint);
    return effect;
}

std::shared_ptr<ui::VisualEffectView> addGlass(const std::shared_ptr<ui::View>& control, ui::GlassEffectStyle style,
                                               std::optional<ui::Color> tint = std::nullopt) {
    auto effect = glassEffect(style, tint);
    const auto glass = ui::make<ui::VisualEffectView>(effect);
    // The glass covers the whole control, so it must refuse touches or it would take them from the
    // control it decorates.
    glass->setUserInteractionEnabled(false);
    glass->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    // Index 0 puts the glass behind the control's other subviews, so a picture or title stays
    // visible over it.
    control->insertSubview(glass, 0);
    pinEdgesToSuperview(glass);
    return glass;
}

// A picture view inside a button, at its edges and letting touches through to it.
void pinInside(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::Button>& button, std::optional<std::size_t> index) {
    // Calling this again for a view already in place does nothing, so its edge constraints aren't
    // added twice. It also means a new index has no effect once the view is inside the button.
    if (view->superview() == button) return;
    view->removeFromSuperview();
    view->setUserInteractionEnabled(false);
    if (index) {
        button->insertSubview(view, *index);
    } else {
        button->addSubview(view);
    }
    pinEdgesToSuperview(view);
}

ui::Image symbol(const QString& name, ui::FontWeight weight, double size = 22) {
    return ui::Symbol::image(name, ui::SymbolConfiguration{.pointSize = size, .weight = weight});
}

// The in-call buttons' glyphs: as built, or smaller and of the large scale on the os27 glass.
ui::Image inCallSymbol(const QString& name, ui::FontWeight weight, bool os27) {
    // The earlier look uses symbol's default of 22 points; os27 uses 15.045 points at the large
    // scale. Building, redrawing and the mic toggle all pass through here, so the glyphs keep one
    // size per look.
    if (!os27) return symbol(name, weight);
    return ui::Symbol::image(name, ui::SymbolConfiguration{.pointSize = 15.045, .weight = weight, .scale = ui::SymbolScale::Large});
}

// The name of the language's "connecting" with its first letter in capitals.
QString capitalised(const QString& text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); }

// Sets end values with no animation of its own; callButtonHeld runs it inside a spring so that
// scale and both alphas move together. One plate is at 1 while the other is at 0, which makes the
// change a cross-fade.
void showPlatePressState(ui::Button& button, ui::View& held, bool pressed, ui::View& plate, double scale) {
    button.setTransform(ui::AffineTransform::scale(scale, scale));
    held.setAlpha(pressed ? 1 : 0);
    plate.setAlpha(pressed ? 0 : 1);
}

}  // namespace

// The plates and icons exist from construction but have no superview yet. pinInside places the
// plates, and showOS27ConnectingIcons the two icons, the first time each is needed; prepareStep
// can therefore hide the icons before they were ever shown.
FaceTimeGlassBody::FaceTimeGlassBody(FaceTimeSceneViewController& screen)
    : FaceTimeBody(screen),
      declinePlateView(ui::make<ui::ImageView>()),
      declineHeldPlateView(ui::make<ui::ImageView>()),
      acceptPlateView(ui::make<ui::ImageView>()),
      acceptHeldPlateView(ui::make<ui::ImageView>()),
      os27PortraitOffView(ui::make<ui::ImageView>()),
      os27EndHeldView(ui::make<ui::ImageView>()),
      os27CenterStageOffView(ui::make<ui::ImageView>()) {}

// The order matters: the column goes in first, then the bar at index 0, behind everything already
// in the root. The shutter must be in the bar before buildCapsule runs, since the capsule's
// constraints are tied to the shutter's anchors.
void FaceTimeGlassBody::build(const std::shared_ptr<ui::View>& root) {
    buildInCallColumn(root);
    const FaceTimeLook& look = screen_.look_;
    const auto edges = ui::anchors(root);
    const auto& bar = screen_.topIconListView;
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->insertSubview(bar, 0);
    const auto barEdges = ui::anchors(bar);
    screen_.topIconTopConstraint = barEdges.top.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).top, screen_.topIconTopVisibleOffset);
    ui::LayoutConstraint::activate({screen_.topIconTopConstraint, barEdges.height.constraintEqualToConstant(glassBarHeight),
                                    barEdges.left.constraintEqualTo(edges.left, barInset), barEdges.right.constraintEqualTo(edges.right, -barInset)});

    const auto& shutterButton = screen_.shutterButton;
    // The shutter is placed inside the bar, so it fades and moves with it, and the capsule and
    // connecting icons can be aligned to it under a common ancestor.
    laidOut(bar, shutterButton);
    addGlass(shutterButton, ui::GlassEffectStyle::Clear);
    shutterButton->setUserInteractionEnabled(false);
    const auto shutter = ui::anchors(shutterButton);
    ui::LayoutConstraint::activate({shutter.width.constraintEqualToConstant(look.shutterSide), shutter.height.constraintEqualToConstant(look.shutterSide)});
    ui::LayoutConstraint::activate({shutter.top.constraintEqualTo(barEdges.top, look.metrics.isPad ? 28 : 0),
                                    shutter.right.constraintEqualTo(barEdges.right, look.os27Glass ? 4.33 : 0)});
    const double disc = look.os27Glass ? 36.33 : 46;
    shutterButton->setImage(resized(screen_.picture(QStringLiteral("facetime_shutter_disc")), false, false, disc, disc, 3), ui::ControlStateNormal);
    buildCapsule();
    // The bar starts half transparent; showOS27ConnectingIcons raises it to 1 when an answered
    // os27 call begins connecting.
    bar->setAlpha(0.5);
    screen_.topIconUserNameLabel->setFont(look.os27Glass ? ui::Font::systemFont(17, ui::FontWeight::Semibold)
                                                         : ui::Font::systemFont(18, ui::FontWeight::Bold));
    screen_.topIconUserNameLabel->setTextColor(ui::Color::whiteColor());
    screen_.topIconUserImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
}

// Video, mic, more and end at the bottom right.
void FaceTimeGlassBody::buildInCallColumn(const std::shared_ptr<ui::View>& root) {
    const auto self = screen_.self<FaceTimeSceneViewController>();
    const FaceTimeLook& look = screen_.look_;
    const auto edges = ui::anchors(root);
    const auto& column = screen_.bottomIconListStackView;
    laidOut(root, column);
    const auto stack = ui::anchors(column);
    ui::LayoutConstraint::activate({stack.right.constraintEqualTo(edges.right, -barInset), stack.bottom.constraintEqualTo(edges.bottom, look.inCallBottom)});
    // On a pad the buttons form a row, elsewhere a column. buttonColumnTop depends on this and
    // gives no top edge for the row.
    column->setAxis(look.metrics.isPad ? ui::LayoutAxis::Horizontal : ui::LayoutAxis::Vertical);
    column->setSpacing(look.inCallSpacing);
    screen_.bottomCenterBlurView->setHidden(true);

    // Each call also appends the glyph's name and weight to inCallSymbols_, so the order of the
    // calls fixes the index at which applyInCallSymbols later finds them. The lambda captures
    // locals by reference and must not outlive this method.
    const auto makeInCall = [&](const QString& name, ui::FontWeight weight, const ui::Color& tint,
                                std::optional<ui::Color> background = std::nullopt) {
        auto button = ui::make<ui::Button>();
        auto configuration = ui::ButtonConfiguration::plain();
        configuration.image = inCallSymbol(name, weight, look.os27Glass);
        configuration.baseBackgroundColor = background;
        configuration.cornerStyle = ui::ButtonConfiguration::CornerStyle::Capsule;
        button->setConfiguration(configuration);
        button->setTintColor(tint);
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(button);
        // Width and height are the same constant, so half of it as the corner radius, set below,
        // gives a circle.
        ui::LayoutConstraint::activate({own.width.constraintEqualToConstant(look.inCallButtonSide), own.height.constraintEqualToConstant(look.inCallButtonSide)});
        inCallSymbols_.push_back({name, weight});
        // Records the look the glyphs were drawn for, so that applyInCallSymbols can skip its work
        // until the look changes.
        inCallSymbolsOS27_ = look.os27Glass;
        return button;
    };
    const auto video = makeInCall(QStringLiteral("video.fill"), ui::FontWeight::Heavy, systemGreen, ui::Color::whiteColor());
    // Must stay the second call to makeInCall: toggleMic writes the mic's current glyph to index 1
    // of inCallSymbols_.
    const auto mic = makeInCall(micOnSymbol, ui::FontWeight::Semibold, systemOrange, ui::Color::whiteColor());
    // While the mic is on, the button has a white fill; toggleMic removes the fill when it goes
    // off, leaving the clear glass as its backdrop.
    addGlass(mic, ui::GlassEffectStyle::Clear);
    mic->addTarget(self, &FaceTimeSceneViewController::toggleMic, ui::ControlEventTouchUpInside, "toggleMic:");
    const auto more = makeInCall(QStringLiteral("ellipsis"), ui::FontWeight::Heavy, ui::Color::whiteColor());
    addGlass(more, ui::GlassEffectStyle::Clear);
    inCallEndButton = makeInCall(QStringLiteral("xmark"), ui::FontWeight::Heavy, ui::Color::whiteColor());
    // The tint turns the Regular style into Prominent. The view is kept because endButtonHeld
    // takes its effect away during a press and puts it back afterwards.
    inCallEndGlass_ = addGlass(inCallEndButton, ui::GlassEffectStyle::Regular, systemRed);
    inCallEndButton->addTarget(self, &FaceTimeSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
    inCallEndButton->addTarget(self, &FaceTimeSceneViewController::endButtonDidPress, pressEvents, "endButtonDidPress:");
    inCallEndButton->addTarget(self, &FaceTimeSceneViewController::endButtonDidRelease, releaseEvents, "endButtonDidRelease:");
    // Same order as the makeInCall calls above. applyInCallSymbols pairs this list with
    // inCallSymbols_ by index, so a button added or moved in one place alone would get another
    // button's glyph.
    inCallButtons = {video, mic, more, inCallEndButton};
    for (const auto& button : inCallButtons) {
        column->addArrangedSubview(button);
        button->layer()->setCornerRadius(look.inCallButtonSide / 2);
        button->setClipsToBounds(true);
    }
}

// The caller's picture, name and chevron in a glass capsule beside the shutter.
void FaceTimeGlassBody::buildCapsule() {
    const FaceTimeLook& look = screen_.look_;
    const auto bar = ui::anchors(screen_.topIconListView), shutter = ui::anchors(screen_.shutterButton);
    topIconCapsuleStack = laidOut(screen_.topIconListView, ui::make<ui::StackView>());
    addGlass(topIconCapsuleStack, ui::GlassEffectStyle::Clear);
    const auto capsule = ui::anchors(topIconCapsuleStack);
    // Tying both the top and the centre to the shutter also fixes the height: the distance from
    // top to centre is the same in both, so the capsule is exactly as tall as the shutter without
    // a height constraint.
    ui::LayoutConstraint::activate({capsule.left.constraintEqualTo(bar.left), capsule.top.constraintEqualTo(shutter.top),
                                    capsule.centerY.constraintEqualTo(shutter.centerY)});
    const double pictureSide = look.os27Glass ? 28 : capsulePictureSide;
    const auto picture = ui::anchors(screen_.topIconUserImageView);
    ui::LayoutConstraint::activate({picture.width.constraintEqualToConstant(pictureSide), picture.height.constraintEqualToConstant(pictureSide)});
    const auto spacer = [](double width) {
        auto gap = ui::make<ui::View>();
        gap->setTranslatesAutoresizingMaskIntoConstraints(false);
        ui::anchors(gap).width.constraintEqualToConstant(width)->setActive(true);
        return gap;
    };
    const auto chevron = ui::make<ui::ImageView>(screen_.picture(QStringLiteral("icon_facetime_chevron_right_os26")));
    chevron->setContentMode(ui::ContentMode::ScaleAspectFit);
    chevron->setTintColor(ui::Color::white(1, 0.8));
    chevron->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(chevron).width.constraintEqualToConstant(8), ui::anchors(chevron).height.constraintEqualToConstant(18)});
    // The empty spacers at both ends give the capsule its side padding. The first has no width,
    // but the custom spacing set after it pushes the picture in from the edge.
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             spacer(0), screen_.topIconUserImageView, screen_.topIconUserNameLabel, chevron, spacer(6)}) {
        topIconCapsuleStack->addArrangedSubview(part);
    }
    topIconCapsuleStack->setAlignment(ui::StackViewAlignment::Center);
    // Entry i is the gap after arranged view i, so five views take four gaps. On os27 the leading
    // padding is 0 + 9 = 9 and the trailing one 4 + 6 = 10; before it they are 0 + 8 = 8 and 8 + 6
    // = 14.
    const std::vector<double> spacing = look.os27Glass ? std::vector<double>{9, 10, 5.67, 4} : std::vector<double>{8, 8, 8, 8};
    const auto arranged = topIconCapsuleStack->arrangedSubviews();
    for (std::size_t index = 0; index < spacing.size() && index < arranged.size(); ++index) {
        topIconCapsuleStack->setCustomSpacing(spacing[index], arranged[index]);
    }
}

// Puts the body back to rest: icons hidden, end button unpressed, glyphs matching the look.
// Clearing the flag keeps endConnecting from fading icons that the new step hasn't shown.
void FaceTimeGlassBody::prepareStep() {
    for (const auto& icon : {os27PortraitOffView, os27CenterStageOffView}) icon->setHidden(true);
    applyEndButtonHeldPlate();
    applyInCallSymbols();
    showedConnectingIcons_ = false;
}

// Glass capsules: tinted on os26, clear on their plates from os27 on.
void FaceTimeGlassBody::applyCallButtons() {
    const FaceTimeLook& look = screen_.look_;
    if (look.metrics.isPad) {
        setConstant(screen_.ringing().slideBottomConstraint, padGlassSlideBottom);
        setConstant(screen_.ringing().remindMeBottomSpaceConstraint, padGlassShortcutsBottom);
    }
    const auto& acceptButton = screen_.ringing().acceptButton;
    const auto& declineButton = screen_.ringing().declineButton;
    // Both buttons go through the same steps, so the tuple holds what differs. The symbol name and
    // tint matter before os27; from then on the look's pictures and untinted glass replace them.
    for (const auto& [button, symbolName, tint] : {std::tuple{acceptButton, QStringLiteral("video.fill"), acceptGlassTint},
                                                   std::tuple{declineButton, QStringLiteral("xmark"), declineGlassTint}}) {
        // Ends any leftover swelling. callButtonHeld compares against this scale, and a button
        // left at the pressed scale would ignore its next press.
        button->setTransform({});
        auto configuration = ui::ButtonConfiguration::plain();
        // The os27 pictures are drawn as templates, so they take the white tint set below instead
        // of their own colours.
        configuration.image = look.os27Glass ? screen_.picture(button == acceptButton ? QStringLiteral("facetime_accept_icon_os27")
                                                                                     : QStringLiteral("facetime_decline_icon_os27"))
                                                   .withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate)
                                             : symbol(symbolName, ui::FontWeight::Heavy, button == acceptButton ? 22 : 24);
        button->setConfiguration(configuration);
        button->setTintColor(ui::Color::whiteColor());
        if (const auto glass = screen_.ringing().glassBackdrop(*button)) {
            // A new effect is set on every call, in both branches, so changing the look in either
            // direction replaces the old glass.
            glass->setEffect(look.os27Glass ? glassEffect(ui::GlassEffectStyle::Clear, std::nullopt) : glassEffect(ui::GlassEffectStyle::Regular, tint));
        }
    }
    // Runs after the configuration is set, and for either look: before os27 the same call empties
    // and hides the plates.
    installButtonPlates(*acceptButton, acceptPlateView, acceptHeldPlateView, QStringLiteral("facetime_accept_bg_os27"));
    installButtonPlates(*declineButton, declinePlateView, declineHeldPlateView, QStringLiteral("facetime_decline_bg_os27"));
    const auto self = screen_.self<FaceTimeSceneViewController>();
    for (const auto& button : {acceptButton, declineButton}) {
        // The os27 buttons swell instead of darkening.
        if (const auto overlay = screen_.ringing().pressOverlay(*button)) overlay->setAlpha(look.os27Glass ? 0 : 1);
        // This method can run many times on the same buttons. The check finds the handlers by the
        // name they were registered under, so that string must match the one passed below or they
        // would be registered again.
        if (button->actionsForTarget(self, ui::ControlEventTouchDown).contains(QStringLiteral("callButtonDidPress:"))) continue;
        button->addTarget(self, &FaceTimeSceneViewController::callButtonDidPress, pressEvents, QStringLiteral("callButtonDidPress:"));
        button->addTarget(self, &FaceTimeSceneViewController::callButtonDidRelease, releaseEvents, QStringLiteral("callButtonDidRelease:"));
    }
}

// Behind an accept or decline button its plate and, swapped in while held, the held plate; os27 only.
void FaceTimeGlassBody::installButtonPlates(ui::Button& button, const std::shared_ptr<ui::ImageView>& plate,
                                            const std::shared_ptr<ui::ImageView>& held, const QString& name) {
    const bool os27 = screen_.look_.os27Glass;
    // pinInside compares the superview with a shared pointer and inserts through it, so the
    // reference is turned back into its owning pointer. The button must already be owned by one.
    const auto owner = std::static_pointer_cast<ui::Button>(button.shared_from_this());
    // The held picture's name is derived from the plate's: facetime_accept_bg_os27 becomes
    // facetime_accept_bg_tap_os27. A plate name without _os27 would give both views the same
    // picture.
    const std::pair<std::shared_ptr<ui::ImageView>, QString> entries[] = {{plate, name},
                                                                          {held, QString(name).replace(QStringLiteral("_os27"), QStringLiteral("_tap_os27"))}};
    for (std::size_t position = 0; position < std::size(entries); ++position) {
        const auto& [view, picture] = entries[position];
        // The position is the subview index: the plate goes to the very back and the held plate
        // directly over it, both under the button's picture.
        pinInside(view, owner, position);
        view->setImage(os27 ? screen_.picture(picture) : ui::Image());
        view->setHidden(!os27);
    }
    // Returns to the unpressed pair, in case a press was under way when the look was applied
    // again.
    plate->setAlpha(1);
    held->setAlpha(0);
}

void FaceTimeGlassBody::callButtonHeld(ui::Control& sender, bool highlighted) {
    if (!screen_.look_.os27Glass) return;
    // Any sender other than the accept button is taken for the decline button, so this must be
    // called for those two alone.
    const bool accept = &sender == screen_.ringing().acceptButton.get();
    const auto button = accept ? screen_.ringing().acceptButton : screen_.ringing().declineButton;
    const auto plate = accept ? acceptPlateView : declinePlateView;
    const auto held = accept ? acceptHeldPlateView : declineHeldPlateView;
    const double scale = highlighted ? callButtonPressScale : 1;
    // The transform's a is the horizontal scale. The exact comparison works because the scale
    // comes from the same constants each time; it lets a repeated event, such as a touch-down
    // repeat after a touch-down, pass without restarting the spring.
    if (button->transform().a == scale) return;
    // A release during the press starts from the scale reached so far, and touches still arrive
    // while the button moves. The views are captured as shared pointers, so they stay alive for
    // the block.
    ui::View::animateWithSpring(callButtonPressDuration, 0, callButtonPressDamping, 0,
                                ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                                [button, held, plate, highlighted, scale] { showPlatePressState(*button, *held, highlighted, *plate, scale); });
}

// The end button's held plate: placed once, filled from os27 on; the glass it drops while held.
void FaceTimeGlassBody::applyEndButtonHeldPlate() {
    // Without a built column there is no end button, and nothing to reset.
    if (!inCallEndButton) return;
    // With no index the plate is added in front of the button's existing subviews, so at full
    // alpha it covers the glyph as well as the glass.
    pinInside(os27EndHeldView, inCallEndButton, std::nullopt);
    os27EndHeldView->setImage(screen_.look_.os27Glass ? screen_.picture(QStringLiteral("facetime_end_tap_os27")) : ui::Image());
    os27EndHeldView->setAlpha(0);
    inCallEndButton->setTransform({});
    if (!inCallEndGlass_) return;
    // A press cut short by the step's end left the glass off.
    if (inCallEndGlassEffect_) inCallEndGlass_->setEffect(inCallEndGlassEffect_);
    // Read after the restore above, never before: with the glass off, effect would be null, and
    // saving that would make each later release leave the button bare.
    inCallEndGlassEffect_ = inCallEndGlass_->effect();
}

void FaceTimeGlassBody::endButtonHeld(bool highlighted) {
    if (!screen_.look_.os27Glass || !inCallEndButton) return;
    const double scale = highlighted ? endButtonPressScale : 1;
    if (inCallEndButton->transform().a == scale) return;
    const auto button = inCallEndButton;
    const auto held = os27EndHeldView;
    const auto glass = inCallEndGlass_;
    const auto effect = inCallEndGlassEffect_;
    // Unlike the accept and decline buttons this one eases out without a spring. The held plate
    // comes in as the glass effect goes, and the release reverses both with the saved effect.
    ui::View::animate(endButtonPressDuration, 0,
                      ui::AnimationOptionCurveEaseOut | ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionAllowUserInteraction,
                      [button, held, glass, effect, highlighted, scale] {
                          button->setTransform(ui::AffineTransform::scale(scale, scale));
                          held->setAlpha(highlighted ? 1 : 0);
                          if (glass) glass->setEffect(highlighted ? nullptr : effect);
                      });
}

void FaceTimeGlassBody::applyInCallSymbols() {
    const bool os27 = screen_.look_.os27Glass;
    // Drawing a symbol is dear: the glyphs are drawn again only for another look.
    if (inCallSymbolsOS27_ == os27) return;
    inCallSymbolsOS27_ = os27;
    // Uses the stored names rather than the built ones, so a muted mic keeps its slashed glyph
    // through a change of look. The two bounds keep the pairing within the shorter list.
    for (std::size_t index = 0; index < inCallButtons.size() && index < inCallSymbols_.size(); ++index) {
        const auto& button = inCallButtons[index];
        auto configuration = button->configuration();
        // A button without a configuration is passed over and the rest are still redrawn.
        if (!configuration) continue;
        configuration->image = inCallSymbol(inCallSymbols_[index].first, inCallSymbols_[index].second, os27);
        button->setConfiguration(*configuration);
    }
}

void FaceTimeGlassBody::toggleMic(ui::Control& sender) {
    // The state flips before the sender is checked, so it changes even when the sender isn't a
    // button and no picture can be updated.
    isMicOn = !isMicOn;
    auto* button = dynamic_cast<ui::Button*>(&sender);
    if (!button) return;
    if (auto configuration = button->configuration()) {
        // Stores the new glyph for the next redraw; otherwise applyInCallSymbols would bring back
        // the previous one after a change of look. The line below draws it now, in the same weight
        // as build used.
        if (inCallSymbols_.size() > 1) inCallSymbols_[1].first = isMicOn ? micOnSymbol : micOffSymbol;
        configuration->image = inCallSymbol(isMicOn ? micOnSymbol : micOffSymbol, ui::FontWeight::Semibold, screen_.look_.os27Glass);
        configuration->baseBackgroundColor = isMicOn ? std::optional(ui::Color::whiteColor()) : std::nullopt;
        button->setConfiguration(*configuration);
    }
    button->setTintColor(isMicOn ? systemOrange : systemRed);
}

// Connecting, the column shows; an answered call marks the shutter's place with the FaceTime mark, or
// from os27 on shows its connecting icons.
void FaceTimeGlassBody::beginConnecting(bool animated) {
    screen_.bottomIconListStackView->setAlpha(1);
    // Without animation the column is all that changes: no mark and no icons are made, and a
    // following endConnecting finds nothing new to remove.
    if (!animated) return;
    if (screen_.look_.os27Glass) {
        showOS27ConnectingIcons();
        return;
    }
    // The mark lies in the screen's view, not in the bar, so the bar's alpha doesn't affect it.
    // Holding it in connectingMark_ also tells endConnecting which of the two forms was shown.
    connectingMark_ = laidOut(screen_.view(), ui::make<ui::ImageView>(screen_.picture(QStringLiteral("button_facetime_f_os26"))));
    const auto shutter = ui::anchors(screen_.shutterButton);
    ui::LayoutConstraint::activate({ui::anchors(connectingMark_).centerX.constraintEqualTo(shutter.centerX),
                                    ui::anchors(connectingMark_).centerY.constraintEqualTo(shutter.centerY)});
}

void FaceTimeGlassBody::endConnecting() {
    // The mark is made anew for each connection, so it is torn down here with its constraints; the
    // os27 icons stay in the bar and are merely faded and hidden for reuse.
    if (connectingMark_) {
        removeAllConstraints(*connectingMark_);
        connectingMark_->removeFromSuperview();
        connectingMark_.reset();
    } else if (showedConnectingIcons_) {
        hideOS27ConnectingIcons();
    }
}

// While the os27 call connects: "Connecting..." in the capsule, the bar over the camera picture, and the
// portrait and centre-stage icons, off, where the shutter will be.
void FaceTimeGlassBody::showOS27ConnectingIcons() {
    showedConnectingIcons_ = true;
    const auto& barView = screen_.topIconListView;
    // The capsule's name label is borrowed for the status text; hideOS27ConnectingIcons puts the
    // caller's name back.
    screen_.topIconUserNameLabel->setText(capitalised(screen_.screenLook().language().connecting()));
    barView->setAlpha(1);
    // Transparent rather than removed: the shutter keeps its place in the layout, and the icons
    // and the capsule are still aligned to it.
    screen_.shutterButton->setAlpha(0);
    const auto& root = screen_.view();
    std::shared_ptr<ui::View> frontmost;
    // Subviews run from back to front, so the last match is the frontmost of the two. build put
    // the bar at the very back, where the camera picture would cover it; it now goes just above
    // that match. With neither present it stays where it is.
    for (const auto& subview : root->subviews()) {
        if (subview == screen_.cameraPicture() || subview == screen_.backdrop.backing) frontmost = subview;
    }
    if (frontmost) root->insertSubviewAbove(barView, frontmost);
    const auto bar = ui::anchors(barView), shutter = ui::anchors(screen_.shutterButton);
    // Centre stage comes first because the portrait icon is tied to its left edge and needs it in
    // the bar already. From the bar's right edge the pair takes 45.33 + 20 + 45.33 = 110.66
    // points.
    for (const auto& [icon, name] : {std::pair{os27CenterStageOffView, QStringLiteral("facetime_centerstage_off_os27")},
                                     std::pair{os27PortraitOffView, QStringLiteral("facetime_portrait_off_os27")}}) {
        // Placement and constraints are made once; later connections just refresh the picture and
        // undo the hiding and fading of the last one.
        if (!icon->superview()) {
            laidOut(barView, icon);
            const auto own = ui::anchors(icon);
            ui::LayoutConstraint::activate({own.width.constraintEqualToConstant(os27ConnectingIconSide),
                                            own.height.constraintEqualToConstant(os27ConnectingIconSide),
                                            own.centerY.constraintEqualTo(shutter.centerY),
                                            icon == os27CenterStageOffView
                                                ? own.right.constraintEqualTo(bar.right)
                                                : own.right.constraintEqualTo(ui::anchors(os27CenterStageOffView).left, -os27ConnectingIconGap)});
        }
        icon->setImage(screen_.picture(name));
        icon->setHidden(false);
        icon->setAlpha(1);
    }
    const auto callerLines = screen_.callerLines();
    ui::View::animate(connectingFade, [callerLines] {
        for (const auto& part : callerLines) part->setAlpha(0);
    });
}

void FaceTimeGlassBody::hideOS27ConnectingIcons() {
    const std::array icons{os27PortraitOffView, os27CenterStageOffView};
    // The icons are hidden after the fade, whether or not it finished, through a weak reference to
    // the screen. The array is copied into both blocks, which keeps the icons alive until then.
    ui::View::animate(connectingIconsFadeOut, [icons] {
        for (const auto& icon : icons) icon->setAlpha(0);
    }, foundation::guard(screen_.weakSelf<FaceTimeSceneViewController>(), [icons](FaceTimeSceneViewController&, bool) {
        for (const auto& icon : icons) icon->setHidden(true);
    }));
    // The text is swapped inside the transition, so "Connecting" dissolves into the name. A caller
    // without a name leaves the label empty.
    ui::View::transition(screen_.topIconUserNameLabel, nameDissolve, ui::AnimationOptionTransitionCrossDissolve,
                         [&screen = screen_] { screen.topIconUserNameLabel->setText(screen.callerNameText.value_or(QString())); });
}

void FaceTimeGlassBody::layoutFlipButton(bool full, const ui::Rect& picture) {
    // The pad and the looks before os27 keep the base class's layout. The flag is inverted on the
    // way, since the pill belongs to the picture when it isn't full.
    if (screen_.look_.os27Glass && !screen_.look_.metrics.isPad) {
        layoutOS27FlipButton(!full, picture);
        return;
    }
    FaceTimeBody::layoutFlipButton(full, picture);
}

// The os27 flip button: a round button over the full picture, a pill centred low in the corner picture.
void FaceTimeGlassBody::layoutOS27FlipButton(bool isPill, const ui::Rect& rect) {
    auto& screen = screen_;
    // Made on the first call, not yet active, and reused afterwards; a new constraint on each
    // layout would pile up on the button.
    if (!screen.bottomLeftEffectButtonPillHeight) {
        screen.bottomLeftEffectButtonPillHeight = ui::anchors(screen.bottomLeftEffectButton).height.constraintEqualToConstant(os27PillHeight);
    }
    // The pill is centred by its left offset: in a picture 120 points wide it is (120 - 93.33) *
    // 0.5, about 13.3. The round button stays 20 from the left whatever the picture's size.
    setConstant(screen.bottomLeftEffectButtonXOffset, isPill ? (rect.width() - os27PillWidth) * 0.5 : 20);
    setConstant(screen.bottomLeftEffectButtonYOffset, isPill ? -11.67 : -33.67);
    setConstant(screen.bottomLeftWidth, isPill ? os27PillWidth : 45.33);
    // The ratio and the fixed height take turns. The pill is 93.33 by 41.33, so its height is set
    // directly and the ratio switched off first; the round button gets its height from its width
    // of 45.33 through the ratio.
    if (screen.bottomLeftEffectButtonRatio) screen.bottomLeftEffectButtonRatio->setActive(!isPill);
    screen.bottomLeftEffectButtonPillHeight->setActive(isPill);
    screen.bottomLeftEffectButton->setImage(
        screen.picture(isPill ? QStringLiteral("facetime_flip_pill_os27") : QStringLiteral("facetime_flip_icon_os27")), ui::ControlStateNormal);
}

std::optional<double> FaceTimeGlassBody::buttonColumnTop() const {
    const auto& column = screen_.bottomIconListStackView;
    // No value on a pad, where the buttons form a row, nor before layout has given the column a
    // height, when its frame would report a meaningless top.
    if (screen_.look_.metrics.isPad || column->frame().height() <= 0) return std::nullopt;
    return column->frame().minY();
}

}  // namespace velkaro
