/*
 * Shows contacts in titled sections, with the user's own card above them when a name is set.
 * setDataList turns the records into sections, which the row count, section headers and cells all
 * read. Sizes and colours are worked out from the current look and font sizes on each request, so
 * applyLook has to reload the table and ask for a new layout to make a change visible. The card's
 * name label doubles as its switch: an empty text removes the card from the table.
 */
#include "Velkaro/scenes/phone/lists/recents_scene_contacts_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/model/language.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/phone/lists/phone_dictation.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/text/attributed_string.h"

namespace velkaro {

namespace {

// Shared by the card and the rows, so the card's picture and the contacts' photos start at the
// same distance from the edge.
constexpr double headerSideInset = 16;

// A contact's row: the name, the photo from os26 on, hairlines drawn by the row itself.
class RecentsSceneContactsCell : public RecentsSceneCell {
public:
    RecentsSceneContactsCell(const QString& identifier, bool withPhoto)
        : RecentsSceneCell(ui::TableViewCellStyle::Default, identifier), withPhoto_(withPhoto) {}

    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::ImageView> userIconView;
    std::shared_ptr<ui::View> topSeparator, bottomSeparator;
    double userIconWidth = 44;

    // The row has no second line of text, so the subtitle size handed over by the list has no
    // effect here.
    void applyFontSizes() override { nameLabel->setFont(nameLabel->font().withSize(titleFontSize)); }

