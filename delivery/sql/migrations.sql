-- The notice header's status and plant take their full width; a manifest is
-- keyed by its number within the notice (seq1) instead of its printed number.
alter table tbl_kesto_m alter column status type varchar(3);
alter table tbl_kesto_m alter column tplant type varchar(10);
alter table tbl_kesto_voyage_m drop constraint pk_tbl_kesto_voyage_m;
