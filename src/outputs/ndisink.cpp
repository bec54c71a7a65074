/*
 * Feeds one NDI source with program frames and audio. Frames go from sendFrame() to the NdiSender,
 * while audio passes through NdiProgramAudioOutput and the mutex-guarded SenderAudio, which the
 * destructor detaches before stopping the sender.
 */
#include "outputs/ndisink.h"

#include "outputs/ndisender.h"

namespace qiv {

void SenderAudio::pushAudio(NdiAudioBlock block)
{
    // Held through sendAudio(), so once clearTarget() returns no push is still using the sender.
    std::lock_guard lock(m_mutex);
    if (m_sender)
        m_sender->sendAudio(std::move(block));
}

void SenderAudio::clearTarget()
{
    std::lock_guard lock(m_mutex);
    m_sender = nullptr;
}

void NdiProgramAudioOutput::pushProgramAudio(const float *left, const float *right, int frames)
{
    // Keeps the target alive during this call; once it is gone, audio is dropped.
    const std::shared_ptr<SenderAudio> audio = m_audio.lock();
    if (!audio)
        return;
    NdiAudioBlock block;
    if (left && right && frames > 0) {
        block.sampleRate = 48000;
        block.channels = 2;
        block.samples = frames;
        block.channelStrideBytes = frames * 4;
        block.data.resize(size_t(frames) * 2);
        std::copy(left, left + frames, block.data.begin());
        // With 480 frames, right starts at index 480 of 960.
        std::copy(right, right + frames, block.data.begin() + frames);
    }
    audio->pushAudio(std::move(block));
}

NdiSink::NdiSink()
    : m_sender(new NdiSender)
    , m_audio(std::make_shared<SenderAudio>(m_sender))
    , m_programAudio(std::make_shared<NdiProgramAudioOutput>(m_audio))
{ }

NdiSink::~NdiSink()
{
    m_audio->clearTarget();
    m_sender->stop();
    m_sender->deleteLater();
    m_programAudio.reset();
    m_audio.reset();
}

bool NdiSink::start(const QString &name)
{
    return m_sender->start(name);
}

void NdiSink::stop()
{
    m_sender->stop();
}

bool NdiSink::isRunning() const
{
    return m_sender->status() == NdiSender::Live;
}

QImage relabelPremultipliedAsArgb32(const QImage &frame)
{
    if (frame.isNull())
        return frame;
    // reinterpretAsFormat would detach a shared image; wrapping the bits does not.
    auto *keep = new QImage(frame);
    // The heap copy keeps the shared pixels alive until the wrapper's cleanup function deletes it.
    return QImage(
            keep->constBits(), keep->width(), keep->height(), keep->bytesPerLine(),
            QImage::Format_ARGB32, [](void *info) { delete static_cast<QImage *>(info); }, keep);
}

void NdiSink::sendFrame(const QImage &frame, std::optional<int> alphaMode)
{
    // Mode 1 sends premultiplied colours unchanged; otherwise the pump converts them to straight
    // alpha.
    if (alphaMode && *alphaMode == 1 && frame.format() == QImage::Format_ARGB32_Premultiplied)
        m_sender->sendVideo(relabelPremultipliedAsArgb32(frame));
    else
        m_sender->sendVideo(frame);
}

} // namespace qiv
