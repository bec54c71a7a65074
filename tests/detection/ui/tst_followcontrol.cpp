/*
 * Checks a three-segment follow, suggest and hold control from outside: each test builds its own
 * control, finds the segments by object name and reads back mode, checked states, sizes or grabbed
 * pixels. Two ways into the control are kept apart. A click changes the mode and emits
 * modeRequested, while setMode changes it silently. The last test joins the control to a
 * controller in both directions and relies on that split. Fonts and the application names are set
 * once before the tests, since text widths and stored settings depend on them.
 */
#include "detection/controller/detectioncontroller.h"
#include "detection/ui/detectionfollowcontrol.h"
#include "detection/ui/detectionfollowsegment.h"
#include "platform/uilanguage.h"
#include "resources/builtinfonts.h"
#include "support/enginefixture.h"
#include "testtranscriber.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace qiv;

namespace {

// Looks the child up by its object name, with index 0, 1 or 2 completing the name. findChild gives
// null when no such child exists, and the callers dereference the result unchecked, so renaming
// the segments crashes these tests rather than failing a comparison.
DetectionFollowSegment *segment(DetectionFollowControl &control, int index)
{
    return control.findChild<DetectionFollowSegment *>(
            QStringLiteral("DetectionFollowSegment%1").arg(index));
}

// Reads the segments in index order, so the position of true in the list is the mode's number.
// Comparing the whole list also catches two segments checked at once.
QList<bool> checkedStates(DetectionFollowControl &control)
{
    QList<bool> states;
    for (int i = 0; i < 3; ++i)
        states.append(segment(control, i)->isChecked());
    return states;
}

} // namespace

class TestFollowControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerBuiltInFonts();
        // A default-constructed QSettings takes its storage place from these two names, and the
        // controller test reads the stored mode back that way.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void startsOnFollow()
    {
        DetectionFollowControl control;
        QCOMPARE(control.objectName(), QStringLiteral("DetectionFollowControl"));
        QCOMPARE(control.focusPolicy(), Qt::NoFocus);
        QCOMPARE(control.mode(), follow::follow);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(checkedStates(control), (QList<bool>{true, false, false}));
        const QStringList texts{QStringLiteral("FOLLOW"), QStringLiteral("SUGGEST"),
                                QStringLiteral("HOLD")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(segment(control, i)->text(), texts[i]);
            QCOMPARE(segment(control, i)->accessibleDescription(), segment(control, i)->toolTip());
        }
        QVERIFY(segment(control, 0)->toolTip().endsWith(QStringLiteral(" Ctrl+Shift+F")));
        QVERIFY(segment(control, 2)->toolTip().contains(QStringLiteral("Ctrl+Shift+H")));
    }

    void clicks_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("clicked");
        QTest::newRow("follow to hold") << 0 << 2;
        QTest::newRow("hold to suggest") << 2 << 1;
        // Clicking the segment that is already checked must leave it checked and still emit one
        // request, not toggle it off.
        QTest::newRow("suggest again") << 1 << 1;
        QTest::newRow("follow again") << 0 << 0;
        // Mode 7 matches no segment, so the click starts with nothing checked and must still end
        // with segment 0 checked.
        QTest::newRow("from no segment") << 7 << 0;
    }

    void clicks()
    {
        QFETCH(int, from);
        QFETCH(int, clicked);
        DetectionFollowControl control;
        control.setMode(follow::Mode(from));
        // Attached after setMode, so the count covers the click alone.
        QSignalSpy requested(&control, &DetectionFollowControl::modeRequested);
        QTest::mouseClick(segment(control, clicked), Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).value<follow::Mode>(), follow::Mode(clicked));
        QCOMPARE(control.mode(), follow::Mode(clicked));
        QList<bool> expected{false, false, false};
        expected[clicked] = true;
        QCOMPARE(checkedStates(control), expected);
    }

    void setModeEmitsNothing_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<QList<bool>>("checked");
        QTest::newRow("suggest") << follow::suggest << QList<bool>{false, true, false};
        QTest::newRow("hold") << follow::hold << QList<bool>{false, false, true};
        // An unknown mode is kept as given, not clamped: mode() returns 3 while no segment is
        // checked.
        QTest::newRow("out of range") << follow::Mode(3) << QList<bool>{false, false, false};
        QTest::newRow("negative") << follow::Mode(-1) << QList<bool>{false, false, false};
    }

    void setModeEmitsNothing()
    {
        QFETCH(follow::Mode, mode);
        QFETCH(QList<bool>, checked);
        DetectionFollowControl control;
        QSignalSpy requested(&control, &DetectionFollowControl::modeRequested);
        control.setMode(mode);
        QCOMPARE(control.mode(), mode);
        QCOMPARE(checkedStates(control), checked);
        QCOMPARE(requested.count(), 0);
    }

    // Widths come from the text at weight 700, so checking never moves the neighbours.
    void sizesFromFontMetrics()
    {
        DetectionFollowControl control;
        int total = 0;
        for (int i = 0; i < 3; ++i) {
            DetectionFollowSegment *s = segment(control, i);
            // Measured with the bold font even for unchecked segments. A text 40 pixels wide gives
            // a segment of 40 + 30 = 70 by 22.
            const int advance = QFontMetrics(DetectionFollowSegment::textFont(true))
                                        .horizontalAdvance(s->text());
            QCOMPARE(s->sizeHint(), QSize(advance + 30, 22));
            QCOMPARE(s->minimumSizeHint(), s->sizeHint());
            total += s->sizeHint().width();
        }
        // Segment 1 is unchecked here and checked by the next line, so the two hints compare the
        // same segment in both states.
        const QSize before = segment(control, 1)->sizeHint();
        control.setMode(follow::suggest);
        QCOMPARE(segment(control, 1)->sizeHint(), before);
        // Segments of 70, 80 and 60 pixels would give a control of 210 + 8 = 218 by 22 + 4 = 26.
        QCOMPARE(control.sizeHint(), QSize(total + 2 * 2 + 2 * 2, 22 + 2 * 2));
    }

    void painting_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("follow") << follow::follow << QColor(34, 197, 94);
        QTest::newRow("suggest") << follow::suggest << QColor(245, 158, 11);
        QTest::newRow("hold") << follow::hold << QColor(239, 68, 68);
    }

    void painting()
    {
        QFETCH(follow::Mode, mode);
        QFETCH(QColor, fill);
        DetectionFollowControl control;
        control.setMode(mode);
        // The control is never shown, so it is given its preferred size by hand before grab()
        // renders it.
        control.resize(control.sizeHint());
        const QImage image = control.grab().toImage();
        for (int i = 0; i < 3; ++i) {
            // Segment geometry is relative to the control, which is also what was grabbed, so the
            // coordinates serve as image positions as long as one logical pixel is one image
            // pixel.
            const QRect g = segment(control, i)->geometry();
            // Right of the text, inside the rounded shape.
            const QColor seen = image.pixelColor(g.right() - 5, g.center().y());
            // The mode's number doubles as the segment index: with hold, segment 2 must show the
            // fill and segments 0 and 1 the dark background.
            QCOMPARE(seen.name(), i == int(mode) ? fill.name() : QColor(8, 8, 8).name());
        }
    }

    // Right to left the icon leads on the right, drawn as it is (an icon is not mirrored),
    // and the text follows it inside the segment.
    void rightToLeftIconLeads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("latin") << QStringLiteral("FOLLOW");
        QTest::newRow("arabic") << QStringLiteral("تتبع");
    }

    void rightToLeftIconLeads()
    {
        QFETCH(QString, text);
        DetectionFollowControl control;
        DetectionFollowSegment *s = segment(control, 0);
        s->setText(text);
        // The size hint follows the text, so the resize has to come after setText. Both grabs then
        // share one width.
        s->resize(s->sizeHint());
        const QImage leftToRight = s->grab().toImage();
        s->setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = s->grab().toImage();
        const int w = s->width();
        const QRect icon(8, 6, 10, 10);
        // The icon starts 8 pixels from the leading edge and is 10 wide, hence w - 18. At a width
        // of 90 it covers x 72 to 81 and leaves 8 pixels on the right.
        const QRect mirroredIcon(w - 18, 6, 10, 10);
        QCOMPARE(rightToLeft.copy(mirroredIcon), leftToRight.copy(icon));
        // Shows that the icon really left its old place; an icon drawn on both sides would pass
        // the comparison above.
        QVERIFY(rightToLeft.copy(icon) != leftToRight.copy(icon));
        // Nothing drawn past the last pixels of the shape on the text's far side.
        QCOMPARE(rightToLeft.pixelColor(3, s->height() / 2).name(), QColor(34, 197, 94).name());
    }

    void rightToLeftTextFont()
    {
        setUiLanguageSetting(QStringLiteral("fa"));
        const QFont font = DetectionFollowSegment::textFont(true);
        // Called before the comparisons because a failing QCOMPARE returns from the method at
        // once, which would leave the language set for the tests that follow.
        setUiLanguageSetting(QString());
        QCOMPARE(font.family(), QStringLiteral("Geist"));
        // Extra letter spacing would pull apart the joined letters of Arabic script, so the
        // spacing must equal that of a default font.
        QCOMPARE(font.letterSpacing(), QFont().letterSpacing());
        QCOMPARE(font.weight(), QFont::Bold);
    }

    // Wired as the main window wires it: clicks reach the controller and are stored,
    // and the controller's changes reach the control.
    void keptInStepWithTheController()
    {
        // Declared before the controller so that the engine outlives it.
        test::EngineFixture fixture;
        DetectionController controller(fixture.engine(), nullptr,
                                       [] { return std::make_unique<test::TestTranscriber>(); });
        DetectionFollowControl control;
        // Connecting does not deliver the current value, so the starting mode is copied over by
        // hand.
        control.setMode(controller.followMode());
        connect(&controller, &DetectionController::followModeChanged, &control,
                &DetectionFollowControl::setMode);
        // The two connections do not chase each other: setMode emits no modeRequested, so a change
        // coming from the controller stops at the control.
        connect(&control, &DetectionFollowControl::modeRequested, &controller,
                &DetectionController::setFollowMode);

        QTest::mouseClick(segment(control, 1), Qt::LeftButton);
        QCOMPARE(controller.followMode(), follow::suggest);
        QCOMPARE(QSettings().value(QStringLiteral("detection/followMode")).toString(),
                 QStringLiteral("suggest"));

        // Changes the mode on the controller's side, so the control can only learn of it through
        // followModeChanged.
        controller.toggleHold();
        QCOMPARE(control.mode(), follow::hold);
        QCOMPARE(checkedStates(control), (QList<bool>{false, false, true}));
        QCOMPARE(QSettings().value(QStringLiteral("detection/followMode")).toString(),
                 QStringLiteral("hold"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestFollowControl)
#include "tst_followcontrol.moc"
