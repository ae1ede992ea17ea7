#pragma once

#include "platform/ui/views/view.h"

#include <QString>

namespace ui {

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };
enum class TableViewCellEditingStyle { None, Delete, Insert };

// A table row: a content view for the row's own subviews, the default cell's texts and accessory,
// a selected background and a separator. Subclasses reset their state in prepareForReuse().
class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, const QString& reuseIdentifier = {});
    ~TableViewCell() override;

    TableViewCellStyle style() const { return style_; }
    const QString& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<View>& contentView() const { return contentView_; }

    // The default cell's texts, drawn in the content view: the title, and the detail (right-aligned
    // for Value1, beneath the title for Subtitle).
    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& detailText() const { return detailText_; }
    void setDetailText(const QString& text);

    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { selectionStyle_ = style; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<View> view);

    // Edit mode: a delete badge before the content and, where the row can move, a reorder grip.
    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated = false);
    bool showsReorderControl() const { return showsReorderControl_; }
    void setShowsReorderControl(bool shows);

    // How far the line under the row stays from its left and right edges. Until the cell is given its
    // own, it follows the table's separator inset.
    double separatorLeftInset() const { return separatorLeftInset_; }
    void setSeparatorLeftInset(double inset);
    EdgeInsets separatorInset() const { return {0, separatorLeftInset_, 0, separatorRightInset_}; }
    void setSeparatorInset(const EdgeInsets& insets);
    // The table's inset, taken only by a cell without its own.
    void takeTableSeparatorInset(const EdgeInsets& insets);
    bool isSeparatorHidden() const;
    // The table sets it as it places the cell; a cell with its own rule for the line overrides it.
    virtual void setSeparatorHidden(bool hidden);
    Color separatorColor() const;
    void setSeparatorColor(const Color& color);

    // Called before the table hands the cell out again.
    virtual void prepareForReuse();

    // The default cell's height for a width: 44 points at least, taller for two-line styles.
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;

protected:
    void setUp() override;

private:
    void updateSelectionLook(bool animated);

    TableViewCellStyle style_;
    QString reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<View> selectedBackgroundView_;
    std::shared_ptr<View> separator_;
    QString text_, detailText_;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
    bool showsReorderControl_ = false;
    double separatorLeftInset_ = 16;
    double separatorRightInset_ = 0;
    bool ownSeparatorInset_ = false;
};

}  // namespace ui
