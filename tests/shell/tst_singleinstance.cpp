/*
 * Exercises the hand-over between a second start of the program and the running copy, both its
 * decoder alone and its socket end to end. The decoder rows pass bytes straight to decodeRequest;
 * the socket tests let a SingleInstance listen on serverName(), write to it through RawClient, and
 * read the outcome from signal spies and the collected reply. serialise builds proper requests and
 * be32 hand-made broken ones, both in QDataStream's layout for a QStringList. The tests share one
 * socket name, so the listening objects are locals that are gone before the next test listens.
 */
#include "shell/singleinstance.h"
#include "support/temphome.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace qiv;

namespace {

// The layout is a big-endian quint32 count, then for each string a quint32 length in bytes and its
// UTF-16 text. One item "ab" takes 12 bytes: 00000001 00000004 0061 0062.
QByteArray serialise(const QStringList &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << items;
    return bytes;
}

// Big-endian is QDataStream's default order, so these pieces can be joined into a request by hand:
// be32(3) gives 00 00 00 03. The cast to char keeps the low eight bits of each shifted value.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    b[0] = char(v >> 24);
    b[1] = char(v >> 16);
    b[2] = char(v >> 8);
    b[3] = char(v);
    return b;
}

// A raw client that writes bytes as they stand and collects the reply.
struct RawClient
{
    QLocalSocket socket;
    QByteArray reply;

    bool connect()
    {
        // Connected before the socket is, so no part of a reply goes unheard. The reply may come
        // in several pieces and is therefore appended; it grows only while the event loop runs,
        // which is why the tests wait for it with QTRY_COMPARE.
        QObject::connect(&socket, &QLocalSocket::readyRead, [this] { reply += socket.readAll(); });
        socket.connectToServer(SingleInstance::serverName());
        return socket.waitForConnected(2000);
    }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        // Hands the bytes to the system now instead of at the next turn of the event loop. What
        // the socket cannot take at once stays buffered and follows as the loop runs.
        socket.flush();
    }
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeRequest_data();
    void decodeRequest();
    void roundTripOfNonAsciiText();
    void serverEmitsItemsInOrderAndAnswersOk();
    void requestInPiecesIsReassembled();
    void emptyRequestAsksToComeForward();
    void malformedStreamsAreDropped_data();
    void malformedStreamsAreDropped();
    void truncatedRequestEmitsNothing();
    void staleSocketIsReplaced();
    void liveSocketIsLeftAlone();
    void clientRefusesSocketOfAnotherUser();
    void socketLivesInPrivateRuntimeDir();

private:
    // Built with the test object, before a test asks for serverName(), because the socket's folder
    // is this home's runtime folder.
    test::TempHome m_home;
};

// Incomplete means that further bytes could still finish the request, Malformed that none can. The
// items column counts only in rows that are Complete.
void TestSingleInstance::decodeRequest_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("items");
    using D = SingleInstance::Decoded;

    QTest::newRow("one item ab") << QByteArray::fromHex("00000001000000040061"
                                                        "0062")
                                 << int(D::Complete) << QStringList{QStringLiteral("ab")};
    QTest::newRow("empty list") << be32(0) << int(D::Complete) << QStringList{};
    QTest::newRow("three items") << serialise(
            {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("qiv://x")})
                                 << int(D::Complete)
                                 << QStringList{QStringLiteral("/a"), QStringLiteral("/b"),
                                                QStringLiteral("qiv://x")};
    // 0xFFFFFFFF is the length QDataStream writes for a null string, 0 that of an empty one. Three
    // items are announced and only "x" comes out, yet the whole 18 bytes (4 + 4 + 4 + 4 + 2) must
    // be reported as used.
    QTest::newRow("null and empty items left out")
            << (be32(3) + be32(0xFFFFFFFF) + be32(0) + be32(2) + QByteArray::fromHex("0078"))
            << int(D::Complete) << QStringList{QStringLiteral("x")};
    QTest::newRow("no bytes") << QByteArray() << int(D::Incomplete) << QStringList{};
    QTest::newRow("count only") << be32(1) << int(D::Incomplete) << QStringList{};
    // Eight bytes are announced and four are there. The length itself is acceptable, so the answer
    // is to wait for more.
    QTest::newRow("text cut short")
            << (be32(1) + be32(8) + QByteArray(4, 'a')) << int(D::Incomplete) << QStringList{};
    // The count is judged as soon as its four bytes are in; an oversized one must not be taken for
    // a request that is still arriving.
    QTest::newRow("hostile count") << be32(0xFFFFFFFF) << int(D::Malformed) << QStringList{};
    QTest::newRow("too many items")
            << be32(SingleInstance::MaxItems + 1) << int(D::Malformed) << QStringList{};
    // The length is even, so only its size can rule it out. Without that limit the row would come
    // out as Incomplete and a server would go on waiting.
    QTest::newRow("hostile item length")
            << (be32(1) + be32(0x7FFFFFFE)) << int(D::Malformed) << QStringList{};
    QTest::newRow("item over the limit") << (be32(1) + be32(SingleInstance::MaxItemBytes + 2))
                                         << int(D::Malformed) << QStringList{};
    // UTF-16 text takes two bytes a unit, so a length of 3 cannot be a string, even though the
    // three bytes are present.
    QTest::newRow("odd length") << (be32(1) + be32(3) + QByteArray(3, 'a')) << int(D::Malformed)
                                << QStringList{};
    // The first four zero bytes alone would be a complete empty list, as in the second row. Here
    // the total size has to decide before the content does.
    QTest::newRow("message over the limit") << QByteArray(SingleInstance::MaxRequestBytes + 1, '\0')
                                            << int(D::Malformed) << QStringList{};
}

