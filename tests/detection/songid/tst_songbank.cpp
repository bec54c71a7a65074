/*
 * Tests the song bank, which recognises recordings by spectral landmarks, from raw samples up to
 * the saved file. Audio is decoded, resampled to 8 kHz and reduced to landmarks, and each landmark
 * hash leads to postings that pack an entry number and a frame into 32 bits. A match counts the
 * landmarks that agree on one entry and one time offset. The setup makes the recordings once for
 * all tests, and the voting and file tests build postings and bytes by hand to reach exact limits.
 */
#include "detection/songid/songbank.h"

#include "songaudiofixture.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace qiv;

namespace {

// Adds up one sine per frequency and amplitude pair. The vector starts at zero, so an empty list
// gives silence; 1.0 s at 8000 Hz gives 8000 samples.
std::vector<float> tones(const QList<QPair<double, double>> &freqAmp, int rate, double seconds)
{
    std::vector<float> out(size_t(rate * seconds));
    for (size_t i = 0; i < out.size(); ++i)
        for (const auto &[f, a] : freqAmp)
            out[i] += float(a * std::sin(2 * std::numbers::pi * f * double(i) / rate));
    return out;
}

// A decoding failure is only logged here, so the caller notices it through the rate or the
// samples.
std::vector<float> readMono(const QString &path, int &rate)
{
    std::vector<float> samples;
    QString error;
    if (!SongBank::decodeFile(path, samples, rate, &error))
        qWarning() << path << error;
    return samples;
}

void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Writes the 12 bytes a bank file starts with: magic, version and entry count. QDataStream is
// big-endian by default, so the magic reads as QIVB in the file.
QByteArray header(qint32 version, qint32 entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x51495642) << version << entries;
    return bytes;
}

} // namespace

