#include "Velkaro/uikit/audio_output_list.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ui::Image named(const QString& name) {
    QImage pixels(4, 4, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::white);
    return ui::Image(pixels).withAssetName(name);
}

// Only "airpods" and "speaker.png" exist in the folder.
ui::Image lookup(const QString& name) {
    return name == QLatin1String("airpods") || name == QLatin1String("speaker.png") ? named(name) : ui::Image();
}

TEST(AudioOutputListTest, ReadsTitledLinesWithTheirPictures) {
    const auto items = audioOutputItemsFromText(QStringLiteral("iPhone\n"
                                                               "AirPods\tairpods\tspeaker.png\tmissing\tAirPods\n"
                                                               "\tairpods\n"
                                                               "Car\t\t\t\t\r\n"),
                                                QStringLiteral("routes.txt"), lookup);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    const auto& phone = (*items)[0];
    EXPECT_EQ(phone.title, QStringLiteral("iPhone"));
    EXPECT_FALSE(phone.image);
    EXPECT_FALSE(phone.selectedButtonLabel);
    const auto& pods = (*items)[1];
    ASSERT_TRUE(pods.image);
    EXPECT_EQ(pods.image->assetName(), QStringLiteral("airpods"));
    ASSERT_TRUE(pods.buttonImage);
    EXPECT_EQ(pods.buttonImage->assetName(), QStringLiteral("speaker.png"));
    EXPECT_FALSE(pods.selectedButtonImage);  // not in the folder
    EXPECT_EQ(pods.selectedButtonLabel, QStringLiteral("AirPods"));
    EXPECT_EQ((*items)[2].title, QStringLiteral("Car"));
    for (const auto& item : *items) EXPECT_EQ(item.selected, false);
}

// Thousands of routes naming the same pictures look each up once and share what it found.
TEST(AudioOutputListTest, RoutesNamingOnePictureShareIt) {
    int lookups = 0;
    const AudioOutputPictureLookup counting = [&lookups](const QString& name) {
        ++lookups;
        return lookup(name);
    };
    const auto items = audioOutputItemsFromText(QStringLiteral("Car\tairpods\tspeaker.png\tmissing\n").repeated(3000),
                                                QStringLiteral("routes.txt"), counting);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3000u);
    EXPECT_EQ(lookups, 3);
    EXPECT_EQ(items->back().image->pixels().cacheKey(), items->front().image->pixels().cacheKey());
    EXPECT_FALSE(items->back().selectedButtonImage);
}

TEST(AudioOutputListTest, NoTitledLineGivesNoList) {
    for (const QString& text : {QString(), QStringLiteral("\n\n"), QStringLiteral("\tairpods\n\tspeaker.png\tx\n")})
        EXPECT_FALSE(audioOutputItemsFromText(text, QStringLiteral("routes.txt"), lookup)) << text.toStdString();
    EXPECT_TRUE(audioOutputItemsFromText(QStringLiteral("Speaker"), QStringLiteral("routes.txt"), nullptr));
}

}  // namespace
}  // namespace velkaro
