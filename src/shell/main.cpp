#include "editors/splashoverlay.h"
#include "engine/revozoruvengine.h"
#include "model/programversion.h"
#include "platform/urlscheme.h"
#include "shell/shellwindow.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"
#include "shell/windowspy.h"
#include "telemetry/telemetry.h"
#include "ui/menushortcuts.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace qiv;

int main(int argc, char *argv[])
{
    QElapsedTimer stopwatch;
    stopwatch.start();

    if (softwareRenderingRequested())
        useSoftwareRendering();
    // Media playback and the player-sound tap are built on Qt's FFmpeg backend.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QApplication::setApplicationVersion(programVersion());
    QApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QApplication::setOrganizationDomain(QStringLiteral("orrelby.org"));
    // The desktop ties the windows to the menu entry (and its icon) by this id.
    QGuiApplication::setDesktopFileName(desktopEntryId());

    // Every start first offers itself to a running copy: with files and links
    // it hands them over, without them the running copy comes forward.
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList handOver = commandLineFiles(arguments) + commandLineLinks(arguments);
    if (SingleInstance::sendToRunningInstance(handOver, 1500))
        return 0;

    installInterfaceLanguage();
    if (QGuiApplication::isRightToLeft())
        application->installEventFilter(new MenuShortcutOrder(application.get()));

    if (environmentSwitchOn("QIV_WINDOW_SPY")) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        application->installEventFilter(
                new WindowSpy(application.get(), folder + QStringLiteral("/windows-diag.log")));
    }

    applyTheme(*application);
    migrateSettings();

    QPointer<SplashOverlay> splash;
    if (!environmentSwitchOn("QIV_NO_SPLASH")) {
        splash = new SplashOverlay;
        splash->show();
        QCoreApplication::processEvents();
    }

    auto window = std::make_unique<ShellWindow>();
    window->show();

    // Two copies started in the same instant: the one that holds the library stays, whichever
    // of them took the hand-over name first.
    const Store &store = window->engine()->store();
    auto instance = std::make_unique<SingleInstance>();
    const auto quitForOther = [&] {
        instance.reset();
        if (splash)
            splash->close();
        window.reset();
        return 0;
    };
    const bool listening = instance->listen();
    if (!listening && instance->otherInstanceRunning() && !store.holdsLock()) {
        if (SingleInstance::sendToRunningInstance(handOver, 1500))
            return quitForOther();
    } else if (listening && store.lockedByAnotherCopy()) {
        // The holder may be the copy that lost the name to this one: the name goes back to
        // it, and this copy hands over once it listens (a copy that holds the library and
        // runs with another runtime folder never answers: then this one stays, locked out).
        instance = std::make_unique<SingleInstance>();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            if (SingleInstance::sendToRunningInstance(handOver, 500))
                return quitForOther();
            QThread::msleep(200);
        }
        instance->listen();
    }
    if (!listening && store.holdsLock()) {
        // The copy that had the name hands over to this one and goes: take the name then.
        auto *retry = new QTimer(window.get());
        QObject::connect(retry, &QTimer::timeout, retry, [&instance, retry] {
            if (instance->listen())
                retry->deleteLater();
        });
        retry->start(250);
    }
    ShellWindow *w = window.get();
    QObject::connect(instance.get(), &SingleInstance::filesReceived, w,
                     [w](const QStringList &items) { openHandedOverItems(w, items); });
    QObject::connect(instance.get(), &SingleInstance::activationRequested, w,
                     &ShellWindow::bringToFront);

    if (!handOver.isEmpty())
        QTimer::singleShot(0, w, [w, handOver] { openHandedOverItems(w, handOver); });

    // Telemetry starts once the window is up and the splash has faded.
    Telemetry &telemetry = Telemetry::instance();
    const auto startTelemetry = [&telemetry, stopwatch] {
        telemetry.start();
        telemetry.track(QStringLiteral("app_launch"),
                        {{QStringLiteral("cold_ms"), int(stopwatch.elapsed())}});
    };
    if (splash) {
        splash->raise();
        QObject::connect(splash.data(), &QObject::destroyed, w, startTelemetry);
        finishSplash(splash);
    } else {
        w->afterFirstPaint(startTelemetry);
    }

    const int code = QApplication::exec();

    telemetry.appQuit();
    instance.reset();
    window.reset();
    delete splash.data();
    application.reset();
    return code;
}
