#include "speech/samplephrasestranscriber.h"

#include <QTimer>

namespace qiv {

SamplePhrasesTranscriber::SamplePhrasesTranscriber()
    : m_phrases{QStringLiteral("gentle river how bright the morning"),
                QStringLiteral("that carried a stranger home to me"),
                QStringLiteral("we wandered far but now we are home"),
                QStringLiteral("turn with me to john chapter three verse sixteen"),
                QStringLiteral("the lantern by the harbour shines"),
                QStringLiteral("glory to the lantern on the hill"),
                QStringLiteral("let us read from romans eight twenty eight")}
{ }

SamplePhrasesTranscriber::~SamplePhrasesTranscriber()
{
    stop();
}

void SamplePhrasesTranscriber::start()
{
    if (m_timer)
        return;
    m_nextIndex = 0;
    m_timer = new QTimer(this);
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &SamplePhrasesTranscriber::emitNextPhrase);
    m_timer->start();
}

void SamplePhrasesTranscriber::stop()
{
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->deleteLater();
    m_timer = nullptr;
}

void SamplePhrasesTranscriber::emitNextPhrase()
{
    const QString phrase = m_phrases.at(m_nextIndex % m_phrases.size());
    ++m_nextIndex;
    Q_EMIT partial(phrase);
    Q_EMIT finalText(phrase);
}

} // namespace qiv
