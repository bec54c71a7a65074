// An approved phone drives a real engine on a real library database: every command, the
// messages it is answered with, and the pictures it fetches over HTTP. Runs in a network
// namespace of its own.

#include "audio/outputbus.h"
#include "bible/bibleservice.h"
#include "bible/liveversestepping.h"
#include "bible/scripturecue.h"
#include "cloud/accountsignin.h"
#include "engine/revozoruvengine.h"
#include "outputs/screenoutputsettings.h"
#include "remote/bibleversions.h"
#include "remote/mdnsresponder.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteserver.h"
#include "render/animatedobjects.h"
#include "render/sliderenderer.h"
#include "stream/core/streamcontrolcenter.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/mediafixtures.h"
#include "support/phoneclient.h"
#include "support/sqlitetool.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTcpServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <cmath>
#include <limits>
#include <memory>

using namespace qiv;

// The data tables of these tests hold whole commands as QJsonObject columns, and
// QTest::addColumn() accepts only a type the metatype system knows.
Q_DECLARE_METATYPE(QJsonObject)

namespace {

const QString kPhone = QStringLiteral("127.0.0.1");

using Phone = test::PhoneClient;

// Keeps the order of arrival and any repeats, so one comparison checks which messages came, how
// many and in what sequence. A message without a "type" becomes an empty string and still shows up
// in the list.
QStringList typesOf(const QList<QJsonObject> &messages)
{
    QStringList out;
    for (const QJsonObject &m : messages)
        out << m.value("type").toString();
    return out;
}

// Takes the first argument of each recorded signal, the target's id. Being a set, it tells which
// targets were announced but not how many times.
QSet<QString> spiedTargets(const QSignalSpy &spy)
{
    QSet<QString> out;
    for (const QList<QVariant> &call : spy)
        out.insert(call.at(0).toString());
    return out;
}

// Scales a fresh render into the preview box the way the server's pictures are expected to be. The
// tests compare the encoded PNG byte for byte with what HTTP returned, so the size, the aspect
// mode and the smooth filter must all agree with the server; a 16:9 render fills the box of 480 x
// 270.
QImage fitted(const QImage &image)
{
    return image.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

// QTest calls init() and cleanup() around each test function and each data row, so a row starts
// with a new engine, access store, server and approved phone. A test sends a command with
// m_phone->exchange(), checks the replies it returns, then looks at the engine directly to see
// that the command had its effect, or had none. Where a push may come later than the reply, QTRY_
// macros poll what the phone received last.
class TestRemoteCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void steppingAndBlanking();
    void nextAtAReadingsEnd();
    void slideCountsFollowTheArrangement();
    void layers_data();
    void layers();
    void search_data();
    void search();
    void present();
    void mediaControl();
    void seekPositions_data();
    void seekPositions();
    void screens();
    void songs();
    void songsTheLibraryCouldNotWrite();
    void repeatedKeys_data();
    void repeatedKeys();
    void slideSourcesFromAPhone_data();
    void slideSourcesFromAPhone();
    void holdingScreenWords();
    void builders();
    void profileFromToken();
    void previewRoutes_data();
    void previewRoutes();
    void previewPictures();
    void urlFromPhonesConnection();
    void pictureFollowsShowClock();
    void thumbnails();
    void streamMessages();
    void streamStateOnlyForApprovedPhones();

private:
    RevozoruvEngine *engine() const { return m_engine->engine(); }
    QByteArray get(const QString &path, int *status = nullptr,
                   const QByteArray &method = QByteArrayLiteral("GET"));
    void planOfThree();

    // Listed in the order init() builds them. The server is given plain pointers to the engine,
    // the access store and the Bible service, so it has to go before them; cleanup() resets the
    // members from the bottom up, and implicit destruction of the members would follow the same
    // order.
    std::unique_ptr<test::EngineFixture> m_engine;
    std::unique_ptr<test::BibleFolders> m_folders;
    std::unique_ptr<BibleService> m_bible;
    std::unique_ptr<RemoteAccessStore> m_store;
    std::unique_ptr<RemoteServer> m_server;
    std::unique_ptr<Phone> m_phone;
    QNetworkAccessManager m_http;
    // One directory for the whole run, unlike the members above. Files made for one row are still
    // there for the next, which is why mediaControl() looks for its clip before making it and
    // slideSourcesFromAPhone() removes its pipe first.
    QTemporaryDir m_mediaDir;
    // The Allow header of the latest POST sent through get(); previewRoutes() reads it after a
    // 405.
    QByteArray m_lastAllow;
};

void TestRemoteCommands::initTestCase()
{
    if (qgetenv("QIV_IN_NETNS") != "1")
        QSKIP("starts the phone remote: runs only in a network namespace of its own");
    qRegisterMetaType<QJsonObject>();
}

// The order matters. The Bible file is linked into its folder before the service that reads it is
// built, the store and the Bible service are handed to the server before it starts, and the
// phone's address is approved before the phone connects, so its first exchange with the server is
// already that of an approved phone.
void TestRemoteCommands::init()
{
    m_engine = std::make_unique<test::EngineFixture>();
    m_folders = std::make_unique<test::BibleFolders>();
    QString error;
    const QString kjv = test::convertedBiblePath(QStringLiteral("kjv"), &error);
    QVERIFY2(!kjv.isEmpty(), qPrintable(error));
    QVERIFY(QFile::link(kjv, m_folders->dataBibles() + QStringLiteral("/kjv.json")));
    m_bible = std::make_unique<BibleService>();
    m_store = std::make_unique<RemoteAccessStore>();
    m_server = std::make_unique<RemoteServer>(engine());
    m_server->setAccessStore(m_store.get());
    m_server->setBibleService(m_bible.get());
    // No fixed port is asked for. The phone's address below, get() and the expected picture URLs
    // all read the real one from port().
    QVERIFY(m_server->start(0));
    m_store->approve(kPhone, QString());
    m_phone = std::make_unique<Phone>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->port())));
    // Waits until the whole greeting is in, in this order. Without the wait a late "preview" or
    // "cues" could land among the replies to a test's first command and upset the exact lists
    // compared there.
    QTRY_COMPARE(typesOf(m_phone->messages),
                 (QStringList{"hello", "pairing", "state", "preview", "mediaState", "cues"}));
}

// Tears down in the reverse of init(): the phone leaves first, then the server, and only then the
// objects the server points to.
void TestRemoteCommands::cleanup()
{
    m_phone.reset();
    m_server.reset();
    m_store.reset();
    m_bible.reset();
    m_folders.reset();
    m_engine.reset();
    // The cleared layers live outside the engine, in state shared by the whole process. A new
    // engine does not reset them, so a layer hidden in one test would still be hidden in the next.
    clearedLayersByScreen().clear();
}

// Cue 0 has slides 0 to 2, cue 1 slides 0 and 1, cue 2 only slide 0. The tests name positions in
// this plan by number: (0, 2) is the end of "Welcome", and one step on is (1, 0), the start of
// "Hymn". Changing a count here breaks those expectations.
void TestRemoteCommands::planOfThree()
{
    engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 3));
    engine()->runningOrder().append(test::textCue(QStringLiteral("Hymn"), 2, CueKind::song));
    engine()->runningOrder().append(test::textCue(QStringLiteral("Close"), 1, CueKind::timer));
}

// Sends one request to the server under test and runs the event loop until it is answered, which
// the server needs too since it lives in the same process. After 5 seconds without an answer it
// returns the text "no answer" and leaves status untouched, so callers start it at 0 to tell that
// apart from a real status.
QByteArray TestRemoteCommands::get(const QString &path, int *status, const QByteArray &method)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(path)));
    // HEAD has a call of its own in QNetworkAccessManager, which then expects headers without a
    // body; the other methods go out by name.
    QNetworkReply *reply = method == "HEAD" ? m_http.head(request)
                                            : m_http.sendCustomRequest(request, method);
    QSignalSpy done(reply, &QNetworkReply::finished);
    // wait() reports only a signal that arrives while it is waiting, so a reply that has already
    // finished must be noticed first or the full 5 seconds would pass for nothing.
    if (!reply->isFinished() && !done.wait(5000))
        return "no answer";
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    // Kept for POST alone, so fetching a picture afterwards does not overwrite the header a test
    // still wants to read.
    if (method == "POST")
        m_lastAllow = reply->rawHeader("allow");
    reply->deleteLater();
    return body;
}

