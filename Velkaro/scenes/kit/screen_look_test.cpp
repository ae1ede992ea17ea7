/*
 * Pins down which picture name a look resolves to, in what order names are tried and which misses
 * are counted. The picture tests write small files into a temporary folder, add it to the shared
 * catalog and compare asset names. The catalog and the unresolved list are shared between tests,
 * so each picture test has a name prefix of its own and clears the list before its first lookup.
 */
#include "Velkaro/scenes/kit/screen_look.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/ui/images/asset_catalog.h"

#include "testsupport/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

std::shared_ptr<ScenePlayer> playerIn(Appearance look, bool dark) {
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(look);
    player->setDarkMode(dark);
    return player;
}

TEST(ScreenLookTest, PictureNamesGoFromTheNewestReachedStepBackToTheBareNameDarkFirst) {
    struct Case {
        Appearance look;
        bool dark;
        QStringList names;
    };
    // os15 reaches neither step and keeps the bare name; os27 has no step of its own and uses
    // those of os26 and os16, each with its dark name first.
    const Case cases[] = {
        {os15, false, {"pad"}},
        {os18, false, {"pad_os16", "pad"}},
        {os26, false, {"pad_os26", "pad_os16", "pad"}},
        {os27, true, {"pad_os26_dark", "pad_os26", "pad_os16_dark", "pad_os16", "pad_dark", "pad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const ScreenLook look = ScreenLook::of(playerIn(c.look, c.dark));
        EXPECT_EQ(look.pictureNames("pad", {{os26, "_os26"}, {os16, "_os16"}}), c.names);
    }
}

TEST(ScreenLookTest, NamedPicturesFallBackAndOnlyAWholeMissIsCounted) {
    testsupport::TempFolder folder;
    for (const QString name : {"kitlook_pad", "kitlook_pad_os26_dark", "kitlook_badge_os16"}) {
        QImage pixels(6, 6, QImage::Format_ARGB32);
        pixels.fill(Qt::blue);
        ASSERT_TRUE(pixels.save(folder.filePath(name + "@3x.png")));
    }
    ui::AssetCatalog::shared().addFolder(folder.path());
    PlayerAssets::clearUnresolvedNames();

    const ScreenLook darkNew = ScreenLook::of(playerIn(os27, true));
    const ScreenLook lightOld = ScreenLook::of(playerIn(os15, false));
    // Oldest first here, unlike the table above, so the lookup has to sort for itself.
    const std::initializer_list<LookStep<QString>> steps = {{os16, "_os16"}, {os26, "_os26"}};
    EXPECT_EQ(darkNew.namedPicture("kitlook_pad", steps).assetName(), "kitlook_pad_os26_dark");
    EXPECT_EQ(lightOld.namedPicture("kitlook_pad", steps).assetName(), "kitlook_pad");
    // The badge has only an os16 file: both os26 names miss, then kitlook_badge_os16_dark, and the
    // fourth name is found.
    EXPECT_EQ(darkNew.namedPicture("kitlook_badge", steps).assetName(), "kitlook_badge_os16");
    EXPECT_TRUE(PlayerAssets::unresolvedNames().isEmpty());

    EXPECT_TRUE(lightOld.namedPicture("kitlook_badge", steps).isNull());
    EXPECT_TRUE(darkNew.namedPicture("kitlook_none", steps).isNull());
    // One entry per failed lookup, the first name tried: the light os15 look had only the bare
    // name, the dark os27 look began with the os26 dark one.
    EXPECT_EQ(PlayerAssets::unresolvedNames(), QStringList({"kitlook_badge", "kitlook_none_os26_dark"}));
    PlayerAssets::clearUnresolvedNames();
}

// A raw picture is the drawn one of that very name, never its dark variant; a miss is counted.
TEST(ScreenLookTest, ARawPictureIsTheNamedOneAsDrawnAndAMissIsCounted) {
    testsupport::TempFolder folder;
    for (const QString name : {"rawlook_tab", "rawlook_tab_dark"}) {
        QImage pixels(6, 6, QImage::Format_ARGB32);
        pixels.fill(Qt::red);
        ASSERT_TRUE(pixels.save(folder.filePath(name + "@3x.png")));
    }
    ui::AssetCatalog::shared().addFolder(folder.path());
    PlayerAssets::clearUnresolvedNames();

    const ScreenLook dark = ScreenLook::of(playerIn(os27, true));
    // The look is dark and a dark file exists, so taking the variant would show in the asset name.
    EXPECT_EQ(dark.rawPicture("rawlook_tab").assetName(), "rawlook_tab");
    EXPECT_TRUE(PlayerAssets::unresolvedNames().isEmpty());
    EXPECT_TRUE(dark.rawPicture("rawlook_none").isNull());
    EXPECT_EQ(PlayerAssets::unresolvedNames(), QStringList({"rawlook_none"}));
    PlayerAssets::clearUnresolvedNames();
}

// An optional picture is found as the raw one is, but a miss is expected and never counted.
TEST(ScreenLookTest, AnOptionalPictureIsTheRawOneAndAMissIsNotCounted) {
    testsupport::TempFolder folder;
    for (const QString name : {"optlook_tab", "optlook_tab_dark"}) {
        QImage pixels(6, 6, QImage::Format_ARGB32);
        pixels.fill(name.endsWith("_dark") ? Qt::black : Qt::green);
        ASSERT_TRUE(pixels.save(folder.filePath(name + "@3x.png")));
    }
    ui::AssetCatalog::shared().addFolder(folder.path());
    PlayerAssets::clearUnresolvedNames();

    struct Case {
        bool dark;
        const char* name;
        const char* found;
    };
    // The last row asks for a suffixed name without a file: there is no fallback to optlook_tab,
    // though that one exists.
    const Case cases[] = {
        {false, "optlook_tab", "optlook_tab"},
        {true, "optlook_tab", "optlook_tab"},
        {true, "optlook_none", ""},
        {false, "optlook_tab_os27", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenLook look = ScreenLook::of(playerIn(os27, c.dark));
        const ui::Image optional = look.optionalPicture(c.name);
        EXPECT_EQ(optional.assetName(), QString::fromLatin1(c.found));
        EXPECT_EQ(optional.isNull(), !*c.found);
        // rawPicture counts its misses, so it is asked only where a picture exists; otherwise the
        // final check for an empty list would fail.
        if (*c.found) EXPECT_EQ(optional.pixels(), look.rawPicture(c.name).pixels());
    }
    EXPECT_TRUE(PlayerAssets::unresolvedNames().isEmpty());
}

TEST(ScreenLookTest, ReadsThePlayerAsItIsWhenMade) {
    const auto player = playerIn(os18, true);
    const ScreenLook look = ScreenLook::of(player);
    player->setAppearance(os26);
    player->setDarkMode(false);
    EXPECT_EQ(look.look(), os18);
    EXPECT_TRUE(look.isDark());
    // os18 has reached os9 and os17 but not os26, so the newest reached step gives 2.
    EXPECT_EQ(look.byLook<int>({{os9, 1}, {os17, 2}, {os26, 3}}), 2);
}

}  // namespace
}  // namespace velkaro
