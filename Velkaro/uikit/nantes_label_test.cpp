#include "Velkaro/uikit/nantes_label.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/responder_view.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/main_loop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>

namespace velkaro {
namespace {

using ui::Rect;
using Link = NantesLabel::Link;

// Runs the main queue until the background detection has handed its results back.
bool waitFor(const std::function<bool()>& done) { return testsupport::runMainLoopUntil(done, 10000); }

// Lets every queued detection finish and be applied or dropped.
void settle() {
    QDeadlineTimer deadline(300);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QStringList found(const QString& text, TextCheckingTypes types) {
    QStringList out;
    for (const auto& result : DataDetector::make(types).value()->matches(text))
        out << QString::number(result.resultType) + ":" + text.mid(result.range.location, result.range.length);
    return out;
}

TEST(DataDetectorTest, FindsEachKindWithItsRange) {
    const TextCheckingTypes all = DataDetector::supportedTypes;
    struct Case {
        QString text;
        QStringList expected;
    };
    const QString link = QString::number(TextCheckingTypeLink), phone = QString::number(TextCheckingTypePhoneNumber),
                  address = QString::number(TextCheckingTypeAddress), date = QString::number(TextCheckingTypeDate);
    for (const Case& c : std::vector<Case>{
             {"see https://example.com/a?b=1.", {link + ":https://example.com/a?b=1"}},
             {"www.velkaro.io and mail@host.de", {link + ":www.velkaro.io", link + ":mail@host.de"}},
             {"Call +49 170 1234567 now", {phone + ":+49 170 1234567"}},
             {"only 12 34", {}},
             {"Meet at 221 Baker Street, London", {address + ":221 Baker Street, London"}},
             {"on 2026-01-31 or 31.02.2026", {date + ":2026-01-31"}},
         })
        EXPECT_EQ(found(c.text, all), c.expected) << c.text.toStdString();
    EXPECT_FALSE(DataDetector::make(0));
    EXPECT_FALSE(DataDetector::make(1ull << 1));  // spelling is no detector's kind
}

class LabelTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 400, 400));
    std::shared_ptr<NantesLabel> label = ui::make<NantesLabel>(Rect(20, 20, 300, 100));

    void SetUp() override {
        root->addSubview(label);
        label->setFont(ui::Font::systemFont(17));
        label->setNumberOfLines(0);
    }
    // A point in the label on the character at index.
    ui::Point pointAt(qsizetype index) {
        const Rect textRect = label->textRectForBounds(label->bounds(), label->numberOfLines());
        const Rect box = label->layoutInRect(*label->attributedText(), textRect).characterRect(index);
        return {textRect.x() + box.center().x, textRect.y() + box.center().y};
    }
    void withLinks(const QString& text, std::vector<ui::TextRange> ranges) {
        label->setEnabledTextCheckingTypes(0);
        label->setText(text);
        for (auto range : ranges) label->addLinkToURL(QUrl("https://x.test/" + QString::number(range.location)), range);
    }
};

TEST_F(LabelTest, DetectedLinksArriveFromTheBackgroundForThePhoneAndTheWebAddress) {
    label->setText("Ring 030 1234567 or visit www.example.com");
    ASSERT_TRUE(waitFor([&] { return label->linkModels().size() == 2; }));
    EXPECT_EQ(label->linkModels()[0].text, "030 1234567");
    EXPECT_EQ(label->linkModels()[1].result->url, QUrl("http://www.example.com"));
    // No look is given by default.
    EXPECT_EQ(label->linkModels()[0].attributes, ui::TextAttributes{});
}

