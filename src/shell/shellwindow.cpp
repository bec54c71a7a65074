#include "shell/shellwindow.h"

#include "shell/fonts.h"
#include "shell/icons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qiv {

ShellWindow::ShellWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShellWindow"));
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(icon(QStringLiteral("tv"), QColor(0xC8, 0x10, 0x2E), 20));
    resize(1280, 800);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopStatusBar"));
    top->setAttribute(Qt::WA_StyledBackground);
    top->setFixedHeight(44);
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(14, 0, 14, 0);
    topRow->setSpacing(8);
    auto *mark = new QLabel(top);
    mark->setPixmap(iconPixmap(QStringLiteral("tv"), QColor(0xC8, 0x10, 0x2E), 18));
    auto *name = new QLabel(QStringLiteral("QIV"), top);
    QFont nameFont = uiFont(15);
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    auto *version = new QLabel(QCoreApplication::applicationVersion(), top);
    version->setObjectName(QStringLiteral("Muted"));
    version->setFont(monoFont(11, 1));
    topRow->addWidget(mark);
    topRow->addWidget(name);
    topRow->addWidget(version);
    topRow->addStretch(1);
    column->addWidget(top);

    auto *stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("CenterStage"));
    stage->setAttribute(Qt::WA_StyledBackground);
    auto *stageColumn = new QVBoxLayout(stage);
    stageColumn->setContentsMargins(24, 24, 24, 24);
    stageColumn->setSpacing(12);
    m_status = new QLabel(tr("No files waiting to be imported."), stage);
    m_status->setObjectName(QStringLiteral("Muted"));
    m_status->setFont(uiFont(13));
    m_files = new QListWidget(stage);
    m_files->setFont(monoFont(12));
    stageColumn->addWidget(m_status);
    stageColumn->addWidget(m_files, 1);
    column->addWidget(stage, 1);
}

void ShellWindow::openFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    for (const QString &path : paths)
        qInfo("shell: file to open: %s", qPrintable(path));
    m_pending += paths;
    for (const QString &path : paths)
        m_files->addItem(new QListWidgetItem(
                icon(QStringLiteral("doc"), QColor(255, 255, 255, 160), 14), path));
    m_status->setText(tr("Files waiting to be imported: %1").arg(m_pending.size()));
}

void ShellWindow::bringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    qInfo("shell: window brought to front");
}

} // namespace qiv
