-- Line calendar prints: the line days of one print run split by QN, and the
-- indexes the prints' band queries use.

-- One row per run stamp, line, day and QN (secto 0: the day without QNs).
-- The connection's own rows: never written to the database file, gone when
-- the connection closes.
create global temporary table week52_tmp_1 (
  tm      timestamp not null,
  line    varchar(10) not null,
  date1   date not null,
  secto   integer not null,
  shft    varchar(1),
  tplant  varchar(5),
  tshop   varchar(10),
  wkno    integer,
  wday    varchar(3),
  ottl    double precision,
  workero double precision,
  csect   double precision,
  sectt   double precision,
  sectt1  double precision,
  sectc   double precision,
  osect   double precision,
  ttl     double precision,
  workerc double precision,
  flag    varchar(100),
  lsect   double precision,
  zsect   double precision,
  asect   double precision,
  rsect   double precision,
  esect   double precision,
  a2      double precision,
  b2      double precision,
  c2      double precision,
  d2      double precision,
  e2      double precision,
  f2      double precision,
  g2      double precision,
  h2      double precision,
  ocu     double precision,
  workert double precision,
  dcu     double precision,
  emarks  varchar(200),
  constraint pk_week52_tmp_1 primary key (tm, line, date1, secto)
) on commit preserve rows;

-- The QN weights of one split (a work table of the procedure's own).
create global temporary table week52_tmp_qn (
  line  varchar(10) not null,
  date1 date not null,
  seq   integer not null,
  w     double precision,
  tw    double precision
) on commit preserve rows;

create index idx_week52_tmp_1_tm on week52_tmp_1 (tm);
create index idx_week52_tmp_qn_day on week52_tmp_qn (line, date1);
create index idx_week52_shop_date on week52 (tshop, date1);
create index idx_line_shjs_line_day on line_shjs (pline, dt1);

SET TERM ^ ;

-- The selected line days copied under the run stamp x0, one row per day
-- (secto 0): dates empty or 0 leave that bound open; empty texts select all;
-- plant "KBT" reads "KB". Earlier rows of the stamp go first.
create or alter procedure sp_gen_dailyqn_1 (
  x0 timestamp, x1 date, x2 date, x3 varchar(10), x4 varchar(10), x5 varchar(10))
as
declare variable d1 date;
declare variable d2 date;
begin
  if (x0 is null) then exit;
  delete from week52_tmp_1 where tm = :x0;
  d1 = case when x1 is null or x1 <= date '1899-12-30' then date '0001-01-01' else x1 end;
  d2 = case when x2 is null or x2 <= date '1899-12-30' then date '9999-12-31' else x2 end;
  x3 = upper(trim(coalesce(x3, '')));
  if (x3 = 'KBT') then x3 = 'KB';
  x4 = upper(trim(coalesce(x4, '')));
  x5 = upper(trim(coalesce(x5, '')));
  insert into week52_tmp_1 (tm, line, date1, secto, shft, tplant, tshop, wkno, wday, ottl, workero, csect,
      sectt, sectt1, sectc, osect, ttl, workerc, flag, lsect, zsect, asect, rsect, esect,
      a2, b2, c2, d2, e2, f2, g2, h2, ocu, workert, dcu, emarks)
    select :x0, line, date1, 0, shft, tplant, tshop, wkno, wday, ottl, workero, csect,
      sectt, sectt1, sectc, osect, ttl, workerc, flag, lsect, zsect, asect, rsect, esect,
      a2, b2, c2, d2, e2, f2, g2, h2,
      case when ottl > 0 then coalesce(ttl, 0) * 100.0 / ottl else 0 end,
      case when workero > 0 then coalesce(ttl, 0) * 100.0 / workero else 0 end,
      case when csect > 0 then coalesce(ttl, 0) * 100.0 / csect else 0 end,
      emarks
    from week52
    where date1 >= :d1 and date1 <= :d2 and tshop > '' and lactive = 1
      and (:x3 = '' or tplant = :x3) and (:x4 = '' or tshop = :x4) and (:x5 = '' or line = :x5);
end^

-- Each day of the run with live ledger rows becomes one row per QN (secto =
-- the QN's seq): the QN's share is its csect_sp (its psect when that is 0)
-- over the day's sum; section figures are the day's times the share, the
-- QN's losses come from its qn_calendar row, and the CU figures are net
-- against optimum, bottom line and default (0 without a divisor). Days
-- without QNs keep their one row. A second run changes nothing.
create or alter procedure sp_gen_dailyqn (x1 timestamp)
as
begin
  if (x1 is null) then exit;
  delete from week52_tmp_qn;
  -- the run's days first, their ledger rows by the day index
  insert into week52_tmp_qn (line, date1, seq, w)
    select t.line, t.date1, s.seq,
           case when sum(coalesce(s.csect_sp, 0)) > 0 then sum(coalesce(s.csect_sp, 0))
                else sum(coalesce(s.psect, 0)) end
    from week52_tmp_1 t
    join line_shjs s on s.pline = t.line and s.dt1 = t.date1 and s.flag = '0'
    where t.tm = :x1 and t.secto = 0
    group by t.line, t.date1, s.seq
    plan sort (join (t index (pk_week52_tmp_1), s index (idx_line_shjs_line_day)));
  -- the day's total weight (a window sum over the day costs more)
  update week52_tmp_qn q set tw = (select sum(x.w) from week52_tmp_qn x where x.line = q.line and x.date1 = q.date1);
  delete from week52_tmp_qn where coalesce(tw, 0) <= 0;
  insert into week52_tmp_1 (tm, line, date1, secto, shft, tplant, tshop, wkno, wday, ottl, workero, csect,
      sectt, sectt1, sectc, osect, ttl, workerc, flag, lsect, zsect, asect, rsect, esect,
      a2, b2, c2, d2, e2, f2, g2, h2, ocu, workert, dcu, emarks)
    select t.tm, t.line, t.date1, q.seq, t.shft, t.tplant, t.tshop, t.wkno, t.wday,
      t.ottl * q.w / q.tw, t.workero * q.w / q.tw, t.csect * q.w / q.tw,
      t.sectt * q.w / q.tw, t.sectt1 * q.w / q.tw, t.sectc * q.w / q.tw, t.osect * q.w / q.tw,
      t.ttl * q.w / q.tw, t.workerc * q.w / q.tw, c.flag, coalesce(c.lsect, 0),
      t.zsect * q.w / q.tw, t.asect * q.w / q.tw, t.rsect * q.w / q.tw, t.esect * q.w / q.tw,
      c.a2, c.b2, c.c2, c.d2, c.e2, c.f2, c.g2, c.h2,
      case when t.ottl > 0 then coalesce(t.ttl, 0) * 100.0 / t.ottl else 0 end,
      case when t.workero > 0 then coalesce(t.ttl, 0) * 100.0 / t.workero else 0 end,
      case when t.csect > 0 then coalesce(t.ttl, 0) * 100.0 / t.csect else 0 end,
      t.emarks
    from week52_tmp_1 t
    join week52_tmp_qn q on q.line = t.line and q.date1 = t.date1
    left join qn_calendar c on c.pline = t.line and c.seq = q.seq and c.dt1 = t.date1
    where t.tm = :x1 and t.secto = 0;
  delete from week52_tmp_1 t
    where t.tm = :x1 and t.secto = 0
      and exists (select 1 from week52_tmp_qn q where q.line = t.line and q.date1 = t.date1);
  delete from week52_tmp_qn;
end^

SET TERM ; ^
