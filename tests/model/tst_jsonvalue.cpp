#include "model/jsonvalue.h"

#include "jsontest.h"

#include <QTest>

using namespace qiv;

class TestJsonValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeNumbers_data();
    void wholeNumbers();
    void outsideNumbers_data();
    void outsideNumbers();
};

void TestJsonValue::wholeNumbers_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qint32>("int32"); // with fallback -7
    QTest::addColumn<qint64>("int64"); // with fallback -7

    QTest::newRow("largest") << QByteArray("2147483647") << qint32(2147483647)
                             << qint64(2147483647);
    QTest::newRow("just beyond") << QByteArray("2147483648") << qint32(-7) << qint64(2147483648);
    QTest::newRow("smallest") << QByteArray("-2147483648") << qint32(-2147483647 - 1)
                              << qint64(-2147483648LL);
    QTest::newRow("just below") << QByteArray("-2147483649") << qint32(-7) << qint64(-2147483649LL);
    QTest::newRow("fraction") << QByteArray("3.25") << qint32(-7) << qint64(3);
    QTest::newRow("whole double") << QByteArray("3.0") << qint32(3) << qint64(3);
    QTest::newRow("exponent") << QByteArray("1e3") << qint32(1000) << qint64(1000);
    QTest::newRow("huge") << QByteArray("1e300") << qint32(-7) << qint64(-7);
    QTest::newRow("64-bit limit") << QByteArray("9223372036854775807") << qint32(-7) << qint64(-7);
    QTest::newRow("large 64-bit") << QByteArray("4611686018427387904") << qint32(-7)
                                  << qint64(4611686018427387904LL);
    QTest::newRow("text") << QByteArray("\"5\"") << qint32(-7) << qint64(-7);
    QTest::newRow("boolean") << QByteArray("true") << qint32(-7) << qint64(-7);
    QTest::newRow("null") << QByteArray("null") << qint32(-7) << qint64(-7);
}

void TestJsonValue::wholeNumbers()
{
    QFETCH(QByteArray, input);
    QFETCH(qint32, int32);
    QFETCH(qint64, int64);
    const QJsonValue value = parseObject("{\"v\":" + input + "}").value(QLatin1String("v"));
    QCOMPARE(json::int32(value, -7), int32);
    QCOMPARE(json::int64Truncated(value, -7), int64);
}

// Numbers from replies: a value that is no number takes the fallback (-7), one that does
// not fit is refused (an invalid variant below).
void TestJsonValue::outsideNumbers_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("int32");
    QTest::addColumn<QVariant>("int64");

    const auto parsed = [](const QByteArray &text) {
        return parseObject("{\"v\":" + text + "}").value(QLatin1String("v"));
    };
    QTest::newRow("whole") << parsed("1700000000") << QVariant(1700000000)
                           << QVariant(qint64(1700000000));
    QTest::newRow("fraction truncated") << parsed("-3.75") << QVariant(-3) << QVariant(qint64(-3));
    QTest::newRow("beyond 32 bits") << parsed("2147483648") << QVariant()
                                    << QVariant(qint64(2147483648LL));
    QTest::newRow("huge") << parsed("1e300") << QVariant() << QVariant();
    QTest::newRow("huge negative") << parsed("-1e300") << QVariant() << QVariant();
    QTest::newRow("NaN") << QJsonValue(qQNaN()) << QVariant() << QVariant();
    QTest::newRow("infinity") << QJsonValue(qInf()) << QVariant() << QVariant();
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QVariant(-7)
                             << QVariant(qint64(-7));
    QTest::newRow("text") << parsed("\"1e300\"") << QVariant(-7) << QVariant(qint64(-7));
}

void TestJsonValue::outsideNumbers()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, int32);
    QFETCH(QVariant, int64);
    const std::optional<qint32> read32 = json::checkedInteger<qint32>(value, -7);
    const std::optional<qint64> read64 = json::checkedInteger<qint64>(value, -7);
    QCOMPARE(read32.has_value(), int32.isValid());
    QCOMPARE(read64.has_value(), int64.isValid());
    if (read32)
        QCOMPARE(*read32, int32.value<qint32>());
    if (read64)
        QCOMPARE(*read64, int64.value<qint64>());
}

QTEST_GUILESS_MAIN(TestJsonValue)
#include "tst_jsonvalue.moc"
