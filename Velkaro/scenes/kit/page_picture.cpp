#include "Velkaro/scenes/kit/page_picture.h"

#include "platform/foundation/dispatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace velkaro {

QString PagePicture::pageFolder() {
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velkaro-web-XXXXXX"));
    return folder.path();
}

QString PagePicture::copyIntoPageFolder(const QString& source, const QString& baseName) {
    const QFileInfo picture(source);
    const QString suffix = picture.suffix();
    const QString name = suffix.isEmpty() ? baseName : baseName + u'.' + suffix;
    const QString target = QDir(pageFolder()).filePath(name);
    const QFileInfo existing(target);
    if (existing.exists() && picture.exists() && existing.canonicalFilePath() == picture.canonicalFilePath()) return name;
    QFile::remove(target);
    // Without a picture the page shows none, as it would with a picture that went missing.
    if (picture.isFile()) QFile::copy(source, target);
    return name;
}

// Every byte that could end the attribute or the tag, start a query, a fragment, an escape or a reference,
// or stand for a folder is percent-encoded, so no character reference is needed.
QString PagePicture::escapedSource(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName, "!$'()*+,;=@"));
}

QString PagePicture::colorText(const ui::Color& color) {
    const auto component = [](double value) { return std::clamp(int(value * 255), 0, 255); };
    return QString::asprintf("%02x%02x%02x", component(color.red()), component(color.green()), component(color.blue()));
}

void PagePicture::onMainThread(std::function<void()> show) {
    const QCoreApplication* program = QCoreApplication::instance();
    if (!program) return;
    if (QThread::currentThread() == program->thread()) show();
    else foundation::DispatchQueue::main().async(std::move(show));
}

}  // namespace velkaro
