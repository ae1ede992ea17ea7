/*
 * Lays out and paints one table row from the state its setters collect. layoutSubviews() turns
 * that state into frames for the content view, the selected background and the separator. The
 * content view points back at its cell and reads style, texts and accessory as it paints, while
 * the cell's own draw() adds just the edit-mode badge and grip, in the strips layout leaves free.
 * Selection and highlight meet in updateSelectionLook(), which shows the background through its
 * alpha.
 */
#include "platform/ui/scrolling/table_view_cell.h"

#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/font.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double minimumRowHeight = 44;
constexpr double horizontalMargin = 16;
constexpr double accessoryWidth = 30;
constexpr double editingIndent = 38;
constexpr double reorderWidth = 40;

Color labelColor() { return Color::dynamic(Color::black(), Color::whiteColor()); }
Color secondaryLabelColor() { return Color::dynamic(Color(0.235, 0.235, 0.263, 0.6), Color(0.922, 0.922, 0.961, 0.6)); }
Color defaultSeparatorColor() { return Color::dynamic(Color(0.235, 0.235, 0.263, 0.29), Color(0.329, 0.329, 0.345, 0.6)); }
Color selectedColor() { return Color::dynamic(Color(0.82, 0.82, 0.84), Color(0.23, 0.23, 0.24)); }

// Draws the default cell's texts and accessory, so that they sit above the selected background.
class CellContentView : public View {
public:
    // Only the address is kept, so the cell's constructor can pass itself in before it has
    // finished.
    explicit CellContentView(const TableViewCell& cell) : cell_(&cell) {}
    // The cell goes first when someone else still holds its content view.
    void detach() { cell_ = nullptr; }

