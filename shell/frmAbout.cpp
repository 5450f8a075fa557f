#include "shell/frmAbout.h"

#include "platform/widgets/Forms.h"
#include "platform/widgets/PlatformServices.h"
#include "platform/widgets/WindowLook.h"
#include "shell/Maker.h"
#include "ui_frmAbout.h"

frmAbout::frmAbout(PlatformServices& platform, QWidget* owner)
    : OwnedDialog(owner), ui(new Ui::frmAbout), platform_(platform) {
    ui->setupUi(this);
    SetControlFont(ui->lblbybrindlock, QStringLiteral("Times New Roman"), 14.25, true, true);
    SetControlFont(ui->lblTM, QStringLiteral("Times New Roman"), 9.75, true, true);
    SetTextColour(ui->lblbybrindlock, DarkRed);
    SetTextColour(ui->lblTM, DarkRed);
    for (QWidget* label : std::initializer_list<QWidget*>{ui->lblbybrindlock, ui->lblTM})
        label->adjustSize();
    SetWindowColours(this, Qt::white);
    // The client area is 5745 × 2205 twips.
    FixWindowSize(this, QSize(383, 147), false);
    Forms::Load(this);

    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui->lblbybrindlock, &LinkLabel::Activated, this, &frmAbout::lblbybrindlock_Click);
    Form_Load();
    ui->cmdOK->setFocus();
}

frmAbout::~frmAbout() {
    delete ui;
}

void frmAbout::Form_Load() {
    //: %1 is the program's version; the label is 134 pixels wide.
    ui->lblVersion->setText(tr("Version %1").arg(QStringLiteral(QV_PROGRAM_VERSION)));
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::lblbybrindlock_Click() {
    platform_.OpenWebPage(parentWidget(), MakerWebPage());
}
