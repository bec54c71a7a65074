#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// The words of the last heard lines, written as a query in which recurring words weigh more.
struct RecentWords
{
    int maxLines = 3;
    int minLines = 2;
    int repeat = 3;
    int minLength = 3;
    QList<QStringList> lines;

    // Each size as given, or 1 when it is below 2.
    static RecentWords make(int maxLines, int minLines, int repeat, int minLength);

    // Runs of letters of at least minLength characters, lower case, in order.
    QStringList words(const QString &text) const;
    // Keeps the line's words; returns query().
    QString observe(const QString &line);
    QString query() const;
};

} // namespace qiv
