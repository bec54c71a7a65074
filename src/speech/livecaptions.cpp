#include "speech/livecaptions.h"

#include "model/keptsettings.h"
#include "speech/streamcaptionfeed.h"

#include <QRegularExpression>
#include <QSettings>

namespace qiv {

namespace {

constexpr qint64 keepLinesMs = 30000;
constexpr qint64 showLineMs = 4000;
constexpr int expiryMs = 4050;

} // namespace

QString wrapCaptionLines(const QStringList &lines, int width, int maxLines)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = lines.join(QLatin1Char(' ')).split(space, Qt::SkipEmptyParts);
    if (words.isEmpty() || maxLines <= 0)
        return QString();
    QStringList result;
    QString current;
    bool full = false;
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        const QString &word = words.at(i);
        const QString candidate = current.isEmpty() ? word : word + QLatin1Char(' ') + current;
        if (candidate.size() <= width || current.isEmpty()) {
            current = candidate;
            continue;
        }
        result.prepend(current);
        if (result.size() == maxLines) {
            full = true;
            break;
        }
        current = word;
    }
    if (!full && result.size() < maxLines && !current.isEmpty())
        result.prepend(current);
    while (result.size() > maxLines)
        result.removeFirst();
    return result.join(QLatin1Char('\n'));
}

LiveCaptions::LiveCaptions()
{
    m_expiryTimer.setSingleShot(true);
    m_expiryTimer.callOnTimeout([this] { Q_EMIT changed(); });
}

LiveCaptions *LiveCaptions::instance()
{
    static LiveCaptions *captions = new LiveCaptions;
    return captions;
}

CaptionTarget LiveCaptions::target() const
{
    return parseCaptionTarget(keptSettings().value(captionSettingKey()).toString());
}

void LiveCaptions::setTarget(CaptionTarget target)
{
    QString word;
    switch (target) {
    case CaptionTarget::screens:
        word = QStringLiteral("screens");
        break;
    case CaptionTarget::stream:
        word = QStringLiteral("stream");
        break;
    case CaptionTarget::both:
        word = QStringLiteral("both");
        break;
    default:
        word = QStringLiteral("off");
        break;
    }
    QSettings().setValue(captionSettingKey(), word);
    Q_EMIT changed();
}

void LiveCaptions::addLine(const QString &text, const QDateTime &time)
{
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    feed.updateEnabled();
    if (target() == CaptionTarget::off) {
        m_lines.clear();
        return;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    m_lines.append({time, trimmed});
    m_lines.removeIf([&](const Line &line) { return line.time.msecsTo(time) > keepLinesMs; });
    m_expiryTimer.start(expiryMs);
    {
        QMutexLocker locker(&feed.lock);
        if (feed.enabled) {
            feed.encoder.queueStreamCaptions(trimmed.toUtf8());
            feed.lastTextNs = StreamCaptionFeed::nowNs();
            feed.textShown = true;
        }
    }
    Q_EMIT changed();
}

QString LiveCaptions::textAt(const QDateTime &time) const
{
    if (m_lines.isEmpty() || m_lines.last().time.msecsTo(time) > showLineMs)
        return QString();
    QStringList texts;
    texts.reserve(m_lines.size());
    for (const Line &line : m_lines)
        texts.append(line.text);
    return wrapCaptionLines(texts, 42, 2);
}

} // namespace qiv
