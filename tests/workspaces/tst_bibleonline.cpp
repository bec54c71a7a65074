/*
 * Runs a BibleWorkspace and a ScriptureStudyDialog against a local HTTP server that plays the
 * Bible gateway, and checks what they show, request, store and send live. Before each test, init()
 * writes two installed translations, routes the gateway's list and passage paths and seeds the
 * settings; makeWorkspace() then builds the workspace under test. The installed files and the
 * gateway give different verse counts and wording, so a tile count or a verse text tells where a
 * chapter came from. Helpers read labels back from the widgets, and passageRequests() shows
 * whether text was fetched or reused.
 */
#include "workspaces/bibleworkspace.h"

#include "bible/biblecache.h"
#include "bible/canonicalbooks.h"
#include "cloud/gatewayclient.h"
#include "support/biblefolders.h"
#include "support/enginefixture.h"
#include "support/fakehttpserver.h"
#include "engine/revozoruvengine.h"
#include "workspaces/scripturestudydialog.h"
#include "workspaces/translationlistpopup.h"
#include "workspaces/versetile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// The id is what passage requests must carry, while the tests address the same Bible by its
// abbreviation in lower case: "niv-remote" on the wire is "niv" in the workspace, settings and
// cache.
const QByteArray kTwoBibles = R"({"data":[
  {"id":"niv-remote","abbreviation":"NIV","name":"New International Version",
   "copyright":"Biblica, Inc.","language":{"id":"eng"}},
  {"id":"nvi-remote","abbreviation":"NVI","name":"Nueva Versión Internacional",
   "copyright":"Biblica","language":{"id":"spa"}}]})";

// Three chapters of John 3 verses each; "alt" lacks John 3:2.
void writeTranslation(const QString &folder, const QString &id, bool lacksVerse)
{
    // Books and chapters are stored by position alone, with no names in the file, so the order of
    // canonicalBooks() is what ties a text to its book.
    QJsonArray books;
    for (const CanonicalBook &book : canonicalBooks()) {
        QJsonArray chapters;
        for (int c = 1; c <= book.chapters; ++c) {
            QStringList verses;
            // Each verse spells out its own address, for example "gen John 1:2", so a wrong lookup
            // shows in the compared text. The verse left out is written as an empty string, not
            // skipped, so verse 3 keeps its index 2. It is left out of each chapter of John, not
            // just one.
            for (int v = 1; v <= 3; ++v)
                verses.append(lacksVerse && v == 2 && book.name == QLatin1String("John")
                                      ? QString()
                                      : QStringLiteral("%1 %2 %3:%4").arg(id, book.name).arg(c).arg(v));
            chapters.append(QJsonArray::fromStringList(verses));
        }
        books.append(QJsonObject{{"chapters", chapters}});
    }
    QFile file(QDir(folder).filePath(id + QStringLiteral(".json")));
    // QVERIFY returns from this helper only. A failed open is recorded as a test failure, but the
    // caller carries on with its next line.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(books).toJson(QJsonDocument::Compact));
}

// Builds a gateway reply of two verses marked [1] and [2]. The first holds markup, to see how it
// is shown; the second ends in the chapter number, so passage("nvi-remote", 2) gives verse 2 as
// "nvi-remote two 2" and proves which chapter was asked for.
QByteArray passage(const QString &id, int chapter)
{
    return QStringLiteral(R"({"data":{"content":"[1] %1 one <b>bold</b> [2] %1 two %2"}})")
            .arg(id)
            .arg(chapter)
            .toUtf8();
}

