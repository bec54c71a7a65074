#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qiv {

// Where the items are deleted from; each place has its own whole sentences.
enum class DeletePlace { library, service, mediaBin };

// Asks before deleting the named items from a place; false at once for an
// empty list.
bool confirmDelete(QWidget *parent, const QStringList &titles, DeletePlace place);

} // namespace qiv
