#include "stream/panel/streampaneldialog.h"

#include "help/helpwindow.h"
#include "outputs/holdingscreenlayer.h"
#include "stream/core/streamsecrets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/extraoutputsections.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/streamholdingsection.h"
#include "stream/panel/streamreliabilitysection.h"
#include "stream/panel/streamschedulesection.h"
#include "ui/elidelabel.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/wheelguard.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qiv {

namespace {

const QString kPageKey = QStringLiteral("stream/panel/page");

// The sidebar: Up and Down step through the pages.
class Sidebar : public QWidget
{
public:
    using QWidget::QWidget;
    ~Sidebar() override = default;

    std::function<void(int)> step;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (step && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            step(event->key() == Qt::Key_Up ? -1 : +1);
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

QFont weighted(QFont font, QFont::Weight weight)
{
    font.setWeight(weight);
    return font;
}

} // namespace

StreamPanelDialog::StreamPanelDialog(StreamController *controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setWindowTitle(tr("Stream"));
    setMinimumSize(900, 620);
    resize(1120, 760);
    setSizeGripEnabled(true);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#121213")));
    // Every choice of every page (cards rebuilt later included) takes the wheel only once
    // clicked: scrolling a page never changes a setting.
    WheelGuard::install(this);

    m_destinations = loadStreamDestinations(streamSecretStore());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar());
    layout->addWidget(buildBanner());

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    m_pageStack = new QStackedWidget;
    m_pageStack->setObjectName(QStringLiteral("StreamPages"));
    for (StreamPanelPage page : StreamPanelModel::allPages()) {
        QVBoxLayout *column = nullptr;
        const bool withHeaderLine = page == StreamPanelPage::destinations;
        QWidget *widget = makePanelPage(StreamPanelModel::pageTitle(page), &column,
                                        withHeaderLine ? &m_destinationsHeaderLine : nullptr);
        widget->setObjectName(QStringLiteral("StreamPageScroll_") + StreamPanelModel::pageId(page));
        if (page == StreamPanelPage::destinations) {
            buildDestinationsPage(column);
        } else if (page == StreamPanelPage::video) {
            buildVideoPage(column);
        } else if (page == StreamPanelPage::extras) {
            buildExtrasPage(column);
        } else if (page == StreamPanelPage::sound) {
            buildSoundPage(column);
        } else if (page == StreamPanelPage::captions) {
            buildCaptionsPage(column);
        } else if (page == StreamPanelPage::recording) {
            buildRecordingPage(column);
        } else if (page == StreamPanelPage::control) {
            QFrame *card = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
            m_reliability = new StreamReliabilitySection(controller, nullptr, false);
            card->layout()->addWidget(m_reliability);
            column->addWidget(card);
            QFrame *scheduleCard = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
            m_schedule = new StreamScheduleSection(nullptr);
            scheduleCard->layout()->addWidget(m_schedule);
            column->addWidget(scheduleCard);
            QFrame *holdingCard = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
            m_holding = new StreamHoldingSection(controller, nullptr);
            holdingCard->layout()->addWidget(m_holding);
            column->addWidget(holdingCard);
        }
        column->addStretch(1);
        m_pageStack->addWidget(widget);
    }

    body->addWidget(buildSidebar());
    body->addWidget(m_pageStack, 1);
    layout->addLayout(body, 1);

    for (StreamPanelPage page : StreamPanelModel::allPages()) {
        auto *shortcut = new QShortcut(
                QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + StreamPanelModel::shortcutNumber(page))),
                this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, page] { showPage(page); });
    }

    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // The displays refresh on the controller's clock.
    m_statusTimer = std::make_unique<ClockTimer>(StreamController::clockOf(m_controller), 1000,
                                                 false, [this] {
                                                     refreshPageSigns();
                                                     refreshGoLive();
                                                 });
    m_statusTimer->start();
    connectLiveControls();
    connectPageSigns();

    showPage(StreamPanelModel::pageFromId(QSettings().value(kPageKey).toString()));
    m_sidebar->setFocus(Qt::OtherFocusReason);
}

StreamPanelDialog::~StreamPanelDialog() = default;

