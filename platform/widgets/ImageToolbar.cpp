#include "platform/widgets/ImageToolbar.h"

#include "platform/widgets/WindowLook.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <string>

namespace {
// The images are read once a run: a window opened again, as the puzzle window is for every
// puzzle, shows the same icons without parsing and drawing them anew.
QIcon ToolbarImage(const char* file) {
    static std::map<std::string, QIcon> read;
    if (read.empty())
        // They go with the application, while their image plugin is still loaded.
        qAddPostRoutine([] { read.clear(); });
    auto [kept, added] = read.try_emplace(file);
    if (added)
        kept->second = QIcon(QString::fromLatin1(file));
    return kept->second;
}
} // namespace

QToolBar* BuildImageToolbar(QWidget* parent, const QString& name, int width,
                            std::span<const ToolbarButtonSpec> buttons,
                            const std::function<void(int)>& clicked) {
    auto* toolbar = new QToolBar(parent);
    toolbar->setObjectName(name);
    toolbar->setGeometry(0, 0, width, 24);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    int index = 1;
    for (const ToolbarButtonSpec& button : buttons) {
        QAction* action = toolbar->addAction(ToolbarImage(button.Image), QString());
        action->setObjectName(QString::fromLatin1(button.Key));
        action->setToolTip(QCoreApplication::translate("ImageToolbar", button.ToolTip));
        // The button shows no text, so the action keeps none; its name is for screen readers.
        QWidget* control = toolbar->widgetForAction(action);
        control->setAccessibleName(QCoreApplication::translate("ImageToolbar", button.Name));
        ShareWindowPalette(control);
        QObject::connect(action, &QAction::triggered, toolbar,
                         [clicked, index] { clicked(index); });
        ++index;
    }
    return toolbar;
}

QAction* ToolbarButton(const QToolBar& toolbar, const char* key) {
    const QList<QAction*> buttons = toolbar.actions();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [key](const QAction* button) {
        return button->objectName() == QLatin1String(key);
    });
    return found == buttons.end() ? nullptr : *found;
}
