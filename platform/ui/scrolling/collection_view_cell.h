#pragma once

#include "platform/ui/scrolling/collection_view_layout.h"
#include "platform/ui/views/view.h"

#include <QString>

namespace ui {

// A view a collection places from layout attributes and reuses by identifier.
class CollectionReusableView : public View {
public:
    const QString& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    // Called before the collection hands the view out again.
    virtual void prepareForReuse() {}
    // Called instead when a reload hands the view back to the item it showed: what the data source sets
    // again need not be cleared first, so an unchanged item keeps its drawing.
    virtual void prepareForReuseInPlace() { prepareForReuse(); }
    // Frame (as bounds size, centre and transform), alpha, hidden and z order from the layout.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes& attributes);

private:
    QString reuseIdentifier_;
};

// An item: subviews go in the content view, which fills the cell.
class CollectionViewCell : public CollectionReusableView {
public:
    CollectionViewCell();
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:

    std::shared_ptr<View> contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui
