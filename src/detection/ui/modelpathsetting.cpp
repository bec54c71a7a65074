#include "detection/ui/modelpathsetting.h"

#include "speech/speechmodels.h"

#include <QFileInfo>
#include <QSettings>

namespace qiv {

bool reconcileModelPath()
{
    QSettings settings;
    const QString language = settings.value(QStringLiteral("detection/language")).toString();
    const QString path = settings.value(QStringLiteral("detection/modelPath")).toString();
    const bool exists = !path.isEmpty() && QFileInfo::exists(path);
    const QString choseKey = QStringLiteral("detection/modelOperatorChose");
    if (!settings.contains(choseKey)) {
        const QString name = QFileInfo(path).fileName().toLower();
        const bool automaticPick = name == QLatin1String(kBaseModelFile)
                || name == QLatin1String(kBaseEnglishModelFile)
                || name == QLatin1String(kTinyModelFile)
                || (name == QLatin1String(kTurboModelFile) && isLowResourceLanguage(language));
        settings.setValue(choseKey, exists && !automaticPick);
    }
    const bool operatorChose = settings.value(choseKey, false).toBool();
    QString result = defaultModelForLanguage(buildModelChoice(language), operatorChose, path,
                                             exists);
    if (result.isEmpty())
        result = appModelPath(QLatin1String(kTinyModelFile));
    if (result.isEmpty() || result == path)
        return false;
    settings.setValue(QStringLiteral("detection/modelPath"), result);
    return true;
}

} // namespace qiv
