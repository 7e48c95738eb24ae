-- Comparison reports: the run's copy of the customer sequence and its report
-- rows (capacity, projection and orders per period, row kind and customer
-- column), the builds by week and month for the three comparisons, the run's
-- totals and the counts of the footers.

-- The customer sequence copied into a run.
create table tbl_cap_oafty_custseq_tmp (
  tm     timestamp not null,
  seq    integer,
  cust   varchar(10) not null,
  grp    varchar(10),
  tplant varchar(10)
);
create index ix_tbl_cap_oafty_custseq_tmp on tbl_cap_oafty_custseq_tmp (tm);

-- A run's report rows: per period (98 the total of the periods) and row kind
-- the B, K, U and total of customer columns 1 to 16, their shares
-- (b17..t20) and the totals over all customers of the plant.
create table tbl_cap_oafty_tmp02 (
  tm   timestamp not null,
  yr   integer,
  wk   integer not null,
  seq  integer not null,
  nseq integer,
  sdsc varchar(20),
  vdes varchar(10),
  xdes varchar(10),
  b01 double precision,
  k01 double precision,
  u01 double precision,
  t01 double precision,
  b02 double precision,
  k02 double precision,
  u02 double precision,
  t02 double precision,
  b03 double precision,
  k03 double precision,
  u03 double precision,
  t03 double precision,
  b04 double precision,
  k04 double precision,
  u04 double precision,
  t04 double precision,
  b05 double precision,
  k05 double precision,
  u05 double precision,
  t05 double precision,
  b06 double precision,
  k06 double precision,
  u06 double precision,
  t06 double precision,
  b07 double precision,
  k07 double precision,
  u07 double precision,
  t07 double precision,
  b08 double precision,
  k08 double precision,
  u08 double precision,
  t08 double precision,
  b09 double precision,
  k09 double precision,
  u09 double precision,
  t09 double precision,
  b10 double precision,
  k10 double precision,
  u10 double precision,
  t10 double precision,
  b11 double precision,
  k11 double precision,
  u11 double precision,
  t11 double precision,
  b12 double precision,
  k12 double precision,
  u12 double precision,
  t12 double precision,
  b13 double precision,
  k13 double precision,
  u13 double precision,
  t13 double precision,
  b14 double precision,
  k14 double precision,
  u14 double precision,
  t14 double precision,
  b15 double precision,
  k15 double precision,
  u15 double precision,
  t15 double precision,
  b16 double precision,
  k16 double precision,
  u16 double precision,
  t16 double precision,
  b17 double precision,
  k17 double precision,
  u17 double precision,
  t17 double precision,
  b18 double precision,
  k18 double precision,
  u18 double precision,
  t18 double precision,
  b19 double precision,
  k19 double precision,
  u19 double precision,
  t19 double precision,
  b20 double precision,
  k20 double precision,
  u20 double precision,
  t20 double precision,
  tb double precision,
  tk double precision,
  tu double precision,
  ttl double precision,
  constraint pk_tbl_cap_oafty_tmp02 primary key (tm, wk, seq)
);
-- a run's rows of one kind (the derived rows read them kind by kind)
create index ix_tbl_cap_oafty_tmp02_seq on tbl_cap_oafty_tmp02 (tm, seq);

-- Work rows of one build, kept for the transaction: the periods, their
-- days (a dated row finds its period by its day), the row kinds, the
-- customer columns, the source rows and the figures by level (cust '*' all
-- customers, prod 'T' all products).
create global temporary table tmp_cmp_per (
  per  integer not null,
  dt1  date,
  dt2  date,
  nwk  integer,
  constraint pk_tmp_cmp_per primary key (per)
) on commit delete rows;
create global temporary table tmp_cmp_day (
  dd   date not null,
  per  integer not null,
  dt1  date,
  dt2  date,
  constraint pk_tmp_cmp_day primary key (dd, per)
) on commit delete rows;
create global temporary table tmp_cmp_kind (
  seq  integer not null,
  sdsc varchar(20),
  xdes varchar(10),
  constraint pk_tmp_cmp_kind primary key (seq)
) on commit delete rows;
create global temporary table tmp_cmp_slot (
  cust varchar(10) not null,
  slot integer,
  constraint pk_tmp_cmp_slot primary key (cust)
) on commit delete rows;
create global temporary table tmp_cmp_val (
  per  integer not null,
  seq  integer not null,
  cust varchar(10) not null,
  prod varchar(1) not null,
  val  double precision
) on commit delete rows;
create index ix_tmp_cmp_val on tmp_cmp_val (per, seq);
create global temporary table tmp_cmp_wide (
  per  integer not null,
  slot integer not null,
  l_b double precision,
  l_k double precision,
  l_u double precision,
  q_b double precision,
  q_k double precision,
  q_u double precision,
  x_b double precision,
  x_k double precision,
  x_u double precision,
  y_b double precision,
  y_k double precision,
  y_u double precision,
  w_b double precision,
  w_k double precision,
  w_u double precision,
  constraint pk_tmp_cmp_wide primary key (per, slot)
) on commit delete rows;
create global temporary table tmp_cmp_prj (
  per  integer not null,
  slot integer not null,
  p_b double precision,
  p_k double precision,
  p_u double precision,
  h_b double precision,
  h_k double precision,
  h_u double precision,
  constraint pk_tmp_cmp_prj primary key (per, slot)
) on commit delete rows;
create global temporary table tmp_cmp_agg (
  per  integer not null,
  slot integer not null,
  meas integer not null,
  b    double precision,
  k    double precision,
  u    double precision,
  constraint pk_tmp_cmp_agg primary key (per, slot, meas)
) on commit delete rows;

SET TERM ^ ;

-- A derived row of a run from rows a and b of every period: 1 a - b,
-- 2 max(0, a - b), 3 a + b, 4 a x 100 / b (0 when b <= 0), column by column
-- (the most used operations tested first); x_share 1: the customers' shares
-- (b17..t20) from the row's own figures instead. The run's rows hold no
-- nulls, so the figures are read as they are.
create or alter procedure sp_cap_oafty_derive (x_tm timestamp, x_seq integer, x_a integer, x_b integer,
  x_op smallint, x_sdsc varchar(20), x_xdes varchar(10), x_share smallint = 0)
