#include "speech/systemdefaultinput.h"

#include <QElapsedTimer>
#include <QMediaDevices>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

namespace qiv {

namespace {

struct ServerAnswer
{
    QByteArray source;
    bool done = false;
};

void takeServerInfo(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *answer = static_cast<ServerAnswer *>(userdata);
    if (info && info->default_source_name)
        answer->source = QByteArray(info->default_source_name);
    answer->done = true;
}

} // namespace

QByteArray systemDefaultSourceName()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return {};
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "QIV Vavozarar");
    ServerAnswer answer;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_operation *asked = nullptr;
        QElapsedTimer waited;
        waited.start();
        while (!answer.done && waited.elapsed() < 500) {
            if (pa_mainloop_iterate(loop, 0, nullptr) < 0)
                break;
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            if (state == PA_CONTEXT_READY && !asked)
                asked = pa_context_get_server_info(context, takeServerInfo, &answer);
            if (!answer.done && pa_mainloop_prepare(loop, 20000) >= 0 && pa_mainloop_poll(loop) >= 0)
                pa_mainloop_dispatch(loop);
        }
        if (asked) {
            if (pa_operation_get_state(asked) == PA_OPERATION_RUNNING)
                pa_operation_cancel(asked);
            pa_operation_unref(asked);
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return answer.source;
}

QAudioDevice systemDefaultAudioInput()
{
    const QByteArray name = systemDefaultSourceName();
    if (!name.isEmpty()) {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        for (const QAudioDevice &device : inputs) {
            if (device.id() == name)
                return device;
        }
    }
    return QMediaDevices::defaultAudioInput();
}

} // namespace qiv
