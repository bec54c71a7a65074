/*
 * Drives a ReadingPlansDialog over an engine fixture and checks which chapters each plan lists for
 * a date and what the add buttons put in the running order. The date is passed to the constructor,
 * so results do not depend on the day of the run, and widgets are found by object name. Before
 * each test or data row init() builds a fresh engine and links the KJV file into the application's
 * Bibles directory; cleanup() drops the engine once the test's local dialog is gone. The
 * organization and application names must be set before that, since the directory's path is
 * derived from them.
 */
#include "detection/ui/readingplansdialog.h"

#include "bible/bibleservice.h"
#include "support/convertedbible.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace qiv;

namespace {

// The tests do not show the dialog, so isVisible() would be false for its labels; isHidden() is
// true only for a label that is itself hidden. The texts keep the order of the child search, and
// callers compare that order too.
QStringList shownReadings(const ReadingPlansDialog &dialog)
{
    QStringList names;
    for (const QLabel *label : dialog.findChildren<QLabel *>(QStringLiteral("readingName"))) {
        if (!label->isHidden())
            names.append(label->text());
    }
    return names;
}

// Callers rely on this list running parallel to shownReadings(): addCue() takes button 0 for the
// first reading, Psalms 3.
QList<QPushButton *> addButtons(const ReadingPlansDialog &dialog)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : dialog.findChildren<QPushButton *>(QStringLiteral("readingAddCue")))
        if (!button->isHidden())
            buttons.append(button);
    return buttons;
}

} // namespace

