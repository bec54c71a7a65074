// The scene chip menu, its name dialogs and its "Stream and recording" dialog on the real
// engine, and a chip deleted while its menu is open.

#include "stream/panel/scenechipmenu.h"
#include "stream/panel/streamtriggereditor.h"

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace qiv;

namespace {

// Runs `act` on the next popup menu once it is shown.
void onMenu(std::function<void(QMenu *)> act, QMenu *want = nullptr)
{
    // An open menu runs its own event loop and blocks the code that opened it. The action is
    // therefore queued beforehand, and the timer fires inside that loop.
    QTimer::singleShot(0, [act, want] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Looks again every 10 ms until a popup is there and, if one is named, until it is that
        // one. Queue this only when such a menu is going to open.
        if (!menu || (want && menu != want)) {
            QTimer::singleShot(10, [act, want] { onMenu(act, want); });
            return;
        }
        act(menu);
    });
}

// Goes through the keyboard as an operator would, so the menu closes itself as well as triggering
// the entry.
void pick(QMenu *menu, QAction *action)
{
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Finds the entry by object name, so the tests do not depend on its visible text.
void choose(QMenu *menu, const char *name)
{
    QAction *action = menu->findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY(action);
    pick(menu, action);
}

// Runs `act` on the next modal dialog once it is shown.
void onDialog(std::function<void(QDialog *)> act)
{
    // The same waiting as in onMenu, for a dialog that blocks its caller. While only a menu is
    // open there is no modal widget, so this keeps looking until the dialog appears.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [act] { onDialog(act); });
            return;
        }
        act(dialog);
    });
}

// A null string cancels the dialog; any other text, even only spaces, is entered and accepted.
// Call it before the dialog is opened.
void answer(const QString &text)
{
    onDialog([text](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        if (text.isNull()) {
            input->reject();
        } else {
            input->setTextValue(text);
            input->accept();
        }
    });
}

// Gives nullptr for an unknown id, which is how the tests see that a scene was deleted. They look
// the scene up again after each change instead of keeping the pointer.
const SceneGroup *scene(RevozoruvEngine *engine, const QString &id)
{
    for (const SceneGroup &group : engine->scenes().groups()) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

} // namespace

