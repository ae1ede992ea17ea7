#include "Velkaro/scenes/messages/conversation/messages_audio_recorder.h"

#include "Velkaro/engine/microphone_recorder.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_attachment_steps.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_cue.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Counts the shared microphone's starts and stops.
class CountingMicrophone : public MicrophoneRecorder {
public:
    bool isRunning() const override { return running; }
    // Every call is counted, even when already running, so a doubled start would show in the
    // numbers.
    void start() override {
        running = true;
        ++starts;
    }
    void stop() override {
        running = false;
        ++stops;
    }
    bool running = false;
    int starts = 0, stops = 0;
};

// Swaps the shared microphone for one the test can read, and holds the clock and look that the
// panels are made with.
class AudioRecordPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same object is handed out on each call, so the panel's starts and stops land on the
        // counters the test reads.
        MicrophoneRecorder::setProvider([this] { return microphone; });
    }
    // The provider captures the fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { MicrophoneRecorder::setProvider(nullptr); }
    void pump(double seconds) { foundation::pumpMainLoop(clock.clock(), seconds); }
    static QImage pixelsOf(const QString& name) { return PlayerAssets::asset(name).pixels(); }

    // Declared first, so it is in place before the other members are made and outlasts them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<CountingMicrophone> microphone = std::make_shared<CountingMicrophone>();
    // The pictures are compared with the raw assets below, which needs a look that leaves their
    // pixels unchanged.
    const ScreenLook shown = ScreenLook::of(std::make_shared<ScenePlayer>());
};

// Three ways to an end: the maximum is reached, the button is pressed before it, or the button is
// pressed with no maximum set. In the first case the sixth second still reads 0:05, which shows
// that the count no longer runs.
TEST_F(AudioRecordPanelTest, TheCountRunsToTheMaximumOrStopsEarlyAndShowsTheScriptedLength) {
    struct Case {
        const char* name;
        std::optional<int> maximum;
        // Left out when the panel is expected to stop by itself.
        std::optional<double> stopAfter;
        QStringList labels;  // after each second
        // The maximum where there is one, otherwise the whole seconds that really passed.
        int count;
    };
    const Case cases[] = {
        {"maximum 5 stops itself", 5, std::nullopt, {"0:01", "0:02", "0:03", "0:04", "0:05", "0:05"}, 5},
        {"maximum 10 stopped at 3 s", 10, 3.5, {"0:01", "0:02", "0:03", "0:10", "0:10"}, 10},
        {"no maximum", std::nullopt, 75.5, {}, 75},
    };
    // Each case gets its own panel but shares the microphone, so only its running state is checked
    // here, not its totals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto recorder = ui::make<AudioRecordViewController>(AudioRecordStyle::of(Appearance::os18), shown);
        recorder->startRecording(c.maximum);
        EXPECT_EQ(recorder->timeLabel->text(), "0:00");
        EXPECT_TRUE(microphone->running);
        double elapsed = 0;
        for (const QString& label : c.labels) {
            pump(1);
            elapsed += 1;
            // With 3.5 the press falls on the first whole second past it: at 4 the label goes to
            // 0:10 instead of 0:04. The stopped check keeps the fifth pass from pressing again, as
            // the same button would then send.
            if (c.stopAfter && elapsed > *c.stopAfter && !recorder->isStopped()) recorder->stopButton->sendActions(ui::ControlEventTouchUpInside);
            EXPECT_EQ(recorder->timeLabel->text(), label) << elapsed;
        }
        if (c.labels.isEmpty()) {
            // A case without labels must give a stop time, since it is read unchecked. After 75.5
            // s the count is 75, shown as 1:15, and the half second keeps the press clear of a
            // tick.
            pump(*c.stopAfter);
            EXPECT_EQ(recorder->timeLabel->text(), "1:15");
            recorder->stopButton->sendActions(ui::ControlEventTouchUpInside);
        }
        EXPECT_EQ(recorder->timeCount, c.count);
        EXPECT_TRUE(recorder->isStopped());
        EXPECT_FALSE(recorder->isRecording());
        EXPECT_FALSE(microphone->running);
        // The send state shows after the next turn.
        pump(0.3);
        EXPECT_EQ(recorder->stopButton->currentImage().pixels(), pixelsOf("button_messages_audio_send"));
        EXPECT_EQ(recorder->waveImageView->image().pixels(), pixelsOf("button_messages_audio_wave_finish"));
        EXPECT_FALSE(recorder->playButton->isHidden());
        EXPECT_FALSE(recorder->timePlusImageView->isHidden());
    }
}

