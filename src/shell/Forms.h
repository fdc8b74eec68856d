#pragma once

#include "shell/Form.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <typeindex>
#include <unordered_map>
#include <utility>

class QMdiArea;
class QMdiSubWindow;

namespace vellum {

// The window registry. Referring to a window through get<T>() loads it on
// first use (running its load handler) and afterwards returns the same
// window until it is unloaded; find<T>() never loads. Windows that exist many
// times (the layout windows) are made with loadNew<T>().
class Forms {
public:
    // The first reference constructs the window with `args` (a window that
    // takes its collaborators in its constructor); later ones ignore them.
    template <class T, class... Args> static T* get(Args&&... args) {
        if (T* existing = find<T>())
            return existing;
        auto* form = new T(std::forward<Args>(args)...);
        singletons()[std::type_index(typeid(T))] = form;
        attach(form);
        form->runLoad();
        return find<T>();
    }

    template <class T> static T* find() {
        auto it = singletons().find(std::type_index(typeid(T)));
        if (it == singletons().end() || !it->second || !it->second->isLoaded())
            return nullptr;
        return static_cast<T*>(it->second.data());
    }

    template <class T> static bool isLoaded() { return find<T>() != nullptr; }

    template <class T> static bool unload() {
        T* form = find<T>();
        return form ? form->Unload() : true;
    }

    template <class T> static T* loadNew() {
        auto* form = new T();
        instances().append(form);
        attach(form);
        form->runLoad();
        return form;
    }

    // The main window's MDI area, where child windows go.
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();
    // The child window that is the main window's active child (even while
    // a dialog has the focus), or the last one activated.
    static Form* activeChild();
    // Runs the activation handlers for a child window once the current
    // handler has returned (deactivating the previous active child).
    static void activateLater(QMdiSubWindow* window);
    // While one lives, activations that the MDI area reports are deferred
    // (a handler is showing a window).
    struct ShowScope {
        ShowScope();
        ~ShowScope();
    };

    // Where the next child window that does not place itself goes: each a
    // little lower and further right than the last, eight steps, again.
    static QPoint nextCascadePlace();

    // Destroys every window without running handlers (tests' clean-up).
    static void destroyAll();

private:
    friend class Form;
    static void attach(Form* form);
    static void forget(Form* form);
    static std::unordered_map<std::type_index, QPointer<Form>>& singletons();
    static QList<QPointer<Form>>& instances();
};

} // namespace vellum
