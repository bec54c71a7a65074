#include "support/temphome.h"

#include "model/contentpresets.h"
#include "model/lowerthirdthemes.h"
#include "model/texttransitions.h"

#include "store/store.h"

#include "model/constants.h"

#include <QtTest>

using namespace qiv;

namespace {

const QString staticName = QStringLiteral("Lower Third \u2014 Static");
const QString animatedName = QStringLiteral("Lower Third \u2014 Animated");

QStringList themeIds(const QList<Theme> &themes)
{
    QStringList ids;
    for (const Theme &theme : themes)
        ids << theme.id;
    return ids;
}

Theme plainTheme(const QString &id, const QString &name)
{
    Theme theme;
    theme.id = id;
    theme.name = name;
    return theme;
}

// What the engine does with the library's themes at start.
bool startUp(Store &store)
{
    QList<Theme> themes = store.loadThemes();
    bool changed = refreshBuiltinLowerThirdThemes(themes);
    QString record = store.getJson(QString(lowerThirdThemesSeededKey));
    const QString before = record;
    changed = seedBuiltinLowerThirdThemes(themes, record, staticName, animatedName) || changed;
    if (changed)
        store.saveThemes(themes);
    if (record != before)
        store.putJson(QString(lowerThirdThemesSeededKey), record);
    return changed;
}

} // namespace

class TestLowerThirdThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtinTheme_data();
    void builtinTheme();
    void freshLayoutIds();
    void missingThemes();
    void refresh();
    void seedingOncePerLibrary();
};

void TestLowerThirdThemes::builtinTheme_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QStringList>("sources");

    QTest::newRow("static") << false
                            << QStringList{"preset.lyrics.cleanText",
                                           "preset.scripture.referenceTab",
                                           "preset.compare.static.2", "preset.compare.static.3",
                                           "preset.compare.static.4"};
    QTest::newRow("animated") << true
                              << QStringList{"preset.lyrics.riseReveal", "preset.scripture.tabDrop",
                                             "preset.compare.animated.2",
                                             "preset.compare.animated.3",
                                             "preset.compare.animated.4"};
}

void TestLowerThirdThemes::builtinTheme()
{
    QFETCH(bool, animated);
    QFETCH(QStringList, sources);
    const Theme theme = builtinLowerThirdTheme("some-id", "Some Name", animated);
    QCOMPARE(theme.id, QStringLiteral("some-id"));
    QCOMPARE(theme.name, QStringLiteral("Some Name"));
    QCOMPARE(theme.background, QColor(0, 0, 0));
    QCOMPARE(theme.backgroundMode, Theme().backgroundMode);
    QCOMPARE(theme.textColor, QColor(Qt::white));
    QCOMPARE(theme.sectionLabelColor, QColor(Qt::white));
    QCOMPARE(theme.lineFontSize, 64.0);
    QCOMPARE(theme.sectionLabelFontSize, 22.0);
    QCOMPARE(theme.textAlign, TextAlignment::center);
    QCOMPARE(theme.lineSpacing, 8.0);
    QCOMPARE(theme.verseColor, QColor(Qt::white));
    QCOMPARE(theme.referenceColor, QColor(Qt::white));
    QCOMPARE(theme.translationColor, QColor(0xCC, 0xCC, 0xCC));
    QCOMPARE(theme.verseFontSize, 54.0);
    QCOMPARE(theme.referenceFontSize, 30.0);
    QCOMPARE(theme.translationFontSize, 22.0);
    QCOMPARE(theme.scriptureAlign, TextAlignment::center);

    QVERIFY(theme.contentLowerThirds);
    const ContentLowerThirdSettings &settings = *theme.contentLowerThirds;
    QVERIFY(settings.enabled);
    QVERIFY(settings.lyricsTemplateID.isEmpty() && settings.scriptureTemplateID.isEmpty());
    QVERIFY(settings.accentHex.isEmpty() && settings.textColorHex.isEmpty());
    QCOMPARE(settings.backgroundOpacity, 0.75);
    QCOMPARE(settings.horizontalAlignment, TextAlignment::center);
    QCOMPARE(settings.bottomOffsetFraction, 0.05);

    const QStringList names{"Lyrics", "Bible", "Compare 2", "Compare 3", "Compare 4"};
    QCOMPARE(theme.slides.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const ThemeLayout &layout = theme.slides.at(i);
        const ThemeLayout preset = *builtinContentPresetById(sources.at(i));
        QCOMPARE(layout.name, names.at(i));
        QVERIFY2(layout.id.startsWith("lt-") && layout.id.size() == 11, qPrintable(layout.id));
        QCOMPARE(layout.role, QStringLiteral("lowerThird"));
        QCOMPARE(layout.lowerThirdContent, preset.lowerThirdContent);
        QCOMPARE(layout.autoPlace, preset.autoPlace);
        QCOMPARE(layout.objects.size(), preset.objects.size());
        for (qsizetype k = 0; k < preset.objects.size(); ++k)
            QCOMPARE(layout.objects.at(k).id, preset.objects.at(k).id);
    }
}

void TestLowerThirdThemes::freshLayoutIds()
{
    const Theme a = builtinLowerThirdTheme(lowerThirdStaticThemeId, staticName, false);
    const Theme b = builtinLowerThirdTheme(lowerThirdStaticThemeId, staticName, false);
    QSet<QString> ids;
    for (const Theme &theme : {a, b}) {
        for (const ThemeLayout &layout : theme.slides)
            ids.insert(layout.id);
    }
    QCOMPARE(ids.size(), 10);

    const ThemeLayout named = adoptPresetLayout(defaultContentPreset("lyrics"), QString());
    QCOMPARE(named.name, QStringLiteral("Clean Text"));
    QCOMPARE(named.lowerThirdContent, QStringLiteral("lyrics"));
}

