// The whisper.cpp adapter.
#include "speech/machinecapacity.h"
#include "speech/speechdecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <whisper.h>

#include <algorithm>

namespace qiv {

namespace {

Q_LOGGING_CATEGORY(lcWhisper, "qiv.speech.whisper")

// whisper.cpp logs every tensor it loads; only its warnings and errors are kept.
void whisperLog(ggml_log_level level, const char *text, void *)
{
    if (level == GGML_LOG_LEVEL_WARN || level == GGML_LOG_LEVEL_ERROR)
        qCWarning(lcWhisper).noquote() << "speech: whisper:" << QString::fromUtf8(text).trimmed();
}

// whisper.cpp reads a model file without checking that it is whole: a truncated file, or
// one of a few stray bytes, loads as an empty model. The layout is walked here first: the
// magic, the hyper-parameters, the mel filters, the vocabulary and each tensor up to the end
// of the file.
bool isWholeModelFile(const QString &path, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot be read");
        return false;
    }
    const qint64 size = file.size();
    // A short read counts as failure, so a file that ends inside a number is refused.
    auto readInt = [&file](qint32 *value) {
        return file.read(reinterpret_cast<char *>(value), 4) == 4;
    };
    // The bound is checked by hand because QFile can seek past the end of a file without an error.
    auto skip = [&file, size](qint64 bytes) {
        if (bytes < 0 || file.pos() + bytes > size)
            return false;
        return file.seek(file.pos() + bytes);
    };
    qint32 magic = 0;
    if (!readInt(&magic) || quint32(magic) != 0x67676d6c) {
        *why = QStringLiteral("is no whisper model (no ggml header)");
        return false;
    }
    // All eleven values are read to move past the header; only the first ten are checked.
    qint32 hp[11] = {};
    for (qint32 &value : hp) {
        if (!readInt(&value)) {
            *why = QStringLiteral("ends inside its header");
            return false;
        }
    }
    const qint32 nVocab = hp[0], audioCtx = hp[1], audioState = hp[2], audioHead = hp[3],
                 audioLayer = hp[4], textCtx = hp[5], textState = hp[6], textHead = hp[7],
                 textLayer = hp[8], mels = hp[9];
    // The order matters: head counts are known to be positive before they divide. 512 states with
    // 8 heads pass, with 7 they do not.
    const bool plausible = nVocab >= 51864 && nVocab <= 51866 && audioCtx > 0 && textCtx > 0
            && audioState > 0 && audioState == textState && audioHead > 0 && textHead > 0
            && audioState % audioHead == 0 && textState % textHead == 0 && audioLayer > 0
            && textLayer > 0 && (mels == 80 || mels == 128);
    if (!plausible) {
        *why = QStringLiteral("has a damaged header");
        return false;
    }
    // The product is taken in 64 bits, so two large counts cannot wrap into a small skip. 80 by
    // 201 filters of 4 bytes each take 64320 bytes.
    qint32 filterMels = 0;
    qint32 filterFft = 0;
    if (!readInt(&filterMels) || !readInt(&filterFft) || filterMels <= 0 || filterFft <= 0
        || !skip(qint64(filterMels) * filterFft * 4)) {
        *why = QStringLiteral("ends inside its mel filters");
        return false;
    }
    // The file may store fewer tokens than the header's vocabulary size, but not more.
    qint32 tokens = 0;
    if (!readInt(&tokens) || tokens <= 0 || tokens > nVocab) {
        *why = QStringLiteral("has a damaged vocabulary");
        return false;
    }
    for (qint32 i = 0; i < tokens; ++i) {
        qint32 length = 0;
        if (!readInt(&length) || length < 0 || length > 1024 || !skip(length)) {
            *why = QStringLiteral("ends inside its vocabulary");
            return false;
        }
    }
    // Tensors must end exactly at the end of the file: a few stray bytes after the last one fail
    // as a damaged tensor.
    while (file.pos() < size) {
        qint32 dims = 0;
        qint32 nameLength = 0;
        qint32 type = 0;
        // The type is checked against its range before ggml looks up its block size, and a size of
        // 0 is refused because the byte count below divides by it.
        if (!readInt(&dims) || !readInt(&nameLength) || !readInt(&type) || dims < 1 || dims > 4
            || nameLength <= 0 || nameLength > 256 || type < 0 || type >= GGML_TYPE_COUNT
            || ggml_blck_size(ggml_type(type)) <= 0) {
            *why = QStringLiteral("has a damaged tensor");
            return false;
        }
        qint64 elements = 1;
        for (qint32 d = 0; d < dims; ++d) {
            qint32 extent = 0;
            if (!readInt(&extent) || extent <= 0) {
                *why = QStringLiteral("has a damaged tensor");
                return false;
            }
            elements *= extent;
        }
        // Quantised types pack several elements into a block, so the multiplication comes before
        // the division. 64 elements of Q8_0, with 34 bytes per 32 elements, take 68 bytes.
        const qint64 bytes = qint64(ggml_type_size(ggml_type(type))) * elements
                / ggml_blck_size(ggml_type(type));
        if (!skip(nameLength) || !skip(bytes)) {
            *why = QStringLiteral("ends inside a tensor (the file is incomplete)");
            return false;
        }
    }
    return true;
}

// Owns the context it is given and frees it on destruction. whisper_full leaves its results in
// that context, so one decoder serves one decode at a time; the transcriber keeps to this by
// running single passes.
class WhisperDecoder : public SpeechDecoder
{
public:
    explicit WhisperDecoder(whisper_context *context)
        : m_context(context)
    { }
    ~WhisperDecoder() override { whisper_free(m_context); }

