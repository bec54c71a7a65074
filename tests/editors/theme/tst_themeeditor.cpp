/*
 * Runs the theme editor dialog on an engine from EngineFixture and checks what reaches the canvas,
 * the dialog's working theme, the engine's theme model and the stored data. Edits go in through
 * the canvas, the dialog's methods or widgets found by object name; the canvas emits committed,
 * and the dialog turns the commit into an undo snapshot. save or makeActive carries the working
 * theme to the engine, and reopening the fixture shows what was stored. Steps that block on a
 * message box need answerNextBox armed before the call.
 */
#include "editors/theme/canvasobject.h"
#include "editors/theme/objectcanvaswidget.h"
#include "editors/theme/themeeditordialog.h"
#include "model/contentpresets.h"
#include "model/lowerthirdthemes.h"
#include "model/themestorejson.h"
#include "render/background.h"
#include "render/sliderenderer.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"
#include "ui/wheelguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Answers the next message box that opens with `button`.
void answerNextBox(QMessageBox::StandardButton button)
{
    // A modal message box blocks its caller in an event loop of its own, so the answer has to come
    // from a timer started beforehand. It polls every 10 ms until a visible box offers the button,
    // clicks it and deletes itself. Until then it stays armed, so call this right before the step
    // that opens the box.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->button(button)) {
                box->button(button)->click();
                timer->deleteLater();
                return;
            }
        }
    });
    timer->start();
}

QString json(const QList<ThemeObject> &objects)
{
    QJsonArray array;
    for (const ThemeObject &object : objects)
        array.append(themeObjectToJson(object));
    return QString::fromUtf8(QJsonDocument(array).toJson());
}

// The canvas objects are converted to theme objects first, so the text can be compared with a
// saved design as well as with an earlier canvas state.
QString canvasJson(ObjectCanvasWidget *canvas)
{
    return json(toThemeObjects(canvas->objects()));
}

void send(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget *widget, const QPointF &from, const QPointF &delta)
{
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(widget, QEvent::MouseMove, from + delta, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, from + delta, Qt::NoButton);
}

int designNamed(const Theme &theme, const QString &name)
{
    for (int i = 0; i < theme.slides.size(); ++i) {
        if (theme.slides.at(i).name == name)
            return i;
    }
    return -1;
}

// Returns null for an unknown id, which is how the tests see that a theme is not yet saved or has
// been deleted.
const Theme *themeWithId(RevozoruvEngine *engine, const QString &id)
{
    for (const Theme &theme : engine->themeModel().themes()) {
        if (theme.id == id)
            return &theme;
    }
    return nullptr;
}

// Theme rows carry the theme id in Qt::UserRole, so a row can be found whatever its text or
// position. The result is -1 when no row has the id.
int rowOf(QListWidget *list, const QString &id)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == id)
            return i;
    }
    return -1;
}

EditorBackground backgroundOf(const ObjectCanvasWidget *canvas)
{
    return EditorBackground::of(*canvas);
}

ThemeLayout layoutWith(const QString &name, const QString &content, const QString &role)
{
    ThemeLayout layout;
    layout.id = name;
    layout.name = name;
    layout.lowerThirdContent = content;
    layout.role = role;
    return layout;
}

} // namespace

// The dialog works on the fixture's engine, so it must go first: cleanup resets m_dialog before
// m_fixture, and the member order gives the same order on destruction.
class TstThemeEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnceAndKeepsGeometry();
    void activeButtonFollowsTheLiveTheme();
    void identicalRendering_data();
    void identicalRendering();
    void exactUndo();
    void historyKeepsAHundredSnapshots();
    void saveMakeActiveAndClose();
    void newThemesSurviveListRebuilds();
    void deletingThemes();
    void designMenuPerKindOfTheme();
    void planDesignDeletion_data();
    void planDesignDeletion();
    void duplicateRetargetsGuides();
    void deleteUndoAndTheStaleRecord();
    void resetToBuiltIn();
    void objectRowsPickAndDelete();
    void wheelOverAnUnfocusedSpinBoxScrolls();

private:
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<ThemeEditorDialog> m_dialog;

    // The dialog is built on first use, so a test can prepare the engine first, or reset m_dialog
    // and get a new one. list() goes through here as well and so opens the dialog if needed.
    ThemeEditorDialog *dialog()
    {
        if (!m_dialog)
            m_dialog = std::make_unique<ThemeEditorDialog>(m_fixture->engine(), nullptr);
        return m_dialog.get();
    }
    QListWidget *list(const char *name) { return part<QListWidget>(dialog(), name); }
};

