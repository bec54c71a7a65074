#include "stream/panel/scenegolivequestion.h"

#include "stream/core/streamcontrolcenter.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace qiv {

namespace {

void logLine(const QString &sceneName, const QString &what)
{
    qInfo().noquote() << QStringLiteral("StreamControl: scene %1 %2").arg(sceneName, what);
}

} // namespace

SceneGoLiveQuestion::SceneGoLiveQuestion(QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dialogParent(dialogParent)
{
    asker = [this](const QString &sceneName) { return ask(sceneName); };
    goLive = [](const QString &sceneName) {
        StreamControlCenter::instance()->request(
                {StreamAction::goLive},
                StreamControlSource{StreamControlSource::Kind::macro, sceneName}, false);
    };
}

SceneGoLiveQuestion::~SceneGoLiveQuestion() = default;

QList<StreamAction> SceneGoLiveQuestion::filterGoLive(const QList<StreamAction> &actions,
                                                      const QString &sceneName, bool alreadyLive)
{
    if (!actions.contains(StreamAction::goLive))
        return actions;
    QList<StreamAction> remaining;
    for (StreamAction action : actions)
        if (action != StreamAction::goLive)
            remaining.append(action);
    if (alreadyLive) {
        logLine(sceneName, QStringLiteral("— already live, nothing asked"));
    } else if (!m_busy) {
        m_busy = true;
        logLine(sceneName, QStringLiteral("asks “Go live now?”"));
        QTimer::singleShot(0, this, [this, sceneName] { askLater(sceneName); });
    }
    return remaining;
}

void SceneGoLiveQuestion::askLater(const QString &sceneName)
{
    const bool yes = asker ? asker(sceneName) : false;
    m_busy = false;
    logLine(sceneName, yes ? QStringLiteral("— Go live") : QStringLiteral("— not now"));
    if (yes && goLive)
        goLive(sceneName);
}

bool SceneGoLiveQuestion::ask(const QString &sceneName)
{
    QMessageBox *box = sceneGoLiveMessageBox(sceneName, m_dialogParent.data());
    box->exec();
    const QAbstractButton *clicked = box->clickedButton();
    const bool yes = clicked && clicked->objectName() == QLatin1String("SceneGoLiveYes");
    box->deleteLater();
    return yes;
}

QMessageBox *sceneGoLiveMessageBox(const QString &sceneName, QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("SceneGoLiveQuestion"));
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(SceneGoLiveQuestion::tr("Go live now?"));
    box->setTextFormat(Qt::PlainText);
    box->setText(SceneGoLiveQuestion::tr("Go live now?"));
    box->setInformativeText(SceneGoLiveQuestion::tr("Scene “%1” has switched. Going live uses "
                                                    "the Stream panel's destinations and "
                                                    "settings.")
                                    .arg(sceneName));
    // The scene's name is the operator's text, never markup.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton *yes = box->addButton(StreamControlCenter::actionLabel(StreamAction::goLive),
                                      QMessageBox::AcceptRole);
    yes->setObjectName(QStringLiteral("SceneGoLiveYes"));
    QPushButton *no = box->addButton(SceneGoLiveQuestion::tr("Not now"), QMessageBox::RejectRole);
    no->setObjectName(QStringLiteral("SceneGoLiveNo"));
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    return box;
}

} // namespace qiv
