#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

namespace qiv {

// What Delete means: the lists that can delete register a handler under a
// scope and set the current scope when one of their items is clicked.
// Scopes: 1 library rows, 2 running-order rows, 3 media tray.
class DeleteKeyRouter
{
public:
    using Handler = std::function<void()>;

    static DeleteKeyRouter &shared();

    void setHandler(int scope, QObject *owner, Handler handler);
    bool hasHandler(int scope) const;
    // Runs the current scope's handler; false when it has none.
    bool trigger();

    int currentScope = 0;

private:
    struct Entry
    {
        QPointer<QObject> owner;
        Handler handler;
    };
    QHash<int, Entry> m_handlers;
};

} // namespace qiv
