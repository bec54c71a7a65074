// The import wizard on a real engine: its steps, the queue, drops, the media
// added first in one call, one result line per item, the library and running
// order held for the pass, and the LibreOffice lines with the converters hidden.

#include "engine/revozoruvengine.h"
#include "importers/importwizarddialog.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/filetree.h"
#include "support/prolibrarywire.h"
#include "support/proplaylistwire.h"
#include "support/protowire.h"
#include "support/signallog.h"
#include "support/englishplurals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
namespace decks = qiv::test::decks;
namespace p7 = qiv::test::protowire::pro7;

namespace {

// The path, after writing the file.
QString write(const QString &path, const QByteArray &bytes)
{
    qiv::test::writeTreeFile(path, bytes);
    return path;
}

// Reads the rows of the list widget with this object name, top to bottom. The name must match one
// in the dialog, as the widget is used without a null check; the tests pass queueList, previewList
// and resultList.
QStringList items(const ImportWizardDialog &dialog, const char *list)
{
    QStringList lines;
    const auto *widget = dialog.findChild<QListWidget *>(QLatin1String(list));
    for (int i = 0; i < widget->count(); ++i)
        lines << widget->item(i)->text();
    return lines;
}

// Finds a button by object name, not by its text. That matters for "Primary", one button whose
// text goes from Next to Import to Done as the steps advance.
QPushButton *button(const ImportWizardDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QString countLabel(const ImportWizardDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("queueCountLabel"))->text();
}

// Two groups, each pointing by uuid at one cue: two lines of text in the first cue and one in the
// second. This is where the "2 sections, 3 lines" of the result line comes from.
QByteArray pro7Song()
{
    return p7::presentation(
            QStringLiteral("Doc"),
            {p7::group(QStringLiteral("Verse 1"), {p7::uuid(1)}),
             p7::group(QStringLiteral("Chorus"), {p7::uuid(2)})},
            {p7::cue(p7::uuid(1), {QStringLiteral("Amazing grace"), QStringLiteral("How sweet")}),
             p7::cue(p7::uuid(2), {QStringLiteral("My chains are gone")})});
}

QByteArray pro6Xml()
{
    const QByteArray rtf = "{\\rtf1 Old words}";
    return "<RVPresentationDocument CCLISongTitle=\"Old\"><RVSlideGrouping name=\"V\">"
           "<RVTextElement RTFData=\"" + rtf.toBase64() + "\"/></RVSlideGrouping>"
           "</RVPresentationDocument>";
}

// Plays a drag as the window system would: the enter event first, and the drop only if the enter
// was accepted. Returns false when either is refused, which is how a test sees that the dialog
// takes no drops on its current step.
bool drop(ImportWizardDialog &dialog, const QStringList &paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    // Goes along with every drop. Its suffix is one the queue takes, so it would show up in the
    // counts and lists below if addresses that aren't local files were let in.
    urls << QUrl(QStringLiteral("https://example.org/not-local.cho"));
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &event);
    return event.isAccepted();
}

} // namespace

class TestWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The expected texts have English singular and plural forms, such
    // as "1 file queued" and "4 files queued".
    void initTestCase() { test::useEnglishPlurals(); }
    void steps();
    void stepArrowsFollowTheReadingDirection();
    void queueHoldsEachPathOnce();
    void droppedFolderQueuesInNaturalOrder();
    void onePassImportsEveryItem();
    void withoutEngineEverythingIsSkipped();
    void cancelWhileADeckConverts();
    void libreOfficeLinesWithConvertersHidden();
    void proRevozoruvSetups();
};

