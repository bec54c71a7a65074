/*
 * Provides the panel widgets for clean feeds and for the portrait stream with its crop. User input
 * goes straight to StreamExtras, to the panel's destination list or to QSettings, and the refresh
 * methods then read the state back into the widgets. StreamExtras::changed triggers a refresh when
 * the state changes elsewhere. The extras object is held weakly and may be null, so it is tested
 * before use. Destination rows and the bitrate choice are not tied to that signal and follow only
 * when their own refresh methods are called.
 */
#include "stream/panel/extraoutputsections.h"

#include "outputs/outputkinds.h"
#include "recording/programrecorder.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/extras/verticalpicture.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qiv {

namespace {

const QString kVerticalBitrateKey = QStringLiteral("vertical/bitrateKbps");

QLabel *note(const QString &text, int alpha = 115, int pixelSize = 10)
{
    QLabel *label = monoLabel(text, pixelSize, 0, QColor(255, 255, 255, alpha));
    label->setWordWrap(true);
    return label;
}

// Every status except Idle and Error counts as live, so the controls lock as soon as the
// controller leaves Idle and not only once data flows. Null extras or a null controller counts as
// not live.
bool verticalLive(const StreamExtras *extras)
{
    const StreamController *vertical = extras ? extras->verticalController() : nullptr;
    return vertical && vertical->status() != StreamController::Status::Idle
           && vertical->status() != StreamController::Status::Error;
}

} // namespace

// Larger streams are not scaled further: 1440 or 2160 lines also give 1080 × 1920.
QSize verticalPortraitSize(int height)
{
    return height >= 1080 ? QSize(1080, 1920) : QSize(720, 1280);
}

CleanFeedSection::CleanFeedSection(StreamController *controller, QWidget *parent)
    : QWidget(parent)
    , m_extras(StreamExtras::of(controller))
{
    setObjectName(QStringLiteral("CleanFeedSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionTitleLabel(tr("Clean feed")));
    column->addWidget(note(tr("Just the words and graphics, with transparency — no background, "
                              "media or camera — as its own source beside the full program.")));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // The numbers are cast to OutputKind on a click and are also part of the button's object name,
    // so they must stay equal to the enum's values.
    QList<QPair<int, QString>> kinds{{1, tr("Add clean feed (NDI)")}};
    if (isOutputKindAvailable(3))
        kinds.append({3, tr("Add clean feed (Spout)")});
    for (const auto &[kind, text] : kinds) {
        auto *button = new QPushButton(text);
        button->setObjectName(QStringLiteral("AddCleanFeed%1").arg(kind));
        button->setCursor(Qt::PointingHandCursor);
        // Inside a dialog an auto-default button could be pressed by the Enter key and add a feed
        // unasked.
        button->setAutoDefault(false);
        button->setFont(uiFont(12));
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;"
                                             "border-radius:4px;padding:6px 10px;}"
                                             "QPushButton:focus{border:1px solid %2;}")
                                      .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#c8102e")));
        // A plain copy, because a C++17 lambda cannot portably capture a structured binding.
        const int chosen = kind;
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            if (m_extras)
                m_extras->addCleanFeed(OutputKind(chosen));
            refresh();
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addLayout(row);
    m_list = note(QString());
    m_list->setObjectName(QStringLiteral("CleanFeedList"));
    column->addWidget(m_list);
    if (m_extras)
        connect(m_extras, &StreamExtras::changed, this, &CleanFeedSection::refresh);
    refresh();
}

CleanFeedSection::~CleanFeedSection() = default;

// With no extras or no feeds the list is empty and the whole line is hidden, so the sentence never
// shows without names.
void CleanFeedSection::refresh()
{
    const QStringList names = m_extras ? m_extras->cleanFeedNames() : QStringList();
    m_list->setText(tr("Clean feeds: %1. Change one in Screen Setup.")
                            .arg(names.join(QStringLiteral(", "))));
    m_list->setVisible(!names.isEmpty());
}

VerticalCropPicker::VerticalCropPicker(StreamExtras *extras, StreamController *controller,
                                       QWidget *parent)
    : QWidget(parent)
    , m_extras(extras)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("VerticalCropPicker"));
    // 176 × 99 is exactly 16:9, so a 16:9 camera picture fills the picker without distortion.
    setFixedSize(176, 99);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setToolTip(tr("Drag to choose which part of the camera the vertical picture shows."));
    setAccessibleName(tr("Vertical crop position"));
    // The timer runs on the controller's clock and repaints even without input, which is how new
    // camera pictures and crop changes made elsewhere become visible here.
    m_repaint = std::make_unique<ClockTimer>(StreamController::clockOf(controller), 250, false,
                                             [this] { update(); });
    m_repaint->start();
}

