/*
 * Shows a contact as a list scrolling over a fixed round picture, with the name and four round
 * buttons in the list's header and blurred plates behind its sections. viewDidLoad builds the
 * views once, and setupContent fills them for a step, sizes the header and returns list and blur
 * to their starting state. Scrolling merely records the blur radius wanted; a display link renders
 * it later from an unblurred base image. The plates live in sectionBlurViews, keyed by section,
 * and are created as rows or section edges appear and realigned on scrolling and layout. Button
 * and FaceTime icon taps end the step.
 */
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString initialsBackground = QStringLiteral("icon_background_initial_contact_card_os26");
constexpr double pictureSide = 180, pictureTop = 72;
// The section plates use all three values; the plates inside the round buttons share the blur
// radius and the alpha but take their rounding from the button's height.
constexpr double plateRadius = 26, plateBlurRadius = 10, plateMaterialAlpha = 0.2;
constexpr double dimmedAlpha = 0.25;
constexpr double rowInset = 16;
const ui::Color separatorColor = ui::Color::white(1, 0.5);

std::shared_ptr<ui::Label> label(const ui::Font& font, const ui::Color& colour) {
    auto made = ui::make<ui::Label>();
    made->setFont(font);
    made->setTextColor(colour);
    return made;
}

// Makes a view tappable. The state check keeps the action from running for other states the
// recognizer may report.
void onTap(const std::shared_ptr<ui::View>& view, std::function<void(ui::GestureRecognizer&)> action) {
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([action = std::move(action)](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() == ui::GestureRecognizerState::Recognized) action(recognizer);
    }));
}

// Builds a new cell on every call and asks the table for no used one, so callers can add subviews
// without clearing earlier ones. Without a selection style a tapped row shows no highlight.
std::shared_ptr<ui::TableViewCell> cell(const QString& identifier) {
    auto made = ui::make<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
    made->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    return made;
}

// The reuse identifier of a data row's cell.
QString cellIdentifier(ContactCard26Rows::DataRow row) {
    using Row = ContactCard26Rows::DataRow;
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added row. FaceTime leaves the switch to share the plain identifier that faceTimeCell, the
    // photo row and the action rows use.
    switch (row) {
    case Row::phone: return QStringLiteral("PhoneCell");
    case Row::email: return QStringLiteral("EmailCell");
    case Row::notes: return QStringLiteral("NoteCell");
    case Row::address: return QStringLiteral("MapCell");
    case Row::faceTime: break;
    }
    return QStringLiteral("Cell");
}

// A caption over a value; the value wraps in the notes and address rows, and the address's stands out.
std::shared_ptr<ui::TableViewCell> captionCell(ContactCard26Rows::DataRow row, const QString& caption, const QString& value,
                                               const std::optional<ui::Image>& thumbnail, double width, double height) {
    auto made = cell(cellIdentifier(row));
    auto header = label(ui::Font::systemFont(15), ui::Color::whiteColor());
    header->setText(caption);
    header->setFrame({rowInset, 14, width - 2 * rowInset, 20});
    auto main = label(ui::Font::systemFont(17), ui::Color::whiteColor().withAlpha(thumbnail || row == ContactCard26Rows::DataRow::address ? 1 : 0.75));
    main->setText(value);
    main->setNumberOfLines(0);
    // A thumbnail costs the text 96 points: 80 for the image and a gap of 16. In a row 368 wide
    // the text runs from 16 to 256 and the image from 272 to 352.
    const double textWidth = width - 2 * rowInset - (thumbnail ? 96 : 0);
    // The value starts at 34 and keeps 14 free below, hence the 48. In a row 72 high it gets at
    // most 24 points, and a longer text is held to that height instead of running out of the row.
    main->setFrame({rowInset, 34, textWidth, std::min(height - 48, main->sizeThatFits({textWidth, height}).height)});
    made->addSubview(header);
    made->addSubview(main);
    if (thumbnail) {
        auto map = ui::make<ui::ImageView>();
        map->setImage(*thumbnail);
        map->setContentMode(ui::ContentMode::ScaleAspectFill);
        map->setClipsToBounds(true);
        map->layer()->setCornerRadius(10);
        map->setFrame({width - rowInset - 80, (height - 80) / 2, 80, 80});
        made->addSubview(map);
    }
    return made;
}

}  // namespace

