#include "shell/shellwindow.h"

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/ui/modelpathsetting.h"
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/stagedisplaywindow.h"
#include "setup/venues/venuecapture.h"
#include "setup/venues/venuesdialog.h"
#include "setup/venues/venuestore.h"
#include "ui/toasthost.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace qiv {

namespace {

ScreenModel screenModelCopy(const RevozoruvEngine *engine)
{
    return engine ? engine->lookModel().screenModel() : ScreenModel();
}

} // namespace

void ShellWindow::buildVenueWiring()
{
    VenueStore &store = VenueStore::instance();
    AudioEngine *audio = AudioEngine::instance();
    store.applyActiveAudioRouting(*AudioRouter::instance());
    audio->setRoomModel(store.activeRoomModel());
    connect(&store, &VenueStore::activeRoomModelChanged, this,
            [] { AudioEngine::instance()->setRoomModel(VenueStore::instance().activeRoomModel()); });
    connect(&store, &VenueStore::changed, this, &ShellWindow::updateVenuePill);
    connect(&store, &VenueStore::saveFailed, this, [this](const QString &path) {
        if (m_toasts)
            m_toasts->show(ToastHost::Kind::Error,
                           tr("Couldn’t save the venues to %1. Your changes are kept until QIV "
                              "closes; check the folder's permissions and space.")
                                   .arg(QDir::toNativeSeparators(path)));
    });
    setVenueSource([] {
        const VenueProfile *active = VenueStore::instance().activeProfile();
        return active ? active->name : QString();
    });
}

void ShellWindow::showVenueStoreProblems()
{
    const QString problem = VenueStore::instance().loadProblem();
    if (!problem.isEmpty() && m_toasts)
        m_toasts->show(ToastHost::Kind::Error, problem);
}

VenueSnapshot ShellWindow::captureVenue() const
{
    return captureVenueSnapshot(screenModelCopy(m_engine), *AudioRouter::instance());
}

bool ShellWindow::venueMatchesCurrentScreens(const VenueProfile &profile) const
{
    return venueMatchesScreens(profile, screenModelCopy(m_engine));
}

void ShellWindow::applyVenue(const VenueProfile &profile)
{
    const ScreenModel copy = screenModelCopy(m_engine);
    const bool fits = venueMatchesScreens(profile, copy);
    if (fits) {
        QStringList displays;
        for (const QScreen *screen : QGuiApplication::screens())
            displays.append(screen->name());
        applyOutputDisplayMap(profile.outputDisplayMap, copy, displays);
        if (m_engine) {
            applyDisabledOutputs(profile.disabledOutputIDs, m_looks->screenModel());
            m_looks->saveScreens();
            Q_EMIT m_looks->screensChanged();
        }
        applyDisabledRoles(profile.disabledOutputIDs);
    }

    applyVenueAudioRouting(profile, *AudioRouter::instance());
    AudioEngine::instance()->setRoomModel(profile.roomModel);

    QSettings settings;
    const VenueLanguageCheck check = checkVenueLanguage(
            profile.transcriptionLanguage,
            settings.value(QStringLiteral("detection/language")).toString());
    if (check.differs) {
        QMessageBox box(QMessageBox::Warning,
                        QCoreApplication::translate("qiv::VenuesDialog",
                                                    "Venue language differs from global"),
                        QCoreApplication::translate("qiv::VenuesDialog",
                                                    "This venue prefers %1. Your current global "
                                                    "detection language is %2. Apply venue "
                                                    "setting?")
                                .arg(check.venueLabel, check.globalLabel),
                        QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("VenueLanguagePrompt"));
        QPushButton *apply = box.addButton(
                QCoreApplication::translate("qiv::VenuesDialog", "Apply venue"),
                QMessageBox::AcceptRole);
        box.addButton(QCoreApplication::translate("qiv::VenuesDialog", "Keep global"),
                      QMessageBox::RejectRole);
        box.setDefaultButton(apply);
        box.exec();
        if (box.clickedButton() == apply) {
            settings.setValue(QStringLiteral("detection/language"), check.language);
            settings.sync();
            reconcileModelPath();
            if (m_detection && m_detection->isListening())
                m_detection->reloadBackend();
        }
    }

    if (fits) {
        if (LiveOutputWindow *audience = audienceWindow(); audience && audience->isVisible())
            audience->placeOnDisplay();
        if (StageDisplayWindow *stage = stageWindow(); stage && stage->isVisible())
            stage->placeOnDisplay();
        openOutputs();
        clearDisplayLostWhenPlaced();
    }
}

void ShellWindow::openVenues()
{
    auto *dialog = new VenuesDialog(VenueStore::instance(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->captureSnapshot = [this] { return captureVenue(); };
    dialog->profileMatchesScreens = [this](const VenueProfile &p) {
        return venueMatchesCurrentScreens(p);
    };
    dialog->refresh();
    dialog->applyProfile = [this](const VenueProfile &p) { applyVenue(p); };
    dialog->exec();
}

} // namespace qiv
