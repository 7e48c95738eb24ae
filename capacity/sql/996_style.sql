-- Style-level projection: the style rows and their summary per plant and
-- year, the month period of the period loads, the weekly rows of the styles,
-- and the procedures that rebuild them from the projection rows and the CWO
-- copy.

create sequence gen_cap_oa_style_new;

-- Rows of a plant and year per customer project code and product: the
-- projection, CWO, outstanding and level-off rows and one row per customer style.
create table tbl_cap_oa_style_new (
  seq      integer not null,
  tplant   varchar(10),
  cust     varchar(10),
  yr       integer,
  cstyle   varchar(35),
  flag6    varchar(10),
  oldnew   varchar(20),
  sah      double precision,
  e01      double precision,
  e101     double precision,
  e102     double precision,
  edt1     date,
  edt2     date,
  tostyle  varchar(35),
  grp      varchar(10),
  seq1     integer,
  q01      integer,
  q02      integer,
  q03      integer,
  q04      integer,
  q05      integer,
  q06      integer,
  q07      integer,
  q08      integer,
  q09      integer,
  q10      integer,
  q11      integer,
  q12      integer,
  tw01     double precision,
  tw02     double precision,
  tw03     double precision,
  tw04     double precision,
  tw05     double precision,
  tw06     double precision,
  tw07     double precision,
  tw08     double precision,
  tw09     double precision,
  tw10     double precision,
  tw11     double precision,
  tw12     double precision,
  tsah01   double precision,
  tsah02   double precision,
  tsah03   double precision,
  tsah04   double precision,
  tsah05   double precision,
  tsah06   double precision,
  tsah07   double precision,
  tsah08   double precision,
  tsah09   double precision,
  tsah10   double precision,
  tsah11   double precision,
  tsah12   double precision,
  t301     integer,
  t302     integer,
  t303     integer,
  t304     integer,
  t305     integer,
  t306     integer,
  t307     integer,
  t308     integer,
  t309     integer,
  t310     integer,
  t311     integer,
  t312     integer,
  ref0101  double precision,
  ref0102  double precision,
  ref0201  double precision,
  ref0202  double precision,
  ref0301  double precision,
  ref0302  double precision,
  ref0401  double precision,
  ref0402  double precision,
  ref0501  double precision,
  ref0502  double precision,
  ref0601  double precision,
  ref0602  double precision,
  ref0701  double precision,
  ref0702  double precision,
  ref0801  double precision,
  ref0802  double precision,
  ref0901  double precision,
  ref0902  double precision,
  ref1001  double precision,
  ref1002  double precision,
  ref1101  double precision,
  ref1102  double precision,
  ref1201  double precision,
  ref1202  double precision,
  sah01    double precision,
  sah02    double precision,
  sah03    double precision,
  sah04    double precision,
  sah05    double precision,
  sah06    double precision,
  sah07    double precision,
  sah08    double precision,
  sah09    double precision,
  sah10    double precision,
  sah11    double precision,
  sah12    double precision,
  tq       integer,
  tw       double precision,
  tsah     double precision,
  t3ttl    integer,
  ttl01    double precision,
  ttl02    double precision,
  cu1      double precision,
  cu2      double precision,
  constraint pk_tbl_cap_oa_style_new primary key (seq)
);
create index ix_cap_oa_style_new on tbl_cap_oa_style_new (tplant, yr, cust, flag6);
-- A row by its key (the rebuild's match of its rows to the stored ones).
create index ix_cap_oa_style_new_key on tbl_cap_oa_style_new (tplant, yr, cust, flag6, seq1, cstyle);

-- The same rows without the customer styles.
create table tbl_cap_oa_style_new_sum (
  seq      integer not null,
  tplant   varchar(10),
  cust     varchar(10),
  yr       integer,
  cstyle   varchar(35),
  flag6    varchar(10),
  oldnew   varchar(20),
  sah      double precision,
  e01      double precision,
  e101     double precision,
  e102     double precision,
  edt1     date,
  edt2     date,
  tostyle  varchar(35),
  grp      varchar(10),
  seq1     integer,
  q01      integer,
  q02      integer,
  q03      integer,
  q04      integer,
  q05      integer,
  q06      integer,
  q07      integer,
  q08      integer,
  q09      integer,
  q10      integer,
  q11      integer,
  q12      integer,
  tw01     double precision,
  tw02     double precision,
  tw03     double precision,
  tw04     double precision,
  tw05     double precision,
  tw06     double precision,
  tw07     double precision,
  tw08     double precision,
  tw09     double precision,
  tw10     double precision,
  tw11     double precision,
  tw12     double precision,
  tsah01   double precision,
  tsah02   double precision,
  tsah03   double precision,
  tsah04   double precision,
  tsah05   double precision,
  tsah06   double precision,
  tsah07   double precision,
  tsah08   double precision,
  tsah09   double precision,
  tsah10   double precision,
  tsah11   double precision,
  tsah12   double precision,
  t301     integer,
  t302     integer,
  t303     integer,
  t304     integer,
  t305     integer,
  t306     integer,
  t307     integer,
  t308     integer,
  t309     integer,
  t310     integer,
  t311     integer,
  t312     integer,
  ref0101  double precision,
  ref0102  double precision,
  ref0201  double precision,
  ref0202  double precision,
  ref0301  double precision,
  ref0302  double precision,
  ref0401  double precision,
  ref0402  double precision,
  ref0501  double precision,
  ref0502  double precision,
  ref0601  double precision,
  ref0602  double precision,
  ref0701  double precision,
  ref0702  double precision,
  ref0801  double precision,
  ref0802  double precision,
  ref0901  double precision,
  ref0902  double precision,
  ref1001  double precision,
  ref1002  double precision,
  ref1101  double precision,
  ref1102  double precision,
  ref1201  double precision,
  ref1202  double precision,
  sah01    double precision,
  sah02    double precision,
  sah03    double precision,
  sah04    double precision,
  sah05    double precision,
  sah06    double precision,
  sah07    double precision,
  sah08    double precision,
  sah09    double precision,
  sah10    double precision,
  sah11    double precision,
  sah12    double precision,
  tq       integer,
  tw       double precision,
  tsah     double precision,
  t3ttl    integer,
  ttl01    double precision,
  ttl02    double precision,
  cu1      double precision,
  cu2      double precision,
  constraint pk_tbl_cap_oa_style_new_sum primary key (seq)
);
create index ix_cap_oa_style_new_sum on tbl_cap_oa_style_new_sum (tplant, yr, cust, flag6);
create index ix_cap_oa_style_new_sum_key on tbl_cap_oa_style_new_sum (tplant, yr, cust, flag6, seq1, cstyle);

-- The month period of a plant and year: 1 for the months of the period.
create table tbl_cap_oa_style_new_period (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     smallint default 1,
  m2     smallint default 1,
  m3     smallint default 1,
  m4     smallint default 1,
  m5     smallint default 1,
  m6     smallint default 1,
  m7     smallint default 1,
  m8     smallint default 1,
  m9     smallint default 1,
  m10    smallint default 1,
  m11    smallint default 1,
  m12    smallint default 1,
  constraint pk_tbl_cap_oa_style_new_period primary key (tplant, yr)
);

-- Child rows of a style row by month (kept for its delete; nothing fills them).
create table tbl_cap_oa_style_new1 (
  seq integer not null,
  m1  integer not null,
  qty integer,
  constraint pk_tbl_cap_oa_style_new1 primary key (seq, m1)
);
create table tbl_cap_oa_style_new2 (
  seq integer not null,
  m1  integer not null,
  qty integer,
  constraint pk_tbl_cap_oa_style_new2 primary key (seq, m1)
);

-- Weekly delivery and stock-in of a style row's month by progress status:
-- week position n of the month in WnDT/WnDQ (delivery) and WnT3/WnTQ (stock-in).
create table tbl_cap_oa_style_new_wk1 (
  seq    integer not null,
  tplant varchar(10),
  cust   varchar(10),
  yr     integer,
  m1     integer not null,
  seq1   integer not null,
  sdesc1 varchar(30),
  sel    smallint default 1,
  cstyle varchar(35),
  w1dt   date,
  w1dq   integer,
  w1t3   date,
  w1tq   integer,
  w2dt   date,
  w2dq   integer,
  w2t3   date,
  w2tq   integer,
  w3dt   date,
  w3dq   integer,
  w3t3   date,
  w3tq   integer,
  w4dt   date,
  w4dq   integer,
  w4t3   date,
  w4tq   integer,
  w5dt   date,
  w5dq   integer,
  w5t3   date,
  w5tq   integer,
  w6dt   date,
  w6dq   integer,
  w6t3   date,
  w6tq   integer,
  constraint pk_tbl_cap_oa_style_new_wk1 primary key (seq, m1, seq1),
  constraint ck_tbl_cap_oa_style_new_wk1_sel check (sel is null or sel in (0, 1))
);
create index ix_cap_oa_style_new_wk1_cust on tbl_cap_oa_style_new_wk1 (tplant, cust);

-- Work rows of one rebuild: one per row it makes (kind = the row's SEQ1; 0 a
-- customer's division). The month figures (Q, TW, TSAH, REF) of a made row
-- are always set, 0 when it has none: the made rows read them as they are.
-- WKN: the months with CWO lines of a customer style (its weekly rows).
create global temporary table tbl_cap_style_tmp (
  kind     smallint,
  cust     varchar(10),
  flag6    varchar(10),
  cstyle   varchar(35),
  grp      varchar(10),
  q01      double precision,
  q02      double precision,
  q03      double precision,
  q04      double precision,
  q05      double precision,
  q06      double precision,
  q07      double precision,
  q08      double precision,
  q09      double precision,
  q10      double precision,
  q11      double precision,
  q12      double precision,
  tw01     double precision,
  tw02     double precision,
  tw03     double precision,
  tw04     double precision,
  tw05     double precision,
  tw06     double precision,
  tw07     double precision,
  tw08     double precision,
  tw09     double precision,
  tw10     double precision,
  tw11     double precision,
  tw12     double precision,
  tsah01   double precision,
  tsah02   double precision,
  tsah03   double precision,
  tsah04   double precision,
  tsah05   double precision,
  tsah06   double precision,
  tsah07   double precision,
  tsah08   double precision,
  tsah09   double precision,
  tsah10   double precision,
  tsah11   double precision,
  tsah12   double precision,
  ref0101  double precision,
  ref0102  double precision,
  ref0201  double precision,
  ref0202  double precision,
  ref0301  double precision,
  ref0302  double precision,
  ref0401  double precision,
  ref0402  double precision,
  ref0501  double precision,
  ref0502  double precision,
  ref0601  double precision,
  ref0602  double precision,
  ref0701  double precision,
  ref0702  double precision,
  ref0801  double precision,
  ref0802  double precision,
  ref0901  double precision,
  ref0902  double precision,
  ref1001  double precision,
  ref1002  double precision,
  ref1101  double precision,
  ref1102  double precision,
  ref1201  double precision,
  ref1202  double precision,
  qty      double precision,
  sahq     double precision,
  e01q     double precision,
  e101q    double precision,
  wkn      integer
) on commit delete rows;
create index ix_tbl_cap_style_tmp on tbl_cap_style_tmp (cust, flag6, kind);
-- The CWO lines of one rebuild, summed by style, dates and month buckets (sdt:
-- the stock-in date; dm/am/bm the month of the delivery, aT3 and standard-ahead
-- date in the year, else 0; sm the stock-in month; dslot/sslot the week
-- position of ddt/sdt in its month; the buckets' months, else 0: tb T3 (T3 =
-- aT3), ta aT3 (T3 <> aT3), r1 delivery and r2 aT3 when the two months differ).
create global temporary table tbl_cap_style_lines (
  cust   varchar(10),
  flag6  varchar(10),
  cstyle varchar(35),
  ddt    date,
  sdt    date,
  same   smallint,
  dm     smallint,
  am     smallint,
  bm     smallint,
  sm     smallint,
  dslot  smallint,
  sslot  smallint,
  qty    double precision,
  sahq   double precision,
  tb     smallint,
  ta     smallint,
  r1     smallint,
  r2     smallint
) on commit delete rows;
-- The rows one rebuild makes (tbl_cap_oa_style_new or its summary), matched
-- to the stored rows so that rows that do not change are not written.
create global temporary table tbl_cap_style_out (
  tplant   varchar(10),
  cust     varchar(10),
  yr       integer,
  cstyle   varchar(35),
  flag6    varchar(10),
  oldnew   varchar(20),
  sah      double precision,
  e01      double precision,
  e101     double precision,
  e102     double precision,
  edt1     date,
  edt2     date,
  tostyle  varchar(35),
  grp      varchar(10),
  seq1     integer,
  q01      integer,
  q02      integer,
  q03      integer,
  q04      integer,
  q05      integer,
  q06      integer,
  q07      integer,
  q08      integer,
  q09      integer,
  q10      integer,
  q11      integer,
  q12      integer,
  tw01     double precision,
  tw02     double precision,
  tw03     double precision,
  tw04     double precision,
  tw05     double precision,
  tw06     double precision,
  tw07     double precision,
  tw08     double precision,
  tw09     double precision,
  tw10     double precision,
  tw11     double precision,
  tw12     double precision,
  tsah01   double precision,
  tsah02   double precision,
  tsah03   double precision,
  tsah04   double precision,
  tsah05   double precision,
  tsah06   double precision,
  tsah07   double precision,
  tsah08   double precision,
  tsah09   double precision,
  tsah10   double precision,
  tsah11   double precision,
  tsah12   double precision,
  t301     integer,
  t302     integer,
  t303     integer,
  t304     integer,
  t305     integer,
  t306     integer,
  t307     integer,
  t308     integer,
  t309     integer,
  t310     integer,
  t311     integer,
  t312     integer,
  ref0101  double precision,
  ref0102  double precision,
  ref0201  double precision,
  ref0202  double precision,
  ref0301  double precision,
  ref0302  double precision,
  ref0401  double precision,
  ref0402  double precision,
  ref0501  double precision,
  ref0502  double precision,
  ref0601  double precision,
  ref0602  double precision,
  ref0701  double precision,
  ref0702  double precision,
  ref0801  double precision,
  ref0802  double precision,
  ref0901  double precision,
  ref0902  double precision,
  ref1001  double precision,
  ref1002  double precision,
  ref1101  double precision,
  ref1102  double precision,
  ref1201  double precision,
  ref1202  double precision,
  sah01    double precision,
  sah02    double precision,
  sah03    double precision,
  sah04    double precision,
  sah05    double precision,
  sah06    double precision,
  sah07    double precision,
  sah08    double precision,
  sah09    double precision,
  sah10    double precision,
  sah11    double precision,
  sah12    double precision,
  tq       integer,
  tw       double precision,
  tsah     double precision,
  t3ttl    integer,
  ttl01    double precision,
  ttl02    double precision,
  cu1      double precision,
  cu2      double precision
) on commit delete rows;
create index ix_tbl_cap_style_out on tbl_cap_style_out (cust, flag6, seq1, cstyle);
-- The weekly rows one rebuild makes, by style row and month.
create global temporary table tbl_cap_style_wkout (
  seq    integer not null,
  m1     integer not null,
  constraint pk_tbl_cap_style_wkout primary key (seq, m1)
) on commit delete rows;
-- The QNs of a customer style (new or flow styles).
create index ix_tblshedule_cstyle on tblshedule (cstyle);
-- The style keys of the QNs a plant started sewing last year (associate styles).
create global temporary table tbl_cap_style_keys (
  skey varchar(20) not null,
  constraint pk_tbl_cap_style_keys primary key (skey)
) on commit delete rows;
-- The customer styles of a plant's CWO lines with such a key.
create global temporary table tbl_cap_style_assoc (
  cstyle varchar(35) not null,
  constraint pk_tbl_cap_style_assoc primary key (cstyle)
) on commit delete rows;
-- The QNs started in a period; the CWO lines of a customer style.
create index ix_tblshedule_cfksrq on tblshedule (cfksrq);
create index ix_tbl_cap_erprwo_cstyle on tbl_cap_erprwo (cstyle);
-- The weekly rows of a plant and year (the rebuild's delete).
create index ix_cap_oa_style_new_wk1_yr on tbl_cap_oa_style_new_wk1 (tplant, yr);
-- The style row of a weekly row (the rebuild's join by customer style).
create index ix_cap_oa_style_new_cstyle on tbl_cap_oa_style_new (cstyle);
-- A customer project code's division in the profile.
create index ix_cust_exfty_pgrp on cust_exfty (tplant, pgrp);

SET TERM ^ ;

-- Removes the rows of a plant and year that a rebuild no longer makes (its
-- made rows in tbl_cap_style_out) and a second row of one key: x3 = 0 of
-- the style table, 1 of the summary.
create or alter procedure sp_cap_style_stale (fty varchar(10), x2 integer, x3 smallint)
as
begin
  if (x3 = 0) then
    delete from tbl_cap_oa_style_new t
      where t.tplant = :fty and t.yr = :x2
        and (not exists (select 1 from tbl_cap_style_out s
                         where s.cust is not distinct from t.cust and s.flag6 is not distinct from t.flag6
                           and s.seq1 = t.seq1 and s.cstyle is not distinct from t.cstyle)
             or exists (select 1 from tbl_cap_oa_style_new d
                        where d.tplant = t.tplant and d.yr = t.yr and d.cust is not distinct from t.cust
                          and d.flag6 is not distinct from t.flag6 and d.seq1 = t.seq1
                          and d.cstyle is not distinct from t.cstyle and d.seq + 0 < t.seq));
  else
    delete from tbl_cap_oa_style_new_sum t
      where t.tplant = :fty and t.yr = :x2
        and (not exists (select 1 from tbl_cap_style_out s
                         where s.cust is not distinct from t.cust and s.flag6 is not distinct from t.flag6
                           and s.seq1 = t.seq1 and s.seq1 <> 4 and s.cstyle is not distinct from t.cstyle)
             or exists (select 1 from tbl_cap_oa_style_new_sum d
                        where d.tplant = t.tplant and d.yr = t.yr and d.cust is not distinct from t.cust
                          and d.flag6 is not distinct from t.flag6 and d.seq1 = t.seq1
                          and d.cstyle is not distinct from t.cstyle and d.seq + 0 < t.seq));
end^

-- Rebuilds the rows of a plant and year: x3 = 0 the style table (with the
-- weekly rows of its styles), 1 the summary; x4 = 1 totals the period over the
-- months flagged in tbl_cap_oa_style_new_period, else over all twelve.
-- Buckets of the CWO copy per month M: delivery (ddt in M), T3 (standard-ahead
-- date in M, T3 = aT3), aT3 (aT3 in M, T3 <> aT3), going to the previous month
-- (ddt in M, aT3 not) and coming from the future (aT3 in M, ddt not).
create or alter procedure sp_cap_style_fill (x1 varchar(20), x2 integer, x3 smallint, x4 smallint)
as
declare variable fty varchar(10);
declare variable d0 date;
declare variable d1 date;
declare variable p0 date;
declare variable p1 date;
declare variable cu double precision = 0;
declare variable e22 double precision;
declare variable e100 double precision;
declare variable m integer;
declare variable lastm integer;
declare variable slot smallint;
declare variable w0 date;
declare variable w1 date;
declare variable slots varchar(400) character set octets;
declare variable f1 smallint = 1;
declare variable f2 smallint = 1;
declare variable f3 smallint = 1;
declare variable f4 smallint = 1;
declare variable f5 smallint = 1;
declare variable f6 smallint = 1;
declare variable f7 smallint = 1;
declare variable f8 smallint = 1;
declare variable f9 smallint = 1;
declare variable f10 smallint = 1;
declare variable f11 smallint = 1;
declare variable f12 smallint = 1;
declare variable pass varchar(60);
declare variable reuse smallint = 0;
declare variable n integer;
declare variable keep smallint = 0;
declare variable e integer;
declare variable mx integer;
declare variable r0 date;
declare variable r1 date;
-- The month numbers as smallints, the type of the bucket columns they are
-- compared with (a compare of like types is the cheaper one).
declare variable k1 smallint = 1;
declare variable k2 smallint = 2;
declare variable k3 smallint = 3;
declare variable k4 smallint = 4;
declare variable k5 smallint = 5;
declare variable k6 smallint = 6;
declare variable k7 smallint = 7;
declare variable k8 smallint = 8;
declare variable k9 smallint = 9;
declare variable k10 smallint = 10;
declare variable k11 smallint = 11;
declare variable k12 smallint = 12;
begin
  fty = trim(decode(upper(trim(x1)), 'CHINA', 'SL', 'BD', 'CL', trim(x1)));
  if (fty is null or fty = '' or x2 is null or x2 < 1901 or x2 > 9998) then exit;
  d0 = cast(x2 || '-01-01' as date);
  d1 = cast(x2 || '-12-31' as date);
  p0 = dateadd(-1 year to d0);
  p1 = dateadd(-1 year to d1);
  if (not exists (select 1 from tbl_cap_wkno_new where yr = :x2)) then
    execute procedure sp_cap_gen_wkno(:x2);
  if (x3 = 0 and not exists (select 1 from tbl_cap_oa_style_new_period where tplant = :fty and yr = :x2)) then
    insert into tbl_cap_oa_style_new_period (tplant, yr, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
      values (:fty, :x2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  if (x4 = 1) then
    select coalesce(m1, 0), coalesce(m2, 0), coalesce(m3, 0), coalesce(m4, 0), coalesce(m5, 0), coalesce(m6, 0), coalesce(m7, 0), coalesce(m8, 0), coalesce(m9, 0), coalesce(m10, 0), coalesce(m11, 0), coalesce(m12, 0)
      from tbl_cap_oa_style_new_period where tplant = :fty and yr = :x2
      into :f1, :f2, :f3, :f4, :f5, :f6, :f7, :f8, :f9, :f10, :f11, :f12;
  -- The summary run by the same statement right after the style table's
  -- rebuild of this plant and year takes that rebuild's work rows (they hold
  -- no month flag; the summary's rows are the style table's labelled rows),
  -- and its made rows when it totalled the same months.
  pass = fty || '|' || x2 || '|' || current_timestamp;
  if (x3 = 1 and rdb$get_context('USER_TRANSACTION', 'CAP_STYLE_FILL') = pass) then reuse = 1;
  if (reuse = 1 and rdb$get_context('USER_TRANSACTION', 'CAP_STYLE_OUT') = pass || '|' || x4) then keep = 1;
  rdb$set_context('USER_TRANSACTION', 'CAP_STYLE_FILL', null);
  rdb$set_context('USER_TRANSACTION', 'CAP_STYLE_OUT', null);

  if (x3 = 0) then
  begin
    delete from tbl_cap_oa_style_new1 where seq in (select seq from tbl_cap_oa_style_new where tplant = :fty and yr = :x2);
    delete from tbl_cap_oa_style_new2 where seq in (select seq from tbl_cap_oa_style_new where tplant = :fty and yr = :x2);
  end

  -- CU % of the balancing sheet option 999 over the period (0 without one).
  select sum(iif(seq1 = 22, v, 0)), sum(iif(seq1 = 100, v, 0))
    from (select seq1, coalesce(m1, 0) * :f1 + coalesce(m2, 0) * :f2 + coalesce(m3, 0) * :f3 + coalesce(m4, 0) * :f4 + coalesce(m5, 0) * :f5 + coalesce(m6, 0) * :f6 + coalesce(m7, 0) * :f7 + coalesce(m8, 0) * :f8 + coalesce(m9, 0) * :f9 + coalesce(m10, 0) * :f10 + coalesce(m11, 0) * :f11 + coalesce(m12, 0) * :f12 as v
            from tbl_cap_ftyelements where tplant = :fty and yr = :x2 and seq = 999 and seq1 in (22, 100))
    into :e22, :e100;
  cu = iif(coalesce(e100, 0) > 0, coalesce(e22, 0) * 100 / e100, 0);

  if (reuse = 0) then
  begin
    delete from tbl_cap_style_tmp;

    -- Week position of every day of the year in its month (the style table's
    -- weekly rows): byte n of slots is that of day n, as chr(48 + position),
    -- '0' for a day in no week (a byte string: read by position directly).
    slots = rpad('', d1 - d0 + 1, '0');
    if (x3 = 0) then
      for select m1, dt1, dt2 from tbl_cap_wkno_new where yr = :x2 and wkno > 0 order by m1, wkno
          into :m, :w0, :w1 do
      begin
        if (m is distinct from lastm) then slot = 0;
        lastm = m;
        slot = slot + 1;
        if (w0 < d0) then w0 = d0;
        if (w1 > d1) then w1 = d1;
        if (w1 >= w0) then
          slots = overlay(slots placing rpad('', w1 - w0 + 1, ascii_char(48 + slot)) from w0 - d0 + 1 for w1 - w0 + 1);
      end

    -- One grouped pass over the plant's CWO lines that touch the year: by style
    -- and dates for the style table (grouped on the stored values, the dates
    -- first as they part the lines soonest; the buckets computed per group), by
    -- month buckets alone for the summary (lines without a style on the
    -- placeholder).
    delete from tbl_cap_style_lines;
    if (x3 = 0) then
    insert into tbl_cap_style_lines (cust, flag6, cstyle, ddt, sdt, same, dm, am, bm, sm, dslot, sslot, qty, sahq,
                                     tb, ta, r1, r2)
      select left(j_no, 4), upper(left(flag6, 1)), coalesce(nullif(trim(cstyle), ''), 'Haven"t Style #'),
             ddt, sdt, same, dm, am, bm, iif(same = 1, bm, am),
             iif(r.ddt between :d0 and :d1, nullif(ascii_val(substring(:slots from r.ddt - :d0 + 1 for 1)) - 48, 0), null),
             iif(r.sdt between :d0 and :d1, nullif(ascii_val(substring(:slots from r.sdt - :d0 + 1 for 1)) - 48, 0), null),
             coalesce(qty, 0), coalesce(sahq, 0),
             iif(same = 1, bm, 0), iif(same = 0, am, 0), iif(dm <> am, dm, 0), iif(am <> dm, am, 0)
      from (select j_no, flag6, cstyle, ddt,
                   iif(t3dt is not distinct from at3dt, bt3dt, at3dt) as sdt,
                   iif(t3dt is not distinct from at3dt, 1, 0) as same,
                   iif(ddt between :d0 and :d1, extract(month from ddt), 0) as dm,
                   iif(at3dt between :d0 and :d1, extract(month from at3dt), 0) as am,
                   iif(bt3dt between :d0 and :d1, extract(month from bt3dt), 0) as bm, qty, sahq
            from (select ddt, t3dt, at3dt, bt3dt, cstyle, j_no, flag6, sum(qty) as qty, sum(qty * sah) as sahq
                  from tbl_cap_erprwo
                  where tplant = :fty and (ddt between :d0 and :d1 or at3dt between :d0 and :d1 or bt3dt between :d0 and :d1)
                  group by 1, 2, 3, 4, 5, 6, 7) g) r;
    else
    insert into tbl_cap_style_lines (cust, flag6, cstyle, ddt, sdt, same, dm, am, bm, sm, dslot, sslot, qty, sahq,
                                     tb, ta, r1, r2)
      select left(j_no, 4), upper(left(flag6, 1)), iif(:x3 = 0, coalesce(nullif(trim(cstyle), ''), 'Haven"t Style #'), null),
             ddt, sdt, same, dm, am, bm, iif(same = 1, bm, am),
             iif(r.ddt between :d0 and :d1, nullif(ascii_val(substring(:slots from r.ddt - :d0 + 1 for 1)) - 48, 0), null),
             iif(r.sdt between :d0 and :d1, nullif(ascii_val(substring(:slots from r.sdt - :d0 + 1 for 1)) - 48, 0), null),
             coalesce(qty, 0), coalesce(sahq, 0),
             iif(same = 1, bm, 0), iif(same = 0, am, 0), iif(dm <> am, dm, 0), iif(am <> dm, am, 0)
      from (select j_no, flag6, iif(:x3 = 0, cstyle, null) as cstyle,
                   iif(:x3 = 0, ddt, null) as ddt,
                   iif(:x3 = 0, iif(t3dt is not distinct from at3dt, bt3dt, at3dt), null) as sdt,
                   iif(t3dt is not distinct from at3dt, 1, 0) as same,
                   iif(ddt between :d0 and :d1, extract(month from ddt), 0) as dm,
                   iif(at3dt between :d0 and :d1, extract(month from at3dt), 0) as am,
                   iif(bt3dt between :d0 and :d1, extract(month from bt3dt), 0) as bm,
                   sum(qty) as qty, sum(qty * sah) as sahq
            from tbl_cap_erprwo
            where tplant = :fty and (ddt between :d0 and :d1 or at3dt between :d0 and :d1 or bt3dt between :d0 and :d1)
            group by 1, 2, 3, 4, 5, 6, 7, 8, 9) r;

    -- CWO buckets per customer style (kind 4), or per customer and product
    -- (kind 2) for the summary. A bucket sums only the lines in it (0 when
    -- none): the whole-number quantities add up alike in any order.
    insert into tbl_cap_style_tmp (kind, cust, flag6, cstyle, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07,
        tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09,
        tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501,
        ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002,
        ref1101, ref1102, ref1201, ref1202, qty, sahq, wkn)
      select iif(:x3 = 0, 4, 2), cust, flag6, cstyle,
             coalesce(sum(decode(dm, :k1, qty)), 0), coalesce(sum(decode(dm, :k2, qty)), 0), coalesce(sum(decode(dm, :k3, qty)), 0),
             coalesce(sum(decode(dm, :k4, qty)), 0), coalesce(sum(decode(dm, :k5, qty)), 0), coalesce(sum(decode(dm, :k6, qty)), 0),
             coalesce(sum(decode(dm, :k7, qty)), 0), coalesce(sum(decode(dm, :k8, qty)), 0), coalesce(sum(decode(dm, :k9, qty)), 0),
             coalesce(sum(decode(dm, :k10, qty)), 0), coalesce(sum(decode(dm, :k11, qty)), 0), coalesce(sum(decode(dm, :k12, qty)), 0),
             coalesce(sum(decode(tb, :k1, qty)), 0), coalesce(sum(decode(tb, :k2, qty)), 0),
             coalesce(sum(decode(tb, :k3, qty)), 0), coalesce(sum(decode(tb, :k4, qty)), 0),
             coalesce(sum(decode(tb, :k5, qty)), 0), coalesce(sum(decode(tb, :k6, qty)), 0),
             coalesce(sum(decode(tb, :k7, qty)), 0), coalesce(sum(decode(tb, :k8, qty)), 0),
             coalesce(sum(decode(tb, :k9, qty)), 0), coalesce(sum(decode(tb, :k10, qty)), 0),
             coalesce(sum(decode(tb, :k11, qty)), 0), coalesce(sum(decode(tb, :k12, qty)), 0),
             coalesce(sum(decode(ta, :k1, qty)), 0), coalesce(sum(decode(ta, :k2, qty)), 0),
             coalesce(sum(decode(ta, :k3, qty)), 0), coalesce(sum(decode(ta, :k4, qty)), 0),
             coalesce(sum(decode(ta, :k5, qty)), 0), coalesce(sum(decode(ta, :k6, qty)), 0),
             coalesce(sum(decode(ta, :k7, qty)), 0), coalesce(sum(decode(ta, :k8, qty)), 0),
             coalesce(sum(decode(ta, :k9, qty)), 0), coalesce(sum(decode(ta, :k10, qty)), 0),
             coalesce(sum(decode(ta, :k11, qty)), 0), coalesce(sum(decode(ta, :k12, qty)), 0),
             coalesce(sum(decode(r1, :k1, qty)), 0), coalesce(sum(decode(r2, :k1, qty)), 0),
             coalesce(sum(decode(r1, :k2, qty)), 0), coalesce(sum(decode(r2, :k2, qty)), 0),
             coalesce(sum(decode(r1, :k3, qty)), 0), coalesce(sum(decode(r2, :k3, qty)), 0),
             coalesce(sum(decode(r1, :k4, qty)), 0), coalesce(sum(decode(r2, :k4, qty)), 0),
             coalesce(sum(decode(r1, :k5, qty)), 0), coalesce(sum(decode(r2, :k5, qty)), 0),
             coalesce(sum(decode(r1, :k6, qty)), 0), coalesce(sum(decode(r2, :k6, qty)), 0),
             coalesce(sum(decode(r1, :k7, qty)), 0), coalesce(sum(decode(r2, :k7, qty)), 0),
             coalesce(sum(decode(r1, :k8, qty)), 0), coalesce(sum(decode(r2, :k8, qty)), 0),
             coalesce(sum(decode(r1, :k9, qty)), 0), coalesce(sum(decode(r2, :k9, qty)), 0),
             coalesce(sum(decode(r1, :k10, qty)), 0), coalesce(sum(decode(r2, :k10, qty)), 0),
             coalesce(sum(decode(r1, :k11, qty)), 0), coalesce(sum(decode(r2, :k11, qty)), 0),
             coalesce(sum(decode(r1, :k12, qty)), 0), coalesce(sum(decode(r2, :k12, qty)), 0),
             sum(qty), sum(sahq),
             -- A month has a weekly row when a line is delivered or stocked
             -- in (tb or ta) in it: its bucket sum is then not null.
             iif(:x3 = 0,
                 iif(coalesce(sum(decode(dm, :k1, qty)), sum(decode(tb, :k1, qty)), sum(decode(ta, :k1, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k2, qty)), sum(decode(tb, :k2, qty)), sum(decode(ta, :k2, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k3, qty)), sum(decode(tb, :k3, qty)), sum(decode(ta, :k3, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k4, qty)), sum(decode(tb, :k4, qty)), sum(decode(ta, :k4, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k5, qty)), sum(decode(tb, :k5, qty)), sum(decode(ta, :k5, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k6, qty)), sum(decode(tb, :k6, qty)), sum(decode(ta, :k6, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k7, qty)), sum(decode(tb, :k7, qty)), sum(decode(ta, :k7, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k8, qty)), sum(decode(tb, :k8, qty)), sum(decode(ta, :k8, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k9, qty)), sum(decode(tb, :k9, qty)), sum(decode(ta, :k9, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k10, qty)), sum(decode(tb, :k10, qty)), sum(decode(ta, :k10, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k11, qty)), sum(decode(tb, :k11, qty)), sum(decode(ta, :k11, qty))) is null, 0, 1) +
                 iif(coalesce(sum(decode(dm, :k12, qty)), sum(decode(tb, :k12, qty)), sum(decode(ta, :k12, qty))) is null, 0, 1), null)
      from tbl_cap_style_lines
      group by cust, flag6, cstyle;

    -- Projection: delivery, on time (less the aT3 moved out) and moved to earlier months.
    insert into tbl_cap_style_tmp (kind, cust, flag6, grp, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07,
        tw08, tw09, tw10, tw11, tw12, ref0101, ref0201, ref0301, ref0401, ref0501, ref0601, ref0701, ref0801,
        ref0901, ref1001, ref1101, ref1201, qty, sahq, e01q, e101q, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12,
        ref0102, ref0202, ref0302, ref0402, ref0502, ref0602, ref0702, ref0802, ref0902, ref1002, ref1102, ref1202)
      select 1, cust, flag6, max(grp),
             sum(iif(m1 = 1, wq, 0)), sum(iif(m1 = 2, wq, 0)), sum(iif(m1 = 3, wq, 0)), sum(iif(m1 = 4, wq, 0)),
             sum(iif(m1 = 5, wq, 0)), sum(iif(m1 = 6, wq, 0)), sum(iif(m1 = 7, wq, 0)), sum(iif(m1 = 8, wq, 0)),
             sum(iif(m1 = 9, wq, 0)), sum(iif(m1 = 10, wq, 0)), sum(iif(m1 = 11, wq, 0)),
             sum(iif(m1 = 12, wq, 0)), sum(iif(m1 = 1, wq - mout, 0)), sum(iif(m1 = 2, wq - mout, 0)),
             sum(iif(m1 = 3, wq - mout, 0)), sum(iif(m1 = 4, wq - mout, 0)), sum(iif(m1 = 5, wq - mout, 0)),
             sum(iif(m1 = 6, wq - mout, 0)), sum(iif(m1 = 7, wq - mout, 0)), sum(iif(m1 = 8, wq - mout, 0)),
             sum(iif(m1 = 9, wq - mout, 0)), sum(iif(m1 = 10, wq - mout, 0)), sum(iif(m1 = 11, wq - mout, 0)),
             sum(iif(m1 = 12, wq - mout, 0)), sum(iif(m1 = 1, mback, 0)), sum(iif(m1 = 2, mback, 0)),
             sum(iif(m1 = 3, mback, 0)), sum(iif(m1 = 4, mback, 0)), sum(iif(m1 = 5, mback, 0)),
             sum(iif(m1 = 6, mback, 0)), sum(iif(m1 = 7, mback, 0)), sum(iif(m1 = 8, mback, 0)),
             sum(iif(m1 = 9, mback, 0)), sum(iif(m1 = 10, mback, 0)), sum(iif(m1 = 11, mback, 0)),
             sum(iif(m1 = 12, mback, 0)),
             sum(wq), sum(wq * s), sum(wq * e0), sum(wq * e1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from (select cust, upper(flag6) as flag6, grp, m1,
                   coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0) as wq,
                   iif(ay01 * 12 + am01 <> yr * 12 + m1, coalesce(a01, 0), 0) + iif(ay02 * 12 + am02 <> yr * 12 + m1, coalesce(a02, 0), 0) + iif(ay03 * 12 + am03 <> yr * 12 + m1, coalesce(a03, 0), 0) + iif(ay04 * 12 + am04 <> yr * 12 + m1, coalesce(a04, 0), 0) + iif(ay05 * 12 + am05 <> yr * 12 + m1, coalesce(a05, 0), 0) + iif(ay06 * 12 + am06 <> yr * 12 + m1, coalesce(a06, 0), 0) as mout,
                   iif(ay01 * 12 + am01 < yr * 12 + m1, coalesce(a01, 0), 0) + iif(ay02 * 12 + am02 < yr * 12 + m1, coalesce(a02, 0), 0) + iif(ay03 * 12 + am03 < yr * 12 + m1, coalesce(a03, 0), 0) + iif(ay04 * 12 + am04 < yr * 12 + m1, coalesce(a04, 0), 0) + iif(ay05 * 12 + am05 < yr * 12 + m1, coalesce(a05, 0), 0) + iif(ay06 * 12 + am06 < yr * 12 + m1, coalesce(a06, 0), 0) as mback,
                   coalesce(sah0, 0) * (100 + coalesce(sahp, 0)) / 100 as s,
                   coalesce(eff0, 0) as e0, coalesce(eff0, 0) + coalesce(effp, 0) as e1
            from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and sel = 1) p
      group by cust, flag6;
    -- aT3 moved into a month of the year, and what of it comes from later
    -- months: on the projection row of the customer and product.
    merge into tbl_cap_style_tmp t
      using (select cust, flag6,
             sum(iif(tm = 1, a, 0)) tsah01, sum(iif(tm = 2, a, 0)) tsah02, sum(iif(tm = 3, a, 0)) tsah03,
             sum(iif(tm = 4, a, 0)) tsah04, sum(iif(tm = 5, a, 0)) tsah05, sum(iif(tm = 6, a, 0)) tsah06,
             sum(iif(tm = 7, a, 0)) tsah07, sum(iif(tm = 8, a, 0)) tsah08, sum(iif(tm = 9, a, 0)) tsah09,
             sum(iif(tm = 10, a, 0)) tsah10, sum(iif(tm = 11, a, 0)) tsah11, sum(iif(tm = 12, a, 0)) tsah12,
             sum(iif(tm = 1 and src > tgt, a, 0)) ref0102, sum(iif(tm = 2 and src > tgt, a, 0)) ref0202,
             sum(iif(tm = 3 and src > tgt, a, 0)) ref0302, sum(iif(tm = 4 and src > tgt, a, 0)) ref0402,
             sum(iif(tm = 5 and src > tgt, a, 0)) ref0502, sum(iif(tm = 6 and src > tgt, a, 0)) ref0602,
             sum(iif(tm = 7 and src > tgt, a, 0)) ref0702, sum(iif(tm = 8 and src > tgt, a, 0)) ref0802,
             sum(iif(tm = 9 and src > tgt, a, 0)) ref0902, sum(iif(tm = 10 and src > tgt, a, 0)) ref1002,
             sum(iif(tm = 11 and src > tgt, a, 0)) ref1102, sum(iif(tm = 12 and src > tgt, a, 0)) ref1202
            from (select cust, upper(flag6) as flag6, coalesce(a01, 0) as a, am01 as tm, yr * 12 + m1 as src, ay01 * 12 + am01 as tgt
                    from tbl_cap_oa_proj where tplant = :fty and sel = 1 and ay01 = :x2 and ay01 * 12 + am01 <> yr * 12 + m1
                  union all
                  select cust, upper(flag6) as flag6, coalesce(a02, 0) as a, am02 as tm, yr * 12 + m1 as src, ay02 * 12 + am02 as tgt
                    from tbl_cap_oa_proj where tplant = :fty and sel = 1 and ay02 = :x2 and ay02 * 12 + am02 <> yr * 12 + m1
                  union all
                  select cust, upper(flag6) as flag6, coalesce(a03, 0) as a, am03 as tm, yr * 12 + m1 as src, ay03 * 12 + am03 as tgt
                    from tbl_cap_oa_proj where tplant = :fty and sel = 1 and ay03 = :x2 and ay03 * 12 + am03 <> yr * 12 + m1
                  union all
                  select cust, upper(flag6) as flag6, coalesce(a04, 0) as a, am04 as tm, yr * 12 + m1 as src, ay04 * 12 + am04 as tgt
                    from tbl_cap_oa_proj where tplant = :fty and sel = 1 and ay04 = :x2 and ay04 * 12 + am04 <> yr * 12 + m1
                  union all
                  select cust, upper(flag6) as flag6, coalesce(a05, 0) as a, am05 as tm, yr * 12 + m1 as src, ay05 * 12 + am05 as tgt
                    from tbl_cap_oa_proj where tplant = :fty and sel = 1 and ay05 = :x2 and ay05 * 12 + am05 <> yr * 12 + m1
                  union all
                  select cust, upper(flag6) as flag6, coalesce(a06, 0) as a, am06 as tm, yr * 12 + m1 as src, ay06 * 12 + am06 as tgt
                    from tbl_cap_oa_proj where tplant = :fty and sel = 1 and ay06 = :x2 and ay06 * 12 + am06 <> yr * 12 + m1) m
            group by cust, flag6) s
      on t.kind = 1 and t.cust is not distinct from s.cust and t.flag6 is not distinct from s.flag6
      when matched then
        update set tsah01 = s.tsah01, tsah02 = s.tsah02, tsah03 = s.tsah03, tsah04 = s.tsah04, tsah05 = s.tsah05, tsah06 = s.tsah06,
                   tsah07 = s.tsah07, tsah08 = s.tsah08, tsah09 = s.tsah09, tsah10 = s.tsah10, tsah11 = s.tsah11, tsah12 = s.tsah12,
                   ref0102 = s.ref0102, ref0202 = s.ref0202, ref0302 = s.ref0302, ref0402 = s.ref0402, ref0502 = s.ref0502, ref0602 = s.ref0602,
                   ref0702 = s.ref0702, ref0802 = s.ref0802, ref0902 = s.ref0902, ref1002 = s.ref1002, ref1102 = s.ref1102, ref1202 = s.ref1202
      when not matched then
        insert (kind, cust, flag6, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
                tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12,
                ref0101, ref0201, ref0301, ref0401, ref0501, ref0601, ref0701, ref0801, ref0901, ref1001, ref1101, ref1201, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12,
                ref0102, ref0202, ref0302, ref0402, ref0502, ref0602, ref0702, ref0802, ref0902, ref1002, ref1102, ref1202)
        values (1, s.cust, s.flag6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, s.tsah01, s.tsah02, s.tsah03, s.tsah04, s.tsah05, s.tsah06, s.tsah07, s.tsah08, s.tsah09, s.tsah10, s.tsah11, s.tsah12,
                s.ref0102, s.ref0202, s.ref0302, s.ref0402, s.ref0502, s.ref0602, s.ref0702, s.ref0802, s.ref0902, s.ref1002, s.ref1102, s.ref1202);
    -- Level-off: the month's level-off quantity and its weeks.
    insert into tbl_cap_style_tmp (kind, cust, flag6, grp, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
        tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12,
        ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202)
      select 5, cust, upper(flag6), max(grp), sum(iif(m1 = 1, coalesce(woff, 0), 0)), sum(iif(m1 = 2, coalesce(woff, 0), 0)),
             sum(iif(m1 = 3, coalesce(woff, 0), 0)), sum(iif(m1 = 4, coalesce(woff, 0), 0)),
             sum(iif(m1 = 5, coalesce(woff, 0), 0)), sum(iif(m1 = 6, coalesce(woff, 0), 0)),
             sum(iif(m1 = 7, coalesce(woff, 0), 0)), sum(iif(m1 = 8, coalesce(woff, 0), 0)),
             sum(iif(m1 = 9, coalesce(woff, 0), 0)), sum(iif(m1 = 10, coalesce(woff, 0), 0)),
             sum(iif(m1 = 11, coalesce(woff, 0), 0)), sum(iif(m1 = 12, coalesce(woff, 0), 0)),
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and sel = 1 group by cust, upper(flag6);
    insert into tbl_cap_style_tmp (kind, cust, flag6, grp, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
        tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12,
        ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202)
      select 6, cust, upper(flag6), max(grp), sum(iif(m1 = 1, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 2, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 3, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 4, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 5, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 6, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 7, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 8, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 9, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 10, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 11, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             sum(iif(m1 = 12, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0)),
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and sel = 1 group by cust, upper(flag6);

    -- CWO total (the style table's from its styles) and outstanding projection
    -- per customer and product.
    if (x3 = 0) then
    insert into tbl_cap_style_tmp (kind, cust, flag6, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07,
        tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09,
        tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501,
        ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002,
        ref1101, ref1102, ref1201, ref1202, qty, sahq)
      select 2, cust, flag6, sum(q01), sum(q02), sum(q03), sum(q04), sum(q05), sum(q06), sum(q07), sum(q08), sum(q09), sum(q10),
             sum(q11), sum(q12), sum(tw01), sum(tw02), sum(tw03), sum(tw04), sum(tw05), sum(tw06), sum(tw07),
             sum(tw08), sum(tw09), sum(tw10), sum(tw11), sum(tw12), sum(tsah01), sum(tsah02), sum(tsah03),
             sum(tsah04), sum(tsah05), sum(tsah06), sum(tsah07), sum(tsah08), sum(tsah09), sum(tsah10),
             sum(tsah11), sum(tsah12), sum(ref0101), sum(ref0102), sum(ref0201), sum(ref0202), sum(ref0301),
             sum(ref0302), sum(ref0401), sum(ref0402), sum(ref0501), sum(ref0502), sum(ref0601), sum(ref0602),
             sum(ref0701), sum(ref0702), sum(ref0801), sum(ref0802), sum(ref0901), sum(ref0902), sum(ref1001),
             sum(ref1002), sum(ref1101), sum(ref1102), sum(ref1201), sum(ref1202), sum(qty), sum(sahq)
      from tbl_cap_style_tmp where kind = 4 group by cust, flag6;
    insert into tbl_cap_style_tmp (kind, cust, flag6, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
        tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12,
        ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202)
      select 3, cust, flag6,
             maxvalue(0, sum(iif(kind = 1, coalesce(q01, 0), 0)) - sum(iif(kind = 2, coalesce(q01, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q02, 0), 0)) - sum(iif(kind = 2, coalesce(q02, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q03, 0), 0)) - sum(iif(kind = 2, coalesce(q03, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q04, 0), 0)) - sum(iif(kind = 2, coalesce(q04, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q05, 0), 0)) - sum(iif(kind = 2, coalesce(q05, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q06, 0), 0)) - sum(iif(kind = 2, coalesce(q06, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q07, 0), 0)) - sum(iif(kind = 2, coalesce(q07, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q08, 0), 0)) - sum(iif(kind = 2, coalesce(q08, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q09, 0), 0)) - sum(iif(kind = 2, coalesce(q09, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q10, 0), 0)) - sum(iif(kind = 2, coalesce(q10, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q11, 0), 0)) - sum(iif(kind = 2, coalesce(q11, 0), 0))),
             maxvalue(0, sum(iif(kind = 1, coalesce(q12, 0), 0)) - sum(iif(kind = 2, coalesce(q12, 0), 0))),
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_cap_style_tmp where kind in (1, 2) group by cust, flag6;
    -- The style keys sewn last year (ERP style: characters 1-5, 7, 11 and 17-18
    -- when it contains "-"): a new style of the same key is an associate.
    delete from tbl_cap_style_keys;
    if (x3 = 0) then
      insert into tbl_cap_style_keys (skey)
        select distinct k from (select iif(position('-' in artno) > 0, substring(artno from 1 for 5) || substring(artno from 7 for 1) || substring(artno from 11 for 1) || substring(artno from 17 for 2), artno) as k
                                from tblshedule where cfksrq between :p0 and :p1 and tplant = :fty) q
        where k is not null;
    delete from tbl_cap_style_assoc;
    if (x3 = 0 and exists (select 1 from tbl_cap_style_keys)) then
      insert into tbl_cap_style_assoc (cstyle)
        select distinct r.cstyle from tbl_cap_erprwo r
        where r.tplant = :fty and r.cstyle is not null and r.artno is not null
          and exists (select 1 from tbl_cap_style_keys y where y.skey = iif(position('-' in r.artno) > 0, substring(r.artno from 1 for 5) || substring(r.artno from 7 for 1) || substring(r.artno from 11 for 1) || substring(r.artno from 17 for 2), r.artno));
    -- Every customer and product has all five labelled rows (one work row
    -- each: the missing ones empty).
    insert into tbl_cap_style_tmp (kind, cust, flag6, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
        tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12,
        ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202)
      select k.kind, x.cust, x.flag6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from (select distinct cust, flag6 from tbl_cap_style_tmp) x
      cross join (select 1 as kind from rdb$database union all select 2 from rdb$database union all
                  select 3 from rdb$database union all select 5 from rdb$database union all
                  select 6 from rdb$database) k
      where not exists (select 1 from tbl_cap_style_tmp t
                        where t.cust is not distinct from x.cust and t.flag6 is not distinct from x.flag6
                          and t.kind = k.kind);
    -- The division of a customer (kind 0): its profile's, else that of its projection rows.
    insert into tbl_cap_style_tmp (kind, cust, grp)
      select 0, t.cust, coalesce((select max(c.grp) from cust_exfty c where c.tplant = :fty and c.pgrp = t.cust), max(t.grp))
      from tbl_cap_style_tmp t group by t.cust;
    -- The past efficiency of each customer and product over the plant's
    -- selected reference period (kind 7, in e01q): the E01 of its styles.
    if (x3 = 0) then
    begin
      select first 1 dt1, stdt from tbl_cap_date where tplant = :fty and sel = 1 order by stdt desc, m1 desc
        into :r0, :r1;
      if (r1 is not null) then
        insert into tbl_cap_style_tmp (kind, cust, flag6, e01q)
          select 7, c, p, sum(e * s) / sum(s)
          from (select left(j_no, 4) as c, upper(left(flag6, 1)) as p, coalesce(eff2, 0) as e,
                       coalesce(csect, 0) + coalesce(ceot, 0) as s
                from line_shjs
                where tplant = :fty and flag = '0' and pline starting with 'T' and (diff_sp >= 1 or diff >= 1)
                  and dt1 between coalesce(:r0, :r1) and :r1) q
          where c > '' and p > ''
          group by c, p
          having sum(s) > 0;
    end
  end

  -- The rows of this rebuild; the stored rows of the plant and year are
  -- brought to them: changed rows are updated, new rows get a SEQ, rows no
  -- longer made (and a second row of one key) go.
  if (keep = 0) then
  begin
    delete from tbl_cap_style_out;
    insert into tbl_cap_style_out (tplant, cust, yr, cstyle, flag6, oldnew, sah, e01, e101, e102, tostyle, grp, seq1, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, t301, t302, t303, t304, t305, t306, t307, t308, t309, t310, t311, t312, sah01, sah02, sah03, sah04, sah05, sah06, sah07, sah08, sah09, sah10, sah11, sah12, tq, tw, tsah, t3ttl, ttl01, ttl02, cu1, cu2) select cast(:fty as varchar(10)), cust, cast(:x2 as integer), decode(k, 1, '1) Sales Proj', 2, '2) CWO Ttl', 3, '3) Outstanding SP', 5, '4) Level off Sale Proj', 6, '5) Level off SP', cstyle), flag6, iif(k = 4, trim(iif(exists (select 1 from tblshedule s where s.tplant = :fty and s.cstyle = g.cstyle and s.cfksrq + 0 between :p0 and :p1), 'Flow', iif(exists (select 1 from tbl_cap_style_assoc a where a.cstyle = g.cstyle), 'Associate', 'New'))), null), iif(k in (3, 5, 6), 0, iif(qty > 0, sahq / qty, 0)), iif(k = 1, iif(qty > 0, e01q / qty, 0), iif(k = 4, h.e01, 0)), iif(k = 1, iif(qty > 0, e101q / qty, 0), iif(k = 4, h.e01, 0)), 0, iif(k = 4, '', null), h.grp, k, round(q01), round(q02), round(q03), round(q04), round(q05), round(q06), round(q07), round(q08), round(q09), round(q10), round(q11), round(q12), tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, round(tw01 + tsah01), round(tw02 + tsah02), round(tw03 + tsah03), round(tw04 + tsah04), round(tw05 + tsah05), round(tw06 + tsah06), round(tw07 + tsah07), round(tw08 + tsah08), round(tw09 + tsah09), round(tw10 + tsah10), round(tw11 + tsah11), round(tw12 + tsah12), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, round(iif(:x4 = 1, q01 * :f1 + q02 * :f2 + q03 * :f3 + q04 * :f4 + q05 * :f5 + q06 * :f6 + q07 * :f7 + q08 * :f8 + q09 * :f9 + q10 * :f10 + q11 * :f11 + q12 * :f12, q01 + q02 + q03 + q04 + q05 + q06 + q07 + q08 + q09 + q10 + q11 + q12)), iif(:x4 = 1, tw01 * :f1 + tw02 * :f2 + tw03 * :f3 + tw04 * :f4 + tw05 * :f5 + tw06 * :f6 + tw07 * :f7 + tw08 * :f8 + tw09 * :f9 + tw10 * :f10 + tw11 * :f11 + tw12 * :f12, tw01 + tw02 + tw03 + tw04 + tw05 + tw06 + tw07 + tw08 + tw09 + tw10 + tw11 + tw12), iif(:x4 = 1, tsah01 * :f1 + tsah02 * :f2 + tsah03 * :f3 + tsah04 * :f4 + tsah05 * :f5 + tsah06 * :f6 + tsah07 * :f7 + tsah08 * :f8 + tsah09 * :f9 + tsah10 * :f10 + tsah11 * :f11 + tsah12 * :f12, tsah01 + tsah02 + tsah03 + tsah04 + tsah05 + tsah06 + tsah07 + tsah08 + tsah09 + tsah10 + tsah11 + tsah12), round(iif(:x4 = 1, (tw01 + tsah01) * :f1 + (tw02 + tsah02) * :f2 + (tw03 + tsah03) * :f3 + (tw04 + tsah04) * :f4 + (tw05 + tsah05) * :f5 + (tw06 + tsah06) * :f6 + (tw07 + tsah07) * :f7 + (tw08 + tsah08) * :f8 + (tw09 + tsah09) * :f9 + (tw10 + tsah10) * :f10 + (tw11 + tsah11) * :f11 + (tw12 + tsah12) * :f12, (tw01 + tsah01) + (tw02 + tsah02) + (tw03 + tsah03) + (tw04 + tsah04) + (tw05 + tsah05) + (tw06 + tsah06) + (tw07 + tsah07) + (tw08 + tsah08) + (tw09 + tsah09) + (tw10 + tsah10) + (tw11 + tsah11) + (tw12 + tsah12))), iif(:x4 = 1, ref0101 * :f1 + ref0201 * :f2 + ref0301 * :f3 + ref0401 * :f4 + ref0501 * :f5 + ref0601 * :f6 + ref0701 * :f7 + ref0801 * :f8 + ref0901 * :f9 + ref1001 * :f10 + ref1101 * :f11 + ref1201 * :f12, ref0101 + ref0201 + ref0301 + ref0401 + ref0501 + ref0601 + ref0701 + ref0801 + ref0901 + ref1001 + ref1101 + ref1201), iif(:x4 = 1, ref0102 * :f1 + ref0202 * :f2 + ref0302 * :f3 + ref0402 * :f4 + ref0502 * :f5 + ref0602 * :f6 + ref0702 * :f7 + ref0802 * :f8 + ref0902 * :f9 + ref1002 * :f10 + ref1102 * :f11 + ref1202 * :f12, ref0102 + ref0202 + ref0302 + ref0402 + ref0502 + ref0602 + ref0702 + ref0802 + ref0902 + ref1002 + ref1102 + ref1202), iif(k = 1, cast(:cu as double precision), 0), 0 from (select kind as k, cust, flag6, cstyle, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, qty, sahq, e01q, e101q, iif(cust is null, 'N', 'V' || cust) || '|' || iif(flag6 is null, 'N', 'V' || flag6) as pk from tbl_cap_style_tmp t where kind between 1 and 6 and (kind <> 4 or :x3 = 0)) g
      -- Per customer and product (joined by hashing): its past efficiency and
      -- the customer's division.
      join (select iif(p.cust is null, 'N', 'V' || p.cust) || '|' || iif(p.flag6 is null, 'N', 'V' || p.flag6) as pk,
                   coalesce((select first 1 x.e01q from tbl_cap_style_tmp x
                             where x.cust = p.cust and x.flag6 = p.flag6 and x.kind = 7), 0) as e01,
                   (select first 1 d.grp from tbl_cap_style_tmp d where d.cust = p.cust and d.flag6 is null and d.kind = 0) as grp
            from tbl_cap_style_tmp p where p.kind = 1) h on h.pk = g.pk;
  end
  select count(*) from tbl_cap_style_out where :x3 = 0 or seq1 <> 4 into :n;
  if (x3 = 0) then
  begin
    -- Rows no longer made go first when there are more rows than made, or
    -- when a row added by hand may hold a SEQ the generator gives next.
    select count(*), max(seq) from tbl_cap_oa_style_new where tplant = :fty and yr = :x2 into :e, :mx;
    if (e > n or mx > gen_id(gen_cap_oa_style_new, 0)) then
      execute procedure sp_cap_style_stale(:fty, :x2, 0);
    merge into tbl_cap_oa_style_new t
      using tbl_cap_style_out s
      on t.tplant = :fty and t.yr = :x2 and t.cust is not distinct from s.cust and t.flag6 is not distinct from s.flag6
          and t.seq1 = s.seq1 and t.cstyle is not distinct from s.cstyle
      when matched and (t.oldnew is distinct from s.oldnew or t.sah is distinct from s.sah or
                          t.e01 is distinct from s.e01 or t.e101 is distinct from s.e101 or
                          t.e102 is distinct from s.e102 or t.edt1 is distinct from s.edt1 or
                          t.edt2 is distinct from s.edt2 or t.tostyle is distinct from s.tostyle or
                          t.grp is distinct from s.grp or t.q01 is distinct from s.q01 or
                          t.q02 is distinct from s.q02 or t.q03 is distinct from s.q03 or
                          t.q04 is distinct from s.q04 or t.q05 is distinct from s.q05 or
                          t.q06 is distinct from s.q06 or t.q07 is distinct from s.q07 or
                          t.q08 is distinct from s.q08 or t.q09 is distinct from s.q09 or
                          t.q10 is distinct from s.q10 or t.q11 is distinct from s.q11 or
                          t.q12 is distinct from s.q12 or t.tw01 is distinct from s.tw01 or
                          t.tw02 is distinct from s.tw02 or t.tw03 is distinct from s.tw03 or
                          t.tw04 is distinct from s.tw04 or t.tw05 is distinct from s.tw05 or
                          t.tw06 is distinct from s.tw06 or t.tw07 is distinct from s.tw07 or
                          t.tw08 is distinct from s.tw08 or t.tw09 is distinct from s.tw09 or
                          t.tw10 is distinct from s.tw10 or t.tw11 is distinct from s.tw11 or
                          t.tw12 is distinct from s.tw12 or t.tsah01 is distinct from s.tsah01 or
                          t.tsah02 is distinct from s.tsah02 or t.tsah03 is distinct from s.tsah03 or
                          t.tsah04 is distinct from s.tsah04 or t.tsah05 is distinct from s.tsah05 or
                          t.tsah06 is distinct from s.tsah06 or t.tsah07 is distinct from s.tsah07 or
                          t.tsah08 is distinct from s.tsah08 or t.tsah09 is distinct from s.tsah09 or
                          t.tsah10 is distinct from s.tsah10 or t.tsah11 is distinct from s.tsah11 or
                          t.tsah12 is distinct from s.tsah12 or t.t301 is distinct from s.t301 or
                          t.t302 is distinct from s.t302 or t.t303 is distinct from s.t303 or
                          t.t304 is distinct from s.t304 or t.t305 is distinct from s.t305 or
                          t.t306 is distinct from s.t306 or t.t307 is distinct from s.t307 or
                          t.t308 is distinct from s.t308 or t.t309 is distinct from s.t309 or
                          t.t310 is distinct from s.t310 or t.t311 is distinct from s.t311 or
                          t.t312 is distinct from s.t312 or t.ref0101 is distinct from s.ref0101 or
                          t.ref0102 is distinct from s.ref0102 or t.ref0201 is distinct from s.ref0201 or
                          t.ref0202 is distinct from s.ref0202 or t.ref0301 is distinct from s.ref0301 or
                          t.ref0302 is distinct from s.ref0302 or t.ref0401 is distinct from s.ref0401 or
                          t.ref0402 is distinct from s.ref0402 or t.ref0501 is distinct from s.ref0501 or
                          t.ref0502 is distinct from s.ref0502 or t.ref0601 is distinct from s.ref0601 or
                          t.ref0602 is distinct from s.ref0602 or t.ref0701 is distinct from s.ref0701 or
                          t.ref0702 is distinct from s.ref0702 or t.ref0801 is distinct from s.ref0801 or
                          t.ref0802 is distinct from s.ref0802 or t.ref0901 is distinct from s.ref0901 or
                          t.ref0902 is distinct from s.ref0902 or t.ref1001 is distinct from s.ref1001 or
                          t.ref1002 is distinct from s.ref1002 or t.ref1101 is distinct from s.ref1101 or
                          t.ref1102 is distinct from s.ref1102 or t.ref1201 is distinct from s.ref1201 or
                          t.ref1202 is distinct from s.ref1202 or t.sah01 is distinct from s.sah01 or
                          t.sah02 is distinct from s.sah02 or t.sah03 is distinct from s.sah03 or
                          t.sah04 is distinct from s.sah04 or t.sah05 is distinct from s.sah05 or
                          t.sah06 is distinct from s.sah06 or t.sah07 is distinct from s.sah07 or
                          t.sah08 is distinct from s.sah08 or t.sah09 is distinct from s.sah09 or
                          t.sah10 is distinct from s.sah10 or t.sah11 is distinct from s.sah11 or
                          t.sah12 is distinct from s.sah12 or t.tq is distinct from s.tq or
                          t.tw is distinct from s.tw or t.tsah is distinct from s.tsah or
                          t.t3ttl is distinct from s.t3ttl or t.ttl01 is distinct from s.ttl01 or
                          t.ttl02 is distinct from s.ttl02 or t.cu1 is distinct from s.cu1 or
                          t.cu2 is distinct from s.cu2) then
        update set oldnew = s.oldnew, sah = s.sah, e01 = s.e01, e101 = s.e101, e102 = s.e102, edt1 = s.edt1,
                 edt2 = s.edt2, tostyle = s.tostyle, grp = s.grp, q01 = s.q01, q02 = s.q02, q03 = s.q03,
                 q04 = s.q04, q05 = s.q05, q06 = s.q06, q07 = s.q07, q08 = s.q08, q09 = s.q09, q10 = s.q10,
                 q11 = s.q11, q12 = s.q12, tw01 = s.tw01, tw02 = s.tw02, tw03 = s.tw03, tw04 = s.tw04,
                 tw05 = s.tw05, tw06 = s.tw06, tw07 = s.tw07, tw08 = s.tw08, tw09 = s.tw09, tw10 = s.tw10,
                 tw11 = s.tw11, tw12 = s.tw12, tsah01 = s.tsah01, tsah02 = s.tsah02, tsah03 = s.tsah03,
                 tsah04 = s.tsah04, tsah05 = s.tsah05, tsah06 = s.tsah06, tsah07 = s.tsah07,
                 tsah08 = s.tsah08, tsah09 = s.tsah09, tsah10 = s.tsah10, tsah11 = s.tsah11,
                 tsah12 = s.tsah12, t301 = s.t301, t302 = s.t302, t303 = s.t303, t304 = s.t304,
                 t305 = s.t305, t306 = s.t306, t307 = s.t307, t308 = s.t308, t309 = s.t309, t310 = s.t310,
                 t311 = s.t311, t312 = s.t312, ref0101 = s.ref0101, ref0102 = s.ref0102,
                 ref0201 = s.ref0201, ref0202 = s.ref0202, ref0301 = s.ref0301, ref0302 = s.ref0302,
                 ref0401 = s.ref0401, ref0402 = s.ref0402, ref0501 = s.ref0501, ref0502 = s.ref0502,
                 ref0601 = s.ref0601, ref0602 = s.ref0602, ref0701 = s.ref0701, ref0702 = s.ref0702,
                 ref0801 = s.ref0801, ref0802 = s.ref0802, ref0901 = s.ref0901, ref0902 = s.ref0902,
                 ref1001 = s.ref1001, ref1002 = s.ref1002, ref1101 = s.ref1101, ref1102 = s.ref1102,
                 ref1201 = s.ref1201, ref1202 = s.ref1202, sah01 = s.sah01, sah02 = s.sah02,
                 sah03 = s.sah03, sah04 = s.sah04, sah05 = s.sah05, sah06 = s.sah06, sah07 = s.sah07,
                 sah08 = s.sah08, sah09 = s.sah09, sah10 = s.sah10, sah11 = s.sah11, sah12 = s.sah12,
                 tq = s.tq, tw = s.tw, tsah = s.tsah, t3ttl = s.t3ttl, ttl01 = s.ttl01, ttl02 = s.ttl02,
                 cu1 = s.cu1, cu2 = s.cu2
      when not matched then
        insert (seq, tplant, cust, yr, cstyle, flag6, oldnew, sah, e01, e101, e102, edt1, edt2, tostyle, grp,
              seq1, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04,
              tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05,
              tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, t301, t302, t303, t304, t305, t306,
              t307, t308, t309, t310, t311, t312, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302,
              ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802,
              ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, sah01, sah02, sah03,
              sah04, sah05, sah06, sah07, sah08, sah09, sah10, sah11, sah12, tq, tw, tsah, t3ttl, ttl01,
              ttl02, cu1, cu2)
        values (gen_id(gen_cap_oa_style_new, 1),
              s.tplant, s.cust, s.yr, s.cstyle, s.flag6, s.oldnew, s.sah, s.e01, s.e101, s.e102, s.edt1,
              s.edt2, s.tostyle, s.grp, s.seq1, s.q01, s.q02, s.q03, s.q04, s.q05, s.q06, s.q07, s.q08,
              s.q09, s.q10, s.q11, s.q12, s.tw01, s.tw02, s.tw03, s.tw04, s.tw05, s.tw06, s.tw07, s.tw08,
              s.tw09, s.tw10, s.tw11, s.tw12, s.tsah01, s.tsah02, s.tsah03, s.tsah04, s.tsah05, s.tsah06,
              s.tsah07, s.tsah08, s.tsah09, s.tsah10, s.tsah11, s.tsah12, s.t301, s.t302, s.t303, s.t304,
              s.t305, s.t306, s.t307, s.t308, s.t309, s.t310, s.t311, s.t312, s.ref0101, s.ref0102,
              s.ref0201, s.ref0202, s.ref0301, s.ref0302, s.ref0401, s.ref0402, s.ref0501, s.ref0502,
              s.ref0601, s.ref0602, s.ref0701, s.ref0702, s.ref0801, s.ref0802, s.ref0901, s.ref0902,
              s.ref1001, s.ref1002, s.ref1101, s.ref1102, s.ref1201, s.ref1202, s.sah01, s.sah02, s.sah03,
              s.sah04, s.sah05, s.sah06, s.sah07, s.sah08, s.sah09, s.sah10, s.sah11, s.sah12, s.tq, s.tw,
              s.tsah, s.t3ttl, s.ttl01, s.ttl02, s.cu1, s.cu2);
    -- Else after the match, when it left more rows than made.
    if ((select count(*) from tbl_cap_oa_style_new where tplant = :fty and yr = :x2) > n) then
      execute procedure sp_cap_style_stale(:fty, :x2, 0);
  end
  else
  begin
    -- Rows no longer made go first when there are more rows than made, or
    -- when a row added by hand may hold a SEQ the generator gives next.
    select count(*), max(seq) from tbl_cap_oa_style_new_sum where tplant = :fty and yr = :x2 into :e, :mx;
    if (e > n or mx > gen_id(gen_cap_oa_style_new, 0)) then
      execute procedure sp_cap_style_stale(:fty, :x2, 1);
    merge into tbl_cap_oa_style_new_sum t
      using (select * from tbl_cap_style_out where seq1 <> 4) s
      on t.tplant = :fty and t.yr = :x2 and t.cust is not distinct from s.cust and t.flag6 is not distinct from s.flag6
          and t.seq1 = s.seq1 and t.cstyle is not distinct from s.cstyle
      when matched and (t.oldnew is distinct from s.oldnew or t.sah is distinct from s.sah or
                          t.e01 is distinct from s.e01 or t.e101 is distinct from s.e101 or
                          t.e102 is distinct from s.e102 or t.edt1 is distinct from s.edt1 or
                          t.edt2 is distinct from s.edt2 or t.tostyle is distinct from s.tostyle or
                          t.grp is distinct from s.grp or t.q01 is distinct from s.q01 or
                          t.q02 is distinct from s.q02 or t.q03 is distinct from s.q03 or
                          t.q04 is distinct from s.q04 or t.q05 is distinct from s.q05 or
                          t.q06 is distinct from s.q06 or t.q07 is distinct from s.q07 or
                          t.q08 is distinct from s.q08 or t.q09 is distinct from s.q09 or
                          t.q10 is distinct from s.q10 or t.q11 is distinct from s.q11 or
                          t.q12 is distinct from s.q12 or t.tw01 is distinct from s.tw01 or
                          t.tw02 is distinct from s.tw02 or t.tw03 is distinct from s.tw03 or
                          t.tw04 is distinct from s.tw04 or t.tw05 is distinct from s.tw05 or
                          t.tw06 is distinct from s.tw06 or t.tw07 is distinct from s.tw07 or
                          t.tw08 is distinct from s.tw08 or t.tw09 is distinct from s.tw09 or
                          t.tw10 is distinct from s.tw10 or t.tw11 is distinct from s.tw11 or
                          t.tw12 is distinct from s.tw12 or t.tsah01 is distinct from s.tsah01 or
                          t.tsah02 is distinct from s.tsah02 or t.tsah03 is distinct from s.tsah03 or
                          t.tsah04 is distinct from s.tsah04 or t.tsah05 is distinct from s.tsah05 or
                          t.tsah06 is distinct from s.tsah06 or t.tsah07 is distinct from s.tsah07 or
                          t.tsah08 is distinct from s.tsah08 or t.tsah09 is distinct from s.tsah09 or
                          t.tsah10 is distinct from s.tsah10 or t.tsah11 is distinct from s.tsah11 or
                          t.tsah12 is distinct from s.tsah12 or t.t301 is distinct from s.t301 or
                          t.t302 is distinct from s.t302 or t.t303 is distinct from s.t303 or
                          t.t304 is distinct from s.t304 or t.t305 is distinct from s.t305 or
                          t.t306 is distinct from s.t306 or t.t307 is distinct from s.t307 or
                          t.t308 is distinct from s.t308 or t.t309 is distinct from s.t309 or
                          t.t310 is distinct from s.t310 or t.t311 is distinct from s.t311 or
                          t.t312 is distinct from s.t312 or t.ref0101 is distinct from s.ref0101 or
                          t.ref0102 is distinct from s.ref0102 or t.ref0201 is distinct from s.ref0201 or
                          t.ref0202 is distinct from s.ref0202 or t.ref0301 is distinct from s.ref0301 or
                          t.ref0302 is distinct from s.ref0302 or t.ref0401 is distinct from s.ref0401 or
                          t.ref0402 is distinct from s.ref0402 or t.ref0501 is distinct from s.ref0501 or
                          t.ref0502 is distinct from s.ref0502 or t.ref0601 is distinct from s.ref0601 or
                          t.ref0602 is distinct from s.ref0602 or t.ref0701 is distinct from s.ref0701 or
                          t.ref0702 is distinct from s.ref0702 or t.ref0801 is distinct from s.ref0801 or
                          t.ref0802 is distinct from s.ref0802 or t.ref0901 is distinct from s.ref0901 or
                          t.ref0902 is distinct from s.ref0902 or t.ref1001 is distinct from s.ref1001 or
                          t.ref1002 is distinct from s.ref1002 or t.ref1101 is distinct from s.ref1101 or
                          t.ref1102 is distinct from s.ref1102 or t.ref1201 is distinct from s.ref1201 or
                          t.ref1202 is distinct from s.ref1202 or t.sah01 is distinct from s.sah01 or
                          t.sah02 is distinct from s.sah02 or t.sah03 is distinct from s.sah03 or
                          t.sah04 is distinct from s.sah04 or t.sah05 is distinct from s.sah05 or
                          t.sah06 is distinct from s.sah06 or t.sah07 is distinct from s.sah07 or
                          t.sah08 is distinct from s.sah08 or t.sah09 is distinct from s.sah09 or
                          t.sah10 is distinct from s.sah10 or t.sah11 is distinct from s.sah11 or
                          t.sah12 is distinct from s.sah12 or t.tq is distinct from s.tq or
                          t.tw is distinct from s.tw or t.tsah is distinct from s.tsah or
                          t.t3ttl is distinct from s.t3ttl or t.ttl01 is distinct from s.ttl01 or
                          t.ttl02 is distinct from s.ttl02 or t.cu1 is distinct from s.cu1 or
                          t.cu2 is distinct from s.cu2) then
        update set oldnew = s.oldnew, sah = s.sah, e01 = s.e01, e101 = s.e101, e102 = s.e102, edt1 = s.edt1,
                 edt2 = s.edt2, tostyle = s.tostyle, grp = s.grp, q01 = s.q01, q02 = s.q02, q03 = s.q03,
                 q04 = s.q04, q05 = s.q05, q06 = s.q06, q07 = s.q07, q08 = s.q08, q09 = s.q09, q10 = s.q10,
                 q11 = s.q11, q12 = s.q12, tw01 = s.tw01, tw02 = s.tw02, tw03 = s.tw03, tw04 = s.tw04,
                 tw05 = s.tw05, tw06 = s.tw06, tw07 = s.tw07, tw08 = s.tw08, tw09 = s.tw09, tw10 = s.tw10,
                 tw11 = s.tw11, tw12 = s.tw12, tsah01 = s.tsah01, tsah02 = s.tsah02, tsah03 = s.tsah03,
                 tsah04 = s.tsah04, tsah05 = s.tsah05, tsah06 = s.tsah06, tsah07 = s.tsah07,
                 tsah08 = s.tsah08, tsah09 = s.tsah09, tsah10 = s.tsah10, tsah11 = s.tsah11,
                 tsah12 = s.tsah12, t301 = s.t301, t302 = s.t302, t303 = s.t303, t304 = s.t304,
                 t305 = s.t305, t306 = s.t306, t307 = s.t307, t308 = s.t308, t309 = s.t309, t310 = s.t310,
                 t311 = s.t311, t312 = s.t312, ref0101 = s.ref0101, ref0102 = s.ref0102,
                 ref0201 = s.ref0201, ref0202 = s.ref0202, ref0301 = s.ref0301, ref0302 = s.ref0302,
                 ref0401 = s.ref0401, ref0402 = s.ref0402, ref0501 = s.ref0501, ref0502 = s.ref0502,
                 ref0601 = s.ref0601, ref0602 = s.ref0602, ref0701 = s.ref0701, ref0702 = s.ref0702,
                 ref0801 = s.ref0801, ref0802 = s.ref0802, ref0901 = s.ref0901, ref0902 = s.ref0902,
                 ref1001 = s.ref1001, ref1002 = s.ref1002, ref1101 = s.ref1101, ref1102 = s.ref1102,
                 ref1201 = s.ref1201, ref1202 = s.ref1202, sah01 = s.sah01, sah02 = s.sah02,
                 sah03 = s.sah03, sah04 = s.sah04, sah05 = s.sah05, sah06 = s.sah06, sah07 = s.sah07,
                 sah08 = s.sah08, sah09 = s.sah09, sah10 = s.sah10, sah11 = s.sah11, sah12 = s.sah12,
                 tq = s.tq, tw = s.tw, tsah = s.tsah, t3ttl = s.t3ttl, ttl01 = s.ttl01, ttl02 = s.ttl02,
                 cu1 = s.cu1, cu2 = s.cu2
      when not matched then
        insert (seq, tplant, cust, yr, cstyle, flag6, oldnew, sah, e01, e101, e102, edt1, edt2, tostyle, grp,
              seq1, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04,
              tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05,
              tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, t301, t302, t303, t304, t305, t306,
              t307, t308, t309, t310, t311, t312, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302,
              ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802,
              ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, sah01, sah02, sah03,
              sah04, sah05, sah06, sah07, sah08, sah09, sah10, sah11, sah12, tq, tw, tsah, t3ttl, ttl01,
              ttl02, cu1, cu2)
        values (gen_id(gen_cap_oa_style_new, 1),
              s.tplant, s.cust, s.yr, s.cstyle, s.flag6, s.oldnew, s.sah, s.e01, s.e101, s.e102, s.edt1,
              s.edt2, s.tostyle, s.grp, s.seq1, s.q01, s.q02, s.q03, s.q04, s.q05, s.q06, s.q07, s.q08,
              s.q09, s.q10, s.q11, s.q12, s.tw01, s.tw02, s.tw03, s.tw04, s.tw05, s.tw06, s.tw07, s.tw08,
              s.tw09, s.tw10, s.tw11, s.tw12, s.tsah01, s.tsah02, s.tsah03, s.tsah04, s.tsah05, s.tsah06,
              s.tsah07, s.tsah08, s.tsah09, s.tsah10, s.tsah11, s.tsah12, s.t301, s.t302, s.t303, s.t304,
              s.t305, s.t306, s.t307, s.t308, s.t309, s.t310, s.t311, s.t312, s.ref0101, s.ref0102,
              s.ref0201, s.ref0202, s.ref0301, s.ref0302, s.ref0401, s.ref0402, s.ref0501, s.ref0502,
              s.ref0601, s.ref0602, s.ref0701, s.ref0702, s.ref0801, s.ref0802, s.ref0901, s.ref0902,
              s.ref1001, s.ref1002, s.ref1101, s.ref1102, s.ref1201, s.ref1202, s.sah01, s.sah02, s.sah03,
              s.sah04, s.sah05, s.sah06, s.sah07, s.sah08, s.sah09, s.sah10, s.sah11, s.sah12, s.tq, s.tw,
              s.tsah, s.t3ttl, s.ttl01, s.ttl02, s.cu1, s.cu2);
    -- Else after the match, when it left more rows than made.
    if ((select count(*) from tbl_cap_oa_style_new_sum where tplant = :fty and yr = :x2) > n) then
      execute procedure sp_cap_style_stale(:fty, :x2, 1);
  end


  if (x3 = 0) then
  begin
    -- Weekly rows of every style and month with CWO lines: week position n is
    -- the n-th capacity week of the month; delivery by ddt, stock-in by the
    -- standard-ahead date (T3 = aT3) or the aT3 date.
    -- Weekly rows made: one per style row and month with lines (every style
    -- of the lines has its row, but for a null customer or product), as the
    -- style buckets counted them.
    select coalesce(sum(wkn), 0) from tbl_cap_style_tmp
      where kind = 4 and cust is not null and flag6 is not null
      into :n;
    merge into tbl_cap_oa_style_new_wk1 t
      using (select y.seq, g.cust, g.m as m1, y.sel, g.cs as cstyle, g.w1dt, g.w1dq, g.w1t3, g.w1tq, g.w2dt, g.w2dq, g.w2t3, g.w2tq,
                    g.w3dt, g.w3dq, g.w3t3, g.w3tq, g.w4dt, g.w4dq, g.w4t3, g.w4tq, g.w5dt, g.w5dq,
                    g.w5t3, g.w5tq, g.w6dt, g.w6dq, g.w6t3, g.w6tq
             -- The style rows of the plant and year first (the smaller side, joined
             -- by hashing, not looked up per row).
             from (select x.seq, x.cust || '' as cust, x.flag6 || '' as flag6, x.cstyle || '' as cstyle,
                          coalesce((select first 1 c.sel from tbl_cap_custstatus c
                                    where c.tplant = :fty and c.cust = x.cust and c.seq1 = 0), 1) as sel
                     from tbl_cap_oa_style_new x where x.tplant = :fty and x.yr = :x2 and x.seq1 = 4) y
             join (select cust, p, cs, m,
                         max(decode(sk, 1, dt)) as w1dt, coalesce(sum(decode(sk, 1, q)), 0) as w1dq,
                         max(decode(sk, 11, dt)) as w1t3, coalesce(sum(decode(sk, 11, q)), 0) as w1tq,
                         max(decode(sk, 2, dt)) as w2dt, coalesce(sum(decode(sk, 2, q)), 0) as w2dq,
                         max(decode(sk, 12, dt)) as w2t3, coalesce(sum(decode(sk, 12, q)), 0) as w2tq,
                         max(decode(sk, 3, dt)) as w3dt, coalesce(sum(decode(sk, 3, q)), 0) as w3dq,
                         max(decode(sk, 13, dt)) as w3t3, coalesce(sum(decode(sk, 13, q)), 0) as w3tq,
                         max(decode(sk, 4, dt)) as w4dt, coalesce(sum(decode(sk, 4, q)), 0) as w4dq,
                         max(decode(sk, 14, dt)) as w4t3, coalesce(sum(decode(sk, 14, q)), 0) as w4tq,
                         max(decode(sk, 5, dt)) as w5dt, coalesce(sum(decode(sk, 5, q)), 0) as w5dq,
                         max(decode(sk, 15, dt)) as w5t3, coalesce(sum(decode(sk, 15, q)), 0) as w5tq,
                         max(decode(sk, 6, dt)) as w6dt, coalesce(sum(decode(sk, 6, q)), 0) as w6dq,
                         max(decode(sk, 16, dt)) as w6t3, coalesce(sum(decode(sk, 16, q)), 0) as w6tq
                  -- sk: the week position, + 10 for a stock-in; a week's
                  -- quantity sums only its own lines (0 when none).
                  from (select cust, flag6 as p, cstyle as cs, dm as m, dslot as sk, ddt as dt, qty as q
                        from tbl_cap_style_lines where dm > 0
                        union all
                        select cust, flag6, cstyle, sm, cast(sslot + 10 as integer), sdt, qty
                        from tbl_cap_style_lines where sm > 0) x
                  group by cust, p, cs, m) g
               on y.cust = g.cust and y.flag6 = g.p and y.cstyle = g.cs) s
      on t.seq = s.seq and t.m1 = s.m1 and t.seq1 = 0
      when matched and (t.tplant is distinct from :fty or t.cust is distinct from s.cust or t.yr is distinct from :x2
                        or t.sdesc1 is distinct from 'All CWO' or t.sel is distinct from s.sel
                        or t.cstyle is distinct from s.cstyle or
                        t.w1dt is distinct from s.w1dt or t.w1dq is distinct from s.w1dq or
                        t.w1t3 is distinct from s.w1t3 or t.w1tq is distinct from s.w1tq or
                        t.w2dt is distinct from s.w2dt or t.w2dq is distinct from s.w2dq or
                        t.w2t3 is distinct from s.w2t3 or t.w2tq is distinct from s.w2tq or
                        t.w3dt is distinct from s.w3dt or t.w3dq is distinct from s.w3dq or
                        t.w3t3 is distinct from s.w3t3 or t.w3tq is distinct from s.w3tq or
                        t.w4dt is distinct from s.w4dt or t.w4dq is distinct from s.w4dq or
                        t.w4t3 is distinct from s.w4t3 or t.w4tq is distinct from s.w4tq or
                        t.w5dt is distinct from s.w5dt or t.w5dq is distinct from s.w5dq or
                        t.w5t3 is distinct from s.w5t3 or t.w5tq is distinct from s.w5tq or
                        t.w6dt is distinct from s.w6dt or t.w6dq is distinct from s.w6dq or
                        t.w6t3 is distinct from s.w6t3 or t.w6tq is distinct from s.w6tq) then
        update set tplant = :fty, cust = s.cust, yr = :x2, sdesc1 = 'All CWO', sel = s.sel, cstyle = s.cstyle,
                   w1dt = s.w1dt, w1dq = s.w1dq, w1t3 = s.w1t3, w1tq = s.w1tq, w2dt = s.w2dt, w2dq = s.w2dq,
                   w2t3 = s.w2t3, w2tq = s.w2tq, w3dt = s.w3dt, w3dq = s.w3dq, w3t3 = s.w3t3, w3tq = s.w3tq,
                   w4dt = s.w4dt, w4dq = s.w4dq, w4t3 = s.w4t3, w4tq = s.w4tq, w5dt = s.w5dt, w5dq = s.w5dq,
                   w5t3 = s.w5t3, w5tq = s.w5tq, w6dt = s.w6dt, w6dq = s.w6dq, w6t3 = s.w6t3, w6tq = s.w6tq
      when not matched then
        insert (seq, tplant, cust, yr, m1, seq1, sdesc1, sel, cstyle, w1dt, w1dq, w1t3, w1tq, w2dt, w2dq, w2t3, w2tq, w3dt, w3dq, w3t3, w3tq, w4dt, w4dq, w4t3, w4tq, w5dt, w5dq, w5t3, w5tq, w6dt, w6dq, w6t3, w6tq)
        values (s.seq, :fty, s.cust, :x2, s.m1, 0, 'All CWO', s.sel, s.cstyle, s.w1dt, s.w1dq, s.w1t3, s.w1tq, s.w2dt, s.w2dq, s.w2t3, s.w2tq, s.w3dt, s.w3dq, s.w3t3, s.w3tq, s.w4dt, s.w4dq, s.w4t3, s.w4tq, s.w5dt, s.w5dq, s.w5t3, s.w5tq, s.w6dt, s.w6dq, s.w6t3, s.w6tq);
    -- Rows no longer made: only when the plant and year have more rows than made.
    if ((select count(*) from tbl_cap_oa_style_new_wk1 where tplant = :fty and yr = :x2) > n) then
    begin
      delete from tbl_cap_style_wkout;
      insert into tbl_cap_style_wkout (seq, m1)
        select distinct s.seq, l.m
        from (select cust, flag6, cstyle, dm as m from tbl_cap_style_lines where dm > 0
              union all
              select cust, flag6, cstyle, sm from tbl_cap_style_lines where sm > 0) l
        join tbl_cap_oa_style_new s on s.tplant = :fty and s.yr = :x2 and s.cust = l.cust and s.flag6 = l.flag6
          and s.seq1 = 4 and s.cstyle = l.cstyle;
      delete from tbl_cap_oa_style_new_wk1 w
        where w.tplant = :fty and w.yr = :x2
          and not exists (select 1 from tbl_cap_style_wkout o where o.seq = w.seq and o.m1 = w.m1 and w.seq1 = 0);
    end
    rdb$set_context('USER_TRANSACTION', 'CAP_STYLE_FILL', pass);
    rdb$set_context('USER_TRANSACTION', 'CAP_STYLE_OUT', pass || '|' || x4);
  end
end^

-- The style rows of a plant ("CHINA" is SL, "BD" CL) and year, totalled over all months.
create or alter procedure sp_cap_updoastyleos (x1 varchar(20), x2 integer)
as
begin
  execute procedure sp_cap_style_fill(:x1, :x2, 0, 0);
end^

-- The same, totalled over the months of the plant's period.
create or alter procedure sp_cap_updoastyleos_period (x1 varchar(20), x2 integer)
as
begin
  execute procedure sp_cap_style_fill(:x1, :x2, 0, 1);
end^

-- The summary rows (no customer styles), totalled over all months.
create or alter procedure sp_cap_updstyle_sum (x1 varchar(20), x2 integer)
as
begin
  execute procedure sp_cap_style_fill(:x1, :x2, 1, 0);
end^

-- The summary rows, totalled over the months of the plant's period.
create or alter procedure sp_cap_updstyle_sum_period (x1 varchar(20), x2 integer)
as
begin
  execute procedure sp_cap_style_fill(:x1, :x2, 1, 1);
end^

SET TERM ; ^
