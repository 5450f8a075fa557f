#include "platform/ImageToolbar.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

#include <algorithm>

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
        QAction* action = toolbar->addAction(QIcon(QString::fromLatin1(button.Image)), QString());
        action->setObjectName(QString::fromLatin1(button.Key));
        action->setToolTip(QCoreApplication::translate("ImageToolbar", button.ToolTip));
        // The button shows no text, so the action keeps none; its name is for screen readers.
        toolbar->widgetForAction(action)->setAccessibleName(
            QCoreApplication::translate("ImageToolbar", button.Name));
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
