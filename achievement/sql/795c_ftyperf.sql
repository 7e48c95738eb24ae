-- Factory performance of a period: fourteen measures of the live 850 rows with
-- output, per plant by customer (REVA, RAZI, ZEZO, ZORO, WARN, PLUK, others,
-- the factory) and product letter (B, K, U, all), and by workshop.

-- Customer matrix of a run: per plant the measures seq 1-14 in rows,
-- C01-C32 the customer blocks of four (B, K, U, Ttl).
create table tmp_factory_performance (
  tm     timestamp not null,
  tplant varchar(10) not null,
  seq    integer not null,
  TYP01  varchar(30),
  TYP02  varchar(30),
  C01 double precision, C02 double precision, C03 double precision, C04 double precision,
  C05 double precision, C06 double precision, C07 double precision, C08 double precision,
  C09 double precision, C10 double precision, C11 double precision, C12 double precision,
  C13 double precision, C14 double precision, C15 double precision, C16 double precision,
  C17 double precision, C18 double precision, C19 double precision, C20 double precision,
  C21 double precision, C22 double precision, C23 double precision, C24 double precision,
  C25 double precision, C26 double precision, C27 double precision, C28 double precision,
  C29 double precision, C30 double precision, C31 double precision, C32 double precision,
  constraint pk_tmp_factory_performance primary key (tm, tplant, seq)
);

-- Workshop matrix of a run: the measures seq 1-14, WKS01-WKS12 the workshops
-- 3A, 3B, 3D, 4A, 4B, 4C, 4D, plant SL, KB1A, KB1B, KB2, plant KB.
create table tmp_effcupe (
  tm     timestamp not null,
  seq    integer not null,
  TYP01  varchar(30),
  TYP02  varchar(30),
  WKS01 double precision, WKS02 double precision, WKS03 double precision, WKS04 double precision,
  WKS05 double precision, WKS06 double precision, WKS07 double precision, WKS08 double precision,
  WKS09 double precision, WKS10 double precision, WKS11 double precision, WKS12 double precision,
  constraint pk_tmp_effcupe primary key (tm, seq)
);

set term ^ ;

-- The measures of the scope's rows by cell. mode 0: per plant, cell
-- (customer block - 1) x 4 + product (1 B, 2 K, 3 U, 4 all), block 8 the
-- factory; mode 1: plant '', cell the workshop column 1-12.
--   m1 W(eff2_sp)  m2 on-std (NoT + CsT)  m3 GAI  m4 GAI with CsT  m5 output
--   m6 goal  m7 QNs  m8 styles  m9 lines  m10 colours  m11 net sections
--   m12 CsT sections  m13 W(alrs)  m14 SMV per piece (weights: net sections)
create or alter procedure sp_fp_cells (d1 date, d2 date, cust varchar(22), ws varchar(10), mode smallint)
returns (tplant varchar(10), cell integer, m1 double precision, m2 double precision, m3 double precision,
         m4 double precision, m5 double precision, m6 double precision, m7 double precision, m8 double precision,
         m9 double precision, m10 double precision, m11 double precision, m12 double precision,
         m13 double precision, m14 double precision)
