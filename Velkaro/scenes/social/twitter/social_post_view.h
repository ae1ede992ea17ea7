#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <QString>

#include <array>

#include <memory>
#include <optional>

namespace velkaro {

// One post as the Twitter and BlueSky rows draw it: a round avatar beside the display name and handle,
// an optional extra line, the text, an optional picture with rounded corners and the three counts. Its
// height follows the width it is given, so the rows measure themselves.
class SocialPostView : public ui::View {
public:
    static constexpr double avatarSize = 48;
    static constexpr double mediaCornerRadius = 12;

    std::shared_ptr<ui::ImageView> iconView;
    std::shared_ptr<ui::Label> userNameLabel, screenNameLabel;
    // The extra line and the row that holds it; the row hides while the line is empty.
    std::shared_ptr<ui::View> replyLabelRow;
    std::shared_ptr<ui::Label> replyLabel;
    std::shared_ptr<ui::Label> contentLabel;
    std::shared_ptr<ui::ImageView> contentImageView;
    std::shared_ptr<ui::Label> replyCount, retweetCount, favoriteCount;
    // Reply, repost, like and share: the first three before their counts.
    static inline const std::array<QString, 4> actionPictures = {QStringLiteral("icon_post_reply"), QStringLiteral("icon_post_repost"),
                                                                 QStringLiteral("icon_post_like"), QStringLiteral("icon_post_share")};
    std::array<std::shared_ptr<ui::ImageView>, 4> actionIcons;
    // The action pictures as drawn, once: the row's first calibration then takes them with the rest.
    void showActionPictures(const ScreenLook& look);

    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    struct Frames {
        ui::Rect icon, userName, screenName, replyRow, content, media, counts;
        double height = 0;
    };
    Frames framesFor(double width) const;

    bool showsActionPictures_ = false;
};

}  // namespace velkaro
