/*
 * Converts between a plain zip archive and the tagged scene file forms. Writing copies the archive
 * behind its form's tag, and for the current form XORs each archive byte with a one-byte key.
 * Reading compares the file's first bytes with the tags, then gives Zip an offset and a key to
 * read the archive in place. The tag itself stays unscrambled, so the form is known before a key
 * is needed. The key and the password come from environment variables when these hold valid
 * values, otherwise from built-in ones.
 */
#include "scenefile/scene_file_container.h"

#include "scenefile/scene_secrets.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace scenefile {

namespace {

// Both tags must have this length: detection reads exactly this many bytes and compares them
// whole, and extraction skips as many.
constexpr qint64 tagLength = 4;
// Large chunks keep the copy bound by the disk, not by system calls.
constexpr qint64 chunkSize = 4 * 1024 * 1024;

const char* passwordVariable = "VELKARO_SCENE_PASSWORD";
const char* scrambleVariable = "VELKARO_SCENE_SCRAMBLE";

// The value is a secret: the line names only the variable. A diagnostic, so never on standard output, which
// holds the command-line tools' results.
void reportIgnoredOverride(const char* variable, const char* expectation)
{
    std::fprintf(stderr, "Ignoring %s: not %s\n", variable, expectation);
}

bool isValidPassword(const QString& password)
{
    if (password.size() != 15)
        return false;
    // Space to tilde. Within this range each UTF-16 unit is one ASCII character, so the length
    // checked above is also the length in bytes.
    for (QChar character : password) {
        if (character.unicode() < 0x20 || character.unicode() > 0x7e)
            return false;
    }
    return true;
}

ContainerError fileError(const QString& action, const QFileDevice& file)
{
    return ContainerError{QStringLiteral("Could not %1 %2: %3").arg(action, file.fileName(), file.errorString())};
}

// XOR undoes itself, so the same call scrambles and unscrambles: 0x41 with key 0x0f gives 0x4e,
// and 0x4e gives 0x41 again.
void xorInPlace(char* bytes, qint64 length, quint8 key)
{
    for (qint64 index = 0; index < length; ++index)
        bytes[index] = char(quint8(bytes[index]) ^ key);
}

// Copies source from its current position to the end into target, XOR-ing with key when one is given.
std::expected<void, ContainerError> copyRest(QFile& source, QFileDevice& target, std::optional<quint8> key)
{
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        // A read may bring less than a full chunk. Only the count bytes it brought are XORed and
        // written, so leftovers of the chunk before stay out of the target.
        const qint64 count = source.read(buffer.data(), chunkSize);
        if (count < 0)
            return std::unexpected(fileError(QStringLiteral("read"), source));
        if (count == 0)
            return {};
        if (key)
            xorInPlace(buffer.data(), count, *key);
        if (target.write(buffer.constData(), count) != count)
            return std::unexpected(fileError(QStringLiteral("write"), target));
    }
}

std::optional<QByteArray> tagOf(SceneFileForm form)
{
    switch (form) {
    case SceneFileForm::current: return sceneFileHeader();
    case SceneFileForm::legacy: return legacySceneFileHeader();
    case SceneFileForm::bareArchive: return std::nullopt;
    }
    // Reached only by a value outside the enum. Without a default label, compilers can warn when a
    // new form has no case.
    return std::nullopt;
}

std::expected<void, ContainerError> streamInto(QFile& source, const QString& destination,
                                               const std::optional<QByteArray>& tag, std::optional<quint8> key)
{
    // QSaveFile writes to a temporary file and replaces the destination only in commit(). Each
    // early return below drops that file and leaves an existing destination as it was.
    QSaveFile target(destination);
    // Unbuffered, so that a short write (disk full) shows in write() and is never committed.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return std::unexpected(fileError(QStringLiteral("create"), target));
    // Written directly rather than through copyRest(), which would XOR it with the key.
    if (tag && target.write(*tag) != tag->size())
        return std::unexpected(fileError(QStringLiteral("write"), target));
    if (auto copied = copyRest(source, target, key); !copied)
        return copied;
    if (!target.commit())
        return std::unexpected(fileError(QStringLiteral("write"), target));
    return {};
}

SceneFileForm formOfTag(const QByteArray& firstBytes)
{
    if (firstBytes == sceneFileHeader())
        return SceneFileForm::current;
    if (firstBytes == legacySceneFileHeader())
        return SceneFileForm::legacy;
    // Means only that no tag was found: a file of three bytes ends up here as well, so
    // extractSceneFile() looks for a zip signature too.
    return SceneFileForm::bareArchive;
}

