#pragma once

// Finished slide pictures shared by every view: each distinct picture (the same slide in the
// same theme, mode and size) is painted once, on a worker thread where the view can wait for it.

#include "model/slide.h"
#include "model/theme.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QCryptographicHash;
class QObject;

namespace qiv {

// Preview mode paints the theme background and the cards of media slides; output mode only
// the slide's own content. Both fully built (no build animation).
enum class SlidePictureMode { preview, output };

struct SlidePictureSpec
{
    Slide slide;
    Theme theme;
    SlidePictureMode mode = SlidePictureMode::preview;
    QSize size{1920, 1080};
    // On opaque black, as renderPreviewImage paints, rather than on a transparent ground.
    bool onBlack = false;
    // Set: the finished picture is the one above (stored under `pictureKey`) drawn smoothly
    // scaled over `composedFill` into an image of this size, RGB32 when the fill is opaque:
    // what a view of another size blits as it stands.
    QSize composedSize{};
    QColor composedFill{};
    QByteArray pictureKey{};
};

// One text part of a key: its UTF-8 bytes and the separator 0x1F.
void addHashPart(QCryptographicHash &hash, const QString &text);
// What of a slide reaches its picture, fed into a hash as text parts; slides that differ only
// elsewhere (id, notes, flags, label colour) hash alike. Without `footer` the song footer's
// parts (credit line, footer flag) are left out.
void addSlidePictureParts(QCryptographicHash &hash, const Slide &slide, bool footer = true);
// The theme as its picture sees it: its compact store-form JSON, then 0x1E and
// themeFileStamps.
QByteArray themePictureBytes(const Theme &theme);
// A hash of the sizes and modification times of the files the theme paints.
QByteArray themeFileStamps(const Theme &theme);
// The key of one picture: the slide's parts, the theme bytes, the mode and the size, the song
// footer when one is painted (with the licence number it prints) and the modification times of
// the files it reads.
QByteArray slidePictureKey(const Slide &slide, const QByteArray &themeBytes,
                           SlidePictureMode mode, const QSize &size, bool onBlack = false);
QByteArray slidePictureKey(const SlidePictureSpec &spec);
// The key of the picture stored under `pictureKey` composed at `size` over `fill`.
QByteArray composedPictureKey(const QByteArray &pictureKey, const QSize &size, const QColor &fill);

// Paints one picture on the calling thread: the 1920 x 1080 design canvas scaled into `size`.
QImage paintSlidePicture(const SlidePictureSpec &spec);
// `picture` drawn smoothly scaled over `fill` into an image of `size`.
QImage composeSlidePicture(const QImage &picture, const QSize &size, const QColor &fill);

// The process-wide store of finished pictures (least recently used out first) and the workers
// that paint them. Safe on any thread.
class SlidePictures
{
public:
    // Eight finished 1920 x 1080 pictures (or their many smaller compositions): what the views
    // show and will show next, and a step back. A service puts up new slides all through (every
    // verse heard is one), so a larger store only grows the program while it listens.
    static constexpr qint64 costLimitKiB = 64 * 1024;
    static constexpr int workerCount = 2;

    static SlidePictures &shared();

    // The finished picture, or null.
    QImage find(const QByteArray &key);
    // The finished picture; one a worker is painting is waited for, any other is painted on
    // the calling thread.
    QImage picture(const QByteArray &key, const SlidePictureSpec &spec);
    // A worker has it queued or is painting it.
    bool isPending(const QByteArray &key);
    // Pictures painted so far, by workers and callers (compositions not counted).
    quint64 paintedCount();
    // Drops every finished picture (pending ones still finish).
    void clear();
    // Has a thread of its own find where the pictures `from` and `to` differ, once both are
    // finished (either may still be painting); kept for the last 64 pairs.
    void compareLater(const QByteArray &from, const QByteArray &to);
    // Where they differ (changedRegion of changedregion.h), once found; otherwise nothing.
    std::optional<QRegion> changedRegion(const QByteArray &from, const QByteArray &to);

    struct Private;

private:
    SlidePictures();
    ~SlidePictures();
    friend class SlidePictureClient;
    std::unique_ptr<Private> d;
};

// The requests of one view, of which only the newest counts: a new request replaces the one
// still waiting, and a worker drops a queued picture that nobody waits for any more. Made, used
// and answered on one thread (the GUI thread).
class SlidePictureClient
{
public:
    // `ready` runs on this thread, from the event loop, once the newest requested picture is
    // finished; take it with find() or request().
    explicit SlidePictureClient(std::function<void()> ready);
    ~SlidePictureClient();

    SlidePictureClient(const SlidePictureClient &) = delete;
    SlidePictureClient &operator=(const SlidePictureClient &) = delete;

    // The finished picture at once when there is one; otherwise null, and a worker paints it.
    // A request `ahead` of need (the slide a step will show) waits for the others.
    QImage request(const QByteArray &key, const SlidePictureSpec &spec, bool ahead = false);
    // Stops waiting for the last request.
    void cancel();
    // The key asked for last and not finished yet; empty when none.
    QByteArray waitingFor() const;

private:
    friend struct SlidePictures::Private;
    void finished(const QByteArray &key, const QImage &image);

    std::function<void()> m_ready;
    std::unique_ptr<QObject> m_receiver;
    QByteArray m_waiting;
    // The last picture delivered, kept while the store may already have let it go.
    QByteArray m_finishedKey;
    QImage m_finished;
};

} // namespace qiv
