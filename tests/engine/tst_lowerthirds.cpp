// Lower thirds: the record in both stored forms, the library with its cues, showing,
// hiding and hiding by itself on an injected clock, and the content lower third that
// follows the live slide.

#include "engine/revozoruvengine.h"
#include "engine/scenemodel.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/signallog.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// Sets only the id, title and auto-hide time, so the other fields keep the defaults of LowerThird.
// The writer test compares such a record with one read back from JSON, which ties the reader's
// defaults to those of the struct.
LowerThird banner(const QString &id, const QString &title,
                  std::optional<double> autoHide = std::nullopt)
{
    LowerThird lt;
    lt.id = id;
    lt.title = title;
    lt.autoHideSeconds = autoHide;
    return lt;
}

// Counts the matches instead of stopping at the first, so a banner that got a second cue shows up
// as 2 and fails a comparison with 1.
int cuesReferring(const RevozoruvEngine &engine, const QString &id)
{
    return int(std::count_if(engine.runningOrder().cues().cbegin(), engine.runningOrder().cues().cend(),
                             [&](const Cue &c) { return c.lowerThirdRef == id; }));
}

// An engine on a clock the test moves by hand.
struct ClockedFixture
{
    // The body runs after the members are built, so now already has its value although it is
    // declared last. The engine has started by then, so only what follows the constructor runs on
    // the test's clock.
    ClockedFixture()
    {
        f->setClock(clock);
        test::setWallMs(clock, now);
    }
    // Declared before the fixture because members are destroyed in reverse order: the engine goes
    // first, while the clock it was given still exists.
    test::FakeClock clock;
    EngineFixture f;
    // Wall time in milliseconds. Changing it does nothing by itself; the tests call setWallMs
    // after each change. It starts well above 0 because the content times report 0 for "not shown"
    // and "not changed", and a real time must not look like that.
    qint64 now = 1'000'000;
};

Slide scriptureSlide(const QString &reference, const QString &verse)
{
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.reference = reference;
    slide.translation = QStringLiteral("KJV");
    slide.verses = {verse};
    return slide;
}

} // namespace

// Tests that need an engine start one of their own, and most then drive its lower third model and
// compare state, times and the order of signals. Qt Test runs a slot once for each row of the slot
// with the same name and _data. Values put into QSettings lie outside the engine's store, so the
// test that writes one also removes it.
class TestLowerThirds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBothForms_data();
    void readsBothForms();
    void writerRoundTripsAndLeavesOutEmptyKeys();
    void loadsTheStoredLibraryOrTheSetting();
    void cueBackfillRunsOnce_data();
    void cueBackfillRunsOnce();
    void savingAndDeletingKeepsOneCue();
    void showAndHide();
    void autoHide_data();
    void autoHide();
    void hideIsCappedAtTheAutoHideTime();
    void lowerThirdCueGoingLiveShowsItsBanner();
    void contentFollowsTheLiveSlide();
    void contentLowerThirdOnAScreen();
};

