// A 40-slide reply of about 60 KB read, checked and filled from the full King
// James Version current, as the draft service does on the GUI thread.

#include "assistant/draftbible.h"
#include "assistant/draftcheck.h"
#include "assistant/draftreply.h"
#include "bible/bibleservice.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace qiv;
using namespace qiv::askqiv;

namespace {

// Passages straight from a loaded local translation.
class LoadedBible : public ScriptureLookup
{
public:
    // The service is held by plain pointer and not owned, so it has to outlive the lookup.
    explicit LoadedBible(BibleService *bible) : m_bible(bible) {}
    // Calls done before returning, because the verses are read from the loaded service and there
    // is nothing to wait for.
    void prepare(const QList<BibleReference> &, std::function<void()> done) override { done(); }
    // Gathers the whole chapter in verse order and leaves it to passageFromChapter to make the
    // passage for the reference.
    std::optional<Passage> passage(const BibleReference &reference) override
    {
        const QString id = m_bible->currentTranslation;
        QStringList verses;
        const int count = m_bible->verseCount(reference.book, reference.chapter);
        // Verses are numbered from 1 while the list starts at 0, so verse v lands at index v - 1.
        // A chapter count of 0 gives an empty list.
        for (int v = 1; v <= count; ++v)
            verses.append(m_bible->verseTextIn(id, reference.book, reference.chapter, v));
        return passageFromChapter(reference, verses, id.toUpper(), false);
    }

private:
    BibleService *m_bible;
};

// Builds the same bytes on each call, so runs can be compared. The four layouts take turns, which
// gives ten slides of each among the forty.
QByteArray fortySlideReply()
{
    const QStringList references{"John 3:16-21", "Romans 8", "Psalms 23", "Isaiah 40:28-31", "1 John 4:7-12"};
    QJsonArray slides;
    const QString words = QStringLiteral("Hope that carries us through every season of the year ");
    for (int i = 0; i < 40; ++i) {
        QJsonObject slide;
        switch (i % 4) {
        case 0:
            // Bible slides fall on i = 0, 4, 8 and so on, so i / 4 counts them from 0 to 9. The
            // remainder by five references then uses each one twice: i = 16 takes index 4, and i =
            // 20 starts again at index 0.
            slide = {{"layout", "bible"}, {"reference", references[i / 4 % references.size()]}};
            break;
        case 1:
            slide = {{"layout", "points"},
                     {"title", words.left(50)},
                     {"points", QJsonArray{words.left(55), words.left(58), words.left(40), words.left(30)}}};
            break;
        case 2:
            slide = {{"layout", "announcement"}, {"title", words}, {"body", words.repeated(3)},
                     {"when", "Sunday 10am"}, {"imageQuery", "autumn leaves"}};
            break;
        default:
            slide = {{"layout", "quote"}, {"quote", words.repeated(4)}, {"attribution", "C. S. Lewis"}};
        }
        // The notes make up most of the reply: 54 characters repeated 24 times are 1,296 a slide,
        // or 51,840 over forty slides.
        slide.insert("notes", words.repeated(24));
        slides.append(slide);
    }
    const QJsonObject input{{"kind", "deck"}, {"title", "Hope"}, {"slides", slides},
                            {"warnings", QJsonArray{"Check the times"}}};
    // The deck is wrapped as the input of a make_slides tool call, so parsing has to work through
    // the outer message as well.
    const QJsonObject reply{{"type", "message"}, {"stop_reason", "tool_use"},
                            {"content", QJsonArray{QJsonObject{{"type", "tool_use"}, {"name", "make_slides"},
                                                               {"input", input}}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Benchmark functions receive only their state, so the service reaches them through this pointer.
// It refers to a local of main, set before the benchmarks run.
BibleService *g_bible = nullptr;

void BM_ReadCheckFill(benchmark::State &state)
{
    // Built once outside the loop, so that composing the JSON isn't timed.
    const QByteArray body = fortySlideReply();
    LoadedBible lookup(g_bible);
    CheckContext context;
    for (auto _ : state) {
        // The three steps depend on each other: parsing yields the payload that is checked, and
        // the check yields the draft that is filled.
        const ParsedReply reply = parseDraftReply(body);
        const CheckResult checked = checkDraft(*reply.payload, context);
        Draft filled = fillDraftVerses(*checked.draft, lookup);
        benchmark::DoNotOptimize(filled);
    }
    state.counters["reply_bytes"] = double(body.size());
}
BENCHMARK(BM_ReadCheckFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qiv::test::prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    qiv::test::nameBibleTestApplication();
    if (!qEnvironmentVariableIsSet("QIV_TEST_SOURCE_DIR"))
        qputenv("QIV_TEST_SOURCE_DIR", QIV_SOURCE_DIR);

    qiv::test::BibleFolders folders;
    QString error;
    const QString kjv = qiv::test::fullKjvPath(&error);
    if (kjv.isEmpty()) {
        std::fprintf(stderr, "bench_assistant_draftreply: no King James Version: %s\n", qPrintable(error));
        return 1;
    }
    // The link has to be in place before the service below is asked for the translation.
    if (!QFile::link(kjv, folders.dataBibles() + QStringLiteral("/kjv.json"))) {
        std::fprintf(stderr, "bench_assistant_draftreply: can't link %s\n", qPrintable(kjv));
        return 1;
    }
    BibleService bible;
    bible.setTranslation(QStringLiteral("kjv"));
    g_bible = &bible;

    // Initialize takes the benchmark flags it knows out of argv, so whatever is left for the next
    // check is a mistyped or foreign argument.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
