#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace qiv::test {

// Points the user's documents location (the XDG user folders) at a folder of its own.
// Create it after the TempHome whose configuration folder it writes into.
class TempDocuments
{
public:
    TempDocuments()
    {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QFile dirs(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"") + QFile::encodeName(m_dir.path())
                       + QByteArray("\"\n"));
        qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(m_dir.path()));
    }
    QString root() const { return QDir(m_dir.path()).filePath(QStringLiteral("QIV Vavozarar")); }

private:
    QTemporaryDir m_dir;
};

} // namespace qiv::test
