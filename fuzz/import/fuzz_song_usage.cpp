// Feeds a hostile song usage log to its reader, its CSV report and its recorder. Read as a
// spreadsheet reads it (a carriage return also ends a row), no cell of the report starts a
// formula; and a song read back from the log for a day is not logged for that day again.
#include "import/scriptimport.h"
#include "import/songusagelog.h"

#include "support/fuzzhome.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

using namespace qiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::privateHome() + QStringLiteral("/data/song-usage.jsonl");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(fuzz::bytesOf(data, size));
    }
    const QList<SongUse> uses = SongUsageLog::read(path);
    QString report = SongUsageLog::csvReport(uses);
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    report.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QStringList &row : parseDelimitedRows(report, QLatin1Char(','))) {
        for (const QString &cell : row) {
            if (!cell.isEmpty() && QStringLiteral("=+-@").contains(cell.front()))
                std::abort();
        }
    }

    for (const SongUse &use : uses) {
        const QDate date = QDate::fromString(use.date, Qt::ISODate);
        if (!date.isValid() || date.toString(Qt::ISODate) != use.date)
            continue;
        SongUsageLog log(path);
        const qint64 before = QFileInfo(path).size();
        SongUsageLog::record(log, use.title, use.authors, use.ccliNumber, date);
        if (QFileInfo(path).size() != before)
            std::abort();
        break;
    }
    return 0;
}