// Maps the scroll offset to a radius in a straight line: 0 up to an offset of -62, the maximum
// from 400 on. At 169 it is (169 + 62) / 462 = 0.5, half the maximum. The clamps keep pulls past
// the top and long scrolls within that range.
double ContactCard26MainViewController::blurRadiusForOffset(double offsetY) {
    const double u = (offsetY + 62) / 462;
    if (u > 1) return maximumBlurRadius;
    if (u <= 0) return 0;
    return maximumBlurRadius * u;
}

// Reduced first: at these radii the copy is a soft wash, and the link asks for it while the list moves.
QImage ContactCard26MainViewController::blurredCopy(const QImage& copy, double radius) { return imaging::fastBlur(copy, radius); }

// The plate must be the first subview: it then lies behind the glyph, and layoutSubviews finds it
// by that position. It ignores touches so that they reach the button.
std::shared_ptr<ContactCard26MainViewController::Button> ContactCard26MainViewController::Button::make(const ui::Image& glyph) {
    auto button = ui::make<Button>();
    auto plate = ui::make<CustomBlurEffectView>(plateBlurRadius, std::nullopt, 0.8);
    plate->setMaterialAlpha(plateMaterialAlpha);
    plate->applyMaterialAlpha();
    plate->setUserInteractionEnabled(false);
    plate->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    button->addSubview(plate);
    button->imageView = ui::make<ui::ImageView>();
    button->imageView->setImage(glyph);
    button->imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    button->addSubview(button->imageView);
    button->setClipsToBounds(true);
    // The button owns its recognizer, which owns this closure, so the closure takes a weak
    // pointer; a strong one would make the button keep itself alive.
    onTap(button, foundation::guard(std::weak_ptr<Button>(button), [](Button& tapped, ui::GestureRecognizer&) { tapped.tapped(); }));
    return button;
}

// 28-point glyph with 20 around it: a 68-point circle.
void ContactCard26MainViewController::Button::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    subviews().front()->setFrame(bounds);
    imageView->setFrame({(bounds.size.width - 28) / 2, (bounds.size.height - 28) / 2, 28, 28});
    // Half the height gives a circle as long as the button is square: 34 for a side of 68.
    layer()->setCornerRadius(bounds.size.height / 2);
}

// The card must already be owned by a shared pointer when this is called, so it can't be used from
// the constructor. Callbacks stored in the card's own views take this weak pointer, since a strong
// one would form an ownership cycle.
std::weak_ptr<ContactCard26MainViewController> ContactCard26MainViewController::weakCard() {
    return std::static_pointer_cast<ContactCard26MainViewController>(shared_from_this());
}

// Worked out afresh from the current fields on each call, so there is no stored copy to keep in
// step. After a change to one of these fields the table still needs a reload to show the same
// rows.
ContactCard26Rows ContactCard26MainViewController::rows() const {
    return ContactCard26Rows::of({phoneNumber, email, mapHeader, mapAddress, useFaceTime, mapImage.has_value()});
}

std::shared_ptr<ui::View> ContactCard26MainViewController::makeButtonRow() {
    auto row = ui::make<ui::View>();
    const auto weak = weakCard();
    const auto make = [&](const char* asset) {
        auto button = Button::make(look(picture(QString::fromLatin1(asset))));
        button->didTap = foundation::guard(weak, [](ContactCard26MainViewController& card) { card.endStep(); });
        return button;
    };
    // The mail button is kept in a member because setupContent enables or dims it for each
    // contact. It is made first but added last, and layoutHeaderContents places the buttons from
    // left to right in the order they were added.
    emailButton = make("button_contact_card_mail");
    for (const auto& button : {make("button_contact_card_message"), make("button_contact_card_call"), make("button_contact_card_video"), emailButton})
        row->addSubview(button);
    return row;
}

