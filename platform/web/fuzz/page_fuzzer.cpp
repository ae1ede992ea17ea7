// Feeds arbitrary bytes to the reader of web pages: whatever it takes is one of the player's pages within
// the reader's limits, with sources that stay inside their folder.

#include "platform/web/page_reader.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkSource(const QString& source) {
    check(!source.isEmpty() && !source.startsWith(u'/'));
    for (const QString& segment : source.split(u'/')) {
        check(!segment.isEmpty() && segment != u"." && segment != u"..");
        check(!segment.contains(QChar(0)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto page = web::readPage(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!page) {
        check(!page.error().reason.isEmpty());
        return 0;
    }
    check(page->copies >= 1 && page->copies <= web::maximumCopies);
    check((page->copies > 1) == (page->form == web::Page::Form::Stacked));
    check(page->header.has_value() == (page->form == web::Page::Form::Article));
    checkSource(page->imageSource);
    if (page->header && page->header->logoSource) checkSource(*page->header->logoSource);
    return 0;
}
