/*
 * Recognises pages by matching them byte for byte against fixed pieces, rather than by parsing
 * HTML in general. A cursor moves through the input; the head decides which of three forms the
 * body must have, and the variable parts, colours and picture sources, are read in between. The
 * first mismatch stores a refusal, and the false it returns unwinds the whole read. Sources are
 * decoded into relative paths whose segments cannot climb or hide a slash. The size limit is
 * checked before any matching starts.
 */
#include "platform/web/page_reader.h"

#include <QByteArray>
#include <QStringDecoder>

#include <array>
#include <utility>

namespace web {

namespace {

// The pieces the pages are written from, byte for byte.
constexpr QByteArrayView pageOpening = "<html> <head>";
// Its presence alone marks the article form.
constexpr QByteArrayView viewportMeta =
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0\">";
// Stops right before the six digits of the background colour.
constexpr QByteArrayView styleOpening =
    "<style type=\"text/css\">html, body, div, span{ margin: 0; padding: 0; border: 0; outline: 0; "
    "vertical-align: top; table-layout: fixed; background: #";
constexpr QByteArrayView ruleEnd = ";}\n";
// Its presence marks the stacked form; it is looked for only when the viewport piece was absent.
constexpr QByteArrayView blockImagesRule = "img{ display: block; }\n";
constexpr QByteArrayView headEnd = "</style></head> ";
constexpr QByteArrayView imageOpening = "<img src=\"";
// The pieces that follow a source begin with its closing quote, because source() stops in front of
// that quote.
constexpr QByteArrayView stackedImageEnd = "\" width=100%>";
constexpr QByteArrayView singleImageEnd = "\" width=100% margin=0 padding=0 vertical-align=bottom display=block>";
constexpr QByteArrayView pageEnd = "</html>";
constexpr QByteArrayView bodyOpening = "<body>";
constexpr QByteArrayView articleImageEnd =
    "\" width=100% style=\"margin:0; padding:0; vertical-align:bottom; display:block;\">";
constexpr QByteArrayView articleEnd = "</body></html>";

// The header band's pieces carry its measures, so they are written from them.
struct BandPieces {
    // plainEnd and logoOpening both start with a semicolon but differ right after it, so trying
    // one and then the other is unambiguous.
    QByteArray opening, plainEnd, logoOpening, logoEnd;
};

// Built on the first call and kept from then on, so the references handed out stay valid.
const BandPieces& bandPieces() {
    static const BandPieces pieces = [] {
        const auto px = [](int value) { return QByteArray::number(value) + "px"; };
        return BandPieces{
            "<div style=\"width:100%; height:" + px(HeaderBand::height) + "; background:#",
            ";\"></div>",
            "; box-sizing:border-box; padding:" + px(HeaderBand::paddingTop) + ' ' + px(HeaderBand::paddingSide) + ' ' +
                px(HeaderBand::paddingBottom) + ' ' + px(HeaderBand::paddingSide) +
                "; display:flex; align-items:flex-end; justify-content:center;\">" + imageOpening.toByteArray(),
            "\" style=\"display:block; max-width:100%; max-height:" +
                QByteArray::number(HeaderBand::logoMaximumHeightPercent) +
                "%; width:auto; height:auto;\"></div>",
        };
    }();
    return pieces;
}

// The character references a source may hold, and what they stand for.
constexpr std::array<std::pair<QByteArrayView, char>, 5> references{{
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''},
}};

// Bytes a source never holds as they are: the player escapes them, or they would end the tag, start a
// query or a fragment, or stand for a slash.
bool writtenAsIs(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // Leaves printable ASCII without the space. The ampersand is refused below because
    // decodeSource deals with references before it asks here.
    if (code < 0x21 || code > 0x7e) return false;
    return !QByteArrayView("<>#?\\&").contains(byte);
}

// Takes both cases, as escapes may use either, and gives -1 for anything else.
int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

PageRefusal refusedSource(const char* why) {
    return {QStringLiteral("a picture's address %1").arg(QLatin1String(why))};
}

// A source as a path below the base folder: references and escapes undone, each segment a name.
std::expected<QString, PageRefusal> decodeSource(QByteArrayView written) {
    // References are undone first, over the whole source, and percent escapes afterwards, segment
    // by segment. Neither result is decoded twice: "&amp;lt;" becomes the text "&lt;" and stays
    // so.
    QByteArray address;
    for (qsizetype at = 0; at < written.size();) {
        if (written[at] == '&') {
            bool known = false;
            for (const auto& [reference, character] : references) {
                if (!written.sliced(at).startsWith(reference)) continue;
                address.append(character);
                at += reference.size();
                known = true;
                break;
            }
            if (!known) return std::unexpected(refusedSource("holds an unknown character reference"));
            continue;
        }
        if (!writtenAsIs(written[at])) return std::unexpected(refusedSource("holds a character the player escapes"));
        address.append(written[at++]);
    }
    if (address.isEmpty()) return std::unexpected(refusedSource("is empty"));
    // Split before the percent escapes are undone, so an escaped slash cannot create a segment; it
    // is refused further down.
    const QList<QByteArray> segments = address.split('/');
    // Only the first segment could be read as a scheme, as in "a:b"; later ones may hold a colon.
    if (segments.front().contains(':')) return std::unexpected(refusedSource("names a scheme"));
    QStringList names;
    for (const QByteArray& segment : segments) {
        // A leading slash, a doubled one and a trailing one all leave an empty segment.
        if (segment.isEmpty()) return std::unexpected(refusedSource("is absolute or names a host"));
        QByteArray bytes;
        for (qsizetype at = 0; at < segment.size(); ++at) {
            if (segment[at] != '%') {
                bytes.append(segment[at]);
                continue;
            }
            // Both digits must lie within the segment, so "%4" at its end is broken. For "%41" the
            // values 4 and 1 give 4 * 16 + 1 = 65, the letter A.
            const int high = at + 2 < segment.size() ? hexValue(segment[at + 1]) : -1;
            const int low = high >= 0 ? hexValue(segment[at + 2]) : -1;
            if (low < 0) return std::unexpected(refusedSource("holds a broken escape"));
            bytes.append(char(high * 16 + low));
            at += 2;
        }
        if (bytes.contains('\0') || bytes.contains('/'))
            return std::unexpected(refusedSource("escapes a slash or a null"));
        // Compared after unescaping, so "%2e%2e" is caught as well.
        if (bytes == "." || bytes == "..") return std::unexpected(refusedSource("climbs out of its folder"));
        // Escapes carry single bytes, so a letter such as "%C3%A9" can only be decoded once the
        // segment is complete. Stateless makes a sequence cut off at the end an error.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(bytes);
        if (utf8.hasError()) return std::unexpected(refusedSource("is not UTF-8"));
        names.append(name);
    }
    return names.join(u'/');
}

// Lowercase only, unlike hexValue, since the match is meant to be exact.
bool isColorDigit(char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); }

