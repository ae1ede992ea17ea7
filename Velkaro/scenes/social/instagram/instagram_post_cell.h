#pragma once

#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/nantes_label.h"
#include "platform/media/video_asset.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/image_read_ahead.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <map>
#include <memory>
#include <optional>

namespace velkaro {

// One post of a feed run: the record shared by the screen and its rows, so a like shows wherever the
// post is drawn, and starts afresh with the next run.
struct InstagramPost {
    InstagramData data;
    bool isLiked = false;
    double extraSize = 0;
    // The post's video, opened with the run; none for a picture.
    std::shared_ptr<const media::VideoAsset> video{};
    // The pictures its rows show, by file address: each read once, on a background thread from when the run
    // starts, so a row's set-up never decodes one.
    std::map<QString, std::shared_ptr<ui::ImageReadAhead>> pictures{};
};

// A row of either feed: the screen fills it from a post and pauses it when it leaves the screen.
class InstagramPostCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    // The newer icon set and sizes; the screen sets it for every row.
    bool isV2 = true;

    virtual void configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) = 0;
    // A row that plays a video stops it; the others have nothing to stop.
    virtual void pauseVideo() {}
};

// What the rows of both feeds draw the same way.
namespace instagram_cells {

// The reads a feed has begun, by file address: posts naming one file share its picture, read once.
using ReadsBegun = std::map<QString, std::shared_ptr<ui::ImageReadAhead>>;
// Starts reading the pictures the post's rows show: its author's, its liker's and, for a picture post, the
// picture itself; a file another post of the feed began is shared.
void readPicturesAhead(InstagramPost& post, ReadsBegun& begun);
// The picture a post's file address names, read once for the post; empty for another address or a file
// that does not read.
ui::Image postPicture(InstagramPost& post, const std::optional<QString>& file);
// The author's name, with the blue badge after it when the post has one, in the label's font.
void showName(ui::Label& label, const QString& name, bool badge, const ScreenLook& look);
// The caption after its lead-in, its tags and names linked; the links go nowhere, since a scene's tag is
// never handed to the desktop.
void showCaption(NantesLabel& view, ui::AttributedString leadIn, const QString& caption, const ui::Font& font, const ScreenLook& look);
// The heart pops on a like: shrunk at once, then back to its size.
void popHeart(const std::shared_ptr<ui::ImageView>& heart);

}  // namespace instagram_cells

}  // namespace velkaro
