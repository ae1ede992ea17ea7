/*
 * Shows one scene as a row with an order handle on the left and a name that may wrap over several
 * lines. A long press or a pan that starts on the handle is passed to the callbacks didLongTap and
 * didPan, which the owner sets; touches elsewhere are held back by a shared gate. Height
 * calculation and layout use the same text width and have to be changed together.
 */
#include "Velkaro/library/scene_list_table_view_cell.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"

namespace velkaro {

const QString SceneListTableViewCell::reuseIdentifier = QStringLiteral("SceneListTableViewCell");

namespace {

constexpr double handleImageSize = 24;
constexpr double labelInset = 12;

// Lets a recogniser begin only for touches on the cell's order handle.
class HandleGate : public ui::GestureRecognizerDelegate {
public:
    // The cell keeps this gate in handleGate_, so a strong pointer back to the cell would be a
    // cycle.
    explicit HandleGate(std::weak_ptr<ui::View> cell) : cell_(std::move(cell)) {}
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override {
        auto cell = cell_.lock();
        if (!cell) return false;
        const ui::Point point = recognizer.location(cell.get());
        // The handle area is the full height of the cell and handleWidth wide, both edges
        // included.
        return point.x >= 0 && point.x <= SceneListTableViewCell::handleWidth && point.y >= 0 &&
               point.y <= cell->bounds().height();
    }

private:
    std::weak_ptr<ui::View> cell_;
};

}  // namespace

SceneListTableViewCell::SceneListTableViewCell(const QString& identifier)
    : TableViewCell(ui::TableViewCellStyle::Default, identifier) {}

void SceneListTableViewCell::setUp() {
    TableViewCell::setUp();
    orderImageView_ = ui::make<ui::ImageView>();
    orderImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    contentView()->addSubview(orderImageView_);
    sceneNameLabel_ = ui::make<ui::Label>();
    // Zero means no limit on lines, which lets a long name make the row taller.
    sceneNameLabel_->setNumberOfLines(0);
    sceneNameLabel_->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    contentView()->addSubview(sceneNameLabel_);

    // shared_from_this() works only once a shared pointer owns the cell, so this belongs in
    // setUp() and not in the constructor. Both recognisers hold the weak pointer, as the cell owns
    // them.
    std::weak_ptr<SceneListTableViewCell> weak = std::static_pointer_cast<SceneListTableViewCell>(shared_from_this());
    handleGate_ = std::make_shared<HandleGate>(weak);
    auto longPress = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& press) {
        auto self = weak.lock();
        // A long press passes through several states; acting on Began alone gives one call per
        // press.
        if (self && press.state() == ui::GestureRecognizerState::Began && self->didLongTap) self->didLongTap();
    });
    longPress->setDelegate(handleGate_);
    addGestureRecognizer(longPress);
    panGesture_ = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& pan) {
        auto self = weak.lock();
        if (self && self->didPan) self->didPan(pan);
    });
    panGesture_->setDelegate(handleGate_);
    addGestureRecognizer(panGesture_);
}

void SceneListTableViewCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    // The callbacks belong to the scene shown before. They are cleared so that a reused cell
    // cannot act on it, and have to be set again for the next scene.
    didLongTap = nullptr;
    didPan = nullptr;
}

ui::Size SceneListTableViewCell::sizeThatFits(ui::Size size) const {
    const double textWidth = std::max(0.0, size.width - handleWidth - labelInset);
    // The height of 1e6 is in effect unlimited, so only the width makes the name wrap. A text 50
    // high asks for 50 + 2 * 12 = 74, unless minimumHeight is larger.
    const double textHeight = sceneNameLabel_->sizeThatFits({textWidth, 1e6}).height;
    return {size.width, std::max(minimumHeight, textHeight + 2 * labelInset)};
}

void SceneListTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    // Centres the picture in the handle area: in a row 60 high its top is at (60 - 24) / 2 = 18.
    orderImageView_->setFrame({(handleWidth - handleImageSize) / 2, (bounds.height() - handleImageSize) / 2,
                               handleImageSize, handleImageSize});
    sceneNameLabel_->setFrame({handleWidth, 0, std::max(0.0, bounds.width() - handleWidth - labelInset), bounds.height()});
}

}  // namespace velkaro
