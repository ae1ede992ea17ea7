#pragma once

#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_look.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// One notification of the newest looks as a glass card: icon with a small second icon, an optional extra
// title, title, message, time and attachment; up to two smaller cards stacked behind it with a count badge
// for a group; a swipe to the left that slides the card aside over an "Options" and a "Clear" button.
// The list drives the swipe and the buttons' taps through one recognizer each for all its cards (see
// NotificationCardSwipe), so a longer list wires no more recognizers.
class NotificationScreenSceneOS26Cell : public ui::TableViewCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("BasicOS26Cell");
    static constexpr double swipeTravel = 220;
    static constexpr double cardRadius = 24;

    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::ImageView> iconImageView, subIconView, attachmentImageView;
    std::shared_ptr<ui::Label> timeLabel, titleLabel, contentLabel, extraTitleLabel, groupCountLabel;
    std::shared_ptr<ui::View> groupCountContainer, rightHost, titleBGView, backdropView;
    std::shared_ptr<ui::VisualEffectView> glassContainerVEV, visualEffectView, actionGlass2, actionGlass3;
    std::shared_ptr<ui::Button> button2, button3;
    std::shared_ptr<ui::StackView> labelStack;
    ui::LayoutConstraintPtr attachmentHeight, cardLeadingConstraint, cardTrailingConstraint, cardBottomConstraint;
    ui::LayoutConstraintPtr iconWidthConstraint, iconHeightConstraint, deepestGroupBottomConstraint;
    std::vector<std::shared_ptr<ui::View>> groupViews;
    std::function<void()> viewAction, clearAction;

    // The card insets, icon size, materials and text colours of the look; the list sets it before filling.
    void applyLook(const NotificationOS26CardLook& look);
    const NotificationOS26CardLook& cardLook() const { return look_; }
    // The titles of the two swipe buttons, in the player's language.
    void setButtonTitles(const QString& options, const QString& clear);

    long long groupCount() const { return groupCount_; }
    void setGroupCount(long long count);
    // The screen's views mirrored behind the card shapes (the wallpaper's layers); the same views again
    // keep the mirrors as they are.
    void setBackdropSources(const std::vector<std::shared_ptr<ui::View>>& sources);
    // Whether the sources are mirrored; the list turns it on over a stacked card, which the mirrors hide.
    bool showsBackdrop() const { return showsBackdrop_; }
    void setShowsBackdrop(bool shows);
    // One clipping container per card shape, made as needed and kept; each holds a mirror per source.
    const std::vector<std::shared_ptr<ui::View>>& backdropShapes() const { return backdropShapes_; }

    // The swipe, with the finger's travel and speed along x in the cell's own space.
    void swipeBegan();
    void swipeChanged(double translation);
    void swipeEnded(double translation, double velocity);
    // A tap at a point of the cell: whether a revealed button lies there, and unless only asked, its action.
    bool tapAt(ui::Point point, bool onlyAsk = false);
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    // Cards float apart: no row line, whatever the list asks.
    void setSeparatorHidden(bool) override { ui::TableViewCell::setSeparatorHidden(true); }

protected:
    void setUp() override;

private:
    template <class Glass = ui::VisualEffectView>
    std::shared_ptr<Glass> makeCardGlass() const;
    void refreshBackdrop();
    void styleGlass(ui::VisualEffectView& view, double radius) const;
    void updateGroupStack();
    // Open: the card rests a whole travel to the left with the buttons shown; closed: at rest.
    void settleSwipe(bool open);
    void placeCard(double leading);

    NotificationOS26CardLook look_;
    long long groupCount_ = 0;
    bool showsBackdrop_ = false;
    std::vector<std::shared_ptr<ui::View>> backdropSources_;
    std::vector<std::shared_ptr<ui::View>> backdropShapes_;
    double panStart_ = 0;
};

// A whole notification drawn beforehand, shown as one picture with fixed insets.
class CustomNotificationOS26Cell : public ui::TableViewCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("CustomOS26Cell");
    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::ImageView> cardView;
    ui::LayoutConstraintPtr aspectConstraint;

    // The picture, the card as tall as the picture's shape at the card's width.
    void setCardImage(const std::optional<ui::Image>& image);
    ui::Size sizeThatFits(ui::Size size) const override;
    void setSeparatorHidden(bool) override { ui::TableViewCell::setSeparatorHidden(true); }

protected:
    void setUp() override;
};

}  // namespace velkaro
