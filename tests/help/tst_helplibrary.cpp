/*
 * Checks how help pages are read, merged across languages, searched and linked. Most tests write a
 * small tree of Markdown pages and a JSON table into a temporary folder, load it with
 * loadHelpLibrary and look at the resulting groups, pages and search hits; others call the parsing
 * and folding functions directly or read the built-in help under ":/help". The files have to be on
 * disk before the load, and a test that changes one loads a new library afterwards. The English
 * table decides which pages there are and in what order, and a translation replaces pages one by
 * one. Each page carries the language it was really read in, which is how the tests notice a
 * fallback to English.
 */
#include "help/helplibrary.h"
#include "platform/uilanguage.h"
#include "support/filetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using namespace qiv::test;

namespace {

// The extra text goes in before the closing fence, so it has to end with its own line break, as in
// "summary: rehearse first\n"; without it the fence would be glued to that line and the front
// matter would never close.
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
    // Deletes the whole tree when the HelpRoot goes out of scope.
    QTemporaryDir dir;

    QString path() const { return dir.path(); }
    // Writing a path a second time replaces the file, which tests use to swap the table or spoil a
    // page. A failed check returns from this helper only, not from the test that called it.
    void write(const QString &file, const QByteArray &content)
    {
        QVERIFY(writeTreeFile(dir.path() + u'/' + file, content));
    }

