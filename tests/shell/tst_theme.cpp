#include "resources/builtinfonts.h"
#include "shell/windowspy.h"
#include "support/temphome.h"
#include "ui/menuopaque.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QMenu>
#include <QtTest>

using namespace qiv;

class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void builtInFontsAreBundled();
    void applyThemeSetsFontAndStyle();
    void userFontsDirAndSuffixes();
    void installUserFont_data();
    void installUserFont();
    void rejectedFontLeavesNoCopy();
    void brokenFontNeverReplacesWorkingOne();
    void replacingWithNewerCopy();
    void importingTheInstalledFileKeepsIt();
    void loadUserFontsRegistersFolder();
    void menusArePaintedOpaque();
    void comboListMarksTheKeyboardRow();
    void layoutSpyLogsMenuPolish();
    void windowSpyLogsOnlyWindows();

private:
    QString writeFont(const QString &name,
                      const QString &resource = QStringLiteral(":/fonts/GeistMono.ttf"));

    test::TempHome m_home;
    QTemporaryDir m_sources;
};

void TestTheme::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QVERIFY(m_sources.isValid());
}

QString TestTheme::writeFont(const QString &name, const QString &resource)
{
    const QString path = m_sources.filePath(name);
    QFile::remove(path);
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(in.readAll());
    return path;
}

void TestTheme::builtInFontsAreBundled()
{
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/Geist.ttf")));
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/GeistMono.ttf")));
    const QStringList families = registerBuiltInFonts();
    QVERIFY2(families.contains(QStringLiteral("Geist")), qPrintable(families.join(u',')));
    QVERIFY(families.contains(QStringLiteral("Geist Mono")));
    QCOMPARE(registerBuiltInFonts(), families);
}

void TestTheme::applyThemeSetsFontAndStyle()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    applyTheme(*app);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Geist"));
    QCOMPARE(QApplication::font().pixelSize(), 14);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Geist"));
    QVERIFY(app->styleSheet().startsWith(
            QLatin1String("QWidget { background: #0F0F0F; color: #EBEBEB; }")));
    QVERIFY(app->styleSheet().contains(
            QLatin1String("QLabel#LivePill { color: #22C55E; font-weight: 600; }")));
    QVERIFY(app->findChild<MenuOpaque *>());

    // The style sheet sets no font: fonts set in code hold.
    QVERIFY(!app->styleSheet().contains(QLatin1String("font-family")));
    QVERIFY(!app->styleSheet().contains(QLatin1String("font-size")));
}

void TestTheme::userFontsDirAndSuffixes()
{
    QCOMPARE(userFontsDir(), m_home.dataDir() + QStringLiteral("/Orrelby/QIV Vavozarar/Fonts"));
    QCOMPARE(userFontSuffixes(), (QStringList{QStringLiteral("ttf"), QStringLiteral("otf"),
                                              QStringLiteral("ttc"), QStringLiteral("otc")}));
}

void TestTheme::installUserFont_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ttf") << "Plain.ttf" << true;
    QTest::newRow("suffix in capitals") << "Capital.OTF" << true;
    QTest::newRow("woff refused") << "Web.woff" << false;
    QTest::newRow("no suffix") << "NoSuffix" << false;
}

void TestTheme::installUserFont()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString source = writeFont(name);
    QVERIFY(!source.isEmpty());
    const QStringList families = qiv::installUserFont(source);
    QCOMPARE(!families.isEmpty(), accepted);
    QCOMPARE(QFile::exists(userFontsDir() + u'/' + name), accepted);
    if (accepted)
        QCOMPARE(families.first(), QStringLiteral("Geist Mono"));
    QVERIFY(qiv::installUserFont(m_sources.filePath(QStringLiteral("missing.ttf"))).isEmpty());
}

