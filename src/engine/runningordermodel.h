#pragma once

#include "engine/presentation.h"
#include "model/cue.h"
#include "model/servicetemplate.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace qiv {

class Store;

// The key by which the running order finds a cue that is already in it: scripture cues by
// title and passage, media cues by source and slide count, every other cue by its id.
QString cueIdentityKey(const Cue &cue);

// The running order and its plans (service templates), with the service's title and notes:
// the engine's `Presentation`, kept in the store under "runningOrder", "serviceTemplates",
// "usageMode", "sermonNotes" and "operatorNotes", with an index of the cues by id and the
// nesting batch that holds back the save of appended cues. Where an edit moves what is live,
// the engine makes it and keeps the live position in step. GUI thread.
class RunningOrderModel : public QObject
{
    Q_OBJECT

public:
    explicit RunningOrderModel(Store &store, QObject *parent = nullptr);

    const Presentation &presentation() const { return m_presentation; }
    const QList<Cue> &cues() const { return m_presentation.cues; }
    // Whether a lower third cue of the running order fires that banner.
    bool isLowerThirdInPlan(const QString &lowerThirdId) const;
    const QList<ServiceTemplate> &serviceTemplates() const
    {
        return m_presentation.serviceTemplates;
    }
    // The position of the first cue with the id; -1 for none.
    int indexOf(const QString &cueId) const;
    const Cue *find(const QString &cueId) const;
    // The first cue of the same kind and identity key; -1 for none.
    int findEquivalent(const Cue &cue) const;
    // id followed by "-" and six upper-case hexadecimal digits, not in ids.
    static QString renewCueId(const QString &id, const QSet<QString> &ids);

    // Reads the running order (renewing duplicate cue ids, then writing it back), the plans,
    // the usage mode and the notes from the open store.
    void load();
    // Writes the running order and then the plans.
    void save();
    // save() and presentationChanged.
    void saveAndAnnounce();
    // saveAndAnnounce(), or only marks the change pending inside a batch.
    void announceChange();
    // presentationChanged for a change the engine made in place (and saved when stored).
    void announce() { Q_EMIT presentationChanged(); }

    // One level of a nesting batch: the outermost end saves and announces a pending change.
    int batchDepth() const { return m_batchDepth; }
    bool changePending() const { return m_changePending; }
    void beginBatch();
    void endBatch();

    // Appends the cue (a new id when empty, renewed when taken) and announces; its id.
    QString append(Cue cue);
    // The index of the first equivalent cue; without one, appends a copy of the cue (as
    // append) and returns its index.
    int findOrAppend(const Cue &cue);
    // Moves one cue and keeps the index; announces nothing (the engine keeps the live position
    // in step, then saves).
    void move(int from, int to);
    // Room for count more cues in the list and the index.
    void reserve(qsizetype count);
    // Bookkeeping after the engine changed the cue list in place: any change of order or
    // ids, or an append of one cue.
    void noteReordered() { m_indexStale = true; }
    void noteAppended();

    // The service title is the presentation's name; a change announces without a save.
    QString serviceTitle() const { return m_presentation.name; }
    void setServiceTitle(const QString &title);
    void setSermonNotes(const QString &text);
    void setOperatorNotes(const QString &text);
    // Stored; announces nothing.
    void setUsageMode(const QString &text);

    // Edits of one cue that leave the live position alone; unknown ids change nothing.
    void setCueOperatorNote(const QString &cueId, const QString &text);
    void setCueTransition(const QString &cueId, const std::optional<CueTransition> &transition);
    void setSlidePlaylistTrigger(const QString &slideId, const QString &text);

    // Plans. A plan saved from cues or from the running order without a name is "Service Plan".
    void saveServiceTemplate(const ServiceTemplate &serviceTemplate);
    // Replaces the cues of the plan with that name, or adds one; its id.
    QString saveServiceTemplateFromCues(const QString &name, const QStringList &cueIds);
    void saveRunningOrderAsServiceTemplate(const QString &name);
    void renameServiceTemplate(const QString &templateId, const QString &name);
    void deleteServiceTemplate(const QString &templateId);

Q_SIGNALS:
    void presentationChanged();
    void notesChanged();

private:
    // The engine edits the record in place where an edit moves what is live.
    friend class RevozoruvEngine;

    void noteMoved(int from, int to);

    Store &m_store;
    Presentation m_presentation;
    mutable QHash<QString, int> m_indexById;
    mutable bool m_indexStale = true;
    int m_batchDepth = 0;
    bool m_changePending = false;
    // Cues appended during a batch whose JSON text is not made yet: made in small groups
    // along the batch, so that its one save at the end only writes.
    QList<Cue> m_cuesToPrepare;
};

} // namespace qiv
