#pragma once

#include "platform/ui/views/view.h"

#include <memory>

namespace ui {
class Label;
class NavigationController;
class ViewController;
}  // namespace ui

namespace velkaro {

// The two right-aligned lines the scene, cue and editor screens write into their navigation bar: what is
// edited (title) and how (subtitle). It lies over the navigation controller's bar, one per controller;
// only the subtitle takes touches, and only while a screen lets it.
class SceneNavigationBar : public ui::View {
public:
    static constexpr double labelTransitionDuration = 0.2;
    static constexpr double sideInset = 20;
    static constexpr double lineHeight = 20;
    static constexpr double titleFontSize = 17;
    static constexpr double subtitleFontSize = 15;
    static constexpr double subtitleNarrowing = 100;

    // Puts a scene bar over the controller's bar (once; later calls answer the same bar).
    static std::shared_ptr<SceneNavigationBar> install(ui::NavigationController& navigation);
    // The scene bar of the controller's navigation controller; none when it has none.
    static std::shared_ptr<SceneNavigationBar> of(const ui::ViewController& controller);
    // Changes a label's text under a short cross-dissolve.
    static void crossDissolve(const std::shared_ptr<ui::Label>& label, const QString& text);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }

    // Both labels as wide as their texts (within the bar), against the right side.
    void sizeLabelsToFit();
    void layoutSubviews() override;
    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;

protected:
    void setUp() override;

private:
    void fit(ui::Label& label, double widthLimit);

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
};

}  // namespace velkaro
