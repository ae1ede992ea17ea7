/*
 * Builds the conversation's header and dresses it for a look: an older bar with its own buttons, a
 * glass navigation bar whose items replace those buttons, or a bar made of one picture. All the
 * views but the centre one are made once in build, and later calls show, hide and colour them. The
 * calls depend on each other: buildCentre needs the bar from build, dressTitle needs the centre
 * view, applyLook reads the badge that dressTitle filled, and layout measures the back picture
 * that applyLook chose.
 */
#include "Velkaro/scenes/messages/conversation/messages_conversation_header.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/header_center26_view.h"
#include "Velkaro/scenes/messages/conversation/messages_back_badge_image.h"
#include "Velkaro/scenes/messages/conversation/messages_one_line_title.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_toolbar_center_view.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double blurReferenceHeight = 148;
constexpr double blurHeight = 220;
constexpr double buttonEdge = 44;
constexpr double sideInset = 20;

}  // namespace

// Makes the views with placeholder frames; layout gives them their real ones. The centre view is
// still missing afterwards and comes from buildCentre. The leave function is copied into the
// button actions, so the caller's own need not outlive this call.
void MessagesConversationHeader::build(ui::View& root, const foundation::LifetimeToken& lifetime, const std::function<void()>& leave) {
    headerBlurView = ui::make<HeaderBlurView>(HeaderBlurView::conversationBlurStops(), HeaderBlurView::conversationVeilStops(),
                                              HeaderBlurView::conversationRadius);
    legacyTopBar = ui::make<ui::View>(ui::Rect(0, 0, 100, 100));
    topBarBlur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::ExtraLight));
    legacyTopBar->addSubview(topBarBlur);
    lineView = ui::make<ui::View>();
    legacyTopBar->addSubview(lineView);
    leftButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    rightButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    backBadgeLabel = ui::make<ui::Label>();
    // Stays hidden until dressTitle finds a count above zero.
    backBadgeLabel->setHidden(true);
    backBadgeLabel->setTextAlignment(ui::TextAlignment::Center);
    backBadgeLabel->setClipsToBounds(true);
    legacyTopBar->addSubview(leftButton);
    legacyTopBar->addSubview(rightButton);
    legacyTopBar->addSubview(backBadgeLabel);
    landscapeTitleLabel = ui::make<ui::Label>();
    landscapeTitleLabel->setHidden(true);
    landscapeTitleLabel->setNumberOfLines(1);
    landscapeTitleLabel->setTextAlignment(ui::TextAlignment::Center);
    legacyTopBar->addSubview(landscapeTitleLabel);
    // Later subviews lie on top, so the navigation bar and the picture bar both cover this one
    // when shown.
    root.addSubview(legacyTopBar);
    topToolBar = ui::make<ui::NavigationBar>();
    topToolBar->setGlassItems(true);
    topToolBar->setHidden(true);
    topToolBarItem = std::make_shared<ui::NavigationItem>(QString());
    root.addSubview(topToolBar);
    toolbarImageView = ui::make<MessagesMouseToolbarView>();
    toolbarImageView->setHidden(true);
    root.addSubview(toolbarImageView);
    // Back and info both end the conversation, as the performer leaves it on either side.
    for (const auto& button : {leftButton, rightButton})
        button->addAction(lifetime, [leave](ui::Control&) { leave(); }, ui::ControlEventTouchUpInside);
}

// Tells whether the present centre view is of the kind the header asks for, and is false when
// there is none. A glass centre under an older header gives false == true, so the centre has to be
// built again.
bool MessagesConversationHeader::centreFits(bool glassHeader) const {
    return toolBarCenterView && glassHeader == bool(std::dynamic_pointer_cast<HeaderCenter26View>(toolBarCenterView));
}

void MessagesConversationHeader::buildCentre(Appearance look, bool notched, const foundation::LifetimeToken& lifetime,
                                             const std::function<void()>& restart) {
    // The former centre view would otherwise stay in the bar beneath the new one.
    if (toolBarCenterView) toolBarCenterView->removeFromSuperview();
    if (MessagesConversationLook::hasGlassHeader(look)) {
        toolBarCenterView = ui::make<HeaderCenter26View>(look, ui::Rect(0, 0, 200, 200));
        // Holding the contact's picture starts the conversation over.
        auto hold = std::make_shared<ui::LongPressGestureRecognizer>();
        hold->addAction(lifetime, [restart](ui::GestureRecognizer& press) {
            // A hold passes through several states; reacting to the first alone restarts the
            // conversation once per hold.
            if (press.state() == ui::GestureRecognizerState::Began) restart();
        });
        // The recognizer sits on the picture itself, so the picture has to accept touches.
        toolBarCenterView->imageView()->setUserInteractionEnabled(true);
        ui::GestureRecognizer::add(toolBarCenterView->imageView(), hold);
    } else {
        toolBarCenterView = ui::make<MessagesSceneToolbarCenterView>(notched, ui::Rect(0, 0, 200, 100));
    }
    // Below the left button, and so below the right one and the badge, which were added after it.
    // The centre view is 200 points wide and must not cover them on a narrow bar.
    legacyTopBar->insertSubviewBelow(toolBarCenterView, leftButton);
}

