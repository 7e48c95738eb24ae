-- End-phase efficiency figures of SL, and a worker of T011B lent to T012B.
insert into tbl_e915_eff (seq, fty, eff, sdt, edt) values (1, 'SL', 0.95, dateadd(-1 year to current_date), dateadd(-1 day to current_date));
insert into tbl_e915_eff (seq, fty, eff, sdt, edt) values (2, 'SL', 1, current_date, null);

update tblswfid set lend = 1 where swfid = 'S0009';
insert into tblswfid_loan (seq, swfseq, swfid, swfna, opline, cpline, date1, ret)
  select 2, seq, swfid, swfna, pline, 'T012B', dateadd(-3 day to current_date), 0 from tblswfid where swfid = 'S0009';
