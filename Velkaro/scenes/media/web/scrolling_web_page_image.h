#pragma once

#include "platform/foundation/lifetime.h"

#include <QString>

#include <memory>

namespace web {
class WebView;
}


namespace velkaro {

// The generated page that shows a web page screen's picture: the picture at the full width, once or
// stacked down a page about half a million points tall, on the page's background colour.
struct ScrollingWebPageImage {
    static constexpr double loopedPageHeight = 500000;
    static constexpr int minimumCopies = 2, maximumCopies = 2000;
    // The count when the picture's size cannot be read.
    static constexpr int unreadableCopies = 100;

    // How often the picture at path repeats on a page width points wide.
    static int imageRepeatCount(const QString& path, double width);
    // The page text; the file name is escaped and percent-encoded, so any name reads back as itself.
    static QString imagePageHTML(const QString& fileName, const QString& colorText, int copies);
    // Copies the picture at the path url into the page folder and loads its page into the view: repeated when
    // looping, else once. Called on any thread, it does its work on the main queue (at once when called
    // there), and nothing once the step has ended or the view is gone.
    static void showImageInWebView(const QString& url, const std::weak_ptr<web::WebView>& view, bool loop, double width,
                                   const QString& colorText, const foundation::LifetimeToken& step);
};

}  // namespace velkaro
