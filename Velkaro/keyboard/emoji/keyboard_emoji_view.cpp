/*
 * Lays out the emoji page and serves its grid as data source and delegate. The constructor fixes
 * one set of traits for the page's frame and top pictures, setUp creates the views, and the first
 * layout fills the bar. Each layout reads the traits afresh, derives the key size from the grid's
 * height, then reloads and rewinds the grid. Section 0 is the frequently used list and the later
 * sections follow emojiTitles, so section n shows title n - 1. Presses go from the page to a
 * visible key, and taps on the bar go out through the action closures.
 */
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/keyboard/emoji/emoji_lists.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_cell.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_key.h"
#include "Velkaro/keyboard/emoji/keyboard_pictures.h"
#include "Velkaro/uikit/emoji_flow_layout.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double barHeight = 54;
constexpr double os26PictureMargin = 8;
constexpr double os27PictureMargin = 9;
constexpr double os27PictureTop = 10.67;
constexpr ui::Size os27GenmojiSize{107, 40};
constexpr double titleFontSize = 13;

// The folder has to be in the catalog before the lookup. A picture that isn't found gives a null
// image, for which the scale is set to 1 instead of being read from the pixels.
ui::Image picture(const QString& name) {
    KeyboardPictures::addToCatalog();
    const QImage pixels = PlayerAssets::image(name);
    return ui::Image(pixels, pixels.isNull() ? 1 : pixels.devicePixelRatio());
}

std::shared_ptr<ui::Button> pictureButton(const QString& name) {
    auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
    button->setImage(picture(name), ui::ControlStateNormal);
    return button;
}

}  // namespace

EmojiPageTraits KeyboardEmojiView::currentTraits() {
    const auto& player = ScenePlayer::sharedPlayer();
    const bool isIPad = ui::Device::current().idiom() == ui::UserInterfaceIdiom::Pad;
    return {emojiPageLook(player->appearance(), isIPad), player->isDarkMode()};
}

// Returns a reference to one process-wide closure, so assigning to it changes what existing pages
// read at their next layout or scroll reset. Traits a page took at construction stay as they were.
std::function<EmojiPageTraits()>& KeyboardEmojiView::traitsProvider() {
    static std::function<EmojiPageTraits()> provider = currentTraits;
    return provider;
}

// The title in emojiTitles is also the key into emojiTexts. Code that adds a section must fill
// both, since a title with no entry in the hash gives a section without keys.
KeyboardEmojiView::KeyboardEmojiView(const ui::Rect& frame)
    : frequentlyUsed(defaultFrequentlyUsedEmoji()),
      emojiTexts{{smileysAndPeopleTitle, smileysAndPeopleEmoji()}},
      emojiTitles{smileysAndPeopleTitle},
      created_(traitsProvider()()) {
    setFrame(frame);
    const EmojiPageDecor decor = emojiPageDecor(created_.look, created_.dark);
    popupColor = decor.popupColor;
    // The top pictures are placed only from os26 on; the classic page never asks for them.
    const bool placesTopPictures = created_.look != EmojiPageLook::classic;
    genmojiButton = ui::make<ui::ImageView>(placesTopPictures ? picture(decor.genmojiPictureName) : ui::Image());
    searchButton = ui::make<ui::ImageView>(placesTopPictures ? picture(decor.searchPictureName) : ui::Image());
}

