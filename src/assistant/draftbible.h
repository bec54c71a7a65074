#pragma once

// Bible text for drafts: a draft names passages by reference only, and the
// words come from the operator's own Bible through a scripture lookup.

#include "assistant/draft.h"
#include "scripture/biblereference.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QPointer>

#include <functional>
#include <optional>

class QObject;

namespace qiv {
class BibleService;
}

namespace qiv::askqiv {

// The verses found for one reference.
struct Passage
{
    QString reference; // of the verses actually taken
    QString translation; // id in upper case
    QStringList verses;
    bool licensed = false; // a licensed online translation
};

// Makes the chapters of a draft's references available, then answers passages.
class ScriptureLookup
{
public:
    virtual ~ScriptureLookup() = default;
    // Calls done once every chapter the references need is present or tried,
    // possibly before returning.
    virtual void prepare(const QList<BibleReference> &references, std::function<void()> done) = 0;
    virtual std::optional<Passage> passage(const BibleReference &reference) = 0;
};

// The lookup over the operator's Bible library: local translations answer at
// once; the chapters of an online translation are fetched through the
// library's chapter cache, all at once.
class BibleLookup : public ScriptureLookup
{
public:
    // The context ends pending fetches; done is not called once it is gone.
    BibleLookup(BibleService *bible, QObject *context);

    void prepare(const QList<BibleReference> &references, std::function<void()> done) override;
    std::optional<Passage> passage(const BibleReference &reference) override;

private:
    BibleService *m_bible;
    QPointer<QObject> m_context;
};

// "John 3", "John 3:16" or "John 3:16-18" (no range when the end verse is the verse).
QString referenceText(const BibleReference &reference);
// The referenced range of a chapter's verses (1, 2, ...); nothing when it lies
// outside the chapter or holds only blank verses.
std::optional<Passage> passageFromChapter(const BibleReference &reference, const QStringList &chapterVerses,
                                          const QString &translation, bool licensed);
// The references of the draft's bible slides in slide order, repeats kept.
QList<BibleReference> draftBibleReferences(const Draft &draft);
// The draft with every bible slide filled from the lookup, one slide per
// reference and at most 8 verses a slide; run after prepare has completed.
Draft fillDraftVerses(const Draft &draft, ScriptureLookup &lookup);

} // namespace qiv::askqiv