void TestWizard::steps()
{
    EngineFixture f;
    QTemporaryDir dir;
    ImportWizardDialog dialog(f.engine());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import Wizard"));
    // Both pointers are kept for the whole test: the dialog changes the text and state of the same
    // two buttons from step to step instead of making new ones.
    QPushButton *next = button(dialog, "Primary");
    QPushButton *back = button(dialog, "backButton");
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QVERIFY(!next->isEnabled()); // empty queue
    QVERIFY(!back->isEnabled());
    QCOMPARE(countLabel(dialog), QStringLiteral("0 files queued"));

    dialog.addFiles({write(dir.filePath(QStringLiteral("a.cho")), "{title: A}\nLine\n")});
    QVERIFY(next->isEnabled());
    next->click();
    QCOMPARE(next->text(), QStringLiteral("Import"));
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QVERIFY(!back->isEnabled());
    // The first click leads to the preview and the second imports. The import has finished when
    // the second click returns, so the result list can be read straight away.
    next->click();
    next->click(); // runs the import
    QCOMPARE(next->text(), QStringLiteral("Done"));
    QVERIFY(!back->isEnabled());
    QCOMPARE(items(dialog, "resultList"), QStringList{"✓ a.cho — Imported as song"});

    // Adding files returns to the source step; Done closes as accepted.
    dialog.addFiles({dir.filePath(QStringLiteral("a.cho"))});
    QCOMPARE(next->text(), QStringLiteral("Next"));
    // Three clicks for the whole way again: to the preview, through the import, and Done.
    next->click();
    next->click();
    next->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The step arrows point on to the next step: leftwards when the interface is right to left.
void TestWizard::stepArrowsFollowTheReadingDirection()
{
    EngineFixture f;
    // Builds a new dialog on each call, so its arrows are made under the layout direction set at
    // that moment. The pictures are copied out as images because the labels go away with the
    // dialog.
    const auto arrows = [&f] {
        ImportWizardDialog dialog(f.engine());
        QList<QImage> pictures;
        for (QLabel *arrow : dialog.findChildren<QLabel *>(QStringLiteral("ImportStepArrow")))
            pictures.append(arrow->pixmap().toImage());
        return pictures;
    };
    const QList<QImage> leftToRight = arrows();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QList<QImage> rightToLeft = arrows();
    // The direction belongs to the whole application. It is set back before the first check, since
    // a failing check leaves the function at once and would let the later tests run right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(leftToRight.size(), 3);
    QCOMPARE(rightToLeft.size(), 3);
    // A chevron's point is the ink of its middle rows: right of centre for ">", left for "<".
    const auto pointX = [](const QImage &image) {
        double sum = 0;
        double weight = 0;
        for (int y = image.height() * 2 / 5; y <= image.height() * 3 / 5; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                sum += alpha * (x + 0.5);
                weight += alpha;
            }
        }
        return weight > 0 ? sum / weight / image.width() : 0.5;
    };
    // The limits 0.55 and 0.45 leave a gap around the centre, so an arrow that is blank or
    // symmetrical passes in neither direction.
    for (const QImage &arrow : leftToRight)
        QVERIFY2(pointX(arrow) > 0.55, qPrintable(QString::number(pointX(arrow))));
    for (const QImage &arrow : rightToLeft)
        QVERIFY2(pointX(arrow) < 0.45, qPrintable(QString::number(pointX(arrow))));
}

void TestWizard::queueHoldsEachPathOnce()
{
    EngineFixture f;
    QTemporaryDir dir;
    ImportWizardDialog dialog(f.engine());
    const QString song = write(dir.filePath(QStringLiteral("song.cho")), "x");
    // addFiles returns how many paths were new to the queue, not how many were passed in.
    QCOMPARE(dialog.addFiles({song}), 1);
    // The second spelling has a "./" in it but names the same file, so paths are compared in
    // cleaned form and neither is added.
    QCOMPARE(dialog.addFiles({song, dir.filePath(QStringLiteral("./song.cho"))}), 0);
    // The drop is accepted although it adds nothing: accepting depends on the step, not on whether
    // a path is new.
    QVERIFY(drop(dialog, {song}));
    QCOMPARE(countLabel(dialog), QStringLiteral("1 file queued"));
    QCOMPARE(items(dialog, "queueList"), QStringList{"CHORDPRO   —   song.cho"});

    // Drops are taken on the source step only.
    button(dialog, "Primary")->click();
    QVERIFY(!drop(dialog, {write(dir.filePath(QStringLiteral("other.cho")), "x")}));
    QCOMPARE(countLabel(dialog), QStringLiteral("1 file queued"));
}