    // Each page stands for one case: "welcome" exists in both languages, "broken" is valid only in
    // English, "stream-panel" is missing in German, and "gone" is listed in the table but valid
    // nowhere. There is no German table, so group titles stay English unless a test adds one.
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

// Keeps the order of the pages, so for search results it checks the ranking too.
QStringList ids(const QList<HelpPage> &pages)
{
    QStringList out;
    for (const HelpPage &p : pages)
        out << p.id;
    return out;
}

// A file that cannot be opened and an empty one both give an empty array, so callers check for
// emptiness.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The language folders of the built-in help, "en" first.
QStringList builtInLanguages()
{
    QStringList codes;
    for (const QString &code : QDir(QStringLiteral(":/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A folder counts as a language only if it has a table of its own.
        if (QFileInfo::exists(QStringLiteral(":/help/") + code + QStringLiteral("/_toc.json")))
            codes << code;
    }
    // Taking "en" out and putting it in front leaves it in the list exactly once, whatever order
    // the folders were listed in.
    codes.removeAll(QStringLiteral("en"));
    codes.prepend(QStringLiteral("en"));
    return codes;
}

// Writes the built-in English help into root/en and a stand-in translation of every page
// into root/<language>: titles and group titles marked with the code, the first page with a
// byte-order mark as some editors write it.
void writeFixtureTranslation(const QString &root, const QString &language)
{
    const QString english = QStringLiteral(":/help/en/");
    QByteArray toc = resourceBytes(english + QStringLiteral("_toc.json"));
    QVERIFY(writeTreeFile(root + QStringLiteral("/en/_toc.json"), toc));
    // Matches the table's exact spelling, with one space after the colon. For "yo" the title
    // "Streaming" becomes "[yo] Streaming". If the table were written without that space nothing
    // would be marked, and the title check in everyLanguageShowsItsOwnPages would fail.
    toc.replace("\"title\": \"", QByteArray("\"title\": \"[" + language.toUtf8() + "] "));
    QVERIFY(writeTreeFile(root + u'/' + language + QStringLiteral("/_toc.json"), toc));
    bool first = true;
    // Only titles were changed above, so the ids read from the marked table are still those of the
    // English pages.
    for (const HelpTocGroup &group : parseHelpToc(toc)) {
        for (const QString &id : group.pages) {
            QByteArray text = resourceBytes(english + id + QStringLiteral(".md"));
            // Leaves this helper but not the test, so the caller has to ask whether the test has
            // failed.
            QVERIFY2(!text.isEmpty(), qPrintable(id));
            QVERIFY(writeTreeFile(root + QStringLiteral("/en/") + id + QStringLiteral(".md"), text));
            // The leading line break ties the match to the start of a line, so "title: " in the
            // middle of a sentence is left alone.
            text.replace("\ntitle: ", QByteArray("\ntitle: [" + language.toUtf8() + "] "));
            // The mark stands in front of the opening fence. If the parser did not skip it, this
            // page would count as invalid, fall back to English and fail the language check; the
            // other pages cover the case without a mark.
            if (first)
                text.prepend("\xEF\xBB\xBF");
            first = false;
            QVERIFY(writeTreeFile(root + u'/' + language + u'/' + id + QStringLiteral(".md"), text));
        }
    }
}

// Three small pages per language, as that language's help would word them.
struct LanguagePages
{
    const char *language;
    // The position gives the file name: the first text is written as a.md, the second as b.md and
    // the third as c.md, so the ids inside have to follow the same order.
    const char *pages[3];
};

// The wording is chosen for searchInTheLanguage_data: accents, capitals, full-width letters,
// emphasis, a link, Arabic vowel marks and a tatweel each serve some row there. Changing a word,
// or moving it between title, summary, keywords and body, can change the expected hits or their
// order.
const LanguagePages kLanguagePages[] = {
        {"es",
         {"---\nid: a\ntitle: Añadir una canción\nsummary: Escriba la letra.\n---\nPegue la letra.",
          "---\nid: b\ntitle: Mostrar un versículo\nkeywords: biblia, pasaje\n---\nEscriba la cita.",
          "---\nid: c\ntitle: Transmisión\n---\nLa clave de transmisión es privada."}},
        {"de",
         {"---\nid: a\ntitle: Bildschirmeinstellungen\n---\nWählen Sie den Beamer.",
          "---\nid: b\ntitle: Ton\n---\nDie Lautstärke des Videos.",
          "---\nid: c\ntitle: Fenster\n---\nKlicken Sie auf **Schließen**."}},
        {"ru",
         {"---\nid: a\ntitle: Добавить песню\n---\nВставьте текст ПЕСНИ.",
          "---\nid: b\ntitle: Мой план\n---\nПлан сохраняется сам, ещё до службы.",
          "---\nid: c\ntitle: Мои песни\n---\nБиблиотека."}},
        {"ja",
         {"---\nid: a\ntitle: 歌詞を表示する\nsummary: 画面に歌詞を出します。\n---\n"
          "メニューの**ファイル**を開き、歌詞を貼り付けます。",
          "---\nid: b\ntitle: ＮＤＩの設定\nkeywords: 配信, NDI\n---\n[画面設定](help:c)を開きます。",
          "---\nid: c\ntitle: カイトの画面\n---\n画面の設定。"}},
        {"zh-Hans",
         {"---\nid: a\ntitle: 显示歌词\nsummary: 在屏幕上显示歌词。\n---\n打开**文件 › 新建歌曲…**。",
          "---\nid: b\ntitle: 经文\nkeywords: 圣经, 经节\n---\n输入经文出处，按回车键。",
          "---\nid: c\ntitle: 直播\n---\n在 NDI 设置中选择屏幕。"}},
        {"ar",
         {"---\nid: a\ntitle: إضافة ترنيمة\nsummary: التَّرْنِيمَة في المكتبة.\n---\nالصق الكلمات.",
          "---\nid: b\ntitle: البث\n---\nشغّل \u200eNDI\u200e على الشاشة، وافتح الإعدادات.",
          "---\nid: c\ntitle: عرض آية\n---\nاكتب المرجع عـلى الشاشة."}},
};

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row; the
// other slots run once.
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
    void everyLanguageShowsItsOwnPages_data();
    void everyLanguageShowsItsOwnPages();
    void searchInTheLanguage_data();
    void searchInTheLanguage();
    void linksStayInTheLanguage_data();
    void linksStayInTheLanguage();
};

void TstHelpLibrary::pageFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");

    // Covers several rules at once: "Title :" counts as title, since names ignore case and outer
    // spaces; a line without a colon is skipped; the second summary replaces the first; and its
    // value is split at the first colon only, so "Step 2: \"quoted\"" stays whole with its quotes.
    // Blank lines around the body go, those inside it stay.
    const QString full = QStringLiteral("---\nid: a\nTitle :  Getting started \nsummary: Step 1: "
                                        "open it\nnot a field\nsummary: Step 2: \"quoted\"\n---\n"
                                        "\n## Heading\n\nText.\n\n");
    QTest::newRow("fields") << full << true << "Getting started" << "Step 2: \"quoted\""
                            << "## Heading\n\nText.";
    // The expected body still has plain line feeds, so the line endings are converted and not
    // merely tolerated.
    QString crlf = full;
    crlf.replace(u"\n"_qs, u"\r\n"_qs);
    QTest::newRow("crlf") << crlf << true << "Getting started" << "Step 2: \"quoted\""
                          << "## Heading\n\nText.";
    QTest::newRow("empty body") << "---\nid: a\ntitle: T\n---\n" << true << "T" << "" << "";
    QTest::newRow("fence with spaces") << "  ---  \nid: a\ntitle: T\n --- \nB" << true << "T"
                                       << "" << "B";
    // The later fences do not help: the first line has to be one.
    QTest::newRow("no opening fence") << "id: a\n---\ntitle: T\n---\n" << false << "" << ""
                                      << "";
    QTest::newRow("no closing fence") << "---\nid: a\ntitle: T\n" << false << "" << "" << "";
    // A field that is there but empty counts as missing, and without an id or a title the page is
    // invalid.
    QTest::newRow("empty id") << "---\nid:\ntitle: T\n---\n" << false << "" << "" << "";
    QTest::newRow("no title") << "---\nid: a\n---\n" << false << "" << "" << "";
}

void TstHelpLibrary::pageFiles()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<HelpPage> parsed = parseHelpPage(text, QStringLiteral("de"), true);
    QCOMPARE(parsed.has_value(), valid);
    // An invalid page gives an empty optional, which must not be dereferenced; the blank texts in
    // those rows are never compared.
    if (!valid)
        return;
    QTEST(parsed->title, "title");
    QTEST(parsed->summary, "summary");
    QTEST(parsed->body, "body");
    QCOMPARE(parsed->id, u"a"_qs);
    // The text itself names no language, so this has to be the one passed in.
    QCOMPARE(parsed->language, u"de"_qs);
}

