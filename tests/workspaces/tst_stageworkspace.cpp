// The Stage workspace on the real engine: empty state, header, NEXT row, strip and the
// video frames it takes only while shown.

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "render/widgets/slidecanvaswidget.h"
#include "workspaces/stageworkspace.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <vector>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

Cue labelledCue(const QString &title, const QStringList &labels)
{
    Cue cue = textCue(title, int(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        cue.slides[i].sectionLabel = labels.at(i);
    return cue;
}

} // namespace

class TestStageWorkspace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyState();
    void headerAndCounter();
    void nextRow_data();
    void nextRow();
    void stepTextsLayNothingOut();
    void stepPaintsOnlyInsideThePage();
    void stripLabelsAndCards();
    void stripClickAndPlayingOrder();
    void stripPicturesDrawnAhead();
    void longCueStripDrawsOnlyWhatIsInView();
    void longNextCueDrawnAheadOnlyAtItsStart();
    void liveSongShortened();
    void videoFramesOnlyWhileShown();
    void blankKeepsTitleAndStrip();
};

void TestStageWorkspace::emptyState()
{
    EngineFixture f;
    StageWorkspace stage(f.engine());
    QVERIFY(!stage.emptyState()->isHidden());
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("—"));
    QVERIFY(stage.nextText()->text().isEmpty());
    QVERIFY(stage.nextCueLabel()->text().isEmpty());
    QCOMPARE(stage.strip()->count(), 0);
    QVERIFY(stage.emptyState()->findChild<QLabel *>() != nullptr);
    QStringList texts;
    for (QLabel *label : stage.emptyState()->findChildren<QLabel *>())
        texts.append(label->text());
    QVERIFY(texts.contains(QStringLiteral("♫")));
    QVERIFY(texts.contains(QStringLiteral("No cue live")));
}

void TestStageWorkspace::headerAndCounter()
{
    EngineFixture f;
    Cue song = labelledCue(QStringLiteral("Amazing <b>Grace</b>"), {"Verse 1", "Chorus", ""});
    song.kind = CueKind::song;
    f->runningOrder().append(song);
    StageWorkspace stage(f.engine());
    f->live().goLive(0, 1);
    QVERIFY(stage.emptyState()->isHidden());
    QCOMPARE(stage.titleLabel()->text(), QStringLiteral("AMAZING <B>GRACE</B>"));
    QCOMPARE(stage.titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(stage.sectionLabel()->text(), QStringLiteral("·  CHORUS"));
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("2 / 3"));
    QVERIFY(!stage.kindIcon()->pixmap().isNull());
    f->live().goLive(0, 2);
    QVERIFY(stage.sectionLabel()->text().isEmpty());
    f->clear();
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("—"));
    QVERIFY(stage.titleLabel()->text().isEmpty());
    QVERIFY(stage.kindIcon()->pixmap().isNull());
}

void TestStageWorkspace::nextRow_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("slide");
    QTest::addColumn<QString>("nextText");
    QTest::addColumn<QString>("nextCue");
    QTest::newRow("text slide next") << 0 << 0 << QStringLiteral("one two") << QString();
    QTest::newRow("scripture next") << 0 << 1 << QStringLiteral("John 3:16") << QString();
    QTest::newRow("video next") << 0 << 2 << QStringLiteral("▶ Video") << QString();
    QTest::newRow("image next") << 0 << 3 << QStringLiteral("🖼 Image") << QString();
    QTest::newRow("blank next") << 0 << 4 << QStringLiteral("—") << QString();
    QTest::newRow("last slide, a cue follows") << 0 << 5 << QString() << QStringLiteral("CLOSING");
    QTest::newRow("last slide of the last cue") << 1 << 0 << QString() << QString();
}

void TestStageWorkspace::nextRow()
{
    QFETCH(int, cue);
    QFETCH(int, slide);
    QFETCH(QString, nextText);
    QFETCH(QString, nextCue);
    EngineFixture f;
    Cue mixed = textCue(QStringLiteral("Mixed"), 7);
    mixed.slides[1].lines = {"one", "two", "three"};
    mixed.slides[2].kind = SlideKind::scripture;
    mixed.slides[2].reference = QStringLiteral("John 3:16");
    mixed.slides[3].kind = SlideKind::video;
    mixed.slides[4].kind = SlideKind::image;
    mixed.slides[5].kind = SlideKind::blank;
    mixed.slides[6].disabled = true; // not played: slide 5 is the last
    f->runningOrder().append(mixed);
    f->runningOrder().append(textCue(QStringLiteral("Closing"), 1));
    StageWorkspace stage(f.engine());
    f->live().goLive(cue, slide);
    QCOMPARE(stage.nextText()->text(), nextText);
    QCOMPARE(stage.nextCueLabel()->text(), nextCue);
}

