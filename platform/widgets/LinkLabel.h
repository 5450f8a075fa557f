#pragma once

#include <QLabel>

// A label that is a link: a click opens it, and so do Enter and Space once Tab has given it
// the focus. Screen readers meet it as a link, named by its text, its tool tip describing it.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void Activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
