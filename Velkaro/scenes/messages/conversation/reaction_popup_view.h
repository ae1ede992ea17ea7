#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/images/image.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

class KvtMessagesCollectionViewCell;
struct MessageRecord;

// The tapback menu: the conversation blurs behind it, a copy of the reacted bubble stays sharp in its
// place, the reaction bar grows above it from a small tail and a context menu springs open below. A
// second tap plays the chosen reaction; then the menu shrinks away and the blur fades. It reports
// back only through the completions its caller passes.
class ReactionPopupView : public ui::View {
public:
    // One row of the menu: a title on the left, an icon on the right, a hair line under it.
    class PopupIitemView : public ui::View {
    public:
        std::shared_ptr<ui::ImageView> iconView = ui::make<ui::ImageView>();
        std::shared_ptr<ui::Label> titleLabel = ui::make<ui::Label>();
        bool useBorder = true;
        double imageSize = 20;
        bool dark = false;

        // Adds the title, the icon and the hair line.
        void layoutRow();
        double rowHeight() const { return 2 * iconTopInset + imageSize; }
        void layoutSubviews() override;

        static constexpr double titleLeft = 16;
        static constexpr double iconCentreFromRight = 26;
        static constexpr double iconTopInset = 12;
        static constexpr double borderHeight = 0.5;

    private:
        std::shared_ptr<ui::View> border_;
    };

    ReactionPopupView();

    std::shared_ptr<ui::VisualEffectView> backgroundBlurView;
    std::shared_ptr<ui::VisualEffectView> stackBackgroundBlurView;
    std::shared_ptr<ui::View> stackView;
    std::shared_ptr<ui::View> stackParentView;
    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::ImageView> animationImageView;
    std::shared_ptr<ui::ImageView> animationTailView;
    bool isClosing() const { return isClosing_; }
    long long generation() const { return generation_; }
    const std::vector<std::shared_ptr<ui::View>>& rows() const { return rows_; }
    std::shared_ptr<ui::View> gapView() const { return gap_; }

    // How long the menu takes to open (its opening frames, or its spring where that is longer); a tap
    // before that is not taken.
    double openingDuration() const;
    // Where the reaction bar shows, which the performer's second tap goes to.
    virtual const ui::View& reactionBar() const { return *animationImageView; }
    // Its animation runs or it is closing.
    virtual bool isBusy() const { return animationImageView->isAnimating() || isClosing_; }
    // Builds the rows for the look and mode, once, their pictures as the player shows them.
    virtual void setupViews(const ScreenLook& shown);
    // Opens over the cell's bubble; false when it was open already or there is nothing to copy.
    virtual bool show(const std::shared_ptr<KvtMessagesCollectionViewCell>& cell);
    // Plays the message's reaction ("heart" without one) and calls completion when it has played.
    virtual void playReaction(const std::shared_ptr<MessageRecord>& message, std::function<void()> completion);
    // Shrinks the menu away, fades the blur, then calls completion.
    virtual void close(std::function<void()> completion);
    // Stops everything and hides at once; every step still pending does nothing.
    virtual void hideNow();

    struct Row {
        const char* title;
        const char* icon;
        bool symbol;
        bool calibrated;
        double imageSize;
        bool useBorder;
    };
    // The menu's rows in order; the pale gap comes after the second.
    static const std::vector<Row>& rowTable();
    static constexpr std::size_t gapAfter = 2;
    static constexpr double stackMinimumWidth = 240;
    static constexpr double gapHeight = 4;
    static constexpr double cornerRadius = 16;
    static constexpr double menuGap = 8;
    static constexpr double framesPerSecond = 60;
    static inline const QString fallbackReaction = QStringLiteral("heart");

    void layoutSubviews() override;

protected:
    // The cell's bubble alone, without the page colour its views are painted in.
    static std::optional<ui::Image> bubbleSnapshot(KvtMessagesCollectionViewCell& cell);

private:
    // The animation steps.
    void resetStackParentTransform();
    void addShowKeyframes();
    void continueIfCurrent(long long generation, const std::shared_ptr<MessageRecord>& message, std::function<void()> completion);
    void setAnimationFrames();
    void shrinkStackParent();
    void removeStackParentIfCurrent(long long generation);
    void addCloseKeyframes();
    void finishClose(long long generation, const std::function<void()>& completion);

    void placeAnimationViews();
    ui::Size stackSize() const;
    std::weak_ptr<ReactionPopupView> weakSelf();

    ReactionPopupLook look_ = ReactionPopupLook::forLook(Appearance::os18);
    bool dark_ = false;
    bool built_ = false;
    bool isClosing_ = false;
    long long generation_ = 0;
    ui::Point menuOrigin_;
    std::vector<std::shared_ptr<ui::View>> rows_;
    std::shared_ptr<ui::View> gap_;
};

}  // namespace velkaro