void TestWizard::droppedFolderQueuesInNaturalOrder()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("drop"));
    write(folder + QStringLiteral("/10 Song.cho"), "x");
    write(folder + QStringLiteral("/2 Song.cho"), "x");
    // Inside a dropped folder, files of kinds the wizard doesn't import are left out without a
    // word. A file dropped by itself is queued even so: memo.docx below appears as UNKNOWN, while
    // letter.docx and sound.mp3 don't appear at all.
    write(folder + QStringLiteral("/letter.docx"), "x");
    write(folder + QStringLiteral("/sound.mp3"), "x");
    write(folder + QStringLiteral("/sub/deep.txt"), "x");
    ImportWizardDialog dialog(f.engine());
    // The folder is walked into its subfolders and gives three entries, with 2 before 10 because
    // numbers are compared as numbers. With memo.docx that makes the 4 files queued.
    QVERIFY(drop(dialog, {folder, write(dir.filePath(QStringLiteral("memo.docx")), "x")}));
    QCOMPARE(items(dialog, "queueList"),
             (QStringList{"CHORDPRO   —   2 Song.cho", "CHORDPRO   —   10 Song.cho",
                          "PLAIN TEXT   —   deep.txt", "UNKNOWN   —   memo.docx"}));
    QCOMPARE(countLabel(dialog), QStringLiteral("4 files queued"));
}