// Fills in the name, picture and badge from the settings and returns the extra height the header
// needs for them. Most settings are optional, and one that is absent leaves the view's present
// value alone.
double MessagesConversationHeader::dressTitle(const MessagesSceneSettings& read, const Title& dress) {
    const ScreenLook& shown = dress.shown;
    if (read.cropRoundInTopToolbarImage) toolBarCenterView->cropRound = read.cropRoundInTopToolbarImage.on();
    // Applied second, so this setting wins when both are given.
    if (read.useCircleCropInTopIcon) toolBarCenterView->cropRound = read.useCircleCropInTopIcon.on();
    double titleSize = 14;
    if (read.recipientNameSizeForTitle) {
        titleSize = read.recipientNameSizeForTitle.number();
        toolbarImageView->titleLabel()->setFont(ui::Font::boldSystemFont(titleSize));
    }
    QString initials;
    if (read.recipientNameForTitle) {
        const QString name = read.recipientNameForTitle.text().trimmed();
        const int digits = int(std::count_if(name.begin(), name.end(), [](QChar c) { return c.isNumber(); }));
        // A name has digits in fewer than half of its characters. "Anna 2" has 1 of 6 and 1 < 3,
        // so it is one; "555 0100" has 7 of 8 and is taken as a number, without initials or
        // shortening. An empty text gives 0 < 0 and is no name either.
        const bool isName = digits < name.size() / 2;
        QString title = name;
        if (isName) {
            initials = contactInitials(name);
            const QStringList words = name.split(u' ');
            // A first word that starts with a digit ("2nd floor") keeps the whole name.
            const bool digitFirst = !words.first().isEmpty() && words.first().front().isDigit();
            // "Anna Smith" becomes "Anna" where the look asks for it, unless the full name is
            // requested.
            if (dress.look.titleShowsFirstWord && words.size() >= 2 && !read.useFullNameForTitle.on() && !digitFirst) title = words.first();
        }
        // The space at the end parts the name from the chevron that is appended further down.
        toolBarCenterView->titleLabel()->setText(title + u' ');
        toolbarImageView->titleLabel()->setText(read.recipientNameForTitle.text());
    }
    MessagesHeaderSizeRequest request;
    request.landscape = dress.landscape;
    request.titleSize = titleSize;
    if (read.headerImageSize) request.imagePercent = read.headerImageSize.number();
    if (read.headerTitleSize) request.titlePercent = read.headerTitleSize.number();
    const auto title = toolBarCenterView->titleLabel();
    // Measuring changes the label's font as a side effect, which is why the chosen font is set
    // again once the sizes are known. Before the first layout the label has no width, so 200
    // stands in, the centre view's own width.
    request.titleHeight = [title](double size, bool bold) {
        title->setFont(bold ? ui::Font::boldSystemFont(size) : ui::Font::systemFont(size));
        return title->sizeThatFits({title->bounds().size.width > 0 ? title->bounds().size.width : 200, 1e4}).height;
    };
    const MessagesHeaderSizes sizes = messagesHeaderSizes(dress.builtLook, request);
    title->setFont(sizes.boldTitle ? ui::Font::boldSystemFont(sizes.titleSize) : ui::Font::systemFont(sizes.titleSize));
    toolBarCenterView->imageHeight = sizes.pictureHeight;
    title->setTextColor(shown.color(dress.dark ? ui::Color::whiteColor() : ui::Color::black()));
    // In the title's final font, so the chevron sits level with the name.
    if (read.recipientNameForTitle) appendImage(*title, shown.picture(shown.rawPicture(dress.look.titleChevron)));
    // The initials come first as the fallback; a picture from the settings replaces them only if
    // it loads.
    toolBarCenterView->imageView()->setImage(makeScreenContactInitialsImage(initials, dress.scale, shown.kit()));
    if (const auto image = read.recipientImage.as<ImageFileSetting>()) {
        const QImage picture = image->loadImage();
        if (!picture.isNull()) toolBarCenterView->imageView()->setImage(ui::Image(picture));
    }

    backBadgeLabel->setHidden(true);
    backBadgeLabel->setFont(dress.look.badgeFont);
    backBadgeLabel->setBackgroundColor(shown.color(dress.look.badgeColor));
    backBadgeLabel->setTextColor(shown.color(ui::Color::whiteColor()));
    // A count of zero or less leaves the badge hidden, as it was set just above.
    if (const int badge = int(read.unreadBadgeNumber.number()); badge > 0) {
        backBadgeLabel->setText(QString::number(badge));
        backBadgeLabel->setHidden(false);
    }
    return sizes.extraHeight;
}

