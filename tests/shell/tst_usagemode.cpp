// Usage modes: stored keys, vocabulary, start layouts and the choice notifier.

#include "shell/layoutpresets.h"
#include "support/temphome.h"
#include "ui/usagemode.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

// Drives the usage mode functions through real settings. Each test writes a mode key with
// QSettings, or leaves it unwritten, and then checks what the mode, vocabulary, preset and choice
// functions make of it. Several of these functions take no mode argument and read the stored one,
// so the setting has to be written before they are called. Qt Test runs init and cleanup around
// each data row as well as each plain test, so no row sees the settings of another.
class TestUsageMode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void modes_data();
    void modes();
    void keysAreCaseSensitive();
    void bibleAndDetectionTargets();
    void chooseWritesAndEmitsOnce();
    void adoptLibraryMode_data();
    void adoptLibraryMode();
    void presetNames_data();
    void presetNames();

private:
    std::unique_ptr<test::TempHome> m_home;
};

void TestUsageMode::init()
{
    m_home = std::make_unique<test::TempHome>();
}

void TestUsageMode::cleanup()
{
    // Dropping the home here means the old one is gone before init builds the next. Assigning in
    // init alone would construct the new home while the old one still existed.
    m_home.reset();
}

void TestUsageMode::modes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("endPlan");
    QTest::addColumn<QString>("newPlan");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("lowerThirds");
    QTest::addColumn<QString>("workspace");
    QTest::addColumn<int>("outputPage");
    QTest::addColumn<int>("outputButton");
    QTest::addColumn<bool>("scenes");

    // A null key makes the test skip the write, so this row covers a fresh start. It expects the
    // same values as the church row, which makes Church the default mode.
    QTest::newRow("unset") << QString() << "Church"
                           << "Sermon"
                           << "End Service"
                           << "NEW SERVICE PLAN"
                           << "Sermon" << false << "" << -1 << -1 << false;
    QTest::newRow("church") << "church"
                            << "Church"
                            << "Sermon"
                            << "End Service"
                            << "NEW SERVICE PLAN"
                            << "Sermon" << false << "" << -1 << -1 << false;
    QTest::newRow("events") << "events"
                            << "Events"
                            << "Talk"
                            << "End Event"
                            << "NEW EVENT PLAN"
                            << "Conference" << true << "stage" << 0 << -1 << false;
    QTest::newRow("education") << "education"
                               << "Education"
                               << "Lecture"
                               << "End Lesson"
                               << "NEW LESSON PLAN"
                               << "General" << false << "edit" << -1 << 2 << false;
    // The stored key and the displayed name differ here: "stage" is shown as "Stage (theatre)".
    // This is the only row that expects the scenes strip.
    QTest::newRow("stage") << "stage"
                           << "Stage (theatre)"
                           << "Script"
                           << "End Show"
                           << "NEW RUNNING ORDER"
                           << "General" << false << "cuePlan" << 5 << -1 << true;
    // The only row that expects both an output page and an output button, 2 and 0. The other rows
    // have -1 in at least one of the two columns.
    QTest::newRow("broadcast") << "broadcast"
                               << "Broadcast"
                               << "Segment"
                               << "End Episode"
                               << "NEW RUNDOWN"
                               << "Stream" << true << "" << 2 << 0 << false;
}