void ContactCard26MainViewController::viewDidLoad() {
    ContactCardContent::viewDidLoad();
    const auto& root = view();
    backgroundView_ = ui::make<ui::ImageView>();
    backgroundView_->setImage(picture(QStringLiteral("image_contact_card_background_os26")));
    backgroundView_->setAlpha(0.8);
    backgroundView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    backgroundView_->setClipsToBounds(true);
    root->addSubview(backgroundView_);

    headerView = ui::make<ui::View>();
    // If the named font can't be had, the system's bold font of the same size takes over, so the
    // label has a usable font either way.
    headerNameLabel = label(ui::Font::named(contact_picture::roundedFamily + QStringLiteral(" Bold"), 40).value_or(ui::Font::boldSystemFont(40)),
                            ui::Color::whiteColor());
    headerNameLabel->setTextAlignment(ui::TextAlignment::Center);
    headerNameLabel->setNumberOfLines(0);
    headerImageView = ui::make<ui::ImageView>();
    headerImageView->setClipsToBounds(true);
    headerView->addSubview(headerNameLabel);
    headerView->addSubview(headerImageView);
    buttonRow_ = makeButtonRow();
    headerView->addSubview(buttonRow_);

    headerImageView2 = ui::make<ui::ImageView>();
    blurredHeaderImageView = ui::make<ui::ImageView>();
    // Both pictures are children of the root view and not of the header, so they stay put while
    // the list scrolls. They are added before the table and therefore lie beneath it, the sharp
    // one above the blurred one.
    for (const auto& image : {blurredHeaderImageView, headerImageView2}) {
        image->setContentMode(ui::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        image->layer()->setCornerRadius(pictureSide / 2);
        root->addSubview(image);
    }
    blurredHeaderImageView->setAlpha(0);

    tableView = ui::make<ui::TableView>(ui::Rect{}, ui::TableViewStyle::InsetGrouped);
    // The table covers the whole view above the background and the pictures, so its own background
    // has to be clear for them to show through.
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->setTableHeaderView(headerView);
    tableView->setSectionHeaderHeight(sectionSpacing);
    tableView->setSectionFooterHeight(sectionSpacing);
    root->addSubview(tableView);
    const auto self = std::static_pointer_cast<ContactCard26MainViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    selectRowsOnTap(tableView);

    topToolBarView = ui::make<ui::View>();
    backButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    backButton->setImage(ui::Symbol::image(QStringLiteral("chevron.left"), {.pointSize = 17, .weight = ui::FontWeight::Semibold}), ui::ControlStateNormal);
    backButton->setTintColor(ui::Color::black());
    editButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    editButton->setTitle(language().edit(), ui::ControlStateNormal);
    editButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    // Glass and the soft edge under the bar need a system that draws them; older ones keep the plain buttons.
    if (metrics().systemDrawsGlass) {
        for (const auto& button : {backButton, editButton}) button->setConfiguration(ui::ButtonConfiguration::glass());
        tableView->setTopEdgeEffectStyle(ui::ScrollEdgeEffectStyle::Soft);
        tableView->setTopEdgeEffectHidden(false);
    }
    topToolBarView->addSubview(backButton);
    topToolBarView->addSubview(editButton);
    root->addSubview(topToolBarView);
    startDisplayLink();
}

// The link holds the card weakly, so a card nobody keeps is freed and its link stops with it.
void ContactCard26MainViewController::startDisplayLink() {
    // Both viewDidLoad and viewWillAppear call this, so a link that is still valid is kept; a
    // second one would do the same work twice. After viewDidDisappear has invalidated the link, a
    // new one is created here.
    if (displayLink && displayLink->isValid()) return;
    const auto weak = weakCard();
    displayLink = ui::DisplayLink::create(
        weak, foundation::guard(weak, [](ContactCard26MainViewController& card, ui::DisplayLink&) { card.applyPendingBlurIfNeeded(); }));
    displayLink->setPreferredFramesPerSecond(static_cast<int>(blurFramesPerSecond));
    displayLink->start();
}

void ContactCard26MainViewController::viewDidLayoutSubviews() {
    ContactCardContent::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const double width = bounds.size.width;
    const double safeTop = view()->safeAreaInsets().top;
    backgroundView_->setFrame(bounds);
    tableView->setFrame(bounds);
    // Centred across and hung from the safe area: with a width of 400 and a safe top of 60, the
    // picture stands at x 110 and y 132. The sharp and the blurred view share this frame so that
    // swapping them moves nothing.
    const ui::Rect picture{(width - pictureSide) / 2, safeTop + pictureTop, pictureSide, pictureSide};
    headerImageView2->setFrame(picture);
    blurredHeaderImageView->setFrame(picture);
    topToolBarView->setFrame({0, 0, width, 100});
    const double buttonTop = safeTop + metrics().buttonTopInset;
    backButton->setFrame({12, buttonTop, 44, 44});
    // The title gets 24 points of room around it and the button is at least 44 wide: a title of 40
    // gives 64, one of 10 gives 44. The right edge stays 12 from the side, so a longer title grows
    // to the left.
    const double editWidth = std::max(44.0, editButton->sizeThatFits({width, 44}).width + 24);
    editButton->setFrame({width - 12 - editWidth, buttonTop, editWidth, 44});
    layoutHeaderContents();
    layoutSectionBackgrounds();
}

// The buttons 16 above the header's bottom, the name 20 above them, the reserved square 8 above that.
void ContactCard26MainViewController::layoutHeaderContents() {
    const double width = headerView->bounds().size.width;
    const double bottom = headerView->bounds().size.height;
    constexpr double button = 68, spacing = 12;
    const double rowWidth = 4 * button + 3 * spacing;
    buttonRow_->setFrame({(width - rowWidth) / 2, bottom - 16 - button, rowWidth, button});
    // With a step of 80 the four buttons start at 0, 80, 160 and 240, and the last one ends at
    // 308, which is rowWidth. A fifth button would need rowWidth changed as well.
    for (std::size_t i = 0; i < buttonRow_->subviews().size(); ++i)
        buttonRow_->subviews()[i]->setFrame({static_cast<double>(i) * (button + spacing), 0, button, button});
    const double labelWidth = width - 40;
    // This measures with the same width and height limit as setupContent does. If the two
    // differed, the header's height would no longer fit the name as it wraps here.
    const double labelHeight = headerNameLabel->sizeThatFits({labelWidth, 1000}).height;
    headerNameLabel->setFrame({20, buttonRow_->frame().origin.y - 20 - labelHeight, labelWidth, labelHeight});
    headerImageView->setFrame({(width - headerImageSize) / 2, headerNameLabel->frame().origin.y - 8 - headerImageSize, headerImageSize, headerImageSize});
    headerImageView->layer()->setCornerRadius(headerImageSize / 2);
}

void ContactCard26MainViewController::viewWillAppear(bool animated) {
    ContactCardContent::viewWillAppear(animated);
    startDisplayLink();
    // Even with a delay of 0 the scroll is queued and runs after this method has returned, so it
    // reads the insets as they stand then. The weak pointer lets the card go before that.
    foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(weakCard(), [](ContactCard26MainViewController& card) {
        card.scrollToTop();
    }), lifetime());
}

