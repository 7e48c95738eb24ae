-- Summaries of a comparison run by team (blocks 1-3 = teams A, B, C of the
-- plant's customer sequence) and by factory (blocks 1-2 = SL and KB), the
-- overload frame of a period.

-- Summary rows of a run: per period and row kind the B, K, U and total of
-- three blocks, each block's share of their total (b04, k04, u04) and the
-- totals over all blocks.
create table tbl_cap_oafty_tmp02_s (
  tm   timestamp not null,
  yr   integer,
  wk   integer not null,
  seq  integer not null,
  sdsc varchar(20),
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
  tb double precision,
  tk double precision,
  tu double precision,
  ttl double precision,
  vdes varchar(10),
  xdes varchar(10),
  constraint pk_tbl_cap_oafty_tmp02_s primary key (tm, wk, seq)
);

-- Customer groups: the four-letter project prefix of a customer and the
-- customer's description as the order summaries print it.
create table tbl_cap_custgrp (
  j_no varchar(4) not null,
  cust varchar(10),
  cdsc varchar(50),
  constraint pk_tbl_cap_custgrp primary key (j_no)
);

SET TERM ^ ;

-- Row x_seq of a summary from rows a and b of its period, column by column:
-- a x 100 / b (x_pct 1) or a / b to two decimals; 0 when b <= 0.
create or alter procedure sp_cap_oafty_s_ratio (x_tm timestamp, x_seq integer, x_a integer, x_b integer, x_pct smallint)
as
begin
  if (x_pct = 1) then
    update tbl_cap_oafty_tmp02_s s set
      b01 = coalesce((select iif(coalesce(b.b01,0) <= 0, 0, coalesce(a.b01,0) * 100 / b.b01) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      k01 = coalesce((select iif(coalesce(b.k01,0) <= 0, 0, coalesce(a.k01,0) * 100 / b.k01) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      u01 = coalesce((select iif(coalesce(b.u01,0) <= 0, 0, coalesce(a.u01,0) * 100 / b.u01) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      t01 = coalesce((select iif(coalesce(b.t01,0) <= 0, 0, coalesce(a.t01,0) * 100 / b.t01) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      b02 = coalesce((select iif(coalesce(b.b02,0) <= 0, 0, coalesce(a.b02,0) * 100 / b.b02) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      k02 = coalesce((select iif(coalesce(b.k02,0) <= 0, 0, coalesce(a.k02,0) * 100 / b.k02) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      u02 = coalesce((select iif(coalesce(b.u02,0) <= 0, 0, coalesce(a.u02,0) * 100 / b.u02) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      t02 = coalesce((select iif(coalesce(b.t02,0) <= 0, 0, coalesce(a.t02,0) * 100 / b.t02) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      b03 = coalesce((select iif(coalesce(b.b03,0) <= 0, 0, coalesce(a.b03,0) * 100 / b.b03) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      k03 = coalesce((select iif(coalesce(b.k03,0) <= 0, 0, coalesce(a.k03,0) * 100 / b.k03) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      u03 = coalesce((select iif(coalesce(b.u03,0) <= 0, 0, coalesce(a.u03,0) * 100 / b.u03) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      t03 = coalesce((select iif(coalesce(b.t03,0) <= 0, 0, coalesce(a.t03,0) * 100 / b.t03) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      tb = coalesce((select iif(coalesce(b.tb,0) <= 0, 0, coalesce(a.tb,0) * 100 / b.tb) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      tk = coalesce((select iif(coalesce(b.tk,0) <= 0, 0, coalesce(a.tk,0) * 100 / b.tk) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      tu = coalesce((select iif(coalesce(b.tu,0) <= 0, 0, coalesce(a.tu,0) * 100 / b.tu) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      ttl = coalesce((select iif(coalesce(b.ttl,0) <= 0, 0, coalesce(a.ttl,0) * 100 / b.ttl) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0)
    where s.tm = :x_tm and s.seq = :x_seq;
  else
    update tbl_cap_oafty_tmp02_s s set
      b01 = coalesce((select iif(coalesce(b.b01,0) <= 0, 0, round(coalesce(a.b01,0) / b.b01, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      k01 = coalesce((select iif(coalesce(b.k01,0) <= 0, 0, round(coalesce(a.k01,0) / b.k01, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      u01 = coalesce((select iif(coalesce(b.u01,0) <= 0, 0, round(coalesce(a.u01,0) / b.u01, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      t01 = coalesce((select iif(coalesce(b.t01,0) <= 0, 0, round(coalesce(a.t01,0) / b.t01, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      b02 = coalesce((select iif(coalesce(b.b02,0) <= 0, 0, round(coalesce(a.b02,0) / b.b02, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      k02 = coalesce((select iif(coalesce(b.k02,0) <= 0, 0, round(coalesce(a.k02,0) / b.k02, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      u02 = coalesce((select iif(coalesce(b.u02,0) <= 0, 0, round(coalesce(a.u02,0) / b.u02, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      t02 = coalesce((select iif(coalesce(b.t02,0) <= 0, 0, round(coalesce(a.t02,0) / b.t02, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      b03 = coalesce((select iif(coalesce(b.b03,0) <= 0, 0, round(coalesce(a.b03,0) / b.b03, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      k03 = coalesce((select iif(coalesce(b.k03,0) <= 0, 0, round(coalesce(a.k03,0) / b.k03, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      u03 = coalesce((select iif(coalesce(b.u03,0) <= 0, 0, round(coalesce(a.u03,0) / b.u03, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      t03 = coalesce((select iif(coalesce(b.t03,0) <= 0, 0, round(coalesce(a.t03,0) / b.t03, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      tb = coalesce((select iif(coalesce(b.tb,0) <= 0, 0, round(coalesce(a.tb,0) / b.tb, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      tk = coalesce((select iif(coalesce(b.tk,0) <= 0, 0, round(coalesce(a.tk,0) / b.tk, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      tu = coalesce((select iif(coalesce(b.tu,0) <= 0, 0, round(coalesce(a.tu,0) / b.tu, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0),
      ttl = coalesce((select iif(coalesce(b.ttl,0) <= 0, 0, round(coalesce(a.ttl,0) / b.ttl, 2)) from tbl_cap_oafty_tmp02_s a join tbl_cap_oafty_tmp02_s b on b.tm = a.tm and b.wk = a.wk and b.seq = :x_b where a.tm = s.tm and a.wk = s.wk and a.seq = :x_a), 0)
    where s.tm = :x_tm and s.seq = :x_seq;
end^

-- The ratio rows of a summary from its summed rows (SAH per piece, the
-- percentage rows) and each block's share of the three blocks.
create or alter procedure sp_cap_oafty_s_finish (x_tm timestamp)
as
begin
  execute procedure sp_cap_oafty_s_ratio(:x_tm, 3, 4, 2, 0);
  execute procedure sp_cap_oafty_s_ratio(:x_tm, 17, 6, 2, 1);
  execute procedure sp_cap_oafty_s_ratio(:x_tm, 18, 10, 6, 1);
  execute procedure sp_cap_oafty_s_ratio(:x_tm, 19, 12, 2, 1);
  execute procedure sp_cap_oafty_s_ratio(:x_tm, 20, 15, 10, 1);
  update tbl_cap_oafty_tmp02_s set
    b04 = iif(seq >= 17 or coalesce(t01,0) + coalesce(t02,0) + coalesce(t03,0) <= 0, 0,
              coalesce(t01,0) * 100 / (coalesce(t01,0) + coalesce(t02,0) + coalesce(t03,0))),
    k04 = iif(seq >= 17 or coalesce(t01,0) + coalesce(t02,0) + coalesce(t03,0) <= 0, 0,
              coalesce(t02,0) * 100 / (coalesce(t01,0) + coalesce(t02,0) + coalesce(t03,0))),
    u04 = iif(seq >= 17 or coalesce(t01,0) + coalesce(t02,0) + coalesce(t03,0) <= 0, 0,
              coalesce(t03,0) * 100 / (coalesce(t01,0) + coalesce(t02,0) + coalesce(t03,0)))
    where tm = :x_tm;
end^

-- The team summary of run x1 (plant x2, year x3, periods x4..x5) built by
-- sp_cap_oaftytmp / _m: each team's customer columns summed.
create or alter procedure sp_cap_oaftytmp_sum (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
declare variable c1 varchar(10);
declare variable g1 varchar(10);
declare variable c2 varchar(10);
declare variable g2 varchar(10);
declare variable c3 varchar(10);
declare variable g3 varchar(10);
declare variable c4 varchar(10);
declare variable g4 varchar(10);
declare variable c5 varchar(10);
declare variable g5 varchar(10);
declare variable c6 varchar(10);
declare variable g6 varchar(10);
declare variable c7 varchar(10);
declare variable g7 varchar(10);
declare variable c8 varchar(10);
declare variable g8 varchar(10);
declare variable c9 varchar(10);
declare variable g9 varchar(10);
declare variable c10 varchar(10);
declare variable g10 varchar(10);
declare variable c11 varchar(10);
declare variable g11 varchar(10);
declare variable c12 varchar(10);
declare variable g12 varchar(10);
declare variable c13 varchar(10);
declare variable g13 varchar(10);
declare variable c14 varchar(10);
declare variable g14 varchar(10);
declare variable c15 varchar(10);
declare variable g15 varchar(10);
declare variable c16 varchar(10);
declare variable g16 varchar(10);
begin
  delete from tbl_cap_oafty_tmp02_s where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (x1 is null) then exit;
  select first 1 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16 from tbl_cap_oa_tmp01 where tm = :x1
    into :c1, :c2, :c3, :c4, :c5, :c6, :c7, :c8, :c9, :c10, :c11, :c12, :c13, :c14, :c15, :c16;
  g1 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c1);
  g2 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c2);
  g3 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c3);
  g4 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c4);
  g5 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c5);
  g6 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c6);
  g7 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c7);
  g8 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c8);
  g9 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c9);
  g10 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c10);
  g11 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c11);
  g12 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c12);
  g13 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c13);
  g14 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c14);
  g15 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c15);
  g16 = (select first 1 upper(trim(grp)) from tbl_cap_oafty_custseq_tmp where tm = :x1 and cust = :c16);
  insert into tbl_cap_oafty_tmp02_s (tm, yr, wk, seq, sdsc, vdes, xdes, b01, k01, u01, t01, b02, k02, u02, t02, b03, k03, u03, t03, tb, tk, tu, ttl)
    select t.tm, t.yr, t.wk, t.seq, t.sdsc, t.vdes, t.xdes,
      iif(:g1 = 'A', coalesce(t.b01,0), 0) + iif(:g2 = 'A', coalesce(t.b02,0), 0) + iif(:g3 = 'A', coalesce(t.b03,0), 0) + iif(:g4 = 'A', coalesce(t.b04,0), 0) + iif(:g5 = 'A', coalesce(t.b05,0), 0) + iif(:g6 = 'A', coalesce(t.b06,0), 0) + iif(:g7 = 'A', coalesce(t.b07,0), 0) + iif(:g8 = 'A', coalesce(t.b08,0), 0) + iif(:g9 = 'A', coalesce(t.b09,0), 0) + iif(:g10 = 'A', coalesce(t.b10,0), 0) + iif(:g11 = 'A', coalesce(t.b11,0), 0) + iif(:g12 = 'A', coalesce(t.b12,0), 0) + iif(:g13 = 'A', coalesce(t.b13,0), 0) + iif(:g14 = 'A', coalesce(t.b14,0), 0) + iif(:g15 = 'A', coalesce(t.b15,0), 0) + iif(:g16 = 'A', coalesce(t.b16,0), 0),
      iif(:g1 = 'A', coalesce(t.k01,0), 0) + iif(:g2 = 'A', coalesce(t.k02,0), 0) + iif(:g3 = 'A', coalesce(t.k03,0), 0) + iif(:g4 = 'A', coalesce(t.k04,0), 0) + iif(:g5 = 'A', coalesce(t.k05,0), 0) + iif(:g6 = 'A', coalesce(t.k06,0), 0) + iif(:g7 = 'A', coalesce(t.k07,0), 0) + iif(:g8 = 'A', coalesce(t.k08,0), 0) + iif(:g9 = 'A', coalesce(t.k09,0), 0) + iif(:g10 = 'A', coalesce(t.k10,0), 0) + iif(:g11 = 'A', coalesce(t.k11,0), 0) + iif(:g12 = 'A', coalesce(t.k12,0), 0) + iif(:g13 = 'A', coalesce(t.k13,0), 0) + iif(:g14 = 'A', coalesce(t.k14,0), 0) + iif(:g15 = 'A', coalesce(t.k15,0), 0) + iif(:g16 = 'A', coalesce(t.k16,0), 0),
      iif(:g1 = 'A', coalesce(t.u01,0), 0) + iif(:g2 = 'A', coalesce(t.u02,0), 0) + iif(:g3 = 'A', coalesce(t.u03,0), 0) + iif(:g4 = 'A', coalesce(t.u04,0), 0) + iif(:g5 = 'A', coalesce(t.u05,0), 0) + iif(:g6 = 'A', coalesce(t.u06,0), 0) + iif(:g7 = 'A', coalesce(t.u07,0), 0) + iif(:g8 = 'A', coalesce(t.u08,0), 0) + iif(:g9 = 'A', coalesce(t.u09,0), 0) + iif(:g10 = 'A', coalesce(t.u10,0), 0) + iif(:g11 = 'A', coalesce(t.u11,0), 0) + iif(:g12 = 'A', coalesce(t.u12,0), 0) + iif(:g13 = 'A', coalesce(t.u13,0), 0) + iif(:g14 = 'A', coalesce(t.u14,0), 0) + iif(:g15 = 'A', coalesce(t.u15,0), 0) + iif(:g16 = 'A', coalesce(t.u16,0), 0),
      iif(:g1 = 'A', coalesce(t.t01,0), 0) + iif(:g2 = 'A', coalesce(t.t02,0), 0) + iif(:g3 = 'A', coalesce(t.t03,0), 0) + iif(:g4 = 'A', coalesce(t.t04,0), 0) + iif(:g5 = 'A', coalesce(t.t05,0), 0) + iif(:g6 = 'A', coalesce(t.t06,0), 0) + iif(:g7 = 'A', coalesce(t.t07,0), 0) + iif(:g8 = 'A', coalesce(t.t08,0), 0) + iif(:g9 = 'A', coalesce(t.t09,0), 0) + iif(:g10 = 'A', coalesce(t.t10,0), 0) + iif(:g11 = 'A', coalesce(t.t11,0), 0) + iif(:g12 = 'A', coalesce(t.t12,0), 0) + iif(:g13 = 'A', coalesce(t.t13,0), 0) + iif(:g14 = 'A', coalesce(t.t14,0), 0) + iif(:g15 = 'A', coalesce(t.t15,0), 0) + iif(:g16 = 'A', coalesce(t.t16,0), 0),
      iif(:g1 = 'B', coalesce(t.b01,0), 0) + iif(:g2 = 'B', coalesce(t.b02,0), 0) + iif(:g3 = 'B', coalesce(t.b03,0), 0) + iif(:g4 = 'B', coalesce(t.b04,0), 0) + iif(:g5 = 'B', coalesce(t.b05,0), 0) + iif(:g6 = 'B', coalesce(t.b06,0), 0) + iif(:g7 = 'B', coalesce(t.b07,0), 0) + iif(:g8 = 'B', coalesce(t.b08,0), 0) + iif(:g9 = 'B', coalesce(t.b09,0), 0) + iif(:g10 = 'B', coalesce(t.b10,0), 0) + iif(:g11 = 'B', coalesce(t.b11,0), 0) + iif(:g12 = 'B', coalesce(t.b12,0), 0) + iif(:g13 = 'B', coalesce(t.b13,0), 0) + iif(:g14 = 'B', coalesce(t.b14,0), 0) + iif(:g15 = 'B', coalesce(t.b15,0), 0) + iif(:g16 = 'B', coalesce(t.b16,0), 0),
      iif(:g1 = 'B', coalesce(t.k01,0), 0) + iif(:g2 = 'B', coalesce(t.k02,0), 0) + iif(:g3 = 'B', coalesce(t.k03,0), 0) + iif(:g4 = 'B', coalesce(t.k04,0), 0) + iif(:g5 = 'B', coalesce(t.k05,0), 0) + iif(:g6 = 'B', coalesce(t.k06,0), 0) + iif(:g7 = 'B', coalesce(t.k07,0), 0) + iif(:g8 = 'B', coalesce(t.k08,0), 0) + iif(:g9 = 'B', coalesce(t.k09,0), 0) + iif(:g10 = 'B', coalesce(t.k10,0), 0) + iif(:g11 = 'B', coalesce(t.k11,0), 0) + iif(:g12 = 'B', coalesce(t.k12,0), 0) + iif(:g13 = 'B', coalesce(t.k13,0), 0) + iif(:g14 = 'B', coalesce(t.k14,0), 0) + iif(:g15 = 'B', coalesce(t.k15,0), 0) + iif(:g16 = 'B', coalesce(t.k16,0), 0),
      iif(:g1 = 'B', coalesce(t.u01,0), 0) + iif(:g2 = 'B', coalesce(t.u02,0), 0) + iif(:g3 = 'B', coalesce(t.u03,0), 0) + iif(:g4 = 'B', coalesce(t.u04,0), 0) + iif(:g5 = 'B', coalesce(t.u05,0), 0) + iif(:g6 = 'B', coalesce(t.u06,0), 0) + iif(:g7 = 'B', coalesce(t.u07,0), 0) + iif(:g8 = 'B', coalesce(t.u08,0), 0) + iif(:g9 = 'B', coalesce(t.u09,0), 0) + iif(:g10 = 'B', coalesce(t.u10,0), 0) + iif(:g11 = 'B', coalesce(t.u11,0), 0) + iif(:g12 = 'B', coalesce(t.u12,0), 0) + iif(:g13 = 'B', coalesce(t.u13,0), 0) + iif(:g14 = 'B', coalesce(t.u14,0), 0) + iif(:g15 = 'B', coalesce(t.u15,0), 0) + iif(:g16 = 'B', coalesce(t.u16,0), 0),
      iif(:g1 = 'B', coalesce(t.t01,0), 0) + iif(:g2 = 'B', coalesce(t.t02,0), 0) + iif(:g3 = 'B', coalesce(t.t03,0), 0) + iif(:g4 = 'B', coalesce(t.t04,0), 0) + iif(:g5 = 'B', coalesce(t.t05,0), 0) + iif(:g6 = 'B', coalesce(t.t06,0), 0) + iif(:g7 = 'B', coalesce(t.t07,0), 0) + iif(:g8 = 'B', coalesce(t.t08,0), 0) + iif(:g9 = 'B', coalesce(t.t09,0), 0) + iif(:g10 = 'B', coalesce(t.t10,0), 0) + iif(:g11 = 'B', coalesce(t.t11,0), 0) + iif(:g12 = 'B', coalesce(t.t12,0), 0) + iif(:g13 = 'B', coalesce(t.t13,0), 0) + iif(:g14 = 'B', coalesce(t.t14,0), 0) + iif(:g15 = 'B', coalesce(t.t15,0), 0) + iif(:g16 = 'B', coalesce(t.t16,0), 0),
      iif(:g1 = 'C', coalesce(t.b01,0), 0) + iif(:g2 = 'C', coalesce(t.b02,0), 0) + iif(:g3 = 'C', coalesce(t.b03,0), 0) + iif(:g4 = 'C', coalesce(t.b04,0), 0) + iif(:g5 = 'C', coalesce(t.b05,0), 0) + iif(:g6 = 'C', coalesce(t.b06,0), 0) + iif(:g7 = 'C', coalesce(t.b07,0), 0) + iif(:g8 = 'C', coalesce(t.b08,0), 0) + iif(:g9 = 'C', coalesce(t.b09,0), 0) + iif(:g10 = 'C', coalesce(t.b10,0), 0) + iif(:g11 = 'C', coalesce(t.b11,0), 0) + iif(:g12 = 'C', coalesce(t.b12,0), 0) + iif(:g13 = 'C', coalesce(t.b13,0), 0) + iif(:g14 = 'C', coalesce(t.b14,0), 0) + iif(:g15 = 'C', coalesce(t.b15,0), 0) + iif(:g16 = 'C', coalesce(t.b16,0), 0),
      iif(:g1 = 'C', coalesce(t.k01,0), 0) + iif(:g2 = 'C', coalesce(t.k02,0), 0) + iif(:g3 = 'C', coalesce(t.k03,0), 0) + iif(:g4 = 'C', coalesce(t.k04,0), 0) + iif(:g5 = 'C', coalesce(t.k05,0), 0) + iif(:g6 = 'C', coalesce(t.k06,0), 0) + iif(:g7 = 'C', coalesce(t.k07,0), 0) + iif(:g8 = 'C', coalesce(t.k08,0), 0) + iif(:g9 = 'C', coalesce(t.k09,0), 0) + iif(:g10 = 'C', coalesce(t.k10,0), 0) + iif(:g11 = 'C', coalesce(t.k11,0), 0) + iif(:g12 = 'C', coalesce(t.k12,0), 0) + iif(:g13 = 'C', coalesce(t.k13,0), 0) + iif(:g14 = 'C', coalesce(t.k14,0), 0) + iif(:g15 = 'C', coalesce(t.k15,0), 0) + iif(:g16 = 'C', coalesce(t.k16,0), 0),
      iif(:g1 = 'C', coalesce(t.u01,0), 0) + iif(:g2 = 'C', coalesce(t.u02,0), 0) + iif(:g3 = 'C', coalesce(t.u03,0), 0) + iif(:g4 = 'C', coalesce(t.u04,0), 0) + iif(:g5 = 'C', coalesce(t.u05,0), 0) + iif(:g6 = 'C', coalesce(t.u06,0), 0) + iif(:g7 = 'C', coalesce(t.u07,0), 0) + iif(:g8 = 'C', coalesce(t.u08,0), 0) + iif(:g9 = 'C', coalesce(t.u09,0), 0) + iif(:g10 = 'C', coalesce(t.u10,0), 0) + iif(:g11 = 'C', coalesce(t.u11,0), 0) + iif(:g12 = 'C', coalesce(t.u12,0), 0) + iif(:g13 = 'C', coalesce(t.u13,0), 0) + iif(:g14 = 'C', coalesce(t.u14,0), 0) + iif(:g15 = 'C', coalesce(t.u15,0), 0) + iif(:g16 = 'C', coalesce(t.u16,0), 0),
      iif(:g1 = 'C', coalesce(t.t01,0), 0) + iif(:g2 = 'C', coalesce(t.t02,0), 0) + iif(:g3 = 'C', coalesce(t.t03,0), 0) + iif(:g4 = 'C', coalesce(t.t04,0), 0) + iif(:g5 = 'C', coalesce(t.t05,0), 0) + iif(:g6 = 'C', coalesce(t.t06,0), 0) + iif(:g7 = 'C', coalesce(t.t07,0), 0) + iif(:g8 = 'C', coalesce(t.t08,0), 0) + iif(:g9 = 'C', coalesce(t.t09,0), 0) + iif(:g10 = 'C', coalesce(t.t10,0), 0) + iif(:g11 = 'C', coalesce(t.t11,0), 0) + iif(:g12 = 'C', coalesce(t.t12,0), 0) + iif(:g13 = 'C', coalesce(t.t13,0), 0) + iif(:g14 = 'C', coalesce(t.t14,0), 0) + iif(:g15 = 'C', coalesce(t.t15,0), 0) + iif(:g16 = 'C', coalesce(t.t16,0), 0),
      t.tb, t.tk, t.tu, t.ttl
    from tbl_cap_oafty_tmp02 t where t.tm = :x1;
  execute procedure sp_cap_oafty_s_finish(:x1);
end^

-- The factory summary of run x_tm: the plant totals of SL (block 1) and KB
-- (block 2) of one comparison build; FJ is not counted. The build's rows of
-- the stamp are work rows and go.
create or alter procedure sp_cap_oafty_fsum (x_tm timestamp, x_yr integer, x_p1 integer, x_p2 integer,
  x_cmp smallint, x_month smallint)
as
begin
  delete from tbl_cap_oafty_tmp02_s where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  if (x_tm is null) then exit;
  execute procedure sp_cap_oafty_build(:x_tm, 'SL', :x_yr, :x_p1, :x_p2, :x_cmp, :x_month);
    merge into tbl_cap_oafty_tmp02_s s
      using (select tm, yr, wk, seq, sdsc, vdes, xdes, coalesce(tb,0) tb, coalesce(tk,0) tk, coalesce(tu,0) tu,
             coalesce(ttl,0) ttl from tbl_cap_oafty_tmp02 where tm = :x_tm) t
      on s.tm = t.tm and s.wk = t.wk and s.seq = t.seq
      when matched then update set b01 = t.tb, k01 = t.tk, u01 = t.tu, t01 = t.ttl,
        tb = coalesce(s.tb,0) + t.tb, tk = coalesce(s.tk,0) + t.tk, tu = coalesce(s.tu,0) + t.tu, ttl = coalesce(s.ttl,0) + t.ttl
      when not matched then insert (tm, yr, wk, seq, sdsc, vdes, xdes, b01, k01, u01, t01, tb, tk, tu, ttl)
        values (t.tm, t.yr, t.wk, t.seq, t.sdsc, t.vdes, t.xdes, t.tb, t.tk, t.tu, t.ttl, t.tb, t.tk, t.tu, t.ttl);
  execute procedure sp_cap_oafty_build(:x_tm, 'KB', :x_yr, :x_p1, :x_p2, :x_cmp, :x_month);
    merge into tbl_cap_oafty_tmp02_s s
      using (select tm, yr, wk, seq, sdsc, vdes, xdes, coalesce(tb,0) tb, coalesce(tk,0) tk, coalesce(tu,0) tu,
             coalesce(ttl,0) ttl from tbl_cap_oafty_tmp02 where tm = :x_tm) t
      on s.tm = t.tm and s.wk = t.wk and s.seq = t.seq
      when matched then update set b02 = t.tb, k02 = t.tk, u02 = t.tu, t02 = t.ttl,
        tb = coalesce(s.tb,0) + t.tb, tk = coalesce(s.tk,0) + t.tk, tu = coalesce(s.tu,0) + t.tu, ttl = coalesce(s.ttl,0) + t.ttl
      when not matched then insert (tm, yr, wk, seq, sdsc, vdes, xdes, b02, k02, u02, t02, tb, tk, tu, ttl)
        values (t.tm, t.yr, t.wk, t.seq, t.sdsc, t.vdes, t.xdes, t.tb, t.tk, t.tu, t.ttl, t.tb, t.tk, t.tu, t.ttl);
  delete from tbl_cap_oafty_tmp02 where tm = :x_tm;
  delete from tbl_cap_oa_tmp01 where tm = :x_tm;
  update tbl_cap_oafty_tmp02_s set b03 = 0, k03 = 0, u03 = 0, t03 = 0 where tm = :x_tm;
  update tbl_cap_oafty_tmp02_s set b01 = coalesce(b01,0), k01 = coalesce(k01,0), u01 = coalesce(u01,0), t01 = coalesce(t01,0),
    b02 = coalesce(b02,0), k02 = coalesce(k02,0), u02 = coalesce(u02,0), t02 = coalesce(t02,0) where tm = :x_tm;
  execute procedure sp_cap_oafty_s_finish(:x_tm);
end^

create or alter procedure sp_cap_oaftytmp_f (x1 timestamp, x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_fsum(:x1, :x3, :x4, :x5, 1, 0);
end^
create or alter procedure sp_cap_oaftytmp_f_m (x1 timestamp, x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_fsum(:x1, :x3, :x4, :x5, 1, 1);
end^
create or alter procedure sp_cap_oaftytmp_f_rwo_m (x1 timestamp, x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_cap_oafty_fsum(:x1, :x3, :x4, :x5, 2, 1);
end^

-- The rows the summary print frames in period x2 of run x1: capacity (2) and
-- projection (6) when the projection is above the capacity; else no row.
create or alter procedure sp_cap_oafty_sum01 (x1 timestamp, x2 integer)
returns (seq integer, seq1 integer)
as
begin
  if (exists (select 1 from tbl_cap_oafty_tmp02_s p join tbl_cap_oafty_tmp02_s c on c.tm = p.tm and c.wk = p.wk and c.seq = 2
              where p.tm = :x1 and p.wk = :x2 and p.seq = 6 and coalesce(p.ttl,0) > coalesce(c.ttl,0))) then
  begin
    seq = 2;
    seq1 = 6;
    suspend;
  end
end^

SET TERM ; ^
