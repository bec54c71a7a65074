#pragma once

#include "model/clock.h"

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace qiv {

// The "SONG HEARD" bar: one sentence about a song that online identification
// named, with a link to the licensing service's search when there is one.
// Hides itself after 30 s, when dismissed or when the link is followed.
class SongSuggestionBanner : public QWidget
{
    Q_OBJECT

public:
    explicit SongSuggestionBanner(QWidget *parent = nullptr);

    // The text is shown as plain text; an empty url hides the link button.
    void show(const QString &text, const QString &url);

    QString text() const;
    QString url() const { return m_url; }
    // The clock of the 30 s (by default the system's); it outlives the banner.
    void setClock(Clock &clock) { m_hideTimer.setClock(clock); }

Q_SIGNALS:
    // The link the find button opened.
    void linkOpened(const QString &url);

private:
    QLabel *m_textLabel = nullptr;
    QToolButton *m_findButton = nullptr;
    QString m_url;
    ClockTimer m_hideTimer{Clock::system()};
};

} // namespace qiv