void KeyboardEmojiView::setUp() {
    ui::View::setUp();
    scrollView = ui::make<ui::CollectionView>(ui::Rect{}, makeGridLayout(emojiPageMetrics(created_.look)));
    // Keys reach beyond their cells and section titles may be wider than their column, so the grid
    // must not cut off what is drawn outside its bounds.
    scrollView->setClipsToBounds(false);
    const std::weak_ptr<KeyboardEmojiView> weak = std::static_pointer_cast<KeyboardEmojiView>(shared_from_this());
    const EmojiPageMetrics metrics = emojiPageMetrics(created_.look);
    // The host is looked up when a cell is made, not here, so a keyboardViewController assigned
    // after setUp still supplies the faces. With no host the face stays null and the key makes its
    // own plain label face. The weak page pointer keeps the grid, which the page owns, from owning
    // the page in turn.
    scrollView->registerCell(KeyboardEmojiKey::reuseIdentifier, [weak, metrics](const QString&) {
        std::shared_ptr<EmojiKeyFace> face;
        if (const auto page = weak.lock())
            if (const auto host = page->keyboardViewController.lock()) face = host->makeEmojiKeyFace();
        return ui::make<KeyboardEmojiKey>(std::move(face), metrics);
    });
    scrollView->registerSupplementaryView(ui::CollectionViewFlowLayout::elementKindSectionHeader,
                                          KeyboardEmojiCell::reuseIdentifier,
                                          [](const QString&) { return ui::make<KeyboardEmojiCell>(); });
    bottomView = ui::make<ui::StackView>();
    addSubview(scrollView);
    addSubview(bottomView);
    normalKeyButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    deleteButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    if (created_.look != EmojiPageLook::classic) {
        for (const auto& topPicture : {searchButton, genmojiButton}) {
            topPicture->setContentMode(ui::ContentMode::ScaleAspectFill);
            // Index 0 puts the pictures behind the grid and the bar; genmojiButton goes in last
            // and so ends up at the very back.
            insertSubview(topPicture, 0);
        }
    }
}

std::shared_ptr<ui::CollectionViewFlowLayout> KeyboardEmojiView::makeGridLayout(const EmojiPageMetrics& metrics) const {
    auto layout = std::make_shared<EmojiFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    layout->setHeaderReferenceSize(metrics.headerSize);
    layout->setSectionInset(metrics.sectionInset);
    layout->setMinimumLineSpacing(metrics.lineSpacing);
    layout->setMinimumInteritemSpacing(metrics.itemSpacing);
    return layout;
}

// Fills the bar once, at the first layout unless called earlier. useInternationalMode must be set
// before that, and later changes of the traits leave the bar's pictures as they are. The order of
// the addArrangedSubview calls is the order along the bar: ABC key, categories, delete key.
void KeyboardEmojiView::setUpViews() {
    if (didLoadView) return;
    const EmojiPageTraits traits = traitsProvider()();
    scrollView->setBackgroundColor(ui::Color::clear());
    bottomView->setBackgroundColor(ui::Color::clear());
    if (useInternationalMode) {
        normalKeyButton->setImage(picture(emojiNormalKeyPictureName), ui::ControlStateNormal);
        bottomView->addArrangedSubview(normalKeyButton);
    }
    for (const QString& name : emojiCategoryPictureNames(traits.look, traits.dark)) {
        auto button = pictureButton(name);
        categoryButtons.push_back(button);
        bottomView->addArrangedSubview(button);
    }
    bottomView->setAxis(ui::LayoutAxis::Horizontal);
    bottomView->setDistribution(ui::StackViewDistribution::FillEqually);
    bottomView->addArrangedSubview(deleteButton);
    // The gap before the delete key is set on the last category button, and calling back() on an
    // empty vector would be undefined.
    if (!categoryButtons.empty())
        bottomView->setCustomSpacing(emojiDeleteKeySpacing(traits.look, traits.dark), categoryButtons.back());
    deleteButton->setImage(picture(emojiDeletePictureName(traits.look, traits.dark)), ui::ControlStateNormal);
    const auto self = std::static_pointer_cast<KeyboardEmojiView>(shared_from_this());
    normalKeyButton->addTarget(self, &KeyboardEmojiView::didTapNormalKeyButton, ui::ControlEventTouchUpInside);
    deleteButton->addTarget(self, &KeyboardEmojiView::didTapDeleteButton, ui::ControlEventTouchUpInside);
    didLoadView = true;
}

