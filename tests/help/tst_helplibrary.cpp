#include "help/helplibrary.h"
#include "support/filetree.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using namespace qiv::test;

namespace {

QByteArray page(const QString &id, const QString &title, const QString &body = QString(),
                const QString &extra = QString())
{
    return (QStringLiteral("---\nid: ") + id + QStringLiteral("\ntitle: ") + title + u'\n' + extra
            + QStringLiteral("---\n") + body)
            .toUtf8();
}

// A root with an English table of two groups and a partial German folder.
struct HelpRoot
{
    QTemporaryDir dir;

    QString path() const { return dir.path(); }
    void write(const QString &file, const QByteArray &content)
    {
        QVERIFY(writeTreeFile(dir.path() + u'/' + file, content));
    }

    HelpRoot()
    {
        write(QStringLiteral("en/_toc.json"),
              R"({"groups":[{"title":"Getting started","pages":["welcome","broken"]},
                            {"title":"Streaming","pages":["stream-panel","gone"]}]})");
        write(QStringLiteral("en/welcome.md"), page(QStringLiteral("welcome"),
                                                    QStringLiteral("Welcome"),
                                                    QStringLiteral("English welcome.")));
        write(QStringLiteral("en/broken.md"), page(QStringLiteral("broken"),
                                                   QStringLiteral("Broken in German")));
        write(QStringLiteral("en/stream-panel.md"),
              page(QStringLiteral("stream-panel"), QStringLiteral("The Stream panel")));
        write(QStringLiteral("en/gone.md"), "no front matter at all\n");
        write(QStringLiteral("de/welcome.md"), page(QStringLiteral("welcome"),
                                                    QStringLiteral("Willkommen"),
                                                    QStringLiteral("Deutscher Text.")));
        // No closing fence: the English page stands in.
        write(QStringLiteral("de/broken.md"), "---\nid: broken\ntitle: Kaputt\nbody\n");
    }
};

QStringList ids(const QList<HelpPage> &pages)
{
    QStringList out;
    for (const HelpPage &p : pages)
        out << p.id;
    return out;
}

} // namespace

class TstHelpLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageFiles_data();
    void pageFiles();
    void platformBlocks_data();
    void platformBlocks();
    void frontMatterLists();
    void tocParsing();
    void fallbackPageByPage();
    void groupTitles_data();
    void groupTitles();
    void missingTableGivesEmptyLibrary();
    void folding_data();
    void folding();
    void searchScoring_data();
    void searchScoring();
    void builtInHelpIsComplete();
};

void TstHelpLibrary::pageFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");

    const QString full = QStringLiteral("---\nid: a\nTitle :  Getting started \nsummary: Step 1: "
                                        "open it\nnot a field\nsummary: Step 2: \"quoted\"\n---\n"
                                        "\n## Heading\n\nText.\n\n");
    QTest::newRow("fields") << full << true << "Getting started" << "Step 2: \"quoted\""
                            << "## Heading\n\nText.";
    QString crlf = full;
    crlf.replace(u"\n"_qs, u"\r\n"_qs);
    QTest::newRow("crlf") << crlf << true << "Getting started" << "Step 2: \"quoted\""
                          << "## Heading\n\nText.";
    QTest::newRow("empty body") << "---\nid: a\ntitle: T\n---\n" << true << "T" << "" << "";
    QTest::newRow("fence with spaces") << "  ---  \nid: a\ntitle: T\n --- \nB" << true << "T"
                                       << "" << "B";
    QTest::newRow("no opening fence") << "id: a\n---\ntitle: T\n---\n" << false << "" << ""
                                      << "";
    QTest::newRow("no closing fence") << "---\nid: a\ntitle: T\n" << false << "" << "" << "";
    QTest::newRow("empty id") << "---\nid:\ntitle: T\n---\n" << false << "" << "" << "";
    QTest::newRow("no title") << "---\nid: a\n---\n" << false << "" << "" << "";
}

