/*
 * Imports a plan from an online planning service in dependent steps: account, service types, plans
 * of the chosen type, then the plan's items and their lyrics, which are handed to importPlanItems.
 * Each request starts with showBusy and ends in a success callback or in fail, and both clear the
 * busy flag. Changing a combo box drives the next step, so code that fills the boxes blocks their
 * signals. Sign-in runs either through the browser, with the shared AuthHub reporting back, or
 * with an App ID and secret typed in here.
 */
#include "editors/planningcenterdialog.h"

#include "cloud/serviceorigins.h"
#include "help/helpwindow.h"
#include "import/authhub.h"
#include "import/pcoclient.h"
#include "importers/pcoplanimport.h"
#include "platform/urlscheme.h"
#include "render/renderfonts.h"
#include "ui/labels.h"
#include "ui/revealaction.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qiv {

namespace {

// Alpha runs from 0 to 255, so 128 is about half and 178 about 70 percent.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

const QColor kGreen(34, 197, 94);
const QColor kAmber(245, 158, 11);

} // namespace

// The client is a child of the dialog, and its callbacks use the dialog through a bare this. The
// engine is kept as a pointer and used at import, so it must still exist then.
PlanningCenterDialog::PlanningCenterDialog(RevozoruvEngine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_client(new pco::Client(this))
{
    setObjectName(QStringLiteral("PlanningCenterDialog"));
    setWindowTitle(tr("Import from Planning Center"));
    setMinimumSize(520, 520);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#0f0f0f")));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 16, 24, 16);
    root->setSpacing(8);

    auto *header = new QHBoxLayout;
    QLabel *title = toolsDialogLabel(tr("Import from Planning Center"), 22, white(255), false);
    title->setFont(uiFontSemibold(22));
    header->addWidget(title);
    header->addWidget(makeHelpButton(QStringLiteral("planning-center"), 18), 0, Qt::AlignVCenter);
    header->addStretch();
    root->addLayout(header);

    root->addWidget(toolsDialogLabel(tr("Pull a plan's order of service in as cues. Read-only — "
                                        "nothing is written back to Planning Center."),
                                     12, white(140), true));

    // The order of the two pages matters: showPageForToken picks 0 for connected and 1 for the
    // sign-in form.
    m_accountPages = new QStackedWidget;
    auto *connected = new QWidget;
    auto *connectedRow = new QHBoxLayout(connected);
    connectedRow->setContentsMargins(0, 0, 0, 0);
    connectedRow->addWidget(toolsDialogLabel(QStringLiteral("✓"), 13, kGreen, false));
    connectedRow->addWidget(toolsDialogLabel(tr("Connected to Planning Center"), 13, white(255), false));
    connectedRow->addStretch();
    auto *disconnect = new QPushButton(tr("Disconnect"));
    disconnect->setObjectName(QStringLiteral("pcoDisconnect"));
    connectedRow->addWidget(disconnect);
    m_accountPages->addWidget(connected);

    auto *notConnected = new QWidget;
    auto *signIn = new QVBoxLayout(notConnected);
    signIn->setContentsMargins(0, 0, 0, 0);
    signIn->setSpacing(8);
    QPushButton *connectButton = primaryButton(tr("Connect Planning Center"));
    signIn->addWidget(connectButton, 0, Qt::AlignLeft);
    signIn->addWidget(toolsDialogLabel(tr("Sign in with Planning Center in your browser, then "
                                          "return to QIV. Nothing is stored but a revocable "
                                          "access token."),
                                       11, white(128), true));
    signIn->addWidget(monoLabel(tr("USE A PERSONAL ACCESS TOKEN INSTEAD"), 10, 1, white(128)));
    // Both fields start with what is stored, so a saved pair can be used again without typing it.
    m_appId = new QLineEdit(pco::storedAppId());
    m_appId->setObjectName(QStringLiteral("pcoAppId"));
    m_appId->setPlaceholderText(tr("App ID"));
    signIn->addWidget(m_appId);
    m_secret = new QLineEdit(pco::storedSecret());
    m_secret->setObjectName(QStringLiteral("pcoSecret"));
    m_secret->setEchoMode(QLineEdit::Password);
    m_secret->setPlaceholderText(tr("Secret"));
    addRevealAction(m_secret);
    signIn->addWidget(m_secret);
    auto *tokenRow = new QHBoxLayout;
    auto *useToken = new QPushButton(tr("Use Token"));
    useToken->setObjectName(QStringLiteral("pcoUseToken"));
    tokenRow->addWidget(useToken);
    const QString tokenPage = planningCenterOrigin() + QStringLiteral("/oauth/applications");
    // The address and the text are both escaped because they are put into HTML. Passing them in
    // one arg call also means that a percent sign in the address isn't taken for a placeholder.
    auto *generate = toolsDialogLabel(
            QStringLiteral("<a href=\"%1\" style=\"color:#FF8C2A;text-decoration:none;\">%2</a>")
                    .arg(tokenPage.toHtmlEscaped(), tr("Generate a token →").toHtmlEscaped()),
            11, white(255), false);
    generate->setTextFormat(Qt::RichText);
    generate->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The label opens the browser by itself, so there is no click handler to connect.
    generate->setOpenExternalLinks(true);
    tokenRow->addWidget(generate);
    tokenRow->addStretch();
    signIn->addLayout(tokenRow);
    m_accountPages->addWidget(notConnected);
    root->addWidget(m_accountPages);

    auto *separator = new QFrame;
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:#2a2a2a;"));
    root->addWidget(separator);

    m_pickers = new QWidget;
    m_pickers->setObjectName(QStringLiteral("pcoPickers"));
    auto *grid = new QGridLayout(m_pickers);
    grid->setContentsMargins(0, 0, 0, 0);
    m_services = new QComboBox;
    m_services->setObjectName(QStringLiteral("pcoServiceTypes"));
    m_plans = new QComboBox;
    m_plans->setObjectName(QStringLiteral("pcoPlans"));
    grid->addWidget(toolsDialogLabel(tr("Service"), 12, white(178), false), 0, 0);
    grid->addWidget(m_services, 0, 1);
    grid->addWidget(toolsDialogLabel(tr("Plan"), 12, white(178), false), 1, 0);
    grid->addWidget(m_plans, 1, 1);
    grid->setColumnStretch(1, 1);
    // Shown by loadServiceTypes once there is a list to choose from, and hidden again on
    // disconnecting.
    m_pickers->hide();
    root->addWidget(m_pickers);

    m_status = monoLabel(QString(), 10, 1, white(128));
    m_status->setObjectName(QStringLiteral("pcoStatus"));
    root->addWidget(m_status);
    m_error = toolsDialogLabel(QString(), 12, kAmber, true);
    m_error->setObjectName(QStringLiteral("pcoError"));
    // Failure messages reach this label through fail, and plain text keeps any markup in them from
    // being interpreted.
    m_error->setTextFormat(Qt::PlainText);
    m_error->hide();
    root->addWidget(m_error);
    m_result = toolsDialogLabel(QString(), 12, kGreen, true);
    m_result->setObjectName(QStringLiteral("pcoResult"));
    m_result->hide();
    root->addWidget(m_result);
    root->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("pcoClose"));
    buttons->addWidget(close);
    m_import = primaryButton(tr("Import Plan"));
    // Stays off until a real plan is selected; updateImportEnabled decides when that changes.
    m_import->setEnabled(false);
    buttons->addWidget(m_import);
    root->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_import, &QPushButton::clicked, this, &PlanningCenterDialog::importPlan);
    connect(connectButton, &QPushButton::clicked, this, &PlanningCenterDialog::connectInBrowser);
    connect(useToken, &QPushButton::clicked, this, &PlanningCenterDialog::useToken);
    connect(disconnect, &QPushButton::clicked, this, &PlanningCenterDialog::disconnectAccount);
    connect(m_services, &QComboBox::currentIndexChanged, this, &PlanningCenterDialog::loadPlans);
    connect(m_plans, &QComboBox::currentIndexChanged, this,
            &PlanningCenterDialog::updateImportEnabled);
    connect(m_client, &pco::Client::signedOut, this, &PlanningCenterDialog::showPageForToken);
    // The hub is shared, so a finished sign-in is reported here whichever part of the program
    // started it. Naming this as receiver ends the connection when the dialog is destroyed.
    connect(pco::AuthHub::instance(), &pco::AuthHub::finished, this,
            &PlanningCenterDialog::signInFinished);

    showPageForToken();
    // Goes by the authorization header and not by the stored token that decides the page, so the
    // list is loaded whenever there is something to send with a request.
    if (!pco::authorizationHeader().isEmpty())
        loadServiceTypes();
}

