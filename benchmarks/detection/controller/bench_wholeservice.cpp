// A whole synthetic service played into detection through a PulseAudio pipe source, heard by the
// built-in recogniser, with the operator's hands off: an organ opening, a welcome, three hymns
// sung by festival's singing mode over a chord (the second with its refrain after every verse
// and a verse skipped), a prayer, a reading announced and read aloud, a sermon naming eight
// references in different spoken forms and one number that names none, gaps between the parts,
// a light reverb and room noise from sox. What is live is compared, every quarter second, with
// the service's own timeline. The audio is made once into the build tree's cache and reused.
// BM_WholeServiceReadingUnderChord plays the same service with the gospel (John 3:16-18) read
// in place of the psalm, its announcement drowned by a chord, so the reading is known from its
// words alone.
// BM_ChoirService is a second service: other hymns, each line sung by
// several copies of festival's singing voice in unison (pitch and timing a little apart, one an
// octave up) over an organ playing the tune, a verse skipped and a refrain sung twice, other
// spoken parts and reading, more reverb and more room noise.
// BM_HallService is the choir case that detection is tuned on: still other hymns, texts and
// singers, the other speaking voice, a larger hall with more hiss.
// BM_ChapelService is held out for good: nothing is traced or tuned on it and only its figures
// are read. Its own hymns (the refrain after each verse, verses skipped), six singers, welcome,
// prayer, reading and a longer sermon naming seven references (a chapter alone among them), a
// reverb between the choir's and the hall's, brown noise; about ten minutes.
// BM_PianoService is the piano case that detection is tuned on: Psalm 100 read responsively (a
// leader, and three voices together), Luke 15:11-24 announced with its range and read, a sermon
// naming verses in other ways and quoting one unnamed, its hymns sung over a piano at 66 beats a
// minute, in a reverberant room; about nine minutes.
//
// Run (about eight minutes for each service, in real time; --benchmark_filter=BM_WholeService/
// plays the first alone):
//   cd build && source ../tests/support/start-services.sh &&
//   QT_QPA_PLATFORM=offscreen benchmarks/detection/controller/bench_detection_controller_wholeservice
// QIV_BENCH_SERVICE_TRACE=1 prints every heard line and move as it happens, keeps the
// detection logs in /tmp/qiv-bench-service-logs and, at the end, prints for each stretch of the
// service what was said or sung against what the song's grammar, the free model beside it and
// the speech search heard over it, with the share of its words each heard in order.
// QIV_BENCH_ROOM=N (1 unless set) plays the service in the N-th room: the same voices, reverb and
// kind of noise, but another stretch of the noise, so that runs in rooms 1 to 5 show how much a
// figure owes to one draw of the room's hiss. Each room's audio is the same on every machine.
// QIV_BENCH_SERVICE_REPEAT=N plays the service N times back to back into one listening
// controller (ten make an hour), the operator putting the first hymn up again as each begins;
// resident memory is printed every minute and the figures of each service apart.

#include "bible/versetextindex.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/scripturecuelookup.h"
#include "detection/lyrics/hymnpack.h"
#include "engine/revozoruvengine.h"
#include "scripture/referencescan.h"
#include "speech/audiosceneclassifier.h"
#include "speech/pocketsphinxtranscriber.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/heardwords.h"
#include "support/pulseaudioserver.h"
#include "support/residentmemory.h"
#include "support/synthspeech.h"
#include "testbibles.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAudioDevice>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMediaDevices>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

constexpr int kRate = 48000;
const QString kVoice = QStringLiteral("voice_cmu_us_slt_arctic_hts");

// One stretch of the service's timeline, in seconds from its start.
struct Event
{
    QString kind; // "organ", "speech", "sung", "read", "named", "number"
    double start = 0;
    double end = 0;
    int hymn = -1;  // sung: which of the three hymns
    int slide = -1; // sung: the slide (section) holding the line
    bool firstLine = false;
    QString reference; // named/read: "Book c:v"
    QString book;      // named/read/speech: a book the words say
    QString text;
};

struct Service
{
    QByteArray pcm; // s16le stereo at kRate
    QList<Event> events;
    double seconds() const { return double(pcm.size()) / (kRate * 4); }
};

// The three hymns as sung: sections in singing order.
struct Hymn
{
    QString title;
    QList<int> order;
};

const QList<Hymn> &firstHymns()
{
    static const QList<Hymn> list = {
            {QStringLiteral("Amazing Grace"), {0, 1}},
            // Refrain after every verse, verse 3 skipped.
            {QStringLiteral("It Is Well with My Soul"), {0, 1, 2, 1, 4, 1}},
            {QStringLiteral("Be Thou My Vision"), {0, 1}},
    };
    return list;
}

const QList<Hymn> &choirHymns()
{
    static const QList<Hymn> list = {
            {QStringLiteral("Holy, Holy, Holy"), {0, 1}},
            // Verse 2 skipped, the refrain sung twice at the end.
            {QStringLiteral("Blessed Assurance"), {0, 1, 3, 1, 1}},
            {QStringLiteral("Abide with Me"), {0, 1}},
    };
    return list;
}

// The tuning service's hymns: none of the other two services'.
const QList<Hymn> &hallHymns()
{
    static const QList<Hymn> list = {
            {QStringLiteral("O Worship the King"), {0, 1}},
            // Verse 2 skipped, the refrain after each verse.
            {QStringLiteral("To God Be the Glory"), {0, 1, 3, 1}},
            {QStringLiteral("Jesus Shall Reign"), {0, 1}},
    };
    return list;
}

// The held-out chapel's hymns: none of the other services'.
const QList<Hymn> &chapelHymns()
{
    static const QList<Hymn> list = {
            {QStringLiteral("Crown Him with Many Crowns"), {0, 1, 2}},
            // The refrain after each verse, verse 3 skipped.
            {QStringLiteral("Count Your Blessings"), {0, 1, 2, 1}},
            // Verse 2 skipped.
            {QStringLiteral("Come, Thou Fount of Every Blessing"), {0, 2}},
    };
    return list;
}

struct Spoken
{
    QString text;
    QString reference; // what it names, empty for none
    QString book;      // a book the sentence says, for the "book not heard" check
    bool number = false; // a number that is not a reference
    bool quoted = false;  // words of `reference` said without naming it
};

const QList<Spoken> &welcome()
{
    static const QList<Spoken> list = {
            {"Good morning and welcome, it is so good to be together in the house of the Lord "
             "this morning.", {}, {}},
            {"If you are visiting with us for the first time, we are glad you are here, please "
             "stay for coffee after the service.", {}, {}},
            {"Let us stand and sing together.", {}, {}},
    };
    return list;
}

const QList<Spoken> &prayer()
{
    static const QList<Spoken> list = {
            {"Let us pray. Heavenly Father, we thank you for this day and for every blessing "
             "you have given us.", {}, {}},
            {"Be with those who are sick and those who mourn, and open our hearts to your word. "
             "Amen.", {}, {}},
    };
    return list;
}

// The reading: announced, then the verses read one by one (King James Version).
struct Reading
{
    QString announced;
    QString book; // the first verse read is book chapter:first
    int chapter = 0;
    int first = 0;
    QStringList verses;
    bool underChord = false; // the announcement drowned by a chord: known from its words alone
    bool responsive = false; // every second verse said by three voices together
    bool chapterAnnounced = false; // the announcement names the chapter alone
};

const Reading &psalmReading()
{
    static const Reading reading{
            QStringLiteral("Our reading this morning is from Psalm twenty three, verses one to "
                           "four."),
            QStringLiteral("Psalms"),
            23,
            1,
            {"The Lord is my shepherd; I shall not want.",
             "He maketh me to lie down in green pastures: he leadeth me beside the still waters.",
             "He restoreth my soul: he leadeth me in the paths of righteousness for his name's "
             "sake.",
             "Yea, though I walk through the valley of the shadow of death, I will fear no evil: "
             "for thou art with me; thy rod and thy staff they comfort me."},
            false};
    return reading;
}

const Reading &gospelUnderChord()
{
    static const Reading reading{
            QStringLiteral("Our reading is from John chapter three, verses sixteen to eighteen."),
            QStringLiteral("John"),
            3,
            16,
            {"For God so loved the world, that he gave his only begotten Son, that whosoever "
             "believeth in him should not perish, but have everlasting life.",
             "For God sent not his Son into the world to condemn the world; but that the world "
             "through him might be saved.",
             "He that believeth on him is not condemned: but he that believeth not is condemned "
             "already, because he hath not believed in the name of the only begotten Son of God."},
            true};
    return reading;
}

const QList<Spoken> &sermon()
{
    static const QList<Spoken> list = {
            {"Please turn with me to John chapter three verse sixteen.", "John 3:16", "John"},
            {"God so loved the world that he gave us his only son, and that changes everything.",
             {}, {}},
            {"Romans eight twenty eight reminds us that all things work together for good.",
             "Romans 8:28", "Romans"},
            {"Twenty five years ago this church had only twelve members.", {}, {}, true},
            {"In Philippians four thirteen Paul says he can do all things through Christ.",
             "Philippians 4:13", "Philippians"},
            {"Look with me at Isaiah forty, verse thirty one.", "Isaiah 40:31", "Isaiah"},
            {"They that wait upon the Lord shall renew their strength.", {}, {}},
            {"First Corinthians thirteen, verse four, tells us that love is patient and kind.",
             "1 Corinthians 13:4", "1 Corinthians"},
            {"Hebrews chapter eleven and verse one speaks of faith.", "Hebrews 11:1", "Hebrews"},
            {"Jesus said in Matthew five nine, blessed are the peacemakers.", "Matthew 5:9",
             "Matthew"},
            {"And the prophet wrote in Jeremiah twenty nine, eleven, that God knows the plans he "
             "has for us.",
             "Jeremiah 29:11", "Jeremiah"},
            {"Some of you are tired this morning, and that is all right.", {}, {}},
            {"Let us stand for our closing hymn.", {}, {}},
    };
    return list;
}

const QList<Spoken> &choirWelcome()
{
    static const QList<Spoken> list = {
            {"Welcome, friends, on this bright Sunday morning.", {}, {}},
            {"The children will go out to their classes after the first hymn.", {}, {}},
            {"Please rise as we sing our opening hymn.", {}, {}},
    };
    return list;
}

const QList<Spoken> &choirPrayer()
{
    static const QList<Spoken> list = {
            {"Let us bow our heads. Lord, we come to you with thankful hearts.", {}, {}},
            {"Guide our leaders, comfort the lonely, and teach us to love one another. In "
             "Jesus name, amen.",
             {}, {}},
    };
    return list;
}

const Reading &beatitudesReading()
{
    static const Reading reading{
            QStringLiteral("Our reading this morning is from Matthew chapter five, verses three "
                           "to six."),
            QStringLiteral("Matthew"),
            5,
            3,
            {"Blessed are the poor in spirit: for theirs is the kingdom of heaven.",
             "Blessed are they that mourn: for they shall be comforted.",
             "Blessed are the meek: for they shall inherit the earth.",
             "Blessed are they which do hunger and thirst after righteousness: for they shall "
             "be filled."},
            false};
    return reading;
}

