// A program that captures through the speech library, and not the audio library, takes the
// definitions in front of libpulse's for Qt Multimedia's PulseAudio code: without them, Qt's
// teardown of its PulseAudio connection at exit could abort such a program under load.
#include <QTest>

#include <dlfcn.h>

namespace {

const void *objectOf(const void *address)
{
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

void inThisProgram() {}

} // namespace

class TestPulseGuards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calledInPlaceOfLibpulse_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : {"pa_stream_begin_write", "pa_stream_write", "pa_context_new",
                                 "pa_context_disconnect", "pa_context_unref",
                                 "pa_threaded_mainloop_get_api"})
            QTest::newRow(name) << QByteArray(name);
    }

    void calledInPlaceOfLibpulse()
    {
        QFETCH(QByteArray, name);
        const void *found = dlsym(RTLD_DEFAULT, name.constData());
        QVERIFY2(found, name.constData());
        QCOMPARE(objectOf(found), objectOf(reinterpret_cast<const void *>(&inThisProgram)));
    }
};

QTEST_GUILESS_MAIN(TestPulseGuards)
#include "tst_pulseguards.moc"
