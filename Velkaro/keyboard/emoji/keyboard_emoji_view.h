#pragma once

#include "Velkaro/keyboard/emoji/emoji_key_face.h"
#include "Velkaro/keyboard/emoji/emoji_page_style.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/scrolling/flow_layout.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

class KeyboardEmojiKey;

// The look the page is drawn in and whether it is dark.
struct EmojiPageTraits {
    EmojiPageLook look = EmojiPageLook::classic;
    bool dark = false;
};

// The keyboard's emoji page: a horizontally scrolling grid of emoji keys, frequently used first,
// over a bar of category pictures with an optional ABC key and a delete key. It shows presses
// only; it never edits text.
class KeyboardEmojiView : public ui::View,
                          public ui::CollectionViewDataSource,
                          public ui::CollectionViewDelegateFlowLayout {
public:
    // The traits of the running look (the shared player's look and dark mode, the device).
    static EmojiPageTraits currentTraits();
    // Where the page reads its traits; tests replace it.
    static std::function<EmojiPageTraits()>& traitsProvider();

    explicit KeyboardEmojiView(const ui::Rect& frame);

    std::shared_ptr<ui::CollectionView> scrollView;
    std::shared_ptr<ui::StackView> bottomView;
    std::function<void()> normalKeyButtonAction;
    std::function<void()> deleteButtonAction;
    QStringList frequentlyUsed;
    QHash<QString, QStringList> emojiTexts;
    QStringList emojiTitles;
    std::weak_ptr<EmojiPageHost> keyboardViewController;
    std::shared_ptr<ui::Button> normalKeyButton;
    std::vector<std::shared_ptr<ui::Button>> categoryButtons;
    std::shared_ptr<ui::Button> deleteButton;
    bool didLoadView = false;
    bool useInternationalMode = false;
    ui::Color titleLabelColor = ui::Color::white(2 / 3.0);
    ui::Color popupColor;
    std::shared_ptr<ui::ImageView> genmojiButton;
    std::shared_ptr<ui::ImageView> searchButton;

    void pressEmoji(const QString& emoji);
    void releaseEmoji(const QString& emoji);
    void setUpViews();
    void resetScrollPosition();

    // Keys of a section: the frequently used section shows at most its look's count, and never more
    // than the list holds.
    int itemCount(int section) const;
    std::optional<QString> emojiAt(const ui::IndexPath& path) const;
    QString sectionTitle(int section) const;
    EmojiPageLook lookAtCreation() const { return created_.look; }

    void layoutSubviews() override;

    // Data source and flow layout.
    int numberOfSections(ui::CollectionView&) override;
    int numberOfItemsInSection(ui::CollectionView&, int section) override { return itemCount(section); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElement(ui::CollectionView& view, const QString& kind,
                                                                            const ui::IndexPath& path) override;
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) override;

    void didTapNormalKeyButton(ui::Control&);
    void didTapDeleteButton(ui::Control&);

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::CollectionViewFlowLayout> makeGridLayout(const EmojiPageMetrics& metrics) const;
    std::shared_ptr<KeyboardEmojiKey> visibleFrequentlyUsedKey(const QString& emoji) const;
    void placeTopPictures(double safeTop);

    EmojiPageTraits created_;
    EmojiPageTraits laidOut_;
    ui::Size keySize_;
};

}  // namespace velkaro