const QList<Spoken> &choirSermon()
{
    static const QList<Spoken> list = {
            {"Please turn in your Bibles to Micah chapter six verse eight.", "Micah 6:8",
             "Micah"},
            {"He has shown you what is good, and what the Lord requires of you.", {}, {}},
            {"Proverbs three five tells us to trust in the Lord with all our heart.",
             "Proverbs 3:5", "Proverbs"},
            {"Nineteen people joined the choir this year.", {}, {}, true},
            {"In Galatians five twenty two we read of the fruit of the Spirit.", "Galatians 5:22",
             "Galatians"},
            {"Second Timothy one, verse seven, says that God has not given us a spirit of fear.",
             "2 Timothy 1:7", "2 Timothy"},
            {"Look with me at Joshua chapter one and verse nine.", "Joshua 1:9", "Joshua"},
            {"Be strong and of a good courage, do not be afraid.", {}, {}},
            {"Psalm forty six verse one calls God our refuge and strength.", "Psalms 46:1",
             "Psalms"},
            {"Let us stand and sing our last hymn together.", {}, {}},
    };
    return list;
}

const QList<Spoken> &hallWelcome()
{
    static const QList<Spoken> list = {
            {"Good evening everyone, and a warm welcome to our harvest festival.", {}, {}},
            {"The collection tonight goes to the food bank on the high street.", {}, {}},
            {"Our choir will lead us in the first hymn, please stand.", {}, {}},
    };
    return list;
}

const QList<Spoken> &hallPrayer()
{
    static const QList<Spoken> list = {
            {"Gracious God, we thank you for the harvest and for the hands that gathered it.",
             {},
             {}},
            {"Give bread to the hungry and hunger for you to those who have bread. Amen.", {}, {}},
    };
    return list;
}

const Reading &harvestReading()
{
    static const Reading reading{
            QStringLiteral("Our reading tonight is from Psalm sixty five, verses nine to eleven."),
            QStringLiteral("Psalms"),
            65,
            9,
            {"Thou visitest the earth, and waterest it: thou greatly enrichest it with the river "
             "of God, which is full of water.",
             "Thou waterest the ridges thereof abundantly: thou settlest the furrows thereof.",
             "Thou crownest the year with thy goodness; and thy paths drop fatness."},
            false};
    return reading;
}

const QList<Spoken> &hallSermon()
{
    static const QList<Spoken> list = {
            {"Turn with me to Genesis chapter eight verse twenty two.", "Genesis 8:22", "Genesis"},
            {"While the earth remaineth, seedtime and harvest shall not cease.", {}, {}},
            {"In Second Corinthians nine, verse six, Paul speaks of sowing generously.",
             "2 Corinthians 9:6", "2 Corinthians"},
            {"Forty families brought bread and fruit to the hall this week.", {}, {}, true},
            {"Let us stand and sing our closing hymn.", {}, {}},
    };
    return list;
}

const QList<Spoken> &chapelWelcome()
{
    static const QList<Spoken> list = {
            {"Good morning, and a very warm welcome to the chapel on this first Sunday of the "
             "month.",
             {}, {}},
            {"The prayer meeting on Wednesday evening will be in the vestry, as the heating in "
             "the hall is being mended.",
             {}, {}},
            {"A special welcome to the Morgan family, who are with us for the baptism of their "
             "daughter.",
             {}, {}},
            {"Our stewards have hymn books at the door if you need one.", {}, {}},
            {"Tea and coffee will be served in the schoolroom after the service.", {}, {}},
            {"Let us stand and worship the Lord together.", {}, {}},
    };
    return list;
}

const QList<Spoken> &chapelPrayer()
{
    static const QList<Spoken> list = {
            {"Let us come to the Lord in prayer.", {}, {}},
            {"Almighty God, we gather in your presence as your children, and we lift our hearts "
             "to you.",
             {}, {}},
            {"We remember before you the families of our village, the farmers in the fields and "
             "the nurses at the hospital.",
             {}, {}},
            {"Thank you for the rain and for the sun, for food on our tables and for friends "
             "around us.",
             {}, {}},
            {"We pray for all who are lonely this winter, and for those who have lost someone "
             "they love.",
             {}, {}},
            {"Give wisdom to those who lead our nation, and peace to the places torn by war.",
             {}, {}},
            {"Forgive us where we have failed you, and fill us afresh with your Spirit. Through "
             "Jesus Christ our Lord, amen.",
             {}, {}},
    };
    return list;
}

const Reading &lamentationsReading()
{
    static const Reading reading{
            QStringLiteral("Our reading this morning is taken from the book of Lamentations, "
                           "chapter three, verses twenty two to twenty six."),
            QStringLiteral("Lamentations"),
            3,
            22,
            {"It is of the Lord's mercies that we are not consumed, because his compassions fail "
             "not.",
             "They are new every morning: great is thy faithfulness.",
             "The Lord is my portion, saith my soul; therefore will I hope in him.",
             "The Lord is good unto them that wait for him, to the soul that seeketh him.",
             "It is good that a man should both hope and quietly wait for the salvation of the "
             "Lord."},
            false};
    return reading;
}

// A chapter named alone ("Psalm one hundred and twenty one") has no verse in its reference.
const QList<Spoken> &chapelSermon()
{
    static const QList<Spoken> list = {
            {"Turn with me, if you would, to First John one nine.", "1 John 1:9", "1 John"},
            {"If we confess our sins, he is faithful and just to forgive us our sins.", {}, {}},
            {"Now that is a promise, and I want us to hold on to it this morning.", {}, {}},
            {"Let me say that again, because some of us need to hear it more than once.", {}, {}},
            {"Many of us carry things we were never meant to carry.", {}, {}},
            {"Old hurts, old regrets, words we wish we had never said.", {}, {}},
            {"Jesus tells us in Luke fifteen, verse seven, of the joy in heaven over one sinner "
             "who repents.",
             "Luke 15:7", "Luke"},
            {"Heaven does not shrug its shoulders when somebody comes home.", {}, {}},
            {"The father in that story runs down the road to meet his son.", {}, {}},
            {"And when Paul shows us how forgiven people live together, he writes in Colossians "
             "three, verses twelve to fourteen.",
             "Colossians 3:12", "Colossians"},
            {"Put on kindness, he says, and humility, and patience, and above all, love.", {}, {}},
            {"Those are not feelings we wait for, they are clothes we choose to put on each "
             "morning.",
             {}, {}},
            {"Forty two years ago this chapel opened its doors with just eleven people in a "
             "borrowed room.",
             {}, {}, true},
            {"Some of them are with us still, and they will tell you that God has been faithful "
             "in every season.",
             {}, {}},
            {"They prayed through hard winters and lean years, and the Lord carried them.", {},
             {}},
            {"In Psalm one hundred and twenty one the psalmist says, I will lift up mine eyes "
             "unto the hills.",
             "Psalms 121", "Psalms"},
            {"My help cometh from the Lord, which made heaven and earth.", {}, {}},
            {"The hills did not help the pilgrim, the maker of the hills did.", {}, {}},
            {"Faithfulness is not a feeling, it is a choice we make day after day.", {}, {}},
            {"Ephesians two eight tells us that by grace we are saved through faith.",
             "Ephesians 2:8", "Ephesians"},
            {"It is the gift of God, and none of us can earn it.", {}, {}},
            {"You cannot buy it, you can only receive it with open hands.", {}, {}},
            {"Perhaps you are facing a decision this week and you do not know which way to "
             "turn.",
             {}, {}},
            {"The book of James, chapter one, at verse five, tells us that if any of us lack "
             "wisdom, we should ask of God.",
             "James 1:5", "James"},
            {"He gives to all liberally, and he does not scold us for asking.", {}, {}},
            {"So bring him the decision, and bring him the worry behind it.", {}, {}},
            {"In Ruth chapter one, verse sixteen, Ruth tells Naomi, whither thou goest, I will "
             "go.",
             "Ruth 1:16", "Ruth"},
            {"That is what faithfulness looks like, staying when it would be easier to leave.",
             {}, {}},
            {"Ruth did not know what waited for her in a strange land, but she knew whom she was "
             "following.",
             {}, "Ruth"},
            {"So this week, write down the name of someone you need to forgive, and pray for "
             "them every morning.",
             {}, {}},
            {"And may the God who has been faithful to us be faithful through you.", {}, {}},
            {"Please stand, as we sing our closing hymn.", {}, {}},
    };
    return list;
}

// One service: what is sung, said and read, and how.
struct Plan
{
    QString name; // the cache file's prefix
    QList<Hymn> hymns;
    QList<Spoken> welcome, prayer, sermon;
    Reading reading;
    bool choir = false; // many voices over an organ playing the tune, a bigger, noisier room
    // Another room for the choir: its own singers, speaking voice, reverb and noise.
    QList<test::ChoirSinger> singers{};
    QString voice = kVoice;
    QStringList reverb{}; // sox effect arguments
    QStringList noise{};
    int pianoBpm = 0; // sung by one voice over a piano at this tempo
    Reading psalm{};  // read after the welcome, when it has verses
};

const Plan &firstService()
{
    static const Plan plan{QStringLiteral("wholeservice"), firstHymns(), welcome(), prayer(),
                           sermon(), psalmReading(), false};
    return plan;
}

const Plan &readingUnderChordService()
{
    static const Plan plan{QStringLiteral("wholeservice"), firstHymns(), welcome(), prayer(),
                           sermon(), gospelUnderChord(), false};
    return plan;
}

const Plan &choirService()
{
    static const Plan plan{QStringLiteral("choirservice"), choirHymns(), choirWelcome(),
                           choirPrayer(), choirSermon(), beatitudesReading(), true};
    return plan;
}

// What detection is tuned on for a choir: five other singers (one an octave down), the other
// speaking voice, a still larger hall with more hiss and no rumble.
const Plan &hallService()
{
    static const Plan plan{QStringLiteral("hallservice"),
                           hallHymns(),
                           hallWelcome(),
                           hallPrayer(),
                           hallSermon(),
                           harvestReading(),
                           true,
                           {{0, 0.0, 0.4},
                            {+22, 0.06, 0.35},
                            {-25, 0.11, 0.3},
                            {-1200, 0.04, 0.25},
                            {+9, 0.14, 0.2}},
                           QStringLiteral("voice_kal_diphone"),
                           {"reverb", "85", "50", "100", "100", "20"},
                           {"pinknoise", "vol", "0.06"}};
    return plan;
}

// Held out: nothing is traced or tuned on it. Six singers (an octave up and one down), the
// reverb between the choir's and the hall's, brown noise.
const Plan &chapelService()
{
    static const Plan plan{QStringLiteral("chapelservice"),
                           chapelHymns(),
                           chapelWelcome(),
                           chapelPrayer(),
                           chapelSermon(),
                           lamentationsReading(),
                           true,
                           {{0, 0.0, 0.35},
                            {-12, 0.05, 0.3},
                            {+17, 0.08, 0.28},
                            {-30, 0.12, 0.2},
                            {1200, 0.07, 0.15},
                            {-1200, 0.1, 0.17}},
                           kVoice,
                           {"reverb", "78", "60", "95", "100", "12"},
                           {"brownnoise", "vol", "0.023"}};
    return plan;
}