// Each row pairs a command with the exact text of its refusal. The rows cover wrong types of
// value, missing keys, ids nobody has and words outside a fixed list. The type "Next" is refused
// because type names are matched with their case; "next" is a valid command.
void TestRemoteCommands::refusals_data()
{
    QTest::addColumn<QJsonObject>("command");
    QTest::addColumn<QString>("error");
    // The texts hold typographic quotes, so the literals are decoded as UTF-8 rather than Latin-1.
    // Rows whose text depends on a constant of the server cannot be literals and call newRow()
    // themselves.
    const auto row = [](const char *name, QJsonObject command, const char *error) {
        QTest::newRow(name) << command << QString::fromUtf8(error);
    };
    row("unknown type", {{"type", "Next"}}, "unknown type: Next");
    // 100000 characters go in, kEchoedTypeChars of them come back with an ellipsis, so the length
    // of a refusal does not grow with the length of the message refused.
    QTest::newRow("unknown type, long") << QJsonObject{{"type", QString(100000, QLatin1Char('x'))}}
                                        << QStringLiteral("unknown type: ")
                    + QString(RemoteServer::kEchoedTypeChars, QLatin1Char('x')) + QStringLiteral("…");
    // The string "2" is not converted to a number: a slideIndex of the wrong type is refused like
    // a missing one.
    row("go with a string index", {{"type", "go"}, {"cueID", "x"}, {"slideIndex", "2"}},
        "go requires cueID and slideIndex");
    row("go to an unknown cue", {{"type", "go"}, {"cueID", "nope"}, {"slideIndex", 0}},
        "cue not found");
    row("jump to an unknown cue", {{"type", "jump"}, {"cueID", "nope"}, {"slideIndex", 1}},
        "cue not found");
    // A jump is checked by the same rule as a go, so the message names "go" here as well.
    row("jump without cue", {{"type", "jump"}, {"slideIndex", 1}}, "go requires cueID and slideIndex");
    row("unknown lower third", {{"type", "triggerLowerThird"}, {"lowerThirdID", "nope"}},
        "triggerLowerThird requires a known lowerThirdID");
    row("present without item", {{"type", "present"}, {"kind", "song"}}, "present requires itemID");
    row("present unknown song", {{"type", "present"}, {"itemID", "nope"}, {"kind", "song"}},
        "Couldn’t load that song.");
    // A passage id has four parts, book, chapter, verse and version, as in "john|3|16|kjv", which
    // present() uses with success. With the version missing, the id cannot be loaded.
    row("present three-part passage", {{"type", "present"}, {"itemID", "John|3|16"}, {"kind", "bible"}},
        "Couldn’t load that passage.");
    // This id is well formed and its version is installed, but John 3 ends at verse 36, so it gets
    // a different message from the malformed id above.
    row("present a missing verse",
        {{"type", "present"}, {"itemID", "John|3|99|kjv"}, {"kind", "bible"}},
        "That verse isn’t installed.");
    row("present unknown media", {{"type", "present"}, {"itemID", "nope"}, {"kind", "media"}},
        "Couldn’t find that media.");
    row("present another kind", {{"type", "present"}, {"itemID", "a"}, {"kind", "deck"}},
        "Presenting deck from the remote isn’t supported yet.");
    row("present without kind", {{"type", "present"}, {"itemID", "a"}},
        "Presenting that from the remote isn’t supported yet.");
    // Only the start of what the phone sent comes back.
    QTest::newRow("present of a long kind")
            << QJsonObject{{"type", "present"}, {"itemID", "a"}, {"kind", QString(100000, QLatin1Char('k'))}}
            << QStringLiteral("Presenting %1… from the remote isn’t supported yet.")
                       .arg(QString(RemoteServer::kEchoedTypeChars, QLatin1Char('k')));
    QTest::newRow("a long unreadable reference")
            << QJsonObject{{"type", "search"}, {"scope", "bible"}, {"query", QString(100000, QLatin1Char('r'))}}
            << QStringLiteral("Couldn’t read reference “%1…”.")
                       .arg(QString(RemoteServer::kEchoedTypeChars, QLatin1Char('r')));
    // One character over the limit. holdingScreenWords() sends exactly kMaxHoldingTextChars and is
    // accepted, so the two together fix the limit as inclusive.
    QTest::newRow("holding screen words past a screen")
            << QJsonObject{{"type", "holdingScreen"}, {"kind", "beRightBack"},
                           {"text", QString(kMaxHoldingTextChars + 1, QLatin1Char('w'))}}
            << QStringLiteral("The holding screen’s words are too long: at most %1 characters on "
                              "%2 lines.").arg(kMaxHoldingTextChars).arg(kMaxHoldingTextLines);
    // The newlines stand between the "a" and the "z", so n of them make n + 1 lines: with a limit
    // of 3 the text would have 4 lines, one too many, though it is only 5 characters long.
    QTest::newRow("holding screen words on too many lines")
            << QJsonObject{{"type", "holdingScreen"}, {"kind", "ended"},
                           {"text", QString(QStringLiteral("a") + QString(kMaxHoldingTextLines, QLatin1Char('\n')) + QStringLiteral("z"))}}
            << QStringLiteral("The holding screen’s words are too long: at most %1 characters on "
                              "%2 lines.").arg(kMaxHoldingTextChars).arg(kMaxHoldingTextLines);
    row("media control with nothing live", {{"type", "mediaControl"}, {"action", "play"}},
        "No media is live.");
    row("unknown cue", {{"type", "getCue"}, {"cueID", "nope"}}, "cue not found");
    // One unknown word is enough to refuse the list, even though "goLive" before it is a valid
    // action.
    row("stream control with a word that is no action",
        {{"type", "streamControl"}, {"actions", QJsonArray{"goLive", "fly"}}},
        "streamControl requires action goLive|endStream|startRecording|stopRecording");
    row("stream control without action", {{"type", "streamControl"}},
        "streamControl requires action goLive|endStream|startRecording|stopRecording");
    // The kinds are matched with their case: "startingSoon" would be taken, "StartingSoon" is not.
    row("holding screen of an unknown kind", {{"type", "holdingScreen"}, {"kind", "StartingSoon"}},
        "holdingScreen requires kind startingSoon|beRightBack|ended|off");
    row("unknown screen", {{"type", "configureScreen"}, {"id", ""}}, "screen not found");
    // A number is no id: 3 is treated as if the id were missing, not turned into the string "3".
    row("song without id", {{"type", "getSong"}, {"id", 3}}, "getSong requires id");
    row("unknown song", {{"type", "getSong"}, {"id", "nope"}}, "Song not found.");
    row("create without song", {{"type", "createSong"}, {"song", "Amazing"}},
        "createSong requires a song");
    // No song has the id "a", yet the complaint is about the missing baseRev: the shape of the
    // command is checked before the library is searched. With a baseRev, the next row gets as far
    // as "Song not found."
    row("update without revision", {{"type", "updateSong"}, {"id", "a"}, {"song", QJsonObject()}},
        "updateSong requires id, baseRev and song");
    row("update unknown", {{"type", "updateSong"}, {"id", "a"}, {"baseRev", 1}, {"song", QJsonObject()}},
        "Song not found.");
    row("delete without id", {{"type", "deleteSong"}}, "deleteSong requires id");
    row("keyword search",
        {{"type", "search"}, {"scope", "bible"}, {"query", "love"}, {"mode", "keyword"}},
        "Bible keyword search isn’t supported yet.");
    // A chapter alone is not a reference here; the parser wants a verse as well, and repeats the
    // text in its answer when it is short enough.
    row("unreadable reference", {{"type", "search"}, {"scope", "bible"}, {"query", "John 3"}},
        "Couldn’t read reference “John 3”.");
}

// The refusal must be the first reply. After it the engine must be as init() left it, so a command
// that is answered with an error but partly carried out fails too.
void TestRemoteCommands::refusals()
{
    QFETCH(QJsonObject, command);
    QFETCH(QString, error);
    const QList<QJsonObject> replies = m_phone->exchange(command);
    QVERIFY(!replies.isEmpty());
    QCOMPARE(replies.first().value("type").toString(), QStringLiteral("error"));
    QCOMPARE(replies.first().value("message").toString(), error);
    // These refusals carry only a message. A "code" belongs to errors such as "song.notSaved" and
    // "remote.notApproved", which other tests check.
    QVERIFY(replies.first().value("code").isUndefined());
    // -1 means that no cue is live, the state a new engine starts in.
    QCOMPARE(engine()->live().cueIndex(), -1);
    QVERIFY(!engine()->overlays().holdingScreen());
}

// Walks the plan from "Hymn" forwards and backwards, then blanks and unblanks in the different
// ways a phone can ask for it. The steps build on each other, so the position left by one is the
// start of the next.
void TestRemoteCommands::steppingAndBlanking()
{
    planOfThree();
    const QString hymn = engine()->runningOrder().cues().at(1).id;
    // The second of the two slides, counted from 0. It is the last one, so a later "next" from
    // here has to leave the cue.
    QVERIFY(!typesOf(m_phone->exchange({{"type", "go"}, {"cueID", hymn}, {"slideIndex", 1}}))
                     .contains(QStringLiteral("error")));
    QCOMPARE(engine()->live().cueIndex(), 1);
    QCOMPARE(engine()->live().slideIndex(), 1);
    const QJsonObject state = m_phone->last("state");
    QCOMPARE(state.value("cueID").toString(), hymn);
    QCOMPARE(state.value("slideIndex").toInt(), 1);
    QCOMPARE(state.value("slideCount").toInt(), 2);

    // A step of a song, whose words are its content lower third too, is told once.
    const int states = m_phone->count(QStringLiteral("state"));
    const int previews = m_phone->count(QStringLiteral("preview"));
    const int lowerThirds = m_phone->count(QStringLiteral("lowerThirds"));
    m_phone->exchange({{"type", "prev"}});
    QCOMPARE(engine()->live().slideIndex(), 0);
    // exchange() may return before a second, superfluous message has arrived. The pause gives such
    // a repeat time to come in; without it the counts of exactly 1 below could pass too early.
    QTest::qWait(200);
    QCOMPARE(m_phone->count(QStringLiteral("state")) - states, 1);
    QCOMPARE(m_phone->count(QStringLiteral("preview")) - previews, 1);
    QCOMPARE(m_phone->count(QStringLiteral("lowerThirds")) - lowerThirds, 1);
    QCOMPARE(m_phone->last("state").value("slideIndex").toInt(), 0);
    m_phone->exchange({{"type", "next"}});

    // The "next" above went back up to slide 1 of "Hymn", its last, so this one crosses into cue
    // 2, "Close".
    m_phone->exchange({{"type", "next"}});
    QCOMPARE(engine()->live().cueIndex(), 2);
    // "previous" and "prev" are two names of one command. From (2, 0) the first goes to (1, 1), as
    // stepping back enters a cue at its last slide, and the second goes to (1, 0). Had the first
    // landed on (1, 0), the second would have ended in "Welcome".
    m_phone->exchange({{"type", "previous"}});
    m_phone->exchange({{"type", "prev"}});
    QCOMPARE(engine()->live().cueIndex(), 1);
    QCOMPARE(engine()->live().slideIndex(), 0);

    m_phone->exchange({{"type", "blank"}});
    QVERIFY(engine()->live().blank());
    // Blanking turns isLive off but leaves the cue in place: the state still names "Hymn", so a
    // phone can show what comes back when the blank is lifted.
    QCOMPARE(m_phone->last("state").value("isLive").toBool(), false);
    QCOMPARE(m_phone->last("state").value("cueID").toString(), hymn);
    m_phone->exchange({{"type", "blank"}, {"on", false}});
    QVERIFY(!engine()->live().blank());
    m_phone->exchange({{"type", "blank"}, {"on", true}});
    m_phone->exchange({{"type", "goLive"}});
    QVERIFY(!engine()->live().blank());

    // Hides a layer on the stage screen only and blanks through the engine, not the phone. The
    // command must undo both, on screens other than the audience too.
    clearedLayersByScreen()[QStringLiteral("stage")].insert(QStringLiteral("media"));
    engine()->live().setBlank(true);
    const int revision = m_server->previewRevision();
    const QList<QJsonObject> replies = m_phone->exchange({{"type", "clearBlank"}});
    QVERIFY(!engine()->live().blank());
    QVERIFY(clearedLayersByScreen().value(QStringLiteral("stage")).isEmpty());
    // Looks only at the last two replies, because the test's own setBlank() may have sent pushes
    // that arrive ahead of them. The preview's revision must be the server's present one, or the
    // phone would fetch a picture that is already out of date.
    QCOMPARE(typesOf(replies).mid(typesOf(replies).size() - 2), (QStringList{"state", "preview"}));
    QCOMPARE(m_phone->last("preview").value("rev").toInt(), m_server->previewRevision());
    QVERIFY(m_server->previewRevision() > revision);
}

// At the last verse of a reading the phone's next picture is the verse Right steps on to,
// and the phone's next puts that up.
void TestRemoteCommands::nextAtAReadingsEnd()
{
    // The stepping past a reading's end comes from this hook, which works with the live model and
    // the Bible service together. Without it the step from the last verse would go on to the song
    // that follows in the plan.
    installLiveVerseStepping(*engine(), *m_bible);
    BibleReference psalm;
    psalm.book = QStringLiteral("Psalms");
    psalm.chapter = 23;
    psalm.verse = 1;
    psalm.endVerse = 6;
    engine()->runningOrder().append(scriptureCueForReference(psalm, *m_bible));
    engine()->runningOrder().append(
            test::textCue(QStringLiteral("Holy, Holy, Holy"), 2, CueKind::song));
    const QString reading = engine()->runningOrder().cues().first().id;
    // Counted from the slides the cue plays rather than assumed to be one for each of the six
    // verses, since how verses are spread over slides is decided where the cue is built.
    const int lastSlide = int(LiveModel::slidesForCue(engine()->runningOrder().cues().first()).size()) - 1;
    m_phone->exchange({{"type", "go"}, {"cueID", reading}, {"slideIndex", lastSlide}});
    QTRY_COMPARE(m_phone->last("preview").value("cueID").toString(), reading);
    QVERIFY(m_phone->last("preview").contains("next"));
    // Fetched before the step. The bytes must equal those of the current picture afterwards, which
    // shows that the promise made to the phone and the step itself agree on the same verse.
    const QByteArray next = get(QStringLiteral("/preview/next.png"));

    m_phone->exchange({{"type", "next"}});
    // Psalm 23 has six verses, so the verse after 23:6 is 24:1. It arrives as a cue of its own at
    // index 1, between the reading and the song, and the plan grows from two cues to three.
    QCOMPARE(engine()->live().liveCue()->title, QStringLiteral("Psalms 24:1"));
    QCOMPARE(engine()->live().cueIndex(), 1);
    QTRY_COMPARE(m_phone->last("state").value("cueTitle").toString(),
                 QStringLiteral("Psalms 24:1"));
    QCOMPARE(get(QStringLiteral("/preview/current.png")), next);
    const auto cues = [this] { return m_phone->last("cues").value("cues").toArray(); };
    QTRY_COMPARE(cues().size(), 3);
    QCOMPARE(cues().at(1).toObject().value("title").toString(), QStringLiteral("Psalms 24:1"));
    // The hook works with m_bible, and cleanup() destroys that before the engine. Taking the hook
    // out here keeps the live model from holding on to a service that is gone.
    engine()->live().setVerseStepHook({});
}

