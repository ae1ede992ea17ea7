/*
 * Draws a text view, changes it, and compares the picture with that of a new view given the same
 * change, so a stale kept layout shows up as a difference.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"

#include "platform/ui/layers/make.h"

#include <functional>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

std::shared_ptr<KvtMessagesCellTextView> bubbleText(double width) {
    auto view = ui::make<KvtMessagesCellTextView>();
    view->setFrame({0, 0, width, 80});
    view->setAttributedText(ui::AttributedString(QStringLiteral("See you at half past seven by the river")));
    return view;
}

TEST(KvtMessagesCellTextViewTest, TheKeptLayoutFollowsEveryChangeOfTextLookAndWidth) {
    using Change = std::function<void(KvtMessagesCellTextView&)>;
    const std::pair<const char*, Change> changes[] = {
        {"text", [](KvtMessagesCellTextView& v) { v.setAttributedText(ui::AttributedString(QStringLiteral("Running late"))); }},
        {"font", [](KvtMessagesCellTextView& v) { v.setFont(ui::Font::systemFont(24)); }},
        {"colour", [](KvtMessagesCellTextView& v) { v.setTextColor(ui::Color(1, 0, 0, 1)); }},
        {"inset", [](KvtMessagesCellTextView& v) { v.setTextContainerInset({2, 30, 2, 0}); }},
        {"width", [](KvtMessagesCellTextView& v) { v.setFrame({0, 0, 120, 80}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const auto drawn = bubbleText(260);
        // This first snapshot makes the view keep a layout for the old state, which the change
        // must then replace.
        const QImage before = drawn->snapshot(2);
        change(*drawn);
        // Asks for the redraw in every case, including the width one, which goes through setFrame
        // and not through a setter of the text view.
        drawn->setNeedsDisplay();
        const auto fresh = bubbleText(260);
        change(*fresh);
        const QImage after = drawn->snapshot(2);
        // A change with no visible effect would make the comparison with the fresh view
        // meaningless.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, fresh->snapshot(2));
    }
}

}  // namespace
}  // namespace velkaro
