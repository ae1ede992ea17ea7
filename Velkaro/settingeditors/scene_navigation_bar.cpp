/*
 * Lays a title and a subtitle over a navigation controller's bar. install() creates the view and
 * stores it on the navigation controller as an associated object, where of() finds it again for
 * screens that want to change the texts. Each layout pass places both labels on full-width lines,
 * then shrinks them to their text against the right side.
 */
#include "Velkaro/settingeditors/scene_navigation_bar.h"

#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/text/text_measurement.h"

#include <algorithm>

namespace velkaro {

namespace {

// install() and of() must use the same key, and both cast the stored object without a check, so
// nothing but a SceneNavigationBar may be stored under it.
const QString associationKey = QStringLiteral("SceneNavigationBar");

}  // namespace

std::shared_ptr<SceneNavigationBar> SceneNavigationBar::install(ui::NavigationController& navigation) {
    if (auto existing = std::static_pointer_cast<SceneNavigationBar>(navigation.associatedObject(associationKey))) return existing;
    const auto& bar = navigation.navigationBar();
    auto sceneBar = ui::make<SceneNavigationBar>();
    sceneBar->setFrame(bar->bounds());
    sceneBar->setAutoresizingMask(ui::AutoresizingFlexibleWidth);
    bar->addSubview(sceneBar);
    navigation.setAssociatedObject(associationKey, sceneBar);
    return sceneBar;
}

std::shared_ptr<SceneNavigationBar> SceneNavigationBar::of(const ui::ViewController& controller) {
    const auto navigation = controller.navigationController();
    if (!navigation) return nullptr;
    // Null also when install() has not run for this navigation controller, so callers have to
    // check the result.
    return std::static_pointer_cast<SceneNavigationBar>(navigation->associatedObject(associationKey));
}

void SceneNavigationBar::crossDissolve(const std::shared_ptr<ui::Label>& label, const QString& text) {
    if (!label) return;
    ui::View::transition(label, labelTransitionDuration, ui::AnimationOptionTransitionCrossDissolve,
                         [label, text] { label->setText(text); });
}

void SceneNavigationBar::setUp() {
    View::setUp();
    titleLabel_ = ui::make<ui::Label>();
    subtitleLabel_ = ui::make<ui::Label>();
    titleLabel_->setFont(ui::Font::systemFont(titleFontSize));
    subtitleLabel_->setFont(ui::Font::systemFont(subtitleFontSize));
    for (const auto& label : {titleLabel_, subtitleLabel_}) {
        label->setTextColor(ui::Color::whiteColor());
        label->setTextAlignment(ui::TextAlignment::Right);
        label->setUserInteractionEnabled(false);
        addSubview(label);
    }
    titleLabel_->setText(QStringLiteral("Title"));
    subtitleLabel_->setText(QStringLiteral("Subtitle"));
}

void SceneNavigationBar::layoutSubviews() {
    View::layoutSubviews();
    const double width = frame().width();
    titleLabel_->setFrame({sideInset, 0, width - 2 * sideInset, lineHeight});
    subtitleLabel_->setFrame({sideInset, lineHeight, width - 2 * sideInset, lineHeight});
    // Comes after the frames above, because fit() keeps each label's y and height and replaces
    // only x and width.
    sizeLabelsToFit();
}

void SceneNavigationBar::sizeLabelsToFit() {
    fit(*titleLabel_, frame().width() - 2 * sideInset);
    // The subtitle gets a tighter limit than the title: in a bar 320 wide it may take 220, the
    // title 280.
    fit(*subtitleLabel_, frame().width() - subtitleNarrowing);
}

void SceneNavigationBar::fit(ui::Label& label, double widthLimit) {
    const double barWidth = frame().width();
    ui::TextLayoutOptions options;
    options.width = barWidth;
    options.lineBreakMode = ui::LineBreakMode::ByTruncatingTail;
    options.defaultFont = label.font();
    const double measured = ui::TextMeasurement(ui::AttributedString(label.text()), options).size().width;
    // One point is added to the measured width as slack, and the max covers bars narrower than the
    // margins. In a bar 320 wide, a text measuring 99 gives width 100 and x = 320 - 100 - 20 =
    // 200; a subtitle measuring 400 is cut to 220 and starts at 80.
    const double width = std::max(0.0, std::min(measured + 1, widthLimit));
    auto rect = label.frame();
    label.setFrame({barWidth - width - sideInset, rect.y(), width, rect.height()});
}

std::shared_ptr<ui::View> SceneNavigationBar::hitTest(ui::Point point, const ui::Event* event) {
    // Touches go to the bar's own buttons beneath, except on a subtitle that takes them.
    if (!subtitleLabel_->isUserInteractionEnabled() || subtitleLabel_->isHidden()) return nullptr;
    return subtitleLabel_->frame().contains(point) ? subtitleLabel_ : nullptr;
}

}  // namespace velkaro
