#pragma once

#include "display/PrintChoice.h"
#include "display/PuzzleOptions.h"
#include "display/frmWorksheets.h"
#include "documents/DocumentState.h"
#include "engine/PuzzleEngine.h"
#include "platform/widgets/FileDialog.h"
#include "wordlist/EditState.h"
#include "wordlist/ListWordSource.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class PlatformServices;
struct WordListFileRead;
class PrinterSurface;
class QDropEvent;
class RandomSource;
class QToolBar;
class TitleValidator;
class frmPuzzle;
namespace Ui {
class frmMain;
}

// The main window. It owns every form-level variable of the program; the handlers of each
// subsystem live in that subsystem's folder.
class frmMain : public QMainWindow {
    Q_OBJECT

    // The form file's controls, by their design names. Declared before the members below, which
    // the constructor makes from them: EngineWords reads lstWordlist, and Engine reads EngineWords.
    Ui::frmMain* ui;

public:
    frmMain(PlatformServices& platform, RandomSource& random, QWidget* parent = nullptr);
    ~frmMain() override;

    // Controls made in code, by their design names.
    QToolBar* Toolbar1 = nullptr;

    // Form-level state.
    DocumentState Document;
    EditState Edit;
    // The engine reads the word list through this, so it is declared before the engine.
    ListWordSource EngineWords;
    PuzzleEngine Engine;
    // The user's choices for every puzzle, from the settings. TakeOptions alone changes them.
    const PuzzleOptions& Options() const { return options_; }
    FileDialog dlgFileName;
    QPointer<frmPuzzle> PuzzleWindow;

    // shell/
    // Shows the window centred and runs its first activation.
    void Start();
    void Form_Load();
    // Runs each time the program returns to this window from another of its windows.
    void Form_Activate();
    void lblBrindlock_Click();
    void mnuAbout_Click();
    void mnuPuzzleOptions_Click();
    // The options for every puzzle from now on, the one place the engine is handed its part.
    void TakeOptions(const PuzzleOptions& options);

    // wordlist/
    void txtNewWords_KeyPress(int& keyAscii);
    // Types characters into the word box one by one, each through its key filter.
    void TypeIntoWordBox(const QString& characters);
    void cmdEnter_Click();
    // What a word added to the list changes besides the list.
    void WordsAdded();
    // Sorts the list by the order of the language its words are written in, which every word
    // added from now on keeps; a word being edited stays the one edited.
    void SortWordList();
    // Text pasted into the word box: one entry is typed there, more go into the list.
    void txtNewWords_Paste(const QString& text);
    // A list of words pasted into the list, dropped onto the window or imported: its entries
    // go into the list by the list's rules, and the user hears of those left out.
    void AddWordListText(const QString& text);
    // A drag over the window, or over the word box, which takes one entry as a paste does.
    void Form_DragEvent(QDropEvent& drag);
    void txtNewWords_DragEvent(QDropEvent& drag);
    void ClearTextbox();
    void WordCounter();
    void lstWordlist_Click();
    // A key picked the item: as a click, but the focus stays where it is.
    void lstWordlist_KeyPick();
    void cmdEditWord_Click();
    void EditWord();
    void CompleteEdit();
    void LeaveEditMode();
    // Edit Word and Delete Word go when no word is picked any more.
    void HideWordButtons();
    // Another document takes the list's place: no edit of the old one may go on in it.
    void EndEditForNewDocument();
    void cmdDelete_Click();
    void ToolbarDelete();
    // What Delete Word and the toolbar delete share; false when no item was selected.
    bool DeleteSelectedWord();

