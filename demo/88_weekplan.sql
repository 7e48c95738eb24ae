-- The weekly plan, postbox marks and date-change logs on the demo: the week
-- notes of SL and KB for this and next plant week, the bulk samples of the
-- QNs whose WO colours have sample requirements, and both date-change logs
-- of a few running QNs, some with their reasons.

-- Week notes, keyed by plant, year and plant-calendar week (SL option 1).
insert into qn_notepad_week (fty, yr, wkno, start_date, end_date, notepad)
  select p.fty, f_year(min(w.date1)), w.wkno, min(w.date1), max(w.date1),
         iif(p.fty = 'SL',
             'SC lines take the bonding styles this week; TT lines keep the repeat orders.',
             'KB1A waits for trims of the first QN; overtime on Saturday.')
    from tplant_wk52 w
    cross join (select 'SL' as fty from rdb$database union all select 'KB' from rdb$database) p
    where w.tplant = 'SL' and w.opt_c = 1 and w.wkno is not null
      and w.date1 between dateadd(-6 day to current_date) and dateadd(13 day to current_date)
      and w.wkno in (select w2.wkno from tplant_wk52 w2 where w2.tplant = 'SL' and w2.opt_c = 1
                       and w2.date1 in (current_date, dateadd(7 day to current_date)))
    group by p.fty, w.wkno;

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable st date;
declare variable exf timestamp;
declare variable n integer = 0;
begin
  -- Bulk samples of the QNs whose WO colour has sample requirements.
  for select s.pline, s.seq from tblshedule s
      where coalesce(s.yzh, 0) = 0
        and exists (select 1 from tbl_rwo_sample_new r where r.j2_job = s.j2_job and r.acol = s.acol)
      order by s.pline, s.seq
      into :line, :seq
  do
    execute procedure sp_merovan_gensample(:line, :seq);

  -- Date-change logs of six running QNs: the start moved by 1 to 3 days and the
  -- ex-factory date revised by 2 to 6 days; reasons on every other row.
  for select first 6 pline, seq, cfksrq, yqlcrq from tblshedule
      where coalesce(yzh, 0) = 0 and flag3 like '%s%' and cfksrq is not null and yqlcrq is not null
      order by pline, seq
      into :line, :seq, :st, :exf
  do
  begin
    n = n + 1;
    insert into tblmem1 (pline, seq, j_no, j2_job, artno, acol, okhrq, nkhrq, ckts, dt, yy)
      select pline, seq, j_no, j2_job, artno, acol, dateadd(-(1 + mod(:n, 3)) day to :st), :st, -(1 + mod(:n, 3)),
             dateadd(-(10 + :n) day to current_timestamp),
             decode(mod(:n, 2), 1, decode(mod(:n, 3), 1, 'Fabric arrived late', 'Line changeover'), null)
        from tblshedule where pline = :line and seq = :seq;
    insert into tblmem (pline, seq, j_no, j2_job, artno, acol, yqlcrq, qrlcrq, usr, dt, mem)
      select pline, seq, j_no, j2_job, artno, acol, :exf, dateadd(2 * (1 + mod(:n, 3)) day to cast(:exf as date)),
             'PLANNER', dateadd(-(5 + :n) day to current_timestamp),
             decode(mod(:n, 2), 0, decode(mod(:n, 3), 0, 'Customer moved the vessel', 'Trims late'), null)
        from tblshedule where pline = :line and seq = :seq;
  end
end^
SET TERM ; ^
