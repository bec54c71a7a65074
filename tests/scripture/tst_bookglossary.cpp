// Every book name and short form of every language's glossary through the written-reference
// parser, and the names two languages share.

#include "scripture/bookglossary.h"
#include "scripture/referencescan.h"

#include <QFile>
#include <QLocale>
#include <QTest>

using namespace qiv;

class TestBookGlossary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void everyNameParses_data();
    void everyNameParses();
    void sharedForms_data();
    void sharedForms();
};

static QString joined(const QList<BibleReference> &references)
{
    QStringList out;
    for (const BibleReference &reference : references)
        out.append(QStringLiteral("%1 %2:%3")
                           .arg(reference.book)
                           .arg(reference.chapter)
                           .arg(reference.verse.value_or(0)));
    return out.join(QStringLiteral("; "));
}

static QLocale localeOf(const QString &language)
{
    return QLocale(QString(language).replace(u'-', u'_'));
}

void TestBookGlossary::everyNameParses_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages{u"ar"_qs, u"de"_qs, u"es"_qs, u"fil"_qs,     u"fr"_qs,
                                u"ha"_qs, u"id"_qs, u"ig"_qs, u"it"_qs,      u"ja"_qs,
                                u"ko"_qs, u"nl"_qs, u"pt"_qs, u"ro"_qs,      u"ru"_qs,
                                u"sw"_qs, u"uk"_qs, u"yo"_qs, u"zh-Hans"_qs, u"zh-Hant"_qs};
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Each name and short form with "1:1" after it, and each short form with a full stop, reads
// as its own book with the interface in that language.
void TestBookGlossary::everyNameParses()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(":/scripture/books/%1.books.tsv").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QCOMPARE(interfaceBookLanguage(), QStringLiteral("C"));
    QLocale::setDefault(localeOf(language));
    QCOMPARE(interfaceBookLanguage(), language);
    QStringList wrong;
    int books = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        QVERIFY2(cells.size() == 3, qPrintable(line));
        const QString book = cells.at(0);
        QVERIFY2(canonicalBookNames().contains(book), qPrintable(book));
        ++books;
        QStringList texts;
        for (const QString &name : cells.at(1).split(u'|', Qt::SkipEmptyParts))
            texts << name.trimmed() + QStringLiteral(" 1:1");
        for (const QString &form : cells.at(2).split(u'|', Qt::SkipEmptyParts))
            texts << form.trimmed() + QStringLiteral(" 1:1")
                  << form.trimmed() + QStringLiteral(". 1:1");
        for (const QString &text : std::as_const(texts)) {
            const QString found = joined(parseWrittenReferences(text));
            if (found != book + QStringLiteral(" 1:1"))
                wrong << QStringLiteral("%1 -> %2 (%3)").arg(text, found, book);
        }
    }
    QCOMPARE(books, 66);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// A form two languages give to different books is read in the interface language; a short
// form is read only in its own language.
void TestBookGlossary::sharedForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en Jon is Jonah") << u"en"_qs << u"Jon 1:1"_qs << u"Jonah 1:1"_qs;
    QTest::newRow("es Jon is Jonah") << u"es"_qs << u"Jon 1:1"_qs << u"Jonah 1:1"_qs;
    QTest::newRow("fr Jon is Jonah") << u"fr"_qs << u"Jon 1:1"_qs << u"Jonah 1:1"_qs;
    QTest::newRow("ig Jọn is John") << u"ig"_qs << u"Jọn 3:16"_qs << u"John 3:16"_qs;
    QTest::newRow("ro Jud. is Judges") << u"ro"_qs << u"Jud. 1:1"_qs << u"Judges 1:1"_qs;
    QTest::newRow("en Jud. is Jude") << u"en"_qs << u"Jud. 1:1"_qs << u"Jude 1:1"_qs;
    QTest::newRow("ru 1 Цар is 1 Samuel") << u"ru"_qs << u"1 Цар. 3:1"_qs << u"1 Samuel 3:1"_qs;
    QTest::newRow("uk 1 Цар is 1 Kings") << u"uk"_qs << u"1 Цар. 3:1"_qs << u"1 Kings 3:1"_qs;
    QTest::newRow("it Gv with a comma") << u"it"_qs << u"Gv 3,16"_qs << u"John 3:16"_qs;
    QTest::newRow("uk typographic apostrophe")
            << u"uk"_qs << u"Об’явлення 21:4"_qs << u"Revelation 21:4"_qs;
    QTest::newRow("uk typographic apostrophe in English")
            << u"en"_qs << u"Об’явлення 21:4"_qs << u"Revelation 21:4"_qs;
    QTest::newRow("fr singular Psaume") << u"fr"_qs << u"Psaume 23"_qs << u"Psalms 23:0"_qs;
    QTest::newRow("nl full name in English")
            << u"en"_qs << u"Romeinen 8:28"_qs << u"Romans 8:28"_qs;
    QTest::newRow("zh-Hans short form")
            << u"zh-Hans"_qs << u"林前 13:4"_qs << u"1 Corinthians 13:4"_qs;
    QTest::newRow("zh-Hans short form elsewhere") << u"en"_qs << u"林前 13:4"_qs << QString();
    QTest::newRow("pt Jo is John") << u"pt"_qs << u"Jo 3:16"_qs << u"John 3:16"_qs;
    QTest::newRow("pt Jó is Job") << u"pt"_qs << u"Jó 38:4"_qs << u"Job 38:4"_qs;
    QTest::newRow("es Is is Isaiah") << u"es"_qs << u"Is 53:5"_qs << u"Isaiah 53:5"_qs;
    QTest::newRow("English is stays a word") << u"en"_qs << u"this is 5 minutes"_qs << QString();
}

void TestBookGlossary::sharedForms()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QLocale::setDefault(language == u"en" ? QLocale(QLocale::English) : localeOf(language));
    QTEST(joined(parseWrittenReferences(text)), "expected");
}

QTEST_GUILESS_MAIN(TestBookGlossary)
#include "tst_bookglossary.moc"
