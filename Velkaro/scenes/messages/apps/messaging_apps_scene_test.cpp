#include "Velkaro/scenes/messages/apps/custom_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/hinge_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/instagram_messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/apps/only_fan_messages_scene_view_controller.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_cue.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"

#include "platform/ui/values/device.h"

#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QByteArray script = "Ann\tHello there\nMe\tHi!\n";

QString color255(int red, int green, int blue) {
    return QStringLiteral(R"({"TypeID": "ColorSetting", "Red": %1, "Green": %2, "Blue": %3, "Alpha": 1})")
        .arg(red / 255.0)
        .arg(green / 255.0)
        .arg(blue / 255.0);
}

class MessagingAppsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MessagesSceneViewController::registerScreen();
        CustomMessagesSceneViewController::registerScreen();
        OnlyFanMessagesSceneViewController::registerScreen();
        HingeMessagesSceneViewController::registerScreen();
        InstagramMessagesSceneViewController::registerScreen();
    }

    // A picture file of the size (points at 1x) in the folder, as an image setting.
    QString picture(const QString& name, int width, int height) const {
        QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
        image.fill(Qt::red);
        if (width == 0 || height == 0) image = QImage();
        const QString path = folder.filePath(name);
        if (!image.isNull()) {
            EXPECT_TRUE(image.save(path));
        }
        return QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "%1"})").arg(name);
    }

    std::shared_ptr<Cue> app(const QString& tag, const QString& label, const QStringList& extra = {}) const {
        auto cue = messagesConversationCue(folder, label, script, extra, tag);
        for (const auto& entry : cue->settings)
            if (const auto image = std::dynamic_pointer_cast<ImageFileSetting>(entry->settingType)) image->path = folder.filePath(image->fileName);
        return cue;
    }

    testsupport::TempFolder folder;
};

TEST_F(MessagingAppsTest, TheCustomInputBarTakesTheSkinsNumbersEveryTimeItComes) {
    forEachArrival([&](const QString& label) { return app("CustomMessages", label, {setting("Send Button Y Offset", decimal(5))}); },
                   [](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<CustomMessagesSceneViewController>();
                       ASSERT_TRUE(screen);
                       screen->view()->layoutIfNeeded();
                       const auto input = screen->inputView;
                       ASSERT_TRUE(input);
                       const ui::Rect field = input->fieldView()->frame(), send = input->sendButton()->frame();
                       EXPECT_DOUBLE_EQ(field.minX() - input->safeAreaInsets().left, 88);
                       EXPECT_DOUBLE_EQ(input->bounds().size.width - input->safeAreaInsets().right - field.maxX(), 20);
                       EXPECT_DOUBLE_EQ(send.size.width, 21);
                       EXPECT_DOUBLE_EQ(field.maxX() - send.maxX(), 4);
                       // os18: 3 points up, then 5 down.
                       EXPECT_DOUBLE_EQ(send.midY() - field.midY(), 2);
                   },
                   QStringLiteral("Instructions"), Appearance::os18);
}

// "Input Height Offset" makes the typing box taller by the offset above and below, in every skin that
// reads it; a box taller than the bar takes the bar's row (and the list's inset) with it.
TEST_F(MessagingAppsTest, TheInputHeightOffsetGrowsTheTypingBoxAboveAndBelow) {
    struct Case {
        const char* tag;
        double offset;
        double box;
    };
    const Case cases[] = {{"CustomMessages", 0, 40}, {"CustomMessages", 10, 60}, {"CustomMessages", -4, 32}, {"CustomMessages", -20, 28},
                          {"HingeMessages", 10, 60}, {"InstagramMessages", 10, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.offset));
        ScreenStage stage({app(c.tag, "a", {setting("Input Height Offset", decimal(c.offset))})}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<SkinnedMessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->keyboardController());
        screen->view()->layoutIfNeeded();
        const auto& field = *screen->inputView->fieldView();
        const ui::Rect box = field.superview()->convertRect(field.frame(), screen->view().get());
        EXPECT_DOUBLE_EQ(box.height(), c.box);
        const ui::Rect bar = screen->inputView->superview()->convertRect(screen->inputView->frame(), screen->view().get());
        EXPECT_NEAR(box.midY(), bar.midY(), 1e-6) << "centred on the bar";
        const ui::Rect row = screen->keyboardController()->barFrame();
        EXPECT_LE(row.minY(), box.minY() + 1e-6) << "the row holds the box";
        EXPECT_GE(row.maxY(), box.maxY() - 1e-6);
        EXPECT_GE(screen->messagesViewController->bottomInset, screen->view()->bounds().maxY() - box.minY() - 1e-6);
    }
}

