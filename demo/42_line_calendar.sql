-- Line days of last, this and next year for the active lines, made by the
-- server's set_calendar, with SL's next month on factory-calendar option 2
-- (option 1 with two CsT sections on working days), optimum and bottom line
-- on the SL lines, and some losses and notes around today.

-- Next month of SL follows option 2.
SET TERM ^ ;
execute block
as
declare variable m date;
begin
  m = dateadd(1 month to current_date);
  m = dateadd(1 - extract(day from m) day to m);
  update or insert into tbl_cap_optc (tplant, yr, m1, opt_c)
    values ('SL', extract(year from :m), extract(month from :m), 2)
    matching (tplant, yr, m1);
  merge into tplant_wk52 t
    using (select tplant, date1, wkno, wday, wkday, shift_i, sectt, sectt1, sectc, osect, ttl, rmk, m1, wkyr, yrwk
             from tplant_wk52
             where tplant = 'SL' and opt_c = 1 and date1 >= :m and date1 < dateadd(1 month to :m)) s
    on t.tplant = s.tplant and t.opt_c = 2 and t.date1 = s.date1
    when matched then update set wday = s.wday, shift_i = s.shift_i, sectt = s.sectt, sectt1 = s.sectt1, sectc = s.sectc,
      osect = case when s.wday = 'WD' then 2 else 0 end,
      secto = s.sectt + s.sectt1 + s.sectc + case when s.wday = 'WD' then 2 else 0 end
    when not matched then insert (tplant, opt_c, date1, wkno, wday, wkday, shift_i, sectt, sectt1, sectc, osect, secto,
        ttl, rmk, m1, wkyr, yrwk)
      values (s.tplant, 2, s.date1, s.wkno, s.wday, s.wkday, s.shift_i, s.sectt, s.sectt1, s.sectc,
        case when s.wday = 'WD' then 2 else 0 end,
        s.sectt + s.sectt1 + s.sectc + case when s.wday = 'WD' then 2 else 0 end, s.ttl, s.rmk, s.m1, s.wkyr, s.yrwk);
end^
SET TERM ; ^

-- The line days.
SET TERM ^ ;
execute block
as
begin
  execute procedure set_calendar('',
    cast((extract(year from current_date) - 1) || '-01-01' as date),
    cast((extract(year from current_date) + 1) || '-12-31' as date));
end^
SET TERM ; ^

-- Optimum (two sections over the default total) and bottom line (two under)
-- on the working days of the SL lines, from two weeks back to six weeks ahead;
-- losses and notes on a few days.
SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable d date;
declare variable k integer;
begin
  update week52 set ottl = csect + 2, workero = csect - 2
    where tplant = 'SL' and wday = 'W' and csect > 0
      and date1 >= dateadd(-14 day to current_date) and date1 <= dateadd(42 day to current_date);
  k = 0;
  for select line, date1 from week52
      where tplant in ('SL', 'KB') and wday = 'W' and lactive = 1
        and date1 >= dateadd(-14 day to current_date) and date1 <= dateadd(14 day to current_date)
      order by date1, line
      into :line, :d
  do
  begin
    k = k + 1;
    if (mod(k, 9) = 0) then
      update week52 set e2 = 0.5, lmemo = 'Morning meeting ran long' where line = :line and date1 = :d;
    if (mod(k, 13) = 0) then
      update week52 set zsect = 1, emarks = 'Style change-over' where line = :line and date1 = :d;
    if (mod(k, 17) = 0) then
      update week52 set cur_cl = 0.5, def_kh1 = 0.5 where line = :line and date1 = :d;
    execute procedure sp_week52_recalc(:line, :d);
  end
end^
SET TERM ; ^

-- QNs on SL and KB lines from two weeks back to two weeks ahead: T021K and
-- T102K change style or colour half-way. The line days plan their linkage and
-- default non-production first; then each QN day that the line can plan has
-- a live ledger row (915 figures and their 850 twins; actual output on past
-- days) and a loss row in qn_calendar, and the line days take them up.
SET TERM ^ ;
execute block
as
declare variable k integer;
declare variable line varchar(10);
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable seq integer;
declare variable art varchar(20);
declare variable col varchar(4);
declare variable d1 date;
declare variable d2 date;
begin
  k = 0;
  for select pline, tplant, tshop from tblline
      where pline in ('T021K', 'T102K', 'T111B', 'T112B') order by pline
      into :line, :tplant, :tshop
  do
  begin
    k = k + 1;
    seq = 1;
    d1 = dateadd(-14 day to current_date);
    d2 = dateadd(14 day to current_date);
    if (line in ('T021K', 'T102K')) then d2 = dateadd(-1 day to current_date);
    while (seq <= 2) do
    begin
      art = 'DM' || lpad(cast(k as varchar(4)), 2, '0') || '-' || case when line = 'T102K' then 1 else seq end || 'B';
      col = case when line = 'T102K' then '0' || seq else '01' end;
      insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, cwo, rwo, cwono1, fccs, acol,
          artno, cstyle, flag6, qty, scqty, yzh, cfksrq, cfksjs, cfwcrq, cfwcjs, tmu, lstrs, awf, jxjs, alxjs, ysjhl)
        values (:line, :seq, :tplant, :tshop, 'SO' || :k || :seq, 1, 'DEMO' || lpad(cast(:k as varchar(4)), 4, '0'),
          'W' || :k || :seq, 'C' || :k || :seq, '1/1', 'QN' || :line || '-' || :seq, '1/1', :col, :art, 'CS-' || :art, 'B',
          2400, 2400, 0, :d1, 0, :d2, 0, 0.25, 30, 30, 60, 60, 85);
      if (d2 >= dateadd(14 day to current_date)) then seq = 3;
      else
      begin
        seq = seq + 1;
        d1 = dateadd(1 day to d2);
        d2 = dateadd(14 day to current_date);
      end
    end
  end
  execute procedure sp_merovan_lwcalendar_arr('SL', dateadd(-14 day to current_date), dateadd(14 day to current_date));
  execute procedure sp_merovan_lwcalendar_arr('KB', dateadd(-14 day to current_date), dateadd(14 day to current_date));
