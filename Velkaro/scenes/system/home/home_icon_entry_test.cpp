#include "Velkaro/scenes/system/home/home_icon_entry.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/full_picture_bound_test_fixture.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

const QChar nonJoiner(0x200C);

HomePictures pictures() {
    QImage pixels(4, 4, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    return {{QStringLiteral("mail.png"), ui::Image(pixels)}, {QStringLiteral("maps.png"), ui::Image(pixels)}};
}

QStringList linesOfFile(const QByteArray& bytes) {
    testsupport::TempFolder folder;
    TextFileSetting file(foundation::JsonObject{});
    file.path = folder.write(QStringLiteral("order.txt"), bytes);
    return homeFileLines(&file);
}

struct PageCase {
    const char* name;
    QByteArray file;
    // Per icon: title (none when "-"), target, count (none when empty).
    std::vector<std::tuple<QString, bool, QString>> icons;
};

// Pictures by their exact names with extension; "true" exactly makes a target; a badge only from a
// non-empty fourth field; every kind of line break and a leading byte-order mark.
TEST(HomeIconEntryTest, PageLinesGiveTheIconsTheyName) {
    const std::vector<PageCase> cases = {
        {"title, target and badge", "mail.png\tMail\ttrue\t3\n", {{"Mail", true, "3"}}},
        {"only a picture", "mail.png\n", {{"-", false, ""}}},
        {"capital True", "mail.png\tMail\tTrue\n", {{"Mail", false, ""}}},
        {"empty fields", "mail.png\t\t\t\n", {{"", false, ""}}},
        {"name without extension", "mail\tMail\ttrue\n", {}},
        {"unknown picture between", "mail.png\tA\nnone.png\tB\nmaps.png\tC\n", {{"A", false, ""}, {"C", false, ""}}},
        {"CR LF and CR", "mail.png\tA\r\nmaps.png\tB\rmail.png\tC", {{"A", false, ""}, {"B", false, ""}, {"C", false, ""}}},
        {"line separators", "mail.png\tA\xe2\x80\xa8maps.png\tB\xe2\x80\xa9", {{"A", false, ""}, {"B", false, ""}}},
        {"byte-order mark", "\xef\xbb\xbfmail.png\tA\n", {{"A", false, ""}}},
        {"fields past the fourth", "mail.png\tA\ttrue\t7\textra\n", {{"A", true, "7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entries = homePageEntries(linesOfFile(c.file), pictures());
        ASSERT_EQ(entries.size(), c.icons.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [title, target, count] = c.icons[i];
            EXPECT_EQ(entries[i].title.value_or(QStringLiteral("-")), title);
            EXPECT_EQ(entries[i].isTarget, target);
            EXPECT_EQ(entries[i].count.value_or(QString()), count);
            EXPECT_FALSE(entries[i].image.isNull());
        }
    }
    EXPECT_TRUE(homePageEntries({QStringLiteral("mail.png")}, {}).empty());
    EXPECT_TRUE(homeFileLines(nullptr).isEmpty());
}

TEST(HomeIconEntryTest, TheBadgeTextIsPaddedByABlankAndANonJoinerOnEachSide) {
    EXPECT_EQ(homeBadgeText(QStringLiteral("12")), QString(nonJoiner) + QStringLiteral(" 12 ") + nonJoiner);
}

// Unknown or blank dock lines hold dividers; the icon limit ends the reading, dividers not counted
// towards it; "Tap any to launch" makes every icon a target.
TEST(HomeIconEntryTest, DockLinesGiveIconsAndDividersUpToTheLimit) {
    const QStringList lines = {"mail.png\ttrue\t3", "", "none.png", "maps.png\tyes", "mail.png", "maps.png", "", "mail.png"};
    const auto kinds = [](const std::vector<HomeDockLine>& dock) {
        QString shape;
        for (const auto& line : dock) {
            const auto* icon = std::get_if<HomeIconEntry>(&line);
            shape += !icon ? u'|' : icon->isTarget ? u'T' : u'i';
        }
        return shape;
    };
    const auto phone = homeDockLines(lines, pictures(), false, 4);
    EXPECT_EQ(kinds(phone), QStringLiteral("T||iii"));
    EXPECT_EQ(std::get<HomeIconEntry>(phone.front()).count, QStringLiteral("3"));
    EXPECT_EQ(kinds(homeDockLines(lines, pictures(), false, 8)), QStringLiteral("T||iii|i"));
    EXPECT_EQ(kinds(homeDockLines(lines, pictures(), true, 4)), QStringLiteral("T||TTT"));
    EXPECT_EQ(kinds(homeDockLines(lines, {}, false, 4)), QStringLiteral("||||||||"));
}

// The icons of a folder go through the scene's shared pictures and their bound: a small icon is the one
// decode every reader shares, and a large one past the bound is left out on its declared size, said in a line.
TEST(HomePicturesTest, AFoldersIconsAreTheSharedPicturesAndALargeOnePastTheBoundIsLeftOutAndSaid) {
    const testsupport::TempFolder files;
    const QString small = files.write(QStringLiteral("icons/mail.png"), testsupport::solidPng(4, qRgb(255, 0, 0)));
    files.write(QStringLiteral("icons/huge-icon.png"), testing::FullPictureBound::declaredLarge());
    AssetFolderSetting folder(foundation::JsonObject{});
    folder.path = files.filePath(QStringLiteral("icons"));
    const testing::FullPictureBound full;
    ::testing::internal::CaptureStderr();
    const HomePictures loaded = loadHomePictures(&folder);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_TRUE(loaded.contains(QStringLiteral("mail.png")));
    EXPECT_EQ(loaded.at(QStringLiteral("mail.png")).pixels().cacheKey(), DecodedImageCache::decode(small).cacheKey());
    EXPECT_EQ(said, "huge-icon.png is left out: the scene's pictures already take 1024 MB\n");
}

}  // namespace
}  // namespace velkaro
