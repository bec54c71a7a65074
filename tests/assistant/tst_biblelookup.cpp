/*
 * Checks how Bible passages are fetched and cut for drafts, once from a local King James file and
 * once from an online translation served by a fake. A caller first hands its references to
 * prepare(), which loads missing chapters and then calls back, and afterwards reads them with
 * passage(). Local text calls back at once, online text after the replies. The callback is tied to
 * a context object and is dropped if that object dies while a request is out.
 */
#include "assistant/draftbible.h"
#include "bible/bibleservice.h"
#include "bible/licensedbibles.h"
#include "cloud/gatewayclient.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/fakeservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <memory>

using namespace qiv;
using namespace qiv::askqiv;
using qiv::test::FakeResponse;

namespace {

// Without a verse the reference means the whole chapter; an end makes sense only together with a
// verse.
BibleReference ref(const char *book, int chapter, std::optional<int> verse = {}, std::optional<int> end = {})
{
    return BibleReference{QString::fromLatin1(book), chapter, verse, end};
}

} // namespace

class TstBibleLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kingJames();
    void onlineChaptersFetchedOnce();
    void contextGoneDropsDone();
};

void TstBibleLookup::kingJames()
{
    qiv::test::BibleFolders folders;
    QString error;
    const QString kjv = qiv::test::fullKjvPath(&error);
    QVERIFY2(!kjv.isEmpty(), qPrintable(error));
    // The file has to be in the folder before the translation is chosen below. A link avoids
    // copying the whole Bible.
    QVERIFY(QFile::link(kjv, folders.dataBibles() + QStringLiteral("/kjv.json")));
    BibleService bible;
    QVERIFY(bible.setTranslation(QStringLiteral("kjv")));
    QObject context;
    BibleLookup lookup(&bible, &context);

    bool done = false;
    lookup.prepare({ref("John", 3, 16)}, [&] { done = true; });
    QVERIFY(done); // local: at once

    auto passage = lookup.passage(ref("John", 3, 16));
    QVERIFY(passage);
    QCOMPARE(passage->reference, QStringLiteral("John 3:16"));
    QCOMPARE(passage->translation, QStringLiteral("KJV"));
    QVERIFY(!passage->licensed);
    QVERIFY(passage->verses.first().startsWith(QStringLiteral("For God so loved the world")));
    passage = lookup.passage(ref("John", 3));
    // A whole chapter comes back with its verse range spelled out.
    QCOMPARE(passage->reference, QStringLiteral("John 3:1-36"));
    passage = lookup.passage(ref("John", 3, 35, 99));
    // John 3 ends at verse 36, so 35 to 99 is cut to verses 35 and 36.
    QCOMPARE(passage->verses.size(), 2);
    // Only the end is cut to fit. A start past the last verse, or a chapter the book does not
    // have, gives no passage.
    QVERIFY(!lookup.passage(ref("John", 3, 40)));
    QVERIFY(!lookup.passage(ref("John", 30, 1)));

    // The whole fill, over the real Bible: cut and split slides.
    Draft draft;
    Draft::Slide slide;
    slide.layout = Layout::Bible;
    slide.reference = QStringLiteral("Psalm 23 and Romans 8:28");
    draft.slides.append(slide);
    const Draft filled = fillDraftVerses(draft, lookup);
    QCOMPARE(filled.slides.size(), 2);
    // Sorted because the check is about which passages were filled, not their order.
    QStringList references{filled.slides[0].reference.value(), filled.slides[1].reference.value()};
    references.sort();
    QCOMPARE(references, (QStringList{"Psalms 23:1-6", "Romans 8:28"}));
    QVERIFY(filled.notices.isEmpty());
}

void TstBibleLookup::onlineChaptersFetchedOnce()
{
    qiv::test::FakeServices services;
    QVERIFY(services.isListening());
    GatewayClient::instance()->setBibleTimeoutMs(30000);
    FakeResponse slow = FakeResponse::json(R"({"passages":["[1] One [2] Two [3] Three"]})");
    slow.delayMs = 100;
    services.fake().route("GET", "/v1/bible/esv/passage", slow);
    BibleService bible;
    bible.setOnlineTranslations({licensedbibles::esvTranslation()});
    QVERIFY(bible.setTranslation(QStringLiteral("esv")));
    QObject context;
    BibleLookup lookup(&bible, &context);

    int done = 0;
    // Four references touch only two chapters, John 3 and Romans 8, so two requests are expected
    // and one callback after both.
    lookup.prepare({ref("John", 3, 1), ref("John", 3, 2), ref("Romans", 8, 1), ref("John", 3, 3)}, [&] { ++done; });
    QCOMPARE(done, 0);
    QVERIFY(services.fake().waitForRequests(2));
    QTRY_COMPARE(done, 1);
    // Gives a wrong second callback time to show itself.
    QTest::qWait(50);
    QCOMPARE(done, 1);
    QCOMPARE(services.fake().requestCount(), 2); // one per chapter, both at once

    const auto passage = lookup.passage(ref("John", 3, 2, 3));
    QVERIFY(passage);
    // The reply is split at its bracketed numbers, and the marks are left out of the verses.
    QCOMPARE(passage->verses, (QStringList{"Two", "Three"}));
    QCOMPARE(passage->translation, QStringLiteral("ESV"));
    QVERIFY(passage->licensed);

    // Present now: no second fetch.
    lookup.prepare({ref("John", 3, 1)}, [&] { ++done; });
    QCOMPARE(done, 2);
    QCOMPARE(services.fake().requestCount(), 2);
}

void TstBibleLookup::contextGoneDropsDone()
{
    qiv::test::FakeServices services;
    GatewayClient::instance()->setBibleTimeoutMs(30000);
    FakeResponse slow = FakeResponse::json(R"({"passages":["[1] One"]})");
    slow.delayMs = 200;
    services.fake().route("GET", "/v1/bible/esv/passage", slow);
    BibleService bible;
    bible.setOnlineTranslations({licensedbibles::esvTranslation()});
    QVERIFY(bible.setTranslation(QStringLiteral("esv")));
    // Held by pointer so the test can destroy it while the request is still out.
    auto context = std::make_unique<QObject>();
    BibleLookup lookup(&bible, context.get());
    bool done = false;
    lookup.prepare({ref("Jude", 1, 1)}, [&] { done = true; });
    QVERIFY(services.fake().waitForRequests(1));
    context.reset();
    // Twice the reply's delay of 200 ms, so the answer has arrived by the time done is checked.
    QTest::qWait(400);
    QVERIFY(!done);

    // Without a context nothing is fetched.
    lookup.prepare({ref("Jude", 1, 1)}, [&] { done = true; });
    QVERIFY(done);
    QCOMPARE(services.fake().requestCount(), 1);
}

// Written out instead of QTEST_MAIN because one setup step must run before the application object
// exists and the other after it.
int main(int argc, char *argv[])
{
    qiv::test::prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    qiv::test::nameBibleTestApplication();
    TstBibleLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_biblelookup.moc"
