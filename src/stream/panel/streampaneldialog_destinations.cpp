// The Destinations page: one card per destination with its live state, the edit fields, and
// every change saved at once (keys only in the sealed store).

#include "stream/panel/streampaneldialog.h"

#include "model/labelcase.h"
#include "stream/core/streamadvice.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/uploadseen.h"
#include "stream/engine/streamcontroller.h"
#include "stream/panel/destinationcard.h"
#include "stream/panel/panelwidgets.h"
#include "stream/panel/streamcontrolhost.h"
#include "stream/panel/streamdestinationextras.h"
#include "stream/panel/streamdestinationoutputrow.h"
#include "stream/panel/streampreflightcontrols.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "ui/qivswitch.h"
#include "ui/revealaction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qiv {

namespace {

constexpr int kMostDestinations = 4;

QString summaryOf(const StreamDestinationEntry &entry, const StreamSettings &settings)
{
    if (entry.vertical)
        return QCoreApplication::translate("StreamPanelDialog", "Vertical 9:16");
    const StreamSettings effective = applyOutputOverride(settings, entry.output);
    QStringList parts{resolutionLabel(effective.height),
                      QCoreApplication::translate("StreamPanelDialog", "%1 fps").arg(effective.fps),
                      codecLabel(effective.video.codec), bitrateText(effective.bitrateKbps)};
    // Right to left, each value is isolated so that its digits and Latin letters stay whole
    // and the values run in the line's direction.
    if (QGuiApplication::isRightToLeft())
        for (QString &part : parts)
            part = QChar(0x2068) + part + QChar(0x2069);
    return parts.join(QStringLiteral(" · "));
}

QLabel *plainMono(const QString &text, int px, qreal spacing, const QColor &colour)
{
    QLabel *label = monoLabel(text, px, spacing, colour);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *plainUi(const QString &text, int px, const QColor &colour, bool wrap)
{
    QLabel *label = uiLabel(text, px, colour, wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

bool StreamPanelDialog::streaming() const
{
    return streamIsActive(m_controller) || verticalOnAir();
}

StreamDestinationEntry *StreamPanelDialog::destinationById(const QString &id)
{
    for (StreamDestinationEntry &entry : m_destinations)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

bool StreamPanelDialog::retryDestination(const StreamDestinationHealth &status)
{
    for (StreamController *controller : {m_controller.data(), verticalController()}) {
        if (!controller)
            continue;
        const QList<StreamDestinationHealth> rows = controller->destinationHealth();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const StreamDestinationHealth &row = rows.at(i);
            if (row.destinationId == status.destinationId && row.name == status.name
                && row.onBackup == status.onBackup)
                return controller->retryDestination(int(i));
        }
    }
    return false;
}

void StreamPanelDialog::saveDestinations()
{
    if (!saveStreamDestinations(m_destinations, streamSecretStore()))
        qWarning().noquote() << "stream panel: a destination's key could not be sealed";
}

void StreamPanelDialog::showFailure()
{
    showPage(StreamPanelPage::destinations);
    rebuildDestinations();
    // The destination that failed first, else one reconnecting, else one still connecting.
    const QList<StreamDestinationHealth> statuses = destinationStatuses();
    // While others stay on air, the banner says which destination is down and why.
    if (lastFailure().isEmpty())
        m_bannerFollowsDestinations = true;
    refreshBanner();
    QWidget *failed = nullptr;
    for (const StreamDestinationState wanted :
         {StreamDestinationState::failed, StreamDestinationState::reconnecting,
          StreamDestinationState::connecting}) {
        for (const StreamDestinationHealth &status : statuses) {
            if (status.state != wanted || status.destinationId.isEmpty())
                continue;
            for (QWidget *card : m_cardsContainer->findChildren<QWidget *>(
                         QString(), Qt::FindDirectChildrenOnly))
                if (card->property("destinationId").toString() == status.destinationId)
                    failed = card;
            if (failed)
                break;
        }
        if (failed)
            break;
    }
    if (!failed)
        return;
    for (QWidget *w = m_cardsContainer->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            // The card is new: its place is known once the layout has run.
            QPointer<QWidget> card(failed);
            QTimer::singleShot(0, scroll, [scroll, card] {
                if (card)
                    scroll->ensureWidgetVisible(card, 0, 0);
            });
            break;
        }
    }
    if (auto *edit = failed->findChild<QPushButton *>(QStringLiteral("DestinationEdit")))
        edit->setFocus(Qt::OtherFocusReason);
}

void StreamPanelDialog::rebuildLater()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildQueued = false;
        rebuildDestinations();
    });
}