TEST_F(LabelTest, LinkAttributesCountOnlyWhenTheyFormAURL) {
    label->setEnabledTextCheckingTypes(TextCheckingTypePhoneNumber);
    ui::AttributedString text("good bad plain");
    text.modifyAttributes({0, 4}, [](ui::TextAttributes& a) { a.link = "https://good.test"; });
    text.modifyAttributes({5, 3}, [](ui::TextAttributes& a) { a.link = "not a url"; });
    label->setAttributedText(text);
    ASSERT_TRUE(waitFor([&] { return !label->linkModels().empty(); }));
    settle();
    ASSERT_EQ(label->linkModels().size(), 1u);
    EXPECT_EQ(label->linkModels()[0].result->range, (ui::TextRange{0, 4}));
}

TEST_F(LabelTest, ResultsForAnOutdatedStringAreDropped) {
    label->setText("call 030 1234567");
    label->setText("no number here");
    settle();
    EXPECT_TRUE(label->linkModels().empty());
    // The same characters with other attributes still take the results.
    label->setText("call 030 1234567");
    ui::AttributedString recoloured = *label->attributedText();
    recoloured.setForegroundColor({0, 4}, ui::Color(1, 0, 0));
    label->setAttributedText(recoloured);
    settle();
    EXPECT_FALSE(label->linkModels().empty());
}

TEST_F(LabelTest, EmptyTypesKeepTheDetectorAndLabelsShareOne) {
    const auto detector = label->dataDetector();
    ASSERT_NE(detector, nullptr);
    auto other = ui::make<NantesLabel>();
    EXPECT_EQ(other->dataDetector(), detector);
    label->setEnabledTextCheckingTypes(0);
    EXPECT_EQ(label->dataDetector(), detector);
    label->setText("call 030 1234567");
    settle();
    EXPECT_TRUE(label->linkModels().empty());
}

TEST_F(LabelTest, PlainTextTakesTheParagraphSettingsOfTheMomentOnly) {
    label->setNumberOfLines(1);
    label->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    label->lineHeightMultiple = 1.5;
    label->setText("one");
    auto style = label->attributedText()->attributesAt(0).paragraphStyle.value();
    EXPECT_DOUBLE_EQ(style.minimumLineHeight, label->font().lineHeight() * 1.5);
    EXPECT_DOUBLE_EQ(style.maximumLineHeight, label->font().lineHeight() * 1.5);
    EXPECT_EQ(style.lineBreakMode, ui::LineBreakMode::ByTruncatingTail);
    label->lineSpacing = 9;
    EXPECT_EQ(label->attributedText()->attributesAt(0).paragraphStyle->lineSpacing, 0);
    label->setNumberOfLines(3);
    label->setText("two");
    EXPECT_EQ(label->attributedText()->attributesAt(0).paragraphStyle->lineBreakMode, ui::LineBreakMode::ByWordWrapping);
    EXPECT_EQ(label->attributedText()->attributesAt(0).paragraphStyle->lineSpacing, 9);

    // The label's font replaces the text's own.
    label->setTextInheritingLabelAttributes(ui::AttributedString("x", {.font = ui::Font::systemFont(40)}));
    EXPECT_EQ(label->attributedText()->attributesAt(0).font->pointSize(), 17);
    label->setText(std::nullopt);
    EXPECT_FALSE(label->attributedText());
    EXPECT_TRUE(label->ui::Label::text().isEmpty());
    EXPECT_TRUE(label->canPerformAction("copy:"));
    EXPECT_FALSE(label->canPerformAction("paste:"));
}

