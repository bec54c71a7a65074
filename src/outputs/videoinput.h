#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace qiv {

// A live picture source (a camera or capture card, an NDI source) delivering pictures to one
// callback on its own thread.
class VideoInput
{
public:
    virtual ~VideoInput() = default;
    // (id, name) of the sources this kind can open now.
    virtual QList<QPair<QString, QString>> listSources() = 0;
    virtual bool open(const QString &id) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void setFrameCallback(std::function<void(const QImage &)> callback) = 0;
};

// A camera seen by Qt Multimedia; GUI thread.
std::unique_ptr<VideoInput> makeCameraVideoInput();
// An NDI receiver; null where no NDI runtime with receive functions can be used.
std::unique_ptr<VideoInput> makeNdiVideoInput();

} // namespace qiv
