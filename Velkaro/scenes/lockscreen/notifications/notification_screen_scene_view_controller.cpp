/*
 * Runs the notification screen of the classic looks on top of the OS13 screen, adding a shimmering
 * slide text at the bottom and a thin line under the table's header. Loading the view builds both
 * once and measures the text; each played step then shows or removes the slide text as the look
 * asks, and each layout pass places it again from the stored size. A step's settings become one
 * notification record, which goes to the inherited arrival code at once or after a delay. The drag
 * callbacks move the header line's left edge through a constraint kept from loading.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"
#include "Velkaro/uikit/shimmering_view.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/text/attributed_string.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/font.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace velkaro {

namespace {

using Screen = NotificationScreenSceneViewController;

// The slide text's first character, "〉", is in none of our faces: it is drawn as a thin angle of the
// text's own size and shown in its place, the rest of the text as it is.
ui::AttributedString slideTextWithBracket(const QString& text, const ui::Font& font) {
    // Sizes are in points and only the bitmap is in pixels, rounded up so that no edge is cut off:
    // a 30-point font gives a width of 15 points, which at scale 2 is 30 pixels.
    const double height = font.capHeight() * 1.25, width = font.pointSize() * 0.5, scale = currentMetrics<ScreenMetrics>().scale;
    QImage angle(int(std::ceil(width * scale)), int(std::ceil(height * scale)), QImage::Format_ARGB32_Premultiplied);
    angle.fill(Qt::transparent);
    QPainter painter(&angle);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here the pen and the corner points are given in points, like width and height.
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::white, font.pointSize() / 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{width * 0.3, height * 0.06}, {width * 0.72, height * 0.5}, {width * 0.3, height * 0.94}});
    // Ends the drawing before the bitmap is copied into the attachment.
    painter.end();
    // The angle is a quarter taller than the capitals, and the offset halves that excess: a cap
    // height of 20 gives a height of 25 and an offset of -2.5.
    const ui::TextAttachment bracket{ui::Image(angle, scale), {0, (font.capHeight() - height) / 2, width, height}};
    ui::AttributedString shown = ui::AttributedString::withAttachment(bracket, {.font = font});
    // Drops the first character whatever it is, so a text passed here has to begin with the
    // bracket.
    shown.append(text.mid(1), {.font = font});
    return shown;
}

}  // namespace

void Screen::registerScreen() {
    LockScreenAssets::registerFolder();
    ui::StoryboardRegistry::shared().registerController(storyboard, sceneKey, [] { return ui::make<Screen>(); });
    // The look passed in is ignored, as one controller serves them all and asks lookFor for its
    // values. The unchecked cast relies on the factory registered just above, which makes a Screen
    // under the same key.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::static_pointer_cast<ScenePlayerViewController>(ui::StoryboardRegistry::shared().instantiate(storyboard, sceneKey));
    });
}

void Screen::viewDidLoad() {
    NotificationScreenOS13SceneViewController::viewDidLoad();
    const auto text = ui::make<ui::Label>();
    text->setFrame({{0, 0}, {view()->frame().width(), 100}});
    text->setTextAlignment(ui::TextAlignment::Center);
    text->setFont(ui::Font::systemFont(slideTextSize));
    text->setTextColor(ui::Color::whiteColor());
    text->setAttributedText(slideTextWithBracket(slideToUnlockText, text->font()));
    text->sizeToFit();
    // Measured once, before the label goes into the shimmer; a later change of text or font would
    // need a new measurement, since placeSlideText uses only this size.
    slideTextSize_ = text->frame().size;
    slideToUnlockView = ui::make<ShimmeringView>();
    slideToUnlockView->shimmeringSpeed = 100;
    slideToUnlockView->shimmeringHighlightLength = 0.85;
    slideToUnlockView->shimmeringOpacity = 0.05;
    slideToUnlockView->shimmeringAnimationOpacity = 0.3;
    slideToUnlockView->setContentView(text);

    headerLineView->setTranslatesAutoresizingMaskIntoConstraints(false);
    headerLineView->setBackgroundColor(ui::Color::white(1, 0.3));
    tableHeaderView->addSubview(headerLineView);
    const auto line = ui::anchors(headerLineView), header = ui::anchors(tableHeaderView);
    // Kept in a field because the drag callbacks change its constant; the other three constraints
    // stay as they are.
    topBorderLeftSpace = line.left.constraintEqualTo(header.left, headerLineInset);
    ui::LayoutConstraint::activate({topBorderLeftSpace, line.right.constraintEqualTo(header.right), line.bottom.constraintEqualTo(header.bottom),
                                    line.height.constraintEqualToConstant(headerLineHeight)});
    headerLineView->setHidden(list.rows().empty());
}

NotificationScreenOS13Look Screen::lookFor(velkaro::Appearance shown) const {
    return NotificationScreenOS13Look::forClassicLook(shown, NotificationScreenOS13Look::Metrics::forDevice());
}

void Screen::play(const Step& step) {
    NotificationScreenOS13SceneViewController::play(step);
    // Built again on every os9 set-up: a cue of another look in between took it away.
    if (shownLook().showsSlideText) {
        // Steps can repeat the same look, so the view is added only when it has no parent.
        if (!slideToUnlockView->superview()) slidingView->addSubview(slideToUnlockView);
        placeSlideText();
        slideToUnlockView->setShimmering(true);
    } else {
        slideToUnlockView->setShimmering(false);
        slideToUnlockView->removeFromSuperview();
    }
}

void Screen::viewDidLayoutSubviews() {
    NotificationScreenOS13SceneViewController::viewDidLayoutSubviews();
    placeSlideText();
}

void Screen::placeSlideText() {
    // The text's own fitted size: the shimmer stretches its content to itself.
    const ui::Size size = slideTextSize_;
    // Centred, then moved 2 points to the right: a text 200 wide in a view 390 wide starts at 97.
    // This also runs while the view is detached, where it only sets the frame.
    const double width = view()->frame().width(), height = view()->frame().height();
    slideToUnlockView->setFrame({{(width - size.width) / 2 + 2, height - size.height - slideTextBottom}, size});
}

// The record is built from the settings right away, even when its arrival is delayed; the delayed
// call shares ownership and so keeps it alive until then.
void Screen::scheduleArrivals(const Step& step, bool enableAnimation) {
    const auto record = makeNotificationFromSettings(step.settings);
    if (!enableAnimation) {
        arrive({&record, 1}, false);
    } else {
        after<Screen>(arrivalDelay, [record](Screen& screen) { screen.arrive({&record, 1}, true); });
    }
    // An animated record is not in the list yet: the first one leaves the line hidden.
    if (shownLook().headerLineFollowsList) headerLineView->setHidden(list.rows().empty());
}

void Screen::finishFilling(NotificationScreenSceneCell& cell, const NotificationData& record) {
    // Set for both cases on every fill, so a reused cell does not keep the spacing of its former
    // record. An attachment whose picture failed to load counts as none.
    cell.bottomSpaceConstraint->setConstant(-(record.attachment ? attachmentBottomSpace : plainBottomSpace));
}

// The line reaches the header's left edge while the table is dragged and gets its inset back when
// the drag ends. Other scroll views are told apart by address and ignored.
void Screen::scrollViewWillBeginDragging(ui::ScrollView& scrolled) {
    if (&scrolled == tableView.get()) topBorderLeftSpace->setConstant(0);
}

void Screen::scrollViewDidEndDragging(ui::ScrollView& scrolled, bool) {
    if (&scrolled == tableView.get()) topBorderLeftSpace->setConstant(headerLineInset);
}

// Copies only the settings that are present; everything else keeps the defaults of
// NotificationData.
std::shared_ptr<NotificationData> Screen::makeNotificationFromSettings(const NotificationSettings& read) {
    const ScreenLook shown = screenLook();
    auto record = std::make_shared<NotificationData>();
    if (read.message) {
        // A typed backslash followed by n becomes a real line break. The attributed message is
        // made afterwards from the converted text, so the two agree.
        record->message = read.message.text().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        record->attributedMessage = ui::AttributedString(record->message);
    }
    if (read.appName) record->appName = read.appName.text();
    if (read.when) record->when = read.when.text();
    if (read.senderName) record->senderName = read.senderName.text();
    // Sizes are cut to whole numbers, not rounded: 15.9 becomes 15.
    if (read.whenFontSize) record->whenFontSize = int(read.whenFontSize.number());
    if (read.messageFontSize) record->messageFontSize = int(read.messageFontSize.number());
    if (read.appNameFontSize) record->appNameFontSize = int(read.appNameFontSize.number());
    if (read.senderFontSize) record->senderFontSize = int(read.senderFontSize.number());
    if (read.replyText) record->replyText = read.replyText.text();
    if (read.attachmentSize) record->attachmentSize = int(read.attachmentSize.number());
    if (read.iconType) {
        const auto type = read.iconType.choice<NotificationIconType>();
        if (type == NotificationIconType::custom) {
            // A custom icon that is no image file or does not load leaves the record's icon unset,
            // with no fallback to the look's own picture.
            if (const auto custom = read.customIcon.as<ImageFileSetting>()) {
                if (const QImage picture = custom->loadImage(); !picture.isNull()) record->icon = ui::Image(picture);
            }
        } else {
            record->icon = shown.picture(NotificationScreenOS13Look::classicIconPicture(shown.look(), type));
        }
    }
    if (const auto attachment = read.attachmentImage.as<ImageFileSetting>()) {
        if (const QImage picture = attachment->loadImage(); !picture.isNull()) record->attachment = ui::Image(picture);
    }
    return record;
}

}  // namespace velkaro
