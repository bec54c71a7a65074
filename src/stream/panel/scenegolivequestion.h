#pragma once

#include "model/cue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace qiv {

// "Go live now?" after a scene switch. A scene's go live is never done silently: the screens
// switch first, then this question asks; only Go live starts the stream. GUI thread only.
class SceneGoLiveQuestion : public QObject
{
    Q_OBJECT
public:
    SceneGoLiveQuestion(QWidget *dialogParent, QObject *parent);
    ~SceneGoLiveQuestion() override;

    // Takes every goLive out of the scene's actions and asks about it once (unless the stream
    // is already live or a question is already scheduled or open); returns the others.
    QList<StreamAction> filterGoLive(const QList<StreamAction> &actions, const QString &sceneName,
                                     bool alreadyLive);
    // Shows the question modally; true for Go live.
    bool ask(const QString &sceneName);
    bool isBusy() const { return m_busy; }

    // Shows the question; ask by default.
    std::function<bool(const QString &sceneName)> asker;
    // Starts the stream; a Go live request to the stream control centre by default.
    std::function<void(const QString &sceneName)> goLive;

private:
    void askLater(const QString &sceneName);

    QPointer<QWidget> m_dialogParent;
    bool m_busy = false;
};

QMessageBox *sceneGoLiveMessageBox(const QString &sceneName, QWidget *parent);

} // namespace qiv
