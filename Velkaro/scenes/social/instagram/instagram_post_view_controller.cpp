/*
 * Runs the composer page of the post flow: a table of rows under a header that holds the picture
 * and caption field, and a keyboard that types a prepared caption. viewDidLoad() takes the caption
 * and the row choice from the flow, builds the views, wires the keyboard and loads it with the
 * caption's characters. A tap on the table or header raises the keyboard; typed text then returns
 * through callbacks queued on the main queue, and the caret is placed anew after each change. The
 * header is not part of the table, so it is moved by hand as the table scrolls.
 */
#include "Velkaro/scenes/social/instagram/instagram_post_view_controller.h"

#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/social/instagram/instagram_post_look.h"
#include "Velkaro/scenes/social/instagram/instagram_post_navigation_controller.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

using Look = InstagramPostLook;

// The values are the table's row indexes. The switches come last, so leaving them out shifts no
// other row.
enum Row { tagPeopleRow, addLocationRow, snsRow };

}  // namespace

// Table cells are reused, and cellForRow() calls this each time. The early return keeps a reused
// cell from gaining a second set of labels and switches on top of the first.
void InstagramPostRowCell::showShareSwitches(const QStringList& services) {
    if (!shareSwitches.empty()) return;
    for (const QString& service : services) {
        auto name = ui::make<ui::Label>();
        name->setText(service);
        name->setFont(ui::Font::systemFont(Look::rowFontSize));
        auto toggle = ui::make<ui::SwitchControl>();
        contentView()->addSubview(name);
        contentView()->addSubview(toggle);
        shareSwitches.emplace_back(std::move(name), std::move(toggle));
    }
}

void InstagramPostRowCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    if (accessoryImageView) {
        const ui::Size size = accessoryImageView->image().size();
        // Right-aligned and centred in height: in a row 50 points high, a picture 20 high starts
        // at 15.
        accessoryImageView->setFrame({bounds.size.width - size.width - Look::rowInset, (bounds.size.height - size.height) / 2, size.width,
                                      size.height});
    }
    // One line a service, its switch at the right.
    const double line = shareSwitches.empty() ? 0 : bounds.size.height / double(shareSwitches.size());
    for (std::size_t index = 0; index < shareSwitches.size(); ++index) {
        const auto& [name, toggle] = shareSwitches[index];
        const double top = line * double(index);
        const ui::Size knob = ui::SwitchControl::defaultSize;
        // Three insets are taken off the width: one left of the name, one between name and switch,
        // and one right of the switch. With three services in a row of 150, the lines start at 0,
        // 50 and 100.
        name->setFrame({Look::rowInset, top, bounds.size.width - 3 * Look::rowInset - knob.width, line});
        toggle->setFrame({bounds.size.width - Look::rowInset - knob.width, top + (line - knob.height) / 2, knob.width, knob.height});
    }
}

// The keyboard and the cover are made here and not with the other views, so hasTextToType() has a
// keyboard to ask even before the page's view is loaded.
void InstagramPostViewController::setUp() {
    ui::ViewController::setUp();
    text = Look::defaultCaption;
    keyboardViewController = ui::make<VirtualKeyboardViewController>();
    tableViewCoverView = ui::make<ui::View>();
}

// shared_from_this() needs a shared_ptr that already owns the page, so this must not be called
// from a constructor.
std::weak_ptr<InstagramPostViewController> InstagramPostViewController::weakPage() {
    return std::static_pointer_cast<InstagramPostViewController>(shared_from_this());
}

ui::Image InstagramPostViewController::picture(const QString& name) const { return pictureNamed ? pictureNamed(name) : ui::Image(); }

