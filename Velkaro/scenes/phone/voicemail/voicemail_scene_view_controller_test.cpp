/*
 * Plays voicemail cues on a test stage and reads the result back from the live views: their texts,
 * frames, colours and drawn pixels. The fixture writes a small table of messages to a temporary
 * folder, and nearly every expected name, time and count follows from its rows, so a change there
 * reaches many tests. The appearance decides how a message opens: in place on os15, on a pushed
 * player with the same kind of cell on os17 and os18, and on a different player on os26 and os27.
 * Time moves on by pumping the stage, and most timed checks use the message without sound, whose
 * playback is simulated.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_player_scene_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_play_cell.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_player_os26_view_controller.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/values/device.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "platform/media/test_audio_fixture.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"

#include "testsupport/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = VoicemailSceneViewController;

// Tests name messages by their row in the table, counted from zero. Row 1, Ben Adams, is the one
// most often opened, because it has no sound file and so plays simulated.
class VoicemailSceneTest : public ::testing::Test {
protected:
    // Runs once for the suite, as the registered screen and the picture drawer serve every test in
    // it.
    static void SetUpTestSuite() {
        Screen::registerScreen();
        // Callers without a picture get the player's initials.
        installContactPictureDrawer();
    }

    void SetUp() override {
        // Four of the five rows name this one sound file, so it has to exist before a cue that
        // uses the table is played.
        folder.write(QStringLiteral("anna.wav"), media::testing::wavBytes(media::testing::tone(1), 44100));
        // Five messages: two unread, one without sound, two with a transcript.
        folder.write(QStringLiteral("messages.tsv"),
                     "Anna Zeller\tmobile\t0:05\tToday\ttrue\tCall me back\tanna.wav\t9:41 AM\n"
                     "Ben Adams\thome\t2:30\tYesterday\tfalse\t\t\t8:00 AM\n"
                     "+1 555 0100\tunknown\t1:05\tMonday\ttrue\t\tanna.wav\t7:00 AM\n"
                     "Carla\tiPhone\t0:45\tSunday\tfalse\tSee you\tanna.wav\t6:00 AM\n"
                     "Dan Brooks\twork\t0:10\tSaturday\tfalse\t\tanna.wav\t5:00 AM\n");
        // A single row, so that an index valid in the longer table points past the end of this
        // one.
        folder.write(QStringLiteral("short.tsv"), "Eve\tmobile\t0:03\tToday\tfalse\t\t\t9:00 AM\n");
    }
    // The audio player is shared, so a sound started by one test would otherwise play on into the
    // next.
    void TearDown() override { AudioPlayer::shared()->stop(); }

    // Builds a cue from the caller's settings plus the data table and asset folder that every
    // voicemail cue here needs. The settings come by value, so appending to them leaves the
    // caller's list alone.
    std::shared_ptr<Cue> voicemail(const QString& label, QStringList settings = {}, const QString& data = QStringLiteral("messages.tsv")) const {
        settings << setting("Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(data))
                 << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})");
        auto cue = makeCue("Voicemail", label, settings);
        // The settings carry bare file names, so each one that is a file setting gets its full
        // path here. The asset folder's name is a dot, which joins to the temporary folder itself.
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        return cue;
    }

    // An empty result means that the tab has no badge, which is not the same as a badge reading
    // zero.
    static std::optional<QString> badge(const Screen& screen) { return screen.fakeTabBarController->item(PhoneTab::voicemail)->badgeValue(); }
    static QImage asset(const char* name) {
        const QImage pixels = ui::AssetCatalog::shared().image(QString::fromLatin1(name)).pixels();
        // Two null images compare equal, so without this check a missing picture would match a
        // button that shows nothing.
        EXPECT_FALSE(pixels.isNull()) << name;
        return pixels;
    }
    static QImage shown(const std::shared_ptr<ui::Button>& button) { return button->image(ui::ControlStateNormal).pixels(); }
    // Null when the table has no cell for the row or the cell is of another type. Cells are made
    // by layout, so the view is laid out before rows are asked for.
    static std::shared_ptr<VoicemailSceneCell> rowAt(const Screen& screen, int row) {
        return std::dynamic_pointer_cast<VoicemailSceneCell>(screen.list()->tableView->cellForRow(ui::IndexPath::forRow(row, 0)));
    }
    // Null when no row is open and also when several are, so asserting the result states that
    // exactly one is.
    static std::shared_ptr<VoicemailScenePlayCell> openRow(const Screen& screen) {
        const auto cells = playCellsOf(screen.list()->tableView);
        return cells.size() == 1 ? cells.front() : nullptr;
    }

    testsupport::TempFolder folder;
};

TEST_F(VoicemailSceneTest, TheBadgeCountsUnreadMessagesAndOpeningOneLowersIt) {
    // One appearance that opens a message in place and one that opens it on a player, as both must
    // mark it read.
    for (const Appearance look : {Appearance::os15, Appearance::os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({voicemail("a")}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->fakeTabBarController->selectedIndex(), static_cast<int>(PhoneTab::voicemail));
        // Rows 0 and 2 carry true in the table's fifth column, which makes two unread messages.
        EXPECT_EQ(badge(*screen), std::optional<QString>("2"));
        EXPECT_EQ(screen->list()->dataList().size(), 5u);
        EXPECT_TRUE(screen->voicemail->navigationBar()->showsLargeTitle());
        EXPECT_EQ(screen->voicemail->navigationBar()->largeTitleLabel()->text(), "Voicemail");
        screen->view()->layoutIfNeeded();
        const auto first = std::dynamic_pointer_cast<VoicemailSceneCell>(screen->list()->tableView->cellForRow({0, 0}));
        ASSERT_TRUE(first);
        // The first message is unread, so its mark shows.
        EXPECT_FALSE(first->iconView->isHidden());
        screen->list()->selectMessage(0, true);
        EXPECT_EQ(badge(*screen), std::optional<QString>("1"));
        // Selected twice because in place the first call just closes message 0, which is still
        // open, and the second opens message 2. With both unread messages opened the badge is gone
        // altogether rather than showing zero.
        screen->list()->selectMessage(2, true);
        screen->list()->selectMessage(2, true);
        EXPECT_EQ(badge(*screen), std::nullopt);
    }
}

// The voicemail scene's own tab carries the short voicemail title, which French words apart from the page title.
TEST_F(VoicemailSceneTest, TheVoicemailTabCarriesTheShortTitleOfTheLanguage) {
    const auto& player = ScenePlayer::sharedPlayer();
    // The shared player's language is French just while the view loads, since the tab gets its
    // title then. It is put back before the first assertion, so a failing one cannot leave the
    // other tests in French.
    const auto language = std::exchange(player->language, std::make_shared<FrenchLanguage>());
    const auto screen = ui::make<Screen>();
    screen->loadViewIfNeeded();
    player->language = language;
    // If the two words were the same, the check below would pass with the wrong one in the tab.
    ASSERT_NE(FrenchLanguage().voicemail(), FrenchLanguage().voicemailTitle());
    EXPECT_EQ(screen->fakeTabBarController->item(PhoneTab::voicemail)->title(), FrenchLanguage().voicemail());
}

// Follows a whole cycle in place: open at the start, closed by a tap on another row, and that
// other row opened by a second tap.
TEST_F(VoicemailSceneTest, StartOnMessageOpensThatRowInPlaceAndTheNextTapClosesIt) {
    ScreenStage stage({voicemail("a", {setting("Start on Message", number(1))})}, Appearance::os15);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto list = screen->list();
    screen->view()->layoutIfNeeded();
    // The list starts right under the bar and its large title.
    EXPECT_DOUBLE_EQ(list->tableView->contentOffset().y, -list->tableView->adjustedContentInset().top);
    // The bar and the table have different parents, so both edges are converted into the screen's
    // view before they are compared. The offset above could agree with the inset while the inset
    // itself did not match the bar.
    EXPECT_DOUBLE_EQ(list->tableView->convertRect(list->tableView->rectForRow(ui::IndexPath::forRow(0, 0)), screen->view().get()).minY(),
                     screen->voicemail->navigationBar()->convertRect(screen->voicemail->navigationBar()->bounds(), screen->view().get()).maxY());
    EXPECT_TRUE(list->dataList()[1]->isSelected);
    EXPECT_EQ(list->selectedRow(), std::optional(1));
    ASSERT_TRUE(openRow(*screen));
    EXPECT_EQ(openRow(*screen)->currentTimeLabel->text(), "0:00");
    // Nothing has played yet, so the whole length from the table, 2:30, remains.
    EXPECT_EQ(openRow(*screen)->totalTimeLabel->text(), "-2:30");
    // The other rows dim while one is open, though it opened before they were made.
    const ui::Color dimmed(0, 0, 0, 0.5);
    // The neighbours on both sides of the open row 1.
    for (const int other : {0, 2}) {
        ASSERT_TRUE(rowAt(*screen, other));
        EXPECT_EQ(rowAt(*screen, other)->nameLabel->textColor(), dimmed);
        EXPECT_EQ(rowAt(*screen, other)->dateLabel->textColor(), dimmed);
    }
    EXPECT_EQ(openRow(*screen)->nameLabel->textColor(), ui::Color::black());

    // A tap on another row only closes the open one, and its run ends; the next opens the tapped message.
    const std::shared_ptr<VoicemailPlayback> run = openRow(*screen)->playback();
    run->setPlaying(true);
    list->selectMessage(3, true);
    // Message 1 has no sound, so while it plays its run is simulated. A run that went on after its
    // row closed would still report that here.
    EXPECT_FALSE(run->isSimulating());
    EXPECT_FALSE(list->dataList()[1]->isSelected);
    EXPECT_FALSE(list->dataList()[3]->isSelected);
    EXPECT_EQ(list->selectedRow(), std::nullopt);
    EXPECT_EQ(rowAt(*screen, 0)->nameLabel->textColor(), ui::Color::black());
    // The closed row turns back into a plain cell at the next layout, and then no play cell may be
    // left.
    screen->view()->layoutIfNeeded();
    EXPECT_FALSE(openRow(*screen));
    list->selectMessage(3, true);
    EXPECT_TRUE(list->dataList()[3]->isSelected);
    EXPECT_EQ(list->selectedRow(), std::optional(3));
    screen->view()->layoutIfNeeded();
    ASSERT_TRUE(openRow(*screen));
    // In place the transcript stands between straight quotes; the os26 row uses other marks.
    EXPECT_EQ(openRow(*screen)->transcriptionLabel->text(), "\"See you\"");
}

// Makes the same two measurements as the test before, but after a step from another screen. An
// offset fixed while the bar had another height would leave a gap above the first row or push it
// under the bar.
TEST_F(VoicemailSceneTest, ArrivingAfterAnotherScreenTheListStartsUnderItsLargeTitle) {
    ScreenStage stage({makeCue("Instructions", "before"), voicemail("a", {setting("Start on Message", number(1))})}, Appearance::os15);
    stage.start();
    stage.next();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    const auto& table = screen->list()->tableView;
    const auto bar = screen->voicemail->navigationBar();
    EXPECT_TRUE(bar->showsLargeTitle());
    EXPECT_DOUBLE_EQ(table->contentOffset().y, -table->adjustedContentInset().top);
    EXPECT_DOUBLE_EQ(table->convertRect(table->rectForRow(ui::IndexPath::forRow(0, 0)), screen->view().get()).minY(),
                     bar->convertRect(bar->bounds(), screen->view().get()).maxY());
}

TEST_F(VoicemailSceneTest, StartOnMessageOutsideTheListOpensNothingAndANewListForgetsTheOpenRow) {
    // The table's rows are 0 to 4, so 9 names none of them and 4 is the last that can open. The
    // third cue asks for 4 again, but of a table with a single row.
    ScreenStage stage({voicemail("a", {setting("Start on Message", number(9))}), voicemail("b", {setting("Start on Message", number(4))}),
                       voicemail("c", {setting("Start on Message", number(4))}, QStringLiteral("short.tsv"))},
                      Appearance::os15);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // An index past the end opens nothing and is not clamped to the last row.
    EXPECT_EQ(screen->list()->selectedRow(), std::nullopt);
    for (const auto& message : screen->list()->dataList()) EXPECT_FALSE(message->isSelected);
    stage.next();
    EXPECT_EQ(screen->list()->selectedRow(), std::optional(4));
    stage.next();
    ASSERT_EQ(screen->list()->dataList().size(), 1u);
    // Row 4 was open in the step before. Had the list kept it, the next tap would count as the one
    // that closes it.
    EXPECT_EQ(screen->list()->selectedRow(), std::nullopt);
    // The one row opens at the first tap, rather than a close aimed at a row that is gone.
    screen->list()->selectMessage(0, true);
    EXPECT_TRUE(screen->list()->dataList()[0]->isSelected);
}

TEST_F(VoicemailSceneTest, TheOs26RowQuotesItsTranscriptAfterTheVoicemailMark) {
    ScreenStage stage({voicemail("a")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    // The second case has no transcript, and a zero-width space stands in its place after the
    // mark.
    const struct {
        int row;
        QString afterMark;
    } rows[] = {{0, QStringLiteral("\u2033Call me back\u2033")}, {1, QStringLiteral("\u200b")}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.row);
        const auto cell = rowAt(*screen, c.row);
        ASSERT_TRUE(cell);
        // The text is two spaces, then the mark as a single attachment character at index 2, then
        // the transcript from index 3.
        const ui::AttributedString& text = cell->subLabel->attributedText();
        EXPECT_EQ(text.string().left(2), "  ");
        const auto mark = text.attributesAt(2).attachment;
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->image.pixels(), asset("icon_voicemail_head_os26"));
        EXPECT_EQ(text.string().mid(3), c.afterMark);
    }
}

// The same sequence runs on the cell in the list and on the cell of the pushed player, since Enter
// reaches whichever of the two controllers is on top.
TEST_F(VoicemailSceneTest, EnterStartsAndPausesTheOpenMessageInPlaceAndOnThePlayer) {
    for (const Appearance look : {Appearance::os15, Appearance::os17, Appearance::os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(1))})}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        // Filled from either place, so that the checks below need no case of their own.
        std::shared_ptr<VoicemailScenePlayCell> row;
        if (look == Appearance::os15) {
            row = openRow(*screen);
        } else {
            const auto playerScreen = std::dynamic_pointer_cast<VoicemailPlayerSceneViewController>(screen->voicemail->topViewController());
            ASSERT_TRUE(playerScreen);
            playerScreen->view()->layoutIfNeeded();
            const auto cells = playCellsOf(playerScreen->tableView);
            ASSERT_EQ(cells.size(), 1u);
            row = cells.front();
        }
        ASSERT_TRUE(row);
        EXPECT_EQ(row->nameLabel->text(), "Ben Adams");
        // Reads the state at each call, so the test does not rely on whether the speaker starts on
        // or off, just on the picture following it.
        const auto speaker = [&] { return asset(row->isSpeakerOn ? "icon_voicemail_speaker" : "icon_voicemail_speaker_off"); };
        EXPECT_EQ(shown(row->speakerButton), speaker());
        EXPECT_EQ(shown(row->playButton), asset("icon_voicemail_play"));
        row->toggleSpeaker();
        EXPECT_EQ(shown(row->speakerButton), speaker());
        // The speaker state lives in the message.
        EXPECT_EQ(screen->list()->dataList()[1]->enableSpeaker, row->isSpeakerOn);
        // The key goes through the stage to the scene rather than straight to the cell, so the way
        // through handleEnterKey is tested too.
        stage.key(Qt::Key_Return);
        EXPECT_TRUE(row->playback()->isPlaying());
        EXPECT_TRUE(row->playback()->isSimulating());
        EXPECT_EQ(shown(row->playButton), asset("icon_voicemail_pause"));
        // A little over a second, so that the tick which completes it has surely come. Of the 150
        // seconds 149 are then left, shown as -2:29.
        stage.pump(1.05);
        EXPECT_EQ(row->currentTimeLabel->text(), "0:01");
        EXPECT_EQ(row->totalTimeLabel->text(), "-2:29");
        stage.key(Qt::Key_Return);
        // Pausing must also stop the simulated run; a run still ticking behind a play button would
        // show in the second check.
        EXPECT_FALSE(row->playback()->isPlaying());
        EXPECT_FALSE(row->playback()->isSimulating());
    }
}

// If both the row and the table behind it answered a tap, playback would toggle twice and end
// where it began. So each tap is followed by a look at the button and at the time.
TEST_F(VoicemailSceneTest, OnThePlayerATapTogglesOnceWhereverItLands) {
    for (const bool everywhere : {false, true}) {
        SCOPED_TRACE(everywhere);
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(1)), setting("Tap anywhere to toggle play", toggle(everywhere))})},
                          Appearance::os17);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto playerScreen = std::dynamic_pointer_cast<VoicemailPlayerSceneViewController>(screen->voicemail->topViewController());
        ASSERT_TRUE(playerScreen);
        playerScreen->view()->layoutIfNeeded();
        const auto row = playCellsOf(playerScreen->tableView).front();
        // Playing shows the pause button and a running time; paused, the play button and the time standing.
        const auto expectShown = [&](bool playing, const char* secondLater) {
            EXPECT_EQ(shown(row->playButton), asset(playing ? "icon_voicemail_pause" : "icon_voicemail_play"));
            stage.pump(1);
            EXPECT_EQ(row->currentTimeLabel->text(), secondLater);
        };
        expectShown(false, "0:00");
        // On the row's texts, off its controls.
        stage.tap(*row->nameLabel);
        // Started by the tap and pumped for one second, the message stands at 0:01. The second tap
        // pauses it, and after another second the time is still 0:01.
        expectShown(true, "0:01");
        stage.tap(*row->nameLabel);
        expectShown(false, "0:01");
        // Below the row.
        const ui::Rect table = playerScreen->tableView->bounds();
        // The middle of the table, 100 points below the row, converted to the window because that
        // is where the stage taps.
        stage.tap(playerScreen->tableView->convertPoint({table.midX(), row->frame().maxY() + 100}, stage.window().get()));
        // With the setting on, this third tap resumes from 0:01 and a second later shows 0:02.
        // With it off the tap changes nothing and the time stays.
        expectShown(everywhere, everywhere ? "0:02" : "0:01");
    }
}

TEST_F(VoicemailSceneTest, TheNextSetUpPopsThePlayerAndItsSimulatedRunStopsWithIt) {
    // The second cue's index lies outside the table, so no new player is pushed and the list is
    // left on top.
    ScreenStage stage({voicemail("a", {setting("Start on Message", number(1))}), voicemail("b", {setting("Start on Message", number(9))})},
                      Appearance::os18);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    auto playerScreen = std::dynamic_pointer_cast<VoicemailPlayerSceneViewController>(screen->voicemail->topViewController());
    ASSERT_TRUE(playerScreen);
    playerScreen->view()->layoutIfNeeded();
    // Held weakly, as a strong pointer would keep the run alive and the last check could not
    // succeed.
    const std::weak_ptr<VoicemailPlayback> run = playCellsOf(playerScreen->tableView).front()->playback();
    run.lock()->setPlaying(true);
    ASSERT_TRUE(run.lock()->isSimulating());
    // The test's own hold on the player has to go as well, or the player and its run would outlive
    // the step.
    playerScreen.reset();
    stage.next();
    // Two seconds give a timer that is still running time to fire and let go of whatever it holds.
    stage.pump(2);
    EXPECT_TRUE(std::dynamic_pointer_cast<VoicemailMainSceneViewController>(screen->voicemail->topViewController()));
    EXPECT_TRUE(run.expired()) << "the simulated run outlived its player";
}

TEST_F(VoicemailSceneTest, TheOs26PlayerShowsAKnownOrUnknownCallerAndItsTimes) {
    // The third caller is a bare number, so it counts as unknown. Here the minutes have two
    // digits: 1:05 from the table reads -01:05.
    const struct {
        int message;
        bool known;
        const char* remaining;
    } cases[] = {{0, true, "-00:05"}, {1, true, "-02:30"}, {2, false, "-01:05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(c.message))})}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto playerScreen = std::dynamic_pointer_cast<VoicemailScenePlayerOS26ViewController>(screen->voicemail->topViewController());
        ASSERT_TRUE(playerScreen);
        playerScreen->view()->layoutIfNeeded();
        // The bar keeps the title view whole, centred on its row: the tall one reaches up under the
        // status bar, yet its picture starts at the bar, below the status bar.
        const auto bar = screen->voicemail->navigationBar();
        // The title, the bar and the picture sit in different parents, so their frames are
        // compared in the player's view.
        const auto inView = [&](const ui::View& piece) { return piece.convertRect(piece.bounds(), playerScreen->view().get()); };
        const ui::Rect title = inView(*playerScreen->titleView), barFrame = inView(*bar);
        // A known caller has the low title and an unknown one the tall one. Both must share the
        // bar's vertical centre, which a title squeezed or shifted by the bar would not.
        EXPECT_EQ(title.height(), c.known ? 36 : 140);
        EXPECT_DOUBLE_EQ(title.midY(), barFrame.midY());
        EXPECT_GE(inView(*playerScreen->titleView->pictureHolder()).minY(), barFrame.minY());
        // The column starts under the bar and the caller, spaced wider for a known one.
        EXPECT_GE(playerScreen->timestampLabel->frame().origin.y - playerScreen->view()->safeAreaInsets().top, c.known ? 44 : 20);
        EXPECT_EQ(playerScreen->currentTimeLabel->frame().origin.y - playerScreen->timestampLabel->frame().maxY(), c.known ? 44 : 36);
        // No row of the table names a picture, so the known callers' image is the drawn initials,
        // while an unknown caller's view stays empty.
        EXPECT_EQ(playerScreen->titleView->imageView()->image().isNull(), !c.known);
        // The list's bar has its large title; the player keeps the small bar.
        EXPECT_TRUE(screen->voicemail->navigationBar()->prefersLargeTitles());
        // Preferring large titles is a setting of the whole bar, and the player has to opt out of
        // it for its own page.
        EXPECT_FALSE(screen->voicemail->navigationBar()->showsLargeTitle());
        // Each control's symbol fills its box along its longer side.
        const std::pair<std::shared_ptr<ui::Button>, double> controls[] = {{playerScreen->exportButton, 28}, {playerScreen->backButton, 24},
                                                                           {playerScreen->playButton, 32},   {playerScreen->volumeButton, 32},
                                                                           {playerScreen->trashButton, 24}};
        for (const auto& [button, box] : controls) {
            // The size is taken in points. The longer side is compared, as a symbol may be wider
            // than tall or the other way round.
            const ui::Size size = button->image(ui::ControlStateNormal).size();
            EXPECT_NEAR(std::max(size.width, size.height), box, 0.01);
        }
        EXPECT_EQ(playerScreen->playButton->frame().size, ui::Size(40, 40));
        // The progress row: the played time 44 wide, 8 points either side of the slider.
        const ui::Rect played = playerScreen->currentTimeLabel->frame(), slider = playerScreen->slider->frame();
        EXPECT_DOUBLE_EQ(played.width(), 44);
        EXPECT_DOUBLE_EQ(slider.minX() - played.maxX(), 8);
        EXPECT_DOUBLE_EQ(playerScreen->durationLabel->frame().minX() - slider.maxX(), 8);
        // The remaining time ends 24 points from the view's right edge.
        EXPECT_DOUBLE_EQ(playerScreen->durationLabel->frame().maxX(), playerScreen->view()->bounds().width() - 24);
        EXPECT_EQ(playerScreen->reportSpamButton->isHidden(), c.known);
        EXPECT_EQ(playerScreen->currentTimeLabel->text(), "00:00");
        EXPECT_EQ(playerScreen->durationLabel->text(), QString::fromLatin1(c.remaining));
        // Enter belongs to the list and the os17 player only.
        stage.key(Qt::Key_Return);
        // The scene looks for open cells on the list or the older player, and this player is
        // neither.
        EXPECT_FALSE(playerScreen->playback()->isPlaying());
        playerScreen->playback()->setPlaying(true);
        EXPECT_TRUE(playerScreen->playback()->isPlaying());
        // The message without sound runs simulated: its first second shows after the eleventh tick.
        EXPECT_EQ(playerScreen->playback()->isSimulating(), c.message == 1);
        stage.pump(1.15);
        if (c.message == 1) {
            EXPECT_EQ(playerScreen->currentTimeLabel->text(), "00:01");
        }
    }
    // A record with an empty name is unknown, while having no record at all counts as known, so
    // the buttons for unknown callers stay hidden then.
    const VoicemailCue::VoicemailData emptyName{};
    EXPECT_FALSE(VoicemailScenePlayerOS26ViewController::isKnownCaller(&emptyName));
    EXPECT_TRUE(VoicemailScenePlayerOS26ViewController::isKnownCaller(nullptr));
}

TEST_F(VoicemailSceneTest, TheOs26PlayerTitleIsTheCallersNameInBoldWithTheGreyArrowAfterIt) {
    // Has to run before the arrow is added below, because the asset catalog is shared and the name
    // without an arrow can be seen only while it has none.
    ScreenStage plain({voicemail("a", {setting("Start on Message", number(1))})}, Appearance::os26);
    plain.start();
    const auto title = [](const ScreenStage& stage) {
        const auto screen = stage.shown<Screen>();
        const auto player = screen ? std::dynamic_pointer_cast<VoicemailScenePlayerOS26ViewController>(screen->voicemail->topViewController()) : nullptr;
        // An empty text when the player did not open, so the comparison fails instead of following
        // a null pointer.
        return player ? player->titleView->titleLabel()->attributedText() : ui::AttributedString();
    };
    // Without the Messages screens' arrow the name stands alone.
    EXPECT_EQ(title(plain).string(), "Ben Adams");
    EXPECT_EQ(title(plain).attributesAt(0).font, ui::Font::systemFont(16, ui::FontWeight::Bold));

    // At three pixels a point, 42 pixels make an arrow of 14 points. It is filled black, so the
    // grey found later must come from the player's own drawing.
    QImage arrow(42, 42, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::black);
    QDir(folder.path()).mkdir(QStringLiteral("arrow"));
    ASSERT_TRUE(arrow.save(QDir(folder.path()).filePath(QStringLiteral("arrow/icon_arrow_messages_os26@3x.png"))));
    ui::AssetCatalog::shared().addFolder(QDir(folder.path()).filePath(QStringLiteral("arrow")));
    ScreenStage stage({voicemail("a", {setting("Start on Message", number(1))})}, Appearance::os26);
    stage.start();
    const ui::AttributedString text = title(stage);
    // The arrow is one attachment character after the name: nine characters and one more.
    ASSERT_EQ(text.length(), QStringLiteral("Ben Adams").size() + 1);
    const auto mark = text.attributesAt(text.length() - 1).attachment;
    ASSERT_TRUE(mark);
    // Fitted into 14 points with 2 clear on its left, and grey.
    EXPECT_EQ(mark->image.size(), ui::Size(16, 14));
    const QImage pixels = mark->image.pixels();
    // Halfway down, the rightmost pixel belongs to the arrow and must be grey, while the leftmost
    // lies in the clear margin and must be transparent.
    EXPECT_EQ(pixels.pixelColor(pixels.width() - 1, pixels.height() / 2), QColor(128, 128, 128));
    EXPECT_EQ(pixels.pixelColor(0, pixels.height() / 2).alpha(), 0);
}

// The os26 player follows the mode: on black in dark mode with its black texts and symbols turned the
// player's white, so nothing shows white behind the dark bar or vanishes on black.
TEST_F(VoicemailSceneTest, TheOs26PlayerStandsOnBlackInDarkModeWithWhiteTextsAndSymbols) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        // The first message has a transcript; pausing leaves the speaker in its own colour.
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(0))})}, Appearance::os26);
        // Set before the start, so the player is built in the mode under test.
        stage.scene().player->setDarkMode(dark);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto playerScreen = std::dynamic_pointer_cast<VoicemailScenePlayerOS26ViewController>(screen->voicemail->topViewController());
        ASSERT_TRUE(playerScreen);
        // In dark mode the white is the scene player's calibrated one, which need not be pure
        // white, so it is asked for rather than written out.
        const ui::Color ink = dark ? stage.scene().player->calibratedColor(ui::Color::whiteColor()) : ui::Color::black();
        EXPECT_EQ(playerScreen->transcriptionLabel->textColor(), ink);
        EXPECT_EQ(playerScreen->titleView->titleLabel()->attributedText().attributesAt(0).foregroundColor, ink);
        // The symbols draw in their own colours, so their pixels must carry the ink, not only the tint.
        const auto drawnInInk = [&](const std::shared_ptr<ui::Button>& button) {
            EXPECT_EQ(button->tintColor(), ink);
            const QImage pixels = button->image(ui::ControlStateNormal).pixels().convertToFormat(QImage::Format_ARGB32);
            int inked = 0, other = 0;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x) {
                    const QColor pixel = pixels.pixelColor(x, y);
                    // Softened edge pixels mix with what lies behind them and say nothing about
                    // the ink.
                    if (pixel.alpha() < 250) continue;
                    // A pixel is in ink when its brightness agrees with the mode. One of lightness
                    // 255 counts as ink in dark mode and as other in light mode, and one of 0 the
                    // other way round.
                    ++((pixel.lightness() > 200) == dark ? inked : other);
                }
            // An empty picture has no wrong pixels either, so some in ink are required.
            EXPECT_GT(inked, 0);
            EXPECT_EQ(other, 0);
        };
        // The speaker button is left out, because it changes colour with its state and is checked
        // on its own below.
        for (const auto& button : {playerScreen->exportButton, playerScreen->backButton, playerScreen->playButton, playerScreen->trashButton})
            drawnInInk(button);
        playerScreen->playback()->setPlaying(true);
        stage.pump(0.2);
        // Playing swaps the play symbol for the pause symbol, which needs the ink just as much.
        drawnInInk(playerScreen->playButton);
        playerScreen->toggleSpeaker();
        // System blue differs between the modes, so it is resolved with the button's own traits
        // before it is compared.
        EXPECT_EQ(playerScreen->volumeButton->tintColor(), ui::Color::systemBlue().resolved(playerScreen->volumeButton->traitCollection()));
        playerScreen->toggleSpeaker();
        EXPECT_EQ(playerScreen->volumeButton->tintColor(), ink);
        // The empty body under the transcript, as drawn.
        const QImage picture = stage.render();
        const ui::Rect body = playerScreen->view()->convertRect(playerScreen->view()->bounds(), stage.window().get());
        // The picture is in pixels and the frames are in points: one 780 wide for a window of 390
        // gives a scale of 2.
        const double scale = picture.width() / stage.window()->bounds().width();
        const ui::Rect text = playerScreen->transcriptionLabel->convertRect(playerScreen->transcriptionLabel->bounds(), stage.window().get());
        // In the middle of the view and 40 points below the transcript, where nothing but the
        // ground is drawn.
        const QColor shown = picture.pixelColor(static_cast<int>(body.midX() * scale), static_cast<int>((text.maxY() + 40) * scale));
        // Two checks with a gap between them, so that a middling grey, say of lightness 128, fails
        // in both modes.
        EXPECT_EQ(shown.lightness() < 30, dark) << shown.name().toStdString();
        EXPECT_EQ(shown.lightness() > 225, !dark) << shown.name().toStdString();
    }
}

// The opened row keeps its white ground in dark mode, in place and on the player, so the caller's
// name must be drawn dark on it, not in the list's white; the other rows dim on black in white.
TEST_F(VoicemailSceneTest, TheOpenedRowsNameShowsOnItsWhiteGroundInDarkMode) {
    for (const Appearance look : {Appearance::os15, Appearance::os17, Appearance::os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(1))})}, look);
        stage.scene().player->setDarkMode(true);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        std::shared_ptr<VoicemailScenePlayCell> row = openRow(*screen);
        // Where a message opens on a player, the row to look at is the player's and not one in the
        // list.
        if (const auto playerScreen = std::dynamic_pointer_cast<VoicemailPlayerSceneViewController>(screen->voicemail->topViewController())) {
            playerScreen->view()->layoutIfNeeded();
            const auto cells = playCellsOf(playerScreen->tableView);
            ASSERT_EQ(cells.size(), 1u);
            row = cells.front();
        }
        ASSERT_TRUE(row);
        ASSERT_EQ(row->nameLabel->text(), "Ben Adams");
        const QImage picture = stage.render();
        const double scale = picture.width() / stage.window()->bounds().width();
        // Counts drawn pixels inside the label's box. The text colour alone would not tell whether
        // the name can be read on the ground behind it.
        const auto pixelsOf = [&](const ui::Label& label, auto&& counts) {
            const ui::Rect box = label.convertRect(label.bounds(), stage.window().get());
            int counted = 0;
            for (int y = static_cast<int>(box.minY() * scale); y < static_cast<int>(box.maxY() * scale); ++y)
                for (int x = static_cast<int>(box.minX() * scale); x < static_cast<int>(box.maxX() * scale); ++x)
                    if (counts(picture.pixelColor(x, y).lightness())) ++counted;
            return counted;
        };
        // A white name on the white ground would leave hardly a dark pixel in the box. The margin
        // of 20 keeps a few stray ones from passing as a name.
        EXPECT_GT(pixelsOf(*row->nameLabel, [](int lightness) { return lightness < 80; }), 20);
        // In place, the closed rows on the black list dim in white, not in black.
        if (look == Appearance::os15) {
            ASSERT_TRUE(rowAt(*screen, 0));
            ASSERT_EQ(rowAt(*screen, 0)->nameLabel->text(), "Anna Zeller");
            // Text dimmed in black would vanish on the black list and leave no pixel brighter than
            // 80.
            EXPECT_GT(pixelsOf(*rowAt(*screen, 0)->nameLabel, [](int lightness) { return lightness > 80; }), 20);
        }
    }
}

// The player's bar stands below the status bar each time the scene comes back to it, also after it was
// set up off the window; only a light home-button phone keeps the strip above the app.
TEST_F(VoicemailSceneTest, ThePlayersBarStandsBelowTheStatusBarEveryTime) {
    struct Case {
        const char* model;
        bool dark;
        // Where the app's view starts: 20 below the top when the strip is kept, which needs both a
        // home-button phone and light mode, and 0 otherwise.
        double appTop;
    };
    for (const Case& c : {Case{"iPhone16,1", false, 0}, Case{"iPhone16,1", true, 0}, Case{"iPhone12,8", false, 20}}) {
        SCOPED_TRACE(std::string(c.model) + (c.dark ? " dark" : " light"));
        // Made before the stage, so that the window and the screen are measured for this model,
        // and undone at the end of each case.
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        const auto open = [this](const char* label) { return voicemail(QString::fromLatin1(label), {setting("Start on Message", number(1))}); };
        // The step in between takes the scene off the window, so the second visit goes through the
        // coming back that moved the bar.
        ScreenStage stage({open("a"), makeCue("Instructions", "between"), open("b")}, Appearance::os17);
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        for (const char* visit : {"a", "b"}) {
            SCOPED_TRACE(visit);
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            ASSERT_TRUE(std::dynamic_pointer_cast<VoicemailPlayerSceneViewController>(screen->voicemail->topViewController()));
            const auto bar = screen->voicemail->navigationBar();
            // Without a target view the frame is converted to the window, whose upper safe inset
            // is the height of the status bar.
            EXPECT_DOUBLE_EQ(bar->convertRect(bar->bounds(), nullptr).origin.y, stage.window()->safeAreaInsets().top);
            EXPECT_DOUBLE_EQ(screen->fakeTabBarController->view()->frame().origin.y, c.appTop);
            // One step to the screen in between and one to the next visit.
            stage.next();
            stage.next();
        }
    }
}

TEST_F(VoicemailSceneTest, TheOs26CallButtonEndsTheStepOnASystemOf26) {
    // The device is shared by all tests, so its version is kept here and put back at the end.
    const QVersionNumber before = ui::Device::current().systemVersion();
    // The appearance is the same in both passes, so the button can depend on nothing but the
    // system's version.
    for (const int system : {25, 26}) {
        SCOPED_TRACE(system);
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(0))}), makeCue("Instructions", "after")}, Appearance::os27);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto playerScreen = std::dynamic_pointer_cast<VoicemailScenePlayerOS26ViewController>(screen->voicemail->topViewController());
        ASSERT_TRUE(playerScreen);
        const auto call = ui::navigationItem(*playerScreen)->rightBarButtonItem();
        EXPECT_EQ(call != nullptr, system >= 26);
        // Below 26 there is no button to press, and the rest of the pass would have nothing to
        // test.
        if (!call) continue;
        EXPECT_EQ(call->image().size(), ui::Size(18, 18));
        // Calls the button's action directly; the step must then end and the scene move on to the
        // next cue.
        playerScreen->didPressCall();
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
    ui::Device::current().setSystemVersion(before);
}

// The list and the player it opens draw with their screen's look without holding it: a scene that
// ends frees them.
TEST_F(VoicemailSceneTest, RepeatedScenesFreeTheListAndItsPlayer) {
    // Weak pointers, so the list of pieces does not itself keep them alive.
    std::vector<std::weak_ptr<ui::ViewController>> pieces;
    for (int run = 0; run < 3; ++run) {
        // The stage lives inside the loop, so each pass ends its scene before the next one begins.
        ScreenStage stage({voicemail("a", {setting("Start on Message", number(0))})}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        pieces.push_back(screen->list());
        pieces.push_back(screen->voicemail->topViewController());
        // The list and the top of the stack must be two objects, which shows that the player did
        // open. Otherwise the list would be counted twice and the player left untested.
        EXPECT_NE(pieces.back().lock(), pieces[pieces.size() - 2].lock());
    }
    // Checked after the last stage is gone: three passes leave six pieces, and one still alive
    // would mean that something holds on to a finished scene.
    for (const auto& piece : pieces) EXPECT_TRUE(piece.expired());
}

}  // namespace
}  // namespace velkaro