// Runs once per row, so the checks without a column, such as the loop over all terms, are repeated
// in every mode. The loop casts 0 to 12 to Term and so relies on the terms being numbered without
// gaps from 0.
void TestUsageMode::modes()
{
    QFETCH(QString, key);
    if (!key.isEmpty())
        QSettings().setValue(usageModeSettingKey(), key);
    const UsageMode mode = currentUsageMode();
    // The key has to survive the trip from text to enum and back; the unset row comes back as
    // "church".
    QCOMPARE(usageModeKey(mode), key.isEmpty() ? QStringLiteral("church") : key);
    QTEST(ModeVocabulary::modeName(mode), "name");
    // No mode is passed, so term has to look up the stored one. With "events" stored, SegmentName
    // gives "Talk".
    QTEST(ModeVocabulary::term(ModeVocabulary::SegmentName), "segment");
    QTEST(ModeVocabulary::term(ModeVocabulary::EndPlan), "endPlan");
    QTEST(ModeVocabulary::term(ModeVocabulary::NewPlanHeader), "newPlan");
    QTEST(defaultLayoutPreset(mode), "preset");
    QTEST(modeShowsLowerThirdsButton(mode), "lowerThirds");
    const UsageModeStartLayout start = usageModeStartLayout(mode);
    QTEST(start.workspace, "workspace");
    QTEST(start.outputPage, "outputPage");
    QTEST(start.outputButton, "outputButton");
    QTEST(start.showScenesStrip, "scenes");
    // Every term has a text in every mode, and the example fields start "e.g. ".
    for (int term = 0; term < 13; ++term)
        QVERIFY(!ModeVocabulary::term(ModeVocabulary::Term(term)).isEmpty());
    QVERIFY(ModeVocabulary::term(ModeVocabulary::SpeakerNameExample).startsWith(u"e.g. "));
    QVERIFY(ModeVocabulary::term(ModeVocabulary::SpeakerTitleExample).startsWith(u"e.g. "));
}

void TestUsageMode::keysAreCaseSensitive()
{
    // Only the exact lower-case key is recognised. "Stage" and "theatre" fall back to Church
    // instead of reporting an error.
    QCOMPARE(parseUsageMode(QStringLiteral("Stage")), UsageMode::Church);
    QCOMPARE(parseUsageMode(QStringLiteral("theatre")), UsageMode::Church);
    QCOMPARE(parseUsageMode(QStringLiteral("stage")), UsageMode::Stage);
    // The value 9 matches none of the modes. The enum functions must answer it as Church too, with
    // the key "church" and the preset "Sermon".
    QCOMPARE(usageModeKey(static_cast<UsageMode>(9)), QStringLiteral("church"));
    QCOMPARE(defaultLayoutPreset(static_cast<UsageMode>(9)), QStringLiteral("Sermon"));
    // The same strictness applies to a stored value: with "Stage" in the settings the segment is
    // "Sermon", not the "Script" of the stage mode.
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("Stage"));
    QCOMPARE(ModeVocabulary::term(ModeVocabulary::SegmentName), QStringLiteral("Sermon"));
    // Adding a mode breaks this count, a reminder to give the new mode its own row in modes_data.
    QCOMPARE(allUsageModes().size(), 5);
}

void TestUsageMode::bibleAndDetectionTargets()
{
    // Church always offers the Bible.
    QSettings().setValue(showBibleSettingKey(), false);
    // No mode has been stored yet, so this is the Church default, which overrides the false flag
    // just written.
    QVERIFY(bibleWorkspaceShown());
    QCOMPARE(
            availableDetectionTargets(),
            (QStringList{QStringLiteral("auto"), QStringLiteral("song"), QStringLiteral("bible")}));
    QCOMPARE(effectiveDetectionTarget(QStringLiteral("bible")), QStringLiteral("bible"));

    // The flag is still false from above. Outside Church it counts, so the Bible workspace and the
    // "bible" target both disappear.
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("events"));
    QVERIFY(!bibleWorkspaceShown());
    QCOMPARE(availableDetectionTargets(),
             (QStringList{QStringLiteral("auto"), QStringLiteral("song")}));
    QCOMPARE(effectiveDetectionTarget(QStringLiteral("bible")), QStringLiteral("song"));
    // "auto" is still offered in the list, but with songs as the only thing left to detect it
    // resolves to "song".
    QCOMPARE(effectiveDetectionTarget(QStringLiteral("auto")), QStringLiteral("song"));

    // The INI file hands the flag back as text.
    QSettings().setValue(showBibleSettingKey(), QStringLiteral("true"));
    // The mode is still events, so only the flag can have brought the Bible back. The text "true"
    // must therefore work like the boolean.
    QVERIFY(bibleWorkspaceShown());
}

