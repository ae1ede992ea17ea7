#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/text_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// The text field of the conversation's input bar: clear, with a vertically centred placeholder, and a
// height that follows its text from the look's minimum up to 144 points.
class KvtMessagesComposerTextView2 : public ui::TextView {
public:
    static constexpr double maximumHeight = 144;
    static constexpr double contentHeightPadding = 4;
    static constexpr double grownTopInset = 2;
    static constexpr ui::EdgeInsets composerTextContainerInset{4, 2, 4, 30};

    // The look the minimum height follows, the one its screen shows.
    explicit KvtMessagesComposerTextView2(Appearance look);

    // 33 points from os16 on, 27 before.
    static double defaultHeight(Appearance look);
    double defaultHeight() const { return defaultHeight(look_); }

    // The height a content height asks for and the top content inset that goes with it: a short text
    // sits in the middle of the minimum height, a tall one from 2 points down, never above 144.
    struct Sizing {
        double height;
        double topInset;
    };
    static Sizing sizingForContentHeight(double contentHeight, double defaultHeight);

    const QString& placeHolder() const { return placeHolder_; }
    void setPlaceHolder(const QString& text);
    const ui::Color& placeHolderTextColor() const { return placeHolderTextColor_; }
    void setPlaceHolderTextColor(const ui::Color& color);
    double placeHolderLeftPadding = 7;
    std::function<void()> didUpdateHeight;
    const ui::LayoutConstraintPtr& heightAttribute() const { return heightAttribute_; }
    const std::shared_ptr<ui::Label>& placeholderLabel() const { return placeholderLabel_; }

    // Text that is not blank.
    bool hasBlankFreeText() const;
    // Follows a new content height (the text's height inside the container insets).
    void contentHeightDidChange(double newHeight);
    void layoutSubviews() override;

protected:
    void setUp() override;
    void textViewContentDidChange() override;

private:
    double measuredContentHeight() const;
    void placePlaceholder();

    Appearance look_;
    QString placeHolder_;
    ui::Color placeHolderTextColor_{0.667, 0.667, 0.667, 1};
    ui::LayoutConstraintPtr heightAttribute_;
    std::shared_ptr<ui::Label> placeholderLabel_;
    double contentHeight_ = 0;
};

}  // namespace velkaro
