/*
 * Turns an appearance, the device kind and dark mode into the emoji page's measurements and
 * picture names. emojiPageLook reduces the appearance to one of three looks, and the functions
 * that choose metrics, pictures, spacing and colours take that look instead of comparing
 * appearances again. The metrics record then feeds emojiKeySize, which needs the grid's height as
 * well.
 */
#include "Velkaro/keyboard/emoji/emoji_page_style.h"

#include <algorithm>

namespace velkaro {

EmojiPageLook emojiPageLook(Appearance look, bool isIPad) {
    // The device matters only from os27 on: a tablet there falls through to the os26 style, while
    // anything before os26 is classic on both devices.
    if (!lookAtLeast(look, Appearance::os26)) return EmojiPageLook::classic;
    if (lookAtLeast(look, Appearance::os27) && !isIPad) return EmojiPageLook::os27PhoneStyle;
    return EmojiPageLook::os26Style;
}

const EmojiPageMetrics& emojiPageMetrics(EmojiPageLook look) {
    // The records are function-local statics, so a returned reference stays valid after the call.
    // The left content inset here comes to -22, which pulls the content towards the leading edge.
    static const EmojiPageMetrics classic{
        .collectionTop = 0,
        .barLeftInset = 10, .barRightInset = 10, .barBottomInset = 0, .barHeight = 54,
        .headerSize = {20, 40},
        .sectionInset = {20, 12, 0, 0},
        .lineSpacing = 2, .itemSpacing = 2,
        .contentInset = {0, 2 - 24.0, 0, 0},
        .keyRows = 5, .keySize = std::nullopt,
        .startOffset = {24, 0},
        .frequentlyUsedKeys = 30,
        .showsSectionTitles = true,
        .keyLabelInset = -4, .keySideInset = 2, .popupFontSize = 40, .popupLabelOffsetY = 0,
        .pressedShadowOpacity = 0.4, .pressedShadowRadius = 6,
    };
    static const EmojiPageMetrics os26{
        .collectionTop = 32,
        .barLeftInset = 10, .barRightInset = 10, .barBottomInset = 0, .barHeight = 54,
        .headerSize = {0, 0},
        .sectionInset = {0, 12, 0, 0},
        .lineSpacing = 10, .itemSpacing = 6,
        .contentInset = {32, 20, 0, 0},
        .keyRows = 4, .keySize = std::nullopt,
        .startOffset = {0, 0},
        .frequentlyUsedKeys = 28,
        .showsSectionTitles = false,
        .keyLabelInset = -4, .keySideInset = 2, .popupFontSize = 40, .popupLabelOffsetY = 0,
        .pressedShadowOpacity = 0.4, .pressedShadowRadius = 6,
    };
    // The key size is fixed, so emojiKeySize returns before it reads keyRows. The start offset is
    // the negated left and top content inset, so the page opens with the whole inset showing: 17
    // points at the left and 68 at the top.
    static const EmojiPageMetrics os27{
        .collectionTop = 0,
        .barLeftInset = 13.44, .barRightInset = 11.44, .barBottomInset = 3.67, .barHeight = 54,
        .headerSize = {0, 0},
        .sectionInset = {0, 0, 0, 19.33},
        .lineSpacing = 19.33, .itemSpacing = 18.8,
        .contentInset = {68, 17, 0, 0},
        .keyRows = 0, .keySize = ui::Size{35, 35},
        .startOffset = {-17, -68},
        .frequentlyUsedKeys = 28,
        .showsSectionTitles = false,
        .keyLabelInset = -8, .keySideInset = 0, .popupFontSize = 38, .popupLabelOffsetY = 2.33,
        .pressedShadowOpacity = 0.12, .pressedShadowRadius = 8,
    };
    switch (look) {
    case EmojiPageLook::classic: return classic;
    case EmojiPageLook::os26Style: return os26;
    case EmojiPageLook::os27PhoneStyle: return os27;
    }
    // Reached only by a value that is none of the three named looks.
    return classic;
}

ui::Size emojiKeySize(const EmojiPageMetrics& metrics, double collectionHeight) {
    if (metrics.keySize) return *metrics.keySize;
    // Keeps the division below from dividing by zero for a record with neither rows nor a fixed
    // size.
    const int rows = std::max(metrics.keyRows, 1);
    // At height 0 the classic record gives (0 − 8 − 32) / 5 − 2 = −10, which the return line
    // raises to 0.
    const double side = (collectionHeight - (rows - 1) * metrics.itemSpacing - 32) / rows - 2;
    return {std::max(side, 0.0), std::max(side, 0.0)};
}

QStringList emojiCategoryPictureNames(EmojiPageLook look, bool dark) {
    int count = 9;
    QString suffix;
    // In dark mode the os27 phone style borrows the eleven dark os26 pictures instead of its own
    // twelve. Classic matches neither branch and keeps nine names without a suffix in both modes.
    if (look == EmojiPageLook::os26Style || (look == EmojiPageLook::os27PhoneStyle && dark)) {
        count = 11;
        suffix = QStringLiteral("_os26") + (dark ? QStringLiteral("_dark") : QString());
    } else if (look == EmojiPageLook::os27PhoneStyle) {
        count = 12;
        suffix = QStringLiteral("_os27");
    }
    QStringList names;
    // Each arg() fills the lowest marker left, so the index must come before the suffix: 10 and
    // "_os26_dark" give "Emoji_Category10_os26_dark".
    for (int index = 0; index < count; ++index) names.append(QStringLiteral("Emoji_Category%1%2").arg(index).arg(suffix));
    return names;
}

QString emojiDeletePictureName(EmojiPageLook look, bool dark) {
    // Tested before the look because one dark picture serves all three.
    if (dark) return QStringLiteral("keyboard_emoji_delete_dark");
    switch (look) {
    case EmojiPageLook::classic: return QStringLiteral("Emoji_Delete");
    case EmojiPageLook::os26Style: return QStringLiteral("Emoji_Delete_os26");
    case EmojiPageLook::os27PhoneStyle: return QStringLiteral("Emoji_Delete_os27");
    }
    return {};
}

double emojiDeleteKeySpacing(EmojiPageLook look, bool dark) {
    return look == EmojiPageLook::os27PhoneStyle && !dark ? 16.5 : 10;
}

EmojiPageDecor emojiPageDecor(EmojiPageLook look, bool dark) {
    if (dark)
        return {QStringLiteral("button_messages_genmoji_dark_os26"), QStringLiteral("button_messages_emoji_search_dark_os26"),
                ui::Color::white(0.15)};
    // Dividing by 255.0 keeps the fraction; with two integers the result would be 0.
    if (look == EmojiPageLook::os27PhoneStyle)
        return {QStringLiteral("messages_emoji_genmoji_os27"), QStringLiteral("messages_emoji_field_os27"),
                ui::Color::white(247 / 255.0)};
    // Light classic ends here too, so it gets the white pop-up colour along with the os26 picture
    // names.
    return {QStringLiteral("button_messages_genmoji_os26"), QStringLiteral("button_messages_emoji_search_os26"),
            ui::Color::whiteColor()};
}

}  // namespace velkaro
