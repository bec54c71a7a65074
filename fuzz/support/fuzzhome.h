#pragma once

// A private home for a fuzz target: settings, application data, documents and temporary
// files all land in one temporary folder made before anything reads them, so a target
// never touches the user's own files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

namespace qiv::fuzz {

inline QString privateHome()
{
    static QTemporaryDir root;
    static const QString path = [] {
        const QString base = root.path();
        for (const char *folder : {"home", "config", "data", "cache", "tmp", "runtime"})
            QDir().mkpath(base + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(base + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(base + QStringLiteral("/home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(base + QStringLiteral("/cache")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + QStringLiteral("/runtime")));
        qputenv("TMPDIR", QFile::encodeName(base + QStringLiteral("/tmp")));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return base;
    }();
    return path;
}

// The application object of a target (offscreen), in the private home, named like the
// program so that settings land where the program keeps them; log output is dropped.
inline QGuiApplication *application()
{
    static int argc = 1;
    static char name[] = "qiv-fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        privateHome();
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        auto *made = new QGuiApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        return made;
    }();
    return app;
}

// The input as bytes, without a copy.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace qiv::fuzz
