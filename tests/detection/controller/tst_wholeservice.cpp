// A whole service of hymns sung through the controller in follow mode: every sung line, with
// recognition errors, is a final heard line about 3 s after the one before. The figures are
// printed per error rate; the checks hold the follow to what a service needs.

#include "detection/controller/detectioncontroller.h"
#include "detection/lyrics/hymnpack.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

namespace {

// Six plan hymns: refrains sung after every verse, a verse whose last line is a refrain line
// ("It Is Well"), and two songs with their section labels taken away.
const QStringList planTitles{"It Is Well with My Soul", "Blessed Assurance", "Amazing Grace",
                             "To God Be the Glory",     "Trust and Obey",    "Abide with Me"};
const QStringList unlabelled{"Trust and Obey", "Abide with Me"};

struct SungLine
{
    QString text;
    int slide = 0;
    bool refrainReturn = false; // the first line of a refrain sung again after a verse
};

int refrainOf(const LibraryEntry &song)
{
    for (int i = 0; i < song.sections.size(); ++i)
        if (song.sections.at(i).label == QLatin1String("Refrain"))
            return i;
    return -1;
}

// Sections in the order a congregation sings them: the refrain after each verse.
QList<SungLine> singingOrder(const LibraryEntry &song, int refrain)
{
    QList<int> order;
    for (int i = 0; i < song.sections.size(); ++i) {
        if (i == refrain)
            continue;
        order << i;
        if (refrain >= 0)
            order << refrain;
    }
    QList<SungLine> out;
    for (int k = 0; k < order.size(); ++k) {
        const QStringList lines = song.sections.at(order.at(k)).lines;
        for (int l = 0; l < lines.size(); ++l)
            out.append({lines.at(l), order.at(k), order.at(k) == refrain && l == 0 && k > 1});
    }
    return out;
}

// Dropped, swapped and misheard words, each a third of the rate, from a fixed seed.
class Mishearing
{
public:
    Mishearing(double rate, quint32 seed) : m_rate(rate), m_random(seed) { }

    QString apply(const QString &line)
    {
        static const QStringList soundalikes{"the", "a", "and", "in", "was", "for", "wall", "sole",
                                             "sheep", "bless", "flight", "grease", "rest", "sing"};
        QStringList words = line.toLower()
                                    .remove(QRegularExpression(QStringLiteral("[^a-z' ]")))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList out;
        for (int i = 0; i < words.size(); ++i) {
            if (m_random.generateDouble() >= m_rate) {
                out << words.at(i);
                continue;
            }
            const int kind = m_random.bounded(3);
            if (kind == 1 && i + 1 < words.size()) {
                out << words.at(i + 1) << words.at(i);
                ++i;
            } else if (kind == 2) {
                out << soundalikes.at(m_random.bounded(int(soundalikes.size())));
            } // kind 0 (or a swap at the end) drops the word
        }
        return out.join(QLatin1Char(' '));
    }

private:
    double m_rate;
    QRandomGenerator m_random;
};

struct Figures
{
    int lines = 0;        // lines sung while their song was live
    int onSlide = 0;      // of those, lines after which the live slide was the sung slide
    int refrains = 0;     // refrains sung again after a verse
    int refrainsLate = 0; // of those, not reached within two lines
    int songsTaken = 0;   // songs taken live without the operator
    int wrongSong = 0;    // lines after which the live cue was a song not being sung
    int maxLinesToTake = 0; // of the songs after the first: the next song of the plan
    int firstLinesToTake = 0; // the first song, taken with nothing live

    QString text() const
    {
        return QStringLiteral("songs taken %1/6 (the first by line %9, the others by line %2), on "
                              "slide %3/%4 (%5%), refrains late %6/%7, wrong-song lines %8")
                .arg(songsTaken)
                .arg(maxLinesToTake)
                .arg(onSlide)
                .arg(lines)
                .arg(lines ? 100.0 * onSlide / lines : 0.0, 0, 'f', 1)
                .arg(refrainsLate)
                .arg(refrains)
                .arg(wrongSong)
                .arg(firstLinesToTake);
    }
};

} // namespace

