// The stage editor: adding objects, its undo history, Make Live and reading the
// stored layout back.

#include "editors/stageeditordialog.h"
#include "editors/theme/objectcanvaswidget.h"
#include "support/temphome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace qiv;

namespace {

// The settings key of the stored layout. Tests write it before opening an Editor, or read it after
// Make Live.
const QString kKey = QStringLiteral("stage/customLayout");

// Opens a stage editor dialog and works it through its named widgets, so the tests read as a
// series of user actions.
struct Editor
{
    StageEditorDialog dialog;
    // Initialised from dialog, so it has to be declared after it.
    ObjectCanvasWidget *canvas = dialog.findChild<ObjectCanvasWidget *>();

    void add(const QString &kind)
    {
        auto *kinds = dialog.findChild<QListWidget *>(QStringLiteral("StageObjectKinds"));
        const QList<QListWidgetItem *> items = kinds->findItems(kind, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        // Emits the list's signal directly, so no mouse position or visible window is needed.
        Q_EMIT kinds->itemDoubleClicked(items.first());
    }
    void undo() { dialog.findChild<QToolButton *>(QStringLiteral("StageUndo"))->click(); }
    void redo() { dialog.findChild<QToolButton *>(QStringLiteral("StageRedo"))->click(); }
    QStringList texts() const
    {
        QStringList out;
        for (const CanvasObject &object : canvas->objects())
            out.append(object.text);
        return out;
    }
    // Returns null when the current inspector has no such widget, which tests use to check that a
    // section is absent. isHidden() alone is not enough: it is also true for a child that was
    // never shown, and most tests do not show the dialog. The explicit show/hide flag tells the
    // two apart.
    template<typename T>
    T *inspector(const char *name) const
    {
        // Widgets of an earlier inspector are hidden until they are deleted.
        for (T *widget : dialog.findChildren<T *>(QString::fromLatin1(name)))
            if (!(widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                return widget;
        return nullptr;
    }
};

} // namespace

class TestStageEditor : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets its own TempHome, created before any Editor reads the settings.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }
    void opensEmpty();
    void addingTakesTwoUndoSteps();
    void shapeHasNoTextSections();
    void historyKeepsTheLastHundred();
    void anEditDropsRedo();
    void textEditsCommitOnReturn();
    void makeLiveAndReopen();
    void storedDefaults();
    void storedObjectInsteadOfArray();

private:
    std::unique_ptr<test::TempHome> m_home;
};

void TestStageEditor::opensEmpty()
{
    Editor editor;
    QVERIFY(editor.canvas->objects().isEmpty());
    QVERIFY(!editor.inspector<QLineEdit>("StageText"));
    // With no history to move through, both calls must leave the canvas empty, and merely opening
    // the editor must not store a layout.
    editor.undo();
    editor.redo();
    QVERIFY(editor.canvas->objects().isEmpty());
    QVERIFY(!QSettings().contains(kKey));
}

// Adding first records an object with the default text {{lyrics}} and then the chosen kind's own
// text. The history after one Clock is therefore empty, {{lyrics}}, {{clock}}, and two undos are
// needed to get back to the empty canvas.
void TestStageEditor::addingTakesTwoUndoSteps()
{
    Editor editor;
    editor.add(QStringLiteral("Clock"));
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("{{clock}}")});
    QCOMPARE(editor.canvas->selectedIndex(), 0);
    QCOMPARE(editor.inspector<QLineEdit>("StageText")->text(), QStringLiteral("{{clock}}"));
    QCOMPARE(editor.inspector<QSpinBox>("StageFontSize")->value(), 48);
    QVERIFY(editor.inspector<QPushButton>("StageColor"));
    editor.undo();
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("{{lyrics}}")});
    editor.undo();
    QCOMPARE(editor.texts(), QStringList());
    editor.redo();
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("{{lyrics}}")});
    editor.redo();
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("{{clock}}")});
    // Already at the newest state, so this redo changes nothing.
    editor.redo();
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("{{clock}}")});
}

void TestStageEditor::shapeHasNoTextSections()
{
    Editor editor;
    editor.add(QStringLiteral("Shape"));
    // value(0) gives a default object when the list is empty, so a failed add shows up as a failed
    // comparison and not as an invalid index.
    QCOMPARE(editor.canvas->objects().value(0).kind, 1);
    QVERIFY(!editor.inspector<QLineEdit>("StageText"));
    QVERIFY(!editor.inspector<QSpinBox>("StageFontSize"));
    QVERIFY(editor.inspector<QPushButton>("StageColor"));
    // Delete object records a step and leaves the hint.
    editor.inspector<QPushButton>("StageDelete")->click();
    QVERIFY(editor.canvas->objects().isEmpty());
    editor.undo();
    QCOMPARE(editor.canvas->objects().size(), 1);
}