// Marks the start of a request and removes the previous outcome. It doesn't undo itself: each path
// out must set m_busy to false again, or Import stays off however often another plan is picked.
void PlanningCenterDialog::showBusy(const QString &text)
{
    m_busy = true;
    m_status->setText(text);
    m_error->hide();
    m_result->hide();
    m_import->setEnabled(false);
}

void PlanningCenterDialog::showPageForToken()
{
    m_accountPages->setCurrentIndex(pco::storedToken().isEmpty() ? 1 : 0);
}

void PlanningCenterDialog::updateImportEnabled()
{
    // The "Choose…" entry carries an empty id, and an empty box has no data at all; both give an
    // empty string here and keep Import off.
    m_import->setEnabled(!m_busy && !m_plans->currentData().toString().isEmpty());
}

// Fetches the service types and refills the first box. The plans box is only emptied, as it
// depends on a choice the user has yet to make.
void PlanningCenterDialog::loadServiceTypes()
{
    showBusy(tr("Connecting…"));
    m_client->serviceTypes(
            [this](const QList<pco::Named> &types) {
                m_busy = false;
                {
                    // Clearing the box and adding its first entry both change the current index,
                    // and without the blocker each change would call loadPlans. The inner braces
                    // release it before the box is shown, so that the user's own choice does get
                    // through.
                    const QSignalBlocker block(m_services);
                    m_services->clear();
                    m_services->addItem(tr("Choose…"), QString());
                    for (const pco::Named &type : types)
                        m_services->addItem(type.name, type.id);
                }
                {
                    const QSignalBlocker block(m_plans);
                    m_plans->clear();
                }
                m_pickers->show();
                m_status->setText(tr("%n service type(s)", nullptr, int(types.size())));
            },
            [this](const QString &message) { fail(message); });
}