TEST_F(LabelTest, ParagraphAndShadowSettingsAreReachableByName) {
    using Value = NantesLabel::KeyValue;
    const ui::Color red = ui::Color(1, 0, 0, 1);
    const std::pair<const char*, Value> cases[] = {
        {"firstLineIndent", 4.0},         {"highlightedShadowColor", std::optional(red)},
        {"highlightedShadowOffset", ui::Size{2, 3}}, {"highlightedShadowRadius", 5.0},
        {"kern", 1.5},                    {"lineHeightMultiple", 2.0},
        {"lineSpacing", 6.0},             {"maximumLineHeight", 40.0},
        {"minimumLineHeight", 30.0},      {"shadowRadius", 7.0},
    };
    ASSERT_EQ(NantesLabel::keyValueNames().size(), std::size(cases));
    for (const auto& [name, value] : cases) {
        EXPECT_TRUE(NantesLabel::keyValueNames().contains(name)) << name;
        const std::optional<Value> before = label->valueForKey(QString::fromLatin1(name));
        ASSERT_TRUE(before) << name;
        EXPECT_NE(*before, value) << name;
        // A value of another type is refused and changes nothing.
        const Value wrong = std::holds_alternative<double>(value) ? Value(ui::Size{1, 1}) : Value(1.0);
        EXPECT_FALSE(label->setValueForKey(QString::fromLatin1(name), wrong)) << name;
        EXPECT_EQ(label->valueForKey(QString::fromLatin1(name)), before) << name;
        EXPECT_TRUE(label->setValueForKey(QString::fromLatin1(name), value)) << name;
        EXPECT_EQ(label->valueForKey(QString::fromLatin1(name)), value) << name;
    }
    // The names reach the very fields the drawing reads.
    EXPECT_EQ(label->lineSpacing, 6);
    EXPECT_EQ(label->highlightedShadowColor, red);
    EXPECT_EQ(label->highlightedShadowOffset, (ui::Size{2, 3}));
    label->setText("after");
    EXPECT_EQ(label->attributedText()->attributesAt(0).paragraphStyle->lineSpacing, 6);
    EXPECT_EQ(label->attributedText()->attributesAt(0).kern, 1.5);
    // A colour can be cleared by name; names are matched exactly.
    EXPECT_TRUE(label->setValueForKey(u"highlightedShadowColor", std::optional<ui::Color>()));
    EXPECT_FALSE(label->highlightedShadowColor);
    EXPECT_FALSE(label->valueForKey(u"LineSpacing"));
    EXPECT_FALSE(label->setValueForKey(u"numberOfLines", 3.0));
    EXPECT_FALSE(label->valueForKey(u"verticalAlignment"));
}

TEST_F(LabelTest, LinkBookkeepingOverlapsPressedLookAndEqualText) {
    withLinks("alpha beta gamma", {{0, 10}, {6, 10}});
    EXPECT_EQ(label->linkAtCharacterIndex(7)->result->range.location, 0);  // added first wins
    EXPECT_EQ(label->linkAtCharacterIndex(12)->result->range.location, 6);
    EXPECT_FALSE(label->linkAtCharacterIndex(NantesLabel::notFound));
    // A range beyond the end is recorded but styles nothing.
    label->linkAttributes = ui::TextAttributes{.foregroundColor = ui::Color(0, 0, 1)};
    const auto before = *label->attributedText();
    ASSERT_TRUE(label->addLinkToURL(QUrl("https://far.test"), {30, 5}));
    EXPECT_EQ(label->linkModels().size(), 3u);
    EXPECT_EQ(*label->attributedText(), before);
    // Setting an equal text keeps the links.
    label->setAttributedText(before);
    EXPECT_EQ(label->linkModels().size(), 3u);

    // A link without pressed attributes of its own takes the label's; release restores the exact text.
    label->activeLinkAttributes = ui::TextAttributes{.foregroundColor = ui::Color(1, 0, 0)};
    label->setLinkActive(label->linkModels()[0]);
    EXPECT_EQ(label->attributedText()->attributesAt(2).foregroundColor, ui::Color(1, 0, 0));
    label->setLinkActive(std::nullopt);
    EXPECT_EQ(*label->attributedText(), before);
}