// Qt Test calls init and cleanup around each test function and each data row, so every run starts
// with a new fixture and no dialog.
void TstThemeEditor::init()
{
    m_fixture = std::make_unique<EngineFixture>();
}

void TstThemeEditor::cleanup()
{
    m_dialog.reset();
    m_fixture.reset();
}

void TstThemeEditor::opensOnceAndKeepsGeometry()
{
    QWidget *first = openThemeEditor(m_fixture->engine(), nullptr);
    QVERIFY(first);
    QCOMPARE(openThemeEditor(m_fixture->engine(), nullptr), first);
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    first->move(37, 41);
    const QSize size = first->size();
    QPointer<QWidget> guard(first);
    first->close();
    // WA_DeleteOnClose deletes the window later, from the event loop. QTRY_VERIFY keeps events
    // running until the QPointer turns null.
    QTRY_VERIFY(!guard);
    const QByteArray saved = QSettings().value(QStringLiteral("editorWindow/theme")).toByteArray();
    QVERIFY(!saved.isEmpty());
    QWidget *second = openThemeEditor(m_fixture->engine(), nullptr);
    QVERIFY(second);
    QCOMPARE(second->pos(), QPoint(37, 41));
    QCOMPARE(second->size(), size);
    QPointer<QWidget> secondGuard(second);
    part<QPushButton>(second, "CloseButton")->click();
    QTRY_VERIFY(!secondGuard);
}

void TstThemeEditor::activeButtonFollowsTheLiveTheme()
{
    auto *button = part<QPushButton>(dialog(), "MakeActiveButton");
    QCOMPARE(dialog()->editedThemeId(), m_fixture->engine()->themeModel().activeTheme().id);
    QCOMPARE(button->text(), QStringLiteral("Active"));
    QVERIFY(!button->isEnabled());
    QListWidget *themes = list("ThemesList");
    // The dialog opened on the live theme, so any row but the current one will do. This needs at
    // least two themes in the list.
    const int other = themes->currentRow() == 0 ? 1 : 0;
    themes->setCurrentRow(other);
    QCOMPARE(dialog()->editedThemeId(), themes->item(other)->data(Qt::UserRole).toString());
    QCOMPARE(button->text(), QStringLiteral("Make Active"));
    QVERIFY(button->isEnabled());
}

void TstThemeEditor::identicalRendering_data()
{
    QTest::addColumn<QString>("design");
    QTest::newRow("lyrics") << "Lyrics";
    QTest::newRow("scripture") << "Bible";
    QTest::newRow("presentation") << "Title";
}

