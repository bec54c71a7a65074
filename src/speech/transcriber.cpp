#include "speech/transcriber.h"

namespace qiv {

namespace {

// The signal argument types travel through queued connections.
const int kRegistered = [] {
    qRegisterMetaType<std::vector<float>>("std::vector<float>");
    qRegisterMetaType<qiv::LineTiming>("qiv::LineTiming");
    return 0;
}();

} // namespace

Transcriber::Transcriber(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(kRegistered);
}

Transcriber::~Transcriber() = default;

} // namespace qiv
