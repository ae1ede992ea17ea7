/*
 * Lays out a six-entry strip in a 300 by 30 view and checks the entries' places, their squeeze and
 * the fading mask. It then repeats the layout at the same size and at a new one, comparing layer
 * pointers to tell whether the texts were rebuilt.
 */
#include "Velkaro/uikit/rolling_selection_view.h"

#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/text_layer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(RollingSelectionViewTest, TheCurrentEntrySitsCentredAndTheEdgesFade) {
    auto strip = ui::make<RollingSelectionView>(ui::Rect{0, 0, 300, 30});
    strip->setFont(ui::Font::systemFont(13));
    strip->setTextList({"TIME-LAPSE", "SLO-MO", "VIDEO", "PHOTO", "PORTRAIT", "PANO"});
    strip->setCurrentIndex(3);
    strip->layoutSubviews();
    const auto mask = std::dynamic_pointer_cast<ui::GradientLayer>(strip->layer()->mask());
    ASSERT_TRUE(mask);
    // The default fade width of 64 as fractions of the strip: 64 / 300 is about 0.213, so the
    // right zone starts near 0.787.
    const std::vector<double> locations{0, 64.0 / 300, 1 - 64.0 / 300, 1};
    ASSERT_EQ(mask->locations().size(), 4u);
    for (int index = 0; index < 4; ++index) EXPECT_NEAR(mask->locations()[index], locations[index], 1e-9);
    const auto texts = strip->textLayers();
    // Asserted, since the indexing below would run past a shorter list.
    ASSERT_EQ(texts.size(), 6u);
    const auto current = texts[3]->frame();
    EXPECT_NEAR(current.midX(), 150, 1e-6);
    EXPECT_NEAR(current.maxY(), 30, 1e-6);
    EXPECT_NEAR(texts[4]->frame().x(), current.maxX() + strip->space(), 1e-6) << "the next entry follows after the gap";
    EXPECT_LT(texts[2]->frame().maxX(), current.x());
    // Entries reaching into the side zones are squeezed harder.
    for (const auto& text : texts) {
        if (text == texts[3]) continue;
        const auto frame = text->frame();
        const bool inZone = frame.x() < 64 || frame.maxX() > 300 - 64;
        // Checks both ways: an entry touching x below 64 or above 236 has the edge squeeze, and
        // one between them must not.
        EXPECT_EQ(text->transform() == ui::Transform3D::scale(RollingSelectionView::edgeSqueeze, 1, 1), inZone);
    }
    strip->layoutSubviews();
    EXPECT_EQ(strip->textLayers()[0], texts[0]) << "an unchanged size does not rebuild";
    strip->setFrame({0, 0, 400, 30});
    strip->layoutSubviews();
    EXPECT_NE(strip->textLayers()[0], texts[0]);
    EXPECT_NEAR(std::dynamic_pointer_cast<ui::GradientLayer>(strip->layer()->mask())->locations()[1], 64.0 / 400, 1e-9);
}

}  // namespace
}  // namespace velkaro
