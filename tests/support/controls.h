#pragma once
// A window's controls as its tests reach them: by the objectName each control carries, which is its
// member name in the window ("okButton"; array elements "textLabels_1"). The window keeps its
// controls private; a control that is not there fails the test with its name.

#include <QList>
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace testing_support {

template <class T>
T* control(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found) throw std::logic_error("no control named " + name.toStdString() + " of that kind in the window");
    return found;
}

// Element `index` of a control array.
template <class T>
T* control(const QObject& window, const QString& name, int index)
{
    return control<T>(window, name + QStringLiteral("_%1").arg(index));
}

// Every element of a control array in index order ("<name>_0", "<name>_1", ... up to the first
// that is not there).
template <class T>
QList<T*> controlArray(const QObject& window, const QString& name)
{
    QList<T*> found;
    while (T* element = window.findChild<T*>(name + QStringLiteral("_%1").arg(found.size()))) found.append(element);
    if (found.isEmpty()) throw std::logic_error("no control array named " + name.toStdString() + " in the window");
    return found;
}

}  // namespace testing_support

// One function per control a window's tests drive, in that window's <window>_controls.h:
// name(window) for a control, name(window, i) and name(window) (all of them) for an array.
#define QUILLORY_CONTROL(Window, Type, name) \
    inline Type* name(const Window& w) { return ::testing_support::control<Type>(w, QStringLiteral(#name)); }
#define QUILLORY_CONTROLS(Window, Type, name)                                   \
    inline Type* name(const Window& w, int i)                                   \
    {                                                                           \
        return ::testing_support::control<Type>(w, QStringLiteral(#name), i);   \
    }                                                                           \
    inline QList<Type*> name(const Window& w)                                   \
    {                                                                           \
        return ::testing_support::controlArray<Type>(w, QStringLiteral(#name)); \
    }
