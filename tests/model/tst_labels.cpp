// Captions: section headings of the interface languages, stored labels as shown, and
// labels in capitals.

#include "model/labelcase.h"
#include "model/sectionlabels.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace qiv;

namespace {

// A catalogue of two Portuguese section words, answering as a loaded .qm would.
class PortugueseSections : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArrayView(context) != "qiv::SectionLabels")
            return {};
        if (QByteArrayView(source) == "Verse %1")
            return QStringLiteral("Estrofe %1");
        if (QByteArrayView(source) == "Chorus")
            return QStringLiteral("Refrão");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberedHeadings_data();
    void numberedHeadings();
    void shownInTheInterfaceLanguage_data();
    void shownInTheInterfaceLanguage();
    void upperCase_data();
    void upperCase();
};

void TestLabels::numberedHeadings_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("label");
    QTest::newRow("number after") << "Estrofe 2"
                                  << "Verse 2";
    QTest::newRow("number run on") << "主歌2"
                                   << "Verse 2";
    QTest::newRow("number first") << "2절"
                                  << "Verse 2";
    QTest::newRow("ordinal point") << "3. Strophe"
                                   << "Verse 3";
    QTest::newRow("Han ordinal") << "第三节"
                                 << "Verse 3";
    QTest::newRow("Han digits") << "第12節"
                                << "Verse 12";
    QTest::newRow("Arabic-Indic digits") << "المقطع ٣"
                                         << "Verse 3";
    QTest::newRow("decomposed accent")
            << QString::fromUtf8("Refra\u0303o").normalized(QString::NormalizationForm_D)
            << "Chorus";
    QTest::newRow("ig Bridge as the interface names it") << "Njikọ"
                                                         << "Bridge";
    QTest::newRow("ha Bridge as the interface names it") << "Mahaɗi 2"
                                                         << "Bridge 2";
    QTest::newRow("a word and a lyric") << "Estrofe de amor"
                                        << "";
    QTest::newRow("number alone") << "12"
                                  << "";
    QTest::newRow("number past 99") << "Estrofe 100"
                                    << "";
    QTest::newRow("lyric") << "Santo, santo, santo"
                           << "";
}

void TestLabels::numberedHeadings()
{
    QFETCH(QString, heading);
    QFETCH(QString, label);
    QCOMPARE(sectionLabelOfHeading(heading), label);
}

void TestLabels::shownInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("portuguese");
    QTest::newRow("numbered") << "Verse 2"
                              << "Verse 2"
                              << "Estrofe 2";
    QTest::newRow("other case") << "verse 3"
                                << "Verse 3"
                                << "Estrofe 3";
    QTest::newRow("alone") << "Chorus"
                           << "Chorus"
                           << "Refrão";
    QTest::newRow("untranslated word") << "Bridge"
                                       << "Bridge"
                                       << "Bridge";
    QTest::newRow("the user's own label") << "Special Ending"
                                          << "Special Ending"
                                          << "Special Ending";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestLabels::shownInTheInterfaceLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, english);
    QFETCH(QString, portuguese);
    QCOMPARE(shownSectionLabel(stored), english);
    PortugueseSections catalogue;
    QCoreApplication::installTranslator(&catalogue);
    const QString shown = shownSectionLabel(stored);
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, portuguese);
}

void TestLabels::upperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    // Yoruba: Ẹ with a grave has no precomposed capital, so the grave stays combining.
    const QString yoruba = QString::fromUtf8("\u00ecgb\u00e9s\u1eb9\u0300");
    const QString yorubaUpper = QString::fromUtf8("\u00ccGB\u00c9S\u1eb8\u0300");
    QTest::newRow("yo precomposed") << yoruba << yorubaUpper;
    QTest::newRow("yo decomposed")
            << yoruba.normalized(QString::NormalizationForm_D) << yorubaUpper;
    QTest::newRow("yo marks in another order") << QString::fromUtf8("o\u0300\u0323r\u1ecd\u0300")
                                               << QString::fromUtf8("\u1ecc\u0300R\u1ecc\u0300");
    QTest::newRow("vi precomposed capital")
            << QString::fromUtf8("vi\u1ec7t") << QString::fromUtf8("VI\u1ec6T");
    QTest::newRow("de sharp s") << QString::fromUtf8("stra\u00dfe") << "STRASSE";
    QTest::newRow("ar has no case") << QString::fromUtf8("\u0627\u0644\u0642\u0631\u0627\u0631")
                                    << QString::fromUtf8("\u0627\u0644\u0642\u0631\u0627\u0631");
}

void TestLabels::upperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    const QString got = upperCaseLabel(text);
    QCOMPARE(got, upper);
}

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
