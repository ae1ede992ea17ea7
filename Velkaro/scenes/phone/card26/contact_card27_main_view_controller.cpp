/*
 * Builds and drives a contact card as one table of rounded panels over a full-size background
 * picture. Loading the view creates the layers from back to front: background, dimming layer,
 * masked list, blur band and bar. Each step then fills in the texts, picks the picture, derives
 * the list of fields and reloads the table, whose heights and cells are both worked out from that
 * list. Layout places the header, band and bar by hand and refits the fade mask, while scrolling
 * past a limit switches the whole card to a dimmed state that new cells read too.
 */
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/phone/card/contact_card_fields.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

const QString initialsDisc = QStringLiteral("icon_background_initial_contact_card_os27");
// Sizes are in points. A number over 3 is a whole pixel count at three pixels a point, so 190.0 /
// 3 is 190 pixels there.
constexpr double avatarSide = 210, avatarTop = 218.0 / 3;
constexpr double shortcutSide = 190.0 / 3, shortcutGlyph = 80.0 / 3, shortcutSpacing = 20.0 / 3;
constexpr double panelInset = 17, panelGap = 6, panelRadius = 26, textInset = 20;
// These heights leave out panelGap: heightForRow adds it and cellForRow takes it off again.
constexpr double panelRowHeight = 52, firstBaseline = 197.0 / 6, notesHeight = 108;
constexpr double toolBarCentre = 22, toolBarInset = 58.0 / 3, editPlateMinimum = 191.0 / 3, editPlateHeight = 136.0 / 3;
constexpr double dimmedGlyphAlpha = 0.25;


// The view keeps the recognizer and the recognizer keeps the action, so an action that held the
// view strongly would never let it go. Callers pass one guarded by a weak pointer.
void onTap(const std::shared_ptr<ui::View>& view, std::function<void()> action) {
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([action = std::move(action)](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() == ui::GestureRecognizerState::Recognized) action();
    }));
}

std::shared_ptr<ui::Label> whiteLabel(double size, ui::FontWeight weight = ui::FontWeight::Regular) {
    auto made = ui::make<ui::Label>();
    made->setFont(ui::Font::systemFont(size, weight));
    made->setTextColor(ui::Color::whiteColor());
    return made;
}

std::shared_ptr<ui::ImageView> imageView(const ui::Image& image) {
    auto made = ui::make<ui::ImageView>();
    made->setImage(image);
    // With interaction off, a touch on the picture goes to the view that holds it, so a shortcut
    // button still gets taps on its plate and glyph.
    made->setUserInteractionEnabled(false);
    return made;
}

// A label whose first baseline sits `baseline` below `top`.
void placeByBaseline(ui::Label& label, double x, double top, double baseline, double width) {
    // The frame starts one ascent above the wanted baseline. With top 0, baseline 30 and an ascent
    // of 16 the label starts at y 14, and its height is whatever the text needs at this width.
    const double ascent = label.font().ascender();
    const double height = label.sizeThatFits({width, 1000}).height;
    label.setFrame({x, top + baseline - ascent, width, height});
}

// The panel of a row, the cell's first content view.
std::shared_ptr<ui::View> panelOf(ui::TableViewCell& cell) {
    // Relies on cellForRow adding the panel before any other view. A cell without content gives
    // null, which callers must check.
    const auto& views = cell.contentView()->subviews();
    return views.empty() ? nullptr : views.front();
}

}  // namespace

// Both colours have the same opacity and differ mainly in blue, 255 against 207. They are static,
// so the returned reference stays valid.
const ui::Color& ContactCard27MainViewController::panelColor(bool dimmed) {
    static const ui::Color normal(135 / 255.0, 139 / 255.0, 1, 0.254);
    static const ui::Color darker(136 / 255.0, 141 / 255.0, 207 / 255.0, 0.254);
    return dimmed ? darker : normal;
}

