/*
 * Plays InstagramPost cues on a test stage, with a pattern camera standing in for the device's,
 * and checks the pages the flow opens and how it ends a step. The fixture points the shared camera
 * controller and photo library at a temporary folder and turns the cues' file names into paths
 * inside it. A test builds a cue, starts a stage with play(), moves the flow with down() or a bar
 * button's action, and reads the navigation controller's top page. Page changes and typed text may
 * settle later than the call that causes them, so the tests pump the stage before reading the
 * result.
 */
#include "Velkaro/scenes/social/instagram/instagram_post_scene_view_controller.h"

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/social/instagram/instagram_camera_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_look.h"
#include "Velkaro/scenes/social/instagram/instagram_library_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_view_controller.h"
#include "platform/media/pattern_camera.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = InstagramPostSceneViewController;

// Post cues on the pattern camera, their files in a folder of their own: "post.png" (blue) and a
// library folder of two pictures and one file that is no picture.
class InstagramPostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::registerScreen();
        PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(folder.filePath(QStringLiteral("library"))));
        // No stage exists yet when the controller is made, so the lambda looks the member up at
        // each call and yields null until play() has set it.
        MessagesCameraController::setShared(MessagesCameraController::create(
            std::make_shared<media::PatternCameraSystem>(), sceneOf([this] { return stage ? stage->scene().player : nullptr; }), folder.path()));
        write(QStringLiteral("post.png"), testsupport::solidPng(40, qRgb(0, 0, 255)));
        QDir(folder.path()).mkdir(QStringLiteral("lib"));
        write(QStringLiteral("lib/a.png"), testsupport::solidPng(20, qRgb(255, 0, 0)));
        write(QStringLiteral("lib/b.png"), testsupport::solidPng(20, qRgb(0, 255, 0)));
        write(QStringLiteral("lib/c.png"), "not a picture");
    }
    // The stage goes first, so its screens are destroyed while the shared camera controller and
    // photo library are still set. Left to the fixture's own destructor, the stage would outlive
    // both.
    void TearDown() override {
        stage.reset();
        MessagesCameraController::setShared(nullptr);
        PhotoLibrary::setShared(nullptr);
    }
    // ASSERT_TRUE returns from this helper only, which is why it must return void; the calling
    // test runs on. QFile's destructor closes the file, so the bytes are on disk before a cue
    // reads them.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A setting carries only a file name, and the screen needs a path. Each FileSetting gets the
    // folder's path joined to its name, so "post.png" becomes a path ending in "/post.png" inside
    // the temporary folder. Settings of other types stay as makeCue() built them.
    std::shared_ptr<Cue> cue(const QString& label, QStringList settings) const {
        auto made = makeCue(QStringLiteral("InstagramPost"), label, settings);
        for (const auto& entry : made->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
                file->path = QDir(folder.path()).filePath(file->fileName);
            }
        }
        return made;
    }
    // The library's own three settings are appended after the caller's. The list is taken by
    // value, so the case tables that pass their settings in are not changed by it.
    std::shared_ptr<Cue> library(const QString& label, QStringList more = {}) const {
        more << setting("Image Source", choice("Library", {"Camera", "Library"}))
             << setting("Post Image", R"({"TypeID": "ImageFileSetting", "FileName": "post.png"})")
             << setting("Library Images", R"({"TypeID": "AssetFolderSetting", "FileName": "lib"})");
        return cue(label, more);
    }
    // May be called several times in one test. The new stage is built before the assignment
    // destroys the old one, so a reference or raw pointer into the earlier stage must not be used
    // after the next call.
    ScreenStage& play(CueList cues) {
        stage = std::make_unique<ScreenStage>(std::move(cues), Appearance::os18);
        stage->start();
        return *stage;
    }
    std::shared_ptr<ui::ViewController> page() const { return pageOf(*stage); }
    // Takes the stage as an argument so that a test handed a stage of its own can use it too. It
    // gives null when the stage shows another screen, as after the last InstagramPost step.
    static std::shared_ptr<ui::ViewController> pageOf(const ScreenStage& shown) {
        const auto screen = shown.shown<Screen>();
        return screen ? screen->navigationViewController->topViewController() : nullptr;
    }
    // Null while any other page is on top, so a test that expects the composer asserts the result
    // before using it.
    std::shared_ptr<InstagramPostViewController> composer() const { return std::dynamic_pointer_cast<InstagramPostViewController>(page()); }
    // Works only while the InstagramPost screen is shown, since the shown screen is used without a
    // check. The layout pass comes first so that the label is read in its settled state.
    QString barTitle() const {
        stage->window()->layoutIfNeeded();
        return stage->shown<Screen>()->navigationViewController->titleLabel()->text();
    }
    // The down key, as --render presses it, and the push that may follow.
    void down() {
        // Text typed in the composer reaches the field through the main queue, so without the pump
        // a test would read the field as it was before the press.
        stage->key(Qt::Key_Down);
        stage->pump(0.5);
    }

    // The widths expected of the grid, 390 points in all and 96.5 a cell, belong to this device.
    // Members are destroyed in reverse order, so the device stays in force until the stage and the
    // folder are gone.
    const ui::ScopedDevice device{*ui::Device::preset("iPhone14,2")};
    testsupport::TempFolder folder;
    std::unique_ptr<ScreenStage> stage;
};