// The rows of the older form use a numeric style and short keys, those of the current form a named
// style and long keys. Their defaults differ too: opacity 0.85, bottom 0.08 and sizes 36 and 16 in
// the older form, against 0.8, 0.055 and no sizes in the current one.
void TestLowerThirds::readsBothForms_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("titleSize"); // 0: not set
    QTest::addColumn<double>("subtitleSize");
    QTest::addColumn<double>("autoHide");
    QTest::addColumn<QString>("id"); // empty: a new one

    QTest::newRow("older form") << QByteArray(R"({"title":"A","style":2,"op":0.5})") << "A" << 2
                                << 0 << 0.5 << 0.08 << 36.0 << 16.0 << 0.0 << "";
    // Style 9 comes down to 3 and alignment -4 goes up to 0. The stored id "x" is not kept either:
    // the empty id column demands a newly made one.
    QTest::newRow("older form, clamped")
            << QByteArray(R"({"id":"x","style":9,"align":-4,"bm":0.1,"ts":40,"color":"#fff"})")
            << "" << 3 << 0 << 0.85 << 0.1 << 40.0 << 16.0 << 0.0 << "";
    // An entry that is no object is not dropped. It becomes a record with the older form's
    // defaults, so the library still has one entry.
    QTest::newRow("not an object")
            << QByteArray("7") << "" << 0 << 0 << 0.85 << 0.08 << 36.0 << 16.0 << 0.0 << "";
    QTest::newRow("current form, defaults")
            << QByteArray(R"({"id":"b1","title":"Pastor","style":"nameBug"})") << "Pastor" << 2 << 0
            << 0.8 << 0.055 << 0.0 << 0.0 << 0.0 << "b1";
    // The names map to numbers here: centeredCard is 3 and trailing is 2. The line breaks inside
    // the raw string fall between JSON members, where white space has no meaning.
    QTest::newRow("current form, full")
            << QByteArray(R"({"id":"b2","style":"centeredCard","horizontalAlignment":"trailing",
                 "backgroundOpacity":0.4,"bottomOffsetFraction":0.2,"titleFontSize":50,
                 "subtitleFontSize":20,"autoHideSeconds":8})")
            << "" << 3 << 2 << 0.4 << 0.2 << 50.0 << 20.0 << 8.0 << "b2";
    // Unknown names do not reject the record; style and alignment both fall back to 0. An empty id
    // counts as missing and is replaced.
    QTest::newRow("current form, unknown style")
            << QByteArray(R"({"id":"","style":"sparkles","horizontalAlignment":"middle"})") << ""
            << 0 << 0 << 0.8 << 0.055 << 0.0 << 0.0 << 0.0 << "";
}

void TestLowerThirds::readsBothForms()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, title);
    QFETCH(int, style);
    QFETCH(int, alignment);
    QFETCH(double, opacity);
    QFETCH(double, bottom);
    QFETCH(double, titleSize);
    QFETCH(double, subtitleSize);
    QFETCH(double, autoHide);
    QFETCH(QString, id);

    // Through the store, as the engine reads it at start.
    EngineFixture f;
    // The store is filled while the engine is closed, because the library is read when the engine
    // starts.
    f.close();
    f.putStoredJson(QStringLiteral("lowerThirds"), QString::fromUtf8("[" + json + "]"));
    // With the marker set, this start only reads the record and does not also add a cue for it.
    f.putStoredJson(QStringLiteral("lowerThirdCuesBackfilled"), QStringLiteral("true"));
    f.reopen();
    // A failed QCOMPARE returns from the test, so first() below is not reached with an empty list.
    QCOMPARE(f->lowerThirdModel().lowerThirds().size(), 1);
    const LowerThird lt = f->lowerThirdModel().lowerThirds().first();
    QCOMPARE(lt.title, title);
    QCOMPARE(int(lt.style), style);
    QCOMPARE(lt.horizontalAlignment, alignment);
    QCOMPARE(lt.backgroundOpacity, opacity);
    QCOMPARE(lt.bottomOffsetFraction, bottom);
    // value_or(0) turns an unset size into the 0 used in the table, so these three checks can't
    // tell "not set" from a stored 0.
    QCOMPARE(lt.titleFontSize.value_or(0), titleSize);
    QCOMPARE(lt.subtitleFontSize.value_or(0), subtitleSize);
    QCOMPARE(lt.autoHideSeconds.value_or(0), autoHide);
    // A new id can't be known beforehand, so only its form is checked: 36 characters of hex digits
    // and hyphens, a UUID without braces. The "x" of the clamped row would fail here if it were
    // kept.
    if (id.isEmpty())
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(lt.id).hasMatch());
    else
        QCOMPARE(lt.id, id);
}