// Reads the rows of the popup list from top to bottom. Group headings and the "No matches" row are
// list items as well, so they are part of the expected texts, and a row that was merely hidden
// would be counted too.
QStringList listTexts(QMenu *menu)
{
    QStringList texts;
    QListWidget *list = menu->findChild<TranslationListPopup *>()->list();
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Returns one "code=text" entry per compare card, in child order. The workspace is not shown in
// these tests, so isVisible() would be false throughout; isVisibleTo() asks whether the label
// would show if the container did.
QStringList cardTexts(BibleWorkspace *w)
{
    QStringList texts;
    for (QLabel *label : w->compareContainer()->findChildren<QLabel *>()) {
        if (label->property("qivCompareCode").isValid() && label->isVisibleTo(w->compareContainer()))
            texts.append(label->property("qivCompareCode").toString() + u'=' + label->text());
    }
    return texts;
}

// Gives the text of the note on show in place of tiles, or an empty string when no such note is
// visible. Several labels may share the object name, so the first one not hidden wins.
QString gridNote(BibleWorkspace *w)
{
    for (const QLabel *note : w->findChildren<QLabel *>(QStringLiteral("BibleGridEmpty"))) {
        if (note->isVisibleTo(w))
            return note->text();
    }
    return QString();
}

} // namespace

class TstBibleOnline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void translationListGroupsFiltersAndSwitches();
    void rememberedOnlineTranslationFollowsDiscovery();
    void discoveryAnswersThatDoNotCount();
    void onlineChapterLoadsFailsAndRetries();
    void cachedChapterShowsWithoutRequest();
    void compareCardsAndGoLive();
    void detectionFetchesIntoTheWorkspaceLibrary();
    void studyFollowsReferencesAndGoesBack();
    void studyComparesAndFetchesOnce();
    void studyDisplaysVerses();

private:
    // Pass false to get the workspace back before the gateway's list has been waited for, as a
    // test of the waiting state needs. The test object keeps ownership; the pointer is good until
    // cleanup() or the next call.
    BibleWorkspace *makeWorkspace(bool waitForList = true);
    int passageRequests() const;

    // Declared in order of dependence. Members are destroyed in reverse, so the workspace would go
    // before the server, folders and engine even without cleanup().
    std::unique_ptr<EngineFixture> m_engine;
    std::unique_ptr<BibleFolders> m_folders;
    std::unique_ptr<FakeHttpServer> m_fake;
    std::unique_ptr<BibleWorkspace> m_workspace;
};

// Qt Test calls this before each test function, so no test sees the routes, settings or cues of
// another.
void TstBibleOnline::init()
{
    m_engine = std::make_unique<EngineFixture>();
    m_folders = std::make_unique<BibleFolders>();
    writeTranslation(m_folders->dataBibles(), QStringLiteral("gen"), false);
    writeTranslation(m_folders->dataBibles(), QStringLiteral("alt"), true);
    m_fake = std::make_unique<FakeHttpServer>();
    QVERIFY(m_fake->listen());
    m_fake->route("GET", "/v1/bible/list", FakeResponse::json(kTwoBibles));
    // Answers from the query itself. "bibleId=niv-remote&passageId=JHN.1" yields the id
    // "niv-remote" from the first parameter and chapter 1 from what follows "JHN."; a passage of
    // another book would give chapter 0. The handler therefore relies on bibleId coming first.
    m_fake->route("GET", "/v1/bible/passage", [](const RecordedRequest &request) {
        const QString query = QString::fromUtf8(request.query);
        const int chapter = query.section(QLatin1String("JHN."), 1).toInt();
        return FakeResponse::json(passage(query.section(u'&', 0, 0).section(u'=', 1), chapter));
    });
    // Settings are cleared and seeded before a workspace exists. A test that needs another
    // starting place overwrites these keys before it calls makeWorkspace(). The gateway origin
    // must point at the fake server, which is why it is already listening here.
    QSettings().clear();
    QSettings().setValue(QStringLiteral("app/gatewayOrigin"), m_fake->origin());
    QSettings().setValue(QStringLiteral("bible/place/translation"), QStringLiteral("gen"));
    QSettings().setValue(QStringLiteral("bible/place/book"), QStringLiteral("John"));
    QSettings().setValue(QStringLiteral("bible/place/chapter"), 1);
    QSettings().setValue(QStringLiteral("bible/place/verse"), 1);
}

