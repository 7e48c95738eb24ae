-- Comparison summaries and SO-issue checks: one customer group per active
-- customer, twelve RWO lines of this and the next month with their SO lines
-- (four split into RWO ex-factory dates for RAZI), T3 and aT3 dates of which
-- some move into the month before, and an option "Execution" for SL.
SET TERM ^ ;
execute block
as
declare variable d0 date;
declare variable i integer;
declare variable cust varchar(10);
declare variable jno varchar(20);
declare variable so varchar(20);
declare variable ex date;
declare variable t3 date;
declare variable yr integer;
declare variable n integer;
declare variable art varchar(20);
begin
  -- Customer groups: the project prefix of each active customer.
  insert into tbl_cap_custgrp (j_no, cust, cdsc)
    select substring(pgrp from 1 for 4), max(pgrp), max(fcust) from cust_exfty
    where act = 1 and pgrp is not null and pgrp <> ''
      and not exists (select 1 from tbl_cap_custgrp g where g.j_no = substring(cust_exfty.pgrp from 1 for 4))
    group by substring(pgrp from 1 for 4);

  -- Twelve SO lines with their WO and RWO, once.
  if (not exists (select 1 from tbl_erprwo where rwo starting with 'RW9A5')) then
  begin
    d0 = dateadd(1 - extract(day from current_date) day to current_date);
    -- the lines take a demo article with a style category
    select min(artno) from tbl_erpstylecat into :art;
    if (art is null) then
    begin
      art = 'ART9A5';
      insert into tbl_erpstylecat (artno, flag6, cat, brand) values (:art, 'B1', 'TOP', 'DEMO');
    end
    i = 1;
    while (i <= 12) do
    begin
      cust = case mod(i, 3) when 0 then 'RAZI' when 1 then 'DADU' else 'LEGD' end;
      jno = cust || '9A5' || lpad(i, 2, '0');
      so = 'SO9A5' || lpad(i, 2, '0');
      ex = dateadd(2 * i + 3 day to :d0);
      -- every other line gets its aT3 ten days ahead: early in the month it falls in the month before
      t3 = dateadd(-4 day to :ex);
      insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, tplant, ddt, j2_job, exfty)
        values (:so, 1, :jno, :cust, :art, 'BLK', 100 * :i, 'SL', dateadd(14 day to :ex), 'WO9A5' || lpad(:i, 2, '0'),
                case when mod(:i, 4) = 0 then dateadd(1 month to :ex) else :ex end);
      insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, j2_job)
        values (:so, 1, :jno, 'BLK', 100 * :i, case when mod(:i, 5) = 0 then dateadd(1 month to :ex) else :ex end,
                'WO9A5' || lpad(:i, 2, '0'));
      insert into tbl_erprwo (sopno, ordline, j2_job, rwo, j_no, exfty, acol, qty, tplant, t3, at3)
        values (:so, 1, 'WO9A5' || lpad(:i, 2, '0'), 'RW9A5' || lpad(:i, 2, '0'), :jno, :ex, 'BLK', 100 * :i, 'SL', :t3,
                case when mod(:i, 2) = 1 then dateadd(-10 day to :t3) else :t3 end);
      if (cust = 'RAZI') then
      begin
        select coalesce(max(seq), 0) from tbl_erpsop_rwo into :n;
        insert into tbl_erpsop_rwo (sopno, ordline, j2_job, acol, seq, artno, ddt, qty)
          values (:so, 1, 'WO9A5' || lpad(:i, 2, '0'), 'BLK', :n + 1, :art, :ex, 60 * :i);
        insert into tbl_erpsop_rwo (sopno, ordline, j2_job, acol, seq, artno, ddt, qty)
          values (:so, 1, 'WO9A5' || lpad(:i, 2, '0'), 'BLK', :n + 2, :art, dateadd(1 month to :ex), 40 * :i);
      end
      i = i + 1;
    end
  end

  -- The option "Execution" of SL: a copy of this year's sheet 999.
  yr = extract(year from current_date);
  if (not exists (select 1 from tbl_cap_ftyelements where tplant = 'SL' and sdesc = 'Execution')
      and exists (select 1 from tbl_cap_ftyelements where tplant = 'SL' and yr = :yr and seq = 999)) then
  begin
    select coalesce(max(seq), 0) + 1 from tbl_cap_ftyelements where tplant = 'SL' and yr = :yr and seq < 998 into :n;
    if (n < 3) then
      n = 3;
    insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                     m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice,
                                     cfmd, appr, grp, grp1, grp2)
      select tplant, yr, :n, 'Execution', seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
             current_date, current_date, ref1, seq2, ttl, ref2, ttl1, 1, 0, 0, 0, grp, grp1, grp2
      from tbl_cap_ftyelements where tplant = 'SL' and yr = :yr and seq = 999;
  end
end^
SET TERM ; ^
