-- What the day pair needs to know to skip a QN whose ledger rows are already
-- what a rebuild would make: the QNs whose inputs changed since their last
-- build, and the date of that build. Triggers on every input of a QN's rows
-- (the QN row, its halt status, its line's plannable sections, its own rows,
-- the other QNs' rows on its line days, its learning curve, its size lines)
-- record the QN; the day pair rebuilds a recorded QN and clears the record.
-- The writes of a QN's own build (the transaction's context LEDGER_QN holds
-- 'line/seq' while it runs) do not record that QN.

-- kind 0: an input of the QN's division into days changed, the QN is
-- divided and its rows rebuilt; kind 1: only other columns of its rows
-- changed, its rows are rebuilt. Rows are only inserted and deleted, so that
-- writers never wait on one another.
create table tbl_ledger_qnchg (
  pline  varchar(10) not null,
  seq    integer not null,
  kind   smallint not null
);
create index ix_tbl_ledger_qnchg_qn on tbl_ledger_qnchg (pline, seq, kind);

-- The day of a QN's last build by the day pair (the plant's learning curves
-- take effect by date).
create table tbl_ledger_qnbuilt (
  pline  varchar(10) not null,
  seq    integer not null,
  bdate  date not null,
  constraint pk_tbl_ledger_qnbuilt primary key (pline, seq)
);

-- Line days whose pass (the QNs' order and shares of the day) may no longer
-- hold: a live row joined, left or changed its sections, order or shares, or
-- the day's plannable sections changed. Written like tbl_ledger_qnchg (only
-- inserted by the triggers), cleared by the pass; the pass's own writes (the
-- transaction's context LEDGER_DAY holds 'line/date' while it runs) record
-- nothing.
create table tbl_ledger_daychg (
  pline  varchar(10) not null,
  dt1    date not null
);
create index ix_tbl_ledger_daychg_day on tbl_ledger_daychg (pline, dt1);

-- The line days the pass has run on at least once.
create table tbl_ledger_daypass (
  pline  varchar(10) not null,
  dt1    date not null,
  constraint pk_tbl_ledger_daypass primary key (pline, dt1)
);

SET TERM ^ ;

-- Records that the pass of line day (x1, x2) must run again.
create or alter procedure sp_ledger_daypass_changed (x1 varchar(10), x2 date)
as
begin
  if (x1 is null or x2 is null) then exit;
  if (rdb$get_context('USER_TRANSACTION', 'LEDGER_DAY') is not distinct from x1 || '/' || x2) then exit;
  if (not exists (select 1 from tbl_ledger_daychg where pline = :x1 and dt1 = :x2)) then
    insert into tbl_ledger_daychg (pline, dt1) values (:x1, :x2);
end^

-- Records that an input of QN (x1, x2) changed, of kind x3; a key no QN
-- holds (a QN moved or deleted) is not recorded.
create or alter procedure sp_ledger_qn_changed (x1 varchar(10), x2 integer, x3 smallint = 0)
as
begin
  if (x1 is not null and x2 is not null
      and exists (select 1 from tblshedule s where s.pline = :x1 and s.seq = :x2)
      and not exists (select 1 from tbl_ledger_qnchg where pline = :x1 and seq = :x2 and kind = :x3)) then
    insert into tbl_ledger_qnchg (pline, seq, kind) values (:x1, :x2, :x3);
end^

-- Records the QNs with a live row on line day (x1, x2) after QN x3 of the
-- line: their order among the day's QNs follows the QNs before them.
create or alter procedure sp_ledger_lineday_changed (x1 varchar(10), x2 date, x3 integer)
as
begin
  if (x1 is null or x2 is null) then exit;
  insert into tbl_ledger_qnchg (pline, seq, kind)
    select distinct l.pline, l.seq, 0 from line_shjs l
      where l.pline = :x1 and l.dt1 = :x2 and l.flag = '0' and l.seq > coalesce(:x3, -2147483647)
        and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq)
        and not exists (select 1 from tbl_ledger_qnchg c where c.pline = l.pline and c.seq = l.seq and c.kind = 0);
end^