TEST_F(LabelTest, TextRectPlacesTheBlockByAlignment) {
    label->setNumberOfLines(2);
    label->setText("short");
    const double lineHeight = label->font().lineHeight();
    const double used = std::ceil(label->layoutInRect(*label->attributedText(), label->bounds()).size().height);
    struct Case {
        NantesLabel::VerticalAlignment alignment;
        double y;
    };
    for (const Case& c : {Case{NantesLabel::VerticalAlignment::top, 20}, Case{NantesLabel::VerticalAlignment::center, 20 + std::floor((100 - used) / 2)},
                          Case{NantesLabel::VerticalAlignment::bottom, 20 + 100 - used}}) {
        label->verticalAlignment = c.alignment;
        const Rect rect = label->textRectForBounds(Rect(0, 20, 300, 100), 2);
        EXPECT_DOUBLE_EQ(rect.y(), c.y);
        EXPECT_DOUBLE_EQ(rect.size.height, std::max(2 * lineHeight, 100.0));
    }
    // A limit of 0 still leaves room for two lines, starting at the top of a short bounds.
    const Rect low = label->textRectForBounds(Rect(0, 5, 300, 10), 0);
    EXPECT_DOUBLE_EQ(low.y(), 5);
    EXPECT_DOUBLE_EQ(low.size.height, 2 * lineHeight);
}

TEST_F(LabelTest, TwoLineTailTruncationEndsInTheTokenAndKeepsIt) {
    label->setFrame(Rect(20, 20, 120, 200));
    label->setNumberOfLines(2);
    label->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    ui::AttributedString text("words that need about four lines in a narrow label like this one");
    text.setForegroundColor({text.length() - 1, 1}, ui::Color(0, 0.5, 0));
    label->setAttributedText(text);
    const auto layout = label->layoutInRect(text, label->textRectForBounds(label->bounds(), 2));
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_TRUE(layout.lines()[1].truncated);
    ui::OffscreenHost(root, {400, 400}, 1).render();
    ASSERT_TRUE(label->attributedTruncationToken);
    EXPECT_EQ(label->attributedTruncationToken->string(), QString(QChar(0x2026)));
    EXPECT_EQ(label->attributedTruncationToken->attributesAt(0).foregroundColor, ui::Color(0, 0.5, 0));
    // Size: the two lines shown, not the four the text needs.
    EXPECT_DOUBLE_EQ(label->sizeThatFits({120, 0}).height, std::ceil(layout.size().height));
}

// A label keeps its last measured size; every change that moves the text measures it afresh.
TEST_F(LabelTest, AKeptSizeServesOnlyTheTextWidthAndLinesItWasMeasuredFor) {
    const auto measuredAfresh = [&](double width) {
        return NantesLabel::sizeThatFitsAttributedString(label->attributedText(), {width, 0}, label->numberOfLines());
    };
    const ui::Font big = ui::Font::systemFont(30);
    const struct {
        const char* change;
        std::function<void()> apply;
        double width;
    } changes[] = {
        {"the same again", [] {}, 120},
        {"a narrower width", [] {}, 80},
        {"a line limit", [&] { label->setNumberOfLines(1); }, 80},
        {"longer text", [&] { label->setText("words that need several lines in a narrow label like this"); }, 80},
        {"text of the same length", [&] { label->setText("sdrow that deen several lines in a narrow label like siht"); }, 80},
        {"a bigger font in place", [&] {
             ui::AttributedString text = *label->attributedText();
             text.modifyAttributes({0, 5}, [&](ui::TextAttributes& attributes) { attributes.font = big; });
             label->setAttributedText(text);
         }, 80},
        {"no limit again", [&] { label->setNumberOfLines(0); }, 80},
    };
    label->setText("a few words to wrap");
    label->sizeThatFits({120, 0});
    for (const auto& c : changes) {
        c.apply();
        EXPECT_EQ(label->sizeThatFits({c.width, 0}), measuredAfresh(c.width)) << c.change;
    }
}

