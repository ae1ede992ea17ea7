/*
 * Builds the wording of a post row from counts, messages and captions, without state or views.
 * Counts become grouped lines, while a "Liked by" message and a caption are split at single spaces
 * into styled runs and link ranges. An empty result means that there is nothing to show or that
 * the message has another form.
 */
#include "Velkaro/scenes/social/instagram/instagram_post_texts.h"

#include <QLocale>
#include <QStringList>

#include <limits>

namespace velkaro::instagram_texts {

namespace {

const QString likedByPrefix = QStringLiteral("Liked by");
const QString linkScheme = QStringLiteral("hash:");
constexpr qsizetype likedByWords = 6;

}  // namespace

QString groupedCount(qint64 count) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(count); }

QString commentsLine(qint64 count, bool v2) {
    if (count == 0) return {};
    return QStringLiteral("View ") + (v2 ? QStringLiteral("All ") : QString()) + groupedCount(count) +
           QStringLiteral(" comment") + (count == 1 ? QString() : QStringLiteral("s"));
}

qint64 likesWithOwn(qint64 likeCount, bool liked) {
    // A like at the top of the range stays there rather than wrapping to a negative count.
    return liked && likeCount < std::numeric_limits<qint64>::max() ? likeCount + 1 : likeCount;
}

QString likesLine(qint64 likeCount, bool liked) {
    const qint64 total = likesWithOwn(likeCount, liked);
    // The own like is added before this test, so 0 likes with an own one still reads "1 like".
    if (total <= 0) return {};
    return groupedCount(total) + (total == 1 ? QStringLiteral(" like") : QStringLiteral(" likes"));
}

bool isLikedBy(const QString& message) { return message.startsWith(likedByPrefix); }

std::vector<TextRun> likedByRuns(const QString& message) {
    // Two spaces in a row make an empty word, which counts towards the six.
    const QStringList words = message.split(u' ');
    if (!isLikedBy(message) || words.size() != likedByWords) return {};
    // Splitting removed the spaces, so each run but the last puts its own back.
    const QString space = QStringLiteral(" ");
    return {{space + words[0] + space, false}, {words[1] + space, false}, {words[2] + space, true},
            {words[3] + space, false},         {words[4] + space, true},  {words[5], true}};
}

std::vector<Link> captionLinks(const QString& caption) {
    std::vector<Link> links;
    for (const QString& word : caption.split(u' ')) {
        if (!word.startsWith(u'#') && !word.startsWith(u'@')) continue;
        // mid(1) drops the marker: "#sun" gives "hash:sun" with length 4, marker included.
        links.push_back({caption.indexOf(word), word.size(), linkScheme + word.mid(1)});
    }
    return links;
}

}  // namespace velkaro::instagram_texts
