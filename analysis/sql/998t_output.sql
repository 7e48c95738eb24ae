-- Output and on-hold reports: the output rows of the live ledger, the week and
-- month lists of the range reports, and the stamped work tables that the
-- output and on-hold procedures fill and the forms read with "where tm=:x1".

-- Output per year, series and month (year-on-year chart).
create table analysis_tmp5 (
  tm   timestamp not null,
  seq  integer,
  typ  varchar(30),
  mn   varchar(3),
  act  double precision
);
create index ix_analysis_tmp5_tm on analysis_tmp5 (tm);

-- Output and section-hour figures per plant over twelve columns.
create table analysis_tmp4 (
  tm     timestamp not null,
  seq    integer,
  tplant varchar(10),
  typ    varchar(30),
  m1     double precision,
  m2     double precision,
  m3     double precision,
  m4     double precision,
  m5     double precision,
  m6     double precision,
  m7     double precision,
  m8     double precision,
  m9     double precision,
  m10    double precision,
  m11    double precision,
  m12    double precision
);
create index ix_analysis_tmp4_tm on analysis_tmp4 (tm);

-- Gross and on-hold sections per line and period.
create table tmp_onholdtime (
  tm     timestamp not null,
  tplant varchar(10),
  tshop  varchar(10),
  line   varchar(10),
  yr     integer,
  mm     integer,
  dd     integer,
  csect  double precision,
  lsect  double precision,
  a2     double precision,
  b2     double precision,
  c2     double precision,
  d2     double precision,
  e2     double precision,
  f2     double precision,
  g2     double precision,
  h2     double precision
);
create index ix_tmp_onholdtime_tm on tmp_onholdtime (tm);

-- One row per output row: a live ledger row (flag '0', product code set) of
-- at least one piece (aqty + aqty1 >= 1, so the no-output sentinel 0.01 is
-- out). diff = NoT + chase output, sect = NoT + CsT sections; the 915 columns
-- the reports sum follow.
create view view_output (dt1, tplant, tshop, j_no, yr, mn, diff, sect, pline, aqty, aqty1, csect, ceot, psect, pqty, eff2) as
  select l.dt1, l.tplant, l.tshop, l.j_no, extract(year from l.dt1), extract(month from l.dt1),
         coalesce(l.aqty, 0) + coalesce(l.aqty1, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0),
         l.pline, coalesce(l.aqty, 0), coalesce(l.aqty1, 0), coalesce(l.csect, 0), coalesce(l.ceot, 0),
         coalesce(l.psect, 0), coalesce(l.pqty, 0), coalesce(l.eff2, 0)
    from line_shjs l
    where l.flag = '0' and l.flag6 is not null and coalesce(l.aqty, 0) + coalesce(l.aqty1, 0) >= 1;

-- One row per sewing line (code beginning "T") and day of output with NoT
-- sections: the line's NoT sections and NoT output of the day.
create view view_dailyoutput_line (curr_date, factory, workshop, line, not_sect, not_output) as
  select dt1, tplant, tshop, pline, sum(csect), sum(aqty)
    from view_output
    where pline starting with 'T'
    group by dt1, tplant, tshop, pline
    having sum(csect) > 0;

-- The ISO weeks and the months of the days from 2006-01-01 to the end of next
-- year: yrwk = wk = ISO week-year "-" two-digit week; yrmn 'yyyy-MM' with its
-- caption "Mar 2027".
create view v_weekofyear (yrwk, wk) as
  with d (i) as (select 0 from rdb$database union all select 1 from rdb$database union all select 2 from rdb$database
                 union all select 3 from rdb$database union all select 4 from rdb$database union all select 5 from rdb$database
                 union all select 6 from rdb$database union all select 7 from rdb$database union all select 8 from rdb$database
                 union all select 9 from rdb$database)
  select distinct k, k
    from (select extract(year from dateadd(3 day to m)) || '-' || lpad(extract(week from m), 2, '0') as k
            from (select dateadd(7 * (a.i + 10 * b.i + 100 * c.i + 1000 * e.i) day to date '2005-12-26') as m
                    from d a cross join d b cross join d c cross join d e) w
            where m <= cast((extract(year from current_date) + 1) || '-12-31' as date)) x;

