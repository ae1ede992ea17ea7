/*
 * Draws the classic contact card: a table of contact rows under a large gradient header, which
 * gives way to a compact one as the card scrolls. viewDidLoad builds the views once, and
 * setupContent then fills them for each step from the fields that persist between cues. The rows
 * are worked out from those fields by sections(), which the height, cell and tap methods rely on.
 * Scrolling goes through scrollViewDidScroll, which switches the compact header and has
 * placeHeaderForOffset move or stretch the large one. Taps on live parts end in endStep.
 */
#include "Velkaro/scenes/phone/card/contact_card_main_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/gradient_view.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const ui::Color gradientTop(0.75, 0.75, 0.75);
const ui::Color gradientBottom(0.63, 0.64, 0.69);
// The system grouped background of each mode.
const ui::Color groupedBackground(242 / 255.0, 242 / 255.0, 247 / 255.0);
const ui::Color darkGroupedBackground = ui::Color::black();
const ui::Color linkBlue(0, 122 / 255.0, 1);
const ui::Color warningRed(1, 59 / 255.0, 48 / 255.0);
constexpr double overlayHeight = 200;
constexpr double buttonRowHeight = 52;
constexpr double dimmedAlpha = 0.25;

// Makes a new view on each call, as a view can have only one parent and both headers need a
// gradient. The flexible mask lets it follow its header's size.
std::shared_ptr<GradientView2> headerGradient(const KitCalibration& calibration) {
    auto gradient = ui::make<GradientView2>();
    gradient->calibration = calibration;
    gradient->setTopColor(gradientTop);
    gradient->setBottomColor(gradientBottom);
    gradient->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    return gradient;
}

// Image views ignore touches by default, so interaction is turned on first. The action runs on the
// recognized state alone, once for each tap.
void onTap(const std::shared_ptr<ui::View>& view, std::function<void()> action) {
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([action = std::move(action)](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() == ui::GestureRecognizerState::Recognized) action();
    }));
}

std::shared_ptr<ui::Label> label(double size, const ui::Color& colour) {
    auto made = ui::make<ui::Label>();
    made->setFont(ui::Font::systemFont(size));
    made->setTextColor(colour);
    return made;
}

// The caption over the value of a phone, e-mail, notes or address row.
std::shared_ptr<ui::TableViewCell> captionCell(const QString& identifier, const QString& caption, const QString& value, const ui::Color& valueColour,
                                               const std::optional<ui::Image>& thumbnail, double width) {
    auto cell = ui::make<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
    auto header = label(14, ui::Color::black());
    header->setText(caption);
    header->setFrame({16, 8, width - 32, 18});
    auto main = label(17, valueColour);
    main->setText(value);
    // Zero means any number of lines, which a long address or number needs.
    main->setNumberOfLines(0);
    // A thumbnail takes 96 points from the text, 80 for the picture and 16 for the margin beside
    // it. In a row 358 wide the text gets 358 - 32 - 96 = 230 points, without a thumbnail 326.
    const double textWidth = width - 32 - (thumbnail ? 96 : 0);
    // The height is measured for the same width the label gets; another width would break the
    // lines elsewhere and cut the text off or leave a gap.
    main->setFrame({16, 28, textWidth, main->sizeThatFits({textWidth, 400}).height});
    cell->contentView()->addSubview(header);
    cell->contentView()->addSubview(main);
    if (thumbnail) {
        auto map = ui::make<ui::ImageView>();
        map->setImage(*thumbnail);
        map->setContentMode(ui::ContentMode::ScaleAspectFill);
        map->setClipsToBounds(true);
        map->layer()->setCornerRadius(4);
        map->setFrame({width - 96, 12, 80, 80});
        cell->contentView()->addSubview(map);
    }
    return cell;
}

}  // namespace

