#include "platform/ui/controls/text_field.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Log = std::vector<std::string>;

struct RecordingDelegate : TextFieldDelegate {
    Log& log;
    bool allowBegin = true, allowEnd = true, allowChange = true, allowClear = true, allowReturn = true;
    explicit RecordingDelegate(Log& log) : log(log) {}
    bool textFieldShouldBeginEditing(TextField&) override { return note("shouldBegin", allowBegin); }
    void textFieldDidBeginEditing(TextField&) override { log.push_back("didBegin"); }
    bool textFieldShouldEndEditing(TextField&) override { return note("shouldEnd", allowEnd); }
    void textFieldDidEndEditing(TextField&) override { log.push_back("didEnd"); }
    bool textFieldShouldChangeCharacters(TextField&, TextRange range, const QString& replacement) override {
        return note(QString("shouldChange %1,%2 '%3'").arg(range.location).arg(range.length).arg(replacement).toStdString(),
                    allowChange);
    }
    bool textFieldShouldClear(TextField&) override { return note("shouldClear", allowClear); }
    bool textFieldShouldReturn(TextField&) override { return note("shouldReturn", allowReturn); }
    bool note(const std::string& call, bool answer) {
        log.push_back(call);
        return answer;
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    TextFieldTest() {
        root->addSubview(field);
        field->setDelegate(delegate);
        const std::pair<unsigned, const char*> events[] = {
            {ControlEventEditingDidBegin, "EditingDidBegin"},
            {ControlEventEditingChanged, "EditingChanged"},
            {ControlEventEditingDidEnd, "EditingDidEnd"},
        };
        for (auto [event, name] : events) record(event, name);
    }
    void record(unsigned event, const char* name) {
        field->addAction([this, name](Control&) { log.push_back(name); }, event);
    }
    ~TextFieldTest() override { field->resignFirstResponder(); }
    void type(int key, const QString& text = {}) { dispatcher->handleKey({key, Qt::NoModifier, text}); }
    void tapField() {
        fingers.wait(1);
        fingers.tap(field->frame().center());
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 300, 100));
    std::shared_ptr<TextField> field = ui::make<TextField>(Rect(10, 10, 280, TextField::defaultHeight));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    TouchInjector fingers{dispatcher, clock.clock()};
    Log log;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>(log);
};

TEST_F(TextFieldTest, TapTypeAndReturnSendTheEditingEventsInOrder) {
    // Listening for "did end on exit" is what makes return end editing.
    record(ControlEventEditingDidEndOnExit, "EditingDidEndOnExit");
    tapField();
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(field->isFirstResponder());
    type(Qt::Key_H, "h");
    type(Qt::Key_I, "i");
    type(Qt::Key_Backspace);
    type(Qt::Key_Return, "\r");
    EXPECT_EQ(field->text(), "h");
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(log, (Log{"shouldBegin", "didBegin", "EditingDidBegin", "shouldChange 0,0 'h'", "EditingChanged",
                        "shouldChange 1,0 'i'", "EditingChanged", "shouldChange 1,1 ''", "EditingChanged",
                        "shouldReturn", "EditingDidEndOnExit", "shouldEnd", "didEnd", "EditingDidEnd"}));
}

TEST_F(TextFieldTest, ReturnWithoutADidEndOnExitListenerKeepsEditing) {
    tapField();
    log.clear();
    type(Qt::Key_Return, "\r");
    type(Qt::Key_Tab, "\t");
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(log, (Log{"shouldReturn"}));
}

TEST_F(TextFieldTest, DelegateRefusalsStopTheirStep) {
    struct Case {
        const char* name;
        bool RecordingDelegate::*answer;
        std::function<void()> act;
        QString text;
        bool editing;
    };
    const Case cases[] = {
        {"begin", &RecordingDelegate::allowBegin, [this] { tapField(); }, "x", false},
        {"change", &RecordingDelegate::allowChange, [this] { type(Qt::Key_A, "a"); }, "x", true},
        {"delete", &RecordingDelegate::allowChange, [this] { type(Qt::Key_Backspace); }, "x", true},
        {"clear", &RecordingDelegate::allowClear, [this] { field->clear(); }, "x", true},
        {"return", &RecordingDelegate::allowReturn, [this] { type(Qt::Key_Return, "\r"); }, "x", true},
        {"end", &RecordingDelegate::allowEnd, [this] { field->resignFirstResponder(); }, "x", true},
    };
    auto exitTarget = std::make_shared<int>(0);
    field->addTarget(exitTarget, "dismiss", ControlEventEditingDidEndOnExit, [](Control&) {});
    for (const auto& c : cases) {
        field->setText("x");
        if (std::string(c.name) != "begin") tapField();
        log.clear();
        (*delegate).*c.answer = false;
        c.act();
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(field->isEditing(), c.editing) << c.name;
        for (const auto& entry : log) EXPECT_EQ(entry.find("Editing"), std::string::npos) << c.name << " sent " << entry;
        (*delegate).*c.answer = true;
        field->resignFirstResponder();
    }
}

