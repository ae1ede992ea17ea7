/*
 * Runs an AssetCatalog over temporary folders of small pictures in plain colours. Whether
 * something was decoded again is read from QImage's cache key: images sharing pixels have the same
 * key, a new decode gets a new one, while comparing the pixels themselves shows that the content
 * is equal. The first fixture covers names, scales, dark variants and listings, the second what is
 * kept under a tight byte bound.
 */
#include "platform/ui/images/asset_catalog.h"

#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class AssetCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("icon@3x.png", testsupport::solidPng(30, qRgb(255, 0, 0)));
        folder.write("icon_dark.png", testsupport::solidPng(10, qRgb(0, 0, 255)));
        folder.write("badge_os26.png", testsupport::solidPng(4, qRgb(0, 255, 0)));
        folder.write("badge.png", testsupport::solidPng(4, qRgb(9, 9, 9)));
        folder.write("shape.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\" viewBox=\"0 0 8 4\">"
                                  "<rect width=\"8\" height=\"4\" fill=\"#00ff00\"/></svg>");
        // Listed like any other file but impossible to decode, which separates listsFileFor() from
        // contains().
        folder.write("broken.png", "not a png");
        second.write("icon.png", testsupport::solidPng(5, qRgb(1, 1, 1)));
        second.write("only_second.png", testsupport::solidPng(2, qRgb(1, 1, 1)));
        // Order matters: both folders have an "icon", and the one from the first, 30 pixels at
        // scale 3, must win over the 5-pixel one in the second.
        catalog.addFolder(folder.path());
        catalog.addFolder(second.path());
    }
    testsupport::TempFolder folder, second;
    AssetCatalog catalog;
};

TEST_F(AssetCatalogTest, NamesResolveWithScaleFromTheFileName) {
    const Image icon = catalog.image("icon");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.scale(), 3);
    EXPECT_EQ(icon.size(), (Size{10, 10}));
    EXPECT_EQ(icon.assetName(), "icon");
    EXPECT_EQ(catalog.image("only_second").assetName(), "only_second");
    // A drawing keeps its size of 8 x 4 points and gets its pixels from the display scale: 16 x 8
    // here.
    const Image vector = catalog.image("shape", {.displayScale = 2});
    EXPECT_EQ(vector.size(), (Size{8, 4}));
    EXPECT_EQ(vector.pixels().size(), QSize(16, 8));
    EXPECT_EQ(vector.pixels().pixel(3, 3), qRgb(0, 255, 0));
}

TEST_F(AssetCatalogTest, APictureFileIsDecodedOnceForEveryScaleAndADrawingPerScale) {
    ASSERT_TRUE(catalog.contains("icon"));
    const Image icon = catalog.image("icon", {.displayScale = 3});
    // Asked at scale 2 after scale 3, the same key comes back: the file was not decoded again.
    EXPECT_EQ(catalog.image("icon", {.displayScale = 2}).pixels().cacheKey(), icon.pixels().cacheKey());
    EXPECT_EQ(icon.scale(), 3);
    // This keeps a drawing at scale 1, which must not be handed out for scales 2 and 3 below.
    ASSERT_TRUE(catalog.contains("shape"));
    for (const double scale : {1.0, 2.0, 3.0}) {
        const Image vector = catalog.image("shape", {.displayScale = scale});
        EXPECT_EQ(vector.size(), (Size{8, 4})) << scale;
        EXPECT_EQ(vector.pixels().size(), QSize(int(8 * scale), int(4 * scale))) << scale;
    }
    EXPECT_TRUE(catalog.image("broken", {.displayScale = 2}).isNull());
}

TEST_F(AssetCatalogTest, ListingTellsWhetherAFileIsThereForAName) {
    // "broken" passes because names are compared and nothing is decoded.
    for (const char* name : {"icon", "shape", "only_second", "broken"}) EXPECT_TRUE(catalog.listsFileFor(name)) << name;
    // Names with ".." or a slash are refused before a folder is read, and no dark suffix is added
    // to what was asked.
    for (const char* name : {"missing", "", "../icon", "sub/icon", "icon_dark_dark"}) EXPECT_FALSE(catalog.listsFileFor(name)) << name;
    // Written right after the folder was listed, so its time of change may not have moved; the
    // catalogue must list again all the same.
    folder.write("later.png", testsupport::solidPng(3, qRgb(7, 7, 7)));
    EXPECT_TRUE(catalog.listsFileFor("later"));
}