void InstagramPostViewController::buildViews() {
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    tableView = ui::make<ui::TableView>();
    tableView->setBackgroundColor(ui::Color::whiteColor());
    // The top inset is set by hand to make room for the header. An automatic adjustment on top of
    // it would move the rows and upset the sum in followHeader().
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // Both identifiers make the same class of cell. Keeping them apart stops a cell filled with
    // switches from being reused for a row of text.
    for (const QString& identifier : {Look::defaultCell, Look::snsCell}) {
        tableView->registerCell(identifier, [](const QString& id) -> std::shared_ptr<ui::TableViewCell> {
            return ui::make<InstagramPostRowCell>(ui::TableViewCellStyle::Default, id);
        });
    }
    const auto self = std::static_pointer_cast<InstagramPostViewController>(shared_from_this());
    tableView->setDataSource(self);
    tableView->setTableDelegate(self);
    headerView = ui::make<ui::View>();
    headerView->setBackgroundColor(ui::Color::whiteColor());
    headerImageView = ui::make<ui::ImageView>();
    headerImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    textView = ui::make<UIPlaceHolderTextView>();
    textView->setFont(ui::Font::systemFont(15));
    textView->setEditable(false);
    // The parts are added in this order so that the header lies above the table and is in the root
    // before it receives its own children. Autoresizing is turned off because the constraints it
    // creates would conflict with those activated below.
    for (const auto& [part, parent] : {std::pair{std::static_pointer_cast<ui::View>(tableView), root},
                                       std::pair{headerView, root},
                                       std::pair{std::static_pointer_cast<ui::View>(headerImageView), headerView},
                                       std::pair{std::static_pointer_cast<ui::View>(textView), headerView}}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent->addSubview(part);
    }
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), table = ui::anchors(tableView),
               header = ui::anchors(headerView), picture = ui::anchors(headerImageView), field = ui::anchors(textView);
    // Kept in a member because followHeader() changes its constant while the table scrolls.
    headerTopConstraint = header.top.constraintEqualTo(safe.top);
    ui::LayoutConstraint::activate({
        table.top.constraintEqualTo(safe.top), table.left.constraintEqualTo(edges.left),
        table.right.constraintEqualTo(edges.right), table.bottom.constraintEqualTo(edges.bottom),
        headerTopConstraint, header.left.constraintEqualTo(edges.left), header.right.constraintEqualTo(edges.right),
        header.height.constraintEqualToConstant(Look::headerHeight),
        picture.left.constraintEqualTo(header.left, Look::headerPadding), picture.top.constraintEqualTo(header.top, Look::headerPadding),
        picture.width.constraintEqualToConstant(Look::headerPictureSide), picture.height.constraintEqualToConstant(Look::headerPictureSide),
        field.left.constraintEqualTo(picture.right, Look::headerPadding), field.top.constraintEqualTo(picture.top),
        field.right.constraintEqualTo(header.right, -Look::headerPadding), field.height.constraintEqualTo(picture.height),
    });
}

void InstagramPostViewController::viewDidLoad() {
    // Read before the table and the keyboard are set up, since the row count depends on hideSNS
    // and resetTyping() splits this text. Outside such a flow the default caption stays.
    if (const auto flow = InstagramPostNavigationController::of(*this)) {
        text = flow->inputText;
        hideSNS = flow->hideSNS;
    }
    tableViewCoverView->setBackgroundColor(Look::coverColor);
    ui::navigationItem(*this)->setTitle(Look::newPostTitle);
    ui::ViewController::viewDidLoad();
    buildViews();
    textView->setPlaceHolder(Look::placeholder);
    textView->setPlaceHolderColor(Look::placeholderColor);

    const auto weak = weakPage();
    const auto item = ui::navigationItem(*this);
    // The page holds this item through its navigation item, so the action holds the page weakly; a
    // strong reference would be a cycle that keeps both alive.
    item->setRightBarButtonItem(ui::BarButtonItem::withTitle(
        Look::shareTitle, ui::BarButtonItemStyle::Done,
        foundation::guard(weak, [](InstagramPostViewController& page, ui::BarButtonItem&) { page.share(); })));
    item->setLeftBarButtonItem(ui::BarButtonItem::withImage(
        picture(Look::backPicture), ui::BarButtonItemStyle::Plain,
        foundation::guard(weak, [](InstagramPostViewController& page, ui::BarButtonItem&) { page.back(); })));
    item->setHidesBackButton(true);
    headerImageView->setImage(postImage.value_or(ui::Image()));
    headerImageView->setClipsToBounds(true);
    // With this inset the first row rests at a content offset of minus the header's height, not at
    // zero.
    tableView->setContentInset({Look::headerHeight, 0, 0, 0});
    // The rows start under the header, not behind it.
    tableView->setContentOffset({0, -Look::headerHeight});
    tableView->setSeparatorInset({});
    // Called before the cover and the caret are added, so neither is in the tree it receives.
    if (calibrate) calibrate(*view());

    // The cover starts clear and takes no touches, so taps still reach the table beneath it. It
    // goes between table and header, so that raising the keyboard covers the rows but not the
    // caption.
    tableViewCoverView->setAlpha(0);
    tableViewCoverView->setUserInteractionEnabled(false);
    view()->insertSubviewBelow(tableViewCoverView, headerView);

    keyboardViewController->view()->setBackgroundColor(Look::keyboardBackground);
    parkTypingKeyboardBelow(*this, keyboardViewController);
    const auto& caret = keyboardViewController->caretView;
    caret->setBackgroundColor(Look::caretColor);
    // The caret is a child of the header, so updateCaret() works in the header's coordinates and
    // the caret moves along when the header scrolls.
    headerView->addSubview(caret);
    wireKeyboard();
    for (const std::shared_ptr<ui::View>& tapped : {std::static_pointer_cast<ui::View>(tableView), headerView}) {
        const auto tap = std::make_shared<ui::TapGestureRecognizer>();
        tap->addAction(foundation::guard(weak, [](InstagramPostViewController& page, ui::GestureRecognizer&) { page.showKeyboard(true); }));
        ui::GestureRecognizer::add(tapped, tap);
    }
    // Comes last because it empties the text field and places the caret, for which the views and
    // the keyboard must be in place.
    resetTyping();
}

