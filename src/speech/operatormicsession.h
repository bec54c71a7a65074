#pragma once

// The operator's own microphone for spoken commands: a transcriber of its own, the model
// prepared off the GUI thread, and every final line turned into an optional command.

#include "speech/transcriber.h"
#include "speech/voicecommandengine.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qiv {

class OperatorMicSession : public QObject
{
    Q_OBJECT

public:
    enum Failure : int { NoWhisper = 0, NoModel = 1, ModelFailed = 2, NoMicrophone = 3 };
    Q_ENUM(Failure)

    using TranscriberFactory = std::function<std::unique_ptr<Transcriber>()>;
    using ModelPathProvider = std::function<QString()>;

    OperatorMicSession(TranscriberFactory transcriberFactory,
                       ModelPathProvider modelPathProvider, QObject *parent = nullptr);
    ~OperatorMicSession() override;

    void start();
    void stop();
    bool isRunning() const { return m_running; }
    bool isLoading() const { return m_loading; }
    std::optional<Failure> lastFailure() const { return m_lastFailure; }

Q_SIGNALS:
    void runningChanged(bool running);
    void loadingChanged(bool loading);
    void transcriptHeard(QString text);
    void commandRecognised(qiv::VoiceCommand command);
    void failed(qiv::OperatorMicSession::Failure reason);

private:
    void onModelReady(quint64 token, bool ok);
    void onTranscript(const QString &text);
    void fail(Failure reason);

    TranscriberFactory m_transcriberFactory;
    ModelPathProvider m_modelPathProvider;
    VoiceCommandEngine m_engine{0.5};
    std::shared_ptr<Transcriber> m_transcriber;
    quint64 m_generation = 0;
    bool m_running = false;
    bool m_loading = false;
    std::optional<Failure> m_lastFailure;
    QString m_lastHeard;
};

// Jaccard index of the two lines' sets of lower-case letter words; 0 when either has none.
double wordSimilarity(const QString &a, const QString &b);

} // namespace qiv