TEST_F(TextFieldTest, AnotherFieldTakingOverEndsEditing) {
    auto other = ui::make<TextField>(Rect(10, 60, 280, TextField::defaultHeight));
    root->addSubview(other);
    tapField();
    log.clear();
    fingers.wait(1);
    fingers.tap(other->frame().center());
    EXPECT_TRUE(other->isEditing());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(log, (Log{"shouldEnd", "didEnd", "EditingDidEnd"}));
    other->resignFirstResponder();
}

TEST_F(TextFieldTest, ClearButtonShowsByModeAndClearsWithAChangedEvent) {
    field->setClearButtonMode(TextFieldViewMode::WhileEditing);
    field->setText("hello");
    root->layoutIfNeeded();
    EXPECT_TRUE(field->clearButton()->isHidden());
    tapField();
    root->layoutIfNeeded();
    ASSERT_FALSE(field->clearButton()->isHidden());
    EXPECT_LT(field->textLabel()->frame().maxX(), field->clearButton()->frame().minX());
    log.clear();
    fingers.wait(1);
    fingers.tap(field->clearButton()->convertPoint(field->clearButton()->bounds().center(), root.get()));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->clearButton()->isHidden());
    EXPECT_EQ(log, (Log{"shouldClear", "EditingChanged"}));
}

TEST_F(TextFieldTest, PlaceholderShowsOnlyWithoutTextAndSecureEntryShowsBullets) {
    field->setPlaceholder("Name");
    EXPECT_FALSE(field->placeholderLabel()->isHidden());
    field->setText("ab\U0001F600");
    EXPECT_TRUE(field->placeholderLabel()->isHidden());
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->textLabel()->text(), QString(3, TextField::secureBullet));
    EXPECT_EQ(field->text(), "ab\U0001F600");
    tapField();
    type(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "ab");  // the emoji goes as one
    EXPECT_TRUE(log.back() == "EditingChanged");
}

TEST_F(TextFieldTest, LeftAndRightViewsFollowTheirModes) {
    auto left = ui::make<View>(Rect(0, 0, 20, 20));
    auto right = ui::make<View>(Rect(0, 0, 24, 20));
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setLeftView(left);
    field->setLeftViewMode(TextFieldViewMode::Always);
    field->setRightView(right);
    field->setRightViewMode(TextFieldViewMode::UnlessEditing);
    root->layoutIfNeeded();
    EXPECT_EQ(left->frame(), Rect(7, 7, 20, 20));
    EXPECT_EQ(right->frame(), Rect(280 - 7 - 24, 7, 24, 20));
    EXPECT_GT(field->textLabel()->frame().minX(), left->frame().maxX());
    EXPECT_LT(field->textLabel()->frame().maxX(), right->frame().minX());
    tapField();
    root->layoutIfNeeded();
    EXPECT_TRUE(right->isHidden());
    EXPECT_EQ(field->textLabel()->frame().maxX(), 280 - 7);
    // Back in its place at its own size once editing ends.
    field->resignFirstResponder();
    root->layoutIfNeeded();
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(right->frame(), Rect(280 - 7 - 24, 7, 24, 20));
}

TEST_F(TextFieldTest, RendersTheRoundedBorderTextAndCaret) {
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setTintColor(Color(1, 0, 0));
    field->setText("Hello");
    tapField();
    OffscreenHost host(root, {300, 100}, 2);
    QImage image = host.render(Color::white(0.9));
    EXPECT_EQ(image.pixelColor(40, 30).rgb(), QColor(Qt::white).rgb());  // inside the field
    EXPECT_EQ(image.pixelColor(4, 4).rgb(), Color::white(0.9).toQt().rgb());
    Rect text = field->convertRect(field->textRect(field->bounds()), root.get());
    double caretX = text.minX() + std::ceil(field->textLabel()->sizeThatFits({0, 0}).width) + 1;
    QColor caret = image.pixelColor(int(caretX * 2), int(text.midY() * 2));
    EXPECT_GT(caret.red(), 200);
    EXPECT_LT(caret.green(), 80);
    testsupport::TempFolder folder;
    EXPECT_TRUE(host.renderPng(folder.filePath("text_field.png"), Color::white(0.9)));
}

}  // namespace
}  // namespace ui
