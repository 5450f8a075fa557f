#include "platform/widgets/WordListBox.h"

#include "platform/files/ShortText.h"

#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {
// Items run down four columns side by side, and further columns scroll sideways.
constexpr int VisibleColumns = 4;

// Shows an entry longer than a column can show by its start only, so that drawing and sizing
// an item never lay out the whole of a long entry. The entry itself stays whole.
class ShortTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return QStyledItemDelegate::displayText(WordListBox::DisplayText(value.toString()), locale);
    }
};
} // namespace

WordListBox::WordListBox(QWidget* parent) : QListWidget(parent) {
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new ShortTextDelegate(this));
}

QString WordListBox::DisplayText(const QString& entry) {
    return ShortText(entry, DisplayLength);
}

QString WordListBox::List(int position) const {
    const QListWidgetItem* entry = position >= 0 ? item(position) : nullptr;
    return entry ? entry->text() : QString();
}

bool WordListBox::ComesBefore(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void WordListBox::AddItem(const QString& text) {
    // The first item that sorts after the text: binary search over the sorted items.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (order_(text, List(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    insertItem(low, text);
}

void WordListBox::SetOrder(Order order) {
    order_ = std::move(order);
    QListWidgetItem* selected = ListIndex() < 0 ? nullptr : item(ListIndex());
    QList<QListWidgetItem*> items;
    while (count() > 0)
        items << takeItem(0);
    std::stable_sort(items.begin(), items.end(),
                     [this](const QListWidgetItem* a, const QListWidgetItem* b) {
                         return order_(a->text(), b->text());
                     });
    for (QListWidgetItem* each : items)
        addItem(each);
    if (selected)
        setCurrentItem(selected);
}

void WordListBox::AddItem(const QString& text, int position) {
    insertItem(std::clamp(position, 0, count()), text);
}

void WordListBox::RemoveItem(int position) {
    const bool wasSelected = position == ListIndex();
    delete takeItem(position);
    // No item is selected after the selected one is removed.
    if (wasSelected)
        SetListIndex(-1);
}

void WordListBox::Clear() {
    clear();
}

int WordListBox::ListIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void WordListBox::SetListIndex(int position) {
    if (position < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(position);
    }
}

void WordListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    setGridSize(QSize(viewport()->width() / VisibleColumns, fontMetrics().height() + 2));
}
