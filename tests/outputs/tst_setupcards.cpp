// What screen setup shows on the displays and edits: identify cards, the test pattern, and the
// corner-pin editor's frame, picking, dragging and signals.

#include "outputs/cornerpineditor.h"
#include "outputs/identifycards.h"
#include "support/fakeclock.h"
#include "support/offscreenscreens.h"
#include "support/temphome.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

namespace {

// Finds visible top-level widgets by exact object name. Qt promises no order for
// topLevelWidgets(), so they are sorted by x, which makes index 0 the card on the left display.
QList<QWidget *> cards(const QString &kind)
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == kind && widget->isVisible())
            found.append(widget);
    std::sort(found.begin(), found.end(),
              [](QWidget *a, QWidget *b) { return a->geometry().x() < b->geometry().x(); });
    return found;
}

// The card must contain a label with this object name, because the result of the search is used
// directly.
QString text(QWidget *card, const char *label)
{
    return card->findChild<QLabel *>(QString::fromLatin1(label))->text();
}

// The name ending covers both IdentifyCard and TestPatternCard. Deferred deletions normally wait
// for the event loop, so they are delivered here at once and no closed card lingers into the next
// test.
void closeCards()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName().endsWith("Card"))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the event straight to the widget, so its handler has finished when this returns. On
// release no button is reported as held; for a press or a move the left one is.
void press(QWidget *widget, QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestSetupCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, so every row starts without
    // cards.
    void cleanup() { closeCards(); }

    // Titles are expected from left to right, so "both" reads STAGE, AUDIENCE, as DISPLAY1 lies
    // left of DISPLAY2. Names of displays that are not connected act like empty ones: every
    // display gets a number.
    void identifyChoosesRoles_data()
    {
        QTest::addColumn<QString>("audience");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("audience only") << "DISPLAY2" << "" << QStringList{"AUDIENCE"};
        QTest::newRow("both") << "DISPLAY2" << "DISPLAY1" << QStringList{"STAGE", "AUDIENCE"};
        QTest::newRow("neither") << "" << "" << QStringList{"1", "2"};
        QTest::newRow("not connected") << "HDMI-9" << "DP-3" << QStringList{"1", "2"};
    }

    void identifyChoosesRoles()
    {
        QFETCH(QString, audience);
        QFETCH(QString, stage);
        QFETCH(QStringList, titles);
        test::TempHome home;
        QSettings settings;
        settings.setValue("screen/audienceDisplay", audience);
        settings.setValue("screen/stageDisplay", stage);
        // Takes no arguments and finds the chosen displays through the settings, so these must be
        // stored first.
        identifyOutputs();
        const QList<QWidget *> shown = cards("IdentifyCard");
        QStringList seen;
        for (QWidget *card : shown)
            seen << text(card, "title");
        QCOMPARE(seen, titles);
        // Holds for both rows that expect an audience card. DISPLAY2 starts at x 1920, so its card
        // is the last, whether one or two are shown.
        if (titles.first() == "AUDIENCE" || titles.last() == "AUDIENCE") {
            QWidget *card = shown.last();
            QCOMPARE(text(card, "subtitle"), QString("OUTPUT"));
            QCOMPARE(text(card, "footer"), QString("DISPLAY2"));
            QCOMPARE(card->geometry(), QRect(1920, 0, 1280, 720));
        }
    }

    void numberedCards()
    {
        // The cards time themselves by this clock, so the test can step to the closing moment
        // without waiting.
        test::FakeClock clock;
        identifyAllScreens(clock);
        const QList<QWidget *> shown = cards("IdentifyCard");
        QCOMPARE(shown.size(), 2);
        // DISPLAY1 is primary: its footer names the size and "primary", under an accent number.
        QCOMPARE(text(shown[0], "title"), QString("1"));
        QCOMPARE(text(shown[0], "subtitle"), QString("DISPLAY1"));
        QCOMPARE(text(shown[0], "footer"), QString("1920 × 1080 · primary"));
        QVERIFY(shown[0]->findChild<QLabel *>("title")->styleSheet().contains("#c8102e"));
        QCOMPARE(text(shown[1], "footer"), QString("1280 × 720"));
        QVERIFY(shown[1]->findChild<QLabel *>("title")->styleSheet().contains("#ffffff"));
        // Clicks go through, the focus stays where it was, and the cards close by themselves.
        for (QWidget *card : shown) {
            QVERIFY(card->testAttribute(Qt::WA_TransparentForMouseEvents));
            QVERIFY(card->testAttribute(Qt::WA_ShowWithoutActivating));
            QVERIFY(card->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        // Pins the lifetime to exactly 3000 ms: both cards are still there at 2999 and gone one
        // step later.
        clock.advance(2999);
        QCOMPARE(cards("IdentifyCard").size(), 2);
        clock.advance(1);
        QVERIFY(cards("IdentifyCard").isEmpty());
    }

    void testPattern()
    {
        showTestPattern(QGuiApplication::screens().first());
        QList<QWidget *> shown = cards("TestPatternCard");
        QCOMPARE(shown.size(), 1);
        QWidget *card = shown.first();
        QCOMPARE(card->size(), QSize(1920, 1080));
        // The image has the card's size, so probe points are the card's own pixels.
        QImage picture(card->size(), QImage::Format_RGB32);
        card->render(&picture);
        // Probes sit on both sides of the edges. The coloured bars still show at y 755 and end at
        // 756, which is 70% of 1080. Below that, the black middle runs from x 640 to 1279, a third
        // of 1920.
        const struct
        {
            QPoint at;
            QRgb colour;
        } probes[] = {{{10, 10}, qRgb(255, 255, 255)},    {{300, 10}, qRgb(255, 255, 0)},
                      {{1900, 755}, qRgb(0, 0, 255)},     {{1000, 10}, qRgb(0, 255, 0)},
                      {{1200, 10}, qRgb(255, 0, 255)},    {{10, 756}, qRgb(128, 128, 128)},
                      {{639, 1079}, qRgb(128, 128, 128)}, {{640, 900}, qRgb(0, 0, 0)},
                      {{1279, 900}, qRgb(0, 0, 0)},       {{1280, 900}, qRgb(128, 128, 128)}};
        for (const auto &probe : probes)
            QCOMPARE(picture.pixel(probe.at), probe.colour);
        // The first pattern is closed so that the count below includes only new cards. A null
        // screen means every display, hence two.
        closeCards();
        showTestPattern(nullptr);
        QCOMPARE(cards("TestPatternCard").size(), 2);
    }

    // The frame is 16:9, centred, with at least 11 px around it. For 422 x 260, the width 422 - 22
    // = 400 gives a height of 225 and a top of (260 - 225) / 2 = 17.5. At a height of 180 the
    // height is the limit: 158 gives a width of 280.889.
    void pictureFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("wide room") << QSize(422, 260) << QRectF(11, 17.5, 400, 225);
        QTest::newRow("short room") << QSize(422, 180) << QRectF(70.5556, 11, 280.889, 158);
    }

    void pictureFrame()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, frame);
        CornerPinEditor editor;
        editor.resize(size);
        const QRectF r = editor.pictureRect();
        // The expected numbers are rounded, so a small tolerance replaces an exact comparison.
        QVERIFY(qAbs(r.x() - frame.x()) < 0.01 && qAbs(r.y() - frame.y()) < 0.01);
        QVERIFY(qAbs(r.width() - frame.width()) < 0.01 && qAbs(r.height() - frame.height()) < 0.01);
    }

    // The pick radius includes 14 px and excludes 15 px. Handle 0 is the top-left corner and -1
    // means none.
    void picking_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("handle");
        QTest::newRow("on the corner") << QPointF(0, 0) << 0;
        QTest::newRow("14 px away") << QPointF(14, 0) << 0;
        QTest::newRow("15 px away") << QPointF(0, 15) << -1;
    }

    void picking()
    {
        QFETCH(QPointF, offset);
        QFETCH(int, handle);
        CornerPinEditor editor;
        editor.resize(422, 260);
        QSignalSpy changed(&editor, &CornerPinEditor::pinChanged);
        // Converts the corner from frame units to widget pixels, since the offsets in the rows are
        // pixels.
        const QPointF corner = editor.toWidget(QPointF(0, 0));
        press(&editor, QEvent::MouseButtonPress, corner + offset);
        QCOMPARE(editor.activeHandle(), handle);
        press(&editor, QEvent::MouseMove, corner + offset + QPointF(20, 20));
        press(&editor, QEvent::MouseButtonRelease, corner + offset + QPointF(20, 20));
        // A missed press changes and emits nothing.
        QCOMPARE(changed.size(), handle < 0 ? 0 : 2);
        if (handle < 0)
            QCOMPARE(editor.pin().topLeft, QPointF(0, 0));
    }

    void dragging()
    {
        CornerPinEditor editor;
        editor.resize(422, 260); // the frame is (11, 17.5, 400, 225)
        QSignalSpy changed(&editor, &CornerPinEditor::pinChanged);
        CornerPin pin;
        pin.bottomRight = QPointF(0.9, 0.9);
        editor.setPin(pin);
        QCOMPARE(changed.size(), 0); // setPin emits nothing

        // A click without moving emits once, on release, with the unchanged pin.
        const QPointF br = editor.toWidget(pin.bottomRight);
        press(&editor, QEvent::MouseButtonPress, br);
        // Handle 2 is the bottom-right corner. It is found at its pinned place, 0.9 of the frame,
        // not at the frame's own corner.
        QCOMPARE(editor.activeHandle(), 2);
        press(&editor, QEvent::MouseButtonRelease, br);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<CornerPin>().bottomRight, QPointF(0.9, 0.9));

        // Shift: 40 px of mouse move the corner 10 px.
        const QPointF tl = editor.toWidget(QPointF(0, 0));
        press(&editor, QEvent::MouseButtonPress, tl);
        press(&editor, QEvent::MouseMove, tl + QPointF(40, 0), Qt::ShiftModifier);
        // The pin is stored as a fraction of the frame, so 10 px of its 400 px width is 0.025.
        QVERIFY(qAbs(editor.pin().topLeft.x() - 10.0 / 400) < 1e-9);
        // Far outside the frame: stopped at -0.25 and 1.25.
        press(&editor, QEvent::MouseMove, QPointF(-1000, 5000));
        QCOMPARE(editor.pin().topLeft, QPointF(-0.25, 1.25));
        press(&editor, QEvent::MouseButtonRelease, QPointF(-1000, 5000));
        QCOMPARE(editor.activeHandle(), -1);
        // One from the click's release, two from the moves and one from the last release.
        QCOMPARE(changed.size(), 4);
    }
};

// Written out instead of using QTEST_MAIN because the two displays must be set up before
// QApplication is constructed. The tests rely on their names, sizes and side-by-side placement.
int main(int argc, char **argv)
{
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1280, 720)}});
    QApplication app(argc, argv);
    TestSetupCards test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_setupcards.moc"