class TestReadingPlans : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Finds the KJV file once for the whole run. If this fails, QtTest runs none of the test
    // functions and prints the reason from `error`.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QString error;
        m_kjv = test::fullKjvPath(&error);
        QVERIFY2(!m_kjv.isEmpty(), qPrintable(error));
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        const QString bibles = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + QStringLiteral("/Bibles");
        QVERIFY(QDir().mkpath(bibles));
        // A link spares copying the whole Bible for every data row. QFile::link() fails when the
        // name already exists, so each row needs a data directory that has no kjv.json yet.
        QVERIFY(QFile::link(m_kjv, bibles + QStringLiteral("/kjv.json")));
    }

    void cleanup() { m_fixture.reset(); }

    // The expected chapters follow from the day number n. The year plan goes round ten books,
    // Genesis to 2 Samuel: book (n - 1) % 10 counted from 0, chapter (n - 1) / 10 + 1. The other
    // two plans wrap each book at its own length: 50 chapters for Genesis, 28 for Matthew, 150 for
    // Psalms and 31 for Proverbs.
    void dayTable_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("yearPlan");
        QTest::addColumn<QStringList>("tandem");
        QTest::addColumn<QStringList>("psalms");
        QTest::newRow("day 1") << QDate(2026, 1, 1) << QStringList{"Genesis 1"}
                               << QStringList{"Genesis 1", "Matthew 1"}
                               << QStringList{"Psalms 1", "Proverbs 1"};
        QTest::newRow("day 10") << QDate(2026, 1, 10) << QStringList{"2 Samuel 1"}
                                << QStringList{"Genesis 10", "Matthew 10"}
                                << QStringList{"Psalms 10", "Proverbs 10"};
        QTest::newRow("day 11") << QDate(2026, 1, 11) << QStringList{"Genesis 2"}
                                << QStringList{"Genesis 11", "Matthew 11"}
                                << QStringList{"Psalms 11", "Proverbs 11"};
        // 48 - 1 = 47 gives book 7, Ruth, and chapter 47 / 10 + 1 = 5, although Ruth has four
        // chapters: the year plan does not look at a book's length. Matthew has wrapped to 48 - 28
        // = 20 and Proverbs to 48 - 31 = 17.
        QTest::newRow("day 48") << QDate(2026, 2, 17) << QStringList{"Ruth 5"}
                                << QStringList{"Genesis 48", "Matthew 20"}
                                << QStringList{"Psalms 48", "Proverbs 17"};
        // Matthew begins its third round, 57 - 2 * 28 = 1, while Genesis is in its second, 57 - 50
        // = 7.
        QTest::newRow("day 57") << QDate(2026, 2, 26) << QStringList{"Judges 6"}
                                << QStringList{"Genesis 7", "Matthew 1"}
                                << QStringList{"Psalms 57", "Proverbs 26"};
        QTest::newRow("day 365") << QDate(2026, 12, 31) << QStringList{"Deuteronomy 37"}
                                 << QStringList{"Genesis 15", "Matthew 1"}
                                 << QStringList{"Psalms 65", "Proverbs 24"};
        // 2028 is a leap year, so its last day is 366 and the plans run on by one: Genesis 366 - 7
        // * 50 = 16, Psalms 366 - 2 * 150 = 66.
        QTest::newRow("day 366") << QDate(2028, 12, 31) << QStringList{"Joshua 37"}
                                 << QStringList{"Genesis 16", "Matthew 2"}
                                 << QStringList{"Psalms 66", "Proverbs 25"};
    }

    // The dialog lists the day's chapters of each plan as the picker changes.
    void dayTable()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, yearPlan);
        QFETCH(QStringList, tandem);
        QFETCH(QStringList, psalms);
        ReadingPlansDialog dialog(m_fixture->engine(), nullptr, today);
        auto *day = dialog.findChild<QLabel *>(QStringLiteral("readingPlanDay"));
        QCOMPARE(day->text(), QStringLiteral("TODAY · DAY %1").arg(today.dayOfYear()));
        auto *picker = dialog.findChild<QComboBox *>(QStringLiteral("readingPlanPicker"));
        // A new dialog starts on plan 0, so the year plan is read before the picker is touched.
        QCOMPARE(picker->currentIndex(), 0);
        QCOMPARE(shownReadings(dialog), yearPlan);
        picker->setCurrentIndex(1);
        QCOMPARE(shownReadings(dialog), tandem);
        picker->setCurrentIndex(2);
        QCOMPARE(shownReadings(dialog), psalms);
        // Plan indexes run from 0 to 2; one past the last yields an empty list.
        QVERIFY(readingPlanPassages(3, today.dayOfYear()).isEmpty());
    }

    // "Add cue" appends the whole chapter as one scripture slide; a button adds once, and
    // choosing the plan again allows a second, separate cue.
    void addCue()
    {
        ReadingPlansDialog dialog(m_fixture->engine(), nullptr, QDate(2026, 1, 3));
        auto *picker = dialog.findChild<QComboBox *>(QStringLiteral("readingPlanPicker"));
        picker->setCurrentIndex(2); // Psalms 3, Proverbs 3
        const int before = m_fixture->engine()->runningOrder().cues().size();
        QList<QPushButton *> buttons = addButtons(dialog);
        QCOMPARE(buttons.size(), 2);
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCOMPARE(buttons[0]->text(), QStringLiteral("Added ✓"));
        QVERIFY(!buttons[0]->isEnabled());
        // A disabled button ignores the mouse, so this second click must leave the count at before
        // + 1.
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCOMPARE(m_fixture->engine()->runningOrder().cues().size(), before + 1);

        // Taken as a copy, because its id is compared with that of the next cue after the running
        // order has grown.
        const Cue cue = m_fixture->engine()->runningOrder().cues().last();
        QCOMPARE(cue.title, QStringLiteral("Psalms 3"));
        QCOMPARE(cue.kind, CueKind::scripture);
        QVERIFY(!cue.id.contains(QLatin1Char('{')));
        QCOMPARE(cue.slides.size(), 1);
        const Slide &slide = cue.slides.first();
        QCOMPARE(slide.kind, SlideKind::scripture);
        QCOMPARE(slide.reference, QStringLiteral("Psalms 3"));
        QCOMPARE(slide.translation, BibleService().translationName());
        // Psalm 3 has eight verses, one entry each. The text sits in `verses`, and `lines` stays
        // empty.
        QCOMPARE(slide.verses.size(), 8);
        QVERIFY(slide.verses.first().startsWith(QStringLiteral("LORD, how are they increased")));
        QVERIFY(slide.lines.isEmpty());

        // Both calls are needed: setting index 2 while it is already current would not emit
        // currentIndexChanged. The buttons are then looked up again, so the test does not care
        // whether the dialog reuses or rebuilds them.
        picker->setCurrentIndex(1);
        picker->setCurrentIndex(2);
        buttons = addButtons(dialog);
        QVERIFY(buttons[0]->isEnabled());
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCOMPARE(m_fixture->engine()->runningOrder().cues().size(), before + 2);
        QCOMPARE(m_fixture->engine()->runningOrder().cues().last().title, QStringLiteral("Psalms 3"));
        QVERIFY(m_fixture->engine()->runningOrder().cues().last().id != cue.id);
    }

    // A chapter past a book's end adds a cue with no verse texts, never placeholders.
    void chapterPastTheEnd()
    {
        ReadingPlansDialog dialog(m_fixture->engine(), nullptr, QDate(2026, 2, 17)); // Ruth 5
        QCOMPARE(shownReadings(dialog), QStringList{QStringLiteral("Ruth 5")});
        const int before = m_fixture->engine()->runningOrder().cues().size();
        QTest::mouseClick(addButtons(dialog).first(), Qt::LeftButton);
        QCOMPARE(m_fixture->engine()->runningOrder().cues().size(), before + 1);
        const Cue cue = m_fixture->engine()->runningOrder().cues().last();
        QCOMPARE(cue.title, QStringLiteral("Ruth 5"));
        QCOMPARE(cue.slides.size(), 1);
        QVERIFY(cue.slides.first().verses.isEmpty());
    }

private:
    QString m_kjv;
    std::unique_ptr<test::EngineFixture> m_fixture;
};

QTEST_MAIN(TestReadingPlans)
#include "tst_readingplans.moc"