void StreamPanelDialog::buildDestinationsPage(QVBoxLayout *pageLayout)
{
    m_uploadWarning = uiLabel(QString(), 13, QColor(0xf5, 0xa5, 0x24), true);
    m_uploadWarning->setObjectName(QStringLiteral("StreamUploadWarning"));
    // Its room stays: shown or hidden, it moves no card under the pointer.
    reserveLineSpace(m_uploadWarning, 2);
    m_uploadWarning->hide();
    pageLayout->addWidget(m_uploadWarning);

    m_cardsContainer = new QWidget;
    m_cardsContainer->setObjectName(QStringLiteral("DestinationCards"));
    auto *cards = new QVBoxLayout(m_cardsContainer);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    pageLayout->addWidget(m_cardsContainer);

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    m_addDestinationButton = makePanelButton(tr("+ Add destination"), true);
    m_addDestinationButton->setObjectName(QStringLiteral("AddDestination"));
    m_addDestinationButton->setToolTip(tr("Stream to several places at once. QIV encodes the "
                                          "picture once; each destination needs its own share "
                                          "of your upload."));
    connect(m_addDestinationButton, &QPushButton::clicked, this,
            &StreamPanelDialog::addDestination);
    row->addWidget(m_addDestinationButton);
    auto *preflight = new StreamPreflightControls(m_controller, true);
    row->addWidget(preflight->button());
    m_planLine = makeElidedLabel(QString(), 13, QColor(0x8a, 0x8a, 0x8f));
    m_planLine->setObjectName(QStringLiteral("StreamPlanLine"));
    m_planLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_planLine, 1);
    pageLayout->addLayout(row);
    pageLayout->addWidget(preflight);
    connect(preflight, &StreamPreflightControls::measured, this,
            &StreamPanelDialog::refreshUploadNeed);

    if (m_destinations.isEmpty()) {
        // The page never shows an empty list: a first, empty destination to fill in.
        StreamDestinationEntry entry;
        entry.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_destinations.append(entry);
        m_editingIds.insert(entry.id);
    }
    rebuildDestinations();
}

