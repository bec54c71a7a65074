#include "setup/venues/stagelayouteditor.h"

#include "help/helpwindow.h"
#include "setup/venues/venuefloorplancanvas.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

const QColor kAccent(0xC8, 0x10, 0x2E);
constexpr double kSpeedOfSound = 343;

QLabel *makeRowCaption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(uiFont(11));
    label->setFixedWidth(70);
    label->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    return label;
}

QLabel *makeValueLabel(int width)
{
    auto *label = new QLabel;
    label->setFont(monoFont(10));
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);background:transparent;"));
    return label;
}

QSlider *makeSlider(int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    return slider;
}

QString decibels(double dB)
{
    return QString::asprintf("%+.0f dB", dB);
}

void setUnlessHeld(QSlider *slider, int value)
{
    if (!slider->isSliderDown())
        slider->setValue(value);
}

Zone *findZone(RoomModel &room, const QString &id)
{
    for (Zone &zone : room.zones) {
        if (zone.id == id)
            return &zone;
    }
    return nullptr;
}

} // namespace

double StageLayoutEditor::frequencyForPosition(int position)
{
    const double t = std::clamp(position / 1000.0, 0.0, 1.0);
    const double f = 250 * std::pow(16.0, t);
    const double step = f < 1000 ? 10 : 100;
    return clampMidHz(std::round(f / step) * step);
}

int StageLayoutEditor::positionForFrequency(double hz)
{
    return int(std::lround(std::log(clampMidHz(hz) / 250) / std::log(16.0) * 1000));
}

QPushButton *StageLayoutEditor::makeEditorButton(const QString &text, const char *iconName,
                                                 bool primary)
{
    auto *button = new QPushButton(text);
    button->setIcon(icon(QString::fromLatin1(iconName), QColor(255, 255, 255, 220), 12));
    button->setFont(uiFont(11));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
            primary ? QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                     "border-radius:5px;padding:4px 10px;}")
                              .arg(QStringLiteral("#C8102E"))
                    : QStringLiteral("QPushButton{background:%1;color:white;border:1px solid %2;"
                                     "border-radius:5px;padding:4px 10px;}"
                                     "QPushButton:disabled{color:rgba(255,255,255,0.35);}")
                              .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
    return button;
}

void StageLayoutEditor::addToneSliderRow(QWidget *panel, const QString &caption,
                                         const QString &objectName, QSlider **slider,
                                         QLabel **value)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(makeRowCaption(caption));
    *slider = makeSlider(-12, 12);
    (*slider)->setObjectName(objectName);
    row->addWidget(*slider, 1);
    *value = makeValueLabel(56);
    row->addWidget(*value);
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(row);
}