    void layoutSubviews() override {
        RecentsSceneCell::layoutSubviews();
        // Measures the whole cell and not its content view, because the hairlines are added to the
        // cell itself.
        const ui::Rect bounds = this->bounds();
        double x = 20;
        if (withPhoto_) {
            userIconView->setFrame({headerSideInset, (bounds.size.height - userIconWidth) / 2, userIconWidth, userIconWidth});
            userIconView->layer()->setCornerRadius(userIconWidth / 2);
            // With a photo of 44 the name starts at 16 + 44 + 8 = 68. The bottom hairline starts
            // at the same place, so it lines up with the name and leaves the space under the photo
            // free.
            x = headerSideInset + userIconWidth + 8;
        }
        nameLabel->setFrame({x, 0, bounds.size.width - x - 36, bounds.size.height});
        const double bottomLeft = withPhoto_ ? userIconWidth + headerSideInset + 8 : 20;
        topSeparator->setFrame({withPhoto_ ? headerSideInset : 20, 0, bounds.size.width - 40, 0.3});
        bottomSeparator->setFrame({bottomLeft, bounds.size.height - 0.3, bounds.size.width - bottomLeft - 20, 0.3});
    }

protected:
    void setUp() override {
        RecentsSceneCell::setUp();
        nameLabel = ui::make<ui::Label>();
        nameLabel->setFont(ui::Font::systemFont(17));
        userIconView = ui::make<ui::ImageView>();
        userIconView->setClipsToBounds(true);
        // The photo view exists in both kinds of row and is merely hidden in one, so cellForRow
        // can set its picture without asking which kind it has.
        userIconView->setHidden(!withPhoto_);
        contentView()->addSubview(userIconView);
        contentView()->addSubview(nameLabel);
        topSeparator = ui::make<ui::View>();
        bottomSeparator = ui::make<ui::View>();
        addSubview(topSeparator);
        addSubview(bottomSeparator);
        // Turns off the cell's own separator, which would otherwise show as well as the two drawn
        // here.
        setSeparatorHidden(true);
    }

private:
    bool withPhoto_;
};

}  // namespace

// Worked out afresh at each call and not stored, so a changed font size counts from the next
// request on.
ContactsListStyle RecentsSceneContactsViewController::style() const {
    return ContactsListStyle::forLook(look().look(), titleFontSize, subtitleFontSize, headerTitleFontSize);
}

void RecentsSceneContactsViewController::setDataList(std::vector<RecentsCue::RecentsData> records) {
    // Sections are built before the base method runs, for two reasons: it moves the records away,
    // and it reloads the table, which would otherwise read the old sections.
    sections_ = makeContactSections(records, sortByFirstName);
    RecentsRootSceneViewController::setDataList(std::move(records));
}

int RecentsSceneContactsViewController::numberOfRowsInSection(ui::TableView&, int section) {
    // A section outside the range has no rows. The test against zero comes first because a
    // negative number cast to size_t would become a huge index.
    return section >= 0 && section < static_cast<int>(sections_.size()) ? static_cast<int>(sections_[static_cast<std::size_t>(section)].data.size()) : 0;
}

void RecentsSceneContactsViewController::viewDidLoad() {
    searchController->searchBar()->setPlaceholder(look().language().search());
    RecentsRootSceneViewController::viewDidLoad();
    // Registers both kinds of cell under the names that the style can return. The flag is captured
    // by value because the table calls the factory later, after the loop variable is gone.
    for (const bool photo : {false, true}) {
        tableView->registerCell(photo ? QStringLiteral("DefaultOS26") : QStringLiteral("Default"), [photo](const QString& identifier) {
            return std::static_pointer_cast<ui::TableViewCell>(ui::make<RecentsSceneContactsCell>(identifier, photo));
        });
    }
    headerView = ui::make<ui::View>();
    // A starting size only. applyLook sets the view's width and the height that the look asks for.
    headerView->setFrame({0, 0, 100, 72});
    headerIconView = ui::make<ui::ImageView>();
    headerIconView->setClipsToBounds(true);
    headerTitleLabel = ui::make<ui::Label>();
    headerTitleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Semibold));
    headerSubtitleLabel = ui::make<ui::Label>();
    headerSubtitleLabel->setText(myCardCaption);
    headerSubtitleLabel->setFont(ui::Font::systemFont(14));
    headerSubtitleLabel->setTextColor(calibrated(ui::Color(142 / 255.0, 142 / 255.0, 147 / 255.0)));
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(headerIconView), std::static_pointer_cast<ui::View>(headerTitleLabel),
                                                   std::static_pointer_cast<ui::View>(headerSubtitleLabel)})
        headerView->addSubview(piece);
    // The name is still empty at this point, so the list starts without the card.
    showHeaderWhenNamed();
    setTitle(look().language().contactsTitle());
    const auto item = ui::navigationItem(*this);
    item->setSearchController(searchController);
    item->setHidesSearchBarWhenScrolling(false);
    item->setRightBarButtonItem(ui::BarButtonItem::withSystemItem(ui::BarButtonSystemItem::Add));
}

void RecentsSceneContactsViewController::showHeaderWhenNamed() {
    // The table gets the header view or none at all, so an unnamed card leaves no blank space
    // above the first section.
    tableView->setTableHeaderView(headerTitleLabel->text().isEmpty() ? nullptr : headerView);
}

// The card's pieces are placed by hand from its height. At 72 with a photo of 44, the picture sits
// at y 14, the texts start at x 68, the name at y 12 and the caption at y 37.
void RecentsSceneContactsViewController::viewDidLayoutSubviews() {
    RecentsRootSceneViewController::viewDidLayoutSubviews();
    const ContactsListStyle metrics = style();
    const double height = headerView->frame().size.height, side = metrics.photoSize;
    headerIconView->setFrame({headerSideInset, (height - side) / 2, side, side});
    headerIconView->layer()->setCornerRadius(side / 2);
    const double textLeft = headerSideInset + side + 8, width = view()->bounds().size.width - textLeft - headerSideInset;
    headerTitleLabel->setFrame({textLeft, height / 2 - 24, width, 23});
    headerSubtitleLabel->setFrame({textLeft, height / 2 + 1, width, 20});
}

