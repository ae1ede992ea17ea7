#include "platform/ui/bars/search_bar.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Log = std::vector<std::string>;

struct SearchLog : SearchBarDelegate {
    Log calls;
    bool resignOnCancel = true;
    void searchBarTextDidBeginEditing(SearchBar&) override { calls.push_back("didBegin"); }
    void searchBarTextDidEndEditing(SearchBar&) override { calls.push_back("didEnd"); }
    void searchBarTextDidChange(SearchBar&, const QString& text) override {
        calls.push_back("changed " + text.toStdString());
    }
    void searchBarSearchButtonClicked(SearchBar&) override { calls.push_back("search"); }
    void searchBarCancelButtonClicked(SearchBar& bar) override {
        calls.push_back("cancel");
        if (resignOnCancel) bar.searchTextField()->resignFirstResponder();
    }
};

class SearchBarTest : public ::testing::Test {
protected:
    SearchBarTest() {
        root->addSubview(bar);
        bar->setDelegate(log);
        root->layoutIfNeeded();
    }
    ~SearchBarTest() override { bar->searchTextField()->resignFirstResponder(); }
    void tap(const std::shared_ptr<View>& view) {
        fingers.wait(1);
        fingers.tap(view->convertPoint(view->bounds().center(), root.get()));
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, SearchBar::barHeight));
    std::shared_ptr<SearchBar> bar = ui::make<SearchBar>(Rect(0, 0, 390, SearchBar::barHeight));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    TouchInjector fingers{dispatcher, clock.clock()};
    std::shared_ptr<SearchLog> log = std::make_shared<SearchLog>();
};

TEST_F(SearchBarTest, TypingReportsChangesAndReturnSearchesWithoutEndingEditing) {
    EXPECT_EQ(bar->placeholder(), SearchBar::defaultPlaceholder);
    tap(bar->searchTextField());
    dispatcher->handleKey({Qt::Key_C, Qt::NoModifier, "c"});
    dispatcher->handleKey({Qt::Key_A, Qt::NoModifier, "a"});
    dispatcher->handleKey({Qt::Key_Return, Qt::NoModifier, "\r"});
    bar->setText("set in code");
    EXPECT_EQ(log->calls, (Log{"didBegin", "changed c", "changed ca", "search"}));
    EXPECT_TRUE(bar->searchTextField()->isEditing());
}

TEST_F(SearchBarTest, CancelButtonSlidesInAndItsTapGoesToTheDelegate) {
    double fullWidth = bar->searchTextField()->frame().width();
    EXPECT_EQ(fullWidth, 390 - 2 * SearchBar::edgeMargin);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    bar->setShowsCancelButton(true, true);
    EXPECT_FALSE(bar->cancelButton()->isHidden());
    clock.advance(SearchBar::cancelAnimationDuration + 0.01);
    root->layoutIfNeeded();
    EXPECT_EQ(bar->cancelButton()->frame().maxX(), 390 - SearchBar::edgeMargin);
    EXPECT_EQ(bar->searchTextField()->frame().maxX(), bar->cancelButton()->frame().minX() - SearchBar::cancelSpacing);

    tap(bar->searchTextField());
    tap(bar->cancelButton());
    EXPECT_EQ(log->calls, (Log{"didBegin", "cancel", "didEnd"}));
    EXPECT_FALSE(bar->searchTextField()->isEditing());
    log->resignOnCancel = false;
    tap(bar->searchTextField());
    tap(bar->cancelButton());
    // Without the delegate's say the field stays as it is.
    EXPECT_TRUE(bar->searchTextField()->isEditing());

    bar->setShowsCancelButton(false, false);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    EXPECT_EQ(bar->searchTextField()->frame().width(), fullWidth);
}

TEST_F(SearchBarTest, ShouldBeginRefusalKeepsTheFieldIdle) {
    struct Refusing : SearchBarDelegate {
        bool searchBarShouldBeginEditing(SearchBar&) override { return false; }
    };
    auto refusing = std::make_shared<Refusing>();
    bar->setDelegate(refusing);
    tap(bar->searchTextField());
    EXPECT_FALSE(bar->searchTextField()->isEditing());
}

TEST_F(SearchBarTest, RendersTheFieldWithGlassPlaceholderAndCancel) {
    bar->setShowsCancelButton(true, false);
    OffscreenHost host(root, {390, SearchBar::barHeight}, 2);
    QImage image = host.render(Color::whiteColor());
    Rect field = bar->searchTextField()->frame();
    QColor fill = image.pixelColor(int(field.maxX() * 2 - 10), int(field.midY() * 2));
    EXPECT_LT(fill.red(), 245);  // the grey field over the bar
    testsupport::TempFolder folder;
    EXPECT_TRUE(host.renderPng(folder.filePath("search_bar.png"), Color::whiteColor()));
}

}  // namespace
}  // namespace ui
