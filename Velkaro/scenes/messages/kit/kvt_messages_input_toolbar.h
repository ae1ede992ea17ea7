#pragma once

#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/scrolling/text_view.h"
#include "platform/ui/views/view.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace velkaro {

// The row inside the input toolbar: a button container on each side of the composer. Widths and the
// spacing beside the containers are the values its layout pass places by.
class KvtMessagesToolbarContentView : public ui::View {
public:
    static constexpr double defaultSpacing = 8;

    std::shared_ptr<ui::TextView> textView;
    std::shared_ptr<ui::View> leftBarButtonContainerView;
    std::shared_ptr<ui::View> rightBarButtonContainerView;
    const std::shared_ptr<ui::Button>& leftBarButtonItem() const { return leftBarButtonItem_; }
    const std::shared_ptr<ui::Button>& rightBarButtonItem() const { return rightBarButtonItem_; }
    // None removes the button and closes its side.
    void setLeftBarButtonItem(const std::shared_ptr<ui::Button>& button);
    void setRightBarButtonItem(const std::shared_ptr<ui::Button>& button);
    double leftBarButtonItemWidth = 0;
    double rightBarButtonItemWidth = 0;
    double leftContentPadding = defaultSpacing;
    double rightContentPadding = defaultSpacing;

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void install(const std::shared_ptr<ui::Button>& button, std::shared_ptr<ui::Button>& slot, const std::shared_ptr<ui::View>& container,
                 double& width, double& padding);

    std::shared_ptr<ui::Button> leftBarButtonItem_;
    std::shared_ptr<ui::Button> rightBarButtonItem_;
};

// The toolbar's default buttons: the paper clip and the "send" title.
struct KvtMessagesToolbarButtonFactory {
    static constexpr double buttonHeight = 32;
    // The accessory picture in the kit's greys.
    static std::shared_ptr<ui::Button> defaultAccessoryButtonItem(const ui::Image& clip);
    static std::shared_ptr<ui::Button> defaultSendButtonItem();
};

class KvtMessagesInputToolbar;

class KvtMessagesInputToolbarDelegate {
public:
    virtual ~KvtMessagesInputToolbarDelegate() = default;
    virtual void messagesInputToolbarDidPressLeftBarButton(KvtMessagesInputToolbar& toolbar, ui::Button& sender) = 0;
    virtual void messagesInputToolbarDidPressRightBarButton(KvtMessagesInputToolbar& toolbar, ui::Button& sender) = 0;
};

// The bar at the bottom of a conversation: the content view with the accessory button on the left and
// the send button on the right, enabled only while the composer holds text that is not blank.
class KvtMessagesInputToolbar : public ui::View {
public:
    static constexpr double defaultHeight = 44;

    // The accessory button shows the picture given.
    explicit KvtMessagesInputToolbar(ui::Image accessoryImage) : accessoryImage_(std::move(accessoryImage)) {}

    const std::shared_ptr<KvtMessagesToolbarContentView>& contentView() const { return contentView_; }
    std::weak_ptr<KvtMessagesInputToolbarDelegate> delegate;
    bool sendButtonOnRight = true;
    double preferredDefaultHeight = defaultHeight;
    // The largest value means no limit.
    std::int64_t maximumHeight = std::numeric_limits<std::int64_t>::max();

    void toggleSendButtonEnabled();
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void wire(const std::shared_ptr<ui::Button>& button, bool left);
    ui::Image accessoryImage_;
    std::shared_ptr<KvtMessagesToolbarContentView> contentView_;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
