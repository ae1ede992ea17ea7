#pragma once

#include "Velkaro/uikit/data_detector.h"

#include "platform/ui/controls/label.h"
#include "platform/ui/views/accessibility.h"
#include "platform/ui/views/responder.h"

#include <QTimeZone>

#include <expected>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace velkaro {

class NantesLabel;

// Receives taps on links that carry no block of their own, by the kind of link.
class NantesLabelDelegate {
public:
    virtual ~NantesLabelDelegate() = default;
    virtual void labelDidSelectAddress(NantesLabel& label, const QMap<QString, QString>& addressComponents) = 0;
    virtual void labelDidSelectDate(NantesLabel& label, const QDateTime& date, const QTimeZone& timeZone, double duration) = 0;
    virtual void labelDidSelectLink(NantesLabel& label, const QUrl& link) = 0;
    virtual void labelDidSelectPhoneNumber(NantesLabel& label, const QString& phoneNumber) = 0;
    virtual void labelDidSelectTextCheckingResult(NantesLabel& label, const TextCheckingResult& result) = 0;
    virtual void labelDidSelectTransitInformation(NantesLabel& label, const QMap<QString, QString>& components) = 0;
};

// The label as one accessibility element: its bounds, converted to screen coordinates while the
// label lives; the frame cannot be set from outside.
class NantesLabelAccessibilityElement : public ui::AccessibilityElement {
public:
    ui::Rect boundingRect;
    std::weak_ptr<ui::View> superview;
    ui::Rect accessibilityFrame() const override;
    void setAccessibilityFrame(const ui::Rect&) override {}
};

namespace nantes_attribute {
inline const QString backgroundCornerRadius = QStringLiteral("NantesLabelBackgroundCornerRadiusAttribute");
inline const QString backgroundFillColor = QStringLiteral("NantesLabelBackgroundFillColorAttribute");
inline const QString backgroundFillPadding = QStringLiteral("NantesLabelBackgroundFillPaddingAttribute");
inline const QString backgroundLineWidth = QStringLiteral("NantesLabelBackgroundLineWidthAttribute");
inline const QString backgroundStrokeColor = QStringLiteral("NantesLabelBackgroundStrokeColorAttribute");
inline const QString strikeOut = QStringLiteral("NantesLabelStrikeOutAttribute");
}  // namespace nantes_attribute

// Attributes laid over a range: every field set in the overlay replaces the text's own, custom keys
// are merged. The default value is the empty map.
void overlayAttributes(ui::TextAttributes& target, const ui::TextAttributes& overlay);

// A label that keeps and draws its own attributed text, with links (detected off the main thread,
// or added) that change their look while pressed and report taps, rounded background boxes and
// strike-outs through custom attributes, paragraph settings for plain text, vertical placement,
// truncation with an attributed token and accessibility with one custom action per link.
class NantesLabel : public ui::Label, public ui::Responder {
public:
    // No character at a point.
    static constexpr qsizetype notFound = std::numeric_limits<qsizetype>::max();
    // Touches this far outside the bounds still count for the hit test (but find no character).
    static constexpr double linkTouchOutset = 15;
    static inline const QString truncationMessage = QStringLiteral(
        "The truncation token supplied is bigger than the text inside the label, consider a shorter truncation token, "
        "otherwise all we're painting here is truncation info");
    static inline const QString detectorFailureMessage = QStringLiteral("Failed to create data detector");

    enum class VerticalAlignment { top = 0, center = 1, bottom = 2 };

    struct Link {
        ui::TextAttributes attributes;
        ui::TextAttributes activeAttributes;
        ui::TextAttributes inactiveAttributes;
        std::function<void(NantesLabel&, const Link&)> linkTappedBlock;
        std::optional<TextCheckingResult> result;
        std::optional<QString> text;

        // From a label's link attributes and a result, without a block.
        static Link fromLabel(const NantesLabel& label, std::optional<TextCheckingResult> result, std::optional<QString> text);
        // Maps, result ranges and texts; the block is not compared.
        friend bool operator==(const Link& a, const Link& b);
    };

    NantesLabel();
    explicit NantesLabel(const ui::Rect& frame);

    // Settings read from the next plain text on; the text already set keeps its look.
    std::optional<ui::TextAttributes> activeLinkAttributes;
    std::optional<ui::AttributedString> attributedTruncationToken;
    std::weak_ptr<NantesLabelDelegate> delegate;
    double firstLineIndent = 0;
    std::optional<ui::Color> highlightedShadowColor;
    ui::Size highlightedShadowOffset;
    double highlightedShadowRadius = 0;
    std::optional<ui::TextAttributes> inactiveLinkAttributes;
    double kern = 0;
    std::function<void()> labelTappedBlock;
    double lineHeightMultiple = 1;
    double lineSpacing = 0;
    std::optional<ui::TextAttributes> linkAttributes;
    ui::EdgeInsets linkBackgroundEdgeInset{0, -1, 0, -1};
    double maximumLineHeight = 0;
    double minimumLineHeight = 0;
    double shadowRadius = 0;
    VerticalAlignment verticalAlignment = VerticalAlignment::center;
    bool usesLegacyVerticalAlignment = false;
    // The text shadow, absent for none.
    std::optional<ui::Color> shadowColor;
    ui::Size shadowOffset{0, -1};

