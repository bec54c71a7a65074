#pragma once

#include "outputs/screenoutputpublisher.h"

namespace qiv {

// The screen output publisher for NDI: every enabled NDI output gets its own NdiSink.
class ScreenNdiOutputs : public ScreenOutputPublisher
{
    Q_OBJECT

public:
    ScreenNdiOutputs(RevozoruvEngine *engine, QObject *parent = nullptr);
};

// The enabled NDI outputs of the model, in its order.
QList<Output> selectNdiOutputs(const ScreenModel &model);

} // namespace qiv