void TestLowerThirds::writerRoundTripsAndLeavesOutEmptyKeys()
{
    // The fields get values unlike the reader's defaults, for example opacity 0.3 instead of 0.8.
    // A key lost in writing or reading then comes back as the default and breaks the comparison of
    // the whole record.
    LowerThird full = banner(QStringLiteral("b"), QStringLiteral("Title"), 2.5);
    full.subtitle = QStringLiteral("Sub");
    full.accentHex = QStringLiteral("#112233");
    full.textColorHex = QStringLiteral("#ffffff");
    full.style = LowerThirdStyle::fullWidthBand;
    full.horizontalAlignment = 1;
    full.backgroundOpacity = 0.3;
    full.bottomOffsetFraction = 0.1;
    full.titleFontSize = 44;
    full.subtitleFontSize = 22;
    full.templateID = QStringLiteral("tpl");
    QCOMPARE(lowerThirdsFromStoredText(lowerThirdsToStoredText({full})), QList<LowerThird>{full});

    // The title key is written even when the title is empty. Subtitle, colours, font sizes,
    // auto-hide time and template are left out when they have no value.
    const QJsonObject plain = lowerThirdToJson(banner(QStringLiteral("p"), QString()));
    QStringList keys = plain.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"backgroundOpacity", "bottomOffsetFraction", "horizontalAlignment",
                                "id", "style", "title"}));
    QCOMPARE(plain.value(QLatin1String("style")).toString(), QStringLiteral("classicBar"));
    QCOMPARE(plain.value(QLatin1String("horizontalAlignment")).toString(),
             QStringLiteral("leading"));
    // Reading the short object must give the same record again, so each key left out has to read
    // as the struct's default.
    QCOMPARE(lowerThirdFromJson(plain), banner(QStringLiteral("p"), QString()));
    // A root that is not an array gives an empty library, while a bad entry inside an array still
    // gives a record, as in the "not an object" row.
    QVERIFY(lowerThirdsFromStoredText("{\"not\":\"an array\"}").isEmpty());
}

void TestLowerThirds::loadsTheStoredLibraryOrTheSetting()
{
    EngineFixture f;
    f.close();
    // The fixture's store holds no library yet, so the next start falls back to this setting. It
    // is in the older form, where style 1 means fullWidthBand.
    QSettings().setValue(QStringLiteral("lowerThirds"),
                         QStringLiteral(R"([{"title":"From settings","style":1}])"));
    f.reopen();
    QCOMPARE(f->lowerThirdModel().lowerThirds().size(), 1);
    QCOMPARE(f->lowerThirdModel().lowerThirds().first().title, QStringLiteral("From settings"));
    QCOMPARE(f->lowerThirdModel().lowerThirds().first().style, LowerThirdStyle::fullWidthBand);
    // Written to the store at once, in the current form; the setting stays as it was.
    const QString stored = f.storedJson(QStringLiteral("lowerThirds"));
    // Finding the style by name shows that the number was converted before it was stored.
    QVERIFY(stored.contains(QStringLiteral("\"fullWidthBand\"")));
    QVERIFY(QSettings().contains(QStringLiteral("lowerThirds")));

    // The store wins over the setting from then on, with the same id.
    const QString id = f->lowerThirdModel().lowerThirds().first().id;
    // The setting carried no id, so the engine made this one. Saving under the same id replaces
    // the record, which is why one entry remains after the restart; an id made anew at each start
    // would fail the check below.
    f->saveLowerThird(banner(id, QStringLiteral("Edited")));
    f.reopen();
    QCOMPARE(f->lowerThirdModel().lowerThirds().size(), 1);
    QCOMPARE(f->lowerThirdModel().lowerThirds().first().id, id);
    QCOMPARE(f->lowerThirdModel().lowerThirds().first().title, QStringLiteral("Edited"));
    // Removed by hand, since a setting left behind could become the library of a later test whose
    // store has none.
    QSettings().remove(QStringLiteral("lowerThirds"));
}

void TestLowerThirds::cueBackfillRunsOnce_data()
{
    QTest::addColumn<bool>("marked");
    QTest::newRow("marker set") << true;
    QTest::newRow("no marker") << false;
}