// Pins the genmoji picture to the right margin and gives the search picture the width that is
// left. For os27PhoneStyle on a page 400 pt wide, genmoji starts at 400 - 9 - 107 = 284, search
// ends at 275 and is 275 - 9 = 266 pt wide.
void KeyboardEmojiView::placeTopPictures(double safeTop) {
    if (created_.look == EmojiPageLook::classic) return;
    const double width = bounds().size.width;
    const bool os27 = created_.look == EmojiPageLook::os27PhoneStyle;
    const double margin = os27 ? os27PictureMargin : os26PictureMargin;
    const double top = safeTop + (os27 ? os27PictureTop : os26PictureMargin);
    const ui::Size genmoji = os27 ? os27GenmojiSize : genmojiButton->intrinsicContentSize();
    // A view without a natural size may report a negative one, which would push the frame past the
    // margin.
    const ui::Size genmojiSize{std::max(genmoji.width, 0.0), std::max(genmoji.height, 0.0)};
    genmojiButton->setFrame({width - margin - genmojiSize.width, top, genmojiSize.width, genmojiSize.height});
    const double searchHeight = os27 ? os27GenmojiSize.height : std::max(searchButton->intrinsicContentSize().height, 0.0);
    const double searchRight = genmojiButton->frame().minX() - margin;
    searchButton->setFrame({margin, top, std::max(searchRight - margin, 0.0), searchHeight});
}

// The order matters here: the bar's position gives the grid's height, that height gives the key
// size, and the reload at the end asks for items, titles and sizes that depend on all of them.
void KeyboardEmojiView::layoutSubviews() {
    ui::View::layoutSubviews();
    setUpViews();
    // The bar and the grid's frame follow the look at creation, while the spacing, insets and key
    // size below follow the look read now.
    const EmojiPageMetrics& creation = emojiPageMetrics(created_.look);
    const ui::Size size = bounds().size;
    const double safeTop = safeAreaInsets().top;
    // With a bottom inset of 10 in a page 300 pt high, the bar starts at 300 - 10 - 54 = 236.
    const double barTop = size.height - creation.barBottomInset - barHeight;
    bottomView->setFrame({creation.barLeftInset, barTop, size.width - creation.barLeftInset - creation.barRightInset, barHeight});
    const double gridTop = safeTop + creation.collectionTop;
    // On a page too short for both, the grid shrinks to zero height instead of a negative one.
    scrollView->setFrame({0, gridTop, size.width, std::max(barTop - gridTop, 0.0)});
    placeTopPictures(safeTop);

    // Stored before the reload because itemCount and sectionTitle read their metrics from it.
    laidOut_ = traitsProvider()();
    const EmojiPageMetrics& metrics = emojiPageMetrics(laidOut_.look);
    keySize_ = emojiKeySize(metrics, scrollView->bounds().size.height);
    ui::View::performWithoutAnimation([&] {
        scrollView->setCollectionViewLayout(makeGridLayout(metrics), false);
        scrollView->setContentInset(metrics.contentInset);
    });
    const auto self = std::static_pointer_cast<KeyboardEmojiView>(shared_from_this());
    // The grid gets its delegate and data source only now, when laidOut_ and keySize_ hold values
    // for this layout.
    scrollView->setCollectionDelegate(self);
    scrollView->setDataSource(self);
    scrollView->reloadData();
    // Every layout pass returns the grid to its start, so a scroll position doesn't outlast a
    // resize.
    resetScrollPosition();
}

void KeyboardEmojiView::resetScrollPosition() {
    const EmojiPageMetrics& metrics = emojiPageMetrics(traitsProvider()().look);
    scrollView->setContentOffset(metrics.startOffset);
}

int KeyboardEmojiView::numberOfSections(ui::CollectionView&) { return int(emojiTitles.size()) + 1; }

// Section 0 is capped by the look: with 12 emoji stored and room for 30 it gives 12, with room for
// 10 it gives 10. With one title the valid sections are 0 and 1; others count as empty.
int KeyboardEmojiView::itemCount(int section) const {
    if (section == 0) {
        const int shown = emojiPageMetrics(laidOut_.look).frequentlyUsedKeys;
        return std::min(shown, int(frequentlyUsed.size()));
    }
    if (section < 0 || section > emojiTitles.size()) return 0;
    return int(emojiTexts.value(emojiTitles.at(section - 1)).size());
}