// A bare archive opens with a zip record: a local file header, or the end record of an empty archive.
bool opensAsZipArchive(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = file.read(tagLength);
    return signature == QByteArrayLiteral("PK\x03\x04") || signature == QByteArrayLiteral("PK\x05\x06");
}

}  // namespace

QByteArray sceneFileHeader()
{
    return QByteArrayLiteral("QRV4");
}

QByteArray legacySceneFileHeader()
{
    // The array has no terminating null, so sizeof gives just the tag's length.
    const char tag[] = {char(0x51), char(0x52), char(0x56), char(0x33)};
    return QByteArray(tag, sizeof tag);
}

quint8 sceneFileScrambleKey()
{
    if (!qEnvironmentVariableIsSet(scrambleVariable))
        return detail::builtInScrambleKey();
    bool isNumber = false;
    // Base 10 only: " 42 " gives 42, while "0x2a" is reported and the built-in key used.
    const int value = qEnvironmentVariable(scrambleVariable).trimmed().toInt(&isNumber, 10);
    // The range is checked on the int, since a cast to quint8 would turn 256 into 0.
    if (!isNumber || value < 0 || value > 255) {
        reportIgnoredOverride(scrambleVariable, "an integer from 0 to 255");
        return detail::builtInScrambleKey();
    }
    return quint8(value);
}

QString archivePassword()
{
    if (!qEnvironmentVariableIsSet(passwordVariable))
        return detail::builtInArchivePassword();
    // Not trimmed, unlike the scramble key: a space is a valid password character and counts
    // towards the 15.
    const QString value = qEnvironmentVariable(passwordVariable);
    if (!isValidPassword(value)) {
        reportIgnoredOverride(passwordVariable, "15 printable ASCII characters");
        return detail::builtInArchivePassword();
    }
    return value;
}

QByteArray maskExportBytes(const QByteArray& bytes)
{
    QByteArray masked = bytes;
    // The non-const data() detaches the copy from the shared buffer, so the caller's bytes stay
    // unchanged.
    xorInPlace(masked.data(), masked.size(), sceneFileScrambleKey());
    return masked;
}

std::expected<void, ContainerError> writeSceneFile(const QString& archivePath, const QString& destination,
                                                   SceneFileForm form)
{
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly))
        return std::unexpected(fileError(QStringLiteral("open"), archive));
    std::optional<quint8> key;
    if (form == SceneFileForm::current)
        key = sceneFileScrambleKey();
    return streamInto(archive, destination, tagOf(form), key);
}

// Must pair tag and key just as writeSceneFile() does, because extractSceneFile() derives the key
// from the tag alone.
ArchiveTarget sceneFileTarget(const QString& destination, SceneFileForm form)
{
    std::optional<quint8> key;
    if (form == SceneFileForm::current)
        key = sceneFileScrambleKey();
    return ArchiveTarget{destination, tagOf(form).value_or(QByteArray()), key};
}

std::expected<SceneFileForm, ContainerError> detectSceneFileForm(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(fileError(QStringLiteral("open"), file));
    const QByteArray firstBytes = file.read(tagLength);
    // A short file and a failed read can both give fewer bytes than asked; only error() tells them
    // apart. The short file is no error here.
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(fileError(QStringLiteral("read"), file));
    return formOfTag(firstBytes);
}

std::expected<void, UnpackFailure> extractSceneFile(const QString& sceneFilePath, const QString& destination,
                                                    bool overwrite, const std::optional<QString>& password,
                                                    const ProgressCallback& progress)
{
    const auto form = detectSceneFileForm(sceneFilePath);
    if (!form)
        return std::unexpected(UnpackFailure{std::nullopt, form.error().message});
    // Neither tagged nor a zip archive (an empty file among them): no scene file at all.
    if (*form == SceneFileForm::bareArchive && !opensAsZipArchive(sceneFilePath)) {
        const QString notSceneFile = QStringLiteral("%1 is not a scene file").arg(sceneFilePath);
        // Carries a ZipFailure, unlike the failure above, where the file could not be read and
        // there is no zip error to pass on.
        return std::unexpected(UnpackFailure{ZipFailure{ZipError::unzipFail, notSceneFile}, notSceneFile});
    }
    // As it stands this fits a bare archive. A legacy file adds only the offset of 4, a current
    // one the offset and the key.
    ArchiveLocation location{sceneFilePath, 0, std::nullopt};
    if (*form != SceneFileForm::bareArchive)
        location.offset = tagLength;
    if (*form == SceneFileForm::current)
        location.scramble = sceneFileScrambleKey();
    if (auto extracted = Zip::extractArchive(location, destination, overwrite, password, progress); !extracted)
        return std::unexpected(UnpackFailure{extracted.error(), extracted.error().message()});
    return {};
}

}  // namespace scenefile
