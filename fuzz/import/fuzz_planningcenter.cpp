// Feeds hostile replies to the Planning Center readers and hostile links to the sign-in
// hand-back. The first byte picks the reader: service types, plans, plan items, lyrics, or
// a "qiv://pco-auth" link in which "{state}" stands for the state of a fresh sign-in.
// A reply that is not read says so; a link is accepted only with the pending state and
// an access token, and a state is used once.
#include "import/authhub.h"
#include "import/pcoclient.h"

#include "support/fuzzhome.h"

#include <QUrlQuery>

#include <cstdlib>

using namespace qiv;

namespace {

void readReply(int kind, const QByteArray &body)
{
    bool ok = true;
    switch (kind) {
    case 0: {
        const QList<pco::Named> types = pco::parseServiceTypes(body, &ok);
        for (const pco::Named &type : types) {
            if (type.name.isEmpty())
                std::abort();
        }
        if (!ok && !types.isEmpty())
            std::abort();
        break;
    }
    case 1: {
        const QList<pco::Plan> plans = pco::parsePlans(body, &ok);
        if (!ok && !plans.isEmpty())
            std::abort();
        for (const pco::Plan &plan : plans) {
            if (pco::planLabel(plan).isEmpty())
                std::abort();
        }
        break;
    }
    case 2: {
        const QList<pco::Item> items = pco::parseItems(body, &ok);
        if (!ok && !items.isEmpty())
            std::abort();
        break;
    }
    default:
        (void)pco::parseLyrics(body);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::application();
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytesOf(data + 1, size - 1);
    const int kind = data[0] % 5;
    if (kind < 4) {
        readReply(kind, rest);
        return 0;
    }

    const QUrlQuery authorize{QUrl(pco::authorizeUrl())};
    const QString state = authorize.queryItemValue(QStringLiteral("state"));
    if (state.isEmpty())
        std::abort();
    const QString link = QString::fromUtf8(rest).replace(QStringLiteral("{state}"), state);
    const pco::CallbackResult result = pco::readCallback(link);
    if (result.status == pco::CallbackResult::accepted) {
        if (result.accessToken.isEmpty())
            std::abort();
        // The state is used up.
        if (pco::readCallback(link).status != pco::CallbackResult::badState)
            std::abort();
    } else if (result.status == pco::CallbackResult::notSignInLink) {
        if (!result.accessToken.isEmpty())
            std::abort();
    }
    return 0;
}
