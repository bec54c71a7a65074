/*
 * Builds the tagged block by plain string replacement and concatenation; empty text still gets
 * both tags.
 */
#include "cloud/untrusted.h"

namespace qiv {

QString wrapUntrusted(const QString &text, const QString &source)
{
    QString neutral = text;
    // Runs before the tags are added, because they contain the same marker and must keep it.
    neutral.replace(QLatin1String("qiv:untrusted"), QLatin1String("qiv-untrusted"),
                    Qt::CaseInsensitive);
    QString attribute;
    if (!source.isEmpty()) {
        QString clean = source;
        clean.remove(QLatin1Char('"'));
        attribute = QLatin1String(" source=\"") + clean.left(64) + QLatin1Char('"');
    }
    return QLatin1String("<qiv:untrusted") + attribute + QLatin1String(">\n") + neutral
            + QLatin1String("\n</qiv:untrusted>");
}

} // namespace qiv
