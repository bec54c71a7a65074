#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace qiv {

class ProgramAudioOutput;

// One published network feed of an output (NDI, Spout). Called on the GUI thread.
class ScreenFrameSink
{
public:
    // Releases the feed.
    virtual ~ScreenFrameSink() = default;

    // Opens the feed under the source name; false when opening failed.
    virtual bool start(const QString &name) = 0;
    // Closes the feed; harmless when not open.
    virtual void stop() = 0;
    // The feed is open and accepting frames.
    virtual bool isRunning() const = 0;
    // One frame; alphaMode is the output's (0 straight, 1 premultiplied, or none).
    virtual void sendFrame(const QImage &frame, std::optional<int> alphaMode) = 0;
    // The frame size the feed wants; invalid means as rendered.
    virtual QSize preferredSize() const = 0;
    // The feed's program-audio receiver, or null when it carries no audio.
    virtual std::shared_ptr<ProgramAudioOutput> programAudio() = 0;
};

} // namespace qiv