// Runs whenever another service is picked. The old plans are removed before the request, so that a
// plan id from the previous service can't be combined with the new service id while the answer is
// on its way.
void PlanningCenterDialog::loadPlans()
{
    const QString serviceId = m_services->currentData().toString();
    {
        const QSignalBlocker block(m_plans);
        m_plans->clear();
    }
    m_import->setEnabled(false);
    // Back on "Choose…": the plans box stays empty and no request is made.
    if (serviceId.isEmpty())
        return;
    showBusy(tr("Loading plans…"));
    m_client->plans(
            serviceId,
            [this](const QList<pco::Plan> &plans) {
                m_busy = false;
                // Held to the end of the callback. Import was turned off by showBusy and rightly
                // stays off, since the entry now current is "Choose…" with its empty id.
                const QSignalBlocker block(m_plans);
                m_plans->clear();
                m_plans->addItem(tr("Choose…"), QString());
                for (const pco::Plan &plan : plans)
                    m_plans->addItem(pco::planLabel(plan), plan.id);
                m_status->setText(tr("%n plan(s)", nullptr, int(plans.size())));
            },
            [this](const QString &message) { fail(message); });
}

// Needs two answers in a row, first the items and then their lyrics, and the dialog stays busy
// through both. Nothing is imported before the second has arrived.
void PlanningCenterDialog::importPlan()
{
    const QString serviceId = m_services->currentData().toString();
    const QString planId = m_plans->currentData().toString();
    // The name is read now and copied into the callbacks, because the boxes stay usable during the
    // request and may show something else when it ends.
    const QString planName = m_plans->currentText();
    if (serviceId.isEmpty() || planId.isEmpty())
        return;
    showBusy(tr("Importing…"));
    m_client->items(
            serviceId, planId,
            [this, planName](const QList<pco::Item> &items) {
                // The items are captured by value, since the reference passed in need not outlive
                // this callback while the lyrics are being fetched.
                m_client->fetchLyrics(items, [this, items, planName](const QHash<QString, QString> &lyrics) {
                    const int count = pco::importPlanItems(m_engine, items, lyrics, planName);
                    m_busy = false;
                    m_status->clear();
                    m_result->setText(tr("Imported %n item(s) as a new plan.", nullptr, count));
                    m_result->show();
                    // Clearing m_busy doesn't touch the button, so it has to be turned on again
                    // here.
                    m_import->setEnabled(true);
                });
            },
            [this](const QString &message) { fail(message); });
}