create view v_monthofyear (yrmn, mn) as
  with d (i) as (select 0 from rdb$database union all select 1 from rdb$database union all select 2 from rdb$database
                 union all select 3 from rdb$database union all select 4 from rdb$database union all select 5 from rdb$database
                 union all select 6 from rdb$database union all select 7 from rdb$database union all select 8 from rdb$database
                 union all select 9 from rdb$database)
  select extract(year from m) || '-' || lpad(extract(month from m), 2, '0'),
         substring('JanFebMarAprMayJunJulAugSepOctNovDec' from 3 * extract(month from m) - 2 for 3) || ' ' || extract(year from m)
    from (select dateadd((a.i + 10 * b.i + 100 * c.i) month to date '2006-01-01') as m
            from d a cross join d b cross join d c) x
    where extract(year from m) <= extract(year from current_date) + 1;

SET TERM ^ ;

-- Sums of the output rows of one plant (empty: all) dated d1..d2, of a
-- workshop and a customer group (a j_no prefix), each empty for all:
--   sect1 NoT sections, diff1 NoT output, sect01 the NoT sections of rows
--   with NoT output (the SMV base); sect2, diff2, sect02 the same of CsT and
--   chase output; psect, pqty the default plan; effw = sum(eff2 x csect) over
--   csect > 0 and effs = its weight; lines and line days with output.
create or alter procedure sp_output_sums (plant varchar(10), d1 date, d2 date, ws varchar(10), cust varchar(22))
returns (sect1 double precision, diff1 double precision, sect01 double precision,
         sect2 double precision, diff2 double precision, sect02 double precision,
         psect double precision, pqty double precision, effw double precision, effs double precision,
         lines integer, linedays integer)
as
begin
  plant = trim(coalesce(plant, ''));
  ws = trim(coalesce(ws, ''));
  cust = trim(coalesce(cust, ''));
  select coalesce(sum(v.csect), 0), coalesce(sum(v.aqty), 0), coalesce(sum(iif(v.aqty > 0, v.csect, 0)), 0),
         coalesce(sum(v.ceot), 0), coalesce(sum(v.aqty1), 0), coalesce(sum(iif(v.aqty1 > 0, v.ceot, 0)), 0),
         coalesce(sum(v.psect), 0), coalesce(sum(v.pqty), 0),
         coalesce(sum(iif(v.csect > 0, v.eff2 * v.csect, 0)), 0), coalesce(sum(iif(v.csect > 0, v.csect, 0)), 0),
         count(distinct v.pline), count(distinct v.pline || '|' || v.dt1)
    from view_output v
    where v.dt1 between :d1 and :d2
      and (:plant = '' or v.tplant = :plant)
      and (:ws = '' or v.tshop = :ws)
      and (:cust = '' or v.j_no starting with :cust)
    into :sect1, :diff1, :sect01, :sect2, :diff2, :sect02, :psect, :pqty, :effw, :effs, :lines, :linedays;
  suspend;
end^

-- The Monday of ISO week w of year y (week 1 holds 4 January).
create or alter function f_isomonday (y integer, w integer)
returns date deterministic
as
declare variable d date;
begin
  d = cast(y || '-01-04' as date);
  return dateadd((w - 1) * 7 - mod(extract(weekday from d) + 6, 7) day to d);
end^

-- Section hours x 30 / output; 0 when the output is not above 0.
create or alter function f_output_smv (sect double precision, qty double precision)
returns double precision deterministic
as
begin
  return iif(coalesce(qty, 0) > 0, coalesce(sect, 0) * 30 / qty, 0);
end^

