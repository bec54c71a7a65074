#pragma once

// A destination card's own output: size, bitrate and codec other than the main stream's,
// with the server's codec warnings under it.

#include "stream/core/streamsettings.h"

#include <QString>
#include <QWidget>

class QMenu;
class QToolButton;

namespace qiv {

class StreamDestinationOutputRow : public QWidget
{
    Q_OBJECT
public:
    StreamDestinationOutputRow(const QString &url, const StreamDestinationOutput &output,
                               const StreamSettings &streamSettings, QWidget *parent = nullptr);
    ~StreamDestinationOutputRow() override;

    void setStreamSettings(const StreamSettings &settings);
    void setDestinationUrl(const QString &url);
    void setOutput(const StreamDestinationOutput &output);
    StreamDestinationOutput output() const { return m_output; }
    QMenu *menu() const { return m_menu; }

Q_SIGNALS:
    void outputChanged(const qiv::StreamDestinationOutput &output);

private:
    void refresh();
    void fillMenu();

    QString m_url;
    StreamDestinationOutput m_output;
    StreamSettings m_streamSettings;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
    QWidget *m_hints = nullptr;
};

} // namespace qiv