// The counts a phone gets are of the slides a cue plays: with an arrangement chosen, its order.
void TestRemoteCommands::slideCountsFollowTheArrangement()
{
    Cue song = test::textCue(QStringLiteral("Amazing Grace"), 3, CueKind::song);
    CueArrangement chorusTwice;
    chorusTwice.id = QStringLiteral("twice");
    chorusTwice.name = QStringLiteral("Chorus twice");
    // The numbers are indexes into the three stored slides. Four positions are played: position 3
    // shows stored slide 1 a second time, so a cue can be live at an index its stored list does
    // not have.
    chorusTwice.order = {0, 1, 2, 1};
    song.arrangements = {chorusTwice};
    engine()->runningOrder().append(song);
    engine()->runningOrder().append(test::textCue(QStringLiteral("After"), 1));
    const QString id = engine()->runningOrder().cues().first().id;
    // Gives -1 while the phone has no cues, so an empty plan cannot be taken for a song with 0
    // slides.
    const auto songCount = [this] {
        const QJsonArray cues = m_phone->last("cues").value("cues").toArray();
        return cues.isEmpty() ? -1 : cues.at(0).toObject().value("slideCount").toInt();
    };
    // Waits for the push that follows the second append; the first one alone would show a list of
    // one cue.
    QTRY_COMPARE(m_phone->last("cues").value("cues").toArray().size(), 2);
    QCOMPARE(songCount(), 3);

    engine()->setCueArrangement(id, chorusTwice.id);
    QTRY_COMPARE(songCount(), 4);
    m_phone->exchange({{"type", "go"}, {"cueID", id}, {"slideIndex", 3}});
    QCOMPARE(engine()->live().slideIndex(), 3);
    QTRY_COMPARE(m_phone->last("state").value("slideIndex").toInt(), 3);
    QCOMPARE(m_phone->last("state").value("slideCount").toInt(), 4);
    // "cue" keeps the stored slides, which "index" names.
    m_phone->exchange({{"type", "getCue"}, {"cueID", id}});
    QCOMPARE(m_phone->last("cue").value("slides").toArray().size(), 3);
}

// audienceAfter is what the phone's "clearedLayers" must hold after the command, in that order.
// The last three columns tell whether a cue is still live, whether it is still blanked, and
// whether the lower third still shows.
void TestRemoteCommands::layers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QStringList>("audienceAfter");
    QTest::addColumn<bool>("liveAfter");
    QTest::addColumn<bool>("blankAfter");
    QTest::addColumn<bool>("lowerThirdAfter");
    // Before each row: slide live and blanked, a lower third showing, "media" cleared on
    // "audience" only.
    QTest::newRow("clear Slide") << "clear" << "Slide" << QStringList{"media", "slide"} << true
                                 << true << true;
    // The command's word and the stored name differ: "lowerthird" is kept in the sets as "props".
    // The lower third itself is taken down as well, so restoring the layer later does not bring it
    // back by itself.
    QTest::newRow("clear lowerthird") << "clear" << "lowerthird" << QStringList{"media", "props"}
                                      << true << true << false;
    // Clearing the live cue takes the lower third down with it.
    QTest::newRow("clear all") << "clear" << "all" << QStringList{} << false << false << false;
    // A name that is no layer gets no error. The live cue and the lower third go, while the blank
    // and the audience's cleared set stay as they were, in contrast to "all", which resets those
    // two as well.
    QTest::newRow("clear unknown") << "clear" << "words" << QStringList{"media"} << false << true
                                   << false;
    // Restoring empties the audience's set but leaves the blank and the lower third alone: a blank
    // is lifted by other commands.
    QTest::newRow("restore media") << "restore" << "media" << QStringList{} << true << true << true;
    QTest::newRow("restore all") << "restore" << "all" << QStringList{} << true << true << true;
}

// Builds the starting state the table describes, sends the row's command and compares three views
// of the result: what the phone is told, what the engine holds and which targets the output bus
// announced.
void TestRemoteCommands::layers()
{
    QFETCH(QString, command);
    QFETCH(QString, layer);
    QFETCH(QStringList, audienceAfter);
    QFETCH(bool, liveAfter);
    QFETCH(bool, blankAfter);
    QFETCH(bool, lowerThirdAfter);

    Output extra;
    extra.id = QStringLiteral("ndi-1");
    extra.name = QStringLiteral("NDI");
    // Adds a third target to the built-in audience and stage, so the test sees that a command
    // reaches the outputs of the screen model too.
    engine()->lookModel().screenModel().outputs.append(extra);
    planOfThree();
    engine()->live().goLive(0, 0);
    engine()->live().setBlank(true);
    LowerThird banner;
    banner.id = QStringLiteral("pastor");
    banner.title = QStringLiteral("Pastor Ade");
    engine()->saveLowerThird(banner);
    engine()->lowerThirdModel().show(banner.id);
    clearedLayersByScreen()[QStringLiteral("audience")].insert(QStringLiteral("media"));
    QCOMPARE(layerTargets(engine()), (QStringList{"audience", "stage", "ndi-1"}));

    // Created after the setup, so the signals raised by going live and showing the lower third are
    // not counted as announcements of the command.
    QSignalSpy changed(OutputBus::instance(), &OutputBus::changed);
    const QList<QJsonObject> replies = m_phone->exchange({{"type", command}, {"layer", layer}});
    // Compares the tail of the replies, as the setup's own pushes may still arrive in front of
    // them.
    QCOMPARE(typesOf(replies).mid(typesOf(replies).size() - 3),
             (QStringList{"state", "preview", "mediaState"}));
    QStringList cleared = m_phone->last("state").value("clearedLayers").toVariant().toStringList();
    QCOMPARE(cleared, audienceAfter);
    QCOMPARE(engine()->live().liveCue() != nullptr, liveAfter);
    QCOMPARE(engine()->live().blank(), blankAfter);
    QCOMPARE(!engine()->lowerThirdModel().showingId().isEmpty(), lowerThirdAfter);

    // Each target whose set changed is announced once.
    QSet<QString> expected;
    const auto &sets = clearedLayersByScreen();
    // Works out the expected announcements by comparing each target's set with what the setup
    // left: {"media"} for the audience, nothing for the others. For "restore media" only the
    // audience changes, so "audience" alone is expected; for "clear Slide" all three gain "slide"
    // and all three must be announced.
    for (const QString &target : layerTargets(engine())) {
        const QSet<QString> before = target == QLatin1String("audience")
                                             ? QSet<QString>{QStringLiteral("media")}
                                             : QSet<QString>{};
        if (sets.value(target) != before)
            expected.insert(target);
    }
    QCOMPARE(spiedTargets(changed), expected);
    // The phone's state shows the audience's set alone, so the other targets are looked at
    // directly.
    if (layer == QLatin1String("Slide")) {
        for (const QString &target : layerTargets(engine()))
            QVERIFY(sets.value(target).contains(QStringLiteral("slide")));
    }
}

// The "query" column is the text the answer must repeat, which is the command's text with the
// white space at its ends removed, so a phone can match an answer to what it asked.
void TestRemoteCommands::search_data()
{
    QTest::addColumn<QJsonObject>("command");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("query");
    QTest::newRow("spaces and tabs trimmed")
            << QJsonObject{{"type", "search"}, {"query", "  amazing\t"}}
            << QStringList{"Amazing Grace", "Amazing sunrise"} << "amazing";
    // The song's artist is "John Newton": both the artist field and a difference in case must
    // still lead to the song.
    QTest::newRow("songs by artist") << QJsonObject{{"type", "search"}, {"scope", "song"}, {"query", "NEWTON"}}
                                     << QStringList{"Amazing Grace"} << "NEWTON";
    QTest::newRow("media by tag") << QJsonObject{{"type", "search"}, {"scope", "media"}, {"query", "dawn"}}
                                  << QStringList{"Amazing sunrise"} << "dawn";
    // Without a scope the songs and the media are searched and the Bible is not, so a readable
    // reference finds nothing here, while the same text with scope "bible" finds its verse in the
    // next row.
    QTest::newRow("no Bible in all")
            << QJsonObject{{"type", "search"}, {"query", "John 3:16"}} << QStringList{} << "John 3:16";
    // A range gives one result, titled by its first verse.
    QTest::newRow("verse") << QJsonObject{{"type", "search"}, {"scope", "bible"}, {"query", " John 3:16-18 "}}
                           << QStringList{"John 3:16"} << "John 3:16-18";
    QTest::newRow("psalm fallback")
            << QJsonObject{{"type", "search"}, {"scope", "bible"}, {"query", "psalm 23:1"}}
            << QStringList{"Psalms 23:1"} << "psalm 23:1";
    QTest::newRow("short form")
            << QJsonObject{{"type", "search"}, {"scope", "bible"}, {"query", "Jn. 3:16"}}
            << QStringList{"John 3:16"} << "Jn. 3:16";
    // A book name in another language is understood, and the result is titled with the English
    // name, which the installed version uses.
    QTest::newRow("glossary book name")
            << QJsonObject{{"type", "search"}, {"scope", "bible"}, {"query", "Romeinen 8:28"}}
            << QStringList{"Romans 8:28"} << "Romeinen 8:28";
    QTest::newRow("numbered book")
            << QJsonObject{{"type", "search"}, {"scope", "bible"}, {"query", "1 John 4:8"}}
            << QStringList{"1 John 4:8"} << "1 John 4:8";
    QTest::newRow("empty") << QJsonObject{{"type", "search"}, {"query", " \t "}} << QStringList{} << "";
    // An unknown scope is answered with an empty list instead of an error. The text "a" occurs in
    // the library's titles, so the empty result comes from the scope and not from the text.
    QTest::newRow("other scope") << QJsonObject{{"type", "search"}, {"scope", "cues"}, {"query", "a"}}
                                 << QStringList{} << "a";
}

// Fills the library with three things whose names start alike. "Amazing slides" is a presentation
// and appears in none of the expected lists, so it fails the first row if the search does not
// leave it out. The photo's tag is "Dawn" while the query says "dawn".
void TestRemoteCommands::search()
{
    QFETCH(QJsonObject, command);
    QFETCH(QStringList, titles);
    QFETCH(QString, query);
    LibraryEntry song;
    song.title = QStringLiteral("Amazing Grace");
    song.artist = QStringLiteral("John Newton");
    engine()->songLibrary().add(song);
    LibraryEntry deck;
    deck.title = QStringLiteral("Amazing slides");
    deck.kind = CueKind::presentation;
    engine()->songLibrary().add(deck);
    MediaAsset photo;
    photo.name = QStringLiteral("Amazing sunrise");
    photo.url = m_mediaDir.filePath(QStringLiteral("sunrise.jpg"));
    photo.tags = {QStringLiteral("Dawn")};
    const QString photoId = engine()->mediaModel().addRecord(photo);

    const QList<QJsonObject> replies = m_phone->exchange(command);
    QCOMPARE(typesOf(replies), QStringList{"searchResults"});
    const QJsonObject answer = replies.first();
    QCOMPARE(answer.value("query").toString(), query);
    QStringList got;
    for (const QJsonValue &result : answer.value("results").toArray()) {
        const QJsonObject r = result.toObject();
        got << r.value("title").toString();
        if (r.value("kind") == QLatin1String("media")) {
            QCOMPARE(r.value("subtitle").toString(), QStringLiteral("Photo"));
            QCOMPARE(r.value("thumbnailUrl").toString(),
                     m_server->baseUrl() + "/media/" + photoId + "/thumb.png");
        } else if (r.value("kind") == QLatin1String("bible")) {
            QCOMPARE(r.value("reference").toString(), r.value("title").toString());
            // The version is part of a result's id, which gives it the fourth part that "present"
            // needs to load a passage.
            QVERIFY(r.value("id").toString().endsWith(QStringLiteral("|kjv")));
            QVERIFY(!r.value("subtitle").toString().isEmpty());
            // The verse text serves as the subtitle and has to stay within 80 characters, however
            // long the verse is.
            QVERIFY(r.value("subtitle").toString().size() <= 80);
        }
    }
    QCOMPARE(got, titles);
}

