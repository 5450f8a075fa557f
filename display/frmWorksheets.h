#pragma once

#include "platform/widgets/OwnedDialog.h"

namespace Ui {
class frmWorksheets;
}

// What the user asks of Print Worksheets: how many different puzzles of the list, whether their
// answer keys follow them, and where they go.
struct WorksheetChoice {
    int Count = 1;
    bool Keys = false;
    bool ToFile = false;

    friend bool operator==(const WorksheetChoice&, const WorksheetChoice&) = default;
};

// The Print Worksheets dialog. It shows the choice it is given; the caller takes what it shows
// once the user says OK.
class frmWorksheets : public OwnedDialog {
    Q_OBJECT

public:
    static constexpr int MostPuzzles = 100;

    frmWorksheets(const WorksheetChoice& choice, QWidget* owner);
    ~frmWorksheets() override;

    WorksheetChoice Chosen() const;

private:
    Ui::frmWorksheets* ui;
};
