#include "bible/licensedbibles.h"

#include "cloud/gatewayinterfaces.h"

namespace qiv {

namespace licensedbibles {

OnlineTranslation esvTranslation()
{
    return {QStringLiteral("esv"), QStringLiteral("ESV"), QStringLiteral("esv"), QString(),
            QStringLiteral("English Standard Version"), QStringLiteral("Crossway (licensed)"),
            QStringLiteral("eng")};
}

QList<OnlineTranslation> toOnlineTranslations(const QList<BibleListEntry> &entries,
                                              const QString &key)
{
    QList<OnlineTranslation> out;
    out.reserve(entries.size() + 1);
    for (const BibleListEntry &entry : entries)
        out.append({entry.abbreviation, entry.id, QStringLiteral("apibible"), key, entry.name,
                    entry.copyright, entry.language});
    out.append(esvTranslation());
    return out;
}

void discover(LicensedBibleGateway &gateway, const QString &key,
              std::function<void(Discovery)> done)
{
    const QString trimmed = key.trimmed();
    gateway.bibleList(trimmed, [trimmed, done](const QList<BibleListEntry> &list) {
        if (!done)
            return;
        done(Discovery{!list.isEmpty(), toOnlineTranslations(list, trimmed)});
    });
}

} // namespace licensedbibles

BibleChurchKey *BibleChurchKey::instance()
{
    static BibleChurchKey notifier;
    return &notifier;
}

} // namespace qiv
