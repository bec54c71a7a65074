// The whisper.cpp adapter; compiled only when the build finds whisper.cpp.
#include "speech/speechdecoder.h"

#include <QFile>

#include <whisper.h>

#include <algorithm>

namespace qiv {

namespace {

class WhisperDecoder : public SpeechDecoder
{
public:
    explicit WhisperDecoder(whisper_context *context)
        : m_context(context)
    { }
    ~WhisperDecoder() override { whisper_free(m_context); }

    bool isMultilingual() const override { return whisper_is_multilingual(m_context) != 0; }

    bool decode(std::span<const float> window, const Request &request,
                QList<Segment> *segments) override
    {
        whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
        params.translate = false;
        params.no_context = true;
        params.single_segment = false;
        params.print_progress = false;
        params.print_realtime = false;
        params.print_timestamps = false;
        params.print_special = false;
        params.temperature_inc = 0.0f;
        params.n_threads = std::max(1, request.threads);
        const QByteArray language = request.language.toUtf8();
        params.language = language.constData();
        const QByteArray prompt = request.prompt.toUtf8();
        params.initial_prompt = prompt.isEmpty() ? nullptr : prompt.constData();
        if (whisper_full(m_context, params, window.data(), int(window.size())) != 0)
            return false;
        const int count = whisper_full_n_segments(m_context);
        for (int i = 0; i < count; ++i) {
            Segment segment;
            segment.text = QString::fromUtf8(whisper_full_get_segment_text(m_context, i));
            segment.start = double(whisper_full_get_segment_t0(m_context, i)) / 100.0;
            segment.end = double(whisper_full_get_segment_t1(m_context, i)) / 100.0;
            segments->append(segment);
        }
        return true;
    }

private:
    whisper_context *m_context;
};

} // namespace

std::shared_ptr<SpeechDecoder> loadWhisperDecoder(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    whisper_context *context = whisper_init_from_file_with_params(
            QFile::encodeName(path).constData(), whisper_context_default_params());
    if (!context)
        return nullptr;
    return std::make_shared<WhisperDecoder>(context);
}

} // namespace qiv
