#include "Velkaro/scenes/social/instagram/instagram_post_cell.h"

#include "Velkaro/scenes/social/instagram/instagram_post_texts.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/foundation/lifetime.h"

#include <QUrl>


namespace velkaro::instagram_cells {

namespace {

constexpr double badgeSize = 12, badgeGap = 4;
const ui::Color linkColor(0, 0.2, 0.4, 1);
constexpr double heartPopScale = 0.75, heartPopDuration = 0.2;

// The post's read of the picture at the file address: the feed's own when another post began it, else begun now.
const std::shared_ptr<ui::ImageReadAhead>& pictureRead(InstagramPost& post, const QString& file, ReadsBegun* begun = nullptr) {
    auto kept = post.pictures.find(file);
    if (kept != post.pictures.end()) return kept->second;
    if (begun) {
        if (const auto found = begun->find(file); found != begun->end()) return post.pictures.emplace(file, found->second).first->second;
    }
    const QUrl url(file);
    kept = post.pictures.emplace(file, ui::ImageReadAhead::start(url.isLocalFile() ? url.toLocalFile() : file)).first;
    if (begun) begun->emplace(file, kept->second);
    return kept->second;
}

}  // namespace

void readPicturesAhead(InstagramPost& post, ReadsBegun& begun) {
    const InstagramData& data = post.data;
    for (const auto& file : {data.thumbURL, data.customLikeImage, data.asset ? std::nullopt : data.mediaURL}) {
        if (file && !file->isEmpty()) pictureRead(post, *file, &begun);
    }
}

ui::Image postPicture(InstagramPost& post, const std::optional<QString>& file) {
    if (!file || file->isEmpty()) return {};
    return pictureRead(post, *file)->take();
}

void showName(ui::Label& label, const QString& name, bool badge, const ScreenLook& look) {
    label.setText(name);
    if (!badge) return;
    const ui::Image check = look.picture(QStringLiteral("instagram_user_blue_check"));
    if (check.size().width <= 0) return;
    ui::AttributedString text(name, {.font = label.font()});
    makeImageAttachmentString(text, paddedWithInsets(resizedToScreenScale(check, badgeSize, badgeSize), {0, badgeGap, 0, 0}), true);
    label.setAttributedText(text);
}

void showCaption(NantesLabel& view, ui::AttributedString leadIn, const QString& caption, const ui::Font& font, const ScreenLook& look) {
    const qsizetype captionStart = leadIn.length();
    leadIn.append(caption, {.font = font});
    view.linkAttributes = ui::TextAttributes{.foregroundColor = look.color(linkColor)};
    view.setAttributedText(leadIn);
    for (const auto& link : instagram_texts::captionLinks(caption)) {
        view.addLinkToURL(QUrl(link.value), {captionStart + link.start, link.length});
    }
}

void popHeart(const std::shared_ptr<ui::ImageView>& heart) {
    heart->setTransform(ui::AffineTransform::scale(heartPopScale, heartPopScale));
    ui::View::animate(heartPopDuration, foundation::guard(std::weak_ptr<ui::View>(heart), [](ui::View& shown) {
        shown.setTransform(ui::AffineTransform::identity());
    }));
}

}  // namespace velkaro::instagram_cells