// Defined here because the unique_ptr member needs the complete ClockTimer type to destroy it, and
// the header only declares that type.
VerticalCropPicker::~VerticalCropPicker() = default;

QSize VerticalCropPicker::sizeHint() const
{
    return QSize(176, 99);
}

QImage VerticalCropPicker::frame() const
{
    return m_controller ? m_controller->cameraPicture() : QImage();
}

// With the camera off, a 1920 × 1080 picture is assumed, so the crop can still be drawn and moved.
// The size is never zero then, which keeps the scale in cropRectInPicker finite.
QSizeF VerticalCropPicker::frameSize() const
{
    const QImage picture = frame();
    return picture.isNull() ? QSizeF(1920, 1080) : QSizeF(picture.size());
}

// Computes the crop in camera pixels with the function the output also uses, then scales it to the
// picker. For 1920 × 1080 at position 0.5 the scale is 176 / 1920, so left 656 and width 608
// become about 60 and 56.
QRectF VerticalCropPicker::cropRectInPicker() const
{
    const QSizeF size = frameSize();
    const double position = m_extras ? m_extras->cropPosition() : 0.5;
    const QRectF crop = verticalCropRect(size, position, verticalAspect);
    const double scale = width() / size.width();
    return QRectF(crop.left() * scale, 0, crop.width() * scale, height());
}

void VerticalCropPicker::moveCropTo(double x)
{
    if (!m_extras)
        return;
    // A drag can leave the widget while the button is held, so x may be negative or beyond the
    // width. At x = 132 the fraction is 0.75 and the stored position about 0.87, which centres the
    // crop under the pointer; below about x = 28 the crop rests against the left edge.
    const double fraction = std::clamp(x / width(), 0.0, 1.0);
    m_extras->setCropPosition(cropPositionForPoint(fraction, frameSize(), verticalAspect));
    update();
}

void VerticalCropPicker::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    moveCropTo(event->position().x());
}

void VerticalCropPicker::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without a pressed button must not shift the crop, which would otherwise follow the
    // pointer if mouse tracking were turned on.
    if (event->buttons() != Qt::NoButton)
        moveCropTo(event->position().x());
}

void VerticalCropPicker::keyPressEvent(QKeyEvent *event)
{
    if (m_extras && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // The full range is 0 to 1, so from the centre an edge is 25 plain steps or 5 steps with
        // Shift away.
        const double step = event->modifiers().testFlag(Qt::ShiftModifier) ? 0.1 : 0.02;
        m_extras->setCropPosition(m_extras->cropPosition()
                                  + (event->key() == Qt::Key_Left ? -step : step));
        update();
        event->accept();
        return;
    }
    // Other keys, and the arrows when there are no extras, go to the base class so that parent
    // widgets can still handle them.
    QWidget::keyPressEvent(event);
}

void VerticalCropPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 4, 4);
    // The clip must be set before anything is painted, as it rounds the corners of the picture and
    // of the shades alike.
    painter.setClipPath(clip);
    const QImage picture = frame();
    if (picture.isNull()) {
        painter.fillRect(rect(), QColor(0x1a, 0x1a, 0x1a));
        painter.setFont(monoFont(9));
        painter.setPen(QColor(255, 255, 255, 100));
        painter.drawText(rect(), Qt::AlignCenter, tr("Camera off"));
    } else {
        // The picture is stretched to the whole picker whatever its shape. The crop is scaled by
        // width in the same way, so the two stay aligned horizontally.
        painter.drawImage(QRectF(rect()), picture);
    }
    const QRectF crop = cropRectInPicker();
    const QColor shade(0, 0, 0, 140);
    // Darkens the parts left and right of the crop, leaving bright what the vertical picture
    // shows.
    painter.fillRect(QRectF(0, 0, crop.left(), height()), shade);
    painter.fillRect(QRectF(crop.right(), 0, width() - crop.right(), height()), shade);
    QPen pen(hasFocus() ? QColor(0xc8, 0x10, 0x2e) : QColor(Qt::white), 1.5, Qt::SolidLine,
             Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The inset is half the 1.5 pen width, so the stroke lies inside the crop and is not cut off
    // at the picker's edge.
    painter.drawRoundedRect(crop.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
}

VerticalOutputSection::VerticalOutputSection(StreamController *controller,
                                             QList<StreamDestinationEntry> *destinations,
                                             std::function<void()> onDestinationsChanged,
                                             QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_extras(StreamExtras::of(controller))
    , m_destinations(destinations)
    , m_onDestinationsChanged(std::move(onDestinationsChanged))
{
    setObjectName(QStringLiteral("VerticalOutputSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionTitleLabel(tr("Vertical 9:16")));
    column->addWidget(note(tr("Shorts, Reels and TikTok: the camera cropped to portrait and the "
                              "words laid out again, larger, clear of the apps' buttons.")));

    auto *pickRow = new QHBoxLayout;
    pickRow->setSpacing(12);
    pickRow->addWidget(new VerticalCropPicker(m_extras, controller, nullptr), 0, Qt::AlignTop);
    auto *sendColumn = new QVBoxLayout;
    sendColumn->setSpacing(6);
    QLabel *sendCaption = monoLabel(tr("Send vertical to"), 9, 0, QColor(255, 255, 255, 115));
    sendColumn->addWidget(sendCaption);
    m_destinationColumn = new QVBoxLayout;
    m_destinationColumn->setSpacing(4);
    sendColumn->addLayout(m_destinationColumn);
    sendColumn->addStretch(1);
    pickRow->addLayout(sendColumn, 1);
    column->addLayout(pickRow);

    auto *bitrateRow = new QHBoxLayout;
    bitrateRow->setSpacing(8);
    bitrateRow->addWidget(monoLabel(tr("Vertical bitrate"), 9, 0, QColor(255, 255, 255, 115)));
    m_bitrate = new QComboBox;
    m_bitrate->setObjectName(QStringLiteral("VerticalBitrate"));
    stylePanelCombo(m_bitrate);
    m_bitrate->setAccessibleName(tr("Vertical bitrate"));
    m_bitrate->setToolTip(tr("The vertical stream's own bitrate. Automatic suits the portrait "
                             "size and frame rate."));
    // Index 0 with value 0 means automatic. refreshBitrate fills in its text and addresses it by
    // index, so it must stay first.
    m_bitrate->addItem(QString(), 0);
    for (int kbps : {2500, 3500, 4500, 5000, 6000, 8000, 10000, 12000})
        m_bitrate->addItem(bitrateText(kbps), kbps);
    bitrateRow->addWidget(m_bitrate);
    bitrateRow->addStretch(1);
    column->addLayout(bitrateRow);

    m_info = note(QString());
    m_info->setObjectName(QStringLiteral("VerticalInfo"));
    column->addWidget(m_info);

    m_record = sectionSwitch(tr("Record it with Record Program"));
    m_record->setObjectName(QStringLiteral("VerticalRecord"));
    // Set before the toggled signal is connected, so showing the stored state does not write it
    // back.
    m_record->setChecked(m_extras && m_extras->recordVertical());
    column->addWidget(m_record);

    auto *liveRow = new QHBoxLayout;
    liveRow->setSpacing(8);
    m_live = note(QString(), 190);
    m_live->setObjectName(QStringLiteral("VerticalLive"));
    liveRow->addWidget(m_live, 1);
    m_stop = sectionLinkButton(tr("Stop Vertical"), QColor(0xc8, 0x10, 0x2e));
    m_stop->setObjectName(QStringLiteral("VerticalStop"));
    liveRow->addWidget(m_stop);
    column->addLayout(liveRow);

    // Connected only after the combo is filled: adding the first item selects it and emits
    // currentIndexChanged, and storeBitrate would then read 0 and remove the stored bitrate.
    connect(m_bitrate, &QComboBox::currentIndexChanged, this, &VerticalOutputSection::storeBitrate);
    connect(m_record, &QCheckBox::toggled, this, [this](bool on) {
        if (m_extras)
            m_extras->setRecordVertical(on);
    });
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_extras)
            m_extras->stopVertical(false);
    });
    if (m_extras)
        connect(m_extras, &StreamExtras::changed, this, &VerticalOutputSection::refreshLiveState);
    // Runs after every control exists, because refreshDestinations can end in refreshLiveState,
    // which uses the bitrate, recording and stop widgets.
    refreshDestinations();
    refreshBitrate();
    refreshLiveState();
}

VerticalOutputSection::~VerticalOutputSection() = default;

// Rebuilds all rows from the list. It has to run again after entries are added, removed or
// reordered, because each switch remembers only its index.
void VerticalOutputSection::refreshDestinations()
{
    discardLayoutItems(m_destinationColumn);
    if (!m_destinations || m_destinations->isEmpty()) {
        QLabel *empty = note(tr("Add a destination below first."));
        empty->setObjectName(QStringLiteral("VerticalNoDestinations"));
        m_destinationColumn->addWidget(empty);
        return;
    }
    for (int i = 0; i < m_destinations->size(); ++i) {
        const StreamDestinationEntry &entry = m_destinations->at(i);
        QivSwitch *toggle = sectionSwitch(entry.displayName());
        toggle->setObjectName(QStringLiteral("VerticalDestination"));
        // The state is set before the connection below, so building a row neither changes the list
        // nor runs the callback.
        toggle->setChecked(entry.vertical);
        // Captures the index and not the entry, as a reference would dangle once the list
        // reallocates. The range check covers a list that has shrunk since the row was built. The
        // flag is written before the callback, which therefore sees the new value.
        connect(toggle, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_destinations || i >= m_destinations->size())
                return;
            (*m_destinations)[i].vertical = on;
            if (m_onDestinationsChanged)
                m_onDestinationsChanged();
        });
        m_destinationColumn->addWidget(toggle);
    }
    // New switches start out enabled, so they must be locked here if the vertical stream is
    // already live.
    refreshLiveState();
}

