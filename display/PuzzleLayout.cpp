#include "display/PuzzleAccessible.h"
#include "display/PuzzleScale.h"
#include "display/frmPuzzle.h"
#include "platform/widgets/PictureBox.h"
#include "ui_frmPuzzle.h"

#include <QLabel>
#include <QToolBar>

#include <algorithm>

namespace {
// Design twips are 15 to the pixel.
constexpr int WordColumnLeft[] = {8, 168};
constexpr int WordTop = 104;
constexpr int WordRowHeight = 16;
constexpr int WordsPerColumn = frmPuzzle::WordLabelCount / 2;

// A label's font at the window's scale, keeping its other looks (a found word's stroke).
void ScaleFont(QWidget* control, double designPoints, double scale) {
    QFont font = control->font();
    font.setPointSizeF(designPoints * scale);
    control->setFont(font);
}

// The size a label's text asks for in its font at a size of its own.
QSize TextSize(const QLabel& label, double points, const QString& text) {
    QFont font = label.font();
    font.setPointSizeF(points);
    const int frame = 2 * label.frameWidth();
    return QFontMetrics(font).size(Qt::TextSingleLine, text) + QSize(frame, frame);
}
} // namespace

QPoint frmPuzzle::WordPlace(int index) {
    return {WordColumnLeft[index / WordsPerColumn],
            WordTop + WordRowHeight * (index % WordsPerColumn)};
}

void frmPuzzle::LayOut() {
    PuzzleToolbar->resize(width(), PuzzleToolbar->height());
    if (isFullScreen())
        LayOutForScreen();
    else
        LayOutDesign();
}

void frmPuzzle::LayOutDesign() {
    const PuzzleScale scale(size());
    ui->lblBigTitle->setGeometry(scale.Place(titleDesign_));
    ScaleFont(ui->lblBigTitle, TitlePoints, scale.Scale());
    // The grid keeps its twips: its letters, marks and cells scale with the box.
    ui->pctPuzzle->setGeometry(scale.Place(gridDesign_));
    ui->pctPuzzle->SetScale(scale.Scale());
    const QPoint words = scale.Place(WordPlace(0));
    fraWords->setGeometry(QRect(words, rect().bottomRight()));
    // With hints, the second column stands beyond the first's widest caption where that is
    // wider than the design's words; listed words keep the design's places.
    int shift = 0;
    for (int i = 0; i < WordLabelCount; ++i) {
        QLabel* label = lblWords[static_cast<std::size_t>(i)];
        ScaleFont(label, WordPoints, scale.Scale());
        label->adjustSize();
        const QPoint place = scale.Place(WordPlace(i)) - words;
        if (i < WordsPerColumn && wordsShown_ == WordsShown::Hints)
            shift = std::max(shift, place.x() + label->width() + scale.Place(WordPlace(0)).x() -
                                        (scale.Place(WordPlace(WordsPerColumn)) - words).x());
        label->move(place + QPoint(i < WordsPerColumn ? 0 : shift, 0));
    }
}

void frmPuzzle::LayOutForScreen() {
    FullScreenLayout::Texts texts;
    texts.Title = [this](double scale) {
        return TextSize(*ui->lblBigTitle, TitlePoints * scale, ui->lblBigTitle->text());
    };
    int shown = 0;
    while (shown < WordLabelCount && !lblWords[static_cast<std::size_t>(shown)]->text().isEmpty())
        ++shown;
    texts.WidestWord = [this, shown](double scale) {
        int widest = 0;
        for (int i = 0; i < shown; ++i) {
            const QLabel& label = *lblWords[static_cast<std::size_t>(i)];
            widest = std::max(widest, TextSize(label, WordPoints * scale, label.text()).width());
        }
        return widest;
    };
    texts.Words = shown;
    texts.RowHeight = WordRowHeight;
    const FullScreenLayout layout(size(), gridCells_, texts);
    ui->lblBigTitle->setGeometry(layout.Title());
    ScaleFont(ui->lblBigTitle, TitlePoints, layout.TitleScale());
    ui->pctPuzzle->setGeometry(layout.Grid());
    ui->pctPuzzle->SetScale(layout.GridScale());
    fraWords->setGeometry(QRect(layout.Words(), rect().bottomRight()));
    for (int i = 0; i < WordLabelCount; ++i) {
        QLabel* label = lblWords[static_cast<std::size_t>(i)];
        ScaleFont(label, WordPoints, layout.WordScale());
        label->move(layout.WordPlace(i));
        label->adjustSize();
    }
}