// Builds a control from a picture over a small title. The parts get their frames later in
// layoutSubviews, once the button has a width.
std::shared_ptr<ContactCardMainViewController::Button> ContactCardMainViewController::Button::make(const ui::Image& image, const QString& title) {
    auto button = ui::make<Button>();
    button->imageView = ui::make<ui::ImageView>();
    button->imageView->setImage(image);
    button->imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    button->titleLabel = ui::make<ui::Label>();
    button->titleLabel->setText(title);
    button->titleLabel->setFont(ui::Font::systemFont(11));
    button->titleLabel->setTextAlignment(ui::TextAlignment::Center);
    button->addSubview(button->imageView);
    button->addSubview(button->titleLabel);
    button->setBackgroundColor(ui::Color::black().withAlpha(0.25));
    button->layer()->setCornerRadius(12);
    button->setClipsToBounds(true);
    // The picture and the title let touches through, so that the whole button is one target.
    button->imageView->setUserInteractionEnabled(false);
    button->titleLabel->setUserInteractionEnabled(false);
    // The button comes from the sender and not from a capture, since a button that held a strong
    // pointer to itself in its own action would never be freed. The cast holds because the action
    // is attached to a Button only.
    button->addAction([](ui::Control& sender) { static_cast<Button&>(sender).tapped(); }, ui::ControlEventTouchUpInside);
    return button;
}

// The picture keeps its natural size, centred 8 points from the top, and the title follows 2
// points below it. A picture 22 high puts the title at 32 and its end at 46, inside the row's 52.
void ContactCardMainViewController::Button::layoutSubviews() {
    ui::Control::layoutSubviews();
    const double width = bounds().size.width;
    const ui::Size picture = imageView->image().size();
    imageView->setFrame({(width - picture.width) / 2, 8, picture.width, picture.height});
    titleLabel->setFrame({0, 8 + picture.height + 2, width, 14});
}

// Worked out afresh from the fields on every call and never stored. Whoever changes one of these
// fields must reload the table, or its rows no longer fit the section numbers.
ContactCardSections ContactCardMainViewController::sections() const {
    return ContactCardSections::of({phoneNumber, email, mapHeader, mapAddress, useFaceTime, mapImage.has_value()});
}

// Makes a whole row of five buttons. It is called once for each header, because the two rows exist
// side by side and a button can't stand in both.
std::shared_ptr<ui::View> ContactCardMainViewController::makeButtonRow() {
    auto row = ui::make<ui::View>();
    // The card owns these buttons through its views, so their actions hold it weakly.
    const auto weak = std::weak_ptr<ContactCardMainViewController>(std::static_pointer_cast<ContactCardMainViewController>(shared_from_this()));
    const auto make = [&](const char* asset, const char* title) {
        auto button = Button::make(picture(QString::fromLatin1(asset)), QString::fromLatin1(title));
        button->titleLabel->setTextColor(calibrated(ui::Color::whiteColor()));
        // The pay button is there to be seen.
        if (QString::fromLatin1(title) != QStringLiteral("pay"))
            button->didTap = foundation::guard(weak, [](ContactCardMainViewController& card) { card.endStep(); });
        return button;
    };
    auto mail = make("button_contact_card_mail", "mail");
    emailButton = mail;
    auto message = make("button_contact_card_message", "message");
    auto call = make("button_contact_card_call", "call");
    auto video = make("button_contact_card_video", "video");
    auto pay = make("button_contact_card_pay", "pay");
    // This order is the order on screen, since layoutButtonRow goes through the subviews from left
    // to right. The order in which the buttons are made above doesn't matter.
    for (const auto& button : {message, call, video, mail, pay}) row->addSubview(button);
    return row;
}

namespace {

// Five buttons of equal width, 8 apart, across the row.
void layoutButtonRow(ui::View& row, const ui::Rect& frame) {
    row.setFrame(frame);
    const auto& buttons = row.subviews();
    const double count = static_cast<double>(buttons.size());
    // The gaps are taken off first: a row 374 wide loses 4 * 8 = 32, and each of the five buttons
    // gets 342 / 5 = 68.4. The last one then starts at 305.6 and ends at 374.
    const double width = (frame.size.width - 8 * (count - 1)) / count;
    double x = 0;
    for (const auto& button : buttons) {
        button->setFrame({x, 0, width, frame.size.height});
        x += width + 8;
    }
}

}  // namespace