-- Records the QNs of line x1 that read its day x2: those whose span (and the
-- day after it) covers the day and those with a live row on it.
create or alter procedure sp_ledger_day_changed (x1 varchar(10), x2 date)
as
begin
  if (x1 is null or x2 is null) then exit;
  execute procedure sp_ledger_daypass_changed(:x1, :x2);
  insert into tbl_ledger_qnchg (pline, seq, kind)
    select q.pline, q.seq, 0
      from (select s.pline, s.seq from tblshedule s
              where s.pline = :x1 and s.cfksrq <= :x2 and dateadd(1 day to s.cfwcrq) >= :x2
            union
            select l.pline, l.seq from line_shjs l where l.pline = :x1 and l.dt1 = :x2 and l.flag = '0'
              and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq)) q
      where not exists (select 1 from tbl_ledger_qnchg c where c.pline = q.pline and c.seq = q.seq and c.kind = 0);
end^

-- Records every QN of line x1 (when given) and of plant x2 (when given):
-- their learning curve changed.
create or alter procedure sp_ledger_curve_changed (x1 varchar(10), x2 varchar(10))
as
begin
  insert into tbl_ledger_qnchg (pline, seq, kind)
    select s.pline, s.seq, 0 from tblshedule s
      where (s.pline = :x1 or s.tplant = :x2)
        and not exists (select 1 from tbl_ledger_qnchg c where c.pline = s.pline and c.seq = s.seq and c.kind = 0);
end^

-- The QN's rows: any write but its own build's records the QN (kind 1 when
-- the write leaves the columns its division reads as they were); a row that
-- joins or leaves a line day (or moves) records the QNs after it there.
create or alter trigger line_shjs_ledger_chg for line_shjs
active after insert or update or delete position 10
as
declare variable ctx varchar(255);
begin
  ctx = rdb$get_context('USER_TRANSACTION', 'LEDGER_QN');
  if (inserting or updating) then
    if (ctx is distinct from new.pline || '/' || new.seq) then
      execute procedure sp_ledger_qn_changed(new.pline, new.seq,
        iif(updating and new.pline = old.pline and new.seq = old.seq and new.dseq = old.dseq
            and new.flag is not distinct from old.flag and new.date1 is not distinct from old.date1
            and new.dt1 is not distinct from old.dt1 and new.psect is not distinct from old.psect
            and new.ksjs is not distinct from old.ksjs and new.ksjs1 is not distinct from old.ksjs1
            and new.lst is not distinct from old.lst and new.lst1 is not distinct from old.lst1
            and new.aqty is not distinct from old.aqty and new.aqty_sp is not distinct from old.aqty_sp
            and new.diff is not distinct from old.diff, 1, 0));
  if (deleting or (updating and (old.pline is distinct from new.pline or old.seq is distinct from new.seq))) then
    if (ctx is distinct from old.pline || '/' || old.seq) then
      execute procedure sp_ledger_qn_changed(old.pline, old.seq);
  if (inserting) then
  begin
    if (new.flag = '0') then
    begin
      execute procedure sp_ledger_lineday_changed(new.pline, new.dt1, new.seq);
      execute procedure sp_ledger_daypass_changed(new.pline, new.dt1);
    end
  end
  else if (deleting) then
  begin
    if (old.flag = '0') then
    begin
      execute procedure sp_ledger_lineday_changed(old.pline, old.dt1, old.seq);
      execute procedure sp_ledger_daypass_changed(old.pline, old.dt1);
    end
  end
  else
  begin
    if (old.flag is distinct from new.flag or old.dt1 is distinct from new.dt1
        or old.pline is distinct from new.pline or old.seq is distinct from new.seq) then
    begin
      if (old.flag = '0') then
        execute procedure sp_ledger_lineday_changed(old.pline, old.dt1, old.seq);
      if (new.flag = '0') then
        execute procedure sp_ledger_lineday_changed(new.pline, new.dt1, new.seq);
    end
    -- what the line day's pass reads and writes; the QN's own build writes
    -- its rows' order and shares as the pass makes them, so a build's write
    -- of only these leaves nothing for the pass
    if (old.flag is distinct from new.flag or old.dt1 is distinct from new.dt1
        or old.pline is distinct from new.pline or old.seq is distinct from new.seq
        or old.dseq is distinct from new.dseq or old.psect is distinct from new.psect
        or old.csect is distinct from new.csect
        or ((old.QNSEQ1 is distinct from new.QNSEQ1 or old.gsl1 is distinct from new.gsl1
             or old.GSL1_SP is distinct from new.GSL1_SP or old.sjshl is distinct from new.sjshl)
            and ctx is distinct from new.pline || '/' || new.seq)) then
    begin
      if (old.flag = '0') then
        execute procedure sp_ledger_daypass_changed(old.pline, old.dt1);
      if (new.flag = '0') then
        execute procedure sp_ledger_daypass_changed(new.pline, new.dt1);
    end
  end
