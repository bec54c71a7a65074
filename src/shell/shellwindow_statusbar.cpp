// The top status bar: the product mark, the title and the row of status pills.

#include "shell/shellwindow.h"

#include "audio/livelevelmeter.h"
#include "detection/ui/detectionfollowcontrol.h"
#include "engine/revozoruvengine.h"
#include "recording/ui/sermonrecordingcontroller.h"
#include "shell/operatorvoicecontroller.h"
#include "shell/pillclick.h"
#include "shell/statuspill.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace qiv {

namespace {

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// The labels are made without a parent and get the pill as owner here. The pill must already have
// a layout.
void addToPill(QWidget *pill, QWidget *child)
{
    child->setParent(pill);
    pill->layout()->addWidget(child);
}

} // namespace

// Builds the bar from left to right and keeps the parts that change in members. The order matters
// within a pill: the update methods check for the pill alone and then use its icon and labels, so
// all of these have to exist before the first update.
QWidget *ShellWindow::buildTopStatusBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("TopStatusBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(32);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);

    auto *dot = new QLabel(QStringLiteral("●"), bar);
    dot->setStyleSheet(QStringLiteral("color:%1;font-size:10px;").arg(QStringLiteral("#c8102e")));
    row->addWidget(dot);
    auto *mark = new QLabel(QStringLiteral("qiv"), bar);
    QFont markFont = uiFont(16);
    markFont.setWeight(QFont::DemiBold);
    mark->setFont(markFont);
    mark->setStyleSheet(QStringLiteral("color:white;"));
    row->addWidget(mark);

    // Equal stretches on both sides centre the title in the space left over between the mark and
    // the pills, not in the window, so it shifts as pills appear or widen.
    row->addStretch(1);
    row->addWidget(monoLabel(tr("QIV Vavozarar"), 11, 0, white(191), bar));
    row->addStretch(1);

    // Venue.
    m_venuePill = makeStatusPill(QStringLiteral("VenuePill"), bar);
    m_venueIcon = pillIconLabel(QStringLiteral("building.columns"), white(102));
    addToPill(m_venuePill, m_venueIcon);
    m_venueText = monoLabel(tr("NO VENUE"), 9, 1, white(102));
    addToPill(m_venuePill, m_venueText);
    row->addWidget(m_venuePill);
    m_venuePill->setCursor(Qt::PointingHandCursor);
    attachPillClick(m_venuePill)->onClick = [this] { openVenues(); };
    // The venue source may not be set yet. The pill then gets the look for an empty name, and
    // setVenueSource refreshes it later.
    updateVenuePill();

    // Network video.
    m_ndiPill = makeStatusPill(QStringLiteral("NdiPill"), bar);
    m_ndiDot = new QLabel(QStringLiteral("●"));
    addToPill(m_ndiPill, m_ndiDot);
    m_ndiLabel = monoLabel(QStringLiteral("NDI"), 9, 1.5, white(102));
    addToPill(m_ndiPill, m_ndiLabel);
    m_ndiCount = monoLabel(QString(), 9, 0, white(179));
    // Hidden until an update says otherwise. A hidden widget takes no room in the row, so the pill
    // stays narrow.
    m_ndiCount->hide();
    addToPill(m_ndiPill, m_ndiCount);
    row->addWidget(m_ndiPill);
    connect(m_looks, &LookModel::screensChanged, this, &ShellWindow::updateNdiPill);
    // The signal reports later changes only, and the dot, label and count it works on have just
    // been completed.
    updateNdiPill();

    // Screen status strip: one chip per output of the show.
    QWidget *health = makeStatusPill(QStringLiteral("OutHealthPill"), bar);
    health->layout()->setSpacing(6);
    row->addWidget(health);
    wireScreenStatusStrip(health);

    // Listening.
    m_listenPill = makeStatusPill(QStringLiteral("ListenPill"), bar);
    m_listenIcon = pillIconLabel(QStringLiteral("waveform.slash"), white(128));
    addToPill(m_listenPill, m_listenIcon);
    m_levelMeter = new LiveLevelMeter(m_listenPill);
    m_levelMeter->hide();
    addToPill(m_listenPill, m_levelMeter);
    m_listenText = monoLabel(tr("IDLE"), 9, 1, white(128));
    addToPill(m_listenPill, m_listenText);
    m_listenAge = monoLabel(QString(), 8, 0, white(96));
    m_listenAge->hide();
    addToPill(m_listenPill, m_listenAge);
    m_listenPill->setToolTip(tr("Toggle song/scripture detection"));
    attachPillClick(m_listenPill)->onClick = [this] { onListenPillClicked(); };
    row->addWidget(m_listenPill);
    // Belongs to the bar and not to the listening pill, so it has no part in the pill's click and
    // can be shown on its own beside it.
    m_inputWarning = new QLabel(bar);
    m_inputWarning->setObjectName(QStringLiteral("InputCheckWarning"));
    m_inputWarning->setPixmap(iconPixmap(QStringLiteral("exclamationmark.triangle.fill"),
                                         QColor(0xF5, 0x9E, 0x0B), 11));
    m_inputWarning->hide();
    row->addWidget(m_inputWarning);

    m_matcherPill = makeStatusPill(QStringLiteral("MatcherPill"), bar);
    m_matcherIcon = pillIconLabel(QStringLiteral("music.note"), white(140));
    addToPill(m_matcherPill, m_matcherIcon);
    m_matcherText = monoLabel(QStringLiteral("0%"), 9, 1, white(140));
    addToPill(m_matcherPill, m_matcherText);
    // Placed now to fix its position between listening and the follow control, and hidden while
    // the text is still the 0% placeholder.
    m_matcherPill->hide();
    row->addWidget(m_matcherPill);

    m_followControl = new DetectionFollowControl(bar);
    row->addWidget(m_followControl);

    m_opMicPill = makeStatusPill(QStringLiteral("OpMicPill"), bar);
    m_opMicIcon = pillIconLabel(QStringLiteral("mic.circle"), white(115));
    addToPill(m_opMicPill, m_opMicIcon);
    m_opMicText = monoLabel(tr("OP MIC"), 9, 1, white(115));
    addToPill(m_opMicPill, m_opMicText);
    attachPillClick(m_opMicPill)->onClick = [this] { onOperatorMicPillClicked(); };
    row->addWidget(m_opMicPill);
    // Called last in this group, when the icon and text of the pill are in place.
    updateOperatorMicPill();

    // These three stay local because the recording controller receives them. The pill gets no
    // click handler here, unlike the venue, listening and microphone pills.
    QWidget *rec = makeStatusPill(QStringLiteral("RecPill"), bar);
    QLabel *recIcon = pillIconLabel(QStringLiteral("record.circle"), white(115));
    QLabel *recText = monoLabel(tr("REC"), 9, 1, white(115));
    addToPill(rec, recIcon);
    addToPill(rec, recText);
    row->addWidget(rec);
    m_sermonRecording = new SermonRecordingController(m_engine, m_detection, rec, recIcon, recText, this);
    // The controller has no message area of its own, so its texts are shown in the window's status
    // bar for six seconds.
    connect(m_sermonRecording, &SermonRecordingController::message, this,
            [this](const QString &text) { statusBar()->showMessage(text, 6000); });
    return bar;
}

