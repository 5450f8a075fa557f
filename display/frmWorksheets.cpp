#include "display/frmWorksheets.h"

#include "platform/widgets/Forms.h"
#include "platform/widgets/WindowLook.h"
#include "ui_frmWorksheets.h"

frmWorksheets::frmWorksheets(const WorksheetChoice& choice, QWidget* owner)
    : OwnedDialog(owner), ui(new Ui::frmWorksheets) {
    ui->setupUi(this);
    ui->spnCount->setMaximum(MostPuzzles);
    ui->spnCount->setValue(choice.Count);
    ui->chkKeys->setChecked(choice.Keys);
    (choice.ToFile ? ui->optPdfFile : ui->optPrinter)->setChecked(true);
    // It opens over its owner, on the owner's screen.
    if (owner)
        setScreen(owner->screen());
    ensurePolished();
    // Of the size its layout asks for, fixed, as every window of the program is.
    FixWindowSize(this, sizeHint(), false);
    Forms::Load(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmWorksheets::~frmWorksheets() {
    delete ui;
}

WorksheetChoice frmWorksheets::Chosen() const {
    return {ui->spnCount->value(), ui->chkKeys->isChecked(), ui->optPdfFile->isChecked()};
}