std::vector<HeaderBlurStop> ContactCard27MainViewController::bandStops() {
    // Positions are points from the band's top and values the share of the blur: full down to 40,
    // half at 114, none at 165.
    return {{0, 1.0}, {40, 1.0}, {90, 0.75}, {98, 0.69}, {114, 0.5}, {124, 0.375}, {135, 0.25}, {148, 0.125}, {155, 0.06}, {165, 0.0}};
}

std::vector<HeaderBlurStop> ContactCard27MainViewController::fadeStops() {
    // The positions match bandStops up to 155, but the values are the list's opacity, so it rises
    // as the blur falls: 0.19 under the bar, 0.63 at 114, full from 155 on.
    return {{0, 0.19}, {40, 0.19}, {90, 0.31}, {98, 0.37}, {114, 0.63}, {124, 0.75}, {135, 0.89}, {148, 0.98}, {155, 1.0}};
}

// Converts points from the band's top into fractions of the list's height, which must be above
// zero. If the band starts at the list's top and the list is 800 high, the stop at 40 lands on
// 0.05. Stops outside the list are clamped to its ends.
std::vector<double> ContactCard27MainViewController::fadeLocations(double safeAreaTop, double listHeight) {
    std::vector<double> locations;
    for (const HeaderBlurStop& stop : fadeStops())
        locations.push_back(std::clamp((stop.position + safeAreaTop - bandTopAboveSafeArea) / listHeight, 0.0, 1.0));
    // Closes the gradient at the bottom and pairs with the extra black that updateContentFade
    // appends. Colours and locations must stay equal in number.
    locations.push_back(1);
    return locations;
}

// Builds the rows in display order. FaceTime needs a phone number, but e-mail and address do not,
// and notes is there whatever the data. An e-mail address alone gives e-mail, notes and the five
// action panels, seven rows in all. The first action panel is one row with two lines.
std::vector<ContactCard27MainViewController::Field> ContactCard27MainViewController::fieldsFor(const QString& phoneNumber, bool useFaceTime,
                                                                                              const QString& email, const QString& mapHeader,
                                                                                              const QString& mapAddress,
                                                                                              const Language& texts) {
    using Kind = Field::Kind;
    std::vector<Field> rows;
    if (!phoneNumber.isEmpty()) {
        rows.push_back({Kind::phone, {}});
        if (useFaceTime) rows.push_back({Kind::faceTime, {}});
    }
    if (!email.isEmpty()) rows.push_back({Kind::email, {}});
    if (!mapHeader.isEmpty() || !mapAddress.isEmpty()) rows.push_back({Kind::address, {}});
    rows.push_back({Kind::notes, {}});
    for (const QStringList& panel : {QStringList{texts.shareContact(), texts.addToFavorites()}, QStringList{texts.addAsDowntimeContact()},
                                     QStringList{texts.addToList()}, QStringList{texts.addToEmergencyContacts()}, QStringList{texts.blockContact()}})
        rows.push_back({Kind::actions, panel});
    return rows;
}

// Draws the first unbroken run of Latin letters in the initials over the disc picture. If there is
// no such letter, or the disc cannot be found, the general initials image is used instead.
ui::Image makeContactCard27InitialsImage(const QString& name, const ScreenLook& look, bool hidesTexts) {
    const QString initials = contactInitials(name);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("[a-zA-Z]+")).match(initials);
    const ui::Image disc = look.picture(initialsDisc);
    if (!match.hasMatch() || disc.isNull()) return makeScreenContactInitialsImage(initials, currentMetrics<ScreenMetrics>().scale, look.kit());
    // Hidden texts blank the letters after the fallback was decided, so the contact still gets the
    // same disc, just without letters.
    const QString letters = hidesTexts ? QString() : match.captured();
    constexpr double scale = 3;
    // 210 points at scale 3 give 630 by 630 pixels. A new QImage has undefined contents, so it is
    // cleared first, and the pixel ratio is set before the painter opens so that drawing can use
    // points.
    QImage pixels(QSize(static_cast<int>(avatarSide * scale), static_cast<int>(avatarSide * scale)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    pixels.setDevicePixelRatio(scale);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, avatarSide, avatarSide), disc.uprightPixels());
    QFont font = ui::Font::systemFont(98.5).qFont();
    // Kerning between the letters, none after the last.
    if (letters.size() >= 2) font.setLetterSpacing(QFont::AbsoluteSpacing, -7.0 / 6);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, avatarSide, avatarSide), Qt::AlignCenter, letters);
    // Painting has to end before the pixels are handed on, as an image should not be copied with a
    // painter still open on it.
    painter.end();
    return ui::Image(pixels, scale);
}

