#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

// The members of a JSON object text and the elements of its arrays, found without decoding them, so that a
// listing can read a few keys of a large description without building all of it in memory. Only the
// structure is checked (strings closed, brackets matched, nesting at most 512 deep); what a value holds is
// decoded on demand with the JSON reader.
class JsonSkim {
public:
    // The members of an object text, in order; none when the text is no well-formed object.
    static std::optional<JsonSkim> ofObject(QByteArrayView text);
    // The raw text of the member's value; a repeated key's last value, as the JSON reader takes it.
    std::optional<QByteArrayView> member(const QString& key) const;
    // The raw texts of an array text's elements; none when the text is no well-formed array.
    static std::optional<std::vector<QByteArrayView>> arrayElements(QByteArrayView text);

private:
    std::vector<std::pair<QString, QByteArrayView>> members_;
};

}  // namespace velkaro
