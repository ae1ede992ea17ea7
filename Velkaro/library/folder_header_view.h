#pragma once

#include "Velkaro/model/folder.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>

namespace ui {
class Label;
}

namespace velkaro {

// The section header of one folder in the scene library: the folder's title on a background that follows
// the interface style; a tap and a long press are passed on with the folder.
class FolderHeaderView : public ui::View {
public:
    static const QString nibName;  // "FolderHeader"
    static constexpr double height = 44;

    using FolderAction = std::function<void(const std::shared_ptr<Folder>&)>;

    std::shared_ptr<Folder> folder;
    FolderAction didTapAction;
    // Runs once per press, when the press is recognised.
    FolderAction didLongTapAction;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

protected:
    void setUp() override;

private:
    void applyStyle();

    std::shared_ptr<ui::View> bgView_;
    std::shared_ptr<ui::Label> titleLabel_;
};

}  // namespace velkaro
