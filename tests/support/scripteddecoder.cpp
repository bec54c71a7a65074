/*
 * Stands in for a speech model: the loader parses a JSON file and hands its object to a decoder,
 * which answers decode calls from it and notes each request in a shared log. The script is taken
 * in once, at load, so rewriting the file affects only decoders loaded afterwards. Loader and
 * decoders hold the log by shared_ptr, which keeps it alive for whichever of them goes last.
 */
#include "support/scripteddecoder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <thread>

namespace qiv::test {

namespace {

class ScriptedDecoder : public SpeechDecoder
{
public:
    ScriptedDecoder(const QString &path, const QJsonObject &script,
                    std::shared_ptr<ScriptedDecoderLog> log)
        : m_path(path)
        , m_text(script.value(QLatin1String("text")).toString())
        , m_delayMs(script.value(QLatin1String("delayMs")).toInt())
        , m_multilingual(script.value(QLatin1String("multilingual")).toBool())
        , m_fail(script.value(QLatin1String("fail")).toBool())
        , m_log(std::move(log))
    {
        const QJsonArray segments = script.value(QLatin1String("segments")).toArray();
        for (const QJsonValue &value : segments) {
            const QJsonObject o = value.toObject();
            m_segments.append(Segment{o.value(QLatin1String("text")).toString(),
                                      o.value(QLatin1String("start")).toDouble(),
                                      o.value(QLatin1String("end")).toDouble()});
        }
        ++m_log->live;
    }
    ~ScriptedDecoder() override { --m_log->live; }

    bool isMultilingual() const override { return m_multilingual; }

    bool decode(std::span<const float> window, const Request &request,
                QList<Segment> *segments) override
    {
        // The clock moves only after the real sleep, so a reader on another thread sees no
        // scripted time pass until the delay is over.
        if (m_delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
            m_log->clock.advance(m_delayMs);
        }
        // Read the script only after the delay, so a decoder freed meanwhile is noticed.
        m_log->addDecode(ScriptedDecode{m_path, request.language, request.prompt, request.threads,
                                        qsizetype(window.size()),
                                        window.empty() ? 0.0f : window.front()});
        // The request is already logged here, so a failing decode still shows up in decodes(), and
        // the caller's list is left untouched.
        if (m_fail)
            return false;
        // Segments win over text; with neither, the decode succeeds and adds nothing.
        if (!m_segments.isEmpty()) {
            segments->append(m_segments);
        } else if (!m_text.isEmpty()) {
            // 16000 samples make one second: a window of 48000 gives a segment from 0.0 to 3.0.
            segments->append(Segment{m_text, 0.0, double(window.size()) / 16000.0});
        }
        return true;
    }

private:
    QString m_path;
    QString m_text;
    int m_delayMs;
    bool m_multilingual;
    bool m_fail;
    QList<Segment> m_segments;
    std::shared_ptr<ScriptedDecoderLog> m_log;
};

} // namespace

QList<ScriptedDecode> ScriptedDecoderLog::decodes() const
{
    // The copy is made under the lock, so the caller can walk it while decoders on other threads
    // go on appending.
    std::lock_guard lock(m_mutex);
    return m_decodes;
}

void ScriptedDecoderLog::addDecode(const ScriptedDecode &decode)
{
    std::lock_guard lock(m_mutex);
    m_decodes.append(decode);
}

SpeechDecoderLoader scriptedDecoderLoader(std::shared_ptr<ScriptedDecoderLog> log)
{
    return [log](const QString &path) -> std::shared_ptr<SpeechDecoder> {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty())
            return nullptr;
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isObject())
            return nullptr;
        // Counted only once the file has parsed as a JSON object, so failed attempts leave loads
        // unchanged.
        ++log->loads;
        return std::make_shared<ScriptedDecoder>(path, document.object(), log);
    };
}

QString writeDecoderScript(const QString &folder, const QString &name, const QString &text,
                           int delayMs, bool multilingual)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    // No "segments" or "fail" goes in, so the decoder gives at most one segment, covering the
    // whole window.
    QJsonObject script;
    script.insert(QLatin1String("text"), text);
    script.insert(QLatin1String("delayMs"), delayMs);
    script.insert(QLatin1String("multilingual"), multilingual);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(script).toJson());
    return path;
}

} // namespace qiv::test
