#pragma once

#include "platform/foundation/lifetime.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/text_view.h"

#include <memory>

namespace velkaro {

// A text view that shows a grey placeholder text while it is empty. It follows the text-change
// notification of every text view and, after each, scrolls to its own end.
class UIPlaceHolderTextView : public ui::TextView {
public:
    static constexpr int placeHolderTag = 999;
    // Where the label starts, and how much narrower than the view it wraps.
    static constexpr double placeHolderX = 4;
    static constexpr double placeHolderY = 8;
    static constexpr double placeHolderWidthInset = 16;

    using ui::TextView::TextView;

    const QString& placeHolder() const { return placeHolder_; }
    // Empty means no placeholder.
    void setPlaceHolder(const QString& placeHolder);
    const ui::Color& placeHolderColor() const { return placeHolderColor_; }
    void setPlaceHolderColor(const ui::Color& color);
    // Made on first use.
    const std::shared_ptr<ui::Label>& placeHolderLabel();

    void textChangedWithNotification(const foundation::Notification& notification);
    void layoutSubviews() override;

protected:
    void setUp() override;
    void textViewContentDidChange() override { refreshPlaceHolder(); }

private:
    // Configures the label as the text or the placeholder stands now.
    void refreshPlaceHolder();

    QString placeHolder_;
    ui::Color placeHolderColor_ = ui::Color::white(0.8, 1);
    std::shared_ptr<ui::Label> placeHolderLabel_;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
