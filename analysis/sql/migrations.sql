-- The workforce run record's fingerprint holds one more figure.
alter table tbl_qnwf_run alter column fp type varchar(1000);
-- Project numbers of 22 characters, as the QN tables hold them.
alter table tbl_kesto_deldashboard alter column j_no type varchar(22);
alter table tbl_packing_plan alter column j_no type varchar(22);
