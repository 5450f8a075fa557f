#include "platform/widgets/OwnedDialog.h"

#include "platform/widgets/WindowLook.h"

OwnedDialog::OwnedDialog(QWidget* owner) : QDialog(owner) {
    setModal(true);
}

void OwnedDialog::setVisible(bool visible) {
    if (visible && !isVisible())
        CentreWindow(this, parentWidget());
    QDialog::setVisible(visible);
}
