/*
 * Fetches small JSON answers from the update service and turns them into an optional version text
 * or an optional link. Both public requests go through get, which collects a capped body and
 * passes it to a handler that runs one of the static parsers. A refused or cut-off answer reaches
 * the parser as an empty array, so the caller gets an empty optional for it, just as for "no
 * update". The parsers touch no network and can be called alone; the requests answer later,
 * through the event loop.
 */
#include "Orbisk/app/update_check.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

#ifndef ORBISK_UPDATE_BASE_URL
#define ORBISK_UPDATE_BASE_URL "https://updates.brightloom.com"
#endif

namespace orbisk {

namespace {

// Answers larger than this are no answer (the real ones are a few dozen bytes).
constexpr qint64 maximumAnswerBytes = 64 * 1024;
// Real version texts are a few characters; the alert shows no more than this.
constexpr qsizetype maximumVersionLength = 32;

// The version as the alert may show it: printable characters only, cut to a short length.
QString shownVersion(const QString& text) {
    QString shown;
    // The loop sees UTF-16 units, so a character outside the basic plane comes as two surrogates.
    // Both are dropped, and the cut can't leave half a pair. Dropped units do not count towards
    // the 32.
    for (const QChar c : text) {
        if (shown.size() == maximumVersionLength) break;
        if (c.isPrint() && !c.isSurrogate()) shown += c;
    }
    return shown;
}

// An empty body is a parse error and gives nullopt, which is how a refused answer ends. Valid JSON
// that is an array, such as ["buildNumber"], is turned away too.
std::optional<QJsonObject> jsonObject(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

}  // namespace

UpdateCheck::UpdateCheck(QString ownBuild, QObject* parent)
    : QObject(parent), ownBuild_(std::move(ownBuild)), network_(new QNetworkAccessManager(this)) {}

QUrl UpdateCheck::baseAddress() {
    const QString configured = qEnvironmentVariable("ORBISK_UPDATE_URL");
    return QUrl(configured.isEmpty() ? QStringLiteral(ORBISK_UPDATE_BASE_URL) : configured);
}

std::optional<qint64> UpdateCheck::buildNumber(const QString& text) {
    qsizetype start = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) start = 1;
    if (start >= text.size()) return std::nullopt;
    // toLongLong alone would also take surrounding spaces, so the characters are checked first:
    // "1.2" and "12a" stop here, a lone "+" one step earlier.
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    // Digits alone may still overflow 64 bits; twenty nines set ok to false.
    const qint64 value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<QString> UpdateCheck::availableUpdate(const QByteArray& body, const QString& ownBuild) {
    const auto object = jsonObject(body);
    if (!object) return std::nullopt;
    const QJsonValue shortVersion = object->value(QLatin1String("shortVersionString"));
    const QString version = shortVersion.isString() ? shortVersion.toString() : QString();
    const QJsonValue build = object->value(QLatin1String("buildNumber"));
    if (!build.isString()) return std::nullopt;
    const QString serverText = build.toString();
    // A leading A offers the update whatever the own build is: "A0" wins over 999. The version may
    // then be an empty text, which is still an offer and not nullopt.
    if (serverText.startsWith(QLatin1Char('A'))) return shownVersion(version);
    const qint64 server = buildNumber(serverText).value_or(0);
    const auto own = buildNumber(ownBuild);
    // An unreadable server build counts as 0. An unreadable own build has no number to compare, so
    // a server build of 1 or more wins: own "1.2" is offered 5 but not 0.
    const bool newer = own ? *own < server : server >= 1;
    if (!newer) return std::nullopt;
    return shownVersion(version);
}

std::optional<QUrl> UpdateCheck::updateLink(const QByteArray& body) {
    const auto object = jsonObject(body);
    if (!object) return std::nullopt;
    const QJsonValue url = object->value(QLatin1String("url"));
    if (!url.isString()) return std::nullopt;
    const QUrl link(url.toString(), QUrl::StrictMode);
    // The link is opened by the desktop: only a web page, never a local file or another program's scheme.
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || link.host().isEmpty())
        return std::nullopt;
    return link;
}

QString UpdateCheck::updateMessage(const QString& version) {
    return QStringLiteral("A new update (Ver. ") + version + QStringLiteral(") is available.\n Would you like to update now?");
}

void UpdateCheck::get(const QString& path, std::function<void(const QByteArray&)> handle) {
    QUrl url = baseAddress();
    // Appending keeps a path that the base address already has.
    url.setPath(url.path() + path);
    QNetworkRequest request(url);
    // Milliseconds without progress, not a limit on the whole transfer.
    request.setTransferTimeout(15000);
    QNetworkReply* reply = network_->get(request);
    // The reply holds no more than the cap: the network layer stops reading from the peer while it is full.
    reply->setReadBufferSize(maximumAnswerBytes + 1);
    // Shared because take is copied into two connections that must fill the same buffer.
    auto body = std::make_shared<QByteArray>();
    const auto take = [reply, body] {
        // abort() finishes the reply with this error, and a later call must not read from it
        // again.
        if (reply->isFinished() && reply->error() == QNetworkReply::OperationCanceledError) return;
        *body += reply->read(maximumAnswerBytes + 1 - body->size());
        if (body->size() > maximumAnswerBytes) reply->abort();
    };
    // A declared length over the cap ends the request before the body is collected. A chunked
    // answer declares none, so take still has to count.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maximumAnswerBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, reply, take);
    connect(reply, &QNetworkReply::finished, this, [reply, body, take, handle = std::move(handle)] {
        // Picks up bytes still buffered when the reply finishes. With room for 65537 bytes, a body
        // of exactly 65536 passes and one more byte shows that it is too large.
        if (reply->error() != QNetworkReply::OperationCanceledError) take();
        // The body counts whatever the status; a failed or oversized answer has none.
        const bool refused = reply->error() == QNetworkReply::OperationCanceledError || body->size() > maximumAnswerBytes;
        reply->deleteLater();
        handle(refused ? QByteArray() : *body);
    });
}

void UpdateCheck::checkForUpdate(std::function<void(std::optional<QString>)> answer) {
    get(QStringLiteral("/v1/files/latestversion/") + productToken,
        [own = ownBuild_, answer = std::move(answer)](const QByteArray& body) { answer(availableUpdate(body, own)); });
}

void UpdateCheck::fetchUpdateLink(std::function<void(std::optional<QUrl>)> answer) {
    get(QStringLiteral("/v1/files/buttonlink/") + productToken,
        [answer = std::move(answer)](const QByteArray& body) { answer(updateLink(body)); });
}

}  // namespace orbisk
