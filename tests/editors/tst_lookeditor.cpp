// The look editor on a real engine and library database: new looks, the commit of the
// editors into a look, saving, Make Live and Take Off Screens, the row change and
// Escape, deleting, and giving an output a screen of its own.

#include "editors/lookeditordialog.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"
#include "support/widgetpart.h"
#include "ui/qivswitch.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace qiv;
using namespace qiv::test;

namespace {

LookScreenAssignment layersOnly(const QSet<LayerKind> &layers, const QString &theme = {})
{
    LookScreenAssignment a;
    a.visibleLayers = layers;
    a.themeID = theme;
    return a;
}

Look makeLook(const QString &id, const QString &name,
              const QMap<QString, LookScreenAssignment> &assignments = {})
{
    Look look;
    look.id = id;
    look.name = name;
    look.screenAssignments = assignments;
    return look;
}

const ScreenCardControls &card(const LookEditorDialog &dialog, const QString &screenId)
{
    for (const ScreenCardControls &c : dialog.cardControls()) {
        if (c.screenId == screenId)
            return c;
    }
    qFatal("no card for %s", qPrintable(screenId));
}

// Answers the next modal message box with Yes or No; keeps its text.
void answerNextBox(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    QTimer::singleShot(0, [answer, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}

// Deletes the widgets of earlier rebuilds.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void pickRow(LookEditorDialog &dialog, int row)
{
    part<QListWidget>(dialog, "LookList")->setCurrentRow(row);
    QTRY_COMPARE(dialog.currentIndex(), row);
}

QStringList layerNames(const QSet<LayerKind> &layers)
{
    QStringList names;
    for (LayerKind kind : layers)
        names.append(layerKey(kind));
    names.sort();
    return names;
}

} // namespace

class TestLookEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyLibraryStartsANewStoredLook();
    void commit_data();
    void commit();
    void loadsAndSavesTheStoredValues();
    void saveOnTheLiveLookWaitsForMakeLive();
    void rowChangeStoresTheLookLeftAndEscapeLosesTheRest();
    void deleting();
    void giveAnOutputItsOwnScreen();
};

void TestLookEditor::emptyLibraryStartsANewStoredLook()
{
    EngineFixture f;
    LookEditorDialog dialog(f.engine(), nullptr);
    QCOMPARE(dialog.workingLooks().size(), 1);
    const Look made = dialog.workingLooks().first();
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(made.id).hasMatch(),
             qPrintable(made.id));
    QCOMPARE(made.name, QStringLiteral("New Look"));
    QVERIFY(dialog.isNewLook());
    QCOMPARE(part<QLabel>(dialog, "LookTitle")->text(), QStringLiteral("New Look"));
    QVERIFY(part<QPushButton>(dialog, "DeleteLook")->isHidden());
    QVERIFY(part<QPushButton>(dialog, "TakeOff")->isHidden());
    QVERIFY(part<QLabel>(dialog, "SaveWaitsNote")->isHidden());

    // Stored at once, and there after a restart.
    QCOMPARE(f->lookModel().looks().size(), 1);
    QCOMPARE(f->lookModel().looks().first().id, made.id);

    // One card per screen; only the stage screen offers a stage layout, and screens with
    // one output offer no split.
    QCOMPARE(dialog.cardControls().size(), 2);
    const ScreenCardControls &audience = card(dialog, "audience-main");
    const ScreenCardControls &stage = card(dialog, "stage-main");
    QVERIFY(!audience.stageLayout);
    QVERIFY(stage.stageLayout);
    QVERIFY(audience.ownScreenButtons.isEmpty());
    QVERIFY(!audience.overrideSwitch->isChecked());
    QVERIFY(audience.body->isHidden());
    audience.overrideSwitch->setChecked(true);
    QVERIFY(!audience.body->isHidden());
    // Without an assignment the base layers are on and the video input is off.
    QVERIFY(!audience.chips.value(LayerKind::videoInput)->isChecked());
    QVERIFY(audience.chips.value(LayerKind::messages)->isChecked());
    QVERIFY(!audience.opacity.value(LayerKind::videoInput)->isEnabled());

