/*
 * Drives a placeholder text view with injected taps and key presses and checks when its label
 * shows, how the label is set up and where the text scrolls. The fixture puts one view in a root
 * of the same size under a virtual clock. Visibility is read from the alpha of the tagged subview
 * after a layout pass, and queued scrolling is let run by processing the application's events.
 */
#include "Velkaro/uikit/place_holder_text_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

class PlaceHolderTextViewTest : public ::testing::Test {
protected:
    PlaceHolderTextViewTest() {
        root->addSubview(view);
        view->setFont(ui::Font::systemFont(15));
    }
    // The body runs before the members are destroyed, so editing ends while the dispatcher and the
    // clock still exist.
    ~PlaceHolderTextViewTest() override { view->resignFirstResponder(); }
    void type(int key, const QString& text = {}) { dispatcher->handleKey({key, Qt::NoModifier, text}); }
    // A failed ASSERT leaves only this helper, so the calling test would go on and type into a
    // view that is not editing.
    void startEditing() {
        fingers.wait(1);
        fingers.tap(view->frame().center());
        ASSERT_TRUE(view->isEditing());
    }
    // The alpha of the view tagged for the placeholder; none without one.
    std::optional<double> shownAlpha() {
        root->layoutIfNeeded();
        auto tagged = view->viewWithTag(UIPlaceHolderTextView::placeHolderTag);
        return tagged ? std::optional(tagged->alpha()) : std::nullopt;
    }
    // A missing label and one at alpha 0 both count as hidden, so tests that need the label to be
    // absent check shownAlpha itself.
    bool placeHolderVisible() { return shownAlpha().value_or(0) > 0; }

    // Members are built in this order: the dispatcher needs root, and fingers needs the dispatcher
    // and the clock.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 240, 120));
    std::shared_ptr<UIPlaceHolderTextView> view = ui::make<UIPlaceHolderTextView>(Rect(0, 0, 240, 120));
    std::shared_ptr<ui::EventDispatcher> dispatcher = ui::EventDispatcher::create(root);
    ui::TouchInjector fingers{dispatcher, clock.clock()};
};

TEST_F(PlaceHolderTextViewTest, TheFirstCharacterHidesThePlaceholderAndDeletingTheLastShowsIt) {
    EXPECT_EQ(view->placeHolderColor(), ui::Color::white(0.8, 1));
    view->setPlaceHolder("Write a caption...");
    ASSERT_TRUE(placeHolderVisible());
    const auto& label = view->placeHolderLabel();
    EXPECT_EQ(label->text(), "Write a caption...");
    EXPECT_EQ(label->font(), view->font());
    EXPECT_EQ(label->textColor(), ui::Color::white(0.8, 1));
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->frame().origin, (ui::Point{4, 8}));
    EXPECT_GT(label->frame().height(), 0);
    EXPECT_LE(label->frame().width(), 240 - 16);
    EXPECT_EQ(view->subviews().front(), label);  // behind the text

    startEditing();
    type(Qt::Key_H, "h");
    EXPECT_FALSE(placeHolderVisible());
    // Two characters and one backspace leave h, so the text is still not empty.
    type(Qt::Key_I, "i");
    type(Qt::Key_Backspace);
    EXPECT_FALSE(placeHolderVisible());
    type(Qt::Key_Backspace);
    EXPECT_TRUE(placeHolderVisible());

    // Text set in code hides it too; a new colour reaches the label.
    view->setText("typed elsewhere");
    EXPECT_FALSE(placeHolderVisible());
    view->setPlaceHolderColor(ui::Color(1, 0, 0, 1));
    EXPECT_EQ(label->textColor(), ui::Color(1, 0, 0, 1));
    EXPECT_FALSE(placeHolderVisible());
}

TEST_F(PlaceHolderTextViewTest, AnEmptyPlaceholderNeverShowsALabel) {
    // This tests whether a tagged view exists, so a label at alpha 0 would fail it too.
    EXPECT_FALSE(shownAlpha());
    startEditing();
    type(Qt::Key_A, "a");
    type(Qt::Key_Backspace);
    EXPECT_FALSE(shownAlpha());

    // Emptied after it was shown, on an empty text: the label goes out of sight, whatever is typed.
    view->setPlaceHolder("Hint");
    EXPECT_TRUE(placeHolderVisible());
    view->setPlaceHolder("");
    EXPECT_FALSE(placeHolderVisible());
    type(Qt::Key_A, "a");
    type(Qt::Key_Backspace);
    EXPECT_FALSE(placeHolderVisible());
}

TEST_F(PlaceHolderTextViewTest, EveryChangeScrollsToTheEndOnTheNextMainQueueTurn) {
    view->setPlaceHolder("Hint");
    startEditing();
    for (int line = 0; line < 12; ++line) {
        type(Qt::Key_A, "a");
        type(Qt::Key_Return, "\r");
    }
    EXPECT_EQ(view->contentOffset().y, 0);  // not yet
    QCoreApplication::processEvents();
    root->layoutIfNeeded();
    // Only text taller than the view makes the next check meaningful: the last offset is the
    // content height less the view's 120.
    ASSERT_GT(view->contentSize().height, 120);
    EXPECT_EQ(view->contentOffset().y, view->contentSize().height - 120);

    // A change in another text view reaches the handler, which only reads its own view.
    auto other = ui::make<ui::TextView>(Rect(0, 0, 100, 40));
    view->setText("");
    other->insertText("x");
    EXPECT_TRUE(placeHolderVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(view->contentOffset().y, 0);
}

}  // namespace
}  // namespace velkaro