class TestWholeService : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    QList<LibraryEntry> m_plan; // as added, with the ids the cues carry
    QList<LibraryEntry> m_pack;
    QHash<QString, int> m_refrains; // by title, labelled or not

    void sing(const QString &line)
    {
        m_clock.setWallNow(m_clock.wallNow().addSecs(3));
        m_controller->ingest(line);
    }

    int cueOf(const LibraryEntry &song) const
    {
        const QList<Cue> &cues = m_fixture->engine()->runningOrder().cues();
        for (int i = 0; i < cues.size(); ++i)
            if (cues.at(i).id == song.id)
                return i;
        return -1;
    }

    Figures singService(double rate, quint32 seed)
    {
        RevozoruvEngine *engine = m_fixture->engine();
        Mishearing errors(rate, seed);
        Figures f;
        for (int s = 0; s < m_plan.size(); ++s) {
            const int cue = cueOf(m_plan.at(s));
            const int previous = s > 0 ? cueOf(m_plan.at(s - 1)) : -1;
            const QList<SungLine> lines = singingOrder(m_plan.at(s), m_refrains.value(m_plan.at(s).title));
            int takenAt = -1;
            int refrainDue = -1; // lines left to reach a refrain sung again
            for (int i = 0; i < lines.size(); ++i) {
                const bool liveBefore = engine->live().cueIndex() == cue;
                sing(errors.apply(lines.at(i).text));
                const int liveCue = engine->live().cueIndex();
                if (liveCue != cue && liveCue != previous && liveCue >= 0
                    && engine->runningOrder().cues().at(liveCue).kind == CueKind::song)
                    ++f.wrongSong;
                if (qEnvironmentVariableIsSet("QIV_SERVICE_TRACE"))
                    qInfo("%d/%d sung slide %d live %d/%d: %s", s, i, lines.at(i).slide, liveCue,
                          engine->live().slideIndex(), qPrintable(lines.at(i).text));
                if (liveCue == cue && takenAt < 0) {
                    takenAt = i;
                    ++f.songsTaken;
                    int &most = s == 0 ? f.firstLinesToTake : f.maxLinesToTake;
                    most = std::max(most, i + 1);
                }
                if (!liveBefore)
                    continue;
                // A slide sung to its end gives way to the one sung after it.
                const bool ends = i + 1 < lines.size() && lines.at(i + 1).slide != lines.at(i).slide;
                const bool on
                        = liveCue == cue
                          && (engine->live().slideIndex() == lines.at(i).slide
                              || (ends && engine->live().slideIndex() == lines.at(i + 1).slide));
                ++f.lines;
                f.onSlide += on ? 1 : 0;
                if (lines.at(i).refrainReturn) {
                    ++f.refrains;
                    refrainDue = 2;
                }
                if (refrainDue > 0) {
                    if (on) {
                        refrainDue = -1;
                    } else if (--refrainDue == 0) {
                        ++f.refrainsLate;
                        refrainDue = -1;
                    }
                }
            }
        }
        return f;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QIV-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_wholeservice"));
        m_pack = loadHymnPack();
        QVERIFY(m_pack.size() > 50);
    }

    void init()
    {
        QSettings().clear();
        m_fixture = std::make_unique<test::EngineFixture>();
        RevozoruvEngine *engine = m_fixture->engine();
        m_plan.clear();
        for (LibraryEntry entry : std::as_const(m_pack)) {
            const bool planned = planTitles.contains(entry.title);
            m_refrains.insert(entry.title, refrainOf(entry));
            if (unlabelled.contains(entry.title))
                for (SongSection &section : entry.sections)
                    section.label.clear();
            entry = engine->songLibrary().add(entry);
            if (planned)
                m_plan.append(entry);
        }
        std::sort(m_plan.begin(), m_plan.end(), [](const LibraryEntry &a, const LibraryEntry &b) {
            return planTitles.indexOf(a.title) < planTitles.indexOf(b.title);
        });
        QCOMPARE(m_plan.size(), planTitles.size());
        for (const LibraryEntry &song : std::as_const(m_plan)) {
            engine->addSongToPlan(song.id);
            QCOMPARE(engine->runningOrder().cues().at(cueOf(song)).slides.size(), song.sections.size());
        }
        m_controller = std::make_unique<DetectionController>(engine, nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        if (qEnvironmentVariableIsSet("QIV_SERVICE_TRACE"))
            connect(m_controller.get(), &DetectionController::decision, this,
                    [](const QString &kind, int cue, int from, int to, double score) {
                        qInfo("  %s cue %d %d->%d %.2f", qPrintable(kind), cue, from, to, score);
                    });
    }

    void cleanup()
    {
        m_controller.reset();
        m_fixture.reset();
    }

    // Nothing live: the first lines of a plan song take it live on the sung slide, offer
    // it, or leave everything as it is.
    void firstLinesOfASong_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::newRow("follow") << follow::follow;
        QTest::newRow("suggest") << follow::suggest;
        QTest::newRow("hold") << follow::hold;
    }

    void firstLinesOfASong()
    {
        QFETCH(follow::Mode, mode);
        RevozoruvEngine *engine = m_fixture->engine();
        m_controller->setFollowMode(mode);
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        m_controller->start();
        const LibraryEntry &song = m_plan.at(3); // To God Be the Glory, verse 2
        const QStringList lines = song.sections.at(2).lines;
        for (int i = 0; i < 3; ++i)
            sing(lines.at(i));
        if (mode == follow::follow) {
            QCOMPARE(engine->live().cueIndex(), cueOf(song));
            QCOMPARE(engine->live().slideIndex(), 2);
        } else {
            QCOMPARE(engine->live().cueIndex(), -1);
            QCOMPARE(suggested.isEmpty(), mode == follow::hold);
            if (!suggested.isEmpty())
                QCOMPARE(suggested.last().at(0).toString(), song.title);
        }
        m_controller->stop();
    }

    // A plan song live, a verse of a library hymn the plan does not hold is offered and the
    // plan song stays on the screens.
    void librarySongIsOffered()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        m_controller->start();
        const LibraryEntry &live = m_plan.at(2); // Amazing Grace
        for (const QString &line : live.sections.at(0).lines)
            sing(line);
        QCOMPARE(engine->live().cueIndex(), cueOf(live));
        const auto other = std::find_if(m_pack.cbegin(), m_pack.cend(), [](const LibraryEntry &e) {
            return e.title == QLatin1String("Holy, Holy, Holy");
        });
        QVERIFY(other != m_pack.cend());
        const qsizetype cues = engine->runningOrder().cues().size();
        for (const QString &line : other->sections.at(0).lines)
            sing(line);
        QCOMPARE(engine->live().cueIndex(), cueOf(live));
        QCOMPARE(engine->runningOrder().cues().size(), cues);
        QVERIFY(!suggested.isEmpty());
        QCOMPARE(suggested.last().at(0).toString(), other->title);
        m_controller->stop();
    }

    // The whole service at two error rates, from nothing live to the last line of the last
    // song, without the operator's hand.
    void wholeService_data()
    {
        QTest::addColumn<bool>("structure");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("least");
        for (const bool structure : {true, false}) {
            const char *follow = structure ? "structure follow" : "word votes";
            QTest::addRow("%s, light errors", follow) << structure << 0.05 << 0.95;
            QTest::addRow("%s, heavy errors", follow) << structure << 0.15 << 0.92;
        }
    }

    void wholeService()
    {
        QFETCH(bool, structure);
        QFETCH(double, rate);
        QFETCH(double, least);
        QSettings().setValue(QStringLiteral("detection/structureFollow"), structure);
        m_controller->start();
        const Figures f = singService(rate, 61);
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(f.text()));
        QCOMPARE(f.songsTaken, int(m_plan.size()));
        // With nothing live there is no next song: the first is taken on two lines heard
        // whole enough, and a misheard one costs a line more.
        QVERIFY2(f.firstLinesToTake <= (rate < 0.1 ? 2 : 3), qPrintable(f.text()));
        QVERIFY2(f.maxLinesToTake <= 1, qPrintable(f.text()));
        QVERIFY2(f.onSlide >= least * f.lines, qPrintable(f.text()));
        QCOMPARE(f.wrongSong, 0);
        if (rate < 0.1)
            QVERIFY2(f.refrainsLate == 0, qPrintable(f.text()));
        m_controller->stop();
    }
};

QTEST_GUILESS_MAIN(TestWholeService)
#include "tst_wholeservice.moc"