    part<QPushButton>(dialog, "SaveLook")->click();
    QVERIFY(!dialog.isNewLook());
    QCOMPARE(part<QLabel>(dialog, "LookTitle")->text(), QStringLiteral("Edit Look"));
    QVERIFY(!part<QPushButton>(dialog, "DeleteLook")->isHidden());

    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->lookModel().looks().size(), 1);
    QCOMPARE(e->lookModel().looks().first().id, made.id);
    QVERIFY(e->lookModel().looks().first().screenAssignments.contains("audience-main"));
}

void TestLookEditor::commit_data()
{
    QTest::addColumn<bool>("overrideOn");
    QTest::addColumn<QList<int>>("chipsOff"); // LayerKind values
    QTest::addColumn<int>("slideOpacity");
    QTest::addColumn<int>("mediaBlend");
    QTest::addColumn<int>("mediaTransition");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<QJsonObject>("maps"); // the stored form without "visibleLayers"

    const QStringList base{"background", "media", "messages", "props", "slide"};
    QTest::newRow("untouched leaves no entry")
            << true << QList<int>() << 100 << 0 << 0 << true << base << QJsonObject();
    QTest::newRow("opacity 0 is stored")
            << true << QList<int>() << 0 << 0 << 0 << true << base
            << QJsonObject{{"layerOpacity", QJsonObject{{"slide", 0.0}}}};
    QTest::newRow("a layer turned off still writes its controls")
            << true << QList<int>{int(LayerKind::media)} << 35 << 1 << 1 << true
            << QStringList{"background", "messages", "props", "slide"}
            << QJsonObject{{"layerOpacity", QJsonObject{{"slide", 0.35}}},
                           {"layerBlend", QJsonObject{{"media", "multiply"}}},
                           {"layerTransition", QJsonObject{{"media", "fade"}}}};
    QTest::newRow("every chip off hides every layer")
            << true
            << QList<int>{int(LayerKind::background), int(LayerKind::slide),
                          int(LayerKind::media), int(LayerKind::props),
                          int(LayerKind::messages)}
            << 100 << 0 << 0 << true << QStringList() << QJsonObject();
    QTest::newRow("override off leaves no assignment")
            << false << QList<int>{int(LayerKind::slide)} << 20 << 2 << 3 << false
            << QStringList() << QJsonObject();
}

void TestLookEditor::commit()
{
    QFETCH(bool, overrideOn);
    QFETCH(QList<int>, chipsOff);
    QFETCH(int, slideOpacity);
    QFETCH(int, mediaBlend);
    QFETCH(int, mediaTransition);
    QFETCH(bool, assigned);
    QFETCH(QStringList, layers);
    QFETCH(QJsonObject, maps);

    EngineFixture f;
    f->lookModel().upsertLook(makeLook("L1", "Worship"));
    LookEditorDialog dialog(f.engine(), nullptr);
    const ScreenCardControls &c = card(dialog, "audience-main");
    c.overrideSwitch->setChecked(overrideOn);
    for (int kind : chipsOff)
        c.chips.value(LayerKind(kind))->setChecked(false);
    c.opacity.value(LayerKind::slide)->setValue(slideOpacity);
    c.blend.value(LayerKind::media)->setCurrentIndex(mediaBlend);
    c.transition.value(LayerKind::media)->setCurrentIndex(mediaTransition);
    for (int kind : chipsOff) // controls of a layer turned off are disabled
        QVERIFY(!c.blend.value(LayerKind(kind))->isEnabled());
    part<QPushButton>(dialog, "SaveLook")->click();

    const Look stored = f.reopen()->lookModel().looks().first();
    QCOMPARE(stored.screenAssignments.contains("audience-main"), assigned);
    QVERIFY(!stored.screenAssignments.contains("stage-main"));
    if (!assigned)
        return;
    const LookScreenAssignment a = stored.screenAssignments.value("audience-main");
    QCOMPARE(layerNames(a.visibleLayers), layers);
    QJsonObject json = lookScreenAssignmentToJson(a);
    json.remove("visibleLayers");
    QCOMPARE(json, maps);
}