// The typing box lies behind the whole row the bar stands in, from the screen's left edge, and the camera
// picture stands at the row's left, level with the send button.
TEST_F(MessagingAppsTest, TheTypingBoxFillsTheInputRowAndTheCameraStandsLevelWithTheSendButton) {
    struct Case {
        const char* tag;
        double below;  // how far up from the row's bottom the box is looked at: OnlyFans ends the row with its strip
    };
    const Case cases[] = {{"CustomMessages", 2}, {"OnlyFanMessages", 30}, {"HingeMessages", 2}, {"InstagramMessages", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        QStringList settings{setting("Typing Box Image", picture("box.png", 30, 30)), setting("Camera Button Image", picture("camera.png", 6, 6))};
        for (const char* cap : {"Typing Box Left Cap", "Typing Box Right Cap", "Typing Box Top Cap", "Typing Box Bottom Cap"})
            settings << setting(cap, decimal(10));
        ScreenStage stage({app(c.tag, "a", settings)}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<SkinnedMessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->keyboardController());
        stage.window()->layoutIfNeeded();
        const auto& keyboard = *screen->keyboardController();
        const ui::Rect row = keyboard.textFieldBackgroundView()->convertRect(keyboard.textFieldBackgroundView()->bounds(), stage.window().get());
        const ui::Rect camera = screen->cameraImageView->convertRect(screen->cameraImageView->bounds(), stage.window().get());
        const auto& send = *screen->inputView->sendButton();
        const ui::Rect button = send.convertRect(send.bounds(), stage.window().get());
        const QImage shown = stage.render();
        const double scale = shown.width() / stage.window()->bounds().width();
        const auto at = [&](double x, double y) { return shown.pixelColor(int(x * scale), int(y * scale)); };
        EXPECT_EQ(at(row.minX() + 2, row.maxY() - c.below).rgb(), QColor(Qt::red).rgb()) << "the box at the row's left edge";
        EXPECT_DOUBLE_EQ(camera.minX(), row.minX() + 8);
        EXPECT_NEAR(camera.midY(), button.midY(), 1e-6);
        EXPECT_TRUE(keyboard.isCustomMode);
    }
}

// Before os17 a long first message shown typed folds the Messages bar's icons behind a chevron; the skins
// keep their own icons and show no chevron.
TEST_F(MessagingAppsTest, ALongTextShowsNoChevronInTheSkins) {
    for (const char* tag : {"CustomMessages", "OnlyFanMessages", "HingeMessages", "InstagramMessages"}) {
        SCOPED_TRACE(tag);
        ScreenStage stage({messagesConversationCue(folder, "a", "Me\tThis message is long enough to fold the icons away\nAnn\tHello\n",
                                                   {setting("Start with first Message typed", toggle(true))}, tag)},
                          Appearance::os16);
        stage.start();
        const auto screen = stage.shown<SkinnedMessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->keyboardController());
        ASSERT_TRUE(screen->inputView->text().startsWith("This message is long"));
        const auto& chevron = *screen->keyboardController()->expandButton();
        EXPECT_TRUE(chevron.isHidden() || chevron.image(ui::ControlStateNormal).isNull());
    }
}

