/*
 * Keeps the running order and its plans in memory and writes them to the store as they are edited.
 * Most edits compare or look up first, change the record, then save and emit presentationChanged;
 * notes go to the store under their own keys. Inside a batch, edits that go through
 * announceChange() only set a flag, and the outermost endBatch() does one save for all of them.
 * The id index must follow every change to the cue list: appends and moves update it, and other
 * changes mark it stale. load() needs an open store and makes the cue ids unique, which the index
 * relies on.
 */
#include "engine/runningordermodel.h"

#include "engine/idindex.h"
#include "model/ids.h"
#include "store/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

const QString defaultPlanName = QStringLiteral("Service Plan");

// A notes text is kept as a JSON array holding it as its only element.
QString notesJson(const QString &text)
{
    // The text Welcome is kept as ["Welcome"]. The array is there because QJsonDocument takes an
    // array or an object at its top level, not a bare string.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
}

QString storedNotes(Store &store, const QString &key)
{
    // Missing or malformed text parses to an empty array, so it reads as empty notes instead of
    // failing.
    const QJsonArray array = QJsonDocument::fromJson(store.getJson(key).toUtf8()).array();
    return array.isEmpty() ? QString() : array.first().toString();
}

bool sameTransition(const std::optional<CueTransition> &a, const std::optional<CueTransition> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Two absent transitions are equal. The values are compared only once both are known to be
    // present.
    return !a || (a->style == b->style && a->durationMs == b->durationMs);
}

QString planName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? defaultPlanName : trimmed;
}

} // namespace

QString cueIdentityKey(const Cue &cue)
{
    switch (cue.kind) {
    case CueKind::scripture: {
        // The cue id is left out, so the same passage looked up twice matches although its ids
        // differ. Translation codes are compared in lower case. The three control characters
        // separate verses, the parts of a slide, and slides, so that joined texts do not run into
        // each other: verses "1" and "23" differ from "12" and "3".
        QStringList parts;
        for (const Slide &slide : cue.slides) {
            if (slide.kind != SlideKind::scripture)
                continue;
            parts.append(slide.translation.toLower() + QChar(0x1F)
                         + slide.verses.join(QChar(0x1E)));
        }
        return QStringLiteral("scripture|") + cue.title + QLatin1Char('|')
               + parts.join(QChar(0x1D));
    }
    case CueKind::media: {
        // Only the first slide's source and the number of slides count. A cue with no slides gives
        // an empty source and 0.
        const QString source = cue.slides.isEmpty() ? QString() : cue.slides.first().source;
        return QStringLiteral("media|") + source + QLatin1Char('|')
               + QString::number(cue.slides.size());
    }
    default:
        return QStringLiteral("id|") + cue.id;
    }
}

