#pragma once

#include "platform/foundation/lifetime.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace web {
class WebView;
}

namespace velkaro {

// The generated pages of the news app: the article picture at the full width on the page colour, and
// in the newest look a coloured header band with the publication's logo above it.
struct AppleNewsPage {
    static constexpr double headerBandHeight = 190;
    static inline const QString headerLogoFile = QStringLiteral("news26_header_logo.png");

    // The page text; the picture's file name is escaped, so any name reads back as itself.
    static QString imagePageHTML(const QString& fileName, const QString& colorText);
    static QString articlePageHTML(const QString& fileName, const QString& colorText, const QString& headerColorText,
                                   bool withLogo);

    // Writes the logo into the page folder; false when there is no picture or it cannot be written.
    static bool writeHeaderLogo(const QImage& logo);

    // Copies the picture at the path url into the page folder under our own name and loads the page that
    // page makes of the copy's file name. Called on any thread, it does its work on the main thread, and
    // nothing once the step has ended or the view is gone.
    static void show(const QString& url, const std::weak_ptr<web::WebView>& view, const foundation::LifetimeToken& step,
                     std::function<QString(const QString& fileName)> page);
};

}  // namespace velkaro
