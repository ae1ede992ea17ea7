#pragma once

#include "Velkaro/keyboard/emoji/emoji_key_face.h"
#include "Velkaro/keyboard/emoji/emoji_page_style.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <memory>

namespace velkaro {

class TouchGestureRecognizer;

// One key of the emoji grid: a key view of the keyboard's own kind that lights and pops up when
// touched or when the keyboard shows the press of a typed emoji.
class KeyboardEmojiKey : public ui::CollectionViewCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("MainCell");

    // The face comes from the keyboard; without one the key only shows its emoji.
    KeyboardEmojiKey(std::shared_ptr<EmojiKeyFace> face, const EmojiPageMetrics& metrics);

    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<EmojiKeyFace>& key() const { return key_; }

    void showPress();
    void hidePopup();
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<EmojiKeyFace> key_;
    EmojiPageMetrics metrics_;
    std::shared_ptr<TouchGestureRecognizer> touches_;
};

// A face of plain text, for a page with no keyboard behind it.
class LabelEmojiKeyFace : public EmojiKeyFace {
public:
    LabelEmojiKeyFace();
    std::shared_ptr<ui::View> view() const override { return label_; }
    QString text() const override { return text_; }
    void setText(const QString& emoji) override;
    void applyEmojiStyle(const EmojiPageMetrics& metrics) override;
    void setPopupColor(const ui::Color&) override {}
    void setPressedShadow(double, double) override {}
    void showPopup() override {}
    void hidePopup() override {}

private:
    std::shared_ptr<ui::Label> label_;
    QString text_;
};

}  // namespace velkaro
