#pragma once

#include "platform/ui/views/view.h"

namespace ui {

// A thin bar filled to the progress.
class ProgressView : public View {
public:
    enum class Style { Default, Bar };
    static constexpr double barHeight = 4;
    static constexpr double animationDuration = 0.25;

    explicit ProgressView(Style style = Style::Default);

    Style style() const { return style_; }
    double progress() const { return progress_; }
    // Clamped to 0 ... 1 (NaN counts as 0).
    void setProgress(double progress, bool animated = false);
    std::optional<Color> progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<Color> color);
    std::optional<Color> trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<Color> color);

    // The filled part, a subview so that animated progress moves it.
    const std::shared_ptr<View>& progressBar() const { return bar_; }

    Size intrinsicContentSize() const override { return {noIntrinsicMetric, barHeight}; }
    void layoutSubviews() override;
    void tintColorDidChange() override { applyColors(); }

private:
    void applyColors();
    Rect barFrame() const;

    Style style_;
    double progress_ = 0;
    std::optional<Color> progressTint_;
    std::optional<Color> trackTint_;
    std::shared_ptr<View> bar_;
};

}  // namespace ui
