/*
 * Runs RawInflater over the unread part of a state's input, appends what it produces, and records
 * in the state where reading stopped and whether the input ran out.
 */
#include "store/inflate.h"

#include "store/rawinflater.h"

namespace qiv {

bool inflateRaw(InflateState &state, QByteArray &output, quint64 outputLimit)
{
    // sliced() requires a start within the input, so the position is clamped first.
    const qsizetype start = qBound<qsizetype>(0, state.position, state.input.size());
    RawInflater inflater(
            QByteArrayView(state.input).sliced(start),
            [&output](const char *data, qsizetype size) {
                output.append(data, size);
                return true;
            },
            outputLimit);
    const RawInflater::Status status = inflater.run();
    state.position = start + qsizetype(inflater.consumed());
    state.inputExhausted = status == RawInflater::Status::InputEnded;
    return status == RawInflater::Status::Done;
}

} // namespace qiv
