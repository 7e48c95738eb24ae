-- The board's side lists: the locked QNs of a line, the capacity gap of a
-- workshop against the plant's re-scheduling pool, and the planned headcount
-- of a day. The first two are run-stamp work tables.

create table tbl_lockqn (
  tm        timestamp not null,
  seq       integer not null,
  pline     varchar(10),
  qseq      integer,
  j_no      varchar(22),
  j2_job    varchar(10),
  cstyle    varchar(35),
  acol      varchar(4),
  rwo       varchar(10),
  fccs      varchar(8),
  lockcfks  smallint,
  lock_dt   date,
  cfksrq    date,
  lock_gap  integer,
  kdjs      integer,
  s_def     date,
  s_buff    integer,
  fw_def    date,
  fw_adj    date,
  fw_act    date,
  fw_buff   integer,
  ex_def    date,
  ex_adj    date,
  ex_buff   integer,
  constraint pk_tbl_lockqn primary key (tm, seq)
);

create table tbl_simws (
  tm        timestamp not null,
  seq       integer not null,
  line      varchar(10),
  cust      varchar(4),
  cstyle    varchar(35),
  flag60    varchar(1),
  wk        integer,
  wcrq      date,
  scqty     integer,
  ttlqn     integer,
  ttlqty    integer,
  sline     varchar(10),
  scust     varchar(4),
  scstyle   varchar(35),
  sflag60   varchar(1),
  swk       integer,
  sksrq     date,
  sscqty    integer,
  swcwk     integer,
  swcrq     date,
  sttlqn    integer,
  sttlqty   integer,
  gap_g     integer,
  gap_h     integer,
  gap_n     integer,
  remarks   blob sub_type text,
  constraint pk_tbl_simws primary key (tm, seq)
);

SET TERM ^ ;

-- Days between two dates less the variance; null when a date is missing.
create or alter function f_lockqn_buff (d1 date, d2 date, kdjs integer)
returns integer deterministic
as
begin
  if (d1 is null or d2 is null or d1 <= date '1899-12-30' or d2 <= date '1899-12-30') then return null;
  return datediff(day from d1 to d2) - coalesce(kdjs, 0);
end^

-- The open locked QNs of line x2 under stamp x1, in the line's order. The
-- buffers are the days from the latest set date to the sewing start (sample:
-- its planning date; standby: actual, else adjusted, else default start) and
-- from the scheduled ex-factory date (sT3) to the ex-factory date (adjusted,
-- else default), each less the variance kdjs.
create or alter procedure sp_merovan_lockqn (x1 timestamp, x2 varchar(10))
as
declare variable n integer = 0;
declare variable qseq integer;
declare variable cfksrq date;
declare variable kdjs integer;
declare variable s_def date;
declare variable fw_def date;
declare variable fw_adj date;
declare variable fw_act date;
declare variable ex_def date;
declare variable ex_adj date;
declare variable tz date;
begin
  delete from tbl_lockqn where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or coalesce(x2, '') = '') then exit;
  for select s.seq, s.cfksrq, s.kdjs, s.pb_jhdt, s.plan_date,
             iif(s.cplan > date '1899-12-30', s.cplan, null), iif(s.okhrq > date '1899-12-30', s.okhrq, null),
             cast(s.yqlcrq as date),
             iif(s.yqlcrq1 > date '1899-12-30', s.yqlcrq1, null), s.tzlcrq
        from tblshedule s
        where s.pline = :x2 and coalesce(s.yzh, 0) = 0 and s.lockcfks = 1
        order by s.seq
        into :qseq, :cfksrq, :kdjs, :s_def, :fw_def, :fw_adj, :fw_act, :ex_def, :ex_adj, :tz
  do
  begin
    n = n + 1;
    insert into tbl_lockqn (tm, seq, pline, qseq, j_no, j2_job, cstyle, acol, rwo, fccs, lockcfks, lock_dt, cfksrq,
        lock_gap, kdjs, s_def, s_buff, fw_def, fw_adj, fw_act, fw_buff, ex_def, ex_adj, ex_buff)
      select :x1, :n, s.pline, s.seq, s.j_no, s.j2_job, s.cstyle, s.acol, s.rwo, s.fccs, s.lockcfks, s.lock_dt, s.cfksrq,
             s.lock_gap, coalesce(s.kdjs, 0), :s_def, f_lockqn_buff(:s_def, :cfksrq, :kdjs),
             :fw_def, :fw_adj, :fw_act, f_lockqn_buff(coalesce(:fw_act, :fw_adj, :fw_def), :cfksrq, :kdjs),
             :ex_def, :ex_adj, f_lockqn_buff(:tz, coalesce(:ex_adj, :ex_def), :kdjs)
        from tblshedule s where s.pline = :x2 and s.seq = :qseq;
  end
end^

-- Days strictly between d1 and d2 on which the line has no plannable sections
-- (a day without a calendar row counts as one).
create or alter function f_simws_holidays (line varchar(10), d1 date, d2 date)
returns integer
as
declare variable w integer;
begin
  if (d1 is null or d2 is null or datediff(day from d1 to d2) <= 1) then return 0;
  select count(*) from v_week52_ps where line = :line and date1 > :d1 and date1 < :d2 and ps > 0 into :w;
  return datediff(day from d1 to d2) - 1 - w;
end^

