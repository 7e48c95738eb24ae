-- Weekly end-phase GAI: last week's causes of the first QNs of one SL
-- end-phase workshop (ticked; one done, one followed up, all with a sender),
-- and for KB (action log on) two QN-days with ticked 850 causes, target dates
-- and two follow-ups each.

SET TERM ^ ;
execute block
as
declare variable n integer = 0;
declare variable line varchar(10);
declare variable seq integer;
declare variable d date;
declare variable mon date;
declare variable shop varchar(10);
declare variable dq integer;
begin
  mon = dateadd(-7 - mod(extract(weekday from current_date) + 6, 7) day to current_date);
  -- the SL end-phase workshop with most QN-days last week (lines beginning T)
  shop = null;
  select first 1 coalesce(e.tshop, o.tshop)
    from line_shjs l
    join tblshedule s on s.pline = l.pline and s.seq = l.seq
    left join tblline e on e.pline = s.ezb
    left join tblline o on o.pline = s.pline
    where l.dt1 between :mon and dateadd(6 day to :mon) and coalesce(l.flag, '0') = '0'
      and coalesce(e.tplant, o.tplant) = 'SL' and l.pline starting with 'T'
    group by 1 order by count(*) desc
    into :shop;
  for select first 3 distinct l.pline, l.seq
      from line_shjs l
      join tblshedule s on s.pline = l.pline and s.seq = l.seq
      left join tblline e on e.pline = s.ezb
      left join tblline o on o.pline = s.pline
      where l.dt1 between :mon and dateadd(6 day to :mon) and coalesce(l.flag, '0') = '0'
        and coalesce(e.tshop, o.tshop) = :shop and l.pline starting with 'T'
      order by l.pline, l.seq
      into :line, :seq
  do begin
    n = n + 1;
    execute procedure sp_merovan_e915gai_notepad(:line, :seq, :mon, dateadd(6 day to :mon));
    update tbl_e915_remarks1 set chk = 1, dt1 = dateadd(1 day to :mon), target_cmpdt = dateadd(4 day to :mon)
      where pline = :line and seq = :seq and sdt1 = :mon and rseq in (8, 15);
    if (n = 1) then
      update tbl_e915_remarks1 set cmp1 = 1, cmp_dt = dateadd(3 day to :mon)
        where pline = :line and seq = :seq and sdt1 = :mon and rseq = 8;
    if (n = 2) then
      update tbl_e915_remarks1 set oth = 'Cut pieces promised by Wednesday noon'
        where pline = :line and seq = :seq and sdt1 = :mon and rseq = 8;
    update tbl_e915_remarks1 set usr = 'SL.PLANNER' where pline = :line and seq = :seq and sdt1 = :mon;
  end
  -- KB: two live QN-days of last week, causes 2.1/01 and 2.2/03 ticked
  n = 0;
  for select first 2 l.pline, l.seq, l.dt1
      from line_shjs l
      where l.flag = '0' and l.tplant = 'KB' and l.dt1 between :mon and dateadd(6 day to :mon)
      order by l.dt1 desc, l.pline, l.seq
      into :line, :seq, :d
  do begin
    n = n + 1;
    execute procedure sp_line_shjs_remarks_new_sp(:line, :seq, :d);
    update line_shjs_remarks_new1 set chk = 1, target_cmpdt = dateadd(3 day to :d)
      where pline = :line and seq = :seq and dt1 = :d and spe = 'SPE' and rseq in (8, 15);
    dq = null;
    select max(dseq) from tbl_gaiactionlog_detail into :dq;
    dq = coalesce(dq, 0);
    insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, ddtm, a_seq, usr, remarks)
      values (:line, :seq, :d, '850', 15, :dq + 1, dateadd(9 hour to cast(:d as timestamp)), 1, 'KB.IE',
              'Two operators on leave; floaters asked for');
    insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, ddtm, a_seq, usr, remarks)
      values (:line, :seq, :d, '850', 15, :dq + 2, dateadd(1 day to dateadd(10 hour to cast(:d as timestamp))), 2, 'KB.LINE',
              'Floaters in from the next line');
    insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, ddtm, a_seq, usr, remarks)
      values (:line, :seq, :d, '850', 8, :dq + 3, dateadd(11 hour to cast(:d as timestamp)), 1, 'KB.IE',
              'Cutting late by half a day');
    insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, ddtm, a_seq, usr, remarks)
      values (:line, :seq, :d, '850', 8, :dq + 4, dateadd(1 day to dateadd(8 hour to cast(:d as timestamp))), 2, 'KB.CUT',
              'Cut pieces delivered');
  end
end^
SET TERM ; ^