// Nothing to blur off screen: the link runs again when the card comes back.
void ContactCard26MainViewController::viewDidDisappear(bool animated) {
    ContactCardContent::viewDidDisappear(animated);
    if (displayLink) displayLink->invalidate();
}

// The resting offset is the negative of the top inset. With an inset of 62 that is -62, the offset
// at which blurRadiusForOffset still gives 0.
void ContactCard26MainViewController::scrollToTop() { tableView->setContentOffset({0, -tableView->adjustedContentInset().top}); }

void ContactCard26MainViewController::setupContent(const ContactCardStep& step) {
    // The labels, pictures and table used below are created in viewDidLoad, so the view must be
    // loaded before anything is filled in.
    loadViewIfNeeded();
    view()->setBackgroundColor(ui::Color::whiteColor());
    tableView->setBackgroundColor(calibrated(ui::Color::clear()));
    const ContactCardPictureRequest picture = readContactCardSettings(step.settings, *this);
    // heightForRow counts the line breaks in this text, so one left at the end would add 22 points
    // for an empty line.
    mapAddress = mapAddress.trimmed();
    // userIcon is the large picture and userIcon2 the small one in the photo row. The three checks
    // are not exclusive and the later one wins: a custom picture replaces a generic one, which
    // replaces the initials. Initials are drawn separately for the two sizes; the other kinds
    // share one image.
    if (picture.nameInitials) {
        userIcon2 = look(makeScreenContactInitialsImage(*picture.nameInitials, currentMetrics<ScreenMetrics>().scale, step.screenLook.kit()));
        userIcon = look(makeContactInitialsImage(initialsBackground, ui::Font::systemFont(190, ui::FontWeight::Medium), *picture.nameInitials, 10, step.screenLook.kit()));
    }
    if (picture.generic) userIcon = userIcon2 = look(makeScreenContactInitialsImage(contactInitials(genericContactPictureText), currentMetrics<ScreenMetrics>().scale, step.screenLook.kit()));
    if (picture.custom) userIcon = userIcon2 = ui::Image(*picture.custom);
    headerImageSize = 240;
    headerNameLabel->setText(contactName);
    headerNameLabel->setTextColor(calibrated(ui::Color::whiteColor()));
    headerImageView2->setImage(userIcon.value_or(ui::Image()));
    const double width = view()->bounds().size.width;
    const double labelHeight = headerNameLabel->sizeThatFits({width - 40, 1000}).height;
    // The 372 points beside the name are 20 above the reserved square, 240 for it, 8 to the name,
    // 20 to the buttons, 68 for them and 16 below. A name 48 high gives 420. Since
    // layoutHeaderContents works upwards from the bottom, the square's top stays at 20 however
    // many lines the name takes.
    headerHeight = labelHeight + 420 - 48;
    headerView->setFrame({0, 0, width, headerHeight});
    tableView->setTableHeaderView(headerView);
    layoutHeaderContents();
    tableView->setContentInset({});
    // The top of the list lies under the safe area: an offset of 0 would slide the name under the
    // fixed picture while a later cue plays on the screen already shown.
    scrollToTop();

    if (userIcon) {
        // The blur works on this small copy, which costs less than the full picture. It stays
        // unblurred, so every radius is applied to the original and not on top of an earlier blur.
        blurredHeaderBaseImage = resizedToScreenScale(*userIcon, blurredCopySide, blurredCopySide);
    } else {
        blurredHeaderBaseImage.reset();
    }
    // No offset gives a radius of -1, so the link's next tick finds a difference from 0 and
    // renders the new picture; otherwise a copy made for the last contact could count as current.
    // This block follows scrollToTop because a scroll reported by that call would swap the two
    // pictures again.
    lastAppliedRadius = -1;
    pendingBlurRadius = 0;
    blurredHeaderImageView->setImage(userIcon.value_or(ui::Image()));
    blurredHeaderImageView->setAlpha(0);
    // The list starts at the top again, where no scroll brings the sharp picture back by itself.
    headerImageView2->setAlpha(1);

    // The button follows the list's own row rules instead of testing the address itself, so it is
    // dimmed whenever the list has no e-mail row.
    const bool mail = rows().email != -1;
    emailButton->isEnabled = mail;
    emailButton->imageView->setAlpha(mail ? 1 : dimmedAlpha);
    // The reload comes last, since the cells and row heights read the fields and pictures set
    // above.
    tableView->reloadData();
}

