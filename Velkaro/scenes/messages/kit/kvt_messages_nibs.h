#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"

#include <QString>

#include <vector>

namespace velkaro {

// The cell nibs by name, each built in code, and what each builds.
namespace kvt_nibs {
inline const QString incoming = QStringLiteral("KvtMessagesCollectionViewCellIncoming");
inline const QString outgoing = QStringLiteral("KvtMessagesCollectionViewCellOutgoing");
inline const QString incoming26 = QStringLiteral("KvtMessagesCollectionViewCell26Incoming");
inline const QString outgoing26 = QStringLiteral("KvtMessagesCollectionViewCell26Outgoing");
inline const QString incomingInline = QStringLiteral("KvtMessagesCollectionViewCellIncomingInline");
inline const QString mouseIncoming = QStringLiteral("KvtMessagesCollectionViewCellMouseIncoming");
inline const QString mouseOutgoing = QStringLiteral("KvtMessagesCollectionViewCellMouseOutgoing");
inline const QString onlyFanIncoming = QStringLiteral("KvtMessagesCollectionViewCellOnlyFanIncoming");
inline const QString onlyFanOutgoing = QStringLiteral("KvtMessagesCollectionViewCellOnlyFanOutgoing");
inline const QString hingeIncoming = QStringLiteral("KvtMessagesCollectionViewCellHingeIncoming");
inline const QString hingeOutgoing = QStringLiteral("KvtMessagesCollectionViewCellHingeOutgoing");

struct CellNib {
    QString name;
    KvtCellDirection direction;
    KvtCellFamily family;
};
const std::vector<CellNib>& cellNibs();
// The outgoing cell's media identifier: its name with "_KvtMedia".
inline QString mediaCellReuseIdentifier(const QString& cellName) { return cellName + KvtMessagesCollectionViewCell::mediaSuffix; }
}  // namespace kvt_nibs

// Registers every cell's and typing footer's builder with the storyboard registry.
void registerMessageCellNibs();
// A cell from its nib, reuse identifier set; none for a name no builder knows.
std::shared_ptr<KvtMessagesCollectionViewCell> loadMessageCell(const QString& nibName, const QString& reuseIdentifier);

}  // namespace velkaro
