// The learned transcriptions dialog on a real engine and the controller's store: pickers by
// cue kind, confidence snapping, capture by button and Return, refused repeats, deleting by
// button and Delete key, and a running-order change while open.

#include "detection/controller/detectioncontroller.h"
#include "detection/learning/learnedtranscriptionstore.h"
#include "detection/ui/learnedtranscriptionsdialog.h"
#include "resources/builtinfonts.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "testtranscriber.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace qiv;

namespace {

// A running order of a song (labelled slides), a scripture cue and an announcement, on a
// real engine, with the controller's store.
struct Fixture
{
    Fixture()
        : detection(engine.engine(), nullptr,
                    [] { return std::make_unique<test::TestTranscriber>(); })
    {
        // Three slides, of which only the first two are given labels here. The spaces around
        // "Verse 1" check that the picker trims them, and the third slide shows the fallback
        // "Slide 3".
        Cue song = test::textCue(QStringLiteral("Amazing Grace"), 3, CueKind::song);
        song.slides[0].sectionLabel = QStringLiteral("  Verse 1 ");
        song.slides[1].sectionLabel = QStringLiteral("Chorus");
        songId = engine->runningOrder().append(song);
        // Created with no slides, then filled by hand because the slides must be of the scripture
        // kind. Their label "ignored" must appear neither in the picker nor in a captured entry.
        Cue reading = test::textCue(QStringLiteral("John 3:16-18"), 0, CueKind::scripture);
        for (int i = 0; i < 3; ++i) {
            Slide slide;
            slide.kind = SlideKind::scripture;
            slide.lines = {QStringLiteral("verse %1").arg(i)};
            slide.sectionLabel = QStringLiteral("ignored");
            reading.slides.append(slide);
        }
        readingId = engine->runningOrder().append(reading);
        // The id is dropped because this cue serves only to prove that the picker leaves
        // announcements out.
        engine->runningOrder().append(
                test::textCue(QStringLiteral("Notices"), 1, CueKind::announcement));
        // A song without slides can be chosen but gives nothing to capture against.
        emptyId = engine->runningOrder().append(
                test::textCue(QStringLiteral("Empty Song"), 0, CueKind::song));
    }

    // Taken from the controller instead of being built here, so lines added through it also reach
    // the controller's word index, which the capture test counts.
    LearnedTranscriptionStore *store() const { return detection.learnedLines(); }