// The second held-out service: a psalm read responsively, a long gospel reading announced
// with its range, a sermon naming verses in other ways and quoting one unnamed, three hymns
// sung over a piano at 66 beats a minute in a reverberant room.
const QList<Hymn> &pianoHymns()
{
    static const QList<Hymn> list = {
            {QStringLiteral("Immortal, Invisible, God Only Wise"), {0, 1}},
            // Verse 3 skipped.
            {QStringLiteral("When I Survey the Wondrous Cross"), {0, 1, 3}},
            {QStringLiteral("O God, Our Help in Ages Past"), {0, 1}},
    };
    return list;
}

const QList<Spoken> &pianoWelcome()
{
    static const QList<Spoken> list = {
            {"Good morning, church, and welcome to all of you joining us today.", {}, {}},
            {"The youth group will meet in the upper room straight after the service.", {}, {}},
    };
    return list;
}

const QList<Spoken> &pianoPrayer()
{
    static const QList<Spoken> list = {
            {"Let us pray. Father, we come to you as we are, tired and hopeful and in need of "
             "you.",
             {}, {}},
            {"Meet us in this hour and speak to us, through Jesus Christ our Lord. Amen.", {}, {}},
    };
    return list;
}

const Reading &psalmHundred()
{
    static const Reading reading{
            QStringLiteral("Let us stand and read responsively from Psalm one hundred."),
            QStringLiteral("Psalms"),
            100,
            1,
            {"Make a joyful noise unto the Lord, all ye lands.",
             "Serve the Lord with gladness: come before his presence with singing.",
             "Know ye that the Lord he is God: it is he that hath made us, and not we ourselves; "
             "we are his people, and the sheep of his pasture.",
             "Enter into his gates with thanksgiving, and into his courts with praise: be "
             "thankful unto him, and bless his name.",
             "For the Lord is good; his mercy is everlasting; and his truth endureth to all "
             "generations."},
            false,
            true,
            true};
    return reading;
}

const Reading &prodigalReading()
{
    static const Reading reading{
            QStringLiteral("Our gospel reading is from Luke fifteen, eleven through twenty four."),
            QStringLiteral("Luke"),
            15,
            11,
            {"And he said, A certain man had two sons:",
             "And the younger of them said to his father, Father, give me the portion of goods "
             "that falleth to me. And he divided unto them his living.",
             "And not many days after the younger son gathered all together, and took his "
             "journey into a far country, and there wasted his substance with riotous living.",
             "And when he had spent all, there arose a mighty famine in that land; and he began "
             "to be in want.",
             "And he went and joined himself to a citizen of that country; and he sent him into "
             "his fields to feed swine.",
             "And he would fain have filled his belly with the husks that the swine did eat: and "
             "no man gave unto him.",
             "And when he came to himself, he said, How many hired servants of my father's have "
             "bread enough and to spare, and I perish with hunger!",
             "I will arise and go to my father, and will say unto him, Father, I have sinned "
             "against heaven, and before thee,",
             "And am no more worthy to be called thy son: make me as one of thy hired servants.",
             "And he arose, and came to his father. But when he was yet a great way off, his "
             "father saw him, and had compassion, and ran, and fell on his neck, and kissed him.",
             "And the son said unto him, Father, I have sinned against heaven, and in thy sight, "
             "and am no more worthy to be called thy son.",
             "But the father said to his servants, Bring forth the best robe, and put it on him; "
             "and put a ring on his hand, and shoes on his feet:",
             "And bring hither the fatted calf, and kill it; and let us eat, and be merry:",
             "For this my son was dead, and is alive again; he was lost, and is found. And they "
             "began to be merry."},
            false};
    return reading;
}

const QList<Spoken> &pianoSermon()
{
    static const QList<Spoken> list = {
            {"This is a story about a father who would not stop watching the road.", {}, {}},
            {"Look again at verse twenty.", "Luke 15:20", {}},
            {"While the son was still far off, the father saw him and ran.", {}, {}},
            {"Paul puts it another way in the second chapter of Ephesians.", "Ephesians 2",
             "Ephesians"},
            {"We were dead in our sins, and God made us alive together with Christ.", {}, {}},
            {"Romans five and eight says, But God commendeth his love toward us, in that, while "
             "we were yet sinners, Christ died for us.",
             "Romans 5:8", "Romans"},
            {"A friend of mine lost her sight as a baby, and she sees grace more clearly than "
             "any of us.",
             {}, {}},
            {"Three thousand people came home to God on one day in Jerusalem.", {}, {}, true},
            {"First John one nine promises that if we confess our sins, he is faithful and "
             "just to forgive us.",
             "1 John 1:9", "1 John"},
            {"Psalm one hundred and three, verse twelve, says that as far as the east is from "
             "the west, so far hath he removed our transgressions from us.",
             "Psalms 103:12", "Psalms"},
            {"And the prophet saw the cost of it long before.", {}, {}},
            {"He was wounded for our transgressions.", "Isaiah 53:5", {}, false, true},
            {"That is the welcome waiting for every one of us, through Jesus Christ our Lord.",
             {}, {}},
            {"Let us stand and sing.", {}, {}},
    };
    return list;
}

const Plan &pianoService()
{
    static const Plan plan{QStringLiteral("pianoservice"),
                           pianoHymns(),
                           pianoWelcome(),
                           pianoPrayer(),
                           pianoSermon(),
                           prodigalReading(),
                           false,
                           {},
                           QStringLiteral("voice_kal_diphone"),
                           {"reverb", "92", "35", "100", "100", "30"},
                           {"pinknoise", "vol", "0.025"},
                           66,
                           psalmHundred()};
    return plan;
}

QByteArray stereo(const QByteArray &mono)
{
    QByteArray out;
    out.resize(mono.size() * 2);
    const auto *in = reinterpret_cast<const qint16 *>(mono.constData());
    auto *o = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype i = 0; i < mono.size() / 2; ++i)
        o[2 * i] = o[2 * i + 1] = in[i];
    return out;
}

QByteArray silence(double seconds)
{
    return QByteArray(qsizetype(seconds * kRate) * 2, '\0');
}

// The seconds of mono s16le up to its last sample louder than a whisper.
double voicedSeconds(const QByteArray &mono)
{
    const auto *s = reinterpret_cast<const qint16 *>(mono.constData());
    for (qsizetype i = mono.size() / 2 - 1; i >= 0; --i)
        if (std::abs(s[i]) > 300)
            return double(i + 1) / kRate;
    return 0;
}

// Which room the service is played in (QIV_BENCH_ROOM, from 1).
int roomNumber()
{
    return std::max(1, qEnvironmentVariableIntValue("QIV_BENCH_ROOM"));
}

// sox's own random numbers (-R): its noise and dither are the same on every run and machine.
bool runSox(const QStringList &arguments, QString *error)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), QStringList{QStringLiteral("-R")} + arguments);
    if (!sox.waitForFinished(300000) || sox.exitStatus() != QProcess::NormalExit
        || sox.exitCode() != 0) {
        *error = QStringLiteral("sox %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                  QString::fromLocal8Bit(sox.readAllStandardError()));
        return false;
    }
    return true;
}

// A loud G major chord over mono s16le from byte `from` to `to`, the words there at a fifth of
// their level under it.
void addChord(QByteArray &mono, qsizetype from, qsizetype to)
{
    auto *samples = reinterpret_cast<qint16 *>(mono.data());
    for (qsizetype i = from / 2; i < to / 2; ++i) {
        const double t = double(i) / kRate;
        double chord = 0;
        for (const double hz : {196.0, 246.94, 293.66, 392.0})
            chord += 6000 * std::sin(2 * M_PI * hz * t);
        samples[i] = qint16(std::clamp(0.2 * samples[i] + chord, -32768.0, 32767.0));
    }
}

QStringList rawMono()
{
    return {"-t", "raw", "-r", QString::number(kRate), "-e", "signed", "-b", "16", "-c", "1"};
}

// Mono s16le through sox's `effects`; empty on failure.
QByteArray throughSox(const QByteArray &mono, const QStringList &effects)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), QStringList{"-R"} + rawMono() + QStringList{"-"} + rawMono()
                                             + QStringList{"-"} + effects);
    if (!sox.waitForStarted(10000))
        return {};
    sox.write(mono);
    sox.closeWriteChannel();
    if (!sox.waitForFinished(60000) || sox.exitStatus() != QProcess::NormalExit
        || sox.exitCode() != 0)
        return {};
    return sox.readAllStandardOutput();
}

QString singable(QString line)
{
    return line.remove(QRegularExpression(QStringLiteral("[^A-Za-z' ]"))).simplified();
}