    bool isMultilingual() const override { return whisper_is_multilingual(m_context) != 0; }

    // Segments are appended to the caller's list, which is not cleared first and stays untouched
    // when decoding fails.
    bool decode(std::span<const float> window, const Request &request,
                QList<Segment> *segments) override
    {
        whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
        params.translate = false;
        // Nothing carries over inside the context between windows; earlier text comes in only
        // through the prompt.
        params.no_context = true;
        params.single_segment = false;
        params.print_progress = false;
        params.print_realtime = false;
        params.print_timestamps = false;
        params.print_special = false;
        // Turns off whisper's retries at higher temperatures, so a difficult window does not take
        // several times as long.
        params.temperature_inc = 0.0f;
        params.n_threads = std::max(1, request.threads);
        // params keeps bare pointers, so both byte arrays need names that live until whisper_full
        // returns.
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
            // whisper counts in hundredths of a second: 250 becomes 2.5 s from the window's start.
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

// Returns null for every refusal. The cheap checks run first, and the processor check comes before
// the first call into the library, which the file check already makes.
std::shared_ptr<SpeechDecoder> loadWhisperDecoder(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    // The library is built for processors with AVX2; elsewhere it would stop the program.
    static const bool processorFits = machineCapacity().hasAvx2;
    if (!processorFits) {
        qCWarning(lcWhisper) << "speech: whisper models need a processor with AVX2";
        return nullptr;
    }
    QString why;
    if (!isWholeModelFile(path, &why)) {
        qCWarning(lcWhisper).noquote()
                << "speech: the model file" << QFileInfo(path).fileName() << why;
        return nullptr;
    }
    // Set before the context is created, so the messages of the load itself are filtered too.
    whisper_log_set(&whisperLog, nullptr);
    whisper_context *context = whisper_init_from_file_with_params(
            QFile::encodeName(path).constData(), whisper_context_default_params());
    if (!context)
        return nullptr;
    // From here the decoder owns the context, which is freed when the last shared reference goes,
    // possibly on a pass thread.
    return std::make_shared<WhisperDecoder>(context);
}

} // namespace qiv
