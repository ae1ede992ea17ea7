/*
 * Builds the top bar, the bottom panel and the shutter that the classic forms of FaceTime share,
 * and gives their buttons pictures. The build step lays out the bar's frame and asks the form,
 * through virtual methods, for the blur, the cells and the name area; the lower controls follow in
 * a call of their own. Views shared by the forms belong to the screen, while the bar's row and its
 * buttons belong to this body. Constraints are gathered in a list and activated once the views
 * they join are in place.
 */
#include "Velkaro/scenes/calls/facetime/facetime_classic_body.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/calls/common/call_view_layout.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <utility>

namespace velkaro {

namespace {

constexpr double barInset = 20;
constexpr double classicBarInset = 8;
constexpr double notchInvisibleOffset = 48;
constexpr double plainPhoneVisibleOffset = 24;
constexpr double panelButtonLift = 20;
constexpr double shutterClassicSide = 54;
constexpr double padPanelWidth = 360;
constexpr double padPanelHeight = 160;
// A divisor of the root's height, not a fraction of it.
constexpr double phonePanelShare = 3.5;
const ui::Color endButtonRed{0.99, 0.3, 0.25, 1};

}  // namespace

// The buttons exist from construction on, without a place in any view, so that cells() and
// placeNameArea of a form can name them. A button the form leaves out simply stays unplaced.
FaceTimeClassicBody::FaceTimeClassicBody(FaceTimeSceneViewController& screen)
    : FaceTimeBody(screen),
      topIconListStackView(ui::make<ui::StackView>()),
      topIconEndButton(ui::make<RoundButton>()),
      topIconMessageButton(ui::make<RoundButton>()),
      topIconVolumeButton(ui::make<RoundButton>()),
      topIconMicButton(ui::make<RoundButton>()),
      topIconVideoButton(ui::make<RoundButton>()),
      topIconScreenButton(ui::make<RoundButton>()),
      topIconEndButton2(ui::make<ui::Button>()) {}

// The bar: at the top of a phone, at the bottom left of an iPad; its row of cells and the name area.
void FaceTimeClassicBody::build(const std::shared_ptr<ui::View>& root) {
    const auto self = screen_.self<FaceTimeSceneViewController>();
    const FaceTimeLook& look = screen_.look_;
    const auto& barView = screen_.topIconListView;
    laidOut(root, barView);
    const auto bar = ui::anchors(barView), edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The list is passed on to buildCell and placeNameArea, which add to it, and is activated near
    // the end. Activating earlier would join views that do not yet share a parent.
    std::vector<ui::LayoutConstraintPtr> constraints{bar.height.constraintEqualToConstant(look.topBarHeight)};
    if (look.metrics.isPad) {
        screen_.topIconTopInvisibleOffset = -240;
        // On an iPad the stored constraint ties the bar's bottom, despite its name. Code that
        // changes its constant moves the bar relative to the lower safe edge there, and relative
        // to the upper one on a phone.
        screen_.topIconTopConstraint = bar.bottom.constraintEqualTo(safe.bottom, 0);
        constraints.insert(constraints.end(), {bar.width.constraintEqualToConstant(340), bar.left.constraintEqualTo(edges.left, 10)});
    } else {
        // Each branch replaces just one of the two offsets; the other keeps the value the screen
        // already had. The choice has to come before the constraint below, which starts from the
        // visible offset: 24 on a phone without a notch.
        if (look.metrics.notched) {
            screen_.topIconTopInvisibleOffset = notchInvisibleOffset;
        } else {
            screen_.topIconTopVisibleOffset = plainPhoneVisibleOffset;
        }
        screen_.topIconTopConstraint = bar.top.constraintEqualTo(safe.top, screen_.topIconTopVisibleOffset);
        constraints.insert(constraints.end(), {bar.left.constraintEqualTo(edges.left, classicBarInset),
                                               bar.right.constraintEqualTo(edges.right, -classicBarInset)});
    }
    constraints.push_back(screen_.topIconTopConstraint);
    barView->layer()->setCornerRadius(look.topBarCornerRadius);
    // Clipping cuts the blur to the rounded corners. With labelled cells the bar does not clip, so
    // its content may reach past its edges.
    barView->setClipsToBounds(!look.labelledCells);
    // The blur goes in before the row and the name area, so it stays behind them.
    if (blursBar()) {
        const auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
        barView->addSubview(blur);
        pinEdgesToSuperview(blur);
    }

    laidOut(barView, topIconListStackView);
    const auto row = ui::anchors(topIconListStackView);
    // The row hangs from the bar's bottom and takes a share of its height, leaving the rest above
    // for the name area. A share of 0.5 in a bar 160 high would make the row 80 high.
    constraints.insert(constraints.end(), {row.bottom.constraintEqualTo(bar.bottom), row.left.constraintEqualTo(bar.left, look.topBarStackInset),
                                           row.right.constraintEqualTo(bar.right, -look.topBarStackInset),
                                           row.height.constraintEqualTo(bar.height, look.topBarStackShare, 0)});
    topIconListStackView->setSpacing(8);
    topIconListStackView->setDistribution(ui::StackViewDistribution::EqualSpacing);
    topIconListStackView->setAlignment(ui::StackViewAlignment::Fill);
    // These three start selected, which shows the dark icon on the white disc. The message and
    // screen buttons are left out, so a tap does not toggle them here.
    for (const auto& button : {topIconVolumeButton, topIconMicButton, topIconVideoButton}) {
        button->addTarget(self, &FaceTimeSceneViewController::toggleHighlight, ui::ControlEventTouchUpInside, "toggleHighlight:");
        button->setSelected(true);
    }
    // Has to follow the loop, which has just selected the mic. In this look the mic starts with
    // its normal picture, the white icon for mic off.
    if (look.labelledCells) topIconMicButton->setSelected(false);
    // The list comes from the form's override, which is reachable because build runs after
    // construction. Its order is the order in the row.
    for (const auto& cell : cells()) buildCell(cell, constraints);
    // Set up whether or not the form lists this button among its cells, so a form can add it to
    // its row without wiring it again.
    topIconEndButton2->setBackgroundColor(ui::Color::clear());
    topIconEndButton2->addTarget(self, &FaceTimeSceneViewController::endCall, ui::ControlEventTouchUpInside, "endCall:");

    laidOut(barView, screen_.topIconUserImageView);
    laidOut(barView, screen_.topIconUserNameLabel);
    laidOut(barView, screen_.topIconFaceTimeLabel);
    // Comes after the picture and both labels are in the bar, since the form's constraints join
    // them to it.
    placeNameArea(root, constraints);
    ui::LayoutConstraint::activate(constraints);
    screen_.topIconUserNameLabel->setText(QStringLiteral("Test"));
    screen_.topIconUserNameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    screen_.topIconFaceTimeLabel->setFont(ui::Font::systemFont(16));
    screen_.topIconFaceTimeLabel->setText(QStringLiteral("Test"));
}

// A cell of the bar's row: its button on a translucent disc, or from os17 on on a blurred disc above its caption.
void FaceTimeClassicBody::buildCell(const Cell& cell, std::vector<ui::LayoutConstraintPtr>& constraints) {
    // The stack view arranges this container, not the button, so the disc and the caption can be
    // placed freely around the button inside it.
    const auto container = ui::make<ui::View>();
    topIconListStackView->addArrangedSubview(container);
    const auto box = ui::anchors(container);
    if (screen_.look_.labelledCells) {
        // The disc is added before the button to lie behind it, and its four edges follow the
        // button's, so it needs no size of its own.
        const auto disc = laidOut(container, ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Regular)));
        disc->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
        laidOut(container, cell.button);
        const auto own = ui::anchors(cell.button), back = ui::anchors(disc);
        const auto caption = laidOut(container, ui::make<ui::Label>());
        caption->setText(cell.caption);
        caption->setTextColor(ui::Color::whiteColor());
        caption->setFont(ui::Font::systemFont(14));
        const auto text = ui::anchors(caption);
        // The caption closes the cell's height, and with it the button's. In a cell 90 high, 8
        // above the button, 4 between, 14 of caption and 4 below leave a button 60 high.
        constraints.insert(constraints.end(),
                           {back.left.constraintEqualTo(own.left), back.right.constraintEqualTo(own.right), back.top.constraintEqualTo(own.top),
                            back.bottom.constraintEqualTo(own.bottom), text.top.constraintEqualTo(own.bottom, 4),
                            text.height.constraintEqualToConstant(14), text.bottom.constraintEqualTo(box.bottom, -4),
                            text.centerX.constraintEqualTo(own.centerX)});
    } else {
        laidOut(container, cell.button);
        cell.button->setBackgroundColor(ui::Color::white(1, 0.2));
        // Centring, together with the top inset of 8 below, leaves 8 under the button as well: a
        // cell 60 high holds a button 44 high.
        constraints.push_back(ui::anchors(cell.button).centerY.constraintEqualTo(box.centerY));
    }
    const auto own = ui::anchors(cell.button);
    // The button is square and touches both sides of its container, so the row's height also
    // decides the cell's width. That gives the stack view, which spaces the cells evenly, a width
    // for each of them.
    constraints.insert(constraints.end(), {own.left.constraintEqualTo(box.left), own.right.constraintEqualTo(box.right),
                                           own.top.constraintEqualTo(box.top, 8), own.centerX.constraintEqualTo(box.centerX),
                                           own.height.constraintEqualTo(own.width)});
}

