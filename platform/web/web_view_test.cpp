/*
 * Loads small generated pages into a web view under a virtual clock and checks the signals it
 * sends, the pixels it draws and the layers it keeps. The fixture puts the view on a root view,
 * keeps the pictures in a temporary folder and turns observed changes into strings. A test writes
 * its pictures, calls load, then settle, and only then reads results, since a load does nothing
 * visible until the main loop turns. Frames have one pixel to the point, so a pixel position in a
 * check is also a position in the view.
 */
#include "platform/web/web_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/web/test_pages.h"
#include "testsupport/allocated_bytes.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace web {
namespace {

using testing::articlePage;
using testing::singlePage;
using testing::stackedPage;

// All are opaque, because comparing pixels with EXPECT_EQ compares alpha along with the colour.
constexpr QRgb red = 0xffff0000, blue = 0xff0000ff, black = 0xff000000, green = 0xff00ff00;
// What lies under the web view: it shows wherever the view draws nothing.
constexpr QRgb ground = 0xff808080;
constexpr double side = 200, tall = 300;

// A picture whose top half is one colour and bottom half another.
QByteArray twoTonePng(int width, int height, QRgb top, QRgb bottom) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(top);
    // An odd height gives its extra row to the bottom: 125 rows split into 62 above and 63 below.
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, bottom);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Allows each channel a difference of 8, for pictures whose colours shift slightly when they are
// scaled. Alpha is not compared.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

ui::DeviceProfile onePixelAPoint() {
    ui::DeviceProfile profile = ui::Device::defaultProfile();
    profile.scale = 1;
    profile.nativeSize = {side, tall};
    profile.safeAreaInsets = {};
    return profile;
}

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        root->addSubview(web);
        // Drawn at the view's width of 200 this picture is 400 points tall: red for the first 200,
        // blue for the rest.
        folder.write("two-tone.png", twoTonePng(50, 100, red, blue));
    }

    void load(const QByteArray& html) { load(web, html); }
    // The folder is the page's base, so a page names its pictures by bare file name.
    void load(const std::shared_ptr<WebView>& view, const QByteArray& html) {
        view->loadHTMLString(QString::fromUtf8(html), QUrl::fromLocalFile(folder.path()));
    }
    // Turns the main loop until every load given has ended.
    void settle() {
        // The number of turns is fixed because isLoading cannot serve as the condition: it is
        // still false right after load, and a loop on it would stop at once.
        for (int turn = 0; turn < 4; ++turn) foundation::pumpMainLoop(clock.clock());
    }
    void record() { record(observing.token()); }
    // Observers last as long as the lifetime passed in. A test that records repeatedly on one view
    // needs a shorter one than the fixture's, or every signal would be written down several times.
    void record(const foundation::LifetimeToken& lifetime) {
        // Only the key arrives, so the value is read from the view that web points to at the
        // moment of the signal.
        web->observe(loadingKeyPath, lifetime, [this](const QString& key) {
            events << key + (web->isLoading() ? " true" : " false");
        });
        web->observe(estimatedProgressKeyPath, lifetime, [this](const QString& key) {
            events << key + ' ' + QString::number(web->estimatedProgress());
        });
    }
    QImage frame() const { return ui::OffscreenHost(root, {side, tall}, 1).render(ui::Color::fromQt(ground)); }
    // The layers showing copies of the picture.
    std::vector<std::shared_ptr<ui::Layer>> copyLayers() const {
        std::vector<std::shared_ptr<ui::Layer>> copies;
        // Needs a scroll view that already has a subview, the first of which holds the copies.
        // Hidden layers and layers without a picture are passed over.
        for (const auto& layer : web->scrollView()->subviews().front()->layer()->sublayers())
            if (!layer->isHidden() && !layer->contents().isNull()) copies.push_back(layer);
        return copies;
    }

    // Members are built in this order and destroyed in reverse, so the clock and the device are in
    // place before the views are made and outlast the fixture's hold on them.
    foundation::ScopedVirtualClock clock;
    ui::ScopedDevice device{onePixelAPoint()};
    testsupport::TempFolder folder;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, side, tall));
    std::shared_ptr<WebView> web = ui::make<WebView>(ui::Rect(0, 0, side, tall));
    foundation::Lifetime observing;
    QStringList events;
};

// Everything one load signals. A load with a missing picture and a refused page are expected to
// give the same list.
const QStringList oneLoad = {"loading true", "estimatedProgress 0.1", "estimatedProgress 1", "loading false"};

