#pragma once

#include "platform/web/page_reader.h"

#include <QString>
#include <QUrl>

#include <expected>
#include <optional>

namespace web {

// The folder a page's pictures are read from, and nothing outside it.
class PageFolder {
public:
    // The base address names the folder: a file address without a host, of a folder that exists (with or
    // without a trailing slash). Any other address is refused.
    static std::expected<PageFolder, PageRefusal> fromBaseURL(const QUrl& base);

    // The folder with every link resolved.
    const QString& path() const { return path_; }

    // The file a source names: a plain file inside the folder, reached through links only while they stay
    // inside; none when nothing is there. A source that leads outside, or to anything but a plain file,
    // is refused without being opened.
    std::expected<std::optional<QString>, PageRefusal> locate(const QString& source) const;

private:
    explicit PageFolder(QString path) : path_(std::move(path)) {}
    bool holds(const QString& path) const;

    QString path_;
};

}  // namespace web
