#pragma once
// Rewrites the T-SQL forms of the maker's SQL Server texts into Firebird SQL
// for the maker database: catalogue prefixes ([Sys.Authority].dbo., quorindb..,
// didezedi.., zavaruviz.., quoringdb.., [quorin.talvex.wp].dbo.), bracketed
// names, four-part names of a linked server ([srv].db.dbo.t), top n,
// getdate(), isnull(, datepart(, exec proc args.
#include <QString>

QString tsqlToFirebird(const QString& tsql);

// A table of the order-processing database on the linked SQL Server, named
// with four parts: [<ado/linked_server>].<ado/linked_database>.dbo.<table>
// (settings; defaults "quoring" and "zavaruviz_test").
QString linkedServerTable(const QString& table);