StageLayoutEditor::StageLayoutEditor(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(monoLabel(tr("STAGE LAYOUT"), 9, isRightToLeftUiLanguage() ? 0 : 1.5, kAccent));
    header->addStretch();
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("RoomSummary"));
    m_summary->setFont(monoFont(9));
    m_summary->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);background:transparent;"));
    header->addWidget(m_summary);
    header->addWidget(makeHelpButton(QStringLiteral("room-zones"), 16), 0, Qt::AlignVCenter);
    outer->addLayout(header);

    m_canvas = new VenueFloorplanCanvas(this);
    m_canvas->setObjectName(QStringLiteral("VenueFloorplan"));
    m_canvas->setFixedHeight(240);
    m_canvas->setMouseTracking(true);
    outer->addWidget(m_canvas);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_initialize = makeEditorButton(tr("Initialize room model"), "rectangle.dashed", true);
    m_initialize->setObjectName(QStringLiteral("RoomInitialize"));
    m_addZone = makeEditorButton(tr("Add zone"), "plus.rectangle.on.rectangle", false);
    m_addZone->setObjectName(QStringLiteral("RoomAddZone"));
    m_addSpeaker = makeEditorButton(tr("Add speaker"), "speaker.wave.2", false);
    m_addSpeaker->setObjectName(QStringLiteral("RoomAddSpeaker"));
    m_removeZone = makeEditorButton(tr("Remove zone"), "minus", false);
    m_removeZone->setObjectName(QStringLiteral("RoomRemoveZone"));
    for (QPushButton *button : {m_initialize, m_addZone, m_addSpeaker, m_removeZone})
        buttons->addWidget(button);
    buttons->addStretch();
    outer->addLayout(buttons);

    m_zonePanel = new QWidget;
    m_zonePanel->setObjectName(QStringLiteral("ZonePanel"));
    auto *panel = new QVBoxLayout(m_zonePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(6);
    auto *rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setAttribute(Qt::WA_StyledBackground);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2A2A2A")));
    panel->addWidget(rule);

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    auto *mark = new QLabel;
    mark->setPixmap(iconPixmap(QStringLiteral("slider.horizontal.3"), kAccent, 12));
    mark->setStyleSheet(QStringLiteral("background:transparent;"));
    nameRow->addWidget(mark);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("ZoneName"));
    m_name->setFixedWidth(160);
    m_name->setPlaceholderText(tr("Zone name"));
    nameRow->addWidget(m_name);
    nameRow->addStretch();
    panel->addLayout(nameRow);

    auto *levelRow = new QHBoxLayout;
    levelRow->setSpacing(8);
    levelRow->addWidget(makeRowCaption(tr("Level")));
    m_level = makeSlider(-24, 12);
    m_level->setObjectName(QStringLiteral("ZoneLevel"));
    levelRow->addWidget(m_level, 1);
    m_levelValue = makeValueLabel(56);
    m_levelValue->setObjectName(QStringLiteral("ZoneLevelValue"));
    levelRow->addWidget(m_levelValue);
    panel->addLayout(levelRow);

    auto *delayRow = new QHBoxLayout;
    delayRow->setSpacing(8);
    delayRow->addWidget(makeRowCaption(tr("Delay")));
    m_manual = new QCheckBox(tr("Manual"));
    m_manual->setObjectName(QStringLiteral("ZoneManualDelay"));
    m_manual->setFont(uiFont(10));
    delayRow->addWidget(m_manual);
    m_delay = makeSlider(0, 200);
    m_delay->setObjectName(QStringLiteral("ZoneDelay"));
    delayRow->addWidget(m_delay, 1);
    m_delayValue = makeValueLabel(110);
    m_delayValue->setObjectName(QStringLiteral("ZoneDelayValue"));
    delayRow->addWidget(m_delayValue);
    panel->addLayout(delayRow);

    auto *toneRow = new QHBoxLayout;
    toneRow->setSpacing(8);
    toneRow->addWidget(makeRowCaption(tr("Tone")));
    toneRow->addStretch();
    m_flat = makeEditorButton(tr("Flat"), "arrow.counterclockwise", false);
    m_flat->setObjectName(QStringLiteral("zoneToneFlat"));
    m_flat->setToolTip(tr("Set every tone control back to flat"));
    toneRow->addWidget(m_flat);
    panel->addLayout(toneRow);

    auto *lowCutRow = new QHBoxLayout;
    lowCutRow->setSpacing(0);
    lowCutRow->addWidget(makeRowCaption(tr("Low cut")));
    lowCutRow->addSpacing(8);
    m_lowCut = new QButtonGroup(this);
    m_lowCut->setExclusive(true);
    QFont lowCutFont(QStringLiteral("Geist"));
    lowCutFont.setPixelSize(10);
    lowCutFont.setStyleHint(QFont::SansSerif);
    for (int hz : {0, 80, 120, 150}) {
        auto *button = new QPushButton(hz == 0 ? tr("Off") : QStringLiteral("%1 Hz").arg(hz));
        button->setObjectName(QStringLiteral("zoneToneLowCut%1").arg(hz));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(lowCutFont);
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:1px solid "
                                             "%2;padding:3px 10px;}QPushButton:checked{background:"
                                             "%3;border-color:%3;}")
                                      .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A"),
                                           QStringLiteral("#C8102E")));
        m_lowCut->addButton(button, hz);
        lowCutRow->addWidget(button);
    }
    lowCutRow->addStretch();
    panel->addLayout(lowCutRow);

    addToneSliderRow(m_zonePanel, tr("Bass"), QStringLiteral("zoneToneBass"), &m_bass, &m_bassValue);
    addToneSliderRow(m_zonePanel, tr("Middle"), QStringLiteral("zoneToneMiddle"), &m_middle,
                     &m_middleValue);
    auto *frequencyRow = new QHBoxLayout;
    frequencyRow->setSpacing(8);
    frequencyRow->addWidget(makeRowCaption(tr("Frequency")));
    m_frequency = makeSlider(0, 1000);
    m_frequency->setObjectName(QStringLiteral("zoneToneFrequency"));
    frequencyRow->addWidget(m_frequency, 1);
    m_frequencyValue = makeValueLabel(56);
    m_frequencyValue->setObjectName(QStringLiteral("zoneToneFrequencyValue"));
    frequencyRow->addWidget(m_frequencyValue);
    panel->addLayout(frequencyRow);
    addToneSliderRow(m_zonePanel, tr("Treble"), QStringLiteral("zoneToneTreble"), &m_treble,
                     &m_trebleValue);
    outer->addWidget(m_zonePanel);

    connect(m_initialize, &QPushButton::clicked, this, [this] {
        RoomModel room;
        room.widthMeters = 20;
        room.depthMeters = 30;
        room.listenerPosition = {10, 15};
        commitRoomModel(room);
    });
    connect(m_addZone, &QPushButton::clicked, this, &StageLayoutEditor::addZone);
    connect(m_addSpeaker, &QPushButton::clicked, this, &StageLayoutEditor::addSpeaker);
    connect(m_removeZone, &QPushButton::clicked, this, &StageLayoutEditor::removeZone);
    connect(m_flat, &QPushButton::clicked, this, &StageLayoutEditor::resetToneToFlat);
    connect(m_lowCut, &QButtonGroup::idClicked, this,
            [this](int id) { updateTone([id](ZoneTone &t) { t.lowCutHz = id; }); });
    connect(m_bass, &QSlider::valueChanged, this,
            [this](int v) { updateTone([v](ZoneTone &t) { t.bassDb = v; }); });
    connect(m_middle, &QSlider::valueChanged, this,
            [this](int v) { updateTone([v](ZoneTone &t) { t.midDb = v; }); });
    connect(m_treble, &QSlider::valueChanged, this,
            [this](int v) { updateTone([v](ZoneTone &t) { t.trebleDb = v; }); });
    connect(m_frequency, &QSlider::valueChanged, this, [this](int v) {
        updateTone([v](ZoneTone &t) { t.midHz = frequencyForPosition(v); });
    });
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        updateZone(m_selectedZoneId, [text](Zone &z) { z.name = text; });
    });
    connect(m_level, &QSlider::valueChanged, this, [this](int v) {
        updateZone(m_selectedZoneId, [v](Zone &z) { z.trimDB = v; });
    });
    connect(m_manual, &QCheckBox::toggled, this, &StageLayoutEditor::setManualDelay);
    connect(m_delay, &QSlider::valueChanged, this, [this](int v) {
        updateZone(m_selectedZoneId, [v](Zone &z) {
            if (z.manualDelayMs)
                z.manualDelayMs = v;
        });
    });

    refresh();
}