QWidget *StreamPanelDialog::buildTopBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("StreamTopBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(QStringLiteral("QWidget#StreamTopBar{background:%1;border-bottom:1px solid "
                                      "%2;}")
                               .arg(QStringLiteral("#0d0d0e"), QStringLiteral("#2a2a2c")));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 16, 20, 16);
    row->setSpacing(16);

    auto *brand = new QHBoxLayout;
    brand->setSpacing(10);
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(QStringLiteral("dot.radiowaves.left.and.right"),
                                QColor(0xe5, 0x48, 0x4d), 20));
    brand->addWidget(glyph);
    QLabel *word = monoLabel(tr("STREAM"), 15, 3, QColor(0xec, 0xec, 0xec));
    word->setFont(weighted(word->font(), QFont::DemiBold));
    brand->addWidget(word);
    row->addLayout(brand);

    m_pill = new QLabel;
    m_pill->setObjectName(QStringLiteral("StreamPill"));
    m_pill->setAlignment(Qt::AlignCenter);
    m_pill->setFont(weighted(isRightToLeftUiLanguage() ? monoFont(12) : monoFont(12, 1),
                             QFont::DemiBold));
    m_pill->setFixedSize(173, 24);
    row->addWidget(m_pill, 0, Qt::AlignVCenter);

    const QString badgeStyle =
            QStringLiteral("color:%1;background:transparent;border:1px solid %2;"
                           "border-radius:11px;padding:0;")
                    .arg(QStringLiteral("#f5a524"), QStringLiteral("#5a4313"));
    m_delayBadge = new QLabel;
    m_delayBadge->setObjectName(QStringLiteral("StreamDelayBadge"));
    m_delayBadge->setAlignment(Qt::AlignCenter);
    m_delayBadge->setFont(monoFont(12));
    m_delayBadge->setFixedSize(109, 22);
    m_delayBadge->setToolTip(tr("Viewers see everything this many seconds after it happens."));
    m_delayBadge->setStyleSheet(badgeStyle);
    m_delayBadge->hide();
    row->addWidget(m_delayBadge, 0, Qt::AlignVCenter);

    m_testBadge = new QLabel(tr("TEST"));
    m_testBadge->setObjectName(QStringLiteral("StreamTestBadgeTop"));
    m_testBadge->setAlignment(Qt::AlignCenter);
    m_testBadge->setFont(weighted(monoFont(12), QFont::DemiBold));
    m_testBadge->setFixedSize(64, 22);
    m_testBadge->setToolTip(tr("Test mode: a rehearsal. Only test destinations (or nowhere) "
                               "receive this stream."));
    m_testBadge->setStyleSheet(badgeStyle);
    m_testBadge->hide();
    row->addWidget(m_testBadge, 0, Qt::AlignVCenter);

    m_topDetail = monoLabel(QString(), 12, 0, QColor(0xa1, 0xa1, 0xa6));
    m_topDetail->setObjectName(QStringLiteral("StreamTopDetail"));
    m_topDetail->setAlignment(Qt::AlignCenter);
    m_topDetail->setFixedWidth(225);
    row->addWidget(m_topDetail);

    row->addStretch(1);

    m_presetGroup = new QWidget;
    auto *presets = new QHBoxLayout(m_presetGroup);
    presets->setContentsMargins(0, 0, 0, 0);
    presets->setSpacing(8);
    buildPresetControl(presets);
    row->addWidget(m_presetGroup);

    m_goLiveButton = new QPushButton(tr("Go live"));
    m_goLiveButton->setObjectName(QStringLiteral("StreamGoLive"));
    m_goLiveButton->setCursor(Qt::PointingHandCursor);
    m_goLiveButton->setAutoDefault(false);
    m_goLiveButton->setDefault(false);
    m_goLiveButton->setFont(weighted(uiFont(14), QFont::DemiBold));
    m_goLiveButton->setFixedSize(181, 44);
    row->addWidget(m_goLiveButton);

    row->addWidget(makeHelpButton(QStringLiteral("stream-panel"), 22), 0, Qt::AlignVCenter);

    auto *close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("StreamClose"));
    close->setCursor(Qt::PointingHandCursor);
    close->setAutoDefault(false);
    close->setFixedSize(44, 44);
    close->setFont(uiFont(15));
    close->setToolTip(tr("Close (Esc)"));
    close->setAccessibleName(tr("Close"));
    close->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;}")
                                 .arg(QStringLiteral("#a1a1a6")));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    return bar;
}