-- Year-on-year output of a factory (fty, "KBT" is KB, CN/GX/GD expanded,
-- empty all): per year k (0 = y1, 1 = y2) and month m with output, the rows
-- "yyyy Total O/P  " (seq 25k + m, NoT + chase output) and
-- "yyyy Chase Back O/P  " (seq 25k + 12 + m, chase output).
create or alter procedure sp_analysis_temp5 (tm timestamp, y1 integer, y2 integer, fty varchar(10))
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
declare variable k integer;
declare variable y integer;
declare variable m integer;
declare variable q double precision;
declare variable qc double precision;
declare variable mname varchar(3);
begin
  delete from analysis_tmp5 where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  select p1, p2, p3 from sp_analysis_plants(:fty) into :p1, :p2, :p3;
  k = 0;
  while (k < 2) do
  begin
    y = iif(k = 0, y1, y2);
    if (y between 1900 and 9999) then
      for select v.mn, sum(v.diff), sum(v.aqty1)
            from view_output v
            where v.dt1 between cast(:y || '-01-01' as date) and cast(:y || '-12-31' as date)
              and (:p1 = '' or v.tplant in (:p1, :p2, :p3))
            group by v.mn
            into :m, :q, :qc
      do
      begin
        mname = substring('JanFebMarAprMayJunJulAugSepOctNovDec' from 3 * :m - 2 for 3);
        insert into analysis_tmp5 (tm, seq, typ, mn, act) values (:tm, 25 * :k + :m, :y || ' Total O/P  ', :mname, :q);
        insert into analysis_tmp5 (tm, seq, typ, mn, act) values (:tm, 25 * :k + 12 + :m, :y || ' Chase Back O/P  ', :mname, :qc);
      end
    k = k + 1;
  end
end^

-- The SL / KB comparison of two years: per year (second digit 0 = y1, 1 = y2)
-- NoT sections, NoT output and their SMV base (o_sect0, o_diff0, o_sect00),
-- CsT sections, chase output and their SMV base (o_sect?2, o_diff?2, o_sect0?2).
create or alter procedure sp_analysis_temp5_smv (plant varchar(10), y1 integer, y2 integer)
returns (o_sect01 double precision, o_diff01 double precision, o_sect001 double precision,
         o_sect02 double precision, o_diff02 double precision, o_sect002 double precision,
         o_sect11 double precision, o_diff11 double precision, o_sect011 double precision,
         o_sect12 double precision, o_diff12 double precision, o_sect012 double precision)
as
begin
  select s.sect1, s.diff1, s.sect01, s.sect2, s.diff2, s.sect02
    from sp_output_sums(:plant, cast(:y1 || '-01-01' as date), cast(:y1 || '-12-31' as date), '', '') s
    into :o_sect01, :o_diff01, :o_sect001, :o_sect02, :o_diff02, :o_sect002;
  select s.sect1, s.diff1, s.sect01, s.sect2, s.diff2, s.sect02
    from sp_output_sums(:plant, cast(:y2 || '-01-01' as date), cast(:y2 || '-12-31' as date), '', '') s
    into :o_sect11, :o_diff11, :o_sect011, :o_sect12, :o_diff12, :o_sect012;
  suspend;
end^

-- One plant over dates, a workshop and a customer group (empty: all).
create or alter procedure sp_analysis_temp4_smv_2 (plant varchar(10), d1 date, d2 date, ws varchar(10), cust varchar(22))
returns (o_sect1 double precision, o_diff1 double precision, o_sect01 double precision,
         o_sect2 double precision, o_diff2 double precision, o_sect02 double precision)
as
begin
  select s.sect1, s.diff1, s.sect01, s.sect2, s.diff2, s.sect02 from sp_output_sums(:plant, :d1, :d2, :ws, :cust) s
    into :o_sect1, :o_diff1, :o_sect01, :o_sect2, :o_diff2, :o_sect02;
  suspend;
end^

-- One plant and year.
create or alter procedure sp_analysis_temp4_smv (plant varchar(10), y integer)
returns (o_sect1 double precision, o_diff1 double precision, o_sect01 double precision,
         o_sect2 double precision, o_diff2 double precision, o_sect02 double precision)
as
begin
  select s.o_sect1, s.o_diff1, s.o_sect01, s.o_sect2, s.o_diff2, s.o_sect02
    from sp_analysis_temp4_smv_2(:plant, cast(:y || '-01-01' as date), cast(:y || '-12-31' as date), '', '') s
    into :o_sect1, :o_diff1, :o_sect01, :o_sect2, :o_diff2, :o_sect02;
  suspend;
end^

-- The columns of a period mode, k = 1 .. 12 at most, with their first and last
-- days: 1 the months of year y; 2 one column d1..d2; 3 the ISO weeks from
-- (wy1, wk1) to (wy2, wk2), keyed "yyyy-ww" as v_weekofyear keys them; 4 the
-- months from (my1, mm1) to (my2, mm2).
create or alter procedure sp_output_columns (mode integer, y integer, d1 date, d2 date,
                                             wy1 integer, wk1 integer, wy2 integer, wk2 integer,
                                             my1 integer, mm1 integer, my2 integer, mm2 integer)