// Runs on each tick of the display link. Several scroll reports between two ticks cost a single
// blur, for the latest radius, and a list at rest costs none.
void ContactCard26MainViewController::applyPendingBlurIfNeeded() {
    if (pendingBlurRadius == lastAppliedRadius || !blurredHeaderBaseImage) return;
    const QImage blurred = blurredCopy(blurredHeaderBaseImage->pixels(), pendingBlurRadius);
    // A failed blur leaves lastAppliedRadius as it was, so the next tick tries again while the
    // picture shown stays.
    if (blurred.isNull()) return;
    // Scale and orientation are carried over from the base image, since the bare pixels don't hold
    // them and the picture could otherwise appear turned or at another size.
    blurredHeaderImageView->setImage(ui::Image(blurred, blurredHeaderBaseImage->scale(), blurredHeaderBaseImage->orientation()));
    lastAppliedRadius = pendingBlurRadius;
}

void ContactCard26MainViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    layoutSectionBackgrounds();
    const double y = scrollView.contentOffset().y;
    ui::Rect frame{0, -headerHeight, tableView->bounds().size.width, headerHeight};
    // Pulled past the top, the header grows to fill the gap: with a height of 420 and an offset of
    // -450 it becomes 450 high. At any offset from -420 upwards it keeps 420.
    if (y < -headerHeight) frame = {0, y, frame.size.width, -y};
    ui::View::performWithoutAnimation([&] {
        // The table puts its header back at the top of its content as it lays out: only a new height
        // (a pull past the top) reaches it, and setting the same one would only mark it changed.
        if (headerView->frame().size != frame.size) headerView->setFrame(frame);
        headerView->layer()->removeAllAnimations();
        tableView->layoutIfNeeded();
    });
    // Scroll reports can come faster than a blur is worth rendering, so just the target is stored
    // here and applyPendingBlurIfNeeded does the work.
    pendingBlurRadius = blurRadiusForOffset(y);
    // Any reported scroll switches to the blurred view, even where the radius is 0; setupContent
    // brings the sharp picture back for the next step.
    blurredHeaderImageView->setAlpha(1);
    headerImageView2->setAlpha(0);
}