// Takes over the function that names the active venue and redraws at once. It is kept and called
// again on later updates, so whatever it captures must live as long as this window uses it.
void ShellWindow::setVenueSource(std::function<QString()> activeVenueName)
{
    m_activeVenueName = std::move(activeVenueName);
    updateVenuePill();
}

// Both functions are replaced before the one redraw, so the pill is not drawn from a mix of old
// and new sources. As with the venue, they are kept and called again later.
void ShellWindow::setNdiSources(std::function<bool()> runtimeFound, std::function<int()> liveCount)
{
    m_ndiRuntimeFound = std::move(runtimeFound);
    m_ndiLiveCount = std::move(liveCount);
    updateNdiPill();
}

void ShellWindow::updateVenuePill()
{
    // The source can be set before the bar is built; it is stored then, and the build makes the
    // first update itself.
    if (!m_venuePill)
        return;
    // No source and a source returning an empty name look the same here.
    const VenuePillLook look = venuePillLook(m_activeVenueName ? m_activeVenueName() : QString());
    m_venueIcon->setPixmap(iconPixmap(QStringLiteral("building.columns"), look.iconColour, 11));
    m_venueText->setText(look.text);
    setStyleSheetWhenChanged(m_venueText, pillTextStyle(look.textColour));
    m_venuePill->setToolTip(look.toolTip);
}

void ShellWindow::updateNdiPill()
{
    if (!m_ndiPill)
        return;
    // Without an engine the count stays 0 and the looks are not read.
    int configured = 0;
    if (m_engine) {
        const QList<Output> &outputs = m_looks->screenModel().outputs;
        // Only outputs that are both NDI and enabled count: two enabled NDI outputs, a disabled
        // one and a Spout output give 2.
        configured = static_cast<int>(
                std::count_if(outputs.begin(), outputs.end(), [](const Output &o) {
                    return o.kind == OutputKind::ndi && o.enabled;
                }));
    }
    // An unset source counts as no runtime found, and below as 0 live, so the pill can be drawn
    // before setNdiSources is called.
    const bool runtime = m_ndiRuntimeFound && m_ndiRuntimeFound();
    const int live = m_ndiLiveCount ? m_ndiLiveCount() : 0;
    const NdiPillLook look = ndiPillLook(runtime, configured, live);
    m_ndiCount->setText(look.countText);
    m_ndiCount->setVisible(look.countVisible);
    // HexArgb keeps the colour's alpha, which the plain name would drop: white at alpha 102 is
    // written "#66ffffff".
    setStyleSheetWhenChanged(m_ndiDot,
                             QStringLiteral("color:%1;font-size:6px;background:transparent;")
                                     .arg(look.dotColour.name(QColor::HexArgb)));
    setStyleSheetWhenChanged(
            m_ndiLabel, QStringLiteral("color:rgba(255,255,255,%1);background:transparent;")
                                .arg(QString::number(look.labelOpacity)));
    m_ndiPill->setToolTip(look.toolTip);
}

} // namespace qiv
