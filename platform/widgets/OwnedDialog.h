#pragma once

#include <QDialog>

// A modal box of the program's over the window that opens it, its parent: placed on it before it is
// first shown, while the window manager still takes the place as that of its frame.
class OwnedDialog : public QDialog {
public:
    explicit OwnedDialog(QWidget* owner);

    void setVisible(bool visible) override;
};
