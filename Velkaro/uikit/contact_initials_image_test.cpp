/*
 * Runs FaceTime, Signal, Recents and Voicemail cues through calibration and checks which contact
 * picture each ends up with. The single test writes a scene folder to a temporary directory,
 * builds one cue per table row, points its file settings at that folder and calibrates it against
 * a player with the row's look. preparedPicture then fetches the result from wherever that kind of
 * cue keeps it. The pixel helpers judge it by one background pixel near the lower edge and by the
 * amount of white in the middle, so no reference pictures of finished initials are needed.
 */
#include "Velkaro/uikit/contact_initials_image.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/uikit/kit_assets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// What a cue made of a contact: the caller's picture setting, or the first row's picture.
std::optional<QImage> preparedPicture(const std::shared_ptr<Cue>& cue) {
    // Recents and voicemail cues keep pictures per row, so the first row stands for the cue. No
    // rows, or a first row without a picture, gives nullopt.
    if (const auto recents = std::dynamic_pointer_cast<RecentsCue>(cue)) {
        if (recents->preparedData.empty() || !recents->preparedData.front().photo) return std::nullopt;
        return recents->preparedData.front().photo->pixels();
    }
    if (const auto voicemail = std::dynamic_pointer_cast<VoicemailCue>(cue)) {
        if (voicemail->preparedData.empty() || !voicemail->preparedData.front().icon) return std::nullopt;
        return voicemail->preparedData.front().icon->pixels();
    }
    // The remaining cues hold the picture in a setting. A missing setting and a file that does not
    // load both end as a null QImage, and so as nullopt.
    const auto setting = settingValue<ImageFileSetting>(cue->settings, "BubbleProfilePic");
    const QImage picture = setting ? setting->loadImage() : QImage();
    if (picture.isNull()) return std::nullopt;
    return picture;
}

// Compares each colour channel on its own and ignores alpha. The tolerance is inclusive: at 3,
// channels of 100 and 103 still match.
bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The background's own colour where the picture shows it, near the disc's lower edge.
QRgb backgroundAtEdge(const QString& name) {
    // Scaled to the size of the finished picture so both can be read at the same pixel. (20, 36)
    // lies 16 pixels below the centre of a disc with radius 20, so it is inside the disc yet below
    // the square searched for letters.
    return KitAssets::image(name).scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(20, 36);
}

// Looks at the 16 x 16 square from 12 to 27 on both axes, 256 pixels in all. Requiring more than
// 235 in all three channels leaves out tinted background and the darker edge pixels of the
// letters.
int whitePixelsInTheMiddle(const QImage& picture) {
    int count = 0;
    for (int y = 12; y < 28; ++y)
        for (int x = 12; x < 28; ++x)
            if (qRed(picture.pixel(x, y)) > 235 && qGreen(picture.pixel(x, y)) > 235 && qBlue(picture.pixel(x, y)) > 235) ++count;
    return count;
}

