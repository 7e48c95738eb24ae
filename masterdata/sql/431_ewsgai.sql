-- End-phase (915) workshops: the efficiency figures per factory and period,
-- and the work tables of one weekly GAI run (tm).

create table tbl_e915_eff (
  seq  integer not null,
  fty  varchar(10),
  eff  double precision,
  sdt  date,
  edt  date,
  constraint pk_tbl_e915_eff primary key (seq)
);

-- One row per run: the dates of the seven days and their default sections.
create table tbl_e915_prj1 (
  tm   timestamp not null,
  fty  varchar(10),
  ws   varchar(10),
  dt1 date,
  dt2 date,
  dt3 date,
  dt4 date,
  dt5 date,
  dt6 date,
  dt7 date,
  sect1 double precision,
  sect2 double precision,
  sect3 double precision,
  sect4 double precision,
  sect5 double precision,
  sect6 double precision,
  sect7 double precision,
  constraint pk_tbl_e915_prj1 primary key (tm)
);

-- The grid's rows: per workshop (prj_seq 1), source line (2) and source line
-- and customer (3).
create table tbl_e915_prj2 (
  tm       timestamp not null,
  fty      varchar(10),
  ws       varchar(10) not null,
  pline    varchar(10) not null,
  prj_seq  smallint not null,
  cust     varchar(10) not null,
  prj      integer,
  style    integer,
  lwo      integer,
  D1_ADJ double precision,
  D2_ADJ double precision,
  D3_ADJ double precision,
  D4_ADJ double precision,
  D5_ADJ double precision,
  D6_ADJ double precision,
  D7_ADJ double precision,
  D1_EQTY double precision,
  D2_EQTY double precision,
  D3_EQTY double precision,
  D4_EQTY double precision,
  D5_EQTY double precision,
  D6_EQTY double precision,
  D7_EQTY double precision,
  D1_EQTY1 double precision,
  D2_EQTY1 double precision,
  D3_EQTY1 double precision,
  D4_EQTY1 double precision,
  D5_EQTY1 double precision,
  D6_EQTY1 double precision,
  D7_EQTY1 double precision,
  D1_ACT double precision,
  D2_ACT double precision,
  D3_ACT double precision,
  D4_ACT double precision,
  D5_ACT double precision,
  D6_ACT double precision,
  D7_ACT double precision,
  D1_DP double precision,
  D2_DP double precision,
  D3_DP double precision,
  D4_DP double precision,
  D5_DP double precision,
  D6_DP double precision,
  D7_DP double precision,
  TTL_EQTY    double precision,
  SPSAH       double precision,
  TTL_ACT     double precision,
  ACT_QDIFF   double precision,
  ACT_SAH     double precision,
  ACT_SDIFF_P double precision,
  constraint pk_tbl_e915_prj2 primary key (tm, ws, prj_seq, pline, cust)
);

-- The detail rows: one per QN of the week.
create table tbl_e915_wkprj2 (
  tm          timestamp not null,
  ws          varchar(10) not null,
  pline       varchar(10) not null,
  seq         integer not null,
  fty         varchar(10),
  e915_seq    integer,
  ws1         varchar(10),
  j_no        varchar(22),
  cstyle      varchar(35),
  esah        double precision,
  cwono1      varchar(25),
  acol        varchar(4),
  scqty       double precision,
  spqty       integer,
  spsah       double precision,
  act_qty     double precision,
  act_qdiff   integer,
  act_sah     double precision,
  act_sdiff_p double precision,
  rk_f        varchar(1),
  sp_qdiff    double precision,
  t3dt        date,
  ex_dt       date,
  GAI         double precision,
  d1_def      integer,
  d1_adj integer,
  d2_adj integer,
  d3_adj integer,
  d4_adj integer,
  d5_adj integer,
  d6_adj integer,
  d7_adj integer,
  d1_act integer,
  d2_act integer,
  d3_act integer,
  d4_act integer,
  d5_act integer,
  d6_act integer,
  d7_act integer,
  d1_dt date,
  d2_dt date,
  d3_dt date,
  d4_dt date,
  d5_dt date,
  d6_dt date,
  d7_dt date,
  d1_ds       double precision,
  d1_as double precision,
  d2_as double precision,
  d3_as double precision,
  d4_as double precision,
  d5_as double precision,
  d6_as double precision,
  d7_as double precision,
  constraint pk_tbl_e915_wkprj2 primary key (tm, ws, pline, seq)
);

