/*
 * Checks SetlistSuggesterDialog against a small library: which songs it lists for a text, in what
 * order, and what its Add buttons do to the running order. A text reaches the dialog either
 * through the constructor, which lists matches at once, or through the edit field followed by a
 * click on Suggest. init() fills the library in a fixed order, and add() depends on that order
 * because it names a song by its index. The helpers read back widgets by object name and skip
 * hidden ones.
 */
#include "detection/ui/setlistsuggesterdialog.h"

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace qiv;

namespace {

// Builds an entry with a single section, "Verse 1". The kind is left at its default; init()
// overrides it for the one entry that is not a song.
LibraryEntry song(const QString &title, const QStringList &lines)
{
    LibraryEntry entry;
    entry.title = title;
    entry.sections = {SongSection{{}, QStringLiteral("Verse 1"), lines, {}, {}}};
    return entry;
}

// T cannot be deduced from the arguments, so callers name it. The test on isHidden() rather than
// isVisible() matters because the dialogs here are not shown, which makes isVisible() false for
// all their children.
template<typename T>
QList<T *> shown(const QDialog &dialog, const QString &name)
{
    QList<T *> widgets;
    for (T *widget : dialog.findChildren<T *>(name))
        if (!widget->isHidden())
            widgets.append(widget);
    return widgets;
}

QStringList texts(const QList<QLabel *> &labels)
{
    QStringList out;
    for (const QLabel *label : labels)
        out.append(label->text());
    return out;
}

QString countText(const QDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("setlistCount"))->text();
}

} // namespace

