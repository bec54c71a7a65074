// qiv-bench-stepshow: the show realstep.sh runs the program on. In the library of the current
// XDG folders: 12 songs of 8 slides in the plan (every slide's text its own); in the settings:
// the audience and the stage on the displays named on the command line, phones approved at
// once. With STREAM_URL: that one stream destination, and a one-off schedule entry that goes
// live with it a few seconds after the program starts.
// Usage: qiv-bench-stepshow AUDIENCE_DISPLAY STAGE_DISPLAY [STREAM_URL]

#include "engine/revozoruvengine.h"
#include "model/libraryentry.h"
#include "store/store.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamschedule.h"
#include "stream/core/streamsecrets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>

#include <cstdio>

using namespace qiv;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("orrelby.org"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fprintf(stderr,
                     "usage: qiv-bench-stepshow AUDIENCE_DISPLAY STAGE_DISPLAY [STREAM_URL]\n");
        return 2;
    }
    {
        RevozoruvEngine engine(databasePath(), nullptr);
        for (int n = 0; n < 12; ++n) {
            LibraryEntry entry;
            entry.title = QStringLiteral("Song %1").arg(n + 1);
            entry.artist = QStringLiteral("Anon");
            for (int s = 0; s < 8; ++s) {
                SongSection section;
                section.label = QStringLiteral("Verse %1").arg(s + 1);
                for (int l = 0; l < 4; ++l)
                    section.lines.append(QStringLiteral("Song %1 verse %2 line %3 of the hymn")
                                                 .arg(n + 1)
                                                 .arg(s + 1)
                                                 .arg(l + 1));
                entry.sections.append(section);
            }
            engine.addSongToPlan(engine.songLibrary().add(entry).id);
        }
    }
    QSettings settings;
    settings.setValue(QStringLiteral("screen/audienceDisplay"), arguments.at(1));
    settings.setValue(QStringLiteral("screen/stageDisplay"), arguments.at(2));
    settings.setValue(QStringLiteral("remote/enabled"), true);
    settings.setValue(QStringLiteral("remote/autoApprove"), true);
    if (arguments.size() == 4) {
        StreamDestinationEntry destination;
        destination.id = QStringLiteral("bench");
        destination.name = QStringLiteral("Bench");
        destination.url = arguments.at(3);
        if (!saveStreamDestinations({destination}, streamSecretStore()))
            return 1;
        // Fired by the schedule, which counts down 10 s before it goes live.
        saveSchedule({makeScheduleEntry(QDateTime::currentDateTime().addSecs(5),
                                        {StreamAction::goLive}, false)},
                     settings);
    }
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}
