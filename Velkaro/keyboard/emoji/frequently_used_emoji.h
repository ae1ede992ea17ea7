#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace foundation {
class Preferences;
}

namespace velkaro {

// The app's frequently used emoji, most recent first, kept at 30 entries and stored under
// "FrequentlyUsedEmoji". The typing scenes put the emoji of their texts at its front and hand it
// to the emoji page.
class FrequentlyUsedEmoji {
public:
    static inline const QString preferenceKey = QStringLiteral("FrequentlyUsedEmoji");
    static constexpr int length = 30;

    // The process's list, read from the standard preferences on first use.
    static FrequentlyUsedEmoji& shared();

    // Where the list is kept, asked at every read and store (the standard preferences may be replaced).
    using Store = std::function<foundation::Preferences&()>;

    // The stored list when the store holds a list of texts, else the built-in one.
    explicit FrequentlyUsedEmoji(Store store);

    const QStringList& list() const { return list_; }
    void setList(const QStringList& list);
    // Moves the emoji to the front; the list keeps its length, filled up from the smileys table.
    void add(const QString& emoji);

private:
    void store();

    Store store_;
    QStringList list_;
};

}  // namespace velkaro