void TstHelpLibrary::pageFiles()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<HelpPage> parsed = parseHelpPage(text, QStringLiteral("de"), true);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QTEST(parsed->title, "title");
    QTEST(parsed->summary, "summary");
    QTEST(parsed->body, "body");
    QCOMPARE(parsed->id, u"a"_qs);
    QCOMPARE(parsed->language, u"de"_qs);
}

void TstHelpLibrary::platformBlocks_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("kept");

    QTest::newRow("mac dropped") << "a\n::: mac\nm1\nm2\n:::\nb" << true << "a\nb";
    QTest::newRow("windows kept") << "a\n::: windows\nw1\nw2\n:::\nb" << true << "a\nw1\nw2\nb";
    QTest::newRow("mac on mac") << "a\n::: mac\nm1\n:::\nb" << false << "a\nm1\nb";
    QTest::newRow("capitals, no space") << ":::Windows\nw\n:::" << true << "w";
    QTest::newRow("other platform") << "::: linux\nl\n:::\nx" << true << "x";
    QTest::newRow("never closed") << "a\n::: mac\nm1\n\nm2" << true << "a";
    QTest::newRow("fence starts next block") << "::: windows\nw\n::: mac\nm\n:::\n" << true
                                             << "w\n";
    QTest::newRow("indentation kept") << "  ::: windows\n    - item\n  :::\n\n" << true
                                      << "    - item\n\n";
}

void TstHelpLibrary::platformBlocks()
{
    QFETCH(QString, body);
    QFETCH(bool, windows);
    QTEST(helpPlatformBlocks(body, windows), "kept");
}

void TstHelpLibrary::frontMatterLists()
{
    const QMap<QString, QString> fields{{u"related"_qs, u"a, , b ,"_qs}, {u"empty"_qs, u""_qs}};
    QCOMPARE(frontMatterList(fields, u"related"_qs), QStringList({u"a"_qs, u"b"_qs}));
    QVERIFY(frontMatterList(fields, u"empty"_qs).isEmpty());
    QVERIFY(frontMatterList(fields, u"missing"_qs).isEmpty());
}

void TstHelpLibrary::tocParsing()
{
    const QList<HelpTocGroup> toc =
            parseHelpToc(R"({"groups":[{"title":"A","pages":["x",3,"y"]},7]})");
    QCOMPARE(toc.size(), 2);
    QCOMPARE(toc.at(0).pages, QStringList({u"x"_qs, QString(), u"y"_qs}));
    QVERIFY(toc.at(1).title.isEmpty());
    QVERIFY(toc.at(1).pages.isEmpty());
    QVERIFY(parseHelpToc("{not json").isEmpty());
    QVERIFY(parseHelpToc(R"({"groups":{}})").isEmpty());
}

void TstHelpLibrary::fallbackPageByPage()
{
    HelpRoot root;
    const HelpLibrary german = loadHelpLibrary(root.path(), QStringLiteral("de"), true);
    QCOMPARE(german.language, u"de"_qs);
    QCOMPARE(german.groups.size(), 2);
    // "gone" has no valid page in any language and leaves its group.
    QCOMPARE(german.groups.at(0).pages, QStringList({u"welcome"_qs, u"broken"_qs}));
    QCOMPARE(german.groups.at(1).pages, QStringList({u"stream-panel"_qs}));
    QCOMPARE(german.pages.size(), 3);
    QVERIFY(!german.page(u"gone"_qs));
    QCOMPARE(german.page(u"welcome"_qs)->title, u"Willkommen"_qs);
    QCOMPARE(german.page(u"welcome"_qs)->language, u"de"_qs);
    QCOMPARE(german.page(u"broken"_qs)->title, u"Broken in German"_qs);
    QCOMPARE(german.page(u"broken"_qs)->language, u"en"_qs);
    QCOMPARE(german.page(u"stream-panel"_qs)->language, u"en"_qs);

    // A language without a folder shows every page in English.
    const HelpLibrary yoruba = loadHelpLibrary(root.path(), QStringLiteral("yo"), true);
    QCOMPARE(yoruba.pages.size(), 3);
    for (const HelpPage &p : yoruba.pagesInTocOrder())
        QCOMPARE(p.language, u"en"_qs);

    // A group whose pages all fail stays, empty.
    root.write(QStringLiteral("en/stream-panel.md"), "---\nid: stream-panel\n---\n");
    const HelpLibrary english = loadHelpLibrary(root.path(), QStringLiteral("en"), true);
    QCOMPARE(english.groups.size(), 2);
    QVERIFY(english.groups.at(1).pages.isEmpty());
    QCOMPARE(ids(english.pagesInTocOrder()), QStringList({u"welcome"_qs, u"broken"_qs}));
}