TEST_F(LabelTest, ShrinkingToFitScalesEveryFontAndTheTextReadsUnshrunkAfterTheDraw) {
    label->setNumberOfLines(1);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.3);
    label->setText("Some text that is far too wide");
    const double natural = label->sizeThatFits({0, 0}).width;
    label->setFrame(Rect(20, 20, natural / 2, 40));
    const auto shrunk = label->shrunkAttributedText(*label->attributedText());
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->attributesAt(0).font->pointSize(), 8);  // floor(17 x 0.5)
    label->setMinimumScaleFactor(0.6);
    EXPECT_EQ(label->shrunkAttributedText(*label->attributedText())->attributesAt(0).font->pointSize(), 10);
    const auto before = *label->attributedText();
    ui::OffscreenHost(root, {400, 400}, 1).render();
    EXPECT_EQ(*label->attributedText(), before);
    label->setFrame(Rect(20, 20, natural + 10, 40));
    EXPECT_FALSE(label->shrunkAttributedText(before));
}

TEST_F(LabelTest, HighlightedLabelsDrawAllTheirTextInTheHighlightedColour) {
    label->setEnabledTextCheckingTypes(0);
    label->setTextColor(ui::Color::black());
    label->setHighlightedTextColor(ui::Color(1, 0, 0));
    label->setHighlighted(true);
    label->setText("XXXXXXXX");
    root->setBackgroundColor(ui::Color::whiteColor());
    const QImage image = ui::OffscreenHost(root, {400, 400}, 1).render();
    int red = 0, black = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 320; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60;
            black += c.lightness() < 40;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(black, 0);
}