std::shared_ptr<ContactCard27MainViewController::ShortcutButton> ContactCard27MainViewController::ShortcutButton::make(const ui::Image& plate,
                                                                                                                        const ui::Image& glyph) {
    auto button = ui::make<ShortcutButton>();
    button->plateView = imageView(plate);
    button->glyphView = imageView(glyph);
    button->glyphView->setContentMode(ui::ContentMode::ScaleAspectFit);
    button->addSubview(button->plateView);
    button->addSubview(button->glyphView);
    // The button owns this recognizer, so the action reaches it through a weak pointer. tapped()
    // then decides whether the button is enabled.
    onTap(button, foundation::guard(std::weak_ptr<ShortcutButton>(button), [](ShortcutButton& tapped) { tapped.tapped(); }));
    return button;
}

// The plate keeps its picture's own size around the centre and may reach beyond the bounds, while
// the glyph is fitted into a fixed square.
void ContactCard27MainViewController::ShortcutButton::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Point centre{bounds().midX(), bounds().midY()};
    const ui::Size plate = plateView->image().size();
    plateView->setFrame({centre.x - plate.width / 2, centre.y - plate.height / 2, plate.width, plate.height});
    glyphView->setFrame({centre.x - shortcutGlyph / 2, centre.y - shortcutGlyph / 2, shortcutGlyph, shortcutGlyph});
}

std::weak_ptr<ContactCard27MainViewController> ContactCard27MainViewController::weakCard() {
    // Needs a card already owned by a shared_ptr, so it cannot be used from a constructor.
    return std::static_pointer_cast<ContactCard27MainViewController>(shared_from_this());
}

void ContactCard27MainViewController::viewDidLoad() {
    ContactCardContent::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    backgroundImageView = imageView(picture(QStringLiteral("image_contact_card_background_os27")));
    backgroundImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    backgroundImageView->setClipsToBounds(true);
    root->addSubview(backgroundImageView);
    pinEdgesToSuperview(backgroundImageView);
    dimView = ui::make<ui::View>();
    dimView->setBackgroundColor(ui::Color::black());
    dimView->setAlpha(0);
    dimView->setUserInteractionEnabled(false);
    root->addSubview(dimView);
    pinEdgesToSuperview(dimView);

    tableView = ui::make<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
    tableView->setBackgroundColor(ui::Color::clear());
    // The card is passed as two different interfaces, each cast from the same shared pointer, so
    // both share its ownership count.
    const auto self = std::static_pointer_cast<ContactCard27MainViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    selectRowsOnTap(tableView);
    contentView = ui::make<ui::View>();
    contentFade = ui::make<ui::GradientLayer>();
    // The mask sits on a wrapper and not on the table, whose own layer moves its contents when it
    // scrolls. Here the fade stays in place and the rows pass under it.
    contentView->layer()->setMask(contentFade);
    root->addSubview(contentView);
    pinEdgesToSuperview(contentView);
    contentView->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    // The band's blur stands for the system's edge under the bar.
    if (metrics().systemDrawsGlass) tableView->setTopEdgeEffectHidden(true);

    bandBlurView = ui::make<HeaderBlurView>(bandStops(), std::vector<HeaderBlurStop>{{0, 0}, {1, 0}}, bandBlurRadius);
    // The list fades beneath a fixed mask, so the band's rows rarely come back as they were: a
    // reduced copy is blurred instead, which looks the same.
    if (const auto& blur = bandBlurView->filter()) blur->setReducedBlurAllowed(true);
    root->addSubview(bandBlurView);
    // Needs the table, since it installs itself as the table's header. The bar is built last of
    // all so that it lies above the blur band.
    buildHeader();
    auto footer = ui::make<ui::View>();
    // The last panel already has its 6 point gap below, so the list ends 20 points after it.
    footer->setFrame({0, 0, 0, 14});
    tableView->setTableFooterView(footer);
    buildTopToolBar();
}

