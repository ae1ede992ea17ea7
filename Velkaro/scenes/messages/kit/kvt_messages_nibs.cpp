/*
 * Connects nib names to code that builds the matching views, so that asking the shared storyboard
 * registry for a name yields a newly made footer, header or cell. The plain cells come from a
 * table of name, direction and family, while the footer, the header and the two record cells are
 * registered one by one. Registration has to come before loadMessageCell, which finds its cells
 * through the same registry.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_incoming.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_outgoing.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_load_earlier_header_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

// Built on the first call and shared afterwards, so the returned reference stays valid. Several
// names may give the same kind of cell: the hinge names use the onlyFan family, and incoming26
// builds with the same arguments as incoming.
const std::vector<kvt_nibs::CellNib>& kvt_nibs::cellNibs() {
    constexpr auto in = KvtCellDirection::incoming;
    constexpr auto out = KvtCellDirection::outgoing;
    static const std::vector<CellNib> nibs{
        {incoming, in, KvtCellFamily::standard},
        {outgoing, out, KvtCellFamily::standard},
        {incoming26, in, KvtCellFamily::standard},
        {outgoing26, out, KvtCellFamily::standard},
        {incomingInline, in, KvtCellFamily::standard},
        {mouseIncoming, in, KvtCellFamily::mouse},
        {mouseOutgoing, out, KvtCellFamily::mouse},
        {onlyFanIncoming, in, KvtCellFamily::onlyFan},
        {onlyFanOutgoing, out, KvtCellFamily::onlyFan},
        {hingeIncoming, in, KvtCellFamily::onlyFan},
        {hingeOutgoing, out, KvtCellFamily::onlyFan},
    };
    return nibs;
}

void registerMessageCellNibs() {
    // Both footer names build the same class.
    for (const QString& footer : {KvtMessagesTypingIndicatorFooterView::footerReuseIdentifier, KvtMessagesTypingIndicatorFooterView::secondNibName})
        ui::StoryboardRegistry::shared().registerNib(footer, [] { return ui::make<KvtMessagesTypingIndicatorFooterView>(); });
    ui::StoryboardRegistry::shared().registerNib(KvtMessagesLoadEarlierHeaderView::headerReuseIdentifier,
                                                 [] { return ui::make<KvtMessagesLoadEarlierHeaderView>(); });
    for (const auto& nib : kvt_nibs::cellNibs()) {
        // Direction and family are copied into the builder, which therefore doesn't refer back to
        // the table row when it runs later.
        ui::StoryboardRegistry::shared().registerNib(nib.name, [direction = nib.direction, family = nib.family] {
            return ui::make<KvtMessagesCollectionViewCell>(direction, family);
        });
    }
    // The record cells are classes of their own that take no direction or family, so they don't
    // fit the table.
    ui::StoryboardRegistry::shared().registerNib(KvtMessagesCollectionViewRecordCellOutgoing::nibName,
                                                 [] { return ui::make<KvtMessagesCollectionViewRecordCellOutgoing>(); });
    ui::StoryboardRegistry::shared().registerNib(KvtMessagesCollectionViewRecordCellIncoming::nibName,
                                                 [] { return ui::make<KvtMessagesCollectionViewRecordCellIncoming>(); });
}

// Returns null when the registry gives nothing or a view of another class; the load-earlier
// header's name, for example, fails the cast. Callers must check the result before using it.
std::shared_ptr<KvtMessagesCollectionViewCell> loadMessageCell(const QString& nibName, const QString& reuseIdentifier) {
    auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(ui::StoryboardRegistry::shared().loadNib(nibName));
    if (cell) cell->setReuseIdentifier(reuseIdentifier);
    return cell;
}

}  // namespace velkaro