void TestUsageMode::chooseWritesAndEmitsOnce()
{
    QVERIFY(usageModeChoicePending());
    // The spy has to be connected before choose is called, since it records only later emissions.
    QSignalSpy chosen(&UsageModeChoice::instance(), &UsageModeChoice::chosen);
    UsageModeChoice::instance().choose(UsageMode::Broadcast);
    QCOMPARE(chosen.count(), 1);
    // Listeners receive the key text, the same string that is written to the settings.
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("broadcast"));
    QCOMPARE(QSettings().value(usageModeSettingKey()).toString(), QStringLiteral("broadcast"));
    QVERIFY(!usageModeChoicePending());
    QCOMPARE(currentUsageMode(), UsageMode::Broadcast);
}

void TestUsageMode::adoptLibraryMode_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("stored");
    QTest::newRow("known") << "education"
                           << "education";
    // An unrecognised library key leaves the stored mode alone. This differs from parseUsageMode,
    // which would turn "Stage" into Church.
    QTest::newRow("capital") << "Stage"
                             << "events";
    QTest::newRow("unknown") << "theatre"
                             << "events";
    QTest::newRow("empty") << ""
                           << "events";
}

void TestUsageMode::adoptLibraryMode()
{
    QFETCH(QString, library);
    // Starting from "events" keeps the outcomes apart: adopting gives "education", ignoring leaves
    // "events", and a wrong fallback would show up as "church".
    QSettings().setValue(usageModeSettingKey(), QStringLiteral("events"));
    QSignalSpy chosen(&UsageModeChoice::instance(), &UsageModeChoice::chosen);
    adoptLibraryUsageMode(library);
    QTEST(QSettings().value(usageModeSettingKey()).toString(), "stored");
    // Taking over a library's mode is not the user's choice. The question stays pending even
    // though a mode key is stored, and nothing is announced.
    QVERIFY(usageModeChoicePending());
    QCOMPARE(chosen.count(), 0);
}

void TestUsageMode::presetNames_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("label");
    QTest::newRow("general") << "church"
                             << "General"
                             << "rectangle.3.group"
                             << "General";
    QTest::newRow("sermon in church") << "church"
                                      << "Sermon"
                                      << "text.bubble"
                                      << "Sermon";
    // The exact name "Sermon" is replaced by the segment name of the current mode, which is "Talk"
    // for events.
    QTest::newRow("sermon in events") << "events"
                                      << "Sermon"
                                      << "text.bubble"
                                      << "Talk";
    // Icons are found regardless of case, but the mode's own word is used only for the exact
    // spelling. "sermon" therefore gets the sermon icon and the label "Sermon", not "Talk".
    QTest::newRow("lower-case sermon") << "events"
                                       << "sermon"
                                       << "text.bubble"
                                       << "Sermon";
    QTest::newRow("conference") << "church"
                                << "CONFERENCE"
                                << "person.2.wave.2"
                                << "Conference";
    QTest::newRow("stream") << "church"
                            << "Stream"
                            << "dot.radiowaves.left.and.right"
                            << "Stream";
    QTest::newRow("custom") << "church"
                            << "Custom"
                            << "rectangle"
                            << "Custom";
    // A name outside the known presets keeps its own text as the label and borrows the icon of
    // General.
    QTest::newRow("other") << "church"
                           << "Wedding"
                           << "rectangle.3.group"
                           << "Wedding";
}

void TestUsageMode::presetNames()
{
    QFETCH(QString, mode);
    QFETCH(QString, preset);
    // Neither preset function takes a mode, so the row's mode has to be stored first for the label
    // to follow it.
    QSettings().setValue(usageModeSettingKey(), mode);
    QTEST(presetIconName(preset), "icon");
    QTEST(presetDisplayName(preset), "label");
}

// Creates a QCoreApplication only, so tests in this program cannot use widgets.
QTEST_GUILESS_MAIN(TestUsageMode)
#include "tst_usagemode.moc"