as
begin
  insert into tbl_cap_oafty_tmp02 (tm, yr, wk, seq, nseq, sdsc, vdes, xdes, b01, k01, u01, t01, b02, k02, u02, t02, b03, k03, u03, t03, b04, k04, u04, t04, b05, k05, u05, t05, b06, k06, u06, t06, b07, k07, u07, t07, b08, k08, u08, t08, b09, k09, u09, t09, b10, k10, u10, t10, b11, k11, u11, t11, b12, k12, u12, t12, b13, k13, u13, t13, b14, k14, u14, t14, b15, k15, u15, t15, b16, k16, u16, t16, b17, k17, u17, t17, b18, k18, u18, t18, b19, k19, u19, t19, b20, k20, u20, t20, tb, tk, tu, ttl)
    select d.tm, d.yr, d.wk, :x_seq, :x_seq, :x_sdsc, d.vdes, :x_xdes,
      d.b01,
      d.k01,
      d.u01,
      d.t01,
      d.b02,
      d.k02,
      d.u02,
      d.t02,
      d.b03,
      d.k03,
      d.u03,
      d.t03,
      d.b04,
      d.k04,
      d.u04,
      d.t04,
      d.b05,
      d.k05,
      d.u05,
      d.t05,
      d.b06,
      d.k06,
      d.u06,
      d.t06,
      d.b07,
      d.k07,
      d.u07,
      d.t07,
      d.b08,
      d.k08,
      d.u08,
      d.t08,
      d.b09,
      d.k09,
      d.u09,
      d.t09,
      d.b10,
      d.k10,
      d.u10,
      d.t10,
      d.b11,
      d.k11,
      d.u11,
      d.t11,
      d.b12,
      d.k12,
      d.u12,
      d.t12,
      d.b13,
      d.k13,
      d.u13,
      d.t13,
      d.b14,
      d.k14,
      d.u14,
      d.t14,
      d.b15,
      d.k15,
      d.u15,
      d.t15,
      d.b16,
      d.k16,
      d.u16,
      d.t16,
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t01 * 100 / d.ttl), d.b17),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t02 * 100 / d.ttl), d.k17),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t03 * 100 / d.ttl), d.u17),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t04 * 100 / d.ttl), d.t17),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t05 * 100 / d.ttl), d.b18),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t06 * 100 / d.ttl), d.k18),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t07 * 100 / d.ttl), d.u18),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t08 * 100 / d.ttl), d.t18),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t09 * 100 / d.ttl), d.b19),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t10 * 100 / d.ttl), d.k19),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t11 * 100 / d.ttl), d.u19),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t12 * 100 / d.ttl), d.t19),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t13 * 100 / d.ttl), d.b20),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t14 * 100 / d.ttl), d.k20),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t15 * 100 / d.ttl), d.u20),
      iif(:x_share = 1, iif(d.ttl <= 0, 0, d.t16 * 100 / d.ttl), d.t20),
      d.tb,
      d.tk,
      d.tu,
      d.ttl
    from (select a.tm, a.yr, a.wk, a.vdes,
            decode(:x_op, 1, a.b01 - b.b01, 4, iif(b.b01 <= 0, 0, a.b01 * 100 / b.b01), 2, maxvalue(0, a.b01 - b.b01), 3, a.b01 + b.b01) as b01,
            decode(:x_op, 1, a.k01 - b.k01, 4, iif(b.k01 <= 0, 0, a.k01 * 100 / b.k01), 2, maxvalue(0, a.k01 - b.k01), 3, a.k01 + b.k01) as k01,
            decode(:x_op, 1, a.u01 - b.u01, 4, iif(b.u01 <= 0, 0, a.u01 * 100 / b.u01), 2, maxvalue(0, a.u01 - b.u01), 3, a.u01 + b.u01) as u01,
            decode(:x_op, 1, a.t01 - b.t01, 4, iif(b.t01 <= 0, 0, a.t01 * 100 / b.t01), 2, maxvalue(0, a.t01 - b.t01), 3, a.t01 + b.t01) as t01,
            decode(:x_op, 1, a.b02 - b.b02, 4, iif(b.b02 <= 0, 0, a.b02 * 100 / b.b02), 2, maxvalue(0, a.b02 - b.b02), 3, a.b02 + b.b02) as b02,
            decode(:x_op, 1, a.k02 - b.k02, 4, iif(b.k02 <= 0, 0, a.k02 * 100 / b.k02), 2, maxvalue(0, a.k02 - b.k02), 3, a.k02 + b.k02) as k02,
            decode(:x_op, 1, a.u02 - b.u02, 4, iif(b.u02 <= 0, 0, a.u02 * 100 / b.u02), 2, maxvalue(0, a.u02 - b.u02), 3, a.u02 + b.u02) as u02,
            decode(:x_op, 1, a.t02 - b.t02, 4, iif(b.t02 <= 0, 0, a.t02 * 100 / b.t02), 2, maxvalue(0, a.t02 - b.t02), 3, a.t02 + b.t02) as t02,
            decode(:x_op, 1, a.b03 - b.b03, 4, iif(b.b03 <= 0, 0, a.b03 * 100 / b.b03), 2, maxvalue(0, a.b03 - b.b03), 3, a.b03 + b.b03) as b03,
            decode(:x_op, 1, a.k03 - b.k03, 4, iif(b.k03 <= 0, 0, a.k03 * 100 / b.k03), 2, maxvalue(0, a.k03 - b.k03), 3, a.k03 + b.k03) as k03,
            decode(:x_op, 1, a.u03 - b.u03, 4, iif(b.u03 <= 0, 0, a.u03 * 100 / b.u03), 2, maxvalue(0, a.u03 - b.u03), 3, a.u03 + b.u03) as u03,
            decode(:x_op, 1, a.t03 - b.t03, 4, iif(b.t03 <= 0, 0, a.t03 * 100 / b.t03), 2, maxvalue(0, a.t03 - b.t03), 3, a.t03 + b.t03) as t03,
            decode(:x_op, 1, a.b04 - b.b04, 4, iif(b.b04 <= 0, 0, a.b04 * 100 / b.b04), 2, maxvalue(0, a.b04 - b.b04), 3, a.b04 + b.b04) as b04,
            decode(:x_op, 1, a.k04 - b.k04, 4, iif(b.k04 <= 0, 0, a.k04 * 100 / b.k04), 2, maxvalue(0, a.k04 - b.k04), 3, a.k04 + b.k04) as k04,
            decode(:x_op, 1, a.u04 - b.u04, 4, iif(b.u04 <= 0, 0, a.u04 * 100 / b.u04), 2, maxvalue(0, a.u04 - b.u04), 3, a.u04 + b.u04) as u04,
            decode(:x_op, 1, a.t04 - b.t04, 4, iif(b.t04 <= 0, 0, a.t04 * 100 / b.t04), 2, maxvalue(0, a.t04 - b.t04), 3, a.t04 + b.t04) as t04,
            decode(:x_op, 1, a.b05 - b.b05, 4, iif(b.b05 <= 0, 0, a.b05 * 100 / b.b05), 2, maxvalue(0, a.b05 - b.b05), 3, a.b05 + b.b05) as b05,
            decode(:x_op, 1, a.k05 - b.k05, 4, iif(b.k05 <= 0, 0, a.k05 * 100 / b.k05), 2, maxvalue(0, a.k05 - b.k05), 3, a.k05 + b.k05) as k05,
            decode(:x_op, 1, a.u05 - b.u05, 4, iif(b.u05 <= 0, 0, a.u05 * 100 / b.u05), 2, maxvalue(0, a.u05 - b.u05), 3, a.u05 + b.u05) as u05,
            decode(:x_op, 1, a.t05 - b.t05, 4, iif(b.t05 <= 0, 0, a.t05 * 100 / b.t05), 2, maxvalue(0, a.t05 - b.t05), 3, a.t05 + b.t05) as t05,
            decode(:x_op, 1, a.b06 - b.b06, 4, iif(b.b06 <= 0, 0, a.b06 * 100 / b.b06), 2, maxvalue(0, a.b06 - b.b06), 3, a.b06 + b.b06) as b06,
            decode(:x_op, 1, a.k06 - b.k06, 4, iif(b.k06 <= 0, 0, a.k06 * 100 / b.k06), 2, maxvalue(0, a.k06 - b.k06), 3, a.k06 + b.k06) as k06,
            decode(:x_op, 1, a.u06 - b.u06, 4, iif(b.u06 <= 0, 0, a.u06 * 100 / b.u06), 2, maxvalue(0, a.u06 - b.u06), 3, a.u06 + b.u06) as u06,
            decode(:x_op, 1, a.t06 - b.t06, 4, iif(b.t06 <= 0, 0, a.t06 * 100 / b.t06), 2, maxvalue(0, a.t06 - b.t06), 3, a.t06 + b.t06) as t06,
            decode(:x_op, 1, a.b07 - b.b07, 4, iif(b.b07 <= 0, 0, a.b07 * 100 / b.b07), 2, maxvalue(0, a.b07 - b.b07), 3, a.b07 + b.b07) as b07,
            decode(:x_op, 1, a.k07 - b.k07, 4, iif(b.k07 <= 0, 0, a.k07 * 100 / b.k07), 2, maxvalue(0, a.k07 - b.k07), 3, a.k07 + b.k07) as k07,
            decode(:x_op, 1, a.u07 - b.u07, 4, iif(b.u07 <= 0, 0, a.u07 * 100 / b.u07), 2, maxvalue(0, a.u07 - b.u07), 3, a.u07 + b.u07) as u07,
            decode(:x_op, 1, a.t07 - b.t07, 4, iif(b.t07 <= 0, 0, a.t07 * 100 / b.t07), 2, maxvalue(0, a.t07 - b.t07), 3, a.t07 + b.t07) as t07,
            decode(:x_op, 1, a.b08 - b.b08, 4, iif(b.b08 <= 0, 0, a.b08 * 100 / b.b08), 2, maxvalue(0, a.b08 - b.b08), 3, a.b08 + b.b08) as b08,
            decode(:x_op, 1, a.k08 - b.k08, 4, iif(b.k08 <= 0, 0, a.k08 * 100 / b.k08), 2, maxvalue(0, a.k08 - b.k08), 3, a.k08 + b.k08) as k08,
            decode(:x_op, 1, a.u08 - b.u08, 4, iif(b.u08 <= 0, 0, a.u08 * 100 / b.u08), 2, maxvalue(0, a.u08 - b.u08), 3, a.u08 + b.u08) as u08,
            decode(:x_op, 1, a.t08 - b.t08, 4, iif(b.t08 <= 0, 0, a.t08 * 100 / b.t08), 2, maxvalue(0, a.t08 - b.t08), 3, a.t08 + b.t08) as t08,
            decode(:x_op, 1, a.b09 - b.b09, 4, iif(b.b09 <= 0, 0, a.b09 * 100 / b.b09), 2, maxvalue(0, a.b09 - b.b09), 3, a.b09 + b.b09) as b09,
            decode(:x_op, 1, a.k09 - b.k09, 4, iif(b.k09 <= 0, 0, a.k09 * 100 / b.k09), 2, maxvalue(0, a.k09 - b.k09), 3, a.k09 + b.k09) as k09,
            decode(:x_op, 1, a.u09 - b.u09, 4, iif(b.u09 <= 0, 0, a.u09 * 100 / b.u09), 2, maxvalue(0, a.u09 - b.u09), 3, a.u09 + b.u09) as u09,
            decode(:x_op, 1, a.t09 - b.t09, 4, iif(b.t09 <= 0, 0, a.t09 * 100 / b.t09), 2, maxvalue(0, a.t09 - b.t09), 3, a.t09 + b.t09) as t09,
            decode(:x_op, 1, a.b10 - b.b10, 4, iif(b.b10 <= 0, 0, a.b10 * 100 / b.b10), 2, maxvalue(0, a.b10 - b.b10), 3, a.b10 + b.b10) as b10,
            decode(:x_op, 1, a.k10 - b.k10, 4, iif(b.k10 <= 0, 0, a.k10 * 100 / b.k10), 2, maxvalue(0, a.k10 - b.k10), 3, a.k10 + b.k10) as k10,
            decode(:x_op, 1, a.u10 - b.u10, 4, iif(b.u10 <= 0, 0, a.u10 * 100 / b.u10), 2, maxvalue(0, a.u10 - b.u10), 3, a.u10 + b.u10) as u10,
            decode(:x_op, 1, a.t10 - b.t10, 4, iif(b.t10 <= 0, 0, a.t10 * 100 / b.t10), 2, maxvalue(0, a.t10 - b.t10), 3, a.t10 + b.t10) as t10,
            decode(:x_op, 1, a.b11 - b.b11, 4, iif(b.b11 <= 0, 0, a.b11 * 100 / b.b11), 2, maxvalue(0, a.b11 - b.b11), 3, a.b11 + b.b11) as b11,
            decode(:x_op, 1, a.k11 - b.k11, 4, iif(b.k11 <= 0, 0, a.k11 * 100 / b.k11), 2, maxvalue(0, a.k11 - b.k11), 3, a.k11 + b.k11) as k11,
            decode(:x_op, 1, a.u11 - b.u11, 4, iif(b.u11 <= 0, 0, a.u11 * 100 / b.u11), 2, maxvalue(0, a.u11 - b.u11), 3, a.u11 + b.u11) as u11,
            decode(:x_op, 1, a.t11 - b.t11, 4, iif(b.t11 <= 0, 0, a.t11 * 100 / b.t11), 2, maxvalue(0, a.t11 - b.t11), 3, a.t11 + b.t11) as t11,
            decode(:x_op, 1, a.b12 - b.b12, 4, iif(b.b12 <= 0, 0, a.b12 * 100 / b.b12), 2, maxvalue(0, a.b12 - b.b12), 3, a.b12 + b.b12) as b12,
            decode(:x_op, 1, a.k12 - b.k12, 4, iif(b.k12 <= 0, 0, a.k12 * 100 / b.k12), 2, maxvalue(0, a.k12 - b.k12), 3, a.k12 + b.k12) as k12,
            decode(:x_op, 1, a.u12 - b.u12, 4, iif(b.u12 <= 0, 0, a.u12 * 100 / b.u12), 2, maxvalue(0, a.u12 - b.u12), 3, a.u12 + b.u12) as u12,
            decode(:x_op, 1, a.t12 - b.t12, 4, iif(b.t12 <= 0, 0, a.t12 * 100 / b.t12), 2, maxvalue(0, a.t12 - b.t12), 3, a.t12 + b.t12) as t12,
            decode(:x_op, 1, a.b13 - b.b13, 4, iif(b.b13 <= 0, 0, a.b13 * 100 / b.b13), 2, maxvalue(0, a.b13 - b.b13), 3, a.b13 + b.b13) as b13,
            decode(:x_op, 1, a.k13 - b.k13, 4, iif(b.k13 <= 0, 0, a.k13 * 100 / b.k13), 2, maxvalue(0, a.k13 - b.k13), 3, a.k13 + b.k13) as k13,
            decode(:x_op, 1, a.u13 - b.u13, 4, iif(b.u13 <= 0, 0, a.u13 * 100 / b.u13), 2, maxvalue(0, a.u13 - b.u13), 3, a.u13 + b.u13) as u13,
            decode(:x_op, 1, a.t13 - b.t13, 4, iif(b.t13 <= 0, 0, a.t13 * 100 / b.t13), 2, maxvalue(0, a.t13 - b.t13), 3, a.t13 + b.t13) as t13,
            decode(:x_op, 1, a.b14 - b.b14, 4, iif(b.b14 <= 0, 0, a.b14 * 100 / b.b14), 2, maxvalue(0, a.b14 - b.b14), 3, a.b14 + b.b14) as b14,
            decode(:x_op, 1, a.k14 - b.k14, 4, iif(b.k14 <= 0, 0, a.k14 * 100 / b.k14), 2, maxvalue(0, a.k14 - b.k14), 3, a.k14 + b.k14) as k14,
            decode(:x_op, 1, a.u14 - b.u14, 4, iif(b.u14 <= 0, 0, a.u14 * 100 / b.u14), 2, maxvalue(0, a.u14 - b.u14), 3, a.u14 + b.u14) as u14,
            decode(:x_op, 1, a.t14 - b.t14, 4, iif(b.t14 <= 0, 0, a.t14 * 100 / b.t14), 2, maxvalue(0, a.t14 - b.t14), 3, a.t14 + b.t14) as t14,
            decode(:x_op, 1, a.b15 - b.b15, 4, iif(b.b15 <= 0, 0, a.b15 * 100 / b.b15), 2, maxvalue(0, a.b15 - b.b15), 3, a.b15 + b.b15) as b15,
            decode(:x_op, 1, a.k15 - b.k15, 4, iif(b.k15 <= 0, 0, a.k15 * 100 / b.k15), 2, maxvalue(0, a.k15 - b.k15), 3, a.k15 + b.k15) as k15,
            decode(:x_op, 1, a.u15 - b.u15, 4, iif(b.u15 <= 0, 0, a.u15 * 100 / b.u15), 2, maxvalue(0, a.u15 - b.u15), 3, a.u15 + b.u15) as u15,
            decode(:x_op, 1, a.t15 - b.t15, 4, iif(b.t15 <= 0, 0, a.t15 * 100 / b.t15), 2, maxvalue(0, a.t15 - b.t15), 3, a.t15 + b.t15) as t15,
            decode(:x_op, 1, a.b16 - b.b16, 4, iif(b.b16 <= 0, 0, a.b16 * 100 / b.b16), 2, maxvalue(0, a.b16 - b.b16), 3, a.b16 + b.b16) as b16,
            decode(:x_op, 1, a.k16 - b.k16, 4, iif(b.k16 <= 0, 0, a.k16 * 100 / b.k16), 2, maxvalue(0, a.k16 - b.k16), 3, a.k16 + b.k16) as k16,
            decode(:x_op, 1, a.u16 - b.u16, 4, iif(b.u16 <= 0, 0, a.u16 * 100 / b.u16), 2, maxvalue(0, a.u16 - b.u16), 3, a.u16 + b.u16) as u16,
            decode(:x_op, 1, a.t16 - b.t16, 4, iif(b.t16 <= 0, 0, a.t16 * 100 / b.t16), 2, maxvalue(0, a.t16 - b.t16), 3, a.t16 + b.t16) as t16,
            decode(:x_op, 1, a.b17 - b.b17, 4, iif(b.b17 <= 0, 0, a.b17 * 100 / b.b17), 2, maxvalue(0, a.b17 - b.b17), 3, a.b17 + b.b17) as b17,
            decode(:x_op, 1, a.k17 - b.k17, 4, iif(b.k17 <= 0, 0, a.k17 * 100 / b.k17), 2, maxvalue(0, a.k17 - b.k17), 3, a.k17 + b.k17) as k17,
            decode(:x_op, 1, a.u17 - b.u17, 4, iif(b.u17 <= 0, 0, a.u17 * 100 / b.u17), 2, maxvalue(0, a.u17 - b.u17), 3, a.u17 + b.u17) as u17,
            decode(:x_op, 1, a.t17 - b.t17, 4, iif(b.t17 <= 0, 0, a.t17 * 100 / b.t17), 2, maxvalue(0, a.t17 - b.t17), 3, a.t17 + b.t17) as t17,
            decode(:x_op, 1, a.b18 - b.b18, 4, iif(b.b18 <= 0, 0, a.b18 * 100 / b.b18), 2, maxvalue(0, a.b18 - b.b18), 3, a.b18 + b.b18) as b18,
            decode(:x_op, 1, a.k18 - b.k18, 4, iif(b.k18 <= 0, 0, a.k18 * 100 / b.k18), 2, maxvalue(0, a.k18 - b.k18), 3, a.k18 + b.k18) as k18,
            decode(:x_op, 1, a.u18 - b.u18, 4, iif(b.u18 <= 0, 0, a.u18 * 100 / b.u18), 2, maxvalue(0, a.u18 - b.u18), 3, a.u18 + b.u18) as u18,
            decode(:x_op, 1, a.t18 - b.t18, 4, iif(b.t18 <= 0, 0, a.t18 * 100 / b.t18), 2, maxvalue(0, a.t18 - b.t18), 3, a.t18 + b.t18) as t18,
            decode(:x_op, 1, a.b19 - b.b19, 4, iif(b.b19 <= 0, 0, a.b19 * 100 / b.b19), 2, maxvalue(0, a.b19 - b.b19), 3, a.b19 + b.b19) as b19,
            decode(:x_op, 1, a.k19 - b.k19, 4, iif(b.k19 <= 0, 0, a.k19 * 100 / b.k19), 2, maxvalue(0, a.k19 - b.k19), 3, a.k19 + b.k19) as k19,
            decode(:x_op, 1, a.u19 - b.u19, 4, iif(b.u19 <= 0, 0, a.u19 * 100 / b.u19), 2, maxvalue(0, a.u19 - b.u19), 3, a.u19 + b.u19) as u19,
            decode(:x_op, 1, a.t19 - b.t19, 4, iif(b.t19 <= 0, 0, a.t19 * 100 / b.t19), 2, maxvalue(0, a.t19 - b.t19), 3, a.t19 + b.t19) as t19,
            decode(:x_op, 1, a.b20 - b.b20, 4, iif(b.b20 <= 0, 0, a.b20 * 100 / b.b20), 2, maxvalue(0, a.b20 - b.b20), 3, a.b20 + b.b20) as b20,
            decode(:x_op, 1, a.k20 - b.k20, 4, iif(b.k20 <= 0, 0, a.k20 * 100 / b.k20), 2, maxvalue(0, a.k20 - b.k20), 3, a.k20 + b.k20) as k20,
            decode(:x_op, 1, a.u20 - b.u20, 4, iif(b.u20 <= 0, 0, a.u20 * 100 / b.u20), 2, maxvalue(0, a.u20 - b.u20), 3, a.u20 + b.u20) as u20,
            decode(:x_op, 1, a.t20 - b.t20, 4, iif(b.t20 <= 0, 0, a.t20 * 100 / b.t20), 2, maxvalue(0, a.t20 - b.t20), 3, a.t20 + b.t20) as t20,
            decode(:x_op, 1, a.tb - b.tb, 4, iif(b.tb <= 0, 0, a.tb * 100 / b.tb), 2, maxvalue(0, a.tb - b.tb), 3, a.tb + b.tb) as tb,
            decode(:x_op, 1, a.tk - b.tk, 4, iif(b.tk <= 0, 0, a.tk * 100 / b.tk), 2, maxvalue(0, a.tk - b.tk), 3, a.tk + b.tk) as tk,
            decode(:x_op, 1, a.tu - b.tu, 4, iif(b.tu <= 0, 0, a.tu * 100 / b.tu), 2, maxvalue(0, a.tu - b.tu), 3, a.tu + b.tu) as tu,
            decode(:x_op, 1, a.ttl - b.ttl, 4, iif(b.ttl <= 0, 0, a.ttl * 100 / b.ttl), 2, maxvalue(0, a.ttl - b.ttl), 3, a.ttl + b.ttl) as ttl
          from tbl_cap_oafty_tmp02 a join tbl_cap_oafty_tmp02 b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b
          where a.tm = :x_tm and a.seq = :x_a) d;
