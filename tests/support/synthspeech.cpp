#include "support/synthspeech.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace qiv::test {

QByteArray festivalSpeech(const QString &text, int rate, const QString &voice,
                          double trailingSilence)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString input = dir.filePath(QStringLiteral("text.txt"));
    const QString output = dir.filePath(QStringLiteral("speech.raw"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text.toUtf8() + '\n');
    }
    QProcess festival;
    festival.start(QStringLiteral("text2wave"),
                   {QStringLiteral("-eval"), QStringLiteral("(%1)").arg(voice),
                    QStringLiteral("-otype"), QStringLiteral("raw"), QStringLiteral("-F"),
                    QString::number(rate), QStringLiteral("-o"), output, input});
    if (!festival.waitForFinished(60000) || festival.exitStatus() != QProcess::NormalExit
        || festival.exitCode() != 0)
        return {};
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray pcm = file.readAll();
    pcm.append(QByteArray(qsizetype(trailingSilence * rate) * 2, '\0'));
    return pcm;
}

} // namespace qiv::test