end^

-- The QN row: the columns its ledger rows are built from.
create or alter trigger tblshedule_ledger_chg for tblshedule
active after insert or update or delete position 10
as
begin
  if (inserting) then
    execute procedure sp_ledger_qn_changed(new.pline, new.seq);
  else if (deleting) then
  begin
    -- a QN made again under the key is recorded when it is inserted
    delete from tbl_ledger_qnchg where pline = old.pline and seq = old.seq;
    delete from tbl_ledger_qnbuilt where pline = old.pline and seq = old.seq;
  end
  else if (new.pline is distinct from old.pline or new.seq is distinct from old.seq) then
  begin
    -- a moved QN is rebuilt under its new key; its old key keeps no record
    delete from tbl_ledger_qnchg where pline = old.pline and seq = old.seq;
    delete from tbl_ledger_qnbuilt where pline = old.pline and seq = old.seq;
    delete from tbl_ledger_qnbuilt where pline = new.pline and seq = new.seq;
    execute procedure sp_ledger_qn_changed(new.pline, new.seq);
  end
  else if (new.cfksrq is distinct from old.cfksrq or new.cfksjs is distinct from old.cfksjs
      or new.cfwcrq is distinct from old.cfwcrq or new.cfwcjs is distinct from old.cfwcjs
      or new.a_aksrq is distinct from old.a_aksrq or new.flag3 is distinct from old.flag3
      or new.tplant is distinct from old.tplant or new.tshop is distinct from old.tshop
      or new.j_no is distinct from old.j_no or new.j2_job is distinct from old.j2_job or new.rwo is distinct from old.rwo
      or new.acol is distinct from old.acol or new.cstyle is distinct from old.cstyle or new.fccs is distinct from old.fccs
      or new.cwo is distinct from old.cwo or new.cwo_n is distinct from old.cwo_n or new.flag6 is distinct from old.flag6
      or new.qnf is distinct from old.qnf or new.iecls is distinct from old.iecls or new.scqty is distinct from old.scqty
      or new.jxjs is distinct from old.jxjs or new.alxjs is distinct from old.alxjs or new.exjs is distinct from old.exjs
      or new.pfxjs is distinct from old.pfxjs or new.tmu is distinct from old.tmu or new.asah is distinct from old.asah
      or new.esah is distinct from old.esah or new.pfsah is distinct from old.pfsah or new.lstrs is distinct from old.lstrs
      or new.awf is distinct from old.awf or new.ewf is distinct from old.ewf or new.trs is distinct from old.trs
      or new.gzw is distinct from old.gzw or new.mantbl is distinct from old.mantbl or new.tbu is distinct from old.tbu
      or new.lflag is distinct from old.lflag or new.ysjhl is distinct from old.ysjhl
      or new.yszjs is distinct from old.yszjs) then
  begin
    execute procedure sp_ledger_qn_changed(old.pline, old.seq);
    execute procedure sp_ledger_qn_changed(new.pline, new.seq);
  end
end^

-- A QN's halt status ("r" on its first day).
create or alter trigger tbl_schstatus_ledger_chg for tbl_schstatus
active after insert or update or delete position 10
as
begin
  if (inserting or updating) then
    execute procedure sp_ledger_qn_changed(new.pline, new.seq);
  if (deleting or updating) then
    execute procedure sp_ledger_qn_changed(old.pline, old.seq);
end^

