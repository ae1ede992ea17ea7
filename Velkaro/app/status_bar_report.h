#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <expected>

namespace velkaro {

class ScenePlayerRootViewController;

// What a render tells of the status bar in each picture, one line a picture in "status-bar.txt" beside
// them, for checks that read no pixels themselves: whether the bar's time shows and where (in the
// picture's pixels), how its glyphs stand against what lies around them, and the texts and buttons of
// the screen that lie under the time or the icons.
//
// A line: picture, "shown" or "hidden", "clock=x,y,width,height", "contrast=ratio", then "under=" and the
// views found there ("Label 'Edit' x,y,width,height", joined by "; "), all split by tabs. The contrast is
// the one between the time's colour and the middle brightness of a ring just around its text.
class StatusBarReport {
public:
    static inline const QString fileName = QStringLiteral("status-bar.txt");

    // The line of one picture of the root.
    static QString lineFor(const QString& picture, const QImage& frame, const ScenePlayerRootViewController& root);
    // The contrast ratio of two relative luminances, 1 to 21.
    static double contrastRatio(double first, double second);

    void add(const QString& picture, const QImage& frame, const ScenePlayerRootViewController& root) {
        lines_ << lineFor(picture, frame, root);
    }
    std::expected<void, QString> writeInto(const QString& folder) const;

private:
    QStringList lines_;
};

}  // namespace velkaro
