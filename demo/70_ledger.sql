-- The daily ledger of the last 60 days as the goal achievement index form
-- leaves it: the day pair run for each day; on past days actual sections,
-- output at 85 to 105 % of the plan in both schemes, workforce, chase-back
-- output on some days, QN loss codes on one day in twenty, the daily meeting
-- (3.1a) on Mondays and the day confirmed but for the last two days; an F
-- line's day total split over its QNs. Rows then follow the row rules, and
-- each QN takes its totals and behind sections as a save leaves them.
-- Only the board demo's QNs (order 'SO' + WO 'Wkkgg') take part: the QNs of
-- the other demo files keep their own rows and figures.

SET TERM ^ ;
execute block
as
declare variable d date;
declare variable d0 date;
declare variable today date;
declare variable n integer;
declare variable line varchar(10);
declare variable seq integer;
declare variable dseq integer;
declare variable tot double precision;
begin
  today = current_date;
  d0 = dateadd(-59 day to today);
  -- the other files' QNs stay out of the day runs
  update tblshedule set yzh = 2
    where coalesce(yzh, 0) = 0 and not (sopno = 'SO' || j2_job and j2_job similar to 'W[0-9]{4}');
  update line_shjs l set flag = '9'
    where flag = '0' and not exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq
                                      and s.sopno = 'SO' || s.j2_job and s.j2_job similar to 'W[0-9]{4}');
  d = d0;
  while (d <= today) do
  begin
    execute procedure sp_merovan_regenerategai_new('', '', '', :d);
    if (d < today) then
    begin
      n = datediff(day from date '2000-01-01' to d);
      -- actual sections and output (85 to 105 % of the plan), workforce
      update line_shjs set
             csect = psect, csect_sp = psect,
             aqty = round(pqty * (85 + mod(dseq * 7 + seq * 3, 21)) / 100),
             aqty_sp = round(d_sect * (85 + mod(dseq * 5 + seq * 3, 21)) / 100),
             alrs = coalesce(awf, 0) - mod(dseq + seq, 3), sjrs3 = mod(dseq * 3 + seq, 4),
             sjyc = coalesce(awf, 0) - mod(dseq + seq, 3), muser = 'ADMIN',
             cfm = iif(dt1 < dateadd(-2 day to :today), 1, 0)
        where dt1 = :d and flag = '0' and pqty > 0 and coalesce(psect, 0) > 0;
      -- chase-back: one section of output at the planned efficiency
      update line_shjs set ceot = 1, ceot_sp = 1,
             aqty1 = round(xjs * eff1 / 100), aqty1_sp = round(alxjs * eff1 / 100),
             zhjs = iif(xjs * eff1 > 0, round(xjs * eff1 / 100) * 100 / (xjs * eff1), 0),
             dbxl = iif(xjs > 0, round(xjs * eff1 / 100) * 100 / xjs, 0),
             dbxl_sp = iif(alxjs > 0, round(alxjs * eff1 / 100) * 100 / alxjs, 0)
        where dt1 = :d and flag = '0' and aqty > 0 and mod(dseq + seq + :n, 6) = 0 and xjs > 0 and eff1 > 0;
      -- one day in twenty the QNs wait half a section for cut pieces
      if (mod(n, 20) = 0) then
      begin
        for select pline, seq from line_shjs where dt1 = :d and flag = '0' and aqty > 0 group by pline, seq
            into :line, :seq
        do
          execute procedure sp_genqncalendar(:line, :seq, :d);
        update qn_calendar q set a2 = 0.5, lsect = 0.5, flag = '2a(0.5)',
               ttl = (select coalesce(sum(l.psect), 0) - 0.5 from line_shjs l
                       where l.pline = q.pline and l.seq = q.seq and l.dt1 = q.dt1 and l.flag = '0')
          where q.dt1 = :d and exists (select 1 from line_shjs l where l.pline = q.pline and l.seq = q.seq
                                       and l.dt1 = q.dt1 and l.flag = '0' and l.aqty > 0);
        update line_shjs set csect = psect - 0.5, csect_sp = psect - 0.5
          where dt1 = :d and flag = '0' and aqty > 0 and psect > 0.5;
        for select distinct pline from line_shjs where dt1 = :d and flag = '0' and aqty > 0 into :line
        do
          execute procedure sp_qnupdateweek52_new(:line, :d);
      end
      -- the daily meeting on Mondays
      if (extract(weekday from d) = 1) then
      begin
        for select distinct pline from line_shjs where dt1 = :d and flag = '0' and aqty > 0 into :line
        do
        begin
          update week52 set e2 = 0.5 where line = :line and date1 = :d;
          execute procedure sp_week52_recalc(:line, :d);
        end
      end
      -- the row rules of the ledger sheet, both schemes, once per entered
      -- change as a user's typing runs them (output, then sections)
      for select pline, seq, dseq from line_shjs where dt1 = :d and flag = '0' and aqty > 0
          into :line, :seq, :dseq
      do
      begin
        execute procedure sp_line_shjs_rules(:line, :seq, :dseq, 1, 2);
        execute procedure sp_line_shjs_rules(:line, :seq, :dseq, 1, 2);
      end
      -- the F line's total sections of the day, a little under the plan
      select sum(psect) from line_shjs where pline = 'T056F' and dt1 = :d and flag = '0' and psect > 0 into :tot;
      if (tot > 0) then
      begin
        update or insert into tbl_linezjs (pline, date1, zjs, usr, tm)
          values ('T056F', :d, round(:tot * (95 + mod(:n, 8)) / 100, 1), 'ADMIN', current_timestamp)
          matching (pline, date1);
        execute procedure sp_updline_csect('T056F', :d);
      end
      -- the first user who confirmed each workshop's day
      insert into tbl_wksremarks (dt1, tplant, tshop, usr1)
        select :d, max(tplant), tshop, 'ADMIN' from line_shjs
          where dt1 = :d and flag = '0' and cfm = 1 and tshop is not null
            and not exists (select 1 from tbl_wksremarks r where r.dt1 = :d and r.tshop = line_shjs.tshop)
          group by tshop;
    end
    d = dateadd(1 day to d);
  end
  -- the QNs of those days: accumulations, then totals and behind sections
  for select distinct pline, seq from line_shjs where flag = '0' and dt1 >= :d0 and dt1 < :today and aqty > 0
      into :line, :seq
  do
  begin
    execute procedure SP_updlineshjslst(:line, :seq);
    execute procedure sp_ledger_qn_totals(:line, :seq, 0);
  end
  -- QNs the demo started today without output wait while a predecessor the
  -- ledger put behind still runs
  update tblshedule t set flag3 = '-', a_aksrq = null, a_aksjs = null
    where yzh = 0 and sopno = 'SO' || j2_job and j2_job similar to 'W[0-9]{4}' and a_aksrq = :today
      and flag3 like '%s'
      and not exists (select 1 from line_shjs l where l.pline = t.pline and l.seq = t.seq and l.flag = '0' and l.aqty > 0);
  update line_shjs set flag = '0' where flag = '9';
  -- the totals are part of the QNs' section totals: the lines are scheduled
  -- again as of today, as the board does after a ledger save
  for select distinct pline from tblshedule
      where yzh = 0 and sopno = 'SO' || j2_job and j2_job similar to 'W[0-9]{4}'
        and pline in (select pline from tblline where lactive = 1)
      into :line
  do
  begin
    execute procedure sp_calcschedule('', :line);
    execute procedure sp_calcltc('', :line, '');
  end
  -- those the schedule still starts today are started, the others not yet
  for select pline, seq, cfksrq, cfksjs from tblshedule where flag3 = '-' into :line, :seq, :d, :tot
  do
  begin
    if (d <= today) then
    begin
      update tblshedule set flag3 = iif(qnf = 'm', '3s', '2s'), a_aksrq = :d, a_aksjs = :tot
        where pline = :line and seq = :seq;
      update tbl_schstatus set dt2 = :d, sect2 = :tot where pline = :line and seq = :seq;
    end
    else
    begin
      update tblshedule set flag3 = null where pline = :line and seq = :seq;
      delete from tbl_schstatus where pline = :line and seq = :seq;
    end
  end
  -- today's ledger after the new dates, with a loss row per new ledger day and
  -- the QN time gap of the line days from today
  update line_shjs l set flag = '9'
    where flag = '0' and not exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq
                                      and s.sopno = 'SO' || s.j2_job and s.j2_job similar to 'W[0-9]{4}');
  execute procedure sp_merovan_regenerategai_new('', '', '', :today);
  update line_shjs set flag = '0' where flag = '9';
  insert into qn_calendar (pline, seq, dt1, j_no, j2_job, cwo, rwo, fccs, QNSEQ1, a2, b2, c2, d2, g2, h2,
      e2, f2, cur_kh3, zsect, cur_cl, lsect, cur_td, ttl, flag, asect, rsect, esect, emarks)
    select l.pline, l.seq, l.dt1, substring(l.j_no from 1 for 20), l.j2_job, l.cwo, l.rwo, l.fccs, l.QNSEQ1, 0, 0, 0, 0,
           0, 0, 0, 0, 0, 0, 0, 0, 0, l.psect, '', 0, 0, 0, ''
      from line_shjs l
      where not exists (select 1 from qn_calendar q where q.pline = l.pline and q.seq = l.seq and q.dt1 = l.dt1)
        and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq
                    and s.sopno = 'SO' || s.j2_job and s.j2_job similar to 'W[0-9]{4}');
  update week52 w set w.asect = maxvalue(0, coalesce(w.arr_ky, 0) - (select coalesce(sum(s.psect), 0) from line_shjs s
                                            where s.pline = w.line and s.dt1 = w.date1 and s.flag = '0'))
    where w.date1 >= :today
      and exists (select 1 from line_shjs l where l.pline = w.line and l.dt1 = w.date1 and l.flag = '0')
      and w.asect is distinct from maxvalue(0, coalesce(w.arr_ky, 0) - (select coalesce(sum(s.psect), 0)
                                            from line_shjs s where s.pline = w.line and s.dt1 = w.date1 and s.flag = '0'));
  update tblshedule set yzh = 0 where yzh = 2;
end^
SET TERM ; ^
