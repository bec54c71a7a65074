// The ZONES page: a level fader and a mute switch for each room zone of the active venue.
// Rows stay in place while the zone list is unchanged, so a fader under the operator's hand
// is never reset.

#include "audio/audioengine.h"
#include "help/helpwindow.h"
#include "ui/fonts.h"
#include "workspaces/outputpanel.h"
#include "workspaces/outputpanelstyle.h"
#include "workspaces/panelhelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

using namespace panelstyle;

namespace {

// Ids come in the engine's own order, which therefore also sets the order of the rows.
QStringList zoneIds(const AudioEngine *audio)
{
    QStringList ids;
    for (const Zone &zone : audio->zones())
        ids.append(zone.id);
    return ids;
}

// The fader moves in whole dB, so the label and the slider both take this value. Halves round away
// from zero: -2.5 becomes -3, and 2.5 becomes 3.
int roundedDb(double level)
{
    return int(std::lround(level));
}

// A free function has no tr() of its own, so the context is spelled out to match the one used by
// the class.
QString dbText(int db)
{
    return QCoreApplication::translate("qiv::OutputPanel", "%1 dB").arg(db);
}

void styleMuteButton(QToolButton *button, bool muted)
{
    // The text names the present state, not what a click would do: "ON" stands for a zone that is
    // not muted.
    button->setText(muted ? QCoreApplication::translate("qiv::OutputPanel", "MUTE")
                          : QCoreApplication::translate("qiv::OutputPanel", "ON"));
    button->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:%1;border:1px solid "
                           "%2;border-radius:4px;}")
                    .arg(muted ? QStringLiteral("#f59e0b") : QStringLiteral("#1a1a1a"),
                         QStringLiteral("#2a2a2a")));
}

// Returns a row without a parent; the layout it is added to takes it over. The child names end in
// the zone id ("zoneLevel:" + id), and refreshZones finds the widgets by exactly these names, so a
// prefix has to change in both places. `context` ends the connections when it is destroyed.
QWidget *zoneRow(const QString &id, QObject *context)
{
    AudioEngine *audio = AudioEngine::instance();
    const QString name = audio->zoneName(id);
    const int level = roundedDb(audio->zoneLevelDb(id));

    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("ZoneRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    // Alpha 102 of 255 is 40 %, written as "#661a1a1a". The #ZoneRow selector keeps the ground and
    // corners off the child widgets.
    row->setStyleSheet(QStringLiteral("QWidget#ZoneRow{background:%1;border-radius:%2px;}")
                               .arg(QColor(26, 26, 26, 102).name(QColor::HexArgb))
                               .arg(4));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(8);

    auto *nameLabel = new QLabel;
    nameLabel->setObjectName(QStringLiteral("zoneName:") + id);
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setFont(uiFont(12));
    nameLabel->setStyleSheet(
            QStringLiteral("color:rgba(255,255,255,0.95);background:transparent;"));
    nameLabel->setFixedWidth(90);
    // The metrics come from the label's font, so the font has to be set first. The text is cut to
    // the same 90 px as the label, and the tooltip keeps the full name.
    nameLabel->setText(QFontMetrics(nameLabel->font()).elidedText(name, Qt::ElideRight, 90));
    nameLabel->setToolTip(plainTextToolTip(name));
    layout->addWidget(nameLabel);

    QLabel *db = monoLabel(dbText(level), 10, 0, white(140), false);
    db->setObjectName(QStringLiteral("zoneDb:") + id);
    db->setFixedWidth(44);
    db->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(db);

    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("zoneLevel:") + id);
    // The range comes before the value: in QSlider's default range of 0 to 99, a level of -12
    // would be clamped to 0.
    slider->setRange(-24, 6);
    slider->setValue(level);
    slider->setAccessibleName(
            QCoreApplication::translate("qiv::OutputPanel", "%1 level").arg(name));
    // Connected after setValue, so building a row doesn't send the rounded level back to the
    // engine. The raw `db` pointer works because label and slider sit in the same row. Setting the
    // label here lets it follow a drag directly.
    QObject::connect(slider, &QSlider::valueChanged, context, [id, db](int value) {
        db->setText(dbText(value));
        AudioEngine::instance()->setZoneLevel(id, value);
    });
    layout->addWidget(slider, 1);

    auto *mute = new QToolButton;
    mute->setObjectName(QStringLiteral("zoneMute:") + id);
    mute->setCursor(Qt::PointingHandCursor);
    mute->setFixedSize(36, 18);
    mute->setFont(monoFont(9, 1));
    styleMuteButton(mute, audio->isZoneMuted(id));
    // The state is read at the click, not captured when the row was built, so each click flips
    // what the engine holds now. refreshZones restyles the button.
    QObject::connect(mute, &QToolButton::clicked, context, [id] {
        AudioEngine *engine = AudioEngine::instance();
        engine->setZoneMuted(id, !engine->isZoneMuted(id));
    });
    layout->addWidget(mute);
    return row;
}

} // namespace

