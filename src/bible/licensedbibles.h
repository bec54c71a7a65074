#pragma once

// Licensed translations the gateway offers online: discovery of the list and
// its conversion into the program's online translations.

#include "bible/onlinetranslation.h"
#include "cloud/biblereplies.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace qiv {

class LicensedBibleGateway;

namespace licensedbibles {

struct Discovery
{
    bool listed = false; // the gateway's list held at least one Bible
    QList<OnlineTranslation> translations; // the listed ones, then the ESV entry
};

// The ESV, offered whatever the list says.
OnlineTranslation esvTranslation();
// The listed Bibles in order, then the ESV entry; each carries the key.
QList<OnlineTranslation> toOnlineTranslations(const QList<BibleListEntry> &entries,
                                              const QString &key);
// Asks the gateway for the list and calls done once with the result (a failed
// request gives listed false and the ESV entry alone). The key is trimmed.
void discover(LicensedBibleGateway &gateway, const QString &key,
              std::function<void(Discovery)> done);

} // namespace licensedbibles

// Tells the Bible workspace to discover the online translations again.
class BibleChurchKey : public QObject
{
    Q_OBJECT
public:
    static BibleChurchKey *instance();

Q_SIGNALS:
    void changed();

private:
    BibleChurchKey() = default;
};

} // namespace qiv
