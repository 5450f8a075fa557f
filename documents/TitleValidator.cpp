#include "documents/TitleValidator.h"

#include "platform/core/Cp1252.h"

#include <QLineEdit>

#include <algorithm>

namespace {
qsizetype UnfitCharacters(const QString& text) {
    return std::count_if(text.begin(), text.end(),
                         [](QChar c) { return !TitleValidator::FitsTheFile(c); });
}
} // namespace

TitleValidator::TitleValidator(QLineEdit* box) : QValidator(box), box_(box), before_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    box->setValidator(this);
}

void TitleValidator::SetProgramText(const QString& text) {
    programText_ = true;
    box_->setText(text);
    programText_ = false;
}

QValidator::State TitleValidator::validate(QString& input, int&) const {
    if (programText_)
        return Acceptable;
    // Judged against the text before the edit, so that a title longer than the limit, or one
    // from a file that holds what the box refuses, can still be edited down.
    if (input.size() > TypingLimit && input.size() > before_.size())
        return Invalid;
    if (UnfitCharacters(input) > UnfitCharacters(before_))
        return Invalid;
    return Acceptable;
}

bool TitleValidator::FitsTheFile(QChar c) {
    return c != u'"' && c != u'\r' && c != u'\n' && Cp1252CanEncode(c.unicode());
}
