/*
 * Feeds small widget trees to logLayoutSpy and checks the text records it appends to a log file.
 * initTestCase fixes the application names, init makes a new TempHome before each test, and
 * readLog then reads the file back from the application data folder. The log is switched on
 * through an environment variable in main, ahead of the first logged widget.
 */
#include "support/temphome.h"
#include "workspaces/layoutspy.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace qiv;

class TestLayoutSpy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void recordsTheWidgetItsLayoutAndSiblings();
    void zeroHeightAndNoParent();

private:
    QString readLog() const;
    std::unique_ptr<qiv::test::TempHome> m_home;
};

void TestLayoutSpy::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestLayoutSpy::init()
{
    m_home = std::make_unique<qiv::test::TempHome>();
}

QString TestLayoutSpy::readLog() const
{
    // AppDataLocation is built from the organisation and application names, so both must be set
    // before this path is asked for.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
               + QStringLiteral("/layout-spy.log"));
    // A log that cannot be opened reads as an empty string, so the caller's own comparison fails.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestLayoutSpy::recordsTheWidgetItsLayoutAndSiblings()
{
    QWidget panel;
    panel.resize(400, 300);
    auto *tile = new QWidget(&panel);
    auto *layout = new QVBoxLayout(tile);
    auto *canvas = new QWidget;
    canvas->setFixedSize(320, 180);
    layout->addWidget(canvas);
    auto *caption = new QLabel(QStringLiteral("A caption longer than eighteen"));
    layout->addWidget(caption);
    layout->addStretch();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    logLayoutSpy(canvas);
    // The null call must add nothing: three calls, but only two records, each ended by a blank
    // line.
    logLayoutSpy(nullptr);
    logLayoutSpy(canvas);
    const QString log = readLog();
    QCOMPARE(log.count(QStringLiteral("\n\n")), 2);
    const QString record = log.section(QStringLiteral("\n\n"), 0, 0);
    // 320 / 180 = 1.7777…, printed as 1.778. The tile's height is left out of the match.
    QVERIFY2(record.contains(QLatin1String("  board 320x180  ratio 1.778  tile h ")),
             qPrintable(record));
    QVERIFY(record.contains(QLatin1String("  panelW 400")));
    // The three items are the canvas, the caption and the stretch, which is logged as a spacer.
    QVERIFY(record.contains(QLatin1String(" items 3]")));
    QVERIFY(record.contains(QLatin1String("  <QWidget W320 minW320 h180 min180 max180 exp0>")));
    QVERIFY(record.contains(QLatin1String("  <spacer ")));
    QVERIFY(record.contains(QLatin1String("  | QLabel y")));
    // The caption is cut after 18 characters, which ends it at the "t" of "than".
    QVERIFY(record.contains(QLatin1String(" wrap0 pix0 text'A caption longer t'")));
}

void TestLayoutSpy::zeroHeightAndNoParent()
{
    QWidget board;
    board.resize(100, 0);
    logLayoutSpy(&board);
    const QString record = readLog();
    // With height 0 the ratio is printed as 0.000 instead of being divided, and each value that
    // needs a parent becomes -1.
    QVERIFY2(record.contains(
                     QLatin1String("  board 100x0  ratio 0.000  tile h -1 hint -1  panelW -1\n\n")),
             qPrintable(record));
}

int main(int argc, char **argv)
{
    // Read once, at the first record of the run.
    qputenv("QIV_LAYOUT_SPY", "1");
    QApplication app(argc, argv);
    TestLayoutSpy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutspy.moc"