TEST_F(WebViewTest, ALoadSignalsOnLaterTurnsInOrderOnce) {
    record();
    // Handing each change on to the main queue, as the screens do, still finds the page loading at the start.
    QList<bool> seenLater;
    web->observe(loadingKeyPath, observing.token(), [&](const QString&) {
        foundation::DispatchQueue::main().async([&] { seenLater << web->isLoading(); });
    });
    load(stackedPage("two-tone.png", "00ff00", 3));
    // Nothing may be signalled from inside the call itself; the first change waits for a turn of
    // the loop.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(web->isLoading());
    settle();
    EXPECT_EQ(events, oneLoad);
    // Each queued block still finds the value that caused it, so the start and the end cannot fall
    // so close together that both blocks read false.
    EXPECT_EQ(seenLater, (QList<bool>{true, false}));
    EXPECT_EQ(web->estimatedProgress(), 1.0);

    events.clear();
    settle();
    EXPECT_TRUE(events.isEmpty());
    // The second load begins with progress left at 1 by the first, and must still report 0.1
    // again.
    load(singlePage("two-tone.png", "00ff00"));
    settle();
    EXPECT_EQ(events, oneLoad);
}

TEST_F(WebViewTest, ALoadReplacedBeforeItEndsNeverEndsTheOneThatReplacedIt) {
    // The picture does not exist, so the page colour fills the view: a blue frame proves the
    // second page won over the red one.
    const QByteArray first = stackedPage("none.png", "ff0000", 2), second = stackedPage("none.png", "0000ff", 2);
    enum class Replaced { AtOnce, AfterItStarted, AsItsProgressEnds };
    const struct {
        Replaced when;
        // In the last case the first load has already reported progress 1 when it is replaced.
        // Loading stays true throughout, so the second load adds its own 0.1 and 1 but no second
        // "loading true".
        QStringList events;
    } cases[] = {
        {Replaced::AtOnce, oneLoad},
        {Replaced::AfterItStarted, oneLoad},
        {Replaced::AsItsProgressEnds,
         {"loading true", "estimatedProgress 0.1", "estimatedProgress 1", "estimatedProgress 0.1", "estimatedProgress 1",
          "loading false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.when));
        // A fresh view for each case leaves the previous case's observers behind on the old one,
        // as their lifetime lasts for the whole test.
        web = ui::make<WebView>(ui::Rect(0, 0, side, tall));
        root->addSubview(web);
        events.clear();
        record();
        bool replaced = false;
        const auto replace = [&](const QString& key) {
            const bool due = c.when == Replaced::AfterItStarted ? key == loadingKeyPath && web->isLoading()
                                                                : key == estimatedProgressKeyPath && web->estimatedProgress() == 1.0;
            if (!due || replaced) return;
            // Set before loading, so that the second load's own signals do not replace it in turn.
            replaced = true;
            load(second);
        };
        web->observe(loadingKeyPath, observing.token(), replace);
        web->observe(estimatedProgressKeyPath, observing.token(), replace);
        load(first);
        // AtOnce also falls into the progress branch of replace, so the flag is set here to keep
        // that from loading the page again.
        if (c.when == Replaced::AtOnce) {
            replaced = true;
            load(second);
        }
        settle();
        EXPECT_TRUE(replaced);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(frame().pixel(100, 150), blue);
        web->removeFromSuperview();
    }
}

TEST_F(WebViewTest, AMissingPictureStillEndsItsLoadOverThePageColour) {
    record();
    ::testing::internal::CaptureStderr();
    load(stackedPage("missing.png", "00ff00", 3));
    settle();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(events, oneLoad);
    const QImage shown = frame();
    for (int y : {0, 150, 299}) EXPECT_EQ(shown.pixel(100, y), green) << y;
    // Copies without a picture take no height, yet the page colour above covers the view from its
    // first row to its last.
    EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().height, 0);
}

TEST_F(WebViewTest, ObserversGoWithTheirLifetimesAndTheView) {
    int ended = 0, once = 0, told = 0;
    {
        foundation::Lifetime screen;
        web->observe(loadingKeyPath, screen.token(), [&](const QString&) { ++ended; });
    }
    auto lifetime = std::make_unique<foundation::Lifetime>();
    // The observer ends its own lifetime on the first progress signal, 0.1, so the one for 1 must
    // not reach it.
    web->observe(estimatedProgressKeyPath, lifetime->token(), [&](const QString&) {
        ++once;
        lifetime.reset();
    });
    load(singlePage("two-tone.png", "00ff00"));
    settle();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(once, 1);

    // A view let go while it loads tells no one more and shows nothing.
    auto other = ui::make<WebView>(ui::Rect(0, 0, side, tall));
    // This view has no superview, so the reset drops the test's only reference from inside the
    // view's own callback. The count stays at 1 because "loading false" never comes.
    other->observe(loadingKeyPath, observing.token(), [&](const QString&) {
        ++told;
        other.reset();
    });
    load(other, singlePage("two-tone.png", "00ff00"));
    settle();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(other, nullptr);
}

TEST_F(WebViewTest, StackedCopiesFollowTheScrollAndMeetWithoutASeam) {
    // At the view's width each copy would be 333⅓ points: red above, blue below.
    folder.write("thirds.png", twoTonePng(60, 100, red, blue));
    load(stackedPage("thirds.png", "00ff00", 3));
    settle();
    // Each copy is cut down to 333 whole points, and three of them make 999.
    EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().height, 999);
    QImage shown = frame();
    EXPECT_TRUE(near(shown.pixel(100, 10), red));
    EXPECT_TRUE(near(shown.pixel(100, 290), blue));
    // The second copy ends at 666, which this offset puts at row 100 of the frame.
    web->scrollView()->setContentOffset({0, 566});
    shown = frame();
    EXPECT_TRUE(near(shown.pixel(100, 0), blue));
    // The second copy ends and the third begins on the 100th row, with no page colour between them.
    EXPECT_TRUE(near(shown.pixel(100, 99), blue));
    EXPECT_TRUE(near(shown.pixel(100, 100), red));
    EXPECT_TRUE(near(shown.pixel(100, 150), red));
    // A new page starts at its top.
    load(stackedPage("thirds.png", "00ff00", 3));
    settle();
    EXPECT_EQ(web->scrollView()->contentOffset().y, 0);
}