RunningOrderModel::RunningOrderModel(Store &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{ }

int RunningOrderModel::indexOf(const QString &cueId) const
{
    return int(idindex::position(m_presentation.cues, m_indexById, m_indexStale, cueId));
}

const Cue *RunningOrderModel::find(const QString &cueId) const
{
    const int index = indexOf(cueId);
    // The pointer goes into the cue list, so it holds only until the list next changes.
    return index < 0 ? nullptr : &m_presentation.cues.at(index);
}

int RunningOrderModel::findEquivalent(const Cue &cue) const
{
    const QString key = cueIdentityKey(cue);
    for (int i = 0; i < m_presentation.cues.size(); ++i) {
        const Cue &candidate = m_presentation.cues.at(i);
        // The kinds are compared first, which spares building a key for cues that cannot match.
        if (candidate.kind == cue.kind && cueIdentityKey(candidate) == key)
            return i;
    }
    return -1;
}

QString RunningOrderModel::renewCueId(const QString &id, const QSet<QString> &ids)
{
    QString candidate;
    // Draws again until the id is free. With id "abc" and a UUID starting 3fa2c9, the result is
    // "abc-3FA2C9".
    do {
        const QString hex = QUuid::createUuid().toString(QUuid::Id128).toUpper();
        candidate = id + QLatin1Char('-') + hex.left(6);
    } while (ids.contains(candidate));
    return candidate;
}

void RunningOrderModel::load()
{
    m_presentation.cues = m_store.loadRunningOrder();
    noteReordered();
    QSet<QString> seen;
    bool renewed = false;
    for (Cue &cue : m_presentation.cues) {
        // The first cue with an id keeps it, so plans that list the id still reach that cue. The
        // new id is checked against the cues passed so far; a later cue that happens to bear it is
        // renewed in its own turn.
        if (seen.contains(cue.id)) {
            cue.id = renewCueId(cue.id, seen);
            renewed = true;
        }
        seen.insert(cue.id);
    }
    if (renewed) {
        qInfo("engine: duplicate cue ids in the running order were renewed");
        // Written back at once, so that the new ids are the same at the next load. Without
        // duplicates, loading writes nothing.
        m_store.saveRunningOrder(m_presentation.cues);
    }
    m_presentation.serviceTemplates = m_store.loadServiceTemplates();
    m_presentation.usageMode = m_store.getJson(QStringLiteral("usageMode"));
    m_presentation.sermonNotes = storedNotes(m_store, QStringLiteral("sermonNotes"));
    m_presentation.operatorNotes = storedNotes(m_store, QStringLiteral("operatorNotes"));
}

void RunningOrderModel::save()
{
    m_store.saveRunningOrder(m_presentation.cues);
    m_store.saveServiceTemplates(m_presentation.serviceTemplates);
}

void RunningOrderModel::saveAndAnnounce()
{
    // Callers that come here directly save at once, even inside a batch, and leave the pending
    // flag alone.
    save();
    Q_EMIT presentationChanged();
}

void RunningOrderModel::announceChange()
{
    if (m_batchDepth > 0) {
        m_changePending = true;
        return;
    }
    saveAndAnnounce();
}

void RunningOrderModel::beginBatch()
{
    ++m_batchDepth;
}

void RunningOrderModel::endBatch()
{
    // An end without a begin is ignored, so the depth cannot go below zero.
    if (m_batchDepth == 0)
        return;
    --m_batchDepth;
    if (m_batchDepth > 0)
        return;
    // Cues still waiting for preparation are dropped from this list only; the save below writes
    // the whole running order from the presentation.
    m_cuesToPrepare.clear();
    if (m_changePending) {
        // Cleared before the signal, so a listener that opens a batch of its own starts with
        // nothing pending.
        m_changePending = false;
        saveAndAnnounce();
    }
}

QString RunningOrderModel::append(Cue cue)
{
    if (cue.id.isEmpty())
        cue.id = newId();
    // The ids are gathered afresh from the list, so a clash is seen whatever state the index is
    // in.
    QSet<QString> ids;
    for (const Cue &existing : std::as_const(m_presentation.cues))
        ids.insert(existing.id);
    if (ids.contains(cue.id))
        cue.id = renewCueId(cue.id, ids);
    // Copied before the cue is moved into the list, since a moved-from cue no longer has a
    // dependable id.
    const QString id = cue.id;
    m_presentation.cues.append(std::move(cue));
    // The index learns of the cue before the announcement, so listeners can already find it by id.
    noteAppended();
    announceChange();
    return id;
}

int RunningOrderModel::findOrAppend(const Cue &cue)
{
    const int existing = findEquivalent(cue);
    if (existing >= 0)
        return existing;
    append(cue);
    return int(m_presentation.cues.size()) - 1;
}

void RunningOrderModel::noteAppended()
{
    idindex::appended(m_presentation.cues, m_indexById, m_indexStale);
    if (m_batchDepth > 0) {
        // Takes the last cue of the list, so this must run after each single append, before
        // anything else is added. In a batch of 600 appends the store prepares cues at the 256th
        // and the 512th; the other 88 are left to the final save.
        m_cuesToPrepare.append(m_presentation.cues.last());
        if (m_cuesToPrepare.size() >= 256) {
            m_store.prepareCues(m_cuesToPrepare);
            m_cuesToPrepare.clear();
        }
    }
}

void RunningOrderModel::reserve(qsizetype count)
{
    // count is what will be added, while the reserve calls take the full size.
    const qsizetype total = m_presentation.cues.size() + count;
    idindex::reserveFor(m_presentation.cues, total);
    idindex::reserveFor(m_indexById, total);
}

void RunningOrderModel::move(int from, int to)
{
    m_presentation.cues.move(from, to);
    noteMoved(from, to);
}

void RunningOrderModel::noteMoved(int from, int to)
{
    const QList<Cue> &cues = m_presentation.cues;
    // The index can be patched only while it has exactly one entry per cue. Duplicate ids or a
    // missed append make the sizes differ, and it is then marked stale.
    if (m_indexStale || m_indexById.size() != cues.size()) {
        m_indexStale = true;
        return;
    }
    // Only the cues between the two positions shift. A move from 1 to 3 rewrites the entries for
    // 1, 2 and 3.
    for (int i = qMin(from, to); i <= qMax(from, to); ++i) {
        const auto it = m_indexById.find(cues.at(i).id);
        if (it == m_indexById.end()) {
            // Entries already rewritten do no harm, as the stale mark covers the whole index.
            m_indexStale = true;
            return;
        }
        *it = i;
    }
}

void RunningOrderModel::setServiceTitle(const QString &title)
{
    if (title == m_presentation.name)
        return;
    m_presentation.name = title;
    Q_EMIT presentationChanged();
}

void RunningOrderModel::setSermonNotes(const QString &text)
{
    if (text == m_presentation.sermonNotes)
        return;
    m_presentation.sermonNotes = text;
    m_store.putJson(QStringLiteral("sermonNotes"), notesJson(text));
    Q_EMIT notesChanged();
}

void RunningOrderModel::setOperatorNotes(const QString &text)
{
    if (text == m_presentation.operatorNotes)
        return;
    m_presentation.operatorNotes = text;
    m_store.putJson(QStringLiteral("operatorNotes"), notesJson(text));
    Q_EMIT notesChanged();
}

void RunningOrderModel::setUsageMode(const QString &text)
{
    if (text == m_presentation.usageMode)
        return;
    m_presentation.usageMode = text;
    // Stored as it is, without the array that notesJson() adds, because load() reads it back the
    // same way.
    m_store.putJson(QStringLiteral("usageMode"), text);
}

void RunningOrderModel::setCueOperatorNote(const QString &cueId, const QString &text)
{
    const int index = indexOf(cueId);
    if (index < 0)
        return;
    m_presentation.cues[index].operatorNote = text;
    announceChange();
}

void RunningOrderModel::setCueTransition(const QString &cueId,
                                         const std::optional<CueTransition> &transition)
{
    const int index = indexOf(cueId);
    // The index is tested first, since at() must not be called with -1. An equal transition causes
    // no save and no signal.
    if (index < 0 || sameTransition(m_presentation.cues.at(index).transition, transition))
        return;
    m_presentation.cues[index].transition = transition;
    saveAndAnnounce();
}

void RunningOrderModel::setSlidePlaylistTrigger(const QString &slideId, const QString &text)
{
    bool changed = false;
    for (Cue &cue : m_presentation.cues) {
        for (Slide &slide : cue.slides) {
            // Every slide with the id is changed, in whichever cue it stands, and one save after
            // the loops covers them all.
            if (slide.id == slideId && slide.playlistTrigger != text) {
                slide.playlistTrigger = text;
                changed = true;
            }
        }
    }
    if (changed)
        saveAndAnnounce();
}

void RunningOrderModel::saveServiceTemplate(const ServiceTemplate &serviceTemplate)
{
    QList<ServiceTemplate> &plans = m_presentation.serviceTemplates;
    // A plan with a known id is replaced in its place, so the order of the plans stays.
    auto it = std::find_if(plans.begin(), plans.end(),
                           [&](const ServiceTemplate &t) { return t.id == serviceTemplate.id; });
    if (it != plans.end())
        *it = serviceTemplate;
    else
        plans.append(serviceTemplate);
    saveAndAnnounce();
}

QString RunningOrderModel::saveServiceTemplateFromCues(const QString &name,
                                                       const QStringList &cueIds)
{
    const QString trimmed = planName(name);
    QList<ServiceTemplate> &plans = m_presentation.serviceTemplates;
    QString id;
    // Plans are matched by exact name after trimming, and the one found keeps its id while its cue
    // list is replaced. A blank name therefore updates the plan called "Service Plan" if there is
    // one.
    auto it = std::find_if(plans.begin(), plans.end(),
                           [&](const ServiceTemplate &t) { return t.name == trimmed; });
    if (it != plans.end()) {
        it->cueIDs = cueIds;
        id = it->id;
    } else {
        ServiceTemplate plan;
        plan.id = newId();
        plan.name = trimmed;
        plan.cueIDs = cueIds;
        id = plan.id;
        plans.append(plan);
    }
    announceChange();
    return id;
}

void RunningOrderModel::saveRunningOrderAsServiceTemplate(const QString &name)
{
    // Adds a plan each time, even when the name is taken, unlike saveServiceTemplateFromCues(). It
    // holds cue ids, not copies of the cues.
    ServiceTemplate plan;
    plan.id = newId();
    plan.name = planName(name);
    for (const Cue &cue : std::as_const(m_presentation.cues))
        plan.cueIDs.append(cue.id);
    m_presentation.serviceTemplates.append(plan);
    saveAndAnnounce();
}

void RunningOrderModel::renameServiceTemplate(const QString &templateId, const QString &name)
{
    for (ServiceTemplate &plan : m_presentation.serviceTemplates) {
        if (plan.id == templateId) {
            plan.name = name.trimmed();
            saveAndAnnounce();
            return;
        }
    }
}

void RunningOrderModel::deleteServiceTemplate(const QString &templateId)
{
    QList<ServiceTemplate> &plans = m_presentation.serviceTemplates;
    for (qsizetype i = 0; i < plans.size(); ++i) {
        if (plans.at(i).id == templateId) {
            // Returns straight after the removal, so the loop never goes on over shifted
            // positions.
            plans.removeAt(i);
            saveAndAnnounce();
            return;
        }
    }
}

bool RunningOrderModel::isLowerThirdInPlan(const QString &lowerThirdId) const
{
    // Without this test an empty id would match lower third cues that have no reference set.
    if (lowerThirdId.isEmpty())
        return false;
    return std::any_of(
            m_presentation.cues.cbegin(), m_presentation.cues.cend(), [&](const Cue &cue) {
                return cue.kind == CueKind::lowerThird && cue.lowerThirdRef == lowerThirdId;
            });
}

} // namespace qiv