void TestLookEditor::loadsAndSavesTheStoredValues()
{
    EngineFixture f;
    LookScreenAssignment stage = layersOnly({LayerKind::slide, LayerKind::videoInput}, "gone");
    stage.layerOpacity.insert(LayerKind::slide, 0.29);
    stage.layerBlend.insert(LayerKind::videoInput, LayerBlendMode::screen);
    stage.layerTransition.insert(LayerKind::slide, LayerTransition::slideDown);
    stage.stageLayoutID = f->lookModel().stageLayouts().first().id;
    Look look = makeLook("L1", "<b>Warm</b>", {{"stage-main", stage}});
    look.globalThemeID = "no-such-theme";
    f->lookModel().upsertLook(look);

    LookEditorDialog dialog(f.engine(), nullptr);
    const ScreenCardControls &c = card(dialog, "stage-main");
    QVERIFY(c.overrideSwitch->isChecked());
    QCOMPARE(c.opacity.value(LayerKind::slide)->value(), 29);
    QCOMPARE(c.percent.value(LayerKind::slide)->text(), QStringLiteral("29%"));
    QCOMPARE(c.blend.value(LayerKind::videoInput)->currentText(), QStringLiteral("screen"));
    QCOMPARE(c.transition.value(LayerKind::slide)->currentText(), QStringLiteral("Slide Down"));
    QVERIFY(c.chips.value(LayerKind::videoInput)->isChecked());
    QVERIFY(!c.chips.value(LayerKind::media)->isChecked());
    QVERIFY(!c.opacity.value(LayerKind::media)->isEnabled());
    QCOMPARE(c.stageLayout->currentData().toString(), stage.stageLayoutID);
    // Stale references show the empty choice.
    QCOMPARE(c.theme->currentIndex(), 0);
    QCOMPARE(part<QComboBox>(dialog, "GlobalTheme")->currentIndex(), 0);
    QCOMPARE(part<QLabel>(dialog, "GlobalThemeHint")->text(),
             QStringLiteral("Every screen follows its own setting below."));
    // The name is plain text in the list.
    flush();
    QList<QLabel *> names;
    for (QLabel *label : part<QListWidget>(dialog, "LookList")->findChildren<QLabel *>())
        if (label->text() == look.name)
            names.append(label);
    QCOMPARE(names.size(), 1);
    QCOMPARE(names.first()->textFormat(), Qt::PlainText);

    // A blank name keeps the old one; saving drops the stale references and keeps 0.29.
    part<QLineEdit>(dialog, "LookName")->setText("   ");
    part<QComboBox>(dialog, "GlobalTheme")->setCurrentIndex(1);
    QVERIFY(part<QLabel>(dialog, "GlobalThemeHint")->text().startsWith("Every screen uses"));
    part<QPushButton>(dialog, "SaveLook")->click();
    const Look saved = f.reopen()->lookModel().looks().first();
    QCOMPARE(saved.name, look.name);
    QCOMPARE(saved.globalThemeID, f->themeModel().themes().first().id);
    const LookScreenAssignment a = saved.screenAssignments.value("stage-main");
    QCOMPARE(a.layerOpacity.value(LayerKind::slide), 0.29);
    QCOMPARE(a.themeID, QString());
    QCOMPARE(a.stageLayoutID, stage.stageLayoutID);
    QCOMPARE(a.layerBlend.value(LayerKind::videoInput), LayerBlendMode::screen);
    QCOMPARE(a.layerTransition.value(LayerKind::slide), LayerTransition::slideDown);
}

