/*
 * Collects usage events while consent is granted and uploads them as JSON batches. track() adds
 * events to m_pending. flush(), called by the timer, by a full batch and at quit, among others,
 * packs them into one batch, appends it to m_queue and saves the queue before post() sends the
 * oldest entry. onReply() removes the batch after success or a final refusal, or keeps it and sets
 * the time of the next attempt. The stored queue has to be loaded before a new batch is saved, or
 * batches from an earlier run would be overwritten.
 */
#include "telemetry/telemetry.h"

#include "cloud/gatewayclient.h"
#include "cloud/serviceorigins.h"
#include "model/programversion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

namespace qiv {

namespace {

const QString kConsentKey = QStringLiteral("telemetry/consent");
const QString kTitlesKey = QStringLiteral("telemetry/titles");
const QString kInstallIdKey = QStringLiteral("telemetry/installId");

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Seconds to wait after the n-th consecutive transient failure (n from 0).
int backOffSeconds(int failures)
{
    static const int steps[] = {30, 120, 600, 1800};
    // The waits are 30, 120, 600 and then 1800 seconds, and the fourth and later failures all use
    // the last one.
    return steps[qBound(0, failures, 3)];
}

} // namespace

Telemetry::Telemetry(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(&clock)
    , m_sessionId(newId())
    , m_sessionStart(clock.wallNow())
    , m_consent(consent())
{ }

Telemetry &Telemetry::instance()
{
    // Kept until the process ends; never destroyed after the application object.
    static Telemetry *telemetry = new Telemetry;
    return *telemetry;
}

QDateTime Telemetry::now() const
{
    return m_clock->wallNow();
}

// Anything other than the two known words, including a missing entry, counts as not asked.
// setConsent writes an empty string for that state.
Telemetry::Consent Telemetry::consent()
{
    const QString value = QSettings().value(kConsentKey).toString();
    if (value == QLatin1String("granted"))
        return Granted;
    if (value == QLatin1String("denied"))
        return Denied;
    return NotAsked;
}

// Stores the choice and applies it at once. Any choice but Granted stops the timer and discards
// both the pending events and the queue, including its file on disk.
void Telemetry::setConsent(Consent choice)
{
    QSettings().setValue(kConsentKey, choice == Granted  ? QStringLiteral("granted")
                                      : choice == Denied ? QStringLiteral("denied")
                                                         : QString());
    m_consent = choice;
    if (choice == Granted) {
        ensureRunning();
        return;
    }
    if (m_timer)
        m_timer->stop();
    m_pending.clear();
    m_queue.clear();
    saveQueue();
}

bool Telemetry::includesTitles()
{
    return QSettings().value(kTitlesKey, false).toBool();
}

void Telemetry::setIncludesTitles(bool on)
{
    QSettings().setValue(kTitlesKey, on);
}

// Created on first use and then read back from the settings, so it stays the same across sessions,
// unlike m_sessionId.
QString Telemetry::installId()
{
    QSettings settings;
    QString id = settings.value(kInstallIdKey).toString();
    if (id.isEmpty()) {
        id = newId();
        settings.setValue(kInstallIdKey, id);
    }
    return id;
}

// Returns the first 12 hex digits of the SHA-256. The text is trimmed and lowercased first, so "
// Hello" and "hello" give the same value.
QString Telemetry::hashText(const QString &text)
{
    const QByteArray digest = QCryptographicHash::hash(text.trimmed().toLower().toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(12));
}

bool Telemetry::timerRunning() const
{
    return m_timer && m_timer->isActive();
}

// Can be called repeatedly: the network manager and timer are created once, a running timer is not
// restarted, and the queue file is read only the first time.
void Telemetry::ensureRunning()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    if (!m_timer) {
        m_timer = std::make_unique<ClockTimer>(*m_clock);
        m_timer->setInterval(flushIntervalMs);
        m_timer->callOnTimeout([this] { flush(); });
    }
    if (!m_timer->isActive())
        m_timer->start();
    loadQueue();
}

void Telemetry::start()
{
    m_consent = consent();
    if (m_consent == Granted)
        ensureRunning();
}

void Telemetry::track(const QString &name, const QVariantMap &props)
{
    if (m_consent != Granted)
        return;
    loadQueue();
    m_pending.append({{QStringLiteral("t"), now().toMSecsSinceEpoch()},
                      {QStringLiteral("name"), name},
                      {QStringLiteral("props"), eventProps(props)}});
    // A full batch goes out without waiting for the timer.
    if (m_pending.size() >= batchEventCount)
        flush();
}

void Telemetry::flush()
{
    loadQueue();
    if (!m_pending.isEmpty()) {
        // Packing happens even while a request is in flight or a retry is waiting. The events are
        // then on disk and survive the end of the process.
        const QByteArray batch = batchJson();
        m_pending.clear();
        if (!batch.isEmpty()) {
            m_queue.append(batch);
            trimQueue();
            saveQueue();
        }
    }
    // One request at a time keeps the batches in order and stops the first entry from being sent
    // twice.
    if (m_queue.isEmpty() || m_inFlight)
        return;
    if (m_nextAttempt.isValid() && m_nextAttempt > now())
        return;
    post();
}

void Telemetry::flushIfGranted()
{
    if (m_consent == Granted)
        flush();
}

void Telemetry::appQuit()
{
    if (m_consent != Granted)
        return;
    // The event is queued and saved before the upload starts. If the process ends before the reply
    // arrives, the batch is still in the file for the next run.
    track(QStringLiteral("app_quit"),
          {{QStringLiteral("uptime_s"), int(m_sessionStart.secsTo(now()))}});
    flush();
}

// Lets through booleans, ints, 64-bit integers, doubles and strings, the last cut to 120
// characters. Lists, maps and other types are dropped without a message.
QVariantMap Telemetry::eventProps(const QVariantMap &props)
{
    QVariantMap kept;
    for (auto it = props.cbegin(); it != props.cend(); ++it) {
        switch (it.value().metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            kept.insert(it.key(), it.value());
            break;
        case QMetaType::QString:
            kept.insert(it.key(), it.value().toString().left(120));
            break;
        default:
            break;
        }
    }
    return kept;
}

QString Telemetry::hardwareTag(int idealThreadCount)
{
    return QStringLiteral("cpu_%1t").arg(qMax(1, idealThreadCount));
}

QByteArray Telemetry::batchJson() const
{
    QJsonArray events;
    for (const QVariantMap &event : m_pending) {
        QJsonObject object;
        object.insert(QStringLiteral("t"), QJsonValue(event.value(QStringLiteral("t")).toLongLong()));
        object.insert(QStringLiteral("name"), event.value(QStringLiteral("name")).toString());
        object.insert(QStringLiteral("props"),
                      QJsonObject::fromVariantMap(event.value(QStringLiteral("props")).toMap()));
        events.append(object);
    }
    const QJsonObject app{
            {QStringLiteral("platform"), QStringLiteral("windows")},
            {QStringLiteral("version"), programVersion()},
            {QStringLiteral("os"), QSysInfo::productVersion()},
            {QStringLiteral("arch"), QSysInfo::currentCpuArchitecture()},
            {QStringLiteral("locale"), QLocale::system().name()},
            {QStringLiteral("hw"), hardwareTag(QThread::idealThreadCount())},
    };
    // Usage is written as true because events are collected only while consent is granted. The
    // titles choice is read when the batch is built, not when the events were tracked.
    const QJsonObject consentObject{{QStringLiteral("usage"), true},
                                    {QStringLiteral("titles"), includesTitles()}};
    const QJsonObject batch{
            {QStringLiteral("schema"), 1},
            {QStringLiteral("install_id"), installId()},
            {QStringLiteral("session_id"), m_sessionId},
            {QStringLiteral("app"), app},
            {QStringLiteral("consent"), consentObject},
            {QStringLiteral("events"), events},
    };
    return QJsonDocument(batch).toJson(QJsonDocument::Compact);
}

void Telemetry::post()
{
    if (m_queue.isEmpty())
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(telemetryEndpoint());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A stalled upload ends with an error once this time has passed. That still emits finished, so
    // m_inFlight is cleared and later batches are not held up.
    request.setTransferTimeout(m_transferTimeoutMs);
    const QString token = GatewayClient::bearerToken();
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    m_inFlight = true;
    // The body is copied and handed to onReply, which finds the batch by content. Its position can
    // change if the queue is trimmed while the request runs.
    const QByteArray body = m_queue.first();
    QNetworkReply *reply = m_network->post(request, body);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body] { onReply(reply, body); });
}

