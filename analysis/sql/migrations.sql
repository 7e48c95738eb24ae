-- The workforce run record's fingerprint holds one more figure.
alter table tbl_qnwf_run alter column fp type varchar(1000);
