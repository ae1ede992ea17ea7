#pragma once

#include "Velkaro/scenes/social/twitter/stretchy_header_view.h"
#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class ScreenLook;

// The Twitter profile's header: a banner that stretches and blurs when the page is pulled down, a
// round avatar that shrinks as it scrolls up, the names, bio, location, counts and tab strip hanging
// from the bottom edge, and a navigation bar whose blurred background and title come in once the
// banner has collapsed. Its colours are fixed; its pictures arrive calibrated.
class TwitterProfileHeaderView : public StretchyHeaderView {
public:
    explicit TwitterProfileHeaderView(TwitterProfileMetrics metrics) : metrics_(metrics) {}

    std::optional<QString> userName, screenName, location, bio;
    ui::Image headerImage, blurHeaderImage, icon;
    QString followingCount, followersCount;
    bool isVerified = false;
    std::function<void()> tweetAction;

    std::shared_ptr<ui::View> navigationBar;
    std::shared_ptr<ui::ImageView> navigationBackground;
    std::shared_ptr<ui::Label> navigationBarTitle;
    std::shared_ptr<ui::Button> backButton, searchButton, writeButton;
    std::shared_ptr<ui::ImageView> verifiedIcon, headerTabImageView, locationIconView;
    std::shared_ptr<ui::ImageView> headerImageView, headerBlurImageView, userImageView;
    std::shared_ptr<ui::Button> followButton;
    std::shared_ptr<ui::Label> realNameLabel, nicknameLabel, locationLabel, infoLabel, statsLabel;

    double initialHeaderImageHeight = 0;
    bool headerImageOnTop = false;

    // Refills the views, expanded, and measures the banner again at the next layout at full height.
    void reloadData();
    void fillSubviews();
    // The header's own pictures by name, from the scene's look.
    void setPictures(const ScreenLook& look);

    void didChangeStretchFactor(double stretchFactor) override;
    void contentViewDidLayoutSubviews() override;

protected:
    void setUp() override;

private:
    void buildViews();
    void makeConstraints();
    void remakeHeaderImageConstraints();
    void updateNavigationTitleConstraints();
    double bioExtraHeight() const;
    // Constraints changed: the content is laid out again in the next pass.
    void relayOut();
    void stackBanner();

    TwitterProfileMetrics metrics_;
    std::vector<ui::LayoutConstraintPtr> bannerConstraints_;
    ui::LayoutConstraintPtr titleTop_, avatarWidth_, avatarHeight_;
};

}  // namespace velkaro