QWidget *StreamPanelDialog::buildBanner()
{
    m_banner = new QWidget;
    m_banner->setObjectName(QStringLiteral("StreamBanner"));
    m_banner->setAttribute(Qt::WA_StyledBackground, true);
    m_banner->setStyleSheet(
            QStringLiteral("QWidget#StreamBanner{background:%1;border-bottom:1px solid %2;}")
                    .arg(QStringLiteral("#0d0d0e"), QStringLiteral("#2a2a2c")));
    auto *column = new QVBoxLayout(m_banner);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(6);

    auto *failureRow = new QHBoxLayout;
    failureRow->setSpacing(10);
    m_bannerText = uiLabel(QString(), 13, QColor(0xe5, 0x48, 0x4d), true);
    m_bannerText->setObjectName(QStringLiteral("StreamBannerText"));
    m_bannerText->setTextFormat(Qt::PlainText);
    failureRow->addWidget(m_bannerText, 1);
    m_dismissFailure = new QPushButton(tr("Dismiss"));
    m_dismissFailure->setObjectName(QStringLiteral("StreamDismissFailure"));
    m_dismissFailure->setCursor(Qt::PointingHandCursor);
    m_dismissFailure->setAutoDefault(false);
    m_dismissFailure->setFont(monoFont(11));
    m_dismissFailure->setToolTip(tr("Clear this message here and in the main window."));
    m_dismissFailure->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:transparent;"
                                                   "border:1px solid %2;border-radius:4px;"
                                                   "padding:4px 10px;}")
                                            .arg(QStringLiteral("#ececec"),
                                                 QStringLiteral("#333336")));
    m_dismissFailure->hide();
    connect(m_dismissFailure, &QPushButton::clicked, this, &StreamPanelDialog::dismissFailure);
    failureRow->addWidget(m_dismissFailure, 0, Qt::AlignTop);
    column->addLayout(failureRow);

    m_offerStrip = new QWidget;
    m_offerStrip->setObjectName(QStringLiteral("StreamFrameRateOffer"));
    auto *offer = new QVBoxLayout(m_offerStrip);
    offer->setContentsMargins(0, 0, 0, 0);
    offer->setSpacing(6);
    m_offerText = uiLabel(QString(), 13, QColor(0xf5, 0xa5, 0x24), true);
    offer->addWidget(m_offerText);
    auto *buttons = new QHBoxLayout;
    m_switchFrameRateButton = new QPushButton;
    m_switchFrameRateButton->setObjectName(QStringLiteral("StreamSwitchFrameRate"));
    m_switchFrameRateButton->setCursor(Qt::PointingHandCursor);
    m_switchFrameRateButton->setFont(monoFont(11));
    m_switchFrameRateButton->setAutoDefault(false);
    QColor amber(245, 158, 11);
    amber.setAlphaF(0.3);
    m_switchFrameRateButton->setStyleSheet(
            QStringLiteral("QPushButton{color:white;background:%1;border:none;border-radius:%2px;"
                           "padding:5px 10px;}")
                    .arg(amber.name(QColor::HexArgb))
                    .arg(4));
    buttons->addWidget(m_switchFrameRateButton);
    buttons->addStretch(1);
    offer->addLayout(buttons);
    m_offerStrip->hide();
    column->addWidget(m_offerStrip);

    m_banner->hide();
    m_banner->installEventFilter(this);
    return m_banner;
}