// Builds the service's audio and timeline from the hymns, or empty with *error.
Service makeService(const QList<LibraryEntry> &pack, const Plan &plan, const QString &work,
                    QString *error)
{
    const Reading &reading = plan.reading;
    Service service;
    QByteArray mono;
    const auto at = [&mono] { return double(mono.size()) / (kRate * 2); };
    const auto gap = [&](double seconds) { mono += silence(seconds); };
    const auto say = [&](const QList<Spoken> &sentences) -> bool {
        for (const Spoken &s : sentences) {
            const QByteArray pcm = test::festivalSpeech(s.text, kRate, plan.voice, 0.0);
            if (pcm.isEmpty())
                return false;
            Event e;
            e.kind = s.reference.isEmpty() ? (s.number ? QStringLiteral("number")
                                                       : QStringLiteral("speech"))
                     : s.quoted ? QStringLiteral("quoted")
                                : QStringLiteral("named");
            e.start = at();
            e.end = e.start + voicedSeconds(pcm);
            e.reference = s.reference;
            e.book = s.book;
            e.text = s.text;
            service.events.append(e);
            mono += pcm;
            gap(0.9);
        }
        return true;
    };
    const auto sing = [&](int h) -> bool {
        const Hymn &hymn = plan.hymns.at(h);
        const auto song = std::find_if(pack.begin(), pack.end(), [&hymn](const LibraryEntry &e) {
            return e.title == hymn.title;
        });
        if (song == pack.end())
            return false;
        bool first = true;
        for (const int section : hymn.order) {
            for (const QString &line : song->sections.at(section).lines) {
                QByteArray pcm = plan.pianoBpm > 0
                                         ? test::festivalSingingOverPiano(singable(line), kRate,
                                                                          plan.pianoBpm)
                                 : !plan.singers.isEmpty()
                                         ? test::festivalChoir(singable(line), kRate, plan.singers)
                                 : plan.choir
                                         ? test::festivalChoir(singable(line), kRate)
                                         : test::festivalSinging({singable(line)}, kRate, 0.12);
                if (pcm.isEmpty())
                    return false;
                pcm.chop(qsizetype(0.8 * kRate) * 2); // of the second of silence it ends with
                Event e;
                e.kind = QStringLiteral("sung");
                e.start = at();
                e.end = e.start + voicedSeconds(pcm);
                e.hymn = h;
                e.slide = section;
                e.firstLine = first;
                e.text = line;
                first = false;
                service.events.append(e);
                mono += pcm;
            }
        }
        return true;
    };

    // Three voices saying a line together: the service's voice, the other voice slowed or hurried
    // to its length, and the first a minor third down; a little apart in time.
    const auto together = [&](const QString &text) -> QByteArray {
        const QString other = plan.voice == kVoice ? QStringLiteral("voice_kal_diphone") : kVoice;
        QByteArray lead = test::festivalSpeech(text, kRate, plan.voice, 0.0);
        const QByteArray second = test::festivalSpeech(text, kRate, other, 0.0);
        if (lead.isEmpty() || second.isEmpty())
            return {};
        const double leadSeconds = voicedSeconds(lead), secondSeconds = voicedSeconds(second);
        const QByteArray matched = throughSox(
                second, {"tempo", "-s", QString::number(secondSeconds / leadSeconds, 'f', 4)});
        const QByteArray lower = throughSox(lead, {"pitch", "-300"});
        if (matched.isEmpty() || lower.isEmpty())
            return {};
        const auto *a = reinterpret_cast<const qint16 *>(lead.constData());
        const auto *b = reinterpret_cast<const qint16 *>(matched.constData());
        const auto *c = reinterpret_cast<const qint16 *>(lower.constData());
        const qsizetype count = lead.size() / 2 + qsizetype(0.2 * kRate);
        QByteArray out(count * 2, '\0');
        auto *o = reinterpret_cast<qint16 *>(out.data());
        const qsizetype lateB = qsizetype(0.06 * kRate), lateC = qsizetype(0.11 * kRate);
        for (qsizetype i = 0; i < count; ++i) {
            double v = i < lead.size() / 2 ? 0.45 * a[i] : 0;
            if (i >= lateB && i - lateB < matched.size() / 2)
                v += 0.4 * b[i - lateB];
            if (i >= lateC && i - lateC < lower.size() / 2)
                v += 0.35 * c[i - lateC];
            o[i] = qint16(std::clamp(v, -32767.0, 32767.0));
        }
        return out;
    };
    // The reading: announced, then its verses one by one.
    const auto readAloud = [&](const Reading &r) -> bool {
        bool ok = true;
        const QString first = r.chapterAnnounced
                                      ? QStringLiteral("%1 %2").arg(r.book).arg(r.chapter)
                                      : QStringLiteral("%1 %2:%3")
                                                .arg(r.book)
                                                .arg(r.chapter)
                                                .arg(r.first);
        // The room is asked to sit first, so the reading does not begin straight off the hymn.
        if (r.underChord)
            ok = say({{QStringLiteral("Please be seated."), {}, {}}});
        const qsizetype announcedFrom = mono.size();
        // Under the chord nobody hears the announcement: it names nothing to wait for.
        ok = ok && say({{r.announced, r.underChord ? QString() : first,
                         r.underChord ? QString() : r.book}});
        if (ok && r.underChord)
            addChord(mono, announcedFrom, mono.size());
        for (int v = 0; ok && v < r.verses.size(); ++v) {
            const QByteArray pcm = r.responsive && v % 2 == 1
                                           ? together(r.verses.at(v))
                                           : test::festivalSpeech(r.verses.at(v), kRate,
                                                                  plan.voice, 0.0);
            ok = !pcm.isEmpty();
            Event e;
            e.kind = QStringLiteral("read");
            e.start = at();
            e.end = e.start + voicedSeconds(pcm);
            e.reference = QStringLiteral("%1 %2:%3")
                                  .arg(r.book)
                                  .arg(r.chapter)
                                  .arg(r.first + v);
            e.book = r.underChord ? r.book : QString();
            e.text = r.verses.at(v);
            service.events.append(e);
            mono += pcm;
            gap(0.8);
        }
        return ok;
    };

    // An organ opening: a G major chord that swells in and out.
    const QString organ = work + QStringLiteral("/organ.raw");
    if (!runSox(QStringList{"-n"} + rawMono()
                        + QStringList{organ, "synth", "18", "sine", "196", "sine", "246.94", "sine",
                                      "293.66", "sine", "392", "remix", "1-4", "tremolo", "5",
                                      "20", "fade", "2", "18", "3", "vol", "0.35"},
                error))
        return {};
    {
        QFile file(organ);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        Event e;
        e.kind = QStringLiteral("organ");
        e.start = 0;
        mono += file.readAll();
        e.end = at();
        service.events.append(e);
    }
    gap(2);
    bool ok = say(plan.welcome);
    gap(2);
    if (ok && !plan.psalm.verses.isEmpty()) {
        ok = readAloud(plan.psalm);
        gap(2);
    }
    ok = ok && sing(0);
    gap(3);
    ok = ok && say(plan.prayer);
    gap(2);
    ok = ok && sing(1);
    gap(3);
    ok = ok && readAloud(reading);
    gap(3);
    ok = ok && say(plan.sermon);
    gap(3);
    ok = ok && sing(2);
    gap(4);
    if (!ok) {
        *error = QStringLiteral("festival (text2wave) failed or a hymn is missing from the pack");
        return {};
    }

    // The room: a light reverb and a little pink noise; for the choir a larger hall, louder
    // noise and a low rumble.
    const QString dry = work + QStringLiteral("/dry.raw");
    const QString wet = work + QStringLiteral("/wet.raw");
    const QString noise = work + QStringLiteral("/noise.raw");
    const QString room = work + QStringLiteral("/room.raw");
    {
        QFile file(dry);
        if (!file.open(QIODevice::WriteOnly) || file.write(mono) != mono.size())
            return {};
    }
    const QString length = QString::number(at(), 'f', 3);
    // Each room's noise is its own stretch of sox's repeatable noise.
    const double skip = 41.0 * (roomNumber() - 1);
    const QStringList noiseLength{QString::number(at() + skip, 'f', 3)};
    const QStringList noiseSkip{"trim", QString::number(skip, 'f', 3), length};
    if (!runSox(rawMono() + QStringList{dry} + rawMono() + QStringList{wet}
                        + (!plan.reverb.isEmpty() ? plan.reverb
                                                  : QStringList{"reverb", plan.choir ? "70" : "30",
                                                                plan.choir ? "70" : "50",
                                                                plan.choir ? "90" : "40"})
                        + QStringList{"trim", "0", length},
                error)
        || !runSox(
                QStringList{"-n"} + rawMono() + QStringList{noise, "synth"} + noiseLength
                        + (!plan.noise.isEmpty() ? plan.noise
                           : plan.choir ? QStringList{"pinknoise", "brownnoise", "remix", "1-2",
                                                      "vol", "0.05"}
                                        : QStringList{"pinknoise", "vol", "0.02"})
                        + noiseSkip,
                error)
        || !runSox(QStringList{"-m"} + rawMono() + QStringList{wet} + rawMono()
                           + QStringList{noise, "-t", "raw", "-r", QString::number(kRate), "-e",
                                         "signed", "-b", "16", "-c", "1", room},
                   error))
        return {};
    QFile file(room);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no %1").arg(room);
        return {};
    }
    service.pcm = stereo(file.readAll());
    return service;
}

QJsonObject toJson(const Event &e)
{
    return {{"kind", e.kind},   {"start", e.start},         {"end", e.end},
            {"hymn", e.hymn},   {"slide", e.slide},         {"first", e.firstLine},
            {"reference", e.reference}, {"book", e.book}, {"text", e.text}};
}

Event fromJson(const QJsonObject &o)
{
    Event e;
    e.kind = o.value("kind").toString();
    e.start = o.value("start").toDouble();
    e.end = o.value("end").toDouble();
    e.hymn = o.value("hymn").toInt(-1);
    e.slide = o.value("slide").toInt(-1);
    e.firstLine = o.value("first").toBool();
    e.reference = o.value("reference").toString();
    e.book = o.value("book").toString();
    e.text = o.value("text").toString();
    return e;
}

// What the service is made of, so a change to it makes the audio again.
QByteArray serviceKey(const Plan &plan)
{
    const Reading &reading = plan.reading;
    QByteArray key = "wholeservice 2\nroom " + QByteArray::number(roomNumber()) + '\n';
    if (plan.choir)
        key += "choir 1\n";
    if (!plan.singers.isEmpty()) {
        for (const test::ChoirSinger &singer : plan.singers)
            key += QByteArray::number(singer.cents) + ' ' + QByteArray::number(singer.late) + ' '
                   + QByteArray::number(singer.level) + '\n';
        key += plan.voice.toUtf8() + '\n' + plan.reverb.join(' ').toUtf8() + '\n'
               + plan.noise.join(' ').toUtf8() + '\n';
    }
    if (plan.pianoBpm > 0) {
        key += "piano " + QByteArray::number(plan.pianoBpm) + '\n' + plan.voice.toUtf8() + '\n'
               + plan.reverb.join(' ').toUtf8() + '\n' + plan.noise.join(' ').toUtf8() + '\n'
               + plan.psalm.announced.toUtf8() + plan.psalm.verses.join('\n').toUtf8() + '\n';
    }
    for (const auto *part : {&plan.welcome, &plan.prayer, &plan.sermon})
        for (const Spoken &s : *part)
            key += s.text.toUtf8() + '\n';
    key += reading.announced.toUtf8() + reading.verses.join('\n').toUtf8();
    if (reading.underChord)
        key += "under a chord 3";
    for (const Hymn &h : plan.hymns) {
        key += h.title.toUtf8();
        for (const int section : h.order)
            key += QByteArray::number(section);
    }
    return QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12);
}

// The service from the cache, made there first when it is not.
Service cachedService(const Plan &plan, QString *error)
{
    const QString folder = qEnvironmentVariableIsSet("QIV_BENCH_CACHE")
                                   ? qEnvironmentVariable("QIV_BENCH_CACHE")
                                   : QStringLiteral(QIV_BENCH_CACHE_DIR);
    const QString base
            = folder + QLatin1Char('/') + plan.name + QStringLiteral("-r%1-").arg(roomNumber())
              + QString::fromLatin1(serviceKey(plan));
    QFile audio(base + QStringLiteral(".raw"));
    QFile timeline(base + QStringLiteral(".json"));
    if (audio.open(QIODevice::ReadOnly) && timeline.open(QIODevice::ReadOnly)) {
        Service service;
        service.pcm = audio.readAll();
        for (const QJsonValue &v : QJsonDocument::fromJson(timeline.readAll()).array())
            service.events.append(fromJson(v.toObject()));
        if (!service.pcm.isEmpty() && !service.events.isEmpty())
            return service;
    }
    QTemporaryDir work;
    if (!QDir().mkpath(folder) || !work.isValid()) {
        *error = QStringLiteral("can't make %1").arg(folder);
        return {};
    }
    std::fprintf(stderr, "making the service's audio into %s\n", qPrintable(folder));
    const Service service = makeService(loadHymnPack(), plan, work.path(), error);
    if (service.pcm.isEmpty())
        return {};
    QJsonArray events;
    for (const Event &e : service.events)
        events.append(toJson(e));
    // Runs started together make the same files: each lands whole or not at all.
    QSaveFile audioOut(audio.fileName());
    QSaveFile timelineOut(timeline.fileName());
    if (!audioOut.open(QIODevice::WriteOnly) || audioOut.write(service.pcm) != service.pcm.size()
        || !audioOut.commit() || !timelineOut.open(QIODevice::WriteOnly)
        || timelineOut.write(QJsonDocument(events).toJson()) < 0 || !timelineOut.commit()) {
        *error = QStringLiteral("can't write %1").arg(base);
        return {};
    }
    return service;
}