// A step's new section and NEXT texts are drawn where the ones before were, without laying
// their rows out again.
void TestStageWorkspace::stepTextsLayNothingOut()
{
    EngineFixture f;
    Cue cue = labelledCue(QStringLiteral("Cue"), {"Verse 1", "Chorus of the song", "Bridge"});
    cue.slides[1].lines = {QStringLiteral("short")};
    cue.slides[2].lines = {QStringLiteral("a much longer line of the slide after it")};
    f->runningOrder().append(cue);
    StageWorkspace stage(f.engine());
    stage.resize(1000, 700);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    f->live().goLive(0, 0);
    QCoreApplication::processEvents();

    struct LayoutRequests : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    };
    const QList<QLabel *> labels{stage.sectionLabel(), stage.nextText()};
    std::vector<std::unique_ptr<LayoutRequests>> requests;
    QList<QRect> before;
    for (QLabel *label : labels) {
        // The row that lays the label out.
        QWidget *row = label->parentWidget();
        while (row && !row->layout())
            row = row->parentWidget();
        QVERIFY(row);
        requests.push_back(std::make_unique<LayoutRequests>());
        row->installEventFilter(requests.back().get());
        before.append(label->geometry());
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    f->live().goLive(0, 1);
    QCoreApplication::processEvents();
    QCOMPARE(stage.sectionLabel()->text(), QStringLiteral("·  CHORUS OF THE SONG"));
    QCOMPARE(stage.nextText()->text(), QStringLiteral("a much longer line of the slide after it"));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(requests.at(size_t(i))->count, 0);
        QCOMPARE(labels.at(i)->geometry(), before.at(i));
        QVERIFY(labels.at(i)->width() >= labels.at(i)->sizeHint().width());
    }
}

// The page and its text rows are opaque: a step's new texts and pictures repaint neither the
// window beneath the page nor the rows beneath their labels.
void TestStageWorkspace::stepPaintsOnlyInsideThePage()
{
    EngineFixture f;
    f->runningOrder().append(
            labelledCue(QStringLiteral("Opaque"), {"Verse 1", "Verse 2", "Verse 3"}));
    QWidget window;
    auto *page = new StageWorkspace(f.engine(), &window);
    window.resize(1000, 700);
    page->setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f->live().goLive(0, 0);
    QTest::qWait(50);

    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    };
    // The NEXT row: only its text changes (the header row's counter sits on the row itself).
    QWidget *nextRow = page->nextText()->parentWidget()->parentWidget();
    Paints windowPaints;
    Paints rowPaints;
    Paints labelPaints;
    window.installEventFilter(&windowPaints);
    nextRow->installEventFilter(&rowPaints);
    page->nextText()->installEventFilter(&labelPaints);

    f->live().goLive(0, 1);
    QTRY_VERIFY(labelPaints.count > 0);
    QTest::qWait(50);
    QCOMPARE(page->sectionLabel()->text(), QStringLiteral("·  VERSE 2"));
    QCOMPARE(page->nextText()->text(), f->runningOrder().cues().at(0).slides.at(2).lines.mid(0, 2).join(' '));
    QCOMPARE(windowPaints.count, 0);
    QCOMPARE(rowPaints.count, 0);
}

void TestStageWorkspace::stripLabelsAndCards()
{
    EngineFixture f;
    Cue cue = labelledCue(QStringLiteral("Cue"), {"Verse 1", "", ""});
    cue.slides[2].kind = SlideKind::video; // no source: a text card
    f->runningOrder().append(cue);
    StageWorkspace stage(f.engine());
    f->live().goLive(0, 0);
    QCOMPARE(stage.strip()->count(), 3);
    QCOMPARE(stage.strip()->currentRow(), 0);
    QCOMPARE(stage.strip()->item(0)->toolTip().isEmpty(), false);
    QVERIFY(stage.strip()->item(0)->text().isEmpty());

    // The live mark is drawn into the picture: live and not-live pictures differ, and the
    // live one carries the accent outline at its border.
    const Slide &first = f->runningOrder().cues().at(0).slides.at(0);
    const QImage live = stageStripPixmap(first, 0, true, f->themeModel().activeTheme()).toImage();
    const QImage idle = stageStripPixmap(first, 0, false, f->themeModel().activeTheme()).toImage();
    QCOMPARE(live.size(), QSize(140, 80));
    QVERIFY(live != idle);
    const QColor edge = live.pixelColor(70, 0);
    QVERIFY2(edge.red() > 150 && edge.green() < 80, qPrintable(edge.name()));
    // A slide without a label is labelled by its number; two unlabelled slides differ.
    const QImage second = stageStripPixmap(f->runningOrder().cues().at(0).slides.at(1), 1, false,
                                           f->themeModel().activeTheme())
                                  .toImage();
    const QImage third = stageStripPixmap(f->runningOrder().cues().at(0).slides.at(1), 2, false,
                                          f->themeModel().activeTheme())
                                 .toImage();
    QVERIFY(second != third);
}

