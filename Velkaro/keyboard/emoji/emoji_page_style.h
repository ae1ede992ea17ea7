#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velkaro {

// The three looks the emoji page tells apart.
enum class EmojiPageLook { classic, os26Style, os27PhoneStyle };

// Classic before os26; the os27 phone style from os27 on except on a tablet; os26 style otherwise.
EmojiPageLook emojiPageLook(Appearance look, bool isIPad);

// The page's geometry in one look.
struct EmojiPageMetrics {
    double collectionTop;  // below the safe-area top
    double barLeftInset, barRightInset, barBottomInset, barHeight;
    ui::Size headerSize;
    ui::EdgeInsets sectionInset;
    double lineSpacing, itemSpacing;
    ui::EdgeInsets contentInset;
    int keyRows;                      // 0 where the key size is fixed
    std::optional<ui::Size> keySize;  // fixed key size
    ui::Point startOffset;
    int frequentlyUsedKeys;
    bool showsSectionTitles;
    // Emoji keys.
    double keyLabelInset, keySideInset, popupFontSize, popupLabelOffsetY;
    double pressedShadowOpacity, pressedShadowRadius;
};

const EmojiPageMetrics& emojiPageMetrics(EmojiPageLook look);

// The side of a square key when the grid is H points high; the fixed size where the look has one.
// Never negative, so a page squeezed to nothing lays out no keys of negative size.
ui::Size emojiKeySize(const EmojiPageMetrics& metrics, double collectionHeight);

// The bottom bar's pictures and the space before its delete key.
QStringList emojiCategoryPictureNames(EmojiPageLook look, bool dark);
QString emojiDeletePictureName(EmojiPageLook look, bool dark);
double emojiDeleteKeySpacing(EmojiPageLook look, bool dark);
inline const QString emojiNormalKeyPictureName = QStringLiteral("Emoji_NormalKey");

// What the page chooses at creation: the pictures at its top (placed only from os26 on) and the
// colour of its key pop-ups.
struct EmojiPageDecor {
    QString genmojiPictureName;
    QString searchPictureName;
    ui::Color popupColor;
};
EmojiPageDecor emojiPageDecor(EmojiPageLook look, bool dark);

}  // namespace velkaro