-- The ledger rows of one run, per QN and day (k 1..7); emptied at the end of the run.
create table tbl_e915_rows (
  tm     timestamp not null,
  fty    varchar(10),
  ws     varchar(10),
  pline  varchar(10),
  seq    integer,
  dseq   integer,
  cust   varchar(10),
  j_no   varchar(22),
  cstyle varchar(35),
  k      integer,
  eqty   double precision,
  eqty1  double precision,
  act    double precision,
  adj    double precision,
  sah    double precision
);
create index ix_tbl_e915_rows_tm on tbl_e915_rows (tm);

SET TERM ^ ;

-- The weekly GAI of the end-phase workshops of a factory (x1; "KBT" read as
-- "KB"), one workshop (x2) or all, for the seven days from x4, under the run
-- stamp x6. A QN belongs to the workshop of its end-phase line (ezb), else to
-- that of its own line. Per day: default quantity = the 915 goal (pqty) x the
-- factory's efficiency valid that day (tbl_e915_eff, latest start; 1 without
-- one), default or adjusted quantity = the adjusted goal (prj1, else pqty) as
-- it stands, actual = the output (diff) when at least 1, adjusted sections =
-- eot, deployment = the workshop day's dwf_p (100 without one). The week's
-- differences count the days up to yesterday. rk_f: '*' when the QN has a
-- ticked cause of the week x4 to x5.
create or alter procedure sp_merovan_915proj_fty_new (
  x1 varchar(10), x2 varchar(10), x3 varchar(10), x4 date, x5 date, x6 timestamp)
