/*
 * Looks a round's caption up in a table, then swaps in the variant spellings of rounds 19 and 20.
 */
#include "transit/stages/stagerounds.h"

QString RoundCaption(int n, RoundSpelling spelling)
{
    static const char* const words[] = {"first",      "second",     "third",       "forth",      "fifth",
                                        "sixth",      "seventh",    "eighth",      "ninth",      "tenth",
                                        "eleventh",   "twelveth",   "thirteenth",  "forteenth",  "fifteenth",
                                        "sixteenth",  "seventeenth", "eighteenth", "nineteenth", "twentyth"};
    // Keeps the table index in range: 0 and 21 both become 20.
    if (n < 1 || n > 20)
        n = 20;
    QString word = QString::fromLatin1(words[n - 1]);
    if (n == 19 && spelling != RoundSpelling::Standard)
        word = QStringLiteral("ninteenth");
    // Comes after the range check, so Sewn gives round 25 this word too.
    if (n == 20 && spelling == RoundSpelling::Sewn)
        word = QStringLiteral("tweentyth");
    return QStringLiteral("The %1 time").arg(word);
}
