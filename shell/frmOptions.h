#pragma once

#include "display/PuzzleOptions.h"

#include "platform/widgets/OwnedDialog.h"

namespace Ui {
class frmOptions;
}

// The Puzzle Options dialog: the ways the words run, the letters and the printed page, for
// every puzzle from now on. It shows the options it is given; the caller takes what it shows
// once the user says OK.
class frmOptions : public OwnedDialog {
    Q_OBJECT

public:
    frmOptions(const PuzzleOptions& options, QWidget* owner);
    ~frmOptions() override;

    // The options the controls show.
    PuzzleOptions Chosen() const;
    // Sets the controls to the defaults; they are taken on OK, as any other choice.
    void cmdRestoreDefaults_Click();

private:
    void LayOutInColumns();
    void ShowOptions(const PuzzleOptions& options);
    // Offers the accents' choice where the chosen language has a rule for leaving them out,
    // and says why not where it has none.
    void cboLetters_Change();
    static QString AccentsNote(Language language);
    Language ChosenLetters() const;

    Ui::frmOptions* ui;
};
