/*
 * Checks formatClock, scaledToDevice, clearLayout and TileSelection, the helpers that panels
 * share, through Qt Test. Where a slot has a partner ending in _data, the partner fills a table
 * and the slot runs once per row, reading the columns by name with QFETCH. Each slot builds its
 * own objects, so none depends on another having run. QTEST_MAIN supplies the application object
 * that the widget test needs.
 */
#include "workspaces/panelhelpers.h"
#include "ui/tileselection.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace qiv;

class TestPanelHelpers : public QObject
{
    Q_OBJECT

private slots:
    void formatClock_data();
    void formatClock();
    void scaledToDevice_data();
    void scaledToDevice();
    void clearLayoutDefersDeletion();
    void tileSelectionClicks_data();
    void tileSelectionClicks();
    void tileSelectionRetain();
};

void TestPanelHelpers::formatClock_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0:00";
    QTest::newRow("five") << 5.0 << "0:05";
    // Half to even would give 0:04 here, so this row pins the rounding mode.
    QTest::newRow("half rounds away") << 4.5 << "0:05";
    QTest::newRow("just under an hour") << 3599.0 << "59:59";
    // Rounding has to come before the split into hours and minutes: 3599.5 becomes 3600, which is
    // 1:00:00. Splitting first could leave 59:60.
    QTest::newRow("rounds up to an hour") << 3599.5 << "1:00:00";
    QTest::newRow("hours") << 3723.0 << "1:02:03";
    // Only the magnitude is formatted, so a caller that needs a sign has to add it itself.
    QTest::newRow("negative has no sign") << -65.0 << "1:05";
}

void TestPanelHelpers::formatClock()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    // The qualifier is needed: inside this slot the plain name finds the slot itself, which takes
    // no arguments.
    QCOMPARE(qiv::formatClock(seconds), text);
}

void TestPanelHelpers::scaledToDevice_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("unit") << QSize(160, 90) << 1.0 << QSize(160, 90);
    QTest::newRow("retina") << QSize(160, 90) << 2.0 << QSize(320, 180);
    // 3 x 1.5 = 4.5 gives 5 and 5 x 1.5 = 7.5 gives 8. The width is the telling half, since half
    // to even would give 4.
    QTest::newRow("half away from zero") << QSize(3, 5) << 1.5 << QSize(5, 8);
    // Twice the largest int does not fit, so the width stays at the limit while the height still
    // scales from 1 to 2.
    QTest::newRow("saturates") << QSize(std::numeric_limits<int>::max(), 1) << 2.0
                               << QSize(std::numeric_limits<int>::max(), 2);
}

void TestPanelHelpers::scaledToDevice()
{
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(QSize, expected);
    QCOMPARE(qiv::scaledToDevice(size, ratio), expected);
}

// A panel rebuilds from inside a click handler of one of its own buttons: the
// button must survive until the handler returns.
void TestPanelHelpers::clearLayoutDefersDeletion()
{
    QWidget panel;
    auto *outer = new QVBoxLayout(&panel);
    auto *button = new QPushButton(QStringLiteral("Rebuild"));
    outer->addWidget(button);
    // The label sits one layout deeper, so clearing must descend into nested layouts to reach it.
    auto *nested = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Row"));
    nested->addWidget(label);
    outer->addLayout(nested);

    // A QPointer turns null when its object is destroyed, so the checks below never touch a
    // deleted widget.
    QPointer<QPushButton> guardButton(button);
    QPointer<QLabel> guardLabel(label);
    bool stillAlive = false;
    // click() runs this lambda before it returns, so capturing locals by reference holds.
    QObject::connect(button, &QPushButton::clicked, &panel, [&] {
        clearLayout(outer);
        stillAlive = !guardButton.isNull();
    });
    button->click();
    QVERIFY(stillAlive);
    QCOMPARE(outer->count(), 0);
    // The button is hidden at once although its deletion is still pending, so it does not show
    // beside rebuilt content.
    QVERIFY(guardButton && guardButton->isHidden());
    // No event loop is running here, so the pending deletions have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guardButton.isNull());
    QVERIFY(guardLabel.isNull());

    // A null layout is accepted and does nothing.
    clearLayout(nullptr);
}

void TestPanelHelpers::tileSelectionClicks_data()
{
    QTest::addColumn<QStringList>("clicks"); // "id" or "+id" (ctrl) or ">id" (shift)
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("anchor");
    // What the last click returned: 1 where it acted as a plain click, 0 for a toggle or a range.
    QTest::addColumn<int>("lastResult");
    QTest::newRow("plain") << QStringList{"b"} << QStringList{"b"} << "b" << 1;
    QTest::newRow("ctrl toggles on") << QStringList{"a", "+c"} << QStringList{"a", "c"} << "c" << 0;
    // The anchor moves to the clicked tile even when that click deselects it.
    QTest::newRow("ctrl toggles off")
            << QStringList{"a", "+c", "+a"} << QStringList{"c"} << "a" << 0;
    // A range leaves the anchor where it was, so a further shift click would start from b again.
    QTest::newRow("shift range down")
            << QStringList{"b", ">d"} << QStringList{"b", "c", "d"} << "b" << 0;
    // The anchor is d after the two ctrl clicks, so shift on b adds b to d. The tiles a and e stay
    // selected although they lie outside the range.
    QTest::newRow("shift range up keeps others")
            << QStringList{"e", "+a", "+d", ">b"} << QStringList{"a", "b", "c", "d", "e"} << "d"
            << 0;
    QTest::newRow("shift without anchor is plain")
            << QStringList{">c"} << QStringList{"c"} << "c" << 1;
    // x is not among the ordered ids, so there is no position to start a range from.
    QTest::newRow("shift with anchor gone is plain")
            << QStringList{"x", ">c"} << QStringList{"c"} << "c" << 1;
}

void TestPanelHelpers::tileSelectionClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    QFETCH(QString, anchor);
    QFETCH(int, lastResult);
    const QStringList ordered{"a", "b", "c", "d", "e"};
    TileSelection selection;
    // Neither expected value, so a row without clicks would fail.
    int result = -1;
    for (const QString &click : clicks) {
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        QString id = click;
        if (click.startsWith(u'+'))
            modifiers = Qt::ControlModifier;
        else if (click.startsWith(u'>'))
            modifiers = Qt::ShiftModifier;
        if (modifiers != Qt::NoModifier)
            id = click.mid(1);
        result = selection.click(id, ordered, modifiers);
    }
    // The expected lists follow the order of the tiles, not the order of the clicks.
    QCOMPARE(selection.stringsInSet(ordered), selected);
    QCOMPARE(selection.anchor(), anchor);
    QCOMPARE(result, lastResult);
}

void TestPanelHelpers::tileSelectionRetain()
{
    TileSelection selection;
    const QStringList ordered{"a", "b", "c"};
    selection.click(QStringLiteral("a"), ordered, Qt::NoModifier);
    selection.click(QStringLiteral("c"), ordered, Qt::ControlModifier);
    // c is both deselected and the current anchor, so dropping it must clear the anchor as well.
    selection.retain({"a", "b"});
    QCOMPARE(selection.stringsInSet({"a", "b", "c"}), QStringList{"a"});
    QVERIFY(selection.anchor().isEmpty());
    selection.retain({});
    QVERIFY(selection.isEmpty());
}

QTEST_MAIN(TestPanelHelpers)
#include "tst_panelhelpers.moc"
