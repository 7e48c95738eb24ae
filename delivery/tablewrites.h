#pragma once
// The write descriptions of the notice tables delivery's named texts write
// (one per table; the tables its forms save through RowSave are described
// beside those forms), and the maker tables it writes; registered by
// registerDeliveryForms. The texts keep their statements; the descriptions
// declare the columns for the round trip and for the forms that move onto them.
class WriteDescription;

const WriteDescription& NoticeHeaderWrite();      // tbl_kesto_m: a delivery notice
const WriteDescription& NoticeLineWrite();        // tbl_kesto_rwo: an RWO line of a notice
const WriteDescription& NoticeSizeWrite();        // tbl_kesto_d: a size row of a notice
const WriteDescription& ManifestSizeWrite();      // tbl_kesto_voyage_d: a size row of a manifest
const WriteDescription& NoticeNoteWrite();        // tbl_kesto_notepad: a checklist note
const WriteDescription& CustPoSplitWrite();       // tbl_kesto_custpoqty: a size's quantity per customer PO
const WriteDescription& RwoTransferWrite();       // tbl_rtrs2: a size row of an RWO transfer
const WriteDescription& AirRequestWrite();        // tbl_kesto_shmchgreason: an air-freight request
const WriteDescription& AirDetailWrite();         // tbl_kesto_airdtl: a style line of an air-freight request
const WriteDescription& AirReasonWrite();         // tbl_kesto_shmchg_reason: a reason of a ship-mode change

void registerDeliveryTableWrites();