// Banner "b" has a cue at the start and "a" has none. Without the marker the backfill adds one for
// "a" only, giving counts of 1 and 1. With the marker it does nothing, giving 0 and 1.
void TestLowerThirds::cueBackfillRunsOnce()
{
    QFETCH(bool, marked);
    EngineFixture f;
    f.close();
    f.putStoredJson(QStringLiteral("lowerThirds"),
                    QStringLiteral(R"([{"id":"a","title":"A","style":"classicBar"},
                                       {"id":"b","title":"B","style":"classicBar"}])"));
    Cue existing = lowerThirdCue(banner(QStringLiteral("b"), QStringLiteral("B")));
    f.putRunningOrder({existing});
    // The first start of the fixture already set the marker.
    f.putStoredJson(QStringLiteral("lowerThirdCuesBackfilled"),
                    marked ? QStringLiteral("true") : QString());
    f.reopen();
    QCOMPARE(cuesReferring(*f.engine(), QStringLiteral("a")), marked ? 0 : 1);
    QCOMPARE(cuesReferring(*f.engine(), QStringLiteral("b")), 1);
    // The marker reads true after the start in both rows, so the backfill that has just run also
    // records that it did.
    QCOMPARE(f.storedJson(QStringLiteral("lowerThirdCuesBackfilled")), QStringLiteral("true"));

    // Removing the cue of "b" must last. A backfill that ran again at the next start would find
    // "b" without a cue and bring it back, making the count 1 instead of 0.
    f->removeCue(existing.id);
    f.reopen();
    QCOMPARE(cuesReferring(*f.engine(), QStringLiteral("a")), marked ? 0 : 1);
    QCOMPARE(cuesReferring(*f.engine(), QStringLiteral("b")), 0);
}

void TestLowerThirds::savingAndDeletingKeepsOneCue()
{
    EngineFixture f;
    LowerThirdModel &lowerThirds = f->lowerThirdModel();
    // Attached once the engine is running, so signals of the start are not in the log. The names
    // are kept in the order they were emitted, and the comparisons below depend on that order.
    SignalLog log(f.engine(), {&f->overlays(), &lowerThirds, &f->scenes()});
    f->saveLowerThird(banner(QStringLiteral("speaker"), QStringLiteral("Jane Doe")));
    // For a new banner the library reports first and the running order, which gains the cue,
    // second. The edit further down expects the opposite order.
    QCOMPARE(log.names(), (QStringList{QStringLiteral("lowerThirdsChanged"),
                                       QStringLiteral("presentationChanged")}));
    QCOMPARE(f->runningOrder().cues().size(), 1);
    const Cue cue = f->runningOrder().cues().first();
    // The cue has an id of its own, "lt-" and eight hex digits. The link to the banner is
    // lowerThirdRef, so that field and not the cue id has to be used to find a banner's cue.
    QVERIFY(QRegularExpression(QStringLiteral("^lt-[0-9a-f]{8}$")).match(cue.id).hasMatch());
    QCOMPARE(cue.kind, CueKind::lowerThird);
    QCOMPARE(cue.title, QStringLiteral("Jane Doe"));
    QCOMPARE(cue.lowerThirdRef, QStringLiteral("speaker"));
    QCOMPARE(cue.slides.size(), 1);
    QCOMPARE(cue.slides.first().kind, SlideKind::blank);
    QVERIFY(lowerThirds.find(QStringLiteral("speaker")));
    QVERIFY(!lowerThirds.find(QString()));

    // Shown before the edit so that the save touches a banner on screen, which adds
    // lowerThirdStateChanged as the last signal. The log is cleared to drop the signal of show
    // itself.
    lowerThirds.show(QStringLiteral("speaker"));
    log.clear();
    f->saveLowerThird(banner(QStringLiteral("speaker"), QStringLiteral("Dr Jane Doe")));
    QCOMPARE(log.names(), (QStringList{QStringLiteral("presentationChanged"),
                                       QStringLiteral("lowerThirdsChanged"),
                                       QStringLiteral("lowerThirdStateChanged")}));
    QCOMPARE(f->runningOrder().cues().size(), 1);
    QCOMPARE(f->runningOrder().cues().first().title, QStringLiteral("Dr Jane Doe"));
    f.reopen();
    QCOMPARE(f->runningOrder().cues().first().title, QStringLiteral("Dr Jane Doe"));
    QCOMPARE(f->lowerThirdModel().lowerThirds().first().title, QStringLiteral("Dr Jane Doe"));

    // The reference taken at the top belongs to the engine from before reopen, so the model is
    // fetched again through the fixture.
    f->lowerThirdModel().show(QStringLiteral("speaker"));
    f->deleteLowerThird(QStringLiteral("speaker"));
    QVERIFY(f->lowerThirdModel().showingId().isEmpty());
    // Deleting a shown banner also hides it. The library no longer has the record, so outgoing has
    // to hold the record itself and not just an id to look up.
    QCOMPARE(f->lowerThirdModel().outgoing()->id, QStringLiteral("speaker"));
    QVERIFY(f->runningOrder().cues().isEmpty());
    QVERIFY(f->lowerThirdModel().lowerThirds().isEmpty());
    f.reopen();
    QVERIFY(f->runningOrder().cues().isEmpty());
    QVERIFY(f->lowerThirdModel().lowerThirds().isEmpty());
}

