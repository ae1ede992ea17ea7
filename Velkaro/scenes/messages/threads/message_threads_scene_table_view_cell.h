#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/table_view_cell.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <functional>
#include <memory>

namespace velkaro {

// One conversation: unread dot, round picture, name, last message, date and chevron. A swipe to the
// left uncovers the "Delete" button at the row's end.
class MessageThreadsSceneTableViewCell : public ui::TableViewCell, public ui::GestureRecognizerDelegate {
public:
    static inline const QString reuseIdentifier = QStringLiteral("MainCell");
    static inline const QString deleteTitle = QStringLiteral("Delete");
    static constexpr double deleteWidth = 80;

    MessageThreadsSceneTableViewCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {}

    std::shared_ptr<ui::View> unreadView;
    std::shared_ptr<ui::ImageView> iconView, disclosureImageView;
    std::shared_ptr<ui::Label> nameField, messageField, dateField;
    std::shared_ptr<ui::Button> deleteButton;

    // The picture's side, the gap above the name and at the right edge.
    double iconSize = 44, topSpace = 10, rightSpace = 16;
    // What the uncovered "Delete" button does.
    std::function<void()> deleteAction;

    bool showsDelete() const { return showsDelete_; }
    void setShowsDelete(bool shows);

    void prepareForReuse() override;
    ui::Size sizeThatFits(ui::Size size) const override;
    // The swipe runs beside the table's own pan, which does not move sideways.
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    bool showsDelete_ = false;
};

}  // namespace velkaro
