#pragma once

#include <QDialog>

class PlatformServices;
namespace Ui {
class frmAbout;
}

// The About box: the maker, the version, what the program does.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(PlatformServices& platform, QWidget* owner);
    ~frmAbout() override;

    Ui::frmAbout* ui;

    void Form_Load();
    void cmdOK_Click();
    void lblbybrindlock_Click();

    // The box is placed before it is first shown, while the window manager still takes the
    // place as that of its frame.
    void setVisible(bool visible) override;

private:
    PlatformServices& platform_;
    QWidget* owner_;
};
