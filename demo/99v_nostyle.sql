-- Monthly projection setting and final balancing: progress statuses of the SL
-- customers, this year's lock rows of SL with last month locked for one
-- customer, and the capacity of SL and FJ (option 999: net pieces, sub-contract
-- pieces, total hours) where the balancing sheets have none.
insert into tbl_cap_custstatus (tplant, cust, seq1, sel, sdesc1)
  select c.tplant, c.pgrp, s.seq1, s.sel, s.sdesc1
  from (select distinct tplant, pgrp from cust_exfty where tplant = 'SL' and act = 1 and pgrp > '') c
  cross join (select 1 as seq1, 1 as sel, cast('OA confirmed' as varchar(30)) as sdesc1 from rdb$database
              union all select 2, 1, 'Pending OA' from rdb$database
              union all select 3, 0, 'Forecast' from rdb$database) s
  where not exists (select 1 from tbl_cap_custstatus t where t.tplant = c.tplant and t.cust = c.pgrp and t.seq1 = s.seq1);

SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable m integer;
declare variable p varchar(10);
declare variable e integer;
declare variable first_cust varchar(10);
begin
  y = extract(year from current_date);
  m = maxvalue(extract(month from current_date) - 1, 1);
  insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06,
      lck07, lck08, lck09, lck10, lck11, lck12)
    select 'SL', :y, pgrp, max(grp), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
    from cust_exfty c where tplant = 'SL' and act = 1 and pgrp > ''
      and not exists (select 1 from tbl_cap_oa_lock l where l.tplant = 'SL' and l.yr = :y and l.cust = c.pgrp)
    group by pgrp;
  select min(cust) from tbl_cap_oa_lock where tplant = 'SL' and yr = :y into :first_cust;
  if (m = 1) then update tbl_cap_oa_lock set lck01 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 2) then update tbl_cap_oa_lock set lck02 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 3) then update tbl_cap_oa_lock set lck03 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 4) then update tbl_cap_oa_lock set lck04 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 5) then update tbl_cap_oa_lock set lck05 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 6) then update tbl_cap_oa_lock set lck06 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 7) then update tbl_cap_oa_lock set lck07 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 8) then update tbl_cap_oa_lock set lck08 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 9) then update tbl_cap_oa_lock set lck09 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else if (m = 10) then update tbl_cap_oa_lock set lck10 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;
  else update tbl_cap_oa_lock set lck11 = 1 where tplant = 'SL' and yr = :y and cust = :first_cust;

  for select p from (select 'SL' as p from rdb$database union all select 'FJ' from rdb$database) t into :p do
    for select e from (select 17 as e from rdb$database union all select 100 from rdb$database
                       union all select 163 from rdb$database) t into :e do
      if (not exists (select 1 from tbl_cap_ftyelements where tplant = :p and yr = :y and seq = 999 and seq1 = :e)) then
        insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
            m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fchoice, cfmd, appr)
          values (:p, :y, 999, 'Current Status', :e,
            decode(:e, 17, 'Net capacity (pcs)', 100, 'Total capacity (SAH h)', 'Sub-contract total (pcs)'),
            decode(:e, 17, 18000, 100, 8100, 1500), decode(:e, 17, 16000, 100, 7200, 1500),
            decode(:e, 17, 20000, 100, 9000, 1500), decode(:e, 17, 20000, 100, 9000, 1500),
            decode(:e, 17, 20000, 100, 9000, 1500), decode(:e, 17, 19000, 100, 8550, 1500),
            decode(:e, 17, 20000, 100, 9000, 1500), decode(:e, 17, 20000, 100, 9000, 1500),
            decode(:e, 17, 19000, 100, 8550, 1500), decode(:e, 17, 17000, 100, 7650, 1500),
            decode(:e, 17, 20000, 100, 9000, 1500), decode(:e, 17, 18000, 100, 8100, 1500),
            current_date, current_date, 0, decode(:e, 17, 33, 100, 38, 36),
            decode(:e, 17, 227000, 100, 102150, 18000), 0, 0, 0, 0, 0);
end^
SET TERM ; ^