// Checks that an edited design looks the same on the canvas and in the slide output after it was
// saved and loaded again. The edit happens at 1600 by 900 and the comparison at 1920 by 1080,
// which works because object rectangles are fractions of the canvas.
void TstThemeEditor::identicalRendering()
{
    QFETCH(QString, design);
    const QString themeId = m_fixture->engine()->themeModel().activeTheme().id;
    ThemeEditorDialog *editor = dialog();
    const int index = designNamed(editor->workingTheme(), design);
    QVERIFY(index >= 0);
    editor->selectDesign(index);
    ObjectCanvasWidget *canvas = editor->canvas();
    canvas->resize(1600, 900);

    // Move and resize the first object, bring it to the front, add a shape.
    canvas->setSelectedIndex(0);
    const QRectF frame = canvas->toWidgetRect(canvas->objects().at(0).rect);
    drag(canvas, frame.center(), QPointF(40, 30));
    const QRectF moved = canvas->toWidgetRect(canvas->objects().at(0).rect);
    // The first drag moved the frame, so the handle position is computed anew. Handle 4 is the
    // bottom-right corner, and this drag makes the object smaller.
    drag(canvas, ObjectCanvasWidget::handleRects(moved).at(4).center(), QPointF(-60, -20));
    // Writing through objectAt emits nothing, so the test raises committed itself to make the
    // dialog take the change over.
    canvas->objectAt(0)->zIndex = canvas->maxZIndex() + 1;
    Q_EMIT canvas->committed();
    canvas->addObject(1);
    canvas->objectAt(int(canvas->objects().size()) - 1)->color = QColor(200, 16, 46, 160);
    Q_EMIT canvas->committed();
    const QString edited = canvasJson(canvas);
    editor->save();
    m_dialog.reset();

    // With the dialog gone, the theme is read through a reopened engine, so the checks below see
    // what save stored and not the dialog's working copy. Use the returned pointer from here on.
    RevozoruvEngine *engine = m_fixture->reopen();
    const Theme *saved = themeWithId(engine, themeId);
    QVERIFY(saved);
    const int at = designNamed(*saved, design);
    QVERIFY(at >= 0);
    const ThemeLayout &layout = saved->slides.at(at);
    QCOMPARE(json(layout.objects), edited);

    ObjectCanvasWidget fresh;
    fresh.resize(1920, 1080);
    fresh.backgroundColor = saved->background;
    fresh.setObjects(toCanvasObjects(layout.objects));
    QImage shown(fresh.size(), QImage::Format_ARGB32_Premultiplied);
    fresh.render(&shown);

    // sampleSlide supplies a slide for these objects, and the layout name selects the design to
    // draw. The rendered slide is then painted over the theme's background colour, to match the
    // canvas and its backgroundColor.
    Slide slide = ObjectCanvasWidget::sampleSlide(layout.objects);
    slide.layout = layout.name;
    QImage output(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    output.fill(saved->background);
    {
        QPainter painter(&output);
        painter.drawImage(0, 0, SlideRenderer::renderImage(slide, *saved));
    }
    int different = 0;
    // The outer 2 px are skipped, which leaves 1916 by 1076, about 2.06 million pixels. A pixel
    // counts as different when its worst colour channel is off by more than 48, and up to 199 such
    // pixels are accepted, so small differences in edge smoothing pass.
    for (int y = 2; y < 1078; ++y) {
        for (int x = 2; x < 1918; ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = output.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (d > 48)
                ++different;
        }
    }
    QVERIFY2(different < 200, qPrintable(QString::number(different)));
}

void TstThemeEditor::exactUndo()
{
    ThemeEditorDialog *editor = dialog();
    ObjectCanvasWidget *canvas = editor->canvas();
    canvas->resize(1600, 900);
    const QString loaded = canvasJson(canvas);
    const EditorBackground loadedBackground = backgroundOf(canvas);

    canvas->addObject(1);
    drag(canvas, canvas->toWidgetRect(canvas->objects().last().rect).center(), QPointF(80, 40));
    editor->objectForEdit(0).color = QColor(10, 200, 10);
    canvas->update();
    Q_EMIT canvas->committed();
    canvas->backgroundColor = QColor(40, 0, 80);
    Q_EMIT canvas->committed();
    // The callback fills in a BackgroundEdit, and the commit follows separately: the count of 6
    // below shows that editBackground adds no snapshot of its own.
    editor->editBackground([](ThemeEditorDialog::BackgroundEdit &edit) {
        edit.mode = BackgroundMode::gradient;
        edit.endColor = QColor(0, 90, 0);
        edit.angle = 30;
        edit.fit = BackgroundFit::stretch;
        edit.dim = 0.4;
        edit.imagePath = QStringLiteral("/nowhere/picture.png");
    });
    Q_EMIT canvas->committed();
    const QString final = canvasJson(canvas);
    const EditorBackground finalBackground = backgroundOf(canvas);
    // The loaded state is snapshot 0, followed by one for each commit: added shape, drag, object
    // colour, background colour and background edit.
    QCOMPARE(editor->history().size(), 6);

    for (int i = 0; i < 5; ++i)
        editor->undo();
    QCOMPARE(canvasJson(canvas), loaded);
    QVERIFY(backgroundOf(canvas) == loadedBackground);
    editor->undo(); // at the start: nothing more to take back
    QCOMPARE(canvasJson(canvas), loaded);

    for (int i = 0; i < 6; ++i)
        editor->redo();
    QCOMPARE(canvasJson(canvas), final);
    QVERIFY(backgroundOf(canvas) == finalBackground);
}

void TstThemeEditor::historyKeepsAHundredSnapshots()
{
    ThemeEditorDialog *editor = dialog();
    // The 101 commits join the snapshot taken at load, which makes 102, so the two oldest drop
    // out. A commit adds a snapshot even when nothing has changed.
    for (int i = 0; i < 101; ++i)
        Q_EMIT editor->canvas()->committed();
    QCOMPARE(editor->history().size(), 100);
    QCOMPARE(editor->historyIndex(), 99);
    // A new commit after undoing drops the undone steps.
    editor->undo();
    editor->undo();
    // Two undos go from index 99 to 97. The commit discards 98 and 99 and becomes the new 98,
    // leaving 99 snapshots.
    Q_EMIT editor->canvas()->committed();
    QCOMPARE(editor->history().size(), 99);
    QCOMPARE(editor->historyIndex(), 98);
}

void TstThemeEditor::saveMakeActiveAndClose()
{
    RevozoruvEngine *engine = m_fixture->engine();
    const QString liveId = engine->themeModel().activeTheme().id;
    ThemeEditorDialog *editor = dialog();
    const qsizetype count = editor->canvas()->objects().size();

    // Save writes the theme and leaves the live one as it is.
    editor->canvas()->addObject(2);
    editor->save();
    QListWidget *themes = list("ThemesList");
    const int other = rowOf(themes, liveId) == 0 ? 1 : 0;
    const QString otherId = themes->item(other)->data(Qt::UserRole).toString();
    themes->setCurrentRow(other);
    const qsizetype otherCount = editor->canvas()->objects().size();
    editor->canvas()->addObject(0);
    // makeActive both stores the edit made on this theme and makes the theme live, with no
    // separate save; the counts after reopening check both.
    editor->makeActive();
    QCOMPARE(part<QPushButton>(editor, "MakeActiveButton")->text(), QStringLiteral("Active"));
    QCOMPARE(engine->themeModel().activeTheme().id, otherId);

    // Close drops what was not written.
    editor->canvas()->addObject(1);
    part<QPushButton>(editor, "CloseButton")->click();
    m_dialog.reset();

    engine = m_fixture->reopen();
    QCOMPARE(engine->themeModel().activeTheme().id, otherId);
    // The theme saved first gained one object. The other was given two, but the second came after
    // makeActive and was lost with Close, so it too has just one more.
    QCOMPARE(themeWithId(engine, liveId)->slides.at(0).objects.size(), count + 1);
    QCOMPARE(themeWithId(engine, otherId)->slides.at(0).objects.size(), otherCount + 1);
    QCOMPARE(engine->themeModel().activeTheme().slides.at(0).objects.size(), otherCount + 1);
}

void TstThemeEditor::newThemesSurviveListRebuilds()
{
    RevozoruvEngine *engine = m_fixture->engine();
    ThemeEditorDialog *editor = dialog();
    QListWidget *themes = list("ThemesList");
    QListWidget *lowerThirds = list("LowerThirdThemesList");
    const int rows = themes->count();
    editor->newTheme();
    const QString id = editor->editedThemeId();
    // The number in the name is the row count before the new row was added: with 5 rows the name
    // would be "New Theme 5".
    QCOMPARE(themes->currentItem()->text(), QStringLiteral("New Theme %1").arg(rows));
    QVERIFY(editor->newThemePending());
    QVERIFY(!themeWithId(engine, id));

    // Another change of the theme list keeps the unsaved row.
    Theme elsewhere = engine->themeModel().themes().constFirst();
    elsewhere.name = QStringLiteral("Renamed elsewhere");
    // The copy keeps its id, so upsert replaces that theme instead of adding one. The checks
    // follow without a wait, so the dialog has to update its lists inside this call.
    engine->themeModel().upsert(elsewhere);
    QCOMPARE(themes->count(), rows + 1);
    QCOMPARE(themes->currentItem()->data(Qt::UserRole).toString(), id);
    QCOMPARE(editor->editedThemeId(), id);
    editor->save();
    QVERIFY(themeWithId(engine, id));
    QVERIFY(!editor->newThemePending());

    const int lowerRows = lowerThirds->count();
    editor->newLowerThirdTheme();
    const QString lowerId = editor->editedThemeId();
    QVERIFY(ThemeEditorDialog::isLowerThirdTheme(editor->workingTheme()));
    engine->themeModel().upsert(elsewhere);
    QCOMPARE(lowerThirds->count(), lowerRows + 1);
    QCOMPARE(lowerThirds->currentItem()->data(Qt::UserRole).toString(), lowerId);
    // The two lists share one current theme, so choosing a lower-third theme has to clear the
    // current row in the other list.
    QCOMPARE(themes->currentRow(), -1);
    editor->makeActive();
    QCOMPARE(engine->themeModel().activeTheme().id, lowerId);
    QVERIFY(!editor->newThemePending());
}

void TstThemeEditor::deletingThemes()
{
    RevozoruvEngine *engine = m_fixture->engine();
    ThemeEditorDialog *editor = dialog();
    QListWidget *themes = list("ThemesList");
    const QString liveId = engine->themeModel().activeTheme().id;
    // The row is looked up again on each call, since a deletion shifts the rows.
    const auto otherRow = [&] { return rowOf(themes, liveId) == 0 ? 1 : 0; };

    // Removed from elsewhere: the live theme comes, with the notice.
    themes->setCurrentRow(otherRow());
    QString gone = editor->editedThemeId();
    // Removing the theme straight from the model bypasses the dialog's own delete command. The
    // dialog reacts inside this call, and the notice does not block, since the test goes on at
    // once.
    engine->themeModel().remove(gone);
    QCOMPARE(editor->editedThemeId(), liveId);
    auto *notice = editor->findChild<QMessageBox *>(QStringLiteral("ThemeRemovedNotice"));
    QVERIFY(notice);
    QVERIFY(notice->text().contains(QStringLiteral("deleted from the main window")));
    notice->close();

    // Deleted here: no notice.
    themes->setCurrentRow(otherRow());
    gone = editor->editedThemeId();
    const qsizetype before = engine->themeModel().themes().size();
    answerNextBox(QMessageBox::Yes);
    editor->deleteThemes();
    QCOMPARE(engine->themeModel().themes().size(), before - 1);
    QVERIFY(!themeWithId(engine, gone));
    QCOMPARE(editor->editedThemeId(), liveId);
    // Gives a notice that opens through the event loop time to appear. The earlier, closed notice
    // may still exist as a child of the dialog, so the check asks for visibility and not for
    // existence.
    QTest::qWait(20);
    const QList<QMessageBox *> notices
            = editor->findChildren<QMessageBox *>(QStringLiteral("ThemeRemovedNotice"));
    QVERIFY(std::none_of(notices.begin(), notices.end(),
                         [](QMessageBox *box) { return box->isVisible(); }));

    // No is no.
    answerNextBox(QMessageBox::No);
    editor->deleteThemes();
    QCOMPARE(engine->themeModel().themes().size(), before - 1);
}

void TstThemeEditor::designMenuPerKindOfTheme()
{
    ThemeEditorDialog *editor = dialog();
    // Separators without text become a dash, while a separator with text gives that text, so
    // headings in a menu take part in the comparison.
    const auto texts = [](QMenu *menu) {
        QStringList out;
        for (QAction *action : menu->actions())
            out << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("—")
                                                                      : action->text());
        return out;
    };
    // This call fills the menu for the current kind of theme, so it is repeated below after
    // switching to a lower-third theme. The QMenu itself stays the same object.
    editor->rebuildDesignMenu();
    QMenu *menu = editor->designMenu();
    QCOMPARE(texts(menu), (QStringList{"Lyrics", "Bible", "Title", "Blank", "—",
                                      "Compare 2 Translations", "Compare 3 Translations",
                                      "Compare 4 Translations", "—", "Layout", "—",
                                      "Lower Third"}));
    auto *layouts = menu->findChild<QMenu *>(QStringLiteral("ThemeLayoutMenu"));
    QVERIFY(layouts);
    QCOMPARE(texts(layouts).size(), 11);
    QCOMPARE(texts(layouts).first(), QStringLiteral("Title"));
    QVERIFY(texts(layouts).contains(QStringLiteral("Image Left")));

    // Adding the title template twice numbers the second.
    const qsizetype designs = editor->workingTheme().slides.size();
    layouts->actions().first()->trigger();
    layouts->actions().first()->trigger();
    QCOMPARE(editor->workingTheme().slides.size(), designs + 2);
    const QString name = editor->workingTheme().slides.last().name;
    // The ending can be " 2" or " 3", depending on whether the theme had a design of that name
    // before the two additions.
    QVERIFY2(name.endsWith(QStringLiteral(" 2")) || name.endsWith(QStringLiteral(" 3")),
             qPrintable(name));
    QCOMPARE(editor->currentDesign(), int(designs + 1));

    editor->newLowerThirdTheme();
    editor->rebuildDesignMenu();
    QStringList top = texts(menu);
    QCOMPARE(top.mid(0, 2), (QStringList{"Lyrics", "Bible"}));
    QCOMPARE(top.mid(3, 3), (QStringList{"Compare 2 Translations", "Compare 3 Translations",
                                         "Compare 4 Translations"}));
    QCOMPARE(top.last(), QStringLiteral("Lower Third"));
    QMenu *lyrics = menu->actions().first()->menu();
    const QStringList entries = texts(lyrics);
    QCOMPARE(entries.first(), QStringLiteral("Static"));
    QVERIFY(entries.contains(QStringLiteral("Animated")));
    // Besides one entry for each preset, the submenu holds Static and Animated, hence the + 2.
    // Static comes first, so index 1 below is the first template entry.
    QCOMPARE(entries.size(), int(contentPresetsFor(QStringLiteral("lyrics")).size()) + 2);

    // A template entry adds a lower-third design of that content.
    const qsizetype before = editor->workingTheme().slides.size();
    lyrics->actions().at(1)->trigger();
    QCOMPARE(editor->workingTheme().slides.size(), before + 1);
    const ThemeLayout &added = editor->workingTheme().slides.last();
    QCOMPARE(added.role, QStringLiteral("lowerThird"));
    QCOMPARE(added.lowerThirdContent, QStringLiteral("lyrics"));
    QVERIFY(added.id.startsWith(QStringLiteral("lt-")));
    QVERIFY(editor->canvas()->lowerThirdMode());
    // isVisibleTo asks whether the button would show if the editor were shown, which suits a
    // dialog that this test does not show.
    QVERIFY(editor->findChild<QAbstractButton *>(QStringLiteral("lowerThirdPlay"))->isVisibleTo(
            editor));
}