    // Must stay declared above the controller: members are built in declaration order and the
    // controller's initializer already calls engine.engine(). Destruction runs in reverse, so the
    // controller goes first.
    test::EngineFixture engine;
    DetectionController detection;
    QString songId;
    QString readingId;
    QString emptyId;
};

// Finds a widget by type and object name together. A wrong name or a wrong type gives null, and
// the callers use the result unchecked.
template <typename T>
T *part(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

QStringList items(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Picks by exact title. findText returns -1 for an unknown title, and setting that index clears
// the choice, so a misspelt title does not fail here but in the checks that follow.
void choose(QDialog &dialog, const QString &cueTitle)
{
    auto *cues = part<QComboBox>(dialog, "learnedCuePicker");
    cues->setCurrentIndex(cues->findText(cueTitle));
}

// Reads the titles in list order from the "title" property of the row widgets. The rows are
// widgets set on the items, so the item texts are not consulted.
QStringList rowTitles(QDialog &dialog)
{
    QStringList titles;
    auto *list = part<QListWidget>(dialog, "learnedList");
    for (int i = 0; i < list->count(); ++i)
        titles << list->itemWidget(list->item(i))->property("title").toString();
    return titles;
}

} // namespace

class TestLearnedTranscriptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The count label is compared with "0 entries" and "1 entry", which need the English
        // plural forms.
        qiv::test::useEnglishPlurals();
        registerBuiltInFonts();
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void pickersOfferSongAndScriptureSlides()
    {
        Fixture f;
        LearnedTranscriptionsDialog dialog(f.engine.engine(), f.store(), nullptr);
        auto *cues = part<QComboBox>(dialog, "learnedCuePicker");
        auto *sections = part<QComboBox>(dialog, "learnedSectionPicker");
        auto *capture = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
        auto *draft = part<QPlainTextEdit>(dialog, "learnedDraft");
        QCOMPARE(items(cues), QStringList({"Amazing Grace", "John 3:16-18", "Empty Song"}));
        // Offering cues must not choose one: the index stays at -1 until the operator picks, and
        // the section picker stays hidden with it.
        QCOMPARE(cues->currentIndex(), -1);
        // The dialog is never shown in this test, so isVisible() would be false for every part.
        // isHidden() tells whether this widget itself was hidden.
        QVERIFY(sections->isHidden());
        QVERIFY(!capture->isEnabled());

        choose(dialog, QStringLiteral("Amazing Grace"));
        QVERIFY(!sections->isHidden());
        // "  Verse 1 " comes out trimmed, "Chorus" as it is, and the unlabelled slide at index 2
        // is numbered from one as "Slide 3".
        QCOMPARE(items(sections), QStringList({"Verse 1", "Chorus", "Slide 3"}));
        QCOMPARE(sections->currentIndex(), 0);
        // Spaces alone do not count as a draft, even with a cue and a section chosen.
        draft->setPlainText(QStringLiteral("   "));
        QVERIFY(!capture->isEnabled());
        draft->setPlainText(QStringLiteral("grace"));
        QVERIFY(capture->isEnabled());

        choose(dialog, QStringLiteral("John 3:16-18"));
        // These slides carry the label "ignored", yet scripture is listed by slide number.
        QCOMPARE(items(sections), QStringList({"Slide 1", "Slide 2", "Slide 3"}));

        // The section picker appears because a song is chosen, but it has no slides to list, so no
        // index is current and capture is off.
        choose(dialog, QStringLiteral("Empty Song"));
        QVERIFY(!sections->isHidden());
        QCOMPARE(sections->count(), 0);
        QCOMPARE(sections->currentIndex(), -1);
        QVERIFY(!capture->isEnabled());
    }

    void confidenceSnapsToSteps_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("rests");
        // Values settle on the nearest multiple of 5: 62 is 2 away from 60 and 3 from 65, while 63
        // is nearer to 65. 75 is already on a step and stays.
        QTest::newRow("62") << 62 << 60;
        QTest::newRow("63") << 63 << 65;
        QTest::newRow("32") << 32 << 30;
        QTest::newRow("98") << 98 << 100;
        QTest::newRow("75") << 75 << 75;
    }
    void confidenceSnapsToSteps()
    {
        QFETCH(int, dragged);
        QFETCH(int, rests);
        // The slider works without an engine or a store, so none is built.
        LearnedTranscriptionsDialog dialog(nullptr, nullptr, nullptr);
        auto *slider = part<QSlider>(dialog, "learnedConfidence");
        auto *label = part<QLabel>(dialog, "learnedConfidenceLabel");
        QCOMPARE(label->text(), QStringLiteral("Confidence: 90%"));
        QStringList shown;
        // Records the label at each value change, including changes made while the slider is being
        // snapped. This catches a state that the final comparison cannot see.
        connect(slider, &QSlider::valueChanged, &dialog,
                [&] { shown << label->text(); });
        slider->setValue(dragged);
        QCOMPARE(slider->value(), rests);
        QCOMPARE(label->text(), QStringLiteral("Confidence: %1%").arg(rests));
        // The label may still show the starting 90% when the signal arrives, or already the
        // settled value, but never the raw one. Dragging to 62 must not flash "Confidence: 62%".
        for (const QString &text : shown)
            QVERIFY2(text == QStringLiteral("Confidence: 90%") || text == label->text(),
                     qPrintable(text));
    }

    void captureByReturnAndRefusedRepeat()
    {
        Fixture f;
        LearnedTranscriptionsDialog dialog(f.engine.engine(), f.store(), nullptr);
        // Shown because the row heights checked near the end depend on the width the list gets
        // from its layout.
        dialog.show();
        auto *draft = part<QPlainTextEdit>(dialog, "learnedDraft");
        auto *feedback = part<QLabel>(dialog, "learnedFeedback");
        auto *count = part<QLabel>(dialog, "learnedCount");
        QCOMPARE(count->text(), QStringLiteral("0 entries"));
        QVERIFY(!part<QLabel>(dialog, "learnedEmpty")->isHidden());
        QVERIFY(!part<QPushButton>(dialog, "learnedClearAll")->isEnabled());
        choose(dialog, QStringLiteral("Amazing Grace"));
        // Index 1 is "Chorus", and the same number is later expected as the entry's slideIndex.
        part<QComboBox>(dialog, "learnedSectionPicker")->setCurrentIndex(1);
        part<QSlider>(dialog, "learnedConfidence")->setValue(60);

        // Shift+Return adds a line; Return captures.
        draft->setFocus();
        QTest::keyClicks(draft, QStringLiteral("how sweet"));
        QTest::keyClick(draft, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(draft, QStringLiteral("the sound"));
        QCOMPARE(draft->toPlainText(), QStringLiteral("how sweet\nthe sound"));
        QTest::keyClick(draft, Qt::Key_Return);
        // A successful capture empties the draft, while a refused one further down keeps it. The
        // draft therefore tells the two outcomes apart as well as the feedback does.
        QCOMPARE(draft->toPlainText(), QString());
        QCOMPARE(feedback->text(),
                 QStringLiteral("Captured. Detection uses it from the next time it starts listening."));
        QVERIFY(!feedback->isHidden());
        const QList<LearnedTranscription> entries = f.store()->entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).cueID, f.songId);
        QCOMPARE(entries.at(0).slideIndex, 1);
        QCOMPARE(entries.at(0).sectionLabel, QStringLiteral("Chorus"));
        QCOMPARE(entries.at(0).text, QStringLiteral("how sweet\nthe sound"));
        // The slider's 60 is stored as the fraction 0.6 and shown in the row as "60%".
        QCOMPARE(entries.at(0).confidence, 0.6);
        QCOMPARE(count->text(), QStringLiteral("1 entry"));
        QCOMPARE(rowTitles(dialog), QStringList({"Amazing Grace"}));
        auto *list = part<QListWidget>(dialog, "learnedList");
        QCOMPARE(list->itemWidget(list->item(0))->property("confidence").toString(),
                 QStringLiteral("60%"));

