#pragma once

#include "model/looklayers.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace qiv {

class LiveModel;
class LookModel;
class LowerThirdModel;
class OverlayModel;
class RevozoruvEngine;
class ToastHost;
struct Screen;

// The outcome of checking whether the audience screens show a layer.
struct LayerVerdict
{
    // No fixed underlying type: after one, lupdate loses the class below and files its texts
    // under the wrong context.
    enum Reason { Shown = 0, HiddenByLook = 1, ClearedByOperator = 2 };

    Reason reason = Shown;
    LayerKind layer = LayerKind::media;
    QString lookId;
    QString lookName;
};

// Tells the operator when a lower third, a quick-screen message or media goes up
// that no audience screen shows, because a Look hides the layer or the operator
// cleared it, or because the media cannot be played; logs each check and offers
// "Show anyway" for a hiding Look.
class LayerNoticeWatch : public QObject
{
    Q_OBJECT
public:
    LayerNoticeWatch(RevozoruvEngine *engine, ToastHost *toasts, QObject *parent = nullptr);

    LayerVerdict evaluateLayer(LayerKind layer) const;
    void announce(LayerKind layer);
    // Brings the layer back on the audience screens for the Looks that hide it.
    void showAnyway(LayerKind layer);

    static QString verdictText(const LayerVerdict &verdict);
    static QString noticeText(const LayerVerdict &verdict);

private:
    void onLowerThirdStateChanged();
    void onQuickScreenChanged();
    void onLiveChanged();
    void onBackgroundMediaChanged();
    void onMediaError(const QString &why);

    bool looksInUse() const;
    QList<const Screen *> audienceScreens() const;
    QString lowerThirdTitle(const QString &id) const;
    static void log(const QString &line);

    RevozoruvEngine *m_engine = nullptr;
    QPointer<ToastHost> m_toasts;
    OverlayModel &m_overlays;
    LowerThirdModel &m_lowerThirds;
    LookModel &m_looks;
    LiveModel &m_live;
    QString m_lowerThirdId;
    qint64 m_lowerThirdShownAtMs = 0;
    QString m_quickScreenMessage;
    int m_liveCueIndex = -1;
    bool m_mediaNoticeGiven = false;
};

} // namespace qiv
