-- Style-level projection: SL projection rows of this year for DADU and RAZI
-- (one aT3 move), six CWO lines (one advanced, one irregular lot, the first on
-- the style of a finished SL QN of last year, so that it shows "Flow"), the
-- period row and the month locks (one month locked). Run again, it adds nothing.
SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable d0 date;
declare variable flowstyle varchar(35) = 'DD-1001';
declare variable q integer;
declare variable grpd varchar(10);
declare variable grpr varchar(10);
begin
  y = extract(year from current_date);
  d0 = cast(y || '-01-01' as date);
  if (not exists (select 1 from tbl_cap_wkno_new where yr = :y)) then
    execute procedure sp_cap_gen_wkno(:y);
  select max(grp) from cust_exfty where tplant = 'SL' and pgrp = 'DADU' into :grpd;
  select max(grp) from cust_exfty where tplant = 'SL' and pgrp = 'RAZI' into :grpr;

  update or insert into tbl_cap_oa_style_new_period (tplant, yr, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    values ('SL', :y, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1) matching (tplant, yr);
  -- January locked for both customers.
  update or insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06,
      lck07, lck08, lck09, lck10, lck11, lck12)
    values ('SL', :y, 'DADU', :grpd, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) matching (tplant, yr, cust);
  update or insert into tbl_cap_oa_lock (tplant, yr, cust, grp, lck01, lck02, lck03, lck04, lck05, lck06,
      lck07, lck08, lck09, lck10, lck11, lck12)
    values ('SL', :y, 'RAZI', :grpr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) matching (tplant, yr, cust);

  -- March and April of DADU, March of RAZI; 40 of DADU's March moved to February.
  if (not exists (select 1 from tbl_cap_oa_proj where tplant = 'SL' and yr = :y and cust in ('DADU', 'RAZI'))) then
  begin
    insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl,
        sah, sah0, sahp, eff, eff0, effp, woff, wf1, wf2, wf3, wf4, wf5, wf6, a01, ay01, am01)
      values ('SL', :y, 3, 'DADU', 'B', :grpd, 1, 1500, 300, 300, 300, 300, 300, 0, 1500,
        0.42, 0.4, 5, 80, 80, 5, 1500, 0, 0, 0, 0, 0, 0, 40, :y, 2);
    insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl,
        sah, sah0, sahp, eff, eff0, effp, woff, wf1, wf2, wf3, wf4, wf5, wf6)
      values ('SL', :y, 4, 'DADU', 'B', :grpd, 1, 1200, 300, 300, 300, 300, 0, 0, 1200,
        0.42, 0.4, 5, 80, 80, 5, 1200, 400, 400, 400, 0, 0, 0);
    insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl,
        sah, sah0, sahp, eff, eff0, effp, woff, wf1, wf2, wf3, wf4, wf5, wf6)
      values ('SL', :y, 3, 'RAZI', 'K', :grpr, 1, 800, 200, 200, 200, 200, 0, 0, 800,
        0.55, 0.5, 10, 75, 75, 0, 0, 0, 0, 0, 0, 0, 0);
  end

  -- A finished SL QN of last year on the first style.
  if (not exists (select 1 from tblshedule where tplant = 'SL' and cstyle = :flowstyle
                  and cfksrq between dateadd(-1 year to :d0) and dateadd(-1 day to :d0))) then
  begin
    select coalesce(max(seq), 0) + 1 from tblshedule where pline = 'TPW1U' into :q;
    insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cstyle, artno, flag6,
        qty, scqty, cfksrq, yzh)
      values ('TPW1U', :q, 'SO-DD1001', 1, 'BLK', 'SL', '3A', 'DADU8001', 'SW8001', :flowstyle, 'DD1001', 'B',
        800, 800, dateadd(-200 day to :d0), 1);
  end

  -- The CWO lines, once.
  if (exists (select 1 from tbl_cap_erprwo where j2_job = 'SW9001')) then
    exit;
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah,
      j2_job, acol, rwo, ordline, rwo_cfm)
    values ('SL', 'DADU', 'DADU9001', :flowstyle, 'DD1001', 'B', 1000,
      dateadd(78 day to :d0), dateadd(55 day to :d0), dateadd(40 day to :d0), dateadd(57 day to :d0), 0.3,
      'SW9001', 'BLK', '1/1', 1, 1);
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah,
      j2_job, acol, rwo, ordline, rwo_cfm)
    values ('SL', 'DADU', 'DADU9001', 'DD-1002', 'DD1002', 'B', 200,
      dateadd(68 day to :d0), dateadd(59 day to :d0), dateadd(59 day to :d0), dateadd(68 day to :d0), 0.5,
      'SW9002', 'NVY', '1/1', 2, 1);
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah,
      j2_job, acol, rwo, ordline, rwo_cfm)
    values ('SL', 'DADU', 'DADU9002', 'DD-1002', 'DD1002', 'B', 300,
      dateadd(100 day to :d0), dateadd(95 day to :d0), dateadd(95 day to :d0), dateadd(100 day to :d0), 0.5,
      'SW9003', 'NVY', '1/1', 3, 1);
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah,
      j2_job, acol, rwo, ordline, rwo_cfm)
    values ('SL', 'DADU', 'DADU9002', null, null, 'B', 150,
      dateadd(105 day to :d0), dateadd(100 day to :d0), dateadd(100 day to :d0), dateadd(105 day to :d0), 0.4,
      'SW9004', 'RED', '1/1', 4, 1);
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah,
      j2_job, acol, rwo, ordline, rwo_cfm)
    values ('SL', 'RAZI', 'RAZI9001', 'RZ-2001', 'RZ2001', 'K', 500,
      dateadd(70 day to :d0), dateadd(65 day to :d0), dateadd(65 day to :d0), dateadd(70 day to :d0), 0.6,
      'SW9005', 'WHT', '1/1', 1, 1);
  insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah,
      j2_job, acol, rwo, ordline, rwo_cfm)
    values ('SL', 'RAZI', 'RAZI9001', 'RZ-2002', 'RZ2002', 'K', 250,
      dateadd(80 day to :d0), dateadd(75 day to :d0), dateadd(75 day to :d0), dateadd(80 day to :d0), 0.6,
      'SW9006', 'WHT', '1/1', 2, 1);

end^
SET TERM ; ^
