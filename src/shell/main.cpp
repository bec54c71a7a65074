#include "editors/splashoverlay.h"
#include "model/programversion.h"
#include "shell/shellwindow.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"
#include "shell/windowspy.h"
#include "telemetry/telemetry.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QStandardPaths>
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

    // Every start first offers itself to a running copy: with files and links
    // it hands them over, without them the running copy comes forward.
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList handOver = commandLineFiles(arguments) + commandLineLinks(arguments);
    if (SingleInstance::sendToRunningInstance(handOver, 1500))
        return 0;

    installInterfaceLanguage();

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

    auto instance = std::make_unique<SingleInstance>();
    if (!instance->listen() && instance->otherInstanceRunning()) {
        // Another copy came up while this one started: it keeps the library.
        if (SingleInstance::sendToRunningInstance(handOver, 1500)) {
            instance.reset();
            if (splash)
                splash->close();
            window.reset();
            return 0;
        }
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