// The workspace goes first because it was built on the engine and sends its requests to the fake
// server; both must outlive it.
void TstBibleOnline::cleanup()
{
    m_workspace.reset();
    m_fake.reset();
    m_folders.reset();
    m_engine.reset();
}

BibleWorkspace *TstBibleOnline::makeWorkspace(bool waitForList)
{
    m_workspace = std::make_unique<BibleWorkspace>(m_engine->engine());
    m_workspace->resize(1200, 800);
    // QTRY_VERIFY contains a plain return, which does not compile in a function that returns a
    // pointer, so it sits in a lambda returning void. After a timeout the failure is recorded and
    // the caller still gets the workspace.
    if (waitForList)
        [&] { QTRY_VERIFY(m_workspace->licensedListed()); }();
    return m_workspace.get();
}

// Counts passage requests since init(), leaving out those for the translation list. Tests compare
// the number before and after a step to prove that a fetch did or did not happen.
int TstBibleOnline::passageRequests() const
{
    int n = 0;
    for (const RecordedRequest &request : m_fake->requests())
        n += request.path == "/v1/bible/passage" ? 1 : 0;
    return n;
}

void TstBibleOnline::translationListGroupsFiltersAndSwitches()
{
    BibleWorkspace *w = makeWorkspace();
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("gen"));
    QMenu *menu = w->translationMenu();
    // The English Standard Version is expected although kTwoBibles does not hold it: the online
    // group is more than the gateway's list.
    QCOMPARE(listTexts(menu),
             (QStringList{"INSTALLED", "ALT", "GEN", "ONLINE", "English Standard Version",
                          "New International Version", "Nueva Versión Internacional"}));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("bibleDownloadTranslations"))->isEnabled());
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("bibleAboutTranslations"))->isEnabled());

    TranslationListPopup *popup = menu->findChild<TranslationListPopup *>();
    // The filter ignores case and matches inside the name: "VERSI" finds both "Version" and
    // "Versión". No installed name matches, so the INSTALLED heading has to go as well.
    popup->searchField()->setText(QStringLiteral("VERSI"));
    QCOMPARE(listTexts(menu), (QStringList{"ONLINE", "English Standard Version",
                                           "New International Version",
                                           "Nueva Versión Internacional"}));
    popup->searchField()->setText(QStringLiteral("zzz"));
    QCOMPARE(listTexts(menu), QStringList{"No matches"});
    // Return with no match must change nothing. Events are processed before the check because a
    // switch is carried out from the event loop and would otherwise go unnoticed.
    QTest::keyClick(popup->searchField(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("gen"));

    // Return takes the first match; the switch waits until the menu is done.
    popup->searchField()->setText(QStringLiteral("international"));
    // Only one name contains "international"; the Spanish one is spelled "Internacional". Right
    // after the key press the old translation must still be current.
    QTest::keyClick(popup->searchField(), Qt::Key_Return);
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("gen"));
    QTRY_COMPARE(w->bible().currentTranslation, QStringLiteral("niv"));
    QCOMPARE(w->translationPicker()->text(), QStringLiteral("New International Version"));
    // Two tiles mean the gateway's text is shown, since an installed chapter would give three.
    QTRY_COMPARE(w->tiles().size(), 2);
    // Text from the gateway is plain text, never markup.
    QStringList shown;
    for (const QLabel *label : w->tiles().first()->findChildren<QLabel *>())
        shown.append(label->text());
    // The angle brackets of the reply must reach the label as HTML entities; unescaped, they would
    // turn the word bold.
    QVERIFY2(shown.join(u'|').contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")),
             qPrintable(shown.join(u'|')));
    const RecordedRequest request = m_fake->lastRequest();
    QCOMPARE(request.query, QByteArray("bibleId=niv-remote&passageId=JHN.1"));

    // The new menu marks the new translation and shows its attribution.
    QMenu *after = w->translationMenu();
    // The menu is made anew after a switch, so the list and its items have to be looked up again
    // from the new one.
    QVERIFY(after != menu);
    QListWidget *list = after->findChild<TranslationListPopup *>()->list();
    const QList<QListWidgetItem *> niv = list->findItems(QStringLiteral("New International Version"),
                                                         Qt::MatchExactly);
    const QList<QListWidgetItem *> gen = list->findItems(QStringLiteral("GEN"), Qt::MatchExactly);
    QCOMPARE(niv.first()->data(Qt::UserRole).toString(), QStringLiteral("niv"));
    // The icon is the mark of the current translation, so its cache key must differ from that of a
    // row that is not current.
    QVERIFY(niv.first()->icon().cacheKey() != gen.first()->icon().cacheKey());
    bool attribution = false;
    for (QLabel *label : after->findChildren<QLabel *>())
        attribution = attribution || label->text() == QLatin1String("Biblica, Inc.");
    QVERIFY(attribution);
    QCOMPARE(QSettings().value("bible/place/translation").toString(), QStringLiteral("niv"));
}