QWidget *StreamPanelDialog::buildSidebar()
{
    auto *sidebar = new Sidebar;
    m_sidebar = sidebar;
    sidebar->setObjectName(QStringLiteral("StreamSections"));
    sidebar->setAccessibleName(tr("Stream sections"));
    sidebar->setFocusPolicy(Qt::WheelFocus);
    sidebar->setFixedWidth(220);
    sidebar->setAttribute(Qt::WA_StyledBackground, true);
    sidebar->setStyleSheet(
            QStringLiteral("QWidget#StreamSections{background:%1;border-right:1px solid %2;}")
                    .arg(QStringLiteral("#0f0f10"), QStringLiteral("#2a2a2c")));
    sidebar->step = [this](int delta) {
        showPage(StreamPanelModel::stepPage(m_currentPage, delta));
    };

    auto *column = new QVBoxLayout(sidebar);
    column->setContentsMargins(10, 14, 10, 14);
    column->setSpacing(4);

    for (StreamPanelPage page : StreamPanelModel::allPages()) {
        const QString title = StreamPanelModel::pageTitle(page);
        auto *button = new QPushButton;
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setObjectName(QStringLiteral("StreamPage_") + StreamPanelModel::pageId(page));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(42);
        button->setAccessibleName(title);
        button->setToolTip(tr("%1 (Ctrl+%2)").arg(title).arg(StreamPanelModel::shortcutNumber(page)));
        button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;"
                                             "border-radius:9px;}"
                                             "QPushButton:checked{background:%1;}")
                                      .arg(QStringLiteral("#2a1316")));
        auto *inside = new QHBoxLayout(button);
        inside->setContentsMargins(12, 0, 12, 0);
        inside->setSpacing(4);
        QLabel *name = uiLabel(title, 14, QColor(0xc9, 0xc9, 0xcc), false);
        name->setObjectName(QStringLiteral("PageTitle"));
        name->setMinimumWidth(1); // shrinks, elided, only when the button cannot hold it
        elideToWidth(name);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(name, 1);
        QLabel *sign = monoLabel(QString(), 11, 0, QColor(0xa1, 0xa1, 0xa6));
        sign->setObjectName(QStringLiteral("PageSign"));
        sign->setTextFormat(Qt::RichText);
        sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(sign);
        connect(button, &QPushButton::clicked, this, [this, page] {
            showPage(page);
            m_sidebar->setFocus(Qt::MouseFocusReason);
        });
        m_pageButtons.append(button);
        m_pageSigns.append(sign);
        column->addWidget(button);
    }
    column->addStretch(1);

    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("HoldingStrip"));
    strip->setAttribute(Qt::WA_StyledBackground, true);
    strip->setStyleSheet(QStringLiteral("QWidget#HoldingStrip{border-top:1px solid %1;}")
                                 .arg(QStringLiteral("#2a2a2c")));
    auto *holding = new QVBoxLayout(strip);
    holding->setContentsMargins(6, 12, 6, 4);
    holding->setSpacing(8);
    holding->addWidget(monoLabel(tr("HOLDING SCREENS"), 11, 1.5, QColor(0x8a, 0x8a, 0x8f)));
    for (HoldingScreen::Kind kind : HoldingScreens::kinds) {
        auto *button = new QPushButton(HoldingScreens::defaultTitle(kind));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QStringLiteral("SideHolding_") + HoldingScreens::kindKey(kind));
        elideToWidth(button);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(40);
        button->setAutoDefault(false);
        button->setFont(weighted(uiFont(13), QFont::Medium));
        button->setStyleSheet(
                QStringLiteral("QPushButton{text-align:left;color:%1;background:%2;border:1px "
                               "solid %3;border-radius:8px;padding:9px 10px;}"
                               "QPushButton:checked{color:white;background:%4;border-color:%4;}")
                        .arg(QStringLiteral("#ececec"), QStringLiteral("#1c1c1e"),
                             QStringLiteral("#333336"), QStringLiteral("#c8102e")));
        connect(button, &QPushButton::clicked, this, [this, kind] { toggleHoldingScreen(kind); });
        m_holdingButtons.append(button);
        holding->addWidget(button);
    }
    column->addWidget(strip);
    return sidebar;
}

void StreamPanelDialog::buildExtrasPage(QVBoxLayout *column)
{
    m_verticalDestinations = loadStreamDestinations(streamSecretStore());
    QFrame *verticalCard = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
    m_vertical = new VerticalOutputSection(
            m_controller, &m_verticalDestinations,
            [this] { saveStreamDestinations(m_verticalDestinations, streamSecretStore()); },
            nullptr);
    verticalCard->layout()->addWidget(m_vertical);
    column->addWidget(verticalCard);
    QFrame *cleanCard = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
    cleanCard->layout()->addWidget(new CleanFeedSection(m_controller, nullptr));
    column->addWidget(cleanCard);

    QFrame *card = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
    auto *note = new QWidget;
    auto *layout = new QVBoxLayout(note);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(pageCaption(tr("Low latency (WHIP)")));
    layout->addWidget(uiLabel(tr("For sub-second platforms: add a destination with an https:// "
                                 "address on the Destinations page. Its key is the bearer token."),
                              13, QColor(0xc9, 0xc9, 0xcc), true));
    card->layout()->addWidget(note);
    column->addWidget(card);
}

void StreamPanelDialog::showPage(StreamPanelPage page)
{
    m_currentPage = page;
    const QList<StreamPanelPage> pages = StreamPanelModel::allPages();
    m_pageStack->setCurrentIndex(int(pages.indexOf(page)));
    for (int i = 0; i < m_pageButtons.size(); ++i) {
        const bool checked = pages.at(i) == page;
        m_pageButtons.at(i)->setChecked(checked);
        if (auto *title = m_pageButtons.at(i)->findChild<QLabel *>(QStringLiteral("PageTitle"))) {
            title->setFont(weighted(uiFont(14), checked ? QFont::DemiBold : QFont::Normal));
            setLabelColour(title, checked ? QColor(Qt::white) : QColor(0xc9, 0xc9, 0xcc));
        }
    }
    QSettings().setValue(kPageKey, StreamPanelModel::pageId(page));
}

void StreamPanelDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qiv
