#pragma once

#include "model/cue.h"
#include "stream/core/destinationhealth.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/panel/streamcontrolbanner.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace qiv {

class RevozoruvEngine;
class SceneGoLiveQuestion;
class StreamController;

// True only when "qiv.stream.delayStop" reads exactly "drop".
bool stopModeIsDrop();
// Starting, live, reconnecting or stopping; false for a null controller.
bool streamIsActive(const StreamController *controller);

// Binds the process's stream control centre to the main window's stream controller and show
// engine: installs the centre's executor and status provider, turns cue triggers and scene
// requests into centre requests, carries each decided action out on the controller, and tells
// the centre's listeners when the stream state they see has changed. Takes its hooks back when
// destroyed. GUI thread only.
class StreamControlHost : public QObject
{
    Q_OBJECT
public:
    // parent: the main window; the banner floats over it and the question's dialogs sit on it.
    StreamControlHost(RevozoruvEngine *engine, StreamController *controller, QObject *parent);
    ~StreamControlHost() override;

    StreamControlCenter::Status snapshot() const;
    SceneGoLiveQuestion *question() const { return m_question; }
    StreamControlBanner *banner() const { return m_banner; }

private:
    void perform(StreamAction action);
    void onLiveChanged();
    void onStreamControlRequested();
    void refreshStatusKey();
    bool isOnAir() const;
    bool isVerticalOnAir() const;

    StreamControlCenter *m_centre = nullptr;
    SceneGoLiveQuestion *m_question = nullptr;
    QPointer<StreamControlBanner> m_banner;
    QPointer<RevozoruvEngine> m_engine;
    QPointer<StreamController> m_controller;
    QString m_lastLiveCueId;
    QString m_statusKey;
};

} // namespace qiv
