#pragma once
// How the main window opens the data replication enquiry: a typed opener.
class Tfrmdb_rep;

// The replication log reloaded, the date box on today, shown.
Tfrmdb_rep* OpenDataReplicationEnquiry();
