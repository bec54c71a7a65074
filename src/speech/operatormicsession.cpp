#include "speech/operatormicsession.h"

#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <thread>

namespace qiv {

namespace {

QSet<QString> letterWords(const QString &text)
{
    QSet<QString> words;
    QString current;
    for (const QChar c : text.toLower()) {
        if (c.isLetter()) {
            current.append(c);
        } else if (!current.isEmpty()) {
            words.insert(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.insert(current);
    return words;
}

} // namespace

double wordSimilarity(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    const QSet<QString> left = letterWords(a);
    const QSet<QString> right = letterWords(b);
    if (left.isEmpty() || right.isEmpty())
        return 0;
    const qsizetype both = QSet<QString>(left).intersect(right).size();
    const qsizetype either = QSet<QString>(left).unite(right).size();
    return double(both) / double(either);
}

OperatorMicSession::OperatorMicSession(TranscriberFactory transcriberFactory,
                                       ModelPathProvider modelPathProvider, QObject *parent)
    : QObject(parent)
    , m_transcriberFactory(std::move(transcriberFactory))
    , m_modelPathProvider(std::move(modelPathProvider))
{
    qRegisterMetaType<VoiceCommand>();
    qRegisterMetaType<Failure>();
}

OperatorMicSession::~OperatorMicSession()
{
    stop();
}

void OperatorMicSession::start()
{
    if (m_running)
        return;
    m_lastFailure.reset();
    m_lastHeard.clear();
    std::unique_ptr<Transcriber> made = m_transcriberFactory ? m_transcriberFactory() : nullptr;
    if (!made) {
        fail(NoWhisper);
        return;
    }
    const QString path = m_modelPathProvider ? m_modelPathProvider() : QString();
    if (path.isEmpty() && made->needsModel()) {
        made.reset();
        fail(NoModel);
        return;
    }
    // The transcriber dies on its own thread once the last holder lets go.
    m_transcriber = std::shared_ptr<Transcriber>(made.release(),
                                                 [](Transcriber *t) { t->deleteLater(); });
    m_running = true;
    const quint64 token = ++m_generation;
    Q_EMIT runningChanged(true);
    if (!m_loading) {
        m_loading = true;
        Q_EMIT loadingChanged(true);
    }
    std::thread([transcriber = m_transcriber, path, token, self = QPointer(this)]() mutable {
        const bool ok = !transcriber->needsModel() || transcriber->isModelLoaded(path);
        Transcriber *context = transcriber.get();
        QMetaObject::invokeMethod(
                context,
                [transcriber = std::move(transcriber), self, token, ok]() mutable {
                    if (self)
                        self->onModelReady(token, ok);
                    transcriber.reset();
                },
                Qt::QueuedConnection);
    }).detach();
}

void OperatorMicSession::onModelReady(quint64 token, bool ok)
{
    if (token != m_generation || !m_running || !m_transcriber)
        return;
    if (m_loading) {
        m_loading = false;
        Q_EMIT loadingChanged(false);
    }
    if (!ok) {
        fail(ModelFailed);
        return;
    }
    connect(m_transcriber.get(), &Transcriber::finalText, this, &OperatorMicSession::onTranscript);
    m_transcriber->start();
    if (!m_transcriber->isRunning())
        fail(NoMicrophone);
}

void OperatorMicSession::fail(Failure reason)
{
    const bool wasRunning = m_running;
    m_lastFailure = reason;
    stop();
    if (!wasRunning)
        Q_EMIT runningChanged(false);
    Q_EMIT failed(reason);
}

void OperatorMicSession::stop()
{
    ++m_generation;
    if (m_transcriber) {
        disconnect(m_transcriber.get(), nullptr, this, nullptr);
        m_transcriber->stop();
        m_transcriber.reset();
    }
    if (m_loading) {
        m_loading = false;
        Q_EMIT loadingChanged(false);
    }
    if (m_running) {
        m_running = false;
        Q_EMIT runningChanged(false);
    }
}

void OperatorMicSession::onTranscript(const QString &text)
{
    const QString line = text.trimmed();
    if (line.isEmpty())
        return;
    if (wordSimilarity(m_lastHeard, line) >= 0.75)
        return; // the same words heard again
    m_lastHeard = line;
    Q_EMIT transcriptHeard(line);
    if (const std::optional<VoiceCommand> command = m_engine.recognise(line))
        Q_EMIT commandRecognised(*command);
}

} // namespace qiv
