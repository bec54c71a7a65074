#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qiv {

// Asks before deleting the named items from a place ("the Library", "the
// service"); false at once for an empty list.
bool confirmDelete(QWidget *parent, const QStringList &titles, const QString &place);

} // namespace qiv
