#pragma once
// Write descriptions of the workforce-pool tables, and the statement sets the
// pool forms send (look-up, insert and update texts of each form).
class WriteDescription;

namespace pools {

// One per table: every column the forms write, its type and empty value.
const WriteDescription& workerWrite();        // tblswfid
const WriteDescription& skillWrite();         // tblswfop
const WriteDescription& operationLogWrite();  // tblswf_log2
const WriteDescription& transferWrite();      // tblswf_log1
const WriteDescription& poolWrite();          // tblmwf
const WriteDescription& memberWrite();        // tblmwfid
const WriteDescription& memberSkillWrite();   // tblmwfop

// The statements each form sends.
const WriteDescription& poolWorkerSave();     // the stationed pool's workers
const WriteDescription& lineWorkerSave();     // a line's stationed workers
const WriteDescription& poolSkillSave();      // skills from the stationed pool
const WriteDescription& lineSkillSave();      // skills from a line's workers
const WriteDescription& operationLogSave();
const WriteDescription& transferSave();
const WriteDescription& poolSave();           // mobile pool header
const WriteDescription& memberSave();
const WriteDescription& memberSkillSave();

} // namespace pools