void RecentsSceneContactsViewController::applyLook(const PhoneListStep& step) {
    const ScreenLook& screenLook = step.screenLook;
    const ContactsListStyle metrics = style();
    // Cleared first, so that a step without a user name, or a look without the card, does not keep
    // the name of the step before.
    headerTitleLabel->setText(QString());
    if (metrics.showsMyCard) {
        if (const auto name = step.settings.userName.as<TextSetting>()) {
            headerTitleLabel->setText(name->text);
            headerIconView->setImage(screenLook.picture(makeScreenContactInitialsImage(contactInitials(name->text), currentMetrics<ScreenMetrics>().scale, screenLook.kit())));
        }
    }
    loadViewIfNeeded();
    headerView->setFrame({0, 0, view()->bounds().size.width, metrics.myCardHeight});
    headerTitleLabel->setFont(ui::Font::systemFont(metrics.myCardTitleSize, ui::FontWeight::Semibold));
    headerSubtitleLabel->setFont(ui::Font::systemFont(metrics.myCardSubtitleSize));
    headerTitleLabel->setTextColor(labelColor(screenLook.isDark()));
    // The style names either a picture or a symbol. The picture is drawn as a template, so it
    // takes the bar's tint colour and not its own, and its alignment insets correct where the bar
    // places it.
    if (metrics.backArrow) {
        // A missing picture leaves the button without one.
        const ui::Image arrow = metrics.backArrowIsPicture
                                    ? screenLook.picture(*metrics.backArrow).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate).withAlignmentRectInsets({-2.0 / 3, 0, 0, -3})
                                    : ui::Symbol::image(*metrics.backArrow);
        ui::navigationItem(*this)->setLeftBarButtonItem(ui::BarButtonItem::withImage(arrow));
    }
    // Comes after the name and the frame are set, since the name decides whether the header goes
    // into the table and the frame gives its height.
    showHeaderWhenNamed();
    showDictation(*searchController->searchBar(), screenLook, step.calibrates, metrics.dictation, metrics.dictationShift);
    // Cell kind, photo size and colours come from the style when a row is requested, so rows
    // already shown need a reload to follow the new look.
    tableView->reloadData();
    // Lets viewDidLayoutSubviews place the card's pieces again for the new height and photo size.
    view()->setNeedsLayout();
}

void RecentsSceneContactsViewController::LabelHeaderView::setUp() {
    ui::View::setUp();
    titleLabel = ui::make<ui::Label>();
    titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Bold));
    addSubview(titleLabel);
}

void RecentsSceneContactsViewController::LabelHeaderView::alignToBaseline(bool onBaseline) {
    // Just notes the choice and asks for a layout. The position depends on the header's height and
    // the label's font, which may still change before then.
    onBaseline_ = onBaseline;
    setNeedsLayout();
}

// Places the title either in a box with equal space above and below, or by its baseline, which
// keeps the letters at a fixed distance from the bottom edge when the font changes.
void RecentsSceneContactsViewController::LabelHeaderView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    // Kept at zero or more, because a header not yet sized would otherwise give the label a
    // negative width.
    const double width = std::max(0.0, area.width() - 2 * sideInset);
    if (!onBaseline_) {
        titleLabel->setFrame({sideInset, centredInset, width, std::max(0.0, area.height() - 2 * centredInset)});
        return;
    }
    const double height = titleLabel->intrinsicContentSize().height;
    // Puts the baseline baselineInset above the bottom edge. For a header 36 high, an inset of 10
    // and a label 20 high with its baseline 4 above its own bottom, the label's bottom is 30 and
    // its top 10, so the baseline falls at 26.
    const double bottom = area.height() - baselineInset + titleLabel->lastBaselineFromBottom();
    titleLabel->setFrame({sideInset, bottom - height, width, height});
}

