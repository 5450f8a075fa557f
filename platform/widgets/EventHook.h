#pragma once

#include <QMouseEvent>
#include <QObject>

#include <functional>

// Runs a handler for the events a widget receives; the handler returns true to swallow one.
// Lets each subsystem hook the events of the controls it handles without one shared filter.
class EventHook final : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    static void Install(QObject* target, Handler handler) {
        target->installEventFilter(new EventHook(target, std::move(handler)));
    }

    // A click, as a control's click event counts it: the left button let go.
    static bool IsClick(const QEvent* event) {
        return event->type() == QEvent::MouseButtonRelease &&
               static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    EventHook(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}

    Handler handler_;
};