void TestLowerThirds::showAndHide()
{
    ClockedFixture c;
    RevozoruvEngine *e = c.f.engine();
    LowerThirdModel &lowerThirds = e->lowerThirdModel();
    e->saveLowerThird(banner(QStringLiteral("a"), QStringLiteral("A")));
    e->saveLowerThird(banner(QStringLiteral("b"), QStringLiteral("B")));
    SignalLog log(e, {&e->overlays(), &lowerThirds, &e->scenes()});

    // An unknown id and a hide with nothing shown both leave the state alone and emit nothing.
    lowerThirds.show(QStringLiteral("unknown"));
    lowerThirds.hide();
    QVERIFY(log.names().isEmpty());

    lowerThirds.show(QStringLiteral("a"));
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("a"));
    QCOMPARE(lowerThirds.shownAtMs(), c.now);
    QVERIFY(!lowerThirds.outgoing());
    QVERIFY(!lowerThirds.autoHideTimer().isActive());

    c.now += 3000;
    test::setWallMs(c.clock, c.now);
    // Going straight from one banner to another hides the first and shows the second at the same
    // instant, so hiddenAtMs and shownAtMs are equal.
    lowerThirds.show(QStringLiteral("b"));
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("b"));
    QCOMPARE(lowerThirds.outgoing()->id, QStringLiteral("a"));
    QCOMPARE(lowerThirds.hiddenAtMs(), c.now);
    QCOMPARE(lowerThirds.shownAtMs(), c.now);

    log.clear();
    c.now += 1000;
    test::setWallMs(c.clock, c.now);
    // Showing the banner that is already up is not a new entrance: no signal, and shownAtMs stays
    // at the time of the first call, one second ago.
    lowerThirds.show(QStringLiteral("b"));
    QVERIFY(log.names().isEmpty());
    QCOMPARE(lowerThirds.shownAtMs(), c.now - 1000);

    c.now += 60'000;
    test::setWallMs(c.clock, c.now);
    // This banner has no auto-hide time, so the hide is recorded at the current time however long
    // it was up.
    lowerThirds.hide();
    QCOMPARE(log.names(), QStringList{QStringLiteral("lowerThirdStateChanged")});
    QVERIFY(lowerThirds.showingId().isEmpty());
    QCOMPARE(lowerThirds.outgoing()->id, QStringLiteral("b"));
    QCOMPARE(lowerThirds.hiddenAtMs(), c.now);
}

void TestLowerThirds::autoHide_data()
{
    QTest::addColumn<double>("seconds"); // negative infinity: not set
    QTest::addColumn<bool>("armed");
    // Zero and negative times are rows of their own, so "not set" needs a value that no row uses
    // as a real time.
    QTest::newRow("not set") << -qInf() << false;
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("negative") << -3.0 << false;
    QTest::newRow("a moment") << 0.05 << true;
}

void TestLowerThirds::autoHide()
{
    QFETCH(double, seconds);
    QFETCH(bool, armed);
    ClockedFixture c;
    RevozoruvEngine *e = c.f.engine();
    LowerThirdModel &lowerThirds = e->lowerThirdModel();
    LowerThird lt = banner(QStringLiteral("a"), QStringLiteral("A"));
    if (!qIsInf(seconds))
        lt.autoHideSeconds = seconds;
    e->saveLowerThird(lt);
    const qint64 shown = c.now;
    lowerThirds.show(QStringLiteral("a"));
    QCOMPARE(lowerThirds.autoHideTimer().isActive(), armed);
    if (!armed) {
        // Well past any time in the table, yet the banner stays: a time of zero or less means no
        // auto-hide, not an immediate one.
        c.clock.advance(100'000);
        QCOMPARE(lowerThirds.showingId(), QStringLiteral("a"));
        return;
    }
    QCOMPARE(lowerThirds.autoHideTimer().interval(), 50);

    // The timer firing before the wall clock reached the time only arms it again.
    test::setWallMs(c.clock, shown - 30);
    c.clock.advance(50);
    QCOMPARE(lowerThirds.autoHideTimer().interval(), 30);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("a"));

    // These 30 ms bring the wall clock to shown + 50, exactly the due time, and now the timer
    // hides the banner.
    c.clock.advance(30);
    QVERIFY(lowerThirds.showingId().isEmpty());
    QCOMPARE(lowerThirds.outgoing()->id, QStringLiteral("a"));
    QCOMPARE(lowerThirds.hiddenAtMs(), shown + 50);
    QVERIFY(!lowerThirds.autoHideTimer().isActive());

    SignalLog log(e, {&e->overlays(), &e->lowerThirdModel(), &e->scenes()});
    lowerThirds.hide();
    QVERIFY(log.names().isEmpty());
}

