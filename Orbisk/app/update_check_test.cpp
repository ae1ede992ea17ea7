/*
 * Checks the parsers on literal bodies and the requests against small TCP servers on loopback. The
 * servers point ORBISK_UPDATE_URL at their own port while they live, and since the address is read
 * for each request, a server must exist before the check asks. Server and client share one thread,
 * so nothing moves until waitFor runs the event loop. The network tests cover a normal answer, one
 * without end and a port where nobody listens.
 */
#include "Orbisk/app/update_check.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

// Build 120 is offered to 119 but not to 120 or 121. An own build of "1.2" can't be read, so
// server build 5 is offered and 0 is not. "12a" and the overflowing number both count as 0, and
// the unquoted 120 is refused because the build must be a JSON string. The A1 row expects an
// optional holding an empty text, which differs from nullopt.
TEST(UpdateCheckTest, TheServersBuildDecidesAgainstTheProgramsOwn) {
    const struct {
        const char* body;
        const char* own;
        std::optional<QString> offered;
    } cases[] = {
        {R"({"shortVersionString":"2.0","buildNumber":"120"})", "119", QStringLiteral("2.0")},
        {R"({"shortVersionString":"2.0","buildNumber":"120"})", "120", std::nullopt},
        {R"({"shortVersionString":"2.0","buildNumber":"120"})", "121", std::nullopt},
        {R"({"shortVersionString":"3","buildNumber":"A0"})", "999", QStringLiteral("3")},
        {R"({"buildNumber":"A1"})", "1", QString()},
        {R"({"shortVersionString":"x","buildNumber":"0"})", "1.2", std::nullopt},
        {R"({"shortVersionString":"x","buildNumber":"5"})", "1.2", QStringLiteral("x")},
        {R"({"shortVersionString":"x","buildNumber":"12a"})", "0", std::nullopt},
        {R"({"shortVersionString":"x","buildNumber":"99999999999999999999"})", "1", std::nullopt},
        {R"({"shortVersionString":"x","buildNumber":120})", "1", std::nullopt},
        {R"(["buildNumber"])", "1", std::nullopt},
        {"not json", "1", std::nullopt},
        {"", "1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateCheck::availableUpdate(QByteArray(c.body), QLatin1String(c.own)), c.offered) << c.body << " own " << c.own;
    EXPECT_EQ(UpdateCheck::updateMessage(QString()), QStringLiteral("A new update (Ver. ) is available.\n Would you like to update now?"));
    EXPECT_EQ(UpdateCheck::updateLink(R"({"url":"https://example.org/get"})"), QUrl(QStringLiteral("https://example.org/get")));
    EXPECT_FALSE(UpdateCheck::updateLink(R"({"url":"::not a url"})"));
    EXPECT_FALSE(UpdateCheck::updateLink(R"({"url":5})"));
}

// Build "A1" is offered to any own build, so the rows differ in the version text alone. Markup
// passes through unchanged because its characters are printable; the newline, tab and null
// character are dropped, and 5000 nines shrink to 32.
TEST(UpdateCheckTest, TheOfferedVersionIsShortPrintableText) {
    const struct {
        QString version;
        QString shown;
    } cases[] = {
        {QStringLiteral("2.1 (beta)"), QStringLiteral("2.1 (beta)")},
        {QStringLiteral("<img src=\"/dev/zero\">"), QStringLiteral("<img src=\"/dev/zero\">")},
        {QStringLiteral("1\n2\t3") + QChar(0) + QStringLiteral("4"), QStringLiteral("1234")},
        {QString(5000, u'9'), QString(32, u'9')},
    };
    for (const auto& c : cases) {
        // QJsonDocument escapes the quotes and control characters, which pasting into a literal
        // would not do.
        const QByteArray body =
            QJsonDocument(QJsonObject{{QStringLiteral("buildNumber"), QStringLiteral("A1")}, {QStringLiteral("shortVersionString"), c.version}})
                .toJson();
        EXPECT_EQ(UpdateCheck::availableUpdate(body, QStringLiteral("1")), c.shown) << body.constData();
    }
}

TEST(UpdateCheckTest, OnlyAWebLinkIsOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/get", true},
        {"HTTP://example.org/get", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://host/share", false},
        {"https:///nohost", false},
    };
    for (const auto& c : cases) {
        // Plain joining works as long as no address in the table holds a quote or a backslash.
        const QByteArray body = QByteArray(R"({"url":")") + c.url + R"("})";
        EXPECT_EQ(UpdateCheck::updateLink(body).has_value(), c.opened) << c.url;
    }
}

// Serves one fixed answer per path on loopback, whatever the status line.
class AnswerServer {
public:
    // listen without a port lets the system choose a free one, which serverPort then reports for
    // the variable.
    AnswerServer() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // emptied until it gives null.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // The request line reads "GET <path> HTTP/1.1", so the second word is the
                    // path; value(1) gives an empty text if there is none.
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    const QByteArray body = paths.last().contains(QLatin1String("buttonlink"))
                                                ? QByteArray(R"({"url":"https://example.org/get"})")
                                                : QByteArray(R"({"shortVersionString":"9.9","buildNumber":"99999"})");
                    // The 404 is deliberate: the client has to use the body in spite of it.
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes after the queued bytes are sent, so the answer is not cut short.
                    socket->disconnectFromHost();
                });
            }
        });
        qputenv("ORBISK_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
    }
    ~AnswerServer() { qunsetenv("ORBISK_UPDATE_URL"); }
    QTcpServer server;
    QStringList paths;
};

// done is a reference that the callback sets while processEvents runs, so the loop sees the
// change. Each pass handles events for up to 20 ms, and after 10 seconds the result is false
// instead of a hang.
template <class Value>
bool waitFor(const std::optional<Value>& answered, const bool& done) {
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done;
}

TEST(UpdateCheckTest, AskingTheServiceReadsTheBodyWhateverTheStatus) {
    AnswerServer server;
    UpdateCheck check(QStringLiteral("1016"));
    // A separate flag is needed because an empty optional is itself a valid answer.
    bool done = false;
    std::optional<QString> version;
    check.checkForUpdate([&](std::optional<QString> answer) {
        version = answer;
        done = true;
    });
    ASSERT_TRUE(waitFor(version, done));
    EXPECT_EQ(version, QStringLiteral("9.9"));

    // Reset before the second request, or waitFor would return at once on the first answer's flag.
    done = false;
    std::optional<QUrl> link;
    check.fetchUpdateLink([&](std::optional<QUrl> answer) {
        link = answer;
        done = true;
    });
    ASSERT_TRUE(waitFor(link, done));
    EXPECT_EQ(link, QUrl(QStringLiteral("https://example.org/get")));
    // Also fixes the order and the product token at the end of each path.
    EXPECT_EQ(server.paths, (QStringList{QStringLiteral("/v1/files/latestversion/Orbisk"), QStringLiteral("/v1/files/buttonlink/Orbisk")}));
}

// Streams an answer without end under the given headers and counts what the peer took before it left.
class EndlessAnswerServer {
public:
    // Each header line passed in must end with its own line break, since the blank line that
    // closes the header block is added after it.
    explicit EndlessAnswerServer(QByteArray headers) : headers_(std::move(headers)) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + headers_ + "\r\n");
                    feed(socket);
                });
                // Sent bytes make room in the queue, so this signal keeps the stream going once
                // the first feed has returned.
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
            }
        });
        qputenv("ORBISK_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
    }
    ~EndlessAnswerServer() { qunsetenv("ORBISK_UPDATE_URL"); }

    QTcpServer server;
    qint64 written = 0;

