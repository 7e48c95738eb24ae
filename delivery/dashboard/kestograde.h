#pragma once
// The grade ladder of a notice: the per cent difference between ex-factory
// and notice quantity graded A (within 1 %), B, C, D, F (within 5 %) or U;
// a boundary takes the better grade.
#include <QColor>
#include <QList>
#include <QString>

namespace kestograde {
QString grade(double dp);
// The grade of sums: "A" when the notice quantity is not above 0.
QString gradeOfSums(double diff, double sqty);
// 100 + dp, two decimals, halves away from zero.
QString percent(double dp);
// Past performance: the ladder on a difference and its notice quantity, an
// empty text when the quantity is not above 0 (the database's f_kesto_grade
// follows the same ladder).
QString pastGrade(double diff, double sqty);
// The mark of a grade letter: A 4, B 3, C 2, D 1, F 0, U -4; 0 otherwise.
int gradeMark(const QString& letter);
// The letter of an average mark: A from 3.5, B 2.5, C 1.5, D 0.5, F -0.5, else U.
QString averageLetter(double average);
// The grade of an ex-factory percentage by its lower bounds only: A from 99 %,
// B 98, C 97, D 96, F 95, else U (110 % is A).
QString exftyGrade(double percent);
// Notices of one stored grade: the letter ("" for an empty grade) and how
// many; `stored` false for notices without a grade (null).
struct GradeCount {
    QString grade;
    int count = 0;
    bool stored = true;
};
// Weighted letter of graded notices: the average of the marks over the count;
// an empty grade adds 1000 to the marks once, so the average reaches 100 and
// there is no letter (""); a null grade counts and adds nothing; no letter
// without notices.
QString weightedLetter(const QList<GradeCount>& counts);
// Red when short (below 0), black when even, green when over.
QColor signColor(double v);
// A quantity against its reference: red when the reference is greater, black
// when equal, green when smaller.
QColor flowColor(double qty, double reference);
}