        // The same words again for that slide are refused and the draft stays.
        draft->setPlainText(QStringLiteral("The sound, how SWEET"));
        QTest::keyClick(draft, Qt::Key_Return);
        QCOMPARE(feedback->text(),
                 QStringLiteral("Not captured: this slide already has a line with these words."));
        QCOMPARE(draft->toPlainText(), QStringLiteral("The sound, how SWEET"));
        QCOMPARE(f.store()->entries().size(), 1);

        // Scripture slides capture with an empty section label; the line is shown as typed.
        choose(dialog, QStringLiteral("John 3:16-18"));
        part<QComboBox>(dialog, "learnedSectionPicker")->setCurrentIndex(2);
        // The tags must survive as plain characters; a row that treated the text as markup would
        // lose them.
        draft->setPlainText(QStringLiteral("<b>for god so loved</b>"));
        dialog.findChild<QPushButton *>(QStringLiteral("Primary"))->click();
        QCOMPARE(f.store()->entries().size(), 2);
        QCOMPARE(f.store()->entries().at(1).sectionLabel, QString());
        QCOMPARE(f.store()->entries().at(1).slideIndex, 2);
        QCOMPARE(list->itemWidget(list->item(1))->property("text").toString(),
                 QStringLiteral("<b>for god so loved</b>"));

        // Each row is as tall as its lines need.
        QCoreApplication::processEvents();
        for (int i = 0; i < list->count(); ++i) {
            QWidget *row = list->itemWidget(list->item(i));
            // The needed height depends on the width because long lines wrap, so it is asked for
            // at the row's actual width.
            QVERIFY2(row->height() >= row->heightForWidth(row->width()),
                     qPrintable(QStringLiteral("%1 < %2 at %3").arg(row->height()).arg(row->heightForWidth(row->width())).arg(row->width())));
        }

