#pragma once

#include <QString>
#include <QtGlobal>

namespace qiv::idindex {

// Positions by id beside a list of records with an `id`, so that a lookup is not a walk. An
// append updates the index; any other change of the list marks it stale and the next lookup
// rebuilds it.

// The first position of each id, as a walk from the start would find it. The index keeps
// the room it had (a songbook's pass reserves it), since clearing a QHash frees its table.
template<typename List, typename Index>
void rebuild(const List &list, Index &index)
{
    const qsizetype room = qMax(index.capacity(), list.size());
    index.clear();
    index.reserve(room);
    for (qsizetype i = 0; i < list.size(); ++i)
        index.insert(list.at(i).id, typename Index::mapped_type(i));
}

// The position of `id` through the index, rebuilt first when it is stale or no longer
// covers the list (an index whose entry names another item is stale too); -1 for none.
template<typename List, typename Index>
qsizetype position(const List &list, Index &index, bool &stale, const QString &id)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (stale || index.size() != list.size()) {
            // Duplicate ids make the index smaller than the list: walk then.
            rebuild(list, index);
            stale = false;
            if (index.size() != list.size()) {
                for (qsizetype i = 0; i < list.size(); ++i) {
                    if (list.at(i).id == id)
                        return i;
                }
                return -1;
            }
        }
        const auto it = index.constFind(id);
        if (it == index.constEnd())
            return -1;
        const qsizetype at = *it;
        if (at < list.size() && list.at(at).id == id)
            return at;
        stale = true;
    }
    return -1;
}

// After the list's last record was appended.
template<typename List, typename Index>
void appended(const List &list, Index &index, bool stale)
{
    if (!stale && index.size() == list.size() - 1 && !index.contains(list.last().id))
        index.insert(list.last().id, typename Index::mapped_type(list.size() - 1));
}

// Room for total items, grown at least twofold so that many small reservations stay linear.
template<typename Container>
void reserveFor(Container &container, qsizetype total)
{
    if (container.capacity() < total)
        container.reserve(qMax(total, 2 * container.capacity()));
}

} // namespace qiv::idindex
