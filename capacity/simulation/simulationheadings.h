#pragma once
// Month headings of the factory simulation sheet: per month the calendar
// options the view's plants run (their descriptions' first two characters)
// and the month's balancing state with its tag, by the view's family (the
// CHINA, THAI and GROUP regions, or one plant). Lines are separated by
// kHeadingBreak (characters 13 and 20); a grid shows them as new lines.
#include <QString>
#include <QStringList>
#include <array>

class ClientDataSet;

namespace simulation {

inline const QString kHeadingBreak = QStringLiteral("\r\x14");
// A title as a Qt header shows it.
QString shownTitle(const QString& title);

// The status abbreviation of a three-character state for the view and year.
QString sbcode(const QString& state, const QString& view, int year);

struct HeadingInput {
    QString text;        // the factory or region text
    int year = 0;
    QString label;       // the view name on screen
    int firstSeq = 0;    // option of the sheet's first row
};

// The reads of one heading run: steps on `steps`, calendar descriptions on `descriptions`.
class HeadingBuilder {
public:
    HeadingBuilder(ClientDataSet& steps, ClientDataSet& descriptions) : q_(steps), d_(descriptions) {}
    // "0" without a description, else its first two characters.
    QString wrkhrs(const QString& tplant, int optc);
    // The twelve month summaries of the view.
    std::array<QString, 12> summaries(const HeadingInput& in);

private:
    enum class Cal { Start, Add, NewLine };
    enum class St { Full, Plus, PlusNa, Lead, PlusRaw, PlusTag, LineTag, Single };
    void calendar(const QString& plant, bool plain, Cal op);
    void status(const QString& plant, St op);
    ClientDataSet& q_;
    ClientDataSet& d_;
    HeadingInput in_;
    QString filter_;
    std::array<QString, 12> sum_;
};

} // namespace simulation