void ContactCard27MainViewController::buildHeader() {
    headerView = ui::make<ui::View>();
    // Empty until setupContent picks a picture.
    avatarView = imageView({});
    avatarView->setContentMode(ui::ContentMode::ScaleAspectFill);
    avatarView->setClipsToBounds(true);
    // Half the side as corner radius turns the square picture into a circle.
    avatarView->layer()->setCornerRadius(avatarSide / 2);
    nameLabel = whiteLabel(24, ui::FontWeight::Bold);
    nameLabel->setTextAlignment(ui::TextAlignment::Center);
    nameLabel->setNumberOfLines(0);
    nameLabel->layer()->setShadowColor(ui::Color::black());
    nameLabel->layer()->setShadowOpacity(0.5);
    nameLabel->layer()->setShadowRadius(3);
    nameLabel->layer()->setShadowOffset({0, 0});
    shortcutRow_ = ui::make<ui::View>();
    const ui::Image plate = look(picture(QStringLiteral("button_contact_card_shortcut_bg_os27")));
    // The order matters: setupContent takes the last button for mail, and layoutHeader sizes the
    // row for exactly four.
    for (const char* glyph : {"button_contact_card_message_os27", "button_contact_card_call", "button_contact_card_video", "button_contact_card_mail"}) {
        auto button = ShortcutButton::make(plate, look(picture(QString::fromLatin1(glyph))));
        // All four shortcuts end the step. The weak pointer is needed because the card owns the
        // buttons that keep these actions.
        button->didTap = foundation::guard(weakCard(), [](ContactCard27MainViewController& card) { card.endStep(); });
        shortcutRow_->addSubview(button);
        shortcutButtons.push_back(button);
    }
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(avatarView), std::static_pointer_cast<ui::View>(nameLabel), shortcutRow_})
        headerView->addSubview(piece);
    tableView->setTableHeaderView(headerView);
}

void ContactCard27MainViewController::buildTopToolBar() {
    topToolBarView = ui::make<ui::View>();
    // The bar takes no touches itself, so its pieces are pictures and text without actions.
    topToolBarView->setUserInteractionEnabled(false);
    backPlate_ = imageView(look(picture(QStringLiteral("button_contact_card_back_bg_os27"))));
    backGlyph_ = imageView(look(picture(QStringLiteral("button_contact_card_back_os27"))));
    // The outer 31 points on the left and right keep their shape and the middle is tiled. The
    // smallest plate, 191.0 / 3 or about 63.7 points, still has room for both ends.
    editPlate = imageView(look(picture(QStringLiteral("button_contact_card_edit_bg_os27"))).resizable({0, 31, 0, 31}, ui::ImageResizingMode::Tile));
    editLabel = whiteLabel(17, ui::FontWeight::Medium);
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(backPlate_), std::static_pointer_cast<ui::View>(backGlyph_),
                                                   std::static_pointer_cast<ui::View>(editPlate), std::static_pointer_cast<ui::View>(editLabel)})
        topToolBarView->addSubview(piece);
    view()->addSubview(topToolBarView);
}

