/*
 * Checks a store, shared through one instance, that keeps the latest picture and a millisecond
 * stamp under each output id. The first test stores a picture, moves its stamp on without a new
 * one and confirms that other ids stay empty. The second reads one id on a thread while the main
 * thread replaces its picture. Both tests use the same instance, so "unknown" and "b" must not be
 * stored by any test that runs earlier.
 */
#include "recording/framestore.h"

#include <QtTest>

#include <atomic>
#include <thread>

using namespace qiv;

class TestFrameStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storesAndStampsPerOutput()
    {
        FrameStore &store = FrameStore::instance();
        QVERIFY(store.frame(QStringLiteral("unknown")).isNull());
        QVERIFY(!store.stampMs(QStringLiteral("unknown")));

        QImage red(4, 4, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        store.store(QStringLiteral("a"), red);
        QCOMPARE(store.frame(QStringLiteral("a")), red);
        // The store keeps the caller's pixels, not a copy.
        QCOMPARE(store.frame(QStringLiteral("a")).constBits(), red.constBits());
        const qint64 first = *store.stampMs(QStringLiteral("a"));
        // Stamps are whole milliseconds and the check below is strict, so both must not fall in
        // the same one.
        QTest::qWait(5);
        store.stamp(QStringLiteral("a"));
        QVERIFY(*store.stampMs(QStringLiteral("a")) > first);
        QVERIFY(*store.stampMs(QStringLiteral("a")) <= store.elapsedMs());
        QVERIFY(store.frame(QStringLiteral("b")).isNull());
    }

    // A recording reads on its own thread while the publisher writes.
    void readsFromAnotherThread()
    {
        FrameStore &store = FrameStore::instance();
        std::atomic<bool> done = false;
        std::atomic<int> seen = 0;
        std::thread reader([&] {
            while (!done) {
                const QImage frame = store.frame(QStringLiteral("shared"));
                if (!frame.isNull() && frame.pixel(0, 0) != 0)
                    ++seen;
            }
        });
        for (int i = 0; i < 200; ++i) {
            QImage frame(8, 8, QImage::Format_ARGB32_Premultiplied);
            frame.fill(QColor(i, 10, 20));
            store.store(QStringLiteral("shared"), frame);
        }
        // The reader loops until this is set; joining first would wait forever.
        done = true;
        reader.join();
        QCOMPARE(store.frame(QStringLiteral("shared")).pixelColor(0, 0), QColor(199, 10, 20));
    }
};

QTEST_GUILESS_MAIN(TestFrameStore)
#include "tst_framestore.moc"