// Presents a song, a Bible verse and a photo in turn over the one before, then a sound, which is
// refused. The files behind the media records are never made: going live depends on the record's
// kind alone.
void TestRemoteCommands::present()
{
    LibraryEntry song;
    song.title = QStringLiteral("Amazing Grace");
    SongSection verse;
    verse.label = QStringLiteral("Verse 1");
    verse.lines = {QStringLiteral("Amazing grace, how sweet the sound")};
    song.sections = {verse};
    const QString songId = engine()->songLibrary().add(song).id;
    QVERIFY(m_phone->exchange({{"type", "present"}, {"itemID", songId}, {"kind", "song"}}).size() >= 2);
    QCOMPARE(engine()->live().liveCue()->title, QStringLiteral("Amazing Grace"));
    QCOMPARE(engine()->live().slideIndex(), 0);

    // The book is given in lower case. The verse is found all the same, and the slide's reference
    // keeps the spelling the phone sent.
    m_phone->exchange({{"type", "present"}, {"itemID", "john|3|16|kjv"}, {"kind", "bible"}});
    const Slide scripture = engine()->live().liveSlide();
    QCOMPARE(scripture.kind, SlideKind::scripture);
    QCOMPARE(scripture.reference, QStringLiteral("john 3:16"));
    QVERIFY(scripture.verses.join(' ').contains(QStringLiteral("only begotten Son")));

    MediaAsset photo;
    photo.name = QStringLiteral("Sunrise");
    photo.url = m_mediaDir.filePath(QStringLiteral("sunrise.jpg"));
    const QString photoId = engine()->mediaModel().addRecord(photo);
    const QList<QJsonObject> replies =
            m_phone->exchange({{"type", "present"}, {"itemID", photoId}, {"kind", "media"}});
    // For media the answer ends with "mediaState", because the phone's transport controls depend
    // on what is live now.
    QCOMPARE(typesOf(replies).last(), QStringLiteral("mediaState"));
    QCOMPARE(engine()->live().displayedSlide().kind, SlideKind::image);

    MediaAsset tone;
    tone.name = QStringLiteral("Tone");
    tone.kind = MediaAssetKind::audio;
    tone.url = m_mediaDir.filePath(QStringLiteral("tone.wav"));
    const QString toneId = engine()->mediaModel().addRecord(tone);
    const QList<QJsonObject> refused =
            m_phone->exchange({{"type", "present"}, {"itemID", toneId}, {"kind", "media"}});
    // The record exists, so this is not "Couldn’t find that media.": a sound has no picture to put
    // on a slide and gets a message of its own.
    QCOMPARE(refused.value(0).value("message").toString(),
             QStringLiteral("That media can’t be presented from the remote."));
}

// No player runs in this test. The live model only emits requests to play, pause and seek, which
// spies count, and the test itself reports the playback state a player would report.
void TestRemoteCommands::mediaControl()
{
    QString why;
    QVERIFY2(test::media::available(&why), qPrintable(why));
    const QString clipPath = m_mediaDir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(QFile::exists(clipPath) || test::media::makeClip(clipPath, 1.0));
    MediaAsset clip;
    clip.name = QStringLiteral("Clip");
    clip.kind = MediaAssetKind::video;
    clip.url = clipPath;
    clip.loopMode = LoopMode::loop;
    const QString clipId = engine()->mediaModel().addRecord(clip);
    m_phone->exchange({{"type", "present"}, {"itemID", clipId}, {"kind", "media"}});
    QCOMPARE(engine()->live().displayedSlide().kind, SlideKind::video);
    // Times are milliseconds on this side and seconds in the phone's messages: 500 must arrive as
    // a positionSec of 0.5.
    engine()->live().reportVideoState(true, 500, 1000);
    QTRY_COMPARE(m_phone->last("mediaState").value("playing").toBool(), true);
    QCOMPARE(m_phone->last("mediaState").value("itemID").toString(), clipId);
    QCOMPARE(m_phone->last("mediaState").value("positionSec").toDouble(), 0.5);

    QSignalSpy plays(&engine()->live(), &LiveModel::videoPlayRequested);
    QSignalSpy pauses(&engine()->live(), &LiveModel::videoPauseRequested);
    QSignalSpy seeks(&engine()->live(), &LiveModel::videoSeekRequested);
    // A transport command gets no reply of its own; what the player then reports is what changes
    // the state a phone sees.
    QVERIFY(m_phone->exchange({{"type", "mediaControl"}, {"action", "play"}}).isEmpty());
    m_phone->exchange({{"type", "mediaControl"}, {"action", "stop"}});
    m_phone->exchange({{"type", "mediaControl"}, {"action", "restart"}});
    m_phone->exchange({{"type", "mediaControl"}, {"action", "seek"}, {"positionSec", 2.5}});
    m_phone->exchange({{"type", "mediaControl"}, {"action", "seek"}, {"positionSec", -5}});
    // "play" and "restart" each ask for playing, "stop" for one pause. "stop" and "restart" each
    // seek as well, so the two explicit seeks are numbers 2 and 3 in the list: 2.5 seconds becomes
    // 2500, and -5 is raised to 0.
    QCOMPARE(plays.size(), 2);
    QCOMPARE(pauses.size(), 1);
    QCOMPARE(seeks.size(), 4);
    QCOMPARE(seeks.at(2).at(0).toLongLong(), 2500);
    QCOMPARE(seeks.at(3).at(0).toLongLong(), 0);
    QCOMPARE(m_phone->exchange({{"type", "mediaControl"}, {"action", "fly"}}).value(0).value("message").toString(),
             QStringLiteral("unknown mediaControl action"));

    // "loop" without a value toggles; a value that is not a bool counts as false.
    const bool loops = engine()->live().displayedSlide().loops;
    QVERIFY(!typesOf(m_phone->exchange({{"type", "mediaControl"}, {"action", "loop"}}))
                     .contains(QStringLiteral("error")));
    // Compared with the value read before, so the check does not depend on how the record's loop
    // mode was carried over to the slide.
    QCOMPARE(engine()->live().displayedSlide().loops, !loops);
    m_phone->exchange({{"type", "mediaControl"}, {"action", "loop"}, {"loop", "yes"}});
    QCOMPARE(engine()->live().displayedSlide().loops, false);
    m_phone->exchange({{"type", "mediaControl"}, {"action", "loop"}, {"loop", true}});
    QCOMPARE(engine()->live().displayedSlide().loops, true);

    // Hidden on the audience, the media layer reports nothing live.
    clearedLayersByScreen()[QStringLiteral("audience")].insert(QStringLiteral("media"));
    // Asked of the server directly, because the line above changes the shared set without telling
    // anybody, so no push follows it. The clip is still live in the engine, yet the message must
    // leave out its id and show position 0.
    const QJsonObject hidden = m_server->mediaStateMessage();
    QCOMPARE(hidden.value("playing").toBool(), false);
    QCOMPARE(hidden.value("positionSec").toDouble(), 0.0);
    QVERIFY(!hidden.contains("itemID"));
}

// Covers the whole range a JSON number can come from. Converting a double outside the range of
// qint64 is undefined in C++, so the function must settle such values before the conversion: too
// large gives the largest count, negative gives 0.
void TestRemoteCommands::seekPositions_data()
{
    QTest::addColumn<QJsonValue>("position");
    QTest::addColumn<qint64>("ms");
    const qint64 most = std::numeric_limits<qint64>::max();
    // 1.2345 seconds are 1234.5 milliseconds; the fraction is cut off, not rounded up to 1235.
    QTest::newRow("fraction cut") << QJsonValue(1.2345) << qint64(1234);
    QTest::newRow("negative") << QJsonValue(-5) << qint64(0);
    QTest::newRow("text") << QJsonValue("12") << qint64(0);
    QTest::newRow("not a number") << QJsonValue(std::nan("")) << qint64(0);
    QTest::newRow("infinite") << QJsonValue(std::numeric_limits<double>::infinity()) << most;
    QTest::newRow("minus infinite") << QJsonValue(-std::numeric_limits<double>::infinity()) << qint64(0);
    QTest::newRow("beyond a 64-bit count") << QJsonValue(1e300) << most;
    // 9.2e15 seconds are 9.2e18 milliseconds, just under the limit of about 9.223e18, so this
    // value must come through exactly and not be replaced by the limit.
    QTest::newRow("just inside") << QJsonValue(9.2e15) << qint64(9200000000000000000LL);
}

void TestRemoteCommands::seekPositions()
{
    QFETCH(QJsonValue, position);
    QFETCH(qint64, ms);
    // Calls the conversion directly instead of sending a command, since JSON text has no way to
    // write an infinity or a value that is not a number.
    QCOMPARE(seekMilliseconds(position), ms);
}

// Gives one screen two outputs of different sorts, a connected one and the built-in audience, and
// the other screen none. Switching the first screen must reach both of its outputs, though their
// settings are kept in different places.
void TestRemoteCommands::screens()
{
    ScreenModel &model = engine()->lookModel().screenModel();
    Output hdmi;
    hdmi.id = QStringLiteral("hdmi-1");
    hdmi.name = QStringLiteral("Projector");
    model.outputs.append(hdmi);
    Screen main;
    main.id = QStringLiteral("main");
    main.name = QStringLiteral("Main");
    main.outputAssignments = {{QStringLiteral("hdmi-1"), {}}, {QStringLiteral("audience"), {}}};
    Screen empty;
    empty.id = QStringLiteral("spare");
    empty.name = QStringLiteral("Spare");
    empty.role = ScreenRole::multiview;
    model.screens = {main, empty};
    // Stores the screens and outputs set up above before the phone names one of them.
    engine()->lookModel().saveScreens();

    QSignalSpy configured(m_server.get(), &RemoteServer::screensConfigured);
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
    const QList<QJsonObject> replies =
            m_phone->exchange({{"type", "configureScreen"}, {"id", "main"}, {"enabled", false}});
    QCOMPARE(typesOf(replies), QStringList{"screens"});
    QCOMPARE(configured.size(), 1);
    // The connected output keeps its switch in the screen model, while the audience keeps its in
    // the settings that loadScreenOutput() reads. A change that wrote only one of them would leave
    // half of the screen on.
    QVERIFY(!engine()->lookModel().screenModel().findOutput(QStringLiteral("hdmi-1"))->enabled);
    QVERIFY(!loadScreenOutput(QStringLiteral("audience")).enabled);
    QVERIFY(spiedTargets(bus).contains(QStringLiteral("audience")));
    const QJsonArray screens = replies.first().value("screens").toArray();
    QCOMPARE(screens.size(), 2);
    // The object is compared as a whole, so an extra key in the message fails the test too.
    QCOMPARE(screens[0].toObject(), (QJsonObject{{"id", "main"}, {"name", "Main"},
                                                 {"role", "audience"}, {"enabled", false}}));
    // Without outputs a screen counts as enabled.
    QCOMPARE(screens[1].toObject().value("role").toString(), QStringLiteral("output"));
    QCOMPARE(screens[1].toObject().value("enabled").toBool(), true);

    // The reset switches everything back on without naming a screen, and it signals
    // screensConfigured a second time.
    QCOMPARE(typesOf(m_phone->exchange({{"type", "resetScreens"}})), QStringList{"screens"});
    QCOMPARE(configured.size(), 2);
    QVERIFY(engine()->lookModel().screenModel().findOutput(QStringLiteral("hdmi-1"))->enabled);
    QVERIFY(loadScreenOutput(QStringLiteral("audience")).enabled);
    QVERIFY(loadScreenOutput(QStringLiteral("stage")).enabled);
    QCOMPARE(m_phone->last("screens").value("screens").toArray()[0].toObject().value("enabled").toBool(),
             true);
}