    void draw(QPainter& painter, const Rect& rect) override {
        if (cell_) drawCell(painter, *cell_);
    }

private:
    void drawCell(QPainter& painter, const TableViewCell& cell) const {
        const auto traits = traitCollection();
        Rect b = bounds();
        // In a 320-point row without an accessory the texts run from 16 to 304. With one,
        // layoutSubviews() has already narrowed this view to 290, so they end at 274 with no
        // further allowance here.
        double right = b.maxX() - horizontalMargin;
        if (cell.accessoryType() != TableViewCellAccessoryType::None) drawAccessory(painter, cell, b, traits);
        const Font title = Font::systemFont(17);
        const Font detail = Font::systemFont(cell.style() == TableViewCellStyle::Subtitle ? 12 : 17);
        const Color text = labelColor().resolved(traits);
        const Rect titleRect(b.x() + horizontalMargin, b.y(), std::max(0.0, right - b.x() - horizontalMargin), b.height());
        if (cell.style() == TableViewCellStyle::Subtitle && !cell.detailText().isEmpty()) {
            // The two boxes overlap by a point: at a height of 58 the title's spans 0 to 31 and
            // the detail's 30 to 58. Aligning one to its bottom and the other to its top keeps the
            // pair together around the middle.
            const Rect top(titleRect.x(), titleRect.y(), titleRect.width(), b.height() / 2 + 2);
            const Rect bottom(titleRect.x(), titleRect.y() + b.height() / 2 + 1, titleRect.width(), b.height() / 2 - 1);
            drawTextLine(painter, cell.text(), title, text, top, Qt::AlignLeft | Qt::AlignBottom);
            drawTextLine(painter, cell.detailText(), detail, text, bottom, Qt::AlignLeft | Qt::AlignTop);
            return;
        }
        drawTextLine(painter, cell.text(), title, text, titleRect, Qt::AlignLeft | Qt::AlignVCenter);
        if (!cell.detailText().isEmpty()) {
            drawTextLine(painter, cell.detailText(), detail, secondaryLabelColor().resolved(traits), titleRect,
                         Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    static void drawAccessory(QPainter& painter, const TableViewCell& cell, const Rect& b, const TraitCollection& traits) {
        // drawCell() goes on to paint the texts with this painter, so the mark's pen must not
        // outlast the method.
        painter.save();
        // The centre lies past this view's right edge, in the strip kept free beside it: for a
        // 290-point content view, x is 290 + 15 - 4 = 301.
        double x = b.maxX() + accessoryWidth / 2 - 4, y = b.midY();
        QPainterPath mark;
        if (cell.accessoryType() == TableViewCellAccessoryType::Checkmark) {
            mark.moveTo(x - 7, y);
            mark.lineTo(x - 2, y + 5);
            mark.lineTo(x + 7, y - 6);
            painter.setPen(QPen(Color::systemBlue().resolved(traits).toQt(), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            mark.moveTo(x - 2, y - 6);
            mark.lineTo(x + 4, y);
            mark.lineTo(x - 2, y + 6);
            painter.setPen(QPen(Color(0.235, 0.235, 0.263, 0.3).toQt(), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        painter.drawPath(mark);
        painter.restore();
    }

    const TableViewCell* cell_;  // not owned: the cell owns this view
};

}  // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, const QString& reuseIdentifier)
    : View(Rect(0, 0, 320, minimumRowHeight)), style_(style), reuseIdentifier_(reuseIdentifier) {
    setBackgroundColor(Color::dynamic(Color::whiteColor(), Color(0.11, 0.11, 0.118)));
    selectedBackgroundView_ = ui::make<View>();
    selectedBackgroundView_->setBackgroundColor(selectedColor());
    selectedBackgroundView_->setHidden(true);
    contentView_ = ui::make<CellContentView>(*this);
    separator_ = ui::make<View>();
    separator_->setBackgroundColor(defaultSeparatorColor());
}

void TableViewCell::setUp() {
    View::setUp();
    addSubview(contentView_);
    addSubview(separator_);
}

TableViewCell::~TableViewCell() {
    // contentView() hands out shared pointers, so the view may outlive the cell; without its back
    // pointer it draws nothing instead of reading a destroyed cell.
    if (auto content = std::dynamic_pointer_cast<CellContentView>(contentView_)) content->detach();
}

void TableViewCell::setText(const QString& text) { text_ = text; }
void TableViewCell::setDetailText(const QString& text) { detailText_ = text; }

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    setNeedsDisplay();
    accessoryType_ = type;
    setNeedsLayout();
}

void TableViewCell::setSelected(bool selected, bool animated) {
    setNeedsDisplay();
    selected_ = selected;
    updateSelectionLook(animated);
}

void TableViewCell::setHighlighted(bool highlighted, bool animated) {
    setNeedsDisplay();
    highlighted_ = highlighted;
    updateSelectionLook(animated);
}

void TableViewCell::updateSelectionLook(bool animated) {
    if (!selectedBackgroundView_) return;
    // Both flags share one look, so clearing one leaves the background up while the other holds.
    // Style None and edit mode suppress it without touching the flags.
    bool shown = (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None && !editing_;
    // Being hidden cannot fade, so from the first call on the view stays unhidden and alpha 0
    // stands for "not shown".
    selectedBackgroundView_->setHidden(false);
    auto apply = [view = selectedBackgroundView_, shown] { view->setAlpha(shown ? 1 : 0); };
    if (animated) View::animate(0.25, apply);
    else View::performWithoutAnimation(apply);
}

void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    setNeedsDisplay();
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    if (selectedBackgroundView_) insertSubview(selectedBackgroundView_, 0);
    // A new background takes the current selection at once, without a fade. A null one is allowed:
    // the call then returns early.
    updateSelectionLook(false);
    setNeedsLayout();
}

void TableViewCell::setEditing(bool editing, bool animated) {
    // The table says it again at every layout: only a change is drawn again.
    if (editing == editing_) return;
    editing_ = editing;
    setNeedsDisplay();
    setNeedsLayout();
    if (!animated) return;
    std::weak_ptr<View> weakSelf = weak_from_this();
    // Laying out inside the animation is what makes the content slide to its new frame. The weak
    // pointer keeps the closure from holding a discarded cell alive.
    View::animate(0.3, [weakSelf] {
        if (auto self = weakSelf.lock()) self->layoutIfNeeded();
    });
}

void TableViewCell::setShowsReorderControl(bool shows) {
    if (shows == showsReorderControl_) return;
    showsReorderControl_ = shows;
    setNeedsDisplay();
    setNeedsLayout();
}

void TableViewCell::draw(QPainter& painter, const Rect& rect) {
    if (!editing_) return;
    Rect b = bounds();
    painter.save();
    // A circle of radius 11 that starts 16 points in spans 16 to 38, ending exactly where
    // editingIndent puts the content.
    QPointF badge(b.x() + 16 + 11, b.midY());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 59, 48));
    painter.drawEllipse(badge, 11, 11);
    painter.fillRect(QRectF(badge.x() - 6, badge.y() - 1.25, 12, 2.5), Qt::white);
    if (showsReorderControl_) {
        QColor grip = Color(0.235, 0.235, 0.263, 0.3).toQt();
        // Bars at -5, 0 and +5 around the middle, centred in the strip layout reserves: in a
        // 320-point row they run from 291 to 309.
        for (int line = -1; line <= 1; ++line)
            painter.fillRect(QRectF(b.maxX() - reorderWidth / 2 - 9, b.midY() + line * 5 - 0.75, 18, 1.5), grip);
    }
    painter.restore();
}

void TableViewCell::setSeparatorLeftInset(double inset) {
    setNeedsDisplay();
    ownSeparatorInset_ = true;
    // NaN, infinities and negative values all become 0, so the frame arithmetic in
    // layoutSubviews() stays finite: -5 gives 0, 82 stays 82.
    separatorLeftInset_ = std::isfinite(inset) ? std::max(0.0, inset) : 0;
    setNeedsLayout();
}

void TableViewCell::setSeparatorInset(const EdgeInsets& insets) {
    setSeparatorLeftInset(insets.left);
    separatorRightInset_ = std::isfinite(insets.right) ? std::max(0.0, insets.right) : 0;
}

void TableViewCell::takeTableSeparatorInset(const EdgeInsets& insets) {
    if (ownSeparatorInset_) return;
    setSeparatorInset(insets);
    // setSeparatorInset() has just marked the inset as the cell's own. Unless that is undone, the
    // cell would take the table's first inset and refuse each later one.
    ownSeparatorInset_ = false;
}

bool TableViewCell::isSeparatorHidden() const { return separator_->isHidden(); }
void TableViewCell::setSeparatorHidden(bool hidden) { separator_->setHidden(hidden); }
Color TableViewCell::separatorColor() const { return separator_->backgroundColor().value_or(Color::clear()); }
void TableViewCell::setSeparatorColor(const Color& color) { separator_->setBackgroundColor(color); }

// Texts, accessory, transform and separator insets survive reuse, so whoever fills the cell must
// set whatever differs between rows.
void TableViewCell::prepareForReuse() {
    editing_ = false;
    setNeedsDisplay();
    setSelected(false);
    setHighlighted(false);
    setAlpha(1);
}

Size TableViewCell::sizeThatFits(Size size) const {
    bool twoLines = style_ == TableViewCellStyle::Subtitle && !detailText_.isEmpty();
    return {size.width, twoLines ? 58.0 : minimumRowHeight};
}

void TableViewCell::layoutSubviews() {
    View::layoutSubviews();
    Rect b = bounds();
    // Edit mode replaces the accessory strip with the grip's. A 320-point row being edited with a
    // grip gives the content x 38 and width 320 - 40 - 38 = 242; out of edit mode with an
    // accessory it gets x 0 and width 290.
    double accessory = editing_ ? (showsReorderControl_ ? reorderWidth : 0)
                                : accessoryType_ == TableViewCellAccessoryType::None ? 0 : accessoryWidth;
    double indent = editing_ ? editingIndent : 0;
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(b);
    contentView_->setFrame(Rect(b.x() + indent, b.y(), std::max(0.0, b.width() - accessory - indent), b.height()));
    double hairline = 1.0 / 3;
    separator_->setFrame(Rect(b.x() + separatorLeftInset_, b.maxY() - hairline,
                              std::max(0.0, b.width() - separatorLeftInset_ - separatorRightInset_), hairline));
}

}  // namespace ui