// Builds all the views without their final frames, which viewDidLayoutSubviews sets. looks_ has to
// be in place before the view loads, as the gradients take their calibration from it.
void ContactCardMainViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    tableView = ui::make<ui::TableView>(ui::Rect{}, ui::TableViewStyle::InsetGrouped);
    headerView = ui::make<ui::View>();
    const KitCalibration calibration = looks_->currentLook().kit().calibration;
    auto largeGradient = headerGradient(calibration);
    // The gradient must stay the first subview: it then lies behind the rest, and the layout
    // methods find it with subviews().front().
    headerView->addSubview(largeGradient);
    headerNameLabel = label(32, ui::Color::whiteColor());
    headerNameLabel->setTextAlignment(ui::TextAlignment::Center);
    headerImageView = ui::make<ui::ImageView>();
    headerImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    headerImageView->setClipsToBounds(true);
    headerView->addSubview(headerNameLabel);
    headerView->addSubview(headerImageView);
    // The inset opens a space above the first row, and the header stands in it at negative
    // positions. The offset of the same size scrolls the table so that this space is in view.
    tableView->setContentInset({headerHeight, 0, 0, 0});
    tableView->setContentOffset({0, -headerHeight});
    // As a child of the table the header scrolls along with the rows.
    tableView->addSubview(headerView);
    root->addSubview(tableView);
    const auto self = std::static_pointer_cast<ContactCardMainViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    // The delegate is attached after the first offset has been set. scrollViewDidScroll uses the
    // compact header's views, which are made further down.
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    tableView->setSectionHeaderHeight(8);
    tableView->setSectionFooterHeight(8);
    selectRowsOnTap(tableView);

    overlayHeaderView = ui::make<ui::View>();
    overlayHeaderView->setClipsToBounds(true);
    // The gradient comes first here too, for the same two reasons as in the large header.
    overlayHeaderView->addSubview(headerGradient(calibration));
    overlayButtons_ = makeButtonRow();
    overlayImageView = ui::make<ui::ImageView>();
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    overlayImageView->setClipsToBounds(true);
    overlayImageView->layer()->setCornerRadius(16);
    overlayNameLabel = label(17, ui::Color::whiteColor());
    overlayNameLabel->setTextAlignment(ui::TextAlignment::Center);
    for (const std::shared_ptr<ui::View>& piece : {overlayButtons_, std::static_pointer_cast<ui::View>(overlayImageView),
                                                   std::static_pointer_cast<ui::View>(overlayNameLabel)})
        overlayHeaderView->addSubview(piece);
    // Added after the table and therefore drawn over it. The back and edit pictures are added
    // later still and stay visible on top of either header.
    root->addSubview(overlayHeaderView);
    headerButtons_ = makeButtonRow();
    headerView->addSubview(headerButtons_);
    backImageView_ = ui::make<ui::ImageView>();
    backImageView_->setImage(picture(QStringLiteral("button_contact_card_back")));
    editImageView_ = ui::make<ui::ImageView>();
    editImageView_->setImage(picture(QStringLiteral("button_contact_card_edit")));
    root->addSubview(backImageView_);
    root->addSubview(editImageView_);
}

// Sets every frame that depends on the screen's size. The large header is the exception: its
// position and height depend on scrolling, so only its width is renewed here.
void ContactCardMainViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const double width = bounds.size.width;
    // The common top line of the buttons and the compact picture. A safe area of 20 with an inset
    // of 20 puts it at 40.
    const double top = view()->safeAreaInsets().top + metrics_.buttonTopInset;
    tableView->setFrame(bounds);
    overlayHeaderView->setFrame({0, 0, width, overlayHeight});
    overlayHeaderView->subviews().front()->setFrame(overlayHeaderView->bounds());
    overlayImageView->setFrame({(width - 32) / 2, top, 32, 32});
    overlayNameLabel->setFrame({16, top + 36, width - 32, 22});
    // With the compact header 200 high, the row starts at 200 - 16 - 52 = 132 and ends 16 points
    // above the lower edge.
    layoutButtonRow(*overlayButtons_, {8, overlayHeight - 16 - buttonRowHeight, width - 16, buttonRowHeight});
    const ui::Size back = backImageView_->image().size(), edit = editImageView_->image().size();
    backImageView_->setFrame({8, top, back.width, back.height});
    editImageView_->setFrame({width - 8 - edit.width, top, edit.width, edit.height});
    // The vertical place and the height are kept as placeHeaderForOffset left them; resetting them
    // here would undo a stretch in progress.
    const ui::Rect header = headerView->frame();
    headerView->setFrame({0, header.origin.y, width, header.size.height});
    layoutHeaderContents();
}

