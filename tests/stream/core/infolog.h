#pragma once

// Collects the info lines the program logs while the object lives; other messages pass on.

#include <QStringList>
#include <QtGlobal>

namespace qiv::test {

class InfoLog
{
public:
    InfoLog() { s_previous = qInstallMessageHandler(record); }
    ~InfoLog() { qInstallMessageHandler(s_previous); }
    InfoLog(const InfoLog &) = delete;
    InfoLog &operator=(const InfoLog &) = delete;

    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtInfoMsg)
            lines().append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace qiv::test
