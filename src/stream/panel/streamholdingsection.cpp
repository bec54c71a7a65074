#include "stream/panel/streamholdingsection.h"

#include "engine/revozoruvengine.h"
#include "outputs/holdingscreenlayer.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/sectionwidgets.h"
#include "ui/fonts.h"
#include "ui/qivswitch.h"

#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qiv {

QString holdingButtonTooltip(bool up)
{
    return up ? QCoreApplication::translate("StreamHoldingSection",
                                            "On the stream now. Click to take it off.")
              : QCoreApplication::translate("StreamHoldingSection",
                                            "Put this on the stream. The sound carries on.");
}

StreamHoldingSection::StreamHoldingSection(StreamController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("StreamHoldingSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionTitleLabel(tr("HOLDING SCREENS")));

    auto *screens = new QHBoxLayout;
    screens->setSpacing(8);
    for (HoldingScreen::Kind kind : HoldingScreens::kinds) {
        QPushButton *button = sectionButton(HoldingScreens::kindLabel(kind));
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("Holding_") + HoldingScreens::kindKey(kind));
        connect(button, &QPushButton::clicked, this, [this, kind] { toggleScreen(kind); });
        m_screenButtons.append(button);
        screens->addWidget(button, 1);
    }
    column->addLayout(screens);

    auto *options = new QHBoxLayout;
    options->setSpacing(8);
    m_countdown = new QComboBox;
    m_countdown->setObjectName(QStringLiteral("HoldingCountdown"));
    styleSectionCombo(m_countdown);
    m_countdown->setAccessibleName(tr("Countdown"));
    m_countdown->addItem(tr("No countdown"), 0);
    for (int minutes : {1, 2, 3, 5, 10, 15, 20, 30})
        m_countdown->addItem(tr("%1 min").arg(minutes), minutes);
    options->addWidget(m_countdown, 1);
    m_onRoom = new QivSwitch(tr("Also in the room"));
    m_onRoom->setObjectName(QStringLiteral("HoldingOnRoom"));
    m_onRoom->setFont(uiFont(12));
    m_onRoom->setStyleSheet(QStringLiteral("QCheckBox{color:white;}"));
    m_onRoom->setToolTip(tr("Show it on the audience screens too, not only the stream."));
    connect(m_onRoom, &QCheckBox::toggled, this, &StreamHoldingSection::roomToggled);
    options->addWidget(m_onRoom);
    column->addLayout(options);

    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("HoldingText"));
    m_text->setFont(uiFont(12));
    m_text->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:1px solid "
                                         "%2;border-radius:4px;padding:7px 8px;}")
                                  .arg(QStringLiteral("#1A1A1A"), QStringLiteral("#2A2A2A")));
    m_text->setPlaceholderText(tr("Your own words (optional)"));
    m_text->setAccessibleName(tr("Holding screen words"));
    column->addWidget(m_text);

    m_takeOff = new QPushButton(tr("Take off"));
    m_takeOff->setObjectName(QStringLiteral("HoldingOff"));
    m_takeOff->setFlat(true);
    m_takeOff->setCursor(Qt::PointingHandCursor);
    m_takeOff->setAutoDefault(false);
    m_takeOff->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:"
                                            "transparent;text-align:left;}QPushButton:disabled{"
                                            "color:rgba(255,255,255,0.25);}")
                                     .arg(QStringLiteral("#C8102E")));
    connect(m_takeOff, &QPushButton::clicked, this, [this] {
        if (OverlayModel *model = overlays())
            model->clearHoldingScreen();
        refresh();
    });
    column->addWidget(m_takeOff, 0, Qt::AlignLeft);

    if (OverlayModel *model = overlays())
        connect(model, &OverlayModel::holdingScreenChanged, this, &StreamHoldingSection::refresh);
    refresh();
}

StreamHoldingSection::~StreamHoldingSection() = default;

OverlayModel *StreamHoldingSection::overlays() const
{
    RevozoruvEngine *engine = m_controller ? m_controller->engine() : nullptr;
    return engine ? &engine->overlays() : nullptr;
}

void StreamHoldingSection::roomToggled(bool on)
{
    OverlayModel *model = overlays();
    if (!model || !model->holdingScreen())
        return;
    HoldingScreen screen = *model->holdingScreen();
    screen.onRoom = on;
    model->setHoldingScreen(screen);
}

void StreamHoldingSection::toggleScreen(HoldingScreen::Kind kind)
{
    OverlayModel *model = overlays();
    if (!model)
        return;
    const std::optional<HoldingScreen> &current = model->holdingScreen();
    if (current && current->kind == kind) {
        model->clearHoldingScreen();
    } else {
        HoldingScreen screen;
        screen.kind = kind;
        screen.message = m_text->text().trimmed();
        const int minutes = m_countdown->currentData().toInt();
        if (minutes > 0)
            screen.endsAt = QDateTime::currentDateTime().addSecs(qint64(minutes) * 60);
        screen.onRoom = m_onRoom->isChecked();
        model->setHoldingScreen(screen);
    }
    refresh();
}

void StreamHoldingSection::refresh()
{
    OverlayModel *model = overlays();
    const std::optional<HoldingScreen> current =
            model ? model->holdingScreen() : std::optional<HoldingScreen>();
    for (int i = 0; i < m_screenButtons.size(); ++i) {
        const bool up = current && current->kind == HoldingScreens::kinds.at(i);
        m_screenButtons.at(i)->setChecked(up);
        m_screenButtons.at(i)->setToolTip(holdingButtonTooltip(up));
    }
    m_takeOff->setVisible(current.has_value());
    if (current) {
        const QSignalBlocker blocker(m_onRoom);
        m_onRoom->setChecked(current->onRoom);
    }
}

} // namespace qiv