// Does nothing for a section that already has a plate, so callers can ask freely. A new plate has
// no frame yet, so a call to layoutSectionBackgrounds has to follow.
void ContactCard26MainViewController::ensureSectionBackground(int section) {
    if (sectionBlurViews.contains(section)) return;
    auto plate = ui::make<CustomBlurEffectView>(plateBlurRadius, ui::Color::black(), 1.0);
    plate->setClipsToBounds(true);
    plate->layer()->setCornerCurve(ui::CornerCurve::Continuous);
    plate->layer()->setCornerRadius(plateRadius);
    plate->setBlurRadius(plateBlurRadius);
    plate->rebuildBlurEffect();
    plate->setMaterialAlpha(plateMaterialAlpha);
    plate->applyMaterialAlpha();
    plate->setUserInteractionEnabled(false);
    sectionBlurViews.emplace(section, plate);
    tableView->insertSubview(plate, 0);
}

void ContactCard26MainViewController::removeSectionBackgroundIfOffscreen(int section) {
    const auto found = sectionBlurViews.find(section);
    // A reload tells of the old sections' edges leaving; a section gone with it keeps its plate until
    // it shows again or is found off screen.
    if (found == sectionBlurViews.end() || section >= tableView->numberOfSections()) return;
    // The bounds already sit at the scroll offset.
    if (tableView->rectForSection(section).intersects(tableView->bounds())) return;
    // The plate has to leave both the table and the map. If its entry stayed,
    // ensureSectionBackground would take the plate as present and the section would come back
    // without one.
    found->second->removeFromSuperview();
    sectionBlurViews.erase(found);
}

std::shared_ptr<ui::View> ContactCard26MainViewController::clearSectionEdge() {
    auto edge = ui::make<ui::View>();
    edge->setBackgroundColor(ui::Color::clear());
    edge->setUserInteractionEnabled(false);
    return edge;
}

// The plate must exist before the layout, which goes through existing plates only. A section
// without rows has no cell to ask for its plate, so its edges can do so here.
void ContactCard26MainViewController::showSectionEdge(int section) {
    ensureSectionBackground(section);
    layoutSectionBackgrounds();
}

