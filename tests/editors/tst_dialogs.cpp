/*
 * Runs the song dialog, the cue dialog and the clock spin box against a fresh engine and checks
 * what ends up in the song library and the running order. Most tests fill widgets found by object
 * name, press the primary button through save() and read the stored entry back. The dialogs are
 * not executed modally, so saving and its effects happen inside that one click. Settings are
 * cleared before each test because the cue dialog's fields depend on a preference.
 */
#include "bible/bibleservice.h"
#include "editors/addcuedialog.h"
#include "assistant/songsections.h"
#include "editors/clockspinbox.h"
#include "editors/createsongdialog.h"
#include "support/enginefixture.h"
#include "support/widgetpart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

// Presses the dialog's main button, which both dialogs expose under the same object name. The
// handler has finished when this returns, so the result can be checked right away.
void save(QDialog &dialog)
{
    part<QPushButton>(dialog, "Primary")->click();
}

// Returns the entry as the library stored it, with the id and revision that later edits need, not
// the local one that was filled in.
LibraryEntry storedSong(RevozoruvEngine *engine, const QString &title, const QString &lyrics)
{
    LibraryEntry song;
    song.title = title;
    song.sections = lyricsToSections(lyrics, nullptr);
    return engine->songLibrary().add(song);
}

} // namespace

// Engine and settings are renewed for each test and each data row, so the lists in the library and
// running order start empty and tests can use first(), last() and fixed sizes.
class TstDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void clockSpinBox_data();
    void clockSpinBox();
    void songPreview();
    void newSongIsAddedAndPlanned();
    void editKeepsWhatWasNotTouched();
    void editDoesNotOverwriteAChangeMadeElsewhere();
    void newCueDefaults();
    void cueTextBlocks();
    void scriptureVersesBecomeSlides();
    void scriptureReferenceFillsTheVerses_data();
    void scriptureReferenceFillsTheVerses();
    void titleOnlyEditKeepsSlides_data();
    void titleOnlyEditKeepsSlides();
    void kindRulesOnSave();
    void switcherTrigger();

private:
    std::unique_ptr<EngineFixture> m_engine;
};

void TstDialogs::init()
{
    m_engine = std::make_unique<EngineFixture>();
    // Preferences would otherwise carry over: switcherTrigger turns one on that adds a field to
    // the cue dialog.
    QSettings().clear();
}

void TstDialogs::cleanup()
{
    m_engine.reset();
}

// Text is read as seconds, minutes:seconds or hours:minutes:seconds and shown again in its
// shortest clock form. "90" is 90 seconds and shows as 1:30; "1:30:00" is 5400. Refused characters
// are dropped one by one, so "2a:30" ends as 2:30, while "ab" leaves the starting 3:00 alone.
// "9:00:00" is 32400 seconds and is cut to the maximum of 14400.
void TstDialogs::clockSpinBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("minutes") << "2:30" << 150 << "2:30";
    QTest::newRow("hours") << "1:30:00" << 5400 << "1:30:00";
    QTest::newRow("bare seconds") << "90" << 90 << "1:30";
    QTest::newRow("letters are refused") << "ab" << 180 << "3:00";
    QTest::newRow("a letter among the digits is refused") << "2a:30" << 150 << "2:30";
    QTest::newRow("a third colon is refused") << "1:00:00:00" << 3600 << "1:00:00";
    QTest::newRow("maximum") << "4:00:00" << 14400 << "4:00:00";
    QTest::newRow("beyond the maximum") << "9:00:00" << 14400 << "4:00:00";
}

void TstDialogs::clockSpinBox()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);
    ClockSpinBox box;
    box.setRange(30, 14400);
    box.setValue(180);
    QCOMPARE(box.text(), QStringLiteral("3:00"));
    // Selects the old text so that the first accepted key replaces it. If no key is accepted the
    // old value stays, as the row with letters expects.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, typed);
    // Turns the typed text into the value now; otherwise that waits for Enter or loss of focus,
    // and neither happens here.
    box.interpretText();
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), shown);
}