// itemCount is the only bounds check needed: it gives 0 for an unknown section, so the at() calls
// below are reached only with valid indexes. Frequently used emoji beyond the look's cap give
// nullopt too.
std::optional<QString> KeyboardEmojiView::emojiAt(const ui::IndexPath& path) const {
    if (path.item < 0 || path.item >= itemCount(path.section)) return std::nullopt;
    if (path.section == 0) return frequentlyUsed.at(path.item);
    return emojiTexts.value(emojiTitles.at(path.section - 1)).at(path.item);
}

QString KeyboardEmojiView::sectionTitle(int section) const {
    if (!emojiPageMetrics(laidOut_.look).showsSectionTitles) return {};
    if (section == 0) return frequentlyUsedTitle;
    if (section < 0 || section > emojiTitles.size()) return {};
    return emojiTitles.at(section - 1);
}

std::shared_ptr<ui::CollectionViewCell> KeyboardEmojiView::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto cell = std::static_pointer_cast<KeyboardEmojiKey>(view.dequeueReusableCell(KeyboardEmojiKey::reuseIdentifier, path));
    // Cells are reused, so the text and popup colour are set each time; a path without an emoji
    // clears the old text.
    cell->key()->setText(emojiAt(path).value_or(QString()));
    cell->key()->setPopupColor(popupColor);
    return cell;
}

std::shared_ptr<ui::CollectionReusableView> KeyboardEmojiView::viewForSupplementaryElement(ui::CollectionView& view,
                                                                                           const QString& kind,
                                                                                           const ui::IndexPath& path) {
    if (kind != ui::CollectionViewFlowLayout::elementKindSectionHeader) return ui::make<ui::CollectionReusableView>();
    auto header = std::static_pointer_cast<KeyboardEmojiCell>(
        view.dequeueReusableSupplementaryView(kind, KeyboardEmojiCell::reuseIdentifier, path));
    // Colour, font and text are set again at each request, so a new titleLabelColor shows once the
    // grid asks for the header again.
    header->label()->setTextColor(titleLabelColor);
    header->label()->setFont(ui::Font::boldSystemFont(titleFontSize));
    header->label()->setText(sectionTitle(path.section));
    return header;
}

std::optional<ui::Size> KeyboardEmojiView::sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) {
    return keySize_;
}

// Searches section 0 only, as the same emoji may also stand in a category section. An emoji that
// is scrolled out of sight, or not in the list, gives null.
std::shared_ptr<KeyboardEmojiKey> KeyboardEmojiView::visibleFrequentlyUsedKey(const QString& emoji) const {
    for (const auto& cell : scrollView->visibleCells()) {
        const auto path = scrollView->indexPathForCell(*cell);
        if (!path || path->section != 0) continue;
        auto key = std::static_pointer_cast<KeyboardEmojiKey>(cell);
        if (key->key()->text() == emoji) return key;
    }
    return nullptr;
}

void KeyboardEmojiView::pressEmoji(const QString& emoji) {
    // The host is told before the key lights up, and also when no visible key shows the emoji.
    if (const auto host = keyboardViewController.lock()) host->willPressEmoji();
    if (const auto key = visibleFrequentlyUsedKey(emoji)) key->showPress();
}

void KeyboardEmojiView::releaseEmoji(const QString& emoji) {
    // No pressed key is remembered; it is found again by its text, and nothing happens if none is
    // visible.
    if (const auto key = visibleFrequentlyUsedKey(emoji)) key->hidePopup();
}

void KeyboardEmojiView::didTapNormalKeyButton(ui::Control&) {
    // Calling an empty std::function throws, so a page without an action ignores the tap.
    if (normalKeyButtonAction) normalKeyButtonAction();
}

void KeyboardEmojiView::didTapDeleteButton(ui::Control&) {
    if (deleteButtonAction) deleteButtonAction();
}

}  // namespace velkaro