-- Under stamp x1, one row per active live line of plant x2 (workshop x3, all
-- when empty): its last open QN and open totals, beside the plant's pool line
-- "SIM." + plant: its first start, last finish and open totals, and the gap
-- from the live line's finish to the pool's start in days: gross, days
-- without plannable sections between, net.
create or alter procedure sp_merovan_simws (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 varchar(10))
as
declare variable n integer = 0;
declare variable line varchar(10);
declare variable pool varchar(10);
declare variable scust varchar(4);
declare variable scstyle varchar(35);
declare variable sflag60 varchar(1);
declare variable sksrq date;
declare variable sscqty integer;
declare variable swcrq date;
declare variable sttlqn integer;
declare variable sttlqty integer;
declare variable cust varchar(4);
declare variable cstyle varchar(35);
declare variable flag60 varchar(1);
declare variable wcrq date;
declare variable scqty integer;
declare variable ttlqn integer;
declare variable ttlqty integer;
declare variable g integer;
declare variable h integer;
begin
  delete from tbl_simws where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x2 = 'KBT') then x2 = 'KB';
  if (x1 is null or coalesce(x2, '') = '') then exit;
  pool = 'SIM.' || x2;
  select first 1 left(j_no, 4), cstyle, left(flag6, 1), cfksrq, scqty from tblshedule
    where pline = :pool and coalesce(yzh, 0) = 0 and cfksrq is not null
    order by cfksrq, seq
    into :scust, :scstyle, :sflag60, :sksrq, :sscqty;
  select first 1 cfwcrq from tblshedule
    where pline = :pool and coalesce(yzh, 0) = 0 and cfwcrq is not null
    order by cfwcrq desc, seq desc
    into :swcrq;
  select count(*), coalesce(sum(coalesce(scqty, 0)), 0) from tblshedule where pline = :pool and coalesce(yzh, 0) = 0
    into :sttlqn, :sttlqty;
  for select l.pline from tblline l
      where l.tplant = :x2 and l.lactive = 1 and (coalesce(:x3, '') = '' or l.tshop = :x3)
        and l.pline not starting with 'SIM.' and coalesce(l.tshop, '') not containing 'SIM'
        and coalesce(l.sim_line, 0) = 0
      order by l.pline
      into :line
  do
  begin
    cust = null; cstyle = null; flag60 = null; wcrq = null; scqty = null;
    select first 1 left(j_no, 4), cstyle, left(flag6, 1), cfwcrq, scqty from tblshedule
      where pline = :line and coalesce(yzh, 0) = 0
      order by cfwcrq desc nulls last, seq desc
      into :cust, :cstyle, :flag60, :wcrq, :scqty;
    select count(*), coalesce(sum(coalesce(scqty, 0)), 0) from tblshedule where pline = :line and coalesce(yzh, 0) = 0
      into :ttlqn, :ttlqty;
    g = null; h = null;
    if (wcrq is not null and sksrq is not null) then
    begin
      g = datediff(day from wcrq to sksrq);
      h = f_simws_holidays(:line, :wcrq, :sksrq);
    end
    n = n + 1;
    insert into tbl_simws (tm, seq, line, cust, cstyle, flag60, wk, wcrq, scqty, ttlqn, ttlqty, sline, scust, scstyle,
        sflag60, swk, sksrq, sscqty, swcwk, swcrq, sttlqn, sttlqty, gap_g, gap_h, gap_n)
      values (:x1, :n, :line, :cust, :cstyle, :flag60, iif(:wcrq is null, null, f_calcweekno(:wcrq)), :wcrq, :scqty,
        :ttlqn, :ttlqty, :pool, :scust, :scstyle, :sflag60, iif(:sksrq is null, null, f_calcweekno(:sksrq)), :sksrq,
        :sscqty, iif(:swcrq is null, null, f_calcweekno(:swcrq)), :swcrq, :sttlqn, :sttlqty, :g, :h, :g - :h);
  end
end^

-- The planned workforce per line of plant x1 (workshop x2, all when empty)
-- on day x4: the F, AL and E workforce of the QNs whose schedule covers the
-- day, each weighted by its share of the line day (gsl1 / 100 of its live
-- ledger rows of the day, 1 without one).
create or alter procedure sp_qn_alrs1 (x1 varchar(10), x2 varchar(10), x3 varchar(10), x4 date)
returns (fty varchar(10), ws varchar(10), line varchar(10), f_wf double precision, al_wf double precision,
         e_wf double precision)
as
begin
  if (x1 = 'KBT') then x1 = 'KB';
  if (coalesce(x1, '') = '' or x4 is null) then exit;
  for select q.tplant, q.tshop, q.pline, sum(q.pf * q.share), sum(q.al * q.share), sum(q.e * q.share)
        from (select s.tplant, s.tshop, s.pline, coalesce(s.pfrs_a, 0) pf, coalesce(s.awf, 0) al, coalesce(s.ewf, 0) e,
                     coalesce((select sum(l.gsl1) from line_shjs l
                                 where l.pline = s.pline and l.seq = s.seq and l.dt1 = :x4 and l.flag = '0') / 100e0,
                              1) share
                from tblshedule s
                where s.tplant = :x1 and (coalesce(:x2, '') = '' or s.tshop = :x2)
                  and s.cfksrq <= :x4 and s.cfwcrq >= :x4) q
        group by q.tplant, q.tshop, q.pline
        order by q.tplant, q.tshop, q.pline
        into :fty, :ws, :line, :f_wf, :al_wf, :e_wf
  do
    suspend;
end^

SET TERM ; ^
