#pragma once

#include "platform/ui/values/color.h"

#include <QByteArrayView>
#include <QString>

#include <expected>
#include <optional>

namespace web {

// Why a page shows nothing: one line for the log, naming no text of the page.
struct PageRefusal {
    QString reason;
};

// The coloured band above an article, with the publication's logo centred near its foot. Its
// measures are the style's, in points: the logo sits inside the padding, at most a share of the
// height left inside it.
struct HeaderBand {
    static constexpr int height = 190;
    static constexpr int paddingTop = 104, paddingSide = 64, paddingBottom = 16;
    static constexpr int logoMaximumHeightPercent = 64;

    ui::Color color;
    std::optional<QString> logoSource;
};

// One of the pages the player writes, as the reader found it. Sources are paths relative to the base
// folder, decoded, each of their segments a plain file or folder name.
struct Page {
    enum class Form {
        Stacked,  // the picture again and again, each copy a block at the full width
        Single,   // the picture once, at the full width
        Article,  // a header band, then the picture once at the full width
    };
    Form form = Form::Single;
    ui::Color background;
    std::optional<HeaderBand> header;
    QString imageSource;
    int copies = 1;
};

// What the reader takes at most; anything larger is refused before it is looked at further.
inline constexpr qsizetype maximumPageBytes = qsizetype(4) << 20;
inline constexpr int maximumCopies = 2000;
// A source as written in the page, escapes included.
inline constexpr qsizetype maximumSourceBytes = 1024;

// Reads exactly the pages the player generates, byte for byte, and refuses everything else: other
// markup, scripts, addresses with a scheme or a host, absolute paths, and paths that climb out of
// their folder. Its work is bounded by the limits above whatever the input.
std::expected<Page, PageRefusal> readPage(QByteArrayView html);
// The same for a page given as text, read as UTF-8; text too long is refused before it is converted.
std::expected<Page, PageRefusal> readPageText(const QString& html);

}  // namespace web
