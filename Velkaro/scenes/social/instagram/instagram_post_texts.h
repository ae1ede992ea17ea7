#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace velkaro {

// The words of an Instagram post row, apart from any view.
namespace instagram_texts {

// A count with the US thousands grouping: 1234 becomes "1,234".
QString groupedCount(qint64 count);
// "View 1 comment", "View All 2,500 comments"; empty for no comments.
QString commentsLine(qint64 count, bool v2);
// The like count with the viewer's own like added; a count at the top of the range stays there.
qint64 likesWithOwn(qint64 likeCount, bool liked);
// The plain likes line, the viewer's own like added without overflowing; empty below one like.
QString likesLine(qint64 likeCount, bool liked);

// One run of a custom "Liked by" line.
struct TextRun {
    QString text;
    bool semibold = false;
    bool operator==(const TextRun&) const = default;
};
// The runs of a six-word "Liked by" line; empty for any other message.
std::vector<TextRun> likedByRuns(const QString& message);
// A message without the "Liked by" prefix follows the like count.
bool isLikedBy(const QString& message);

// A caption link: the first place a #tag or @name stands, and its "hash:" value.
struct Link {
    qsizetype start = 0, length = 0;
    QString value;
    bool operator==(const Link&) const = default;
};
std::vector<Link> captionLinks(const QString& caption);

}  // namespace instagram_texts

}  // namespace velkaro