// Covers a start where the saved translation is an online one the workspace cannot know until the
// gateway has answered. It has to be held as pending, then applied with its chapter once the list
// arrives.
void TstBibleOnline::rememberedOnlineTranslationFollowsDiscovery()
{
    QSettings().setValue(QStringLiteral("bible/place/translation"), QStringLiteral("nvi"));
    QSettings().setValue(QStringLiteral("bible/place/chapter"), 2);
    BibleWorkspace *w = makeWorkspace(false);
    QCOMPARE(w->pendingTranslation(), QStringLiteral("nvi"));
    QVERIFY(w->bible().currentTranslation != QLatin1String("nvi"));
    // Kept while it waits, so a restart before discovery does not lose it.
    QCOMPARE(QSettings().value("bible/place/translation").toString(), QStringLiteral("nvi"));
    QTRY_COMPARE(w->bible().currentTranslation, QStringLiteral("nvi"));
    QVERIFY(w->pendingTranslation().isEmpty());
    QCOMPARE(w->chapter(), 2);
    QTRY_COMPARE(w->tiles().size(), 2);
    // The closing 2 is the chapter number, so the remembered chapter was fetched and not chapter
    // 1.
    QCOMPARE(w->bible().verseText(QStringLiteral("John"), 2, 2), QStringLiteral("nvi-remote two 2"));
    // useTranslation takes only what the catalogue lists.
    QVERIFY(!w->useTranslation(QStringLiteral("nope")));
    // Ids are matched without regard to case, yet the current translation is kept in its
    // lower-case form.
    QVERIFY(w->useTranslation(QStringLiteral("GEN")));
    QCOMPARE(w->bible().currentTranslation, QStringLiteral("gen"));
}

void TstBibleOnline::discoveryAnswersThatDoNotCount()
{
    BibleWorkspace *w = makeWorkspace();
    QVERIFY(w->bible().onlineIds.contains(QStringLiteral("niv")));
    // A failed list keeps the Bibles listed before.
    m_fake->route("GET", "/v1/bible/list", FakeResponse::json("{not json", 200));
    const int generation = w->discoveryGeneration();
    // A change of the church key starts a new discovery, which raises the generation by one at
    // once, before a reply is in.
    Q_EMIT BibleChurchKey::instance()->changed();
    QCOMPARE(w->discoveryGeneration(), generation + 1);
    QVERIFY(w->discoveryRunning());
    QTRY_VERIFY(!w->discoveryRunning());
    QVERIFY(w->bible().onlineIds.contains(QStringLiteral("niv")));
    QVERIFY(w->licensedListed());

    // An answer to an older request is dropped, whatever it holds.
    licensedbibles::Discovery stale;
    // This answer lists the ESV alone, so accepting it would make "niv" vanish. That turns
    // acceptance or refusal into something the test can see.
    stale.listed = true;
    stale.translations = {licensedbibles::esvTranslation()};
    w->refreshOnlineTranslations();
    const int current = w->discoveryGeneration();
    // The same answer is given twice, first under the previous generation and then under the
    // current one, so the number alone decides. Being dropped must also leave the running
    // discovery running. These lines do not return to the event loop, so the reply to the refresh
    // does not get in between.
    w->onOnlineDiscovery(stale, current - 1);
    QVERIFY(w->bible().onlineIds.contains(QStringLiteral("niv")));
    QVERIFY(w->discoveryRunning());
    w->onOnlineDiscovery(stale, current);
    QVERIFY(!w->bible().onlineIds.contains(QStringLiteral("niv")));
    QVERIFY(!w->discoveryRunning());
}