// The callbacks hold the page weakly: a keyboard outliving its page types into nothing.
void InstagramPostViewController::wireKeyboard() {
    const auto weak = weakPage();
    const auto& typing = keyboardViewController->typing;
    // The text is captured by value because the change runs later, on the main queue, when the
    // reference passed in may no longer be valid.
    typing->inputCallback = [weak](const QString& typed) {
        foundation::DispatchQueue::main().async(
            foundation::guard(weak, [typed](InstagramPostViewController& page) { page.applyTypedText(typed); }));
    };
    typing->backspaceCallback = [weak] {
        foundation::DispatchQueue::main().async(foundation::guard(weak, [](InstagramPostViewController& page) { page.applyBackspace(); }));
    };
    // Enter and the end of typing change nothing on this page; the caption is left through the bar
    // button.
    typing->enterCallback = [] {};
    typing->finishCallback = [] {};
}

// Starts the caption from nothing: all three of the keyboard's character lists and the field are
// emptied before the characters to type are filled in. Without the clearing, entered characters of
// an earlier run would show up in front of the new ones.
void InstagramPostViewController::resetTyping() {
    keyboardViewController->setShiftState(ShiftState::enabled);
    keyboardViewController->updateKeyCaps(true);
    const auto& typing = keyboardViewController->typing;
    typing->inputCharacters.clear();
    typing->currentCharacters.clear();
    typing->enteredCharacters.clear();
    textView->setText({});
    typing->inputCharacters = splitIntoTypingCharacters(false, text);
    updateCaret();
}

void InstagramPostViewController::showKeyboard(bool animated) {
    // Every further tap on the table or header ends here, so the bar items are not replaced and
    // the rise is not played again.
    if (isShownKeyboard) return;
    const auto& keyboard = keyboardViewController->view();
    const double height = typingKeyboardHeight(*keyboardViewController);
    ui::Rect target = keyboard->frame();
    // Places the keyboard's top so that its bottom meets the view's: a view 800 points high and a
    // keyboard of 300 give 500.
    target.origin.y = view()->bounds().size.height - height;
    textView->setPlaceHolder({});
    tableViewCoverView->setFrame(view()->frame());
    const auto item = ui::navigationItem(*this);
    item->setTitle(Look::captionTitle);
    // While the caption is edited there is no way back in the bar, and the right button reads as
    // OK but ends the flow just as "Share" does.
    item->setLeftBarButtonItem(nullptr);
    item->setRightBarButtonItem(ui::BarButtonItem::withTitle(
        Look::okTitle, ui::BarButtonItemStyle::Plain,
        foundation::guard(weakPage(), [](InstagramPostViewController& page, ui::BarButtonItem&) { page.share(); })));
    // One closure holds the final state, so the animated and the immediate rise end alike.
    const auto raise = foundation::guard(weakPage(), [target](InstagramPostViewController& page) {
        page.tableView->setContentInset({Look::headerHeight + Look::raisedInsetExtra, 0, 0, 0});
        page.keyboardViewController->view()->setFrame(target);
        page.tableViewCoverView->setAlpha(1.0);
    });
    if (animated) {
        ui::View::animate(Look::keyboardRiseDuration, raise);
    } else {
        raise();
    }
    updateCaret();
    keyboardViewController->caretView->startTimer();
    isShownKeyboard = true;
}

// The keyboard passes the whole text entered so far and not the last character, so the field is
// replaced rather than appended to. The caret follows in a later turn of the main queue.
void InstagramPostViewController::applyTypedText(const QString& typed) {
    textView->setText(typed);
    foundation::DispatchQueue::main().async(foundation::guard(weakPage(), [](InstagramPostViewController& page) { page.updateCaret(); }));
}

