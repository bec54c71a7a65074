#include "import/importfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qiv {

ImportFileRead readImportFile(const QString &path, QByteArray *bytes)
{
    bytes->clear();
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open descriptor, so a FIFO put
    // in the file's place after a check cannot hang the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ImportFileRead::Unreadable;
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ImportFileRead::Unreadable;
    }
    if (status.st_size > maxImportFileBytes) {
        ::close(fd);
        return ImportFileRead::TooLarge;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ImportFileRead::Unreadable;
    }
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return ImportFileRead::Unreadable;
    if (info.size() > maxImportFileBytes)
        return ImportFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportFileRead::Unreadable;
#endif
    *bytes = file.readAll();
    if (bytes->size() > maxImportFileBytes) {
        bytes->clear(); // it grew while it was read
        return ImportFileRead::TooLarge;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes->clear();
        return ImportFileRead::Unreadable;
    }
    return ImportFileRead::Ok;
}

QString importFileTooLargeMessage(const QString &path)
{
    return QCoreApplication::translate("QObject", "%1 is too large to import (over 64 MiB).")
            .arg(QFileInfo(path).fileName());
}

} // namespace qiv
