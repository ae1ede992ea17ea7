#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace velkaro {

// Pictures decoded from image files. While a Scope is alive each file is decoded once: a scene's preparation
// prepares every cue twice and several cues often show one picture, and a large one takes tens of
// milliseconds to decode. A file counts as the same while its path, size and time of change stay. The
// pictures of one scope together are bounded in bytes: past the bound a further picture is left out without
// being decoded (its header gives its size); the first one is said with its name and the others counted in
// one line when the scope ends, so a scene of thousands of large pictures cannot exhaust memory or time.
// They go with the last scope.
class DecodedImageCache {
public:
    static constexpr qsizetype byteLimit = qsizetype(1) << 30;

    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The file's picture, turned as its orientation says and no larger than it is shown; a null image when
    // it does not decode.
    static QImage decode(const QString& path);

    // While a scope is alive, a number that names this preparation: pictures other caches make from the
    // same sources may be shared under it, and are dropped when it changes. None outside any scope.
    static std::optional<quint64> preparation();
};

}  // namespace velkaro
