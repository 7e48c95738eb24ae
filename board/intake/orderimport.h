#pragma once
// Order intake: one project's order data copied from the RWO database (the
// ADO link) into the scheduling database, and the reference data of the ERP.
// Each import runs in one transaction of the scheduling database: a bad source
// row ends it with a DataError that names the row, and nothing is changed.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

enum class RwoSource {
    Cwo,     // view_woc_rwo: the copies, the RWO and size lines
    RwoII,   // view_woc_rwoii: RWO and size lines with their plant
    Ppws     // view_woc_rwo_ppws: the PPWS sample lines ("P" RWO numbers)
};

namespace OrderImport {
// The date written for an empty date by the two-day and RWO II imports.
QDate placeholderDate();
// The RWO sequence: the number before the first "/"; -1 when there is none.
int rwoSequence(const QString& rwo);
// The customer dbc code as kept: its characters 5 to 44, empty when shorter.
QString dbcCode(const QString& dbc);
// "AIR" when the ship mode holds AIR, else "BOAT".
QString shipMode(const QString& mode);

// Imports one project. `placeholders`: empty start, ex-factory and approval
// dates become placeholderDate(). `tick` runs after each copied row.
// Returns the number of size lines copied.
int importProject(const QString& project, RwoSource source, bool placeholders,
                  const std::function<void()>& tick = {});
// Imports every project of the three RWO views as the menu's members do (RWO
// II and PPWS with placeholder dates): the first start of a demo database.
// Returns the projects imported, as "<source view>:<project>".
QStringList importAllProjects(const std::function<void()>& tick = {});
// Projects of that source amended from `from` to `to`.
QStringList amendedProjects(RwoSource source, const QDate& from, const QDate& to);

// The ERP's colour line "RED = Bright red": code (first three characters) and name.
QString colourCode(const QString& line);
QString colourName(const QString& line);
// Imports colour names, style categories, unit prices and HS codes; an empty
// project replaces every project's colour names and prices.
void importErp(const QString& project, const QDate& today, const std::function<void()>& tick = {});
// Writes the sample ERP of the demo into `folder`: erp.sqlite and the
// libraries ault2f1.sqlite and ault4f1.sqlite (replaced when there). Throws DataError.
void writeErpSample(const QString& folder);
} // namespace OrderImport
