#pragma once

#include <QListWidget>

#include <functional>

// The word list box with the list's own rules: positions from 0, an empty string at or beyond
// the count, a sorted add (by the list's order: letter case ignored, a space before any letter,
// unless the list is given the order of a language) and an insert at a position that is not
// re-sorted.
class WordListBox : public QListWidget {
    Q_OBJECT

public:
    explicit WordListBox(QWidget* parent = nullptr);

    int ListCount() const { return count(); }
    QString List(int position) const;
    // Adds at the item's ascending place; an item equal but for case goes after its equals.
    void AddItem(const QString& text);
    // Inserts at a position, which stays as given.
    void AddItem(const QString& text, int position);
    void RemoveItem(int position);
    void Clear();
    // The selected position, -1 for none.
    int ListIndex() const;
    void SetListIndex(int position);

    // The list's own order: letter case ignored, a space before any letter.
    static bool ComesBefore(const QString& a, const QString& b);
    // Whether the first word goes before the second.
    using Order = std::function<bool(const QString&, const QString&)>;
    // Sorts the items by the order, words equal by it staying as they stood, and adds by it from
    // now on; the selected item stays selected.
    void SetOrder(Order order);

    // More characters than a column can show, at the narrowest of the list's font.
    static constexpr qsizetype DisplayLength = 128;
    // What an item shows of its entry: a longer one shows its start and an ellipsis.
    static QString DisplayText(const QString& entry);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Order order_ = &WordListBox::ComesBefore;
};