        // The word index of the controller now holds the captured lines.
        int learned = 0;
        for (const WordIndexEntry &entry : f.detection.wordIndex().entries())
            learned += entry.learned ? 1 : 0;
        QCOMPARE(learned, 2);
    }

    void deleteByButtonAndKey()
    {
        Fixture f;
        const QDateTime at = QDateTime::currentDateTimeUtc();
        // The lines are added before the dialog exists, so the dialog has to list what the store
        // already holds when it is built.
        QVERIFY(f.store()->add(f.songId, 0, QString(), QStringLiteral("first line here"), 0.9, at));
        QVERIFY(f.store()->add(f.songId, 1, QString(), QStringLiteral("second line here"), 0.9, at));
        QVERIFY(f.store()->add(f.readingId, 0, QString(), QStringLiteral("third line here"), 0.9, at));
        LearnedTranscriptionsDialog dialog(f.engine.engine(), f.store(), nullptr);
        dialog.show();
        auto *list = part<QListWidget>(dialog, "learnedList");
        QCOMPARE(list->count(), 3);

        // Nothing selected: Delete does nothing.
        list->setFocus();
        // Cleared after setFocus, because an item view that gains focus can make its first item
        // current. Both the current row and the selection are dropped so that Delete has no
        // target.
        list->setCurrentRow(-1);
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.store()->entries().size(), 3);

        // The last row selected: Delete removes it and the new last row becomes current.
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.store()->entries().size(), 2);
        QCOMPARE(list->count(), 2);
        // With rows 0 to 2, deleting row 2 leaves 0 and 1, so the current row moves to 1. Repeated
        // presses of Delete can therefore work upward through the list.
        QCOMPARE(list->currentRow(), 1);

        // A modified key is not a delete.
        QTest::keyClick(list, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(f.store()->entries().size(), 2);

        // The row's own button.
        list->itemWidget(list->item(0))
                ->findChild<QToolButton *>(QStringLiteral("learnedRowDelete"))
                ->click();
        QCOMPARE(f.store()->entries().size(), 1);
        QCOMPARE(f.store()->entries().at(0).text, QStringLiteral("second line here"));

        // The store is checked directly after click(), so clearing has to be complete when the
        // click returns. The list then gives way to the empty label.
        part<QPushButton>(dialog, "learnedClearAll")->click();
        QVERIFY(f.store()->entries().isEmpty());
        QVERIFY(list->isHidden());
        QVERIFY(!part<QLabel>(dialog, "learnedEmpty")->isHidden());
        QCOMPARE(part<QLabel>(dialog, "learnedCount")->text(), QStringLiteral("0 entries"));
    }

    void runningOrderChangeWhileOpen()
    {
        Fixture f;
        QVERIFY(f.store()->add(f.songId, 0, QStringLiteral("Verse 1"), QStringLiteral("once lost"),
                               0.9, QDateTime::currentDateTimeUtc()));
        QVERIFY(f.store()->add(f.readingId, 0, QString(), QStringLiteral("world he gave"), 0.9,
                               QDateTime::currentDateTimeUtc()));
        LearnedTranscriptionsDialog dialog(f.engine.engine(), f.store(), nullptr);
        choose(dialog, QStringLiteral("Amazing Grace"));
        // Moves off the first section so that the return to index 0 after the rename can be seen.
        part<QComboBox>(dialog, "learnedSectionPicker")->setCurrentIndex(2);

        // Renaming the chosen cue keeps it chosen, back on its first slide, under its new name.
        Cue renamed = *f.engine->runningOrder().find(f.songId);
        renamed.title = QStringLiteral("Amazing Grace (Chains)");
        f.engine->replaceCue(renamed);
        auto *cues = part<QComboBox>(dialog, "learnedCuePicker");
        QCOMPARE(cues->currentText(), QStringLiteral("Amazing Grace (Chains)"));
        QCOMPARE(part<QComboBox>(dialog, "learnedSectionPicker")->currentIndex(), 0);
        // The store was given only cue ids, so row titles are looked up in the running order and
        // follow a rename.
        QCOMPARE(rowTitles(dialog), QStringList({"Amazing Grace (Chains)", "John 3:16-18"}));

        // A removed cue leaves its lines as "(missing cue)", still deletable.
        f.engine->removeCue(f.readingId);
        QCOMPARE(rowTitles(dialog), QStringList({"Amazing Grace (Chains)", "(missing cue)"}));
        // The picker drops the removed cue although the list still has a row for its line.
        QCOMPARE(items(cues), QStringList({"Amazing Grace (Chains)", "Empty Song"}));

        // Removing the chosen cue shows the placeholder again.
        f.engine->removeCue(f.songId);
        // "Empty Song" is still on offer, but the choice must not slide over to it, or the next
        // capture would go to a cue nobody picked.
        QCOMPARE(cues->currentIndex(), -1);
        QVERIFY(part<QComboBox>(dialog, "learnedSectionPicker")->isHidden());
    }

    void draftGrowsFromThreeToFiveLines()
    {
        LearnedTranscriptionsDialog dialog(nullptr, nullptr, nullptr);
        auto *draft = part<QPlainTextEdit>(dialog, "learnedDraft");
        // Reads the height straight after setting the text, without running the event loop, so the
        // dialog has to resize the draft while the text changes.
        auto heightFor = [&](int lines) {
            QStringList text;
            for (int i = 0; i < lines; ++i)
                text << QStringLiteral("line %1").arg(i);
            draft->setPlainText(text.join(u'\n'));
            return draft->height();
        };
        const int one = heightFor(1);
        // The height follows the line count held between 3 and 5: one line is as tall as three,
        // four and five each add height, and seven stays at the height of five.
        QCOMPARE(heightFor(3), one);
        const int four = heightFor(4);
        QVERIFY(four > one);
        const int five = heightFor(5);
        QVERIFY(five > four);
        QCOMPARE(heightFor(7), five);
        // Equal limits mean a fixed height, so a layout cannot stretch or squeeze the draft away
        // from its line count.
        QCOMPARE(draft->minimumHeight(), draft->maximumHeight());
    }

    // The dialog must open and refuse a capture when both pointers are null.
    void withoutStoreOrEngine()
    {
        LearnedTranscriptionsDialog dialog(nullptr, nullptr, nullptr);
        QCOMPARE(part<QComboBox>(dialog, "learnedCuePicker")->count(), 0);
        QCOMPARE(part<QLabel>(dialog, "learnedCount")->text(), QStringLiteral("0 entries"));
        QVERIFY(!part<QPushButton>(dialog, "learnedClearAll")->isEnabled());
        // Words are put in the draft first, so an empty draft cannot be the reason why
        // captureCorrection() returns false.
        part<QPlainTextEdit>(dialog, "learnedDraft")->setPlainText(QStringLiteral("words"));
        QVERIFY(!dialog.captureCorrection());
    }
};

QTEST_MAIN(TestLearnedTranscriptions)
#include "tst_learnedtranscriptions.moc"