// Writes the service into a pipe source's FIFO as the clock runs: what has been written is
// what the room has heard.
class Player
{
public:
    Player(const QString &fifo, const QByteArray &pcm, int repeat)
        : m_fifo(fifo.toLocal8Bit()), m_pcm(pcm), m_total(pcm.size() * repeat)
    {
        m_clock.start();
    }
    ~Player()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Writes what is due; false once everything has been written.
    bool pump()
    {
        if (m_fd < 0)
            m_fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        const qsizetype due = std::min<qsizetype>(m_total,
                                                  qsizetype(m_clock.elapsed() * kRate / 1000) * 4);
        while (m_fd >= 0 && m_at < due) {
            const qsizetype from = m_at % m_pcm.size();
            const ssize_t n = ::write(m_fd, m_pcm.constData() + from,
                                      size_t(std::min(due - m_at, m_pcm.size() - from)));
            if (n <= 0)
                break;
            m_at += n;
        }
        return m_at < m_total;
    }
    // Seconds of the service written so far.
    double position() const { return double(m_at) / (kRate * 4); }

private:
    QByteArray m_fifo;
    QByteArray m_pcm;
    qsizetype m_total = 0;
    qsizetype m_at = 0;
    int m_fd = -1;
    QElapsedTimer m_clock;
};

struct Sample
{
    double t = 0;
    int cue = -1;
    int slide = -1;
    qint64 rss = 0;
    AudioScene scene = AudioScene::idle; // what detection takes the room to be doing
};

struct Offer
{
    double t = 0;
    QString reference; // "Book c:v"
};

// A line the recogniser gave, on the audio's clock (the service's, give or take the capture's
// start): "grammar" (the song's), "free" (the language model beside the grammar) or "speech".
struct HeardLine
{
    QString search;
    double start = 0;
    double end = 0;
    QString text;
};