-- A QN's size lines (its work in progress).
create or alter trigger tbl_lwo_ledger_chg for tbl_lwo
active after insert or update or delete position 10
as
begin
  if (inserting) then
    execute procedure sp_ledger_qn_changed(new.pline, new.seq);
  else if (deleting) then
    execute procedure sp_ledger_qn_changed(old.pline, old.seq);
  else if (new.tqty is distinct from old.tqty or new.pline is distinct from old.pline or new.seq is distinct from old.seq) then
  begin
    execute procedure sp_ledger_qn_changed(old.pline, old.seq);
    execute procedure sp_ledger_qn_changed(new.pline, new.seq);
  end
end^

-- A line day's plannable sections (or the day made or removed).
create or alter trigger week52_ledger_chg for week52
active after insert or update or delete position 10
as
begin
  if (inserting) then
    execute procedure sp_ledger_day_changed(new.line, new.date1);
  else if (deleting) then
    execute procedure sp_ledger_day_changed(old.line, old.date1);
  else if (new.line is distinct from old.line or new.date1 is distinct from old.date1
      or new.lactive is distinct from old.lactive or new.tshop is distinct from old.tshop
      or new.arr_ky is distinct from old.arr_ky or new.sectt is distinct from old.sectt
      or new.sectt1 is distinct from old.sectt1 or new.sectc is distinct from old.sectc
      or new.arr_kh1 is distinct from old.arr_kh1 or new.arr_kh2 is distinct from old.arr_kh2
      or new.arr_kh3 is distinct from old.arr_kh3 or new.arr_lk is distinct from old.arr_lk
      or new.arr_cl is distinct from old.arr_cl or new.arr_2h is distinct from old.arr_2h
      or new.arr_m2 is distinct from old.arr_m2) then
  begin
    execute procedure sp_ledger_day_changed(old.line, old.date1);
    if (new.line is distinct from old.line or new.date1 is distinct from old.date1) then
      execute procedure sp_ledger_day_changed(new.line, new.date1);
  end
end^

-- A line's own learning curve.
create or alter trigger tblline_ledger_chg for tblline
active after update position 10
as
begin
  if (new.pline is distinct from old.pline
      or new.learn1 is distinct from old.learn1 or new.learn2 is distinct from old.learn2
      or new.learn3 is distinct from old.learn3 or new.learn4 is distinct from old.learn4
      or new.learn5 is distinct from old.learn5 or new.learn6 is distinct from old.learn6
      or new.learn7 is distinct from old.learn7 or new.learn8 is distinct from old.learn8
      or new.learn9 is distinct from old.learn9 or new.learn10 is distinct from old.learn10
      or new.leff1 is distinct from old.leff1 or new.leff2 is distinct from old.leff2
      or new.leff3 is distinct from old.leff3 or new.leff4 is distinct from old.leff4
      or new.leff5 is distinct from old.leff5 or new.leff6 is distinct from old.leff6
      or new.leff7 is distinct from old.leff7 or new.leff8 is distinct from old.leff8
      or new.leff9 is distinct from old.leff9 or new.leff10 is distinct from old.leff10) then
  begin
    execute procedure sp_ledger_curve_changed(old.pline, null);
    if (new.pline is distinct from old.pline) then
      execute procedure sp_ledger_curve_changed(new.pline, null);
  end
end^

-- A line's curves by customer and product.
create or alter trigger tbl_linelearn_ledger_chg for tbl_linelearn
active after insert or update or delete position 10
as
begin
  if (inserting or updating) then
    execute procedure sp_ledger_curve_changed(new.pline, null);
  if (deleting or (updating and new.pline is distinct from old.pline)) then
    execute procedure sp_ledger_curve_changed(old.pline, null);
end^

-- A plant's curves by product.
create or alter trigger tblplant_learn_ledger_chg for tblplant_learn
active after insert or update or delete position 10
as
begin
  if (inserting or updating) then
    execute procedure sp_ledger_curve_changed(null, new.tplant);
  if (deleting or (updating and new.tplant is distinct from old.tplant)) then
    execute procedure sp_ledger_curve_changed(null, old.tplant);
end^

SET TERM ; ^