void TstBibleOnline::onlineChapterLoadsFailsAndRetries()
{
    BibleWorkspace *w = makeWorkspace();
    FakeResponse failing = FakeResponse::empty(500);
    // The delay holds the request open while the "Loading…" note is read.
    failing.delayMs = 100;
    m_fake->route("GET", "/v1/bible/passage", failing);
    QVERIFY(w->useTranslation(QStringLiteral("niv")));
    QCOMPARE(gridNote(w), QStringLiteral("Loading…"));
    QTRY_COMPARE(gridNote(w), QStringLiteral("Not in this translation"));
    QVERIFY(w->tiles().isEmpty());
    // One request after the failure: the workspace has not tried again by itself.
    QCOMPARE(passageRequests(), 1);

    m_fake->route("GET", "/v1/bible/passage", FakeResponse::json(passage("niv", 1)));
    // Chapter 1 is already the current one. Setting it again must still start a new request,
    // because the first attempt left no text behind.
    w->setChapter(1);
    QCOMPARE(gridNote(w), QStringLiteral("Loading…"));
    QTRY_COMPARE(w->tiles().size(), 2);
    QVERIFY(gridNote(w).isEmpty());
    QCOMPARE(passageRequests(), 2);
    // A chapter that loads is also written to the cache, under the workspace's id and not the
    // gateway's.
    QVERIFY(QFile::exists(cachedChapterPath(QStringLiteral("niv"), QStringLiteral("John"), 1)));
}

void TstBibleOnline::cachedChapterShowsWithoutRequest()
{
    // A cached chapter is a plain JSON array of verse texts. It holds three verses where the
    // gateway would send two, so three tiles prove that the cache was used.
    QFile file(cachedChapterPath(QStringLiteral("niv"), QStringLiteral("John"), 1));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(["cached one","cached two","cached three"])");
    file.close();
    BibleWorkspace *w = makeWorkspace();
    QVERIFY(w->useTranslation(QStringLiteral("niv")));
    // Compared without waiting: a cached chapter has to be there as soon as useTranslation()
    // returns.
    QCOMPARE(w->tiles().size(), 3);
    QCOMPARE(w->bible().verseText(QStringLiteral("John"), 1, 3), QStringLiteral("cached three"));
    QCoreApplication::processEvents();
    QCOMPARE(passageRequests(), 0);
}