void TstThemeEditor::planDesignDeletion_data()
{
    // Plain: the standard designs plus two presentation designs.
    Theme plain;
    plain.ensureSeededLayouts();
    ThemeLayout title = layoutWith(QStringLiteral("My Title"), QString(), QString());
    title.id = QStringLiteral("title-abc");
    plain.slides.append(title);

    // Lower third: a name banner and one lyrics bar.
    Theme lower;
    lower.contentLowerThirds = ContentLowerThirdSettings();
    lower.slides = {layoutWith(QStringLiteral("Banner"), QString(), QStringLiteral("lowerThird")),
                    layoutWith(QStringLiteral("Bar"), QStringLiteral("lyrics"),
                               QStringLiteral("lowerThird"))};
    Theme lowerTwo = lower;
    lowerTwo.slides.append(layoutWith(QStringLiteral("Verse"), QStringLiteral("scripture"),
                                      QStringLiteral("lowerThird")));

    // The %1 takes the names of the kept designs. Rows that keep nothing pass an empty name, and
    // the test then skips the message.
    const QString plainKept = QStringLiteral(
            "Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.");
    const QString lowerKept = QStringLiteral("Kept: %1. A theme keeps at least one design.");

    QTest::addColumn<Theme>("theme");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QString>("message");
    QTest::newRow("lyrics stays") << plain << QStringList{"Lyrics"} << QStringList{}
                                  << plainKept.arg("Lyrics");
    QTest::newRow("compare stays") << plain << QStringList{"Compare 2"} << QStringList{}
                                   << plainKept.arg("Compare 2");
    QTest::newRow("presentation goes") << plain << QStringList{"My Title"} << QStringList{"My Title"}
                                       << plainKept.arg("");
    QTest::newRow("both") << plain << QStringList{"Lyrics", "My Title"}
                          << QStringList{"My Title"}
                          << plainKept.arg("Lyrics");
    // Bar is the only design with lower-third content, so it stays even though Banner would
    // remain. In the lowerTwo row Verse has content as well, and Bar may go.
    QTest::newRow("only content bar") << lower << QStringList{"Bar"} << QStringList{}
                                      << lowerKept.arg("Bar");
    QTest::newRow("banner") << lower << QStringList{"Banner"} << QStringList{"Banner"}
                            << lowerKept.arg("");
    QTest::newRow("second content") << lowerTwo << QStringList{"Bar"} << QStringList{"Bar"}
                                    << lowerKept.arg("");
    QTest::newRow("all") << lower << QStringList{"Banner", "Bar"} << QStringList{"Banner"}
                         << lowerKept.arg("Bar");
}

