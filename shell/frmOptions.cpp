#include "shell/frmOptions.h"

#include "commandline/OptionWords.h"
#include "engine/Accents.h"

#include "platform/widgets/Forms.h"
#include "platform/widgets/WindowLook.h"
#include "shell/OptionSettings.h"
#include "ui_frmOptions.h"

#include <QBoxLayout>

#include <array>
#include <utility>

namespace {
// The check boxes of the printed page, with the option each shows.
const auto CheckBoxes =
    std::to_array<std::pair<QCheckBox * Ui::frmOptions::*, bool PuzzleOptions::*>>({
        {&Ui::frmOptions::chkLargePrint, &PuzzleOptions::LargePrint},
        {&Ui::frmOptions::chkNameLine, &PuzzleOptions::NameLine},
        {&Ui::frmOptions::chkInstructionsLine, &PuzzleOptions::InstructionsLine},
    });
} // namespace

frmOptions::frmOptions(const PuzzleOptions& options, QWidget* owner)
    : OwnedDialog(owner), ui(new Ui::frmOptions) {
    ui->setupUi(this);
    // One below the least side is the special value, "Automatic", which sizes the grid as the
    // words need.
    ui->spnGridSize->setRange(SmallestGridSide - 1, LargestGridSide);
    // Each language by its own name, as its speakers look for it.
    for (const Alphabet& alphabet : Alphabets())
        ui->cboLetters->addItem(QStringView(alphabet.Name).toString());
    // The note is as wide as its widest text when the dialog takes its size.
    QString widest;
    for (const Alphabet& alphabet : Alphabets())
        if (const QString note = AccentsNote(alphabet.Id);
            fontMetrics().horizontalAdvance(note) > fontMetrics().horizontalAdvance(widest))
            widest = note;
    ui->lblAccentsNote->setText(widest);
    connect(ui->cboLetters, &QComboBox::currentIndexChanged, this, &frmOptions::cboLetters_Change);
    // It opens over its owner, on the owner's screen.
    if (owner)
        setScreen(owner->screen());
    ensurePolished();
    // A screen too low for the groups one under another, as under a large scaling, has them
    // side by side; OK and Cancel stay under them, where the user looks for them.
    if (SizeOnScreen(this, sizeHint()).height() < sizeHint().height())
        LayOutInColumns();
    // Of the size its layout asks for, fixed, as every window of the program is.
    FixWindowSize(this, sizeHint(), false);
    Forms::Load(this);

    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cmdRestoreDefaults, &QPushButton::clicked, this,
            &frmOptions::cmdRestoreDefaults_Click);
    ShowOptions(options);
}

frmOptions::~frmOptions() {
    delete ui;
}

void frmOptions::LayOutInColumns() {
    // The directions and the grid on the left, the letters and the page on the right: read down the
    // columns or across, the groups come in the order the keyboard takes them, which stays the
    // form's.
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    for (QWidget* group : {ui->fraDirections, ui->fraGrid, ui->fraLetters, ui->fraPrintedPage}) {
        ui->layOptions->removeWidget(group);
        (group == ui->fraDirections || group == ui->fraGrid ? first : second)->addWidget(group);
    }
    first->addStretch();
    second->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(first);
    columns->addLayout(second);
    ui->layOptions->insertLayout(0, columns);
}

void frmOptions::ShowOptions(const PuzzleOptions& options) {
    switch (options.Directions) {
    case DirectionChoice::All:
        ui->optAllDirections->setChecked(true);
        break;
    case DirectionChoice::Forward:
        ui->optNoBackwards->setChecked(true);
        break;
    case DirectionChoice::AcrossDown:
        ui->optAcrossDown->setChecked(true);
        break;
    }
    (options.SmallLetters ? ui->optSmallLetters : ui->optCapitals)->setChecked(true);
    for (const auto& [box, option] : CheckBoxes)
        (ui->*box)->setChecked(options.*option);
    ui->cboLetters->setCurrentIndex(static_cast<int>(options.Letters));
    ui->cboAccents->setCurrentIndex(options.LeaveOutAccents ? 1 : 0);
    // The lists stand in the order of the choices.
    ui->cboWordsToFind->setCurrentIndex(static_cast<int>(options.WordsToFind));
    ui->cboAnswerKey->setCurrentIndex(static_cast<int>(options.Key));
    ui->spnGridSize->setValue(options.GridSide == 0 ? ui->spnGridSize->minimum()
                                                    : options.GridSide);
    ui->txtNeverSpell->setText(NeverSpellLine(options.NeverSpell));
    cboLetters_Change();
}

Language frmOptions::ChosenLetters() const {
    // The list stands in the order of the alphabets, whose places are their languages'.
    return Alphabets()[static_cast<std::size_t>(ui->cboLetters->currentIndex())].Id;
}

QString frmOptions::AccentsNote(Language language) {
    const Alphabet& alphabet = AlphabetOf(language);
    if (WritesWithoutAccents(language))
        return tr("Left out, the list keeps them.");
    QStringList letters;
    for (const char16_t letter : alphabet.Letters)
        letters << QString(QChar(letter));
    //: %1 is a language by its own name (Svenska), %2 its letters beyond A to Z (å ä ö).
    return tr("%1: %2 are letters of their own.")
        .arg(QStringView(alphabet.Name).toString(), letters.join(QLatin1Char(' ')));
}

void frmOptions::cboLetters_Change() {
    const Language letters = ChosenLetters();
    const bool offered = WritesWithoutAccents(letters);
    ui->lblAccents->setEnabled(offered);
    ui->cboAccents->setEnabled(offered);
    ui->lblAccentsNote->setText(AccentsNote(letters));
}

PuzzleOptions frmOptions::Chosen() const {
    PuzzleOptions options;
    if (ui->optNoBackwards->isChecked())
        options.Directions = DirectionChoice::Forward;
    else if (ui->optAcrossDown->isChecked())
        options.Directions = DirectionChoice::AcrossDown;
    options.SmallLetters = ui->optSmallLetters->isChecked();
    for (const auto& [box, option] : CheckBoxes)
        options.*option = (ui->*box)->isChecked();
    options.Letters = ChosenLetters();
    options.LeaveOutAccents = ui->cboAccents->currentIndex() == 1;
    options.WordsToFind = static_cast<WordsShown>(ui->cboWordsToFind->currentIndex());
    options.Key = static_cast<KeyShown>(ui->cboAnswerKey->currentIndex());
    options.GridSide =
        ui->spnGridSize->value() == ui->spnGridSize->minimum() ? 0 : ui->spnGridSize->value();
    options.NeverSpell = NeverSpellWords(ui->txtNeverSpell->text());
    return options;
}

void frmOptions::cmdRestoreDefaults_Click() {
    ShowOptions(DefaultOptions());
}