class TestSongBank : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Paths filled in by initTestCase(). Qt Test runs that before the data functions, so the rows
    // below can use them.
    QString m_songA, m_songB, m_speech, m_unknown, m_silence, m_tiny, m_excerptA, m_excerptUnknown;

    QString file(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Moves the user data folder into the temporary directory first, so that a saved bank lands
    // there. The excerpts come last because they are cut from recordings made earlier.
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        m_songA = file("Song A.wav");
        m_songB = file("Song B.mp3");
        m_speech = file("Spoken Line.flac");
        m_unknown = file("Unknown.wav");
        m_silence = file("Silence.wav");
        m_tiny = file("Tiny.wav");
        m_excerptA = file("excerptA.wav");
        m_excerptUnknown = file("excerptUnknown.wav");
        QVERIFY(songaudio::melody(m_songA, 1, 44100, 24));
        QVERIFY(songaudio::melody(file("b.wav"), 2, 48000, 24));
        QVERIFY(songaudio::convert(file("b.wav"), m_songB));
        QVERIFY(songaudio::speech(file("speech.wav"),
                                  "Great is thy faithfulness, morning by morning new mercies I see", 48000));
        QVERIFY(songaudio::convert(file("speech.wav"), m_speech));
        QVERIFY(songaudio::melody(m_unknown, 3, 44100, 24, 0.37, 2));
        QVERIFY(songaudio::run("sox", {"-n", "-r", "44100", "-c", "2", m_silence, "trim", "0", "5"}));
        QVERIFY(songaudio::run("sox", {"-n", "-r", "44100", "-c", "2", m_tiny, "synth", "0.1", "sine", "440"}));
        QVERIFY(songaudio::noisyExcerpt(m_songA, m_excerptA, 10, 8));
        QVERIFY(songaudio::noisyExcerpt(m_unknown, m_excerptUnknown, 10, 8));
    }

    void fingerprintInvariants()
    {
        // Silence has no peaks and so no landmarks, however long it is.
        QVERIFY(fingerprintSpectrogram(std::vector<float>(8000 * 5, 0.0f)).empty());
        // Just under 1024 samples, so not one full analysis frame fits.
        QVERIFY(fingerprintSpectrogram(tones({{440, 0.5}}, 8000, 1023.0 / 8000)).empty());
        QVERIFY(!fingerprintSpectrogram(tones({{440, 0.5}, {1200, 0.4}}, 8000, 1.0)).empty());
        QCOMPARE(resampleTo8k(std::vector<float>(44100, 0.f), 44100).size(), size_t(8000));
    }

    void peaksPerFrame_data()
    {
        QTest::addColumn<int>("toneCount");
        QTest::newRow("six keep the five strongest") << 6;
        QTest::newRow("five stay in bin order") << 5;
    }
    // Checks a single frame. Above five peaks the strongest five are kept, ordered by falling
    // strength; with five or fewer nothing is dropped and the bin order stays.
    void peaksPerFrame()
    {
        QFETCH(int, toneCount);
        // Tones on bins 40, 100, ... with falling strength; the last is the weakest.
        QList<QPair<double, double>> spec;
        // 7.8125 Hz is the width of a bin, 8000 / 1024. The first tone is bin 40 at 312.5 Hz with
        // amplitude 0.5, the sixth is bin 340 at 2656.25 Hz with 0.2.
        for (int i = 0; i < toneCount; ++i)
            spec.append({(40 + 60 * i) * 7.8125, 0.5 - 0.06 * i});
        const std::vector<SpectralPeak> peaks = spectralPeaks(tones(spec, 8000, 1.0));
        QVERIFY(!peaks.empty());
        // A frame from the middle of the list lies well inside the tones.
        const int frame = peaks[peaks.size() / 2].frame;
        QList<int> bins;
        float previous = 1e9f;
        for (const SpectralPeak &p : peaks) {
            if (p.frame != frame)
                continue;
            bins << p.bin;
            if (toneCount > 5) {
                QVERIFY(p.strength <= previous);
                previous = p.strength;
            }
        }
        QCOMPARE(bins.size(), 5);
        // Bin 340 is the weakest of the six, so it is the one that must be missing.
        if (toneCount > 5)
            QVERIFY(!bins.contains(40 + 60 * 5));
        else
            QVERIFY(std::is_sorted(bins.begin(), bins.end()));
    }

    void decodeAndEnrolErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << file("nope.wav") << "That file is not there any more.";
        QTest::newRow("silence") << m_silence << "That recording is too short or too quiet to fingerprint.";
        QTest::newRow("0.1 s") << m_tiny << "That recording is too short or too quiet to fingerprint.";
    }
    void decodeAndEnrolErrors()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        SongBank bank;
        QString text;
        QVERIFY(!bank.enrol(path, &text));
        QCOMPARE(text, error);
        // A refused recording must leave neither an entry nor postings behind.
        QVERIFY(bank.entries.isEmpty());
        QVERIFY(bank.index.isEmpty());
    }

    void decodesEveryFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rate");
        QTest::newRow("wav 44.1") << m_songA << 44100;
        QTest::newRow("mp3 48") << m_songB << 48000;
        QTest::newRow("flac 48") << m_speech << 48000;
    }
    void decodesEveryFormat()
    {
        QFETCH(QString, path);
        QFETCH(int, rate);
        int decodedRate = 0;
        const std::vector<float> samples = readMono(path, decodedRate);
        QCOMPARE(decodedRate, rate);
        QVERIFY(samples.size() > size_t(rate));

        // The FFmpeg fallback reads the same audio.
        std::vector<float> direct;
        int directRate = 0;
        QString error;
        QVERIFY2(SongBank::decodeFileWithFfmpeg(path, direct, directRate, &error), qPrintable(error));
        QCOMPARE(directRate, rate);
        // The two decoders may differ by up to 2% in length, since compressed formats can carry
        // padding at the ends that a decoder keeps or trims.
        const double ratio = double(direct.size()) / double(samples.size());
        QVERIFY2(ratio > 0.98 && ratio < 1.02, qPrintable(QString::number(ratio)));
    }

    void unreadableFiles()
    {
        const QString damaged = file("damaged.mp3");
        writeRaw(damaged, QByteArray(4096, '\x5a'));
        // Both outputs start with a value, so the checks below prove that a failure clears them.
        std::vector<float> samples{1.0f};
        int rate = 1;
        QString error;
        QVERIFY(!SongBank::decodeFileWithFfmpeg(damaged, samples, rate, &error));
        QVERIFY(samples.empty());
        QCOMPARE(rate, 0);
        QVERIFY(!error.isEmpty());
        // Neither decoder reads it: the media backend's explanation stands.
        SongBank bank;
        QVERIFY(!bank.enrol(damaged, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(bank.entries.isEmpty());
    }

    void matchesNoisyExcerpt()
    {
        SongBank bank;
        QString error;
        QVERIFY2(bank.enrol(m_songA, &error), qPrintable(error));
        QVERIFY2(bank.enrol(m_songB, &error), qPrintable(error));
        QVERIFY2(bank.enrol(m_speech, &error), qPrintable(error));
        QCOMPARE(bank.entries.size(), 3);
        QCOMPARE(bank.entries.at(0).title, QStringLiteral("Song A"));
        QCOMPARE(bank.entries.at(0).id.size(), 16);
        QVERIFY(qAbs(bank.entries.at(0).durationSeconds - 24) < 0.05);

        int rate = 0;
        const std::vector<float> live = readMono(m_excerptA, rate);
        IdentifyTrace trace;
        const SongBankMatch m = bank.match(live, rate, &trace);
        QCOMPARE(m.title, QStringLiteral("Song A"));
        QCOMPARE(trace.verdict, QStringLiteral("MATCH Song A"));
        // The excerpt was made with 10 and 8, and the offset expected is their sum, 18 s, give or
        // take 0.1 s.
        QVERIFY2(qAbs(m.offsetSeconds - 18.0) <= 0.1, qPrintable(QString::number(m.offsetSeconds)));
        QVERIFY(m.votes >= 5);

        const std::vector<float> other = readMono(m_excerptUnknown, rate);
        IdentifyTrace unknown;
        // A song that is not in the bank must give an empty id, even though the bank holds three
        // others to choose from.
        QVERIFY2(bank.match(other, rate, &unknown).id.isEmpty(), qPrintable(unknown.verdict));
        QVERIFY(!unknown.verdict.startsWith("MATCH"));

        // Removing a neighbour keeps the others matching, even with a file gone.
        QVERIFY(QFile::copy(m_songB, file("moved.mp3")));
        SongBank moved;
        QVERIFY(moved.enrol(m_songA));
        QVERIFY(moved.enrol(file("moved.mp3")));
        QVERIFY(moved.enrol(m_speech));
        // The file goes before the removal, so the entries that stay must be kept without decoding
        // their audio again.
        QVERIFY(QFile::remove(file("moved.mp3")));
        // Postings refer to entries by position, so taking out entry 0 must move the postings of
        // entries 1 and 2 down to 0 and 1.
        moved.remove(moved.entries.at(0).id);
        QCOMPARE(moved.entries.size(), 2);
        QCOMPARE(moved.entries.at(0).title, QStringLiteral("moved"));
        QVERIFY(moved.enrol(m_songA)); // re-enrolled at the end
        QCOMPARE(moved.entries.size(), 3);
        QCOMPARE(moved.match(live, rate).title, QStringLiteral("Song A"));
        // The entry number sits above bit 22 of a posting. Three entries allow 0 to 2, so a higher
        // number would point past the list and a lower maximum would mean lost postings.
        quint32 highest = 0;
        for (const QList<quint32> &postings : std::as_const(moved.index))
            for (quint32 p : postings)
                highest = std::max(highest, p >> 22);
        QCOMPARE(highest, 2u);
    }

    void windowLength()
    {
        SongBank bank;
        QVERIFY(bank.enrol(m_songA));
        int rate = 0;
        std::vector<float> live = readMono(m_songA, rate);
        std::vector<float> at8k = resampleTo8k(live, rate);
        IdentifyTrace shortTrace;
        // 4 s at 8000 Hz is 32000 samples, so 31999 is refused and 32000 goes on to matching.
        bank.match(std::vector<float>(at8k.begin(), at8k.begin() + 31999), 8000, &shortTrace);
        QCOMPARE(shortTrace.verdict, QStringLiteral("window shorter than 4s"));
        IdentifyTrace enough;
        bank.match(std::vector<float>(at8k.begin(), at8k.begin() + 32000), 8000, &enough);
        QVERIFY(enough.verdict != QStringLiteral("window shorter than 4s"));
        IdentifyTrace empty;
        SongBank().match(at8k, 8000, &empty);
        QCOMPARE(empty.verdict, QStringLiteral("bank empty"));
    }

    // Votes are built by hand: each chosen live landmark gets one posting per vote.
    void votes_data()
    {
        QTest::addColumn<int>("bestVotes");
        QTest::addColumn<int>("otherVotes");
        QTest::addColumn<bool>("otherIsSameEntry");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<double>("concentration");
        QTest::newRow("five alone") << 5 << 0 << false << "MATCH best" << 5.0;
        QTest::newRow("four alone") << 4 << 0 << false << "too few agreeing landmarks (need 5)" << 4.0;
        QTest::newRow("ratio 1.6") << 8 << 5 << false << "MATCH best" << 1.6;
        QTest::newRow("ratio 1.33") << 8 << 6 << false << "votes split across songs (need 1.6)" << 8.0 / 6;
        QTest::newRow("tie") << 6 << 6 << false << "votes split across songs (need 1.6)" << 1.0;
        // Seven votes for the same entry at another offset are no rival, so the concentration
        // stays 8 / 1.
        QTest::newRow("own other offset") << 8 << 7 << true << "MATCH best" << 8.0;
    }
    void votes()
    {
        QFETCH(int, bestVotes);
        QFETCH(int, otherVotes);
        QFETCH(bool, otherIsSameEntry);
        const std::vector<float> live = tones({{500, 0.3}, {900, 0.3}, {1500, 0.2}}, 8000, 6.0);
        std::vector<float> melodic = live;
        // The factor climbs from 300 towards 700 within every 4000 samples, half a second. Steady
        // tones alone would repeat the same hashes.
        for (size_t i = 0; i < melodic.size(); ++i) // make the landmarks vary over time
            melodic[i] += 0.3f * float(std::sin(2 * std::numbers::pi * (300 + 400 * double(i % 4000) / 4000) * i / 8000.0));
        const std::vector<Landmark> landmarks = fingerprintSpectrogram(melodic);
        // Only hashes that occur once are used. A repeated hash would meet its posting several
        // times and cast more votes than the row asks for.
        QHash<quint32, int> seen;
        for (const Landmark &l : landmarks)
            ++seen[l.hash];
        QList<Landmark> unique;
        for (const Landmark &l : landmarks)
            if (seen.value(l.hash) == 1)
                unique << l;
        QVERIFY2(unique.size() >= bestVotes + otherVotes, qPrintable(QString::number(unique.size())));

        SongBank bank;
        bank.entries = {{"b", "best", {}, "/x", 1, 1}, {"o", "other", {}, "/y", 1, 1}};
        // A posting is the entry number shifted left by 22, with the frame below it. Adding the
        // same 100 to each live frame makes all these votes agree on one offset.
        for (int i = 0; i < bestVotes; ++i)
            bank.index[unique[i].hash].append(0u << 22 | quint32(unique[i].anchorFrame + 100));
        // Takes the landmarks after those already used, so the groups do not mix, and shifts them
        // by 300 to land on another offset. For entry 1 and frame 50 the posting is 4194304 + 350
        // = 4194654.
        for (int i = 0; i < otherVotes; ++i) {
            const Landmark &l = unique[bestVotes + i];
            bank.index[l.hash].append((otherIsSameEntry ? 0u : 1u) << 22 | quint32(l.anchorFrame + 300));
        }
        IdentifyTrace trace;
        bank.match(melodic, 8000, &trace);
        QTEST(trace.verdict, "verdict");
        QCOMPARE(trace.best, bestVotes);
        QFETCH(double, concentration);
        QVERIFY(qAbs(trace.concentration - concentration) < 1e-9);
    }

    // Saves a bank and loads it back unchanged, then feeds the loader damaged files. Each must be
    // refused and leave the bank empty.
    void bankFile()
    {
        SongBank bank;
        QVERIFY(bank.enrol(m_songA));
        QVERIFY(bank.enrol(m_speech));
        QVERIFY(bank.save());
        QVERIFY(QFile::exists(songBankFilePath()));
        SongBank loaded;
        QVERIFY(loaded.load());
        QCOMPARE(loaded.entries.size(), 2);
        QCOMPARE(loaded.entries.at(1).path, bank.entries.at(1).path);
        QCOMPARE(loaded.entries.at(1).landmarkCount, bank.entries.at(1).landmarkCount);
        QCOMPARE(loaded.index, bank.index);

        QFile saved(songBankFilePath());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes.left(4), QByteArray("QIVB"));

        // One hash, 7, with one posting for entry 1, in a file that declares no entries: well
        // formed in its layout, but pointing at nothing.
        QByteArray badPosting = header(1, 0);
        {
            // Opened for appending so that the 12 header bytes stay in front.
            QDataStream out(&badPosting, QIODevice::Append);
            out.setVersion(QDataStream::Qt_6_0);
            out << qint32(1) << quint32(7) << qint32(1) << quint32(1u << 22);
        }
        // The two count rows announce 2147483647 items with no data behind them, so the loader has
        // to fail on the missing bytes and not trust the number.
        const QList<QPair<QString, QByteArray>> damaged{
                {"version 2", header(2, 0) + QByteArray(8, '\0')},
                {"truncated", bytes.left(bytes.size() - 3)},
                {"entry count", header(1, 0x7fffffff)},
                {"posting count", header(1, 0) + QByteArray::fromHex("000000010000000a7fffffff")},
                {"posting past entries", badPosting},
                {"foreign", QByteArray("RIFF....WAVEfmt ")},
        };
        for (const auto &[name, content] : damaged) {
            const QString path = file(name + ".qivbank");
            writeRaw(path, content);
            SongBank b;
            // Filled in beforehand, so the check shows that a failed load clears what was there.
            b.entries = bank.entries;
            QVERIFY2(!b.load(path), qPrintable(name));
            QVERIFY2(b.entries.isEmpty() && b.index.isEmpty(), qPrintable(name));
        }
        QVERIFY(!SongBank().load(file("missing.qivbank")));
    }

    // The entry number has the 10 bits above bit 22 in a posting, which gives 1024 values, 0 to
    // 1023. One more entry would not fit.
    void refusesRecording1025()
    {
        SongBank bank;
        // 0.3 s is 2400 samples, enough for landmarks and short enough to add over a thousand
        // times.
        const std::vector<float> tone = tones({{700, 0.4}, {1300, 0.3}}, 8000, 0.3);
        for (int i = 0; i < SongBank::maxEntries; ++i)
            QVERIFY(bank.addRecording(QString::number(i), "t", {}, "/p", tone, 8000));
        QString error;
        QVERIFY(!bank.addRecording("last", "t", {}, "/p", tone, 8000, &error));
        QVERIFY(error.contains("1024"));
        QCOMPARE(bank.entries.size(), SongBank::maxEntries);
        // An id already in the bank is accepted even when it is full, because the old recording
        // gives up its place; the new one goes to the end of the list.
        QVERIFY(bank.addRecording("5", "again", {}, "/p", tone, 8000)); // replacing is fine
        QCOMPARE(bank.entries.last().title, QStringLiteral("again"));
    }
};

QTEST_GUILESS_MAIN(TestSongBank)
#include "tst_songbank.moc"
