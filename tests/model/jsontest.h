/*
 * Gives the JSON tests a parser for fixture text, a compact writer and three comparisons: exact,
 * by subset, and with a tolerance for numbers. The comparisons are macros around QCOMPARE and
 * QVERIFY2, so a failure is reported at the line of the test and leaves the test function itself.
 * They therefore belong in functions that return void.
 */
#pragma once

// Small helpers for the JSON codec tests.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

inline QJsonObject parseObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Bad fixture text, or a top level that is not an object, aborts the run here, since an empty
    // object handed on might compare equal by accident.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture JSON: %s", text.constData());
    return doc.object();
}

inline QByteArray compact(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so equal objects give equal text whatever order the
    // fixture had.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline bool isNewId(const QString &id)
{
    // Lower-case hex in groups of 8-4-4-4-12 without braces; the version digit is not checked.
    static const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return uuid.match(id).hasMatch();
}

// Compares JSON objects and shows both as text when they differ.
#define QCOMPARE_JSON(actual, expected) \
    QCOMPARE(QString::fromUtf8(compact(actual)), QString::fromUtf8(compact(expected)))

// Every member of `expected` is in `actual` with the same value; absent
// members are listed in `expected` with the value null.
inline QString subsetMismatch(const QJsonObject &actual, const QJsonObject &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (it.value().isNull()) {
            if (actual.contains(it.key()))
                return QStringLiteral("unexpected key ") + it.key();
            continue;
        }
        // A missing key reads as Undefined and so counts as a mismatch. Only the top level is a
        // subset: nested objects and arrays must match in full.
        if (actual.value(it.key()) != it.value()) {
            return it.key() + QStringLiteral(": ")
                   + QString::fromUtf8(compact(QJsonObject{{it.key(), actual.value(it.key())}}));
        }
    }
    return QString();
}

#define QVERIFY_JSON_SUBSET(actual, expected) \
    do { \
        const QString mismatch_ = subsetMismatch(actual, expected); \
        QVERIFY2(mismatch_.isEmpty(), qPrintable(mismatch_)); \
    } while (false)

// Equal JSON values, numbers within a relative tolerance of 1e-9.
inline bool nearlyEqual(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble(), y = b.toDouble();
        // The floor of 1.0 makes the tolerance absolute for small numbers: 0 and 5e-10 are equal,
        // while at 1000 the allowed gap grows to 1e-6.
        return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
    }
    if (a.isObject() && b.isObject()) {
        const QJsonObject oa = a.toObject(), ob = b.toObject();
        if (oa.keys() != ob.keys())
            return false;
        for (auto it = oa.begin(); it != oa.end(); ++it) {
            if (!nearlyEqual(it.value(), ob.value(it.key())))
                return false;
        }
        return true;
    }
    if (a.isArray() && b.isArray()) {
        const QJsonArray aa = a.toArray(), ab = b.toArray();
        if (aa.size() != ab.size())
            return false;
        for (qsizetype i = 0; i < aa.size(); ++i) {
            if (!nearlyEqual(aa.at(i), ab.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

// Works on objects, as compact() does, and names each argument twice, so pass plain values and not
// calls with side effects.
#define QCOMPARE_JSON_NEAR(actual, expected) \
    QVERIFY2(nearlyEqual(actual, expected), \
             qPrintable(QString::fromUtf8(compact(actual)) + QStringLiteral("\n  expected ") \
                        + QString::fromUtf8(compact(expected))))