as
begin
  if (d1 is null or d2 is null) then exit;
  cust = upper(trim(coalesce(cust, '')));
  ws = trim(coalesce(ws, ''));
  for select p, cell,
             iif(sum(iif(c > 0, c, 0)) > 0, sum(iif(c > 0, e2 * c, 0)) / sum(iif(c > 0, c, 0)), 0),
             iif(sum(iif(c + o > 0, 0.5 * (c + o) * h, 0)) > 0,
                 sum(iif(c + o > 0, q * t, 0)) * 100 / sum(iif(c + o > 0, 0.5 * (c + o) * h, 0)), 0),
             iif(sum(g) > 0, sum(a) * 100 / sum(g), 0),
             iif(sum(g) > 0, sum(q) * 100 / sum(g), 0),
             sum(q), sum(g), count(distinct qn), count(distinct cstyle), count(distinct pline),
             count(distinct cstyle || '/' || acol), sum(c), sum(o),
             iif(sum(iif(c > 0, c, 0)) > 0, sum(iif(c > 0, h * c, 0)) / sum(iif(c > 0, c, 0)), 0),
             iif(sum(q) > 0, sum(c + o) * 30 / sum(q), 0)
      from (select iif(:mode = 0, b.tplant, '') p,
                   -- each row counts in its own cell, its customer's Ttl, the factory's
                   -- product and the factory's Ttl (mode 1: its workshop and its plant)
                   iif(:mode = 1,
                       iif(x.i = 1, decode(b.tshop, '3A', 1, '3B', 2, '3D', 3, '4A', 4, '4B', 5, '4C', 6, '4D', 7,
                                           'KB1A', 9, 'KB1B', 10, 'KB2', 11, 0),
                           decode(b.tplant, 'SL', 8, 'KB', 12, 0)),
                       iif(iif(x.i in (2, 4), 4, b.pb0) = 0, 0,
                           (iif(x.i <= 2, b.cb0, 8) - 1) * 4 + iif(x.i in (2, 4), 4, b.pb0))) cell,
                   b.*
            from (select l.tplant, l.tshop, l.pline, l.pline || '/' || l.seq qn, l.cstyle, coalesce(l.acol, '') acol,
                         coalesce(l.csect_sp, 0) c, coalesce(l.ceot_sp, 0) o, coalesce(l.eff2_sp, 0) e2,
                         coalesce(l.alrs, 0) h, coalesce(l.tmu, 0) t, coalesce(l.d_sect, 0) g,
                         coalesce(l.aqty_sp, 0) a, l.diff_sp q,
                         decode(left(l.j_no, 4), 'REVA', 1, 'RAZI', 2, 'ZEZO', 3, 'ZORO', 4, 'WARN', 5, 'PLUK', 6, 7) cb0,
                         decode(left(l.flag6, 1), 'B', 1, 'K', 2, 'U', 3, 0) pb0
                  from line_shjs l
                  where l.flag = '0' and l.dt1 >= :d1 and l.dt1 <= :d2 and l.diff_sp >= 1
                    and (:cust = '' or l.j_no starting with :cust)
                    and (:ws = '' or l.tshop = :ws)) b
            join (select 1 i from rdb$database union all select 2 from rdb$database
                  union all select 3 from rdb$database union all select 4 from rdb$database) x on :mode = 0 or x.i <= 2) r
      where cell > 0
      group by p, cell
      into :tplant, :cell, :m1, :m2, :m3, :m4, :m5, :m6, :m7, :m8, :m9, :m10, :m11, :m12, :m13, :m14
  do
    suspend;
end^

-- The measure rows of a matrix: seq, TYP01 (group) and TYP02.
create or alter procedure sp_fp_measures
returns (seq integer, typ01 varchar(30), typ02 varchar(30))
as
begin
  seq = 1; typ01 = 'Efficiency %'; typ02 = 'Line Opt Perf Eff %'; suspend;
  seq = 2; typ02 = 'On-std Eff %'; suspend;
  seq = 3; typ01 = 'GAI %'; typ02 = 'GAI %'; suspend;
  seq = 4; typ02 = 'GAI with CsT %'; suspend;
  seq = 5; typ01 = 'Output (pcs)'; typ02 = 'Output'; suspend;
  seq = 6; typ02 = 'Goal'; suspend;
  seq = 7; typ01 = 'Orders'; typ02 = 'QNs'; suspend;
  seq = 8; typ02 = 'Styles'; suspend;
  seq = 9; typ02 = 'Lines'; suspend;
  seq = 10; typ02 = 'Colours'; suspend;
  seq = 11; typ01 = 'Time and dWF'; typ02 = 'Net sect hrs'; suspend;
  seq = 12; typ02 = 'CsT sect hrs'; suspend;
  seq = 13; typ02 = 'Actual dWF'; suspend;
  seq = 14; typ01 = 'SMV'; typ02 = 'SMV per pc'; suspend;
end^

-- Puts a cell's fourteen measures into column col of the run's matrix rows.
create or alter procedure sp_fp_putcell (
  tbl varchar(31), tm timestamp, tplant varchar(10), col varchar(10), m1 double precision, m2 double precision,
  m3 double precision, m4 double precision, m5 double precision, m6 double precision, m7 double precision,
  m8 double precision, m9 double precision, m10 double precision, m11 double precision, m12 double precision,
  m13 double precision, m14 double precision)
as
  declare variable stmt varchar(1000);
