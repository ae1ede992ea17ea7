#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <vector>

namespace ui {
class Device;
}

namespace velkaro {

// What the attachment ("+") menu draws differently from look to look: its entries, its items' layout
// and pictures, and how it opens.
struct AttachmentMenuLook {
    struct Metrics {
        // A system that draws glass behind the menu.
        bool glassSystem = false;

        static Metrics forDevice(const ui::Device& device);
    };

    struct Entry {
        QString title;
        // Names the item's picture.
        QString key;
    };

    // The menu's entries in order.
    std::vector<Entry> entries;
    // The newest menu: a glass panel of icons left of their titles, its pictures found by key; before
    // it, a column of titles right of icons named by pictureName.
    bool panel = false;
    // The older column's titles.
    ui::FontWeight titleWeight = ui::FontWeight::Medium;
    QString pictureSuffix;
    // From the os26 look on only the list fades in, on glass where the system draws it.
    bool fadesListOnly = false;
    bool glassBackdrop = false;

    // The older column's picture of an entry.
    QString pictureName(const QString& key) const { return picturePrefix + key + pictureSuffix; }

    static inline const QString picturePrefix = QStringLiteral("icon_messages_attachment_popup_");
    static inline const QString os26Suffix = QStringLiteral("_os26");
    static inline const QString os27Suffix = QStringLiteral("_os27");

    static AttachmentMenuLook forLook(Appearance look, const Metrics& metrics);
};

}  // namespace velkaro