void ContactCard26MainViewController::layoutSectionBackgrounds() {
    const int sections = tableView->numberOfSections();
    for (const auto& [section, plate] : sectionBlurViews) {
        if (section >= sections) continue;
        const int count = tableView->numberOfRowsInSection(section);
        ui::Rect frame;
        if (count > 0) {
            // The first and last row together span the section: rows of 60, 72 and 72 starting at
            // 500 give a plate from 500 to 704.
            frame = tableView->rectForRow({section, 0}).united(tableView->rectForRow({section, count - 1}));
        } else {
            const ui::Rect header = tableView->rectForHeaderInSection(section), footer = tableView->rectForFooterInSection(section);
            if (header.isEmpty() && footer.isEmpty()) continue;
            // An empty header or footer is left out of the union so that its position can't
            // stretch the plate; with both empty there is nothing to cover and the plate keeps its
            // frame.
            frame = header.isEmpty() ? footer : footer.isEmpty() ? header : header.united(footer);
        }
        // A plate moves only with its section's rows; one left where it is stays unchanged for the renderer.
        if (plate->frame() != frame) {
            plate->setFrame(frame);
            plate->setNeedsLayout();
        }
        // Rows the table adds later must still lie above the plates; while they do, nothing is reordered.
        if (!platesLieBeneathTheRows()) tableView->sendSubviewToBack(plate);
    }
}

// Goes through the table's subviews from back to front and fails on the first plate found after
// any other view. Plate, plate, row passes; plate, row, plate does not. Every view that isn't a
// plate counts as a row here, and a table without plates passes.
bool ContactCard26MainViewController::platesLieBeneathTheRows() const {
    bool rowSeen = false;
    for (const auto& view : tableView->subviews()) {
        const bool plate = std::any_of(sectionBlurViews.begin(), sectionBlurViews.end(), [&](const auto& entry) { return entry.second == view; });
        if (plate && rowSeen) return false;
        rowSeen = rowSeen || !plate;
    }
    return true;
}

void ContactCard26MainViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) {
    // The cell has to be clear, as the section's plate lies behind it and serves as its
    // background.
    cell.setBackgroundColor(calibrated(ui::Color::clear()));
    cell.setSeparatorColor(separatorColor);
    ensureSectionBackground(indexPath.section);
    layoutSectionBackgrounds();
}

void ContactCard26MainViewController::didEndDisplayingCell(ui::TableView&, ui::TableViewCell&, const ui::IndexPath& indexPath) {
    // A row that leaves may have neighbours still on screen, so the plate is kept and realigned;
    // removal is up to removeSectionBackgroundIfOffscreen.
    ensureSectionBackground(indexPath.section);
    layoutSectionBackgrounds();
}

std::optional<double> ContactCard26MainViewController::heightForRow(ui::TableView&, const ui::IndexPath& indexPath) {
    using Row = ContactCard26Rows::DataRow;
    if (indexPath.section == ContactCard26Rows::photoSection) return 72;
    if (indexPath.section != ContactCard26Rows::dataSection) return 44;
    switch (rows().dataRowAt(indexPath.row())) {
    case Row::faceTime: return 60;
    case Row::phone:
    case Row::email: return 72;
    case Row::notes: return 100;
    // The address needs 48 points around its text and 22 for each written line: three lines give
    // 114, while one or two fall below the minimum of 104. Lines that arise from wrapping are not
    // counted, and captionCell holds the text to the height found here.
    case Row::address: return std::max(104.0, 48 + 22.0 * (mapAddress.count(u'\n') + 1));
    }
    return 44;
}