// Runs after dressTitle, because whether the badge is visible, and its text, decide the back
// picture here.
void MessagesConversationHeader::applyLook(const MessagesConversationLook& look, const ScreenLook& shown, bool dark,
                                           const std::function<void()>& leave) {
    const auto calibrated = [&shown](const ui::Color& color) { return shown.color(color); };
    const bool glass = look.glassHeader;
    // The blur and the hairline belong to the light older bar only; the dark one is a flat colour
    // and the glass one is clear.
    topBarBlur->setHidden(glass || dark);
    legacyTopBar->setBackgroundColor(dark && !glass ? calibrated(ui::Color::white(0.08)) : ui::Color::clear());
    lineView->setHidden(glass || dark);
    lineView->setBackgroundColor(calibrated(ui::Color::white(0.9)));
    const bool mouse = look.mouseHeader;
    // The picture bar takes the place of the older bar and everything in it.
    legacyTopBar->setHidden(mouse);
    toolbarImageView->setHidden(!mouse);
    if (mouse) {
        const ui::Image band = MessagesMouseToolbarView::picture(shown);
        toolbarImageView->imageView()->setImage(shown.picture(band));
    }

    // The header's pictures take the header's tint.
    const auto headerPicture = [&shown](const QString& name) {
        return shown.rawPicture(name).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    };
    const ui::Color tint = calibrated(glass ? (dark ? ui::Color::whiteColor() : ui::Color::black()) : ui::Color{0, 122 / 255.0, 1, 1});
    leftButton->setImage(headerPicture(look.backPicture), ui::ControlStateNormal);
    leftButton->setTintColor(tint);
    rightButton->setImage(headerPicture(look.infoPicture), ui::ControlStateNormal);
    rightButton->setTintColor(tint);
    // Where the running system has glass, the navigation bar's items are the header's buttons.
    const bool glassBar = glass && ui::GlassEffect::isSupported();
    topToolBar->setHidden(!glassBar);
    topToolBar->setTintColor(tint);
    for (const auto& button : {leftButton, rightButton}) {
        // Made transparent rather than hidden: the right button's hidden flag means text mode, and
        // setupBarItems reads it.
        button->setAlpha(glassBar ? 0 : 1);
        button->setBackgroundColor(glass ? calibrated(dark ? ui::Color::white(0.2) : ui::Color::white(0.97)) : ui::Color::clear());
        // Half of 44 turns the button into a circle.
        button->layer()->setCornerRadius(glass ? buttonEdge / 2 : 0);
        button->layer()->setShadowOpacity(glass ? 0.12 : 0);
        button->layer()->setShadowRadius(10);
    }
    ui::Image back = ui::Symbol::image(QStringLiteral("chevron.backward"), {.pointSize = 17, .weight = ui::FontWeight::Semibold, .scale = ui::SymbolScale::Large});
    if (glass && !backBadgeLabel->isHidden()) {
        // The glass header draws the count into the chevron instead of a label beside it.
        if (const auto badged = makeBackBadgeImage(backBadgeLabel->text())) {
            back = *badged;
            // The button gets the badged picture as well as the bar item, since layout takes the
            // button's width from it.
            leftButton->setImage(*badged, ui::ControlStateNormal);
            // Keeps the count from showing twice. As the label is now hidden, dressTitle has to
            // run again before the next applyLook, or the count would be left out. If no badged
            // picture could be made, the label stays.
            backBadgeLabel->setHidden(true);
        }
    }
    setupBarItems(back, leave);
}

// Makes both bar items anew on each call, so the back item carries the current picture and the
// right one follows the right button's hidden flag.
void MessagesConversationHeader::setupBarItems(const ui::Image& back, const std::function<void()>& leave) {
    // As on the older header, back and the right button both end the step.
    const auto end = [leave](ui::BarButtonItem&) { leave(); };
    auto video = ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("video"), {.pointSize = 17}), ui::BarButtonItemStyle::Plain, end);
    topToolBarItem->setLeftBarButtonItem(ui::BarButtonItem::withImage(back, ui::BarButtonItemStyle::Plain, end));
    // Text mode shows no right button, on either header.
    topToolBarItem->setRightBarButtonItem(rightButton->isHidden() ? nullptr : std::move(video));
    topToolBar->setItems({topToolBarItem}, false);
}

