/*
 * Builds three light sliders in code and keeps knob, number and ring of a column in step. Both
 * ways to set a level end in showLevel: setLevel turns a percentage into a knob offset, and
 * panGesture turns a finger's place into an offset and then into a percentage. SmartHomeTravel
 * does the arithmetic from the view's height at load. labels, buttons, circleViews and
 * sliderConstraints share one index per column, left to right, so they have to be filled together
 * and in that order.
 */
#include "Velkaro/scenes/system/smart_home_lightning_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/system/system_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

#include <algorithm>

namespace velkaro {

using L = SmartHomeLook;

void SmartHomeLightningSceneViewController::registerScreen() {
    registerSystemPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<SmartHomeLightningSceneViewController>(); });
}

void SmartHomeLightningSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    // Comes before the constraints, which take their label and knob offsets from it.
    travel = SmartHomeTravel::forHeight(root->frame().height());
    const auto background = ui::make<ui::ImageView>(screenLook().picture(L::backgroundPicture));
    // Added first, so that it lies beneath everything else.
    root->addSubview(background);
    pinEdgesToSuperview(background);

    const auto edges = ui::anchors(root);
    std::vector<std::shared_ptr<ui::View>> columns;
    for (int i = 0; i < 3; ++i) {
        auto column = ui::make<ui::View>();
        // The columns only give the parts a centre line to hang on; they must not take touches.
        column->setUserInteractionEnabled(false);
        root->addSubview(column);
        column->setTranslatesAutoresizingMaskIntoConstraints(false);
        columns.push_back(std::move(column));
    }
    const auto left = ui::anchors(columns[0]), middle = ui::anchors(columns[1]), right = ui::anchors(columns[2]);
    // At a width of 390 a column is 390 * 20 / 61, about 127.9 points. The outer two sit at the
    // edges and the middle one at the centre, which leaves gaps of about 3.2 points.
    ui::LayoutConstraint::activate({
        left.left.constraintEqualTo(edges.left), middle.centerX.constraintEqualTo(edges.centerX), right.right.constraintEqualTo(edges.right),
        left.width.constraintEqualTo(edges.width, L::columnWidthShare, 0), middle.width.constraintEqualTo(left.width),
        right.width.constraintEqualTo(left.width),
    });
    const auto weak = weakSelf<SmartHomeLightningSceneViewController>();
    for (const auto& column : columns) {
        const auto slot = ui::anchors(column);
        ui::LayoutConstraint::activate({slot.height.constraintEqualToConstant(L::columnHeight), slot.top.constraintEqualTo(edges.top)});
        auto ring = ui::make<SmartHomeRingView>();
        auto label = ui::make<ui::Label>();
        auto knob = ui::make<ui::ImageView>(screenLook().picture(L::knobPicture));
        // Label and knob go in after the ring and so lie above it. All three are children of the
        // root, not of the column, because their heights are measured from the root's bottom.
        for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{ring, label, knob}) {
            root->addSubview(part);
            part->setTranslatesAutoresizingMaskIntoConstraints(false);
        }
        // Text and ring value hold only until viewWillAppear sets the start levels.
        label->setText(L::initialLabelText);
        label->setFont(ui::Font::systemFont(L::labelFontSize, ui::FontWeight::Semibold));
        label->setTextColor(ui::Color::whiteColor());
        ring->setBackgroundColor(ui::Color::clear());
        ring->setValue(L::initialRingValue);
        knob->setUserInteractionEnabled(true);
        // The guard holds the screen weakly: the screen owns the knob and the knob its recogniser,
        // so a strong reference would close a circle.
        knob->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>(foundation::guard(
            weak, [](SmartHomeLightningSceneViewController& screen, ui::GestureRecognizer& pan) { screen.panGesture(pan); })));
        const auto text = ui::anchors(label), slider = ui::anchors(knob), circle = ui::anchors(ring);
        // y grows downwards, so a knob 130 points above the bottom needs a constant of -130. The
        // constraint is kept, as moving the knob means changing this constant.
        auto knobBottom = slider.bottom.constraintEqualTo(edges.bottom, -travel.sliderBottom);
        ui::LayoutConstraint::activate({
            text.bottom.constraintEqualTo(edges.bottom, -travel.labelBottom), knobBottom,
            slider.centerX.constraintEqualTo(slot.centerX), text.centerX.constraintEqualTo(slot.centerX),
            circle.width.constraintEqualToConstant(L::ringSide), circle.height.constraintEqualToConstant(L::ringSide),
            circle.centerX.constraintEqualTo(text.centerX), circle.centerY.constraintEqualTo(text.centerY),
        });
        sliderConstraints.push_back(std::move(knobBottom));
        labels.push_back(std::move(label));
        buttons.push_back(std::move(knob));
        circleViews.push_back(std::move(ring));
    }
}

// Sets only the colour. Levels are left alone, so a step that stays on this screen keeps what was
// dragged.
void SmartHomeLightningSceneViewController::play(const Step& step) {
    for (const auto& ring : circleViews) ring->setColor(step.screenLook.color(L::ringColor));
}

void SmartHomeLightningSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    for (std::size_t column = 0; column < L::startLevels.size(); ++column) setLevel(column, L::startLevels[column]);
}

// The offset follows the percentage without a limit, so callers keep to 0 to 100. At a height of
// 844, 48 percent gives 0.48 * 470 + 130 = 355.6.
void SmartHomeLightningSceneViewController::setLevel(std::size_t column, double percent) {
    showLevel(column, travel.offsetForLevel(percent), percent);
}

void SmartHomeLightningSceneViewController::showLevel(std::size_t column, double offset, double percent) {
    // Checking labels is enough for the other lists, which have the same length; before the view
    // has loaded it makes this a no-op.
    if (column >= labels.size()) return;
    labels[column]->setText(SmartHomeTravel::levelText(percent));
    sliderConstraints[column]->setConstant(-offset);
    circleViews[column]->setValue(percent / 100);
    // Lays out at once, so the knob's frame is up to date when this returns.
    view()->layoutIfNeeded();
}

void SmartHomeLightningSceneViewController::panGesture(ui::GestureRecognizer& pan) {
    // One handler serves all knobs; the place of the recogniser's view in buttons gives the
    // column.
    const auto found = std::ranges::find(buttons, pan.view());
    if (found == buttons.end()) return;
    const auto column = static_cast<std::size_t>(found - buttons.begin());
    const auto& root = view();
    const double height = root->bounds().size.height;
    const double fingerAboveBottom = height - pan.location(root.get()).y;
    const double offset = travel.offsetUnderFinger(fingerAboveBottom, (*found)->frame().height());
    // The level is worked out from the limited offset, not from the finger, so a finger past the
    // top reads 100 and one past the bottom 0.
    showLevel(column, offset, travel.levelForOffset(offset));
}

}  // namespace velkaro
