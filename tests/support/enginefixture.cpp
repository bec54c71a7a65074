#include "support/enginefixture.h"

#include "model/cuestorejson.h"
#include "support/sqlitetool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace qiv::test {

EngineFixture::EngineFixture()
    : m_databasePath(m_home.dataDir() + QStringLiteral("/qiv.db"))
{
    // The Bible workspace asks the gateway for its list when it is made.
    m_home.keepServicesLocal();
    reopen();
}

EngineFixture::~EngineFixture() = default;

RevozoruvEngine *EngineFixture::reopen()
{
    m_engine.reset();
    m_engine = std::make_unique<RevozoruvEngine>(m_databasePath, nullptr);
    return m_engine.get();
}

static QString sqlText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString EngineFixture::storedJson(const QString &key) const
{
    return qivtest::sqlite(m_databasePath,
                           QStringLiteral("SELECT json FROM kv WHERE key=%1;").arg(sqlText(key)));
}

void EngineFixture::putStoredJson(const QString &key, const QString &text) const
{
    Q_ASSERT(!m_engine);
    qivtest::sqlite(m_databasePath,
                    QStringLiteral("INSERT INTO kv(key,json) VALUES(%1,%2) ON CONFLICT(key) "
                                   "DO UPDATE SET json=excluded.json;")
                            .arg(sqlText(key), sqlText(text)));
}

void EngineFixture::putRunningOrder(const QList<Cue> &cues) const
{
    QJsonArray array;
    for (const Cue &cue : cues)
        array.append(cueToJson(cue));
    putStoredJson(QStringLiteral("runningOrder"),
                  QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

Cue textCue(const QString &title, int n, CueKind kind)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    for (int i = 0; i < n; ++i)
        cue.slides.append(
                Slide::fromLines({title + QLatin1Char(' ') + QString::number(i)}, QString()));
    return cue;
}

Theme solidTheme(const QString &id, QColor colour)
{
    Theme theme = ThemeModel::builtinThemes().first();
    theme.id = id;
    theme.name = id;
    theme.background = colour;
    theme.backgroundMode = BackgroundMode::solid;
    return theme;
}

} // namespace qiv::test