// The large header's picture, name and buttons stand on its bottom edge, which moves as it stretches.
void ContactCardMainViewController::layoutHeaderContents() {
    const double width = headerView->bounds().size.width;
    headerView->subviews().front()->setFrame(headerView->bounds());
    const double headerBottom = headerView->bounds().size.height;
    layoutButtonRow(*headerButtons_, {8, headerBottom - 16 - buttonRowHeight, width - 16, buttonRowHeight});
    // Everything is reckoned upwards from the bottom edge. In a header 300 high the buttons start
    // at 232, the name runs from 176 to 214, and a picture of 80 starts at 176 - 8 - 80 = 88.
    headerNameLabel->setFrame({16, headerBottom - 86 - 38, width - 32, 38});
    headerImageView->setFrame({(width - headerImageSize) / 2, headerNameLabel->frame().origin.y - 8 - headerImageSize, headerImageSize, headerImageSize});
    // Half the side as radius turns the square picture into a circle.
    headerImageView->layer()->setCornerRadius(headerImageSize / 2);
}

void ContactCardMainViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // The scroll to the top is put off to a later turn of the main queue instead of being done
    // during the appearance. The adjusted inset counts the safe area as well, and it is read only
    // when the block runs. If the table is gone by then, the guard drops the call.
    foundation::DispatchQueue::main().asyncAfter(
        0, foundation::guard(tableView, [](ui::TableView& table) { table.setContentOffset({0, -table.adjustedContentInset().top}); }), lifetime());
}

// Puts the table back to rest for the current headerHeight. The inset has to be set before the
// offset, because the adjusted inset read for the offset includes it.
void ContactCardMainViewController::layoutHeader() {
    loadViewIfNeeded();
    tableView->setContentInset({headerHeight, 0, 0, 0});
    // At rest under the status bar too, when the card follows itself and so does not appear anew.
    tableView->setContentOffset({0, -tableView->adjustedContentInset().top});
    // Called directly, because an offset equal to the old one need not report a scroll, and the
    // header would then keep the height of the last step.
    placeHeaderForOffset();
    view()->setNeedsLayout();
}

// Fills the card for one step. The order matters: the fields are read first, the picture and the
// header's size follow from them, and the table is reloaded last. The view is loaded at the start
// because the labels and the table don't exist before.
void ContactCardMainViewController::setupContent(const ContactCardStep& step) {
    loadViewIfNeeded();
    const ScreenLook& look = step.screenLook;
    tableView->setBackgroundColor(calibrated(look.isDark() ? darkGroupedBackground : groupedBackground));
    // The card itself serves as the set of fields, so whatever the cue doesn't name stays from the
    // step before.
    const ContactCardPictureRequest picture = readContactCardSettings(step.settings, *this);
    const auto initialsPicture = [&](const QString& initials) {
        return look.picture(makeScreenContactInitialsImage(initials, currentMetrics<ScreenMetrics>().scale, look.kit()));
    };
    // The three tests go from weakest to strongest, and a later one overwrites the earlier. With a
    // name, the generic switch and a loaded file all present, the file wins. With none of them the
    // earlier picture stays.
    if (picture.nameInitials) userIcon = initialsPicture(*picture.nameInitials);
    if (picture.generic) userIcon = initialsPicture(contactInitials(genericContactPictureText));
    if (picture.custom) userIcon = ui::Image(*picture.custom);
    // A picture file of its own gets the tall header.
    headerImageSize = picture.custom ? 240 : 80;
    headerHeight = picture.custom ? largeHeaderHeight : smallHeaderHeight;
    // Needs the picture size and header height chosen just above.
    layoutHeader();
    for (const auto& name : {headerNameLabel, overlayNameLabel}) {
        name->setText(contactName);
        name->setTextColor(calibrated(ui::Color::whiteColor()));
    }
    for (const auto& image : {headerImageView, overlayImageView}) image->setImage(userIcon.value_or(ui::Image()));
    // A negative section number stands for a section the card doesn't have, here because of the
    // contact's data.
    const bool mail = sections().email >= 0;
    emailButton->isEnabled = mail;
    emailButton->imageView->setAlpha(mail ? 1 : dimmedAlpha);
    emailButton->titleLabel->setAlpha(mail ? 1 : dimmedAlpha);
    // The sections may have changed with the fields, so the table has to ask for all rows again.
    tableView->reloadData();
}