void TstHelpLibrary::platformBlocks_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("kept");

    // The fences vanish together with the block and leave no blank line: seven lines shrink to "a"
    // and "b".
    QTest::newRow("mac dropped") << "a\n::: mac\nm1\nm2\n:::\nb" << true << "a\nb";
    QTest::newRow("windows kept") << "a\n::: windows\nw1\nw2\n:::\nb" << true << "a\nw1\nw2\nb";
    QTest::newRow("mac on mac") << "a\n::: mac\nm1\n:::\nb" << false << "a\nm1\nb";
    QTest::newRow("capitals, no space") << ":::Windows\nw\n:::" << true << "w";
    // A block for a platform other than the one asked for is dropped, even if its name is neither
    // windows nor mac.
    QTest::newRow("other platform") << "::: linux\nl\n:::\nx" << true << "x";
    // An open block runs to the end of the text, across blank lines, so a forgotten closing fence
    // hides everything behind it.
    QTest::newRow("never closed") << "a\n::: mac\nm1\n\nm2" << true << "a";
    // Blocks do not nest: the mac fence ends the windows block. What remains is "w" and the empty
    // piece after the last line break, which join to "w\n".
    QTest::newRow("fence starts next block") << "::: windows\nw\n::: mac\nm\n:::\n" << true
                                             << "w\n";
    // The fences may be indented, but the lines inside keep their leading spaces, because Markdown
    // reads list nesting from them.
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
    // "a, , b ," splits into four pieces; after trimming, the two empty ones are dropped and "a"
    // and "b" remain. A missing field gives the same empty list as an empty one.
    const QMap<QString, QString> fields{{u"related"_qs, u"a, , b ,"_qs}, {u"empty"_qs, u""_qs}};
    QCOMPARE(frontMatterList(fields, u"related"_qs), QStringList({u"a"_qs, u"b"_qs}));
    QVERIFY(frontMatterList(fields, u"empty"_qs).isEmpty());
    QVERIFY(frontMatterList(fields, u"missing"_qs).isEmpty());
}