void TstDialogs::songPreview()
{
    // Starts at a value no count can have, so the checks show that the function wrote it.
    int count = -1;
    const QString forty = QString(40, u'x');
    // A line longer than 28 characters is cut to 28 and gets an ellipsis; one of exactly 28 is
    // left whole.
    QCOMPARE(songSectionPreview(forty, &count),
             QStringLiteral("Verse 1  ") + QString(28, u'x') + QChar(0x2026));
    QCOMPARE(count, 1);
    const QString exact = QString(28, u'y');
    QCOMPARE(songSectionPreview(exact, &count), QStringLiteral("Verse 1  ") + exact);
    // A block without a heading gets its label from the text: "A" occurs twice and is taken as the
    // chorus, while "Q" occurs once and becomes the first verse. A bracketed heading is used as
    // the label. The repeat counts too, giving 4.
    QCOMPARE(songSectionPreview(QStringLiteral("A\n\nQ\n\nA\n\n[Bridge]\nC"), &count),
             QStringLiteral("Chorus  A\nVerse 1  Q\nChorus  A\nBridge  C"));
    QCOMPARE(count, 4);
}

void TstDialogs::newSongIsAddedAndPlanned()
{
    RevozoruvEngine *engine = m_engine->engine();
    // An empty song id opens the dialog for a new song; an existing id opens it for editing.
    CreateSongDialog dialog(engine, nullptr, QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Song"));
    part<QLineEdit>(dialog, "NewSongTitle")->setText(QStringLiteral("Morning Song"));
    part<QPlainTextEdit>(dialog, "NewSongLyrics")
            ->setPlainText(QStringLiteral("Verse 1\nWake up\n\nChorus\nSing now"));
    // The section count follows the lyrics as they are set, before anything is saved.
    QCOMPARE(part<QLabel>(dialog, "NewSongSectionCount")->text(), QStringLiteral("SECTIONS (2)"));
    part<QCheckBox>(dialog, "NewSongAlsoAdd")->setChecked(true);
    save(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const QList<LibraryEntry> &library = engine->songLibrary().songs();
    QCOMPARE(library.size(), 1);
    QCOMPARE(library.first().title, QStringLiteral("Morning Song"));
    QCOMPARE(library.first().sections.size(), 2);
    // No colour was chosen, so this is the one given to a section labelled Chorus.
    QCOMPARE(library.first().sections.at(1).labelColor, QStringLiteral("#F97316"));
    QCOMPARE(engine->runningOrder().cues().size(), 1);
    // The planned cue carries the id of the library song, which ties the two together.
    QCOMPARE(engine->runningOrder().cues().first().id, library.first().id);

    // Reopened from the store, the song is there.
    engine = m_engine->reopen();
    // Read through the pointer reopen() returned; the library reference taken above belongs to the
    // earlier engine and is not used past that point.
    QCOMPARE(engine->songLibrary().songs().size(), 1);
}

// Unplayed sections, notes by label and colours by label survive an edit;
// an emptied title keeps the old one.
void TstDialogs::editKeepsWhatWasNotTouched()
{
    RevozoruvEngine *engine = m_engine->engine();
    LibraryEntry song;
    song.title = QStringLiteral("Grace");
    song.artist = QStringLiteral("Newton");
    song.sections = lyricsToSections(
            QStringLiteral("Verse 1\nAmazing grace\n\nChorus\nMy chains are gone\n\n"
                           "Bridge\nThe earth shall soon"),
            nullptr);
    // Notes and a non-standard colour do not appear in the lyrics text, so they are lost unless
    // the dialog carries them over by section label when it parses the text again.
    song.sections[1].notes = QStringLiteral("Band drops out");
    song.sections[1].labelColor = QStringLiteral("#FF0000");
    song.arrangement = {song.sections.at(0).id, song.sections.at(1).id}; // bridge not played
    // Replaced by the stored copy, whose id and revision are used below.
    song = engine->songLibrary().add(song);
    const qint32 revision = song.rev;

    CreateSongDialog dialog(engine, nullptr, song.id);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Song"));
    QVERIFY(part<QCheckBox>(dialog, "NewSongAlsoAdd")->isHidden());
    auto *lyrics = part<QPlainTextEdit>(dialog, "NewSongLyrics");
    // The bridge is missing from the play order but must be in the text box, since a section left
    // out there would be deleted on saving.
    QVERIFY(lyrics->toPlainText().contains(QLatin1String("The earth shall soon")));
    // The two emptied fields are treated differently: a song must have a title, so the old one
    // stays, but an artist may be removed.
    part<QLineEdit>(dialog, "NewSongTitle")->clear();
    part<QLineEdit>(dialog, "NewSongArtist")->clear();
    lyrics->setPlainText(lyrics->toPlainText().replace(QLatin1String("Amazing grace"),
                                                       QLatin1String("Amazing grace, how sweet")));
    save(dialog);

    const LibraryEntry *stored = engine->songLibrary().find(song.id);
    QVERIFY(stored);
    QCOMPARE(stored->title, QStringLiteral("Grace"));
    QVERIFY(stored->artist.isEmpty());
    // Title, artist and lyrics are saved together as one change, so the revision goes up by
    // exactly one.
    QCOMPARE(stored->rev, revision + 1);
    QCOMPARE(stored->sections.size(), 3);
    QCOMPARE(stored->sections.at(0).lines, QStringList{"Amazing grace, how sweet"});
    QCOMPARE(stored->sections.at(1).notes, QStringLiteral("Band drops out"));
    QCOMPARE(stored->sections.at(1).labelColor, QStringLiteral("#FF0000"));
    QCOMPARE(stored->sections.at(2).label, QStringLiteral("Bridge"));
    // Once the lyrics are edited the stored play order is dropped, so the bridge is no longer left
    // out by it.
    QVERIFY(stored->arrangement.isEmpty());
}

void TstDialogs::editDoesNotOverwriteAChangeMadeElsewhere()
{
    RevozoruvEngine *engine = m_engine->engine();
    const LibraryEntry song = storedSong(engine, QStringLiteral("Hymn"), QStringLiteral("one"));
    // The dialog is opened before the other save, so it works from the older revision, and that is
    // how its own save is recognised as out of date.
    CreateSongDialog dialog(engine, nullptr, song.id);
    part<QPlainTextEdit>(dialog, "NewSongLyrics")->setPlainText(QStringLiteral("mine"));

    // Someone else saves first.
    LibraryEntry other;
    // Written against the current revision, so it is accepted; afterOther then holds the song with
    // its new revision.
    other.sections = lyricsToSections(QStringLiteral("theirs"), nullptr);
    LibraryEntry afterOther;
    QVERIFY(engine->patchSong(song.id, song.rev, other, afterOther));

    // The warning is dismissed; the dialog stays open and nothing is written.
    QTimer::singleShot(0, [] {
        // This runs inside the warning's own event loop, where the active modal widget is the
        // warning box.
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    // save() does not return until the warning is closed, so the timer has to be queued before it;
    // with the order reversed the test would hang here.
    save(dialog);
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(engine->songLibrary().find(song.id)->sections.first().lines, QStringList{"theirs"});
    // An unchanged revision shows that nothing was written, not even the same text again.
    QCOMPARE(engine->songLibrary().find(song.id)->rev, afterOther.rev);
}

void TstDialogs::newCueDefaults()
{
    RevozoruvEngine *engine = m_engine->engine();
    // An existing cue makes the position visible: the new one has to come after it.
    engine->runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    // A null cue means a new one is added; a pointer to a cue, as in the tests below, means that
    // cue is edited.
    AddCueDialog dialog(engine, nullptr, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Cue"));
    save(dialog);
    QCOMPARE(engine->runningOrder().cues().size(), 2);
    const Cue &cue = engine->runningOrder().cues().last();
    QCOMPARE(cue.title, QStringLiteral("Untitled"));
    QCOMPARE(cue.kind, CueKind::announcement);
    QCOMPARE(cue.slides.size(), 1);
    // With no text entered the cue still gets one slide, which shows the title, here the
    // placeholder.
    QCOMPARE(cue.slides.first().lines, QStringList{"Untitled"});
    QVERIFY(!cue.streamTrigger);
}

void TstDialogs::cueTextBlocks()
{
    RevozoruvEngine *engine = m_engine->engine();
    AddCueDialog dialog(engine, nullptr, nullptr);
    // Slides are split at an empty line, that is at two line breaks in a row. The text has three
    // after "b", so the extra one becomes an empty first line on the second slide. The line with
    // two spaces is not empty and stays as content.
    part<QPlainTextEdit>(dialog, "CueSlides")->setPlainText(QStringLiteral("a\nb\n\n\nc\n  \nd"));
    part<QCheckBox>(dialog, "CueAutoAdvance")->setChecked(true);
    part<QSpinBox>(dialog, "CueAutoAdvanceSeconds")->setValue(600);
    save(dialog);
    const Cue &cue = engine->runningOrder().cues().last();
    QCOMPARE(cue.slides.size(), 2);
    QCOMPARE(cue.slides.at(0).lines, (QStringList{"a", "b"}));
    QCOMPARE(cue.slides.at(1).lines, (QStringList{"", "c", "  ", "d"}));
    // The 600 seconds entered are limited to 300.
    QCOMPARE(cue.autoAdvanceSeconds, 300);
    QCOMPARE(cue.plannedSeconds, 0);
}

void TstDialogs::scriptureVersesBecomeSlides()
{
    RevozoruvEngine *engine = m_engine->engine();
    AddCueDialog dialog(engine, nullptr, nullptr);
    part<QLineEdit>(dialog, "CueTitle")->setText(QStringLiteral("Psalm 23:1-2"));
    // The second segment button switches the dialog to scripture, which decides both the cue kind
    // and the slide kind.
    dialog.findChildren<QAbstractButton *>(QStringLiteral("SegBtn")).at(1)->click();
    part<QPlainTextEdit>(dialog, "CueVerses")
            ->setPlainText(QStringLiteral("The Lord is my shepherd\n\nHe maketh me"));
    part<QLineEdit>(dialog, "CueTranslation")->setText(QStringLiteral(" KJV "));
    save(dialog);
    const Cue &cue = engine->runningOrder().cues().last();
    QCOMPARE(cue.kind, CueKind::scripture);
    QCOMPARE(cue.slides.size(), 2);
    for (const Slide &slide : cue.slides) {
        QCOMPARE(slide.kind, SlideKind::scripture);
        // The reference box was left empty, so the title serves as the reference on both slides.
        QCOMPARE(slide.reference, QStringLiteral("Psalm 23:1-2"));
        QCOMPARE(slide.translation, QStringLiteral("KJV"));
    }
    QCOMPARE(cue.slides.at(1).verses, QStringList{"He maketh me"});
}

// The reference comes from its own box or, if that is empty, from the title. "Jn 3:16" is written
// out as "John 3:16" and also fills an empty title, while a title such as "Reading" is kept.
// "Welcome" cannot be read as a reference, so no verses are looked up.
void TstDialogs::scriptureReferenceFillsTheVerses_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("savedTitle");
    QTest::addColumn<bool>("filled");
    QTest::newRow("short form in the reference box") << "" << "Jn 3:16" << "John 3:16" << true;
    QTest::newRow("the title as the reference") << "John 3:16" << "" << "John 3:16" << true;
    QTest::newRow("own title kept") << "Reading" << "John 3:16" << "Reading" << true;
    QTest::newRow("no reference") << "Welcome" << "" << "Welcome" << false;
}

// A reference with no verses typed brings the passage's verses, as the Bible workspace sends
// them, in the current translation.
void TstDialogs::scriptureReferenceFillsTheVerses()
{
    QFETCH(QString, title);
    QFETCH(QString, reference);
    RevozoruvEngine *engine = m_engine->engine();
    // Declared before the dialog, which is given a pointer to it, so that it is destroyed after
    // the dialog.
    BibleService bible;
    AddCueDialog dialog(engine, nullptr, nullptr);
    dialog.setBible(&bible);
    part<QLineEdit>(dialog, "CueTitle")->setText(title);
    dialog.findChildren<QAbstractButton *>(QStringLiteral("SegBtn")).at(1)->click();
    part<QLineEdit>(dialog, "CueReference")->setText(reference);
    save(dialog);
    const Cue &cue = engine->runningOrder().cues().last();
    QCOMPARE(cue.kind, CueKind::scripture);
    // QTEST compares with the named column of the current data row.
    QTEST(cue.title, "savedTitle");
    QFETCH(bool, filled);
    QCOMPARE(cue.slides.size(), 1);
    const Slide &slide = cue.slides.first();
    QCOMPARE(slide.kind, SlideKind::scripture);
    if (filled) {
        QCOMPARE(slide.reference, QStringLiteral("John 3:16"));
        QCOMPARE(slide.verses.size(), 1);
        QVERIFY2(slide.verses.first().contains(QStringLiteral("God so loved the world")),
                 qPrintable(slide.verses.first()));
        QCOMPARE(slide.translation, bible.translationName());
    } else {
        // Without a passage the save still goes through and leaves one scripture slide with no
        // verses.
        QVERIFY(slide.verses.isEmpty());
    }
}

// The enums travel as int because a test column needs a type known to the meta-type system; the
// test casts them back.
void TstDialogs::titleOnlyEditKeepsSlides_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slideKind");
    QTest::newRow("media") << int(CueKind::media) << int(SlideKind::video);
    QTest::newRow("scripture") << int(CueKind::scripture) << int(SlideKind::scripture);
    QTest::newRow("presentation") << int(CueKind::presentation) << int(SlideKind::image);
    QTest::newRow("text") << int(CueKind::announcement) << int(SlideKind::text);
}

// Only the title changes: slides keep their ids, notes, layouts, fields and
// media; fields the dialog does not show keep their values.
void TstDialogs::titleOnlyEditKeepsSlides()
{
    QFETCH(int, kind);
    QFETCH(int, slideKind);
    RevozoruvEngine *engine = m_engine->engine();
    Cue cue;
    cue.title = QStringLiteral("Before");
    cue.kind = CueKind(kind);
    cue.operatorNote = QStringLiteral("Operator note");
    // The values differ between the two slides, so mixing them up or copying one onto the other
    // would be noticed.
    for (int i = 0; i < 2; ++i) {
        Slide slide;
        slide.kind = SlideKind(slideKind);
        slide.source = QStringLiteral("/media/clip%1.mp4").arg(i);
        slide.notes = QStringLiteral("notes %1").arg(i);
        slide.layout = QStringLiteral("layout-%1").arg(i);
        slide.fields.insert(QStringLiteral("speaker"), QStringLiteral("Ann"));
        slide.reference = QStringLiteral("John 3:%1").arg(16 + i);
        slide.verses = {QStringLiteral("verse %1").arg(i)};
        slide.lines = {QStringLiteral("line %1").arg(i)};
        cue.slides.append(slide);
    }
    engine->runningOrder().append(cue);
    // This has to be a copy: saving changes the stored cue, and a reference would compare it with
    // itself. It is taken after append() so that it holds the ids under which the cue and slides
    // are stored, and it outlives the dialog that points at it.
    const Cue before = engine->runningOrder().cues().first();

    AddCueDialog dialog(engine, nullptr, &before);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Cue"));
    part<QLineEdit>(dialog, "CueTitle")->setText(QStringLiteral("After"));
    save(dialog);

    const Cue &after = engine->runningOrder().cues().first();
    QCOMPARE(after.id, before.id);
    QCOMPARE(after.title, QStringLiteral("After"));
    QCOMPARE(after.kind, before.kind);
    QCOMPARE(after.operatorNote, QStringLiteral("Operator note"));
    QCOMPARE(after.slides.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Equal slide ids show that the slides were kept and not built again from the text box.
        QCOMPARE(after.slides.at(i).id, before.slides.at(i).id);
        QCOMPARE(after.slides.at(i).source, before.slides.at(i).source);
        QCOMPARE(after.slides.at(i).notes, before.slides.at(i).notes);
        QCOMPARE(after.slides.at(i).layout, before.slides.at(i).layout);
        QCOMPARE(after.slides.at(i).fields, before.slides.at(i).fields);
    }
}

// The kind box has no entry of its own for a presentation and shows "Custom" instead. Saving must
// not turn that display into a change, so the kind stays unless the user picks another, as the
// second block does.
void TstDialogs::kindRulesOnSave()
{
    RevozoruvEngine *engine = m_engine->engine();
    Cue presentation = textCue(QStringLiteral("Deck"), 1, CueKind::presentation);
    Cue song = textCue(QStringLiteral("Song"), 1, CueKind::song);
    engine->runningOrder().append(presentation);
    engine->runningOrder().append(song);

    {
        // A copy, so the dialog's source does not change while the save writes to the running
        // order.
        const Cue cue = engine->runningOrder().cues().at(0);
        AddCueDialog dialog(engine, nullptr, &cue);
        QCOMPARE(part<QComboBox>(dialog, "CueKind")->currentText(), QStringLiteral("Custom"));
        part<QPlainTextEdit>(dialog, "CueSlides")->setPlainText(QStringLiteral("edited"));
        save(dialog);
        QCOMPARE(engine->runningOrder().cues().at(0).kind, CueKind::presentation);
        QCOMPARE(engine->runningOrder().cues().at(0).slides.first().lines, QStringList{"edited"});
    }
    {
        const Cue cue = engine->runningOrder().cues().at(1);
        AddCueDialog dialog(engine, nullptr, &cue);
        // Index 8 is the Custom entry. Picking it on a song is a real choice, so here the kind
        // does change.
        part<QComboBox>(dialog, "CueKind")->setCurrentIndex(8);
        save(dialog);
        QCOMPARE(engine->runningOrder().cues().at(1).kind, CueKind::custom);
    }
}

void TstDialogs::switcherTrigger()
{
    RevozoruvEngine *engine = m_engine->engine();
    Cue withMacro = textCue(QStringLiteral("Macro"), 1);
    // The first number is the program input and the second the macro slot, as the checks at the
    // end show: this trigger has input 4 and macro 2, the other has input 3 and -1 for the macro.
    withMacro.atemTrigger = AtemTrigger{4, 2};
    Cue plainCut = textCue(QStringLiteral("Cut"), 1);
    plainCut.atemTrigger = AtemTrigger{3, -1};
    engine->runningOrder().append(withMacro);
    engine->runningOrder().append(plainCut);

    // Switcher control off: the triggers are not touched.
    {
        const Cue cue = engine->runningOrder().cues().at(1);
        AddCueDialog dialog(engine, nullptr, &cue);
        // With the preference off the checkbox is not created, so its absence must not be taken
        // for an unchecked box when saving.
        QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("CueAtemCut")));
        save(dialog);
        QCOMPARE(engine->runningOrder().cues().at(1).atemTrigger->programInput, 3);
    }
    // Set before the next dialogs are built, since the checkbox exists or not from construction
    // on.
    QSettings().setValue(QStringLiteral("prefs/atemEnabled"), true);
    for (int i = 0; i < 2; ++i) {
        const Cue cue = engine->runningOrder().cues().at(i);
        AddCueDialog dialog(engine, nullptr, &cue);
        auto *cut = part<QCheckBox>(dialog, "CueAtemCut");
        QVERIFY(cut->isChecked());
        // Unchecking removes the cut, not the macro. The first trigger keeps macro 2 and its input
        // becomes 0; the second has no macro, so nothing is left and the whole trigger goes.
        cut->setChecked(false);
        save(dialog);
    }
    // Checked before the two lines below read through the optional trigger.
    QVERIFY(engine->runningOrder().cues().at(0).atemTrigger);
    QCOMPARE(engine->runningOrder().cues().at(0).atemTrigger->programInput, 0);
    QCOMPARE(engine->runningOrder().cues().at(0).atemTrigger->macroSlot, 2);
    QVERIFY(!engine->runningOrder().cues().at(1).atemTrigger);
}

// Supplies a main() that creates the QApplication the dialogs need and then runs the test slots.
QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
