/*
 * Filters the model down to its enabled NDI outputs and passes that filter to the base publisher,
 * together with a factory that makes a new NdiSink per call; the base does the rest.
 */
#include "outputs/screenndioutputs.h"

#include "engine/screenmodel.h"
#include "outputs/ndisink.h"

namespace qiv {

QList<Output> selectNdiOutputs(const ScreenModel &model)
{
    QList<Output> selected;
    for (const Output &output : model.outputs) {
        if (output.kind == OutputKind::ndi && output.enabled)
            selected.append(output);
    }
    return selected;
}

ScreenNdiOutputs::ScreenNdiOutputs(RevozoruvEngine *engine, QObject *parent)
    : ScreenOutputPublisher(
            engine, selectNdiOutputs,
            [](const Output &) -> std::unique_ptr<ScreenFrameSink> {
                return std::make_unique<NdiSink>();
            },
            parent)
{ }

} // namespace qiv
