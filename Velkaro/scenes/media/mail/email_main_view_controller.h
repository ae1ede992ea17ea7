#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/media/mail/email_look.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The mail app's message: a bar with the way back, a title that comes in once the message's title has
// scrolled away and the up and down arrows; a header of the sender's picture, name, recipient, date and
// attachment mark; the title; the body text and picture; and a toolbar. Nothing on it acts: only the
// page scrolls and the body zooms. It is drawn once, in the layout of the look in force when its view
// first loads.
class EmailMainViewController : public ui::ViewController, public ui::ScrollViewDelegate {
public:
    static constexpr double maximumBodyZoom = 5;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::View> headerView;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<CircleImageView> userIconImageView;
    std::shared_ptr<ui::Label> senderLabel;
    std::shared_ptr<ui::Label> dateLabel;
    std::shared_ptr<ui::Label> receiverLabel;
    std::shared_ptr<ui::ScrollView> contentScrollView;
    std::shared_ptr<ui::View> contentView;
    std::shared_ptr<ui::Label> contentLabel;
    std::shared_ptr<ui::ImageView> contentImageView;
    std::shared_ptr<ui::ImageView> attachImageView;
    std::shared_ptr<ui::Label> centerTitleLabel;
    std::shared_ptr<ui::Toolbar> bottomToolBar;
    std::shared_ptr<ui::Label> toLabel;
    std::shared_ptr<ui::ImageView> ipadReplyButton;
    QString backButtonTitle;

    // Builds the view, when it is not yet built, in the look and with the pictures and colours given.
    void loadInLook(const EmailLook& look, const ScreenLook& screenLook);
    // The layout the view was built in.
    EmailLayout layout() const { return built_ ? built_->layout : EmailLayout::classic; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void applyLabelColours(const ScreenLook& screenLook);
    void installBackButton(const ScreenLook& screenLook);
    // Shows the bar's title once the message's title has scrolled off the top.
    void updateCenterTitle();
    // The body's height, measured again after its text or picture changed.
    double contentHeight() const { return contentHeight_; }

    void scrollViewDidScroll(ui::ScrollView& scrolled) override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrolled) override;
    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return contentView; }

private:
    void setupNavigationItems();
    void buildPhoneLayout();
    void layoutForIPad();
    void layoutPhonePage();
    void layoutPadPage();
    void layoutHeaderRow(double width, double height, double iconLeft, double stackSpacing, double textGap);
    ui::Size fitted(const ui::Label& label, double width) const;
    std::shared_ptr<ui::View> separator(const ui::Color& color);
    // Only while the view is built: the look context holds the player, which holds this view.
    const ScreenLook& shown() const { return *loading_; }

    std::optional<EmailLook> look_;
    std::optional<EmailLook> built_;
    const ScreenLook* loading_ = nullptr;
    double contentHeight_ = 0;
    // The page rests with its top under the bar until the performer first drags it.
    bool restsAtTop_ = true;
    std::shared_ptr<ui::View> gradient_, summaryBar_, padToolbar_, column_;
    std::shared_ptr<ui::ImageView> summaryLeft_, summaryRight_;
    std::vector<std::shared_ptr<ui::View>> separators_;
};

}  // namespace velkaro
