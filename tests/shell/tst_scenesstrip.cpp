/*
 * Drives the scenes strip of a real ShellWindow through its buttons and compares what it shows
 * with the engine's scene groups and undo snapshots. The helpers find buttons by object name and
 * turn the visible ones into "name:text" strings that can be compared as a list. Adding a scene
 * opens a modal dialog that holds up the click, so its answer has to be queued before the click.
 * Every test gets its own temporary home from init(), and cleanup() drops it.
 */
#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "shell/shellwindow.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/temphome.h"

#include <QApplication>
#include <QInputDialog>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

// SceneUndo is left out because the tests check its hidden state on its own. isHidden() reads the
// button's own flag, whereas isVisible() would also depend on the window being shown, which the
// tests never ask for.
QList<QToolButton *> liveButtons(const QWidget &strip)
{
    QList<QToolButton *> buttons;
    for (QToolButton *button : strip.findChildren<QToolButton *>())
        if (!button->isHidden() && button->objectName() != QStringLiteral("SceneUndo"))
            buttons << button;
    return buttons;
}

QStringList chipTexts(const QWidget &strip)
{
    QStringList texts;
    for (const QToolButton *button : liveButtons(strip))
        texts << button->objectName() + QLatin1Char(':') + button->text();
    return texts;
}

// Answers the next "New Scene" dialog with the text, or cancels it for a null text.
void answerNewScene(const QString &text)
{
    // The zero timer fires in the event loop that the dialog runs, so this must be called before
    // the click that opens it.
    QTimer::singleShot(0, [text] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("NewSceneDialog"));
        // Null and blank differ here: QString() cancels, while "   " is typed in and accepted.
        if (text.isNull()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(text);
        dialog->accept();
    });
}

// Looks among the visible buttons first and returns the first match. The fallback also finds
// hidden buttons and SceneUndo, and gives null when nothing has that name.
QToolButton *button(const QWidget &strip, const QString &name)
{
    for (QToolButton *b : liveButtons(strip))
        if (b->objectName() == name)
            return b;
    return strip.findChild<QToolButton *>(name);
}

} // namespace

class TestScenesStrip : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        qiv::test::useEnglishPlurals();
        // A QSettings made without arguments takes its location from these two names, so they are
        // set before init() writes a setting.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    }

    void cleanup() { m_home.reset(); }

    // ADD captures through the dialog; cancelling or a blank name captures nothing; names
    // keep their "&".
    void captureAndChips()
    {
        ShellWindow window;
        QWidget *strip = window.findChild<QWidget *>(QStringLiteral("ScenesStrip"));
        QVERIFY(strip);
        QCOMPARE(strip->height(), 36);
        RevozoruvEngine *engine = window.engine();
        QCOMPARE(chipTexts(*strip), QStringList{QStringLiteral("SceneAdd:ADD")});
        QVERIFY(strip->findChild<QToolButton *>(QStringLiteral("SceneUndo"))->isHidden());

        // The click returns only once the dialog is closed, so the groups can be checked straight
        // after both attempts.
        answerNewScene(QString());
        button(*strip, QStringLiteral("SceneAdd"))->click();
        answerNewScene(QStringLiteral("   "));
        button(*strip, QStringLiteral("SceneAdd"))->click();
        QVERIFY(engine->scenes().groups().isEmpty());

        engine->runningOrder().append(test::textCue(QStringLiteral("Hymn"), 2, CueKind::song));
        engine->live().goLive(engine->runningOrder().cues().size() - 1, 0);
        answerNewScene(QStringLiteral("Praise & Worship"));
        button(*strip, QStringLiteral("SceneAdd"))->click();
        QCOMPARE(engine->scenes().groups().size(), 1);
        // A tool button reads a single "&" as a shortcut mark, so the chip has to double it to
        // show one. QTRY_COMPARE keeps the event loop running, which allows the strip to refresh
        // after the engine's list has changed.
        QTRY_COMPARE(chipTexts(*strip), (QStringList{QStringLiteral("SceneChip:Praise && Worship"),
                                                     QStringLiteral("SceneAdd:ADD")}));
        // The number of captured actions is read from the engine, and the expected tooltip follows
        // it in singular or plural.
        const int actions = int(engine->scenes().groups().first().actions.size());
        QCOMPARE(button(*strip, QStringLiteral("SceneChip"))->toolTip(),
                 actions == 1 ? QStringLiteral("1 action — right-click to rename or delete")
                              : QStringLiteral("%1 actions — right-click to rename or delete").arg(actions));

        engine->scenes().rename(engine->scenes().groups().first().id, QStringLiteral("Welcome"));
        QTRY_COMPARE(chipTexts(*strip).first(), QStringLiteral("SceneChip:Welcome"));
        engine->scenes().remove(engine->scenes().groups().first().id);
        QTRY_COMPARE(chipTexts(*strip), QStringList{QStringLiteral("SceneAdd:ADD")});
    }

    // Eleven recalls leave ten undo steps; undoing them all hides UNDO.
    void tenUndoSteps()
    {
        ShellWindow window;
        QWidget *strip = window.findChild<QWidget *>(QStringLiteral("ScenesStrip"));
        RevozoruvEngine *engine = window.engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Hymn"), 3, CueKind::song));
        engine->live().goLive(engine->runningOrder().cues().size() - 1, 1);
        engine->captureSceneGroup(QStringLiteral("Verse"));
        QTRY_VERIFY(button(*strip, QStringLiteral("SceneChip")));
        auto *undo = strip->findChild<QToolButton *>(QStringLiteral("SceneUndo"));
        QVERIFY(undo->isHidden());
        QVERIFY(undo->toolTip().startsWith(QStringLiteral("Undo last scene (")));
        // The first ten clicks fill the undo list and the eleventh leaves its size at 10. The chip
        // is looked up again for each click, so no pointer is kept to a chip that a refresh might
        // replace.
        for (int i = 0; i < 11; ++i)
            button(*strip, QStringLiteral("SceneChip"))->click();
        QCOMPARE(engine->scenes().snapshots().size(), 10);
        QVERIFY(!undo->isHidden());
        for (int i = 0; i < 10; ++i)
            undo->click();
        QVERIFY(engine->scenes().snapshots().isEmpty());
        QVERIFY(undo->isHidden());
    }
};

QTEST_MAIN(TestScenesStrip)
#include "tst_scenesstrip.moc"