void TestLowerThirds::hideIsCappedAtTheAutoHideTime()
{
    ClockedFixture c;
    RevozoruvEngine *e = c.f.engine();
    LowerThirdModel &lowerThirds = e->lowerThirdModel();
    e->saveLowerThird(banner(QStringLiteral("a"), QStringLiteral("A"), 8));
    const qint64 shown = c.now;
    lowerThirds.show(QStringLiteral("a"));
    QCOMPARE(lowerThirds.autoHideTimer().interval(), 8000);
    // setWallMs moves the wall clock without firing the timer, as when a timer comes late. The
    // banner was due after 8 s and hide comes after 20 s, so the time recorded is shown + 8000 and
    // not shown + 20000.
    c.now = shown + 20'000;
    test::setWallMs(c.clock, c.now);
    lowerThirds.hide();
    QCOMPARE(lowerThirds.hiddenAtMs(), shown + 8000);

    // A time beyond a day is reached in steps of at most a day.
    e->saveLowerThird(banner(QStringLiteral("long"), QStringLiteral("L"), 3 * 86'400.0));
    lowerThirds.show(QStringLiteral("long"));
    QCOMPARE(lowerThirds.autoHideTimer().interval(), 86'400'000);
}

void TestLowerThirds::lowerThirdCueGoingLiveShowsItsBanner()
{
    ClockedFixture c;
    RevozoruvEngine *e = c.f.engine();
    LowerThirdModel &lowerThirds = e->lowerThirdModel();
    e->runningOrder().append(textCue(QStringLiteral("Song"), 1, CueKind::song));
    // Saving the banner appends its cue after the song, which makes it cue 1 in the calls below.
    e->saveLowerThird(banner(QStringLiteral("a"), QStringLiteral("A")));
    QCOMPARE(e->runningOrder().cues().size(), 2);
    e->live().goLive(1, 0);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("a"));
    // Another cue going live leaves the banner up; of the calls in this test only clear takes it
    // down.
    e->live().goLive(0, 0);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("a"));
    e->clear();
    QVERIFY(lowerThirds.showingId().isEmpty());
}