void TestWizard::onePassImportsEveryItem()
{
    EngineFixture f;
    QTemporaryDir dir;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString red = dir.filePath(QStringLiteral("red.png"));
    const QString blue = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(image.save(red));
    image.fill(Qt::blue);
    QVERIFY(image.save(blue));
    // A plain .txt name; the CCLI lines at the end are what make the queue show it as SONGSELECT,
    // while empty.txt stays PLAIN TEXT.
    const QString songSelect = write(dir.filePath(QStringLiteral("grace.txt")),
                                     "Amazing Grace\nVerse 1\nAmazing grace\nCCLI Song # 1\n"
                                     "CCLI License # 2\n");
    // Fourteen items, with the three media files spread among the songs on purpose. The result
    // lines must keep this order although the media is added ahead of everything else. In book.cho
    // the last song has no {ns} before it, so a new title alone must start a song too: B, C and D
    // make 3.
    const QStringList queue{
            write(dir.filePath(QStringLiteral("a.cho")), "{title: A}\nLine\n"),
            write(dir.filePath(QStringLiteral("book.cho")),
                  "{title: B}\nLine\n{ns}\n{title: C}\nLine\n{title: D}\nLine\n"),
            write(dir.filePath(QStringLiteral("noise.cho")), QByteArray(64, '\0')),
            red,
            write(dir.filePath(QStringLiteral("Amazing.pro")), pro7Song()),
            write(dir.filePath(QStringLiteral("clip.mp4")), "not really a video"),
            songSelect,
            write(dir.filePath(QStringLiteral("Old.pro7")), pro6Xml()),
            write(dir.filePath(QStringLiteral("Damaged.pro7")), "\x08"),
            write(dir.filePath(QStringLiteral("empty.txt")), "\n\n"),
            write(dir.filePath(QStringLiteral("Sunday.proPlaylist")), "x"),
            write(dir.filePath(QStringLiteral("bible.xml")), "<bible/>"),
            blue,
            write(dir.filePath(QStringLiteral("copy/Amazing.pro")), pro7Song()), // the same song again
    };
    ImportWizardDialog dialog(f.engine());
    for (const QString &path : queue)
        dialog.addFiles({path});

    // Logging starts before the preview. As the first name logged must be mediaChanged, and only
    // one of those is allowed, going to the preview and back must not announce any change either.
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    // The preview says what each file should become and doesn't promise that it will. It already
    // finds the binary noise.cho and counts the songs in book.cho, but Damaged.pro7, empty.txt and
    // Sunday.proPlaylist look fine here and only turn out otherwise in the import.
    button(dialog, "Primary")->click();
    // The preview lists every queued item with its kind and what the import makes of it.
    QCOMPARE(items(dialog, "previewList"),
             (QStringList{
                     "CHORDPRO   —   a.cho   →   a song",
                     "CHORDPRO   —   book.cho   →   3 songs",
                     "CHORDPRO   —   noise.cho   →   skipped — not a text file",
                     "IMAGE   —   red.png   →   an item of the media library",
                     "PROREVOZORUV7   —   Amazing.pro   →   a song",
                     "VIDEO   —   clip.mp4   →   an item of the media library",
                     "SONGSELECT   —   grace.txt   →   a song",
                     "PROREVOZORUV7   —   Old.pro7   →   a song",
                     "PROREVOZORUV7   —   Damaged.pro7   →   a song",
                     "PLAIN TEXT   —   empty.txt   →   a song",
                     "PROPLAYLIST   —   Sunday.proPlaylist   →   a plan with its cues",
                     "BIBLE XML   —   bible.xml   →   skipped — QIV can't import this kind of file",
                     "IMAGE   —   blue.png   →   an item of the media library",
                     "PROREVOZORUV7   —   Amazing.pro   →   a song",
             }));
    // Back and forward again lists them once.
    button(dialog, "backButton")->click();
    button(dialog, "Primary")->click();
    QCOMPARE(items(dialog, "previewList").size(), queue.size());
    button(dialog, "Primary")->click();
    // One line per queued item, in queue order: ✓ for imported, ✗ for failed and • for skipped or
    // nothing to import. A failed item does not stop the ones after it.
    QCOMPARE(items(dialog, "resultList"),
             (QStringList{
                     "✓ a.cho — Imported as song",
                     "✓ book.cho — Imported 3 songs into the library",
                     "✗ noise.cho — noise.cho is not a text file (it holds binary data), so it was "
                     "not imported.",
                     "✓ Imported red.png (Media library)",
                     "✓ Imported Amazing.pro → Amazing (2 sections, 3 lines) — Library",
                     "✓ Imported clip.mp4 (Media library)",
                     "✓ grace.txt — Imported Amazing Grace from SongSelect.",
                     "✓ Old.pro7 — Imported as ProRevozoruv 6 cue",
                     "✗ Damaged.pro7 — Not a ProRevozoruv 7 document QIV can read.",
                     "• empty.txt — No lyrics in it",
                     "✗ Sunday.proPlaylist — Couldn't open the .proPlaylist archive: it isn't a zip "
                     "file.",
                     "• Skipped bible.xml — QIV can't import this kind of file",
                     "✓ Imported blue.png (Media library)",
                     "✓ Imported Amazing.pro → Amazing (2 sections, 3 lines) — Library",
             }));

    // The media went in first, in one call; the library and the running order
    // were announced once, at the end of the pass.
    QCOMPARE(f->mediaModel().assets().size(), 3);
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 1);
    QCOMPARE(log.names().first(), QStringLiteral("mediaChanged"));
    QCOMPARE(log.names().count(QStringLiteral("libraryChanged")), 1);
    QCOMPARE(log.names().count(QStringLiteral("presentationChanged")), 1);
    // Both batches must be closed again when the pass ends, even though some items failed along
    // the way. Otherwise later changes would still be held back.
    QVERIFY(!f->songLibrary().batchOpen());
    QCOMPARE(f->runningOrder().batchDepth(), 0);

    // Songs: a.cho, the songbook's three (library only), the ProRevozoruv 7 song twice
    // (library only), SongSelect, ProRevozoruv 6.
    QCOMPARE(f->songLibrary().songs().size(), 8);
    // Only a.cho, the SongSelect song and the ProRevozoruv 6 song get a cue; the other five songs
    // are in the library alone.
    QCOMPARE(f->runningOrder().cues().size(), 3);
    f.reopen();
    QCOMPARE(f->songLibrary().songs().size(), 8);
    QCOMPARE(f->runningOrder().cues().size(), 3);
}

