#include "platform/urlscheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace qiv {
namespace {

const char DesktopFileName[] = "qiv-vavozarar.desktop";
const char SchemeType[] = "x-scheme-handler/qiv";

// Quotes an Exec argument as desktop entries require.
QString quoteExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A literal percent sign is doubled, then the backslashes of the string
    // escaping level come on top.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// Sets our entry as the default for the scheme in mimeapps.list, keeping
// every other line as it was.
bool setDefaultHandler(const QString &mimeAppsPath)
{
    QStringList lines;
    QFile in(mimeAppsPath);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        in.close();
        while (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
    }
    const QString entry = QLatin1String(SchemeType) + QLatin1Char('=')
                          + QLatin1String(DesktopFileName) + QLatin1Char(';');
    const QString prefix = QLatin1String(SchemeType) + QLatin1Char('=');
    int section = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == QLatin1String("[Default Applications]")) {
            section = i;
            break;
        }
    }
    if (section < 0) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QStringLiteral("[Default Applications]") << entry;
    } else {
        int i = section + 1;
        bool replaced = false;
        for (; i < lines.size() && !lines.at(i).trimmed().startsWith(QLatin1Char('[')); ++i) {
            if (lines.at(i).trimmed().startsWith(prefix)) {
                lines[i] = entry;
                replaced = true;
            }
        }
        if (!replaced)
            lines.insert(section + 1, entry);
    }
    QSaveFile out(mimeAppsPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return out.commit();
}

} // namespace

QString installedDesktopEntry(const QString &programDir)
{
    // The install puts the program in <prefix>/QIV_INSTALL_PROGRAM_DIR and the entry in
    // <prefix>/share/applications; QIV_INSTALLED_DESKTOP_ENTRY is the way from one to the other.
    if (programDir.isEmpty())
        return {};
    const QString path = QDir::cleanPath(programDir + QLatin1Char('/')
                                         + QLatin1String(QIV_INSTALLED_DESKTOP_ENTRY));
    return QFileInfo(path).isFile() ? path : QString();
}

QString desktopEntryId()
{
    const QString installed = installedDesktopEntry(QCoreApplication::applicationDirPath());
    const QString file = installed.isEmpty() ? QLatin1String(DesktopFileName)
                                             : QFileInfo(installed).fileName();
    return file.chopped(int(qstrlen(".desktop")));
}

QString urlSchemeDesktopEntry(const QString &executable)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=QIV Vavozarar\n"
                          "Exec=%1 %u\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "MimeType=%2;\n")
            .arg(quoteExecArgument(executable), QLatin1String(SchemeType));
}

bool registerUrlScheme()
{
    return registerUrlScheme(QCoreApplication::applicationFilePath());
}

bool registerUrlScheme(const QString &executable)
{
    const QString installed = installedDesktopEntry(QFileInfo(executable).absolutePath());
    if (!installed.isEmpty()) {
        qInfo().noquote() << "platform: qiv:// links are answered by the installed" << installed;
        return true;
    }
    const QString applications
            = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (applications.isEmpty() || config.isEmpty() || !QDir().mkpath(applications)
        || !QDir().mkpath(config))
        return false;

    QSaveFile desktop(applications + QLatin1Char('/') + QLatin1String(DesktopFileName));
    if (!desktop.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    desktop.write(urlSchemeDesktopEntry(executable).toUtf8());
    if (!desktop.commit())
        return false;
    return setDefaultHandler(config + QStringLiteral("/mimeapps.list"));
}

} // namespace qiv