TEST_F(AssetCatalogTest, ForgottenNamesAreDecodedAgainAndOthersStayKept) {
    const TraitCollection dark{.userInterfaceStyle = UserInterfaceStyle::Dark};
    const Image icon = catalog.image("icon");
    const Image darkIcon = catalog.image("icon", dark);
    const Image badge = catalog.image("badge");
    EXPECT_EQ(catalog.image("icon").pixels().cacheKey(), icon.pixels().cacheKey());
    catalog.forget("icon");
    const Image again = catalog.image("icon");
    // The test still holds the old picture, so an equal key could only mean that the catalogue had
    // kept it.
    EXPECT_NE(again.pixels().cacheKey(), icon.pixels().cacheKey());
    EXPECT_EQ(again.pixels(), icon.pixels());
    // forget() was given the plain name, and the dark variant went with it; "badge" below must
    // stay.
    EXPECT_NE(catalog.image("icon", dark).pixels().cacheKey(), darkIcon.pixels().cacheKey());
    EXPECT_EQ(catalog.image("badge").pixels().cacheKey(), badge.pixels().cacheKey());
}

TEST_F(AssetCatalogTest, DarkTraitsPreferTheDarkVariant) {
    // The asset name is the one that resolved, suffix included, so it tells which variant was
    // chosen. "badge" has no dark file and falls back.
    EXPECT_EQ(catalog.image("icon", {.userInterfaceStyle = UserInterfaceStyle::Dark}).assetName(), "icon_dark");
    EXPECT_EQ(catalog.image("badge", {.userInterfaceStyle = UserInterfaceStyle::Dark}).assetName(), "badge");
    EXPECT_EQ(catalog.image("icon", {.userInterfaceStyle = UserInterfaceStyle::Light}).assetName(), "icon");
}

TEST_F(AssetCatalogTest, UnknownOrBadNamesGiveAnEmptyImage) {
    // In turn: no such file, an empty name, a file that does not decode, and two names that leave
    // the folder's own level.
    for (const char* name : {"missing", "", "broken", "../icon", "sub/icon"}) {
        EXPECT_TRUE(catalog.image(name).isNull()) << name;
        EXPECT_FALSE(catalog.contains(name)) << name;
    }
    EXPECT_TRUE(catalog.contains("badge"));
    // The first name has no file, so the second wins although the third would resolve too.
    EXPECT_EQ(catalog.firstImage({"badge_os27", "badge_os26", "badge"}).assetName(), "badge_os26");
    EXPECT_EQ(catalog.firstImage({"badge_os27", "badge"}).assetName(), "badge");
    EXPECT_TRUE(catalog.firstImage({"nothing", "neither"}).isNull());
    // A catalogue without folders resolves nothing.
    EXPECT_TRUE(AssetCatalog().image("icon").isNull());
}

TEST_F(AssetCatalogTest, FilesWrittenToAFolderAfterALookUpAreFound) {
    ASSERT_FALSE(catalog.image("icon").isNull());
    folder.write("later.png", testsupport::solidPng(3, qRgb(7, 7, 7)));
    // Six pixels at "@2x" make 3 points, the same size as "later" with its three pixels at scale
    // 1. Each folder has a listing of its own, so both must notice their new file.
    second.write("late@2x.png", testsupport::solidPng(6, qRgb(7, 7, 7)));
    EXPECT_EQ(catalog.image("later").size(), (Size{3, 3}));
    EXPECT_EQ(catalog.image("late").size(), (Size{3, 3}));
}

