#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/collection_view_cell.h"

namespace velkaro {

// A section title of the emoji grid; it lies behind the keys.
class KeyboardEmojiCell : public ui::CollectionReusableView {
public:
    static inline const QString reuseIdentifier = QStringLiteral("Header");

    const std::shared_ptr<ui::Label>& label() const { return label_; }
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> label_;
};

}  // namespace velkaro