class TestSetlistSuggester : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The count is compared in both forms, "1 suggestion" and "2 suggestions", so the English
    // plural forms must be in place before a dialog builds its texts.
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    // Library indexes after this are 0 Amazing Grace, 1 Grace Alone, 2 Shout to the Lord, 3 Grace
    // notices. Inserting a song before Grace Alone would change what addSongToService(1) adds in
    // add().
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        RevozoruvEngine *engine = m_fixture->engine();
        engine->songLibrary().add(song(QStringLiteral("Amazing Grace"),
                                       {QStringLiteral("Amazing grace how sweet the sound")}));
        engine->songLibrary().add(
                song(QStringLiteral("Grace Alone"), {QStringLiteral("Only by grace")}));
        // The markup in the title lets openedWithTranscript() check that a title is shown
        // literally.
        engine->songLibrary().add(song(QStringLiteral("Shout to the Lord <b>"),
                                       {QStringLiteral("My Jesus my saviour")}));
        // Its title contains "grace" like the first two songs, so only its kind can keep it out of
        // the results.
        LibraryEntry deck = song(QStringLiteral("Grace notices"), {});
        deck.kind = CueKind::presentation;
        engine->songLibrary().add(deck);
    }
    void cleanup() { m_fixture.reset(); }

    // With neither text nor transcript there is nothing to search for: both buttons are off and
    // the count reads zero instead of being blank.
    void openedWithoutTranscript()
    {
        SetlistSuggesterDialog dialog(m_fixture->engine(), QString(), QString());
        QVERIFY(dialog.findChild<QPlainTextEdit *>()->toPlainText().isEmpty());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("setlistFromTranscript"))
                         ->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("setlistSuggest"))->isEnabled());
        QCOMPARE(countText(dialog), QStringLiteral("0 suggestions"));
        QVERIFY(shown<QLabel>(dialog, QStringLiteral("setlistTitle")).isEmpty());
    }

    // Opened with what detection heard, the songs are listed at once (presentations never),
    // best first, with their reasons as plain text.
    void openedWithTranscript()
    {
        SetlistSuggesterDialog dialog(m_fixture->engine(), QStringLiteral("amazing grace"),
                                      QStringLiteral("en"));
        QCOMPARE(dialog.findChild<QPlainTextEdit *>()->toPlainText(),
                 QStringLiteral("amazing grace"));
        QCOMPARE(countText(dialog), QStringLiteral("2 suggestions"));
        QCOMPARE(texts(shown<QLabel>(dialog, QStringLiteral("setlistHeading"))),
                 QStringList{QStringLiteral("MID-SET")});
        // The lower-case text finds both titles. The full match comes first, and Grace Alone
        // follows with "grace" alone in common.
        QCOMPARE(texts(shown<QLabel>(dialog, QStringLiteral("setlistTitle"))),
                 (QStringList{QStringLiteral("Amazing Grace"), QStringLiteral("Grace Alone")}));
        // The ranking shows in the order; no raw score number is shown.
        QVERIFY(shown<QLabel>(dialog, QStringLiteral("setlistScore")).isEmpty());
        QCOMPARE(shown<QLabel>(dialog, QStringLiteral("setlistReason")).first()->text(),
                 QStringLiteral("fits mid-set"));

        auto *brief = dialog.findChild<QPlainTextEdit *>();
        // "shout" occurs in that song's title but not in its lines, so this also shows that titles
        // are searched, without regard to case.
        brief->setPlainText(QStringLiteral("shout"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("setlistSuggest")),
                          Qt::LeftButton);
        QCOMPARE(countText(dialog), QStringLiteral("1 suggestion"));
        QLabel *title = shown<QLabel>(dialog, QStringLiteral("setlistTitle")).first();
        QCOMPARE(title->text(), QStringLiteral("Shout to the Lord <b>"));
        QCOMPARE(title->textFormat(), Qt::PlainText);

        // Spaces alone count as no text, so Suggest goes off again as soon as the field holds
        // nothing else.
        brief->setPlainText(QStringLiteral("   "));
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("setlistSuggest"))->isEnabled());
    }

    // "Add" appends the song once and turns to "Added", also for a song already in the plan and
    // again after another brief.
    void add()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->addSongToService(1); // Grace Alone is already in the running order
        const int before = engine->runningOrder().cues().size();
        SetlistSuggesterDialog dialog(engine, QStringLiteral("grace"), QString());
        QList<QPushButton *> adds = shown<QPushButton>(dialog, QStringLiteral("setlistAdd"));
        QCOMPARE(adds.size(), 2);
        QTest::mouseClick(adds[0], Qt::LeftButton);
        QCOMPARE(engine->runningOrder().cues().size(), before + 1);
        QCOMPARE(engine->runningOrder().cues().last().title, QStringLiteral("Amazing Grace"));
        // The buttons are looked up again after each click, so the test holds whether the dialog
        // changes its rows in place or builds new ones.
        adds = shown<QPushButton>(dialog, QStringLiteral("setlistAdd"));
        QCOMPARE(adds[0]->text(), QStringLiteral("Added"));
        QVERIFY(!adds[0]->isEnabled());
        // Grace Alone was put in the running order before the dialog opened. Its button still
        // starts enabled, but the click turns it to "Added" without appending a second cue, so the
        // count stays at before + 1.
        QTest::mouseClick(adds[1], Qt::LeftButton);
        QCOMPARE(engine->runningOrder().cues().size(), before + 1);
        adds = shown<QPushButton>(dialog, QStringLiteral("setlistAdd"));
        QCOMPARE(adds[1]->text(), QStringLiteral("Added"));

        dialog.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("amazing"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("setlistSuggest")),
                          Qt::LeftButton);
        // A new search lists Amazing Grace again, and its button must come up as "Added" and
        // disabled with no click on it: the state follows the song, not the row.
        adds = shown<QPushButton>(dialog, QStringLiteral("setlistAdd"));
        QCOMPARE(adds.size(), 1);
        QCOMPARE(adds[0]->text(), QStringLiteral("Added"));
        QVERIFY(!adds[0]->isEnabled());
    }

    // The text would match songs if there were a library; with a null engine the dialog must still
    // open and list nothing.
    void withoutEngine()
    {
        SetlistSuggesterDialog dialog(nullptr, QStringLiteral("grace"), QString());
        QCOMPARE(countText(dialog), QStringLiteral("0 suggestions"));
        QVERIFY(shown<QPushButton>(dialog, QStringLiteral("setlistAdd")).isEmpty());
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
};

QTEST_MAIN(TestSetlistSuggester)
#include "tst_setlistsuggester.moc"
