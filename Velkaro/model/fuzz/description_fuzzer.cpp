// Feeds arbitrary bytes to the scene description's reader as "output.json", then writes the scene back
// twice: the second write must give the bytes of the first, or write-back changes what it keeps.

#include "Velkaro/model/scene.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir root;
    const QString folder = root.filePath("scene");
    QDir().mkpath(folder);
    const QString description = QDir(folder).filePath(velkaro::Scene::descriptionFileName);
    QFile file(description);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    velkaro::Scene scene(folder);
    if (scene.loadError() || !scene.save()) return 0;
    const QByteArray first = contents(description);
    velkaro::Scene reread(folder);
    if (reread.loadError() || !reread.save() || contents(description) != first) std::abort();
    return 0;
}
