#pragma once

#include "audio/programaudiooutput.h"
#include "outputs/ndiaudiotarget.h"
#include "outputs/screenframesink.h"

#include <memory>
#include <mutex>

namespace qiv {

class NdiSender;

// Carries program audio to a sender until the sender's sink goes. Any thread.
class SenderAudio : public NdiAudioTarget
{
public:
    explicit SenderAudio(NdiSender *sender)
        : m_sender(sender)
    { }

    void pushAudio(NdiAudioBlock block) override;
    // No audio reaches the sender after this returns.
    void clearTarget();

private:
    std::mutex m_mutex;
    NdiSender *m_sender;
};

// The program mix's receiver for one NDI feed; holds its audio weakly, so the mixer may keep the
// receiver without keeping the sink.
class NdiProgramAudioOutput : public ProgramAudioOutput
{
public:
    explicit NdiProgramAudioOutput(std::weak_ptr<SenderAudio> audio)
        : m_audio(std::move(audio))
    { }

    void pushProgramAudio(const float *left, const float *right, int frames) override;
    bool wantsProgramTracks() override { return false; }
    void pushProgramTracks(const float *, const float *, const float *, const float *, int) override
    { }

private:
    std::weak_ptr<SenderAudio> m_audio;
};

// The feed of one NDI screen: rendered frames and program audio into its own sender.
class NdiSink : public ScreenFrameSink
{
public:
    NdiSink();
    ~NdiSink() override;

    bool start(const QString &name) override;
    void stop() override;
    bool isRunning() const override;
    void sendFrame(const QImage &frame, std::optional<int> alphaMode) override;
    QSize preferredSize() const override { return QSize(); }
    std::shared_ptr<ProgramAudioOutput> programAudio() override { return m_programAudio; }

    NdiSender *sender() const { return m_sender; }

private:
    NdiSender *m_sender;
    std::shared_ptr<SenderAudio> m_audio;
    std::shared_ptr<NdiProgramAudioOutput> m_programAudio;
};

// A premultiplied ARGB frame relabelled as straight ARGB without touching or copying its pixels;
// the result keeps the source's pixels alive.
QImage relabelPremultipliedAsArgb32(const QImage &frame);

} // namespace qiv