// Places everything for the given width and height. It needs a centre view, and reads the back
// picture and badge text as they stand, so it has to follow a change to either.
void MessagesConversationHeader::layout(const MessagesHeaderMetrics& header, const MessagesConversationLook& look, double width,
                                        double height, double barBottom, double buttonFloor, double keptBar) {
    legacyTopBar->setFrame({0, 0, width, height});
    toolbarImageView->setFrame({0, 0, width, height});
    topBarBlur->setFrame({0, 0, width, height});
    lineView->setFrame({0, height - 1, width, 1});
    toolBarCenterView->topOffset = header.centerTopOffset;
    toolBarCenterView->labelOffset = header.centerLabelOffset;
    toolBarCenterView->viewHeight = height;
    // The glass header's picture stands at the safe area's top, so below a status bar the phone keeps
    // held across.
    toolBarCenterView->setFrame({(width - 200) / 2, look.glassHeader ? keptBar : 0, 200, height});
    // Laid out by the pass: its own layout would solve the tree's constraints again in the middle of it,
    // and the centre view's frame pins would mark the header and the screen once more.
    toolBarCenterView->setNeedsLayout();
    toolBarCenterView->setHidden(header.oneLineTitle);
    landscapeTitleLabel->setHidden(!header.oneLineTitle);
    if (header.oneLineTitle) {
        const auto& title = toolBarCenterView->titleLabel();
        // The title's text still holds the chevron as an object replacement character, with a
        // space before it; both are taken off for the single line.
        setOneLineTitle(*landscapeTitleLabel, QString(title->text()).remove(QChar::ObjectReplacementCharacter).trimmed(), title->textColor());
        // Leaves 20 + 44 points free on each side for the buttons: 852 wide leaves 724. The label
        // is as wide as its text up to that room, and centred.
        const double room = std::max(0.0, width - 2 * (sideInset + buttonEdge));
        const double fit = std::min(room, landscapeTitleLabel->sizeThatFits({room, height}).width);
        landscapeTitleLabel->setFrame({(width - fit) / 2, 0, fit, height});
    }
    // Beside the picture, below the status bar.
    const double buttonY = std::max(buttonFloor,
                                    header.buttonTopInset + std::max(0.0, (header.height - header.buttonTopInset - buttonEdge) / 2) -
                                        look.headerButtonLift);
    // The glass back button widens into a capsule around a chevron that carries the count.
    const double backWidth = look.glassHeader ? std::max(buttonEdge, leftButton->currentImage().size().width + 20) : buttonEdge;
    leftButton->setFrame({sideInset - 12, buttonY, backWidth, buttonEdge});
    rightButton->setFrame({width - sideInset - buttonEdge + 8, buttonY, buttonEdge, buttonEdge});
    const ui::Size badge = backBadgeLabel->sizeThatFits({200, 20});
    // At least as wide as its height of 19, so one digit stands in a circle; the corner radius of
    // 9.5 is half of that.
    const double badgeWidth = std::max(19.0, badge.width + 12);
    backBadgeLabel->setFrame({leftButton->frame().maxX() - 14, buttonY + (buttonEdge - 19) / 2, badgeWidth, 19});
    backBadgeLabel->layer()->setCornerRadius(9.5);
    topToolBar->setFrame({0, barBottom, width, ui::NavigationBar::barHeight});
}

// Puts the blur directly above the list, so messages scroll beneath it, or takes it out of the
// tree when not shown. The view itself is kept for the next time.
void MessagesConversationHeader::placeBlur(ui::View& root, const std::shared_ptr<ui::View>& list, bool shown, double height,
                                           const ui::Color& veil) {
    if (!shown) {
        headerBlurView->removeFromSuperview();
        return;
    }
    // Inserted only when it is not yet in this root, so repeated calls leave the order of the
    // views alone.
    if (headerBlurView->superview().get() != &root) root.insertSubviewAbove(headerBlurView, list);
    // The blur keeps its proportion to the header: a height of 148 gives scale 1 and a blur of
    // 220, a height of 74 gives 0.5 and 110. It thus reaches below the header's edge.
    headerBlurView->setScale(height / blurReferenceHeight);
    headerBlurView->setVeilColor(veil);
    headerBlurView->setFrame({0, 0, root.bounds().size.width, blurHeight * headerBlurView->scale()});
    headerBlurView->setNeedsLayout();
}

}  // namespace velkaro
