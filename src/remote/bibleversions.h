#pragma once

#include <QList>
#include <QString>

namespace qiv {

struct BuiltInBibleVersion
{
    QString id;
    QString name;
};

struct BuiltInBibleLanguage
{
    QString code;
    QString name;
    QList<BuiltInBibleVersion> versions;
};

// The Bible versions the program knows by name, language by language; built once.
const QList<BuiltInBibleLanguage> &builtInBibleVersions();

} // namespace qiv
