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

create index idx_week52_shop_date on week52 (tshop, date1);
create index idx_line_shjs_line_day on line_shjs (pline, dt1);

SET TERM ^ ;

-- The selection of a run: the stamp x0's earlier rows go, and the period
-- (dates empty or 0 leave that bound open), plant ("KBT" reads "KB"),
-- workshop and line (empty: all) wait under the stamp in the connection's
-- context for sp_gen_dailyqn.
create or alter procedure sp_gen_dailyqn_1 (
  x0 timestamp, x1 date, x2 date, x3 varchar(10), x4 varchar(10), x5 varchar(10))
as
declare variable d1 date;
declare variable d2 date;
declare variable n integer;
declare variable k varchar(40);
begin
  if (x0 is null) then exit;
  delete from week52_tmp_1 where tm = :x0;
  d1 = case when x1 is null or x1 <= date '1899-12-30' then date '0001-01-01' else x1 end;
  d2 = case when x2 is null or x2 <= date '1899-12-30' then date '9999-12-31' else x2 end;
  x3 = upper(trim(coalesce(x3, '')));
  if (x3 = 'KBT') then x3 = 'KB';
  k = 'DAILYQN ' || x0;
  n = rdb$set_context('USER_SESSION', k || ' D1', d1);
  n = rdb$set_context('USER_SESSION', k || ' D2', d2);
  n = rdb$set_context('USER_SESSION', k || ' PLANT', x3);
  n = rdb$set_context('USER_SESSION', k || ' SHOP', upper(trim(coalesce(x4, ''))));
  n = rdb$set_context('USER_SESSION', k || ' LINE', upper(trim(coalesce(x5, ''))));
end^