TEST_F(LabelTest, TouchRangesFindLinksOnlyOnTheirCharactersAndInsideTheBounds) {
    withLinks("tap here or there", {{4, 4}, {12, 5}});
    struct Case {
        ui::Point point;
        std::optional<qsizetype> link;
    };
    for (const Case& c : {Case{pointAt(5), 4}, Case{pointAt(14), 12}, Case{pointAt(1), std::nullopt}, Case{pointAt(9), std::nullopt},
                          Case{{-10, pointAt(5).y}, std::nullopt}, Case{{pointAt(5).x, 95}, std::nullopt}}) {
        auto link = label->linkAtPoint(c.point);
        EXPECT_EQ(link ? std::optional(link->result->range.location) : std::nullopt, c.link) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(label->characterIndexAtPoint({-10, 0}), NantesLabel::notFound);
    // The hit test takes the label itself only on a link, and only while it can take touches.
    const ui::Point onLink = label->convertPoint(pointAt(5), root.get());
    EXPECT_EQ(root->hitTest(onLink), label);
    label->setAlpha(0);
    EXPECT_NE(root->hitTest(onLink), label);
    label->setAlpha(1);
    label->setUserInteractionEnabled(false);
    EXPECT_NE(root->hitTest(onLink), label);
}

// Counts what reaches the view behind the label.
class CountingView : public ui::ResponderView {
public:
    using ui::ResponderView::ResponderView;
    int began = 0, ended = 0;
    void touchesBegan(const ui::Touches&, const ui::Event&) override { ++began; }
    void touchesEnded(const ui::Touches&, const ui::Event&) override { ++ended; }
};

class Receiver : public NantesLabelDelegate {
public:
    QStringList calls;
    void labelDidSelectAddress(NantesLabel&, const QMap<QString, QString>& c) override { calls << "address:" + c.value("Street"); }
    void labelDidSelectDate(NantesLabel&, const QDateTime&, const QTimeZone& zone, double) override {
        calls << QString("date:") + (zone == QTimeZone::systemTimeZone() ? "here" : "elsewhere");
    }
    void labelDidSelectLink(NantesLabel&, const QUrl& url) override { calls << "link:" + url.toString(); }
    void labelDidSelectPhoneNumber(NantesLabel&, const QString& number) override { calls << "phone:" + number; }
    void labelDidSelectTextCheckingResult(NantesLabel&, const TextCheckingResult&) override { calls << "other"; }
    void labelDidSelectTransitInformation(NantesLabel&, const QMap<QString, QString>& c) override { calls << "transit:" + c.value("Flight"); }
};

TEST_F(LabelTest, PressMoveAndLiftTapOnlyTheLinkStillPressed) {
    // The label's next responder: it sees what the label passes on.
    auto behind = ui::make<CountingView>(Rect(0, 0, 400, 400));
    root->addSubview(behind);
    behind->addSubview(label);
    withLinks("tap here or there", {{4, 4}, {12, 5}});
    QStringList taps;
    auto tapping = [&](NantesLabel&, const Link& link) { taps << QString::number(link.result->range.location); };
    std::vector<Link> links = label->linkModels();
    for (auto& link : links) link.linkTappedBlock = tapping;
    // A new text drops the links; the tapping ones go on the new text.
    label->setAttributedText(ui::AttributedString("tap here or there"));
    label->addLinks(links);
    ui::TouchInjector fingers(ui::EventDispatcher::create(root), clock.clock());
    auto at = [&](qsizetype index) { return label->convertPoint(pointAt(index), root.get()); };

    int finger = fingers.down(at(5));
    fingers.move(finger, at(14));  // onto the other link: released, no tap
    fingers.up(finger, at(14));
    EXPECT_TRUE(taps.isEmpty());
    finger = fingers.down(at(5));
    fingers.move(finger, at(9));  // over plain text it stays pressed
    fingers.up(finger, at(9));
    EXPECT_EQ(taps, QStringList{"4"});
    EXPECT_FALSE(label->activeLink());
    EXPECT_EQ(behind->began, 0);

    // Outside links with a tap block: the view behind sees the end but not the begin.
    // The lift after a release by another link found no pressed link: it went on.
    EXPECT_EQ(behind->ended, 1);
    int blockRuns = 0;
    label->labelTappedBlock = [&] { ++blockRuns; };
    fingers.tap(at(1));
    EXPECT_EQ(blockRuns, 1);
    EXPECT_EQ(behind->began, 0);
    EXPECT_EQ(behind->ended, 2);
}

TEST_F(LabelTest, TapsReachTheDelegateByKindUnlessTheLinkHasABlock) {
    auto receiver = std::make_shared<Receiver>();
    label->delegate = receiver;
    label->setEnabledTextCheckingTypes(0);
    label->setText("x");
    auto result = [](TextCheckingType type) {
        TextCheckingResult r;
        r.resultType = type;
        r.range = {0, 1};
        return r;
    };
    TextCheckingResult address = result(TextCheckingTypeAddress);
    address.addressComponents = QMap<QString, QString>{{"Street", "1 Main St"}};
    TextCheckingResult date = result(TextCheckingTypeDate);
    date.date = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
    TextCheckingResult phone = result(TextCheckingTypePhoneNumber);
    phone.phoneNumber = "555";
    TextCheckingResult flight = result(TextCheckingTypeTransitInformation);
    flight.components = QMap<QString, QString>{{"Flight", "123"}};
    TextCheckingResult bare = result(TextCheckingTypePhoneNumber);  // no payload: nothing sent
    TextCheckingResult other = result(static_cast<TextCheckingType>(1ull << 10));
    for (const auto& r : {address, date, TextCheckingResult::link({0, 1}, QUrl("https://a.test")), phone, flight, bare, other})
        label->handleLinkTapped(Link::fromLabel(*label, r, "x"));
    EXPECT_EQ(receiver->calls,
              (QStringList{"address:1 Main St", "date:here", "link:https://a.test", "phone:555", "transit:123", "other"}));

    receiver->calls.clear();
    int blockRuns = 0;
    Link withBlock = Link::fromLabel(*label, phone, "x");
    withBlock.linkTappedBlock = [&](NantesLabel&, const Link&) { ++blockRuns; };
    label->handleLinkTapped(withBlock);
    EXPECT_EQ(blockRuns, 1);
    EXPECT_TRUE(receiver->calls.isEmpty());
}

TEST_F(LabelTest, AccessibilityIsOneElementWithAnActionPerNamedLink) {
    label->setEnabledTextCheckingTypes(0);
    label->setText("one two one");
    QStringList taps;
    auto link = [&](qsizetype at, std::optional<QString> text) {
        Link made = Link::fromLabel(*label, TextCheckingResult::link({at, 3}, QUrl("https://t.test")), text);
        made.linkTappedBlock = [&taps, at](NantesLabel&, const Link&) { taps << QString::number(at); };
        return made;
    };
    label->addLinks({link(0, "one"), link(4, "two"), link(8, "one"), link(8, QString())});
    EXPECT_FALSE(label->isAccessibilityElement());
    const auto elements = label->accessibilityElements();
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 1u);
    EXPECT_EQ(elements->front()->accessibilityFrame(), label->convertRect(label->bounds(), nullptr));
    QStringList names;
    for (const auto& action : ui::accessibility(*label).customActions) names << action.name;
    EXPECT_EQ(names, (QStringList{"one", "two", "one"}));
    // The third action is named like the first link: the first link is tapped.
    ui::accessibility(*label).customActions[2].handler(ui::accessibility(*label).customActions[2]);
    EXPECT_EQ(taps, QStringList{"0"});

    auto element = elements->front();
    label->removeFromSuperview();
    label.reset();
    EXPECT_EQ(element->accessibilityFrame(), Rect());
}

