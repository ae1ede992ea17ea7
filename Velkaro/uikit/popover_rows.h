#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// A row's cell class as the popover list registers it: the reuse identifier (the class's name)
// and the layout its cells are built from ("nib"), absent when the class has none.
struct PopoverCellResuable {
    QString reuseIdentifier;
    std::function<std::shared_ptr<ui::TableViewCell>()> nib;
};

// One item of the popover list: it picks its cell class, measures the width it needs and fills
// a dequeued cell.
class PopoverCellConfiguration {
public:
    static ui::Color defaultTintColor() { return ui::Color(34 / 255.0, 34 / 255.0, 34 / 255.0); }
    virtual ~PopoverCellConfiguration() = default;
    virtual ui::Color tintColor() const { return defaultTintColor(); }
    // The fitting width of a cell of the class filled by this item; 0 when the class has no layout
    // or gives a cell of another class.
    double width() const;
    virtual const PopoverCellResuable& resuable() const = 0;
    // Cells of another class are left as they are.
    virtual void config(ui::TableViewCell& cell) const = 0;
};

// A row with a title.
class PopoverPureTitleCell : public ui::TableViewCell {
public:
    static const PopoverCellResuable& resuable();
    PopoverPureTitleCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, resuable().reuseIdentifier) {}
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::View> lineView;
    double fittingWidth() const;
    void layoutSubviews() override;

protected:
    void setUp() override;
};

// A row with an icon and a description.
class PopoverNormalCell : public ui::TableViewCell {
public:
    static constexpr double iconSize = 20;
    static const PopoverCellResuable& resuable();
    PopoverNormalCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, resuable().reuseIdentifier) {}
    std::weak_ptr<ui::ImageView> iconImageView;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::View> lineView;
    double fittingWidth() const;
    void layoutSubviews() override;

protected:
    void setUp() override;
};

struct PureTitleModel : PopoverCellConfiguration {
    explicit PureTitleModel(QString title) : title(std::move(title)) {}
    QString title;
    const PopoverCellResuable& resuable() const override { return PopoverPureTitleCell::resuable(); }
    void config(ui::TableViewCell& cell) const override;
};

struct NormalModel : PopoverCellConfiguration {
    NormalModel(QString iconName, QString description) : iconName(std::move(iconName)), description(std::move(description)) {}
    QString iconName;
    QString description;
    const PopoverCellResuable& resuable() const override { return PopoverNormalCell::resuable(); }
    void config(ui::TableViewCell& cell) const override;
};

}  // namespace velkaro