-- The active line days of the selection that sp_gen_dailyqn_1 left under
-- the stamp x1, written under it day by day: a day with live ledger rows gives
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
declare variable k varchar(40);
declare variable line varchar(10);
declare variable date1 date;
declare variable shft varchar(1);
declare variable tplant varchar(5);
declare variable tshop varchar(10);
declare variable wkno integer;
declare variable wday varchar(3);
declare variable ottl double precision;
declare variable workero double precision;
declare variable csect double precision;
declare variable sectt double precision;
declare variable sectt1 double precision;
declare variable sectc double precision;
declare variable osect double precision;
declare variable ttl double precision;
declare variable workerc double precision;
declare variable flag varchar(100);
declare variable lsect double precision;
declare variable zsect double precision;
declare variable asect double precision;
declare variable rsect double precision;
declare variable esect double precision;
declare variable a2 double precision;
declare variable b2 double precision;
declare variable c2 double precision;
declare variable dd2 double precision;
declare variable e2 double precision;
declare variable f2 double precision;
declare variable g2 double precision;
declare variable h2 double precision;
declare variable emarks varchar(200);
declare variable ocu double precision;
declare variable workert double precision;
declare variable dcu double precision;
declare variable seq integer;
declare variable w double precision;
declare variable tw double precision;
begin
  if (x1 is null) then exit;
  k = 'DAILYQN ' || x1;
  d1 = rdb$get_context('USER_SESSION', k || ' D1');
  if (d1 is null) then exit;
  d2 = rdb$get_context('USER_SESSION', k || ' D2');
  x3 = rdb$get_context('USER_SESSION', k || ' PLANT');
  x4 = rdb$get_context('USER_SESSION', k || ' SHOP');
  x5 = rdb$get_context('USER_SESSION', k || ' LINE');
  n = rdb$set_context('USER_SESSION', k || ' D1', null);
  n = rdb$set_context('USER_SESSION', k || ' D2', null);
  n = rdb$set_context('USER_SESSION', k || ' PLANT', null);
  n = rdb$set_context('USER_SESSION', k || ' SHOP', null);
  n = rdb$set_context('USER_SESSION', k || ' LINE', null);
  delete from week52_tmp_1 where tm = :x1;
  -- one pass over the days; a day's QN weights in one look-up of its ledger
  -- rows (a set-based split with its sorts and a second read of the day cost more).
  -- "|| ''" keeps "any workshop" off the workshop index, whose range would
  -- cover nearly every line day of the table.
  for select line, date1, shft, tplant, tshop, wkno, wday, ottl, workero, csect, sectt, sectt1, sectc, osect, ttl,
        workerc, flag, lsect, zsect, asect, rsect, esect, a2, b2, c2, d2, e2, f2, g2, h2, emarks
      from week52
      where date1 >= :d1 and date1 <= :d2 and tshop || '' > '' and lactive = 1
        and (:x3 = '' or tplant = :x3) and (:x4 = '' or tshop = :x4) and (:x5 = '' or line = :x5)
      into line, date1, shft, tplant, tshop, wkno, wday, ottl, workero, csect, sectt, sectt1, sectc, osect, ttl,
        workerc, flag, lsect, zsect, asect, rsect, esect, a2, b2, c2, dd2, e2, f2, g2, h2, emarks
  do begin
    ocu = case when ottl > 0 then coalesce(ttl, 0) * 100.0 / ottl else 0 end;
    workert = case when workero > 0 then coalesce(ttl, 0) * 100.0 / workero else 0 end;
    dcu = case when csect > 0 then coalesce(ttl, 0) * 100.0 / csect else 0 end;
    tw = null;
    for select q.seq, q.w, sum(q.w) over ()
        from (select seq, case when sum(coalesce(csect_sp, 0)) > 0 then sum(coalesce(csect_sp, 0))
                               else sum(coalesce(psect, 0)) end w
              from line_shjs where pline = :line and dt1 = :date1 and flag = '0' group by seq) q
        into seq, w, tw
    do
      if (tw > 0) then
        insert into week52_tmp_1 (tm, line, date1, secto, shft, tplant, tshop, wkno, wday, ottl, workero, csect,
            sectt, sectt1, sectc, osect, ttl, workerc, flag, lsect, zsect, asect, rsect, esect,
            a2, b2, c2, d2, e2, f2, g2, h2, ocu, workert, dcu, emarks)
          select :x1, :line, :date1, :seq, :shft, :tplant, :tshop, :wkno, :wday,
            :ottl * :w / :tw, :workero * :w / :tw, :csect * :w / :tw, :sectt * :w / :tw, :sectt1 * :w / :tw,
            :sectc * :w / :tw, :osect * :w / :tw, :ttl * :w / :tw, :workerc * :w / :tw, c.flag, coalesce(c.lsect, 0),
            :zsect * :w / :tw, :asect * :w / :tw, :rsect * :w / :tw, :esect * :w / :tw,
            c.a2, c.b2, c.c2, c.d2, c.e2, c.f2, c.g2, c.h2, :ocu, :workert, :dcu, :emarks
          from rdb$database
          left join qn_calendar c on c.pline = :line and c.seq = :seq and c.dt1 = :date1;
    if (coalesce(tw, 0) <= 0) then
      insert into week52_tmp_1 (tm, line, date1, secto, shft, tplant, tshop, wkno, wday, ottl, workero, csect,
          sectt, sectt1, sectc, osect, ttl, workerc, flag, lsect, zsect, asect, rsect, esect,
          a2, b2, c2, d2, e2, f2, g2, h2, ocu, workert, dcu, emarks)
        values (:x1, :line, :date1, 0, :shft, :tplant, :tshop, :wkno, :wday, :ottl, :workero, :csect,
          :sectt, :sectt1, :sectc, :osect, :ttl, :workerc, :flag, :lsect, :zsect, :asect, :rsect, :esect,
          :a2, :b2, :c2, :dd2, :e2, :f2, :g2, :h2, :ocu, :workert, :dcu, :emarks);
  end
end^

SET TERM ; ^