// Takes one song through its life as a phone sees it: created, updated against an old and a
// current revision, read and deleted. "baseRev" is the revision the phone last saw, and a change
// is accepted only if the library still has that one.
void TestRemoteCommands::songs()
{
    // Created: one "song" for every phone, not a second one from the engine's own signal.
    const QJsonObject draft{{"title", "  "},
                            {"sections", QJsonArray{QJsonObject{{"id", "v1"}, {"label", "Verse 1"},
                                                                {"lines", QJsonArray{"Line one"}}}}}};
    const QList<QJsonObject> created = m_phone->exchange({{"type", "createSong"}, {"song", draft}});
    QCOMPARE(typesOf(created), QStringList{"song"});
    const QJsonObject stored = created.first().value("song").toObject();
    const QString id = stored.value("id").toString();
    QVERIFY(!id.isEmpty());
    // The draft's title is two spaces, which counts as empty, so the library's own placeholder
    // title is used.
    QCOMPARE(stored.value("title").toString(), QStringLiteral("Untitled"));
    QCOMPARE(stored.value("rev").toInt(), 1);
    QVERIFY(stored.contains("updatedAt"));
    QVERIFY(!stored.contains("artist"));
    // The draft has no arrangement, and the message lists its sections in their stored order
    // instead, so a phone does not need a special case for it.
    QCOMPARE(stored.value("arrangement").toVariant().toStringList(), QStringList{"v1"});
    QVERIFY(engine()->songLibrary().find(id));

    // Stale: the stored one comes back and nothing changes.
    const QList<QJsonObject> stale = m_phone->exchange(
            {{"type", "updateSong"}, {"id", id}, {"baseRev", 7}, {"song", QJsonObject{{"title", "New"}}}});
    // Revision 7 was never reached: the test is for equality, so a number above the stored 1 is as
    // stale as one below it.
    QCOMPARE(typesOf(stale), QStringList{"songConflict"});
    QCOMPARE(stale.first().value("rev").toInt(), 1);
    QCOMPARE(engine()->songLibrary().find(id)->title, QStringLiteral("Untitled"));

    // Current: saved as revision 2; an empty title keeps the stored one; sections without an
    // arrangement clear it.
    LibraryEntry arranged = *engine()->songLibrary().find(id);
    // Done as the operator would, past the phone. It gives the song an arrangement that the
    // phone's update must clear, and base is read only afterwards because storing can change the
    // revision.
    arranged.arrangement = {QStringLiteral("v1"), QStringLiteral("v1")};
    engine()->storeSong(arranged);
    const int base = engine()->songLibrary().find(id)->rev;
    const QJsonObject patch{{"title", ""}, {"artist", "Isaac Watts"},
                            {"sections", QJsonArray{QJsonObject{{"id", "c"}, {"label", "Chorus"},
                                                                {"lines", QJsonArray{"Joy"}}}}},
                            {"copyright", "ignored"}};
    const QList<QJsonObject> saved =
            m_phone->exchange({{"type", "updateSong"}, {"id", id}, {"baseRev", base}, {"song", patch}});
    // The operator's own store above is echoed before; the phone's change is not.
    const QStringList types = typesOf(saved);
    // Finds the start of the answer proper, since the push for the operator's change can come
    // before it. "songSaved" confirms the save to the sender, and "song" carries the new content.
    const qsizetype at = types.indexOf(QStringLiteral("songSaved"));
    QCOMPARE(types.mid(at), (QStringList{"songSaved", "song", "state", "preview"}));
    QCOMPARE(saved[at].value("rev").toInt(), base + 1);
    QCOMPARE(saved[at + 1].value("song").toObject().value("rev").toInt(), base + 1);
    const LibraryEntry *after = engine()->songLibrary().find(id);
    QCOMPARE(after->title, QStringLiteral("Untitled"));
    QCOMPARE(after->artist, QStringLiteral("Isaac Watts"));
    QCOMPARE(after->sections.size(), 1);
    QCOMPARE(after->sections.first().label, QStringLiteral("Chorus"));
    // The new sections have the id "c", while the old arrangement names "v1" twice. Kept, it would
    // point at sections the song no longer has.
    QVERIFY(after->arrangement.isEmpty());
    QVERIFY(after->copyright.isEmpty());

    // An empty sections array keeps the stored sections.
    m_phone->exchange({{"type", "updateSong"}, {"id", id}, {"baseRev", base + 1},
                       {"song", QJsonObject{{"sections", QJsonArray()}}}});
    QCOMPARE(engine()->songLibrary().find(id)->sections.size(), 1);
    // The revision goes up even though the empty array changed no section, so any accepted update
    // makes older revisions stale.
    QCOMPARE(engine()->songLibrary().find(id)->rev, base + 2);

    QCOMPARE(typesOf(m_phone->exchange({{"type", "getSong"}, {"id", id}})), QStringList{"song"});
    // The song is at base + 2 by now, so revision 1 is stale and the delete is refused with the
    // same answer as a stale update.
    const QList<QJsonObject> conflict =
            m_phone->exchange({{"type", "deleteSong"}, {"id", id}, {"baseRev", 1}});
    QCOMPARE(typesOf(conflict), QStringList{"songConflict"});
    QVERIFY(engine()->songLibrary().find(id));
    // Deleting a song that does not exist is no error and gets no answer, whatever revision is
    // named: the result the phone wants is there already.
    QVERIFY(m_phone->exchange({{"type", "deleteSong"}, {"id", "nope"}, {"baseRev", 3}}).isEmpty());
    // Without a baseRev the delete is not checked against the revision and goes through.
    const QList<QJsonObject> deleted = m_phone->exchange({{"type", "deleteSong"}, {"id", id}});
    QCOMPARE(typesOf(deleted).first(), QStringLiteral("songDeleted"));
    QVERIFY(!engine()->songLibrary().find(id));
    // The server keeps the times of the last changes itself, apart from the library, and must drop
    // the entry along with the song.
    QVERIFY(!m_server->songUpdatedAt().contains(id));
}

// The library's file refuses song rows (a full disk): the phone is told that its song was not
// saved, never "song" or "songSaved" for it, and hears of it once it is written.
void TestRemoteCommands::songsTheLibraryCouldNotWrite()
{
    const QString db = engine()->store().filePath();
    // Stands in for a full disk without filling one. %1 is both the event and the end of the
    // trigger's name, giving refuseINSERT and refuseUPDATE, the names dropped further down.
    // RAISE(ABORT) makes the single statement fail with the given text.
    const QString refuse = QStringLiteral(
            "CREATE TRIGGER refuse%1 BEFORE %1 ON songs BEGIN SELECT RAISE(ABORT, 'database or "
            "disk is full'); END;");
    bool ok = false;
    // Both triggers are needed: with only one of them the store could still get the song into the
    // file by the other kind of statement.
    qivtest::sqlite(db, refuse.arg(QStringLiteral("INSERT")) + refuse.arg(QStringLiteral("UPDATE")),
                    &ok);
    QVERIFY(ok);

    const QList<QJsonObject> created = m_phone->exchange(
            {{"type", "createSong"}, {"song", QJsonObject{{"title", "Kept"}}}});
    QCOMPARE(typesOf(created), QStringList{"error"});
    // This error has a code and the song's id. The phone can tell a song that is kept but not
    // written from a command that was refused, and can go on editing it.
    QCOMPARE(created.first().value("code").toString(), QStringLiteral("song.notSaved"));
    QVERIFY2(created.first().value("message").toString().contains(QLatin1String("full")),
             qPrintable(created.first().value("message").toString()));
    const QString id = created.first().value("id").toString();
    // The song exists in memory and is marked as unsaved; only the file is behind.
    QVERIFY(engine()->songLibrary().find(id));
    QVERIFY(engine()->store().isSongUnsaved(id));

    const QList<QJsonObject> updated = m_phone->exchange(
            {{"type", "updateSong"}, {"id", id}, {"baseRev", 1}, {"song", QJsonObject{{"title", "Kept twice"}}}});
    QVERIFY(!typesOf(updated).contains(QStringLiteral("songSaved")));
    QVERIFY(!typesOf(updated).contains(QStringLiteral("song")));
    QCOMPARE(updated.first().value("code").toString(), QStringLiteral("song.notSaved"));
    // The update is applied to the song in memory, so its revision moves to 2 while the file still
    // has no row for it. The baseRev of 1 was therefore current.
    QCOMPARE(updated.first().value("rev").toInt(), 2);
    QCOMPARE(qivtest::sqlite(db, QStringLiteral("SELECT count(*) FROM songs WHERE id='%1';").arg(id)),
             QStringLiteral("0"));

    // Room again: the store's own retry writes it and every phone gets the song.
    qivtest::sqlite(db, QStringLiteral("DROP TRIGGER refuseINSERT; DROP TRIGGER refuseUPDATE;"), &ok);
    QVERIFY(ok);
    // Nothing in the test asks for the write. It waits for the store's own retry, which runs at
    // its own pace, hence the long limit of 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_phone->last("song").value("song").toObject().value("id") == id,
                             30000);
    // What gets written is the latest state, revision 2 with the second title, not the first
    // change that failed.
    QCOMPARE(m_phone->last("song").value("song").toObject().value("rev").toInt(), 2);
    QVERIFY(!engine()->store().isSongUnsaved(id));
    QCOMPARE(qivtest::sqlite(db, QStringLiteral("SELECT json_extract(json, '$.title') FROM songs "
                                                "WHERE id='%1';")
                                         .arg(id)),
             QStringLiteral("Kept twice"));
}

void TestRemoteCommands::repeatedKeys_data()
{
    // The commands are raw text with a %1 for the song's id, because a QJsonObject cannot hold the
    // same key twice and could not produce these messages.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // %1: the id of a song in the library.
    QTest::newRow("two types") << R"({"type":"getState","type":"deleteSong","id":"%1"})" << true;
    QTest::newRow("the second type written with an escape")
            << R"({"type":"getSong","id":"%1","type":"deleteSong"})" << true;
    QTest::newRow("two titles inside the song")
            << R"({"type":"updateSong","id":"%1","baseRev":1,"song":{"title":"A","title":"B"}})" << true;
    // If the last key won, this would be a "next" and would move the live slide from 0 to 1; if
    // the first won, the song would be deleted. The test checks both.
    QTest::newRow("a short step") << R"({"type":"deleteSong","type":"next","id":"%1"})" << true;
    // "label" appears twice, but in two different objects. A key counts as repeated only within
    // its own object, so a normal list of sections must pass.
    QTest::newRow("the same key in two objects")
            << R"({"type":"updateSong","id":"%1","baseRev":1,"song":{"sections":[{"label":"x"},{"label":"y"}]}})"
            << false;
    // Here "type" occurs a second time as a value. Only a string in the place of a key may be
    // counted.
    QTest::newRow("a value that reads as a key") << R"({"type":"getSong","id":"%1","x":"type"})" << false;
    QTest::newRow("a quote and a brace inside a string")
            << R"({"type":"getSong","id":"%1","note":""type": {"})" << false;
}

// The parser would keep the last of two equal keys; such a message is carried out as neither.
void TestRemoteCommands::repeatedKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);
    planOfThree();
    // Slide 0 of three is live, so an executed step would be visible in the index.
    engine()->live().goLive(0, 0);
    LibraryEntry draft;
    draft.title = QStringLiteral("Kept");
    const LibraryEntry song = engine()->songLibrary().add(draft);
    const QList<QJsonObject> replies = m_phone->exchangeText(text.arg(song.id));
    QVERIFY(!replies.isEmpty());
    QVERIFY(!typesOf(replies).contains(QStringLiteral("timeout")));
    // Looks through all replies rather than the first, since a push from the setup may be among
    // them.
    const bool error = std::any_of(replies.cbegin(), replies.cend(), [](const QJsonObject &m) {
        return m.value("message").toString() == QLatin1String("unrecognised message: a key is repeated");
    });
    QCOMPARE(error, refused);
    QVERIFY(engine()->songLibrary().find(song.id));
    QCOMPARE(engine()->live().slideIndex(), 0);
    // Only for refused rows: one of the accepted rows is a real update and raises the revision.
    if (refused)
        QCOMPARE(engine()->songLibrary().find(song.id)->rev, 1);
}