    // documents/
    void ResetAll();
    bool SaveFile(const QString& fileName);
    // Loads a puzzle file, or makes a new puzzle of a text list of words.
    void LoadFile(const QString& fileName);
    // The new puzzle a text list of words makes, as LoadFile found it.
    void LoadWordList(const QString& fileName, const WordListFileRead& list);
    void CheckForSave();
    void mnuNewPuzzle_Click();
    void mnuOpen_Click();
    // Opens the file as Open does once its dialog has named it.
    void OpenFile(const QString& fileName);
    // Opens a file named on the command line; a file that does not exist is reported.
    void OpenFromCommandLine(const QString& fileName);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuImportWords_Click();
    // Adds the words of a text file to the list, as a paste of its text would.
    void ImportWords(const QString& fileName);
    void mnuExportWords_Click();
    // Any change of the document: something to save, and Save available once it has a file.
    void DocumentChanged();
    void mnuExit_Click();
    void Terminate();
    void Toolbar1_ButtonClick(int index);
    void txtTitle_Change();
    // An edit of the title by the user, not by the program.
    void txtTitle_UserChange();
    void txtTitle_Click();
    // A key or an input method about to edit the title.
    void txtTitle_KeyPress();
    void txtTitle_LostFocus();
    void Form_QueryUnload(bool& cancel);
    void Form_Unload();
    // The title box's typing rules, with the program's way past them.
    TitleValidator* TitleRule = nullptr;

    // display/
    void cmdCreatePuzzle_Click();
    void DrawToPictureBox();
    void Print_Puzzle();
    PrintChoice LastPrint;
    // Print Worksheets: the dialog, then the worksheets it asks for.
    void PrintWorksheets_Puzzle();
    // Different puzzles of the list, numbered and coded as the command line's copies, their keys
    // after them when asked, to a printer or a PDF file; the shown puzzle stays as it is.
    void PrintWorksheets(const WorksheetChoice& choice);
    // What the last Print Worksheets asked for, which the next offers again.
    WorksheetChoice LastWorksheets;
    // The printed page as a picture (PNG or SVG), to a file the user names.
    void SaveImage_Puzzle();
    // The puzzle on the clipboard, as a picture of the window and as text.
    void Copy_Puzzle();
    // The puzzle window has gone back: this window takes over again.
    void PuzzleWindowGone();
    // Without the puzzle's fonts its letters are empty boxes: the user hears of it once.
    void TellOfMissingFonts(QWidget* owner);
    bool FontsLookedFor = false;

    PlatformServices& Platform;
    // Where every puzzle's draws come from, the shown one's and the worksheets'.
    RandomSource& Random;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PuzzleOptions options_;

    void BuildToolbar();
    // A screen too small for the window shows its client area in a scroll area that fits.
    void FitOnScreen();
    // Each subsystem wires the events of the controls it handles.
    void ConnectShell();
    void ConnectWordList();
    void ConnectDocuments();
    void ConnectPuzzle();

    // The words of the list, in its order.
    QStringList ListedWords() const;
    // The puzzle's printed page, with the answers when the window shows them; `copies` times, for
    // a device that cannot repeat a page itself.
    bool DrawPrintedPage(PrinterSurface& page, int copies = 1) const;
    // Draws a print's pages and ends the document, `copies` times over for a device that cannot
    // repeat them itself; false when the printer failed.
    using PrintedPages = std::function<bool(PrinterSurface& page, int copies)>;
    // Prints the pages as Print does: the printer dialog, then the print system's job, whose
    // answer is heard, or the file the dialog names; a PDF file when the print system is silent.
    void PrintPages(const QString& title, const PrintedPages& printed);
    // Prints the pages to a PDF file the user names, on the paper printed on last.
    void PrintPagesToFile(const QString& title, const PrintedPages& printed);
    // Whether text pasted or dropped is small enough for a list of words, as a file imported
    // must be; the user is told when it is not, and nothing is added.
    bool TakesBroughtText(const QString& text);
    // A word being edited takes the first entry of a list, typed in.
    void PasteIntoEditedWord(const QString& text);
    // Types pasted text into the word box through the key filter.
    void PasteCharacters(QString text);
};
