// The lower thirds on their own, on a store and a clock the test moves: the library's one
// write per change, and how the content lower third hands over from one slide to the next.

#include "engine/lowerthirdmodel.h"
#include "support/fakeclock.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

// The base class is built first, so the store exists before the model that uses it. The clock is
// declared before the model and is therefore destroyed after it.
struct Fixture : TempStore
{
    Fixture() { model.setClock(clock); }
    // The clock starts at 5000 ms and moves only when a test advances it. After a step of 2000 the
    // time is 7000, and the expected times below are one of these two or 0.
    test::FakeClock clock{QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC)};
    LowerThirdModel model{store};
};

// The text goes into the lyrics field whatever the kind, which is enough to make two contents
// differ.
ContentFields content(const QString &kind, const QString &text)
{
    ContentFields fields;
    fields.kind = kind;
    fields.lyrics = text;
    return fields;
}

} // namespace

class TestLowerThirdModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void libraryIsStoredAndReadBack();
    void contentHandsOver_data();
    void contentHandsOver();
};

void TestLowerThirdModel::libraryIsStoredAndReadBack()
{
    Fixture f;
    SignalLog log(&f.model);
    LowerThird speaker;
    speaker.id = QStringLiteral("speaker");
    speaker.title = QStringLiteral("Jane Doe");
    f.model.store(speaker);
    speaker.title = QStringLiteral("Jane Roe");
    // The same id replaces the record, so the list still has one entry, with the later title.
    f.model.store(speaker);
    QCOMPARE(f.model.lowerThirds().size(), 1);
    QVERIFY(log.names().isEmpty()); // the engine announces a stored record

    // A second model on the same store sees only what was really written.
    LowerThirdModel reread(f.store);
    reread.load();
    QCOMPARE(reread.lowerThirds(), f.model.lowerThirds());
    QCOMPARE(reread.find(QStringLiteral("speaker"))->title, QStringLiteral("Jane Roe"));
    QVERIFY(!reread.find(QString()));

    f.model.remove(QStringLiteral("speaker"));
    // Unlike store(), remove() announces the change itself.
    QCOMPARE(log.names(), QStringList{QStringLiteral("lowerThirdsChanged")});
    // Loading replaces the list in memory, so the record read earlier is gone as well.
    reread.load();
    QVERIFY(reread.lowerThirds().isEmpty());
}

void TestLowerThirdModel::contentHandsOver_data()
{
    QTest::addColumn<QString>("firstKind"); // empty: nothing up first
    QTest::addColumn<QString>("nextKind"); // empty: nothing due next
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("outgoing");
    QTest::addColumn<qint64>("shownAt");

    QTest::newRow("the first comes in") << QString() << QStringLiteral("lyrics") << false << false
                                        << qint64(7000);
    // In place means the start time stays at 5000 and the old text is kept as the previous
    // content.
    QTest::newRow("same kind changes in place")
            << QStringLiteral("lyrics") << QStringLiteral("lyrics") << true << false << qint64(5000);
    // A new kind starts afresh at 7000, and the old content leaves as the outgoing one.
    QTest::newRow("another kind replaces it")
            << QStringLiteral("lyrics") << QStringLiteral("scripture") << false << true
            << qint64(7000);
    QTest::newRow("nothing due takes it out")
            << QStringLiteral("lyrics") << QString() << false << true << qint64(0);
}

void TestLowerThirdModel::contentHandsOver()
{
    QFETCH(QString, firstKind);
    QFETCH(QString, nextKind);
    QFETCH(bool, previous);
    QFETCH(bool, outgoing);

    Fixture f;
    if (!firstKind.isEmpty())
        QVERIFY(f.model.syncContent(content(firstKind, QStringLiteral("one"))));
    f.clock.advance(2000);
    SignalLog log(&f.model);
    const std::optional<ContentFields> due = nextKind.isEmpty()
            ? std::nullopt
            : std::optional(content(nextKind, QStringLiteral("two")));
    // The result says whether content is up now, not whether anything changed; the repeated call
    // at the end returns the same value.
    QCOMPARE(f.model.syncContent(due), due.has_value());
    QCOMPARE(f.model.currentContent(), due);
    QCOMPARE(f.model.previousContent().has_value(), previous);
    // Only a change in place sets this time. Coming in, being replaced and going out leave it at
    // 0.
    QCOMPARE(f.model.contentChangedAtMs(), previous ? qint64(7000) : qint64(0));
    QCOMPARE(f.model.outgoingContent().has_value(), outgoing);
    if (outgoing)
        QCOMPARE(f.model.contentHiddenAtMs(), qint64(7000));
    // QTEST fetches the "shownAt" column itself, so there is no QFETCH for it above.
    QTEST(f.model.contentShownAtMs(), "shownAt");
    QCOMPARE(log.names(), QStringList{QStringLiteral("lowerThirdStateChanged")});

    log.clear();
    QCOMPARE(f.model.syncContent(due), due.has_value()); // the same again: no change
    QVERIFY(log.names().isEmpty());
}

QTEST_GUILESS_MAIN(TestLowerThirdModel)
#include "tst_lowerthirdmodel.moc"