// A PDF whose page tree lists itself hangs the PDF library: while its renderer loops, the
// progress dialog's Cancel ends the import at once, and the rest of the queue is not imported.
void TestWizard::cancelWhileADeckConverts()
{
    EngineFixture f;
    QTemporaryDir dir;
    ImportWizardDialog dialog(f.engine());
    dialog.addFiles({write(dir.filePath(QStringLiteral("Looping.pdf")), decks::selfListingPdf()),
                     write(dir.filePath(QStringLiteral("after.cho")), "{title: After}\nLine\n")});
    button(dialog, "Primary")->click();
    // Once the progress dialog shows, its Cancel is pressed.
    bool pressed = false;
    // The click that starts the import doesn't return until the import is over, so Cancel has to
    // be pressed from a timer that fires while the import runs its event loop.
    QTimer press;
    press.setInterval(100);
    connect(&press, &QTimer::timeout, &dialog, [&] {
        // Looked up on each tick, because the progress dialog only comes into being during the
        // import.
        for (QProgressDialog *progress : dialog.findChildren<QProgressDialog *>()) {
            if (progress->isVisible() && !pressed) {
                // Set before the click, so that a tick arriving while the click is handled can't
                // press a second time.
                pressed = true;
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            }
        }
    });
    press.start();
    QElapsedTimer timer;
    timer.start();
    button(dialog, "Primary")->click();
    QVERIFY(pressed);
    // The limit is in milliseconds. Without it the test would also pass if Cancel took effect only
    // once the renderer had been given up on.
    QVERIFY2(timer.elapsed() < 12000, "the import waited for the renderer's time-out");
    // The deck gets its own Cancelled line and one closing line stands for the rest, so after.cho
    // is not named. The empty library confirms that it was not imported.
    QCOMPARE(items(dialog, "resultList"),
             (QStringList{"• Looping.pdf — Cancelled",
                          "Import cancelled: the rest of the queue was not imported."}));
    QVERIFY(f->songLibrary().songs().isEmpty());
}

void TestWizard::withoutEngineEverythingIsSkipped()
{
    QTemporaryDir dir;
    // With no engine the wizard must still queue, preview and run to the end, without touching a
    // library.
    ImportWizardDialog dialog(nullptr);
    dialog.addFiles({write(dir.filePath(QStringLiteral("a.cho")), "x"),
                     write(dir.filePath(QStringLiteral("p.png")), "x"),
                     write(dir.filePath(QStringLiteral("letter.docx")), "x")});
    QCOMPARE(countLabel(dialog), QStringLiteral("3 files queued"));
    button(dialog, "Primary")->click();
    // The kind is judged before the library: letter.docx keeps its own reason, and only files that
    // could have been imported are told that no library is available. The result lines repeat the
    // same reasons.
    QCOMPARE(items(dialog, "previewList"),
             (QStringList{"CHORDPRO   —   a.cho   →   skipped — no library available",
                          "IMAGE   —   p.png   →   skipped — no library available",
                          "UNKNOWN   —   letter.docx   →   skipped — QIV can't import this kind "
                          "of file"}));
    button(dialog, "Primary")->click();
    QCOMPARE(items(dialog, "resultList"),
             (QStringList{"• Skipped a.cho — no library available",
                          "• Skipped p.png — no library available",
                          "• Skipped letter.docx — QIV can't import this kind of file"}));
}

void TestWizard::libreOfficeLinesWithConvertersHidden()
{
    EngineFixture f;
    // Declared before the dialog and alive to the end of the test, so the converters stay hidden
    // for the preview and the import alike.
    decks::HiddenConverters hidden;
    QTemporaryDir dir;
    const QString pptx = dir.filePath(QStringLiteral("Talk.pptx"));
    const QString odp = dir.filePath(QStringLiteral("Plan.odp"));
    QVERIFY(decks::makePptx(pptx, {{{QStringLiteral("Welcome")}, false, {}}}));
    QVERIFY(decks::makeOdp(odp, {QStringLiteral("One")}));
    {
        ImportWizardDialog dialog(f.engine());
        dialog.addFiles({pptx, odp});
        QCOMPARE(items(dialog, "queueList"),
                 (QStringList{"PPTX   —   Talk.pptx", "PPTX   —   Plan.odp"}));
        button(dialog, "Primary")->click();
        button(dialog, "Primary")->click();
        const QStringList lines = items(dialog, "resultList");
        // Three lines for two files: Talk.pptx gives its result and then a hint about LibreOffice,
        // Plan.odp only a failure. The .odp is queued under the kind PPTX but has no import as
        // text to fall back on.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("✓ Talk.pptx — Imported 1 slide as text"));
        // Only the start and the end of the hint are compared; the wording between them is left
        // open.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral(
                         "• LibreOffice isn't installed — imported Talk.pptx as text only.")),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("to get the real slides.")));
        QCOMPARE(lines.at(2), QStringLiteral("✗ Plan.odp — LibreOffice not installed (download "
                                             "from https://www.libreoffice.org)"));
    } // the offer to install LibreOffice goes with the dialog
    // Both the song and the cue come from Talk.pptx; the failed Plan.odp leaves nothing behind.
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QCOMPARE(f->runningOrder().cues().size(), 1);
}