void TstThemeEditor::planDesignDeletion()
{
    QFETCH(Theme, theme);
    QFETCH(QStringList, names);
    QFETCH(QStringList, deleted);
    QFETCH(QString, message);
    QStringList ids;
    for (const QString &name : std::as_const(names))
        ids << theme.slides.at(designNamed(theme, name)).id;
    // The plan works on a copy: plan.theme is the theme after the deletion, while `theme` still
    // holds the deleted designs, so their names can be looked up by id below.
    const DesignDeletionPlan plan = ThemeEditorDialog::planDesignDeletion(theme, ids);
    QStringList deletedNames;
    for (const QString &id : plan.deletedIds) {
        for (const ThemeLayout &layout : theme.slides) {
            if (layout.id == id)
                deletedNames << layout.name;
        }
    }
    QCOMPARE(deletedNames, deleted);
    // Each requested id has to end up as either deleted or kept, so no request is dropped without
    // a trace.
    QCOMPARE(plan.deletedIds.size() + plan.keptIds.size(), ids.size());
    QCOMPARE(plan.theme.slides.size(),
             deleted.isEmpty() ? theme.slides.size() : theme.slides.size() - deleted.size());
    for (const QString &name : deleted)
        QCOMPARE(designNamed(plan.theme, name), -1);
    if (!plan.keptIds.isEmpty())
        QCOMPARE(ThemeEditorDialog::keptDesignsMessage(plan), message);
}

