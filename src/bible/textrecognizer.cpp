#include "bible/textrecognizer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPainter>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace qiv {

namespace {

// A Tesseract built with OpenMP runs a page on a fixed team of threads that spin while they
// wait for each other; on a busy PC (a stream encoding, other programs) a page then takes ten
// times as long. Dynamic teams are sized to the cores the load leaves free. The setting holds
// for the calling thread; without OpenMP there is nothing to set.
void sizeOcrThreadsToTheLoad()
{
#if !defined(_WIN32)
    using SetDynamic = void (*)(int);
    static const auto setDynamic
            = reinterpret_cast<SetDynamic>(dlsym(RTLD_DEFAULT, "omp_set_dynamic"));
    if (setDynamic)
        setDynamic(1);
#endif
}

// ISO 639-1 codes of interface languages to Tesseract's trained-data names.
QString tesseractLanguage(const QString &uiLanguage)
{
    static const QHash<QString, QString> names{
            {QStringLiteral("en"), QStringLiteral("eng")}, {QStringLiteral("de"), QStringLiteral("deu")},
            {QStringLiteral("fr"), QStringLiteral("fra")}, {QStringLiteral("es"), QStringLiteral("spa")},
            {QStringLiteral("pt"), QStringLiteral("por")}, {QStringLiteral("it"), QStringLiteral("ita")},
            {QStringLiteral("nl"), QStringLiteral("nld")}, {QStringLiteral("ru"), QStringLiteral("rus")},
            {QStringLiteral("uk"), QStringLiteral("ukr")}, {QStringLiteral("pl"), QStringLiteral("pol")},
            {QStringLiteral("ro"), QStringLiteral("ron")}, {QStringLiteral("ko"), QStringLiteral("kor")},
            {QStringLiteral("ja"), QStringLiteral("jpn")}, {QStringLiteral("zh"), QStringLiteral("chi_sim")},
            {QStringLiteral("sw"), QStringLiteral("swa")}, {QStringLiteral("id"), QStringLiteral("ind")},
            {QStringLiteral("tl"), QStringLiteral("tgl")}, {QStringLiteral("fil"), QStringLiteral("fil")},
            {QStringLiteral("af"), QStringLiteral("afr")}, {QStringLiteral("hu"), QStringLiteral("hun")},
            {QStringLiteral("cs"), QStringLiteral("ces")}, {QStringLiteral("sv"), QStringLiteral("swe")},
            {QStringLiteral("no"), QStringLiteral("nor")}, {QStringLiteral("nb"), QStringLiteral("nor")},
            {QStringLiteral("da"), QStringLiteral("dan")}, {QStringLiteral("fi"), QStringLiteral("fin")},
            {QStringLiteral("el"), QStringLiteral("ell")}, {QStringLiteral("tr"), QStringLiteral("tur")},
            {QStringLiteral("ar"), QStringLiteral("ara")}, {QStringLiteral("he"), QStringLiteral("heb")},
            {QStringLiteral("hi"), QStringLiteral("hin")}, {QStringLiteral("vi"), QStringLiteral("vie")},
            {QStringLiteral("th"), QStringLiteral("tha")},
    };
    const QString code = uiLanguage.section(QLatin1Char('-'), 0, 0).toLower();
    return names.value(code);
}

bool hasTrainedData(const QString &folder, const QString &language)
{
    return !folder.isEmpty()
           && QFileInfo::exists(folder + QLatin1Char('/') + language
                                + QStringLiteral(".traineddata"));
}

class TesseractRecognizer final : public TextRecognizer
{
public:
    Result recognise(const QImage &image) override
    {
        Result result;
        if (image.isNull() || image.width() < 1 || image.height() < 1) {
            result.status = Result::Failed;
            return result;
        }
        try {
            const QString folder = recognitionDataFolder();
            const QString languages = recognitionLanguages();
            if (languages.isEmpty()) {
                result.status = Result::NoLanguage;
                result.error = QStringLiteral("no OCR language installed for this user");
                return result;
            }
            const QImage grey = recognitionImage(image);
            sizeOcrThreadsToTheLoad();
            // One engine per call: nothing is shared between threads.
            auto api = std::make_unique<tesseract::TessBaseAPI>();
            if (api->Init(QFile::encodeName(folder).constData(), languages.toLatin1().constData(),
                          tesseract::OEM_DEFAULT)
                != 0) {
                result.status = Result::Failed;
                result.error = QStringLiteral("Tesseract could not load the languages %1 from %2")
                                       .arg(languages, folder);
                return result;
            }
            api->SetPageSegMode(tesseract::PSM_AUTO);
            api->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                          int(grey.bytesPerLine()));
            if (api->Recognize(nullptr) != 0) {
                api->End();
                result.status = Result::Failed;
                result.error = QStringLiteral("Tesseract could not read the picture");
                return result;
            }
            std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
            if (it) {
                do {
                    std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                    if (!text)
                        continue;
                    const QString line = QString::fromUtf8(text.get()).trimmed();
                    if (!line.isEmpty())
                        result.lines << line;
                } while (it->Next(tesseract::RIL_TEXTLINE));
            }
            it.reset();
            api->End();
        } catch (const std::exception &e) {
            result.lines.clear();
            result.status = Result::Failed;
            result.error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            result.lines.clear();
            result.status = Result::Failed;
        }
        return result;
    }
};

} // namespace

QString recognitionDataFolder()
{
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        return QDir::cleanPath(prefix);
    for (const char *folder : {"/usr/share/tesseract-ocr/5/tessdata",
                               "/usr/share/tesseract-ocr/4.00/tessdata", "/usr/share/tessdata",
                               "/usr/local/share/tessdata"}) {
        if (QFileInfo(QString::fromLatin1(folder)).isDir())
            return QString::fromLatin1(folder);
    }
    return {};
}

QString recognitionLanguages()
{
    const QString folder = recognitionDataFolder();
    QStringList chosen;
    for (const QString &ui : QLocale().uiLanguages()) {
        const QString language = tesseractLanguage(ui);
        if (!language.isEmpty() && !chosen.contains(language) && hasTrainedData(folder, language))
            chosen << language;
    }
    if (chosen.isEmpty() && hasTrainedData(folder, QStringLiteral("eng")))
        chosen << QStringLiteral("eng");
    return chosen.join(QLatin1Char('+'));
}

QImage recognitionImage(const QImage &image)
{
    QImage copy = image;
    if (copy.width() > maxRecognitionSide || copy.height() > maxRecognitionSide)
        copy = copy.scaled(maxRecognitionSide, maxRecognitionSide, Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    // Transparent pixels read as white paper.
    if (copy.hasAlphaChannel()) {
        QImage flat(copy.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, copy);
        painter.end();
        copy = flat;
    }
    return copy.convertToFormat(QImage::Format_Grayscale8);
}

std::shared_ptr<TextRecognizer> makeTextRecognizer()
{
    return std::make_shared<TesseractRecognizer>();
}

} // namespace qiv