void TstHelpLibrary::groupTitles_data()
{
    QTest::addColumn<QByteArray>("germanToc");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("same structure")
            << QByteArray(R"({"groups":[{"title":"Erste Schritte","pages":["welcome","broken"]},
                                       {"title":"","pages":["stream-panel","gone"]}]})")
            << QStringList{u"Erste Schritte"_qs, u"Streaming"_qs};
    QTest::newRow("one more id")
            << QByteArray(R"({"groups":[{"title":"Erste Schritte","pages":["welcome","broken"]},
                              {"title":"Stream","pages":["stream-panel","gone","extra"]}]})")
            << QStringList{u"Getting started"_qs, u"Streaming"_qs};
    QTest::newRow("other order")
            << QByteArray(R"({"groups":[{"title":"Erste Schritte","pages":["broken","welcome"]},
                                       {"title":"Stream","pages":["stream-panel","gone"]}]})")
            << QStringList{u"Getting started"_qs, u"Streaming"_qs};
    QTest::newRow("invalid json") << QByteArray("{") << QStringList{u"Getting started"_qs,
                                                                    u"Streaming"_qs};
}

void TstHelpLibrary::groupTitles()
{
    QFETCH(QByteArray, germanToc);
    QFETCH(QStringList, titles);
    HelpRoot root;
    root.write(QStringLiteral("de/_toc.json"), germanToc);
    const HelpLibrary library = loadHelpLibrary(root.path(), QStringLiteral("de"), true);
    QStringList got;
    for (const HelpTocGroup &group : library.groups)
        got << group.title;
    QCOMPARE(got, titles);
    // Only titles come from a translated table.
    QCOMPARE(library.groups.at(0).pages, QStringList({u"welcome"_qs, u"broken"_qs}));
}

void TstHelpLibrary::missingTableGivesEmptyLibrary()
{
    QTemporaryDir empty;
    const HelpLibrary library = loadHelpLibrary(empty.path(), QStringLiteral("de"), true);
    QCOMPARE(library.language, u"de"_qs);
    QVERIFY(library.groups.isEmpty());
    QVERIFY(!library.page(u"welcome"_qs));
    QVERIFY(library.search(u"welcome"_qs).isEmpty());
}

void TstHelpLibrary::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("accents") << u"Café Ñandú"_qs << u"cafe nandu"_qs;
    QTest::newRow("case") << u"STREAM Key"_qs << u"stream key"_qs;
    QTest::newRow("compatibility forms") << u"ﬁle ①"_qs << u"file 1"_qs;
    QTest::newRow("Vietnamese") << u"Tiếng Việt"_qs << u"tieng viet"_qs;
}

void TstHelpLibrary::folding()
{
    QFETCH(QString, text);
    QTEST(help::foldForSearch(text), "folded");
}

