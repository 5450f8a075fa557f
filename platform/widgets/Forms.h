#pragma once

#include <QList>

class QWidget;

// The program's loaded windows, in the order they were loaded. A window leaves the list
// when it is destroyed.
namespace Forms {
void Load(QWidget* window);
QList<QWidget*> Loaded();
} // namespace Forms