void VerticalOutputSection::storeBitrate()
{
    const int kbps = m_bitrate->currentData().toInt();
    QSettings settings;
    // Automatic is stored as the absence of the key, not as a zero.
    if (kbps < 1)
        settings.remove(kVerticalBitrateKey);
    else
        settings.setValue(kVerticalBitrateKey, kbps);
    refreshBitrate();
}

void VerticalOutputSection::refreshBitrate()
{
    // Without the blocker, setCurrentIndex would call storeBitrate, which calls this method again.
    const QSignalBlocker blocker(m_bitrate);
    const StreamSettings settings = loadStreamSettings();
    // A copy with the bitrate set to 0 yields the automatic rate, so the first item can name it
    // even while a fixed rate is chosen.
    StreamSettings automatic = settings;
    automatic.verticalBitrateKbps = 0;
    m_bitrate->setItemText(0, tr("Automatic (%1)").arg(bitrateText(automatic.verticalBitrate())));
    int index = m_bitrate->findData(settings.verticalBitrateKbps);
    // A stored value outside the offered list, such as 7000, gets an item of its own at the end.
    // Otherwise the combo would show no selection; the next refresh finds the added item again.
    if (index < 0) {
        m_bitrate->addItem(bitrateText(settings.verticalBitrateKbps),
                           settings.verticalBitrateKbps);
        index = m_bitrate->count() - 1;
    }
    m_bitrate->setCurrentIndex(index);
    const QSize portrait = verticalPortraitSize(settings.height);
    m_info->setText(tr("%1×%2 at %3 fps goes out at %4 — its own, not the main stream's %5.")
                            .arg(portrait.width())
                            .arg(portrait.height())
                            .arg(settings.fps)
                            .arg(bitrateText(settings.verticalBitrate()),
                                 bitrateText(settings.bitrateKbps)));
}

void VerticalOutputSection::refreshLiveState()
{
    const bool live = verticalLive(m_extras);
    // Covers the destination switches, which are found as children because they are rebuilt and
    // not kept in a member. The recording switch follows the recorder below instead of the stream.
    for (QivSwitch *toggle : findChildren<QivSwitch *>()) {
        if (toggle != m_record)
            toggle->setEnabled(!live);
    }
    m_bitrate->setEnabled(!live);
    const ProgramRecorder *recorder = m_extras ? m_extras->verticalRecorder() : nullptr;
    // Recording can run without the stream being live, so the switch stays locked until the
    // recorder is idle again.
    m_record->setEnabled(!recorder || recorder->state() == RecordingState::Idle);
    m_live->setVisible(live);
    m_stop->setVisible(live);
    if (live) {
        // No null check is needed: live is true only if the extras and the vertical controller
        // both exist.
        const QList<StreamDestinationHealth> states =
                m_extras->verticalController()->destinationHealth();
        int sending = 0;
        for (const StreamDestinationHealth &state : states)
            sending += state.state == StreamDestinationState::live ? 1 : 0;
        // While connections are still being made this can read "live to 0 of 2". The total is at
        // least 1, so an empty status list reads "0 of 1".
        m_live->setText(tr("Vertical: live to %1 of %2")
                                .arg(sending)
                                .arg(std::max<qsizetype>(1, states.size())));
    }
}

} // namespace qiv
