#pragma once

#include "engine/Alphabets.h"

#include <QCollator>
#include <QString>

// The list's alphabetical order in the language its words are written in, letter case ignored:
// French é with e, German ä with a, Spanish ñ after n, Swedish å ä ö and Danish æ ø å after z.
// Two words of A to Z and spaces alone compare as the list always compared them, a space before
// any letter, wherever the language's order agrees with that.
class ListOrder {
public:
    explicit ListOrder(Language language);

    // Whether `a` goes before `b`.
    bool operator()(const QString& a, const QString& b) const;

private:
    QCollator collator_;
    // Danish sorts "aa" as å, after z: there every comparison is the language's.
    bool plainAsEver_;
};