void TestStageEditor::historyKeepsTheLastHundred()
{
    Editor editor;
    editor.add(QStringLiteral("Text"));
    // 120 further commits, each a different height.
    for (int i = 1; i <= 120; ++i) {
        CanvasObject *object = editor.canvas->objectAt(0);
        // Heights run from 0.001 to 0.120. Neighbouring states always differ, which lets the loop
        // below recognise an undo that did nothing.
        object->rect.setHeight(i / 1000.0);
        // Changing an object through objectAt() records nothing by itself. The committed signal is
        // what adds the history step.
        Q_EMIT editor.canvas->committed();
    }
    int undos = 0;
    double lastHeight = -1;
    // The bound of 200 ends the loop even if the history never runs out.
    for (; undos < 200; ++undos) {
        const double before = editor.canvas->objects().value(0).rect.height();
        editor.undo();
        // An unchanged height means the oldest state was reached. The break skips the increment,
        // so that last idle undo is not counted.
        lastHeight = editor.canvas->objects().value(0).rect.height();
        if (lastHeight == before)
            break;
    }
    QCOMPARE(undos, StageEditorDialog::historyLimit - 1);
    // A history of 100 states allows 99 undos, and 120 - 99 = 21. The older states, including
    // those from the add, have been dropped.
    QCOMPARE(lastHeight, 21 / 1000.0);
}

void TestStageEditor::anEditDropsRedo()
{
    Editor editor;
    editor.add(QStringLiteral("Clock"));
    editor.add(QStringLiteral("Cue Title"));
    // The second add also made two steps, so two undos leave just the clock and two states to
    // redo.
    editor.undo();
    editor.undo();
    QCOMPARE(editor.texts(), (QStringList{"{{clock}}"}));
    editor.canvas->objectAt(0)->rect.moveLeft(0.5);
    Q_EMIT editor.canvas->committed();
    // The move was committed after the undos, so those states are gone. The redo must neither
    // bring back the second object nor reset the position.
    editor.redo();
    QCOMPARE(editor.texts(), (QStringList{"{{clock}}"}));
    QCOMPARE(editor.canvas->objects().value(0).rect.left(), 0.5);
}

void TestStageEditor::textEditsCommitOnReturn()
{
    Editor editor;
    // The dialog is shown because focus and typed keys need a visible widget.
    editor.dialog.show();
    editor.add(QStringLiteral("Text"));
    QLineEdit *text = editor.inspector<QLineEdit>("StageText");
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Hi"));
    // The canvas follows the typing at once, before anything is committed.
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("Hi")});
    QTest::keyClick(text, Qt::Key_Return);
    // Return records the whole word as one step, so a single undo goes from "Hi" to "Text" without
    // stopping at "H".
    editor.undo();
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("Text")});
    editor.redo();
    QCOMPARE(editor.texts(), QStringList{QStringLiteral("Hi")});
}

void TestStageEditor::makeLiveAndReopen()
{
    {
        Editor editor;
        editor.add(QStringLiteral("Current Slide"));
        editor.add(QStringLiteral("Shape"));
        // Changed without a commit, so the stored colour shows that Make Live saves the canvas as
        // it stands and not the last history step.
        editor.canvas->objectAt(1)->color = QColor(0x12, 0xAB, 0xEF);
        auto *live = editor.dialog.findChild<QPushButton *>(QStringLiteral("StageMakeLive"));
        live->click();
        QCOMPARE(live->text(), QStringLiteral("Live ✓"));
    }
    const QJsonArray stored = QJsonDocument::fromJson(QSettings().value(kKey).toByteArray()).array();
    QCOMPARE(stored.size(), 2);
    // The exact key list also shows that ids are not stored, which is why the reopened objects
    // have empty ones.
    QStringList keys = stored.at(0).toObject().keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"color", "fontSize", "h", "kind", "text", "w", "x", "y"}));
    QCOMPARE(stored.at(1).toObject().value(QStringLiteral("kind")).toInt(), 1);
    // Colours are stored as lower-case hex, so 0x12, 0xAB, 0xEF becomes "#12abef".
    QCOMPARE(stored.at(1).toObject().value(QStringLiteral("color")).toString(), QStringLiteral("#12abef"));

    Editor reopened;
    QCOMPARE(reopened.canvas->objects().size(), 2);
    QCOMPARE(reopened.texts().value(0), QStringLiteral("{{lyrics}}"));
    QCOMPARE(reopened.canvas->objects().value(1).color, QColor(0x12, 0xAB, 0xEF));
    for (const CanvasObject &object : reopened.canvas->objects())
        QVERIFY(object.id.isEmpty());
}

void TestStageEditor::storedDefaults()
{
    // Stored before the Editor is created, because the layout is read when the dialog opens.
    // Width, height, text, font size and colour are left out, and the checks below give the value
    // each falls back to.
    QSettings().setValue(kKey, QByteArray(R"([{"kind":0,"x":0.2,"y":0.3}])"));
    Editor editor;
    const CanvasObject object = editor.canvas->objects().value(0);
    QCOMPARE(object.rect, QRectF(0.2, 0.3, 0.4, 0.15));
    QCOMPARE(object.text, QString());
    QCOMPARE(object.fontSize, 48.0);
    QCOMPARE(object.color, QColor(255, 255, 255));
}

void TestStageEditor::storedObjectInsteadOfArray()
{
    // Valid JSON, but with an object where the array of objects belongs. It is ignored as a whole
    // and the editor starts empty.
    QSettings().setValue(kKey, QByteArray(R"({"kind":0,"text":"x"})"));
    Editor editor;
    QVERIFY(editor.canvas->objects().isEmpty());
}

QTEST_MAIN(TestStageEditor)
#include "tst_stageeditor.moc"