private:
    // One chunk carries 0x10000 = 65536 spaces, exactly the client's cap, so the second one goes
    // over it. With its framing it is 65545 bytes. written counts what was queued, not what the
    // client read, and the 512 MiB limit ends the stream even if the client never leaves.
    void feed(QTcpSocket* socket) {
        // Keeps a little queued; a peer that stops reading stops the stream.
        static const QByteArray chunk = QByteArray("10000\r\n") + QByteArray(0x10000, ' ') + "\r\n";
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < chunk.size() &&
               written < limit) {
            socket->write(chunk);
            written += chunk.size();
        }
    }
    static constexpr qint64 limit = qint64(512) << 20;
    QByteArray headers_;
};

// The two headers reach the cap by different ways: the chunked answer has no length and is stopped
// by counting, while the declared 2000000000 bytes are refused as soon as the headers arrive.
TEST(UpdateCheckTest, AnEndlessAnswerIsReadNoFurtherThanTheCap) {
    for (const QByteArray& headers : {QByteArray("Transfer-Encoding: chunked\r\n"), QByteArray("Content-Length: 2000000000\r\n")}) {
        EndlessAnswerServer server(headers);
        UpdateCheck check(QStringLiteral("1"));
        bool done = false;
        // Starts with a value, so an empty optional afterwards proves that the callback stored it.
        std::optional<QString> version = QStringLiteral("unset");
        check.checkForUpdate([&](std::optional<QString> answer) {
            version = answer;
            done = true;
        });
        ASSERT_TRUE(waitFor(version, done)) << headers.constData();
        EXPECT_FALSE(version) << headers.constData();
        // What the socket buffers on both sides hold, not the hundreds of megabytes on offer.
        EXPECT_LT(server.written, qint64(32) << 20) << headers.constData();
    }
}

TEST(UpdateCheckTest, AnUnreachableServiceMeansNoUpdate) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // Read before close(), because a closed server reports port 0. Closing then leaves a port that
    // refuses the connection.
    const quint16 port = closed.serverPort();
    closed.close();
    qputenv("ORBISK_UPDATE_URL", QStringLiteral("http://127.0.0.1:%1").arg(port).toUtf8());
    UpdateCheck check(QStringLiteral("1016"));
    bool done = false;
    std::optional<QString> version = QStringLiteral("unset");
    check.checkForUpdate([&](std::optional<QString> answer) {
        version = answer;
        done = true;
    });
    ASSERT_TRUE(waitFor(version, done));
    EXPECT_FALSE(version);
    // No server object here clears the variable in its destructor, so the test does it.
    qunsetenv("ORBISK_UPDATE_URL");
}

}  // namespace
}  // namespace orbisk
