#include "display/PuzzleAccessible.h"

#include "display/PuzzleDrawing.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

namespace {
// The list of the words shown; labels left empty are not items.
class WordColumnsAccessible final : public QAccessibleWidget {
public:
    explicit WordColumnsAccessible(WordColumns* columns)
        : QAccessibleWidget(columns, QAccessible::List,
                            //: What a screen reader calls the puzzle window's list of words.
                            QCoreApplication::translate("PuzzleAccessible", "Words")) {}

    int childCount() const override { return static_cast<int>(Items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QLabel*> items = Items();
        if (index < 0 || index >= items.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(items[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Items().indexOf(qobject_cast<QLabel*>(child->object())));
    }

private:
    QList<QLabel*> Items() const {
        QList<QLabel*> items;
        for (QLabel* label : widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!label->text().isEmpty())
                items << label;
        return items;
    }
};

class WordItemAccessible final : public QAccessibleWidget {
public:
    explicit WordItemAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::ListItem) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};
} // namespace

// A top-level widget reads as a plain pane; the puzzle window is a frame, named by its caption.
QAccessibleInterface* PuzzleWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("frmPuzzle"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* columns = dynamic_cast<WordColumns*>(object))
        return new WordColumnsAccessible(columns);
    if (className == QLatin1String("QLabel") && dynamic_cast<WordColumns*>(object->parent()))
        return new WordItemAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

QString GridName(PuzzleGrid grid, std::optional<GridCell> cursor) {
    // While the keys move over the grid, a screen reader hears the cell they are on.
    if (cursor)
        //: What a screen reader says of the grid: %1 is its side, %2 and %3 the row and column
        //: of the cell the keys are on, %4 its letter.
        return QCoreApplication::translate("PuzzleAccessible",
                                           "Letter grid, %1 by %1, row %2, column %3: %4")
            .arg(grid.Side)
            .arg(cursor->Row)
            .arg(cursor->Column)
            .arg(CellText(grid.Cells[cursor->Row][cursor->Column]));
    //: What a screen reader says of the grid: %1 is its side.
    return QCoreApplication::translate("PuzzleAccessible", "Letter grid, %1 by %1").arg(grid.Side);
}

// One line a row, the letters spaced so that a screen reader spells them.
QString GridRows(PuzzleGrid grid) {
    QStringList rows;
    for (int row = 1; row <= grid.Side; ++row) {
        QStringList letters;
        for (int column = 1; column <= grid.Side; ++column)
            letters << CellText(grid.Cells[row][column]);
        rows << letters.join(u' ');
    }
    return rows.join(u'\n');
}
