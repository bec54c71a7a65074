// qiv-bench-stepphone: one phone on the program's remote for as long as realstep.sh runs a
// measure: connects to the URL given (ws://127.0.0.1:7001/ by default), says its name, keeps
// every message (answering pings as the phone app does), fetches the pictures each "preview"
// names as the phone app does (the current one, and the next one when there is one) and, when it
// is stopped (SIGTERM) or the given seconds are over, prints how many messages of each type came
// and how many pictures it fetched.
// Usage: qiv-bench-stepphone [URL] [SECONDS]

#include "support/phoneclient.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QMap>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int stopPipe[2];

void stopOnSignal(int)
{
    const char byte = 1;
    (void)!write(stopPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QUrl url(arguments.value(1, QStringLiteral("ws://127.0.0.1:7001/")));
    const int seconds = arguments.value(2, QStringLiteral("600")).toInt();

    if (pipe(stopPipe) != 0)
        return 2;
    std::signal(SIGTERM, stopOnSignal);
    std::signal(SIGINT, stopOnSignal);
    QSocketNotifier stop(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);

    qiv::test::PhoneClient phone(url);
    QObject::connect(&phone.socket, &QWebSocket::connected, &application, [&phone] {
        phone.send({{QStringLiteral("type"), QStringLiteral("identify")},
                    {QStringLiteral("deviceName"), QStringLiteral("Bench phone")}});
        std::printf("stepphone: connected\n");
        std::fflush(stdout);
    });
    QNetworkAccessManager http;
    http.setProxy(QNetworkProxy::NoProxy);
    int pictures = 0;
    int failedPictures = 0;
    QObject::connect(&phone.socket, &QWebSocket::textMessageReceived, &application,
                     [&](const QString &text) {
                         const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
                         if (message.value(QStringLiteral("type")).toString() != QLatin1String("preview"))
                             return;
                         for (const char *which : {"current", "next"}) {
                             const QString picture = message.value(QLatin1String(which))
                                                             .toObject()
                                                             .value(QStringLiteral("url"))
                                                             .toString();
                             if (picture.isEmpty())
                                 continue;
                             // From the address this phone was approved at, as a phone on
                             // the LAN fetches from the one it reached.
                             QUrl fetched(picture);
                             fetched.setHost(url.host());
                             QNetworkReply *reply = http.get(QNetworkRequest(fetched));
                             QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
                                 const bool png = reply->readAll().startsWith("\x89PNG");
                                 if (!png && failedPictures == 0)
                                     std::printf("stepphone: %s: %s\n", qPrintable(reply->url().toString()),
                                                 qPrintable(reply->errorString()));
                                 ++(png ? pictures : failedPictures);
                                 reply->deleteLater();
                             });
                         }
                     });
    QObject::connect(&phone.socket, &QWebSocket::disconnected, &application, [&phone] {
        std::printf("stepphone: disconnected (%s)\n", qPrintable(phone.socket.closeReason()));
        std::fflush(stdout);
    });
    application.exec();

    QMap<QString, int> counts;
    for (const QString &type : phone.types())
        ++counts[type];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        std::printf("stepphone: %s %d\n", qPrintable(it.key()), it.value());
    std::printf("stepphone: pictures fetched %d, failed %d\n", pictures, failedPictures);
    return phone.messages.isEmpty() ? 1 : 0;
}