// Opens the menu by emitting the chip's context menu signal. The call returns only when the menu,
// and a dialog opened from it, have closed, so each reaction is queued first and the checks can
// follow directly.
class TestSceneChipMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The scene is captured before the menu is installed, because the installer needs its id. The
    // "&" in the name shows that rename checks compare the stored name, not menu text.
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_window = std::make_unique<QWidget>();
        m_chip = new QToolButton(m_window.get());
        m_window->show();
        m_id = engine()->captureSceneGroup(QStringLiteral("Walk-in & loop"));
        installSceneChipMenu(m_chip, engine(), m_id);
    }
    // The window takes the chip with it if the test has not deleted it already, and both go before
    // the engine they use.
    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
    }

    void entriesAndStageLayouts()
    {
        StageLayout layout;
        layout.id = QStringLiteral("band");
        layout.name = QStringLiteral("Band & choir");
        // Added before the menu opens, so that the submenu lists it, and it becomes the last
        // layout.
        engine()->lookModel().upsertStageLayout(layout);
        QStringList entries, layouts;
        // Capturing by reference works because this function is still waiting in the emit below
        // while the lambda runs.
        onMenu([&](QMenu *menu) {
            for (QAction *a : menu->actions())
                entries.append(a->text());
            QMenu *sub = menu->findChild<QMenu *>(QStringLiteral("SceneStageLayoutMenu"));
            QVERIFY(sub);
            // Turns the submenu into plain strings: "-" for a separator and a trailing "*" for the
            // ticked entry.
            for (QAction *a : sub->actions())
                layouts.append(a->isSeparator() ? QStringLiteral("-")
                                                : a->text() + (a->isChecked() ? "*" : ""));
            // The Right key opens the submenu from its highlighted entry.
            menu->setActiveAction(sub->menuAction());
            QTest::keyClick(menu, Qt::Key_Right);
            // For a moment the main menu may still be the active popup, so this waits for the
            // submenu by name and then picks its last entry, the new layout.
            onMenu([sub](QMenu *) { pick(sub, sub->actions().last()); }, sub);
        });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        // The empty string is the separator before Delete Scene.
        QCOMPARE(entries, (QStringList{"Trigger", "Rename…", "Stage Layout",
                                       "Stream and recording…", "", "Delete Scene"}));
        // The captured scene holds the layout that was active: Default.
        QCOMPARE(layouts, (QStringList{"Leave unchanged", "-", "Default*", "Band && choir"}));
        const SceneGroup *group = scene(engine(), m_id);
        QVERIFY(group);
        // The scene may hold several actions; one that applies the new layout is enough.
        bool targeted = false;
        for (const SceneAction &action : group->actions)
            targeted |= action.kind == SceneActionKind::applyStageLayout
                        && action.targetID == engine()->lookModel().stageLayouts().last().id;
        QVERIFY(targeted);
    }

    void renameBlankUnchangedAndNew()
    {
        // Queued before the menu, since the dialog opens while the emit below is still running.
        // Accepting only spaces must keep the old name.
        answer(QStringLiteral("   "));
        onMenu([](QMenu *menu) { choose(menu, "sceneRenameAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(scene(engine(), m_id)->name, QStringLiteral("Walk-in & loop"));

        // The null string cancels the dialog, which keeps the name as well.
        answer(QString());
        onMenu([](QMenu *menu) { choose(menu, "sceneRenameAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(scene(engine(), m_id)->name, QStringLiteral("Walk-in & loop"));

        // An accepted name loses the spaces around it.
        answer(QStringLiteral("  Prelude  "));
        onMenu([](QMenu *menu) { choose(menu, "sceneRenameAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(scene(engine(), m_id)->name, QStringLiteral("Prelude"));
    }

    void deleteWithoutAsking()
    {
        // No answer is queued for a dialog: if one asked for confirmation, the emit would not
        // return.
        onMenu([](QMenu *menu) { choose(menu, "sceneDeleteAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QVERIFY(!scene(engine(), m_id));
        // A scene already gone gives no menu at all.
        bool shown = false;
        // Looks for a popup at the moment a menu would be open. If the emit returns at once, qWait
        // below gives the timer its turn.
        QTimer::singleShot(0, [&shown] { shown = QApplication::activePopupWidget(); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QTest::qWait(20);
        QVERIFY(!shown);
    }

    void streamDialogSaveAndCancel()
    {
        QString title, dialogParent;
        onDialog([&](QDialog *dialog) {
            title = dialog->windowTitle();
            // The parent must be the window and not the chip, because the chip can be deleted
            // while its menu or dialog is in use.
            QVERIFY(dialog->parentWidget() == m_window.get());
            dialog->findChild<QCheckBox *>(QStringLiteral("StreamTrigger_stopRecording"))
                    ->setChecked(true);
            dialog->findChild<QPushButton *>(QStringLiteral("SceneStreamSave"))->click();
        });
        onMenu([](QMenu *menu) { choose(menu, "sceneStreamAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(title, QStringLiteral("Stream and recording"));
        // The trigger is optional, so its presence is checked before its actions are read.
        QVERIFY(scene(engine(), m_id)->streamTrigger);
        QCOMPARE(scene(engine(), m_id)->streamTrigger->actions,
                 QList<StreamAction>{StreamAction::stopRecording});

        // Unticks the box but leaves with Cancel, so the trigger saved above must still be there.
        onDialog([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("StreamTrigger_stopRecording"))
                    ->setChecked(false);
            dialog->findChild<QPushButton *>(QStringLiteral("SceneStreamCancel"))->click();
        });
        onMenu([](QMenu *menu) { choose(menu, "sceneStreamAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QVERIFY(scene(engine(), m_id)->streamTrigger);

        // Saving with nothing ticked removes the trigger.
        onDialog([](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("StreamTrigger_stopRecording"))
                    ->setChecked(false);
            dialog->findChild<QPushButton *>(QStringLiteral("SceneStreamSave"))->click();
        });
        onMenu([](QMenu *menu) { choose(menu, "sceneStreamAction"); });
        emit m_chip->customContextMenuRequested(QPoint(2, 2));
        QVERIFY(!scene(engine(), m_id)->streamTrigger);
    }

    // The strip rebuilt while the menu is open: the chip goes, the menu ends harmlessly, and
    // a rename chosen afterwards changes nothing.
    void chipDeletedWhileMenuOpen()
    {
        // Deletes the chip from inside its own menu and clears the member, so that neither cleanup
        // nor the checks use the old pointer.
        onMenu([this](QMenu *menu) {
            delete m_chip;
            m_chip = nullptr;
            // The menu must outlive the chip, so that an entry can still be chosen.
            QVERIFY(QApplication::activePopupWidget() == menu);
            choose(menu, "sceneRenameAction");
        });
        // The signal goes out through a local pointer, since the lambda clears m_chip while the
        // emit is still running.
        QWidget *chip = m_chip;
        emit chip->customContextMenuRequested(QPoint(2, 2));
        // A null member proves that the lambda ran; the next check shows that no name dialog was
        // opened.
        QVERIFY(!m_chip);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(scene(engine(), m_id)->name, QStringLiteral("Walk-in & loop"));
    }

    void newSceneSuggestsNextNumber()
    {
        // With the scene from init() these make three, so the suggested name is "Scene 4".
        engine()->captureSceneGroup(QStringLiteral("Two"));
        engine()->captureSceneGroup(QStringLiteral("Three"));
        QString suggested, objectName;
        onDialog([&](QDialog *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            suggested = input->textValue();
            objectName = input->objectName();
            // Accepting only spaces captures nothing: the returned id is empty and there are still
            // three scenes.
            input->setTextValue(QStringLiteral("   "));
            input->accept();
        });
        QVERIFY(captureNewScene(engine(), m_window.get()).isEmpty());
        QCOMPARE(suggested, QStringLiteral("Scene 4"));
        QCOMPARE(objectName, QStringLiteral("NewSceneDialog"));
        QCOMPARE(engine()->scenes().groups().size(), 3);

        answer(QStringLiteral(" Offering "));
        const QString id = captureNewScene(engine(), m_window.get());
        QVERIFY(!id.isEmpty());
        QCOMPARE(scene(engine(), id)->name, QStringLiteral("Offering"));
        // Without an engine it returns an empty id and must not open a dialog, as no answer is
        // queued for one.
        QVERIFY(captureNewScene(nullptr, m_window.get()).isEmpty());
    }

private:
    RevozoruvEngine *engine() const { return m_fixture->engine(); }

    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    // Owned by the window as its child. chipDeletedWhileMenuOpen deletes it early, which also
    // takes it out of the window.
    QWidget *m_chip = nullptr;
    QString m_id;
};

QTEST_MAIN(TestSceneChipMenu)
#include "tst_scenechipmenu.moc"