// Only the field shortens: the keyboard keeps what it entered, so the next press shows it all again.
void InstagramPostViewController::applyBackspace() {
    const QString shown = textView->text();
    if (shown.isEmpty()) return;
    textView->setText(shown.chopped(1));
    foundation::DispatchQueue::main().async(foundation::guard(weakPage(), [](InstagramPostViewController& page) { page.updateCaret(); }));
}

// Adds up three offsets to bring the caret into the header: its place in the text layout, the
// text's origin in the field, and the field's origin in the header. For x, 40, 5 and 100 give 145;
// for y the field's scroll offset is taken off as well. The layout pass comes first because the
// field's frame would otherwise be out of date.
void InstagramPostViewController::updateCaret() {
    view()->layoutIfNeeded();
    const ui::Rect caret = textView->currentLayout().caretRect(textView->text().size());
    const ui::Point origin = textView->textOrigin();
    const ui::Point field = textView->frame().origin;
    const auto& caretView = keyboardViewController->caretView;
    caretView->setFrame({caret.origin.x + origin.x + field.x, caret.origin.y + origin.y + field.y - textView->contentOffset().y,
                         caret.size.width, caret.size.height});
    if (isShownKeyboard) {
        caretView->startTimer();
    } else {
        // Before the keyboard is up the caret is placed but kept invisible and still.
        caretView->stopBlinking();
        caretView->setAlpha(0);
    }
}

void InstagramPostViewController::followHeader() {
    // At rest the offset is minus the top inset, so the sum is 0. Scrolling the rows up by 30
    // gives 30 and moves the header up by 30; pulling them down gives a negative sum, and the
    // header stays where it is.
    const double y = tableView->contentOffset().y + tableView->adjustedContentInset().top;
    headerTopConstraint->setConstant(y > 0 ? -y : 0);
}

void InstagramPostViewController::back() {
    if (const auto flow = navigationController()) flow->popViewController(true);
}

void InstagramPostViewController::share() { InstagramPostNavigationController::finishPostFlow(*this); }

bool InstagramPostViewController::hasTextToType() const {
    const auto& typing = keyboardViewController->typing;
    // Characters still to be typed can be in either list, so typing is over only when both are
    // empty.
    return !typing->inputCharacters.isEmpty() || !typing->currentCharacters.isEmpty();
}

// Leaving out the third row is all that hiding the switches takes, since it is the last one.
int InstagramPostViewController::numberOfRowsInSection(ui::TableView&, int) { return hideSNS ? 2 : 3; }

std::optional<double> InstagramPostViewController::heightForRow(ui::TableView&, const ui::IndexPath& indexPath) {
    return indexPath.row() == snsRow ? Look::snsRowHeight : Look::rowHeight;
}

std::shared_ptr<ui::TableViewCell> InstagramPostViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const bool sns = indexPath.row() == snsRow;
    const auto cell = table.dequeueReusableCell(sns ? Look::snsCell : Look::defaultCell);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(ui::Color::clear());
    cell->setSeparatorColor(Look::separatorColor);
    cell->setSeparatorLeftInset(0);
    const auto row = std::dynamic_pointer_cast<InstagramPostRowCell>(cell);
    if (!row) return cell;
    if (sns) {
        row->showShareSwitches(Look::shareServices);
    } else {
        row->setText(indexPath.row() == tagPeopleRow ? Look::tagPeople : Look::addLocation);
        // A reused cell already has its picture, so only the text above is set again.
        if (!row->accessoryImageView) {
            row->accessoryImageView = ui::make<ui::ImageView>(picture(Look::disclosurePicture));
            row->contentView()->addSubview(row->accessoryImageView);
        }
    }
    // Runs after the row's parts are added so that they are included, and once per cell, because a
    // reused cell would otherwise be adjusted again. The loop walks a copy of the subviews, so it
    // stays valid if calibrate changes the row's own list.
    if (!row->isCalibrated && calibrate) {
        for (const auto& part : std::vector(row->subviews())) calibrate(*part);
        row->isCalibrated = true;
    }
    return cell;
}

// The delegate is set before the header's top constraint exists, but viewDidLoad() first moves the
// offset after buildViews() has returned, when the constraint is there to be changed.
void InstagramPostViewController::scrollViewDidScroll(ui::ScrollView&) { followHeader(); }

}  // namespace velkaro
