#pragma once

#include <QColor>
#include <QPicture>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// A device whose unit is the twip: fonts resolved on it are sized for 1440 dots per inch.
class TwipsPicture final : public QPicture {
protected:
    int metric(PaintDeviceMetric metric) const override;
};

// The puzzle window's picture box. It keeps everything drawn into it, in twips, and shows it
// at 15 twips to the pixel whenever it is painted; a new one is blank, and Cls makes it so again.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int TwipsPerPixel = 15;

    explicit PictureBox(QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);

    int TwipsWidth() const { return width() * TwipsPerPixel; }
    int TwipsHeight() const { return height() * TwipsPerPixel; }

    // Keeps one drawing step, painted in twips, and shows it from the next paint on.
    void Record(const std::function<void(QPainter&)>& step);
    // Forgets every step: the box shows its background only, until the next is kept.
    void Cls();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColor_;
    std::vector<std::function<void(QPainter&)>> steps_;
};