void TstHelpLibrary::tocParsing()
{
    const QList<HelpTocGroup> toc =
            parseHelpToc(R"({"groups":[{"title":"A","pages":["x",3,"y"]},7]})");
    // Entries of the wrong type keep their place instead of being skipped: the number 7 becomes a
    // group without title or pages, and the 3 inside the first group an empty id.
    QCOMPARE(toc.size(), 2);
    QCOMPARE(toc.at(0).pages, QStringList({u"x"_qs, QString(), u"y"_qs}));
    QVERIFY(toc.at(1).title.isEmpty());
    QVERIFY(toc.at(1).pages.isEmpty());
    QVERIFY(parseHelpToc("{not json").isEmpty());
    // Valid JSON in which "groups" is not an array gives no groups, just like broken JSON.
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
    // The table also lists "gone" here, but it has no front matter in English and no German file.
    QCOMPARE(german.groups.at(1).pages, QStringList({u"stream-panel"_qs}));
    QCOMPARE(german.pages.size(), 3);
    QVERIFY(!german.page(u"gone"_qs));
    QCOMPARE(german.page(u"welcome"_qs)->title, u"Willkommen"_qs);
    QCOMPARE(german.page(u"welcome"_qs)->language, u"de"_qs);
    // The German file exists but never closes its front matter, so the fallback depends on whether
    // the page parses, not on whether the file is there. The language field of the page tells
    // where it came from.
    QCOMPARE(german.page(u"broken"_qs)->title, u"Broken in German"_qs);
    QCOMPARE(german.page(u"broken"_qs)->language, u"en"_qs);
    QCOMPARE(german.page(u"stream-panel"_qs)->language, u"en"_qs);

    // A language without a folder shows every page in English.
    const HelpLibrary yoruba = loadHelpLibrary(root.path(), QStringLiteral("yo"), true);
    // The same three pages as in German, so a missing folder costs no page.
    QCOMPARE(yoruba.pages.size(), 3);
    for (const HelpPage &p : yoruba.pagesInTocOrder())
        QCOMPARE(p.language, u"en"_qs);

    // A group whose pages all fail stays, empty.
    root.write(QStringLiteral("en/stream-panel.md"), "---\nid: stream-panel\n---\n");
    // The rewritten page has an id but no title and no longer parses, and "gone" never did, so the
    // second group is left with nothing.
    const HelpLibrary english = loadHelpLibrary(root.path(), QStringLiteral("en"), true);
    QCOMPARE(english.groups.size(), 2);
    QVERIFY(english.groups.at(1).pages.isEmpty());
    QCOMPARE(ids(english.pagesInTocOrder()), QStringList({u"welcome"_qs, u"broken"_qs}));
}

