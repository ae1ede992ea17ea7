/*
 * Builds one video page of the feed, fills it from a row, and starts its video and turning disc
 * whenever it is about to appear. viewDidLoad creates the views and gives them the pictures, fonts
 * and sizes that depend on the look alone. configure then loads the view if needed, sets the row's
 * texts and pictures and activates one of two sets of constraints, chosen by showsSongLine. Both
 * sets rely on views made in viewDidLoad, so the look has to be final before the view loads.
 */
#include "Velkaro/scenes/social/tiktok/tiktok_scene_video_view_controller.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <numbers>

namespace velkaro {

namespace {

constexpr double sideSpacing = 20, counterSpacing = 4, textGap = 8, leftInset = 10, songIconBottom = 20, songGap = 8;
constexpr double panelBelowShare = 40, textSize = 17;
const ui::Color panelColor = ui::Color::white(0, 0.8);
const ui::Color artworkBackground = ui::Color::white(0.5);

std::shared_ptr<ui::Label> whiteLabel(double size, ui::FontWeight weight = ui::FontWeight::Regular) {
    auto label = ui::make<ui::Label>();
    label->setTextColor(ui::Color::whiteColor());
    label->setFont(ui::Font::systemFont(size, weight));
    return label;
}

// Constraints alone should place the view, so its autoresizing mask must not add its own. The same
// pointer comes back with its type, which lets a call wrap ui::make.
template <class View>
std::shared_ptr<View> placed(std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

}  // namespace

// The player view exists only after viewDidLoad, so a page dropped before its view loaded has
// nothing to pause.
TiktokSceneVideoViewController::~TiktokSceneVideoViewController() {
    // A page the feed let go falls silent, even while something still holds it.
    if (playerView) playerView->videoPlayer()->pause();
}

// Looks use an empty name for a picture they don't have; it gives an empty image without asking
// the screen look.
ui::Image TiktokSceneVideoViewController::picture(const QString& name) const {
    return name.isEmpty() ? ui::Image() : screenLook_.picture(name);
}

// Subviews are added from back to front: video, dark panel, texts, side column. Changing the order
// would let the video or the panel cover what is drawn over it. The labels made here get their
// text in configure.
void TiktokSceneVideoViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& page = view();
    page->setBackgroundColor(ui::Color::whiteColor());
    // Fills the page, cropping the video (the view's own gravity).
    // Until its first picture plays, the video's still covers the page.
    playerView = ui::make<AVPlayerView>();
    page->addSubview(playerView);
    pinEdgesToSuperview(playerView);

    iconBG = placed(ui::make<ui::View>());
    iconBG->setBackgroundColor(panelColor);
    // The panel is made in every look but gets constraints only in layOutOriginal; the official
    // look keeps it hidden.
    iconBG->setHidden(!look_.showsIconPanel);
    page->addSubview(iconBG);

    usernameLabel = placed(whiteLabel(look_.nameFontSize));
    commentLabel = placed(whiteLabel(textSize));
    // Zero means no line limit, so the caption wraps to as many lines as it needs.
    commentLabel->setNumberOfLines(0);
    songIconView = placed(ui::make<ui::ImageView>());
    songLabel = placed(ui::make<MarqueeLabel>());
    songLabel->setFont(ui::Font::systemFont(textSize));
    songLabel->setTextColor(ui::Color::whiteColor());
    for (const std::shared_ptr<ui::View>& text : std::initializer_list<std::shared_ptr<ui::View>>{usernameLabel, commentLabel,
                                                                                                  songIconView, songLabel}) {
        page->addSubview(text);
    }

    sideStackView = placed(ui::make<ui::StackView>());
    sideStackView->setAxis(ui::LayoutAxis::Vertical);
    sideStackView->setSpacing(sideSpacing);
    sideStackView->setAlignment(ui::StackViewAlignment::Center);
    sideStackView->setDistribution(ui::StackViewDistribution::Fill);
    page->addSubview(sideStackView);

    // All four icons and labels are made even when the look shows no bookmark, so configure can
    // set every text without checking for null. The bookmark pair then simply stays out of the
    // column.
    favoriteIcon = ui::make<ui::ImageView>();
    messageIcon = ui::make<ui::ImageView>();
    bookmarkIcon = ui::make<ui::ImageView>();
    shareIcon = ui::make<ui::ImageView>();
    favoriteLabel = whiteLabel(look_.counterFontSize, ui::FontWeight::Bold);
    messageLabel = whiteLabel(look_.counterFontSize, ui::FontWeight::Bold);
    bookmarkLabel = whiteLabel(look_.counterFontSize, ui::FontWeight::Bold);
    shareLabel = whiteLabel(look_.counterFontSize, ui::FontWeight::Bold);
    // The column runs from top to bottom in the order of these calls. The original layout depends
    // on it: its panel reaches from the avatar down to the share icon.
    sideStackView->addArrangedSubview(makeProfile());
    sideStackView->addArrangedSubview(counter(favoriteIcon, favoriteLabel, look_.favoriteIcon));
    sideStackView->addArrangedSubview(counter(messageIcon, messageLabel, look_.messageIcon));
    if (look_.showsBookmark) sideStackView->addArrangedSubview(counter(bookmarkIcon, bookmarkLabel, look_.bookmarkIcon));
    sideStackView->addArrangedSubview(counter(shareIcon, shareLabel, look_.shareIcon));
    discView = makeDisc();
    sideStackView->addArrangedSubview(discView);