// What each search heard over each stretch of the service (a line counts where its middle
// falls), and for each kind of stretch the share of its words each search heard in order. A
// grammar's words are the song's whatever was sung: words of the right line there are not yet
// hearing, the free model's are.
void printHeardAgainstSaid(const QList<Event> &events, const QList<HeardLine> &heard)
{
    QMap<QString, QMap<QString, std::pair<int, int>>> shares; // kind → search → (heard, said)
    for (const Event &e : events) {
        if (e.kind == QLatin1String("organ"))
            continue;
        std::fprintf(stderr, "  %6.1f-%6.1f %-6s \"%s\"\n", e.start, e.end, qPrintable(e.kind),
                     qPrintable(e.text));
        QMap<QString, QStringList> bySearch;
        for (const HeardLine &h : heard) {
            const double middle = (h.start + h.end) / 2;
            if (middle >= e.start - 0.5 && middle < e.end + 0.5)
                bySearch[h.search] << h.text;
        }
        const QStringList said = test::heardWordsOf(e.text);
        for (const QString &search :
             {QStringLiteral("grammar"), QStringLiteral("free"), QStringLiteral("speech")}) {
            const QStringList lines = bySearch.value(search);
            const int right
                    = test::wordsInOrder(said, test::heardWordsOf(lines.join(QLatin1Char(' '))));
            auto &share = shares[e.kind][search];
            share.first += right;
            share.second += int(said.size());
            if (!lines.isEmpty())
                std::fprintf(stderr, "      %-7s %2d/%2d %s\n", qPrintable(search), right,
                             int(said.size()), qPrintable(lines.join(QStringLiteral(" | "))));
        }
    }
    for (auto kind = shares.cbegin(); kind != shares.cend(); ++kind) {
        QStringList parts;
        for (auto search = kind->cbegin(); search != kind->cend(); ++search)
            parts << QStringLiteral("%1 %2 %")
                             .arg(search.key())
                             .arg(search->second > 0 ? 100.0 * search->first / search->second : 0.0,
                                  0, 'f', 1);
        std::fprintf(stderr, "  words heard in order over %s: %s\n", qPrintable(kind.key()),
                     qPrintable(parts.join(QStringLiteral(", "))));
    }
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString normalised(const QString &text)
{
    return text.toLower().remove(QRegularExpression(QStringLiteral("[^a-z ]"))).simplified();
}

// "Psalms 23:1-4" → "Psalms 23:1"; the start of what a title or reference names.
QString firstVerse(const QString &reference)
{
    static const QRegularExpression start(QStringLiteral("^(.*?\\d+:\\d+)"));
    const QRegularExpressionMatch m = start.match(reference);
    return m.hasMatch() ? m.captured(1) : reference;
}

QString bookOf(const QString &reference)
{
    static const QRegularExpression book(QStringLiteral("^(.*\\S)\\s+\\d+"));
    const QRegularExpressionMatch m = book.match(reference);
    return m.hasMatch() ? m.captured(1) : reference;
}

// Whether a reference named or read as `named` covers `reference`: the same, or a verse of a
// chapter named alone.
bool covers(const QString &named, const QString &reference)
{
    return named == reference
           || (!named.isEmpty() && !named.contains(QLatin1Char(':'))
               && reference.startsWith(named + QLatin1Char(':')));
}

// The verses a scripture cue's slide shows ("Psalms 23:5"), from its numbered verse lines; the
// first verse its title names for a slide without them.
QStringList versesOnSlide(const Cue &cue, int slide)
{
    const std::optional<scripturelookup::SlideVerse> last
            = scripturelookup::lastVerseOnSlide(cue, slide);
    if (!last)
        return {firstVerse(cue.title)};
    QStringList shown;
    for (int v = last->verse;
         v >= 1 && scripturelookup::slideShowingVerse(cue, last->book, last->chapter, v) == slide;
         --v)
        shown.prepend(QStringLiteral("%1 %2:%3").arg(last->book).arg(last->chapter).arg(v));
    return shown;
}

struct Figures
{
    double sungSeconds = 0, sungRight = 0;
    double serviceSeconds = 0, wrongSeconds = 0;
    int songsFromSpeech = 0;
    double nextSongDelayMax = 0;
    int nextSongsOnFirstSlide = 0, nextSongs = 0;
    int named = 0, namedInTime = 0;
    int quoted = 0, quotedInTime = 0; // verses said by their words alone
    int versesBookNotHeard = 0;
    double readingSeconds = 0, readingRight = 0;
    int falseVerses = 0;
    int unnamedSuggestions = 0;
    int wrongSongMoves = 0;
    // Seconds spoken (said, named, read, quoted) while detection heard music, and sung while
    // it heard speech: what it then heard went through the wrong search.
    double spokenSeconds = 0, spokenAsMusic = 0;
    double sungAsSpeech = 0;
    QList<double> slideDelays; // each new slide: from its first line's start to its being live
    int slidesNeverUp = 0;
    QStringList notes;
    QStringList lines; // the sung lines not wholly right, printed when tracing
    QStringList wrongRuns; // each run of wrong content: when, and what was live
};

Figures compare(const Service &service, const QList<Hymn> &hymns, const QList<Sample> &samples,
                const QList<Cue> &cues,
                const QList<int> &hymnCues, const QList<Offer> &offers,
                const QList<Offer> &suggestions)
{
    Figures f;
    const QList<Event> &events = service.events;
    const double step = samples.size() > 1 ? samples.at(1).t - samples.at(0).t : 0.25;
    const auto isSong = [&cues](int cue) {
        return cue >= 0 && cue < cues.size() && cues.at(cue).kind == CueKind::song;
    };
    const auto isScripture = [&cues](int cue) {
        return cue >= 0 && cue < cues.size() && cues.at(cue).kind == CueKind::scripture;
    };
    // The first line of each hymn: when it starts and ends.
    QList<const Event *> firstLines(hymnCues.size(), nullptr);
    double lastSungEnd = -1;
    for (const Event &e : events)
        if (e.kind == QLatin1String("sung") && e.firstLine)
            firstLines[e.hymn] = &e;
    // Books spoken so far and references named so far, by time.
    const auto bookHeardBy = [&events](const QString &book, double t) {
        for (const Event &e : events)
            if (!e.book.isEmpty() && e.start <= t && bookOf(e.book) == book)
                return true;
        return false;
    };
    const auto namedBy = [&events](const QString &reference, double t) {
        for (const Event &e : events)
            if ((e.kind == QLatin1String("named") || e.kind == QLatin1String("read")
                 || e.kind == QLatin1String("quoted"))
                && e.start <= t && covers(e.reference, reference))
                return true;
        return false;
    };
    // A verse on screen was said: named or read by then, or its reading begun within 3 s (the
    // reading steps on at the end of the verse before).
    const auto saidBy = [&events, &namedBy](const QString &verse, double t) {
        return namedBy(verse, t) || std::any_of(events.begin(), events.end(), [&](const Event &e) {
                   return e.kind == QLatin1String("read") && e.reference == verse
                          && e.start <= t + 3;
               });
    };
    const auto slideSaidBy = [&](int cue, int slide, double t) {
        const QStringList shown = versesOnSlide(cues.at(cue), slide);
        return std::any_of(shown.begin(), shown.end(),
                           [&](const QString &verse) { return saidBy(verse, t); });
    };
    int previousCue = samples.isEmpty() ? -1 : samples.first().cue;
    // A run of wrong content: from when, and what was live (one cue and slide).
    double wrongFrom = -1;
    QString wrongShown;
    const auto endWrongRun = [&](double t) {
        if (wrongFrom >= 0)
            f.wrongRuns << QStringLiteral("%1-%2 %3").arg(wrongFrom, 0, 'f', 2).arg(t, 0, 'f', 2)
                                   .arg(wrongShown);
        wrongFrom = -1;
    };
    for (const Sample &s : samples) {
        f.serviceSeconds += step;
        const Event *now = nullptr;
        for (const Event &e : events)
            if (s.t >= e.start && s.t < e.end)
                now = &e;
        // The hymn whose singing has begun last (the first before any is sung: the operator
        // put it up), and the one after it once its first line has begun.
        int current = 0;
        for (int h = 0; h < firstLines.size(); ++h)
            if (firstLines.at(h) && s.t >= firstLines.at(h)->start)
                current = h;
        bool wrong = false;
        if (isSong(s.cue)) {
            const int h = int(hymnCues.indexOf(s.cue));
            bool allowed = h == current;
            // The one before stays allowed until 3 s after the next one's first line.
            if (h == current - 1 && s.t < firstLines.at(current)->end + 3)
                allowed = true;
            wrong = !allowed;
        } else if (isScripture(s.cue)) {
            const bool singing = now && now->kind == QLatin1String("sung");
            // A verse stays allowed into a hymn's first line and 3 s beyond.
            bool stale = false;
            if (singing) {
                const Event *first = firstLines.at(now->hymn);
                stale = s.t >= first->end + 3;
            }
            wrong = stale || !slideSaidBy(s.cue, s.slide, s.t);
        }
        if (wrong)
            f.wrongSeconds += step;
        const QString shown = s.cue >= 0 && s.cue < cues.size()
                                      ? QStringLiteral("%1/%2").arg(cues.at(s.cue).title).arg(s.slide)
                                      : QStringLiteral("-");
        if (!wrong || shown != wrongShown)
            endWrongRun(s.t);
        if (wrong && wrongFrom < 0) {
            wrongFrom = s.t;
            wrongShown = shown;
        }
        if (wrong && isSong(s.cue) && s.cue != previousCue)
            ++f.wrongSongMoves;
        previousCue = s.cue;
        if (now && now->kind != QLatin1String("sung") && now->kind != QLatin1String("organ")) {
            f.spokenSeconds += step;
            if (s.scene == AudioScene::worshipMusic)
                f.spokenAsMusic += step;
        }
        if (now && now->kind == QLatin1String("sung") && s.scene == AudioScene::churchSpeech)
            f.sungAsSpeech += step;
        if (now && now->kind == QLatin1String("sung")) {
            f.sungSeconds += step;
            if (s.cue == hymnCues.at(now->hymn) && s.slide == now->slide)
                f.sungRight += step;
        }
        if (now && now->kind == QLatin1String("read")) {
            f.readingSeconds += step;
            if (isScripture(s.cue) && s.slide >= 0 && s.slide < cues.at(s.cue).slides.size()) {
                const Slide &slide = cues.at(s.cue).slides.at(s.slide);
                // A scripture slide holds its words as verse lines.
                const QString shown = normalised((slide.lines + slide.verses).join(' '));
                const QString opening = normalised(now->text).section(QLatin1Char(' '), 0, 4);
                if (shown.contains(opening))
                    f.readingRight += step;
            }
        }
    }
    endWrongRun(samples.isEmpty() ? 0 : samples.constLast().t + step);
    // Each sung line: how much of it had its slide live, and what was live the rest of it.
    for (const Event &e : events) {
        if (e.kind != QLatin1String("sung"))
            continue;
        double right = 0, seconds = 0;
        QMap<QString, double> instead;
        for (const Sample &s : samples) {
            if (s.t < e.start || s.t >= e.end)
                continue;
            seconds += step;
            if (s.cue == hymnCues.at(e.hymn) && s.slide == e.slide)
                right += step;
            else
                instead[s.cue >= 0 && s.cue < cues.size()
                                ? QStringLiteral("%1/%2").arg(cues.at(s.cue).title).arg(s.slide)
                                : QStringLiteral("-")] += step;
        }
        if (right < seconds) {
            QStringList others;
            for (auto i = instead.cbegin(); i != instead.cend(); ++i)
                others << QStringLiteral("%1 %2 s").arg(i.key()).arg(i.value(), 0, 'f', 2);
            f.lines << QStringLiteral("%1-%2 %3/%4 \"%5\": %6 of %7 s right; %8")
                               .arg(e.start, 0, 'f', 1)
                               .arg(e.end, 0, 'f', 1)
                               .arg(hymns.at(e.hymn).title)
                               .arg(e.slide)
                               .arg(e.text)
                               .arg(right, 0, 'f', 2)
                               .arg(seconds, 0, 'f', 2)
                               .arg(others.join(QStringLiteral(", ")));
        }
    }
    // Each new slide: from the start of its first line to its being live, while its lines
    // are sung (never up: the time its lines took, and counted).
    const Event *previousSung = nullptr;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const Event &e = events.at(i);
        if (e.kind != QLatin1String("sung"))
            continue;
        const bool begins = !previousSung || previousSung->hymn != e.hymn || previousSung->slide != e.slide;
        previousSung = &e;
        if (!begins)
            continue;
        double runEnd = e.end;
        for (qsizetype j = i + 1; j < events.size(); ++j) {
            const Event &n = events.at(j);
            if (n.kind != QLatin1String("sung") || n.hymn != e.hymn || n.slide != e.slide)
                break;
            runEnd = n.end;
        }
        double delay = -1;
        for (const Sample &s : samples)
            if (s.t >= e.start && s.t < runEnd && s.cue == hymnCues.at(e.hymn) && s.slide == e.slide) {
                delay = s.t - e.start;
                break;
            }
        if (delay < 0) {
            ++f.slidesNeverUp;
            delay = runEnd - e.start;
        }
        f.slideDelays.append(delay);
    }
    // Songs taken live while nobody was singing: a change to a song more than 3 s after the
    // last sung line ended.
    for (qsizetype i = 1; i < samples.size(); ++i) {
        const Sample &s = samples.at(i);
        if (s.cue == samples.at(i - 1).cue || !isSong(s.cue))
            continue;
        lastSungEnd = -1;
        bool singing = false;
        for (const Event &e : events) {
            if (e.kind != QLatin1String("sung"))
                continue;
            if (s.t >= e.start && s.t < e.end)
                singing = true;
            if (e.end <= s.t)
                lastSungEnd = std::max(lastSungEnd, e.end);
        }
        if (!singing && (lastSungEnd < 0 || s.t > lastSungEnd + 3)) {
            ++f.songsFromSpeech;
            f.notes << QStringLiteral("song %1 taken live at %2 s with nobody singing")
                               .arg(cues.at(s.cue).title)
                               .arg(s.t, 0, 'f', 1);
        }
    }
    // The next song: from the end of its first line to its going live.
    for (int h = 1; h < firstLines.size(); ++h) {
        ++f.nextSongs;
        const Event *first = firstLines.at(h);
        double delay = 999;
        for (const Sample &s : samples)
            if (s.t >= first->start && s.cue == hymnCues.at(h)) {
                delay = std::max(0.0, s.t - first->end);
                if (s.slide == 0)
                    ++f.nextSongsOnFirstSlide;
                break;
            }
        f.nextSongDelayMax = std::max(f.nextSongDelayMax, delay);
        f.notes << QStringLiteral("%1 live %2 s after its first line")
                           .arg(hymns.at(h).title)
                           .arg(delay, 0, 'f', 1);
    }
    // Scripture: each named reference up or offered within 5 s of its words' end.
    QSet<QString> falseOnes;
    for (const Event &e : events) {
        if (e.kind != QLatin1String("named"))
            continue;
        ++f.named;
        bool inTime = false;
        for (const Offer &o : offers)
            inTime = inTime
                     || (covers(e.reference, o.reference) && o.t >= e.start && o.t <= e.end + 5);
        for (const Sample &s : samples)
            inTime = inTime
                     || (isScripture(s.cue) && s.t >= e.start && s.t <= e.end + 5
                         && covers(e.reference, firstVerse(cues.at(s.cue).title)));
        if (inTime)
            ++f.namedInTime;
        else
            f.notes << QStringLiteral("%1 not up or offered within 5 s").arg(e.reference);
    }
    // A verse quoted without its name: up, offered or suggested within 5 s of its words' end.
    for (const Event &e : events) {
        if (e.kind != QLatin1String("quoted"))
            continue;
        ++f.quoted;
        const auto inTime = [&e](const Offer &o) {
            return o.reference == e.reference && o.t >= e.start && o.t <= e.end + 5;
        };
        bool found = std::any_of(offers.begin(), offers.end(), inTime)
                     || std::any_of(suggestions.begin(), suggestions.end(), inTime);
        for (const Sample &s : samples)
            found = found
                    || (isScripture(s.cue) && s.t >= e.start && s.t <= e.end + 5
                        && firstVerse(cues.at(s.cue).title) == e.reference);
        if (found)
            ++f.quotedInTime;
        else
            f.notes << QStringLiteral("%1 (quoted) not up, offered or suggested within 5 s")
                               .arg(e.reference);
    }
    QSet<int> seen;
    QSet<std::pair<int, int>> seenSlides;
    for (const Sample &s : samples) {
        if (!isScripture(s.cue))
            continue;
        // Each slide of a passage when it first went up: a verse stepped to that was never
        // read (past the reading's end) is one put up that was not said.
        if (!seenSlides.contains({s.cue, s.slide})) {
            seenSlides.insert({s.cue, s.slide});
            if (!slideSaidBy(s.cue, s.slide, s.t))
                falseOnes.insert(versesOnSlide(cues.at(s.cue), s.slide).value(0));
        }
        if (seen.contains(s.cue))
            continue;
        seen.insert(s.cue);
        const QString title = cues.at(s.cue).title;
        if (!bookHeardBy(bookOf(title), s.t)) {
            ++f.versesBookNotHeard;
            f.notes << QStringLiteral("%1 put up at %2 s, its book not heard").arg(title).arg(s.t);
        }
    }
    // A chapter offered (shown to the operator, never put up) is false only when no reference
    // named by then lies in it.
    const auto chapterNamedBy = [&events](const QString &chapter, double t) {
        for (const Event &e : events)
            if ((e.kind == QLatin1String("named") || e.kind == QLatin1String("read"))
                && e.start <= t
                && (e.reference == chapter || e.reference.startsWith(chapter + QLatin1Char(':'))))
                return true;
        return false;
    };
    for (const Offer &o : offers) {
        const bool chapter = !o.reference.contains(QLatin1Char(':'));
        if (chapter ? !chapterNamedBy(o.reference, o.t) : !namedBy(o.reference, o.t))
            falseOnes.insert(o.reference);
    }
    f.falseVerses = int(falseOnes.size());
    for (const QString &r : std::as_const(falseOnes))
        f.notes << QStringLiteral("false verse %1").arg(r);
    QSet<QString> unnamed;
    for (const Offer &o : suggestions) {
        const bool beingRead = std::any_of(events.begin(), events.end(), [&o](const Event &e) {
            return e.reference == o.reference && o.t >= e.start && o.t <= e.end + 5;
        });
        if (!beingRead && !namedBy(o.reference, o.t))
            unnamed.insert(o.reference);
    }
    f.unnamedSuggestions = int(unnamed.size());
    return f;
}

// Resident memory at the first minute and its largest growth after it, in MB.
struct Growth
{
    double atMinuteMb = 0, growthMb = 0;
    double afterFirstMb = -1; // repeated: the largest growth after the first service ended
};