// Picture, name and shortcut row top to bottom; the header is as tall as they need.
void ContactCard27MainViewController::layoutHeader(double width) {
    avatarView->setFrame({(width - avatarSide) / 2, avatarTop, avatarSide, avatarSide});
    const double labelWidth = width - 40;
    // Sets the name by its first baseline, 257.0 / 6 points below the picture, so the distance
    // does not depend on the font's ascent.
    const double nameTop = avatarTop + avatarSide + 257.0 / 6 - nameLabel->font().ascender();
    const double nameHeight = nameLabel->sizeThatFits({labelWidth, 1000}).height;
    nameLabel->setFrame({20, nameTop, labelWidth, nameHeight});
    // Measured from the last line, so a name that wraps pushes the shortcut row down and the gap
    // to it stays the same.
    const double lastBaseline = nameTop + nameHeight + nameLabel->font().descender();
    // Four buttons of 63.33 and three gaps of 6.67 points make 273.33.
    const double rowWidth = 4 * shortcutSide + 3 * shortcutSpacing;
    const double rowTop = lastBaseline + 115.0 / 6;
    shortcutRow_->setFrame({(width - rowWidth) / 2, rowTop, rowWidth, shortcutSide});
    for (std::size_t i = 0; i < shortcutButtons.size(); ++i)
        shortcutButtons[i]->setFrame({static_cast<double>(i) * (shortcutSide + shortcutSpacing), 0, shortcutSide, shortcutSide});
    const ui::Rect fitted{0, 0, width, rowTop + shortcutSide + 115.0 / 6};
    // Setting the header again makes the table take up its height anew. This runs in each layout
    // pass, so an unchanged frame must stop here or passes could keep causing more passes.
    if (headerView->frame() == fitted) return;
    headerView->setFrame(fitted);
    tableView->setTableHeaderView(headerView);
}

void ContactCard27MainViewController::viewDidLayoutSubviews() {
    ContactCardContent::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const double width = bounds.size.width;
    const double safeTop = view()->safeAreaInsets().top;
    // Placed from the safe area's top, and fadeLocations uses the same offset. If one changes
    // without the other, the fade and the blur no longer line up.
    bandBlurView->setFrame({0, safeTop - bandTopAboveSafeArea, width, bandHeight});
    topToolBarView->setFrame({0, 0, width, 100});
    const ui::Size back = backPlate_->image().size(), glyph = backGlyph_->image().size();
    backPlate_->setFrame({toolBarInset, safeTop + toolBarCentre - back.height / 2, back.width, back.height});
    backGlyph_->setFrame({backPlate_->frame().midX() - 5.0 / 3 - glyph.width / 2, backPlate_->frame().midY() + 1.0 / 3 - glyph.height / 2, glyph.width,
                          glyph.height});
    // A text 40 points wide gives a plate of 72. One of 30.2 gives 31 + 32 = 63, which is raised
    // to the minimum of about 63.7.
    const double editWidth = std::max(std::ceil(editLabel->intrinsicContentSize().width) + 32, editPlateMinimum);
    editPlate->setFrame({width - toolBarInset - editWidth, safeTop + toolBarCentre - editPlateHeight / 2, editWidth, editPlateHeight});
    const ui::Size edit = editLabel->intrinsicContentSize();
    editLabel->setFrame({editPlate->frame().midX() - edit.width / 2, editPlate->frame().midY() - edit.height / 2, edit.width, edit.height});
    // The table may not have a width yet in the first pass, and then the card's own width stands
    // in.
    layoutHeader(tableView->bounds().size.width > 0 ? tableView->bounds().size.width : width);
    updateContentFade();
}

