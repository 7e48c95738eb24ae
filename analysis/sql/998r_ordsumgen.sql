-- The season summaries' band look-ups read a run by range and by style item.
create index ix_tbl_tmp_ordsummary_range on tbl_tmp_ordsummary (tm, jhrs2);
create index ix_tbl_tmp_ordsummary_item on tbl_tmp_ordsummary (tm, jhrs1);