void FaceTimeClassicBody::buildLowerControls(const std::shared_ptr<ui::View>& root) {
    // The panel comes first: the shutter may be tied to the panel's top, which requires the panel
    // to be in the root already.
    buildBottomPanel(root);
    buildShutter(root);
}

// The bottom panel of the looks before os15: effects, mute, flip and end, each with its caption.
void FaceTimeClassicBody::buildBottomPanel(const std::shared_ptr<ui::View>& root) {
    auto& screen = screen_;
    const auto self = screen.self<FaceTimeSceneViewController>();
    const FaceTimeLook& look = screen.look_;
    const Language& language = screen.screenLook().language();
    const auto& panelView = screen.bottomIconListView;
    laidOut(root, panelView);
    const auto panel = ui::anchors(panelView), edges = ui::anchors(root);
    // The screen keeps this constraint so that the panel can be moved later through its constant.
    // It starts at 0 on a phone and at -20 on an iPad.
    screen.bottomIconListViewBottomConstraint = panel.bottom.constraintEqualTo(edges.bottom);
    std::vector<ui::LayoutConstraintPtr> constraints{screen.bottomIconListViewBottomConstraint};
    if (look.metrics.isPad) {
        screen.bottomIconListViewBottomConstraint->setConstant(-20);
        panelView->layer()->setCornerRadius(12);
        constraints.insert(constraints.end(), {panel.left.constraintEqualTo(edges.left, 8), panel.width.constraintEqualToConstant(padPanelWidth),
                                               panel.height.constraintEqualToConstant(padPanelHeight)});
    } else {
        panelView->layer()->setCornerRadius(8);
        // The height is computed once from the root's bounds, so the root must have its size by
        // now: 840 high gives a panel 240 high.
        constraints.insert(constraints.end(), {panel.left.constraintEqualTo(edges.left), panel.right.constraintEqualTo(edges.right),
                                               panel.height.constraintEqualToConstant(root->bounds().height() / phonePanelShare)});
    }
    panelView->setClipsToBounds(true);
    // Added before the buttons and captions so that it lies behind them; the panel's clipping
    // rounds its corners.
    const auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    panelView->addSubview(blur);
    pinEdgesToSuperview(blur);

    screen.closeButton->setImage(screen.picture(QStringLiteral("facetime_button_close2")), ui::ControlStateNormal);
    screen.closeButton->addTarget(self, &FaceTimeSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
    screen.effectButton->setImage(screen.picture(QStringLiteral("facetime_button_effect2")), ui::ControlStateNormal);
    screen.muteButton->setImage(screen.picture(QStringLiteral("facetime_button_mute")), ui::ControlStateNormal);
    screen.flipButton->setImage(screen.picture(QStringLiteral("facetime_button_flip")), ui::ControlStateNormal);
    const auto grabber = laidOut(panelView, ui::make<ui::ImageView>(screen.picture(QStringLiteral("facetime_icon_slide_bar"))));
    constraints.insert(constraints.end(), {ui::anchors(grabber).top.constraintEqualTo(panel.top, 4),
                                           ui::anchors(grabber).centerX.constraintEqualTo(panel.centerX)});

    const std::pair<std::shared_ptr<ui::Button>, QString> columns[] = {{screen.effectButton, language.effects()},
                                                                       {screen.muteButton, QStringLiteral("mute")},
                                                                       {screen.flipButton, language.flip()},
                                                                       {screen.closeButton, language.end()}};
    // The columns form a chain: the first starts 20 from the panel's left, the others start where
    // the one before ends and copy its width, and the last ends 20 from the right. In the iPad's
    // 360 points that makes four columns of 80, with centres at 60, 140, 220 and 300.
    std::shared_ptr<ui::View> previous;
    for (const auto& [button, caption] : columns) {
        const auto column = laidOut(panelView, ui::make<ui::View>());
        const auto own = ui::anchors(column);
        // A column is an empty strip that only provides a horizontal centre. The button and its
        // caption go into the panel itself, so the strip's height of 1 does not limit them.
        constraints.push_back(own.height.constraintEqualToConstant(1));
        constraints.push_back(previous ? own.left.constraintEqualTo(ui::anchors(previous).right) : own.left.constraintEqualTo(panel.left, 20));
        if (previous) constraints.push_back(own.width.constraintEqualTo(ui::anchors(previous).width));
        constraints.push_back(own.top.constraintEqualTo(panel.top));
        previous = column;
        laidOut(panelView, button);
        const auto round = ui::anchors(button);
        // On a notched phone the buttons sit 20 above the panel's middle; the captions hang from
        // the buttons and move up with them.
        constraints.insert(constraints.end(), {round.centerX.constraintEqualTo(own.centerX),
                                               round.centerY.constraintEqualTo(panel.centerY, look.metrics.notched ? -panelButtonLift : 0)});
        const auto label = laidOut(panelView, ui::make<ui::Label>());
        label->setText(caption);
        label->setTextColor(ui::Color::whiteColor());
        constraints.insert(constraints.end(), {ui::anchors(label).top.constraintEqualTo(round.bottom, 8),
                                               ui::anchors(label).centerX.constraintEqualTo(round.centerX)});
    }
    // After the loop, previous is the last column. Without this end of the chain the shared width
    // would stay undetermined.
    constraints.push_back(ui::anchors(previous).right.constraintEqualTo(panel.right, -20));
    ui::LayoutConstraint::activate(constraints);
}

void FaceTimeClassicBody::buildShutter(const std::shared_ptr<ui::View>& root) {
    const FaceTimeLook& look = screen_.look_;
    const auto& shutterButton = screen_.shutterButton;
    shutterButton->setImage(screen_.picture(QStringLiteral("messages_camera_record_off")), ui::ControlStateNormal);
    laidOut(root, shutterButton);
    const auto shutter = ui::anchors(shutterButton), edges = ui::anchors(root);
    std::vector<ui::LayoutConstraintPtr> constraints{shutter.width.constraintEqualToConstant(shutterClassicSide),
                                                     shutter.height.constraintEqualToConstant(shutterClassicSide)};
    // An iPad whose controls are not in the top bar has the shutter halfway up its right edge. In
    // the other looks it stands at the left, above the bottom panel, and follows the panel when
    // that moves.
    if (look.metrics.isPad && !look.topBarControls) {
        constraints.insert(constraints.end(), {shutter.right.constraintEqualTo(edges.right, -barInset), shutter.centerY.constraintEqualTo(edges.centerY)});
    } else {
        constraints.insert(constraints.end(), {shutter.left.constraintEqualTo(edges.left, barInset),
                                               shutter.bottom.constraintEqualTo(ui::anchors(screen_.bottomIconListView).top, -look.shutterAbovePanel)});
    }
    ui::LayoutConstraint::activate(constraints);
}

// The look's accept and decline pictures.
void FaceTimeClassicBody::applyCallButtons() {
    // The buttons belong to the ringing body, so this has to run after that body has been set up
    // for the step.
    screen_.ringing().acceptButton->setImage(screen_.picture(screen_.look_.acceptImage), ui::ControlStateNormal);
    screen_.ringing().declineButton->setImage(screen_.picture(screen_.look_.declineImage), ui::ControlStateNormal);
}

void FaceTimeClassicBody::applyBarPictures() {
    const ScreenLook screenLook = screen_.screenLook();
    // White is resolved through the screen look once and goes into the tinted pictures as it is
    // now. After a change of look the pictures have to be made again.
    const ui::Color white = screenLook.color(ui::Color::whiteColor());
    topIconEndButton2->setImage(screen_.picture(QStringLiteral("icon_facetime_close")), ui::ControlStateNormal);
    topIconMessageButton->setImage(tintedImage(screen_.picture(QStringLiteral("icon_facetime_messages_os15")), white), ui::ControlStateNormal);
    applyRoundButtonImages();
    topIconEndButton->setBackgroundColor(screenLook.color(endButtonRed));
    topIconEndButton->setTitleColor(white, ui::ControlStateNormal);
}

// Normal and selected pictures of the round buttons: a white icon, and a dark icon on a white disc.
void FaceTimeClassicBody::applyRoundButtonImages() {
    const FaceTimeLook& look = screen_.look_;
    const ui::Color white = screen_.screenLook().color(ui::Color::whiteColor());
    const auto picture = [this](const QString& name) { return screen_.picture(name); };
    // The margin is added around the picture, so a larger one makes the icon look smaller within
    // the same button.
    const auto icon = [&](const QString& name, double margin) {
        return tintedImage(paddedWithInsets(picture(name), {margin, margin, margin, margin}), white);
    };
    // Works from the inside out: square the picture, add the margin, tint the icon black, then
    // fill behind it. Filling last lets the white cover the margin too, and the square shape lets
    // the button's rounding turn it into a disc.
    const auto plate = [&](const QString& name, double margin) {
        return filledBackground(tintedImage(paddedWithInsets(paddedToSquare(picture(name)), {margin, margin, margin, margin}), ui::Color::black()),
                                white);
    };
    // Completes the picture names: the volume button loads icon_facetime_volume_os16 in a look
    // that connects on accept and icon_facetime_volume_os15 otherwise.
    const QString suffix = look.connectsOnAccept ? QStringLiteral("_os16") : QStringLiteral("_os15");
    for (const auto& [button, base] : {std::pair{topIconVolumeButton, QStringLiteral("icon_facetime_volume")},
                                       std::pair{topIconVideoButton, QStringLiteral("icon_facetime_video")}}) {
        button->setImage(icon(base + suffix, 8), ui::ControlStateNormal);
        button->setImage(plate(base + suffix, 8), ui::ControlStateSelected);
    }
    // Labelled cells have separate pictures for mic off and mic on, so the suffix is not used. Off
    // is tinted white for the normal state; on keeps its own colours over a white fill for the
    // selected one.
    if (look.labelledCells) {
        topIconMicButton->setImage(
            tintedImage(paddedWithInsets(paddedToSquare(picture(QStringLiteral("icon_facetime_mic_off_os17"))), {26, 26, 26, 26}), white),
            ui::ControlStateNormal);
        topIconMicButton->setImage(
            filledBackground(paddedWithInsets(paddedToSquare(picture(QStringLiteral("icon_facetime_mic_on_os17"))), {26, 26, 26, 26}), white),
            ui::ControlStateSelected);
    } else {
        // The normal mic icon gets no margin, while the selected one gets 9 on each side to leave
        // white around it.
        topIconMicButton->setImage(icon(QStringLiteral("icon_facetime_mic") + suffix, 0), ui::ControlStateNormal);
        topIconMicButton->setImage(plate(QStringLiteral("icon_facetime_mic") + suffix, 9), ui::ControlStateSelected);
    }
    if (look.connectsOnAccept) {
        topIconScreenButton->setImage(icon(QStringLiteral("icon_facetime_screen_os16"), 8), ui::ControlStateNormal);
        topIconScreenButton->setImage(plate(QStringLiteral("icon_facetime_screen_os16"), 8), ui::ControlStateSelected);
    } else {
        // This picture keeps its own colours, and no selected picture is set beside it; build
        // gives the button no toggle either.
        topIconScreenButton->setImage(paddedWithInsets(paddedToSquare(picture(QStringLiteral("icon_facetime_screen_os15"))), {8, 8, 8, 8}),
                                      ui::ControlStateNormal);
    }
}

}  // namespace velkaro