// Walks the button through its full circle: stop, send, and stop again for the next recording.
TEST_F(AudioRecordPanelTest, TheStoppedButtonSendsOnceThenStopsAgainAndCloseAndPlayDoNothing) {
    const auto recorder = ui::make<AudioRecordViewController>(AudioRecordStyle::of(Appearance::os26), shown);
    int sent = 0;
    recorder->didSendCallback = [&sent] { ++sent; };
    recorder->startRecording(3);
    EXPECT_TRUE(recorder->playButton->isHidden());
    // Both presses come while the count runs, so an action wired to either that ended the
    // recording would show in the next check.
    recorder->closeButton->sendActions(ui::ControlEventTouchUpInside);
    recorder->playButton->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(recorder->isRecording());
    // One second more than the maximum of 3, so the panel has stopped by itself and the next press
    // is a send.
    pump(4);
    EXPECT_TRUE(recorder->isStopped());
    recorder->stopButton->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_EQ(sent, 1);
    // Wired to stop again: a press stops rather than sends.
    recorder->startRecording(3);
    pump(1);
    recorder->stopButton->sendActions(ui::ControlEventTouchUpInside);
    EXPECT_EQ(sent, 1);
    // Only one second was recorded; the press moved the count from 1 to 3, the maximum.
    EXPECT_EQ(recorder->timeCount, 3);
    // Two recordings give two starts and two stops: the first stop came from the maximum, the
    // second from the press. Sending adds none.
    EXPECT_EQ(microphone->starts, 2);
    EXPECT_EQ(microphone->stops, 2);
}

// The kind depends on both the appearance and the running system: os26 on system 25 falls back to
// the older panel and play picture but keeps its own send picture. In each row the panel is 10
// points taller than its pill.
TEST_F(AudioRecordPanelTest, EachLookHasItsPanelPillAndSpacing) {
    struct Case {
        const char* name;
        Appearance look;
        int system;
        AudioRecordStyle::Kind kind;
        double panel, pill, spacing;
        QString play;
    };
    const Case cases[] = {
        {"os27", Appearance::os27, 26, AudioRecordStyle::Kind::os27, 76.67, 66.67, 11.33, "button_messages_audio_play_os26"},
        {"os26", Appearance::os26, 26, AudioRecordStyle::Kind::os26, 74, 64, 20, "button_messages_audio_play_os26"},
        {"os26 on system 25", Appearance::os26, 25, AudioRecordStyle::Kind::older, 74, 64, 20, "button_messages_audio_play"},
        {"os18", Appearance::os18, 26, AudioRecordStyle::Kind::older, 74, 64, 20, "button_messages_audio_play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
        // Set before the style is made, because the style's kind depends on the system version.
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        const AudioRecordStyle style = AudioRecordStyle::of(c.look);
        EXPECT_EQ(style.kind, c.kind);
        const auto recorder = ui::make<AudioRecordViewController>(style, shown);
        const auto holder = ui::make<ui::View>(ui::Rect(0, 0, 393, 200));
        holder->addSubview(recorder->view());
        recorder->view()->setFrame({0, 0, 393, style.panelHeight()});
        recorder->startRecording(std::nullopt);
        // The pill's height comes from the layout, so it can be read only after this pass.
        holder->layoutIfNeeded();
        EXPECT_NEAR(recorder->innerStackView->frame().height(), c.pill, 1e-9);
        EXPECT_DOUBLE_EQ(recorder->stackView->spacing(), c.spacing);
        EXPECT_DOUBLE_EQ(style.panelHeight(), c.panel);
        EXPECT_EQ(recorder->playButton->currentImage().pixels(), pixelsOf(c.play));
        // The os26 appearance's send picture whatever the system.
        EXPECT_EQ(style.sendImageName(), c.look == Appearance::os18 ? "button_messages_audio_send" : "button_messages_audio_send_os26");
        // With no maximum nothing else would end this count before the next case begins.
        recorder->cancel();
    }
}

// Stopped, the panel shows the close button beside the pill and every control of the pill within the
// panel's side insets, on the widest and the narrowest phone of each look.
TEST_F(AudioRecordPanelTest, TheStoppedPanelKeepsTheSendButtonOnScreen) {
    // The finished waveform's picture, which takes its room on the pill.
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    for (const Appearance look : {Appearance::os27, Appearance::os26, Appearance::os18}) {
        for (const char* phone : {"iPhone16,1", "iPhone12,8"}) {
            SCOPED_TRACE(std::to_string(int(look)) + " " + phone);
            ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(phone)));
            ui::Device::current().setSystemVersion(QVersionNumber(26));
            const AudioRecordStyle style = AudioRecordStyle::of(look);
            const auto recorder = ui::make<AudioRecordViewController>(style, shown);
            const double width = ui::Device::current().screenSize().width;
            const auto holder = ui::make<ui::View>(ui::Rect(0, 0, width, 200));
            holder->addSubview(recorder->view());
            recorder->view()->setFrame({0, 0, width, style.panelHeight()});
            // Laid out once while recording and once after the stop, because the stopped panel
            // shows other controls and must fit them into the same width.
            recorder->startRecording(3);
            holder->layoutIfNeeded();
            // The maximum is reached at 3 s; the remaining half second is longer than
            // finishDuration, so the send state has settled before the frames are read.
            pump(3.5);
            holder->layoutIfNeeded();
            ASSERT_TRUE(recorder->isStopped());
            // The controls are nested in stacks with their own coordinates, so their frames
            // compare only once converted to the holder's.
            const auto inHolder = [&](const ui::View& view) { return view.convertRect(view.bounds(), holder.get()); };
            const ui::Rect close = inHolder(*recorder->closeButton), pill = inHolder(*recorder->innerStackView);
            const ui::Rect send = inHolder(*recorder->stopButton);
            EXPECT_NEAR(close.minX(), AudioRecordViewController::sideInset, 0.5);
            EXPECT_NEAR(pill.minX(), close.maxX() + style.outerSpacing(), 0.5);
            EXPECT_NEAR(pill.maxX(), width - AudioRecordViewController::sideInset, 0.5);
            EXPECT_GT(send.width(), 0);
            EXPECT_GE(send.minX(), pill.minX());
            EXPECT_LE(send.maxX(), pill.maxX());
            // The waveform may give way to the other controls but must not be squeezed to nothing.
            EXPECT_GT(recorder->waveImageView->frame().width(), 0);
        }
    }
}

