/*
 * Writes the sections of a ggml whisper model one after another: magic number, hyper-parameters,
 * mel filters and vocabulary.
 */
#include "support/weightlesswhisper.h"

#include <QDataStream>
#include <QSaveFile>

namespace qiv::test {

bool writeWeightlessWhisperModel(const QString &path, bool multilingual,
                                 const QStringList &extraTokens)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // QDataStream otherwise writes a float as 8 bytes, which would shift all that follows the
    // filters.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << quint32(0x67676d6c); // "ggml"
    // n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer, n_text_ctx,
    // n_text_state, n_text_head, n_text_layer, n_mels, ftype (f16, as the real models)
    const qint32 header[] = {multilingual ? 51865 : 51864, 1500, 64, 1, 1, 448, 64, 1, 1, 80, 1};
    for (const qint32 value : header)
        out << value;
    // Mel filters: 80 x 201, zero.
    out << qint32(80) << qint32(201);
    for (int i = 0; i < 80 * 201; ++i)
        out << 0.0f;
    QStringList tokens = {QStringLiteral(" "), QStringLiteral(" -"), QStringLiteral(" '")};
    tokens += extraTokens;
    out << qint32(tokens.size());
    for (const QString &token : std::as_const(tokens)) {
        const QByteArray bytes = token.toUtf8();
        out << quint32(bytes.size());
        // Written raw because the length already stands before it; streaming the QByteArray would
        // add a second one.
        out.writeRawData(bytes.constData(), int(bytes.size()));
    }
    // A stream error skips commit(), and QSaveFile then drops its temporary file, leaving nothing
    // half-written at the path.
    return out.status() == QDataStream::Ok && file.commit();
}

} // namespace qiv::test