// A row fills either "source", the slide's own picture, or "field", the picture in its layout's
// fields; an empty string leaves that key out. "taken" tells whether the song is accepted.
void TestRemoteCommands::slideSourcesFromAPhone_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("taken");
    // "@photo", "@audio": the ids of a photo and a sound in the library; "@file": a picture in
    // the operator's home; "@fifo": a named pipe; "@url": an address a listener waits on.
    QTest::newRow("a file of the computer") << "@file" << "" << false;
    QTest::newRow("a file as a URL") << "file://@file" << "" << false;
    QTest::newRow("a named pipe") << "@fifo" << "" << false;
    QTest::newRow("an address") << "@url" << "" << false;
    QTest::newRow("an id the library does not have") << "nope" << "" << false;
    // This id does exist in the library, but it belongs to a sound, which cannot serve as a
    // slide's picture or video.
    QTest::newRow("a sound of the library") << "@audio" << "" << false;
    QTest::newRow("a file as the layout's picture") << "" << "@file" << false;
    QTest::newRow("a photo of the library") << "@photo" << "" << true;
    QTest::newRow("a photo of the library as the layout's picture") << "" << "@photo" << true;
}

// A slide's picture or video from a phone names media of the library by its id; nothing it
// names is opened as a path or fetched as an address.
void TestRemoteCommands::slideSourcesFromAPhone()
{
    QFETCH(QString, source);
    QFETCH(QString, field);
    QFETCH(bool, taken);
    // Writes a picture of a single colour and returns its path. The file on the computer is green
    // and the library's photo red, so one pixel of the preview tells which of them was shown.
    const auto picture = [this](const QString &name, QColor colour) {
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_mediaDir.filePath(name);
        image.save(path, "PNG");
        return path;
    };
    const QString secret = picture(QStringLiteral("secret.png"), Qt::green);
    MediaAsset photo;
    photo.name = QStringLiteral("Red");
    photo.url = picture(QStringLiteral("red.png"), Qt::red);
    const QString photoId = engine()->mediaModel().addRecord(photo);
    MediaAsset sound;
    sound.name = QStringLiteral("Bell");
    sound.kind = MediaAssetKind::audio;
    sound.url = m_mediaDir.filePath(QStringLiteral("bell.wav"));
    const QString soundId = engine()->mediaModel().addRecord(sound);
    const QString fifo = m_mediaDir.filePath(QStringLiteral("pipe.png"));
    // The directory outlasts a row, and mkfifo fails if the name exists. Opening a pipe that
    // nobody writes to blocks, so a server that opened this one would hang and never answer the
    // command.
    QFile::remove(fifo);
    QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
    QTcpServer listener;
    // Listens on a second local address. If the server fetched the slide's address, the connection
    // would be waiting here even though nobody accepts it.
    QVERIFY(listener.listen(QHostAddress(QStringLiteral("192.168.77.2"))));
    const QString url = QStringLiteral("http://192.168.77.2:%1/clip.mp4").arg(listener.serverPort());
    const auto named = [&](QString text) {
        return text.replace(QStringLiteral("@photo"), photoId)
                .replace(QStringLiteral("@audio"), soundId)
                .replace(QStringLiteral("@file"), secret)
                .replace(QStringLiteral("@fifo"), fifo)
                .replace(QStringLiteral("@url"), url);
    };
    QJsonObject slide{{"kind", "image"}};
    if (!source.isEmpty())
        slide.insert("source", named(source));
    if (!field.isEmpty())
        slide.insert("fields", QJsonObject{{"image", named(field)}});
    const QJsonObject song{{"title", "Pictures"}, {"kind", "custom"}, {"slides", QJsonArray{slide}}};
    const qsizetype songsBefore = engine()->songLibrary().songs().size();
    const QList<QJsonObject> replies = m_phone->exchange({{"type", "createSong"}, {"song", song}});
    QVERIFY(!replies.isEmpty());
    if (!taken) {
        QCOMPARE(typesOf(replies), QStringList{"error"});
        QCOMPARE(replies.first().value("message").toString(),
                 QStringLiteral("A slide’s picture or video must be media from the library on "
                                "the computer, named by its id."));
        QCOMPARE(engine()->songLibrary().songs().size(), songsBefore);
        // Runs the event loop a little longer, so that a fetch started after the answer would
        // still reach the listener before the check.
        QTest::qWait(100);
        QVERIFY(!listener.hasPendingConnections());
        return;
    }
    QCOMPARE(typesOf(replies), QStringList{"song"});
    const QString id = replies.first().value("song").toObject().value("id").toString();
    const LibraryEntry *stored = engine()->songLibrary().find(id);
    QVERIFY(stored);
    QCOMPARE(stored->slides.size(), 1);
    if (!source.isEmpty()) {
        // The phone sent the id, and the library stores the path of the photo's file in its place.
        // The slide then draws like one made on the computer.
        QCOMPARE(stored->slides.first().source, photo.url);
        QCOMPARE(stored->slides.first().kind, SlideKind::image);
    } else {
        QCOMPARE(stored->slides.first().fields.value("image"), photo.url);
    }
    // The rows for the layout's picture end here; what follows checks the picture of the slide
    // itself.
    if (source.isEmpty())
        return;
    // What the audience sees, and the phone with it: the library's photo.
    m_phone->exchange({{"type", "present"}, {"itemID", id}, {"kind", "song"}});
    // A custom entry is presented with the kind "song" too, since it is stored in the same library
    // and found there by its id.
    QCOMPARE(engine()->live().liveCue()->id, id);
    const QImage shown = QImage::fromData(get(QStringLiteral("/preview/current.png")), "PNG");
    QVERIFY(!shown.isNull());
    // The photo has the shape of the screen and a single colour, so its middle is red. The limits
    // leave room for small changes from scaling, while the green file would fail on both counts.
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    QVERIFY2(middle.red() > 200 && middle.green() < 60, qPrintable(middle.name()));
}

// A phone's words on the holding screen stay within what a screen shows; taking it down is
// carried out whatever came before it.
void TestRemoteCommands::holdingScreenWords()
{
    // Exactly the limit, so it must be accepted. One more character is refused below, and the
    // words already showing stay as they are.
    const QString words(kMaxHoldingTextChars, QLatin1Char('w'));
    QList<QJsonObject> replies = m_phone->exchange(
            {{"type", "holdingScreen"}, {"kind", "beRightBack"}, {"text", words}, {"onRoom", true}});
    QVERIFY(!typesOf(replies).contains(QStringLiteral("error")));
    OverlayModel &overlays = engine()->overlays();
    QVERIFY(overlays.holdingScreen());
    QCOMPARE(overlays.holdingScreen()->message, words);
    replies = m_phone->exchange({{"type", "holdingScreen"}, {"kind", "beRightBack"},
                                 {"text", QString(words + QLatin1Char('w'))}});
    QCOMPARE(typesOf(replies), QStringList{"error"});
    QCOMPARE(overlays.holdingScreen()->message, words);

    // A flood that fills the phone's queue, then "off" (with words of its own): the flood is
    // told to slow down, "off" is carried out.
    for (int i = 0; i < 200; ++i)
        m_phone->send({{"type", "getState"}});
    // Sent without waiting for replies, so the 200 commands pile up on the server first. The words
    // here are far over the limit as well: neither the full queue nor the length check may keep a
    // holding screen from being taken down.
    m_phone->send({{"type", "holdingScreen"}, {"kind", "off"}, {"text", QString(200000, QLatin1Char('x'))}});
    QTRY_VERIFY_WITH_TIMEOUT(!overlays.holdingScreen(), 5000);
    // At least one, not an exact number: how many of the 200 commands are turned away depends on
    // how quickly the queue is worked off.
    QVERIFY(m_phone->errors(QStringLiteral("Too many commands — slow down.")) >= 1);
}

// Calls the functions that build the messages directly, with an empty engine first and then with
// cues, media and a lower third chosen for their special cases.
void TestRemoteCommands::builders()
{
    QJsonObject state = m_server->stateMessage();
    QCOMPARE(state.value("slideCount").toInt(), 0);
    QCOMPARE(state.value("isLive").toBool(), false);
    // With nothing live these keys are missing altogether. The preview below differs: it keeps
    // "cueID" as an empty string and "slideIndex" as 0, and leaves out only "next".
    QVERIFY(!state.contains("cueID") && !state.contains("slideIndex") && !state.contains("cueTitle"));
    QJsonObject preview = m_server->previewMessage();
    QCOMPARE(preview.value("cueID").toString(), QString());
    QCOMPARE(preview.value("slideIndex").toInt(), 0);
    QVERIFY(!preview.contains("next"));

    Cue mixed;
    mixed.title = QStringLiteral("Mixed");
    mixed.kind = CueKind::media;
    Slide text = Slide::fromLines({QStringLiteral("one"), QStringLiteral("two")}, QString());
    Slide verse;
    verse.kind = SlideKind::scripture;
    verse.verses = {QStringLiteral("In the"), QStringLiteral("beginning")};
    Slide blank;
    blank.kind = SlideKind::blank;
    Slide image;
    image.kind = SlideKind::image;
    mixed.slides = {text, verse, blank, image};
    engine()->runningOrder().append(mixed);
    Cue odd = test::textCue(QStringLiteral("Odd"), 1);
    // A kind outside the enumeration, to check that the message falls back to "custom" instead of
    // leaving the kind empty.
    odd.kind = CueKind(42);
    engine()->runningOrder().append(odd);
    const QJsonObject cue = m_server->cueMessage(engine()->runningOrder().cues().first());
    const QJsonArray slides = cue.value("slides").toArray();
    // Lines are joined with a space. A text slide with no label leaves the key out, a scripture
    // slide sends it even when it is empty, a blank slide is labelled "Blank", and a picture has
    // nothing but its index.
    QCOMPARE(slides[0].toObject(), (QJsonObject{{"index", 0}, {"preview", "one two"}}));
    QCOMPARE(slides[1].toObject(), (QJsonObject{{"index", 1}, {"label", ""}, {"preview", "In the beginning"}}));
    QCOMPARE(slides[2].toObject(), (QJsonObject{{"index", 2}, {"label", "Blank"}}));
    QCOMPARE(slides[3].toObject(), (QJsonObject{{"index", 3}}));
    const QJsonArray cues = m_server->cuesMessage().value("cues").toArray();
    // The phone's list of kinds has no separate word for a media cue, which is sent as "video"
    // even though this one holds text and picture slides.
    QCOMPARE(cues[0].toObject().value("kind").toString(), QStringLiteral("video"));
    QCOMPARE(cues[0].toObject().value("slideCount").toInt(), 4);
    QCOMPARE(cues[1].toObject().value("kind").toString(), QStringLiteral("custom"));

    clearedLayersByScreen()[QStringLiteral("audience")] = {QStringLiteral("slide"),
                                                                          QStringLiteral("media")};
    clearedLayersByScreen()[QStringLiteral("stage")] = {QStringLiteral("props")};
    // Sorted by name, since a set has no order of its own and the message would otherwise vary
    // between runs. The stage's "props" is not reported.
    QCOMPARE(m_server->stateMessage().value("clearedLayers").toVariant().toStringList(),
             (QStringList{"media", "slide"}));

    const QJsonArray versions = m_server->bibleVersionsMessage().value("versions").toArray();
    // 12 of the 18 are the built-in ones; the list sent to the phone has six more entries after
    // them.
    QCOMPARE(versions.size(), 18);
    QCOMPARE(versions.first().toObject(),
             (QJsonObject{{"id", "kjv"}, {"name", "King James Version"}, {"licensed", false}}));
    QCOMPARE(versions.last().toObject().value("id").toString(), QStringLiteral("onmm"));
    QCOMPARE(builtInBibleVersions().size(), 12);
    QCOMPARE(builtInBibleVersions().at(4).name, QStringLiteral("中文"));

    MediaAsset motion;
    motion.kind = MediaAssetKind::motion;
    motion.name = QStringLiteral("Loop");
    motion.url = QStringLiteral("/media/loop.mp4");
    motion.durationSeconds = 12.5;
    engine()->mediaModel().addRecord(motion);
    MediaAsset deck;
    deck.kind = MediaAssetKind::slides;
    deck.url = QStringLiteral("/media/deck.pdf");
    engine()->mediaModel().addRecord(deck);
    const QJsonObject library = m_server->mediaLibraryMessage();
    QCOMPARE(library.value("folders").toArray(), QJsonArray());
    const QJsonArray items = library.value("items").toArray();
    // Two records were added and one is listed: a set of slides is left out of the phone's media.
    // The motion clip is sent as a "video", and its empty list of tags is omitted.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].toObject().value("mediaType").toString(), QStringLiteral("video"));
    QCOMPARE(items[0].toObject().value("durationSec").toDouble(), 12.5);
    QVERIFY(!items[0].toObject().contains("tags"));

    LowerThird withSubtitle;
    withSubtitle.id = QStringLiteral("a");
    withSubtitle.title = QStringLiteral("Pastor");
    withSubtitle.subtitle = QStringLiteral("Lead");
    engine()->saveLowerThird(withSubtitle);
    engine()->lowerThirdModel().show(QStringLiteral("a"));
    QTRY_COMPARE(m_phone->last("lowerThirds").value("activeID").toString(), QStringLiteral("a"));
    // Compared with the last item, as saving adds the new lower third at the end of the list.
    QCOMPARE(m_phone->last("lowerThirds").value("items").toArray().last().toObject(),
             (QJsonObject{{"id", "a"}, {"title", "Pastor"}, {"subtitle", "Lead"}}));
}