    // The page's view holds the recognizer, so the action keeps only a weak pointer to the
    // controller; a strong one would form a cycle and the page would never be freed.
    // shared_from_this also requires that a shared_ptr already owns the controller when its view
    // loads. The callback is read at the moment of the tap, so it may be set or replaced after
    // loading.
    const auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(foundation::guard(std::weak_ptr(std::static_pointer_cast<TiktokSceneVideoViewController>(shared_from_this())),
                                     [](TiktokSceneVideoViewController& self, ui::GestureRecognizer&) {
                                         if (self.didTapCallback) self.didTapCallback();
                                     }));
    page->addGestureRecognizer(tap);
    page->setUserInteractionEnabled(true);
}

// Stacks an icon over its label. The caller passes in views it already stored as members, because
// configure and the layouts reach them again later.
std::shared_ptr<ui::StackView> TiktokSceneVideoViewController::counter(const std::shared_ptr<ui::ImageView>& icon,
                                                                       const std::shared_ptr<ui::Label>& label,
                                                                       const QString& pictureName) {
    icon->setImage(picture(pictureName));
    // A size such as 32 fixes a square of 32 by 32, and aspect fit keeps the picture's proportions
    // inside it. Without one no constraint is added here.
    if (look_.counterIconSize) {
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        const auto edges = ui::anchors(placed(icon));
        ui::LayoutConstraint::activate({edges.width.constraintEqualToConstant(*look_.counterIconSize),
                                        edges.height.constraintEqualToConstant(*look_.counterIconSize)});
    }
    auto stack = ui::make<ui::StackView>();
    stack->setAxis(ui::LayoutAxis::Vertical);
    stack->setSpacing(counterSpacing);
    stack->setAlignment(ui::StackViewAlignment::Center);
    stack->setDistribution(ui::StackViewDistribution::Fill);
    stack->addArrangedSubview(icon);
    stack->addArrangedSubview(label);
    return stack;
}

// The avatar centred on its ring, the badge's middle on the avatar's bottom edge; the box fits all three.
std::shared_ptr<ui::View> TiktokSceneVideoViewController::makeProfile() {
    auto box = placed(ui::make<ui::View>());
    profileBG = placed(ui::make<ui::ImageView>());
    userIconView = placed(ui::make<ui::ImageView>());
    profileOverlay = placed(ui::make<ui::ImageView>());
    box->addSubview(profileBG);
    box->addSubview(userIconView);
    box->addSubview(profileOverlay);
    profileBG->setImage(picture(look_.profileBackground));
    profileOverlay->setImage(picture(look_.profileOverlay));
    userIconView->setClipsToBounds(true);
    userIconView->setContentMode(ui::ContentMode::ScaleAspectFill);
    userIconView->setBackgroundColor(look_.avatarBackground);
    userIconView->layer()->setCornerRadius(look_.avatarCornerRadius);

    // The sizes are read back from the image views, so both pictures have to be set before this
    // point.
    const ui::Size ownRing = profileBG->image().size();
    const ui::Size ring = look_.profileBackgroundSize ? ui::Size(*look_.profileBackgroundSize, *look_.profileBackgroundSize) : ownRing;
    const ui::Size badge = profileOverlay->image().size();
    const double avatar = look_.avatarSize;
    const double width = std::max({ring.width, avatar, badge.width});
    // The box is measured from the shared centre of ring and avatar, separately upwards and
    // downwards, since the badge hangs only below. With a ring of 44, an avatar of 42 and a badge
    // 20 high, the part above is 22 and the part below max(21 + 10, 22) = 31, so the box is 53
    // high. The avatar's bottom edge lies at 22 + 21 = 43, and the badge covers 33 to 53, ending
    // exactly at the box's bottom.
    const double aboveCentre = std::max(ring.height, avatar) / 2;
    const double belowCentre = std::max(avatar / 2 + badge.height / 2, ring.height / 2);
    const auto edges = ui::anchors(box), bg = ui::anchors(profileBG), face = ui::anchors(userIconView),
               mark = ui::anchors(profileOverlay);
    // The ring hangs from the box's top by aboveCentre, the avatar follows the ring, and the badge
    // follows the avatar's bottom edge. The two inequalities already hold with the height computed
    // above; they state that neither avatar nor badge may leave the box.
    ui::LayoutConstraint::activate(
        {edges.width.constraintEqualToConstant(width), edges.height.constraintEqualToConstant(aboveCentre + belowCentre),
         bg.centerX.constraintEqualTo(edges.centerX), bg.centerY.constraintEqualTo(edges.top, aboveCentre),
         bg.width.constraintEqualToConstant(ring.width), bg.height.constraintEqualToConstant(ring.height),
         face.centerX.constraintEqualTo(bg.centerX), face.centerY.constraintEqualTo(bg.centerY),
         face.width.constraintEqualToConstant(avatar), face.height.constraintEqualToConstant(avatar),
         face.top.constraintGreaterThanOrEqualTo(edges.top), mark.centerX.constraintEqualTo(edges.centerX),
         mark.centerY.constraintEqualTo(face.bottom), mark.bottom.constraintLessThanOrEqualTo(edges.bottom)});
    return box;
}

// The artwork centred on the disc; the box fits both.
std::shared_ptr<ui::View> TiktokSceneVideoViewController::makeDisc() {
    auto box = placed(ui::make<ui::View>());
    songBG = placed(ui::make<ui::ImageView>());
    songArtworkView = placed(ui::make<ui::ImageView>());
    box->addSubview(songBG);
    box->addSubview(songArtworkView);
    songBG->setImage(picture(look_.discBackground));
    const ui::Size disc = songBG->image().size();
    // Without an artwork size this is 0, which leaves the box's size to the disc and shrinks the
    // artwork view to nothing.
    const double artwork = look_.artworkSize.value_or(0);
    if (look_.artworkSize) {
        songArtworkView->setClipsToBounds(true);
        songArtworkView->setBackgroundColor(artworkBackground);
        songArtworkView->setContentMode(ui::ContentMode::ScaleAspectFill);
        // Half the side makes the square artwork round: 34 gives a radius of 17, 44 one of 22.
        songArtworkView->layer()->setCornerRadius(artwork / 2);
    }
    // The box is a square as wide as the largest side. A disc of 50 by 48 with artwork of 34 gives
    // 50. Disc and artwork share its centre, so turning each layer by the same angle in
    // viewWillAppear looks like one turning disc.
    const double side = std::max({disc.width, disc.height, artwork});
    const auto edges = ui::anchors(box), bg = ui::anchors(songBG), art = ui::anchors(songArtworkView);
    ui::LayoutConstraint::activate(
        {edges.width.constraintEqualToConstant(side), edges.height.constraintEqualToConstant(side),
         bg.centerX.constraintEqualTo(edges.centerX), bg.centerY.constraintEqualTo(edges.centerY),
         bg.width.constraintEqualToConstant(disc.width), bg.height.constraintEqualToConstant(disc.height),
         art.centerX.constraintEqualTo(bg.centerX), art.centerY.constraintEqualTo(bg.centerY),
         art.width.constraintEqualToConstant(artwork), art.height.constraintEqualToConstant(artwork)});
    return box;
}

// Loading the view comes first, because every view used below is made in viewDidLoad. Each call
// activates a new set of constraints and keeps no reference to remove them by, so a page is to be
// configured once. A row without an asset loads no video, but its texts and pictures are still
// filled in.
void TiktokSceneVideoViewController::configure(const TiktokVideoData& row) {
    loadViewIfNeeded();
    if (row.asset) playerView->loadCalibratedVideo(row.asset);
    // Half the page as it is now: a fixed width, as the page never lays out its texts again.
    const double halfWidth = view()->bounds().size.width / 2;
    favoriteLabel->setText(row.likeCount);
    messageLabel->setText(row.replyCount);
    // A fixed text in the look wins over the row's number, so the original page shows "Share"
    // whatever the share count is.
    shareLabel->setText(look_.shareText.isEmpty() ? row.shareCount : look_.shareText);
    bookmarkLabel->setText(row.bookmarkCount);
    // A missing picture sets an empty image, which leaves the look's avatar background showing.
    userIconView->setImage(pictureAt(row.userIcon).value_or(ui::Image()));
    // The same width as the caption's width constraint in both layouts, so the label measures its
    // wrapped height for the width it really gets.
    commentLabel->setPreferredMaxLayoutWidth(halfWidth);
    commentLabel->setText(row.comment);
    usernameLabel->setText(look_.namePrefix + row.username);
    if (look_.showsSongLine) layOutOfficial(row, halfWidth);
    else layOutOriginal(row, halfWidth);
}

// Ties the texts to the side column: the name's bottom is level with the bottom of the message
// count, and the caption starts 8 below it and grows downwards. The column itself hangs from the
// page's bottom right corner. The panel runs from the avatar's top left to the page's right edge
// and ends 40 below the share icon. The song line gets neither content nor constraints here, and
// the row isn't needed.
void TiktokSceneVideoViewController::layOutOriginal(const TiktokVideoData&, double halfWidth) {
    const auto page = ui::anchors(view()), side = ui::anchors(sideStackView), comment = ui::anchors(commentLabel),
               name = ui::anchors(usernameLabel), face = ui::anchors(userIconView), panel = ui::anchors(iconBG),
               share = ui::anchors(shareIcon), replies = ui::anchors(messageLabel);
    ui::LayoutConstraint::activate(
        {side.bottom.constraintEqualTo(page.bottom, -look_.sideColumnBottom),
         side.right.constraintEqualTo(page.right, -look_.sideColumnRight),
         comment.left.constraintEqualTo(page.left, leftInset), comment.width.constraintEqualToConstant(halfWidth),
         name.left.constraintEqualTo(comment.left), name.width.constraintEqualToConstant(halfWidth),
         name.bottom.constraintEqualTo(replies.bottom), name.bottom.constraintEqualTo(comment.top, -textGap),
         panel.left.constraintEqualTo(face.left), panel.top.constraintEqualTo(face.top), panel.right.constraintEqualTo(page.right),
         panel.bottom.constraintEqualTo(share.bottom, panelBelowShare)});
}

// Builds the texts from the page's bottom upwards: the music note 20 above the edge, the song
// beside it, the caption 8 above the song and the name 8 above the caption. A longer caption
// therefore pushes the name up and leaves the song line where it is. The side column hangs from
// the page on its own and isn't tied to the texts.
void TiktokSceneVideoViewController::layOutOfficial(const TiktokVideoData& row, double halfWidth) {
    songIconView->setImage(picture(look_.songIcon));
    songLabel->setText(row.songName);
    // The row's songIcon is the artwork on the disc, while the look's songIcon is the note beside
    // the song's name.
    songArtworkView->setImage(pictureAt(row.songIcon).value_or(ui::Image()));
    // Only looks from os18 on set this flag; before that the note and the disc stay visible even
    // for a row without a song.
    if (look_.hidesEmptySong) {
        songIconView->setHidden(row.songName.isEmpty());
        discView->setHidden(!row.songIcon);
    }
    const auto page = ui::anchors(view()), side = ui::anchors(sideStackView), comment = ui::anchors(commentLabel),
               name = ui::anchors(usernameLabel), note = ui::anchors(songIconView), song = ui::anchors(songLabel);
    ui::LayoutConstraint::activate(
        {note.left.constraintEqualTo(page.left, leftInset), note.bottom.constraintEqualTo(page.bottom, -songIconBottom),
         song.left.constraintEqualTo(note.right, songGap), song.centerY.constraintEqualTo(note.centerY),
         song.width.constraintEqualToConstant(halfWidth), comment.left.constraintEqualTo(note.left),
         comment.bottom.constraintEqualTo(song.top, -textGap), comment.width.constraintEqualToConstant(halfWidth),
         name.left.constraintEqualTo(comment.left), name.width.constraintEqualToConstant(halfWidth),
         name.bottom.constraintEqualTo(comment.top, -textGap),
         side.bottom.constraintEqualTo(page.bottom, -look_.sideColumnBottom),
         side.right.constraintEqualTo(page.right, -look_.sideColumnRight)});
}

// A player that is ready starts at once; otherwise firstPlay leaves the start to the player view.
// The view must have been loaded, since playerView and the disc views are used without a check.
void TiktokSceneVideoViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // A video still coming starts once its first picture is there.
    if (const auto& player = playerView->videoPlayer(); player->isReadyForDisplay()) player->play();
    else playerView->firstPlay = true;
    for (const auto& disc : {songBG, songArtworkView}) {
        // Clearing the old animation first makes each appearance start again from angle zero.
        disc->layer()->removeAllAnimations();
        auto turn = std::make_shared<ui::BasicAnimation>(discRotationKey);
        turn->fromValue = 0.0;
        // One full turn in radians, so the end of a turn meets the start of the next without a
        // jump.
        turn->toValue = double(float(2 * std::numbers::pi));
        turn->duration = discTurnSeconds;
        // At 10 seconds a turn, 9999 turns last 99,990 seconds, nearly 28 hours, so the disc in
        // effect keeps turning while the page is shown.
        turn->repeatCount = discTurns;
        disc->layer()->addAnimation(turn, discRotationKey);
    }
}

}  // namespace velkaro
