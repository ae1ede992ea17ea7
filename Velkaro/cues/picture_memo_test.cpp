#include "Velkaro/cues/picture_memo.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Each name is made once, a name without a picture too, and every row of a name shares one picture.
TEST(PictureMemoTest, EachNameIsMadeOnceAndItsPictureShared) {
    QStringList made;
    PictureMemo memo([&made](const QString& name) -> std::optional<ui::Image> {
        made << name;
        if (name == QStringLiteral("none")) return std::nullopt;
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        return ui::Image(picture);
    });
    const auto first = memo.named(QStringLiteral("AB"));
    const auto again = memo.named(QStringLiteral("AB"));
    EXPECT_FALSE(memo.named(QStringLiteral("none")));
    EXPECT_FALSE(memo.named(QStringLiteral("none")));
    const auto other = memo.named(QStringLiteral("CD"));
    ASSERT_TRUE(first && again && other);
    EXPECT_EQ(first->pixels().cacheKey(), again->pixels().cacheKey());
    EXPECT_NE(first->pixels().cacheKey(), other->pixels().cacheKey());
    EXPECT_EQ(made, QStringList({"AB", "none", "CD"}));
}

}  // namespace
}  // namespace velkaro
