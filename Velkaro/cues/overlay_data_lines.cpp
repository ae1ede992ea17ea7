/*
 * Splits TAB-separated lines into records for alert buttons, touch areas and notifications. A
 * button line gives a record whatever it holds, while the other two answer none when fields are
 * too few; fields past the last one read are ignored.
 */
#include "Velkaro/cues/overlay_data_lines.h"

#include "Velkaro/cues/data_file_text.h"

namespace velkaro {

AlertButtonLine AlertButtonLine::parse(const QString& line) {
    const QStringList fields = line.split(u'\t');
    AlertButtonLine button;
    button.title = fields[0];
    // A title alone leaves the button enabled. Once a second field exists, only a lower-case "y"
    // enables it, so "Later\tY" and "Odd\t\tloud" are both disabled.
    button.enabled = fields.size() == 1 || fields[1] == QStringLiteral("y");
    const QString style = fieldAt(fields, 2);
    if (style == QStringLiteral("cancel")) button.style = Style::cancel;
    if (style == QStringLiteral("destructive")) button.style = Style::destructive;
    return button;
}

std::vector<AlertButtonLine> AlertButtonLine::parseFile(const QString& text, const QString& fileName) {
    std::vector<AlertButtonLine> buttons;
    for (const QString& line : dataFileLines(text, fileName)) buttons.push_back(parse(line));
    return buttons;
}

std::optional<AreaListLine> AreaListLine::parse(const QString& line) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 2) return std::nullopt;
    return AreaListLine{fields[0], fields[1]};
}

std::optional<NotificationLine> NotificationLine::parse(const QString& line) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 4) return std::nullopt;
    return NotificationLine{fields[0], fields[1], fields[2], fields[3], fieldAt(fields, 4), fieldAt(fields, 5)};
}

}  // namespace velkaro