void ContactCard27MainViewController::updateContentFade() {
    const double height = contentView->bounds().size.height;
    // The height is the divisor in fadeLocations, so the mask waits until the view has a size.
    if (!(height > 0)) return;
    ui::Transaction::begin();
    // Layer changes animate by default. Without this the mask would glide to its new frame and
    // trail behind the layout.
    ui::Transaction::setDisableActions(true);
    contentFade->setFrame(contentView->bounds());
    std::vector<ui::Color> colours;
    // A mask uses just the alpha, so the black itself is never seen.
    for (const HeaderBlurStop& stop : fadeStops()) colours.push_back(ui::Color::black().withAlpha(stop.value));
    colours.push_back(ui::Color::black());
    contentFade->setColors(std::move(colours));
    contentFade->setLocations(fadeLocations(view()->safeAreaInsets().top, height));
    ui::Transaction::commit();
}

void ContactCard27MainViewController::viewWillAppear(bool animated) {
    ContactCardContent::viewWillAppear(animated);
    // Put off to a later turn of the main queue so that the inset is read after the current work,
    // when the card may have got its final insets. The guard skips it if the card is gone by then.
    foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(weakCard(), [](ContactCard27MainViewController& card) {
        card.tableView->setContentOffset({0, -card.tableView->adjustedContentInset().top});
    }), lifetime());
}

void ContactCard27MainViewController::setupContent(const ContactCardStep& step) {
    // The labels and views filled below are made in viewDidLoad, so the view has to be loaded
    // first.
    loadViewIfNeeded();
    const ContactCardCue::Settings& read = step.settings;
    // A setting that is missing gives an empty text, which fieldsFor then treats like one left
    // blank.
    const auto textOf = [](const SettingRead& setting) { return setting ? setting.text() : QString(); };
    contactName = textOf(read.contactName);
    phoneHeader = textOf(read.phoneLabel);
    phoneNumber = textOf(read.phoneNumber);
    emailHeader = textOf(read.emailLabel);
    email = textOf(read.emailAddress);
    mapHeader = textOf(read.streetAddressLabel);
    mapAddress = contactCardAddress(read).trimmed();
    // FaceTime is on when the setting is missing or on, and off when it is there and switched off.
    useFaceTime = !read.faceTimeAvailable || read.faceTimeAvailable.on();

    // The later choice wins: initials first, then the generic picture, then a custom image. A
    // custom image that fails to load leaves the earlier choice in place.
    ui::Image contact = makeContactCard27InitialsImage(contactName, screenLook(), step.hidesTexts);
    if (read.genericUserIcon.on()) contact = makeScreenContactInitialsImage(contactInitials(genericContactPictureText), currentMetrics<ScreenMetrics>().scale, step.screenLook.kit());
    if (const auto custom = read.customIcon.as<ImageFileSetting>())
        if (const QImage loaded = custom->loadImage(); !loaded.isNull()) contact = ui::Image(loaded);
    avatarView->setImage(look(contact));
    nameLabel->setText(contactName);
    nameLabel->setTextColor(calibrated(ui::Color::whiteColor()));
    editLabel->setText(language().edit());

    const bool mail = !email.isEmpty();
    // The last shortcut is the mail button. Here the e-mail address alone decides, with or without
    // a phone number.
    shortcutButtons.back()->isEnabled = mail;
    shortcutButtons.back()->glyphView->setAlpha(mail ? 1 : dimmedGlyphAlpha);
    // The table asks for rows while it lays out, so it learns the new ones first.
    fields = fieldsFor(phoneNumber, useFaceTime, email, mapHeader, mapAddress, language());
    tableView->reloadData();
    // Clears what an earlier step may have left by scrolling. It comes before the layout below,
    // because cells built there take their colour from isDimmed.
    applyDimmed(false, false);
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void ContactCard27MainViewController::applyDimmed(bool dimmed, bool animated) {
    // Set before any view changes, so a row that scrolls in during the animation is already built
    // in the new colour.
    isDimmed = dimmed;
    const auto apply = foundation::guard(weakCard(), [dimmed](ContactCard27MainViewController& card) {
        card.dimView->setAlpha(dimmed ? dimmedBackdropAlpha : 0);
        // Rows off screen need no change here, as cellForRow colours each new panel from isDimmed.
        for (const auto& cell : card.tableView->visibleCells())
            if (const auto panel = panelOf(*cell)) panel->setBackgroundColor(panelColor(dimmed));
    });
    if (!animated) {
        // A fade still running would go on over the new value, so it is removed before the alpha
        // is set.
        dimView->layer()->removeAllAnimations();
        apply();
        return;
    }
    // Starting from the current state lets a quick scroll back turn the fade around halfway
    // without a jump.
    ui::View::animate(dimmingDuration, 0, ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionCurveEaseOut, apply);
}

void ContactCard27MainViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // Offset plus top inset is the distance scrolled from rest, 0 at the top whatever the bar's
    // height. Acting on a change alone keeps each scroll event from restarting the animation.
    const bool dimmed = scrollView.contentOffset().y + scrollView.adjustedContentInset().top > dimmingOffset;
    if (dimmed != isDimmed) applyDimmed(dimmed, true);
}