QWidget *OutputPanel::buildZonesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(4);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(pageHeading(tr("ZONES")));
    header->addStretch();
    m_zoneCount = monoLabel(QString(), 9, 1, white(115), false);
    m_zoneCount->setObjectName(QStringLiteral("ZoneCount"));
    header->addWidget(m_zoneCount);
    header->addWidget(makeHelpButton(QStringLiteral("room-zones"), 14), 0, Qt::AlignVCenter);
    layout->addLayout(header);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("RightPanel"));
    // This layout holds nothing but the rows or the empty hint, so clearing it leaves the heading
    // and count in place.
    m_zoneList = new QVBoxLayout(list);
    m_zoneList->setContentsMargins(0, 0, 0, 0);
    m_zoneList->setSpacing(4);
    layout->addWidget(list);
    layout->addStretch();
    // The signal covers later changes; the direct call fills the page now. That call needs
    // m_zoneCount and m_zoneList, so it comes after both are set.
    connect(AudioEngine::instance(), &AudioEngine::zonesChanged, this, &OutputPanel::refreshZones);
    refreshZones();
    return page;
}

// Updates the existing rows in place when ids, names and order are unchanged, and otherwise
// rebuilds them all.
void OutputPanel::refreshZones()
{
    if (!m_zoneList)
        return;
    AudioEngine *audio = AudioEngine::instance();
    const QStringList ids = zoneIds(audio);
    m_zoneCount->setText(tr("%n zone(s)", nullptr, int(ids.size())));
    // One "id, newline, name" string per zone. Renaming "Hall" to "Foyer", or adding, removing or
    // reordering zones, changes the signature; a new level or mute state doesn't.
    QStringList signature;
    for (const QString &id : ids)
        signature.append(id + QLatin1Char('\n') + audio->zoneName(id));

    QWidget *list = m_zoneList->parentWidget();
    // Two empty lists compare equal too, so without the second test a page that never had zones
    // would return here before showing its hint.
    if (signature == m_zoneSignature && !ids.isEmpty()) {
        for (const QString &id : ids) {
            const int level = roundedDb(audio->zoneLevelDb(id));
            if (auto *slider = list->findChild<QSlider *>(QStringLiteral("zoneLevel:") + id);
                slider && !slider->isSliderDown()) {
                // Without the blocker, setValue would emit valueChanged and write the rounded
                // level back: an engine level of -3.4 would turn into -3.
                const QSignalBlocker block(slider);
                slider->setValue(level);
            }
            if (auto *db = list->findChild<QLabel *>(QStringLiteral("zoneDb:") + id))
                db->setText(dbText(level));
            if (auto *mute = list->findChild<QToolButton *>(QStringLiteral("zoneMute:") + id))
                styleMuteButton(mute, audio->isZoneMuted(id));
        }
        return;
    }

    m_zoneSignature = signature;
    // Old rows live until the event loop deletes them; unnamed, only the new rows are found.
    for (QWidget *old : list->findChildren<QWidget *>())
        old->setObjectName(QString());
    clearLayout(m_zoneList);
    if (ids.isEmpty()) {
        m_zoneList->addWidget(monoLabel(tr("No zones yet. Open Venues (Ctrl+Shift+V), Initialize a "
                                           "room model, Add Zone, then Switch to this venue."),
                                        11, 0, white(140), true));
        return;
    }
    for (const QString &id : ids)
        m_zoneList->addWidget(zoneRow(id, this));
}

} // namespace qiv
