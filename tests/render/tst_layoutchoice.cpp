/*
 * Checks which layout of a theme a slide is drawn with. themeFrom builds a theme from a compact
 * text, slideFrom builds the slide, and the label of the first object that
 * SlideRenderer::layoutObjects returns tells which layout won: "theme-own" stands for the theme's
 * own objects and an empty label for no objects. The other slots ask compareTranslationCount and
 * pickThemeLayout directly.
 */
#include "render/layoutchoice.h"
#include "render/sliderenderer.h"

#include <QtTest>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// "name|role|id|text" per layout, ";" between layouts; each layout holds one
// text object labelled with the layout's name (none when text is "-").
Theme themeFrom(const QString &spec)
{
    Theme theme;
    ThemeObject own;
    // This label marks the theme's own objects, so that falling back to them can be told from
    // choosing a layout.
    own.label = u"theme-own"_s;
    theme.objects = {own};
    for (const QString &entry : spec.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u'|');
        ThemeLayout layout;
        // value() gives an empty string for a part that is not there, so an entry may be cut
        // short.
        layout.name = parts.value(0);
        layout.role = parts.value(1);
        // The id decides how a layout is treated: ids like "layout-lyrics" mark what the rows call
        // seeded layouts, and an entry without an id becomes a custom one.
        layout.id = parts.value(2).isEmpty() ? u"custom-"_s + layout.name : parts.value(2);
        if (parts.value(3) != "-"_L1) {
            ThemeObject object;
            object.label = layout.name;
            object.text = parts.value(3);
            layout.objects = {object};
        }
        theme.slides.append(layout);
    }
    return theme;
}

Slide slideFrom(SlideKind kind, const QString &layout, const QString &translation, int verses)
{
    Slide slide;
    slide.kind = kind;
    slide.layout = layout;
    slide.translation = translation;
    for (int i = 0; i < verses; ++i)
        slide.verses.append(u"verse %1"_s.arg(i + 1));
    slide.lines = {u"line"_s};
    return slide;
}

} // namespace

class TestLayoutChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compareCount_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("verses");
        QTest::addColumn<int>("count");
        // The count is that of the names between the middle dots, but it drops to 0 unless the
        // slide is of kind 1 and has at least two names and two verses.
        QTest::newRow("three names") << 1 << u"KJV · WEB · ASV"_s << 3 << 3;
        QTest::newRow("empty part dropped") << 1 << u"KJV ·  · WEB"_s << 2 << 2;
        QTest::newRow("one verse is no compare") << 1 << u"KJV · WEB"_s << 1 << 0;
        QTest::newRow("no separator") << 1 << u"KJV"_s << 2 << 0;
        QTest::newRow("text slide") << 0 << u"KJV · WEB"_s << 2 << 0;
    }
    void compareCount()
    {
        QFETCH(int, kind);
        QFETCH(QString, translation);
        QFETCH(int, verses);
        QFETCH(int, count);
        QCOMPARE(compareTranslationCount(slideFrom(SlideKind(kind), {}, translation, verses)),
                 count);
    }

    void layoutObjects_data()
    {
        QTest::addColumn<QString>("layouts");
        // The kind travels as a number: the rows use 0 for text, 1 for scripture and 2 for image
        // slides.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("slideLayout");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("verses");
        QTest::addColumn<QString>("expected"); // first object's label, "" for none

        const QString seededLyrics = u"lyrics||layout-lyrics|{{lyrics}}"_s;
        QTest::newRow("named by slug, seeded theme")
                << seededLyrics << 0 << u"Lyrics"_s << QString() << 0 << u"lyrics"_s;
        QTest::newRow("slug joins _ and space")
                << u"Big Title||layout-big|{{title}}"_s << 0 << u" big_title "_s << QString() << 0
                << u"Big Title"_s;
        // The lower third does not count as a custom layout either, or the result would be empty
        // as in "custom theme, nothing fits".
        QTest::newRow("lower third of that name never chosen")
                << u"Lyrics|lowerThird||{{lyrics}}"_s << 0 << u"Lyrics"_s << QString() << 0
                << u"theme-own"_s;
        QTest::newRow("seeded only: theme's own objects")
                << seededLyrics + u";Bible||layout-bible|{{verse}}"_s << 0 << QString() << QString()
                << 0 << u"theme-own"_s;
        // A compare slide does not take the layout it names, nor the theme's own objects; without
        // a custom layout it gets an empty list.
        QTest::newRow("no custom: compare gets the fallback")
                << seededLyrics << 1 << u"Lyrics"_s << u"KJV · WEB"_s << 2 << QString();
        QTest::newRow("compare ignores its named layout")
                << u"Lyrics|||{{lyrics}};Compare 2|||{{verse:1}}"_s << 1 << u"Lyrics"_s
                << u"KJV · WEB"_s << 2 << u"Compare 2"_s;
        QTest::newRow("compare by count, any case")
                << u"Compare 2|||{{verse:1}};compare 3|||{{verse:1}} {{verse:3}}"_s << 1
                << QString() << u"A · B · C"_s << 3 << u"compare 3"_s;
        // There are three translations, but "Compare 3" has {{verse}} and not {{verse:1}}, so the
        // choice moves on to "Compare 2".
        QTest::newRow("compare layout without verse:1 passed over")
                << u"Lyrics|||{{lyrics}};Compare 2|||{{verse:1}};Compare 3|||{{verse}}"_s << 1
                << QString() << u"A · B · C"_s << 3 << u"Compare 2"_s;
        // A name beats a token: "Other" comes first and holds {{reference}}, yet "bible" is chosen
        // whatever its text says.
        QTest::newRow("scripture by name") << u"Other|||{{reference}};bible|||{{lyrics}}"_s << 1
                                           << QString() << u"KJV"_s << 1 << u"bible"_s;
        QTest::newRow("scripture by token") << u"Lyrics|||{{lyrics}};Refs|||{{reference}}"_s << 1
                                            << QString() << u"KJV"_s << 1 << u"Refs"_s;
        QTest::newRow("text by name") << u"Words|||{{lyrics}};LYRICS|||{{title}}"_s << 0
                                      << QString() << QString() << 0 << u"LYRICS"_s;
        QTest::newRow("text by token") << u"Title|||{{title}};Words|||{{lyrics}}"_s << 0
                                       << QString() << QString() << 0 << u"Words"_s;
        // One custom layout is enough to rule out the theme's own objects, even if it does not
        // suit the slide.
        QTest::newRow("custom theme, nothing fits")
                << u"Title|||{{title}}"_s << 0 << QString() << QString() << 0 << QString();
        // Naming a layout is final: its empty list is returned, and "Lyrics" is not tried in its
        // place.
        QTest::newRow("named layout without objects") << u"Empty|||-;Lyrics|||{{lyrics}}"_s << 0
                                                      << u"Empty"_s << QString() << 0 << QString();
        QTest::newRow("image slide gets none")
                << u"Lyrics|||{{lyrics}}"_s << 2 << u"Lyrics"_s << QString() << 0 << QString();
    }
    void layoutObjects()
    {
        QFETCH(QString, layouts);
        QFETCH(int, kind);
        QFETCH(QString, slideLayout);
        QFETCH(QString, translation);
        QFETCH(int, verses);
        QFETCH(QString, expected);
        const Theme theme = themeFrom(layouts);
        const Slide slide = slideFrom(SlideKind(kind), slideLayout, translation, verses);
        const QList<ThemeObject> objects = SlideRenderer::layoutObjects(theme, slide);
        QCOMPARE(objects.isEmpty() ? QString() : objects.first().label, expected);
    }

    void pickedByNameEvenWhenEmpty()
    {
        // "Lyrics" wins by name although it has no objects and "Words" has the fitting token. The
        // seeded layout below is not picked unless the slide names it.
        const Theme theme = themeFrom(u"Lyrics|||-;Words|||{{lyrics}}"_s);
        const std::optional<ThemeLayout> layout
                = pickThemeLayout(theme, slideFrom(SlideKind::text, {}, {}, 0));
        QVERIFY(layout);
        QCOMPARE(layout->name, u"Lyrics"_s);
        QVERIFY(!pickThemeLayout(themeFrom(u"lyrics||layout-l|{{lyrics}}"_s),
                                 slideFrom(SlideKind::text, {}, {}, 0)));
    }
};

// No fonts or painting are involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestLayoutChoice)
#include "tst_layoutchoice.moc"
