#pragma once

#include "model/keptsettings.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace qiv::test {

namespace detail {

// Adding a name to the environment moves glibc's table of names, and a thread that reads the
// environment meanwhile (libpulse does, on the program's own threads) reads freed memory. So
// the names a TempHome sets are all there from the start of the process, those that were not
// pointing at a folder of the process's own, and a TempHome only ever replaces their values.
class ProcessHome
{
public:
    ProcessHome()
    {
        const std::pair<const char *, const char *> names[] = {{"XDG_CONFIG_HOME", "/config"},
                                                               {"XDG_DATA_HOME", "/data"},
                                                               {"XDG_CACHE_HOME", "/cache"},
                                                               {"XDG_RUNTIME_DIR", "/runtime"}};
        for (const auto &[name, folder] : names) {
            if (std::getenv(name) || !makeRoot())
                continue;
            const std::string path = m_root + folder;
            ::mkdir(path.c_str(), 0700);
            ::setenv(name, path.c_str(), 1);
        }
        for (const auto &[name, folder] : names)
            m_start.append({name, qgetenv(name)});
    }
    ~ProcessHome()
    {
        std::error_code ignored;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ignored);
    }
    ProcessHome(const ProcessHome &) = delete;
    ProcessHome &operator=(const ProcessHome &) = delete;

    // The folders as the process began, once its own home was set; settings (those written
    // after the last home went) into a folder of its own.
    void pointBack()
    {
        for (const auto &[name, value] : m_start)
            qputenv(name, value);
        if (!makeRoot())
            return;
        const QString settings = QString::fromStdString(m_root) + QStringLiteral("/settings");
        QDir().mkpath(settings);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
        renewKeptSettings();
    }

private:
    // Made only when needed: a test's child processes inherit its folders.
    bool makeRoot()
    {
        if (!m_root.empty())
            return true;
        char pattern[] = "/tmp/qiv-test-home-XXXXXX";
        if (!::mkdtemp(pattern))
            return false;
        m_root = pattern;
        return true;
    }

    std::string m_root;
    QList<std::pair<const char *, QByteArray>> m_start;
};

inline ProcessHome processHome;

} // namespace detail

// Points the user's configuration, data, documents and runtime folders at a temporary
// folder for the life of the object, so settings, data files and sockets of a
// test never touch the real home. Child processes inherit the environment.
class TempHome
{
public:
    TempHome()
    {
        const QString root = m_dir.path();
        QDir().mkpath(root + QStringLiteral("/config"));
        QDir().mkpath(root + QStringLiteral("/data"));
        QDir().mkpath(root + QStringLiteral("/runtime"));
        QDir().mkpath(root + QStringLiteral("/cache"));
        ::chmod(QFile::encodeName(root + QStringLiteral("/runtime")).constData(), 0700);
        // The documents folder too: the main window's Inbox watcher creates it.
        QDir().mkpath(root + QStringLiteral("/documents"));
        QFile dirs(root + QStringLiteral("/config/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"")
                       + QFile::encodeName(root + QStringLiteral("/documents")) + "\"\n");
        dirs.close();
        pointHere();
        liveHomes().append(this);
    }

    // Work left on the global pool (a lesson replay writing the detection log) ends before the
    // folder goes: else it makes the folder again under the temporary path, and it stays. So
    // would a sound client made later (libpulse writes its cookie under the configuration
    // folder): the folders point at the home made last of those left, or back at the process's.
    ~TempHome()
    {
        QThreadPool::globalInstance()->waitForDone();
        QList<TempHome *> &homes = liveHomes();
        const bool current = !homes.isEmpty() && homes.constLast() == this;
        homes.removeAll(this);
        if (!current)
            return;
        if (homes.isEmpty())
            detail::processHome.pointBack();
        else
            homes.constLast()->pointHere();
    }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    // Points the maker's service addresses at a loopback port that refuses, so a
    // window that asks a service when it is made never leaves the machine. Call
    // it once the application's organisation and name are set.
    void keepServicesLocal() const
    {
        QSettings settings;
        for (const char *key : {"app/gatewayOrigin", "app/anthropicOrigin", "app/extrasBibleBase",
                                "stock/apiOrigin", "stock/videoStillOrigin", "update/appcastUrl",
                                "telemetry/endpoint"})
            settings.setValue(QLatin1String(key), QStringLiteral("http://127.0.0.1:9"));
        // The one-time cloud default counts as made: a window test keeps the back end it set.
        settings.setValue(QStringLiteral("detection/cloudSpeechDefault30"), true);
        settings.setValue(QStringLiteral("detection/deepgramEndpoint"),
                          QStringLiteral("ws://127.0.0.1:9/v1/listen"));
    }

    QString path() const { return m_dir.path(); }
    QString runtimeDir() const { return m_dir.path() + QStringLiteral("/runtime"); }
    QString dataDir() const { return m_dir.path() + QStringLiteral("/data"); }

private:
    static QList<TempHome *> &liveHomes()
    {
        static QList<TempHome *> homes;
        return homes;
    }
    void pointHere() const
    {
        const QString root = m_dir.path();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           root + QStringLiteral("/config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           root + QStringLiteral("/config"));
        renewKeptSettings();
    }

    QTemporaryDir m_dir;
};

} // namespace qiv::test
