#pragma once

#include "platform/files/TwipsSurface.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

struct RecordedFont {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const RecordedFont&) const = default;
};

// One operation on a recording surface, with the state it was done in.
struct RecordedOperation {
    enum class Kind {
        FontName,
        FontSize,
        FontBold,
        FontItalic,
        Print,
        DrawWidth,
        Line,
        Capsule,
        EndDoc
    };

    Kind kind;
    RecordedFont font; // the font once the operation is done
    QString text;      // Print: the text
    QPointF from;      // Print: the top left corner of the text; Line, Capsule: its start
    QPointF to;        // Line, Capsule: its end
    int drawWidth = 1; // the draw width once the operation is done
    double radius = 0; // Capsule: its radius
    QColor line{};     // Capsule: its outline
    QColor fill{};     // Capsule: its filling
};

// A surface for tests: it draws nothing and keeps every operation as plain data. Its measures
// follow simple rules that a test may replace: a text is 100 twips a character wide, the device
// gives exactly the font size asked for, and a line of text is as high as its font size.
class RecordingSurface final : public TwipsSurface {
public:
    using TextWidthRule = std::function<double(const QString& text, const RecordedFont& font)>;
    using FontSizeRule = std::function<double(const RecordedFont& font)>;

    explicit RecordingSurface(RecordedFont font = {});

    const std::vector<RecordedOperation>& Operations() const { return operations_; }
    std::vector<RecordedOperation> OperationsOf(RecordedOperation::Kind kind) const;

    void SetScaleWidth(double width) { scaleWidth_ = width; }
    void SetScaleHeight(double height) { scaleHeight_ = height; }
    void SetTextWidthRule(TextWidthRule rule) { textWidth_ = std::move(rule); }
    void SetFontSizeRule(FontSizeRule rule) { fontSize_ = std::move(rule); }

    void SetFontName(const QString& name) override;
    void SetFontSize(double points) override;
    void SetFontBold(bool bold) override;
    void SetFontItalic(bool italic) override;
    double FontSize() const override { return fontSize_(font_); }

    double ScaleWidth() const override { return scaleWidth_; }
    double ScaleHeight() const override { return scaleHeight_; }
    double TextWidth(const QString& text) const override { return textWidth_(text, font_); }
    double TextHeight() const override { return FontSize() * 20; }

    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void Print(const QString& text) override;

    void SetDrawWidth(int width) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Capsule(double x1, double y1, double x2, double y2, double radius, const QColor& line,
                 const QColor& fill) override;

    bool EndDoc() override;

private:
    void Record(RecordedOperation::Kind kind, const QString& text = {}, QPointF from = {},
                QPointF to = {});

    RecordedFont font_;
    double scaleWidth_ = 11520;  // eight inches
    double scaleHeight_ = 15120; // ten and a half inches
    TextWidthRule textWidth_;
    FontSizeRule fontSize_;
    double x_ = 0;
    double y_ = 0;
    int drawWidth_ = 1;
    std::vector<RecordedOperation> operations_;
};
