/*
 * Turns a picture's path into a small HTML page and loads it into a web view. The picture is first
 * copied into the page folder, then measured there if it is to loop, and the page text refers to
 * the copy by name. That name resolves because the page is loaded with the folder as its base
 * address.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"

#include "Velkaro/scenes/kit/page_picture.h"
#include "platform/web/web_view.h"

#include <QDir>
#include <QImageReader>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The name of the copy, with the picture's own suffix so its type still shows.
const QString copyBaseName = QStringLiteral("scrolling-web-page");

}  // namespace

// A 100 by 100 picture on a page 400 points wide shows 400 tall, so it takes 500000 / 400 = 1250
// copies; at 100 by 1000 it takes 125.
int ScrollingWebPageImage::imageRepeatCount(const QString& path, double width) {
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0 || !(width > 0) || !std::isfinite(width)) {
        return unreadableCopies;
    }
    const double shownHeight = width * size.height() / size.width();
    const double copies = std::ceil(loopedPageHeight / shownHeight);
    // Clamped while still a double, since a very flat picture can give a count too large for an
    // int.
    return int(std::clamp(copies, double(minimumCopies), double(maximumCopies)));
}

QString ScrollingWebPageImage::imagePageHTML(const QString& fileName, const QString& colorText, int copies) {
    const QString style = QStringLiteral("html, body, div, span{ margin: 0; padding: 0; border: 0; outline: 0; "
                                         "vertical-align: top; table-layout: fixed; background: #") +
                          colorText + QStringLiteral(";}\n");
    // The style element stays open here, so the looping page can add its own rule before closing
    // it.
    const QString head = QStringLiteral("<head><style type=\"text/css\">") + style;
    const QString source = PagePicture::escapedSource(fileName);
    if (copies > 1) {
        // As blocks the images stack without the gaps that inline images leave between lines.
        QString page = QStringLiteral("<html> ") + head + QStringLiteral("img{ display: block; }\n</style></head> ");
        const QString image = QStringLiteral("<img src=\"") + source + QStringLiteral("\" width=100%>");
        // The 7 is the length of the closing html tag, so the text is allocated once.
        page.reserve(page.size() + image.size() * copies + 7);
        for (int i = 0; i < copies; ++i) page += image;
        return page + QStringLiteral("</html>");
    }
    return QStringLiteral("<html> ") + head + QStringLiteral("</style></head> <img src=\"") + source +
           QStringLiteral("\" width=100% margin=0 padding=0 vertical-align=bottom display=block></html>");
}

void ScrollingWebPageImage::showImageInWebView(const QString& url, const std::weak_ptr<web::WebView>& view, bool loop,
                                               double width, const QString& colorText, const foundation::LifetimeToken& step) {
    // Captures by value, as the work may run after this call has returned.
    const auto load = foundation::guard(view, [=](web::WebView& shown) {
        const QString folder = PagePicture::pageFolder();
        const QString name = PagePicture::copyIntoPageFolder(url, copyBaseName);
        const int copies = loop ? imageRepeatCount(QDir(folder).filePath(name), width) : 1;
        shown.loadHTMLString(imagePageHTML(name, colorText, copies), QUrl::fromLocalFile(folder + u'/'));
    });
    auto show = [step, load] {
        // Asked when the work runs, not when it is queued, so a step that ends in between loads
        // nothing.
        if (!step.hasEnded()) load();
    };
    PagePicture::onMainThread(std::move(show));
}

}  // namespace velkaro
