#include "Velkaro/scenes/system/switcher/vn_carousel_flow_layout.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/collection_view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// d = 56 with a step of 112: pulled back 52.4, a little smaller and a little faded; the labels fade
// faster. The centred only card sits still; cards before the centre grow and stay opaque.
TEST(VnCarouselFlowLayoutTest, ACardsPlacementFollowsItsDistanceFromTheCentre) {
    const auto after = VnCarouselFlowLayout::placementAt(56, 112, 0.95, false);
    EXPECT_NEAR(after.translationX, -52.4, 1e-9);
    EXPECT_NEAR(after.scale, 0.9888, 1e-9);
    EXPECT_NEAR(after.alpha, 0.975, 1e-9);
    EXPECT_NEAR(*after.centralTitleAlpha, 0.44, 1e-9);
    EXPECT_NEAR(*after.iconAlpha, 1 - 56 / 300.0, 1e-9);
    const auto only = VnCarouselFlowLayout::placementAt(0, 112, 0.95, true);
    EXPECT_EQ(only.translationX, 0);
    EXPECT_EQ(only.scale, 1);
    EXPECT_NEAR(only.alpha, 1, 1e-9);
    EXPECT_NEAR(VnCarouselFlowLayout::placementAt(112, 112, 0.95, false).alpha, 0.95, 1e-9);
    const auto before = VnCarouselFlowLayout::placementAt(-40, 112, 0.95, false);
    EXPECT_NEAR(before.translationX, -30 - 28, 1e-9);
    EXPECT_GT(before.scale, 1);
    EXPECT_GT(before.alpha, 1);
    EXPECT_FALSE(before.centralTitleAlpha);
}

struct FiveCards : ui::CollectionViewDataSource {
    int numberOfItemsInSection(ui::CollectionView&, int) override { return 5; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
        return view.dequeueReusableCell(QStringLiteral("Card"), path);
    }
};

class CarouselStage : public ::testing::Test {
protected:
    void SetUp() override {
        layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
        layout->setItemSize({260, 400});
        view->registerCell(QStringLiteral("Card"));
        view->setDataSource(cards);
        view->layoutIfNeeded();
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<FiveCards> cards = std::make_shared<FiveCards>();
    std::shared_ptr<VnCarouselFlowLayout> layout = std::make_shared<VnCarouselFlowLayout>();
    std::shared_ptr<ui::CollectionView> view = ui::make<ui::CollectionView>(ui::Rect{0, 0, 390, 600}, layout);
};

// The spacing overlaps the cards; the first card is at the right-hand end; each card lies above the
// next; no card's right edge passes the view's; scrolling rests with the nearest card centred.
TEST_F(CarouselStage, TheCarouselOverlapsFlipsStacksClampsAndSnaps) {
    EXPECT_NEAR(layout->minimumLineSpacing(), 65 - (200 + 13), 1e-9);
    EXPECT_EQ(layout->sectionInset().left, 65);
    const double contentWidth = layout->collectionViewContentSize().width;
    const auto first = layout->layoutAttributesForItem({0, 0});
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->frame.maxX(), contentWidth - 65, 1e-9);
    const ui::Point end{contentWidth - 390, 0};
    view->setContentOffset(end);
    view->layoutIfNeeded();
    layout->didAppear = true;
    const auto shown = layout->layoutAttributesForElementsInRect(view->bounds());
    ASSERT_FALSE(shown.empty());
    for (const auto& card : shown) {
        EXPECT_EQ(card.zIndex, -card.indexPath.item);
        const double tx = card.transform3D.m41;
        EXPECT_LE(card.frame.maxX() - end.x + tx, 390 + 1e-9) << card.indexPath.item;
    }
    const ui::Point rest = layout->targetContentOffset({end.x - 50, 0}, {});
    // The first card, the nearest to where the scroll would end, comes to rest centred.
    EXPECT_EQ(rest.x, std::floor(first->center().x - 195));
}

}  // namespace
}  // namespace velkaro
