// The spoken command table: order, the word-start test, the longer-phrase rule and the
// parsers' arguments.

#include "speech/voicecommandengine.h"

#include <QTest>

using namespace qiv;

class TestVoiceCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognise_data();
    void recognise();
    void wordStart_data();
    void wordStart();
    void describe_data();
    void describe();
};

void TestVoiceCommands::recognise_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind"); // -1: nothing
    QTest::addColumn<QString>("argument");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<double>("confidence");

    // Keeps each row to plain literals; all six columns must be streamed in the order they were
    // added.
    const auto row = [](const char *name, const char *line, int kind, const char *argument,
                        double seconds, const char *heard, double confidence) {
        QTest::newRow(name) << QString::fromUtf8(line) << kind << QString::fromUtf8(argument)
                            << seconds << QString::fromUtf8(heard) << confidence;
    };
    using K = VoiceCommand;
    row("empty", "", -1, "", 0, "", 0);
    row("blank", "   ", -1, "", 0, "", 0);
    row("nothing known", "thank you all for coming", -1, "", 0, "", 0);
    // The phrase heard comes back in lower case and without the spaces around it.
    row("capitals", "  NEXT SLIDE ", K::NextSlide, "", 0, "next slide", 0.95);
    // Only the matched words are reported as heard; the "please" after them is left out.
    row("next verse first", "next verse please", K::NextVerse, "", 0, "next verse", 0.95);
    row("previous", "previous", K::PreviousSlide, "", 0, "previous", 0.95);
    // Only the start of a word is tested, not its end, so "background" counts as "back".
    row("back inside a word", "background music", K::PreviousSlide, "", 0, "back", 0.95);
    // The "blank" in here follows a letter, so it does not start a word and cannot turn the screen
    // black.
    row("unblank", "unblank", K::ClearBlack, "", 0, "unblank", 0.95);
    // After a hyphen or a space "blank" does start a word, so these two lines hold both commands.
    // The longer phrase has to win, or asking to unblank would blank the screen.
    row("un-blank promoted", "un-blank", K::ClearBlack, "", 0, "un-blank", 0.95);
    row("un blank promoted", "un blank", K::ClearBlack, "", 0, "un blank", 0.95);
    row("blank", "blank the screen", K::BlackScreen, "", 0, "blank", 0.95);
    row("clear the audience", "clear the audience", K::ClearAudience, "", 0,
        "clear the audience", 0.95);
    row("clear the stage", "clear the stage", K::ClearStage, "", 0, "clear the stage", 0.95);
    row("clear screen", "clear screen", K::ClearAll, "", 0, "clear screen", 0.95);
    // The line holds no longer phrase that begins with "clear", so the bare word decides and the
    // "black" after it changes nothing.
    row("clear black stays clear", "clear black", K::ClearAll, "", 0, "clear", 0.95);
    // The argument is normalised from "3 16" to "3:16", while the phrase heard keeps the words as
    // spoken. Parsed references score 0.8, below the 0.95 of the fixed phrases.
    row("show reference", "show john 3 16", K::ShowReference, "john 3:16", 0, "show john 3 16",
        0.8);
    row("show in a translation", "show john 3:16 in spanish", K::ShowReference,
        "john 3:16 in spanish", 0, "show john 3:16 in spanish", 0.8);
    // "the lyrics" does not parse as a reference, so the line falls back to the plain word "show",
    // which clears the black screen.
    row("show without reference", "show the lyrics", K::ClearBlack, "", 0, "show", 0.95);
    row("show screen", "show screen", K::ClearBlack, "", 0, "show screen", 0.95);
    row("display chapter", "display john 3", K::ShowReference, "john 3", 0, "display john 3",
        0.8);
    // A number without a unit means minutes: 5 * 60 = 300 seconds.
    row("timer minutes", "start timer 5", K::StartTimer, "", 300, "start timer 5", 0.85);
    // The unit's alternation takes "second" before "seconds".
    row("timer seconds", "start a timer for 30 seconds", K::StartTimer, "", 30,
        "start a timer for 30 second", 0.85);
    // The timer takes digits only; a number in words gives no command at all, not a timer of some
    // default length.
    row("timer in words", "start timer five minutes", -1, "", 0, "", 0);
    row("stop timer", "stop timer", K::StopTimer, "", 0, "stop timer", 0.95);
    row("go live", "go live", K::GoLive, "", 0, "go live", 0.95);
    row("start listening", "start listening", K::StartDetection, "", 0, "start listening", 0.95);
    row("stop detection", "stop detection", K::StopDetection, "", 0, "stop detection", 0.95);
    // A known section name directly after "go to" makes a section jump. With "the" in between, as
    // in the cue row below, the same word becomes a general target at the lower confidence of 0.7.
    row("section", "go to bridge", K::JumpToSection, "bridge", 0, "go to bridge", 0.85);
    row("numbered section", "go to verse 2", K::JumpToSection, "verse 2", 0, "go to verse 2",
        0.85);
    row("go to a cue", "go to the bridge", K::GoTo, "the bridge", 0, "go to the bridge", 0.7);
    // This line would fit the general "go to" rule as well, with "the next slide" as its argument;
    // the fixed phrase has to be tried first.
    row("early phrase beats go to", "go to the next slide", K::NextSlide, "", 0, "next slide",
        0.95);
}

