/*
 * Keeps the list of attached pictures and shows it in a horizontal collection view, acting as its
 * data source and delegate. Each change to the list ends in a reload, so rows and list stay in
 * step. A tap on a delete badge goes from the cell to the strip, which queues the removal on the
 * main queue and then takes the picture out by name.
 */
#include "Velkaro/scenes/messages/input/messages_attachment_strip.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double legacyItemWidth = 121.76560121765601;

}  // namespace

MessagesAttachmentStrip::MessagesAttachmentStrip() : layout_(std::make_shared<ui::CollectionViewFlowLayout>()) {
    layout_->setSectionInset({0, sideInset, 0, sideInset});
    layout_->setMinimumLineSpacing(0);
    layout_->setMinimumInteritemSpacing(0);
    layout_->setItemSize({legacyItemWidth, itemHeight});
    layout_->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    collectionView_ = ui::make<ui::CollectionView>(ui::Rect{}, layout_);
    collectionView_->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    collectionView_->registerCell(KvtMessagesInputImageCollectionViewCell::reuseIdentifier,
                                  [](const QString&) { return ui::make<KvtMessagesInputImageCollectionViewCell>(); });
}

// The constructor is private because the strip must already be owned by a shared_ptr here: the
// collection view is given that pointer, and the callbacks rely on weak_from_this.
std::shared_ptr<MessagesAttachmentStrip> MessagesAttachmentStrip::make() {
    std::shared_ptr<MessagesAttachmentStrip> strip(new MessagesAttachmentStrip());
    strip->collectionView_->setDataSource(strip);
    strip->collectionView_->setCollectionDelegate(strip);
    return strip;
}

ui::Size MessagesAttachmentStrip::itemSize(const ui::Size& picture) {
    // A height of zero gives infinity or NaN, which the next line catches. A picture of 400 by 200
    // has ratio 2 and becomes 320 by 160.
    const double ratio = picture.width / picture.height;
    if (!std::isfinite(ratio) || ratio <= 0) return {0, itemHeight};
    return {ratio * itemHeight, itemHeight};
}

bool MessagesAttachmentStrip::contains(const QString& name) const {
    return std::ranges::any_of(attachments_, [&name](const Attachment& attached) { return attached.name == name; });
}

// Names need to be unique, since removal goes by name and takes the first match; contains lets a
// caller ask beforehand.
void MessagesAttachmentStrip::append(const Attachment& attachment) {
    attachments_.push_back(attachment);
    reload();
}

void MessagesAttachmentStrip::clear() {
    if (attachments_.empty()) return;
    attachments_.clear();
    reload();
}

void MessagesAttachmentStrip::reload() {
    collectionView_->reloadData();
    // Lays out now instead of at the next pass, so a scrollToLast straight after an append works
    // with the new row.
    collectionView_->layoutIfNeeded();
}

void MessagesAttachmentStrip::scrollToLast() {
    // Without this an empty strip would ask for item -1.
    if (attachments_.empty()) return;
    collectionView_->scrollToItem({0, int(attachments_.size()) - 1}, ui::CollectionViewScrollPosition::Right, true);
}

std::shared_ptr<ui::CollectionViewCell> MessagesAttachmentStrip::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto dequeued = view.dequeueReusableCell(KvtMessagesInputImageCollectionViewCell::reuseIdentifier, path);
    const auto cell = std::dynamic_pointer_cast<KvtMessagesInputImageCollectionViewCell>(dequeued);
    // A row outside the list still gets the dequeued cell, just not filled in.
    if (!cell || path.item < 0 || path.item >= int(attachments_.size())) return dequeued;
    cell->imageView->setImage(attachments_[size_t(path.item)].image);
    cell->deleteButton->setImage(deleteImage, ui::ControlStateNormal);
    cell->livePhotoFlagImageView->setImage(livePhotoImage);
    // Bound weakly, because the strip owns the collection view and that holds the cells; a strong
    // pointer here would close a ring.
    cell->deleteCallback = foundation::guard(weak_from_this(), [](MessagesAttachmentStrip& strip, KvtMessagesInputImageCollectionViewCell& tapped) {
        strip.deleteAttachment(tapped);
    });
    // The badge frames depend on the pictures just set.
    cell->setNeedsLayout();
    return cell;
}

std::optional<ui::Size> MessagesAttachmentStrip::sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    if (path.item < 0 || path.item >= int(attachments_.size())) return std::nullopt;
    return itemSize(attachments_[size_t(path.item)].image.size());
}

void MessagesAttachmentStrip::deleteAttachment(KvtMessagesInputImageCollectionViewCell& cell) {
    // Looked up at the tap, since a cell is reused for other rows and rows shift after a removal.
    // A cell without a row is ignored.
    const auto path = collectionView_->indexPathForCell(cell);
    if (!path || path->item < 0 || path->item >= int(attachments_.size())) return;
    // The picture, not its row: by the time the removal runs the strip may have changed or emptied.
    const QString name = attachments_[size_t(path->item)].name;
    foundation::DispatchQueue::main().async(
        foundation::guard(weak_from_this(), [name](MessagesAttachmentStrip& strip) { strip.removeNamed(name); }));
}

void MessagesAttachmentStrip::removeNamed(const QString& name) {
    const auto found = std::ranges::find(attachments_, name, &Attachment::name);
    // Two quick taps on one badge can queue two removals; the second finds no such name and stops
    // here, so didDelete is not called twice.
    if (found == attachments_.end()) return;
    // Copied first, because erasing invalidates the iterator and didDelete still needs the
    // picture. The callback runs last and sees the strip already without it.
    const Attachment removed = *found;
    attachments_.erase(found);
    reload();
    if (didDelete) didDelete(removed);
}

}  // namespace velkaro
