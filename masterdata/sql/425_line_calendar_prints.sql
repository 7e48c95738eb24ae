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

create index idx_week52_tmp_1_tm on week52_tmp_1 (tm);
create index idx_week52_shop_date on week52 (tshop, date1);
create index idx_line_shjs_line_day on line_shjs (pline, dt1);

SET TERM ^ ;

-- The selection of a run: the stamp x0's earlier rows go, and the period
-- (dates empty or 0 leave that bound open), plant ("KBT" reads "KB"),
-- workshop and line (empty: all) wait in the connection's context for
-- sp_gen_dailyqn under that stamp.
create or alter procedure sp_gen_dailyqn_1 (
  x0 timestamp, x1 date, x2 date, x3 varchar(10), x4 varchar(10), x5 varchar(10))
as
declare variable d1 date;
declare variable d2 date;
declare variable n integer;
begin
  if (x0 is null) then exit;
  delete from week52_tmp_1 where tm = :x0;
  d1 = case when x1 is null or x1 <= date '1899-12-30' then date '0001-01-01' else x1 end;
  d2 = case when x2 is null or x2 <= date '1899-12-30' then date '9999-12-31' else x2 end;
  x3 = upper(trim(coalesce(x3, '')));
  if (x3 = 'KBT') then x3 = 'KB';
  n = rdb$set_context('USER_SESSION', 'DAILYQN_TM', x0);
  n = rdb$set_context('USER_SESSION', 'DAILYQN_D1', d1);
  n = rdb$set_context('USER_SESSION', 'DAILYQN_D2', d2);
  n = rdb$set_context('USER_SESSION', 'DAILYQN_PLANT', x3);
  n = rdb$set_context('USER_SESSION', 'DAILYQN_SHOP', upper(trim(coalesce(x4, ''))));
  n = rdb$set_context('USER_SESSION', 'DAILYQN_LINE', upper(trim(coalesce(x5, ''))));
end^

-- The active line days of the selection that sp_gen_dailyqn_1 left for the
-- stamp x1, written under it in one pass: a day with live ledger rows gives
-- one row per QN (secto = the QN's seq); the QN's share is its csect_sp (its
-- psect when that is 0) over the day's sum; section figures are the day's
-- times the share, the QN's losses come from its qn_calendar row. A day
-- without QNs (or whose shares sum to 0) keeps one row (secto 0) with its own
-- figures. The CU figures are the day's net against optimum, bottom line and
-- default (0 without a divisor). The selection is used once: a second run
-- changes nothing.
create or alter procedure sp_gen_dailyqn (x1 timestamp)
as
declare variable d1 date;
declare variable d2 date;
declare variable x3 varchar(10);
declare variable x4 varchar(10);
declare variable x5 varchar(10);
declare variable n integer;
begin
  if (x1 is null or cast(rdb$get_context('USER_SESSION', 'DAILYQN_TM') as timestamp) is distinct from x1) then exit;
  d1 = rdb$get_context('USER_SESSION', 'DAILYQN_D1');
  d2 = rdb$get_context('USER_SESSION', 'DAILYQN_D2');
  x3 = rdb$get_context('USER_SESSION', 'DAILYQN_PLANT');
  x4 = rdb$get_context('USER_SESSION', 'DAILYQN_SHOP');
  x5 = rdb$get_context('USER_SESSION', 'DAILYQN_LINE');
  n = rdb$set_context('USER_SESSION', 'DAILYQN_TM', null);
  delete from week52_tmp_1 where tm = :x1;
  -- d: per day and QN its weight wt, the day's sum tw and its first QN fseq
  -- (a day without ledger rows: one row, seq null); the day's figures are
  -- read again by its key (cheaper than carrying them through the sorts).
  insert into week52_tmp_1 (tm, line, date1, secto, shft, tplant, tshop, wkno, wday, ottl, workero, csect,
      sectt, sectt1, sectc, osect, ttl, workerc, flag, lsect, zsect, asect, rsect, esect,
      a2, b2, c2, d2, e2, f2, g2, h2, ocu, workert, dcu, emarks)
    select :x1, w.line, w.date1, iif(d.tw > 0, d.seq, 0), w.shft, w.tplant, w.tshop, w.wkno, w.wday,
      iif(d.tw > 0, w.ottl * d.wt / d.tw, w.ottl), iif(d.tw > 0, w.workero * d.wt / d.tw, w.workero),
      iif(d.tw > 0, w.csect * d.wt / d.tw, w.csect), iif(d.tw > 0, w.sectt * d.wt / d.tw, w.sectt),
      iif(d.tw > 0, w.sectt1 * d.wt / d.tw, w.sectt1), iif(d.tw > 0, w.sectc * d.wt / d.tw, w.sectc),
      iif(d.tw > 0, w.osect * d.wt / d.tw, w.osect), iif(d.tw > 0, w.ttl * d.wt / d.tw, w.ttl),
      iif(d.tw > 0, w.workerc * d.wt / d.tw, w.workerc),
      iif(d.tw > 0, c.flag, w.flag), iif(d.tw > 0, coalesce(c.lsect, 0), w.lsect),
      iif(d.tw > 0, w.zsect * d.wt / d.tw, w.zsect), iif(d.tw > 0, w.asect * d.wt / d.tw, w.asect),
      iif(d.tw > 0, w.rsect * d.wt / d.tw, w.rsect), iif(d.tw > 0, w.esect * d.wt / d.tw, w.esect),
      iif(d.tw > 0, c.a2, w.a2), iif(d.tw > 0, c.b2, w.b2), iif(d.tw > 0, c.c2, w.c2), iif(d.tw > 0, c.d2, w.d2),
      iif(d.tw > 0, c.e2, w.e2), iif(d.tw > 0, c.f2, w.f2), iif(d.tw > 0, c.g2, w.g2), iif(d.tw > 0, c.h2, w.h2),
      case when w.ottl > 0 then coalesce(w.ttl, 0) * 100.0 / w.ottl else 0 end,
      case when w.workero > 0 then coalesce(w.ttl, 0) * 100.0 / w.workero else 0 end,
      case when w.csect > 0 then coalesce(w.ttl, 0) * 100.0 / w.csect else 0 end,
      w.emarks
    from (select g.line, g.date1, g.seq, g.wt, sum(g.wt) over (partition by g.line, g.date1) tw,
                 min(g.seq) over (partition by g.line, g.date1) fseq
          from (select w.line, w.date1, s.seq,
                       case when sum(coalesce(s.csect_sp, 0)) > 0 then sum(coalesce(s.csect_sp, 0))
                            else sum(coalesce(s.psect, 0)) end wt
                from week52 w
                left join line_shjs s on s.pline = w.line and s.dt1 = w.date1 and s.flag = '0'
                where w.date1 >= :d1 and w.date1 <= :d2 and w.tshop > '' and w.lactive = 1
                  and (:x3 = '' or w.tplant = :x3) and (:x4 = '' or w.tshop = :x4) and (:x5 = '' or w.line = :x5)
                group by w.line, w.date1, s.seq) g) d
    join week52 w on w.line = d.line and w.date1 = d.date1
    left join qn_calendar c on c.pline = d.line and c.seq = d.seq and c.dt1 = d.date1
    where d.tw > 0 or d.seq is not distinct from d.fseq;
end^

SET TERM ; ^
