// Chapters and verses named without a book, completed from a context reference.

#include "scripture/contextreference.h"
#include "scripture/spokentext.h"

#include <QTest>

using namespace qiv;

class TestContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spokenVerse_data();
    void spokenVerse();
    void spokenChapter_data();
    void spokenChapter();
    void bookMentions_data();
    void bookMentions();
    void complete_data();
    void complete();
    void completeWithVerseCounts();
};

static QStringList wordsOf(const QString &line)
{
    return splitReferenceWords(normalizeSpokenReference(line));
}

void TestContext::spokenVerse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("verse sixteen") << "verse sixteen"
                                   << "16";
    QTest::newRow("range") << "verses 16 to 18"
                           << "16-18";
    QTest::newRow("versiculo um") << "versículo um"
                                  << "1";
    QTest::newRow("verse um") << "verse um"
                              << "nothing";
    QTest::newRow("verse 200") << "verse 200"
                               << "nothing";
    QTest::newRow("names a book") << "john verse 5"
                                  << "nothing";
    QTest::newRow("ends on verse word") << "look at the verse"
                                        << "nothing";
    QTest::newRow("ends on filler") << "verse from the"
                                    << "nothing";
    QTest::newRow("no verse word") << "sixteen"
                                   << "nothing";
}

void TestContext::spokenVerse()
{
    QFETCH(QString, line);
    QFETCH(QString, result);
    const std::optional<SpokenVerse> verse = parseSpokenVerse(line);
    QString text = QStringLiteral("nothing");
    if (verse) {
        text = QString::number(verse->first);
        if (verse->second)
            text += QLatin1Char('-') + QString::number(*verse->second);
    }
    QCOMPARE(text, result);
}

void TestContext::spokenChapter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("chapter"); // 0: nothing
    QTest::newRow("chapter three") << "chapter three" << 3;
    QTest::newRow("no bounds") << "turn to chapter 200" << 200;
    QTest::newRow("korean") << "3 장" << 3;
    QTest::newRow("chapter alone") << "chapter" << 0;
    QTest::newRow("chapter the") << "chapter the" << 0;
    QTest::newRow("no chapter word") << "verse 3" << 0;
}

void TestContext::spokenChapter()
{
    QFETCH(QString, line);
    QFETCH(int, chapter);
    QCOMPARE(readSpokenChapter(wordsOf(line)).value_or(0), chapter);
}

void TestContext::bookMentions_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("mentions");
    QTest::newRow("mark") << "and mark this" << true;
    QTest::newRow("verse sixteen") << "verse sixteen" << false;
    QTest::newRow("numbered rest") << "in samuel we read" << true;
    QTest::newRow("russian rest") << "от матфея" << true;
    QTest::newRow("matfeya") << "матфея" << true;
    QTest::newRow("han inside") << "读约翰福音吧" << true;
    QTest::newRow("hangul inside") << "요한복음에서" << true;
    QTest::newRow("inside a word") << "remarkable" << false;
}

void TestContext::bookMentions()
{
    QFETCH(QString, line);
    QFETCH(bool, mentions);
    const QString text = normalizeSpokenReference(line);
    QCOMPARE(mentionsBookName(splitReferenceWords(text), text), mentions);
}

void TestContext::complete_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("four verse five") << "four verse five"
                                     << "John 4:5";
    QTest::newRow("three sixteen") << "three sixteen"
                                   << "John 3:16";
    QTest::newRow("verse sixteen") << "verse sixteen"
                                   << "John 3:16";
    QTest::newRow("verse range") << "and verses 16 to 18"
                                 << "John 3:16-18";
    QTest::newRow("same chapter") << "chapter 3 verse 5"
                                  << "John 3:5";
    QTest::newRow("other chapter word") << "chapter 4 verse 5"
                                        << "nothing";
    QTest::newRow("bare number") << "sixteen"
                                 << "nothing";
    QTest::newRow("names a book") << "Romans 8:28"
                                  << "nothing";
    QTest::newRow("digits colon") << "4:2"
                                  << "John 4:2";
    QTest::newRow("chapter beyond book") << "45:2"
                                         << "nothing";
    QTest::newRow("verse zero") << "4:0"
                                << "nothing";
    QTest::newRow("empty") << "  ,  "
                           << "nothing";
    QTest::newRow("ends on verse word") << "and the verse"
                                        << "nothing";
    // A chapter named by its number before the verse word is never replaced by John 3.
    QTest::newRow("other chapter number") << "for fourteen verse six"
                                          << "nothing";
    QTest::newRow("other chapter, two words") << "in twenty nine verse eleven"
                                              << "nothing";
    QTest::newRow("same chapter number") << "so three verse five"
                                         << "John 3:5";
    QTest::newRow("verse is") << "verse is sixteen through eighteen"
                              << "John 3:16-18";
}

void TestContext::complete()
{
    QFETCH(QString, line);
    QFETCH(QString, result);
    const BibleReference john3{QStringLiteral("John"), 3, std::nullopt, std::nullopt};
    const std::optional<BibleReference> completed = completeReferenceFromContext(line, john3);
    QCOMPARE(completed ? completed->toString() : QStringLiteral("nothing"), result);
}

void TestContext::completeWithVerseCounts()
{
    const BibleReference john3{QStringLiteral("John"), 3, 16, std::nullopt};
    const VerseCountLookup counts = [](const QString &, int chapter) -> std::optional<int> {
        return chapter == 3 ? 36 : 54;
    };
    QCOMPARE(completeReferenceFromContext("verse 36", john3, counts)->toString(),
             QStringLiteral("John 3:36"));
    QVERIFY(!completeReferenceFromContext("verse 41", john3, counts));
    // Fourteen heard as forty; the chapter of the context stays.
    QCOMPARE(completeReferenceFromContext("verse 40", john3, counts)->toString(),
             QStringLiteral("John 3:14"));
    QCOMPARE(completeReferenceFromContext("verses 16 to 80", john3, counts)->toString(),
             QStringLiteral("John 3:16-18"));
    QVERIFY(!completeReferenceFromContext("four verse sixty", john3, counts));
}

QTEST_GUILESS_MAIN(TestContext)
#include "tst_context.moc"
