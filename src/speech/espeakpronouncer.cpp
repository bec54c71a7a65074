#include "speech/espeakpronouncer.h"

#include <QStringList>

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <utility>

namespace qiv {

namespace {

// Longest symbols first: a diphthong or affricate is one phone.
const std::pair<const char *, const char *> kIpaPhones[] = {
        {"aɪə", "AY AH"}, {"ɑːɹ", "AA R"}, {"ɔːɹ", "AO R"}, {"ɛɹ", "EH R"}, {"ɪɹ", "IH R"},
        {"ʊɹ", "UH R"},   {"tʃ", "CH"},    {"dʒ", "JH"},    {"aɪ", "AY"},  {"aʊ", "AW"},
        {"eɪ", "EY"},     {"oʊ", "OW"},    {"əʊ", "OW"},    {"ɔɪ", "OY"},  {"iə", "IY AH"},
        {"ɪə", "IH AH"},  {"iː", "IY"},    {"uː", "UW"},    {"ɑː", "AA"},  {"ɔː", "AO"},
        {"ɜː", "ER"},     {"n̩", "AH N"},   {"l̩", "AH L"},   {"m̩", "AH M"}, {"i", "IY"},
        {"ɪ", "IH"},      {"ᵻ", "IH"},     {"ɛ", "EH"},     {"e", "EH"},   {"æ", "AE"},
        {"a", "AE"},      {"ɐ", "AH"},     {"ə", "AH"},     {"ʌ", "AH"},   {"ɑ", "AA"},
        {"ɒ", "AA"},      {"ɔ", "AO"},     {"o", "OW"},     {"ʊ", "UH"},   {"u", "UW"},
        {"ɚ", "ER"},      {"ɝ", "ER"},     {"p", "P"},      {"b", "B"},    {"t", "T"},
        {"d", "D"},       {"k", "K"},      {"ɡ", "G"},      {"g", "G"},    {"f", "F"},
        {"v", "V"},       {"θ", "TH"},     {"ð", "DH"},     {"s", "S"},    {"z", "Z"},
        {"ʃ", "SH"},      {"ʒ", "ZH"},     {"h", "HH"},     {"m", "M"},    {"n", "N"},
        {"ŋ", "NG"},      {"l", "L"},      {"ɹ", "R"},      {"r", "R"},    {"j", "Y"},
        {"w", "W"},       {"ʔ", "T"},      {"ɾ", "T"},      {"x", "K"},
};

} // namespace

QString sphinxPhonesFromIpa(const QString &ipa)
{
    QStringList phones;
    for (QString token : ipa.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        token.remove(QChar(0x02C8)); // primary stress
        token.remove(QChar(0x02CC)); // secondary stress
        qsizetype at = 0;
        while (at < token.size()) {
            bool matched = false;
            for (const auto &[symbol, phone] : kIpaPhones) {
                const QString spelled = QString::fromUtf8(symbol);
                if (QStringView(token).mid(at).startsWith(spelled)) {
                    for (const QString &p : QString::fromLatin1(phone).split(QLatin1Char(' '))) {
                        // A doubled consonant across a boundary is one sound.
                        if (phones.isEmpty() || phones.last() != p)
                            phones.append(p);
                    }
                    at += spelled.size();
                    matched = true;
                    break;
                }
            }
            if (!matched)
                ++at; // length marks, ties and symbols without an English phone
        }
    }
    return phones.join(QLatin1Char(' '));
}

QString espeakSphinxPhones(const QString &word)
{
    static std::mutex mutex;
    static int ready = 0; // 0 not tried, 1 ready, -1 failed
    std::lock_guard lock(mutex);
    if (ready == 0) {
        ready = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                  espeakINITIALIZE_DONT_EXIT)
                                > 0
                        && espeak_SetVoiceByName("en-us") == EE_OK
                ? 1
                : -1;
    }
    if (ready < 0 || word.isEmpty())
        return {};
    const QByteArray text = word.toUtf8();
    const void *at = text.constData();
    QString ipa;
    // IPA, phonemes separated by '_'.
    const int mode = 0x02 | (int('_') << 8);
    while (at) {
        const char *phonemes = espeak_TextToPhonemes(&at, espeakCHARS_UTF8, mode);
        if (!phonemes)
            break;
        ipa += QString::fromUtf8(phonemes) + QLatin1Char('_');
    }
    return sphinxPhonesFromIpa(ipa.trimmed());
}

} // namespace qiv