// Holds a view of the input, so the caller's bytes must outlive it. Its steps return true with the
// cursor past what they read, or false with the refusal stored, which lets them be chained with &&
// and ||.
class Reader {
public:
    explicit Reader(QByteArrayView html) : html_(html) {}

    std::expected<Page, PageRefusal> read() {
        Page page;
        // The refusal is dereferenced unchecked, so a step that returns false must have gone
        // through refuse() first.
        if (!readHead(page) || !readBody(page)) return std::unexpected(*refusal_);
        // Bytes after the closing piece make the page a different one.
        if (at_ != html_.size()) return std::unexpected(differs());
        return page;
    }

private:
    bool readHead(Page& page) {
        if (!expect(pageOpening)) return false;
        const bool article = take(viewportMeta);
        if (!expect(styleOpening) || !color(page.background) || !expect(ruleEnd)) return false;
        // With neither mark present, the form stays at the default that Page gives it.
        if (article) page.form = Page::Form::Article;
        else if (take(blockImagesRule)) page.form = Page::Form::Stacked;
        return expect(headEnd);
    }

    bool readBody(Page& page) {
        switch (page.form) {
        case Page::Form::Stacked: return readStack(page);
        case Page::Form::Single:
            return expect(imageOpening) && source(page.imageSource) && expect(singleImageEnd) && expect(pageEnd);
        case Page::Form::Article:
            return expect(bodyOpening) && readBand(page) && expect(imageOpening) && source(page.imageSource) &&
                   expect(articleImageEnd) && expect(articleEnd);
        }
        return false;
    }

