// The reference the user-interface timings are measured against: a bare Qt program with the main
// window's controls at their places and fonts, and a Create Puzzle button that opens an 860 x 553
// window with the puzzle window's controls and a grid of letters drawn straight onto it. None of
// the program's own code: what Qt takes to show such windows, and nothing more.
//
//   bench_bare_window SIDE    the grid has SIDE x SIDE letters

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolBar>

#include <malloc.h>

#include <initializer_list>
#include <map>

namespace {
const QColor LightYellow(255, 255, 192);

QFont Font(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// One palette for each colour, every role set so that Qt keeps it and its key as they are: the
// style keeps its pictures of pressed and hovered buttons under the palette's key, and a palette
// made anew for each window would add a set of them with every window.
const QPalette& Coloured(const QColor& colour) {
    static std::map<QRgb, QPalette> made;
    auto [kept, added] = made.try_emplace(colour.rgba(), QApplication::palette());
    if (added) {
        QPalette& palette = kept->second;
        palette.setColor(QPalette::Window, colour);
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
                const auto colourRole = static_cast<QPalette::ColorRole>(role);
                palette.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
            }
    }
    return kept->second;
}

void Paint(QWidget* widget, const QColor& colour) {
    widget->setPalette(Coloured(colour));
    widget->setAutoFillBackground(true);
}

QToolBar* Toolbar(QWidget* parent, int width, std::initializer_list<const char*> images) {
    auto* toolbar = new QToolBar(parent);
    toolbar->setGeometry(0, 0, width, 24);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    for (const char* image : images)
        toolbar->widgetForAction(toolbar->addAction(QIcon(QString::fromLatin1(image)), QString()))
            ->setPalette(parent->palette());
    return toolbar;
}

template <typename Control>
Control* Place(QWidget* parent, const QRect& place, const QString& text = QString()) {
    auto* control = new Control(text, parent);
    control->setGeometry(place);
    return control;
}

// Letters drawn one by one in the grid's cells, as the puzzle's picture draws them.
class Grid : public QWidget {
public:
    Grid(int side, QWidget* parent) : QWidget(parent), side_(side) {
        setFont(Font(QStringLiteral("Courier New"), 8.25, false, false));
        Paint(this, LightYellow);
        for (int cell = 0; cell < side * side; ++cell)
            letters_.append(QChar(u'A' + QRandomGenerator::global()->bounded(26)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double step = 0.8 * width() / side_;
        for (int row = 1; row <= side_; ++row)
            for (int column = 1; column <= side_; ++column)
                painter.drawText(QPointF(column * step, row * step + fontMetrics().ascent()),
                                 letters_.at((row - 1) * side_ + column - 1));
    }

private:
    int side_;
    QString letters_;
};

class GridWindow : public QWidget {
public:
    GridWindow(int side, const QStringList& words, QWidget* owner)
        : QWidget(nullptr, Qt::Window), owner_(owner) {
        setFont(Font(QStringLiteral("Sans Serif"), 8, false, false));
        Paint(this, LightYellow);
        setFixedSize(860, 553);
        setAttribute(Qt::WA_DeleteOnClose);
        QToolBar* toolbar = Toolbar(this, 860, {":/icons/print.svg", ":/icons/back.svg"});
        connect(toolbar->actions().at(1), &QAction::triggered, this, &QWidget::close);
        auto* title = Place<QLabel>(this, {8, 48, 289, 25}, QStringLiteral("New Puzzle"));
        title->setFont(Font(QStringLiteral("Times New Roman"), 15.75, true, true));
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (new Grid(side, this))->setGeometry(320, 16, 521, 521);
        for (int i = 0; i < 40; ++i) {
            auto* label = Place<QLabel>(this, {i < 20 ? 8 : 168, 104 + 16 * (i % 20), 0, 0},
                                        i < words.size() ? words.at(i) : QString());
            label->setFont(Font(QStringLiteral("Courier New"), 8.25, false, false));
            label->adjustSize();
        }
        toolbar->raise();
    }

protected:
    void closeEvent(QCloseEvent*) override { owner_->show(); }

private:
    QWidget* owner_;
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(int side) {
        setWindowTitle(QStringLiteral("Bare window"));
        setFont(Font(QStringLiteral("Sans Serif"), 8, false, false));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        for (const char* item : {"&Open", "Sa&ve", "Sav&e As", "&New Puzzle", "&Quit"})
            file->addAction(QString::fromLatin1(item));
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

        auto* area = new QWidget(this);
        area->setFixedSize(686, 428);
        Paint(area, LightYellow);
        setCentralWidget(area);
        Toolbar(area, 686,
                {":/icons/new.svg", ":/icons/open.svg", ":/icons/save.svg", ":/icons/delete.svg"});
        const QFont heading = Font(QStringLiteral("Times New Roman"), 14.25, true, true);
        Place<QLabel>(area, {8, 32, 665, 41}, QStringLiteral("New Puzzle"))
            ->setFont(Font(QStringLiteral("Times New Roman"), 26.25, true, true));
        Place<QLabel>(area, {208, 80, 23, 13}, QStringLiteral("Title:"));
        Place<QLineEdit>(area, {248, 80, 223, 19}, QStringLiteral("New Puzzle"));
        Place<QLabel>(area, {136, 104, 29, 13}, QStringLiteral("Word:"));
        auto* word = Place<QLineEdit>(area, {176, 104, 167, 19});
        auto* enter = Place<QPushButton>(area, {344, 104, 95, 27}, QStringLiteral("Enter"));
        auto* create =
            Place<QPushButton>(area, {440, 104, 95, 27}, QStringLiteral("Create Puzzle"));
        Place<QPushButton>(area, {24, 136, 81, 25}, QStringLiteral("Edit Word"));
        Place<QPushButton>(area, {112, 136, 81, 25}, QStringLiteral("Delete Word"));
        Place<QLabel>(area, {286, 144, 109, 22}, QStringLiteral("My Word List"))->setFont(heading);
        auto* list = new QListWidget(area);
        list->setGeometry(24, 166, 633, 199);
        Place<QLabel>(area, {280, 368, 105, 22}, QStringLiteral("Word Count:"))->setFont(heading);
        Place<QLabel>(area, {400, 368, 10, 22}, QStringLiteral("0"))->setFont(heading);
        Place<QLabel>(area, {8, 400, 67, 16}, QStringLiteral("Brindlock"))
            ->setFont(Font(QStringLiteral("Times New Roman"), 9.75, true, true));
        Place<QLabel>(area, {72, 392, 14, 14}, QStringLiteral("TM"))
            ->setFont(Font(QStringLiteral("Courier New"), 8.25, true, true));
        setFixedSize(sizeHint());

        auto add = [word, list] {
            list->addItem(word->text());
            word->clear();
        };
        connect(word, &QLineEdit::returnPressed, this, add);
        connect(enter, &QPushButton::clicked, this, add);
        connect(create, &QPushButton::clicked, this, [this, side, list] {
            QStringList words;
            for (int i = 0; i < list->count(); ++i)
                words.append(list->item(i)->text());
            hide();
            (new GridWindow(side, words, this))->show();
        });
    }
};
} // namespace

int main(int argc, char* argv[]) {
    // Blocks above the C library's first threshold get mappings of their own, which go back to
    // the system when freed: the threshold, left to rise, keeps freed window buffers on the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication app(argc, argv);
    MainWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 12);
    window.show();
    return QApplication::exec();
}
