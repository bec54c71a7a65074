#include "model/sectioncolor.h"

#include <QHash>
#include <QStringList>

namespace qiv {

QString sectionColor(const QString &label)
{
    static const QHash<QString, QString> table{
            {QStringLiteral("verse"), QStringLiteral("#3B82F6")},
            {QStringLiteral("chorus"), QStringLiteral("#F97316")},
            {QStringLiteral("post-chorus"), QStringLiteral("#FB923C")},
            {QStringLiteral("bridge"), QStringLiteral("#A855F7")},
            {QStringLiteral("pre-chorus"), QStringLiteral("#14B8A6")},
            {QStringLiteral("hook"), QStringLiteral("#EC4899")},
            {QStringLiteral("pre-hook"), QStringLiteral("#06B6D4")},
            {QStringLiteral("post-hook"), QStringLiteral("#0EA5E9")},
            {QStringLiteral("refrain"), QStringLiteral("#EF4444")},
            {QStringLiteral("tag"), QStringLiteral("#22C55E")},
            {QStringLiteral("intro"), QStringLiteral("#64748B")},
            {QStringLiteral("outro"), QStringLiteral("#64748B")},
            {QStringLiteral("ending"), QStringLiteral("#64748B")},
            {QStringLiteral("coda"), QStringLiteral("#64748B")},
            {QStringLiteral("interlude"), QStringLiteral("#EAB308")},
            {QStringLiteral("instrumental"), QStringLiteral("#EAB308")},
    };
    const QStringList words = label.simplified().split(u' ', Qt::SkipEmptyParts);
    const QString word = (words.isEmpty() ? label : words.first()).toLower();
    return table.value(word, QStringLiteral("#3B82F6"));
}

} // namespace qiv