void TestRemoteCommands::profileFromToken()
{
    QVERIFY(m_server->profileMessage().isEmpty());
    // The expiry lies an hour ahead so the sign-in is accepted as current. The city is a number on
    // purpose, to show that a claim of the wrong type is dropped rather than converted.
    const QJsonObject claims{{"email", "operator@example.org"}, {"sub", "u1"},
                             {"exp", double(QDateTime::currentSecsSinceEpoch() + 3600)},
                             {"name", "Grace Adeyemi"}, {"organization", "St Mark's"},
                             {"city", 7}};
    // Base64 in its URL form without padding, the encoding the parts of a JWT use; plain base64
    // could contain characters that do not belong there.
    const auto encode = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QString token = QString::fromLatin1(encode(R"({"alg":"HS256"})") + '.'
                                              + encode(QJsonDocument(claims).toJson()) + ".c2ln");
    QVERIFY(AccountSignIn::instance().signIn(token));
    // Strings are copied; a city that is not a string is left out.
    QCOMPARE(m_server->profileMessage(),
             (QJsonObject{{"type", "profile"},
                          {"user", QJsonObject{{"email", "operator@example.org"},
                                               {"name", "Grace Adeyemi"},
                                               {"organization", "St Mark's"}}}}));
    // The sign-in is held by one instance for the whole process, so it would outlast this test's
    // engine and server and be there for the tests that follow.
    AccountSignIn::instance().signOut();
}

// The engine is empty in these rows, so the two picture routes must answer 200 even when nothing
// is live.
void TestRemoteCommands::previewRoutes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("status");
    QTest::newRow("current") << "/preview/current.png" << QByteArray("GET") << 200;
    QTest::newRow("head") << "/preview/next.png" << QByteArray("HEAD") << 200;
    // A 405 is given only where a picture exists under the path. The same method on an unknown
    // path, in the next row, is a 404: the path is judged before the method.
    QTest::newRow("post to a picture") << "/preview/current.png" << QByteArray("POST") << 405;
    QTest::newRow("post elsewhere") << "/preview/live.png" << QByteArray("POST") << 404;
    // The revision in a picture's URL makes a phone fetch again after a change; the server does
    // not look at it, and an old or invented number gets the current picture.
    QTest::newRow("query ignored") << "/preview/current.png?rev=9" << QByteArray("GET") << 200;
    QTest::newRow("case matters") << "/preview/Current.png" << QByteArray("GET") << 404;
    // The beginning "/media/" and the end "/thumb.png" both match here, but they share a slash: 7
    // and 10 characters in a path of 16. Cutting out the id without checking the length would give
    // a negative size.
    QTest::newRow("no id between the ends") << "/media/thumb.png" << QByteArray("GET") << 404;
    QTest::newRow("empty id") << "/media//thumb.png" << QByteArray("GET") << 404;
    // Decoded, the id would be "a/b". It must not be taken for a path with one more part.
    QTest::newRow("encoded slash") << "/media/a%2Fb/thumb.png" << QByteArray("GET") << 404;
    QTest::newRow("unknown media") << "/media/nope/thumb.png" << QByteArray("GET") << 404;
}

void TestRemoteCommands::previewRoutes()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, method);
    QFETCH(int, status);
    int got = 0;
    const QByteArray body = get(path, &got, method);
    QCOMPARE(got, status);
    if (status == 405)
        QCOMPARE(m_lastAllow, QByteArray("GET, HEAD"));
    // Errors and HEAD carry no body at all. A successful GET is recognised by the first bytes of
    // the PNG signature.
    if (status != 200 || method == "HEAD")
        QVERIFY(body.isEmpty());
    else
        QVERIFY(body.startsWith("\x89PNG"));
}

// Checks the pictures byte for byte against renders made here with the same theme, then checks how
// often the server renders and when the revision moves.
void TestRemoteCommands::previewPictures()
{
    planOfThree();
    // On the last slide of a cue followed by a cue without slides, nothing follows.
    Cue empty;
    empty.title = QStringLiteral("Empty");
    engine()->runningOrder().append(empty);
    engine()->live().goLive(2, 0);
    QTRY_COMPARE(m_phone->last("preview").value("cueID").toString(), engine()->runningOrder().cues().at(2).id);
    QVERIFY(!m_phone->last("preview").contains("next"));
    Slide blankSlide;
    blankSlide.kind = SlideKind::blank;
    // The preview message named no next picture, but the address still answers, with a rendered
    // blank slide rather than a 404.
    QCOMPARE(get(QStringLiteral("/preview/next.png")),
             encodePng(fitted(SlideRenderer::renderPreviewImage(
                     blankSlide, engine()->themeModel().activeTheme()))));

    // Slide 2 is the last of "Welcome", so the next picture has to be slide 0 of "Hymn", in the
    // following cue.
    engine()->live().goLive(0, 2);
    QTRY_COMPARE(m_phone->last("preview").value("cueID").toString(), engine()->runningOrder().cues().first().id);
    const QJsonObject first = m_phone->last("preview");
    const QString base = m_server->baseUrl();
    const QString rev = QStringLiteral("?rev=%1").arg(first.value("rev").toInt());
    QCOMPARE(first.value("current").toObject().value("url").toString(),
             base + "/preview/current.png" + rev);
    QCOMPARE(first.value("next").toObject().value("url").toString(), base + "/preview/next.png" + rev);
    QCOMPARE(first.value("next").toObject().value("width").toInt(), 480);
    // Over loopback the phone's own connection gives no LAN address: the preferred one.
    QCOMPARE(base, QStringLiteral("http://%1:%2").arg(preferredLanAddress().toString()).arg(m_server->port()));

    // The next slide is the first of the following cue; each picture is rendered once, with
    // the push that named it, before a phone asks for it.
    const int renders = m_server->renderCount();
    const QByteArray current = get(QStringLiteral("/preview/current.png"));
    const QByteArray next = get(QStringLiteral("/preview/next.png"));
    QCOMPARE(get(QStringLiteral("/preview/current.png")), current);
    QCOMPARE(get(QStringLiteral("/preview/next.png")), next);
    QCOMPARE(m_server->renderCount(), renders);
    const QImage currentImage = QImage::fromData(current, "PNG");
    QCOMPARE(currentImage.size(), QSize(480, 270));
    const Slide following = LiveModel::slidesForCue(engine()->runningOrder().cues().at(1)).first();
    QCOMPARE(next, encodePng(fitted(SlideRenderer::renderPreviewImage(
                           following, engine()->themeModel().activeTheme()))));
    QCOMPARE(current, encodePng(fitted(SlideRenderer::renderPreviewImage(
                              engine()->live().displayedSlide(), engine()->themeModel().activeTheme()))));

    // A lower third comes in: a new revision, one higher, and a fresh picture with it.
    LowerThird banner;
    banner.id = QStringLiteral("pastor");
    banner.title = QStringLiteral("Pastor Ade");
    banner.subtitle = QStringLiteral("Lead pastor");
    engine()->saveLowerThird(banner);
    engine()->lowerThirdModel().show(banner.id);
    // Exactly one higher: an overlay that changes the picture in one step must not cause several
    // pushes, each of which would make the phones fetch again.
    QTRY_COMPARE(m_phone->last("preview").value("rev").toInt(), first.value("rev").toInt() + 1);
    const QByteArray withBanner = get(QStringLiteral("/preview/current.png"));
    QVERIFY(withBanner != current);
    // The objects are placed by the engine's clock, so the comparison picture has to use that
    // clock rather than the system's.
    const qint64 t = engine()->clock();
    QImage fresh = SlideRenderer::renderPreviewImage(engine()->live().displayedSlide(),
                                                     engine()->themeModel().activeTheme());
    {
        // Adds the overlays to the render in the state settledObjectStates() gives for this time,
        // as the server's picture must show them. The extra scope ends the painter before the
        // image is scaled; an image should not be read while a painter is still active on it.
        const AnimatedObjects objects = screenObjectsById(engine(), audienceScreenId(engine()), true, true);
        QPainter painter(&fresh);
        paintAnimatedObjects(painter, QRectF(fresh.rect()), settledObjectStates(objects, t), t);
    }
    QCOMPARE(withBanner, encodePng(fitted(fresh)));

}

void TestRemoteCommands::urlFromPhonesConnection()
{
    // A phone on the LAN side: the URLs carry the address it reached.
    m_phone.reset();
    m_store->approve(QStringLiteral("192.168.77.1"), QString());
    Phone lan(QUrl(QStringLiteral("ws://192.168.77.1:%1/").arg(m_server->port())));
    QTRY_VERIFY(!lan.last("preview").isEmpty());
    // The address is the one this phone connected to, not the preferred one used for loopback,
    // since a machine on several networks may be reachable for the phone at only one of them.
    QCOMPARE(lan.last("preview").value("current").toObject().value("url").toString(),
             QStringLiteral("http://192.168.77.1:%1/preview/current.png?rev=%2")
                     .arg(m_server->port())
                     .arg(m_server->previewRevision()));
}

// Uses a clock that stands still unless the test moves it, to check that a kept picture is reused
// for as long as nothing on it changes and is made again afterwards.
void TestRemoteCommands::pictureFollowsShowClock()
{
    test::FakeClock clock;
    qint64 now = 100000;
    engine()->setClock(clock);
    // The fake clock is a local variable, while the engine lives until cleanup(). The guard gives
    // the system clock back on every way out, including a failed check, which returns early. Being
    // declared after the clock, it runs before the clock is destroyed.
    const auto systemClockAgain = qScopeGuard([this] { engine()->setClock(Clock::system()); });
    test::setWallMs(clock, now);
    planOfThree();
    engine()->live().goLive(0, 0);
    LowerThird banner;
    banner.id = QStringLiteral("pastor");
    banner.title = QStringLiteral("Pastor Ade");
    banner.autoHideSeconds = 5;
    engine()->saveLowerThird(banner);
    engine()->lowerThirdModel().show(banner.id);
    // Renders the expected picture for time t from scratch: the live slide, then the overlays of
    // the audience screen. The painter is ended before the image is scaled and encoded.
    const auto fresh = [this](qint64 t) {
        QImage image = SlideRenderer::renderPreviewImage(engine()->live().displayedSlide(),
                                                         engine()->themeModel().activeTheme());
        const AnimatedObjects objects =
                screenObjectsById(engine(), audienceScreenId(engine()), true, true);
        QPainter painter(&image);
        paintAnimatedObjects(painter, QRectF(image.rect()), settledObjectStates(objects, t), t);
        painter.end();
        return encodePng(fitted(image));
    };
    const AnimatedObjects objects = screenObjectsById(engine(), audienceScreenId(engine()), true, true);
    // The moment at which the overlays will next look different. With a lower third that hides
    // itself after 5 seconds there must be one.
    const std::optional<qint64> event = objects.nextEventAfter(now);
    QVERIFY(event.has_value());

    const QByteArray shown = m_server->currentPicture();
    QCOMPARE(shown, fresh(now));
    const int renders = m_server->renderCount();
    // The last millisecond before the change. The picture must be the same bytes, and the
    // unchanged count shows that it was not rendered again just to find that out.
    now = *event - 1;
    test::setWallMs(clock, now);
    QCOMPARE(m_server->currentPicture(), shown);
    QCOMPARE(m_server->renderCount(), renders);
    // Past the banner's exit the picture is made again, as a fresh render would be.
    now = 100000 + 5000 + 60000;
    // 165000: the starting 100000, the banner's 5 seconds and a full minute more, so that any exit
    // animation is over as well.
    test::setWallMs(clock, now);
    const QByteArray later = m_server->currentPicture();
    // One new render, made because the picture was asked for after the event had passed.
    QCOMPARE(m_server->renderCount(), renders + 1);
    QCOMPARE(later, fresh(now));
    QVERIFY(later != shown);
}