void Telemetry::onReply(QNetworkReply *reply, const QByteArray &sent)
{
    reply->deleteLater();
    m_inFlight = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool networkError = reply->error() != QNetworkReply::NoError;
    // Consent may have been withdrawn, or the queue trimmed, while the batch
    // was on its way: only the batch that was sent is ever removed.
    const auto removeSent = [this, &sent] {
        const qsizetype index = m_queue.indexOf(sent);
        if (index < 0)
            return;
        m_queue.removeAt(index);
        saveQueue();
    };
    if (!networkError && status >= 200 && status <= 299) {
        removeSent();
        m_failures = 0;
        m_nextAttempt = QDateTime();
        // The rest of the queue is sent straight away, one batch per successful reply, without
        // waiting for the timer.
        if (!m_queue.isEmpty())
            post();
        return;
    }
    // Sending the same batch again would not change such a refusal, and keeping it would block
    // those behind it. 408 and 429 are about timing, so they are retried.
    if (status >= 400 && status <= 499 && status != 408 && status != 429) {
        removeSent();
        qInfo("telemetry: the gateway refused a batch (HTTP %d); it was dropped", status);
        return;
    }
    // Transient: no reply, a network error or time-out, 408, 429, 5xx and the rest.
    m_nextAttempt = now().addSecs(backOffSeconds(m_failures));
    ++m_failures;
    qInfo("telemetry: upload failed (%s); the batch is kept, next try after %s",
          status ? qPrintable(QStringLiteral("HTTP %1").arg(status))
                 : qPrintable(reply->errorString()),
          qPrintable(m_nextAttempt.toString(Qt::ISODate)));
}