void TestTheme::rejectedFontLeavesNoCopy()
{
    const QString path = m_sources.filePath(QStringLiteral("Broken.ttf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not a font");
    file.close();
    QVERIFY(qiv::installUserFont(path).isEmpty());
    QVERIFY(!QFile::exists(userFontsDir() + QStringLiteral("/Broken.ttf")));
    const QStringList leftovers = QDir(userFontsDir()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : leftovers)
        QVERIFY2(!entry.startsWith(u'.'), qPrintable(entry));
}

void TestTheme::brokenFontNeverReplacesWorkingOne()
{
    const QString good = writeFont(QStringLiteral("Hymnal.ttf"));
    QVERIFY(!qiv::installUserFont(good).isEmpty());
    const QString installed = userFontsDir() + QStringLiteral("/Hymnal.ttf");
    QFile original(installed);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    // A damaged file of the same name must not cost the working copy.
    QFile broken(good);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(before.left(200));
    broken.close();
    QVERIFY(qiv::installUserFont(good).isEmpty());
    QFile after(installed);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestTheme::replacingWithNewerCopy()
{
    const QString first
            = writeFont(QStringLiteral("Service.ttf"), QStringLiteral(":/fonts/GeistMono.ttf"));
    QCOMPARE(qiv::installUserFont(first).value(0), QStringLiteral("Geist Mono"));
    const QString second
            = writeFont(QStringLiteral("Service.ttf"), QStringLiteral(":/fonts/Geist.ttf"));
    QCOMPARE(qiv::installUserFont(second).value(0), QStringLiteral("Geist"));
    QFile installed(userFontsDir() + QStringLiteral("/Service.ttf"));
    QFile source(second);
    QVERIFY(installed.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), source.readAll());
}

void TestTheme::importingTheInstalledFileKeepsIt()
{
    const QString source = writeFont(QStringLiteral("Same.ttf"));
    QVERIFY(!qiv::installUserFont(source).isEmpty());
    const QString installed = userFontsDir() + QStringLiteral("/Same.ttf");
    QCOMPARE(qiv::installUserFont(installed).value(0), QStringLiteral("Geist Mono"));
    QVERIFY(QFileInfo(installed).size() > 1000);
}

void TestTheme::loadUserFontsRegistersFolder()
{
    const QString path = userFontsDir() + QStringLiteral("/Scan.otc");
    QDir().mkpath(userFontsDir());
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(":/fonts/Geist-Bold.ttf"), path));
    const int before = int(QFontDatabase::families().size());
    loadUserFonts();
    QVERIFY(QFontDatabase::families().size() >= before);
    QVERIFY(QFontDatabase::styles(QStringLiteral("Geist")).contains(QStringLiteral("Bold")));
}

void TestTheme::menusArePaintedOpaque()
{
    QApplication::instance()->installEventFilter(new MenuOpaque(QApplication::instance()));
    QMenu menu;
    menu.setAttribute(Qt::WA_TranslucentBackground);
    menu.addAction(QStringLiteral("Take"));
    menu.ensurePolished();
    QVERIFY(!menu.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(menu.palette().color(QPalette::Active, QPalette::Window), QColor(0x26, 0x26, 0x2A));
    QCOMPARE(menu.palette().color(QPalette::Disabled, QPalette::Base), QColor(0x26, 0x26, 0x2A));
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu{background:#26262A;")));
    const QImage image = menu.grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3).rgb(),
             QColor(0x26, 0x26, 0x2A).rgb());
}

// The row the arrow keys move to in an open combo list is marked in the accent red, not in a
// grey next to the list's own.
void TestTheme::comboListMarksTheKeyboardRow()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    applyTheme(*app);
    QComboBox combo;
    combo.addItems({QStringLiteral("Announcement"), QStringLiteral("Song"),
                    QStringLiteral("Scripture")});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QAbstractItemView *list = combo.view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 2);
    const QRect row = list->visualRect(list->currentIndex());
    const QImage image = list->viewport()->grab().toImage();
    const QColor marked = image.pixelColor(row.left() + 3, row.center().y());
    QVERIFY2(marked.red() > 150 && marked.green() < 60 && marked.blue() < 80,
             qPrintable(marked.name()));
    combo.hidePopup();
    app->setStyleSheet(QString());
}

void TestTheme::layoutSpyLogsMenuPolish()
{
    const QString log = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                        + QStringLiteral("/layout-spy.log");
    QFile::remove(log);
    qputenv("QIV_LAYOUT_SPY", "");
    MenuOpaque filter;
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    menu.addAction(QStringLiteral("Two"));
    menu.setAttribute(Qt::WA_TranslucentBackground);
    QEvent polish(QEvent::Polish);
    QVERIFY(!filter.eventFilter(&menu, &polish));
    qunsetenv("QIV_LAYOUT_SPY");
    QVERIFY(!filter.eventFilter(&menu, &polish));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(u'\n'), 1);
    QVERIFY2(text.startsWith(
                     QLatin1String("menu polish: QMenu actions 2 translucentBefore 1 winFlags 0x")),
             qPrintable(text));
}

void TestTheme::windowSpyLogsOnlyWindows()
{
    const QString log = m_home.path() + QStringLiteral("/windows-diag.log");
    auto *spy = new WindowSpy(QApplication::instance(), log);
    QApplication::instance()->installEventFilter(spy);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Preferences"));
    dialog.resize(640, 480);
    auto *child = new QWidget(&dialog);
    child->hide();
    dialog.show();
    child->show();
    QApplication::instance()->removeEventFilter(spy);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    static const QRegularExpression line(QStringLiteral(
            R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}  SHOW  QDialog  name=  title=Preferences  640x480  at -?\d+,-?\d+  flags=0x[0-9a-f]+$)"));
    QVERIFY2(line.match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