TEST_F(InstagramPostTest, TheImageSourceChoosesTheFirstPage) {
    struct Case {
        const char* name;
        QStringList settings;
        bool library;
    };
    // Only the exact choice "Library" opens the library. A missing setting and the unknown choice
    // "Album" both fall to the camera.
    const Case cases[] = {
        {"library", {setting("Image Source", choice("Library", {"Camera", "Library"}))}, true},
        {"camera", {setting("Image Source", choice("Camera", {"Camera", "Library"}))}, false},
        {"missing", {}, false},
        {"another text", {setting("Image Source", choice("Album", {"Album"}))}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play({cue("p", c.settings)});
        const auto shown = page();
        ASSERT_TRUE(shown);
        EXPECT_EQ(std::dynamic_pointer_cast<InstagramLibraryViewController>(shown) != nullptr, c.library);
        if (!c.library) {
            // The camera page is itself a navigation controller inside the flow's own, so the
            // camera screen is found one level further down, on top of that inner stack.
            const auto stack = std::dynamic_pointer_cast<ui::NavigationController>(shown);
            ASSERT_TRUE(stack);
            EXPECT_TRUE(std::dynamic_pointer_cast<MessagesCameraViewController>(stack->topViewController()));
        }
    }
}

// The flow's bar is dark and shown, and the cue's own "StatusBar" comes over it, on either first page.
TEST_F(InstagramPostTest, TheCuesStatusBarComesOverTheFlowsDarkOne) {
    using Content = StatusBarState::Content;
    struct Case {
        const char* name;
        QStringList settings;
        bool visible;
        Content style;
    };
    const QStringList choices{"Black", "White", "None"};
    const Case cases[] = {
        {"no choice", {}, true, Content::dark},
        {"black", {setting("StatusBar", choice("Black", choices))}, true, Content::dark},
        {"white", {setting("StatusBar", choice("White", choices))}, true, Content::light},
        {"none", {setting("StatusBar", choice("None", choices))}, false, Content::dark},
    };
    for (const Case& c : cases) {
        for (const bool fromLibrary : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromLibrary ? " library" : " camera"));
            play({fromLibrary ? library("p", c.settings) : cue("p", c.settings)});
            const StatusBarState bar = stage->scene().root->statusBarState();
            EXPECT_EQ(bar.visible, c.visible);
            // A hidden bar has no style worth comparing, so the style given in the "none" case is
            // only a filler.
            if (c.visible) {
                EXPECT_EQ(bar.statusBarStyle, c.style);
            }
        }
    }
}

