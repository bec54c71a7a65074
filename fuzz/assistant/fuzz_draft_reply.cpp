// Feeds hostile Messages API replies through the whole draft pipeline and to the sermon
// helpers. The first byte picks the road: a draft reply (read, checked against the job
// of the second byte's mode, its Bible slides filled from a small chapter, made into the
// show's slides), or the reply of the sermon notes or the sermon outline. A reply either
// gives a payload or says why not; a checked draft either exists or says why not; every
// slide made has an id.
#include "assistant/draftbible.h"
#include "assistant/draftcheck.h"
#include "assistant/draftreply.h"
#include "assistant/draftslides.h"
#include "assistant/sermonnotesgenerator.h"
#include "assistant/sermonoutlineassistant.h"

#include "support/fuzzhome.h"

#include <cstdlib>

using namespace qiv;
using namespace qiv::askqiv;

namespace {

// One chapter of 30 verses, whatever the book: the references of a hostile draft reach
// every edge of a chapter.
class ChapterLookup : public ScriptureLookup
{
public:
    void prepare(const QList<BibleReference> &, std::function<void()> done) override { done(); }
    std::optional<Passage> passage(const BibleReference &reference) override
    {
        static const QStringList verses = [] {
            QStringList list;
            for (int v = 1; v <= 30; ++v)
                list.append(QStringLiteral("Verse %1 of the chapter.").arg(v));
            list[6].clear(); // a verse the translation leaves out
            return list;
        }();
        if (reference.chapter != 3)
            return std::nullopt;
        return passageFromChapter(reference, verses, QStringLiteral("KJV"), false);
    }
};

void draftRoad(Mode mode, const QByteArray &body)
{
    const ParsedReply reply = parseDraftReply(body);
    if (reply.payload && (reply.failure || !reply.problem.isEmpty()))
        std::abort();
    if (!reply.payload && !reply.failure && reply.problem.isEmpty())
        std::abort();
    if (!reply.payload)
        return;
    CheckContext context;
    context.mode = mode;
    context.pasted = QStringLiteral("Amazing grace how sweet the sound\nThat saved a wretch like me");
    context.fonts = {QStringLiteral("Helvetica Neue"), QStringLiteral("Inter")};
    const CheckResult checked = checkDraft(*reply.payload, context);
    if (checked.draft.has_value() == !checked.reason.isEmpty())
        std::abort();
    if (!checked.draft)
        return;
    for (const DraftNotice &notice : checked.draft->notices)
        (void)noticeText(notice);
    ChapterLookup lookup;
    bool prepared = false;
    lookup.prepare(draftBibleReferences(*checked.draft), [&] { prepared = true; });
    if (!prepared)
        std::abort();
    const Draft filled = fillDraftVerses(*checked.draft, lookup);
    int next = 0;
    const QList<Slide> slides = draftToSlides(filled, [&] { return QString::number(++next); });
    for (const Slide &slide : slides) {
        if (slide.id.isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    if (size < 2)
        return 0;
    const QByteArray body = fuzz::bytesOf(data + 2, size - 2);
    switch (data[0] % 3) {
    case 0:
        draftRoad(Mode(data[1] % 4), body);
        break;
    case 1: {
        const auto result = SermonNotesGenerator::readFinalReply(200 + data[1] % 2 * 300, 0, body);
        if (result.notes.has_value() == (result.failure != SermonNotesGenerator::Failure::None))
            std::abort();
        break;
    }
    default: {
        const auto result = SermonOutlineAssistant::readReply(200 + data[1] % 2 * 300, 0, body);
        if (result.outline.has_value() == (result.failure != 0))
            std::abort();
        break;
    }
    }
    return 0;
}
