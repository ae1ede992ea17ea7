#pragma once

#include "platform/ui/views/view.h"

#include <QString>

#include <functional>
#include <memory>

namespace ui {

class ActivityIndicatorView;
class Label;
class ProgressView;

// A progress overlay over a view: a rounded panel in the middle with a spinner or a horizontal bar,
// a main text and a details text. It covers its host, so touches do not reach the screen beneath.
class ProgressHUD : public View {
public:
    enum class Mode { Indeterminate, DeterminateHorizontalBar };
    static constexpr double animationDuration = 0.3;
    static constexpr double margin = 20;
    static constexpr double spacing = 8;
    static constexpr double barWidth = 120;
    static constexpr double cornerRadius = 5;

    // Adds a new overlay over host's bounds, fading in when animated.
    static std::shared_ptr<ProgressHUD> show(const std::shared_ptr<View>& host, bool animated);

    // Made by show().
    ProgressHUD();

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    QString text() const;
    void setText(const QString& text);
    QString detailsText() const;
    void setDetailsText(const QString& text);
    double progress() const;
    // Clamped to 0...1; NaN counts as 0.
    void setProgress(double progress);

    // Fades out when animated and leaves the host; the completion runs once, also when hidden twice.
    void hide(bool animated, std::function<void()> completion = {});
    bool isHiding() const { return hiding_; }

    const std::shared_ptr<View>& panel() const { return panel_; }
    const std::shared_ptr<Label>& label() const { return label_; }
    const std::shared_ptr<Label>& detailsLabel() const { return detailsLabel_; }
    const std::shared_ptr<ProgressView>& progressView() const { return bar_; }
    const std::shared_ptr<ActivityIndicatorView>& activityIndicator() const { return spinner_; }

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void updateIndicator();

    Mode mode_ = Mode::Indeterminate;
    std::shared_ptr<View> panel_;
    std::shared_ptr<ActivityIndicatorView> spinner_;
    std::shared_ptr<ProgressView> bar_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Label> detailsLabel_;
    bool hiding_ = false;
    std::vector<std::function<void()>> hideCompletions_;
};

}  // namespace ui