TEST_F(WebViewTest, AnArticleShowsItsBandWithTheLogoCentredOnItsPadding) {
    folder.write("article.png", testsupport::solidPng(200, 50, blue));
    folder.write("news26_header_logo.png", testsupport::solidPng(20, 10, black));
    load(articlePage("article.png", "00ff00", "ff0000", "news26_header_logo.png"));
    settle();
    QImage shown = frame();
    // 20 by 10 points, centred, standing on the 16 points of padding at the band's foot.
    EXPECT_EQ(shown.pixel(100, 169), black);
    // The logo's 20 columns centred on 100 run from 90 to 109, so 91 and 108 fall inside it and 88
    // and 112 outside.
    EXPECT_EQ(shown.pixel(91, 165), black);
    EXPECT_EQ(shown.pixel(108, 173), black);
    EXPECT_EQ(shown.pixel(88, 169), red);
    EXPECT_EQ(shown.pixel(112, 169), red);
    EXPECT_EQ(shown.pixel(100, 162), red);
    EXPECT_EQ(shown.pixel(100, 176), red);
    EXPECT_EQ(shown.pixel(100, 10), red);
    // Then the picture at the full width, then the page colour.
    EXPECT_EQ(shown.pixel(100, 200), blue);
    EXPECT_EQ(shown.pixel(100, 270), green);

    // Without a logo the band stays, and its colour shows where the logo was.
    load(articlePage("article.png", "00ff00", "ff0000", std::nullopt));
    settle();
    EXPECT_EQ(frame().pixel(100, 169), red);

    // A single page has no band: the picture fills the first 50 rows and the page colour follows.
    load(singlePage("article.png", "00ff00"));
    settle();
    shown = frame();
    EXPECT_EQ(shown.pixel(100, 20), blue);
    EXPECT_EQ(shown.pixel(100, 100), green);
}