void TestLookEditor::saveOnTheLiveLookWaitsForMakeLive()
{
    EngineFixture f;
    f->lookModel().upsertLook(
            makeLook("L1", "Worship", {{"audience-main", layersOnly({LayerKind::slide})}}));
    f->setActiveLookId("L1");
    LookEditorDialog dialog(f.engine(), nullptr);
    QVERIFY(!part<QLabel>(dialog, "OnScreenNow")->isHidden());
    QVERIFY(!part<QLabel>(dialog, "SaveWaitsNote")->isHidden());
    QVERIFY(!part<QPushButton>(dialog, "TakeOff")->isHidden());
    flush();
    QVERIFY(part<QListWidget>(dialog, "LookList")->findChild<QLabel *>("LiveBadge"));

    const ScreenCardControls &c = card(dialog, "audience-main");
    c.chips.value(LayerKind::media)->setChecked(true);
    SignalLog &log = *new SignalLog(f.engine()); // owned by the engine
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    part<QPushButton>(dialog, "SaveLook")->click();
    QCOMPARE(log.names(), QStringList{"looksChanged"});
    QCOMPARE(f->lookModel().findLook("L1")->screenAssignments.value("audience-main").visibleLayers,
             (QSet<LayerKind>{LayerKind::slide, LayerKind::media}));
    QCOMPARE(f->visibleLayersForScreen("audience-main"), QSet<LayerKind>{LayerKind::slide});
    QVERIFY(!part<QLabel>(dialog, "OnScreenNow")->isHidden());

    log.clear();
    part<QPushButton>(dialog, "Primary")->click(); // Make Live
    QCOMPARE(log.names(), (QStringList{"looksChanged", "activeLookChanged", "themeChanged"}));
    QCOMPARE(f->visibleLayersForScreen("audience-main"),
             (QSet<LayerKind>{LayerKind::slide, LayerKind::media}));
    log.clear();
    part<QPushButton>(dialog, "Primary")->click(); // again: copied and announced again
    QCOMPARE(log.names(), (QStringList{"looksChanged", "activeLookChanged", "themeChanged"}));

    log.clear();
    part<QPushButton>(dialog, "TakeOff")->click();
    QCOMPARE(log.names(), (QStringList{"activeLookChanged", "themeChanged"}));
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(part<QPushButton>(dialog, "TakeOff")->isHidden());
    QVERIFY(part<QLabel>(dialog, "OnScreenNow")->isHidden());
    QCOMPARE(f->visibleLayersForScreen("audience-main"),
             f->lookModel().screenModel().screens.first().visibleLayers);
    flush();
    QVERIFY(!part<QListWidget>(dialog, "LookList")->findChild<QLabel *>("LiveBadge"));
    QCOMPARE(f.reopen()->lookModel().activeLookId(), QString());
}

void TestLookEditor::rowChangeStoresTheLookLeftAndEscapeLosesTheRest()
{
    EngineFixture f;
    f->lookModel().upsertLook(makeLook("L1", "Worship"));
    f->lookModel().upsertLook(makeLook("L2", "Prayer"));
    {
        LookEditorDialog dialog(f.engine(), nullptr);
        dialog.show();
        QCOMPARE(dialog.currentIndex(), 0);
        part<QLineEdit>(dialog, "LookName")->setText("Worship Night");
        card(dialog, "stage-main").overrideSwitch->setChecked(true);
        pickRow(dialog, 1);
        QCOMPARE(f->lookModel().findLook("L1")->name, QStringLiteral("Worship Night"));
        QVERIFY(f->lookModel().findLook("L1")->screenAssignments.contains("stage-main"));
        QCOMPARE(part<QLineEdit>(dialog, "LookName")->text(), QStringLiteral("Prayer"));
        QVERIFY(!card(dialog, "stage-main").overrideSwitch->isChecked());

        part<QLineEdit>(dialog, "LookName")->setText("Lost");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->lookModel().findLook("L2")->name, QStringLiteral("Prayer"));
    QCOMPARE(e->lookModel().findLook("L1")->name, QStringLiteral("Worship Night"));

    // Close saves the current look.
    LookEditorDialog dialog(e, nullptr);
    part<QLineEdit>(dialog, "LookName")->setText("Kept");
    part<QPushButton>(dialog, "Close")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.reopen()->lookModel().findLook("L1")->name, QStringLiteral("Kept"));
}

