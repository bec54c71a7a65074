#include "speech/samplephrasestranscriber.h"

namespace qiv {

SamplePhrasesTranscriber::SamplePhrasesTranscriber()
    : m_phrases{QStringLiteral("gentle river how bright the morning"),
                QStringLiteral("that carried a stranger home to me"),
                QStringLiteral("we wandered far but now we are home"),
                QStringLiteral("turn with me to john chapter three verse sixteen"),
                QStringLiteral("the lantern by the harbour shines"),
                QStringLiteral("glory to the lantern on the hill"),
                QStringLiteral("let us read from romans eight twenty eight")}
{
    m_timer.setInterval(kIntervalMs);
    m_timer.callOnTimeout([this] { emitNextPhrase(); });
}

SamplePhrasesTranscriber::~SamplePhrasesTranscriber()
{
    stop();
}

void SamplePhrasesTranscriber::start()
{
    if (m_timer.isActive())
        return;
    m_nextIndex = 0;
    m_timer.start();
}

void SamplePhrasesTranscriber::stop()
{
    m_timer.stop();
}

void SamplePhrasesTranscriber::emitNextPhrase()
{
    const QString phrase = m_phrases.at(m_nextIndex % m_phrases.size());
    ++m_nextIndex;
    Q_EMIT partial(phrase);
    Q_EMIT finalText(phrase);
}

} // namespace qiv