void TestLowerThirdThemes::missingThemes()
{
    QList<Theme> missing = missingBuiltinLowerThirdThemes({}, staticName, animatedName);
    QCOMPARE(themeIds(missing), (QStringList{"lower-third-static", "lower-third-animated"}));
    QCOMPARE(missing.at(0).name, staticName);
    QCOMPARE(missing.at(1).name, animatedName);
    QCOMPARE(missing.at(1).slides.at(0).name, QStringLiteral("Lyrics"));
    QVERIFY(missing.at(1).slides.at(0).objects.at(0).motion->in->preset == QLatin1String("wipeUp"));

    missing = missingBuiltinLowerThirdThemes(
            {plainTheme("x", "X"), plainTheme("lower-third-animated", "Mine")}, staticName,
            animatedName);
    QCOMPARE(themeIds(missing), (QStringList{"lower-third-static"}));
    QVERIFY(missingBuiltinLowerThirdThemes({plainTheme("lower-third-static", "a"),
                                            plainTheme("lower-third-animated", "b")},
                                           staticName, animatedName)
                    .isEmpty());
}

void TestLowerThirdThemes::refresh()
{
    Theme lostSettings = plainTheme("lower-third-static", "My Static");
    Theme edited = builtinLowerThirdTheme("lower-third-animated", "Animated", true);
    edited.slides.removeLast();
    edited.lineFontSize = 40;
    Theme other = plainTheme("sunday", "Sunday");
    QList<Theme> themes{other, lostSettings, edited};

    QVERIFY(refreshBuiltinLowerThirdThemes(themes));
    QCOMPARE(themeIds(themes),
             (QStringList{"sunday", "lower-third-static", "lower-third-animated"}));
    QVERIFY(!themes.at(0).contentLowerThirds);
    QCOMPARE(themes.at(1).name, QStringLiteral("My Static"));
    QVERIFY(themes.at(1).contentLowerThirds && themes.at(1).contentLowerThirds->enabled);
    QCOMPARE(themes.at(1).slides.size(), 5);
    QCOMPARE(themes.at(2).slides.size(), 4);
    QCOMPARE(themes.at(2).lineFontSize, 40.0);

    QVERIFY(!refreshBuiltinLowerThirdThemes(themes));

    // Settings present but switched off: the operator's own copy stays.
    Theme switchedOff = builtinLowerThirdTheme("lower-third-static", "Off", false);
    switchedOff.contentLowerThirds->enabled = false;
    switchedOff.lineFontSize = 30;
    QList<Theme> offList{switchedOff};
    QVERIFY(!refreshBuiltinLowerThirdThemes(offList));
    QCOMPARE(offList.at(0).lineFontSize, 30.0);
}

void TestLowerThirdThemes::seedingOncePerLibrary()
{
    test::TempHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath("qiv.db");
    const BackupPolicy policy(path, 10, 14, 524288000);
    {
        Store store(path, policy);
        QVERIFY(store.open());
        store.saveThemes({plainTheme("sunday", "Sunday")});
        QVERIFY(startUp(store));
        QCOMPARE(themeIds(store.loadThemes()),
                 (QStringList{"sunday", "lower-third-static", "lower-third-animated"}));
        QCOMPARE(store.getJson(QString(lowerThirdThemesSeededKey)), QStringLiteral("true"));
    }
    {
        // The stored copies keep their settings, so the next start changes nothing.
        Store store(path, policy);
        QVERIFY(store.open());
        const QList<Theme> stored = store.loadThemes();
        QVERIFY(stored.at(1).contentLowerThirds && stored.at(1).contentLowerThirds->enabled);
        QCOMPARE(stored.at(2).slides.size(), 5);
        // Guides, text fits and change motions of the copies survive the store.
        const ThemeLayout &bible = stored.at(2).slides.at(1);
        QCOMPARE(bible.lowerThirdContent, QStringLiteral("scripture"));
        QVERIFY(bible.autoPlace);
        const ThemeObject &verse = bible.objects.at(4);
        QCOMPARE(verse.id, QStringLiteral("verse"));
        QCOMPARE(textTransitionOf(verse.motion->change), std::optional(TextTransition::rise));
        QCOMPARE(verse.textFit->maxLines, 3);
        QCOMPARE(bible.objects.at(0).fit->targets, QStringList{"verse"});
        QCOMPARE(bible.objects.at(1).fillToken, QStringLiteral("{{accent}}"));
        QVERIFY(!startUp(store));
        QCOMPARE(store.loadThemes().size(), 3);

        // The operator deletes one; it does not come back.
        QList<Theme> themes = store.loadThemes();
        themes.removeAt(1);
        store.saveThemes(themes);
    }
    {
        Store store(path, policy);
        QVERIFY(store.open());
        QVERIFY(!startUp(store));
        QCOMPARE(themeIds(store.loadThemes()), (QStringList{"sunday", "lower-third-animated"}));
    }

    // A library that has one of them already gets only the other.
    QList<Theme> themes{plainTheme("lower-third-animated", "Mine")};
    QString record;
    QVERIFY(seedBuiltinLowerThirdThemes(themes, record, staticName, animatedName));
    QCOMPARE(themeIds(themes), (QStringList{"lower-third-animated", "lower-third-static"}));
    QCOMPARE(record, QStringLiteral("true"));
    QString none;
    QList<Theme> full{plainTheme("lower-third-static", "a"),
                      plainTheme("lower-third-animated", "b")};
    QVERIFY(!seedBuiltinLowerThirdThemes(full, none, staticName, animatedName));
    QCOMPARE(none, QStringLiteral("true"));
}

QTEST_GUILESS_MAIN(TestLowerThirdThemes)
#include "tst_lowerthirdthemes.moc"