void TstThemeEditor::duplicateRetargetsGuides()
{
    ThemeEditorDialog *editor = dialog();
    ObjectCanvasWidget *canvas = editor->canvas();
    CanvasObject text;
    text.id = QStringLiteral("text-a");
    CanvasObject panel;
    panel.id = QStringLiteral("panel-b");
    panel.kind = 1;
    ObjectFit fit;
    // One target is in the design and one is not, which separates ids that must be renamed from
    // ids that must be left alone.
    fit.targets = {QStringLiteral("text-a"), QStringLiteral("elsewhere")};
    panel.fit = fit;
    canvas->setObjects({text, panel});
    const int row = editor->currentDesign();
    const QString name = editor->workingTheme().slides.at(row).name;
    // setObjects made no commit, so duplicateDesign has to take the canvas objects into the design
    // itself before it copies them.
    editor->duplicateDesign(row);
    QCOMPARE(editor->currentDesign(), row + 1);
    const ThemeLayout &copy = editor->workingTheme().slides.at(row + 1);
    QCOMPARE(copy.name, name + QStringLiteral(" copy"));
    QVERIFY(copy.id != editor->workingTheme().slides.at(row).id);
    QCOMPARE(copy.objects.size(), 2);
    QVERIFY(copy.objects.at(0).id != QStringLiteral("text-a"));
    // Objects in the copy get new ids, so the guide must point to the copied text; with the old id
    // the copied panel would name an object that its own design lacks. A target not found in the
    // design stays as written.
    QCOMPARE(copy.objects.at(1).fit->targets,
             (QStringList{copy.objects.at(0).id, QStringLiteral("elsewhere")}));
    // The original keeps its own ids.
    QCOMPARE(editor->workingTheme().slides.at(row).objects.at(1).fit->targets.first(),
             QStringLiteral("text-a"));
}