// Translated titles are used only if the German table has the same ids in the same groups and the
// same order as the English one; otherwise the whole table is ignored.
void TstHelpLibrary::groupTitles_data()
{
    QTest::addColumn<QByteArray>("germanToc");
    QTest::addColumn<QStringList>("titles");

    // The tables match although "gone" is dropped from the library later, so the comparison uses
    // the English table as written. The empty second title falls back to English by itself while
    // the first one is kept.
    QTest::newRow("same structure")
            << QByteArray(R"({"groups":[{"title":"Erste Schritte","pages":["welcome","broken"]},
                                       {"title":"","pages":["stream-panel","gone"]}]})")
            << QStringList{u"Erste Schritte"_qs, u"Streaming"_qs};
    // One id too many in the second group also costs the first group its German title.
    QTest::newRow("one more id")
            << QByteArray(R"({"groups":[{"title":"Erste Schritte","pages":["welcome","broken"]},
                              {"title":"Stream","pages":["stream-panel","gone","extra"]}]})")
            << QStringList{u"Getting started"_qs, u"Streaming"_qs};
    // The ids are the same, but their order within the group counts too.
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
    // The library still reports the language asked for; it merely has no groups, no pages and no
    // hits, and looking up a page gives null.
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
    // The ligature becomes two letters and the circled digit a plain one, so folded text can
    // differ in length from its source.
    QTest::newRow("compatibility forms") << u"ﬁle ①"_qs << u"file 1"_qs;
    QTest::newRow("Vietnamese") << u"Tiếng Việt"_qs << u"tieng viet"_qs;
    // Both the small and the capital sharp s turn into "ss", so either spelling finds the other.
    QTest::newRow("German sharp s") << u"Schließen STRAẞE"_qs << u"schliessen strasse"_qs;
    // Both ё and й split into a base letter and a mark under Unicode decomposition. The mark of ё
    // goes and that of й stays, so removing all marks blindly would fail here.
    QTest::newRow("Russian yo, short i kept") << u"Ёлка Мой"_qs << u"елка мой"_qs;
    QTest::newRow("Ukrainian yi kept") << u"Їжа"_qs << u"їжа"_qs;
    // Half-width kana with a separate voicing mark become full-width voiced kana. The mark is kept
    // because it makes a different sound: ガ is not カ.
    QTest::newRow("kana voicing kept") << u"ガイド ﾃﾞｰﾀ"_qs << u"ガイド データ"_qs;
    // Decomposition breaks Hangul syllables into single letters; the result has to be whole
    // syllables again.
    QTest::newRow("Hangul whole") << u"노래 가사"_qs << u"노래 가사"_qs;
    // Besides dropping the marks, the tatweel and the direction mark, the expected text ends in ي
    // where the input has ى, so these two letters are made equal.
    QTest::newRow("Arabic marks, tatweel, direction marks")
            << u"\u200Fالتَّرْنِيمَة عـلى"_qs << u"الترنيمة علي"_qs;
    // A soft hyphen is usually invisible, so left in place it would split the word for the search
    // without a reader seeing why.
    QTest::newRow("soft hyphen") << u"Bild\u00ADschirm"_qs << u"bildschirm"_qs;
}

void TstHelpLibrary::folding()
{
    QFETCH(QString, text);
    QTEST(help::foldForSearch(text), "folded");
}

// Ranks hits by the field they are found in. For "stream key" the first page has one term in its
// title and the other in its body, and still beats the page that has both in its body.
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
    // The query is only the beginning of "settings" and "setup", so a term need not be a whole
    // word.
    QTest::newRow("inside words") << "set" << QStringList{u"tie-a"_qs, u"tie-b"_qs};
    QTest::newRow("ties keep table order") << "tie" << QStringList{u"tie-a"_qs, u"tie-b"_qs};
    // "stream" alone would find two pages, but "zebra" stands on none.
    QTest::newRow("every term must match") << "stream zebra" << QStringList{};
    // Once the punctuation is gone no term is left, and a query without terms finds nothing rather
    // than everything.
    QTest::newRow("punctuation only") << "?!" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    // The comma separates words as a space does, and swapping the terms does not change the
    // ranking.
    QTest::newRow("punctuation splits terms") << "key,stream" << QStringList{u"title-stream"_qs,
                                                                             u"body-both"_qs};
    // The word is in the keywords of tie-b and the summary of tie-a. As tie-b comes later in the
    // table, only its higher score can put it first.
    QTest::newRow("keywords outweigh summary")
            << "rehearse" << QStringList{u"tie-b"_qs, u"tie-a"_qs};
    // The word stands only in a mac block, which is gone from the page before the search sees it.
    QTest::newRow("mac block not searched") << "hidden" << QStringList{};
}

