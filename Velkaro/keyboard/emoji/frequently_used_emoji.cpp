#include "Velkaro/keyboard/emoji/frequently_used_emoji.h"

#include "Velkaro/keyboard/emoji/emoji_lists.h"
#include "platform/foundation/preferences.h"

#include <QVariant>

namespace velkaro {

namespace {

// A stored value counts only when it is a list of texts.
std::optional<QStringList> storedList(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList();
    if (value.typeId() != QMetaType::QVariantList) return std::nullopt;
    QStringList texts;
    for (const QVariant& entry : value.toList()) {
        if (entry.typeId() != QMetaType::QString) return std::nullopt;
        texts.append(entry.toString());
    }
    return texts;
}

}  // namespace

FrequentlyUsedEmoji& FrequentlyUsedEmoji::shared() {
    static FrequentlyUsedEmoji emoji([]() -> foundation::Preferences& { return foundation::Preferences::standard(); });
    return emoji;
}

FrequentlyUsedEmoji::FrequentlyUsedEmoji(Store store) : store_(std::move(store)), list_(defaultFrequentlyUsedEmoji()) {
    if (const auto stored = storedList(store_().value(preferenceKey))) setList(*stored);
}

void FrequentlyUsedEmoji::setList(const QStringList& list) {
    list_ = list;
    store();
}

void FrequentlyUsedEmoji::add(const QString& emoji) {
    // A new emoji pushes the oldest out only when the list is full, so an emoji added to a short or
    // empty stored list is kept.
    list_.removeOne(emoji);
    list_.prepend(emoji);
    while (list_.size() > length) list_.removeLast();
    for (const QString& filler : smileysAndPeopleEmoji()) {
        if (list_.size() >= length) break;
        if (!list_.contains(filler)) list_.append(filler);
    }
    store();
}

void FrequentlyUsedEmoji::store() { store_().setValue(preferenceKey, list_); }

}  // namespace velkaro
