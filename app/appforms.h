#pragma once
// The forms of the application shell (administration, mail dialogs, the
// replication enquiry) and the right check of form opening.
void registerAppForms();
