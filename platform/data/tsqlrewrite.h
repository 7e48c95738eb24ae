#pragma once
// Rewrites the T-SQL forms of the maker's SQL Server texts into Firebird SQL
// for the maker database: catalogue prefixes ([Sys.Authority].dbo., quorindb..,
// didezedi.., zavaruviz.., quoringdb.., [quorin.talvex.wp].dbo.), bracketed
// names, top n, getdate(), isnull(, datepart(, exec proc args.
#include <QString>

QString tsqlToFirebird(const QString& tsql);