    // Every copy names the same picture: the later ones are compared as written.
    bool readStack(Page& page) {
        QByteArrayView first;
        // Counts up from zero here, whatever number a new Page starts with.
        page.copies = 0;
        while (!take(pageEnd)) {
            // The page's end is tried first, so a page with exactly the maximum number of copies
            // still passes.
            if (page.copies == maximumCopies)
                return refuse(QStringLiteral("the page stacks more than %1 copies of its picture").arg(maximumCopies));
            if (!expect(imageOpening)) return false;
            const qsizetype start = at_;
            // The first source is decoded and its written bytes are kept; the later ones need only
            // match those. The quote must follow at once, or "a.png" would also match the start of
            // "a.pngx".
            if (page.copies == 0) {
                if (!source(page.imageSource)) return false;
                first = html_.sliced(start, at_ - start);
            } else if (!take(first) || at_ == html_.size() || html_[at_] != '"') {
                return refuse(QStringLiteral("the copies of the page name different pictures"));
            }
            if (!expect(stackedImageEnd)) return false;
            ++page.copies;
        }
        // A stack of one or none is not a stack, so it is refused.
        return page.copies >= 2 || refuse(differs().reason);
    }

    bool readBand(Page& page) {
        const BandPieces& band = bandPieces();
        HeaderBand header;
        if (!expect(band.opening) || !color(header.color)) return false;
        // take() leaves the cursor alone on a mismatch, so the variant with a logo can still be
        // tried from the same place.
        if (!take(band.plainEnd)) {
            QString logo;
            if (!expect(band.logoOpening) || !source(logo) || !expect(band.logoEnd)) return false;
            header.logoSource = logo;
        }
        page.header = header;
        return true;
    }

    // Six lowercase hexadecimal digits, red, green and blue.
    bool color(ui::Color& out) {
        // Checked up front, so that the six reads below stay inside the input.
        if (html_.size() - at_ < 6) return refuse(differs().reason);
        int components[3];
        for (int i = 0; i < 3; ++i) {
            const char high = html_[at_ + 2 * i], low = html_[at_ + 2 * i + 1];
            if (!isColorDigit(high) || !isColorDigit(low)) return refuse(differs().reason);
            // For example "ff" is 15 * 16 + 15 = 255, which becomes 1.0 below.
            components[i] = hexValue(high) * 16 + hexValue(low);
        }
        // Moved only once all the digits hold, so a refusal reports the byte where the colour
        // starts.
        at_ += 6;
        out = ui::Color(components[0] / 255.0, components[1] / 255.0, components[2] / 255.0);
        return true;
    }

    // An attribute's value up to its closing quote, no longer than a source may be.
    bool source(QString& out) {
        const QByteArrayView rest = html_.sliced(at_);
        // One byte more than the limit is searched, so a source of exactly the longest length
        // still finds its quote, and a missing quote does not cost a scan of the whole page.
        const qsizetype end = rest.first(std::min(rest.size(), maximumSourceBytes + 1)).indexOf('"');
        if (end < 0) {
            // Without a quote, either the source is too long or the page ends inside it; the bytes
            // left tell which.
            if (rest.size() > maximumSourceBytes)
                return refuse(QStringLiteral("a picture's address is longer than %1 bytes").arg(maximumSourceBytes));
            return refuse(differs().reason);
        }
        auto decoded = decodeSource(rest.first(end));
        if (!decoded) return refuse(decoded.error().reason);
        out = *decoded;
        // Leaves the cursor on the closing quote, which the next piece begins with.
        at_ += end;
        return true;
    }

    // Moves the cursor only on a full match, which is what lets callers try alternatives in turn.
    bool take(QByteArrayView piece) {
        if (!html_.sliced(at_).startsWith(piece)) return false;
        at_ += piece.size();
        return true;
    }

    bool expect(QByteArrayView piece) { return take(piece) || refuse(differs().reason); }

    // The byte reported is where the unmatched piece starts, not the exact byte inside it that
    // differs.
    PageRefusal differs() const {
        return {QStringLiteral("the page is not one the player writes (it differs at byte %1)").arg(at_)};
    }

    bool refuse(QString reason) {
        refusal_ = PageRefusal{std::move(reason)};
        return false;
    }

    QByteArrayView html_;
    qsizetype at_ = 0;
    std::optional<PageRefusal> refusal_;
};

}  // namespace

namespace {

PageRefusal tooLarge() { return {QStringLiteral("the page is larger than %1 bytes").arg(maximumPageBytes)}; }

}  // namespace

std::expected<Page, PageRefusal> readPage(QByteArrayView html) {
    if (html.size() > maximumPageBytes) return std::unexpected(tooLarge());
    return Reader(html).read();
}

std::expected<Page, PageRefusal> readPageText(const QString& html) {
    // UTF-8 takes at least a byte for every UTF-16 unit.
    if (html.size() > maximumPageBytes) return std::unexpected(tooLarge());
    // One UTF-16 unit can take up to three bytes, so the text may still be too large after
    // conversion; readPage checks the bytes again.
    const QByteArray bytes = html.toUtf8();
    return readPage(bytes);
}

}  // namespace web
