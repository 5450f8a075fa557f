#pragma once

#include "platform/widgets/OwnedDialog.h"

class PlatformServices;
namespace Ui {
class frmAbout;
}

// The About box: the maker, the version, what the program does.
class frmAbout : public OwnedDialog {
    Q_OBJECT

public:
    frmAbout(PlatformServices& platform, QWidget* owner);
    ~frmAbout() override;

    Ui::frmAbout* ui;

    void Form_Load();
    void cmdOK_Click();
    void lblbybrindlock_Click();

private:
    PlatformServices& platform_;
};