// Three pictures of 400 decoded bytes each, under a bound of two: the catalogue keeps what was asked last.
class BoundedAssetCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, colour] : {std::pair{"first", qRgb(200, 0, 0)}, {"second", qRgb(0, 200, 0)}, {"third", qRgb(0, 0, 200)}})
            folder.write(QString(name) + ".png", testsupport::solidPng(10, colour));
        catalog.addFolder(folder.path());
        // The size is measured rather than assumed, as it depends on the decoded format. The
        // picture is then forgotten so that each test starts with nothing kept.
        pictureBytes = catalog.image("first").pixels().sizeInBytes();
        ASSERT_GE(pictureBytes, 100 * 3);
        catalog.forget("first");
        catalog.setByteBound(2 * pictureBytes);
    }
    // Looking at a key is itself an ask: it makes the picture the most recent one and may decode
    // it, pushing another out.
    qint64 keyOf(const char* name) { return catalog.image(name).pixels().cacheKey(); }
    testsupport::TempFolder folder;
    AssetCatalog catalog;
    qint64 pictureBytes = 0;
};

TEST_F(BoundedAssetCatalogTest, PastItsBoundTheLeastRecentlyAskedIsLetGoAndDecodedAgainOnTheNextAsk) {
    const qint64 first = keyOf("first");
    // Holding the pixels lets the later decode be compared with them after the catalogue has let
    // go.
    const QImage secondPixels = catalog.image("second").pixels();
    const qint64 second = secondPixels.cacheKey();
    EXPECT_EQ(keyOf("first"), first);
    // The third picture exceeds the bound of two, and one has to go.
    const qint64 third = keyOf("third");
    EXPECT_LE(catalog.keptBytes(), catalog.byteBound());
    // "second" was asked before "first" was asked again, so it went; the others were not decoded again.
    EXPECT_EQ(keyOf("first"), first);
    EXPECT_EQ(keyOf("third"), third);
    const Image again = catalog.image("second");
    EXPECT_NE(again.pixels().cacheKey(), second);
    EXPECT_EQ(again.pixels(), secondPixels);
    EXPECT_EQ(again.assetName(), "second");
    // Keeping "second" again let go of "first", the least recently asked now.
    EXPECT_NE(keyOf("first"), first);
    EXPECT_LE(catalog.keptBytes(), catalog.byteBound());
}

TEST_F(BoundedAssetCatalogTest, APictureLetGoWhileHeldElsewhereStaysWithItsHolder) {
    const Image held = catalog.image("first");
    const QImage pixels = held.pixels();
    keyOf("second");
    // With three pictures asked for and room for two, the catalogue drops "first"; held shares the
    // pixels and keeps them alive.
    keyOf("third");
    EXPECT_EQ(held.pixels().cacheKey(), pixels.cacheKey());
    EXPECT_EQ(held.pixels().pixel(2, 2), qRgb(200, 0, 0));
    const Image again = catalog.image("first");
    // The catalogue does not find its way back to the held picture: it decodes a second one with
    // equal pixels.
    EXPECT_NE(again.pixels().cacheKey(), pixels.cacheKey());
    EXPECT_EQ(again.pixels(), pixels);
}

TEST_F(BoundedAssetCatalogTest, ALowerBoundLetsGoAtOnceAndNamesOfNothingStayUnresolved) {
    keyOf("first");
    const qint64 second = keyOf("second");
    EXPECT_EQ(catalog.keptBytes(), 2 * pictureBytes);
    // Room for one: "first" was asked longer ago and goes, so the key of "second" is unchanged.
    catalog.setByteBound(pictureBytes);
    EXPECT_EQ(catalog.keptBytes(), pictureBytes);
    EXPECT_EQ(keyOf("second"), second);
    // With no room at all, a picture is still decoded and returned, as "third" shows below; it is
    // just not kept.
    catalog.setByteBound(0);
    EXPECT_EQ(catalog.keptBytes(), 0);
    EXPECT_TRUE(catalog.image("missing").isNull());
    EXPECT_FALSE(catalog.contains("missing"));
    EXPECT_EQ(catalog.image("third").pixels().pixel(3, 3), qRgb(0, 0, 200));
}

}  // namespace
}  // namespace ui