void TestLowerThirds::contentFollowsTheLiveSlide()
{
    ClockedFixture c;
    RevozoruvEngine *e = c.f.engine();
    LowerThirdModel &lowerThirds = e->lowerThirdModel();
    e->runningOrder().append(textCue(QStringLiteral("Hymn"), 2, CueKind::song));
    Cue reading;
    reading.title = QStringLiteral("Reading");
    reading.kind = CueKind::scripture;
    reading.slides = {scriptureSlide(QStringLiteral("John 3:16"), QStringLiteral("For God so"))};
    e->runningOrder().append(reading);
    QVERIFY(!lowerThirds.currentContent());

    const qint64 t0 = c.now;
    e->live().goLive(0, 0);
    QVERIFY(lowerThirds.currentContent());
    QCOMPARE(lowerThirds.currentContent()->kind, QStringLiteral("lyrics"));
    // The first line identifies the slide, as textCue numbers its slides from 0. Any further text
    // on the slide is not compared.
    QCOMPARE(lowerThirds.currentContent()->lyrics.section(u'\n', 0, 0), QStringLiteral("Hymn 0"));
    QCOMPARE(lowerThirds.contentShownAtMs(), t0);
    QCOMPARE(lowerThirds.contentChangedAtMs(), 0);

    // The next lyric slide keeps the lower third up and records a change.
    c.now += 4000;
    test::setWallMs(c.clock, c.now);
    // Created after the first slide went live, so it counts only what happens from here on.
    QSignalSpy state(&e->lowerThirdModel(), &LowerThirdModel::lowerThirdStateChanged);
    e->live().next();
    QCOMPARE(state.count(), 1);
    QCOMPARE(lowerThirds.currentContent()->lyrics.section(u'\n', 0, 0), QStringLiteral("Hymn 1"));
    QCOMPARE(lowerThirds.previousContent()->lyrics.section(u'\n', 0, 0), QStringLiteral("Hymn 0"));
    QCOMPARE(lowerThirds.contentChangedAtMs(), c.now);
    QCOMPARE(lowerThirds.contentShownAtMs(), t0);
    QVERIFY(!lowerThirds.outgoingContent());

    // Nothing changes when the due content is the same.
    QVERIFY(e->syncContentLowerThird());
    QCOMPARE(state.count(), 1);

    // A scripture cue takes the lyrics out and brings the verse in.
    c.now += 4000;
    test::setWallMs(c.clock, c.now);
    // The hymn has no third slide, so next moves to the reading. Content of another kind counts as
    // a new entrance: the lyrics become outgoing, the shown time starts again, and the previous
    // content and change time of the lyrics are reset.
    e->live().next();
    QCOMPARE(lowerThirds.currentContent()->kind, QStringLiteral("scripture"));
    QCOMPARE(lowerThirds.currentContent()->reference, QStringLiteral("John 3:16"));
    QCOMPARE(lowerThirds.contentShownAtMs(), c.now);
    QCOMPARE(lowerThirds.outgoingContent()->lyrics.section(u'\n', 0, 0), QStringLiteral("Hymn 1"));
    QCOMPARE(lowerThirds.contentHiddenAtMs(), c.now);
    QVERIFY(!lowerThirds.previousContent());
    QCOMPARE(lowerThirds.contentChangedAtMs(), 0);

    // Blanking the output takes the content out; clearing the blank brings it back.
    c.now += 4000;
    test::setWallMs(c.clock, c.now);
    e->live().setBlank(true);
    QVERIFY(!lowerThirds.currentContent());
    QCOMPARE(lowerThirds.contentShownAtMs(), 0);
    QCOMPARE(lowerThirds.outgoingContent()->kind, QStringLiteral("scripture"));
    QCOMPARE(lowerThirds.contentHiddenAtMs(), c.now);
    c.now += 1000;
    test::setWallMs(c.clock, c.now);
    // The verse comes back as a new entrance with the current time, not with the time it had
    // before the blank.
    e->live().setBlank(false);
    QCOMPARE(lowerThirds.currentContent()->kind, QStringLiteral("scripture"));
    QCOMPARE(lowerThirds.contentShownAtMs(), c.now);
}

void TestLowerThirds::contentLowerThirdOnAScreen()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("Hymn"), 1, CueKind::song));
    f->runningOrder().append(textCue(QStringLiteral("Notice"), 1, CueKind::announcement));
    const QString audience = QStringLiteral("audience");
    QVERIFY(!f->showsContentLowerThird(audience)); // nothing live

    // A theme with content lower thirds is one condition and a live slide that yields content is
    // the other. The steps below take away one at a time.
    f->setActiveTheme(QStringLiteral("lower-third-static"));
    QCOMPARE(f->themeModel().activeTheme().id, QStringLiteral("lower-third-static"));
    f->live().goLive(0, 0);
    QVERIFY(f->showsContentLowerThird(audience));
    f->live().goLive(1, 0); // no content for an announcement
    QVERIFY(!f->showsContentLowerThird(audience));

    // The song goes live again first, so the theme is the only thing left that can make the result
    // false.
    f->live().goLive(0, 0);
    f->setActiveTheme(ThemeModel::builtinThemes().first().id);
    // Confirms that the first built-in theme has content lower thirds missing or switched off,
    // without which the last check would prove nothing.
    QVERIFY(!f->themeModel().activeTheme().contentLowerThirds
            || !f->themeModel().activeTheme().contentLowerThirds->enabled);
    QVERIFY(!f->showsContentLowerThird(audience));
}

QTEST_GUILESS_MAIN(TestLowerThirds)
#include "tst_lowerthirds.moc"
