#pragma once

// Small helpers for the JSON codec tests.

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QTest>

inline QJsonObject parseObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture JSON: %s", text.constData());
    return doc.object();
}

inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline bool isNewId(const QString &id)
{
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