TEST_F(WebViewTest, RefusedPagesDrawNothingAndLogOneLine) {
    testsupport::TempFolder outside;
    outside.write("secret.png", testsupport::solidPng(10, 10, red));
    // Asserted because without the link the case would merely name a missing picture, which is not
    // refused.
    ASSERT_TRUE(QFile::link(outside.filePath("secret.png"), folder.filePath("link.png")));
    const QUrl base = QUrl::fromLocalFile(folder.path());
    const struct {
        const char* name;
        QByteArray html;
        QUrl base;
    } cases[] = {
        {"a script", QByteArray(singlePage("two-tone.png", "00ff00")).replace("</html>", "<script>x()</script></html>"), base},
        {"a network picture", singlePage("http://example.com/two-tone.png", "00ff00"), base},
        {"a network base", singlePage("two-tone.png", "00ff00"), QUrl("http://example.com/")},
        {"a path out of the folder", singlePage("../" + QFileInfo(outside.path()).fileName().toUtf8() + "/secret.png", "00ff00"), base},
        {"a link out of the folder", singlePage("link.png", "00ff00"), base},
        {"other markup", "<html><body><img src=\"two-tone.png\"></body></html>", base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good page goes first, so that bare ground afterwards shows the refusal also cleared
        // what was there.
        load(stackedPage("two-tone.png", "00ff00", 2));
        settle();
        ASSERT_NE(frame().pixel(100, 150), ground);
        events.clear();
        // Ends with each case, so only one set of observers writes to events at a time.
        foundation::Lifetime listening;
        record(listening.token());
        ::testing::internal::CaptureStderr();
        web->loadHTMLString(QString::fromUtf8(c.html), c.base);
        settle();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_EQ(log.rfind("WebView refused a page: ", 0), 0u) << log;
        // Observers cannot tell a refusal from a finished load; only the log and the empty view
        // show it.
        EXPECT_EQ(events, oneLoad);
        const QImage shown = frame();
        for (int y : {0, 150, 299}) EXPECT_EQ(shown.pixel(100, y), ground) << y;
    }
}

TEST_F(WebViewTest, AHalfMillionPointPageHasLayersOnlyForTheCopiesInView) {
    folder.write("tall.png", twoTonePng(50, 125, red, blue));
    load(stackedPage("tall.png", "00ff00", 1000));
    settle();
    const auto scroll = web->scrollView();
    // Copies of 500 points.
    ASSERT_DOUBLE_EQ(scroll->contentSize().height, 500'000);
    // One host draws all the frames, so whatever it keeps from one to the next counts in the
    // memory check.
    const ui::OffscreenHost host(root, {side, tall}, 1);
    host.render();
    // Taken after a first frame, so the cost of showing the page at all is in the baseline and
    // only growth from scrolling is measured, up to 4 MiB.
    const std::size_t held = testsupport::allocatedBytes();
    qint64 picture = 0;
    for (double offset : {0.0, 1234.0, 250'000.0, 499'600.0, scroll->maximumContentOffset().y}) {
        SCOPED_TRACE(offset);
        scroll->setContentOffset({0, offset});
        host.render();
        const auto copies = copyLayers();
        ASSERT_FALSE(copies.empty());
        // The view is shorter than a copy, so it touches two at most: at 1234 it reaches 1534 and
        // crosses the edge at 1500.
        EXPECT_LE(copies.size(), 2u);
        // Every copy shows the one picture decoded.
        if (!picture) picture = copies.front()->contents().cacheKey();
        for (const auto& copy : copies) EXPECT_EQ(copy->contents().cacheKey(), picture);
    }
    // What the frames keep follows what they show, not the page's length.
    EXPECT_LT(testsupport::allocatedBytes(), held + (std::size_t(4) << 20));
    // The loop's last offset still holds, so this frame shows points 499,700 to 500,000.
    const QImage end = host.render(ui::Color::fromQt(ground));
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 500'000 - tall);
    // The last copy's lower half: red to 499,750, blue to the end.
    EXPECT_TRUE(near(end.pixel(100, 0), red));
    EXPECT_TRUE(near(end.pixel(100, 60), blue));
    EXPECT_TRUE(near(end.pixel(100, 299), blue));
}

TEST_F(WebViewTest, ItsScrollViewTakesTheScreensInsetAndTheFingers) {
    const auto scroll = web->scrollView();
    scroll->setContentInset({20, 0, 0, 0});
    load(stackedPage("two-tone.png", "00ff00", 3));
    settle();
    // With an inset of 20 the top of the page rests at offset -20, which puts its first point on
    // row 20.
    EXPECT_EQ(scroll->contentOffset().y, -20);
    QImage shown = frame();
    // The page colour reaches over the inset; the page begins below it.
    EXPECT_EQ(shown.pixel(100, 10), green);
    EXPECT_TRUE(near(shown.pixel(100, 30), red));
    ui::TouchInjector fingers(ui::EventDispatcher::create(root), clock.clock());
    fingers.pan({100, 280}, {100, 80}, 0.2);
    // Gives the movement ten seconds of virtual time to run out before the offset is read.
    clock.advance(10);
    const double offset = scroll->contentOffset().y;
    // The finger travels 200 points from an offset of -20, which alone gives 180; going past 200
    // takes the glide after it lifts.
    EXPECT_GT(offset, 200);
    // The copies moved with the content: a row away from any edge of their halves shows its half's colour.
    const double intoHalf = std::fmod(offset, 200);
    // Row 0 is used unless it lies within 10 points of a colour edge. At offset 395 it is 195 into
    // its half, so row 100 is taken: point 495, 95 into the second copy, red.
    const int row = intoHalf >= 10 && intoHalf < 190 ? 0 : 100;
    EXPECT_TRUE(near(frame().pixel(100, row), std::fmod(offset + row, 400) < 200 ? red : blue));
}

}  // namespace
}  // namespace web