TEST_F(InstagramPostTest, TheCameraTurnsToTheAskedSideOnlyWhenItFacesTheOther) {
    // The shared controller is made once in SetUp() and outlives each play, so every round starts
    // from the side the last one left. The second round must turn front to back and the third back
    // to front, which covers both directions.
    for (const bool front : {true, false, true}) {
        SCOPED_TRACE(front);
        play({cue("p", {setting("Image Source", choice("Camera", {"Camera", "Library"})),
                        setting("Use Front Camera as Default", toggle(front))})});
        EXPECT_EQ(MessagesCameraController::shared()->isFrontCamera(), front);
    }
}

// Each arrival starts again at the library, showing the folder's pictures in its order and the post
// picture large; the file that is no picture is left out.
TEST_F(InstagramPostTest, TheLibraryShowsThePostPictureOverTheFoldersPicturesFourAcross) {
    // The checks read the stage they are handed. This test never calls play(), so the fixture's
    // own stage is null and page() could not be used here.
    forEachArrival(
        [this](const QString& label) { return library(label); },
        [](ScreenStage& shown, Arrival) {
            const auto picker = std::dynamic_pointer_cast<InstagramLibraryViewController>(pageOf(shown));
            ASSERT_TRUE(picker);
            shown.window()->layoutIfNeeded();
            EXPECT_EQ(picker->mainImageView->image().pixels().pixelColor(5, 5), QColor(0, 0, 255));
            auto& grid = *picker->collectionView;
            ASSERT_EQ(grid.numberOfItemsInSection(0), 2);
            EXPECT_DOUBLE_EQ(grid.frame().size.width, 390);
            const auto thumbnailColor = [&](int item) {
                const auto cell = std::dynamic_pointer_cast<InstagramLibraryViewCell>(grid.cellForItem(ui::IndexPath::forItem(item, 0)));
                EXPECT_TRUE(cell);
                // Four cells of 96.5 points take 386 of the grid's 390, which leaves 4 points for
                // the spacing of a row.
                EXPECT_DOUBLE_EQ(cell->frame().size.width, 96.5);
                return cell ? cell->imageView->image().pixels().pixelColor(1, 1) : QColor();
            };
            EXPECT_EQ(thumbnailColor(0), QColor(255, 0, 0));
            EXPECT_EQ(thumbnailColor(1), QColor(0, 255, 0));
        },
        QStringLiteral("Instructions"), Appearance::os18);
}

// The library's pictures are the scene's shared decodes, under its bound: the grid shows the very
// pictures every other reader of those files gets.
TEST_F(InstagramPostTest, TheLibrarysPicturesAreTheScenesSharedDecodes) {
    // Opened before play() and held to the end of the test, so the screen's decodes and the test's
    // own decode below happen within the same scope.
    const DecodedImageCache::Scope preparing;
    play({library("a"), makeCue("Instructions", "after")});
    const auto picker = std::dynamic_pointer_cast<InstagramLibraryViewController>(page());
    ASSERT_TRUE(picker);
    stage->window()->layoutIfNeeded();
    auto& grid = *picker->collectionView;
    ASSERT_EQ(grid.numberOfItemsInSection(0), 2);
    for (const auto& [item, name] : {std::pair{0, "lib/a.png"}, std::pair{1, "lib/b.png"}}) {
        const auto cell = std::dynamic_pointer_cast<InstagramLibraryViewCell>(grid.cellForItem(ui::IndexPath::forItem(item, 0)));
        ASSERT_TRUE(cell);
        // Copies of a QImage share a cacheKey until one is changed, while decoding the file a
        // second time would give a new key for equal pixels. Equal keys therefore prove that the
        // picture is shared and not merely alike.
        EXPECT_EQ(cell->imageView->image().pixels().cacheKey(), DecodedImageCache::decode(folder.filePath(name)).cacheKey()) << name;
    }
}

