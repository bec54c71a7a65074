// The theme library: built-in themes, the lower-third themes seeded once and rebuilt only
// while untouched, removed built-ins staying removed, upsert, remove and activation.

#include "engine/revozoruvengine.h"
#include "model/lowerthirdthemes.h"
#include "model/themestorejson.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;

namespace {

// Keeps the library's own order, so a comparison with this list checks the position of each theme
// as well as its presence.
QStringList themeIds(const RevozoruvEngine &engine)
{
    QStringList ids;
    for (const Theme &theme : engine.themeModel().themes())
        ids.append(theme.id);
    return ids;
}

// The order is that of a fresh library. The first three come even without a usable store, as
// closedStoreSeedsNothing shows; the two lower-third themes are seeded behind them.
const QStringList allBuiltins{"default-dark", "bold-red", "minimal-white", "lower-third-static",
                              "lower-third-animated"};

// Gives the text that two tests plant under the "themes" key before a start. It goes through
// themeToJson, so the planted list has the form the serializer writes.
QString themesJson(const QList<Theme> &themes)
{
    QJsonArray array;
    for (const Theme &theme : themes)
        array.append(themeToJson(theme));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

// Each slot builds its own fixture or engine, so no library state passes from one test to the
// next. Qt Test runs lowerThirdRebuild once for each row of lowerThirdRebuild_data.
class TestThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshLibrary();
    void secondStartWritesNothing();
    void removedBuiltinsStayRemoved();
    void removeTheActiveTheme();
    void upsert();
    void setActiveTheme();
    void lowerThirdRebuild_data();
    void lowerThirdRebuild();
    void seedingAddsOnlyWhatIsMissing();
    void closedStoreSeedsNothing();
};

void TestThemes::freshLibrary()
{
    EngineFixture f;
    QCOMPARE(themeIds(*f.engine()), allBuiltins);
    QCOMPARE(f->themeModel().themes().at(3).name, QStringLiteral("Lower Third — Static"));
    QCOMPARE(f->themeModel().themes().at(4).name, QStringLiteral("Lower Third — Animated"));
    // The settings are optional, and only a theme that has them may be dereferenced like this.
    QVERIFY(f->themeModel().themes().at(4).contentLowerThirds->enabled);
    QCOMPARE(f->themeModel().activeTheme().id, QStringLiteral("default-dark"));
    QCOMPARE(f.storedJson(QStringLiteral("lowerThirdThemesSeeded")), QStringLiteral("true"));
    // An empty or unknown id yields the default theme, not an error. A caller that must know
    // whether a theme exists has to compare the id of the result, as lowerThirdRebuild does.
    QCOMPARE(f->themeModel().themeById(QString()).id, QStringLiteral("default-dark"));
    QCOMPARE(f->themeModel().themeById(QStringLiteral("nope")).id, QStringLiteral("default-dark"));
    QCOMPARE(f->themeModel().themeById(QStringLiteral("bold-red")).name,
             QStringLiteral("Bold Red"));
    // The load upgrades give the built-in themes their template layouts in memory.
    QVERIFY(!f->themeModel().themes().first().slides.isEmpty());
    // On a fresh start default-dark is both the first and the active theme, so the upgrade must
    // have reached the active one too.
    QCOMPARE(f->themeModel().activeTheme().slides.size(),
             f->themeModel().themes().first().slides.size());
}

// Compares the raw stored text from before and after two restarts, so a rebuild that altered any
// part of a theme would show.
void TestThemes::secondStartWritesNothing()
{
    EngineFixture f;
    const QString themes = f.storedJson(QStringLiteral("themes"));
    // Without this, two empty texts would compare equal and the test would prove nothing.
    QVERIFY(!themes.isEmpty());
    f.reopen();
    f.reopen();
    QCOMPARE(f.storedJson(QStringLiteral("themes")), themes); // nothing rebuilt
    QCOMPARE(themeIds(*f.engine()), allBuiltins);
}

// A start fills in missing built-ins, so a removal has to be remembered apart from the list
// itself; otherwise both themes would be back after the reopen.
void TestThemes::removedBuiltinsStayRemoved()
{
    EngineFixture f;
    f->themeModel().remove(QStringLiteral("bold-red"));
    f->themeModel().remove(QStringLiteral("lower-third-static"));
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(themeIds(*e), (QStringList{"default-dark", "minimal-white", "lower-third-animated"}));
    // Putting one back clears its record.
    e->themeModel().upsert(ThemeModel::builtinThemes().at(1));
    e = f.reopen();
    // After the restart bold-red stands in its built-in second place, not at the end, while
    // lower-third-static, whose removal still counts, stays away.
    QCOMPARE(themeIds(*e),
             (QStringList{"default-dark", "bold-red", "minimal-white", "lower-third-animated"}));
}

void TestThemes::removeTheActiveTheme()
{
    EngineFixture f;
    f->setActiveTheme(QStringLiteral("minimal-white"));
    // The log starts after the activation above, so that its themeChanged is not among the names
    // checked below.
    SignalLog log(f.engine());
    log.add(&f->themeModel(), {"themesChanged"});
    f->themeModel().remove(QStringLiteral("unknown"));
    QVERIFY(log.names().isEmpty());
    f->themeModel().remove(QStringLiteral("minimal-white"));
    // The list changes first and the active theme second. Because the removed theme was the active
    // one, the engine falls back to default-dark and has to announce that as well.
    QCOMPARE(log.names(), (QStringList{"themesChanged", "themeChanged"}));
    QCOMPARE(f->themeModel().activeTheme().id, QStringLiteral("default-dark"));
    log.clear();
    // This theme is not active, so only the list signal is due.
    f->themeModel().remove(QStringLiteral("bold-red"));
    QCOMPARE(log.names(), QStringList{"themesChanged"});
    // Five themes less minimal-white, bold-red and these two leave one. The first of the two is
    // the active theme at this point, so the active theme has to move on again.
    for (const QString &id : {QStringLiteral("default-dark"), QStringLiteral("lower-third-static")})
        f->themeModel().remove(id);
    QCOMPARE(themeIds(*f.engine()), QStringList{"lower-third-animated"});
    log.clear();
    f->themeModel().remove(QStringLiteral("lower-third-animated")); // the last theme stays
    QVERIFY(log.names().isEmpty());
    RevozoruvEngine *e = f.reopen();
    // The four removals hold across the restart, and the remaining theme is the active one
    // although it is not the default.
    QCOMPARE(themeIds(*e), QStringList{"lower-third-animated"});
    QCOMPARE(e->themeModel().activeTheme().id, QStringLiteral("lower-third-animated"));
}

// An unknown id is appended and a known one replaced in its place; themeChanged follows only when
// the theme concerned is the active one.
void TestThemes::upsert()
{
    EngineFixture f;
    SignalLog log(f.engine());
    log.add(&f->themeModel(), {"themesChanged"});
    Theme mine;
    mine.id = QStringLiteral("mine");
    mine.name = QStringLiteral("Mine");
    f->themeModel().upsert(mine);
    QCOMPARE(log.names(), QStringList{"themesChanged"});
    QCOMPARE(f->themeModel().themes().last().id, QStringLiteral("mine"));
    log.clear();
    // A copy is edited and handed back. default-dark is active here, so this upsert gives both
    // signals, unlike the one for the new theme.
    Theme dark = f->themeModel().themes().first();
    dark.lineFontSize = 101;
    f->themeModel().upsert(dark);
    QCOMPARE(log.names(), (QStringList{"themesChanged", "themeChanged"}));
    QCOMPARE(f->themeModel().activeTheme().lineFontSize, 101.0);
    Theme red = f->themeModel().themes().at(1);
    red.name = QStringLiteral("Crimson");
    f->themeModel().upsert(red);
    RevozoruvEngine *e = f.reopen();
    // For a built-in id the stored copy wins over the program's own: the new name and size survive
    // the restart, and the theme keeps its second place.
    QCOMPARE(themeIds(*e).at(1), QStringLiteral("bold-red"));
    QCOMPARE(e->themeModel().themes().at(1).name, QStringLiteral("Crimson"));
    QCOMPARE(e->themeModel().activeTheme().lineFontSize, 101.0);
    QCOMPARE(themeIds(*e).last(), QStringLiteral("mine"));
}

void TestThemes::setActiveTheme()
{
    EngineFixture f;
    SignalLog log(f.engine());
    log.add(&f->themeModel(), {"themesChanged"});
    // An unknown id leaves the active theme alone and gives no signal, unlike themeById, which
    // answers it with the default.
    f->setActiveTheme(QStringLiteral("unknown"));
    QVERIFY(log.names().isEmpty());
    f->setActiveTheme(QStringLiteral("bold-red"));
    f->setActiveTheme(QStringLiteral("bold-red"));
    // Choosing the theme that is already active still signals, so two calls give two entries.
    QCOMPARE(log.names(), (QStringList{"themeChanged", "themeChanged"}));
    // Read before the reopen, which shows that the choice is stored at once and not at shutdown.
    QCOMPARE(f.storedJson(QStringLiteral("activeThemeId")), QStringLiteral("bold-red"));
    QCOMPARE(f.reopen()->themeModel().activeTheme().id, QStringLiteral("bold-red"));
}

// Missing settings alone do not cause a rebuild: the first and the last row both lack them, yet
// only the first is rebuilt, because the program has no record of having built that copy. The last
// row never reads its settings number.
void TestThemes::lowerThirdRebuild_data()
{
    QTest::addColumn<int>("settings"); // 0 absent, 1 switched off, 2 switched on
    QTest::addColumn<bool>("edited"); // changed by the user after the program built it
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("older copy without settings") << 0 << false << true;
    QTest::newRow("settings switched off by the user") << 1 << false << false;
    QTest::newRow("settings on") << 2 << false << false;
    QTest::newRow("built here, then edited") << 0 << true << false;
}

void TestThemes::lowerThirdRebuild()
{
    QFETCH(int, settings);
    QFETCH(bool, edited);
    EngineFixture f;
    if (edited) {
        // The program built it; the user then took the content settings away and renamed it.
        Theme theme = f->themeModel().themes().at(3);
        // This makes the theme look like an older copy; only the program's record of its own build
        // tells the two apart.
        theme.contentLowerThirds.reset();
        theme.name = QStringLiteral("My banner");
        f->themeModel().upsert(theme);
    } else {
        // The planted values go in while the engine is closed, and the reopen below reads them.
        f.close();
        Theme theme;
        theme.id = QStringLiteral("lower-third-static");
        theme.name = QStringLiteral("Old lower third");
        theme.lineFontSize = 33;
        if (settings > 0) {
            // The optional needs a value before its enabled flag can be set on the next line.
            theme.contentLowerThirds = ContentLowerThirdSettings();
            theme.contentLowerThirds->enabled = settings == 2;
        }
        f.putStoredJson(QStringLiteral("themes"), themesJson({theme}));
        f.putStoredJson(QStringLiteral("lowerThirdThemesSeeded"), QStringLiteral("true"));
        f.putStoredJson(QStringLiteral("builtinLowerThirdThemeBuilds"), QString());
    }
    RevozoruvEngine *e = f.reopen();
    const Theme &theme = e->themeModel().themeById(QStringLiteral("lower-third-static"));
    // themeById answers a missing id with the default theme, so this check keeps a lost theme from
    // being mistaken for the right one.
    QCOMPARE(theme.id, QStringLiteral("lower-third-static"));
    // The branch goes by the row's tag, so this text must match the one in lowerThirdRebuild_data.
    // With another tag the row would land in the last branch and expect 33.
    if (QTest::currentDataTag() == QByteArrayLiteral("older copy without settings")) {
        QVERIFY(theme.contentLowerThirds && theme.contentLowerThirds->enabled);
        QCOMPARE(theme.name, QStringLiteral("Old lower third")); // keeps its name
        // The planted size was 33, so 64 can only come from the program's own build.
        QCOMPARE(theme.lineFontSize, 64.0);
        // Rebuilt once; from then on it is the program's own build and left alone.
        const QString stored = f.storedJson(QStringLiteral("themes"));
        f.reopen();
        QCOMPARE(f.storedJson(QStringLiteral("themes")), stored);
    } else if (edited) {
        QCOMPARE(theme.name, QStringLiteral("My banner"));
        QVERIFY(!theme.contentLowerThirds);
    } else {
        // The planted 33 is still there, so nothing was rebuilt.
        QCOMPARE(theme.lineFontSize, 33.0);
        QCOMPARE(theme.contentLowerThirds->enabled, settings == 2);
    }
}

void TestThemes::seedingAddsOnlyWhatIsMissing()
{
    EngineFixture f;
    f.close();
    Theme animated = builtinLowerThirdTheme(QStringLiteral("lower-third-animated"),
                                                            QStringLiteral("Mine, animated"), true);
    f.putStoredJson(QStringLiteral("themes"), themesJson({animated}));
    f.putStoredJson(QStringLiteral("lowerThirdThemesSeeded"), QString());
    RevozoruvEngine *e = f.reopen();
    // The stored animated theme keeps its place and the missing static one is appended, which is
    // why these two stand the other way round than in allBuiltins.
    QCOMPARE(themeIds(*e), (QStringList{"default-dark", "bold-red", "minimal-white",
                                        "lower-third-animated", "lower-third-static"}));
    QCOMPARE(e->themeModel().themeById(QStringLiteral("lower-third-animated")).name,
             QStringLiteral("Mine, animated"));
}

void TestThemes::closedStoreSeedsNothing()
{
    // Declared before the engine, so it is destroyed after it and the folder outlives the engine
    // that uses it.
    qiv::test::TempHome home;
    const QString path = home.dataDir() + QStringLiteral("/qiv.db");
    // Makes a folder where the database file should be, so the store cannot be opened.
    QVERIFY(QDir().mkpath(path));
    RevozoruvEngine engine(path, nullptr);
    QCOMPARE(themeIds(engine), (QStringList{"default-dark", "bold-red", "minimal-white"}));
    SignalLog log(&engine);
    log.add(&engine.themeModel(), {"themesChanged"});
    // The model still works in memory: the removal signals and takes effect without a store.
    engine.themeModel().remove(QStringLiteral("bold-red"));
    QCOMPARE(log.names(), QStringList{"themesChanged"});
    QCOMPARE(themeIds(engine), (QStringList{"default-dark", "minimal-white"}));
}

// Runs the tests on a core application without a GUI. The moc include below is needed because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestThemes)
#include "tst_themes.moc"