void TstThemeEditor::deleteUndoAndTheStaleRecord()
{
    ThemeEditorDialog *editor = dialog();
    editor->addTemplateDesign(QStringLiteral("quote"));
    const int added = editor->currentDesign();
    editor->canvas()->addObject(1); // an edit on the design before the deletion
    const QString shown = editor->workingTheme().slides.at(added).id;
    const qsizetype designs = editor->workingTheme().slides.size();

    answerNextBox(QMessageBox::Yes);
    editor->deleteDesigns(added);
    QCOMPARE(editor->workingTheme().slides.size(), designs - 1);
    QCOMPARE(editor->deletedDesigns().size(), 1);
    // The deletion brings another design onto the canvas, and its history starts at index 0. With
    // no edit to take back there, Undo turns to the deleted design.
    QCOMPARE(editor->historyIndex(), 0);
    editor->undo();
    QCOMPARE(editor->workingTheme().slides.size(), designs);
    QCOMPARE(editor->workingTheme().slides.at(editor->currentDesign()).id, shown);
    QCOMPARE(editor->canvas()->objects().size(),
             editor->workingTheme().slides.at(added).objects.size());
    QVERIFY(editor->deletedDesigns().isEmpty());

    // After the designs changed, Undo takes nothing back, then or later.
    answerNextBox(QMessageBox::Yes);
    editor->deleteDesigns(added);
    editor->addDesign(QStringLiteral("Blank"));
    const qsizetype now = editor->workingTheme().slides.size();
    editor->undo();
    QCOMPARE(editor->workingTheme().slides.size(), now);
    QVERIFY(editor->deletedDesigns().isEmpty());

    // A standard design alone is refused with the kept text.
    answerNextBox(QMessageBox::Ok);
    editor->deleteDesigns(designNamed(editor->workingTheme(), QStringLiteral("Bible")));
    QCOMPARE(editor->workingTheme().slides.size(), now);
}