void TstHelpLibrary::searchScoring_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    // Table order: title-stream, body-both, café, tie-a, tie-b.
    QTest::newRow("title and body beat body only")
            << "stream key" << QStringList{u"title-stream"_qs, u"body-both"_qs};
    QTest::newRow("case and spacing ignored")
            << "  Stream   KEY " << QStringList{u"title-stream"_qs, u"body-both"_qs};
    QTest::newRow("accents ignored") << "cafe" << QStringList{u"cafe"_qs};
    QTest::newRow("accented query") << "CAFÉ" << QStringList{u"cafe"_qs};
    QTest::newRow("inside words") << "set" << QStringList{u"tie-a"_qs, u"tie-b"_qs};
    QTest::newRow("ties keep table order") << "tie" << QStringList{u"tie-a"_qs, u"tie-b"_qs};
    QTest::newRow("every term must match") << "stream zebra" << QStringList{};
    QTest::newRow("punctuation only") << "?!" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("punctuation splits terms") << "key,stream" << QStringList{u"title-stream"_qs,
                                                                             u"body-both"_qs};
    QTest::newRow("keywords outweigh summary")
            << "rehearse" << QStringList{u"tie-b"_qs, u"tie-a"_qs};
    QTest::newRow("mac block not searched") << "hidden" << QStringList{};
}

void TstHelpLibrary::searchScoring()
{
    QFETCH(QString, query);
    HelpRoot root;
    root.write(QStringLiteral("en/_toc.json"),
               R"({"groups":[{"title":"G","pages":["title-stream","body-both","cafe"]},
                             {"title":"H","pages":["tie-a","tie-b"]}]})");
    root.write(QStringLiteral("en/title-stream.md"),
               page(u"title-stream"_qs, u"Stream basics"_qs, u"Hold the key.\n::: mac\nhidden\n:::"_qs));
    root.write(QStringLiteral("en/body-both.md"),
               page(u"body-both"_qs, u"Other"_qs, u"The stream key lives here."_qs));
    root.write(QStringLiteral("en/cafe.md"), page(u"cafe"_qs, u"Café"_qs));
    root.write(QStringLiteral("en/tie-a.md"),
               page(u"tie-a"_qs, u"Tie settings"_qs, QString(), u"summary: rehearse first\n"_qs));
    root.write(QStringLiteral("en/tie-b.md"),
               page(u"tie-b"_qs, u"Tie setup"_qs, QString(), u"keywords: x, rehearse\n"_qs));
    const HelpLibrary library = loadHelpLibrary(root.path(), QStringLiteral("en"), true);
    QCOMPARE(library.pages.size(), 5);
    QTEST(ids(library.search(query)), "expected");
}

void TstHelpLibrary::builtInHelpIsComplete()
{
    const HelpLibrary library = loadBuiltInHelp(QStringLiteral("en"));
    QCOMPARE(library.groups.size(), 13);
    QCOMPARE(library.pages.size(), 47);
    QCOMPARE(library.pagesInTocOrder().first().id, u"welcome"_qs);
    // Pages that dialogs of the program open through their "?" buttons.
    for (const char *id :
         {"stream-panel", "room-zones", "themes", "looks", "venues", "screen-setup", "tools",
          "planning-center", "detection-overview", "remote-pair", "ask-qiv", "bible-translations",
          "keyboard-shortcuts"})
        QVERIFY2(library.page(QLatin1String(id)), id);

    static const QRegularExpression link(QStringLiteral("\\]\\(([^)]*)\\)"));
    for (const HelpPage &p : library.pagesInTocOrder()) {
        QCOMPARE(p.language, u"en"_qs);
        QVERIFY2(!p.summary.isEmpty(), qPrintable(p.id));
        QVERIFY2(!p.body.contains(u"<"_qs), qPrintable(p.id + u": no HTML"_qs));
        QVERIFY2(!p.body.contains(u"!["_qs), qPrintable(p.id + u": no pictures"_qs));
        for (const QString &related : p.related)
            QVERIFY2(library.page(related), qPrintable(p.id + u" relates to "_qs + related));
        for (auto it = link.globalMatch(p.body); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(target.startsWith(u"help:"_qs) || target.startsWith(u"https:"_qs),
                     qPrintable(p.id + u": "_qs + target));
            if (target.startsWith(u"help:"_qs))
                QVERIFY2(library.page(target.mid(5)), qPrintable(p.id + u" links to "_qs + target));
        }
    }
    QVERIFY(!library.search(u"stream key"_qs).isEmpty());
}

QTEST_GUILESS_MAIN(TstHelpLibrary)
#include "tst_helplibrary.moc"