end^
SET TERM ; ^

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable j_no varchar(22);
declare variable job varchar(10);
declare variable cwo varchar(10);
declare variable col varchar(4);
declare variable cstyle varchar(35);
declare variable d1 date;
declare variable d2 date;
declare variable d date;
declare variable k integer;
declare variable ps double precision;
declare variable n integer;
declare variable psect double precision;
declare variable act double precision;
declare variable qty double precision;
declare variable a2 double precision;
declare variable c2 double precision;
declare variable g2 double precision;
declare variable fl varchar(100);
begin
  k = 0;
  for select pline, seq, tplant, tshop, j_no, j2_job, cwo, acol, cstyle, cfksrq, cfwcrq from tblshedule
      where j_no starting with 'DEMO' order by pline, seq
      into :line, :seq, :tplant, :tshop, :j_no, :job, :cwo, :col, :cstyle, :d1, :d2
  do
  begin
    k = k + 1;
    n = 0;
    d = d1;
    while (d <= d2) do
    begin
      ps = 0;
      select coalesce(arr_ky, 0) from week52 where line = :line and date1 = :d into :ps;
      if (ps > 0) then
      begin
        n = n + 1;
        psect = ps - case when mod(n, 4) = 0 then 2 else 0 end;
        qty = psect * 60 * 85 / 100;
        act = case when d < current_date then psect * 60 * (70 + mod(n * 7, 25)) / 100 else 0 end;
        insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, cwo,
            QNSEQ1, scqty, date1, dt1, psect, eot, csect, ceot, xjs, alxjs, eff1, peff, pqty, prj1, aqty, diff,
            D_SECT_SP, d_sect, eot_sp, csect_sp, ceot_sp, prj1_sp, aqty_sp, diff_sp, tmu, lstr, awf)
          values (:line, :seq, :n, '0', :tplant, :tshop, :j_no, :job, '1/1', :col, :cstyle, '1/1', :cwo, '1', 2400,
            :d, :d, :psect, :psect,
            case when :d < current_date then :psect else 0 end,
            case when :d < current_date and mod(:n, 5) = 0 then 1 else 0 end,
            60, 60, 85, 85, :qty, :qty, :act, :act,
            :psect, :qty, :psect, case when :d < current_date then :psect else 0 end,
            case when :d < current_date and mod(:n, 5) = 0 then 1 else 0 end,
            :qty, :act, :act, 0.25, 30, 30);
        a2 = case when d < current_date and mod(n, 5) = 2 then 0.5 else 0 end;
        c2 = case when d < current_date and mod(n, 7) = 3 then 1 else 0 end;
        g2 = case when d < current_date and mod(n + k, 9) = 0 then 1.5 else 0 end;
        fl = '';
        if (a2 > 0) then fl = '2a(0.5)';
        if (c2 > 0) then begin if (fl > '') then fl = fl || ','; fl = fl || '2c(1.0)'; end
        if (g2 > 0) then begin if (fl > '') then fl = fl || ','; fl = fl || '2g(1.5)'; end
        insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1, a2, b2, c2, d2, g2, h2,
            e2, f2, cur_kh3, zsect, cur_cl, lsect, cur_td, ttl, flag, asect, rsect, esect, emarks)
          values (:line, :seq, :d, :j_no, :job, :cwo, '1/1', '1/1', '1',
            :a2, 0, :c2, 0, :g2, 0, 0, 0, 0, 0, 0, :a2 + :c2 + :g2, 0, :psect - :a2 - :c2 - :g2, :fl,
            0, 0, 0, '');
      end
      d = d + 1;
    end
  end
  execute procedure sp_qnupdateweek52_fty('SL', dateadd(-14 day to current_date), dateadd(14 day to current_date));
  execute procedure sp_qnupdateweek52_fty('KB', dateadd(-14 day to current_date), dateadd(14 day to current_date));
end^
SET TERM ; ^