void TstBibleOnline::compareCardsAndGoLive()
{
    BibleWorkspace *w = makeWorkspace();
    // Cards compare the first verse of the range. Verse 2 is chosen because "alt" lacks it while
    // "gen" and the gateway have it.
    w->setVerseRange(2, 3);
    QVERIFY(w->compareContainer()->isHidden());
    // The compare menu offers everything but the current translation.
    const QStringList offered = listTexts(w->compareMenu());
    QVERIFY(!offered.contains(QStringLiteral("GEN")));
    QVERIFY(offered.contains(QStringLiteral("ALT")));

    w->toggleCompareTranslation(QStringLiteral("alt"));
    QVERIFY(w->compareMode());
    QVERIFY(!w->compareContainer()->isHidden());
    QCOMPARE(cardTexts(w), (QStringList{"gen=gen John 1:2", "alt=Not in this translation"}));

    w->toggleCompareTranslation(QStringLiteral("niv"));
    QCOMPARE(cardTexts(w), (QStringList{"gen=gen John 1:2", "alt=Not in this translation",
                                        "niv=Loading…"}));
    // Verse 2 of the gateway's chapter 1, fetched with a single request though the range covers
    // two verses.
    QTRY_COMPARE(cardTexts(w).last(), QStringLiteral("niv=niv-remote two 1"));
    QCOMPARE(passageRequests(), 1);

    // GO LIVE: one compare slide of the translations that have the verse.
    auto *goLive = w->compareContainer()->findChild<QPushButton *>(QStringLiteral("CompareGoLive"));
    const qsizetype before = m_engine->engine()->runningOrder().cues().size();
    goLive->click();
    const Cue *live = m_engine->engine()->live().liveCue();
    QVERIFY(live);
    QCOMPARE(live->title, QStringLiteral("John 1:2 (compare)"));
    QCOMPARE(live->slides.size(), 1);
    const Slide &slide = live->slides.first();
    // "alt" was on a card but has no text for the verse, so it is left out of both the label and
    // the lines. One online translation is enough to make the whole slide licensed.
    QCOMPARE(slide.translation, QStringLiteral("GEN · NIV"));
    QCOMPARE(slide.verses, (QStringList{"2. gen John 1:2", "2. niv-remote two 1"}));
    QCOMPARE(slide.reference, QStringLiteral("John 1:2"));
    QVERIFY(slide.isLicensed);
    QCOMPARE(m_engine->engine()->runningOrder().cues().size(), before + 1);
    // A second click on the same comparison must reuse the cue already in the running order. The
    // button is looked up again in case the cards were rebuilt.
    w->compareContainer()->findChild<QPushButton *>(QStringLiteral("CompareGoLive"))->click();
    QCOMPARE(m_engine->engine()->runningOrder().cues().size(), before + 1);

    // Switching to a compared translation takes it out of the comparison.
    QVERIFY(w->useTranslation(QStringLiteral("alt")));
    QCOMPARE(w->compareTranslations(), QStringList{"niv"});
    QVERIFY(!listTexts(w->compareMenu()).contains(QStringLiteral("ALT")));
    // Removing the last compared translation ends compare mode and hides the cards.
    w->toggleCompareTranslation(QStringLiteral("niv"));
    QVERIFY(!w->compareMode());
    QVERIFY(w->compareContainer()->isHidden());
}

void TstBibleOnline::detectionFetchesIntoTheWorkspaceLibrary()
{
    FakeResponse slow = FakeResponse::json(passage("niv", 3));
    // The delay leaves time to destroy the caller while the reply is still on its way.
    slow.delayMs = 50;
    m_fake->route("GET", "/v1/bible/passage", slow);
    BibleWorkspace *w = makeWorkspace();
    auto caller = std::make_unique<QObject>();
    bool done = false;
    // The caller goes before the reply: the workspace still takes the chapter in.
    w->fetchChapterFor(&w->bible(), QStringLiteral("niv"), QStringLiteral("John"), 3, caller.get(),
                       [&done] { done = true; });
    // The list request made by the workspace is the first and the passage the second, so the
    // caller is destroyed only after the fetch has reached the server.
    QVERIFY(m_fake->waitForRequests(2));
    caller.reset();
    QTRY_VERIFY(done);
    // Read by translation id, since "gen" is still current. The library keeps the markup
    // characters as received; making them harmless to a label is left to the display.
    QCOMPARE(w->bible().verseTextIn(QStringLiteral("niv"), QStringLiteral("John"), 3, 1),
             QStringLiteral("niv one <b>bold</b>"));
}