    // The paragraph and shadow settings above, reachable by their names as archives and scripts name
    // them ("kern", "lineSpacing", "highlightedShadowColor", ...). Setting one has no side effect.
    using KeyValue = std::variant<double, ui::Size, std::optional<ui::Color>>;
    static const QStringList& keyValueNames();
    // None for a name the label does not offer.
    std::optional<KeyValue> valueForKey(QStringView key) const;
    // Fails, leaving the label as it was, for an unknown name or a value of another type.
    std::expected<void, QString> setValueForKey(QStringView key, const KeyValue& value);

    TextCheckingTypes enabledTextCheckingTypes() const { return enabledTextCheckingTypes_; }
    // Picks the detector, shared by every label with the same types; an empty set keeps the last one.
    void setEnabledTextCheckingTypes(TextCheckingTypes types);
    const std::shared_ptr<const DataDetector>& dataDetector() const { return dataDetector_; }

    // The text, the single source of the plain and the attributed form.
    const std::optional<ui::AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(const std::optional<ui::AttributedString>& text);
    std::optional<QString> text() const;
    // Plain text takes inheritedTextAttributes().
    void setText(const std::optional<QString>& text);
    void setTextInheritingLabelAttributes(const ui::AttributedString& text,
                                          const std::function<ui::AttributedString(ui::AttributedString)>& configure = {});
    ui::TextAttributes inheritedTextAttributes() const;
    void setNumberOfLines(int lines);

    // Links.
    const std::vector<Link>& linkModels() const { return linkModels_; }
    const std::optional<Link>& activeLink() const { return activeLink_; }
    void addLink(const Link& link) { addLinks({link}); }
    void addLinks(const std::vector<Link>& links);
    std::vector<Link> addLinksWithTextCheckingResults(const std::vector<TextCheckingResult>& results,
                                                      const std::optional<ui::TextAttributes>& attributes);
    std::optional<Link> addLinkToURL(const QUrl& url, ui::TextRange range);
    std::optional<Link> linkAtCharacterIndex(qsizetype index) const;
    void setLinkActive(const std::optional<Link>& link);

    // Layout and drawing.
    const std::optional<ui::AttributedString>& renderedAttributedText() const { return attributedText_; }
    ui::Rect textRectForBounds(const ui::Rect& bounds, int limitedToNumberOfLines) const;
    ui::Size sizeThatFits(ui::Size size) const override;
    ui::Size intrinsicContentSize() const override;
    static ui::Size sizeThatFitsAttributedString(const std::optional<ui::AttributedString>& text, ui::Size size, int numberOfLines);
    void draw(QPainter& painter, const ui::Rect& rect) override;
    // The text as drawn into a rectangle: lines that fit, truncated as the label truncates.
    ui::TextMeasurement layoutInRect(const ui::AttributedString& text, const ui::Rect& textRect) const;
    // The copy drawn while shrinking to fit the width: every font scaled down (not below
    // minimumScaleFactor), sizes rounded down; none when the text already fits.
    std::optional<ui::AttributedString> shrunkAttributedText(const ui::AttributedString& text) const;

    // Hit testing and touches.
    qsizetype characterIndexAtPoint(ui::Point point) const;
    std::optional<Link> linkAtPoint(ui::Point point) const;
    std::shared_ptr<ui::View> hitTest(ui::Point point, const ui::Event* event = nullptr) override;
    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;
    void handleLinkTapped(const Link& link);
    bool canBecomeFirstResponder() const override { return true; }
    bool canPerformAction(const QString& action) const { return action == QStringLiteral("copy:"); }

    // Accessibility: never an element itself; one element over the bounds, built on first read.
    bool isAccessibilityElement() const { return false; }
    std::optional<std::vector<std::shared_ptr<NantesLabelAccessibilityElement>>> accessibilityElements();
    void setAccessibilityElements(std::optional<std::vector<std::shared_ptr<NantesLabelAccessibilityElement>>> elements);
    void handleAccessibilityActivate(const QString& actionName);

    std::shared_ptr<ui::Responder> nextResponder() const override;

protected:
    void setUp() override;
    std::shared_ptr<ui::Responder> sharedResponder() override;

private:
    void detectLinks();
    static void applyDetectedLinks(const std::weak_ptr<NantesLabel>& label, const ui::AttributedString& text,
                                   std::vector<TextCheckingResult> results);
    // The text changed in place (links, pressed look): drawing starts over.
    void textLookChanged();
    std::optional<Link> linkUnderTouch(const ui::Touches& touches) const;
    void drawLines(QPainter& painter, const ui::AttributedString& text, const ui::Rect& textRect);
    void drawRunBackgrounds(QPainter& painter, const ui::AttributedString& text, const ui::TextMeasurement& layout,
                            ui::Point origin) const;
    void drawStrikeOut(QPainter& painter, const ui::AttributedString& text, const ui::TextMeasurement& layout, ui::Point origin) const;

    TextCheckingTypes enabledTextCheckingTypes_ = 0;
    std::shared_ptr<const DataDetector> dataDetector_;
    std::optional<ui::AttributedString> attributedText_;
    // The last size measured for the text: a row measures its label, then lays it out at the same width.
    struct KeptSize {
        ui::AttributedString text;
        double width = 0;
        int numberOfLines = 0;
        ui::Size size;
    };
    mutable std::optional<KeptSize> keptSize_;
    std::optional<ui::AttributedString> inactiveAttributedText_;
    std::optional<Link> activeLink_;
    std::vector<Link> linkModels_;
    std::mutex accessibilityLock_;
    std::optional<std::vector<std::shared_ptr<NantesLabelAccessibilityElement>>> accessibilityElements_;
};

}  // namespace velkaro
