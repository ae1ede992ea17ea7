#include "Velkaro/scenes/phone/common/table_resting_top.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A list under a cover whose safe area, worked out through the list's offset, comes out a rounding error
// apart at the offsets it starts from: it rests right under the cover, as it does from its top.
TEST(TableRestingTopTest, AListRestsRightUnderItsCoverWhereverItWasScrolled) {
    for (const double start : {0.0, -102.99999999999999, -95.999999999999972, -0.1}) {
        SCOPED_TRACE(start);
        const auto screen = ui::make<ui::View>();
        screen->setFrame({0, 0, 393, 852});
        screen->setAdditionalSafeAreaInsets({155, 0, 34, 0});
        const auto table = ui::make<ui::TableView>();
        screen->addSubview(table);
        table->setFrame({0, 0, 393, 803});
        table->setContentOffset({0, start});
        TableRestingTop top;
        top.scrollToTop(*table);
        EXPECT_EQ(table->contentOffset().y, -155);
        EXPECT_EQ(table->contentOffset().y, -table->adjustedContentInset().top);
    }
}

}  // namespace
}  // namespace velkaro