void TestWizard::proRevozoruvSetups()
{
    namespace lib = qiv::test::prolibrary;
    namespace pl = qiv::test::proplaylist;
    namespace wire = qiv::test::protowire;
    EngineFixture f;
    QTemporaryDir dir;
    // A home folder with one song in a playlist, and a playlist archive and a theme apart.
    const QString home = dir.filePath(QStringLiteral("ProRevozoruv"));
    // The playlist names its song by a path relative to the home folder, so the song file must lie
    // at exactly Libraries/Default/Grace.pro.
    write(home + QStringLiteral("/Libraries/Default/Grace.pro"), pl::song(QStringLiteral("Grace")));
    write(home + QStringLiteral("/Playlists/Sunday"),
          lib::document(1, {lib::playlist(QStringLiteral("Sunday"),
                                          {lib::presentation(QStringLiteral("Grace"),
                                                             lib::fileRef({}, 12, QStringLiteral("Libraries/Default/Grace.pro")))})}));
    const QByteArray data = lib::document(
            1, {lib::playlist(QStringLiteral("Evening"),
                              {lib::presentation(QStringLiteral("Night"), lib::fileRef({}, 0, QStringLiteral("Night.pro")))})});
    // The entry name in the archive must equal the file name in the playlist's reference,
    // Night.pro, for the cue to find its song.
    const QString archive = write(dir.filePath(QStringLiteral("Evening.proPlaylist")),
                                  pl::archive(data, {{QStringLiteral("Night.pro"), pl::song(QStringLiteral("Night"))}}));
    const QString theme = dir.filePath(QStringLiteral("Gold"));
    // RTF gives font sizes in half-points, so \fs100 means 50 points, the lineFontSize checked at
    // the end. The theme's name comes from its folder, Gold; the Lyrics inside is not what the
    // result line shows.
    write(theme + QStringLiteral("/Theme"),
          wire::bytesField(4, wire::stringField(2, QStringLiteral("Lyrics"))
                                      + wire::bytesField(3, "{\\rtf1\\fs100 x}")));
    const QString broken = dir.filePath(QStringLiteral("Broken"));
    // The content can't be read as a theme, yet the folder is queued as one: the damage only shows
    // in the import, as a failed line.
    write(broken + QStringLiteral("/Theme"), "\x0a\x09z");

    ImportWizardDialog dialog(f.engine());
    // Home and theme folders count as one item each and are not opened up into their files, unlike
    // the plain folder in droppedFolderQueuesInNaturalOrder. So four paths give 4.
    QCOMPARE(dialog.addFiles({home, archive, theme, broken}), 4);
    QCOMPARE(items(dialog, "queueList"),
             (QStringList{"PROREVOZORUV HOME   —   ProRevozoruv", "PROPLAYLIST   —   Evening.proPlaylist",
                          "PROREVOZORUV THEME   —   Gold", "PROREVOZORUV THEME   —   Broken"}));
    button(dialog, "Primary")->click();
    button(dialog, "Primary")->click();
    QCOMPARE(items(dialog, "resultList"),
             (QStringList{"✓ ProRevozoruv → Imported 1 song · 1 playlist into the cue plan",
                          "✓ Evening.proPlaylist → service “Evening”: 1 new, 0 already in Library",
                          "✓ Gold → theme “Gold”",
                          "✗ Broken — Not a ProRevozoruv theme (unreadable)."}));
    // Grace from the home folder and Night from the archive: one song and one cue each, and one
    // service template per playlist, Sunday and Evening.
    QCOMPARE(f->songLibrary().songs().size(), 2);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 2);
    QVERIFY(std::any_of(f->themeModel().themes().begin(), f->themeModel().themes().end(),
                        [](const Theme &t) {
                            return t.name == QLatin1String("Gold") && t.lineFontSize == 50;
                        }));
}

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
