/*
 * Checks that the fill's width follows the clamped progress.
 */
#include "platform/ui/controls/progress_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

TEST(ProgressViewTest, ProgressClampsAndSizesTheBar) {
    auto progress = ui::make<ProgressView>();
    progress->setFrame({0, 0, 200, 4});
    // Attaches the fill; before this, setProgress() would leave its frame alone.
    progress->layoutIfNeeded();
    // Value and expected width out of 200: 2 counts as 1, and -1 and NaN count as 0.
    const std::pair<double, double> cases[] = {{0.25, 50}, {2, 200}, {-1, 0}, {std::nan(""), 0}};
    for (auto [value, width] : cases) {
        progress->setProgress(value);
        EXPECT_EQ(progress->progressBar()->frame().width(), width) << value;
    }
}

}  // namespace
}  // namespace ui