QString Telemetry::queuePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/Telemetry");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/queue.jsonl");
}

void Telemetry::loadQueue()
{
    if (m_queueLoaded)
        return;
    // Set before the file is opened, so a missing file is not tried again on every event.
    m_queueLoaded = true;
    QFile file(queuePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (const QByteArray &line : lines) {
        if (!line.trimmed().isEmpty())
            m_queue.append(line);
    }
    trimQueue();
}

void Telemetry::saveQueue()
{
    const QString path = queuePath();
    if (m_queue.isEmpty()) {
        QFile::remove(path);
        return;
    }
    // A crash or a full disk keeps the previous file; the batches stay in
    // memory and the next save writes them again.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qInfo("telemetry: could not write %s; the queue is kept in memory", qPrintable(path));
        return;
    }
    // Compact JSON contains no line breaks, so one batch per line can be split safely on '\n' when
    // it is read back.
    file.write(m_queue.join('\n'));
    if (!file.commit())
        qInfo("telemetry: could not write %s; the queue is kept in memory", qPrintable(path));
}

// Drops the oldest batches until the rest fit in maxQueueBytes. A single batch larger than the
// limit is dropped too, which leaves the queue empty.
void Telemetry::trimQueue()
{
    qint64 total = 0;
    for (const QByteArray &batch : m_queue)
        total += batch.size();
    while (total > maxQueueBytes && !m_queue.isEmpty()) {
        total -= m_queue.first().size();
        m_queue.removeFirst();
    }
}

} // namespace qiv
