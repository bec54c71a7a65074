#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace qiv {

class RevozoruvEngine;

// The layers F2 to F5 clear.
enum class ClearKey { Text = 1, Media = 2, LowerThird = 3, All = 4 };

bool isTextEntryWidget(const QObject *object);
bool isModalContext(const QObject *watched);
bool isEditableTextWithContent(const QObject *object);
bool isTextWithContent(const QObject *object);

// The application-wide key filter that drives the live slide from the keyboard
// wherever the focus is, and gives the keys back after a click outside text
// fields.
class TransportKeys : public QObject
{
    Q_OBJECT
public:
    TransportKeys(QObject *parent, RevozoruvEngine *engine);

    void setEscapeAction(std::function<void()> action) { m_escapeAction = std::move(action); }
    void setClearKeyAction(std::function<void(ClearKey)> action)
    {
        m_clearKeyAction = std::move(action);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QObject *watched, QKeyEvent *event);
    void mousePress(QObject *watched, QMouseEvent *event);
    bool tryRowStepHook(int rows, bool alt) const;

    std::function<void()> m_escapeAction;
    std::function<void(ClearKey)> m_clearKeyAction;
    RevozoruvEngine *m_engine = nullptr;
};

} // namespace qiv
