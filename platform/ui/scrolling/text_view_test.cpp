/*
 * Runs a text view in an offscreen window and checks its text, its notifications and its rendered
 * pixels. Taps and keys go through the event dispatcher, as real input would, and time comes from
 * a virtual clock. The fixture records the view's text at each notification, so a test can compare
 * the whole sequence of typed changes. Drawing is checked by looking for dark pixels on a white
 * ground.
 */
#include "platform/ui/scrolling/text_view.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Members are built in the order declared, and later ones use earlier ones: the injector needs the
// dispatcher and the clock, the dispatcher and the host need the root view.
class TextViewTest : public ::testing::Test {
protected:
    TextViewTest() {
        root->addSubview(view);
        changes = foundation::ScopedObserver(
            foundation::NotificationCenter::defaultCenter(),
            foundation::NotificationCenter::defaultCenter().addObserver(
                TextView::textDidChangeNotification, [this](const foundation::Notification& note) {
                    EXPECT_EQ(note.object, view.get());
                    // Copies the text at the moment of posting, which proves that the change is
                    // already in place when observers hear of it.
                    posted.push_back(view->text());
                }));
    }
    ~TextViewTest() override { view->resignFirstResponder(); }
    void type(int key, const QString& text = {}) { dispatcher->handleKey({key, Qt::NoModifier, text}); }
    void tapView() {
        // Moves the virtual clock on first, so that successive taps are apart in time.
        fingers.wait(1);
        fingers.tap(view->frame().center());
    }
    // The topmost row of the view that has ink on it, none for a blank view.
    std::optional<int> firstInkedRow() const {
        // The host renders at scale 1, so a pixel row equals a point: ink at row 8 lies 8 points
        // below the top.
        const QImage image = host.render(Color::whiteColor());
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(image.pixel(x, y)) < 128) return y;
        return std::nullopt;
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 200, 100));
    std::shared_ptr<TextView> view = ui::make<TextView>(Rect(0, 0, 200, 100));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    TouchInjector fingers{dispatcher, clock.clock()};
    OffscreenHost host{root, {200, 100}, 1};
    foundation::ScopedObserver changes;
    std::vector<QString> posted;
};

TEST_F(TextViewTest, TappingStartsEditingAndTypingPostsEveryChange) {
    view->setText("code");  // set in code: no notification
    EXPECT_TRUE(posted.empty());
    type(Qt::Key_A, "a");  // not editing yet
    EXPECT_EQ(view->text(), "code");

    tapView();
    ASSERT_TRUE(view->isEditing());
    type(Qt::Key_H, "h");
    type(Qt::Key_Return, "\r");
    type(Qt::Key_I, "i");
    type(Qt::Key_Backspace);
    type(Qt::Key_Tab, "\t");  // not text
    EXPECT_EQ(view->text(), "codeh\n");
    // Four entries for five keys: h, return, i and backspace each post once, the tab posts
    // nothing. The return key's carriage return is stored as a newline.
    EXPECT_EQ(posted, (std::vector<QString>{"codeh", "codeh\n", "codeh\ni", "codeh\n"}));

    // Deleting takes the whole last character, however many code units it has.
    view->insertText(QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"));
    view->deleteBackward();
    EXPECT_EQ(view->text(), "codeh\n");

    // Not editable: editing ends and typing does nothing.
    view->setEditable(false);
    EXPECT_FALSE(view->isEditing());
    type(Qt::Key_B, "b");
    // The view is still selectable and so could take focus, but the tap handler stops first when
    // the view is not editable.
    tapView();
    EXPECT_FALSE(view->isFirstResponder());
    EXPECT_EQ(view->text(), "codeh\n");
}

TEST_F(TextViewTest, LongTextWrapsIntoTheContentSizeAndScrolls) {
    view->setFont(Font::systemFont(17));
    view->setText("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
                  "seventeen eighteen nineteen twenty");
    // Setting the text only asks for layout; the content size checked below is not up to date
    // until the pass has run.
    root->layoutIfNeeded();
    const TextMeasurement layout = view->currentLayout();
    ASSERT_GT(layout.lineCount(), 2);
    const double width = 200 - 2 * TextView::lineFragmentPadding;
    EXPECT_LE(layout.size().width, width);
    EXPECT_EQ(view->contentSize().height, 8 + std::ceil(layout.size().height) + 8);
    EXPECT_GT(view->contentSize().height, 100);

    // The first line is drawn below the container inset, and scrolls away with the content.
    const std::optional<int> top = firstInkedRow();
    ASSERT_TRUE(top);
    EXPECT_GE(*top, 8);
    EXPECT_LT(*top, 8 + layout.lines().front().rect.height());
    view->setTextContainerInset({30, 0, 8, 0});
    EXPECT_GE(*firstInkedRow(), 30);
    // The text area starts at 30, so an offset of 20 brings it up to row 10 and the first ink
    // lands above row 30.
    view->setContentOffset({0, 20});
    EXPECT_LT(*firstInkedRow(), 30);

    // Fitting measures at the width asked, insets included.
    const Size fits = view->sizeThatFits({200, 0});
    EXPECT_EQ(fits.width, 200);
    // The layout measured before the inset change still serves: only the top inset differs, so the
    // wrapping width is 190 in both cases.
    EXPECT_EQ(fits.height, 30 + std::ceil(layout.size().height) + 8);
}

TEST_F(TextViewTest, EmptyTextDrawsOnlyTheCaretWhileEditingAndCentredTextSitsInTheMiddle) {
    EXPECT_FALSE(firstInkedRow());
    tapView();
    const std::optional<int> caretTop = firstInkedRow();
    ASSERT_TRUE(caretTop);
    EXPECT_GE(*caretTop, 8);
    view->resignFirstResponder();
    EXPECT_FALSE(firstInkedRow());

    view->setFont(Font::systemFont(20));
    view->setTextAlignment(TextAlignment::Center);
    view->setText("ab");
    const QImage image = host.render(Color::whiteColor());
    // The bounds start crossed over, so an image without ink leaves left at 200 and right at 0 and
    // fails the check before the middle is worked out.
    int left = 200, right = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(image.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x);
    ASSERT_LT(left, right);
    // The text area runs from 5 to 195, so its middle is 100; the tolerance leaves room for the
    // uneven blank sides of the two letters.
    EXPECT_NEAR((left + right) / 2.0, 100, 4);
}

}  // namespace
}  // namespace ui