void TestLookEditor::deleting()
{
    EngineFixture f;
    f->lookModel().upsertLook(makeLook("L1", "Worship"));
    f->lookModel().upsertLook(makeLook("L2", "Prayer"));
    f->setActiveLookId("L2");
    LookEditorDialog dialog(f.engine(), nullptr);
    pickRow(dialog, 1);

    QString asked;
    answerNextBox(QMessageBox::No, &asked);
    part<QPushButton>(dialog, "DeleteLook")->click();
    QCOMPARE(asked, QStringLiteral("Delete “Prayer”? This cannot be undone."));
    QCOMPARE(f->lookModel().looks().size(), 2);
    QCOMPARE(dialog.workingLooks().size(), 2);

    // The live look: the screens lose it too.
    answerNextBox(QMessageBox::Yes);
    part<QPushButton>(dialog, "DeleteLook")->click();
    QCOMPARE(f->lookModel().looks().size(), 1);
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(!f->lookModel().activeLook());
    QCOMPARE(dialog.currentIndex(), 0);
    QCOMPARE(part<QLineEdit>(dialog, "LookName")->text(), QStringLiteral("Worship"));

    // The last look: a new one takes its place.
    answerNextBox(QMessageBox::Yes);
    part<QPushButton>(dialog, "DeleteLook")->click();
    QCOMPARE(dialog.workingLooks().size(), 1);
    QVERIFY(dialog.isNewLook());
    const QString made = dialog.workingLooks().first().id;
    QVERIFY(made != "L1");
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->lookModel().looks().size(), 1);
    QCOMPARE(e->lookModel().looks().first().id, made);
    QVERIFY(e->lookModel().activeLookId().isEmpty());
}

void TestLookEditor::giveAnOutputItsOwnScreen()
{
    EngineFixture f;
    const QString foyer = f->lookModel().screenModel().addOutput(ScreenRole::audience, "Foyer TV");
    f->lookModel().saveScreens();
    LookScreenAssignment warm = layersOnly({LayerKind::media, LayerKind::slide});
    warm.layerOpacity.insert(LayerKind::media, 0.5);
    f->lookModel().upsertLook(makeLook("L1", "Worship", {{"audience-main", warm}}));
    f->lookModel().upsertLook(
            makeLook("L2", "Prayer", {{"audience-main", layersOnly({LayerKind::props})}}));
    LookEditorDialog dialog(f.engine(), nullptr);

    QVERIFY(card(dialog, "stage-main").ownScreenButtons.isEmpty());
    const ScreenCardControls &audience = card(dialog, "audience-main");
    QCOMPARE(audience.ownScreenButtons.size(), 2);
    // An unsaved edit is committed before the split and carried over.
    audience.transition.value(LayerKind::slide)->setCurrentIndex(1);
    audience.ownScreenButtons.value(foyer)->click();
    QCOMPARE(dialog.cardControls().size(), 2); // the split waits for the event loop
    QTRY_COMPARE(dialog.cardControls().size(), 3);

    const QString made = QStringLiteral("audience-main-2");
    const ScreenCardControls &split = card(dialog, made);
    QVERIFY(split.overrideSwitch->isChecked());
    QCOMPARE(split.opacity.value(LayerKind::media)->value(), 50);
    QCOMPARE(split.transition.value(LayerKind::slide)->currentIndex(), 1);
    QVERIFY(card(dialog, "audience-main").ownScreenButtons.isEmpty()); // one output left
    QCOMPARE(dialog.workingLooks().at(1).screenAssignments.value(made).visibleLayers,
             QSet<LayerKind>{LayerKind::props});

    // The engine split the screen and stored it with the looks.
    RevozoruvEngine *e = f.engine();
    QCOMPARE(e->lookModel().screenModel().screens.last().id, made);
    QCOMPARE(e->lookModel().screenModel().screenIdForOutput(foyer), made);
    QCOMPARE(e->lookModel().findLook("L2")->screenAssignments.value(made).visibleLayers,
             QSet<LayerKind>{LayerKind::props});
    // The wheel over a card built by the split scrolls; it picks no theme.
    QComboBox *theme = card(dialog, made).theme;
    const QPoint centre = theme->rect().center();
    QWheelEvent wheel(centre, theme->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(theme, &wheel);
    QCOMPARE(theme->currentIndex(), 0);

    part<QPushButton>(dialog, "SaveLook")->click();
    e = f.reopen();
    QCOMPARE(e->lookModel().screenModel().screens.size(), 3);
    QCOMPARE(e->lookModel().findLook("L1")->screenAssignments.value(made).layerTransition.value(
                     LayerKind::slide),
             LayerTransition::fade);
}

QTEST_MAIN(TestLookEditor)
#include "tst_lookeditor.moc"