void TestVoiceCommands::recognise()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, argument);
    QFETCH(double, seconds);
    QFETCH(QString, heard);
    QFETCH(double, confidence);
    const VoiceCommandEngine engine(0.5);
    const std::optional<VoiceCommand> command = engine.recognise(line);
    if (kind < 0) {
        // The message describes the unwanted command, and the condition keeps an empty optional
        // from being dereferenced.
        QVERIFY2(!command, command ? qPrintable(describeVoiceCommand(*command)) : "");
        return;
    }
    // A failed check returns from the test, which protects the dereferences below.
    QVERIFY(command);
    QCOMPARE(int(command->kind), kind);
    QCOMPARE(command->argument, argument);
    QCOMPARE(command->seconds, seconds);
    QCOMPARE(command->heard, heard);
    QCOMPARE(command->confidence, confidence);
}

void TestVoiceCommands::wordStart_data()
{
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("at start") << QStringLiteral("back") << QStringLiteral("back") << true;
    QTest::newRow("prefix of a word") << QStringLiteral("background") << QStringLiteral("back")
                                      << true;
    // Together with the hyphen row this fixes what starts a word: a letter before the needle rules
    // the hit out, a hyphen does not.
    QTest::newRow("inside a word") << QStringLiteral("unblank") << QStringLiteral("blank")
                                   << false;
    QTest::newRow("after a hyphen") << QStringLiteral("un-blank") << QStringLiteral("blank")
                                    << true;
    // The first hit, inside "unblank", is refused, so the search has to go on to the second one.
    QTest::newRow("second hit counts") << QStringLiteral("unblank blank")
                                       << QStringLiteral("blank") << true;
    // Digits count as part of a word, just as letters do.
    QTest::newRow("after a digit") << QStringLiteral("2next") << QStringLiteral("next") << false;
    // An ordinary substring search finds an empty needle at position 0; here it must count as not
    // found.
    QTest::newRow("empty needle") << QStringLiteral("next") << QString() << false;
}

void TestVoiceCommands::wordStart()
{
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    QCOMPARE(occursAtWordStart(haystack, needle), found);
}

void TestVoiceCommands::describe_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // The seconds are cut, not rounded: 30.9 reads as 30.
    QTest::newRow("timer cut") << int(VoiceCommand::StartTimer) << QString() << 30.9
                               << QStringLiteral("start timer (30s)");
    QTest::newRow("reference") << int(VoiceCommand::ShowReference) << QStringLiteral("john 3:16")
                               << 0.0 << QStringLiteral("show john 3:16");
    QTest::newRow("section") << int(VoiceCommand::JumpToSection) << QStringLiteral("chorus")
                             << 0.0 << QStringLiteral("jump to chorus");
    QTest::newRow("clear stage") << int(VoiceCommand::ClearStage) << QString() << 0.0
                                 << QStringLiteral("clear stage");
    // 99 lies outside the known kinds, and the description must then be empty.
    QTest::newRow("unknown kind") << 99 << QString() << 0.0 << QString();
}

void TestVoiceCommands::describe()
{
    QFETCH(int, kind);
    QFETCH(QString, argument);
    QFETCH(double, seconds);
    QFETCH(QString, text);
    // The phrase heard and the confidence keep their defaults, since the text is checked against
    // kind, argument and seconds alone.
    VoiceCommand command;
    command.kind = VoiceCommand::Kind(kind);
    command.argument = argument;
    command.seconds = seconds;
    QCOMPARE(describeVoiceCommand(command), text);
}

QTEST_GUILESS_MAIN(TestVoiceCommands)
#include "tst_voicecommands.moc"