// Traced: the mappings holding most resident memory (/proc/self/smaps), heap and anonymous
// memory apart from the files mapped in.
void printLargestMappings(const char *when)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QList<QPair<qint64, QString>> maps;
    QString name, range;
    // Anonymous mappings one by one: a thread's heap starts on a 64 MB boundary.
    QList<QPair<qint64, QString>> anonymous;
    for (const QByteArray &raw : smaps.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() >= 5 && parts.at(0).contains(QLatin1Char('-'))) {
            name = parts.size() >= 6 ? parts.at(5) : QStringLiteral("[anon]");
            range = parts.at(0);
        } else if (parts.size() >= 2 && parts.at(0) == QLatin1String("Rss:")) {
            maps.append({parts.at(1).toLongLong(), name});
            if (name == QLatin1String("[anon]")) {
                const quint64 from = range.section(QLatin1Char('-'), 0, 0).toULongLong(nullptr, 16);
                const quint64 to = range.section(QLatin1Char('-'), 1, 1).toULongLong(nullptr, 16);
                anonymous.append({parts.at(1).toLongLong(),
                                  QStringLiteral("%1 of %2 MB%3")
                                          .arg(double(parts.at(1).toLongLong()) / 1024, 0, 'f', 1)
                                          .arg(double(to - from) / (1 << 20), 0, 'f', 1)
                                          .arg(from % (64 << 20) == 0 ? QStringLiteral(" (heap)")
                                                                      : QString())});
            }
        }
    }
    QMap<QString, qint64> byName;
    for (const auto &[kb, n] : std::as_const(maps))
        byName[n] += kb;
    QList<QPair<qint64, QString>> sorted;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, "resident %s:", when);
    for (qsizetype i = 0; i < std::min<qsizetype>(8, sorted.size()); ++i)
        std::fprintf(stderr, " %s %.1f MB;", qPrintable(sorted.at(i).second),
                     double(sorted.at(i).first) / 1024);
    std::sort(anonymous.begin(), anonymous.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, " largest anonymous:");
    for (qsizetype i = 0; i < std::min<qsizetype>(10, anonymous.size()); ++i)
        std::fprintf(stderr, " %s;", qPrintable(anonymous.at(i).second));
#ifdef __GLIBC__
    // What the allocator holds: in use by live objects, and free but kept.
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, " malloc in use %.1f MB, free kept %.1f MB, mmapped %.1f MB;",
                 double(heap.uordblks) / (1 << 20), double(heap.fordblks) / (1 << 20),
                 double(heap.hblkhd) / (1 << 20));
#endif
    std::fprintf(stderr, "\n");
}

Growth rssGrowth(const QList<Sample> &samples, double firstServiceSeconds, int repeat)
{
    Growth g;
    double firstEndMb = 0;
    for (const Sample &s : samples) {
        const double mb = double(s.rss) / (1 << 20);
        if (s.rss > 0 && s.t >= 60 && g.atMinuteMb == 0)
            g.atMinuteMb = mb;
        if (g.atMinuteMb > 0)
            g.growthMb = std::max(g.growthMb, mb - g.atMinuteMb);
        if (repeat > 1 && s.rss > 0 && s.t >= firstServiceSeconds) {
            if (firstEndMb == 0)
                firstEndMb = mb;
            g.afterFirstMb = std::max(g.afterFirstMb, mb - firstEndMb);
        }
    }
    return g;
}

// What of a run of repeated services falls in the one that starts at `from`, its times made
// the service's own.
template<typename T>
QList<T> within(const QList<T> &all, double from, double seconds)
{
    QList<T> part;
    for (T item : all)
        if (item.t >= from && item.t < from + seconds) {
            item.t -= from;
            part.append(item);
        }
    return part;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(' ', 0, 2)
                                          : QString();
}