as
declare variable kp integer;
declare variable e1 double precision;
declare variable e2 double precision;
declare variable e3 double precision;
declare variable e4 double precision;
declare variable e5 double precision;
declare variable e6 double precision;
declare variable e7 double precision;
declare variable s1 double precision;
declare variable s2 double precision;
declare variable s3 double precision;
declare variable s4 double precision;
declare variable s5 double precision;
declare variable s6 double precision;
declare variable s7 double precision;
begin
  delete from tbl_e915_prj1 where tm = :x6 or tm < dateadd(-7 day to :x6);
  delete from tbl_e915_prj2 where tm = :x6 or tm < dateadd(-7 day to :x6);
  delete from tbl_e915_wkprj2 where tm = :x6 or tm < dateadd(-7 day to :x6);
  delete from tbl_e915_rows where tm = :x6 or tm < dateadd(-7 day to :x6);
  x1 = upper(trim(coalesce(x1, '')));
  x2 = upper(trim(coalesce(x2, '')));
  if (x1 = 'KBT') then x1 = 'KB';
  if (x4 is null or x6 is null) then exit;
  kp = datediff(day from x4 to current_date - 1) + 1;
  e1 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 0
    and (edt is null or edt >= :x4 + 0) order by sdt desc nulls last into :e1;
  e1 = coalesce(e1, 1);
  e2 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 1
    and (edt is null or edt >= :x4 + 1) order by sdt desc nulls last into :e2;
  e2 = coalesce(e2, 1);
  e3 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 2
    and (edt is null or edt >= :x4 + 2) order by sdt desc nulls last into :e3;
  e3 = coalesce(e3, 1);
  e4 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 3
    and (edt is null or edt >= :x4 + 3) order by sdt desc nulls last into :e4;
  e4 = coalesce(e4, 1);
  e5 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 4
    and (edt is null or edt >= :x4 + 4) order by sdt desc nulls last into :e5;
  e5 = coalesce(e5, 1);
  e6 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 5
    and (edt is null or edt >= :x4 + 5) order by sdt desc nulls last into :e6;
  e6 = coalesce(e6, 1);
  e7 = null;
  select first 1 eff from tbl_e915_eff where fty = :x1 and coalesce(sdt, date '1899-12-30') <= :x4 + 6
    and (edt is null or edt >= :x4 + 6) order by sdt desc nulls last into :e7;
  e7 = coalesce(e7, 1);
  insert into tbl_e915_rows (tm, fty, ws, pline, seq, dseq, cust, j_no, cstyle, k, eqty, eqty1, act, adj, sah)
    select :x6, q.qfty, q.qws, q.pline, q.seq, q.dseq, left(coalesce(q.j_no, ''), 4), q.j_no, q.cstyle,
           datediff(day from :x4 to q.dt1) + 1, coalesce(q.pqty, 0), coalesce(q.prj1, q.pqty, 0),
           iif(q.diff >= 1, q.diff, 0), coalesce(q.eot, 0), coalesce(q.tmu, 0)
    from (select l.pline, l.seq, l.dseq, l.dt1, l.pqty, l.prj1, l.diff, l.eot, l.tmu, l.flag, s.j_no, s.cstyle,
                 iif(coalesce(e.tshop, '') > '', e.tshop, o.tshop) as qws,
                 iif(coalesce(e.tshop, '') > '', e.tplant, o.tplant) as qfty
          from line_shjs l
          join tblshedule s on s.pline = l.pline and s.seq = l.seq
          left join tblline e on e.pline = s.ezb
          left join tblline o on o.pline = s.pline
          where l.dt1 >= :x4 and l.dt1 <= dateadd(6 day to :x4) and coalesce(l.flag, '0') = '0') q
    where q.qws > '' and (:x1 = '' or q.qfty = :x1) and (:x2 = '' or q.qws = :x2);
  update tbl_e915_rows set eqty = eqty * case k when 1 then :e1 when 2 then :e2 when 3 then :e3 when 4 then :e4 when 5 then :e5 when 6 then :e6 when 7 then :e7 else 1 end where tm = :x6;
  -- default sections of the days over the active lines of the run's workshops
  select sum(iif(date1 = :x4 + 0, coalesce(secto, 0), 0)), sum(iif(date1 = :x4 + 1, coalesce(secto, 0), 0)), sum(iif(date1 = :x4 + 2, coalesce(secto, 0), 0)), sum(iif(date1 = :x4 + 3, coalesce(secto, 0), 0)), sum(iif(date1 = :x4 + 4, coalesce(secto, 0), 0)), sum(iif(date1 = :x4 + 5, coalesce(secto, 0), 0)), sum(iif(date1 = :x4 + 6, coalesce(secto, 0), 0))
    from week52 where date1 >= :x4 and date1 <= dateadd(6 day to :x4) and lactive = 1 and (:x1 = '' or tplant = :x1)
      and ((:x2 > '' and tshop = :x2) or (:x2 = '' and tshop in (select distinct ws from tbl_e915_rows where tm = :x6)))
    into :s1, :s2, :s3, :s4, :s5, :s6, :s7;
  insert into tbl_e915_prj1 (tm, fty, ws, dt1, dt2, dt3, dt4, dt5, dt6, dt7, sect1, sect2, sect3, sect4, sect5, sect6, sect7)
    values (:x6, :x1, :x2, dateadd(1 - 1 day to :x4), dateadd(2 - 1 day to :x4), dateadd(3 - 1 day to :x4), dateadd(4 - 1 day to :x4), dateadd(5 - 1 day to :x4), dateadd(6 - 1 day to :x4), dateadd(7 - 1 day to :x4), coalesce(:s1, 0), coalesce(:s2, 0), coalesce(:s3, 0), coalesce(:s4, 0), coalesce(:s5, 0), coalesce(:s6, 0), coalesce(:s7, 0));
  -- one row per workshop (1), source line (2) and source line and customer (3)
  insert into tbl_e915_prj2 (tm, fty, ws, pline, prj_seq, cust, prj, style, lwo, D1_ADJ, D2_ADJ, D3_ADJ, D4_ADJ, D5_ADJ, D6_ADJ, D7_ADJ, D1_EQTY, D2_EQTY, D3_EQTY, D4_EQTY, D5_EQTY, D6_EQTY, D7_EQTY, D1_EQTY1, D2_EQTY1, D3_EQTY1, D4_EQTY1, D5_EQTY1, D6_EQTY1, D7_EQTY1, D1_ACT, D2_ACT, D3_ACT, D4_ACT, D5_ACT, D6_ACT, D7_ACT,
      TTL_EQTY, SPSAH, TTL_ACT, ACT_QDIFF, ACT_SAH, ACT_SDIFF_P)
    select :x6, :x1, r.ws, iif(v.lvl = 1, r.ws, r.pline), v.lvl, iif(v.lvl = 3, r.cust, ''),
      count(distinct r.j_no), count(distinct r.cstyle), count(distinct r.pline || '/' || r.seq),
      sum(iif(k = 1, adj, 0)), sum(iif(k = 2, adj, 0)), sum(iif(k = 3, adj, 0)), sum(iif(k = 4, adj, 0)), sum(iif(k = 5, adj, 0)), sum(iif(k = 6, adj, 0)), sum(iif(k = 7, adj, 0)),
      sum(iif(k = 1, eqty, 0)), sum(iif(k = 2, eqty, 0)), sum(iif(k = 3, eqty, 0)), sum(iif(k = 4, eqty, 0)), sum(iif(k = 5, eqty, 0)), sum(iif(k = 6, eqty, 0)), sum(iif(k = 7, eqty, 0)),
      sum(iif(k = 1, eqty1, 0)), sum(iif(k = 2, eqty1, 0)), sum(iif(k = 3, eqty1, 0)), sum(iif(k = 4, eqty1, 0)), sum(iif(k = 5, eqty1, 0)), sum(iif(k = 6, eqty1, 0)), sum(iif(k = 7, eqty1, 0)),
      sum(iif(k = 1, act, 0)), sum(iif(k = 2, act, 0)), sum(iif(k = 3, act, 0)), sum(iif(k = 4, act, 0)), sum(iif(k = 5, act, 0)), sum(iif(k = 6, act, 0)), sum(iif(k = 7, act, 0)),
      sum(eqty1), sum(eqty1 * sah), sum(act), sum(act) - sum(iif(k <= :kp, eqty1, 0)), sum(act * sah),
      iif(sum(iif(k <= :kp, eqty1 * sah, 0)) > 0,
          (sum(act * sah) - sum(iif(k <= :kp, eqty1 * sah, 0))) * 100 / sum(iif(k <= :kp, eqty1 * sah, 0)), 0)
    from tbl_e915_rows r
    cross join (select 1 as lvl from rdb$database union all select 2 from rdb$database
                union all select 3 from rdb$database) v
    where r.tm = :x6 group by 3, 4, 5, 6;
  update tbl_e915_prj2 set
      D1_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 0), 100),
      D2_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 1), 100),
      D3_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 2), 100),
      D4_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 3), 100),
      D5_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 4), 100),
      D6_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 5), 100),
      D7_DP = coalesce((select first 1 dwf_p from wk52_ws w where w.ws = tbl_e915_prj2.ws and w.date1 = :x4 + 6), 100)
    where tm = :x6;
  insert into tbl_e915_wkprj2 (tm, ws, pline, seq, fty, e915_seq, ws1, j_no, cstyle, spqty, spsah, act_qty, act_qdiff,
      act_sah, act_sdiff_p, rk_f, sp_qdiff, GAI, d1_def, d1_adj, d2_adj, d3_adj, d4_adj, d5_adj, d6_adj, d7_adj, d1_act, d2_act, d3_act, d4_act, d5_act, d6_act, d7_act, d1_dt, d2_dt, d3_dt, d4_dt, d5_dt, d6_dt, d7_dt)
    select :x6, ws, pline, seq, max(fty),
      iif(sum(act) < sum(iif(k <= :kp, eqty1, 0)), 1, 2), ws, max(j_no), max(cstyle), round(sum(eqty1)), sum(eqty1 * sah), sum(act),
      round(sum(act) - sum(iif(k <= :kp, eqty1, 0))), sum(act * sah),
      iif(sum(iif(k <= :kp, eqty1 * sah, 0)) > 0,
          (sum(act * sah) - sum(iif(k <= :kp, eqty1 * sah, 0))) * 100 / sum(iif(k <= :kp, eqty1 * sah, 0)), 0),
      '', sum(eqty - eqty1), sum(adj),
      round(sum(iif(k = 1, eqty, 0))), round(sum(iif(k = 1, eqty1, 0))), round(sum(iif(k = 2, eqty1, 0))), round(sum(iif(k = 3, eqty1, 0))), round(sum(iif(k = 4, eqty1, 0))), round(sum(iif(k = 5, eqty1, 0))), round(sum(iif(k = 6, eqty1, 0))), round(sum(iif(k = 7, eqty1, 0))),
      round(sum(iif(k = 1, act, 0))), round(sum(iif(k = 2, act, 0))), round(sum(iif(k = 3, act, 0))), round(sum(iif(k = 4, act, 0))), round(sum(iif(k = 5, act, 0))), round(sum(iif(k = 6, act, 0))), round(sum(iif(k = 7, act, 0))),
      dateadd(1 - 1 day to :x4), dateadd(2 - 1 day to :x4), dateadd(3 - 1 day to :x4), dateadd(4 - 1 day to :x4), dateadd(5 - 1 day to :x4), dateadd(6 - 1 day to :x4), dateadd(7 - 1 day to :x4)
    from tbl_e915_rows r where r.tm = :x6 group by r.ws, r.pline, r.seq;
  update tbl_e915_wkprj2 w set
      esah = (select s.esah from tblshedule s where s.pline = w.pline and s.seq = w.seq),
      cwono1 = (select s.cwono1 from tblshedule s where s.pline = w.pline and s.seq = w.seq),
      acol = (select s.acol from tblshedule s where s.pline = w.pline and s.seq = w.seq),
      scqty = (select s.scqty from tblshedule s where s.pline = w.pline and s.seq = w.seq),
      t3dt = (select coalesce(s.at3, s.dt3) from tblshedule s where s.pline = w.pline and s.seq = w.seq),
      ex_dt = (select coalesce(s.yqlcrq1, cast(s.yqlcrq as date)) from tblshedule s where s.pline = w.pline and s.seq = w.seq),
      d1_ds = (select sum(coalesce(k.secto, 0)) from week52 k where k.tshop = w.ws and k.lactive = 1 and k.date1 = :x4 and (:x1 = '' or k.tplant = :x1)),
      rk_f = iif(exists (select 1 from tbl_e915_remarks1 r where r.pline = w.pline and r.seq = w.seq and r.sdt1 = :x4
                                                         and r.sdt2 = :x5 and r.chk = 1),
                 cast('*' as varchar(1)), cast('' as varchar(1)))
    where tm = :x6;
  update tbl_e915_wkprj2 set
      d1_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 0 and (:x1 = '' or k.tplant = :x1)),
      d2_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 1 and (:x1 = '' or k.tplant = :x1)),
      d3_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 2 and (:x1 = '' or k.tplant = :x1)),
      d4_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 3 and (:x1 = '' or k.tplant = :x1)),
      d5_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 4 and (:x1 = '' or k.tplant = :x1)),
      d6_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 5 and (:x1 = '' or k.tplant = :x1)),
      d7_as = (select sum(coalesce(k.arr_ky, coalesce(k.sectt, 0) + coalesce(k.sectt1, 0) + coalesce(k.sectc, 0))) from week52 k where k.tshop = tbl_e915_wkprj2.ws and k.lactive = 1 and k.date1 = :x4 + 6 and (:x1 = '' or k.tplant = :x1))
    where tm = :x6;
  delete from tbl_e915_rows where tm = :x6;
end^

SET TERM ; ^
