-- Notes, a halt and a split: dated notes on a few running QNs, one running
-- QN halted at sewing with its instruction and reason and its unsewn part
-- split off into an SQN on its own line (its RWO colour renumbered), and one
-- QN split in two by size breakdown onto the next line of its workshop.

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable q integer;
declare variable n integer = 0;
declare variable tm timestamp;
declare variable other varchar(10);
begin
  -- Notes of running QNs.
  for select first 6 s.pline, s.seq from tblshedule s
      where coalesce(s.yzh, 0) = 0 and s.cfksrq <= current_date and coalesce(s.flag3, '') = ''
      order by s.pline, s.seq
      into :line, :seq
  do
  begin
    n = n + 1;
    insert into tbl_notepad (dt, rm, pline, pseq)
      values (dateadd(-2 day to current_date), 'Trims arrived late, line started with the basic sizes', :line, :seq);
    if (mod(n, 2) = 0) then
      insert into tbl_notepad (dt, rm, pline, pseq)
        values (current_date, 'Customer asked to pull the ex-factory forward one week', :line, :seq);
  end

  -- A running QN halted at sewing: its note, its cut-off and its SQN.
  line = null;
  select first 1 s.pline, s.seq, s.scqty from tblshedule s
    where coalesce(s.yzh, 0) = 0 and s.cfksrq <= current_date and coalesce(s.flag3, '') = '' and s.scqty >= 200
      and exists (select 1 from tbl_lwo l where l.pline = s.pline and l.seq = s.seq)
      and not exists (select 1 from tbl_notepad p where p.pline = s.pline and p.pseq = s.seq)
    order by s.pline desc, s.seq
    into :line, :seq, :q;
  if (line is not null) then
  begin
    insert into tbl_qnhalt_notepad (pline, seq, dt, sect, cutoff, instru, reason)
      values (:line, :seq, current_date, 6, 'Sewn',
              'Stop after the sewn pieces; move the rest to the next free slot of the line.',
              'Fabric shading found on the second roll lot, waiting for re-cut.');
    if (not exists (select 1 from tbl_schstatus where pline = :line and seq = :seq)) then
      insert into tbl_schstatus (pline, seq, sta2, dt2, sect2) values (:line, :seq, 'Active', dateadd(-5 day to current_date), 1);
    update tbl_schstatus set sta4 = 'x', dt4 = current_date, sect4 = 6 where pline = :line and seq = :seq;
    tm = current_timestamp;
    execute procedure sp_genlwo_halt(:line, :seq, :tm);
    update tbl_lwo_halt set mqty1 = maxvalue(coalesce(tsqty, 0), coalesce(pqty, 0) / 2),
                            mqty = coalesce(pqty, 0) - maxvalue(coalesce(tsqty, 0), coalesce(pqty, 0) / 2)
      where dt = :tm and pline = :line and seq = :seq;
    select sum(mqty) from tbl_lwo_halt where dt = :tm and pline = :line and seq = :seq into :q;
    if (q > 0) then
      execute procedure sp_merovan_sqnqn(:line, :seq, :line, 0, :q, :tm, 0, current_date, 6);
  end

  -- A QN split by size breakdown onto another line of its workshop.
  line = null;
  select first 1 s.pline, s.seq, (select first 1 l.pline from tblline l
                                   where l.tshop = s.tshop and l.lactive = 1 and l.pline <> s.pline order by l.pline)
    from tblshedule s
    where coalesce(s.yzh, 0) = 0 and coalesce(s.flag3, '') = '' and s.cfksrq > current_date and s.scqty >= 300
      and coalesce(s.fccs, '') not containing 'd' and coalesce(s.fccs, '') not containing 'u'
    order by s.pline, s.seq
    into :line, :seq, :other;
  if (line is not null and other is not null) then
  begin
    tm = dateadd(1 second to current_timestamp);
    execute procedure sp_genlwo_tmp(:line, :seq, :tm);
    update tbl_lwo_tmp set mqty = coalesce(pqty, 0) / 3, tmqty = coalesce(pqty, 0) - coalesce(pqty, 0) / 3
      where dt = :tm and pline = :line and seq = :seq;
    select sum(mqty) from tbl_lwo_tmp where dt = :tm and pline = :line and seq = :seq into :q;
    if (q > 0) then
      execute procedure sp_merovan_partqn(:line, :seq, :other, 0, :q, :tm);
  end
end^
SET TERM ; ^