void TestStageWorkspace::stripClickAndPlayingOrder()
{
    EngineFixture f;
    Cue cue = labelledCue(QStringLiteral("Cue"), {"A", "B", "C"});
    cue.slides[1].disabled = true;
    f->runningOrder().append(cue);
    StageWorkspace stage(f.engine());
    f->live().goLive(0, 0);
    QCOMPARE(stage.strip()->count(), 2);
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("1 / 2"));
    Q_EMIT stage.strip()->itemClicked(stage.strip()->item(1));
    QCOMPARE(f->live().liveSlide().sectionLabel, QStringLiteral("C"));
    QCOMPARE(stage.strip()->currentRow(), 1);
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("2 / 2"));
}

void TestStageWorkspace::stripPicturesDrawnAhead()
{
    EngineFixture f;
    f->runningOrder().append(
            labelledCue(QStringLiteral("Ahead one"), {"Verse 1", "Verse 2", "Verse 3"}));
    f->runningOrder().append(labelledCue(QStringLiteral("Ahead two"), {"Chorus", "Bridge"}));
    StageWorkspace stage(f.engine());
    const Theme theme = f->themeModel().activeTheme();
    const QList<Slide> one = LiveModel::slidesForCue(f->runningOrder().cues().at(0));
    const QList<Slide> two = LiveModel::slidesForCue(f->runningOrder().cues().at(1));

    // A step either way finds its slide's live picture drawn.
    f->live().goLive(0, 1);
    QTRY_VERIFY(stageStripPictureKept(one.at(2), 2, true, theme));
    QTRY_VERIFY(stageStripPictureKept(one.at(0), 0, true, theme));
    QVERIFY(!stageStripPictureKept(two.at(0), 0, true, theme));

    // From a cue's last slide, the step leads into the next cue: the cards its strip draws at
    // once, the first slide live.
    f->live().goLive(0, 2);
    QTRY_VERIFY(stageStripPictureKept(two.at(0), 0, true, theme));
    QTRY_VERIFY(stageStripPictureKept(two.at(1), 1, false, theme));
    // Once in that cue, its first slide without the mark, which the step on from it shows.
    QVERIFY(!stageStripPictureKept(two.at(0), 0, false, theme));
    f->live().next();
    QTRY_VERIFY(stageStripPictureKept(two.at(0), 0, false, theme));

    // A picture drawn ahead is the one the strip draws itself (a labelled slide: its number
    // does not show).
    QVERIFY(!stageStripPictureKept(two.at(1), 7, false, theme));
    QCOMPARE(stageStripPixmap(two.at(1), 1, false, theme).toImage(),
             stageStripPixmap(two.at(1), 7, false, theme).toImage());
}

// A cue of thousands of slides: the strip has a card for each, but pictures only for those in
// view and a few either side; scrolling draws the ones it comes to.
void TestStageWorkspace::longCueStripDrawsOnlyWhatIsInView()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("Endless"), 3000));
    StageWorkspace stage(f.engine());
    stage.resize(1200, 700);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    f->live().goLive(0, 1500);
    QCOMPARE(stage.strip()->count(), 3000);
    const auto drawn = [&] {
        int count = 0;
        for (int i = 0; i < stage.strip()->count(); ++i)
            count += !stage.strip()->item(i)->icon().isNull();
        return count;
    };
    QTRY_VERIFY(!stage.strip()->item(1500)->icon().isNull());
    QVERIFY2(drawn() <= 60, qPrintable(QString::number(drawn())));
    QScrollBar *bar = stage.strip()->horizontalScrollBar();
    bar->setValue(bar->maximum());
    QTRY_VERIFY(!stage.strip()->item(2999)->icon().isNull());
    QVERIFY2(drawn() <= 120, qPrintable(QString::number(drawn())));
}