// The tests run in order and the first match decides; rows with no case of their own, such as the
// actions, get 44.
std::optional<double> ContactCardMainViewController::heightForRow(ui::TableView&, const ui::IndexPath& indexPath) {
    const ContactCardSections rows = sections();
    const int section = indexPath.section;
    if (section == ContactCardSections::photo || section == rows.faceTime) return 60;
    // Room for 22 points a line plus 40, but at least 104, which is the thumbnail's 80 with 12
    // above and below. Two lines would need 84 and get 104; three lines need 106 and get it.
    if (section == rows.address) return std::max(104.0, 40 + 22.0 * (mapAddress.count(u'\n') + 1));
    if (section == rows.notes && section != ContactCardSections::photo) return 100;
    if (section == rows.phone || section == rows.email) return 60;
    return 44;
}

// Makes a new cell each time and finds its kind by comparing the section with the numbers from
// sections(). Along the way it notes whether a tap on the row may end the step.
std::shared_ptr<ui::TableViewCell> ContactCardMainViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const ContactCardSections rows = sections();
    const int section = indexPath.section;
    // The inset table leaves 16 points free on each side, so a table 390 wide has rows of 358.
    const double width = table.bounds().size.width - 32;
    const ui::Color blue = calibrated(linkBlue);
    std::shared_ptr<ui::TableViewCell> cell;
    bool selectable = false;
    if (section == ContactCardSections::photo) {
        cell = ui::make<ui::TableViewCell>(ui::TableViewCellStyle::Default, QStringLiteral("Cell"));
        auto icon = ui::make<ui::ImageView>();
        icon->setImage(userIcon.value_or(ui::Image()));
        icon->setContentMode(ui::ContentMode::ScaleAspectFill);
        icon->setClipsToBounds(true);
        icon->layer()->setCornerRadius(20);
        icon->setFrame({16, 10, 40, 40});
        auto text = label(17, ui::Color::black());
        text->setText(QStringLiteral("Contact Photo & Poster"));
        text->setFrame({64, 0, width - 80, 60});
        cell->contentView()->addSubview(icon);
        cell->contentView()->addSubview(text);
    } else if (section == rows.faceTime) {
        cell = ui::make<ui::TableViewCell>(ui::TableViewCellStyle::Default, QStringLiteral("Cell"));
        auto text = label(17, ui::Color::black());
        text->setText(QStringLiteral("FaceTime"));
        text->setFrame({16, 0, width - 32, 60});
        cell->contentView()->addSubview(text);
        const auto weak = std::weak_ptr<ContactCardMainViewController>(std::static_pointer_cast<ContactCardMainViewController>(shared_from_this()));
        // The icons are placed from the right edge inwards, the call icon outermost. In a row of
        // 358 with icons 30 wide, the first starts at 312 and the second at 266.
        double right = width - 16;
        for (const char* asset : {"icon_contact_card_facetime_call", "icon_contact_card_facetime_video"}) {
            auto icon = ui::make<ui::ImageView>();
            icon->setImage(picture(QString::fromLatin1(asset)));
            const ui::Size size = icon->image().size();
            icon->setFrame({right - size.width, (60 - size.height) / 2, size.width, size.height});
            right -= size.width + 16;
            // The icons have taps of their own because this row is not selectable: a touch
            // elsewhere on it does nothing.
            onTap(icon, foundation::guard(weak, [](ContactCardMainViewController& card) { card.endStep(); }));
            cell->contentView()->addSubview(icon);
        }
    } else if (section == rows.phone) {
        cell = captionCell(QStringLiteral("PhoneCell"), phoneHeader, phoneNumber, blue, std::nullopt, width);
        selectable = true;
    } else if (section == rows.email) {
        cell = captionCell(QStringLiteral("EmailCell"), emailHeader, email, blue, std::nullopt, width);
        selectable = true;
    } else if (section + 1 == rows.actions) {
        cell = captionCell(QStringLiteral("NoteCell"), QStringLiteral("Notes"), QString(), blue, std::nullopt, width);
    } else if (section == rows.address) {
        cell = captionCell(QStringLiteral("MapCell"), mapHeader, mapAddress, ui::Color::black(), mapImage, width);
        selectable = true;
    } else {
        cell = ui::make<ui::TableViewCell>(ui::TableViewCellStyle::Default, QStringLiteral("Cell"));
        const QString text = rows.actionText(section, indexPath.row());
        cell->setText(text);
        // The section two after the first action section is drawn in red, the other actions in
        // blue.
        auto action = label(17, calibrated(section == rows.actions + 2 ? warningRed : linkBlue));
        action->setText(text);
        action->setFrame({16, 0, width - 32, 44});
        cell->contentView()->addSubview(action);
        cell->setText(QString());
        // Of the action rows, only the one that sends a message reacts to a tap.
        selectable = rows.actionAt(section, indexPath.row()) == ContactCardAction::sendMessage;
    }
    // The selection style does more than set the highlight: didSelectRow reads it back to decide
    // whether the tap ends the step.
    cell->setSelectionStyle(selectable ? ui::TableViewCellSelectionStyle::Default : ui::TableViewCellSelectionStyle::None);
    return cell;
}

void ContactCardMainViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(calibrated(ui::Color::whiteColor()));
}

// The highlight is taken off in any case, and the step ends only for rows that cellForRow marked
// as selectable. The table gives no cell for a row that is out of view, hence the null test.
void ContactCardMainViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    const auto cell = table.cellForRow(indexPath);
    if (cell && cell->selectionStyle() == ui::TableViewCellSelectionStyle::Default) endStep();
}

// Offsets are negative while the header shows and grow as the card moves up. With a threshold of
// -200, an offset of -300 keeps the compact header hidden and -150 shows it.
void ContactCardMainViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double y = scrollView.contentOffset().y;
    const double threshold = metrics_.compactHeaderOffset;
    const bool shown = y > threshold;
    // Scrolling reports many times a second, so the switch happens only when the threshold is
    // crossed. Otherwise the fade would start over with each report.
    if (shown != overlayShown_) {
        overlayShown_ = shown;
        overlayHeaderView->setHidden(!shown);
        if (shown) {
            // Only the picture and the name fade in; the gradient and the buttons are there at
            // once. Hiding has no fade.
            overlayImageView->setAlpha(0);
            overlayNameLabel->setAlpha(0);
            const std::weak_ptr<ContactCardMainViewController> weak = std::static_pointer_cast<ContactCardMainViewController>(shared_from_this());
            ui::View::animate(0.2, foundation::guard(weak, [](ContactCardMainViewController& card) {
                                  card.overlayImageView->setAlpha(1);
                                  card.overlayNameLabel->setAlpha(1);
                              }));
        }
    }
    // Runs on every report, crossed threshold or not, since the stretch follows the finger.
    placeHeaderForOffset();
}

void ContactCardMainViewController::placeHeaderForOffset() {
    const double y = tableView->contentOffset().y;
    ui::Rect frame{0, -headerHeight, view()->bounds().size.width, headerHeight};
    // Pulled down past rest, the header's top sticks to the visible edge while its bottom stays at
    // 0, right above the rows. For a height of 300, an offset of -340 gives a header from -340
    // that is 340 high. At -250 it keeps its 300 and scrolls away with the rows.
    if (y < -headerHeight) frame = {0, y, frame.size.width, -y};
    // Keeps these frames out of any animation under way, so the header doesn't trail behind the
    // scroll position.
    ui::View::performWithoutAnimation([&] {
        headerView->setFrame(frame);
        layoutHeaderContents();
    });
}

}  // namespace velkaro
