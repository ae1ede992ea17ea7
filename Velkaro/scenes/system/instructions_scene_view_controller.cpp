/*
 * Shows the cue's text in one scrolling text view that fills the screen. setUp makes the view,
 * viewDidLoad places it, and each play fills it in. Layout and play share restingOffset_, which
 * tells a page still at its top from one the reader has scrolled.
 */
#include "Velkaro/scenes/system/instructions_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

void InstructionsSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<InstructionsSceneViewController>(); });
}

void InstructionsSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    textView = ui::make<ui::TextView>();
}

void InstructionsSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    root->addSubview(textView);
    textView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The right edge keeps to the safe area, so a landscape notch never covers the text.
    const auto text = ui::anchors(textView), edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    ui::LayoutConstraint::activate({text.top.constraintEqualTo(edges.top), text.left.constraintEqualTo(edges.left),
                                    text.bottom.constraintEqualTo(edges.bottom), text.right.constraintEqualTo(safe.right)});
    textView->setBackgroundColor(ui::Color::clear());
    root->setBackgroundColor(ui::Color::black());
    textView->setTextColor(InstructionsLook::textColor);
}

void InstructionsSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    const ui::Point top = textView->minimumContentOffset();
    // If the top moves from -20 to -44, a page still at -20 goes along to -44, while one scrolled
    // to 130 stays where it is.
    if (textView->contentOffset() == restingOffset_) textView->setContentOffset(top);
    restingOffset_ = top;
}

void InstructionsSceneViewController::play(const Step& step) {
    // A cue without text leaves the last page's words standing, and the same holds for the font
    // below.
    if (const auto text = step.settings.text.textIfSet()) textView->setText(*text);
    // Every page starts at its first line.
    restingOffset_ = textView->minimumContentOffset();
    // Recording the same offset that is set lets the next layout pass recognise the page as
    // unscrolled.
    textView->setContentOffset(restingOffset_);
    if (step.look.font) textView->setFont(*step.look.font);
    textView->setTextColor(step.screenLook.color(InstructionsLook::textColor));
}

}  // namespace velkaro
