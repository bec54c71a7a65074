#include "prefs/dialog/preferencepages.h"
#include "prefs/dialog/preferencesdialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qiv {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::PreferencesDialog", text);
}
} // namespace

QWidget *buildSharedLibraryPage(PreferencesDialog *)
{
    return prefScrollPage([](QVBoxLayout *layout) { layout->addWidget(prefSectionTitle(tr("Shared Library"))); });
}

} // namespace qiv
