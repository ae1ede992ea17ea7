#pragma once

// The pages the player writes, spelled out whole as its screens write them, for the tests of what reads
// and shows them.

#include <QByteArray>

#include <optional>

namespace web::testing {

inline QByteArray pageStyle(const QByteArray& color) {
    return "html, body, div, span{ margin: 0; padding: 0; border: 0; outline: 0; vertical-align: top; "
           "table-layout: fixed; background: #" +
           color + ";}\n";
}

// The picture copies times, one block under the other.
inline QByteArray stackedPage(const QByteArray& source, const QByteArray& color, int copies) {
    QByteArray page = "<html> <head><style type=\"text/css\">" + pageStyle(color) + "img{ display: block; }\n</style></head> ";
    for (int i = 0; i < copies; ++i) page += "<img src=\"" + source + "\" width=100%>";
    return page + "</html>";
}

// The picture once.
inline QByteArray singlePage(const QByteArray& source, const QByteArray& color) {
    return "<html> <head><style type=\"text/css\">" + pageStyle(color) + "</style></head> <img src=\"" + source +
           "\" width=100% margin=0 padding=0 vertical-align=bottom display=block></html>";
}

// A header band, with or without a logo, over the picture.
inline QByteArray articlePage(const QByteArray& source, const QByteArray& color, const QByteArray& headerColor,
                              const std::optional<QByteArray>& logo) {
    const QByteArray band =
        logo ? "<div style=\"width:100%; height:190px; background:#" + headerColor +
                   "; box-sizing:border-box; padding:104px 64px 16px 64px; display:flex; align-items:flex-end; "
                   "justify-content:center;\"><img src=\"" +
                   *logo + "\" style=\"display:block; max-width:100%; max-height:64%; width:auto; height:auto;\"></div>"
             : "<div style=\"width:100%; height:190px; background:#" + headerColor + ";\"></div>";
    return "<html> <head><meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0\">"
           "<style type=\"text/css\">" +
           pageStyle(color) + "</style></head> <body>" + band + "<img src=\"" + source +
           "\" width=100% style=\"margin:0; padding:0; vertical-align:bottom; display:block;\"></body></html>";
}

}  // namespace web::testing
