#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Holds the title box to what a puzzle file can keep. The title line has no escape, so a double
// quote or a line end would not read back, and the file's 8-bit character set has no byte for
// most characters: an edit that brings one in is refused, typed or pasted alike. Typing stops
// at the typing limit, but a longer title that the program puts into the box stays whole and
// can still be shortened.
class TitleValidator final : public QValidator {
public:
    static constexpr int TypingLimit = 30;

    explicit TitleValidator(QLineEdit* box);

    // Sets the box's text as the program's own, past the typing rules.
    void SetProgramText(const QString& text);

    State validate(QString& input, int& position) const override;

    // Whether a title line holds the character and reads it back.
    static bool FitsTheFile(QChar c);

private:
    QLineEdit* box_;
    QString before_; // the box's text before the edit being judged
    bool programText_ = false;
};
