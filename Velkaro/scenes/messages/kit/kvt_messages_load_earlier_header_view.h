#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <memory>

namespace velkaro {

class KvtMessagesLoadEarlierHeaderView;

class KvtMessagesLoadEarlierHeaderViewDelegate {
public:
    virtual ~KvtMessagesLoadEarlierHeaderViewDelegate() = default;
    virtual void headerViewDidPressLoadButton(KvtMessagesLoadEarlierHeaderView& header, ui::Button& button) = 0;
};

// The list's header with one button that asks for earlier messages.
class KvtMessagesLoadEarlierHeaderView : public ui::CollectionReusableView {
public:
    static inline const QString headerReuseIdentifier = QStringLiteral("KvtMessagesLoadEarlierHeaderView");

    std::weak_ptr<KvtMessagesLoadEarlierHeaderViewDelegate> delegate;
    std::shared_ptr<ui::Button> loadButton;

    // The header and its button in one colour.
    void setHeaderBackgroundColor(const ui::Color& color);
    void layoutSubviews() override;

protected:
    void setUp() override;
};

}  // namespace velkaro