TEST_F(InstagramPostTest, TheComposerShowsTheThirdRowOnlyWhenSwitchesAreNotHidden) {
    struct Case {
        const char* name;
        QStringList settings;
        int rows;
    };
    // A missing setting counts as hidden: two rows appear unless the toggle is present and off.
    const Case cases[] = {{"missing", {}, 2},
                          {"hidden", {setting("Hide SNS Switches", toggle(true))}, 2},
                          {"shown", {setting("Hide SNS Switches", toggle(false))}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play({library("p", c.settings)});
        down();
        const auto shown = composer();
        ASSERT_TRUE(shown);
        EXPECT_EQ(barTitle(), QStringLiteral("New Post"));
        EXPECT_EQ(shown->headerImageView->image().pixels().pixelColor(5, 5), QColor(0, 0, 255));
        auto& table = *shown->tableView;
        ASSERT_EQ(table.numberOfRowsInSection(0), c.rows);
        EXPECT_EQ(table.cellForRow(ui::IndexPath::forRow(0, 0))->text(), QStringLiteral("Tag People"));
        EXPECT_DOUBLE_EQ(table.rectForRow(ui::IndexPath::forRow(1, 0)).size.height, 50);
        if (c.rows == 3) {
            EXPECT_DOUBLE_EQ(table.rectForRow(ui::IndexPath::forRow(2, 0)).size.height, 150);
        }
        // Every row shows below the header, not behind it; the tall one holds a switch a line.
        stage->pump(0.5);
        stage->window()->layoutIfNeeded();
        // Converting to a null view gives window coordinates, which lets rows and header be
        // compared although they lie in different parents. The half point allowed below absorbs
        // rounding.
        const double headerBottom = shown->headerView->convertRect(shown->headerView->bounds(), nullptr).maxY();
        for (int index = 0; index < c.rows; ++index) {
            const auto cell = std::dynamic_pointer_cast<InstagramPostRowCell>(table.cellForRow(ui::IndexPath::forRow(index, 0)));
            ASSERT_TRUE(cell) << index;
            EXPECT_GE(cell->convertRect(cell->bounds(), nullptr).minY(), headerBottom - 0.5) << index;
            EXPECT_EQ(cell->shareSwitches.size(), index == 2 ? 3u : 0u);
        }
        // The first row's text is drawn: dark pixels on the white row.
        const auto first = table.cellForRow(ui::IndexPath::forRow(0, 0));
        const ui::Rect row = first->convertRect(first->bounds(), nullptr);
        const QImage frame = stage->render();
        // Rows are measured in points and the frame in pixels. A frame 780 pixels wide over a
        // window of 390 points would give a scale of 2.
        const double scale = frame.width() / stage->window()->bounds().size.width;
        int inked = 0;
        // Only the left half of the row is scanned, so the disclosure picture at its right end
        // cannot pass for text. A pixel counts as ink when its grey value is below 100, far from
        // the white of the row.
        for (int y = int(row.minY() * scale); y < int(row.maxY() * scale); ++y) {
            for (int x = 0; x < int(row.midX() * scale); ++x) inked += qGray(frame.pixel(x, y)) < 100;
        }
        EXPECT_GT(inked, 20);
    }
}

TEST_F(InstagramPostTest, KeyPressesTypeTheCaptionAndABackspaceShortensOnlyTheField) {
    play({library("p", {setting("Caption Text", text("Hello!"))})});
    const auto screen = stage->shown<Screen>();
    // The first press opens the composer and the second raises the keyboard. Neither types, so the
    // title reads "Caption" while the field is still empty.
    down();
    down();
    const auto shown = composer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(barTitle(), QStringLiteral("Caption"));
    EXPECT_EQ(shown->textView->text(), QString());
    const double caretStart = shown->keyboardViewController->caretView->frame().origin.x;
    // A key press may turn the keyboard's page or shift instead of typing; the presses are bounded.
    const auto typeUntil = [&](const QString& wanted) {
        // The bound makes a keyboard that stops typing fail the test instead of looping for ever.
        // The loop ends at the first match, so no press goes beyond the wanted text.
        for (int press = 0; press < 20 && shown->textView->text() != wanted; ++press) down();
        EXPECT_EQ(shown->textView->text(), wanted);
    };
    // Stopping at "Hello" leaves "!" untyped, so the screen still has a key to wait for after the
    // backspace.
    typeUntil(QStringLiteral("Hello"));
    EXPECT_GT(shown->keyboardViewController->caretView->frame().origin.x, caretStart);
    // The callback only queues the change on the main queue, so the field is read after a short
    // pump.
    shown->keyboardViewController->typing->backspaceCallback();
    stage->pump(0.1);
    EXPECT_EQ(shown->textView->text(), QStringLiteral("Hell"));
    EXPECT_EQ(screen->awaitedKey(), Qt::Key_Down);
    // The field shows "Hell", but the keyboard still holds "Hello" as entered and hands over its
    // whole text with the next character. The result is therefore "Hello!" and not "Hell!".
    typeUntil(QStringLiteral("Hello!"));
    EXPECT_FALSE(screen->awaitedKey());
}

TEST_F(InstagramPostTest, CancelAndShareEachEndExactlyOneStep) {
    play({library("a"), library("b"), makeCue(QStringLiteral("Instructions"), QStringLiteral("after"))});
    const auto tapTwice = [this](const std::shared_ptr<ui::BarButtonItem>& item) {
        ASSERT_TRUE(item);
        // Both actions run before the stage is pumped, so the second meets a step whose end has
        // already been asked for. If it counted as well, the first pair would skip "b" and land on
        // "after".
        item->performAction();
        item->performAction();
        stage->pump(1);
    };
    tapTwice(ui::navigationItem(*page())->leftBarButtonItem());
    EXPECT_EQ(stage->current(), QStringLiteral("b"));
    EXPECT_TRUE(std::dynamic_pointer_cast<InstagramLibraryViewController>(page()));
    down();
    const auto shown = composer();
    ASSERT_TRUE(shown);
    // The keyboard has not been raised, so the composer's right button is still "Share".
    tapTwice(ui::navigationItem(*shown)->rightBarButtonItem());
    EXPECT_EQ(stage->current(), QStringLiteral("after"));
}

// The flow's photo page, opened by its identifier inside the flow, keeps the shot a finger takes as the
// scene's last photo, the one a later camera shows in its thumbnail.
TEST_F(InstagramPostTest, ThePhotoPageKeepsItsShotAsTheScenesLastPhoto) {
    // This page is not reached by the down key, so the test instantiates it from the storyboard
    // registry and pushes it onto the running flow itself.
    play({library("p")});
    const auto flow = stage->shown<Screen>()->navigationViewController;
    const auto photo = std::dynamic_pointer_cast<InstagramCameraViewController>(
        ui::StoryboardRegistry::shared().instantiate(InstagramPostLook::storyboard, InstagramPostLook::cameraPage));
    ASSERT_TRUE(photo);
    flow->pushViewController(photo, false);
    stage->pump(0.5);
    const auto lastPhoto = [this] { return stage->shown<Screen>()->host()->sharedState().lastPhoto(); };
    // Nothing has been kept before the tap, so a photo found afterwards can only come from this
    // shot.
    ASSERT_TRUE(lastPhoto().isNull());
    stage->tap(*photo->buttonView);
    // The photo need not be there when the tap returns, so the stage is pumped until it is, within
    // a limit.
    EXPECT_TRUE(stage->pumpUntil([&] { return !lastPhoto().isNull(); }, 0.1, 3)) << "the shot is the scene's last photo";
    EXPECT_TRUE(std::dynamic_pointer_cast<InstagramPostViewController>(flow->topViewController())) << "and the composer opens with it";
}

}  // namespace
}  // namespace velkaro
