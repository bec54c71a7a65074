#include "support/biblefolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

namespace qiv::test {

BibleFolders::BibleFolders()
    : m_oldDataHome(qgetenv("XDG_DATA_HOME"))
    , m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    m_dataBibles = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                   + QStringLiteral("/Bibles");
    QDir().mkpath(m_dataBibles);
    QDir(programBible()).removeRecursively();
}

BibleFolders::~BibleFolders()
{
    QDir(programBible()).removeRecursively();
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString BibleFolders::dataBibles() const
{
    return m_dataBibles;
}

QString BibleFolders::programBible() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Bible");
}

void prepareBibleTestProcess()
{
    qputenv("LC_ALL", "C.UTF-8");
}

void nameBibleTestApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace qiv::test
