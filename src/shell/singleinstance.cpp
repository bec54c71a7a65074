#include "shell/singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qiv {
namespace {

const char ReplyOk[] = "ok";
const char AnsweredProperty[] = "qivAnswered";

// A directory that exists, is no symbolic link, belongs to this user and
// cannot be entered by anybody else.
bool isPrivateDirectory(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString privateRuntimeDir()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateDirectory(runtime))
        return QDir::cleanPath(QFile::decodeName(runtime));

    // No usable runtime folder: a private folder of our own in the temporary
    // folder, refused when someone else made it first.
    const QString fallback
            = QDir::tempPath() + QStringLiteral("/qiv-vavozarar-") + QString::number(::geteuid());
    const QByteArray encoded = QFile::encodeName(fallback);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!isPrivateDirectory(encoded)) {
        qWarning("shell: %s is not a private folder; no hand-over this run", encoded.constData());
        return {};
    }
    return fallback;
}

bool isOwnSocketFile(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

bool peerIsThisUser(qintptr descriptor)
{
    struct ucred cred;
    socklen_t length = sizeof(cred);
    if (descriptor < 0
        || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == ::geteuid();
}

quint32 readBigEndian32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// True when something accepts connections on the path: a copy that is busy
// still has its socket queued by the system, so this does not wait for it.
bool someoneAnswers(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool connected = probe.waitForConnected(500);
    probe.abort();
    return connected;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName()
{
    const QString dir = privateRuntimeDir();
    if (dir.isEmpty())
        return {};
    const QByteArray digest
            = QCryptographicHash::hash(QByteArray::number(::geteuid()), QCryptographicHash::Sha1)
                      .toHex();
    return dir + QStringLiteral("/QIVRevozoruv-") + QString::fromLatin1(digest.left(12));
}

bool SingleInstance::sendToRunningInstance(const QStringList &items, int timeoutMs)
{
    const QString path = serverName();
    if (path.isEmpty() || !isOwnSocketFile(path))
        return false;

    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qWarning("shell: the hand-over socket is served by another user; not handing over");
        socket.abort();
        return false;
    }

    QByteArray request;
    {
        QDataStream out(&request, QIODevice::WriteOnly);
        out << items;
    }
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    if (!socket.waitForReadyRead(timeoutMs))
        return false;
    const QByteArray reply = socket.readAll();
    socket.disconnectFromServer();
    return reply.startsWith(ReplyOk);
}

bool SingleInstance::listen()
{
    if (m_server && m_server->isListening())
        return true;
    m_otherInstanceRunning = false;
    const QString path = serverName();
    if (path.isEmpty())
        return false;

    // A name that answers belongs to a running copy and is left alone; one
    // left by a copy that crashed is removed. (Listening would replace the
    // name unasked: the server renames its socket into place.)
    if (QFileInfo::exists(path) || isOwnSocketFile(path)) {
        if (someoneAnswers(path)) {
            m_otherInstanceRunning = true;
            return false;
        }
        QLocalServer::removeServer(path);
    }

    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        QLocalServer::removeServer(path);
        if (!m_server->listen(path)) {
            qWarning("shell: cannot listen for hand-overs: %s",
                     qPrintable(m_server->errorString()));
            delete m_server;
            m_server = nullptr;
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const auto open = findChildren<QLocalSocket *>(Qt::FindChildrenRecursively).size();
        if (open > MaxConnections || !peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(MaxRequestBytes);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // A request that does not complete in time is dropped.
        QTimer::singleShot(RequestTimeoutMs, socket, [socket] {
            if (!socket->property(AnsweredProperty).toBool())
                socket->abort();
        });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (socket->property(AnsweredProperty).toBool()) {
        // One request per connection; anything after the reply is not ours.
        socket->abort();
        return;
    }
    const QByteArray pending = socket->peek(MaxRequestBytes + 1);
    QStringList items;
    qint64 used = 0;
    Decoded result = decodeRequest(pending, &items, &used);
    if (result == Decoded::Incomplete && pending.size() >= MaxRequestBytes)
        result = Decoded::Malformed;
    if (result == Decoded::Complete && used != pending.size())
        result = Decoded::Malformed;
    if (result == Decoded::Incomplete)
        return;
    if (result == Decoded::Malformed) {
        qWarning("shell: dropped a malformed hand-over request");
        socket->abort();
        return;
    }

    socket->read(used);
    socket->setProperty(AnsweredProperty, true);
    socket->write(ReplyOk, 2);
    socket->flush();
    if (items.isEmpty())
        Q_EMIT activationRequested();
    else
        Q_EMIT filesReceived(items);
}

SingleInstance::Decoded SingleInstance::decodeRequest(const QByteArray &bytes, QStringList *items,
                                                      qint64 *used)
{
    const qint64 size = bytes.size();
    if (size > MaxRequestBytes)
        return Decoded::Malformed;
    if (size < 4)
        return Decoded::Incomplete;
    const quint32 count = readBigEndian32(bytes.constData());
    if (count > MaxItems)
        return Decoded::Malformed;

    QStringList result;
    qint64 pos = 4;
    for (quint32 i = 0; i < count; ++i) {
        if (size - pos < 4)
            return Decoded::Incomplete;
        const quint32 length = readBigEndian32(bytes.constData() + pos);
        pos += 4;
        if (length == 0xFFFFFFFFu)
            continue; // a null string
        if (length > MaxItemBytes || length % 2 != 0)
            return Decoded::Malformed;
        if (size - pos < qint64(length))
            return Decoded::Incomplete;
        QString text(qsizetype(length / 2), Qt::Uninitialized);
        const auto *src = reinterpret_cast<const uchar *>(bytes.constData() + pos);
        char16_t *dst = reinterpret_cast<char16_t *>(text.data());
        for (quint32 k = 0; k < length / 2; ++k)
            dst[k] = char16_t((src[2 * k] << 8) | src[2 * k + 1]);
        pos += length;
        if (!text.isEmpty())
            result.append(text);
    }
    if (items)
        *items = result;
    if (used)
        *used = pos;
    return Decoded::Complete;
}

} // namespace qiv