void StageLayoutEditor::setProfile(const VenueProfile &profile)
{
    if (profile.id != m_profile.id)
        m_selectedZoneId.clear();
    m_profile = profile;
    if (!m_profile.roomModel || !findZone(*m_profile.roomModel, m_selectedZoneId))
        m_selectedZoneId.clear();
    refresh();
}

void StageLayoutEditor::resetToneToFlat()
{
    updateTone([](ZoneTone &t) { t = ZoneTone{0, 0, 0, 1000, 0}; });
}

void StageLayoutEditor::commitRoomModel(const RoomModel &room)
{
    VenueProfile copy = m_profile;
    copy.roomModel = room;
    m_profile = copy;
    refresh();
    Q_EMIT updated(m_profile);
}

void StageLayoutEditor::updateZone(const QString &zoneId, const std::function<void(Zone &)> &change)
{
    if (zoneId.isEmpty() || !m_profile.roomModel)
        return;
    RoomModel room = *m_profile.roomModel;
    Zone *zone = findZone(room, zoneId);
    if (!zone)
        return;
    change(*zone);
    commitRoomModel(room);
}

void StageLayoutEditor::updateTone(const std::function<void(ZoneTone &)> &change)
{
    updateZone(m_selectedZoneId, [&change](Zone &zone) {
        ZoneTone tone = zone.tone;
        change(tone);
        tone.lowCutHz = snapLowCutHz(tone.lowCutHz);
        tone.bassDb = clampToneDb(tone.bassDb);
        tone.midDb = clampToneDb(tone.midDb);
        tone.trebleDb = clampToneDb(tone.trebleDb);
        tone.midHz = clampMidHz(tone.midHz);
        zone.tone = tone;
    });
}

