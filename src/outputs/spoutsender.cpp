/*
 * Sends a screen's frames to other programs through a Spout kit made by a replaceable factory. A
 * frame goes from the sink to its sender, which brings the pixels to a 32-bit ARGB layout and
 * hands them to the kit. The sender drops frames unless open() has succeeded and close() has not
 * been called since. The factory is shared by the whole process, but a sender keeps the kit it was
 * built with.
 */
#include "outputs/spoutsender.h"

#include "audio/programaudiooutput.h"

namespace qiv {

namespace {

// No Direct3D 11 here: nothing opens.
class UnavailableSpoutKit : public SpoutKit
{
public:
    bool openDirectX11() override { return false; }
    void closeDirectX11() override { }
    bool setSenderName(const char *) override { return false; }
    bool sendImage(const uchar *, unsigned, unsigned, int) override { return false; }
    void releaseSender() override { }
};

SpoutKitFactory &kitFactory()
{
    static SpoutKitFactory factory;
    return factory;
}

class SpoutSink : public ScreenFrameSink
{
public:
    explicit SpoutSink(std::unique_ptr<SpoutFrameSender> sender) : m_sender(std::move(sender)) { }

    bool start(const QString &name) override { return m_sender->open(name); }
    void stop() override { m_sender->close(); }
    bool isRunning() const override { return m_sender->isOpen(); }
    void sendFrame(const QImage &frame, std::optional<int> alphaMode) override
    {
        // Mode 0 asks for straight alpha, so the frame is converted here. Otherwise it passes as
        // it is, and the sender accepts a premultiplied frame unchanged.
        if (alphaMode && *alphaMode == 0)
            m_sender->sendImage(frame.convertToFormat(QImage::Format_ARGB32));
        else
            m_sender->sendImage(frame);
    }
    QSize preferredSize() const override { return {}; }
    std::shared_ptr<ProgramAudioOutput> programAudio() override { return nullptr; }

private:
    std::unique_ptr<SpoutFrameSender> m_sender;
};

} // namespace

void setSpoutKitFactory(SpoutKitFactory factory)
{
    kitFactory() = std::move(factory);
}

std::unique_ptr<SpoutKit> makeSpoutKit()
{
    if (const SpoutKitFactory &factory = kitFactory())
        return factory();
    return std::make_unique<UnavailableSpoutKit>();
}

bool spoutAvailable()
{
    // The first call decides for the whole run: a factory set afterwards changes new kits but not
    // this answer.
    static const bool available = [] {
        std::unique_ptr<SpoutKit> kit = makeSpoutKit();
        const bool opened = kit->openDirectX11();
        kit->closeDirectX11();
        return opened;
    }();
    return available;
}

QByteArray spoutSenderName(const QString &name)
{
    QString text = name.isEmpty() ? QStringLiteral("QIV Vavozarar") : name;
    QByteArray bytes = text.toUtf8();
    // Shortened as text and encoded again, since cutting the bytes could split a character. A name
    // of 200 two-byte letters takes 400 bytes and loses 73 letters, leaving 127 in 254 bytes.
    while (bytes.size() >= 256) {
        text.chop(1);
        bytes = text.toUtf8();
    }
    return bytes;
}

SpoutFrameSender::SpoutFrameSender(std::unique_ptr<SpoutKit> kit) : m_kit(std::move(kit)) { }

SpoutFrameSender::~SpoutFrameSender()
{
    close();
}

bool SpoutFrameSender::open(const QString &name)
{
    close();
    if (!m_kit->openDirectX11())
        return false;
    const QByteArray bytes = spoutSenderName(name);
    if (!m_kit->setSenderName(bytes.constData())) {
        // close() does nothing while m_open is false, so a refused name has to undo the opening
        // here.
        m_kit->closeDirectX11();
        return false;
    }
    m_open = true;
    return true;
}

void SpoutFrameSender::close()
{
    if (!m_open)
        return;
    // Undone in the reverse order of open(): the sender goes before the device.
    m_kit->releaseSender();
    m_kit->closeDirectX11();
    m_open = false;
}

bool SpoutFrameSender::sendImage(const QImage &image)
{
    if (!m_open || image.isNull())
        return false;
    const QImage sent = image.format() == QImage::Format_ARGB32
                                        || image.format() == QImage::Format_ARGB32_Premultiplied
                                ? image
                                : image.convertToFormat(QImage::Format_ARGB32);
    // Rows are described by their real length in bytes, and sent keeps the pixels alive during the
    // call.
    return m_kit->sendImage(sent.constBits(), unsigned(sent.width()), unsigned(sent.height()),
                            int(sent.bytesPerLine()));
}

std::unique_ptr<ScreenFrameSink> makeSpoutSink(std::unique_ptr<SpoutFrameSender> sender)
{
    return std::make_unique<SpoutSink>(std::move(sender));
}

QList<Output> selectSpoutOutputs(const ScreenModel &model)
{
    QList<Output> selected;
    for (const Output &output : model.outputs)
        if (output.kind == OutputKind::spout && output.enabled)
            selected.append(output);
    return selected;
}

ScreenSpoutOutputs::ScreenSpoutOutputs(RevozoruvEngine *engine, QObject *parent)
    : ScreenOutputPublisher(
            engine, selectSpoutOutputs,
            [](const Output &) {
                return makeSpoutSink(std::make_unique<SpoutFrameSender>());
            },
            parent)
{ }

} // namespace qiv