end^

-- The periods of a comparison: kind 1 plant weeks p1..p2 of the year, 2
-- months p1..p2, each with its first and last day and, for months, the
-- number of plant weeks that have days in it. A reversed range gives none.
create or alter procedure sp_cap_cmp_periods (x_kind smallint, x_yr integer, x_p1 integer, x_p2 integer)
returns (per integer, dt1 date, dt2 date, nwk integer)
as
declare variable j1 date;
begin
  if (x_yr is null or x_p1 is null or x_p2 is null or x_p1 > x_p2) then exit;
  execute procedure sp_oa_weeks(:x_yr);
  if (x_kind = 2) then
  begin
    j1 = cast(x_yr || '-01-01' as date);
    per = maxvalue(x_p1, 1);
    while (per <= minvalue(x_p2, 12)) do
    begin
      dt1 = dateadd(per - 1 month to j1);
      dt2 = dateadd(1 month to dt1) - 1;
      select count(*) from tmp_oa_weeks where yr = :x_yr and (m1 = :per or m2 = :per) into :nwk;
      suspend;
      per = per + 1;
    end
  end
  else
    for select wk, dt1, dt2, 1 from tmp_oa_weeks where yr = :x_yr and wk between :x_p1 and :x_p2 order by wk
        into :per, :dt1, :dt2, :nwk do
      suspend;
end^

-- "WD" days of a plant's factory calendar from d1 to d2, each month on its
-- calendar option (1 when none is set). An empty plant counts SL's.
create or alter procedure sp_cap_cmp_days (x_fty varchar(10), x_d1 date, x_d2 date)
returns (days integer)
as
declare variable fty varchar(10);
begin
  fty = upper(trim(coalesce(x_fty, '')));
  if (fty = '' or fty = 'KBT') then fty = iif(fty = '', 'SL', 'KB');
  select count(*) from tplant_wk52 w
    where w.tplant = :fty and w.wday = 'WD' and w.date1 between :x_d1 and :x_d2
      and w.opt_c = coalesce((select o.opt_c from tbl_cap_optc o where o.tplant = :fty
                                and o.yr = extract(year from w.date1) and o.m1 = extract(month from w.date1)), 1)
    into :days;
  suspend;
end^