// Covers a photo with a turned orientation, a video with neither file nor thumbnail, and the reuse
// of a finished thumbnail until the photo's file changes.
void TestRemoteCommands::thumbnails()
{
    QString why;
    QVERIFY2(test::media::available(&why), qPrintable(why));
    const QString jpeg = m_mediaDir.filePath(QStringLiteral("turned.jpg"));
    QVERIFY(test::media::makeRotatedJpeg(jpeg, 64, 32));
    MediaAsset photo;
    photo.name = QStringLiteral("Turned");
    photo.url = jpeg;
    const QString photoId = engine()->mediaModel().addRecord(photo);
    MediaAsset video;
    video.name = QStringLiteral("Clip");
    video.kind = MediaAssetKind::video;
    video.url = m_mediaDir.filePath(QStringLiteral("missing.mp4"));
    video.thumbnailPath = m_mediaDir.filePath(QStringLiteral("missing-thumb.jpg"));
    const QString videoId = engine()->mediaModel().addRecord(video);

    // The photo from its own file, turned as its EXIF says, then fitted (tall: 135 x 270).
    int status = 0;
    // The file is stored as 64 x 32 and turns into 32 x 64. Fitted to a height of 270, the factor
    // is 270 / 64, about 4.22, which makes the width 135. The red top and the blue bottom show
    // that it was turned the right way round, which the size alone would not.
    const QImage turned = QImage::fromData(get("/media/" + photoId + "/thumb.png", &status), "PNG");
    QCOMPARE(status, 200);
    QCOMPARE(turned.size(), QSize(135, 270));
    QVERIFY(qRed(turned.pixel(60, 10)) > 200 && qBlue(turned.pixel(60, 10)) < 60);
    QVERIFY(qBlue(turned.pixel(60, 260)) > 200);

    const QImage dark = QImage::fromData(get("/media/" + videoId + "/thumb.png"), "PNG");
    QCOMPARE(dark.size(), QSize(480, 270));
    // Neither the video nor its thumbnail exists, so a plain dark picture of full size is served
    // with no error, and a phone's list keeps its layout.
    QCOMPARE(dark.pixel(240, 135), qRgb(20, 20, 20));

    // Kept until its file changes.
    const int renders = m_server->renderCount();
    get("/media/" + photoId + "/thumb.png");
    // The second request for the same file must be answered without another render.
    QCOMPARE(m_server->renderCount(), renders);
    QFile::remove(jpeg);
    QVERIFY(test::media::makeRotatedJpeg(jpeg, 32, 64));
    QFile touched(jpeg);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // The new file is written within moments of the old one, and the two times could be equal on a
    // file system with coarse stamps. Moving it 60 seconds ahead makes the change certain to be
    // seen.
    touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touched.close();
    const QImage redone = QImage::fromData(get("/media/" + photoId + "/thumb.png"), "PNG");
    QCOMPARE(m_server->renderCount(), renders + 1);
    // This time the stored 32 x 64 turns into 64 x 32. The width is the limit: 480 / 64 is 7.5,
    // and 32 times that is 240.
    QCOMPARE(redone.size(), QSize(480, 240));
}

// Replaces the real stream with two callbacks: one reports a status that the test sets, the other
// records the actions it is told to carry out. Requests, countdowns and answers can then be
// checked without a broadcast.
void TestRemoteCommands::streamMessages()
{
    StreamControlCenter center;
    StreamControlCenter::Status status;
    status.onAir = true;
    center.statusProvider = [&] { return status; };
    QList<StreamAction> executed;
    center.executor = [&](StreamAction action) { executed.append(action); };
    m_server->setStreamControlCenter(&center);
    // The name given here is what the operator reads in a pending request, so it must appear in
    // the source further down.
    m_store->rename(QStringLiteral("Anna"), kPhone);

    QList<QJsonObject> replies = m_phone->exchange({{"type", "getStreamState"}});
    QCOMPARE(typesOf(replies), QStringList{"streamState"});
    QCOMPARE(replies.first().value("onAir"), QJsonValue(true));
    // With no holding screen the key is there and null, not missing, so the value is compared as a
    // JSON null.
    QCOMPARE(replies.first().value("holding"), QJsonValue(QJsonValue::Null));

    // Go live while on air: nothing to do, the unchanged state comes back.
    replies = m_phone->exchange({{"type", "streamControl"}, {"action", "goLive"}});
    QCOMPARE(typesOf(replies), QStringList{"streamState"});
    QVERIFY(center.pending().isEmpty());
    QCOMPARE(executed, {});

    // A countdown asked for from the phone waits under the phone's name; every phone hears of
    // it (the broadcast) before the sender gets its reply.
    replies = m_phone->exchange({{"type", "streamControl"},
                                 {"actions", QJsonArray{"startRecording"}},
                                 {"countdownSec", 120}});
    QCOMPARE(typesOf(replies), (QStringList{"streamState", "streamState"}));
    const QJsonArray pending = replies.last().value("pending").toArray();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.first()["source"].toString(), QStringLiteral("The phone remote (Anna)"));
    // The phone asked for 120 seconds and gets 60, so the countdown of a stream action is capped.
    // The 600 seconds of the holding screen below are kept in full.
    QCOMPARE(pending.first()["secondsLeft"].toInt(), 60);
    QCOMPARE(pending.first()["actions"].toArray(), QJsonArray{"startRecording"});
    QCOMPARE(center.pending().first().source,
             (StreamControlSource{StreamControlSource::Kind::phoneRemote, QStringLiteral("Anna")}));

    // Immediately: the executor gets it at once.
    replies = m_phone->exchange({{"type", "streamControl"}, {"action", "endStream"}});
    // The list holds this action alone: "startRecording" is still counting down and must not be
    // carried out along with it.
    QCOMPARE(executed, QList<StreamAction>{StreamAction::endStream});

    // Taken before the command, so the end of the countdown can be compared with it. The 2 seconds
    // of tolerance cover the exchange itself and the cut to whole seconds.
    const QDateTime sent = QDateTime::currentDateTimeUtc();
    replies = m_phone->exchange({{"type", "holdingScreen"},
                                 {"kind", "beRightBack"},
                                 {"countdownSec", 600},
                                 {"text", "  Back in ten \t"}});
    OverlayModel &overlays = engine()->overlays();
    QVERIFY(overlays.holdingScreen());
    const HoldingScreen holding = *overlays.holdingScreen();
    QCOMPARE(holding.kind, HoldingScreen::beRightBack);
    QCOMPARE(holding.message, QStringLiteral("Back in ten"));
    // The command did not mention the room, and the default is to leave the room's screens alone.
    QVERIFY(!holding.onRoom);
    QVERIFY(holding.endsAt);
    QVERIFY(qAbs(sent.secsTo(*holding.endsAt) - 600) <= 2);
    QCOMPARE(typesOf(replies), (QStringList{"streamState", "streamState"}));
    const QJsonObject shown = replies.last().value("holding").toObject();
    QCOMPARE(shown.value("kind").toString(), QStringLiteral("beRightBack"));
    QCOMPARE(shown.value("onRoom"), QJsonValue(false));
    // The phones are told the kind and the end of a holding screen, not its words.
    QVERIFY(!shown.contains("text"));
    const QString endsAt = shown.value("endsAt").toString();
    // 20 characters are the form yyyy-MM-ddTHH:mm:ssZ: UTC in whole seconds, without milliseconds
    // or an offset.
    QVERIFY2(endsAt.endsWith(QLatin1Char('Z')) && endsAt.size() == 20, qPrintable(endsAt));
    QCOMPARE(QDateTime::fromString(endsAt, Qt::ISODate).toSecsSinceEpoch(),
             holding.endsAt->toSecsSinceEpoch());

    // Clearing twice: the second changes nothing and is still answered.
    replies = m_phone->exchange({{"type", "holdingScreen"}, {"kind", "off"}});
    QCOMPARE(typesOf(replies), (QStringList{"streamState", "streamState"}));
    QCOMPARE(replies.last().value("holding"), QJsonValue(QJsonValue::Null));
    // "none" is accepted like "off". The screen is already gone, so nothing is broadcast and only
    // the sender's reply comes, one message instead of two.
    replies = m_phone->exchange({{"type", "holdingScreen"}, {"kind", "none"}});
    QCOMPARE(typesOf(replies), QStringList{"streamState"});
    QVERIFY(!overlays.holdingScreen());

    // The arbiter's own changes reach the phone too.
    const qsizetype before = m_phone->messages.size();
    // "startRecording" is the request still waiting. Cancelling it on the computer must reach the
    // phone as a single push with an empty list.
    center.cancel(center.pending().first().id);
    QTRY_COMPARE(m_phone->messages.size(), before + 1);
    QCOMPARE(m_phone->messages.last().value("pending").toArray(), QJsonArray());
}

void TestRemoteCommands::streamStateOnlyForApprovedPhones()
{
    StreamControlCenter center;
    m_server->setStreamControlCenter(&center);
    // The approval is withdrawn while the phone is connected. The connection stays open and the
    // phone is told "denied", so everything below is sent over a socket that was approved once.
    m_store->forget(kPhone);
    QTRY_COMPARE(m_phone->last("pairing").value("status").toString(), QStringLiteral("denied"));

    // Sends a command and returns whatever has come in since, as soon as there is something. After
    // 5 seconds of silence it returns an empty list, which the checks on size and type then turn
    // into a failure.
    const auto refusedNext = [&](const QJsonObject &command) {
        const qsizetype from = m_phone->messages.size();
        m_phone->send(command);
        if (!QTest::qWaitFor([&] { return m_phone->messages.size() > from; }, 5000))
            return QList<QJsonObject>();
        return m_phone->messages.mid(from);
    };
    QList<QJsonObject> replies = refusedNext({{"type", "getStreamState"}});
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first().value("code").toString(), QStringLiteral("remote.notApproved"));

    replies = refusedNext({{"type", "streamControl"}, {"action", "goLive"}});
    QCOMPARE(typesOf(replies), QStringList{"error"});
    // The refusal is not enough by itself: the action must not have been queued either.
    QVERIFY(center.pending().isEmpty());

    // A change of the stream state is not broadcast to the phone: the next answer it gets is
    // the refusal of its next message.
    center.request({StreamAction::goLive}, {StreamControlSource::Kind::cue, QStringLiteral("Hymn")},
                   true);
    // Together with the request above this makes two changes that an approved phone would be told
    // about. Messages arrive in the order they were sent, so a broadcast would come before the
    // refusal below and break the comparison with a single "error".
    engine()->overlays().setHoldingScreen(HoldingScreen{});
    replies = refusedNext({{"type", "holdingScreen"}, {"kind", "off"}});
    QCOMPARE(typesOf(replies), QStringList{"error"});
    // An approved phone's "off" gets through even a full queue, but from this phone it has no
    // effect.
    QVERIFY(engine()->overlays().holdingScreen());
}

// Supplies main() with the application object that drawing text into images and the network event
// loop need. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestRemoteCommands)

#include "tst_remotecommands.moc"
