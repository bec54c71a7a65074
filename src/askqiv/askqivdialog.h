#pragma once

// The Ask QIV window: the form, the working page and the draft view over one
// AskQIVPanelModel. openLive composes the whole assistant for the running show.

#include "model/slide.h"
#include "model/theme.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace qiv::askqiv {
class BibleLookup;
class LiveTransport;
class Service;
class StockImageFetcher;
class StockImageSearcher;
} // namespace qiv::askqiv

namespace qiv {

class AskQIVPanelModel;
class BibleService;
class QivSwitch;
class RevozoruvEngine;
class ToastHost;

class AskQIVDialog : public QDialog
{
    Q_OBJECT
public:
    // What keeps the assistant alive while its window exists; destroyed model first.
    struct Live
    {
        std::shared_ptr<askqiv::LiveTransport> transport;
        std::shared_ptr<askqiv::BibleLookup> scripture;
        std::unique_ptr<askqiv::Service> service;
        std::unique_ptr<askqiv::StockImageSearcher> searcher;
        std::unique_ptr<askqiv::StockImageFetcher> fetcher;
        std::unique_ptr<AskQIVPanelModel> model;
        ~Live();
    };

    // Shows the assistant for the running show (not modal, deleted on close).
    static AskQIVDialog *openLive(RevozoruvEngine *engine, BibleService *bible, ToastHost *toasts,
                                  std::function<QString()> anchorCue, QWidget *parent);

    AskQIVDialog(AskQIVPanelModel *model, QWidget *parent = nullptr);
    ~AskQIVDialog() override;

    // While a job runs this stops it and the window stays.
    void reject() override;

    void refresh();
    void rebuildFooter();
    void rebuildDraft();
    QWidget *thumbnail(const Slide &slide, const std::optional<Theme> &theme, int index, int extra);
    QWidget *picturePicker(const QString &label, const QString &query);

    AskQIVPanelModel *model;
    std::shared_ptr<Live> live;
    bool refreshPending = false;
    QStackedWidget *pages = nullptr;
    QPlainTextEdit *promptBox = nullptr;
    QPlainTextEdit *pasteBox = nullptr;
    QList<QToolButton *> kindButtons;
    QRadioButton *currentLook = nullptr;
    QRadioButton *newLook = nullptr;
    QVBoxLayout *formErrors = nullptr;
    QLabel *workingPrompt = nullptr;
    QWidget *draftContent = nullptr;
    QVBoxLayout *draftLayout = nullptr;
    QWidget *changeRow = nullptr;
    QLineEdit *revisionField = nullptr;
    QPushButton *changeButton = nullptr;
    QWidget *slideTools = nullptr;
    QComboBox *layoutBox = nullptr;
    QLineEdit *redoField = nullptr;
    QPushButton *redoButton = nullptr;
    QLabel *inputNote = nullptr;
    QToolButton *photoButton = nullptr;
    QHBoxLayout *footerLayout = nullptr;
    QLabel *unavailableText = nullptr;
    QWidget *buttonsBox = nullptr;
    QivSwitch *saveSongSwitch = nullptr;
    QivSwitch *saveSlidesSwitch = nullptr;

    // Rows of example chips: a new row when the running width would pass 872.
    static QList<QList<int>> chipRows(const QList<int> &widths);

Q_SIGNALS:
    void insertRequested();
    void keepThemeRequested();

private:
    QWidget *buildHeader();
    QWidget *buildForm();
    QWidget *buildWorking();
    QWidget *buildDraftPage();
    QWidget *buildFooter();
    void queueRefresh();
    void chooseInput(bool photo);
    QPushButton *footerButton(const QString &text, const QString &key, bool primary,
                              std::function<void()> onClick);
    QWidget *m_unavailableRow = nullptr;
};

} // namespace qiv
