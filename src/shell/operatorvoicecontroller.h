#pragma once

// Carries the operator's spoken commands out on the show and flashes each in a small toast at
// the bottom of the window.

#include "model/clock.h"
#include "speech/operatormicsession.h"
#include "speech/voicecommandengine.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;

namespace qiv {

class BibleService;
class DetectionController;
class LiveModel;
class RevozoruvEngine;

class OperatorVoiceController : public QObject
{
    Q_OBJECT

public:
    OperatorVoiceController(RevozoruvEngine *engine, DetectionController *detection,
                            BibleService *bible, QWidget *window, QObject *parent = nullptr);
    ~OperatorVoiceController() override;

    OperatorMicSession *mic() const { return m_mic; }
    // The smallest voice-command model found, else detection's model when its file exists.
    static QString operatorModelPath();

    // For tests: a controller whose microphone uses the given factory.
    OperatorVoiceController(RevozoruvEngine *engine, DetectionController *detection,
                            BibleService *bible, QWidget *window,
                            OperatorMicSession::TranscriberFactory factory,
                            QObject *parent = nullptr);

    // The Bible library, asked at each command (the Bible workspace is made on first use).
    void setBibleSource(std::function<BibleService *()> source) { m_bibleSource = std::move(source); }

    // The clock that hides the toast; the system clock unless set.
    void setClock(Clock &clock) { m_hideTimer.setClock(clock); }

    // Carries one command out (and shows the toast when the setting asks for it).
    void onCommand(const qiv::VoiceCommand &command);

Q_SIGNALS:
    void stateChanged();
    void message(QString text);

private:
    void onFailure(OperatorMicSession::Failure reason);
    void showToast(const VoiceCommand &command);
    void stepVerse(int step);
    void jumpToSection(const QString &name);
    void showReference(const QString &text);
    void goToByName(const QString &name);
    void clearBlankOn(int side);

    RevozoruvEngine *m_engine = nullptr;
    LiveModel *m_live = nullptr;
    QPointer<DetectionController> m_detection;
    BibleService *m_bible = nullptr;
    std::function<BibleService *()> m_bibleSource;
    OperatorMicSession *m_mic = nullptr;
    QPointer<QWidget> m_window;
    QWidget *m_toast = nullptr;
    QLabel *m_commandLabel = nullptr;
    QLabel *m_confidenceLabel = nullptr;
    ClockTimer m_hideTimer{Clock::system()};
    QString m_lastDescription;
};

// A trailing spoken translation split off: ("john 3:16", "es") for "john 3:16 in spanish".
std::pair<QString, QString> spokenTranslationCode(const QString &text);
// The lower-case words of a text, split at anything that is neither a letter nor a digit.
QSet<QString> nameWords(const QString &text);

} // namespace qiv