void StreamPanelDialog::rebuildDestinations()
{
    if (!m_cardsContainer)
        return;
    QLayout *cards = m_cardsContainer->layout();
    // A rebuild under the keyboard focus keeps it, on the same field of the same card, so that
    // what waits for the focus to leave keeps waiting.
    QString focusCard;
    QString focusName;
    if (QWidget *focus = QApplication::focusWidget();
        focus && m_cardsContainer->isAncestorOf(focus)) {
        focusName = focus->objectName();
        for (QWidget *w = focus; w && w != m_cardsContainer; w = w->parentWidget())
            if (w->property("destinationId").isValid())
                focusCard = w->property("destinationId").toString();
        m_cardsContainer->setFocus(Qt::OtherFocusReason);
    }
    while (QLayoutItem *item = cards->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_platformHints.clear();

    const bool isStreaming = streaming();
    const QList<StreamDestinationHealth> statuses = destinationStatuses();
    const bool testMode = QSettings().value(QStringLiteral("qiv.stream.testMode"), false).toBool();
    const StreamSettings settings = currentStreamSettings();

    QSet<QString> matched;
    for (const StreamDestinationEntry &entry : std::as_const(m_destinations)) {
        cards->addWidget(buildDestinationCard(entry, statuses, isStreaming, testMode, settings));
        matched.insert(entry.id);
    }

    if (isStreaming) {
        for (const StreamDestinationHealth &status : statuses) {
            if (status.onBackup
                || (!status.destinationId.isEmpty() && matched.contains(status.destinationId)))
                continue;
            const QColor grade = destinationGrade(status);
            QFrame *card = makePanelCard(false, QColor(0x2a, 0x2a, 0x2c));
            card->setObjectName(QStringLiteral("DestinationStatusCard"));
            auto *row = new QHBoxLayout;
            row->setSpacing(12);
            QLabel *dot = plainUi(QStringLiteral("●"), 13, grade, false);
            row->addWidget(dot);
            QLabel *name = plainUi(status.name, 16, QColor(0xec, 0xec, 0xec), false);
            QFont font = uiFont(16);
            font.setWeight(QFont::DemiBold);
            name->setFont(font);
            row->addWidget(name);
            QLabel *state = plainMono(upperCaseLabel(destinationStatusText(status)), 12, 1, grade);
            state->setObjectName(QStringLiteral("DestinationState"));
            row->addWidget(state);
            row->addStretch(1);
            static_cast<QVBoxLayout *>(card->layout())->addLayout(row);
            cards->addWidget(card);
        }
    }

    refreshPlatformHints();
    refreshUploadNeed();
    if (!focusCard.isEmpty() && !focusName.isEmpty()) {
        for (QWidget *card : m_cardsContainer->findChildren<QWidget *>(
                     QString(), Qt::FindDirectChildrenOnly)) {
            if (card->property("destinationId").toString() != focusCard)
                continue;
            if (auto *field = card->findChild<QWidget *>(focusName)) {
                card->show();
                field->setFocus(Qt::OtherFocusReason);
            }
        }
    }

    m_addDestinationButton->setEnabled(!isStreaming
                                       && m_destinations.size() < kMostDestinations);
    const QString plan = tr("Up to %n places at once", nullptr, int(kMostDestinations));
    m_planLine->setText(plan);
    m_planLine->setToolTip(plan);
}

QWidget *StreamPanelDialog::buildDestinationCard(const StreamDestinationEntry &entry,
                                                 const QList<StreamDestinationHealth> &statuses,
                                                 bool isStreaming, bool testMode,
                                                 const StreamSettings &settings)
{
    const DestinationStatusMatch match = matchDestinationStatus(entry.id, statuses);
    // A destination whose only connection went over to its backup server shows that one.
    const StreamDestinationHealth *status = match.main ? match.main : match.backup;
    const bool onBackup = !match.main && match.backup;
    const DestinationCardState state =
            destinationCardState(entry, status, isStreaming, testMode);
    const QColor amber(0xf5, 0xa5, 0x24);
    const bool amberGrade = status && destinationGrade(*status) == amber;

    QFrame *card = makePanelCard(entry.isTest, amberGrade ? QColor(0x4a, 0x3a, 0x14)
                                                          : QColor(0x2a, 0x2a, 0x2c));
    card->setProperty("destinationId", entry.id);
    auto *column = static_cast<QVBoxLayout *>(card->layout());
    const QString name = entry.displayName();
    const QColor quiet(0xa1, 0xa1, 0xa6);

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    if (entry.isTest)
        row->addWidget(destinationTag(tr("TEST"), quiet), 0, Qt::AlignVCenter);
    if (status && isStreaming) {
        row->addWidget(plainUi(QStringLiteral("●"), 13, destinationGrade(*status), false));
    } else if (!isStreaming) {
        auto *toggle = new QivSwitch;
        toggle->setObjectName(QStringLiteral("DestinationSwitch"));
        toggle->setChecked(entry.enabled);
        toggle->setAccessibleName(tr("Stream to %1").arg(name));
        const QString id = entry.id;
        connect(toggle, &QivSwitch::toggled, this, [this, id](bool on) {
            StreamDestinationEntry *target = destinationById(id);
            if (!target)
                return;
            target->enabled = on;
            saveDestinations();
            refreshUploadNeed();
            rebuildLater();
        });
        row->addWidget(toggle);
    }
    ElidedLabel *title = nullptr;
    if (entry.isTest) {
        title = makeElidedLabel(tr("%1 — only used in Test mode").arg(name), 14,
                                QColor(0xc9, 0xc9, 0xcc));
    } else {
        title = makeElidedLabel(name, 16, QColor(0xec, 0xec, 0xec));
        QFont font = uiFont(16);
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
    }
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(QStringLiteral("DestinationTitle"));
    row->addWidget(title);
    QLabel *stateLabel = plainMono(state.text, 12, 1, state.colour);
    stateLabel->setObjectName(QStringLiteral("DestinationState"));
    row->addWidget(stateLabel);
    if (onBackup)
        row->addWidget(destinationTag(tr("ON BACKUP"), amber), 0, Qt::AlignVCenter);
    else if (!entry.backupURL.trimmed().isEmpty() && !entry.isSrt())
        row->addWidget(destinationTag(tr("BACKUP READY"), quiet), 0, Qt::AlignVCenter);
    if (entry.vertical)
        row->addWidget(destinationTag(QStringLiteral("9:16"), quiet), 0, Qt::AlignVCenter);
    row->addStretch(1);
    ElidedLabel *summary = makeElidedLabel(summaryOf(entry, settings), 13, quiet);
    summary->setObjectName(QStringLiteral("DestinationSummary"));
    summary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(summary);

    const bool editing = m_editingIds.contains(entry.id);
    QPushButton *edit = makePanelButton(editing ? tr("Done") : tr("Edit"), false);
    edit->setObjectName(QStringLiteral("DestinationEdit"));
    edit->setAccessibleName(tr("Edit %1").arg(name));
    edit->setAutoDefault(false);
    edit->setEnabled(!isStreaming);
    edit->setToolTip(isStreaming ? tr("Stop the stream to change a destination.")
                                 : tr("Change this destination's server, key, backup and "
                                      "output."));
    const QString id = entry.id;
    connect(edit, &QPushButton::clicked, this, [this, id] {
        if (m_editingIds.contains(id))
            m_editingIds.remove(id);
        else
            m_editingIds.insert(id);
        rebuildLater();
    });
    if (isStreaming && match.main && match.main->canRetry) {
        QPushButton *retry = makePanelButton(tr("Retry now"), false);
        retry->setObjectName(QStringLiteral("DestinationRetry"));
        retry->setAccessibleName(tr("Retry %1").arg(name));
        retry->setAutoDefault(false);
        retry->setToolTip(tr("Connect to this destination again now, without waiting for the "
                             "next attempt."));
        const StreamDestinationHealth status = *match.main;
        connect(retry, &QPushButton::clicked, this, [this, status] {
            retryDestination(status);
            rebuildLater();
        });
        row->addWidget(retry);
    }
    row->addWidget(edit);
    column->addLayout(row);

    if (match.main) {
        const StreamDestinationHealth &s = *match.main;
        QString description;
        if (s.state == StreamDestinationState::failed)
            description = s.message;
        else if (s.state == StreamDestinationState::reconnecting)
            description = destinationOutageText(s, QDateTime::currentMSecsSinceEpoch());
        else if ((s.state == StreamDestinationState::live
                  || s.state == StreamDestinationState::congested)
                 && s.healthKnown)
            description = destinationHealthLine(s);
        if (!description.isEmpty()) {
            QLabel *label = plainMono(maskStreamSecrets(description, m_destinations), 12, 0,
                                      QColor(0xc9, 0xc9, 0xcc));
            label->setObjectName(QStringLiteral("DestinationDescription"));
            label->setWordWrap(true);
            column->addWidget(label);
        }
        if (s.reducedKbps > 0) {
            QLabel *lowered = plainMono(bitrateLoweredText(s.reducedKbps), 11, 0, amber);
            lowered->setObjectName(QStringLiteral("DestinationBitrateLowered"));
            lowered->setWordWrap(true);
            column->addWidget(lowered);
        }
        if ((s.state == StreamDestinationState::live
             || s.state == StreamDestinationState::congested)
            && s.healthKnown) {
            const QString advice = streamIssueAdvice(s, settings.height);
            if (!advice.isEmpty()) {
                QLabel *label = plainUi(advice, 13, destinationGrade(s), true);
                label->setObjectName(QStringLiteral("StreamHealthAdvice"));
                column->addWidget(label);
            }
        }
    }
    if (match.backup) {
        QLabel *backup = plainMono(tr("Backup server: %1")
                                           .arg(destinationStatusText(*match.backup)),
                                   12, 0, destinationGrade(*match.backup));
        backup->setObjectName(QStringLiteral("DestinationBackupState"));
        column->addWidget(backup);
    }
    if (!isStreaming) {
        QLabel *hint = plainUi(QString(), 12, QColor(0x8a, 0x8a, 0x8f), true);
        hint->setObjectName(QStringLiteral("PlatformHint"));
        reserveLineSpace(hint, 2);
        hint->hide();
        column->addWidget(hint);
        m_platformHints.append({entry.id, QPointer<QLabel>(hint)});
        if (editing)
            column->addWidget(buildDestinationFields(entry));
    }
    if (!entry.enabled && !isStreaming) {
        auto *effect = new QGraphicsOpacityEffect(card);
        effect->setOpacity(0.65);
        card->setGraphicsEffect(effect);
    }
    return card;
}

QWidget *StreamPanelDialog::buildDestinationFields(const StreamDestinationEntry &entry)
{
    auto *fields = new QWidget;
    fields->setObjectName(QStringLiteral("DestinationFields"));
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    const QString id = entry.id;
    const bool srt = entry.isSrt();
    const bool whip = entry.isWhip();

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    auto *nameEdit = new QLineEdit(entry.name);
    nameEdit->setObjectName(QStringLiteral("DestinationName"));
    nameEdit->setPlaceholderText(guessStreamService(entry.url));
    nameEdit->setAccessibleName(tr("Name"));
    stylePanelLineEdit(nameEdit);
    connect(nameEdit, &QLineEdit::textEdited, this, [this, id](const QString &text) {
        editDestination(id, [&text](StreamDestinationEntry &e) { e.name = text; });
    });
    nameRow->addWidget(nameEdit, 1);
    if (m_destinations.size() > 1) {
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("DestinationRemove"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(tr("Remove this destination"));
        remove->setAccessibleName(tr("Remove this destination"));
        remove->setIcon(icon(QStringLiteral("trash"), QColor(255, 255, 255, 128), 12));
        remove->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
        connect(remove, &QToolButton::clicked, this, [this, id] { removeDestination(id); });
        nameRow->addWidget(remove);
    }
    column->addLayout(nameRow);

    auto *url = new QLineEdit(entry.url);
    url->setObjectName(QStringLiteral("DestinationUrl"));
    url->setPlaceholderText(QStringLiteral("rtmp://… / srt://…"));
    url->setAccessibleName(tr("Server URL"));
    url->setProperty("builtSrt", srt);
    url->setProperty("builtWhip", whip);
    stylePanelLineEdit(url);
    connect(url, &QLineEdit::textEdited, this,
            [this, id](const QString &text) { onDestinationUrlEdited(id, text); });
    column->addWidget(url);

    auto *key = new QLineEdit(entry.key);
    key->setObjectName(QStringLiteral("DestinationKey"));
    key->setEchoMode(QLineEdit::Password);
    addRevealAction(key);
    if (srt) {
        key->setPlaceholderText(tr("Stream ID (optional)"));
        key->setAccessibleName(tr("Stream ID"));
    } else if (whip) {
        key->setPlaceholderText(tr("Bearer token (optional)"));
        key->setAccessibleName(tr("Bearer token"));
    } else {
        key->setPlaceholderText(tr("stream key"));
        key->setAccessibleName(tr("Stream Key"));
    }
    stylePanelLineEdit(key);
    connect(key, &QLineEdit::textEdited, this, [this, id](const QString &text) {
        editDestination(id, [&text](StreamDestinationEntry &e) { e.key = text; });
    });
    column->addWidget(key);

    if (srt) {
        auto *passphrase = new QLineEdit(entry.passphrase);
        passphrase->setObjectName(QStringLiteral("SrtPassphrase"));
        passphrase->setEchoMode(QLineEdit::Password);
        addRevealAction(passphrase);
        passphrase->setPlaceholderText(tr("Passphrase (optional)"));
        passphrase->setAccessibleName(tr("Passphrase"));
        stylePanelLineEdit(passphrase);
        column->addWidget(passphrase);

        auto *latencyRow = new QHBoxLayout;
        latencyRow->setSpacing(6);
        latencyRow->addWidget(monoLabel(tr("Latency"), 9, 0, QColor(255, 255, 255, 115)));
        auto *latency = new QSpinBox;
        latency->setObjectName(QStringLiteral("SrtLatency"));
        latency->setRange(20, 8000);
        latency->setSingleStep(50);
        latency->setSuffix(QStringLiteral(" ms"));
        latency->setValue(entry.latencyMs);
        latency->setAccessibleName(tr("SRT latency in milliseconds"));
        latency->setStyleSheet(QStringLiteral("QSpinBox{background:%1;color:white;border:1px "
                                              "solid %2;border-radius:4px;padding:4px 6px;}")
                                       .arg(QStringLiteral("#2a2a2a"), QStringLiteral("#1a1a1a")));
        connect(latency, &QSpinBox::valueChanged, this, [this, id](int value) {
            if (StreamDestinationEntry *e = destinationById(id)) {
                e->latencyMs = value;
                saveDestinations();
            }
        });
        latencyRow->addWidget(latency);
        latencyRow->addStretch(1);
        column->addLayout(latencyRow);

        QLabel *problem = plainMono(entry.srtProblem(), 9, 0, QColor(0xc8, 0x10, 0x2e));
        problem->setObjectName(QStringLiteral("SrtProblem"));
        problem->setWordWrap(true);
        problem->setVisible(!problem->text().isEmpty());
        column->addWidget(problem);

        connect(passphrase, &QLineEdit::textEdited, this,
                [this, id, problem](const QString &text) {
                    StreamDestinationEntry *e = destinationById(id);
                    if (!e)
                        return;
                    e->passphrase = text;
                    forgetPreflightResults(id);
                    saveDestinations();
                    problem->setText(e->srtProblem());
                    problem->setVisible(!problem->text().isEmpty());
                });
    }

    auto *extras = new StreamDestinationExtras(
            entry, [this, id](const StreamDestinationExtras::Change &change) {
                editDestination(id, change);
            });
    connect(url, &QLineEdit::textEdited, extras, &StreamDestinationExtras::setMainUrl);
    column->addWidget(extras);

    if (!entry.vertical) {
        auto *output = new StreamDestinationOutputRow(entry.url, entry.output,
                                                      currentStreamSettings());
        connect(output, &StreamDestinationOutputRow::outputChanged, this,
                [this, id](const StreamDestinationOutput &value) {
                    editDestination(id, [&value](StreamDestinationEntry &e) { e.output = value; });
                    refreshPlatformHints();
                });
        connect(url, &QLineEdit::textEdited, output,
                &StreamDestinationOutputRow::setDestinationUrl);
        column->addWidget(output);
    }
    return fields;
}

void StreamPanelDialog::editDestination(const QString &id,
                                        const std::function<void(StreamDestinationEntry &)> &change)
{
    StreamDestinationEntry *entry = destinationById(id);
    if (!entry)
        return;
    const StreamDestinationEntry before = *entry;
    change(*entry);
    if (entry->url != before.url || entry->key != before.key
        || entry->passphrase != before.passphrase || entry->backupURL != before.backupURL)
        forgetPreflightResults(id);
    saveDestinations();
    refreshUploadNeed();
}

void StreamPanelDialog::forgetPreflightResults(const QString &id)
{
    for (StreamPreflightControls *controls : findChildren<StreamPreflightControls *>())
        controls->forgetDestination(id);
}

void StreamPanelDialog::onDestinationUrlEdited(const QString &id, const QString &text)
{
    StreamDestinationEntry *entry = destinationById(id);
    if (!entry)
        return;
    entry->url = text;
    forgetPreflightResults(id);
    saveDestinations();
    refreshUploadNeed();
    QWidget *card = nullptr;
    for (QWidget *candidate :
         m_cardsContainer->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (candidate->property("destinationId").toString() == id)
            card = candidate;
    if (!card)
        return;
    if (auto *name = card->findChild<QLineEdit *>(QStringLiteral("DestinationName")))
        name->setPlaceholderText(guessStreamService(text));
    refreshPlatformHints();
    auto *url = card->findChild<QLineEdit *>(QStringLiteral("DestinationUrl"));
    const bool builtSrt = url && url->property("builtSrt").toBool();
    const bool builtWhip = url && url->property("builtWhip").toBool();
    if (builtSrt == isSrtUrl(text) && builtWhip == isWhipUrl(text)) {
        // Back to the kind the fields were built for: a rebuild still waiting is dropped.
        whenFocusLeaves(card, url, [] {});
        if (auto *problem = card->findChild<QLabel *>(QStringLiteral("SrtProblem"))) {
            problem->setText(entry->srtProblem());
            problem->setVisible(!problem->text().isEmpty());
        }
        return;
    }
    // The fields of the other kind replace these once the focus leaves the card, never under
    // the pointer while the address is being typed.
    whenFocusLeaves(card, url, [this] { rebuildLater(); });
}

void StreamPanelDialog::addDestination()
{
    StreamDestinationEntry entry;
    entry.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_destinations.append(entry);
    m_editingIds.insert(entry.id);
    saveDestinations();
    rebuildDestinations();
}

void StreamPanelDialog::removeDestination(const QString &id)
{
    if (m_destinations.size() <= 1)
        return;
    m_editingIds.remove(id);
    m_destinations.removeIf([&id](const StreamDestinationEntry &e) { return e.id == id; });
    saveDestinations();
    rebuildLater();
}

void StreamPanelDialog::refreshPlatformHints()
{
    const StreamSettings settings = currentStreamSettings();
    for (const auto &[id, label] : std::as_const(m_platformHints)) {
        if (!label)
            continue;
        const StreamDestinationEntry *entry = nullptr;
        for (const StreamDestinationEntry &candidate : std::as_const(m_destinations))
            if (candidate.id == id)
                entry = &candidate;
        std::optional<StreamAdvice> advice;
        if (entry)
            advice = platformAdvice(entry->url, applyOutputOverride(settings, entry->output));
        // Its room is kept, so it follows the address at once.
        QLabel *hint = label;
        hint->setVisible(advice.has_value());
        if (!advice)
            continue;
        hint->setText(advice->text);
        hint->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                    .arg(advice->warn ? QStringLiteral("#fff59e0b")
                                                      : QStringLiteral("#66ffffff")));
    }
}

void StreamPanelDialog::refreshUploadNeed()
{
    if (!m_uploadWarning)
        return;
    const bool onAir = streaming();
    const StreamSettings settings = currentStreamSettings();
    for (StreamDestinationOutputRow *row : m_cardsContainer->findChildren<StreamDestinationOutputRow *>())
        row->setStreamSettings(settings);
    const UploadNeedLines lines = uploadNeedLines(m_destinations, settings, lastUploadTestKbps(),
                                                  onAir);
    if (m_destinationsHeaderLine) {
        m_destinationsHeaderLine->setText(lines.header);
        m_destinationsHeaderLine->setToolTip(lines.header);
    }
    // Off air the line keeps its room above the cards and says at once what the header says;
    // on air it never shows and takes no room.
    QSizePolicy policy = m_uploadWarning->sizePolicy();
    policy.setRetainSizeWhenHidden(!onAir);
    m_uploadWarning->setSizePolicy(policy);
    m_uploadWarning->setText(lines.warning);
    m_uploadWarning->setVisible(lines.warningVisible && !onAir && !lines.warning.isEmpty());
}

} // namespace qiv