returns (k integer, pd1 date, pd2 date)
as
declare variable tokey varchar(8);
begin
  k = 0;
  if (mode in (1, 4)) then
  begin
    if (mode = 1) then
    begin
      my1 = y; mm1 = 1; my2 = y; mm2 = 12;
    end
    for select first 12 l.k, l.d1, l.d2 from sp_analysis_month_list(:my1, :mm1, :my2, :mm2) l order by l.k into :k, :pd1, :pd2 do
      suspend;
  end
  else if (mode = 2) then
  begin
    if (d1 is null or d2 is null) then exit;
    k = 1;
    pd1 = d1;
    pd2 = d2;
    suspend;
  end
  else if (mode = 3) then
  begin
    if (not (wy1 between 1900 and 9999 and wy2 between 1900 and 9999 and wk1 between 1 and 53 and wk2 between 1 and 53)) then exit;
    tokey = wy2 || '-' || lpad(wk2, 2, '0');
    pd1 = f_isomonday(wy1, wk1);
    while (k < 12 and extract(year from dateadd(3 day to pd1)) || '-' || lpad(extract(week from pd1), 2, '0') <= tokey) do
    begin
      k = k + 1;
      pd2 = dateadd(6 day to pd1);
      suspend;
      pd1 = dateadd(7 day to pd1);
    end
  end
end^

-- Output versus section hours per plant of the scope (fty as in
-- sp_analysis_temp5; ws and cust empty for all), 14 rows per plant with
-- output in the period, their values in m1 .. m12 by the mode's columns
-- (sp_output_columns): 1 "Sect Hr", 2 "Total Output", 3 "SMV/pc",
-- 4 "Output / Sect Hr", 5 "Chase back Sect Hr", 6 "Chase back Output",
-- 7 "Chase back SMV/pc", 8 .. 10 the same of NoT + CsT, 11 "Default SMV/pc"
-- (psect x 30 / pqty), 12 "Lines", 13 "Output / Line / Day" (NoT output per
-- line day), 14 "Opt Perf Eff %" (eff2 weighted by csect). Every divisor not
-- above 0 gives 0.
create or alter procedure sp_analysis_temp4_new (tm timestamp, fty varchar(10), ws varchar(10), cust varchar(22),
                                                 mode integer, y integer, d1 date, d2 date,
                                                 wy1 integer, wk1 integer, wy2 integer, wk2 integer,
                                                 my1 integer, mm1 integer, my2 integer, mm2 integer)
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
declare variable first_dt date;
declare variable last_dt date;
declare variable plant varchar(10);
declare variable k integer;
declare variable pd1 date;
declare variable pd2 date;
declare variable s1 double precision;
declare variable q1 double precision;
declare variable s01 double precision;
declare variable s2 double precision;
declare variable q2 double precision;
declare variable s02 double precision;
declare variable ps double precision;
declare variable pq double precision;
declare variable effw double precision;
declare variable effs double precision;
declare variable lines integer;
declare variable linedays integer;
declare variable col varchar(4);
begin
  delete from analysis_tmp4 where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  ws = trim(coalesce(ws, ''));
  cust = trim(coalesce(cust, ''));
  select p1, p2, p3 from sp_analysis_plants(:fty) into :p1, :p2, :p3;
  select min(c.pd1), max(c.pd2) from sp_output_columns(:mode, :y, :d1, :d2, :wy1, :wk1, :wy2, :wk2, :my1, :mm1, :my2, :mm2) c
    into :first_dt, :last_dt;
  if (first_dt is null) then exit;
  for select distinct tplant from view_output
        where dt1 between :first_dt and :last_dt and (:p1 = '' or tplant in (:p1, :p2, :p3))
          and (:ws = '' or tshop = :ws) and (:cust = '' or j_no starting with :cust)
        order by tplant
        into :plant
  do
  begin
    insert into analysis_tmp4 (tm, seq, tplant, typ)
      select :tm, r.k, :plant, trim(r.t) from (
        select 1 k, 'Sect Hr' t from rdb$database union all select 2, 'Total Output' from rdb$database
        union all select 3, 'SMV/pc' from rdb$database union all select 4, 'Output / Sect Hr' from rdb$database
        union all select 5, 'Chase back Sect Hr' from rdb$database union all select 6, 'Chase back Output' from rdb$database
        union all select 7, 'Chase back SMV/pc' from rdb$database union all select 8, 'Sect Hr - NoT+CsT' from rdb$database
        union all select 9, 'Total Output - NoT+CsT' from rdb$database union all select 10, 'SMV/pc - NoT+CsT' from rdb$database
        union all select 11, 'Default SMV/pc' from rdb$database union all select 12, 'Lines' from rdb$database
        union all select 13, 'Output / Line / Day' from rdb$database union all select 14, 'Opt Perf Eff %' from rdb$database) r;
    for select c.k, c.pd1, c.pd2 from sp_output_columns(:mode, :y, :d1, :d2, :wy1, :wk1, :wy2, :wk2, :my1, :mm1, :my2, :mm2) c
        into :k, :pd1, :pd2
    do
    begin
      select s.sect1, s.diff1, s.sect01, s.sect2, s.diff2, s.sect02, s.psect, s.pqty, s.effw, s.effs, s.lines, s.linedays
        from sp_output_sums(:plant, :pd1, :pd2, :ws, :cust) s
        into :s1, :q1, :s01, :s2, :q2, :s02, :ps, :pq, :effw, :effs, :lines, :linedays;
      col = 'm' || k;
      -- the column's value of each row, set by one statement
      execute statement ('update analysis_tmp4 set ' || col || ' = case seq'
          || ' when 1 then ? when 2 then ? when 3 then ? when 4 then ? when 5 then ? when 6 then ? when 7 then ?'
          || ' when 8 then ? when 9 then ? when 10 then ? when 11 then ? when 12 then ? when 13 then ? when 14 then ? end'
          || ' where tm = ? and tplant = ?')
        (s1, q1, f_output_smv(s01, q1), iif(s1 > 0, q1 / s1, 0),
         s2, q2, f_output_smv(s02, q2),
         s1 + s2, q1 + q2, f_output_smv(s01 + s02, q1 + q2),
         f_output_smv(ps, pq), lines, iif(linedays > 0, q1 / linedays, 0), iif(effs > 0, effw / effs, 0),
         tm, plant);
    end
  end
