#pragma once

#include "scenefile/zip.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <optional>

namespace scenefile {

// current: "QRV4" + every archive byte XOR-ed with the scramble key; legacy: "QRV3" + the plain archive;
// bareArchive: no tag, the file is the zip archive itself.
enum class SceneFileForm { current, legacy, bareArchive };

QByteArray sceneFileHeader();        // "QRV4"
QByteArray legacySceneFileHeader();  // "QRV3"

// Build settings shared by both programs; environment variables VELKARO_SCENE_SCRAMBLE and
// VELKARO_SCENE_PASSWORD override them (an invalid override is ignored with one line on standard error).
quint8 sceneFileScrambleKey();
QString archivePassword();

// XOR every byte with the scramble key; an empty input gives an empty output.
QByteArray maskExportBytes(const QByteArray& bytes);

struct ContainerError {
    QString message;
};

// Streams the plain zip at archivePath into destination as a scene file of the given form (current: tag + every
// byte XOR-ed; legacy: "QRV3" + bytes; bareArchive: the bytes unchanged) through QSaveFile: the destination is
// replaced atomically, never half-written, memory use bounded (chunks), the previous destination file intact on
// failure. archivePath and destination may name the same file.
std::expected<void, ContainerError> writeSceneFile(const QString& archivePath, const QString& destination,
                                                   SceneFileForm form);

// Where Zip::createArchive writes a scene file of the given form in one pass, with the same tag and scrambling
// as writeSceneFile gives a plain archive.
ArchiveTarget sceneFileTarget(const QString& destination, SceneFileForm form);

// Reads a scene file's first bytes and says which form it is. The tags are compared as raw bytes,
// case-sensitive ("qrv4" is a bare archive); a file shorter than 4 bytes is taken as a bare archive (its
// extraction then fails with unzipFail). Only an unreadable file is an error.
std::expected<SceneFileForm, ContainerError> detectSceneFileForm(const QString& path);

// Why a scene file could not be unpacked: the zip layer's failure, or a file error (the scene file unreadable).
struct UnpackFailure {
    std::optional<ZipFailure> zipFailure;
    QString message;
};

// Extracts the archive of a scene file of any form below destination, as Zip::extractArchive does, reading it in
// place: no unscrambled copy is written, so an import costs one pass over the file.
std::expected<void, UnpackFailure> extractSceneFile(const QString& sceneFilePath, const QString& destination,
                                                    bool overwrite, const std::optional<QString>& password,
                                                    const ProgressCallback& progress = {});

}  // namespace scenefile
