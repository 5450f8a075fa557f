#include "wordlist/ListPicks.h"

#include "platform/widgets/EventHook.h"
#include "platform/widgets/WordListBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <memory>

namespace {
struct PickWatch {
    WordListBox* List;
    std::function<void()> Click;
    std::function<void()> Key;
    int SelectedAtPress = -1;
    bool Delivering = false;
};

// The mouse picks when its button comes up: a click on an item, even the selected one, or a
// drag that moved the selection.
bool WatchMouse(PickWatch& watch, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const int selected = watch.List->ListIndex();
    if (event->type() == QEvent::MouseButtonPress) {
        watch.SelectedAtPress = selected;
        return false;
    }
    const bool onItem = watch.List->indexAt(mouse->position().toPoint()).isValid();
    if (selected >= 0 && (onItem || selected != watch.SelectedAtPress))
        watch.Click();
    return false;
}

// A key moves the selection while the list handles it, so the key is handed on first and its
// outcome judged after.
bool WatchKeys(PickWatch& watch, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watch.Delivering)
        return false;
    const int before = watch.List->ListIndex();
    watch.Delivering = true;
    QCoreApplication::sendEvent(watch.List, event);
    watch.Delivering = false;
    const int after = watch.List->ListIndex();
    if (after >= 0 && after != before)
        watch.Key();
    // Delivered once already: the key must not travel on to the list's parents again.
    event->accept();
    return true;
}
} // namespace

void WatchListPicks(WordListBox* list, std::function<void()> click, std::function<void()> key) {
    auto watch = std::make_shared<PickWatch>(PickWatch{list, std::move(click), std::move(key)});
    EventHook::Install(list->viewport(),
                       [watch](QEvent* event) { return WatchMouse(*watch, event); });
    EventHook::Install(list, [watch](QEvent* event) { return WatchKeys(*watch, event); });
}
