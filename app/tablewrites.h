#pragma once
// The write descriptions of the tables the application shell's named texts
// write (one per table), and the maker tables they write; registered by
// registerAppForms. The texts keep their statements; the descriptions declare
// the columns for the round trip and for the forms that move onto them.
class WriteDescription;

const WriteDescription& SchemaJournalWrite();   // merovan_schema: the installer's applied scripts
const WriteDescription& UsageLogWrite();        // tbl_logging: a form's opening and closing

void registerAppTableWrites();
