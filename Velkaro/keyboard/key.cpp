/*
 * Creates keys with distinct identities, fills in their upper and lower case texts, and files them
 * into pages and rows.
 */
#include "Velkaro/keyboard/key.h"

#include <atomic>

namespace velkaro {

namespace {

// The atomic counter keeps identities distinct even when keys are made on several threads.
std::uint64_t nextKeyIdentity() {
    static std::atomic<std::uint64_t> keyIdentityCounter{0};
    return keyIdentityCounter++;
}

// A set but empty string counts as present and stops the fallback; only an unset one passes on.
QString pick(const std::optional<QString>& preferred, const std::optional<QString>& fallback) {
    if (preferred) return *preferred;
    if (fallback) return *fallback;
    return {};
}

}  // namespace

Key::Key(KeyType type) : type(type), hashValue(nextKeyIdentity()) {}

std::shared_ptr<Key> Key::copyKey() const {
    auto copy = std::make_shared<Key>(*this);
    // The copy constructor takes over hashValue as well, so without this line the layout could not
    // tell the copy from its source.
    copy->hashValue = nextKeyIdentity();
    return copy;
}

void Key::assignCharacter(const QString& text, bool keepAsGiven) {
    if (keepAsGiven) {
        uppercaseKeyCap = lowercaseKeyCap = uppercaseOutput = lowercaseOutput = text;
        return;
    }
    lowercaseOutput = text.toLower();
    uppercaseOutput = text.toUpper();
    lowercaseKeyCap = lowercaseOutput;
    uppercaseKeyCap = uppercaseOutput;
}

QString Key::outputForCase(bool uppercase) const {
    return uppercase ? pick(uppercaseOutput, lowercaseOutput) : pick(lowercaseOutput, uppercaseOutput);
}

QString Key::keyCapForCase(bool uppercase) const {
    return uppercase ? pick(uppercaseKeyCap, lowercaseKeyCap) : pick(lowercaseKeyCap, uppercaseKeyCap);
}

QString Key::subKeyCapForCase(bool uppercase) const {
    return uppercase ? pick(uppercaseSubKeyCap, lowercaseSubKeyCap) : pick(lowercaseSubKeyCap, uppercaseSubKeyCap);
}

// Skipped rows are created empty: adding to row 2 of a new page leaves rows 0 and 1 without keys.
void Page::addKey(const KeyPtr& key, std::size_t row) {
    while (rows.size() <= row) rows.emplace_back();
    rows[row].push_back(key);
}

void Keyboard::addKey(const KeyPtr& key, std::size_t row, std::size_t page) {
    // Values are copied once and only where unset, so the general fonts and offsets must be final
    // before the key is added; later changes do not reach the portrait ones.
    if (!key->portraitFont) key->portraitFont = key->font;
    if (!key->portraitSubFont) key->portraitSubFont = key->subFont;
    if (!key->portraitUppercaseFont) key->portraitUppercaseFont = key->uppercaseFont;
    if (!key->portraitLowercaseOffset) key->portraitLowercaseOffset = key->lowercaseOffset;
    if (!key->portraitUppercaseOffset) key->portraitUppercaseOffset = key->uppercaseOffset;
    while (pages.size() <= page) pages.emplace_back();
    pages[page].addKey(key, row);
}

}  // namespace velkaro