// What is drawn ahead of a step into a cue of thousands of slides is what its strip shows
// first, not the whole cue.
void TestStageWorkspace::longNextCueDrawnAheadOnlyAtItsStart()
{
    EngineFixture f;
    f->runningOrder().append(labelledCue(QStringLiteral("Before"), {"Verse 1", "Verse 2"}));
    // Its own words: the strip's pictures are kept by what they show, across tests.
    f->runningOrder().append(textCue(QStringLiteral("Unending"), 3000));
    StageWorkspace stage(f.engine());
    const Theme theme = f->themeModel().activeTheme();
    const QList<Slide> endless = LiveModel::slidesForCue(f->runningOrder().cues().at(1));
    f->live().goLive(0, 1);
    QTRY_VERIFY(stageStripPictureKept(endless.at(0), 0, true, theme));
    QTRY_VERIFY(stageStripPictureKept(endless.at(12), 12, false, theme));
    // Given time to draw more, it draws none.
    QTest::qWait(200);
    int drawn = 0;
    for (int i = 0; i < endless.size(); ++i)
        drawn += stageStripPictureKept(endless.at(i), i, false, theme) ? 1 : 0;
    QVERIFY2(drawn <= 30, qPrintable(QString::number(drawn)));
}

// The live song shortened below its live slide (from a phone or an editor): the stage follows
// the live slide kept inside it.
void TestStageWorkspace::liveSongShortened()
{
    EngineFixture f;
    LibraryEntry song;
    song.title = QStringLiteral("Twelve");
    for (int i = 0; i < 12; ++i) {
        SongSection section;
        section.label = QStringLiteral("S%1").arg(i + 1);
        section.lines = {QStringLiteral("Line %1").arg(i + 1)};
        song.sections.append(section);
    }
    song = f->songLibrary().add(song);
    f->runningOrder().append(labelledCue(QStringLiteral("After"), {"Close"}));
    StageWorkspace stage(f.engine());
    stage.resize(1200, 700);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    f->addSongToPlanAndGoLive(song.id, 10);
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("11 / 12"));
    LibraryEntry patch = song;
    patch.sections = song.sections.mid(0, 2);
    LibraryEntry stored;
    QVERIFY(f->patchSong(song.id, song.rev, patch, stored));
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("2 / 2"));
    QCOMPARE(stage.strip()->count(), 2);
    QCOMPARE(stage.strip()->currentRow(), 1);
    f->live().previous();
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("1 / 2"));
}

void TestStageWorkspace::videoFramesOnlyWhileShown()
{
    EngineFixture f;
    Cue cue = textCue(QStringLiteral("Clip"), 2);
    cue.slides[0].kind = SlideKind::video;
    cue.slides[0].source = QStringLiteral("/nonexistent/clip.mp4");
    f->runningOrder().append(cue);
    StageWorkspace stage(f.engine());
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(Qt::green);

    Q_EMIT MediaDecoder::video()->frameReady(frame, ScalingMode::fit);
    QVERIFY(stage.canvas()->mediaFrame().isNull()); // hidden: dropped
    Q_EMIT MediaDecoder::background()->frameReady(frame, ScalingMode::fill);
    QVERIFY(!stage.canvas()->backgroundFrame().isNull()); // background frames always

    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    Q_EMIT MediaDecoder::video()->frameReady(frame, ScalingMode::fit);
    QVERIFY(!stage.canvas()->mediaFrame().isNull());
    Q_EMIT MediaDecoder::video()->frameReady(QImage(), ScalingMode::fit);
    QVERIFY(stage.canvas()->mediaFrame().isNull());

    Q_EMIT MediaDecoder::background()->frameReady(QImage(), ScalingMode::fill);
    QVERIFY(stage.canvas()->backgroundFrame().isNull());
}

void TestStageWorkspace::blankKeepsTitleAndStrip()
{
    EngineFixture f;
    f->runningOrder().append(labelledCue(QStringLiteral("Hymn"), {"Verse 1", "Verse 2"}));
    StageWorkspace stage(f.engine());
    f->live().goLive(0, 1);
    f->live().setBlank(true);
    QCOMPARE(stage.canvas()->slide().kind, SlideKind::blank);
    QCOMPARE(stage.titleLabel()->text(), QStringLiteral("HYMN"));
    QCOMPARE(stage.counterLabel()->text(), QStringLiteral("2 / 2"));
    QVERIFY(stage.sectionLabel()->text().isEmpty());
    QCOMPARE(stage.strip()->count(), 2);
    QCOMPARE(stage.strip()->currentRow(), 1);
}

QTEST_MAIN(TestStageWorkspace)
#include "tst_stageworkspace.moc"
