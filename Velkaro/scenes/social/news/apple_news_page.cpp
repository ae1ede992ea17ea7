/*
 * Builds the HTML of the news pages as strings and loads one into a web view. A page names its
 * picture by bare file name, so show first copies the picture into the page folder and then loads
 * the text with that folder as its base. A page with a logo band finds the logo the same way, so
 * writeHeaderLogo has to have put it there first.
 */
#include "Velkaro/scenes/social/news/apple_news_page.h"

#include "Velkaro/scenes/kit/page_picture.h"
#include "platform/web/web_view.h"

#include <QDir>
#include <QUrl>

namespace velkaro {

namespace {

// The copy's name, with the picture's own suffix so its type still shows.
const QString copyBaseName = QStringLiteral("apple-news-article");

// The colour comes as hex digits without the leading #, which the rule adds itself: "7fff00"
// becomes "#7fff00".
QString pageStyle(const QString& colorText) {
    return QStringLiteral("html, body, div, span{ margin: 0; padding: 0; border: 0; outline: 0; vertical-align: top; "
                          "table-layout: fixed; background: #") +
           colorText + QStringLiteral(";}\n");
}

}  // namespace

QString AppleNewsPage::imagePageHTML(const QString& fileName, const QString& colorText) {
    return QStringLiteral("<html> ") + QStringLiteral("<head><style type=\"text/css\">") + pageStyle(colorText) +
           QStringLiteral("</style></head>") + QStringLiteral(" <img src=\"") + PagePicture::escapedSource(fileName) +
           QStringLiteral("\" width=100% margin=0 padding=0 vertical-align=bottom display=block></html>");
}

QString AppleNewsPage::articlePageHTML(const QString& fileName, const QString& colorText, const QString& headerColorText,
                                       bool withLogo) {
    // With border-box the 190px include the padding, which leaves 190 - 104 - 16 = 70px inside;
    // the logo may take 64% of that, 44.8px. The inline background overrides the page colour that
    // pageStyle gives to a div.
    const QString band =
        withLogo ? QStringLiteral("<div style=\"width:100%; height:190px; background:#") + headerColorText +
                       QStringLiteral("; box-sizing:border-box; padding:104px 64px 16px 64px; display:flex; "
                                      "align-items:flex-end; justify-content:center;\"><img src=\"") +
                       headerLogoFile +
                       QStringLiteral("\" style=\"display:block; max-width:100%; max-height:64%; width:auto; height:auto;\"></div>")
                 : QStringLiteral("<div style=\"width:100%; height:190px; background:#") + headerColorText +
                       QStringLiteral(";\"></div>");
    return QStringLiteral("<html> ") +
           QStringLiteral("<head><meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, "
                          "maximum-scale=1.0\"><style type=\"text/css\">") +
           pageStyle(colorText) + QStringLiteral("</style></head>") + QStringLiteral(" <body>") + band +
           QStringLiteral("<img src=\"") + PagePicture::escapedSource(fileName) +
           QStringLiteral("\" width=100% style=\"margin:0; padding:0; vertical-align:bottom; display:block;\"></body></html>");
}

bool AppleNewsPage::writeHeaderLogo(const QImage& logo) {
    return !logo.isNull() && logo.save(QDir(PagePicture::pageFolder()).filePath(headerLogoFile), "PNG");
}

void AppleNewsPage::show(const QString& url, const std::weak_ptr<web::WebView>& view, const foundation::LifetimeToken& step,
                         std::function<QString(const QString& fileName)> page) {
    const auto load = foundation::guard(view, [url, page = std::move(page)](web::WebView& shown) {
        const QString folder = PagePicture::pageFolder();
        const QString name = PagePicture::copyIntoPageFolder(url, copyBaseName);
        // The trailing slash makes the folder itself the base: with "/pages/" the name "a.png"
        // resolves to "/pages/a.png", without it to "/a.png".
        shown.loadHTMLString(page(name), QUrl::fromLocalFile(folder + u'/'));
    });
    // The step is tested on the main thread, right before loading, because it can end while the
    // call waits its turn.
    PagePicture::onMainThread([step, load] {
        if (!step.hasEnded()) load();
    });
}

}  // namespace velkaro