std::shared_ptr<ui::TableViewCell> ContactCard26MainViewController::faceTimeCell(double width) {
    auto made = cell(QStringLiteral("Cell"));
    auto text = label(ui::Font::systemFont(17), ui::Color::whiteColor());
    text->setText(language().faceTime());
    // The 60 here and in the icons' placing must match the height heightForRow gives this row.
    text->setFrame({rowInset, 0, width - 2 * rowInset, 60});
    made->addSubview(text);
    // The icons are placed from the right edge inwards, 16 apart. In a row 368 wide with icons 30
    // wide, the call icon starts at 322 and the video icon, left of it, at 276.
    double right = width - rowInset;
    std::vector<std::shared_ptr<ui::ImageView>> icons;
    for (const char* asset : {"icon_contact_card_facetime_call", "icon_contact_card_facetime_video"}) {
        auto icon = ui::make<ui::ImageView>();
        icon->setImage(look(picture(QString::fromLatin1(asset))));
        const ui::Size size = icon->image().size();
        icon->setFrame({right - size.width, (60 - size.height) / 2, size.width, size.height});
        right -= size.width + 16;
        made->addSubview(icon);
        icons.push_back(icon);
    }
    // Only the two icons are live; the rest of the row ends the step as any row does, by selection.
    onTap(made, foundation::guard(weakCard(), [icons = std::vector<std::weak_ptr<ui::ImageView>>(icons.begin(), icons.end())](
                                                  ContactCard26MainViewController& card, ui::GestureRecognizer& recognizer) {
              // The tap's own view is the row it was added to.
              const auto row = recognizer.view();
              if (!row) return;
              // The icons are direct subviews of the row, so their frames and this point share the
              // row's coordinates. If they moved into another container, the point would have to
              // be taken in that one.
              const ui::Point at = recognizer.location(row.get());
              for (const auto& icon : icons)
                  if (foundation::liveAnd(icon, [&](const ui::ImageView& shown) { return shown.frame().contains(at); }))
                      return card.endStep();
          }));
    return made;
}

std::shared_ptr<ui::TableViewCell> ContactCard26MainViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    using Row = ContactCard26Rows::DataRow;
    // The width comes from the row's own rectangle, since rows of an inset grouped table are
    // narrower than the table.
    const double width = table.rectForRow(indexPath).size.width;
    const double height = heightForRow(table, indexPath).value_or(44);
    const int section = indexPath.section;
    if (section == ContactCard26Rows::photoSection) {
        auto made = cell(QStringLiteral("Cell"));
        auto icon = ui::make<ui::ImageView>();
        icon->setImage(userIcon2.value_or(ui::Image()));
        icon->setContentMode(ui::ContentMode::ScaleAspectFill);
        icon->setClipsToBounds(true);
        icon->layer()->setCornerRadius(20);
        icon->setFrame({rowInset, (height - 40) / 2, 40, 40});
        auto text = label(ui::Font::systemFont(17), ui::Color::whiteColor());
        text->setText(language().contactPhotoAndPoster());
        // The text gives up 48 points to the icon and its gap and 20 to the chevron: in a row 368
        // wide it runs from 64 to 332, and the chevron ends at 352.
        text->setFrame({rowInset + 48, 0, width - 2 * rowInset - 48 - 20, height});
        auto chevron = ui::make<ui::ImageView>();
        chevron->setImage(ui::Symbol::image(QStringLiteral("chevron.right")));
        chevron->setTintColor(ui::Color::whiteColor());
        const ui::Size mark = chevron->image().size();
        chevron->setFrame({width - rowInset - mark.width, (height - mark.height) / 2, mark.width, mark.height});
        for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(icon), std::static_pointer_cast<ui::View>(text),
                                                       std::static_pointer_cast<ui::View>(chevron)})
            made->contentView()->addSubview(piece);
        return made;
    }
    if (section == ContactCard26Rows::dataSection) {
        switch (rows().dataRowAt(indexPath.row())) {
        case Row::faceTime: return faceTimeCell(width);
        case Row::phone: return captionCell(Row::phone, phoneHeader, phoneNumber, std::nullopt, width, height);
        case Row::email: return captionCell(Row::email, emailHeader, email, std::nullopt, width, height);
        // The notes row has a caption and an empty value, so its 100 points are mostly blank.
        case Row::notes: return captionCell(Row::notes, language().notes(), QString(), std::nullopt, width, height);
        case Row::address: return captionCell(Row::address, mapHeader, mapAddress, mapImage, width, height);
        }
    }
    // Sections other than the photo and data sections end up here, and their text is looked up by
    // section and row.
    auto made = cell(QStringLiteral("Cell"));
    auto text = label(ui::Font::systemFont(17), ui::Color::whiteColor());
    text->setText(ContactCard26Rows::actionText(section, indexPath.row()));
    text->setFrame({rowInset, 0, width - 2 * rowInset, height});
    made->contentView()->addSubview(text);
    return made;
}

}  // namespace velkaro