// Callers, recent calls and voicemails without a picture of their own get the kit's contact picture:
// a FaceTime caller's initials over the FaceTime background of the look, the others' over the look's
// own initials background; a name without letters gives the unknown contact, a picture file stays.
TEST(ContactPictureDrawerTest, CallersRecentsAndVoicemailsGetTheKitsPictures) {
    // Has to come before the first calibrateSettings call, which is where the pictures are made.
    // No player is passed, so none can ask for hidden letters.
    installContactPictureDrawer();
    QTemporaryDir scene;
    ASSERT_TRUE(QDir(scene.path()).mkpath("assets"));
    // One flat colour, so the centre pixel is enough to recognise this file whatever size a cue
    // scales it to.
    QImage face(8, 8, QImage::Format_ARGB32);
    face.fill(qRgb(200, 20, 20));
    ASSERT_TRUE(face.save(scene.filePath("assets/face.png")));

    enum class Shows { initials, unknown, own, nothing };
    struct Case {
        QString tag, name;
        bool ownPicture;
        Appearance look;
        Shows shows;
        QString background;  // the initials' background
    };
    const QString faceTime17 = QStringLiteral("icon_background_initial_facetime_os17");
    const QString faceTime26 = QStringLiteral("icon_background_initial_facetime_os26");
    const QString messages = QStringLiteral("icon_background_initial_messages");
    const QString messages26 = QStringLiteral("icon_background_initial_messages_os26");
    // "+44 123" has no letters to draw. Recents and voicemail rows then show the unknown contact,
    // while the FaceTime caller is expected to have no picture at all.
    const Case cases[] = {
        {"FaceTime", "Red Green", false, Appearance::os18, Shows::initials, faceTime17},
        {"FaceTime", "Red Green", false, Appearance::os26, Shows::initials, faceTime26},
        {"FaceTime", "+44 123", false, Appearance::os18, Shows::nothing, {}},
        {"FaceTime", "Red Green", true, Appearance::os26, Shows::own, {}},
        {"Signal", "Red", false, Appearance::os18, Shows::initials, messages},
        {"Signal", "Red", true, Appearance::os18, Shows::own, {}},
        {"Recents", "Ann Lee", false, Appearance::os18, Shows::initials, messages},
        {"Recents", "+44 123", false, Appearance::os18, Shows::unknown, {}},
        {"Recents", "Ann Lee", true, Appearance::os18, Shows::own, {}},
        {"Voicemail", "Ann Lee", false, Appearance::os26, Shows::initials, messages26},
        {"Voicemail", "+44 123", false, Appearance::os26, Shows::unknown, {}},
        {"Voicemail", "Ann Lee", true, Appearance::os26, Shows::own, {}},
    };
    // Starts the list afresh, so the check at the end covers just the lookups made by this test.
    PlayerAssets::clearUnresolvedNames();
    for (const auto& c : cases) {
        SCOPED_TRACE((c.tag + " " + c.name + (c.ownPicture ? " with a picture" : "")).toStdString());
        const QString pictureName = c.ownPicture ? QStringLiteral("face") : QString();
        QFile data(scene.filePath("data.txt"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Fields are separated by tabs, and the picture name is the ninth field for voicemail but
        // the fifth for recents. An empty name leaves that field blank, which is the case without
        // a picture.
        const QString line = c.tag == "Voicemail" ? c.name + "\tmobile\t0:12\tToday\tfalse\t\t\t\t" + pictureName
                                                  : c.name + "\tmobile\toutgoing\tToday\t" + pictureName;
        data.write(line.toUtf8());
        data.close();
        // Caller cues take name and picture as settings; the list cues read them from data.txt and
        // the assets folder. Without a picture the caller setting names none.png, which is never
        // written, so the setting exists but loads nothing.
        const QStringList settings =
            c.tag == "FaceTime" || c.tag == "Signal"
                ? QStringList{setting("Caller name", text(c.name)),
                              setting("BubbleProfilePic", QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "assets/%1.png"})")
                                                              .arg(c.ownPicture ? "face" : "none"))}
                : QStringList{setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
                              setting("Data", R"({"TypeID": "TextFileSetting", "FileName": "data.txt"})")};
        const auto cue = makeCue(c.tag, {}, settings);
        ASSERT_TRUE(cue);
        // The settings hold names relative to the scene. Their full paths must be set before
        // calibration, or the files in the temporary folder would not be found.
        for (const auto& s : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(s->settingType)) file->path = scene.filePath(file->fileName);
        RecordingPlayer player;
        player.setAppearance(c.look);
        cue->calibrateSettings(player);

        const auto picture = preparedPicture(cue);
        // Checks presence first, so the cases below can dereference the picture.
        ASSERT_EQ(bool(picture), c.shows != Shows::nothing);
        if (!picture) continue;
        const KitLook look{c.look, false, false, {}};
        switch (c.shows) {
        case Shows::own: EXPECT_TRUE(near(picture->pixel(picture->width() / 2, picture->height() / 2), qRgb(200, 20, 20), 2)); break;
        case Shows::unknown: EXPECT_EQ(*picture, KitAssets::image(unknownContactImageName(look))); break;
        case Shows::initials:
            ASSERT_EQ(picture->size(), QSize(40, 40));
            EXPECT_TRUE(near(picture->pixel(20, 36), backgroundAtEdge(c.background), 3))
                << std::hex << picture->pixel(20, 36) << " against " << backgroundAtEdge(c.background);
            // The background check would also pass with no letters drawn; more than 12 white
            // pixels of the 256 shows that they are there.
            EXPECT_GT(whitePixelsInTheMiddle(*picture), 12);
            break;
        case Shows::nothing: break;
        }
    }
    // The FaceTime backgrounds are told apart from the look's own.
    EXPECT_FALSE(near(backgroundAtEdge(faceTime17), backgroundAtEdge(messages), 3));
    // Guards the loop's own check: if two backgrounds were within the same tolerance of 3, a cue
    // using the wrong one would still pass.
    EXPECT_FALSE(near(backgroundAtEdge(faceTime26), backgroundAtEdge(messages26), 3));
    EXPECT_EQ(PlayerAssets::unresolvedNames(), QStringList());
}

}  // namespace
}  // namespace velkaro