// A voice message of 10 s stopped by the performer after 3 s: the panel jumps to 0:10 and the row says 00:10.
class MessagesRecorderRoadTest : public MessagesConversationTest {};

// Gathers label texts depth first. Only a label's own hidden flag counts: a visible label inside a
// hidden parent is still listed.
void collectLabels(const ui::View& view, QStringList& texts) {
    if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && !label->isHidden()) texts << label->text();
    for (const auto& child : view.subviews()) collectLabels(*child, texts);
}

TEST_F(MessagesRecorderRoadTest, AMaximumOfTenStoppedAtThreeSecondsPostsATenSecondRow) {
    ScreenStage stage({messagesConversationCue(folder, "A", "<audio,10,Me>\tVoice\nAnna\tHi\n", {setting("Use remote trigger", toggle(true))})},
                      Appearance::os27);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen);
    auto& steps = screen->attachmentSteps();
    stage.key(Qt::Key_Down);
    stage.pump(1);
    stage.tap(*steps.attachmentPopupView());
    stage.pump(3);
    // Three seconds after the tap on the popup the panel is up and its count stands at 0:03.
    ASSERT_TRUE(steps.isRecorderVisible());
    const auto recorder = steps.audioRecordViewController();
    EXPECT_EQ(recorder->timeLabel->text(), "0:03");
    // The waveform moves in its own room of the row.
    EXPECT_TRUE(recorder->waveImageView->isAnimating());
    EXPECT_FALSE(recorder->waveImageView->animationImages().empty());
    EXPECT_GT(recorder->waveImageView->frame().width(), 100);
    picture(stage, QStringLiteral("recorder-recording-os27"));
    // The first Return stops and the second sends. Between them the recorder has to stay up,
    // showing the maximum rather than the three seconds counted.
    stage.key(Qt::Key_Return);
    EXPECT_EQ(recorder->timeLabel->text(), "0:10");
    stage.pump(0.5);
    EXPECT_TRUE(steps.isRecorderVisible());
    picture(stage, QStringLiteral("recorder-stopped-os27"));
    // The row needs more width than the bare text, or the time would be cut short.
    EXPECT_GT(recorder->timeStackView->frame().width(), recorder->timeLabel->sizeThatFits({1000, 24}).width);
    EXPECT_FALSE(recorder->waveImageView->isAnimating());
    stage.key(Qt::Key_Return);
    EXPECT_FALSE(steps.isRecorderVisible());
    stage.pump(0.5);
    QStringList texts;
    // Only the message list is searched, and its row writes 00:10 where the panel writes 0:10, so
    // the recorder's own label cannot satisfy the check.
    collectLabels(*screen->messagesViewController->collectionView(), texts);
    EXPECT_TRUE(texts.contains("00:10")) << texts.join(", ").toStdString();
}

}  // namespace
}  // namespace velkaro
