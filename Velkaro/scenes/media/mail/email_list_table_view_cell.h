#pragma once

#include "Velkaro/uikit/round_views.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// One row of the inbox: the unread marker and sender on the first line with the date and the
// attachment mark at the right, the title below, then two lines of the body. The list fills and styles it.
class EmailListTableViewCell : public ui::TableViewCell {
public:
    static inline const QString nibName = QStringLiteral("EmailListTableViewCell");
    static inline const QString reuseIdentifier = QStringLiteral("Main");
    static constexpr double defaultTopSpace = 12;
    static constexpr double defaultLeftSpace = 26;

    // The text column's top and left spacing.
    double topSpace = defaultTopSpace;
    double leftSpace = defaultLeftSpace;
    std::shared_ptr<RoundView> readView;
    std::shared_ptr<ui::ImageView> attachmentView;
    std::shared_ptr<ui::Label> senderLabel;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Label> contentsLabel;
    std::shared_ptr<ui::Label> dateLabel;
    // The list calibrates a row's content view once.
    bool calibrated = false;

    EmailListTableViewCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {}
    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
