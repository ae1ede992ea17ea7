#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"

#include "platform/foundation/dispatch.h"
#include "platform/web/web_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The name of the copy, with the picture's own suffix so its type still shows.
const QString copyBaseName = QStringLiteral("scrolling-web-page");

// A file name as a relative address in an attribute: every byte that could end the attribute or the tag,
// start a query, a fragment, an escape or a reference, or stand for a folder is percent-encoded, so no
// character reference is needed.
QString escapedSource(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName, "!$'()*+,;=@"));
}

}  // namespace

int ScrollingWebPageImage::imageRepeatCount(const QString& path, double width) {
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0 || !(width > 0) || !std::isfinite(width)) {
        return unreadableCopies;
    }
    const double shownHeight = width * size.height() / size.width();
    const double copies = std::ceil(loopedPageHeight / shownHeight);
    return int(std::clamp(copies, double(minimumCopies), double(maximumCopies)));
}

QString ScrollingWebPageImage::imagePageHTML(const QString& fileName, const QString& colorText, int copies) {
    const QString style = QStringLiteral("html, body, div, span{ margin: 0; padding: 0; border: 0; outline: 0; "
                                         "vertical-align: top; table-layout: fixed; background: #") +
                          colorText + QStringLiteral(";}\n");
    const QString head = QStringLiteral("<head><style type=\"text/css\">") + style;
    const QString source = escapedSource(fileName);
    if (copies > 1) {
        QString page = QStringLiteral("<html> ") + head + QStringLiteral("img{ display: block; }\n</style></head> ");
        const QString image = QStringLiteral("<img src=\"") + source + QStringLiteral("\" width=100%>");
        page.reserve(page.size() + image.size() * copies + 7);
        for (int i = 0; i < copies; ++i) page += image;
        return page + QStringLiteral("</html>");
    }
    return QStringLiteral("<html> ") + head + QStringLiteral("</style></head> <img src=\"") + source +
           QStringLiteral("\" width=100% margin=0 padding=0 vertical-align=bottom display=block></html>");
}

QString ScrollingWebPageImage::colorText(const ui::Color& color) {
    const auto component = [](double value) { return std::clamp(int(value * 255), 0, 255); };
    return QString::asprintf("%02x%02x%02x", component(color.red()), component(color.green()), component(color.blue()));
}

QString ScrollingWebPageImage::pageFolder() {
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velkaro-web-XXXXXX"));
    return folder.path();
}

QString ScrollingWebPageImage::copyIntoPageFolder(const QString& source) {
    const QFileInfo picture(source);
    const QString suffix = picture.suffix();
    const QString name = suffix.isEmpty() ? copyBaseName : copyBaseName + u'.' + suffix;
    const QString target = QDir(pageFolder()).filePath(name);
    const QFileInfo existing(target);
    if (existing.exists() && picture.exists() && existing.canonicalFilePath() == picture.canonicalFilePath()) return name;
    QFile::remove(target);
    QFile::copy(source, target);
    return name;
}

void ScrollingWebPageImage::showImageInWebView(const QString& url, const std::weak_ptr<web::WebView>& view, bool loop,
                                               double width, const QString& colorText, const foundation::LifetimeToken& step) {
    auto show = [=] {
        const std::shared_ptr<web::WebView> shown = step.hasEnded() ? nullptr : view.lock();
        if (!shown) return;
        const QString folder = pageFolder();
        const QString name = copyIntoPageFolder(url);
        const int copies = loop ? imageRepeatCount(QDir(folder).filePath(name), width) : 1;
        shown->loadHTMLString(imagePageHTML(name, colorText, copies), QUrl::fromLocalFile(folder + u'/'));
    };
    // From another thread the hop is asynchronous: a worker waiting for the main queue could wait for
    // ever once the program is on its way out, and then nothing is shown any more.
    const QCoreApplication* program = QCoreApplication::instance();
    if (!program) return;
    if (QThread::currentThread() == program->thread()) show();
    else foundation::DispatchQueue::main().async(std::move(show));
}

}  // namespace velkaro