void TstHelpLibrary::searchScoring()
{
    QFETCH(QString, query);
    HelpRoot root;
    // Replaces the table of HelpRoot. Its older pages are still on disk but no longer listed, and
    // the count of five below shows that unlisted files are not loaded.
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
    // Fixed numbers: adding or removing a group or page of the built-in help means changing these
    // two as well.
    QCOMPARE(library.groups.size(), 13);
    QCOMPARE(library.pages.size(), 47);
    QCOMPARE(library.pagesInTocOrder().first().id, u"welcome"_qs);
    // Pages that dialogs of the program open through their "?" buttons.
    for (const char *id :
         {"stream-panel", "room-zones", "themes", "looks", "venues", "screen-setup", "tools",
          "planning-center", "detection-overview", "remote-pair", "ask-qiv", "bible-translations",
          "keyboard-shortcuts"})
        QVERIFY2(library.page(QLatin1String(id)), id);

    // Captures what stands between "](" and the next closing parenthesis, which is the target of a
    // Markdown link.
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)]*)\\)"));
    for (const HelpPage &p : library.pagesInTocOrder()) {
        QCOMPARE(p.language, u"en"_qs);
        QVERIFY2(!p.summary.isEmpty(), qPrintable(p.id));
        // This looks for the bare character, so even a plain less-than sign in the text of a page
        // fails.
        QVERIFY2(!p.body.contains(u"<"_qs), qPrintable(p.id + u": no HTML"_qs));
        QVERIFY2(!p.body.contains(u"!["_qs), qPrintable(p.id + u": no pictures"_qs));
        for (const QString &related : p.related)
            QVERIFY2(library.page(related), qPrintable(p.id + u" relates to "_qs + related));
        for (auto it = link.globalMatch(p.body); it.hasNext();) {
            const QString target = it.next().captured(1);
            // Leaves only two kinds of target, so a relative path or a plain http link fails.
            QVERIFY2(target.startsWith(u"help:"_qs) || target.startsWith(u"https:"_qs),
                     qPrintable(p.id + u": "_qs + target));
            // Skips the five characters of the prefix: "help:themes" asks for the page "themes".
            if (target.startsWith(u"help:"_qs))
                QVERIFY2(library.page(target.mid(5)), qPrintable(p.id + u" links to "_qs + target));
        }
    }
    QVERIFY(!library.search(u"stream key"_qs).isEmpty());
}

// Gives one row for every supported language but English, which is what the others are measured
// against. The tag shows whether the real folder or a written one was tried.
void TstHelpLibrary::everyLanguageShowsItsOwnPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("builtIn");
    const QStringList present = builtInLanguages();
    for (const UiLanguage &entry : supportedUiLanguages()) {
        if (entry.code == QLatin1String("en"))
            continue;
        const bool builtIn = present.contains(entry.code);
        QTest::newRow(qPrintable(entry.code + (builtIn ? u" built in"_qs : u" fixture"_qs)))
                << entry.code << builtIn;
    }
}

