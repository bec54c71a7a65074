// One operator's story: build a service from the library, run it headless, edit it while
// it runs, and find everything again after a restart.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

class TestService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildRunEditAndRestart();
};

void TestService::buildRunEditAndRestart()
{
    EngineFixture f;
    LibraryEntry hymn;
    hymn.title = QStringLiteral("Amazing Grace");
    hymn.artist = QStringLiteral("John Newton");
    for (const QString &label : {QStringLiteral("Verse 1"), QStringLiteral("Verse 2")}) {
        SongSection section;
        section.label = label;
        section.lines = {label + QStringLiteral(", line 1"), label + QStringLiteral(", line 2")};
        hymn.sections.append(section);
    }
    hymn = f->songLibrary().add(hymn);

    const QString welcome = f->runningOrder().append(textCue(QStringLiteral("Welcome"), 1));
    f->addSongToPlan(hymn.id);
    const QString notices = f->runningOrder().append(textCue(QStringLiteral("Notices"), 2));
    const QString plan = f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Sunday"),
                                                                       {hymn.id, welcome});
    f->applyServiceTemplate(plan);
    QCOMPARE(f->runningOrder().cues().at(0).id, hymn.id);
    QCOMPARE(f->runningOrder().cues().at(1).id, welcome);
    QCOMPARE(f->runningOrder().cues().at(2).id, notices);

    // Run it: the song's first slide carries the credit line, stepping crosses cues.
    SignalLog log(f.engine(), {&f->lowerThirdModel()});
    f->live().next();
    QCOMPARE(f->live().cueIndex(), 0);
    QCOMPARE(f->live().displayedSlide().creditLine, QStringLiteral("Amazing Grace — John Newton"));
    f->live().next();
    f->live().next();
    QCOMPARE(f->live().liveCue()->id, welcome);
    f->live().setBlank(true);
    QCOMPARE(f->live().displayedSlide().kind, SlideKind::blank);
    f->live().next();
    QCOMPARE(f->live().liveCue()->id, notices);
    QVERIFY(!f->live().blank());
    // The content lower third follows the song's slides and goes out with it (the
    // engine's own handler runs, and announces, before outside listeners).
    QCOMPARE(log.names(),
             (QStringList{"lowerThirdStateChanged", "liveChanged", "lowerThirdStateChanged",
                          "liveChanged", "lowerThirdStateChanged", "liveChanged", "liveChanged",
                          "liveChanged"}));

    // Edit while live: the live cue stays live and the library follows the slide edit.
    f->setSlideText(hymn.id, 1, {QStringLiteral("Through many dangers")}, QString());
    f->moveCueInPlan(notices, QString(), hymn.id);
    QCOMPARE(f->live().cueIndex(), 0);
    QCOMPARE(f->live().liveCue()->id, notices);
    f->clear();
    QCOMPARE(f->live().cueIndex(), -1);
    QVERIFY(f->live().blank());

    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->live().cueIndex(), -1); // the live state is not kept
    QCOMPARE(e->runningOrder().cues().size(), 3);
    QCOMPARE(e->runningOrder().cues().at(0).id, notices);
    QCOMPARE(e->runningOrder().cues().at(1).id, hymn.id);
    QCOMPARE(e->runningOrder().cues().at(1).slides.at(1).lines, QStringList{"Through many dangers"});
    QCOMPARE(e->songLibrary().find(hymn.id)->sections.at(1).lines,
             QStringList{"Through many dangers"});
    QCOMPARE(e->songLibrary().find(hymn.id)->rev, 2);
    QCOMPARE(e->runningOrder().presentation().serviceTemplates.first().cueIDs, (QStringList{hymn.id, welcome}));
}

QTEST_GUILESS_MAIN(TestService)
#include "tst_service.moc"