end^

-- The period of an on-hold run: week mode when a week is given (the Monday of
-- ISO week (y1, w1) to the Sunday of (y2, w2)), else month mode when a month
-- is given (the first of (y1, m1) to the last of (y2, m2)), else the dates.
create or alter procedure sp_onhold_period (d1 date, d2 date, y1 integer, w1 integer, y2 integer, w2 integer,
                                            m1 integer, m2 integer)
returns (mode char(1), pd1 date, pd2 date)
as
begin
  if (coalesce(w1, 0) > 0 or coalesce(w2, 0) > 0) then
  begin
    mode = 'W';
    if (not (y1 between 1900 and 9999 and y2 between 1900 and 9999)) then exit;
    pd1 = f_isomonday(y1, coalesce(w1, 1));
    pd2 = dateadd(6 day to f_isomonday(y2, coalesce(w2, 1)));
  end
  else if (coalesce(m1, 0) > 0 or coalesce(m2, 0) > 0) then
  begin
    mode = 'M';
    if (not (y1 between 1900 and 9999 and y2 between 1900 and 9999 and m1 between 1 and 12 and m2 between 1 and 12)) then exit;
    pd1 = cast(y1 || '-' || m1 || '-01' as date);
    pd2 = dateadd(-1 day to dateadd(1 month to cast(y2 || '-' || m2 || '-01' as date)));
  end
  else
  begin
    mode = 'D';
    pd1 = d1;
    pd2 = d2;
  end
  if (pd1 is not null and pd2 is not null and pd1 <= pd2) then suspend;
end^

-- On-hold rows per line and period of the active line days (workshop set,
-- lactive 1) of a factory (empty: all) and workshop (empty: all): date mode
-- (yr, mm, dd) the day, month mode (yr, month, 0), week mode (ISO week-year,
-- week, 0). Without a customer: csect = the default sections N, a2 .. h2 the
-- calendar's codes. With a customer group (a j_no prefix): only that
-- customer's QNs, csect = their live planned sections, a2 .. h2 their QN
-- days' codes. lsect = the on-hold sections a2 + b2 + c2 + d2 + g2 + h2.
create or alter procedure sp_onhold_run (tm timestamp, fty varchar(10), ws varchar(10), d1 date, d2 date,
                                         y1 integer, w1 integer, y2 integer, w2 integer, m1 integer, m2 integer,
                                         cust varchar(22))