// Common end of failed requests and sign-ins: it ends the busy state and shows the message in
// place of the status.
void PlanningCenterDialog::fail(const QString &message)
{
    m_busy = false;
    m_status->clear();
    m_error->setText(message);
    m_error->show();
    // After a failed import the plan is still selected, so Import comes back for another try.
    // After a failed plan list the box is empty and it stays off.
    m_import->setEnabled(!m_plans->currentData().toString().isEmpty());
}

void PlanningCenterDialog::connectInBrowser()
{
    // Done before the browser opens, so that the scheme is already registered when the sign-in
    // page sends the user back.
    registerUrlScheme();
    QDesktopServices::openUrl(QUrl(pco::authorizeUrl(), QUrl::StrictMode));
    showBusy(tr("Waiting for the browser…"));
    // The user may close the browser and never return, and no callback would then clear the flag.
    // Resetting it at once keeps the waiting text on show but lets a newly picked plan turn Import
    // on.
    m_busy = false;
}

// Receives the result of the browser sign-in from the hub. Success refreshes the account page and
// starts the same loading as at opening; failure only shows the message.
void PlanningCenterDialog::signInFinished(bool ok, const QString &message)
{
    m_status->clear();
    if (!ok) {
        fail(message);
        return;
    }
    // The browser is in front at this point, so the dialog asks to be brought forward.
    raise();
    activateWindow();
    showPageForToken();
    loadServiceTypes();
}

void PlanningCenterDialog::useToken()
{
    // Spaces picked up when pasting are trimmed off. If the pair can't be stored, the method stops
    // before any request is made.
    if (!pco::setAppCredentials(m_appId->text().trimmed(), m_secret->text().trimmed())) {
        fail(tr("The App ID and Secret couldn't be kept on this computer."));
        return;
    }
    loadServiceTypes();
}

// Drops both ways of signing in, the browser's and the typed pair, and then empties what was
// loaded with them.
void PlanningCenterDialog::disconnectAccount()
{
    pco::signOut();
    pco::setAppCredentials(QString(), QString());
    {
        // Both boxes are blocked, as clearing them would otherwise call loadPlans and
        // updateImportEnabled in the middle of the reset.
        const QSignalBlocker services(m_services);
        const QSignalBlocker plans(m_plans);
        m_services->clear();
        m_plans->clear();
    }
    m_pickers->hide();
    m_import->setEnabled(false);
    // Comes after signOut because it reads the stored token afresh to pick the page.
    showPageForToken();
}

} // namespace qiv
