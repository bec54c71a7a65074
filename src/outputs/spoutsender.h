#pragma once

#include "engine/screenmodel.h"
#include "outputs/screenoutputpublisher.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace qiv {

// The few Spout kit operations the program calls. On Linux there is no Direct3D 11, so the
// kit fails to open and Spout is never offered; tests put a recording kit in its place.
class SpoutKit
{
public:
    virtual ~SpoutKit() = default;
    virtual bool openDirectX11() = 0;
    virtual void closeDirectX11() = 0;
    virtual bool setSenderName(const char *name) = 0;
    virtual bool sendImage(const uchar *pixels, unsigned width, unsigned height,
                           int bytesPerLine) = 0;
    virtual void releaseSender() = 0;
};

using SpoutKitFactory = std::function<std::unique_ptr<SpoutKit>()>;
// The kit made for every sender; an empty factory restores this platform's kit.
void setSpoutKitFactory(SpoutKitFactory factory);
std::unique_ptr<SpoutKit> makeSpoutKit();

// Whether opening Direct3D 11 through the kit worked, probed once per process.
bool spoutAvailable();

// The sender name as the kit takes it: "QIV Vavozarar" when empty, UTF-8, under 256 bytes.
QByteArray spoutSenderName(const QString &name);

// One Spout sender over its own kit object.
class SpoutFrameSender
{
public:
    explicit SpoutFrameSender(std::unique_ptr<SpoutKit> kit = makeSpoutKit());
    ~SpoutFrameSender();

    SpoutFrameSender(const SpoutFrameSender &) = delete;
    SpoutFrameSender &operator=(const SpoutFrameSender &) = delete;

    bool open(const QString &name);
    void close();
    bool isOpen() const { return m_open; }
    bool sendImage(const QImage &image);

private:
    std::unique_ptr<SpoutKit> m_kit;
    bool m_open = false;
};

// A sink sending a screen's frames through its own sender; premultiplied unless the output
// asks for straight alpha.
std::unique_ptr<ScreenFrameSink> makeSpoutSink(std::unique_ptr<SpoutFrameSender> sender);

// The screen output publisher for Spout: every enabled Spout output gets its own sender.
class ScreenSpoutOutputs : public ScreenOutputPublisher
{
    Q_OBJECT

public:
    ScreenSpoutOutputs(RevozoruvEngine *engine, QObject *parent);
};

// The enabled Spout outputs of the model, in its order.
QList<Output> selectSpoutOutputs(const ScreenModel &model);

} // namespace qiv