void TstThemeEditor::resetToBuiltIn()
{
    ThemeEditorDialog *editor = dialog();
    editor->addDesign(QStringLiteral("Compare 2"));
    const int row = editor->currentDesign();
    QListWidget *slides = list("SlidesList");
    // Setting the item text acts like a rename typed into the list: the dialog reacts to the
    // change at once and trims the spaces.
    slides->item(row)->setText(QStringLiteral("  Compare 1 "));
    QCOMPARE(editor->workingTheme().slides.at(row).name, QStringLiteral("Compare 1"));
    const QString before = canvasJson(editor->canvas());
    answerNextBox(QMessageBox::Yes);
    editor->resetDesignToBuiltIn();
    const QList<ThemeObject> objects = toThemeObjects(editor->canvas()->objects());
    QVERIFY(std::any_of(objects.begin(), objects.end(), [](const ThemeObject &object) {
        return object.text.contains(QStringLiteral("{{lyrics}}"));
    }));
    // The reset is one undo step: index 0 is the design as it was added, and the rename did not
    // count as a step.
    QCOMPARE(editor->historyIndex(), 1);
    QCOMPARE(editor->workingTheme().slides.at(row).name, QStringLiteral("Compare 1"));
    editor->undo();
    QCOMPARE(canvasJson(editor->canvas()), before);

    // An empty rename keeps the name.
    slides->item(row)->setText(QStringLiteral("   "));
    // The name is trimmed to nothing, so the dialog writes the old name back into the row.
    QCOMPARE(slides->item(row)->text(), QStringLiteral("Compare 1"));
}

void TstThemeEditor::objectRowsPickAndDelete()
{
    ThemeEditorDialog *editor = dialog();
    ObjectCanvasWidget *canvas = editor->canvas();
    CanvasObject a, b, c;
    a.id = QStringLiteral("a");
    b.id = QStringLiteral("b");
    c.id = QStringLiteral("c");
    canvas->setObjects({a, b, c});
    canvas->setSelectedIndex(0);
    // Rows as the object list makes them: the canvas index on the row, the window filtering.
    const auto row = [&](int index) {
        auto *widget = new QWidget(editor);
        widget->setProperty("qivObjectIndex", index);
        widget->installEventFilter(editor);
        return widget;
    };
    const auto click = [&](QWidget *widget, Qt::KeyboardModifiers modifiers) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &press);
    };
    QWidget *rowB = row(1);
    QWidget *rowC = row(2);
    editor->setDeleteTarget(2);
    click(rowB, Qt::ControlModifier);
    click(rowC, Qt::ControlModifier);
    // Ctrl+click collects ids in a set apart from the canvas selection, which stays on index 0. It
    // also takes the delete target from 2 back to 0.
    QCOMPARE(editor->deleteTarget(), 0);
    QCOMPARE(canvas->selectedIndex(), 0);
    QCOMPARE(editor->objectSelection().ids(), (QSet<QString>{"b", "c"}));
    // Emitting the signal directly needs neither focus nor a real key press. The two collected
    // objects go, not the one selected on the canvas, and the set is empty afterwards.
    part<QShortcut>(editor, "DeleteShortcut")->activated();
    QCOMPARE(canvas->objects().size(), 1);
    QCOMPARE(canvas->objects().first().id, QStringLiteral("a"));
    QVERIFY(editor->objectSelection().isEmpty());

    // A plain click selects the object on the canvas.
    canvas->setObjects({a, b, c});
    click(rowC, Qt::NoModifier);
    QCOMPARE(canvas->selectedIndex(), 2);
    QVERIFY(editor->objectSelection().isEmpty());
}

void TstThemeEditor::wheelOverAnUnfocusedSpinBoxScrolls()
{
    QScrollArea area;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *spin = new QSpinBox;
    spin->setRange(0, 100);
    spin->setValue(50);
    layout->addWidget(spin);
    layout->addSpacing(3000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    WheelGuard::install(content);
    // Strong focus accepts clicks and Tab but not the wheel, so rolling over the box cannot give
    // it focus. A QSpinBox starts with WheelFocus, so this shows that the guard took hold.
    QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
    // A vertical angle delta of -120 is one wheel notch downwards, which would lower the value to
    // 49 if the spin box took it. The scroll area has to receive it instead.
    QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    QCOMPARE(spin->value(), 50);
    QVERIFY(area.verticalScrollBar()->value() > 0);
}

// Each of the two test files has its own main and so becomes a separate program; helpers with the
// same names, such as json, send and drag, do not clash.
QTEST_MAIN(TstThemeEditor)
#include "tst_themeeditor.moc"
