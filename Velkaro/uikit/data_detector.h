#pragma once

#include "platform/ui/text/attributed_string.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// Kinds of content a detector finds, with the platform's bit values.
enum TextCheckingType : std::uint64_t {
    TextCheckingTypeDate = 1ull << 3,
    TextCheckingTypeAddress = 1ull << 4,
    TextCheckingTypeLink = 1ull << 5,
    TextCheckingTypePhoneNumber = 1ull << 11,
    TextCheckingTypeTransitInformation = 1ull << 12,
};
using TextCheckingTypes = std::uint64_t;

namespace text_checking_key {
inline const QString street = QStringLiteral("Street");
inline const QString city = QStringLiteral("City");
inline const QString zip = QStringLiteral("ZIP");
inline const QString airline = QStringLiteral("Airline");
inline const QString flight = QStringLiteral("Flight");
}  // namespace text_checking_key

// One thing found in a text: its kind, its UTF-16 range and its payload.
struct TextCheckingResult {
    TextCheckingType resultType = TextCheckingTypeLink;
    ui::TextRange range;
    std::optional<QUrl> url;
    std::optional<QString> phoneNumber;
    std::optional<QMap<QString, QString>> addressComponents;
    std::optional<QDateTime> date;
    std::optional<QTimeZone> timeZone;
    double duration = 0;
    std::optional<QMap<QString, QString>> components;

    static TextCheckingResult link(ui::TextRange range, QUrl url);
    friend bool operator==(const TextCheckingResult&, const TextCheckingResult&) = default;
};

// Finds web addresses, phone numbers, street addresses, dates and flight numbers in plain text.
// Immutable once made, so one detector serves every thread.
class DataDetector {
public:
    static constexpr TextCheckingTypes supportedTypes = TextCheckingTypeDate | TextCheckingTypeAddress | TextCheckingTypeLink |
                                                        TextCheckingTypePhoneNumber | TextCheckingTypeTransitInformation;

    // Fails for an empty set and for kinds no detector finds.
    static std::expected<std::shared_ptr<const DataDetector>, QString> make(TextCheckingTypes types);
    TextCheckingTypes types() const { return types_; }

    // In text order; where two finds overlap the one that starts first (then the longer) wins.
    std::vector<TextCheckingResult> matches(const QString& text) const;

private:
    explicit DataDetector(TextCheckingTypes types) : types_(types) {}
    TextCheckingTypes types_;
};

}  // namespace velkaro
