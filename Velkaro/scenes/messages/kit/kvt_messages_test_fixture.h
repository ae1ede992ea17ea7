/*
 * Builds a working message list for a test without a scene's own screens. Conversation answers as
 * data source and delegate from plain public fields, and Stage joins one to a flow layout and a
 * collection view. The view asks Conversation for rows, bubbles and label heights, so a test
 * steers the layout by filling those fields. Stage connects the parts before its first layout
 * pass, when the conversation is still empty; sizes are then read through itemSize and bubbleSize.
 */
#pragma once

// A small conversation behind a message collection view, for the kit's tests and benchmarks.
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/kit/kvt_message.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "platform/ui/layers/make.h"

#include <functional>
#include <vector>

namespace velkaro::kvt_testing {

// Conversation reports this id as its sender and Stage gives the same one to the layout, so both
// agree on whose messages are outgoing.
inline const QString me = QStringLiteral("me");
inline const QString them = QStringLiteral("them");

// The kit's pictures as a conversation's list finds them.
inline KvtMessagesPictures kitPictures() { return KvtMessagesPictures::foundThrough(ScreenLook::of(std::make_shared<ScenePlayer>())); }

// Rows and label heights as given; taps and deletions are counted.
class Conversation : public KvtMessagesCollectionViewDataSource, public KvtMessagesCollectionViewDelegateFlowLayout {
public:
    std::vector<std::shared_ptr<KvtMessage>> messages;
    // One height serves all rows; zero, the default, leaves no height for that label.
    double cellTopLabelHeight = 0, bubbleTopLabelHeight = 0, cellBottomLabelHeight = 0;
    // Left empty, it gives messages no bubble image; when set, it is called with the row's
    // message.
    std::function<std::shared_ptr<KvtMessageBubbleImageDataSource>(const KvtMessageData&)> bubbleFor;

    QString senderDisplayName() const override { return QStringLiteral("Me"); }
    QString senderId() const override { return me; }
    // The section is ignored, so the rows belong to one section, which Stage addresses as section
    // 0.
    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(messages.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
        // Relies on the "cell" identifier that Stage registers; a view set up by hand has to
        // register it too.
        return view.dequeueReusableCell(QStringLiteral("cell"), path);
    }
    std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        // A row outside the vector gives null, so a stale path can be asked about without reading
        // past the end.
        return path.item >= 0 && path.item < int(messages.size()) ? messages[path.item] : nullptr;
    }
    void didDeleteMessage(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        // The path must name an existing row, since erase does not check it. Rows after it move up
        // by one: deleting row 1 of three makes the old row 2 the new row 1.
        messages.erase(messages.begin() + path.item);
    }
    std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                 const ui::IndexPath& path) override {
        // The message is read only when bubbleFor is set, and the row must then exist.
        return bubbleFor ? bubbleFor(*messages[path.item]) : nullptr;
    }
    std::shared_ptr<KvtMessageAvatarImageDataSource> avatarImageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath&) override {
        return nullptr;
    }
    double heightForCellTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) override {
        return cellTopLabelHeight;
    }
    double heightForMessageBubbleTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) override {
        return bubbleTopLabelHeight;
    }
    double heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath&) override {
        return cellBottomLabelHeight;
    }
};

// Day and hour are fixed in UTC, so messages differ in time by the minute alone. It must lie
// between 0 and 59, as QTime(9, 60) is invalid.
inline std::shared_ptr<KvtMessage> text(const QString& sender, const QString& body, int minute = 0) {
    return std::make_shared<KvtMessage>(sender, sender, QDateTime(QDate(2026, 1, 2), QTime(9, minute), Qt::UTC),
                                        ui::AttributedString(body));
}

// A list of the given width on a conversation, laid out once so the layout knows its view.
struct Stage {
    // The order of these members matters: they are initialised as declared, and the view's
    // initialiser uses the layout.
    std::shared_ptr<Conversation> conversation = std::make_shared<Conversation>();
    std::shared_ptr<KvtMessagesCollectionViewFlowLayout> layout;
    std::shared_ptr<KvtMessagesCollectionView> view;

    explicit Stage(Appearance look = Appearance::os18, double width = 375, double height = 667)
        : layout(std::make_shared<KvtMessagesCollectionViewFlowLayout>(look, kitPictures())),
          view(ui::make<KvtMessagesCollectionView>(ui::Rect(0, 0, width, height), layout)) {
        layout->setSenderId(me);
        view->setDataSource(conversation);
        view->setCollectionDelegate(conversation);
        view->registerCell(QStringLiteral("cell"));
        // Comes last, so that this first pass already finds the sender, the data source, the
        // delegate and the cell registration.
        view->layoutIfNeeded();
    }
    ui::Size itemSize(int item) const { return layout->sizeForItemAtIndexPath({0, item}); }
    ui::Size bubbleSize(int item) const { return layout->messageBubbleSizeForItemAtIndexPath({0, item}); }
};

}  // namespace velkaro::kvt_testing
