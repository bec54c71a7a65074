// The theme library on its own, on a real store: the built-ins and the seeded lower-third
// themes, each edit stored and announced as the engine relies on (activation announces only
// when asked), and a second model reading back what the first one wrote.

#include "engine/thememodel.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

QStringList ids(const ThemeModel &model)
{
    QStringList list;
    for (const Theme &theme : model.themes())
        list.append(theme.id);
    return list;
}

// A model as the engine starts it: loaded, seeded, upgraded.
struct Started
{
    explicit Started(Store &store)
        : model(store)
    {
        model.load();
        model.seedLowerThirdThemes(QStringLiteral("Static"), QStringLiteral("Animated"));
        model.upgradeOnLoad();
    }
    ThemeModel model;
};

Theme theme(const QString &id)
{
    Theme t;
    t.id = id;
    t.name = id.toUpper();
    return t;
}

} // namespace

class TestThemeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheBuiltinsAndSeedsOnce();
    void editsAreStoredAndAnnounced();
    void addAndDiscardAnnounceAsTold();
};

void TestThemeModel::startsWithTheBuiltinsAndSeedsOnce()
{
    TempStore s;
    {
        ThemeModel bare(s.store);
        QCOMPARE(ids(bare), (QStringList{"default-dark", "bold-red", "minimal-white"}));
        QCOMPARE(bare.activeTheme().id, QStringLiteral("default-dark"));
        QCOMPARE(bare.themeById(QString()).id, QStringLiteral("default-dark"));
        QCOMPARE(bare.themeById("nope").id, QStringLiteral("default-dark"));
        QCOMPARE(bare.themeById("bold-red").name, QStringLiteral("Bold Red"));
    }

    ThemeModel model(s.store);
    model.load();
    SignalLog log(&model);
    model.seedLowerThirdThemes(QStringLiteral("Static"), QStringLiteral("Animated"));
    QCOMPARE(log.names(), QStringList{"themesChanged"});
    QCOMPARE(ids(model), (QStringList{"default-dark", "bold-red", "minimal-white",
                                      "lower-third-static", "lower-third-animated"}));
    QCOMPARE(model.themes().at(3).name, QStringLiteral("Static")); // the names given
    QCOMPARE(model.themes().at(4).name, QStringLiteral("Animated"));
    QCOMPARE(s.store.getJson("lowerThirdThemesSeeded"), QStringLiteral("true"));
    model.upgradeOnLoad();
    QVERIFY(!model.themes().first().slides.isEmpty());
    QCOMPARE(model.activeTheme().slides.size(), model.themes().first().slides.size());

    // A removed lower-third theme is not seeded again.
    model.remove("lower-third-static");
    const QString stored = s.store.getJson("themes");
    Started again(s.store);
    QCOMPARE(ids(again.model),
             (QStringList{"default-dark", "bold-red", "minimal-white", "lower-third-animated"}));
    QCOMPARE(s.store.getJson("themes"), stored);
}

void TestThemeModel::editsAreStoredAndAnnounced()
{
    TempStore s;
    Started started(s.store);
    ThemeModel &model = started.model;
    SignalLog log(&model);

    model.upsert(theme("mine"));
    Theme dark = model.themes().first();
    dark.lineFontSize = 101;
    model.upsert(dark);
    QCOMPARE(log.names(), (QStringList{"themesChanged", "themesChanged", "activeThemeChanged"}));
    QCOMPARE(model.activeTheme().lineFontSize, 101.0);

    // Activation waits for the engine to announce it.
    log.clear();
    QVERIFY(!model.setActive("unknown"));
    QVERIFY(model.setActive("minimal-white"));
    QVERIFY(log.names().isEmpty());
    QCOMPARE(s.store.loadActiveThemeId(), QStringLiteral("minimal-white"));
    model.announceActiveChange();
    QCOMPARE(log.names(), QStringList{"activeThemeChanged"});

    // Removing the active theme hands over to the first; a built-in stays removed.
    log.clear();
    model.remove("unknown");
    QVERIFY(log.names().isEmpty());
    model.remove("minimal-white");
    QCOMPARE(log.names(), (QStringList{"themesChanged", "activeThemeChanged"}));
    QCOMPARE(model.activeTheme().id, QStringLiteral("default-dark"));

    model.makeActive(theme("fresh"));
    QCOMPARE(model.activeTheme().id, QStringLiteral("fresh"));
    {
        Started reread(s.store);
        QCOMPARE(ids(reread.model), (QStringList{"default-dark", "bold-red", "lower-third-static",
                                                 "lower-third-animated", "mine", "fresh"}));
        QCOMPARE(reread.model.activeTheme().id, QStringLiteral("fresh"));
        QCOMPARE(reread.model.themeById("default-dark").lineFontSize, 101.0);
    }

    // Putting a removed built-in back clears its record.
    model.upsert(ThemeModel::builtinThemes().at(2));
    Started reread(s.store);
    QVERIFY(ids(reread.model).contains("minimal-white"));

    // The last theme stays.
    ThemeModel few(s.store);
    few.remove("bold-red");
    few.remove("minimal-white");
    SignalLog lastLog(&few);
    few.remove("default-dark");
    QVERIFY(lastLog.names().isEmpty());
    QCOMPARE(ids(few), QStringList{"default-dark"});
}

void TestThemeModel::addAndDiscardAnnounceAsTold()
{
    TempStore s;
    Started started(s.store);
    ThemeModel &model = started.model;
    SignalLog log(&model);
    model.add(theme("draft"));
    QVERIFY(log.names().isEmpty());
    QVERIFY(ids(Started(s.store).model).contains("draft")); // stored already
    model.announceListChange();
    QCOMPARE(log.names(), QStringList{"themesChanged"});

    log.clear();
    model.discard("nothing");
    QVERIFY(log.names().isEmpty());
    model.discard("draft");
    model.discard("bold-red");
    QCOMPARE(log.names(), QStringList(2, QStringLiteral("themesChanged")));
    // Taking a theme back is no removal by the user: a built-in comes back with the next start.
    QCOMPARE(ids(Started(s.store).model),
             (QStringList{"default-dark", "bold-red", "minimal-white", "lower-third-static",
                          "lower-third-animated"}));
}

QTEST_GUILESS_MAIN(TestThemeModel)
#include "tst_thememodel.moc"