namespace {

QStringList compareRows(ScriptureStudyDialog *dialog)
{
    QCoreApplication::processEvents(); // a rebuild shows its widgets from the event loop
    QStringList rows;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->property("qivCompareCode").isValid() && label->isVisibleTo(dialog))
            rows << label->property("qivCompareCode").toString() + u'=' + label->text();
    }
    // Sorted so that the expected lists do not depend on the order in which the dialog creates its
    // rows.
    rows.sort();
    return rows;
}

// Returns the visible reference cards in child order, which the tests use as the order of the
// data: for John 1:1, index 0 is Genesis 1:1 and index 1 is John 1:2.
QList<QWidget *> referenceCards(ScriptureStudyDialog *dialog)
{
    QCoreApplication::processEvents(); // a rebuild shows its widgets from the event loop
    QList<QWidget *> cards;
    for (QWidget *card : dialog->findChildren<QWidget *>(QStringLiteral("studyReference"))) {
        if (card->isVisibleTo(dialog))
            cards << card;
    }
    return cards;
}

// Looks past hidden widgets of the same name, which a plain findChild() could return. A null
// result means nothing of that name is on show, and tests use it to prove absence.
QWidget *visibleChild(ScriptureStudyDialog *dialog, const QString &name)
{
    QCoreApplication::processEvents(); // a rebuild shows its widgets from the event loop
    for (QWidget *child : dialog->findChildren<QWidget *>(name)) {
        if (child->isVisibleTo(dialog))
            return child;
    }
    return nullptr;
}

// Keys are book.chapter.verse with books numbered in canonical order, so "43.1.1" is John 1:1 and
// "1.1.1" Genesis 1:1. John 1:2 is a target but has no entry of its own, which gives the case
// without references.
void writeCrossReferences(const QString &folder)
{
    QFile file(folder + QStringLiteral("/cross-references.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"43.1.1": ["1.1.1", "43.1.2"], "1.1.1": ["43.1.1"]})");
}

} // namespace

