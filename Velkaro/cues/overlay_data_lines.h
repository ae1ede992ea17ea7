#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkaro {

// The lines of the small TAB-separated data files of the alert, the multiple-area overlay and the
// multiple notification. Each parser takes one line and answers its record, or none for a line the
// file's rules skip.

// One button of an alert's "Button Data File": every line is a button, an empty one included.
struct AlertButtonLine {
    enum class Style { normal, cancel, destructive };
    QString title;
    bool enabled = true;
    Style style = Style::normal;

    static AlertButtonLine parse(const QString& line);
    // The buttons of a whole file's text.
    static std::vector<AlertButtonLine> parseFile(const QString& text, const QString& fileName);
};

// One touch area of a multiple-area overlay's "Area Image List": the area's picture and the label tag
// of the cue a touch inside it jumps to. A line without a tag names no target.
struct AreaListLine {
    QString imageName;
    QString tagName;

    static std::optional<AreaListLine> parse(const QString& line);
};

// One notification of a "Notification Data" file: at least four fields; the pictures are optional.
struct NotificationLine {
    QString message;
    QString senderName;
    QString when;
    QString iconType;
    QString customIcon;
    QString attachmentImage;

    static std::optional<NotificationLine> parse(const QString& line);
};

}  // namespace velkaro