-- The report rows of every kind from the period figures: customer columns 1
-- to 16 and all customers (99), for every period with figures, with the
-- kind's texts and the period's name. The capacity and projection kinds come
-- from their rows by period and column (each period's columns read once),
-- the SAH per piece (kind 3) from the SAH and the pieces with capacity to
-- two decimals (0 without capacity), the orders from the figures by kind.
-- Each branch gives the B, K and U figures and their totals; the shares
-- follow from the totals.
create or alter procedure sp_cap_oafty_pivot (x_tm timestamp, x_yr integer, x_month smallint)
as
begin
  insert into tbl_cap_oafty_tmp02 (tm, yr, wk, seq, nseq, sdsc, vdes, xdes, b01, k01, u01, t01, b02, k02, u02, t02, b03, k03, u03, t03, b04, k04, u04, t04, b05, k05, u05, t05, b06, k06, u06, t06, b07, k07, u07, t07, b08, k08, u08, t08, b09, k09, u09, t09, b10, k10, u10, t10, b11, k11, u11, t11, b12, k12, u12, t12, b13, k13, u13, t13, b14, k14, u14, t14, b15, k15, u15, t15, b16, k16, u16, t16, b17, k17, u17, t17, b18, k18, u18, t18, b19, k19, u19, t19, b20, k20, u20, t20, tb, tk, tu, ttl)
    select :x_tm, :x_yr, r.per, r.seq, r.seq, r.sdsc,
           iif(r.per >= 98, 'Total', iif(:x_month = 1,
               decode(r.per, 1, 'Jan', 2, 'Feb', 3, 'Mar', 4, 'Apr', 5, 'May', 6, 'Jun', 7, 'Jul', 8, 'Aug',
                      9, 'Sep', 10, 'Oct', 11, 'Nov', 'Dec'),
               'Wk ' || lpad(r.per, 2, '0'))),
           r.xdes,
           r.b01, r.k01, r.u01, r.t01,
           r.b02, r.k02, r.u02, r.t02,
           r.b03, r.k03, r.u03, r.t03,
           r.b04, r.k04, r.u04, r.t04,
           r.b05, r.k05, r.u05, r.t05,
           r.b06, r.k06, r.u06, r.t06,
           r.b07, r.k07, r.u07, r.t07,
           r.b08, r.k08, r.u08, r.t08,
           r.b09, r.k09, r.u09, r.t09,
           r.b10, r.k10, r.u10, r.t10,
           r.b11, r.k11, r.u11, r.t11,
           r.b12, r.k12, r.u12, r.t12,
           r.b13, r.k13, r.u13, r.t13,
           r.b14, r.k14, r.u14, r.t14,
           r.b15, r.k15, r.u15, r.t15,
           r.b16, r.k16, r.u16, r.t16,
           iif(r.ttl <= 0, 0, r.t01 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t02 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t03 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t04 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t05 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t06 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t07 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t08 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t09 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t10 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t11 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t12 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t13 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t14 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t15 * 100 / r.ttl),
           iif(r.ttl <= 0, 0, r.t16 * 100 / r.ttl),
           r.tb, r.tk, r.tu, r.ttl
    from (select p.per, k.seq, k.sdsc, k.xdes,
                 coalesce(decode(k.seq, 1, w1.l_b, 2, w1.q_b, 3, iif(w1.y_b <= 0, 0, round(w1.x_b / w1.y_b, 2)), 4, w1.x_b, 5, w1.w_b, 6, j1.p_b, j1.h_b), 0),
                 coalesce(decode(k.seq, 1, w1.l_k, 2, w1.q_k, 3, iif(w1.y_k <= 0, 0, round(w1.x_k / w1.y_k, 2)), 4, w1.x_k, 5, w1.w_k, 6, j1.p_k, j1.h_k), 0),
                 coalesce(decode(k.seq, 1, w1.l_u, 2, w1.q_u, 3, iif(w1.y_u <= 0, 0, round(w1.x_u / w1.y_u, 2)), 4, w1.x_u, 5, w1.w_u, 6, j1.p_u, j1.h_u), 0),
                 coalesce(decode(k.seq, 1, w2.l_b, 2, w2.q_b, 3, iif(w2.y_b <= 0, 0, round(w2.x_b / w2.y_b, 2)), 4, w2.x_b, 5, w2.w_b, 6, j2.p_b, j2.h_b), 0),
                 coalesce(decode(k.seq, 1, w2.l_k, 2, w2.q_k, 3, iif(w2.y_k <= 0, 0, round(w2.x_k / w2.y_k, 2)), 4, w2.x_k, 5, w2.w_k, 6, j2.p_k, j2.h_k), 0),
                 coalesce(decode(k.seq, 1, w2.l_u, 2, w2.q_u, 3, iif(w2.y_u <= 0, 0, round(w2.x_u / w2.y_u, 2)), 4, w2.x_u, 5, w2.w_u, 6, j2.p_u, j2.h_u), 0),
                 coalesce(decode(k.seq, 1, w3.l_b, 2, w3.q_b, 3, iif(w3.y_b <= 0, 0, round(w3.x_b / w3.y_b, 2)), 4, w3.x_b, 5, w3.w_b, 6, j3.p_b, j3.h_b), 0),
                 coalesce(decode(k.seq, 1, w3.l_k, 2, w3.q_k, 3, iif(w3.y_k <= 0, 0, round(w3.x_k / w3.y_k, 2)), 4, w3.x_k, 5, w3.w_k, 6, j3.p_k, j3.h_k), 0),
                 coalesce(decode(k.seq, 1, w3.l_u, 2, w3.q_u, 3, iif(w3.y_u <= 0, 0, round(w3.x_u / w3.y_u, 2)), 4, w3.x_u, 5, w3.w_u, 6, j3.p_u, j3.h_u), 0),
                 coalesce(decode(k.seq, 1, w4.l_b, 2, w4.q_b, 3, iif(w4.y_b <= 0, 0, round(w4.x_b / w4.y_b, 2)), 4, w4.x_b, 5, w4.w_b, 6, j4.p_b, j4.h_b), 0),
                 coalesce(decode(k.seq, 1, w4.l_k, 2, w4.q_k, 3, iif(w4.y_k <= 0, 0, round(w4.x_k / w4.y_k, 2)), 4, w4.x_k, 5, w4.w_k, 6, j4.p_k, j4.h_k), 0),
                 coalesce(decode(k.seq, 1, w4.l_u, 2, w4.q_u, 3, iif(w4.y_u <= 0, 0, round(w4.x_u / w4.y_u, 2)), 4, w4.x_u, 5, w4.w_u, 6, j4.p_u, j4.h_u), 0),
                 coalesce(decode(k.seq, 1, w5.l_b, 2, w5.q_b, 3, iif(w5.y_b <= 0, 0, round(w5.x_b / w5.y_b, 2)), 4, w5.x_b, 5, w5.w_b, 6, j5.p_b, j5.h_b), 0),
                 coalesce(decode(k.seq, 1, w5.l_k, 2, w5.q_k, 3, iif(w5.y_k <= 0, 0, round(w5.x_k / w5.y_k, 2)), 4, w5.x_k, 5, w5.w_k, 6, j5.p_k, j5.h_k), 0),
                 coalesce(decode(k.seq, 1, w5.l_u, 2, w5.q_u, 3, iif(w5.y_u <= 0, 0, round(w5.x_u / w5.y_u, 2)), 4, w5.x_u, 5, w5.w_u, 6, j5.p_u, j5.h_u), 0),
                 coalesce(decode(k.seq, 1, w6.l_b, 2, w6.q_b, 3, iif(w6.y_b <= 0, 0, round(w6.x_b / w6.y_b, 2)), 4, w6.x_b, 5, w6.w_b, 6, j6.p_b, j6.h_b), 0),
                 coalesce(decode(k.seq, 1, w6.l_k, 2, w6.q_k, 3, iif(w6.y_k <= 0, 0, round(w6.x_k / w6.y_k, 2)), 4, w6.x_k, 5, w6.w_k, 6, j6.p_k, j6.h_k), 0),
                 coalesce(decode(k.seq, 1, w6.l_u, 2, w6.q_u, 3, iif(w6.y_u <= 0, 0, round(w6.x_u / w6.y_u, 2)), 4, w6.x_u, 5, w6.w_u, 6, j6.p_u, j6.h_u), 0),
                 coalesce(decode(k.seq, 1, w7.l_b, 2, w7.q_b, 3, iif(w7.y_b <= 0, 0, round(w7.x_b / w7.y_b, 2)), 4, w7.x_b, 5, w7.w_b, 6, j7.p_b, j7.h_b), 0),
                 coalesce(decode(k.seq, 1, w7.l_k, 2, w7.q_k, 3, iif(w7.y_k <= 0, 0, round(w7.x_k / w7.y_k, 2)), 4, w7.x_k, 5, w7.w_k, 6, j7.p_k, j7.h_k), 0),
                 coalesce(decode(k.seq, 1, w7.l_u, 2, w7.q_u, 3, iif(w7.y_u <= 0, 0, round(w7.x_u / w7.y_u, 2)), 4, w7.x_u, 5, w7.w_u, 6, j7.p_u, j7.h_u), 0),
                 coalesce(decode(k.seq, 1, w8.l_b, 2, w8.q_b, 3, iif(w8.y_b <= 0, 0, round(w8.x_b / w8.y_b, 2)), 4, w8.x_b, 5, w8.w_b, 6, j8.p_b, j8.h_b), 0),
                 coalesce(decode(k.seq, 1, w8.l_k, 2, w8.q_k, 3, iif(w8.y_k <= 0, 0, round(w8.x_k / w8.y_k, 2)), 4, w8.x_k, 5, w8.w_k, 6, j8.p_k, j8.h_k), 0),
                 coalesce(decode(k.seq, 1, w8.l_u, 2, w8.q_u, 3, iif(w8.y_u <= 0, 0, round(w8.x_u / w8.y_u, 2)), 4, w8.x_u, 5, w8.w_u, 6, j8.p_u, j8.h_u), 0),
                 coalesce(decode(k.seq, 1, w9.l_b, 2, w9.q_b, 3, iif(w9.y_b <= 0, 0, round(w9.x_b / w9.y_b, 2)), 4, w9.x_b, 5, w9.w_b, 6, j9.p_b, j9.h_b), 0),
                 coalesce(decode(k.seq, 1, w9.l_k, 2, w9.q_k, 3, iif(w9.y_k <= 0, 0, round(w9.x_k / w9.y_k, 2)), 4, w9.x_k, 5, w9.w_k, 6, j9.p_k, j9.h_k), 0),
                 coalesce(decode(k.seq, 1, w9.l_u, 2, w9.q_u, 3, iif(w9.y_u <= 0, 0, round(w9.x_u / w9.y_u, 2)), 4, w9.x_u, 5, w9.w_u, 6, j9.p_u, j9.h_u), 0),
                 coalesce(decode(k.seq, 1, w10.l_b, 2, w10.q_b, 3, iif(w10.y_b <= 0, 0, round(w10.x_b / w10.y_b, 2)), 4, w10.x_b, 5, w10.w_b, 6, j10.p_b, j10.h_b), 0),
                 coalesce(decode(k.seq, 1, w10.l_k, 2, w10.q_k, 3, iif(w10.y_k <= 0, 0, round(w10.x_k / w10.y_k, 2)), 4, w10.x_k, 5, w10.w_k, 6, j10.p_k, j10.h_k), 0),
                 coalesce(decode(k.seq, 1, w10.l_u, 2, w10.q_u, 3, iif(w10.y_u <= 0, 0, round(w10.x_u / w10.y_u, 2)), 4, w10.x_u, 5, w10.w_u, 6, j10.p_u, j10.h_u), 0),
                 coalesce(decode(k.seq, 1, w11.l_b, 2, w11.q_b, 3, iif(w11.y_b <= 0, 0, round(w11.x_b / w11.y_b, 2)), 4, w11.x_b, 5, w11.w_b, 6, j11.p_b, j11.h_b), 0),
                 coalesce(decode(k.seq, 1, w11.l_k, 2, w11.q_k, 3, iif(w11.y_k <= 0, 0, round(w11.x_k / w11.y_k, 2)), 4, w11.x_k, 5, w11.w_k, 6, j11.p_k, j11.h_k), 0),
                 coalesce(decode(k.seq, 1, w11.l_u, 2, w11.q_u, 3, iif(w11.y_u <= 0, 0, round(w11.x_u / w11.y_u, 2)), 4, w11.x_u, 5, w11.w_u, 6, j11.p_u, j11.h_u), 0),
                 coalesce(decode(k.seq, 1, w12.l_b, 2, w12.q_b, 3, iif(w12.y_b <= 0, 0, round(w12.x_b / w12.y_b, 2)), 4, w12.x_b, 5, w12.w_b, 6, j12.p_b, j12.h_b), 0),
                 coalesce(decode(k.seq, 1, w12.l_k, 2, w12.q_k, 3, iif(w12.y_k <= 0, 0, round(w12.x_k / w12.y_k, 2)), 4, w12.x_k, 5, w12.w_k, 6, j12.p_k, j12.h_k), 0),
                 coalesce(decode(k.seq, 1, w12.l_u, 2, w12.q_u, 3, iif(w12.y_u <= 0, 0, round(w12.x_u / w12.y_u, 2)), 4, w12.x_u, 5, w12.w_u, 6, j12.p_u, j12.h_u), 0),
                 coalesce(decode(k.seq, 1, w13.l_b, 2, w13.q_b, 3, iif(w13.y_b <= 0, 0, round(w13.x_b / w13.y_b, 2)), 4, w13.x_b, 5, w13.w_b, 6, j13.p_b, j13.h_b), 0),
                 coalesce(decode(k.seq, 1, w13.l_k, 2, w13.q_k, 3, iif(w13.y_k <= 0, 0, round(w13.x_k / w13.y_k, 2)), 4, w13.x_k, 5, w13.w_k, 6, j13.p_k, j13.h_k), 0),
                 coalesce(decode(k.seq, 1, w13.l_u, 2, w13.q_u, 3, iif(w13.y_u <= 0, 0, round(w13.x_u / w13.y_u, 2)), 4, w13.x_u, 5, w13.w_u, 6, j13.p_u, j13.h_u), 0),
                 coalesce(decode(k.seq, 1, w14.l_b, 2, w14.q_b, 3, iif(w14.y_b <= 0, 0, round(w14.x_b / w14.y_b, 2)), 4, w14.x_b, 5, w14.w_b, 6, j14.p_b, j14.h_b), 0),
                 coalesce(decode(k.seq, 1, w14.l_k, 2, w14.q_k, 3, iif(w14.y_k <= 0, 0, round(w14.x_k / w14.y_k, 2)), 4, w14.x_k, 5, w14.w_k, 6, j14.p_k, j14.h_k), 0),
                 coalesce(decode(k.seq, 1, w14.l_u, 2, w14.q_u, 3, iif(w14.y_u <= 0, 0, round(w14.x_u / w14.y_u, 2)), 4, w14.x_u, 5, w14.w_u, 6, j14.p_u, j14.h_u), 0),
                 coalesce(decode(k.seq, 1, w15.l_b, 2, w15.q_b, 3, iif(w15.y_b <= 0, 0, round(w15.x_b / w15.y_b, 2)), 4, w15.x_b, 5, w15.w_b, 6, j15.p_b, j15.h_b), 0),
                 coalesce(decode(k.seq, 1, w15.l_k, 2, w15.q_k, 3, iif(w15.y_k <= 0, 0, round(w15.x_k / w15.y_k, 2)), 4, w15.x_k, 5, w15.w_k, 6, j15.p_k, j15.h_k), 0),
                 coalesce(decode(k.seq, 1, w15.l_u, 2, w15.q_u, 3, iif(w15.y_u <= 0, 0, round(w15.x_u / w15.y_u, 2)), 4, w15.x_u, 5, w15.w_u, 6, j15.p_u, j15.h_u), 0),
                 coalesce(decode(k.seq, 1, w16.l_b, 2, w16.q_b, 3, iif(w16.y_b <= 0, 0, round(w16.x_b / w16.y_b, 2)), 4, w16.x_b, 5, w16.w_b, 6, j16.p_b, j16.h_b), 0),
                 coalesce(decode(k.seq, 1, w16.l_k, 2, w16.q_k, 3, iif(w16.y_k <= 0, 0, round(w16.x_k / w16.y_k, 2)), 4, w16.x_k, 5, w16.w_k, 6, j16.p_k, j16.h_k), 0),
                 coalesce(decode(k.seq, 1, w16.l_u, 2, w16.q_u, 3, iif(w16.y_u <= 0, 0, round(w16.x_u / w16.y_u, 2)), 4, w16.x_u, 5, w16.w_u, 6, j16.p_u, j16.h_u), 0),
                 coalesce(decode(k.seq, 1, t.l_b, 2, t.q_b, 3, iif(t.y_b <= 0, 0, round(t.x_b / t.y_b, 2)), 4, t.x_b, 5, t.w_b, 6, jt.p_b, jt.h_b), 0),
                 coalesce(decode(k.seq, 1, t.l_k, 2, t.q_k, 3, iif(t.y_k <= 0, 0, round(t.x_k / t.y_k, 2)), 4, t.x_k, 5, t.w_k, 6, jt.p_k, jt.h_k), 0),
                 coalesce(decode(k.seq, 1, t.l_u, 2, t.q_u, 3, iif(t.y_u <= 0, 0, round(t.x_u / t.y_u, 2)), 4, t.x_u, 5, t.w_u, 6, jt.p_u, jt.h_u), 0),
                 -- the totals of the columns and of all customers
                 coalesce(decode(k.seq, 1, w1.l_b + w1.l_k + w1.l_u, 2, w1.q_b + w1.q_k + w1.q_u, 3, iif(w1.y_b + w1.y_k + w1.y_u <= 0, 0, round((w1.x_b + w1.x_k + w1.x_u) / (w1.y_b + w1.y_k + w1.y_u), 2)), 4, w1.x_b + w1.x_k + w1.x_u, 5, w1.w_b + w1.w_k + w1.w_u, 6, j1.p_b + j1.p_k + j1.p_u, j1.h_b + j1.h_k + j1.h_u), 0),
                 coalesce(decode(k.seq, 1, w2.l_b + w2.l_k + w2.l_u, 2, w2.q_b + w2.q_k + w2.q_u, 3, iif(w2.y_b + w2.y_k + w2.y_u <= 0, 0, round((w2.x_b + w2.x_k + w2.x_u) / (w2.y_b + w2.y_k + w2.y_u), 2)), 4, w2.x_b + w2.x_k + w2.x_u, 5, w2.w_b + w2.w_k + w2.w_u, 6, j2.p_b + j2.p_k + j2.p_u, j2.h_b + j2.h_k + j2.h_u), 0),
                 coalesce(decode(k.seq, 1, w3.l_b + w3.l_k + w3.l_u, 2, w3.q_b + w3.q_k + w3.q_u, 3, iif(w3.y_b + w3.y_k + w3.y_u <= 0, 0, round((w3.x_b + w3.x_k + w3.x_u) / (w3.y_b + w3.y_k + w3.y_u), 2)), 4, w3.x_b + w3.x_k + w3.x_u, 5, w3.w_b + w3.w_k + w3.w_u, 6, j3.p_b + j3.p_k + j3.p_u, j3.h_b + j3.h_k + j3.h_u), 0),
                 coalesce(decode(k.seq, 1, w4.l_b + w4.l_k + w4.l_u, 2, w4.q_b + w4.q_k + w4.q_u, 3, iif(w4.y_b + w4.y_k + w4.y_u <= 0, 0, round((w4.x_b + w4.x_k + w4.x_u) / (w4.y_b + w4.y_k + w4.y_u), 2)), 4, w4.x_b + w4.x_k + w4.x_u, 5, w4.w_b + w4.w_k + w4.w_u, 6, j4.p_b + j4.p_k + j4.p_u, j4.h_b + j4.h_k + j4.h_u), 0),
                 coalesce(decode(k.seq, 1, w5.l_b + w5.l_k + w5.l_u, 2, w5.q_b + w5.q_k + w5.q_u, 3, iif(w5.y_b + w5.y_k + w5.y_u <= 0, 0, round((w5.x_b + w5.x_k + w5.x_u) / (w5.y_b + w5.y_k + w5.y_u), 2)), 4, w5.x_b + w5.x_k + w5.x_u, 5, w5.w_b + w5.w_k + w5.w_u, 6, j5.p_b + j5.p_k + j5.p_u, j5.h_b + j5.h_k + j5.h_u), 0),
                 coalesce(decode(k.seq, 1, w6.l_b + w6.l_k + w6.l_u, 2, w6.q_b + w6.q_k + w6.q_u, 3, iif(w6.y_b + w6.y_k + w6.y_u <= 0, 0, round((w6.x_b + w6.x_k + w6.x_u) / (w6.y_b + w6.y_k + w6.y_u), 2)), 4, w6.x_b + w6.x_k + w6.x_u, 5, w6.w_b + w6.w_k + w6.w_u, 6, j6.p_b + j6.p_k + j6.p_u, j6.h_b + j6.h_k + j6.h_u), 0),
                 coalesce(decode(k.seq, 1, w7.l_b + w7.l_k + w7.l_u, 2, w7.q_b + w7.q_k + w7.q_u, 3, iif(w7.y_b + w7.y_k + w7.y_u <= 0, 0, round((w7.x_b + w7.x_k + w7.x_u) / (w7.y_b + w7.y_k + w7.y_u), 2)), 4, w7.x_b + w7.x_k + w7.x_u, 5, w7.w_b + w7.w_k + w7.w_u, 6, j7.p_b + j7.p_k + j7.p_u, j7.h_b + j7.h_k + j7.h_u), 0),
                 coalesce(decode(k.seq, 1, w8.l_b + w8.l_k + w8.l_u, 2, w8.q_b + w8.q_k + w8.q_u, 3, iif(w8.y_b + w8.y_k + w8.y_u <= 0, 0, round((w8.x_b + w8.x_k + w8.x_u) / (w8.y_b + w8.y_k + w8.y_u), 2)), 4, w8.x_b + w8.x_k + w8.x_u, 5, w8.w_b + w8.w_k + w8.w_u, 6, j8.p_b + j8.p_k + j8.p_u, j8.h_b + j8.h_k + j8.h_u), 0),
                 coalesce(decode(k.seq, 1, w9.l_b + w9.l_k + w9.l_u, 2, w9.q_b + w9.q_k + w9.q_u, 3, iif(w9.y_b + w9.y_k + w9.y_u <= 0, 0, round((w9.x_b + w9.x_k + w9.x_u) / (w9.y_b + w9.y_k + w9.y_u), 2)), 4, w9.x_b + w9.x_k + w9.x_u, 5, w9.w_b + w9.w_k + w9.w_u, 6, j9.p_b + j9.p_k + j9.p_u, j9.h_b + j9.h_k + j9.h_u), 0),
                 coalesce(decode(k.seq, 1, w10.l_b + w10.l_k + w10.l_u, 2, w10.q_b + w10.q_k + w10.q_u, 3, iif(w10.y_b + w10.y_k + w10.y_u <= 0, 0, round((w10.x_b + w10.x_k + w10.x_u) / (w10.y_b + w10.y_k + w10.y_u), 2)), 4, w10.x_b + w10.x_k + w10.x_u, 5, w10.w_b + w10.w_k + w10.w_u, 6, j10.p_b + j10.p_k + j10.p_u, j10.h_b + j10.h_k + j10.h_u), 0),
                 coalesce(decode(k.seq, 1, w11.l_b + w11.l_k + w11.l_u, 2, w11.q_b + w11.q_k + w11.q_u, 3, iif(w11.y_b + w11.y_k + w11.y_u <= 0, 0, round((w11.x_b + w11.x_k + w11.x_u) / (w11.y_b + w11.y_k + w11.y_u), 2)), 4, w11.x_b + w11.x_k + w11.x_u, 5, w11.w_b + w11.w_k + w11.w_u, 6, j11.p_b + j11.p_k + j11.p_u, j11.h_b + j11.h_k + j11.h_u), 0),
                 coalesce(decode(k.seq, 1, w12.l_b + w12.l_k + w12.l_u, 2, w12.q_b + w12.q_k + w12.q_u, 3, iif(w12.y_b + w12.y_k + w12.y_u <= 0, 0, round((w12.x_b + w12.x_k + w12.x_u) / (w12.y_b + w12.y_k + w12.y_u), 2)), 4, w12.x_b + w12.x_k + w12.x_u, 5, w12.w_b + w12.w_k + w12.w_u, 6, j12.p_b + j12.p_k + j12.p_u, j12.h_b + j12.h_k + j12.h_u), 0),
                 coalesce(decode(k.seq, 1, w13.l_b + w13.l_k + w13.l_u, 2, w13.q_b + w13.q_k + w13.q_u, 3, iif(w13.y_b + w13.y_k + w13.y_u <= 0, 0, round((w13.x_b + w13.x_k + w13.x_u) / (w13.y_b + w13.y_k + w13.y_u), 2)), 4, w13.x_b + w13.x_k + w13.x_u, 5, w13.w_b + w13.w_k + w13.w_u, 6, j13.p_b + j13.p_k + j13.p_u, j13.h_b + j13.h_k + j13.h_u), 0),
                 coalesce(decode(k.seq, 1, w14.l_b + w14.l_k + w14.l_u, 2, w14.q_b + w14.q_k + w14.q_u, 3, iif(w14.y_b + w14.y_k + w14.y_u <= 0, 0, round((w14.x_b + w14.x_k + w14.x_u) / (w14.y_b + w14.y_k + w14.y_u), 2)), 4, w14.x_b + w14.x_k + w14.x_u, 5, w14.w_b + w14.w_k + w14.w_u, 6, j14.p_b + j14.p_k + j14.p_u, j14.h_b + j14.h_k + j14.h_u), 0),
                 coalesce(decode(k.seq, 1, w15.l_b + w15.l_k + w15.l_u, 2, w15.q_b + w15.q_k + w15.q_u, 3, iif(w15.y_b + w15.y_k + w15.y_u <= 0, 0, round((w15.x_b + w15.x_k + w15.x_u) / (w15.y_b + w15.y_k + w15.y_u), 2)), 4, w15.x_b + w15.x_k + w15.x_u, 5, w15.w_b + w15.w_k + w15.w_u, 6, j15.p_b + j15.p_k + j15.p_u, j15.h_b + j15.h_k + j15.h_u), 0),
                 coalesce(decode(k.seq, 1, w16.l_b + w16.l_k + w16.l_u, 2, w16.q_b + w16.q_k + w16.q_u, 3, iif(w16.y_b + w16.y_k + w16.y_u <= 0, 0, round((w16.x_b + w16.x_k + w16.x_u) / (w16.y_b + w16.y_k + w16.y_u), 2)), 4, w16.x_b + w16.x_k + w16.x_u, 5, w16.w_b + w16.w_k + w16.w_u, 6, j16.p_b + j16.p_k + j16.p_u, j16.h_b + j16.h_k + j16.h_u), 0),
                 coalesce(decode(k.seq, 1, t.l_b + t.l_k + t.l_u, 2, t.q_b + t.q_k + t.q_u, 3, iif(t.y_b + t.y_k + t.y_u <= 0, 0, round((t.x_b + t.x_k + t.x_u) / (t.y_b + t.y_k + t.y_u), 2)), 4, t.x_b + t.x_k + t.x_u, 5, t.w_b + t.w_k + t.w_u, 6, jt.p_b + jt.p_k + jt.p_u, jt.h_b + jt.h_k + jt.h_u), 0)
            from tmp_cmp_per p
            left join tmp_cmp_wide w1 on w1.per = p.per and w1.slot = 1
            left join tmp_cmp_wide w2 on w2.per = p.per and w2.slot = 2
            left join tmp_cmp_wide w3 on w3.per = p.per and w3.slot = 3
            left join tmp_cmp_wide w4 on w4.per = p.per and w4.slot = 4
            left join tmp_cmp_wide w5 on w5.per = p.per and w5.slot = 5
            left join tmp_cmp_wide w6 on w6.per = p.per and w6.slot = 6
            left join tmp_cmp_wide w7 on w7.per = p.per and w7.slot = 7
            left join tmp_cmp_wide w8 on w8.per = p.per and w8.slot = 8
            left join tmp_cmp_wide w9 on w9.per = p.per and w9.slot = 9
            left join tmp_cmp_wide w10 on w10.per = p.per and w10.slot = 10
            left join tmp_cmp_wide w11 on w11.per = p.per and w11.slot = 11
            left join tmp_cmp_wide w12 on w12.per = p.per and w12.slot = 12
            left join tmp_cmp_wide w13 on w13.per = p.per and w13.slot = 13
            left join tmp_cmp_wide w14 on w14.per = p.per and w14.slot = 14
            left join tmp_cmp_wide w15 on w15.per = p.per and w15.slot = 15
            left join tmp_cmp_wide w16 on w16.per = p.per and w16.slot = 16
            left join tmp_cmp_wide t on t.per = p.per and t.slot = 99
            left join tmp_cmp_prj j1 on j1.per = p.per and j1.slot = 1
            left join tmp_cmp_prj j2 on j2.per = p.per and j2.slot = 2
            left join tmp_cmp_prj j3 on j3.per = p.per and j3.slot = 3
            left join tmp_cmp_prj j4 on j4.per = p.per and j4.slot = 4
            left join tmp_cmp_prj j5 on j5.per = p.per and j5.slot = 5
            left join tmp_cmp_prj j6 on j6.per = p.per and j6.slot = 6
            left join tmp_cmp_prj j7 on j7.per = p.per and j7.slot = 7
            left join tmp_cmp_prj j8 on j8.per = p.per and j8.slot = 8
            left join tmp_cmp_prj j9 on j9.per = p.per and j9.slot = 9
            left join tmp_cmp_prj j10 on j10.per = p.per and j10.slot = 10
            left join tmp_cmp_prj j11 on j11.per = p.per and j11.slot = 11
            left join tmp_cmp_prj j12 on j12.per = p.per and j12.slot = 12
            left join tmp_cmp_prj j13 on j13.per = p.per and j13.slot = 13
            left join tmp_cmp_prj j14 on j14.per = p.per and j14.slot = 14
            left join tmp_cmp_prj j15 on j15.per = p.per and j15.slot = 15
            left join tmp_cmp_prj j16 on j16.per = p.per and j16.slot = 16
            left join tmp_cmp_prj jt on jt.per = p.per and jt.slot = 99
            left join (select seq, sdsc, xdes from tmp_cmp_kind where seq <= 7) k on 1 = 1
            where exists (select 1 from tmp_cmp_agg z where z.per = p.per)
               or exists (select 1 from tmp_cmp_wide z where z.per = p.per)
               or exists (select 1 from tmp_cmp_prj z where z.per = p.per)
          union all
          select p.per, k.seq, k.sdsc, k.xdes,
                 coalesce(a1.b, 0), coalesce(a1.k, 0), coalesce(a1.u, 0),
                 coalesce(a2.b, 0), coalesce(a2.k, 0), coalesce(a2.u, 0),
                 coalesce(a3.b, 0), coalesce(a3.k, 0), coalesce(a3.u, 0),
                 coalesce(a4.b, 0), coalesce(a4.k, 0), coalesce(a4.u, 0),
                 coalesce(a5.b, 0), coalesce(a5.k, 0), coalesce(a5.u, 0),
                 coalesce(a6.b, 0), coalesce(a6.k, 0), coalesce(a6.u, 0),
                 coalesce(a7.b, 0), coalesce(a7.k, 0), coalesce(a7.u, 0),
                 coalesce(a8.b, 0), coalesce(a8.k, 0), coalesce(a8.u, 0),
                 coalesce(a9.b, 0), coalesce(a9.k, 0), coalesce(a9.u, 0),
                 coalesce(a10.b, 0), coalesce(a10.k, 0), coalesce(a10.u, 0),
                 coalesce(a11.b, 0), coalesce(a11.k, 0), coalesce(a11.u, 0),
                 coalesce(a12.b, 0), coalesce(a12.k, 0), coalesce(a12.u, 0),
                 coalesce(a13.b, 0), coalesce(a13.k, 0), coalesce(a13.u, 0),
                 coalesce(a14.b, 0), coalesce(a14.k, 0), coalesce(a14.u, 0),
                 coalesce(a15.b, 0), coalesce(a15.k, 0), coalesce(a15.u, 0),
                 coalesce(a16.b, 0), coalesce(a16.k, 0), coalesce(a16.u, 0),
                 coalesce(t.b, 0), coalesce(t.k, 0), coalesce(t.u, 0),
                 coalesce(a1.b, 0) + coalesce(a1.k, 0) + coalesce(a1.u, 0), coalesce(a2.b, 0) + coalesce(a2.k, 0) + coalesce(a2.u, 0),
                 coalesce(a3.b, 0) + coalesce(a3.k, 0) + coalesce(a3.u, 0), coalesce(a4.b, 0) + coalesce(a4.k, 0) + coalesce(a4.u, 0),
                 coalesce(a5.b, 0) + coalesce(a5.k, 0) + coalesce(a5.u, 0), coalesce(a6.b, 0) + coalesce(a6.k, 0) + coalesce(a6.u, 0),
                 coalesce(a7.b, 0) + coalesce(a7.k, 0) + coalesce(a7.u, 0), coalesce(a8.b, 0) + coalesce(a8.k, 0) + coalesce(a8.u, 0),
                 coalesce(a9.b, 0) + coalesce(a9.k, 0) + coalesce(a9.u, 0), coalesce(a10.b, 0) + coalesce(a10.k, 0) + coalesce(a10.u, 0),
                 coalesce(a11.b, 0) + coalesce(a11.k, 0) + coalesce(a11.u, 0), coalesce(a12.b, 0) + coalesce(a12.k, 0) + coalesce(a12.u, 0),
                 coalesce(a13.b, 0) + coalesce(a13.k, 0) + coalesce(a13.u, 0), coalesce(a14.b, 0) + coalesce(a14.k, 0) + coalesce(a14.u, 0),
                 coalesce(a15.b, 0) + coalesce(a15.k, 0) + coalesce(a15.u, 0), coalesce(a16.b, 0) + coalesce(a16.k, 0) + coalesce(a16.u, 0),
                 coalesce(t.b, 0) + coalesce(t.k, 0) + coalesce(t.u, 0)
            from tmp_cmp_per p
            -- the kinds with figures in the period; the others take zeros below
            join (select seq, sdsc, xdes from tmp_cmp_kind where seq > 7) k
              on exists (select 1 from tmp_cmp_agg z where z.per = p.per and z.meas = k.seq)
            left join tmp_cmp_agg a1 on a1.per = p.per and a1.slot = 1 and a1.meas = k.seq
            left join tmp_cmp_agg a2 on a2.per = p.per and a2.slot = 2 and a2.meas = k.seq
            left join tmp_cmp_agg a3 on a3.per = p.per and a3.slot = 3 and a3.meas = k.seq
            left join tmp_cmp_agg a4 on a4.per = p.per and a4.slot = 4 and a4.meas = k.seq
            left join tmp_cmp_agg a5 on a5.per = p.per and a5.slot = 5 and a5.meas = k.seq
            left join tmp_cmp_agg a6 on a6.per = p.per and a6.slot = 6 and a6.meas = k.seq
            left join tmp_cmp_agg a7 on a7.per = p.per and a7.slot = 7 and a7.meas = k.seq
            left join tmp_cmp_agg a8 on a8.per = p.per and a8.slot = 8 and a8.meas = k.seq
            left join tmp_cmp_agg a9 on a9.per = p.per and a9.slot = 9 and a9.meas = k.seq
            left join tmp_cmp_agg a10 on a10.per = p.per and a10.slot = 10 and a10.meas = k.seq
            left join tmp_cmp_agg a11 on a11.per = p.per and a11.slot = 11 and a11.meas = k.seq
            left join tmp_cmp_agg a12 on a12.per = p.per and a12.slot = 12 and a12.meas = k.seq
            left join tmp_cmp_agg a13 on a13.per = p.per and a13.slot = 13 and a13.meas = k.seq
            left join tmp_cmp_agg a14 on a14.per = p.per and a14.slot = 14 and a14.meas = k.seq
            left join tmp_cmp_agg a15 on a15.per = p.per and a15.slot = 15 and a15.meas = k.seq
            left join tmp_cmp_agg a16 on a16.per = p.per and a16.slot = 16 and a16.meas = k.seq
            left join tmp_cmp_agg t on t.per = p.per and t.slot = 99 and t.meas = k.seq
          union all
          select p.per, k.seq, k.sdsc, k.xdes,
                 -- b, k and u of the sixteen columns and of all customers, then their totals
                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
            from tmp_cmp_per p
            cross join (select seq, sdsc, xdes from tmp_cmp_kind where seq > 7) k
            where not exists (select 1 from tmp_cmp_agg z where z.per = p.per and z.meas = k.seq)
              and (exists (select 1 from tmp_cmp_agg z where z.per = p.per)
                or exists (select 1 from tmp_cmp_wide z where z.per = p.per)
                or exists (select 1 from tmp_cmp_prj z where z.per = p.per)))
         r (per, seq, sdsc, xdes, b01, k01, u01, b02, k02, u02, b03, k03, u03, b04, k04, u04, b05, k05, u05, b06, k06, u06, b07, k07, u07, b08, k08, u08, b09, k09, u09, b10, k10, u10, b11, k11, u11, b12, k12, u12, b13, k13, u13, b14, k14, u14, b15, k15, u15, b16, k16, u16, tb, tk, tu,
           t01, t02, t03, t04, t05, t06, t07, t08, t09, t10, t11, t12, t13, t14, t15, t16, ttl);
end^

-- One comparison run (x_cmp 1 WO, 2 RWO, 3 T3; x_month 0 weeks, 1 months):
-- the customer columns into tbl_cap_oa_tmp01, the report rows into
-- tbl_cap_oafty_tmp02, per period with data and a total period 98.
create or alter procedure sp_cap_oafty_build (x_tm timestamp, x_fty varchar(10), x_yr integer, x_p1 integer,
  x_p2 integer, x_cmp smallint, x_month smallint)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
declare variable n integer = 0;
declare variable np integer;
declare variable p smallint;
begin
  delete from tbl_cap_oafty_tmp02 where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_cap_oafty_custseq_tmp where tm < dateadd(-7 day to current_timestamp);
  delete from tbl_cap_oa_tmp01 where tm = :x_tm;
  delete from tmp_cmp_per;
  delete from tmp_cmp_day;
  delete from tmp_cmp_kind;
  delete from tmp_cmp_slot;
  delete from tmp_cmp_val;
  delete from tmp_cmp_agg;
  delete from tmp_cmp_wide;
  delete from tmp_cmp_prj;
  if (x_tm is null or x_yr is null) then exit;
  fty = upper(trim(coalesce(x_fty, '')));
  if (fty = 'KBT') then fty = 'KB';

  -- customer columns: the run's sequence in its order, at most 16
  for select cust from tbl_cap_oafty_custseq_tmp where tm = :x_tm
      group by cust order by min(coalesce(seq, 0)), cust into :cust do
  begin
    n = n + 1;
    if (n > 16) then leave;
    insert into tmp_cmp_slot (cust, slot) values (:cust, :n);
  end
  insert into tbl_cap_oa_tmp01 (tm, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16)
    select :x_tm, max(iif(slot = 1, cust, null)), max(iif(slot = 2, cust, null)), max(iif(slot = 3, cust, null)), max(iif(slot = 4, cust, null)), max(iif(slot = 5, cust, null)), max(iif(slot = 6, cust, null)), max(iif(slot = 7, cust, null)), max(iif(slot = 8, cust, null)), max(iif(slot = 9, cust, null)), max(iif(slot = 10, cust, null)), max(iif(slot = 11, cust, null)), max(iif(slot = 12, cust, null)), max(iif(slot = 13, cust, null)), max(iif(slot = 14, cust, null)), max(iif(slot = 15, cust, null)), max(iif(slot = 16, cust, null)) from tmp_cmp_slot;

  insert into tmp_cmp_per (per, dt1, dt2, nwk)
    select per, dt1, dt2, nwk from sp_cap_cmp_periods(iif(:x_month = 1, 2, 1), :x_yr, :x_p1, :x_p2);
  select count(*) from tmp_cmp_per into :np;
  if (np = 0) then exit;
  insert into tmp_cmp_day (dd, per, dt1, dt2)
    with recursive d (dd, per, dt1, dt2) as (
      select dt1, per, dt1, dt2 from tmp_cmp_per where dt1 <= dt2
      union all
      select dd + 1, per, dt1, dt2 from d where dd < dt2)
    select dd, per, dt1, dt2 from d;

  -- row kinds filled from the sources
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (1, '1a) Lines', 'Capacity');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (2, '1b) Capacity', 'Capacity');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (3, '1c) SAH/pc', 'Capacity');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (4, '1d) Capacity SAH', 'Capacity');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (5, '1e) Workforce', 'Capacity');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (6, '2a) Sales Proj', 'Projection');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (7, '2b) Proj SAH', 'Projection');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (9, '3a) SO Qty', 'Orders');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (10, iif(:x_cmp = 1, '3b) WO Qty', '3b) RWO Qty'), 'Orders');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (11, iif(:x_cmp = 3, '3c) T3 (Std)', '3c) QN Qty'), 'Orders');
  insert into tmp_cmp_kind (seq, sdsc, xdes) values (12, iif(:x_cmp = 3, '3d) aT3', '3d) Sewn'), 'Orders');
  if (x_cmp = 3) then
  begin
    insert into tmp_cmp_kind (seq, sdsc, xdes) values (14, '3f) Go to prev', 'Orders');
    insert into tmp_cmp_kind (seq, sdsc, xdes) values (15, '3g) Come fm future', 'Orders');
    insert into tmp_cmp_kind (seq, sdsc, xdes) values (17, '3h) QN Qty', 'Orders');
    insert into tmp_cmp_kind (seq, sdsc, xdes) values (18, '3b) Curr T3', 'Orders');
    insert into tmp_cmp_kind (seq, sdsc, xdes) values (20, '3i) Ex-fty', 'Orders');
  end
  else
    insert into tmp_cmp_kind (seq, sdsc, xdes) values (15, iif(:x_cmp = 1, '3b) WO Ex-fty', '3b) RWO Ex-fty'), 'Orders');

  -- capacity per period and customer column (0 the others) from the
  -- factory-loading rows, a month taking its share of each week: lines with
  -- capacity (a month: mean over its weeks), pieces, SAH hours, pieces with
  -- capacity (for the SAH per piece) and workforce, by product
  insert into tmp_cmp_wide (per, slot, l_b, l_k, l_u, q_b, q_k, q_u, x_b, x_k, x_u, y_b, y_k, y_u, w_b, w_k, w_u)
    select c.per, coalesce(s.slot, 0),
           sum(iif(c.prod = 'B', iif(c.y > 0, 1e0, 0), 0)) / max(p.nwk),
           sum(iif(c.prod = 'K', iif(c.y > 0, 1e0, 0), 0)) / max(p.nwk),
           sum(iif(c.prod = 'U', iif(c.y > 0, 1e0, 0), 0)) / max(p.nwk),
           sum(iif(c.prod = 'B', c.q * c.share, 0)),
           sum(iif(c.prod = 'K', c.q * c.share, 0)),
           sum(iif(c.prod = 'U', c.q * c.share, 0)),
           sum(iif(c.prod = 'B', c.x * c.share, 0)),
           sum(iif(c.prod = 'K', c.x * c.share, 0)),
           sum(iif(c.prod = 'U', c.x * c.share, 0)),
           sum(iif(c.prod = 'B', c.y * c.share, 0)),
           sum(iif(c.prod = 'K', c.y * c.share, 0)),
           sum(iif(c.prod = 'U', c.y * c.share, 0)),
           sum(iif(c.prod = 'B', c.wf, 0)) / max(p.nwk),
           sum(iif(c.prod = 'K', c.wf, 0)) / max(p.nwk),
           sum(iif(c.prod = 'U', c.wf, 0)) / max(p.nwk)
      from (select iif(:x_month = 1, iif(h.half = 1, f.m1, f.m2), f.wk) as per, f.cust,
                   upper(left(f.flag6, 1)) as prod,
                   cast(iif(:x_month = 1, iif(h.half = 1, iif(f.m1 = f.m2, 1, coalesce(f.mr1, 1)), coalesce(f.mr2, 0)), 1)
                        as double precision) as share,
                   cast(coalesce(f.bqty, 0) + coalesce(f.kqty, 0) + coalesce(f.uqty, 0) as double precision) as q,
                   coalesce(f.pcap, 0) * coalesce(f.psah, 0) as x, cast(coalesce(f.pcap, 0) as double precision) as y,
                   coalesce(f.wf, 0) as wf
              from tbl_cap_fty f
              cross join (select 1 as half from rdb$database union all select 2 from rdb$database where :x_month = 1) h
              where (:fty = '' or f.tplant = :fty) and f.yr = :x_yr and coalesce(f.cust, '') <> ''
                and upper(left(f.flag6, 1)) in ('B', 'K', 'U')
                and (h.half = 1 or f.m2 is distinct from f.m1)
            -- an empty second branch: each row's values are then worked out
            -- once, not once for each sum that reads them
            union all
            select null, null, null, null, null, null, null, null from rdb$database where 1 = 0) c
      left join tmp_cmp_per p on p.per = c.per
      left join tmp_cmp_slot s on s.cust = c.cust
      where c.share > 0 and p.per is not null
      group by c.per, coalesce(s.slot, 0);
  -- projection: pieces (6) and SAH hours (7) per period and customer column
  -- from the rows with pieces, a month taking the week's share
  insert into tmp_cmp_prj (per, slot, p_b, p_k, p_u, h_b, h_k, h_u)
    select o.per, coalesce(s.slot, 0), sum(o.qb), sum(o.qk), sum(o.qu),
           sum(o.qb * o.bs / 60), sum(o.qk * o.ks / 60), sum(o.qu * o.us / 60)
      from (select r.per, r.cust, r.b * r.sh as qb, r.k * r.sh as qk, r.u * r.sh as qu, r.bs, r.ks, r.us
              from (select iif(:x_month = 1, iif(h.half = 1, a.m1, a.m2), a.wk) as per, a.cust,
                           cast(iif(:x_month = 1, iif(h.half = 1, iif(a.m1 = a.m2, 1, coalesce(a.mr1, 1)),
                                                      1 - iif(a.m1 = a.m2, 1, coalesce(a.mr1, 1))), 1)
                                as double precision) as sh,
                           cast(coalesce(a.bqty, 0) as double precision) as b,
                           cast(coalesce(a.kqty, 0) as double precision) as k,
                           cast(coalesce(a.uqty, 0) as double precision) as u,
                           coalesce(a.bsmv, 0) as bs, coalesce(a.ksmv, 0) as ks, coalesce(a.usmv, 0) as us
                      from tbl_cap_oa a
                      cross join (select 1 as half from rdb$database union all select 2 from rdb$database where :x_month = 1) h
                      where (:fty = '' or a.tplant = :fty) and a.yr = :x_yr
                        and (h.half = 1 or a.m2 is distinct from a.m1)
                    -- worked out once per row, as the capacity's
                    union all
                    select null, null, null, null, null, null, null, null, null from rdb$database where 1 = 0) r
              where r.sh > 0) o
      left join tmp_cmp_per p on p.per = o.per
      left join tmp_cmp_slot s on s.cust = o.cust
      where p.per is not null and (o.qb <> 0 or o.qk <> 0 or o.qu <> 0)
      group by o.per, coalesce(s.slot, 0);
  -- orders: SO lines by delivery date
  insert into tmp_cmp_val (per, seq, cust, prod, val)
    select per, 9, cust, prod, sum(qty) from (
      select p.per, left(s.j_no, 4) as cust,
             coalesce((select first 1 upper(left(r.flag6, 1)) from tbl_cap_erprwo r where r.j_no = s.j_no), 'B') as prod,
             coalesce(s.qty, 0) as qty
        from tbl_erpsop s left join tmp_cmp_day p on p.dd = s.ddt
        where (:fty = '' or s.tplant = :fty) and coalesce(s.j_no, '') <> '' and p.per is not null) so
      group by per, cust, prod;
  if (x_cmp = 1) then
    -- WO lines by delivery date
    insert into tmp_cmp_val (per, seq, cust, prod, val)
      select per, 10, cust, prod, sum(qty) from (
        select p.per, left(w.j_no, 4) as cust,
               coalesce((select first 1 upper(left(r.flag6, 1)) from tbl_cap_erprwo r where r.j_no = w.j_no), 'B') as prod,
               coalesce(w.qty, 0) as qty
          from tbl_erpwo w left join tmp_cmp_day p on p.dd = w.ddt
          where coalesce(w.j_no, '') <> '' and p.per is not null
            and (:fty = '' or exists (select 1 from tbl_erpsop s where s.sopno = w.sopno and s.ordline = w.ordline
                                        and s.tplant = :fty))) wo
        group by per, cust, prod;
  -- CWO rows: delivery, T3 at standard, aT3, go to previous, come from future
  -- and current T3 by the period their date falls in
  insert into tmp_cmp_val (per, seq, cust, prod, val)
    select per, seq, cust, prod, sum(qty) from (
      select p.per, k.seq, left(r.j_no, 4) as cust, upper(left(r.flag6, 1)) as prod, coalesce(r.qty, 0) as qty
        from tbl_cap_erprwo r
        cross join (select 10 as seq from rdb$database union all select 11 from rdb$database
                    union all select 12 from rdb$database union all select 14 from rdb$database
                    union all select 15 from rdb$database union all select 18 from rdb$database) k
        left join tmp_cmp_day p on p.dd = decode(k.seq, 10, r.ddt, 11, r.bt3dt, 12, r.at3dt, 14, r.ddt, 15, r.at3dt,
                                                 r.t3dt)
        where p.per is not null and (:fty = '' or r.tplant = :fty) and coalesce(r.j_no, '') <> ''
          and upper(left(r.flag6, 1)) in ('B', 'K', 'U')
          and ((k.seq = 10 and :x_cmp > 1)
            or (k.seq = 11 and :x_cmp = 3 and r.t3dt = r.at3dt)
            or (k.seq = 12 and :x_cmp = 3 and r.t3dt is distinct from r.at3dt)
            or (k.seq = 14 and :x_cmp = 3 and not (coalesce(r.at3dt, r.ddt - 100000) between p.dt1 and p.dt2))
            or (k.seq = 15 and :x_cmp = 3 and not (r.ddt between p.dt1 and p.dt2))
            or (k.seq = 18 and :x_cmp = 3))) c
      group by per, seq, cust, prod;
  -- ex-factory: the pieces of the QNs' ex-factory rounds by the period the
  -- round's date falls in
  insert into tmp_cmp_val (per, seq, cust, prod, val)
    select p.per, 20, left(q.j_no, 4), upper(left(q.flag6, 1)), sum(r.qty)
      from sp_lwo_exfty_rounds((select min(dt1) from tmp_cmp_per), (select max(dt2) from tmp_cmp_per)) r
      join tmp_cmp_day p on p.dd = r.dt
      join tblshedule q on q.pline = r.pline and q.seq = r.seq
      where (:fty = '' or q.tplant = :fty) and coalesce(q.j_no, '') <> ''
        and upper(left(q.flag6, 1)) in ('B', 'K', 'U')
      group by p.per, left(q.j_no, 4), upper(left(q.flag6, 1));
  if (x_cmp < 3) then
    update tmp_cmp_val set seq = 15 where seq = 20;
  -- QN quantities by finish date (C3 row 17), sewn pieces by day (C1/C2 row 12)
  p = iif(x_cmp = 3, 17, 11);
  insert into tmp_cmp_val (per, seq, cust, prod, val)
    select per, :p, cust, prod, sum(qty) from (
      select pr.per, left(q.j_no, 4) as cust, upper(left(q.flag6, 1)) as prod, coalesce(q.scqty, 0) as qty
        from tblshedule q join tmp_cmp_per pr on q.cfwcrq between pr.dt1 and pr.dt2
        where (:fty = '' or q.tplant = :fty) and coalesce(q.j_no, '') <> ''
          and upper(left(q.flag6, 1)) in ('B', 'K', 'U')) qn
      group by per, cust, prod;
  if (x_cmp < 3) then
    insert into tmp_cmp_val (per, seq, cust, prod, val)
      select per, 12, cust, prod, sum(qty) from (
        select pr.per, left(l.j_no, 4) as cust, upper(left(l.flag6, 1)) as prod, coalesce(l.diff_sp, 0) as qty
          from line_shjs l join tmp_cmp_per pr on l.dt1 between pr.dt1 and pr.dt2
          where l.flag = '0' and (:fty = '' or l.tplant = :fty) and coalesce(l.j_no, '') <> ''
            and upper(left(l.flag6, 1)) in ('B', 'K', 'U')) sewn
        group by per, cust, prod;
  insert into tmp_cmp_agg (per, slot, meas, b, k, u)
    select v.per, coalesce(s.slot, 0), v.seq, sum(iif(v.prod = 'B', v.val, 0)), sum(iif(v.prod = 'K', v.val, 0)),
           sum(iif(v.prod = 'U', v.val, 0))
      from tmp_cmp_val v left join tmp_cmp_slot s on s.cust = v.cust
      group by v.per, coalesce(s.slot, 0), v.seq;
  -- the total period: sums, lines and workforce the mean of the periods
  if (exists (select 1 from tmp_cmp_agg) or exists (select 1 from tmp_cmp_wide)
      or exists (select 1 from tmp_cmp_prj)) then
  begin
    insert into tmp_cmp_wide (per, slot, l_b, l_k, l_u, q_b, q_k, q_u, x_b, x_k, x_u, y_b, y_k, y_u, w_b, w_k, w_u)
      select 98, slot, sum(l_b) / :np, sum(l_k) / :np, sum(l_u) / :np, sum(q_b), sum(q_k), sum(q_u), sum(x_b),
             sum(x_k), sum(x_u), sum(y_b), sum(y_k), sum(y_u), sum(w_b) / :np, sum(w_k) / :np, sum(w_u) / :np
        from tmp_cmp_wide group by slot;
    insert into tmp_cmp_prj (per, slot, p_b, p_k, p_u, h_b, h_k, h_u)
      select 98, slot, sum(p_b), sum(p_k), sum(p_u), sum(h_b), sum(h_k), sum(h_u) from tmp_cmp_prj group by slot;
    insert into tmp_cmp_agg (per, slot, meas, b, k, u)
      select 98, slot, meas, sum(b), sum(k), sum(u) from tmp_cmp_agg group by slot, meas;
    insert into tmp_cmp_per (per, nwk) values (98, 1);
  end
  -- all customers of the plant
  insert into tmp_cmp_wide (per, slot, l_b, l_k, l_u, q_b, q_k, q_u, x_b, x_k, x_u, y_b, y_k, y_u, w_b, w_k, w_u)
    select per, 99, sum(l_b), sum(l_k), sum(l_u), sum(q_b), sum(q_k), sum(q_u), sum(x_b), sum(x_k), sum(x_u),
           sum(y_b), sum(y_k), sum(y_u), sum(w_b), sum(w_k), sum(w_u)
      from tmp_cmp_wide group by per;
  insert into tmp_cmp_prj (per, slot, p_b, p_k, p_u, h_b, h_k, h_u)
    select per, 99, sum(p_b), sum(p_k), sum(p_u), sum(h_b), sum(h_k), sum(h_u) from tmp_cmp_prj group by per;
  insert into tmp_cmp_agg (per, slot, meas, b, k, u)
    select per, 99, meas, sum(b), sum(k), sum(u) from tmp_cmp_agg group by per, meas;

  -- the rows of each kind for every period with figures
  execute procedure sp_cap_oafty_pivot(:x_tm, :x_yr, :x_month);

  -- difference rows (they carry the customers' shares, as the rows above)
  execute procedure sp_cap_oafty_derive(:x_tm, 8, 6, 2, 1, '2c) Proj - Cap', 'Projection', 1);
  if (x_cmp = 3) then
  begin
    execute procedure sp_cap_oafty_derive(:x_tm, 13, 11, 12, 3, '3e) Stock-in', 'Orders', 1);
    execute procedure sp_cap_oafty_derive(:x_tm, 16, 13, 6, 1, 'Diff', 'Orders', 1);
    execute procedure sp_cap_oafty_derive(:x_tm, 19, 18, 13, 1, 'Diff', 'Orders', 1);
  end
  else
  begin
    execute procedure sp_cap_oafty_derive(:x_tm, 13, 10, 6, 1, 'Diff', 'Orders', 1);
    execute procedure sp_cap_oafty_derive(:x_tm, 14, 10, 12, 2, '3e) Outstanding', 'Orders', 1);
    execute procedure sp_cap_oafty_derive(:x_tm, 16, 15, 10, 1, 'Diff', 'Orders', 1);
  end
  -- percentage rows, column by column
  p = iif(x_cmp = 3, 21, 17);
  execute procedure sp_cap_oafty_derive(:x_tm, :p, 6, 2, 4, '% 2a) / 1b)', '%');
  if (x_cmp = 3) then
  begin
    execute procedure sp_cap_oafty_derive(:x_tm, 22, 13, 6, 4, '% 3e) / 2a)', '%');
    execute procedure sp_cap_oafty_derive(:x_tm, 23, 18, 13, 4, '% 3b) / 3e)', '%');
    execute procedure sp_cap_oafty_derive(:x_tm, 24, 20, 10, 4, '% 3i) / 3b)', '%');
  end
  else
  begin
    execute procedure sp_cap_oafty_derive(:x_tm, 18, 10, 6, 4, '% 3b) / 2a)', '%');
    execute procedure sp_cap_oafty_derive(:x_tm, 19, 12, 2, 4, '% 3d) / 1b)', '%');
    execute procedure sp_cap_oafty_derive(:x_tm, 20, 15, 10, 4, '% Ex-fty / 3b)', '%');
  end
end^

-- Comparison 1 (WO), 2 (RWO) and 3 (T3) by weeks and by months.
create or alter procedure sp_cap_oaftytmp (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_build(:x1, :x2, :x3, :x4, :x5, 1, 0);
end^
create or alter procedure sp_cap_oaftytmp_m (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_build(:x1, :x2, :x3, :x4, :x5, 1, 1);
end^
create or alter procedure sp_cap_oaftytmp_rwo (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_build(:x1, :x2, :x3, :x4, :x5, 2, 0);
end^
create or alter procedure sp_cap_oaftytmp_rwo_m (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_build(:x1, :x2, :x3, :x4, :x5, 2, 1);
end^
create or alter procedure sp_cap_oaftytmp_t3 (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_build(:x1, :x2, :x3, :x4, :x5, 3, 0);
end^
create or alter procedure sp_cap_oaftytmp_t3_m (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_build(:x1, :x2, :x3, :x4, :x5, 3, 1);
end^

-- The totals line of a run: its customers with a figure, the lines with
-- capacity of a customer and product the report shows, the work days and
-- the section hours per line and work day. No row when the run has no rows.
create or alter procedure sp_cap_oafty_ttl (x1 timestamp, x2 varchar(10), x3 varchar(1), x4 integer, x5 integer,
  x6 integer)
returns (custs integer, lines integer, days integer, sects double precision)
as
declare variable fty varchar(10);
declare variable d1 date;
declare variable d2 date;
declare variable ld integer;
declare variable ps double precision;
begin
  if (not exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1)) then exit;
  fty = upper(trim(coalesce(x2, '')));
  if (fty = 'KBT') then fty = 'KB';
  custs = iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t01 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t02 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t03 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t04 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t05 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t06 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t07 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t08 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t09 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t10 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t11 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t12 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t13 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t14 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t15 <> 0), 1, 0) +
    iif(exists (select 1 from tbl_cap_oafty_tmp02 where tm = :x1 and xdes <> '%' and wk < 98 and t16 <> 0), 1, 0);
  select min(dt1), max(dt2) from sp_cap_cmp_periods(iif(upper(:x3) = 'M', 2, 1), :x4, :x5, :x6) into :d1, :d2;
  select count(distinct f.pline), sum(iif(f.sect > 0, f.sect, 0)) from tbl_cap_fty f
    where (:fty = '' or f.tplant = :fty) and f.yr = :x4 and coalesce(f.pcap, 0) > 0
      and coalesce(f.cust, '') <> '' and upper(left(f.flag6, 1)) in ('B', 'K', 'U')
      and (iif(upper(:x3) = 'M', f.m1, f.wk) between :x5 and :x6
           or (upper(:x3) = 'M' and f.m2 between :x5 and :x6))
    into :lines, :ps;
  days = null;
  if (d1 is not null) then
    select days from sp_cap_cmp_days(:fty, :d1, :d2) into :days;
  select count(*) from week52 w
    where w.date1 between :d1 and :d2 and coalesce(w.csect, 0) > 0
      and exists (select 1 from tbl_cap_fty f where f.pline = w.line and f.yr = :x4 and (:fty = '' or f.tplant = :fty)
                    and coalesce(f.pcap, 0) > 0 and coalesce(f.cust, '') <> ''
                    and upper(left(f.flag6, 1)) in ('B', 'K', 'U'))
    into :ld;
  sects = iif(ld > 0, ps / ld, 0);
  suspend;
end^

-- The periods of the footer counts (kind 1 weeks, 2 months) with the
-- plant and team as the counts read them and the period's work days.
create or alter procedure sp_cap_cmp_addperiods (x1 varchar(10), x2 varchar(10), x3 integer, x4 integer, x5 integer,
  x6 integer)
returns (per integer, dt1 date, dt2 date, fty varchar(10), team varchar(10), days integer)
as
begin
  fty = upper(trim(coalesce(x1, '')));
  if (fty = 'KBT') then fty = 'KB';
  team = trim(coalesce(x2, ''));
  for select per, dt1, dt2 from sp_cap_cmp_periods(iif(:x3 = 2, 2, 1), :x4, :x5, :x6) into :per, :dt1, :dt2 do
  begin
    select days from sp_cap_cmp_days(:fty, :dt1, :dt2) into :days;
    suspend;
  end
end^

-- The counts of the footers per period (kind 1 weeks, 2 months) of a plant
-- and team (empty: all): customers, lines, work days and styles of the
-- factory loading, the projection and the CWO rows.
create or alter procedure sp_cap_def_add (x1 varchar(10), x2 varchar(10), x3 integer, x4 integer, x5 integer,
  x6 integer)
returns (o_wk integer, o_cust integer, o_line integer, o_day integer, o_istyle integer, o_rstyle integer,
  o_tstyle integer)
as
declare variable fty varchar(10);
declare variable team varchar(10);
declare variable d1 date;
declare variable d2 date;
begin
  for select per, dt1, dt2, fty, team, days from sp_cap_cmp_addperiods(:x1, :x2, :x3, :x4, :x5, :x6)
      into :o_wk, :d1, :d2, :fty, :team, :o_day do
  begin
    select count(distinct f.cust), count(distinct f.pline), sum(coalesce(f.styles, 0)) from tbl_cap_fty f
      where (:fty = '' or f.tplant = :fty) and f.yr = :x4 and coalesce(f.pcap, 0) > 0
        and (iif(:x3 = 2, f.m1, f.wk) = :o_wk or (:x3 = 2 and f.m2 = :o_wk))
        and (:team = '' or f.cust in (select c.cust from tbl_cap_oafty_custseq c
                                      where (:fty = '' or c.tplant = :fty) and c.grp = :team))
      into :o_cust, :o_line, :o_tstyle;
    o_istyle = null;
    o_rstyle = null;
    suspend;
  end
end^

create or alter procedure sp_cap_prj_add (x1 varchar(10), x2 varchar(10), x3 integer, x4 integer, x5 integer,
  x6 integer)
returns (o_wk integer, o_cust integer, o_line integer, o_day integer, o_istyle integer, o_rstyle integer,
  o_tstyle integer)
as
declare variable fty varchar(10);
declare variable team varchar(10);
declare variable d1 date;
declare variable d2 date;
begin
  for select per, dt1, dt2, fty, team, days from sp_cap_cmp_addperiods(:x1, :x2, :x3, :x4, :x5, :x6)
      into :o_wk, :d1, :d2, :fty, :team, :o_day do
  begin
    select count(distinct o.cust), sum(coalesce(o.bline, 0) + coalesce(o.kline, 0) + coalesce(o.uline, 0)),
           sum(coalesce(o.styles, 0) + coalesce(o.styles1, 0) + coalesce(o.styles2, 0))
      from tbl_cap_oa o
      where (:fty = '' or o.tplant = :fty) and o.yr = :x4
        and coalesce(o.bqty, 0) + coalesce(o.kqty, 0) + coalesce(o.uqty, 0) > 0
        and (iif(:x3 = 2, o.m1, o.wk) = :o_wk or (:x3 = 2 and o.m2 = :o_wk))
        and (:team = '' or o.cust in (select c.cust from tbl_cap_oafty_custseq c
                                      where (:fty = '' or c.tplant = :fty) and c.grp = :team))
      into :o_cust, :o_line, :o_tstyle;
    o_istyle = null;
    o_rstyle = null;
    suspend;
  end
end^

-- The CWO rows delivered in the period: initial styles are those the plant
-- has not sewn (no QN of the style started before the period), the others
-- flow or repeat.
create or alter procedure sp_cap_curr_add (x1 varchar(10), x2 varchar(10), x3 integer, x4 integer, x5 integer,
  x6 integer)
returns (o_wk integer, o_cust integer, o_line integer, o_day integer, o_istyle integer, o_rstyle integer,
  o_tstyle integer)
as
declare variable fty varchar(10);
declare variable team varchar(10);
declare variable d1 date;
declare variable d2 date;
begin
  for select per, dt1, dt2, fty, team, days from sp_cap_cmp_addperiods(:x1, :x2, :x3, :x4, :x5, :x6)
      into :o_wk, :d1, :d2, :fty, :team, :o_day do
  begin
    select count(distinct left(r.j_no, 4)), count(distinct r.cstyle)
      from tbl_cap_erprwo r
      where (:fty = '' or r.tplant = :fty) and r.ddt between :d1 and :d2
        and (:team = '' or left(r.j_no, 4) in (select c.cust from tbl_cap_oafty_custseq c
                                                where (:fty = '' or c.tplant = :fty) and c.grp = :team))
      into :o_cust, :o_tstyle;
    select count(distinct r.cstyle)
      from tbl_cap_erprwo r
      where (:fty = '' or r.tplant = :fty) and r.ddt between :d1 and :d2
        and (:team = '' or left(r.j_no, 4) in (select c.cust from tbl_cap_oafty_custseq c
                                                where (:fty = '' or c.tplant = :fty) and c.grp = :team))
        and not exists (select 1 from tblshedule q where q.cstyle = r.cstyle and (:fty = '' or q.tplant = :fty)
                          and q.cfksrq < :d1)
      into :o_istyle;
    select count(distinct f.pline) from tbl_cap_fty f
      where (:fty = '' or f.tplant = :fty) and f.yr = :x4 and coalesce(f.pcap, 0) > 0
        and (iif(:x3 = 2, f.m1, f.wk) = :o_wk or (:x3 = 2 and f.m2 = :o_wk))
        and (:team = '' or f.cust in (select c.cust from tbl_cap_oafty_custseq c
                                      where (:fty = '' or c.tplant = :fty) and c.grp = :team))
      into :o_line;
    o_rstyle = o_tstyle - o_istyle;
    suspend;
  end
end^

SET TERM ; ^