void StageLayoutEditor::addZone()
{
    if (!m_profile.roomModel)
        return;
    RoomModel room = *m_profile.roomModel;
    Zone zone;
    zone.id = QStringLiteral("zone-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    zone.name = tr("Zone %1").arg(room.zones.size() + 1);
    zone.origin = {std::max(0.0, room.widthMeters / 2 - 2), std::max(0.0, room.depthMeters / 2 - 2)};
    zone.widthMeters = 4;
    zone.depthMeters = 4;
    room.zones.append(zone);
    m_selectedZoneId = zone.id;
    commitRoomModel(room);
    Q_EMIT zoneSelected();
}

void StageLayoutEditor::addSpeaker()
{
    if (m_selectedZoneId.isEmpty() || !m_profile.roomModel)
        return;
    updateZone(m_selectedZoneId, [](Zone &z) {
        z.speakers.append({z.origin.x + z.widthMeters / 2, z.origin.z + z.depthMeters / 2});
    });
}

void StageLayoutEditor::removeZone()
{
    if (m_selectedZoneId.isEmpty() || !m_profile.roomModel)
        return;
    RoomModel room = *m_profile.roomModel;
    const auto it = std::find_if(room.zones.begin(), room.zones.end(),
                                 [this](const Zone &z) { return z.id == m_selectedZoneId; });
    if (it != room.zones.end())
        room.zones.erase(it);
    m_selectedZoneId.clear();
    commitRoomModel(room);
}

void StageLayoutEditor::setManualDelay(bool on)
{
    double automatic = 0;
    if (m_profile.roomModel) {
        RoomModel room = *m_profile.roomModel;
        if (Zone *zone = findZone(room, m_selectedZoneId)) {
            Zone copy = *zone;
            copy.manualDelayMs.reset();
            automatic = room.zoneDelayMs(copy, kSpeedOfSound);
        }
    }
    updateZone(m_selectedZoneId, [on, automatic](Zone &z) {
        if (on)
            z.manualDelayMs = automatic;
        else
            z.manualDelayMs.reset();
    });
}

void StageLayoutEditor::selectZone(const QString &zoneId)
{
    m_selectedZoneId = zoneId;
    refresh();
    Q_EMIT zoneSelected();
}

void StageLayoutEditor::refresh()
{
    const auto &room = m_profile.roomModel;
    if (room) {
        const int count = int(room->zones.size());
        m_summary->setText(QStringLiteral("%1m × %2m  ·  ")
                                   .arg(int(room->widthMeters))
                                   .arg(int(room->depthMeters))
                           + tr("%n zone(s)", nullptr, int(count)));
    } else {
        m_summary->setText(tr("No room model — click Initialize to start."));
    }
    m_initialize->setVisible(!room);
    m_addZone->setVisible(bool(room));
    m_addSpeaker->setVisible(bool(room));
    m_removeZone->setVisible(bool(room));
    m_addSpeaker->setEnabled(!m_selectedZoneId.isEmpty());
    m_removeZone->setEnabled(!m_selectedZoneId.isEmpty());

    const Zone *zone = nullptr;
    if (room && !m_selectedZoneId.isEmpty()) {
        for (const Zone &z : room->zones) {
            if (z.id == m_selectedZoneId)
                zone = &z;
        }
    }
    m_zonePanel->setVisible(zone != nullptr);
    if (zone) {
        const QList<QObject *> quiet{m_name,   m_level,  m_manual,    m_delay, m_lowCut,
                                     m_bass,   m_middle, m_frequency, m_treble};
        for (QObject *object : quiet)
            object->blockSignals(true);
        if (m_name->text() != zone->name)
            m_name->setText(zone->name);
        setUnlessHeld(m_level, int(std::lround(zone->trimDB)));
        m_levelValue->setText(decibels(zone->trimDB));
        m_manual->setChecked(zone->manualDelayMs.has_value());
        m_delay->setVisible(zone->manualDelayMs.has_value());
        if (zone->manualDelayMs) {
            setUnlessHeld(m_delay, int(std::lround(*zone->manualDelayMs)));
            m_delayValue->setText(QString::asprintf("%.0f ms", *zone->manualDelayMs));
        } else {
            m_delayValue->setText(
                    tr("auto %1 ms").arg(QString::number(room->zoneDelayMs(*zone, kSpeedOfSound), 'f', 0)));
        }
        m_flat->setEnabled(!zone->tone.isFlat());
        if (QAbstractButton *button = m_lowCut->button(zone->tone.lowCutHz))
            button->setChecked(true);
        setUnlessHeld(m_bass, int(std::lround(zone->tone.bassDb)));
        m_bassValue->setText(decibels(zone->tone.bassDb));
        setUnlessHeld(m_middle, int(std::lround(zone->tone.midDb)));
        m_middleValue->setText(decibels(zone->tone.midDb));
        setUnlessHeld(m_treble, int(std::lround(zone->tone.trebleDb)));
        m_trebleValue->setText(decibels(zone->tone.trebleDb));
        setUnlessHeld(m_frequency, positionForFrequency(zone->tone.midHz));
        const double hz = zone->tone.midHz;
        m_frequencyValue->setText(hz < 1000 ? QString::asprintf("%.0f Hz", hz)
                                            : QString::asprintf("%.1f kHz", hz / 1000));
        for (QObject *object : quiet)
            object->blockSignals(false);
    }
    m_canvas->update();
}

} // namespace qiv
