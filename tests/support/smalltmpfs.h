#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

namespace qiv::test {

// A tmpfs of a given size mounted on a folder for the life of the object: a drive that fills
// up. Mounting needs root (as CI runs); where it cannot be made, isMounted() is false and the
// test skips.
class SmallTmpfs
{
public:
    SmallTmpfs(const QString &folder, const QString &size)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=") + size,
                                       QStringLiteral("tmpfs"), folder})
                == 0;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace qiv::test
