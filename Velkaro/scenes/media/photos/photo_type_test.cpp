#include "Velkaro/scenes/media/photos/photo_type.h"

#include "Velkaro/scenes/media/photos/photos_look.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

// A row's type text, in any case, gives its kind and the icon the screens show for it.
TEST(PhotoTypeTest, TypeTextsGiveTheirKindAndIcon) {
    const struct {
        const char* text;
        PhotoType type;
        std::optional<QString> icon;
    } cases[] = {
        {"RAW", PhotoType::raw, "button_photos_type_raw"},
        {"live", PhotoType::live, "button_photos_type_live"},
        {"Portrait", PhotoType::portrait, "button_photos_type_portrait"},
        {"", PhotoType::other, std::nullopt},
        {"HDR", PhotoType::other, std::nullopt},
        {"RAW ", PhotoType::other, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(photoTypeNamed(QString::fromUtf8(c.text)), c.type);
        EXPECT_EQ(PhotosPictureNames::typeIcon(c.type), c.icon);
    }
}

}  // namespace
}  // namespace velkaro