// A language with its folder shows every page in that language, none in English; a language
// whose folder has not arrived yet is tried on a stand-in folder of the same shape.
void TstHelpLibrary::everyLanguageShowsItsOwnPages()
{
    QFETCH(QString, language);
    QFETCH(bool, builtIn);
    QTemporaryDir dir;
    QString root = QStringLiteral(":/help");
    if (!builtIn) {
        root = dir.path();
        writeFixtureTranslation(root, language);
        // A failed check inside the helper ends only the helper; without this the test would go on
        // with a half-written folder.
        if (QTest::currentTestFailed())
            return;
    }
    // Loaded from the same root as the translation, so the sizes and ids compared below belong to
    // the same set of pages.
    const HelpLibrary english = loadHelpLibrary(root, QStringLiteral("en"), true);
    const HelpLibrary library = loadHelpLibrary(root, language, true);
    QCOMPARE(library.language, language);
    QCOMPARE(library.pages.size(), english.pages.size());
    QCOMPARE(library.groups.size(), english.groups.size());
    for (qsizetype i = 0; i < english.groups.size(); ++i) {
        // Group by group the ids have to be the same and in the same order; a page missing from
        // the translated library would show here.
        QCOMPARE(library.groups.at(i).pages, english.groups.at(i).pages);
        QVERIFY(!library.groups.at(i).title.isEmpty());
        if (!builtIn)
            QCOMPARE(library.groups.at(i).title,
                     u'[' + language + u"] "_qs + english.groups.at(i).title);
    }
    // The counts above also hold when pages are shown in English, so only this check notices an
    // untranslated or invalid page.
    for (const HelpPage &p : library.pagesInTocOrder())
        QVERIFY2(p.language == language, qPrintable(p.id + u" fell back to English"_qs));
}

// Expected lists are in ranking order. Each row aims at one folding or matching rule and relies on
// the texts in kLanguagePages.
void TstHelpLibrary::searchInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, const char *language, const QString &query,
                        const QStringList &expected) {
        QTest::newRow(name) << QString::fromLatin1(language) << query << expected;
    };
    row("es accents folded", "es", u"cancion"_qs, {u"a"_qs});
    row("es accented capitals", "es", u"CANCIÓN"_qs, {u"a"_qs});
    row("es keyword and body", "es", u"transmision clave"_qs, {u"c"_qs});
    row("de compound by its start", "de", u"bildschirm"_qs, {u"a"_qs});
    // An umlaut folds to its bare vowel, so "a" finds "ä".
    row("de umlaut folded", "de", u"Lautstarke"_qs, {u"b"_qs});
    row("de sharp s as ss", "de", u"schliessen"_qs, {u"c"_qs});
    row("ru case", "ru", u"ПЕСНЮ"_qs, {u"a"_qs});
    // Page c has the word in its title and page a only in its body, in capitals, so c comes first
    // although a leads the table.
    row("ru body in capitals", "ru", u"песни"_qs, {u"c"_qs, u"a"_qs});
    row("ru yo as e", "ru", u"еще"_qs, {u"b"_qs});
    // Page b is titled "Мой план". It would be a hit too if й were folded to и.
    row("ru short i is its own letter", "ru", u"мои"_qs, {u"c"_qs});
    row("ja run of a title", "ja", u"歌詞を表"_qs, {u"a"_qs});
    // In the page the word stands between emphasis marks, which have to be gone before the run can
    // match across them.
    row("ja run of the body across emphasis", "ja", u"ファイルを開き"_qs, {u"a"_qs});
    // In the source the link's target stands between these characters, so the search has to work
    // on the text as shown.
    row("ja run of a link's text", "ja", u"画面設定を開"_qs, {u"b"_qs});
    row("ja full-width letters", "ja", u"NDI"_qs, {u"b"_qs});
    row("ja letters against kana", "ja", u"NDIの設定"_qs, {u"b"_qs});
    // Page c has カイト in its title, which would match if folding dropped the voicing marks.
    row("ja voicing marks count", "ja", u"ガイド"_qs, {});
    // The word is in the title of c, the summary of a and the body of b, which gives the order
    // title, summary, body.
    row("ja two characters", "ja", u"画面"_qs, {u"c"_qs, u"a"_qs, u"b"_qs});
    row("zh-Hans run of a title", "zh-Hans", u"歌词"_qs, {u"a"_qs});
    row("zh-Hans run of the body", "zh-Hans", u"按回车"_qs, {u"b"_qs});
    row("zh-Hans run of a keyword", "zh-Hans", u"圣经"_qs, {u"b"_qs});
    // The page has a space between "NDI" and the characters and the query has none, so the change
    // of script must not require both to be written alike.
    row("zh-Hans letters against characters", "zh-Hans", u"NDI设置"_qs, {u"c"_qs});
    // Page a contains the first two characters, but part of a run is no hit.
    row("zh-Hans no such run", "zh-Hans", u"歌曲库"_qs, {});
    // The word with its article stands only in the summary of page a and carries vowel marks
    // there, so the hit depends on removing them.
    row("ar without marks", "ar", u"الترنيمة"_qs, {u"a"_qs});
    row("ar alef with hamza", "ar", u"اضافة"_qs, {u"a"_qs});
    // Page c has the two Arabic words as well but no "NDI", so it is left out.
    row("ar Latin word between direction marks", "ar", u"NDI على الشاشة"_qs, {u"b"_qs});
    row("ar query with a direction mark", "ar", u"\u200Fعلى الشاشة"_qs, {u"b"_qs, u"c"_qs});
    // Page b writes the first word with ى and page c also stretches it with a tatweel. Both match
    // in the body alone, so they keep the table order.
    row("ar tatweel and alef maksura", "ar", u"علي الشاشة"_qs, {u"b"_qs, u"c"_qs});
}