as
declare variable mode char(1);
declare variable pd1 date;
declare variable pd2 date;
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
begin
  delete from tmp_onholdtime where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  if (tm is null) then exit;
  ws = trim(coalesce(ws, ''));
  select mode, pd1, pd2 from sp_onhold_period(:d1, :d2, :y1, :w1, :y2, :w2, :m1, :m2) into :mode, :pd1, :pd2;
  if (pd1 is null) then exit;
  select p1, p2, p3 from sp_analysis_plants(:fty) into :p1, :p2, :p3;
  insert into tmp_onholdtime (tm, tplant, tshop, line, yr, mm, dd, csect, lsect, a2, b2, c2, d2, e2, f2, g2, h2)
    select :tm, w.tplant, w.tshop, w.line,
           iif(:mode = 'W', extract(year from dateadd(3 - mod(extract(weekday from w.date1) + 6, 7) day to w.date1)),
               extract(year from w.date1)),
           iif(:mode = 'W', extract(week from w.date1), extract(month from w.date1)),
           iif(:mode = 'D', extract(day from w.date1), 0),
           sum(x.n), sum(x.a2 + x.b2 + x.c2 + x.d2 + x.g2 + x.h2),
           sum(x.a2), sum(x.b2), sum(x.c2), sum(x.d2), sum(x.e2), sum(x.f2), sum(x.g2), sum(x.h2)
      from week52 w
      join (select line, date1, coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0) n,
                   coalesce(a2, 0) a2, coalesce(b2, 0) b2, coalesce(c2, 0) c2, coalesce(d2, 0) d2,
                   coalesce(e2, 0) e2, coalesce(f2, 0) f2, coalesce(g2, 0) g2, coalesce(h2, 0) h2
              from week52
              where :cust is null and date1 between :pd1 and :pd2
            union all
            select pline, dt1, coalesce(psect, 0), 0, 0, 0, 0, 0, 0, 0, 0
              from line_shjs
              where :cust is not null and dt1 between :pd1 and :pd2 and flag = '0' and flag6 is not null
                and j_no starting with :cust
            union all
            select q.pline, q.dt1, 0, coalesce(q.a2, 0), coalesce(q.b2, 0), coalesce(q.c2, 0), coalesce(q.d2, 0),
                   coalesce(q.e2, 0), coalesce(q.f2, 0), coalesce(q.g2, 0), coalesce(q.h2, 0)
              from qn_calendar q
              where :cust is not null and q.dt1 between :pd1 and :pd2
                and exists (select 1 from tblshedule s where s.pline = q.pline and s.seq = q.seq and s.j_no starting with :cust)
           ) x on x.line = w.line and x.date1 = w.date1
      where w.date1 between :pd1 and :pd2 and w.tshop > '' and w.lactive = 1
        and (:p1 = '' or w.tplant in (:p1, :p2, :p3)) and (:ws = '' or w.tshop = :ws)
      group by w.tplant, w.tshop, w.line, 5, 6, 7;
end^

create or alter procedure sp_onhold (tm timestamp, fty varchar(10), ws varchar(10), d1 date, d2 date,
                                     y1 integer, w1 integer, y2 integer, w2 integer, m1 integer, m2 integer)
as
begin
  execute procedure sp_onhold_run(:tm, :fty, :ws, :d1, :d2, :y1, :w1, :y2, :w2, :m1, :m2, null);
end^

create or alter procedure sp_onhold_cust (tm timestamp, fty varchar(10), ws varchar(10), d1 date, d2 date,
                                          y1 integer, w1 integer, y2 integer, w2 integer, m1 integer, m2 integer,
                                          cust varchar(22))
as
begin
  execute procedure sp_onhold_run(:tm, :fty, :ws, :d1, :d2, :y1, :w1, :y2, :w2, :m1, :m2, trim(coalesce(:cust, '')));
end^

SET TERM ; ^