std::shared_ptr<ui::View> RecentsSceneContactsViewController::viewForHeaderInSection(ui::TableView&, int section) {
    // Returning no view for an unknown section also protects the lookup of the title below.
    if (section < 0 || section >= static_cast<int>(sections_.size())) return nullptr;
    const ContactsListStyle metrics = style();
    // A new view is made for each request, so nothing has to be reset from an earlier section.
    auto header = ui::make<LabelHeaderView>();
    header->setBackgroundColor(calibrated(ui::Color::white(look().isDark() ? 0.1 : 0.97)));
    header->titleLabel->setText(sections_[static_cast<std::size_t>(section)].title);
    header->titleLabel->setTextColor(ui::Color::white(0.55));
    header->titleLabel->setFont(ui::Font::systemFont(metrics.headerFontSize, metrics.headerFontSemibold ? ui::FontWeight::Semibold : ui::FontWeight::Regular));
    header->alignToBaseline(metrics.headerOnBaseline);
    return header;
}

std::shared_ptr<ui::TableViewCell> RecentsSceneContactsViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const ContactsListStyle metrics = style();
    auto cell = table.dequeueReusableCell(metrics.cellName, indexPath);
    const auto row = std::dynamic_pointer_cast<RecentsSceneContactsCell>(cell);
    // A cell of another type, or an index beyond the current sections, goes back unfilled. The row
    // is checked in the same way below before the record is read.
    if (!row || indexPath.section >= static_cast<int>(sections_.size())) return cell;
    const auto& section = sections_[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row() < 0 || indexPath.row() >= static_cast<int>(section.data.size())) return cell;
    const auto& record = section.data[static_cast<std::size_t>(indexPath.row())];
    const bool dark = look().isDark();
    const bool lastRow = indexPath.row() + 1 == static_cast<int>(section.data.size());
    // The first row draws the line above the section and each row the one below itself. With
    // photos the last row leaves its line out, so three contacts show a line on top and two
    // between them; without photos a fourth closes the section.
    row->topSeparator->setHidden(indexPath.row() != 0);
    row->bottomSeparator->setHidden(metrics.showsPhoto && lastRow);
    const ui::Color line = calibrated(dark ? ui::Color(50 / 255.0, 50 / 255.0, 53 / 255.0) : ui::Color(198 / 255.0, 198 / 255.0, 200 / 255.0));
    row->topSeparator->setBackgroundColor(line);
    row->bottomSeparator->setBackgroundColor(line);
    row->titleFontSize = titleFontSize;
    row->subtitleFontSize = subtitleFontSize;
    // Runs before the name is set, because the attributed text below brings its own fonts for the
    // single words.
    row->applyFontSizes();
    row->nameLabel->setTextColor(labelColor(dark));
    // A contact without a photo gets an empty image, which removes the picture that a reused cell
    // still holds from another contact.
    row->userIconView->setImage(record.photo.value_or(ui::Image()));
    row->userIconWidth = metrics.photoSize;
    // The sort word semibold, the others regular.
    const QStringList words = record.name.split(u' ', Qt::SkipEmptyParts);
    // Looks that do not weigh one-word names show them as plain text in the label's regular font.
    // An empty name also has fewer than two words and shows nothing on either path.
    if (words.size() < 2 && !metrics.weighsOneWordNames) {
        row->nameLabel->setText(record.name);
    } else {
        ui::AttributedString text;
        for (qsizetype index = 0; index < words.size(); ++index) {
            // For "Anna Maria Berg" sorting by first name makes Anna semibold. Otherwise each word
            // after the first is, so Maria and Berg both are. A single word is semibold in either
            // order.
            const bool bold = words.size() == 1 || (sortByFirstName ? index == 0 : index > 0);
            ui::TextAttributes attributes;
            attributes.font = ui::Font::systemFont(titleFontSize, bold ? ui::FontWeight::Semibold : ui::FontWeight::Regular);
            // Each word gets one space after it, the last one too, so a run of several spaces in
            // the name shrinks to one.
            text.append(ui::AttributedString(words[index] + u' ', attributes));
        }
        row->nameLabel->setAttributedText(text);
    }
    // The photo width was changed above and takes effect in layoutSubviews, so a reused cell has
    // to be laid out again even if its own size stayed the same.
    row->setNeedsLayout();
    return cell;
}

}  // namespace velkaro