void playService(benchmark::State &state, const Plan &plan)
{
    QString why;
    if (!PulseAudioServer::isRunning(&why)) {
        state.SkipWithError(qPrintable(QStringLiteral("no sound server: ") + why));
        return;
    }
    if (!PocketSphinxTranscriber::isModelInstalled()) {
        state.SkipWithError("the en-us model (pocketsphinx-en-us) is not installed");
        return;
    }
    const Service service = cachedService(plan, &why);
    if (service.pcm.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    const bool trace = qEnvironmentVariableIsSet("QIV_BENCH_SERVICE_TRACE");
    const int repeat = std::max(1, qEnvironmentVariableIntValue("QIV_BENCH_SERVICE_REPEAT"));
    for (auto _ : state) {
        // A pipe source's path goes into a module argument: no spaces (the application's name).
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qiv-bench-service-XXXXXX"));
        // Its own name: two runs may share a sound server.
        const QString name = QStringLiteral("qiv_b_service%1").arg(QCoreApplication::applicationPid());
        const QString fifo = dir.filePath(QStringLiteral("service.fifo"));
        const int module = PulseAudioServer::loadPipeSource(name, fifo);
        if (module < 0) {
            state.SkipWithError("can't load a pipe source");
            return;
        }
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 10000) {
            const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
            if (std::any_of(inputs.begin(), inputs.end(),
                            [&name](const QAudioDevice &d) { return d.id() == name.toUtf8(); }))
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QList<Figures> figures;
        Growth growth;
        // Resident memory before START, and after STOP once ten idle minutes have freed what
        // listening built.
        double rssBeforeStartMb = 0, rssIdleMb = 0, rssStoppedMb = 0, rssModelFreedMb = 0;
        double cpu = 0;
        double heardLateMedian = 0, heardLateMax = 0;
        int droppedDeliveries = 0; // audio the listener's queue let go while it was behind
        {
            test::EngineFixture fixture;
            QString error;
            if (!test::installTestBibles({QStringLiteral("kjv")}, &error)) {
                state.SkipWithError(qPrintable(error));
                return;
            }
            QSettings settings;
            settings.setValue(QStringLiteral("detection/acousticId"), false);
            settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"));
            settings.setValue(QStringLiteral("detection/audioInputId"), name);
            settings.setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
            // The diagnostics records are on with the trace, or as QIV_BENCH_DIAGNOSTICS says.
            const bool diagnostics = qEnvironmentVariableIsSet("QIV_BENCH_DIAGNOSTICS")
                                             ? qEnvironmentVariableIntValue("QIV_BENCH_DIAGNOSTICS") != 0
                                             : trace;
            settings.setValue(QStringLiteral("detection/diagnostics"), diagnostics);
            settings.sync();
            RevozoruvEngine *engine = fixture.engine();
            QHash<QString, QString> ids; // title → library id
            for (const LibraryEntry &entry : loadHymnPack())
                ids.insert(entry.title, engine->songLibrary().add(entry).id);
            QList<int> hymnCues;
            for (const Hymn &h : plan.hymns) {
                engine->addSongToPlan(ids.value(h.title));
                hymnCues << int(engine->runningOrder().cues().size()) - 1;
            }
            engine->live().goLive(hymnCues.first(), 0);
            test::FakeClock idleClock; // outlives the controller
            DetectionController controller(engine);
            QList<Offer> offers;
            Player player(fifo, service.pcm, repeat);
            const auto offered = [&](const QString &reference, const char *how) {
                offers.append({player.position(), firstVerse(reference)});
                if (trace)
                    std::fprintf(stderr, "%7.1f offered (%s): %s\n", player.position(), how,
                                 qPrintable(reference));
            };
            QObject::connect(&controller, &DetectionController::scriptureHeard,
                             [&](const QString &reference, bool) { offered(reference, "heard"); });
            QObject::connect(&controller, &DetectionController::bibleDetected,
                             [&](const QString &reference, const QString &) {
                                 offered(reference, "detected");
                             });
            // Word-for-word suggestions are counted apart: candidates of a verse being read.
            QList<Offer> suggestions;
            QObject::connect(&controller, &DetectionController::verseSuggestions,
                             [&](const QList<VerseHit> &hits) {
                                 for (const VerseHit &h : hits) {
                                     const QString reference = QStringLiteral("%1 %2:%3")
                                                                       .arg(h.book)
                                                                       .arg(h.chapter)
                                                                       .arg(h.verse);
                                     suggestions.append({player.position(), reference});
                                     if (trace)
                                         std::fprintf(stderr, "%7.1f suggested: %s\n",
                                                      player.position(), qPrintable(reference));
                                 }
                             });
            if (trace) {
                QObject::connect(&controller, &DetectionController::transcriptFinal,
                                 [&](const QString &text) {
                                     std::fprintf(stderr, "%7.1f heard: %s\n", player.position(),
                                                  qPrintable(text));
                                 });
                QObject::connect(&controller, &DetectionController::transcriptPartial,
                                 [&](const QString &text) {
                                     std::fprintf(stderr, "%7.1f running: %s\n",
                                                  player.position(), qPrintable(text));
                                 });
                QObject::connect(&engine->live(), &LiveModel::liveChanged, [&] {
                    const int cue = engine->live().cueIndex();
                    std::fprintf(stderr, "%7.1f LIVE %s / %d\n", player.position(),
                                 cue >= 0 ? qPrintable(engine->runningOrder().cues().at(cue).title) : "-",
                                 engine->live().slideIndex());
                });
            }
            // Before START as an operator presses it: the program started a while ago, and the
            // Bible detection reads a few seconds after start-up is in (a verse looked up waits
            // for it).
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 4000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            controller.detectionVerseText(BibleReference{QStringLiteral("John"), 3, 16, {}});
            QCoreApplication::processEvents();
            rssBeforeStartMb = double(test::residentBytes()) / (1 << 20);
            if (trace)
                printLargestMappings("before START");
            controller.start();
            // How late the room's words reach detection: a final line's arrival after its end.
            QList<double> heardLate;
            if (Transcriber *ear = controller.transcriber())
                QObject::connect(ear, &Transcriber::finalTiming, &controller,
                                 [&](const LineTiming &timing) {
                    if (!timing.segments.isEmpty() && timing.end > 0)
                        heardLate.append(player.position() - timing.end);
                });
            QList<HeardLine> heardLines;
            if (trace && controller.transcriber()) {
                Transcriber *ear = controller.transcriber();
                QObject::connect(ear, &Transcriber::finalTiming, [&](const LineTiming &timing) {
                    const QString text
                            = timing.segments.isEmpty() ? QString() : timing.segments.first().text;
                    if (!text.trimmed().isEmpty())
                        heardLines.append({timing.constrained ? QStringLiteral("grammar")
                                                              : QStringLiteral("speech"),
                                           timing.start, timing.end, text});
                });
                QObject::connect(ear, &Transcriber::freeHeard,
                                 [&](const QString &text, const LineTiming &timing, bool ended) {
                                     if (ended && !text.trimmed().isEmpty())
                                         heardLines.append({QStringLiteral("free"), timing.start,
                                                            timing.end, text});
                                 });
            }
            const double cpuStart = cpuSeconds();
            QList<Sample> samples;
            QTimer pump;
            QEventLoop loop;
            double nextSample = 0, nextMinute = 0;
            int servicesBegun = 1;
            std::optional<AudioScene> scene;
            qsizetype nextEvent = 0; // traced: the next of the service's events
            QObject::connect(&pump, &QTimer::timeout, [&] {
                const bool more = player.pump();
                // What the room does, as it reaches the room: the service's lines in order.
                const qsizetype count = service.events.size();
                while (trace && nextEvent < count * repeat) {
                    const Event &e = service.events.at(nextEvent % count);
                    const double offset = double(nextEvent / count) * service.seconds();
                    if (player.position() < e.start + offset)
                        break;
                    ++nextEvent;
                    const double end = e.end + offset;
                    if (e.kind == QLatin1String("sung"))
                        std::fprintf(stderr, "%7.1f SUNG %s / %d to %.1f: %s\n", player.position(),
                                     qPrintable(plan.hymns.at(e.hymn).title), e.slide, end,
                                     qPrintable(e.text));
                    else
                        std::fprintf(stderr, "%7.1f %s to %.1f: %s\n", player.position(),
                                     qPrintable(e.kind.toUpper()), end, qPrintable(e.text));
                }
                if (trace && controller.heardScene() != scene) {
                    scene = controller.heardScene();
                    std::fprintf(stderr, "%7.1f scene %s\n", player.position(),
                                 qPrintable(audioSceneWord(*scene)));
                }
                while (player.position() >= nextSample) {
                    samples.append({nextSample, engine->live().cueIndex(),
                                    engine->live().slideIndex(), test::residentBytes(),
                                    controller.heardScene()});
                    nextSample += 0.25;
                }
                if (repeat > 1 && player.position() >= nextMinute) {
                    std::fprintf(stderr, "%7.1f s: resident %.1f MB, CPU %.1f s, load %s\n",
                                 player.position(), double(test::residentBytes()) / (1 << 20),
                                 cpuSeconds() - cpuStart, qPrintable(loadAverage()));
                    nextMinute += 60;
                }
                if (more && player.position() >= servicesBegun * service.seconds()) {
                    // The next service: the operator puts its first hymn up.
                    ++servicesBegun;
                    engine->live().goLive(hymnCues.first(), 0);
                }
                if (!more)
                    loop.quit();
            });
            pump.start(20);
            if (trace)
                std::fprintf(stderr, "service starts at %s\n",
                             qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)));
            loop.exec();
            cpu = cpuSeconds() - cpuStart;
            if (!heardLate.isEmpty()) {
                std::sort(heardLate.begin(), heardLate.end());
                heardLateMedian = heardLate.at(heardLate.size() / 2);
                heardLateMax = heardLate.last();
            }
            if (controller.transcriber())
                droppedDeliveries = controller.transcriber()->droppedAudioCount();
            controller.stop();
            // Ten minutes of the program idle: the work STOP started (the lesson replay check on
            // the pool) has long ended.
            QThreadPool::globalInstance()->waitForDone(120000);
            QCoreApplication::processEvents();
            idleClock.setWallNow(QDateTime::currentDateTimeUtc().addSecs(11 * 60));
            controller.setClock(idleClock);
            QCoreApplication::processEvents();
            rssStoppedMb = double(test::residentBytes()) / (1 << 20);
            controller.freeIdleModel();
            rssModelFreedMb = double(test::residentBytes()) / (1 << 20);
            controller.dropIdleIndexes();
            QCoreApplication::processEvents();
            rssIdleMb = double(test::residentBytes()) / (1 << 20);
            if (trace)
                printLargestMappings("after the idle drop");
            growth = rssGrowth(samples, service.seconds(), repeat);
            const double length = service.seconds();
            for (int k = 0; k < repeat; ++k)
                figures << compare(service, plan.hymns, within(samples, k * length, length),
                                   engine->runningOrder().cues(),
                                   hymnCues, within(offers, k * length, length),
                                   within(suggestions, k * length, length));
            if (trace) {
                // The detection logs outlive the temporary home.
                const QString logs = QDir::tempPath() + QStringLiteral("/qiv-bench-service-logs");
                QDir().mkpath(logs);
                const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
                for (const QString &log : {QStringLiteral("detection.log"),
                                           QStringLiteral("detection-diag.log")}) {
                    QFile::remove(logs + QLatin1Char('/') + log);
                    QFile::copy(data + QLatin1Char('/') + log, logs + QLatin1Char('/') + log);
                }
                std::fprintf(stderr, "detection logs in %s\n", qPrintable(logs));
                if (repeat == 1)
                    printHeardAgainstSaid(service.events, heardLines);
            }
        }
        PulseAudioServer::unloadModule(module);
        // The services' figures together: seconds and counts summed, the worst delay.
        Figures f;
        for (int k = 0; k < figures.size(); ++k) {
            const Figures &one = figures.at(k);
            if (repeat > 1)
                std::fprintf(stderr, "service %d: right song+slide %.2f %%, wrong %.2f %%, "
                                     "songs from speech %d, next song %.2f s\n",
                             k + 1, one.sungSeconds > 0 ? 100 * one.sungRight / one.sungSeconds : 0,
                             one.serviceSeconds > 0 ? 100 * one.wrongSeconds / one.serviceSeconds : 0,
                             one.songsFromSpeech, one.nextSongDelayMax);
            if (trace) {
                for (const QString &line : std::as_const(one.lines))
                    std::fprintf(stderr, "  sung %s\n", qPrintable(line));
                for (const QString &run : std::as_const(one.wrongRuns))
                    std::fprintf(stderr, "  wrong %s\n", qPrintable(run));
            }
            for (const QString &note : std::as_const(one.notes))
                std::fprintf(stderr, "  %s\n", qPrintable(note));
            f.sungSeconds += one.sungSeconds;
            f.sungRight += one.sungRight;
            f.serviceSeconds += one.serviceSeconds;
            f.wrongSeconds += one.wrongSeconds;
            f.songsFromSpeech += one.songsFromSpeech;
            f.nextSongDelayMax = std::max(f.nextSongDelayMax, one.nextSongDelayMax);
            f.nextSongsOnFirstSlide += one.nextSongsOnFirstSlide;
            f.named += one.named;
            f.namedInTime += one.namedInTime;
            f.quoted += one.quoted;
            f.quotedInTime += one.quotedInTime;
            f.versesBookNotHeard += one.versesBookNotHeard;
            f.readingSeconds += one.readingSeconds;
            f.readingRight += one.readingRight;
            f.falseVerses += one.falseVerses;
            f.unnamedSuggestions += one.unnamedSuggestions;
            f.wrongSongMoves += one.wrongSongMoves;
            f.spokenSeconds += one.spokenSeconds;
            f.spokenAsMusic += one.spokenAsMusic;
            f.sungAsSpeech += one.sungAsSpeech;
            f.slideDelays += one.slideDelays;
            f.slidesNeverUp += one.slidesNeverUp;
        }
        state.counters["ServiceSeconds"] = service.seconds() * repeat;
        state.counters["Room"] = roomNumber();
        state.counters["SungRightPct"] = f.sungSeconds > 0 ? 100 * f.sungRight / f.sungSeconds : 0;
        state.counters["WrongContentPct"] =
                f.serviceSeconds > 0 ? 100 * f.wrongSeconds / f.serviceSeconds : 0;
        state.counters["SongsFromSpeech"] = f.songsFromSpeech;
        state.counters["NextSongDelayMaxS"] = f.nextSongDelayMax;
        state.counters["NextSongsOnFirstSlide"] = f.nextSongsOnFirstSlide;
        state.counters["WrongSongMoves"] = f.wrongSongMoves;
        state.counters["SpokenHeardAsMusicPct"]
                = f.spokenSeconds > 0 ? 100 * f.spokenAsMusic / f.spokenSeconds : 0;
        state.counters["SungHeardAsSpeechPct"]
                = f.sungSeconds > 0 ? 100 * f.sungAsSpeech / f.sungSeconds : 0;
        QList<double> delays = f.slideDelays;
        std::sort(delays.begin(), delays.end());
        state.counters["SlideDelayMedianS"] = delays.isEmpty() ? 0 : delays.at(delays.size() / 2);
        state.counters["SlideDelayMaxS"] = delays.isEmpty() ? 0 : delays.constLast();
        state.counters["SlidesNeverUp"] = f.slidesNeverUp;
        state.counters["RssAtMinuteMB"] = growth.atMinuteMb;
        state.counters["RssGrowthMB"] = growth.growthMb;
        if (growth.afterFirstMb >= 0)
            state.counters["RssGrowthAfterFirstMB"] = growth.afterFirstMb;
        state.counters["RssBeforeStartMB"] = rssBeforeStartMb;
        state.counters["RssIdleOverStartMB"] = rssIdleMb - rssBeforeStartMb;
        state.counters["RssStoppedOverStartMB"] = rssStoppedMb - rssBeforeStartMb;
        state.counters["RssModelFreedOverStartMB"] = rssModelFreedMb - rssBeforeStartMb;
        state.counters["CpuPerAudioSecond"] = cpu / (service.seconds() * repeat);
        state.counters["HeardLateMedianS"] = heardLateMedian;
        state.counters["HeardLateMaxS"] = heardLateMax;
        state.counters["DroppedDeliveries"] = droppedDeliveries;
        state.counters["NamedRefs"] = f.named;
        state.counters["NamedUpOrOfferedIn5s"] = f.namedInTime;
        if (f.quoted > 0) {
            state.counters["QuotedVerses"] = f.quoted;
            state.counters["QuotedFoundIn5s"] = f.quotedInTime;
        }
        state.counters["VersesBookNotHeard"] = f.versesBookNotHeard;
        state.counters["ReadingRightPct"] =
                f.readingSeconds > 0 ? 100 * f.readingRight / f.readingSeconds : 0;
        state.counters["FalseVerses"] = f.falseVerses;
        state.counters["UnnamedSuggestions"] = f.unnamedSuggestions;
    }
}
void BM_WholeService(benchmark::State &state)
{
    playService(state, firstService());
}
BENCHMARK(BM_WholeService)->Unit(benchmark::kSecond)->Iterations(1);

// The same service with the gospel read after an announcement no one hears over a chord.
void BM_WholeServiceReadingUnderChord(benchmark::State &state)
{
    playService(state, readingUnderChordService());
}
BENCHMARK(BM_WholeServiceReadingUnderChord)->Unit(benchmark::kSecond)->Iterations(1);

// The second service: a choir over an organ in a larger, noisier room.
void BM_ChoirService(benchmark::State &state)
{
    playService(state, choirService());
}
BENCHMARK(BM_ChoirService)->Unit(benchmark::kSecond)->Iterations(1);

// The choir in a hall of its own, with its own hymns, singers and voice: what choir singing and
// hall speech are tuned on, so that the choir service stays a measure.
void BM_HallService(benchmark::State &state)
{
    playService(state, hallService());
}
BENCHMARK(BM_HallService)->Unit(benchmark::kSecond)->Iterations(1);

// The third service, held out for good: nothing is traced or tuned on it, only its figures are
// read. A chapel with its own hymns, singers, reverb and noise.
void BM_ChapelService(benchmark::State &state)
{
    playService(state, chapelService());
}
BENCHMARK(BM_ChapelService)->Unit(benchmark::kSecond)->Iterations(1);

// The piano case: a psalm read responsively by a leader and three voices together, a
// long gospel reading announced with its range, verses named in other ways and one quoted, the
// hymns sung over a piano at 66 beats a minute in a reverberant room.
void BM_PianoService(benchmark::State &state)
{
    playService(state, pianoService());
}
BENCHMARK(BM_PianoService)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QIV_TEST_SOURCE_DIR"))
        qputenv("QIV_TEST_SOURCE_DIR", QIV_SOURCE_DIR);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    qRegisterMetaType<LineTiming>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