void TestSingleInstance::decodeRequest()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QStringList, items);
    QStringList decoded;
    // Starts at -1 so that a decoder that leaves it untouched fails the comparison. For the other
    // two results the test makes no demand on decoded or used.
    qint64 used = -1;
    QCOMPARE(int(SingleInstance::decodeRequest(bytes, &decoded, &used)), result);
    if (result == int(SingleInstance::Decoded::Complete)) {
        QCOMPARE(decoded, items);
        QCOMPARE(used, qint64(bytes.size()));
    }
}

void TestSingleInstance::roundTripOfNonAsciiText()
{
    // The emoji lies outside the 16-bit range and takes two UTF-16 units, so "/tmp/😀.txt" has 11
    // units and a length field of 22, not 20.
    const QStringList items{QStringLiteral("/home/sé/Chants/Grâce.qivsong"),
                            QStringLiteral("/tmp/讃美歌/歌.pdf"), QStringLiteral("/tmp/😀.txt")};
    QStringList decoded;
    QCOMPARE(SingleInstance::decodeRequest(serialise(items), &decoded),
             SingleInstance::Decoded::Complete);
    QCOMPARE(decoded, items);
}

void TestSingleInstance::serverEmitsItemsInOrderAndAnswersOk()
{
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy files(&instance, &SingleInstance::filesReceived);
    const QStringList items{QStringLiteral("/one.qivsong"), QStringLiteral("/two.pdf"),
                            QStringLiteral("/three.txt")};

    RawClient client;
    QVERIFY(client.connect());
    client.send(serialise(items));
    // Server and client live in one thread. The waiting macro runs the event loop, and only then
    // can the server accept, read and answer.
    QTRY_COMPARE(files.size(), 1);
    QCOMPARE(files.at(0).at(0).toStringList(), items);
    QTRY_COMPARE(client.reply, QByteArray("ok"));
}

void TestSingleInstance::requestInPiecesIsReassembled()
{
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy files(&instance, &SingleInstance::filesReceived);
    const QStringList items{QStringLiteral("/a/long/path/to/a/song.qivsong"),
                            QStringLiteral("/b.pdf")};
    const QByteArray bytes = serialise(items);

    RawClient client;
    QVERIFY(client.connect());
    // The first piece ends one byte into the first item's length field (4 + 1), so numbers are
    // split as well as text. The short wait lets the server read a piece before the next one joins
    // it.
    for (int i = 0; i < bytes.size(); i += 5) {
        client.send(bytes.mid(i, 5));
        QTest::qWait(5);
    }
    QTRY_COMPARE(files.size(), 1);
    QCOMPARE(files.at(0).at(0).toStringList(), items);
    QTRY_COMPARE(client.reply, QByteArray("ok"));
}

void TestSingleInstance::emptyRequestAsksToComeForward()
{
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy files(&instance, &SingleInstance::filesReceived);
    QSignalSpy forward(&instance, &SingleInstance::activationRequested);

    RawClient client;
    QVERIFY(client.connect());
    // An empty list is sent as the count 0 alone. It is a complete request, and it must raise
    // activationRequested instead of filesReceived with nothing in it.
    client.send(serialise({}));
    QTRY_COMPARE(forward.size(), 1);
    QTRY_COMPARE(client.reply, QByteArray("ok"));
    QCOMPARE(files.size(), 0);
}

void TestSingleInstance::malformedStreamsAreDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("hostile count") << be32(0xFFFFFFFF) + QByteArray(64, 'x');
    // Even, and different from the null marker 0xFFFFFFFF, so the size is what must rule it out.
    QTest::newRow("hostile item length") << be32(1) + be32(0xFFFFFFF0) + QByteArray(64, 'x');
    QTest::newRow("odd item length") << be32(1) + be32(5) + QByteArray(5, 'x');
    // The literal is split because E is a hex digit and would otherwise be read as part of the \x
    // escape. Its first four bytes, 7F 45 4C 46, read as a count of over two billion.
    QTest::newRow("garbage") << QByteArray("\x7f" "ELF not a request at all");
    QTest::newRow("flood") << be32(1) + be32(SingleInstance::MaxItemBytes)
                                      + QByteArray(2 * SingleInstance::MaxRequestBytes, 'x');
}