TEST_F(LabelTest, BackgroundBoxesAndStrikeOutsAreDrawnUnderAndThroughTheirRuns) {
    label->setEnabledTextCheckingTypes(0);
    label->verticalAlignment = NantesLabel::VerticalAlignment::top;
    ui::AttributedString text("plain boxed struck", {.font = ui::Font::systemFont(17), .foregroundColor = ui::Color::black()});
    text.setCustomAttribute({6, 5}, nantes_attribute::backgroundFillColor, QVariant::fromValue(ui::Color(0, 1, 0)));
    text.setCustomAttribute({6, 5}, nantes_attribute::backgroundFillPadding, QVariant::fromValue(ui::EdgeInsets{2, 4, 2, 4}));
    text.setCustomAttribute({12, 6}, nantes_attribute::strikeOut, true);
    text.setCustomAttribute({0, 5}, nantes_attribute::backgroundFillColor, QString("not a colour"));
    label->setAttributedText(text);
    root->setBackgroundColor(ui::Color::whiteColor());
    const QImage image = ui::OffscreenHost(root, {400, 400}, 1).render();
    const Rect textRect = label->textRectForBounds(label->bounds(), 0);
    const auto layout = label->layoutInRect(text, textRect);
    auto inLabel = [&](double x, double y) { return image.pixelColor(int(20 + textRect.x() + x), int(20 + textRect.y() + y)); };
    const Rect boxed = layout.characterRect(6);
    // 4 points of padding left of the run, less the default 1-point widening inset: green at 2 points out.
    EXPECT_EQ(inLabel(boxed.x() - 2, layout.lines()[0].baseline - 2), QColor(0, 255, 0));
    EXPECT_EQ(inLabel(layout.characterRect(0).center().x, layout.lines()[0].baseline - 1).green(),
              inLabel(layout.characterRect(0).center().x, layout.lines()[0].baseline - 1).red());
    // The strike-out crosses the gap between two struck letters.
    const Rect struck = layout.characterRect(14);
    const double baseline = layout.lines()[0].baseline;
    auto darkInColumn = [&](double x) {
        int dark = 0;
        for (double y = baseline - 12; y < baseline; ++y) dark += inLabel(x, y).lightness() < 160;
        return dark;
    };
    EXPECT_GT(darkInColumn(struck.maxX()), 0);
}

}  // namespace
}  // namespace velkaro
