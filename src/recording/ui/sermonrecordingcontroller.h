#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace qiv {

class DetectionController;
class RevozoruvEngine;
class SermonRecorder;

// The toolbar's "REC" pill: a click starts or stops a sermon session whose transcript comes
// from detection, whose chapter markers follow the live cue and whose audio (unless
// "record/transcriptOnly") is detection's captured microphone. GUI thread only.
class SermonRecordingController : public QObject
{
    Q_OBJECT

public:
    SermonRecordingController(RevozoruvEngine *engine, DetectionController *detection, QWidget *pill,
                              QLabel *icon, QLabel *text, QObject *parent = nullptr);
    ~SermonRecordingController() override;

    SermonRecorder *recorder() const { return m_recorder; }

    bool toggle();
    void refresh();
    void noteLiveCue();
    void showMenu(const QPoint &globalPosition);

    // "%1:%2": whole minutes (at least two digits) and seconds.
    static QString elapsedLabel(double seconds);

Q_SIGNALS:
    void message(QString text);

private:
    QPointer<RevozoruvEngine> m_engine;
    QPointer<DetectionController> m_detection;
    QPointer<QWidget> m_pill;
    QPointer<QLabel> m_icon;
    QPointer<QLabel> m_text;
    SermonRecorder *m_recorder = nullptr;
    QString m_lastMarkedCueId;
};

} // namespace qiv