void TstHelpLibrary::searchInTheLanguage()
{
    QFETCH(QString, language);
    HelpRoot root;
    root.write(QStringLiteral("en/_toc.json"), R"({"groups":[{"title":"G","pages":["a","b","c"]}]})");
    // Gives every id an English page, so a translated page that did not parse would show up in
    // English and be caught by the language check below.
    for (const char *id : {"a", "b", "c"})
        root.write(QStringLiteral("en/%1.md").arg(QLatin1String(id)),
                   page(QLatin1String(id), u"English "_qs + QLatin1String(id)));
    // Writes the three pages of the language under test. A language without an entry here would
    // get no files, fall back to English and fail.
    for (const LanguagePages &pages : kLanguagePages) {
        if (language != QLatin1String(pages.language))
            continue;
        for (int i = 0; i < 3; ++i)
            root.write(language + QStringLiteral("/%1.md").arg(QChar(u'a' + i)),
                       QByteArray(pages.pages[i]));
    }
    const HelpLibrary library = loadHelpLibrary(root.path(), language, true);
    for (const HelpPage &p : library.pagesInTocOrder())
        QCOMPARE(p.language, language);
    QFETCH(QString, query);
    QTEST(ids(library.search(query)), "expected");
}

// Takes the languages from the folders that are really there, so a new translation is tested
// without a change here.
void TstHelpLibrary::linksStayInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : builtInLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

// Every "help:" link and every related page of every built-in language leads to a page of
// that same language.
void TstHelpLibrary::linksStayInTheLanguage()
{
    QFETCH(QString, language);
    const HelpLibrary library = loadBuiltInHelp(language);
    // With an empty library the loops below would check nothing and the test would pass.
    QVERIFY(!library.pages.isEmpty());
    // The prefix stands outside the capture, so the captured text is the id itself.
    static const QRegularExpression link(QStringLiteral("\\]\\(help:([^)]*)\\)"));
    for (const HelpPage &p : library.pagesInTocOrder()) {
        QStringList targets = p.related;
        for (auto it = link.globalMatch(p.body); it.hasNext();)
            targets << it.next().captured(1);
        // The const view keeps the range loop from detaching the shared list and copying it.
        for (const QString &target : std::as_const(targets)) {
            const HelpPage *to = library.page(target);
            // Has to come before the next check, which dereferences the pointer; an unknown id
            // gives null.
            QVERIFY2(to, qPrintable(p.id + u" leads to the unknown page "_qs + target));
            // The page may exist and still be the English one standing in, which would take the
            // reader out of their language.
            QVERIFY2(to->language == language,
                     qPrintable(p.id + u" leads to "_qs + target + u", shown in English"_qs));
        }
    }
}

QTEST_GUILESS_MAIN(TstHelpLibrary)
#include "tst_helplibrary.moc"
