#pragma once

// Reads the lines of text in a picture (a photographed bulletin, a scan) for
// the reference scanner. recognise blocks until the picture is read: call it
// on a worker thread. Calls share no state, so any thread may call and calls
// may overlap.

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace qiv {

class TextRecognizer
{
public:
    struct Result
    {
        enum Status : std::int32_t { Ok = 0, NoLanguage = 1, Failed = 2 };
        QStringList lines; // in reading order, trimmed, no empty ones
        std::int32_t status = Ok;
        QString error; // a diagnostic, possibly empty
    };

    virtual ~TextRecognizer() = default;
    // Never throws.
    virtual Result recognise(const QImage &image) = 0;
};

// The recogniser of this platform (Tesseract).
std::shared_ptr<TextRecognizer> makeTextRecognizer();

// The longest side a picture is read at; larger pictures are scaled to fit.
inline constexpr int maxRecognitionSide = 4096;
// The picture as it is handed to the engine: 8-bit grey, scaled to fit
// maxRecognitionSide (never cut).
QImage recognitionImage(const QImage &image);
// The Tesseract languages to read with ("deu+eng"): the interface languages
// with trained data in the data folder, else English when installed, else empty.
QString recognitionLanguages();
// The folder of the trained data: TESSDATA_PREFIX when set, else the system's.
QString recognitionDataFolder();

} // namespace qiv