void TestSingleInstance::malformedStreamsAreDropped()
{
    QFETCH(QByteArray, bytes);
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy files(&instance, &SingleInstance::filesReceived);
    QSignalSpy forward(&instance, &SingleInstance::activationRequested);

    {
        RawClient hostile;
        QVERIFY(hostile.connect());
        hostile.send(bytes);
        // The dropped connection is the sign that the server is done with the stream; the zero
        // counts below mean something only after it.
        QTRY_COMPARE_WITH_TIMEOUT(hostile.socket.state(), QLocalSocket::UnconnectedState, 3000);
        QVERIFY(hostile.reply.isEmpty());
    }
    QCOMPARE(files.size(), 0);
    QCOMPARE(forward.size(), 0);

    // The running copy still takes a proper request afterwards.
    RawClient client;
    QVERIFY(client.connect());
    client.send(serialise({QStringLiteral("/after.pdf")}));
    QTRY_COMPARE(files.size(), 1);
    QTRY_COMPARE(client.reply, QByteArray("ok"));
}

void TestSingleInstance::truncatedRequestEmitsNothing()
{
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy files(&instance, &SingleInstance::filesReceived);
    {
        RawClient client;
        QVERIFY(client.connect());
        // Two items are announced, and the first breaks off after two of its four bytes. The first
        // wait lets the server read this, the second lets it notice the disconnect, and what it
        // had gathered must not be emitted.
        client.send(be32(2) + be32(4) + QByteArray::fromHex("0061"));
        QTest::qWait(100);
        client.socket.disconnectFromServer();
    }
    QTest::qWait(100);
    QCOMPARE(files.size(), 0);
}

void TestSingleInstance::staleSocketIsReplaced()
{
    // A socket file bound by a process that is gone: nobody accepts on it.
    const QByteArray path = QFile::encodeName(SingleInstance::serverName());
    ::unlink(path.constData());
    // bind() fails on a path that exists, hence the unlink before it. Closing the descriptor does
    // not remove the file that bind() made, and that leaves the stale socket this test needs.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. qstrncpy cuts a longer path and still ends it with a zero;
    // the file would then have another name and the existence check below would stop the test.
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(path)));

    SingleInstance instance;
    QVERIFY(instance.listen());
    QVERIFY(!instance.otherInstanceRunning());
    QSignalSpy files(&instance, &SingleInstance::filesReceived);
    RawClient client;
    QVERIFY(client.connect());
    client.send(serialise({QStringLiteral("/x.pdf")}));
    QTRY_COMPARE(files.size(), 1);
}

void TestSingleInstance::liveSocketIsLeftAlone()
{
    // A bare server that accepts but does not answer. Being able to connect must be enough for the
    // second copy to stand back and leave the socket file in place.
    QLocalServer running;
    QLocalServer::removeServer(SingleInstance::serverName());
    QVERIFY(running.listen(SingleInstance::serverName()));

    SingleInstance second;
    QVERIFY(!second.listen());
    QVERIFY(second.otherInstanceRunning());

    // The running copy still owns its name and accepts connections on it.
    QLocalSocket probe;
    probe.connectToServer(SingleInstance::serverName());
    QVERIFY(probe.waitForConnected(1000));
    QVERIFY(running.waitForNewConnection(1000));
}

void TestSingleInstance::clientRefusesSocketOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("needs root to hand the socket file to another user");
    QLocalServer impostor;
    QLocalServer::removeServer(SingleInstance::serverName());
    QVERIFY(impostor.listen(SingleInstance::serverName()));
    // Only the file's owner changes; the server behind it still accepts connections. The send can
    // therefore fail only if the client looks at who owns the socket.
    QCOMPARE(::chown(QFile::encodeName(SingleInstance::serverName()).constData(), 65534, 65534), 0);

    QVERIFY(!SingleInstance::sendToRunningInstance({QStringLiteral("/secret.pdf")}, 500));
    QVERIFY(!impostor.hasPendingConnections());
}

void TestSingleInstance::socketLivesInPrivateRuntimeDir()
{
    QCOMPARE(QFileInfo(SingleInstance::serverName()).absolutePath(),
             QDir::cleanPath(m_home.runtimeDir()));
    QVERIFY(QFileInfo(SingleInstance::serverName())
                    .fileName()
                    .startsWith(QLatin1String("QIVRevozoruv-")));

    // A runtime folder others can enter is not used.
    QTemporaryDir open;
    ::chmod(QFile::encodeName(open.path()).constData(), 0755);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString name = SingleInstance::serverName();
    // Put back before the checks, because a failing check returns at once and the later code would
    // run with the wrong runtime folder.
    qputenv("XDG_RUNTIME_DIR", saved);
    QVERIFY(!name.startsWith(open.path()));
    QVERIFY(!name.isEmpty());
    struct stat st;
    // The folder chosen instead must already exist when serverName() returns, or stat() fails
    // here. The mask below drops the file type bits and leaves the permissions to compare.
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(name).absolutePath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0700u);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