begin
  stmt = 'update ' || tbl || ' set ' || col || ' = cast(decode(seq, 1, :m1, 2, :m2, 3, :m3, 4, :m4, 5, :m5, 6, :m6, '
         || '7, :m7, 8, :m8, 9, :m9, 10, :m10, 11, :m11, 12, :m12, 13, :m13, 14, cast(:m14 as double precision)) '
         || 'as double precision) where tm = cast(:tm as timestamp)';
  if (tbl = 'TMP_FACTORY_PERFORMANCE') then
    execute statement (stmt || ' and tplant = cast(:p as varchar(10))')
      (m1 := :m1, m2 := :m2, m3 := :m3, m4 := :m4, m5 := :m5, m6 := :m6, m7 := :m7, m8 := :m8, m9 := :m9,
       m10 := :m10, m11 := :m11, m12 := :m12, m13 := :m13, m14 := :m14, tm := :tm, p := :tplant);
  else
    execute statement (stmt)
      (m1 := :m1, m2 := :m2, m3 := :m3, m4 := :m4, m5 := :m5, m6 := :m6, m7 := :m7, m8 := :m8, m9 := :m9,
       m10 := :m10, m11 := :m11, m12 := :m12, m13 := :m13, m14 := :m14, tm := :tm);
end^

-- One matrix of a run: mode 0 the customer matrix (tmp_factory_performance,
-- a plant's measure rows come with its first cell), 1 the workshop matrix
-- (tmp_effcupe, its measure rows with the first cell of the run).
create or alter procedure sp_fp_run (tm timestamp, d1 date, d2 date, cust varchar(22), ws varchar(10), mode smallint)
as
  declare variable p varchar(10);
  declare variable cell integer;
  declare variable m1 double precision;
  declare variable m2 double precision;
  declare variable m3 double precision;
  declare variable m4 double precision;
  declare variable m5 double precision;
  declare variable m6 double precision;
  declare variable m7 double precision;
  declare variable m8 double precision;
  declare variable m9 double precision;
  declare variable m10 double precision;
  declare variable m11 double precision;
  declare variable m12 double precision;
  declare variable m13 double precision;
  declare variable m14 double precision;
begin
  if (mode = 0) then
  begin
    delete from tmp_factory_performance where tm = :tm;
    delete from tmp_factory_performance where tm < dateadd(-7 day to current_timestamp);
  end
  else
  begin
    delete from tmp_effcupe where tm = :tm;
    delete from tmp_effcupe where tm < dateadd(-7 day to current_timestamp);
  end
  for select tplant, cell, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14
      from sp_fp_cells(:d1, :d2, :cust, :ws, :mode)
      order by tplant, cell
      into :p, :cell, :m1, :m2, :m3, :m4, :m5, :m6, :m7, :m8, :m9, :m10, :m11, :m12, :m13, :m14
  do
  begin
    if (mode = 0 and not exists(select 1 from tmp_factory_performance where tm = :tm and tplant = :p)) then
      insert into tmp_factory_performance (tm, tplant, seq, TYP01, TYP02, C01, C02, C03, C04, C05, C06, C07, C08, C09, C10,
                                           C11, C12, C13, C14, C15, C16, C17, C18, C19, C20, C21, C22, C23, C24, C25,
                                           C26, C27, C28, C29, C30, C31, C32)
        select :tm, :p, seq, typ01, typ02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               0, 0, 0, 0, 0, 0
        from sp_fp_measures;
    if (mode = 1 and not exists(select 1 from tmp_effcupe where tm = :tm)) then
      insert into tmp_effcupe (tm, seq, TYP01, TYP02, WKS01, WKS02, WKS03, WKS04, WKS05, WKS06, WKS07, WKS08, WKS09,
                               WKS10, WKS11, WKS12)
        select :tm, seq, typ01, typ02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 from sp_fp_measures;
    execute procedure sp_fp_putcell(trim(iif(:mode = 0, 'TMP_FACTORY_PERFORMANCE', 'TMP_EFFCUPE')), :tm, :p,
                                    trim(iif(:mode = 0, 'C', 'WKS')) || lpad(:cell, 2, '0'), :m1, :m2, :m3, :m4,
                                    :m5, :m6, :m7, :m8, :m9, :m10, :m11, :m12, :m13, :m14);
  end
end^

create or alter procedure SP_FACTORY_PERFORMANCE (x1 timestamp, x2 date, x3 date, x4 varchar(22), x5 varchar(10))
as
begin
  execute procedure sp_fp_run(:x1, :x2, :x3, :x4, :x5, 0);
end^

create or alter procedure sp_effcupe (x1 timestamp, x2 date, x3 date, x4 varchar(22), x5 varchar(10))
as
begin
  execute procedure sp_fp_run(:x1, :x2, :x3, :x4, :x5, 1);
end^

set term ; ^
