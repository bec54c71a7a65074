#pragma once

#include <QLatin1String>
#include <QWidget>

namespace qiv::test {

// The child of `widget` with the object name; ends the test when it is missing.
template<typename T>
T *part(QWidget &widget, const char *name)
{
    T *child = widget.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

template<typename T>
T *part(QWidget *widget, const char *name)
{
    return part<T>(*widget, name);
}

} // namespace qiv::test