std::optional<double> ContactCard27MainViewController::heightForRow(ui::TableView&, const ui::IndexPath& indexPath) {
    using Kind = Field::Kind;
    const auto row = static_cast<std::size_t>(indexPath.row());
    // A row outside the list gets no height of its own, which leaves the choice to the table.
    if (row >= fields.size()) return std::nullopt;
    const Field& field = fields[row];
    switch (field.kind) {
    case Kind::faceTime: return panelRowHeight + panelGap;
    case Kind::notes: return notesHeight + panelGap;
    // One row holds the whole panel, so two actions give 2 * 52 + 6 = 110 points.
    case Kind::actions: return panelRowHeight * static_cast<double>(field.actions.size()) + panelGap;
    case Kind::phone:
    case Kind::email:
    case Kind::address: {
        const QString value = field.kind == Kind::phone ? phoneNumber : field.kind == Kind::email ? email : mapAddress;
        // One line of text gives 29.33 + 21.83 + 19 + 6, about 76.2 points. A line break in the
        // value adds another 21.83, so two lines make 98.
        return 88.0 / 3 + 131.0 / 6 * static_cast<double>(value.count(u'\n') + 1) + 19 + panelGap;
    }
    }
    return std::nullopt;
}

std::shared_ptr<ui::TableViewCell> ContactCard27MainViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    using Kind = Field::Kind;
    // at() throws for a row outside the list, so fields must be replaced before the table is
    // reloaded and not in between.
    const Field& field = fields.at(static_cast<std::size_t>(indexPath.row()));
    // Indexed by the number of the field's kind, so the order here has to follow the order in
    // which Kind is declared.
    static const char* const identifiers[] = {"Actions", "Field", "FaceTime", "Field", "Field", "Notes"};
    // A new cell is made for each request, so nothing from an earlier row has to be reset.
    auto cell = ui::make<ui::TableViewCell>(ui::TableViewCellStyle::Default, QString::fromLatin1(identifiers[static_cast<int>(field.kind)]));
    cell->setBackgroundColor(ui::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    const double width = table.bounds().size.width;
    // The gap is taken off the panel and not the row, which leaves 6 clear points under each
    // panel.
    const double height = heightForRow(table, indexPath).value_or(panelRowHeight) - panelGap;
    auto panel = ui::make<ui::View>();
    panel->setFrame({panelInset, 0, width - 2 * panelInset, height});
    panel->setBackgroundColor(panelColor(isDimmed));
    panel->layer()->setCornerCurve(ui::CornerCurve::Circular);
    panel->layer()->setCornerRadius(panelRadius);
    const auto& content = cell->contentView();
    // Must be the first view added, because panelOf finds the panel by that position when the card
    // dims.
    content->addSubview(panel);
    const double left = panelInset + textInset;
    const double textWidth = width - 2 * panelInset - 2 * textInset;
    const auto add = [&](const std::shared_ptr<ui::View>& view) { content->addSubview(view); };
    switch (field.kind) {
    case Kind::phone:
    case Kind::email:
    case Kind::address: {
        struct Look {
            const char* icon;
            double trailing, centreY;
        };
        const Look kinds[] = {{"icon_contact_card_phone_os27", -62.0 / 3, 1.0 / 3}, {"icon_contact_card_email_os27", -64.0 / 3, 1.0 / 3},
                              {"icon_contact_card_address_os27", -61.0 / 3, 5.0 / 6}};
        // Picks icon, title and value together, so the three lists must keep the order phone,
        // e-mail, address.
        const int which = field.kind == Kind::phone ? 0 : field.kind == Kind::email ? 1 : 2;
        const QString title = which == 0 ? phoneHeader : which == 1 ? emailHeader : mapHeader;
        const QString value = which == 0 ? phoneNumber : which == 1 ? email : mapAddress;
        auto icon = imageView(look(picture(QString::fromLatin1(kinds[which].icon))));
        const ui::Size size = icon->image().size();
        // The trailing value is negative and counts from the panel's right edge, so the phone icon
        // ends 20.67 points inside it.
        icon->setFrame({panel->frame().maxX() + kinds[which].trailing - size.width, height / 2 + kinds[which].centreY - size.height / 2, size.width,
                        size.height});
        auto titleLabel = whiteLabel(15);
        titleLabel->setText(title);
        placeByBaseline(*titleLabel, left, 0, 88.0 / 3, icon->frame().minX() - 8 - left);
        auto valueLabel = whiteLabel(17);
        valueLabel->setNumberOfLines(0);
        valueLabel->setText(value);
        // The value's first baseline is 20 points below the title's. Both labels stop 8 points
        // before the icon.
        placeByBaseline(*valueLabel, left, 0, 88.0 / 3 + 20, icon->frame().minX() - 8 - left);
        add(titleLabel);
        add(valueLabel);
        add(icon);
        break;
    }
    case Kind::faceTime: {
        auto title = whiteLabel(17);
        title->setText(language().faceTime());
        placeByBaseline(*title, left, 0, firstBaseline, textWidth);
        add(title);
        // The icons are placed from the right, so the call icon, first in the list, is the
        // outermost and the video icon stands 16 points to its left.
        double right = panel->frame().maxX() - textInset;
        for (const char* glyph : {"icon_contact_card_facetime_call", "icon_contact_card_facetime_video"}) {
            auto icon = imageView(look(picture(QString::fromLatin1(glyph))));
            const ui::Size size = icon->image().size();
            icon->setFrame({right - size.width, (height - size.height) / 2, size.width, size.height});
            right -= size.width + 16;
            add(icon);
        }
        break;
    }
    case Kind::notes: {
        auto title = whiteLabel(15);
        title->setText(language().notes());
        placeByBaseline(*title, left, 0, 88.0 / 3, textWidth);
        add(title);
        break;
    }
    case Kind::actions: {
        const ui::Image divider = look(picture(QStringLiteral("contact_card_divider_os27")));
        for (int i = 0; i < field.actions.size(); ++i) {
            auto text = whiteLabel(17);
            text->setText(field.actions[i]);
            // Each line has a 52 point band of its own, so the second text's baseline is at 52 +
            // 32.83 = 84.83.
            placeByBaseline(*text, left, panelRowHeight * i, firstBaseline, textWidth);
            add(text);
            // Lines go between actions, so a panel with one action has none.
            if (i == 0) continue;
            auto line = imageView(divider);
            // Narrower phones end the line at the panel's edge.
            line->setFrame({left, panelRowHeight * i - 1.0 / 3, std::min(1040.0 / 3, panel->frame().maxX() - left), 1});
            add(line);
        }
        break;
    }
    }
    return cell;
}

}  // namespace velkaro