void TstBibleOnline::studyFollowsReferencesAndGoesBack()
{
    writeCrossReferences(m_folders->dataBibles());
    BibleWorkspace *w = makeWorkspace();
    ScriptureStudyDialog dialog(m_engine->engine(), &w->bible(), {"John", 1, 1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!visibleChild(&dialog, "studyBack"));
    auto *verse = qobject_cast<QLabel *>(visibleChild(&dialog, "studyVerse"));
    QCOMPARE(verse->text(), QStringLiteral("1. gen John 1:1"));
    // Plain text format keeps gateway text from being read as markup here, without the escaping
    // the tiles use.
    QCOMPARE(verse->textFormat(), Qt::PlainText);
    QList<QWidget *> cards = referenceCards(&dialog);
    QCOMPARE(cards.size(), 2);

    QTest::mouseClick(cards.at(0), Qt::LeftButton);
    QCOMPARE(dialog.place(), (VerseLocation{"Genesis", 1, 1}));
    // History holds the places left behind, not the current one, so going back empties it and
    // hides the back button.
    QCOMPARE(dialog.history(), QList<VerseLocation>{(VerseLocation{"John", 1, 1})});
    QCOMPARE(qobject_cast<QLabel *>(visibleChild(&dialog, "studyTitle"))->text(),
             QStringLiteral("Genesis 1:1"));
    QCOMPARE(referenceCards(&dialog).size(), 1);
    auto *back = qobject_cast<QToolButton *>(visibleChild(&dialog, "studyBack"));
    QVERIFY(back);
    back->click();
    QCOMPARE(dialog.place(), (VerseLocation{"John", 1, 1}));
    QVERIFY(dialog.history().isEmpty());
    QVERIFY(!visibleChild(&dialog, "studyBack"));

    // A verse without references, with the data loaded.
    QTest::mouseClick(referenceCards(&dialog).at(1), Qt::LeftButton);
    QCOMPARE(dialog.place(), (VerseLocation{"John", 1, 2}));
    QCOMPARE(qobject_cast<QLabel *>(visibleChild(&dialog, "studyNoReferences"))->text(),
             QStringLiteral("No cross-references for this verse."));
}

void TstBibleOnline::studyComparesAndFetchesOnce()
{
    BibleWorkspace *w = makeWorkspace();
    const int before = passageRequests();
    ScriptureStudyDialog dialog(m_engine->engine(), &w->bible(), {"John", 1, 2});
    // Compare is switched on before the dialog is shown, to separate listing the rows from
    // fetching their text.
    dialog.setCompare(true);
    // "alt" lacks John 1:2: no row; online rows wait to be on screen.
    QCOMPARE(compareRows(&dialog),
             (QStringList{"esv=Loading…", "gen=gen John 1:2", "niv=Loading…", "nvi=Loading…"}));
    QCoreApplication::processEvents();
    QCOMPARE(passageRequests(), before);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(!compareRows(&dialog).join(u' ').contains(QStringLiteral("Loading…")));
    const QStringList rows = compareRows(&dialog);
    QVERIFY2(rows.contains(QStringLiteral("niv=niv-remote two 1")), qPrintable(rows.join(u'|')));
    const int fetched = passageRequests();
    QVERIFY(fetched > before);
    // One chapter for each of the three online translations: ESV, NIV and NVI.
    QCOMPARE(dialog.requestedChapters().size(), 3);

    // Toggling compare and changing translation fetch nothing again.
    dialog.setCompare(false);
    dialog.setCompare(true);
    // The library is changed directly, so the view is rebuilt by hand. The short wait gives an
    // unwanted request time to show up in the count.
    w->bible().setTranslation(QStringLiteral("alt"));
    dialog.buildView();
    QTest::qWait(50);
    QCOMPARE(passageRequests(), fetched);
    // Only the verse number is compared, because "alt" has no text for John 1:2.
    QCOMPARE(qobject_cast<QLabel *>(visibleChild(&dialog, "studyVerse"))->text().left(3),
             QStringLiteral("2. "));
}

void TstBibleOnline::studyDisplaysVerses()
{
    BibleWorkspace *w = makeWorkspace();
    RevozoruvEngine *engine = m_engine->engine();
    ScriptureStudyDialog dialog(engine, &w->bible(), {"John", 1, 3});
    const qsizetype cues = engine->runningOrder().cues().size();
    dialog.findChild<QPushButton *>(QStringLiteral("studyDisplay"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("studyDisplay"))->click();
    QCOMPARE(engine->runningOrder().cues().size(), cues + 2); // never a reuse
    // Indexes start at 0: with n cues before, the two clicks add n and n + 1, and the later one is
    // live.
    QCOMPARE(engine->live().cueIndex(), int(cues + 1));
    const Slide &slide = engine->runningOrder().cues().last().slides.first();
    QCOMPARE(slide.reference, QStringLiteral("John 1:3"));
    QCOMPARE(slide.translation, QStringLiteral("GEN"));
    QCOMPARE(slide.verses, QStringList{QStringLiteral("3. gen John 1:3")});
    QVERIFY(!slide.isLicensed);

    // An online translation whose chapter is here: licensed.
    QTRY_VERIFY(w->useTranslation(QStringLiteral("niv")));
    // The chapter must be in the library first, because the slide is checked straight after
    // displayLive() with no waiting.
    [&] { QTRY_VERIFY(w->bible().hasChapter("niv", "John", 1)); }();
    // The place is passed in, so verse 1 goes live although the dialog was opened on verse 3.
    dialog.displayLive({"John", 1, 1});
    const Slide &online = engine->runningOrder().cues().last().slides.first();
    QCOMPARE(online.translation, QStringLiteral("NIV"));
    QVERIFY(online.isLicensed);
}

int main(int argc, char *argv[])
{
    prepareBibleTestProcess();
    QApplication app(argc, argv);
    nameBibleTestApplication();
    // Created after the application object and so destroyed before it, which matters because
    // widgets must not outlive QApplication.
    TstBibleOnline test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bibleonline.moc"