// Held across on a notched phone, the Messages conversation hides the status bar for its one-line header;
// the apps, under headers of their own, keep it.
TEST_F(MessagingAppsTest, HeldAcrossTheAppsKeepTheStatusBar) {
    for (const char* tag : {"CustomMessages", "OnlyFanMessages", "HingeMessages", "InstagramMessages"}) {
        SCOPED_TRACE(tag);
        // The phone turned across goes back upright for the next test.
        ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
        ScreenStage stage({app(tag, "a", {setting("Force Orientation", choice("270", {"None", "0", "90", "180", "270"}))})}, Appearance::os26);
        stage.start();
        ASSERT_TRUE(stage.shown<SkinnedMessagesSceneViewController>());
        EXPECT_FALSE(stage.scene().root->statusBarState().hiddenForStep);
    }
}

// OnlyFans covers the status bar's area in its light blue, lays its icon row, hairline and light-blue strip
// under the field inside the input row, and keeps its slate bar along the screen's bottom under the keys.
TEST_F(MessagingAppsTest, OnlyFansDrawsItsCoverItsRowUnderTheFieldAndItsBottomBar) {
    ScreenStage stage({app("OnlyFanMessages", "a")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<OnlyFanMessagesSceneViewController>();
    ASSERT_TRUE(screen && screen->keyboardController() && screen->inputFooter());
    screen->view()->layoutIfNeeded();
    const auto cover = screen->cover->backgroundColor().value_or(ui::Color::clear());
    EXPECT_NEAR(cover.red(), 0.31, 1e-6);
    EXPECT_NEAR(cover.green(), 0.67, 1e-6);
    EXPECT_NEAR(cover.blue(), 0.92, 1e-6);
    const auto& footer = *screen->inputFooter();
    EXPECT_EQ(footer.iconViews().size(), 4u);
    for (const auto& icon : footer.iconViews()) EXPECT_FALSE(icon->image().isNull());
    const ui::Rect row = screen->keyboardController()->barFrame();
    const ui::Rect under = footer.superview()->convertRect(footer.frame(), screen->keyboardController()->areaView().get());
    const ui::Rect bar = screen->inputView->superview()->convertRect(screen->inputView->frame(), screen->keyboardController()->areaView().get());
    EXPECT_NEAR(under.maxY(), row.maxY(), 1e-6);
    EXPECT_GE(under.minY(), bar.maxY() - 1e-6) << "the row under the field, not over it";
    EXPECT_DOUBLE_EQ(under.height(), OnlyFanInputFooter::height);
    const ui::Rect bottom = screen->bottomBar->frame();
    EXPECT_DOUBLE_EQ(bottom.height(), OnlyFanMessagesSceneViewController::bottomBarHeight);
    EXPECT_DOUBLE_EQ(bottom.maxY(), screen->view()->bounds().maxY());
    const auto& shown = screen->view()->subviews();
    const auto at = [&](const std::shared_ptr<ui::View>& view) { return std::find(shown.begin(), shown.end(), view) - shown.begin(); };
    EXPECT_LT(at(screen->bottomBar), at(screen->keyboardController()->areaView())) << "under the keys";
}

// Each app's header ends in its own line (OnlyFans a full point of light grey, Instagram a faint half
// point, Hinge none over its tab strip), its input row in its own outline or colour, and its screen in a
// 44-point bar under the keys; a short thread still gives under the finger.
TEST_F(MessagingAppsTest, EachAppDrawsItsHeaderLineInputRowAndBottomBar) {
    struct Case {
        const char* tag;
        int lineGrey;      // the header's last quarter point and the one above it, 0-255
        int lineAboveGrey;
        int rowEdgeGrey;   // just inside the input row's left edge
        ui::Color bottom;
    };
    const Case cases[] = {
        {"OnlyFanMessages", 170, 170, 255, ui::Color(0.21, 0.35, 0.46, 1)},
        {"HingeMessages", 255, 255, 243, ui::Color::whiteColor()},
        {"InstagramMessages", 213, 255, 247, ui::Color::whiteColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ScreenStage stage({app(c.tag, "a")}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<AppHeaderMessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->inputView && screen->messagesViewController);
        stage.window()->layoutIfNeeded();
        const QImage shown = stage.render();
        const double scale = shown.width() / stage.window()->bounds().width();
        const auto grey = [&](double x, double y) { return shown.pixelColor(int(x * scale), int(y * scale)).green(); };
        const ui::Rect header = screen->toolbar->convertRect(screen->toolbar->bounds(), stage.window().get());
        EXPECT_NEAR(grey(header.midX(), header.maxY() - 0.25), c.lineGrey, 3);
        EXPECT_NEAR(grey(header.midX(), header.maxY() - 0.75), c.lineAboveGrey, 3);
        const ui::Rect row = screen->inputView->convertRect(screen->inputView->bounds(), stage.window().get());
        EXPECT_NEAR(grey(row.minX() + 0.5, row.midY()), c.rowEdgeGrey, 3);
        const ui::Rect bottom = screen->bottomBar->frame();
        EXPECT_DOUBLE_EQ(bottom.height(), AppHeaderMessagesSceneViewController::bottomBarHeight);
        EXPECT_DOUBLE_EQ(bottom.maxY(), screen->view()->bounds().maxY());
        const auto colour = screen->bottomBar->backgroundColor().value_or(ui::Color::clear());
        EXPECT_NEAR(colour.red(), c.bottom.red(), 1e-6);
        EXPECT_NEAR(colour.blue(), c.bottom.blue(), 1e-6);
        EXPECT_TRUE(screen->messagesViewController->collectionView()->alwaysBounceVertical());
    }
}

// OnlyFans's send button stands at the right of the row of icons under the field, the row reaches 80 points
// below the bar, and its date headers take 20 points more than the Messages ones.
TEST_F(MessagingAppsTest, OnlyFansSendsFromTheRowUnderTheFieldAndSpacesItsTimes) {
    auto cue = messagesConversationCue(folder, "a", "<time>\tToday 9:41\nAnn\tHello there\nMe\tHi!\n", {setting("Starting Message", number(2))},
                                       QStringLiteral("OnlyFanMessages"));
    ScreenStage stage({cue}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<OnlyFanMessagesSceneViewController>();
    ASSERT_TRUE(screen && screen->keyboardController() && screen->inputFooter());
    screen->view()->layoutIfNeeded();
    const auto area = screen->keyboardController()->areaView().get();
    const auto& send = *screen->inputView->sendButton();
    const ui::Rect button = send.superview()->convertRect(send.frame(), area);
    const ui::Rect bar = screen->inputView->superview()->convertRect(screen->inputView->frame(), area);
    const ui::Rect footer = screen->inputFooter()->superview()->convertRect(screen->inputFooter()->frame(), area);
    EXPECT_DOUBLE_EQ(button.width(), 30);
    EXPECT_NEAR(button.maxY(), bar.maxY() + 50, 1e-6) << "in the row of icons";
    EXPECT_GT(button.minY(), footer.minY() - 1e-6);
    EXPECT_NEAR(screen->view()->bounds().maxX() - send.superview()->convertRect(send.frame(), screen->view().get()).maxX(), 12, 1e-6);
    EXPECT_NEAR(screen->keyboardController()->barFrame().maxY(), bar.maxY() + 80, 1e-6);
    auto& list = *screen->messagesViewController;
    EXPECT_DOUBLE_EQ(list.heightForCellTopLabel(*list.collectionView(), *list.collectionView()->messagesLayout(), {0, 0}),
                     MessagesViewController::dateHeaderHeight + 20);
    // The incoming row keeps its column for the sender's picture, and no name over it.
    list.collectionView()->layoutIfNeeded();
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    EXPECT_GE(cell->messageBubbleContainerView->frame().minX(), 30);
    EXPECT_TRUE(cell->messageBubbleTopLabel->text().isEmpty());
}

// On the mouse look the apps keep their own send button, and their bubbles' text keeps the colours meant for
// the app's bubble colours, not the mouse look's for its own; the rows keep their side margins and Instagram
// shows the recipient's picture.
TEST_F(MessagingAppsTest, OnTheMouseLookTheAppsKeepTheirSendButtonAndReadableText) {
    struct Case {
        const char* tag;
        QStringList settings;
    };
    const Case cases[] = {{"HingeMessages", {setting("Recipient Bubble Color", color255(239, 239, 239)), setting("Sender Bubble Color", color255(97, 45, 94))}},
                          {"InstagramMessages", {setting("Recipient Bubble Color", color255(239, 239, 239)), setting("Sender Bubble Color", color255(93, 73, 255)),
                                                 setting("Recipient Image", picture("face.png", 30, 30))}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ScreenStage stage({app(c.tag, "a", c.settings)}, Appearance::mouse);
        stage.start();
        const auto screen = stage.shown<AppHeaderMessagesSceneViewController>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        EXPECT_FALSE(screen->inputView->sendButton()->isHidden()) << "the app's own send button";
        EXPECT_TRUE(screen->inputView->sideSendButton()->isHidden()) << "not the mouse look's";
        const ui::Rect rows = screen->messagesViewController->view()->frame();
        EXPECT_DOUBLE_EQ(rows.minX(), 12) << "the rows keep 12 points from either edge";
        EXPECT_DOUBLE_EQ(screen->view()->bounds().maxX() - rows.maxX(), 12);
        const auto& list = *screen->messagesViewController;
        EXPECT_LT(list.incomingTextColor.red(), 0.2) << "dark text on the light incoming bubble";
        EXPECT_GT(list.outgoingTextColor.red(), 0.9) << "white text on the coloured outgoing bubble";
        if (QString(c.tag) == "InstagramMessages") {
            EXPECT_FALSE(screen->toolbar->pictureView->image().isNull()) << "the recipient's picture, not the red circle";
        }
    }
}

// An incoming run's bubbles take the app's shapes by their place: round where the run begins and ends,
// tight where a bubble joins the one above or below; Hinge's last and lone bubbles keep its own shape.
TEST_F(MessagingAppsTest, IncomingRunsTakeTheirFirstInnerAndLastShapes) {
    struct Case {
        const char* tag;
        int row;
        MessagesViewController::RunPlace place;
        bool tightAbove, tightBelow;  // the bubble's left corners, where it meets its neighbours
        bool appShape;
    };
    using enum MessagesViewController::RunPlace;
    const Case cases[] = {{"InstagramMessages", 0, top, false, true, true},   {"InstagramMessages", 1, middle, true, true, true},
                          {"InstagramMessages", 2, bottom, true, false, true}, {"InstagramMessages", 4, single, false, false, true},
                          {"HingeMessages", 0, top, false, true, true},       {"HingeMessages", 1, middle, true, true, true},
                          {"HingeMessages", 2, bottom, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " row " + std::to_string(c.row));
        auto cue = messagesConversationCue(folder, "a", "Ann\tOne\nAnn\tTwo\nAnn\tThree\nMe\tHi\nAnn\tFour\nMe\tBye\n",
                                           {setting("Starting Message", number(5))}, c.tag);
        ScreenStage stage({cue}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<AppHeaderMessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        EXPECT_EQ(list.incomingRunPlace(c.row), c.place);
        const auto bubble = list.messageBubbleImageDataForItem(*list.collectionView(), {0, c.row});
        ASSERT_TRUE(bubble);
        const QImage pixels = bubble->messageBubbleImage().pixels();
        ASSERT_FALSE(pixels.isNull());
        if (!c.appShape) continue;
        // Two points in from a corner: inside a tight corner, outside a round one (the picture's own
        // side, whichever way the bubble is turned on screen).
        const int in = 6, right = pixels.width() - 1 - in, bottom = pixels.height() - 1 - in;
        const auto filled = [&pixels](int x, int y) { return qAlpha(pixels.pixel(x, y)) > 128; };
        EXPECT_EQ(filled(in, in) || filled(right, in), c.tightAbove);
        EXPECT_EQ(filled(in, bottom) || filled(right, bottom), c.tightBelow);
    }
}

double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// In a dark look the text of an incoming row stands out from the bubble the app draws under it, whether the
// bubble keeps the app's light colour or the dark look's.
TEST_F(MessagingAppsTest, InADarkLookIncomingTextStandsOutFromItsBubble) {
    struct Case {
        const char* tag;
        QStringList settings;
    };
    const Case cases[] = {{"CustomMessages", {}},
                          {"OnlyFanMessages", {}},
                          {"HingeMessages", {}},
                          {"InstagramMessages", {}},
                          {"HingeMessages", {setting("Recipient Bubble Color", color255(239, 239, 239))}},
                          {"InstagramMessages", {setting("Recipient Bubble Color", color255(239, 239, 239))}},
                          {"CustomMessages", {setting("Recipient Bubble Color", color255(230, 230, 235))}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.settings.join(' ').toStdString());
        ScreenStage stage({app(c.tag, "a", c.settings + QStringList{setting("Starting Message", number(2))})}, Appearance::os26);
        stage.scene().player->setDarkMode(true);
        stage.start();
        const auto screen = stage.shown<SkinnedMessagesSceneViewController>();
        ASSERT_TRUE(screen);
        auto& list = *screen->messagesViewController;
        const auto bubble = list.messageBubbleImageDataForItem(*list.collectionView(), {0, 0});
        ASSERT_TRUE(bubble);
        const QImage pixels = bubble->messageBubbleImage().pixels();
        ASSERT_FALSE(pixels.isNull());
        const QColor ground = pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
        const double a = luminance(ground), b = luminance(list.incomingTextColor.toQt());
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5) << ground.name().toStdString();
    }
}

TEST_F(MessagingAppsTest, TheOverlayKeepsItsPicturesShapeAndAPictureWithoutWidthShowsNothing) {
    ScreenStage stage({app("CustomMessages", "wide", {setting("Overlay Image", picture("wide.png", 390, 100))}),
                       app("CustomMessages", "tall", {setting("Overlay Image", picture("tall.png", 50, 100))}),
                       app("CustomMessages", "empty", {setting("Overlay Image", picture("missing.png", 0, 100))})},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<CustomMessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto overlay = [&] {
        screen->view()->layoutIfNeeded();
        return screen->overlayImageView->frame();
    };
    const ui::Rect wide = overlay();
    ASSERT_GT(wide.size.width, 0);
    EXPECT_NEAR(wide.size.height, wide.size.width * 100 / 390, 0.01);
    stage.next();
    const ui::Rect tall = overlay();
    EXPECT_NEAR(tall.size.height, tall.size.width * 2, 0.01);
    stage.next();
    EXPECT_TRUE(screen->overlayImageView->image().isNull());
}

// The custom skin's typing picture stands in the other side's bubble while they type.
TEST_F(MessagingAppsTest, TheCustomSkinsTypingPictureShowsAsTheOtherSidesBubble) {
    ScreenStage stage({app("CustomMessages", "A", {setting("Typing Image", picture("typing.png", 60, 40)), setting("Use remote trigger", toggle(true)),
                                               setting("Show Keyboard at Start", toggle(false))})},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<CustomMessagesSceneViewController>();
    ASSERT_TRUE(screen);
    stage.key(Qt::Key_Return);
    stage.pump(1);
    ASSERT_TRUE(screen->messagesViewController->showTypingIndicator());
    const auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(
        screen->messagesViewController->collectionView()->supplementaryView(ui::CollectionViewFlowLayout::elementKindSectionFooter, {0, 0}));
    ASSERT_TRUE(footer);
    stage.window()->layoutIfNeeded();
    const ui::Rect bubble = footer->bubbleImageView->convertRect(footer->bubbleImageView->bounds(), stage.window().get());
    const QImage shown = stage.render();
    const double scale = shown.width() / stage.window()->bounds().width();
    const QColor middle = shown.pixelColor(int(bubble.midX() * scale), int(bubble.midY() * scale));
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_LT(middle.blue(), 60);
}

TEST_F(MessagingAppsTest, AppHeadersShowTheirNamesOverTheHiddenMessagesHeader) {
    const struct {
        const char* tag;
        QStringList settings;
        QString name, subtitle;
        double nameSize;
    } cases[] = {
        {"OnlyFanMessages", {setting("Recipient Name for Title", text("Lia"))}, "Lia", "Available now", 17},
        {"HingeMessages", {setting("Recipient Name for Title", text("Sam")), setting("Recipient Name Size for Title", number(13))}, "Sam", "", 17},
        {"InstagramMessages", {}, "Pull-down Toolbar", "Pull-down Toolbar", 14},
        {"InstagramMessages", {setting("Recipient Name for Title", text("Kai")), setting("Incoming User Name For Title", text("kai.k"))},
         "Kai", "kai.k", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + c.name.toStdString());
        ScreenStage stage({app(c.tag, "a", c.settings)}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<AppHeaderMessagesSceneViewController>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        EXPECT_EQ(screen->toolbar->nameLabel->text(), c.name);
        EXPECT_EQ(screen->toolbar->nameLabel->font().pointSize(), c.nameSize);
        if (!c.subtitle.isEmpty()) {
            EXPECT_EQ(screen->toolbar->subtitleLabel->text(), c.subtitle);
        }
        EXPECT_FALSE(screen->toolbar->backView->image().isNull());
        EXPECT_TRUE(screen->header().topToolBar->isHidden());
        EXPECT_DOUBLE_EQ(screen->toolbar->frame().minY(), screen->view()->safeAreaInsets().top);
        EXPECT_GT(screen->toolbar->frame().size.height, 0);
    }
}

// The field's icon row gives way to the send button as the first letter is typed through the keyboard, and
// comes back once the message is sent.
TEST_F(MessagingAppsTest, TheInstagramIconRowGivesWayToTheSendButtonWhileThereIsTextToSend) {
    ScreenStage stage({messagesConversationCue(folder, "a", "Me\tHi!\nAnn\tHello there\n", {}, "InstagramMessages")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<InstagramMessagesSceneViewController>();
    ASSERT_TRUE(screen);
    const auto showsIconRow = [&](bool shown, const char* attachIcon) {
        EXPECT_EQ(!screen->textFieldStackView->isHidden(), shown);
        EXPECT_EQ(screen->inputView->sendButton()->isEnabled(), !shown);
        EXPECT_EQ(screen->inputView->attachButton()->image(ui::ControlStateNormal).assetName(), attachIcon);
    };
    ASSERT_TRUE(screen->inputView->text().isEmpty());
    showsIconRow(true, "icon_instagram_messages_sub_camera");
    ASSERT_EQ(screen->awaitedKey(), Qt::Key_Down);
    stage.key(Qt::Key_Down);
    ASSERT_EQ(screen->inputView->text(), "H");
    showsIconRow(false, "icon_instagram_messages_sub_search");
    while (screen->awaitedKey() == Qt::Key_Down) stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Return);
    stage.pump(0.5);
    ASSERT_TRUE(screen->inputView->text().isEmpty());
    showsIconRow(true, "icon_instagram_messages_sub_camera");
}

}  // namespace
}  // namespace velkaro
