// Feeds hostile gateway replies to the readers of the cloud folder. The first byte picks
// the reader: the account token's claims, the licensed Bible list, a passage, an ESV
// passage, the numbered-verse splitter, or the extras manifest. Lists keep only what they
// promise (ids, verses that are not empty, packages that stay inside "Extras").
#include "cloud/accountsignin.h"
#include "cloud/biblereplies.h"
#include "cloud/extrasmanager.h"

#include "support/fuzzhome.h"

#include <QDateTime>

#include <cstdlib>

using namespace qiv;

namespace {

void checkVerses(const QStringList &verses)
{
    for (const QString &verse : verses) {
        if (verse.isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body = fuzz::bytesOf(data + 1, size - 1);
    switch (data[0] % 6) {
    case 0: {
        const AccountSignIn::Claims claims
                = AccountSignIn::readClaims(QString::fromLatin1(body));
        if (claims.readable)
            (void)QDateTime::fromSecsSinceEpoch(claims.expiresAt, Qt::UTC).isValid();
        else if (claims.expiresAt != 0 || !claims.email.isEmpty() || !claims.subject.isEmpty())
            std::abort();
        break;
    }
    case 1:
        for (const BibleListEntry &entry : parseBibleList(body)) {
            if (entry.id.isEmpty() || entry.abbreviation != entry.abbreviation.toLower()
                || entry.language != entry.language.toLower())
                std::abort();
        }
        break;
    case 2:
        checkVerses(parsePassageContent(body));
        break;
    case 3:
        checkVerses(parseEsvPassages(body));
        break;
    case 4: {
        const QString text = QString::fromUtf8(body).trimmed();
        if (!text.isEmpty())
            checkVerses(splitNumberedVerses(text));
        break;
    }
    default: {
        bool ok = false;
        const QList<ExtrasPackage> packages = parseExtrasManifest(body, &ok);
        if (!ok && !packages.isEmpty())
            std::abort();
        for (const ExtrasPackage &package : packages) {
            if (package.id.isEmpty() || package.files.isEmpty()
                || !ExtrasManager::isSafePackage(package))
                std::abort();
            (void)package.sizeText();
        }
        break;
    }
    }
    return 0;
}
