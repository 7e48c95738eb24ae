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

-- Work rows of one rebuild (kind = the row's SEQ1; 11 the aT3 moves into a month).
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
  e101q    double precision
) on commit delete rows;
create index ix_tbl_cap_style_tmp on tbl_cap_style_tmp (cust, flag6, kind);
-- The CWO lines of one rebuild, summed by style, dates and month buckets (sdt:
-- the stock-in date; dm/am/bm the month of the delivery, aT3 and standard-ahead
-- date in the year, else 0; sm the stock-in month; dslot/sslot the week
-- position of ddt/sdt in its month).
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
  sahq   double precision
) on commit delete rows;
-- Days of the year with their week position in the month (1 = the first capacity week).
create global temporary table tbl_cap_style_days (
  dt   date not null,
  slot smallint,
  constraint pk_tbl_cap_style_days primary key (dt)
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
  -- no month flag; the summary's rows are the style table's labelled rows).
  pass = fty || '|' || x2 || '|' || current_timestamp;
  if (x3 = 1 and rdb$get_context('USER_TRANSACTION', 'CAP_STYLE_FILL') = pass) then reuse = 1;
  rdb$set_context('USER_TRANSACTION', 'CAP_STYLE_FILL', null);

  if (x3 = 0) then
  begin
    delete from tbl_cap_oa_style_new1 where seq in (select seq from tbl_cap_oa_style_new where tplant = :fty and yr = :x2);
    delete from tbl_cap_oa_style_new2 where seq in (select seq from tbl_cap_oa_style_new where tplant = :fty and yr = :x2);
    -- The weekly rows carry their style row's plant and year.
    delete from tbl_cap_oa_style_new_wk1 where tplant = :fty and yr = :x2;
    delete from tbl_cap_oa_style_new where tplant = :fty and yr = :x2;
  end
  else
  begin
    delete from tbl_cap_oa_style_new_sum where tplant = :fty and yr = :x2;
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

    -- Week position of every day of the year in its month (the style table's weekly rows).
    delete from tbl_cap_style_days;
    if (x3 = 0) then
      for select m1, dt1, dt2 from tbl_cap_wkno_new where yr = :x2 and wkno > 0 order by m1, wkno
          into :m, :w0, :w1 do
      begin
        if (m is distinct from lastm) then slot = 0;
        lastm = m;
        slot = slot + 1;
        while (w0 <= w1) do
        begin
          update or insert into tbl_cap_style_days (dt, slot) values (:w0, :slot) matching (dt);
          w0 = w0 + 1;
        end
      end

    -- One grouped pass over the plant's CWO lines that touch the year: by style
    -- and dates for the style table (grouped on the stored values, the dates
    -- first as they part the lines soonest; the buckets computed per group), by
    -- month buckets alone for the summary (lines without a style on the
    -- placeholder).
    delete from tbl_cap_style_lines;
    if (x3 = 0) then
    insert into tbl_cap_style_lines (cust, flag6, cstyle, ddt, sdt, same, dm, am, bm, sm, dslot, sslot, qty, sahq)
      select left(j_no, 4), upper(left(flag6, 1)), coalesce(nullif(trim(cstyle), ''), 'Haven"t Style #'),
             ddt, sdt, same, dm, am, bm, iif(same = 1, bm, am),
             (select w.slot from tbl_cap_style_days w where w.dt = r.ddt),
             (select w.slot from tbl_cap_style_days w where w.dt = r.sdt), qty, sahq
      from (select j_no, flag6, cstyle, ddt,
                   iif(t3dt is not distinct from at3dt, bt3dt, at3dt) as sdt,
                   iif(t3dt is not distinct from at3dt, 1, 0) as same,
                   iif(ddt between :d0 and :d1, extract(month from ddt), 0) as dm,
                   iif(at3dt between :d0 and :d1, extract(month from at3dt), 0) as am,
                   iif(bt3dt between :d0 and :d1, extract(month from bt3dt), 0) as bm, qty, sahq
            from (select ddt, t3dt, at3dt, bt3dt, cstyle, j_no, flag6,
                         sum(coalesce(qty, 0)) as qty, sum(coalesce(qty, 0) * coalesce(sah, 0)) as sahq
                  from tbl_cap_erprwo
                  where tplant = :fty and (ddt between :d0 and :d1 or at3dt between :d0 and :d1 or bt3dt between :d0 and :d1)
                  group by 1, 2, 3, 4, 5, 6, 7) g) r;
    else
    insert into tbl_cap_style_lines (cust, flag6, cstyle, ddt, sdt, same, dm, am, bm, sm, dslot, sslot, qty, sahq)
      select left(j_no, 4), upper(left(flag6, 1)), iif(:x3 = 0, coalesce(nullif(trim(cstyle), ''), 'Haven"t Style #'), null),
             ddt, sdt, same, dm, am, bm, iif(same = 1, bm, am),
             (select w.slot from tbl_cap_style_days w where w.dt = r.ddt),
             (select w.slot from tbl_cap_style_days w where w.dt = r.sdt), qty, sahq
      from (select j_no, flag6, iif(:x3 = 0, cstyle, null) as cstyle,
                   iif(:x3 = 0, ddt, null) as ddt,
                   iif(:x3 = 0, iif(t3dt is not distinct from at3dt, bt3dt, at3dt), null) as sdt,
                   iif(t3dt is not distinct from at3dt, 1, 0) as same,
                   iif(ddt between :d0 and :d1, extract(month from ddt), 0) as dm,
                   iif(at3dt between :d0 and :d1, extract(month from at3dt), 0) as am,
                   iif(bt3dt between :d0 and :d1, extract(month from bt3dt), 0) as bm,
                   sum(coalesce(qty, 0)) as qty, sum(coalesce(qty, 0) * coalesce(sah, 0)) as sahq
            from tbl_cap_erprwo
            where tplant = :fty and (ddt between :d0 and :d1 or at3dt between :d0 and :d1 or bt3dt between :d0 and :d1)
            group by 1, 2, 3, 4, 5, 6, 7, 8, 9) r;

    -- CWO buckets per customer style (kind 4), or per customer and product
    -- (kind 2) for the summary.
    insert into tbl_cap_style_tmp (kind, cust, flag6, cstyle, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07,
        tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09,
        tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501,
        ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002,
        ref1101, ref1102, ref1201, ref1202, qty, sahq)
      select iif(:x3 = 0, 4, 2), cust, flag6, cstyle,
             sum(iif(dm = 1, qty, 0)), sum(iif(dm = 2, qty, 0)), sum(iif(dm = 3, qty, 0)),
             sum(iif(dm = 4, qty, 0)), sum(iif(dm = 5, qty, 0)), sum(iif(dm = 6, qty, 0)),
             sum(iif(dm = 7, qty, 0)), sum(iif(dm = 8, qty, 0)), sum(iif(dm = 9, qty, 0)),
             sum(iif(dm = 10, qty, 0)), sum(iif(dm = 11, qty, 0)), sum(iif(dm = 12, qty, 0)),
             sum(iif(same = 1 and bm = 1, qty, 0)), sum(iif(same = 1 and bm = 2, qty, 0)),
             sum(iif(same = 1 and bm = 3, qty, 0)), sum(iif(same = 1 and bm = 4, qty, 0)),
             sum(iif(same = 1 and bm = 5, qty, 0)), sum(iif(same = 1 and bm = 6, qty, 0)),
             sum(iif(same = 1 and bm = 7, qty, 0)), sum(iif(same = 1 and bm = 8, qty, 0)),
             sum(iif(same = 1 and bm = 9, qty, 0)), sum(iif(same = 1 and bm = 10, qty, 0)),
             sum(iif(same = 1 and bm = 11, qty, 0)), sum(iif(same = 1 and bm = 12, qty, 0)),
             sum(iif(same = 0 and am = 1, qty, 0)), sum(iif(same = 0 and am = 2, qty, 0)),
             sum(iif(same = 0 and am = 3, qty, 0)), sum(iif(same = 0 and am = 4, qty, 0)),
             sum(iif(same = 0 and am = 5, qty, 0)), sum(iif(same = 0 and am = 6, qty, 0)),
             sum(iif(same = 0 and am = 7, qty, 0)), sum(iif(same = 0 and am = 8, qty, 0)),
             sum(iif(same = 0 and am = 9, qty, 0)), sum(iif(same = 0 and am = 10, qty, 0)),
             sum(iif(same = 0 and am = 11, qty, 0)), sum(iif(same = 0 and am = 12, qty, 0)),
             sum(iif(dm = 1 and am <> 1, qty, 0)), sum(iif(am = 1 and dm <> 1, qty, 0)),
             sum(iif(dm = 2 and am <> 2, qty, 0)), sum(iif(am = 2 and dm <> 2, qty, 0)),
             sum(iif(dm = 3 and am <> 3, qty, 0)), sum(iif(am = 3 and dm <> 3, qty, 0)),
             sum(iif(dm = 4 and am <> 4, qty, 0)), sum(iif(am = 4 and dm <> 4, qty, 0)),
             sum(iif(dm = 5 and am <> 5, qty, 0)), sum(iif(am = 5 and dm <> 5, qty, 0)),
             sum(iif(dm = 6 and am <> 6, qty, 0)), sum(iif(am = 6 and dm <> 6, qty, 0)),
             sum(iif(dm = 7 and am <> 7, qty, 0)), sum(iif(am = 7 and dm <> 7, qty, 0)),
             sum(iif(dm = 8 and am <> 8, qty, 0)), sum(iif(am = 8 and dm <> 8, qty, 0)),
             sum(iif(dm = 9 and am <> 9, qty, 0)), sum(iif(am = 9 and dm <> 9, qty, 0)),
             sum(iif(dm = 10 and am <> 10, qty, 0)), sum(iif(am = 10 and dm <> 10, qty, 0)),
             sum(iif(dm = 11 and am <> 11, qty, 0)), sum(iif(am = 11 and dm <> 11, qty, 0)),
             sum(iif(dm = 12 and am <> 12, qty, 0)), sum(iif(am = 12 and dm <> 12, qty, 0)),
             sum(qty), sum(sahq)
      from tbl_cap_style_lines
      group by cust, flag6, cstyle;

    -- Projection: delivery, on time (less the aT3 moved out) and moved to earlier months.
    insert into tbl_cap_style_tmp (kind, cust, flag6, grp, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07,
        tw08, tw09, tw10, tw11, tw12, ref0101, ref0201, ref0301, ref0401, ref0501, ref0601, ref0701, ref0801,
        ref0901, ref1001, ref1101, ref1201, qty, sahq, e01q, e101q)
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
             sum(wq), sum(wq * s), sum(wq * e0), sum(wq * e1)
      from (select cust, upper(flag6) as flag6, grp, m1,
                   coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0) as wq,
                   iif(ay01 * 12 + am01 <> yr * 12 + m1, coalesce(a01, 0), 0) + iif(ay02 * 12 + am02 <> yr * 12 + m1, coalesce(a02, 0), 0) + iif(ay03 * 12 + am03 <> yr * 12 + m1, coalesce(a03, 0), 0) + iif(ay04 * 12 + am04 <> yr * 12 + m1, coalesce(a04, 0), 0) + iif(ay05 * 12 + am05 <> yr * 12 + m1, coalesce(a05, 0), 0) + iif(ay06 * 12 + am06 <> yr * 12 + m1, coalesce(a06, 0), 0) as mout,
                   iif(ay01 * 12 + am01 < yr * 12 + m1, coalesce(a01, 0), 0) + iif(ay02 * 12 + am02 < yr * 12 + m1, coalesce(a02, 0), 0) + iif(ay03 * 12 + am03 < yr * 12 + m1, coalesce(a03, 0), 0) + iif(ay04 * 12 + am04 < yr * 12 + m1, coalesce(a04, 0), 0) + iif(ay05 * 12 + am05 < yr * 12 + m1, coalesce(a05, 0), 0) + iif(ay06 * 12 + am06 < yr * 12 + m1, coalesce(a06, 0), 0) as mback,
                   coalesce(sah0, 0) * (100 + coalesce(sahp, 0)) / 100 as s,
                   coalesce(eff0, 0) as e0, coalesce(eff0, 0) + coalesce(effp, 0) as e1
            from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and sel = 1) p
      group by cust, flag6;
    -- aT3 moved into a month of the year, and what of it comes from later months.
    insert into tbl_cap_style_tmp (kind, cust, flag6, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0102,
        ref0202, ref0302, ref0402, ref0502, ref0602, ref0702, ref0802, ref0902, ref1002, ref1102, ref1202)
      select 11, cust, flag6,
             sum(iif(tm = 1, a, 0)), sum(iif(tm = 2, a, 0)), sum(iif(tm = 3, a, 0)), sum(iif(tm = 4, a, 0)),
             sum(iif(tm = 5, a, 0)), sum(iif(tm = 6, a, 0)), sum(iif(tm = 7, a, 0)), sum(iif(tm = 8, a, 0)),
             sum(iif(tm = 9, a, 0)), sum(iif(tm = 10, a, 0)), sum(iif(tm = 11, a, 0)), sum(iif(tm = 12, a, 0)),
             sum(iif(tm = 1 and src > tgt, a, 0)), sum(iif(tm = 2 and src > tgt, a, 0)),
             sum(iif(tm = 3 and src > tgt, a, 0)), sum(iif(tm = 4 and src > tgt, a, 0)),
             sum(iif(tm = 5 and src > tgt, a, 0)), sum(iif(tm = 6 and src > tgt, a, 0)),
             sum(iif(tm = 7 and src > tgt, a, 0)), sum(iif(tm = 8 and src > tgt, a, 0)),
             sum(iif(tm = 9 and src > tgt, a, 0)), sum(iif(tm = 10 and src > tgt, a, 0)),
             sum(iif(tm = 11 and src > tgt, a, 0)), sum(iif(tm = 12 and src > tgt, a, 0))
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
      group by cust, flag6;
    -- Level-off: the month's level-off quantity and its weeks.
    insert into tbl_cap_style_tmp (kind, cust, flag6, grp, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12)
      select 5, cust, upper(flag6), max(grp), sum(iif(m1 = 1, coalesce(woff, 0), 0)), sum(iif(m1 = 2, coalesce(woff, 0), 0)),
             sum(iif(m1 = 3, coalesce(woff, 0), 0)), sum(iif(m1 = 4, coalesce(woff, 0), 0)),
             sum(iif(m1 = 5, coalesce(woff, 0), 0)), sum(iif(m1 = 6, coalesce(woff, 0), 0)),
             sum(iif(m1 = 7, coalesce(woff, 0), 0)), sum(iif(m1 = 8, coalesce(woff, 0), 0)),
             sum(iif(m1 = 9, coalesce(woff, 0), 0)), sum(iif(m1 = 10, coalesce(woff, 0), 0)),
             sum(iif(m1 = 11, coalesce(woff, 0), 0)), sum(iif(m1 = 12, coalesce(woff, 0), 0))
      from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and sel = 1 group by cust, upper(flag6);
    insert into tbl_cap_style_tmp (kind, cust, flag6, grp, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12)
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
             sum(iif(m1 = 12, coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0), 0))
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
    insert into tbl_cap_style_tmp (kind, cust, flag6, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12)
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
             maxvalue(0, sum(iif(kind = 1, coalesce(q12, 0), 0)) - sum(iif(kind = 2, coalesce(q12, 0), 0)))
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
    if (x3 = 0) then
      insert into tbl_cap_style_assoc (cstyle)
        select distinct r.cstyle from tbl_cap_erprwo r
        where r.tplant = :fty and r.cstyle is not null and r.artno is not null
          and exists (select 1 from tbl_cap_style_keys y where y.skey = iif(position('-' in r.artno) > 0, substring(r.artno from 1 for 5) || substring(r.artno from 7 for 1) || substring(r.artno from 11 for 1) || substring(r.artno from 17 for 2), r.artno));
    -- Every customer and product has all five labelled rows.
    insert into tbl_cap_style_tmp (kind, cust, flag6)
      select k.kind, x.cust, x.flag6
      from (select distinct cust, flag6 from tbl_cap_style_tmp) x
      cross join (select 1 as kind from rdb$database union all select 2 from rdb$database union all
                  select 3 from rdb$database union all select 5 from rdb$database union all
                  select 6 from rdb$database) k;
    -- The division of a customer (kind 0): its profile's, else that of its projection rows.
    insert into tbl_cap_style_tmp (kind, cust, grp)
      select 0, t.cust, coalesce((select max(c.grp) from cust_exfty c where c.tplant = :fty and c.pgrp = t.cust), max(t.grp))
      from tbl_cap_style_tmp t group by t.cust;
  end

  if (x3 = 0) then
    insert into tbl_cap_oa_style_new (seq, tplant, cust, yr, cstyle, flag6, oldnew, sah, e01, e101, e102, tostyle, grp, seq1, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, t301, t302, t303, t304, t305, t306, t307, t308, t309, t310, t311, t312, sah01, sah02, sah03, sah04, sah05, sah06, sah07, sah08, sah09, sah10, sah11, sah12, tq, tw, tsah, t3ttl, ttl01, ttl02, cu1, cu2) select gen_id(gen_cap_oa_style_new, 1), cast(:fty as varchar(10)), cust, cast(:x2 as integer), decode(k, 1, '1) Sales Proj', 2, '2) CWO Ttl', 3, '3) Outstanding SP', 5, '4) Level off Sale Proj', 6, '5) Level off SP', cstyle), flag6, iif(k = 4, trim(iif(exists (select 1 from tblshedule s where s.tplant = :fty and s.cstyle = g.cstyle and s.cfksrq between :p0 and :p1), 'Flow', iif(exists (select 1 from tbl_cap_style_assoc a where a.cstyle = g.cstyle), 'Associate', 'New'))), null), iif(k in (3, 5, 6), 0, iif(qty > 0, sahq / qty, 0)), iif(k = 1, iif(qty > 0, e01q / qty, 0), iif(k = 4, (select iif(sum(x.qty) > 0, sum(x.e01q) / sum(x.qty), 0) from tbl_cap_style_tmp x where x.cust = g.cust and x.flag6 = g.flag6 and x.kind = 1), 0)), iif(k = 1, iif(qty > 0, e101q / qty, 0), iif(k = 4, (select iif(sum(x.qty) > 0, sum(x.e01q) / sum(x.qty), 0) from tbl_cap_style_tmp x where x.cust = g.cust and x.flag6 = g.flag6 and x.kind = 1), 0)), 0, iif(k = 4, '', null), (select first 1 d.grp from tbl_cap_style_tmp d where d.cust = g.cust and d.flag6 is null and d.kind = 0), k, round(q01), round(q02), round(q03), round(q04), round(q05), round(q06), round(q07), round(q08), round(q09), round(q10), round(q11), round(q12), tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, round(tw01 + tsah01), round(tw02 + tsah02), round(tw03 + tsah03), round(tw04 + tsah04), round(tw05 + tsah05), round(tw06 + tsah06), round(tw07 + tsah07), round(tw08 + tsah08), round(tw09 + tsah09), round(tw10 + tsah10), round(tw11 + tsah11), round(tw12 + tsah12), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, round(q01 * cast(:f1 as smallint) + q02 * cast(:f2 as smallint) + q03 * cast(:f3 as smallint) + q04 * cast(:f4 as smallint) + q05 * cast(:f5 as smallint) + q06 * cast(:f6 as smallint) + q07 * cast(:f7 as smallint) + q08 * cast(:f8 as smallint) + q09 * cast(:f9 as smallint) + q10 * cast(:f10 as smallint) + q11 * cast(:f11 as smallint) + q12 * cast(:f12 as smallint)), tw01 * cast(:f1 as smallint) + tw02 * cast(:f2 as smallint) + tw03 * cast(:f3 as smallint) + tw04 * cast(:f4 as smallint) + tw05 * cast(:f5 as smallint) + tw06 * cast(:f6 as smallint) + tw07 * cast(:f7 as smallint) + tw08 * cast(:f8 as smallint) + tw09 * cast(:f9 as smallint) + tw10 * cast(:f10 as smallint) + tw11 * cast(:f11 as smallint) + tw12 * cast(:f12 as smallint), tsah01 * cast(:f1 as smallint) + tsah02 * cast(:f2 as smallint) + tsah03 * cast(:f3 as smallint) + tsah04 * cast(:f4 as smallint) + tsah05 * cast(:f5 as smallint) + tsah06 * cast(:f6 as smallint) + tsah07 * cast(:f7 as smallint) + tsah08 * cast(:f8 as smallint) + tsah09 * cast(:f9 as smallint) + tsah10 * cast(:f10 as smallint) + tsah11 * cast(:f11 as smallint) + tsah12 * cast(:f12 as smallint), round((tw01 + tsah01) * cast(:f1 as smallint) + (tw02 + tsah02) * cast(:f2 as smallint) + (tw03 + tsah03) * cast(:f3 as smallint) + (tw04 + tsah04) * cast(:f4 as smallint) + (tw05 + tsah05) * cast(:f5 as smallint) + (tw06 + tsah06) * cast(:f6 as smallint) + (tw07 + tsah07) * cast(:f7 as smallint) + (tw08 + tsah08) * cast(:f8 as smallint) + (tw09 + tsah09) * cast(:f9 as smallint) + (tw10 + tsah10) * cast(:f10 as smallint) + (tw11 + tsah11) * cast(:f11 as smallint) + (tw12 + tsah12) * cast(:f12 as smallint)), ref0101 * cast(:f1 as smallint) + ref0201 * cast(:f2 as smallint) + ref0301 * cast(:f3 as smallint) + ref0401 * cast(:f4 as smallint) + ref0501 * cast(:f5 as smallint) + ref0601 * cast(:f6 as smallint) + ref0701 * cast(:f7 as smallint) + ref0801 * cast(:f8 as smallint) + ref0901 * cast(:f9 as smallint) + ref1001 * cast(:f10 as smallint) + ref1101 * cast(:f11 as smallint) + ref1201 * cast(:f12 as smallint), ref0102 * cast(:f1 as smallint) + ref0202 * cast(:f2 as smallint) + ref0302 * cast(:f3 as smallint) + ref0402 * cast(:f4 as smallint) + ref0502 * cast(:f5 as smallint) + ref0602 * cast(:f6 as smallint) + ref0702 * cast(:f7 as smallint) + ref0802 * cast(:f8 as smallint) + ref0902 * cast(:f9 as smallint) + ref1002 * cast(:f10 as smallint) + ref1102 * cast(:f11 as smallint) + ref1202 * cast(:f12 as smallint), iif(k = 1, cast(:cu as double precision), 0), 0 from (select iif(kind = 11, 1, kind) as k, cust, flag6, cstyle, coalesce(sum(q01), 0) as q01, coalesce(sum(q02), 0) as q02, coalesce(sum(q03), 0) as q03, coalesce(sum(q04), 0) as q04, coalesce(sum(q05), 0) as q05, coalesce(sum(q06), 0) as q06, coalesce(sum(q07), 0) as q07, coalesce(sum(q08), 0) as q08, coalesce(sum(q09), 0) as q09, coalesce(sum(q10), 0) as q10, coalesce(sum(q11), 0) as q11, coalesce(sum(q12), 0) as q12, coalesce(sum(tw01), 0) as tw01, coalesce(sum(tw02), 0) as tw02, coalesce(sum(tw03), 0) as tw03, coalesce(sum(tw04), 0) as tw04, coalesce(sum(tw05), 0) as tw05, coalesce(sum(tw06), 0) as tw06, coalesce(sum(tw07), 0) as tw07, coalesce(sum(tw08), 0) as tw08, coalesce(sum(tw09), 0) as tw09, coalesce(sum(tw10), 0) as tw10, coalesce(sum(tw11), 0) as tw11, coalesce(sum(tw12), 0) as tw12, coalesce(sum(tsah01), 0) as tsah01, coalesce(sum(tsah02), 0) as tsah02, coalesce(sum(tsah03), 0) as tsah03, coalesce(sum(tsah04), 0) as tsah04, coalesce(sum(tsah05), 0) as tsah05, coalesce(sum(tsah06), 0) as tsah06, coalesce(sum(tsah07), 0) as tsah07, coalesce(sum(tsah08), 0) as tsah08, coalesce(sum(tsah09), 0) as tsah09, coalesce(sum(tsah10), 0) as tsah10, coalesce(sum(tsah11), 0) as tsah11, coalesce(sum(tsah12), 0) as tsah12, coalesce(sum(ref0101), 0) as ref0101, coalesce(sum(ref0102), 0) as ref0102, coalesce(sum(ref0201), 0) as ref0201, coalesce(sum(ref0202), 0) as ref0202, coalesce(sum(ref0301), 0) as ref0301, coalesce(sum(ref0302), 0) as ref0302, coalesce(sum(ref0401), 0) as ref0401, coalesce(sum(ref0402), 0) as ref0402, coalesce(sum(ref0501), 0) as ref0501, coalesce(sum(ref0502), 0) as ref0502, coalesce(sum(ref0601), 0) as ref0601, coalesce(sum(ref0602), 0) as ref0602, coalesce(sum(ref0701), 0) as ref0701, coalesce(sum(ref0702), 0) as ref0702, coalesce(sum(ref0801), 0) as ref0801, coalesce(sum(ref0802), 0) as ref0802, coalesce(sum(ref0901), 0) as ref0901, coalesce(sum(ref0902), 0) as ref0902, coalesce(sum(ref1001), 0) as ref1001, coalesce(sum(ref1002), 0) as ref1002, coalesce(sum(ref1101), 0) as ref1101, coalesce(sum(ref1102), 0) as ref1102, coalesce(sum(ref1201), 0) as ref1201, coalesce(sum(ref1202), 0) as ref1202, coalesce(sum(qty), 0) as qty, coalesce(sum(sahq), 0) as sahq, coalesce(sum(e01q), 0) as e01q, coalesce(sum(e101q), 0) as e101q from tbl_cap_style_tmp t where kind > 0 group by cust, flag6, 1, cstyle) g;
  else
    insert into tbl_cap_oa_style_new_sum (seq, tplant, cust, yr, cstyle, flag6, oldnew, sah, e01, e101, e102, tostyle, grp, seq1, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, t301, t302, t303, t304, t305, t306, t307, t308, t309, t310, t311, t312, sah01, sah02, sah03, sah04, sah05, sah06, sah07, sah08, sah09, sah10, sah11, sah12, tq, tw, tsah, t3ttl, ttl01, ttl02, cu1, cu2) select gen_id(gen_cap_oa_style_new, 1), cast(:fty as varchar(10)), cust, cast(:x2 as integer), decode(k, 1, '1) Sales Proj', 2, '2) CWO Ttl', 3, '3) Outstanding SP', 5, '4) Level off Sale Proj', 6, '5) Level off SP', cstyle), flag6, iif(k = 4, trim(iif(exists (select 1 from tblshedule s where s.tplant = :fty and s.cstyle = g.cstyle and s.cfksrq between :p0 and :p1), 'Flow', iif(exists (select 1 from tbl_cap_style_assoc a where a.cstyle = g.cstyle), 'Associate', 'New'))), null), iif(k in (3, 5, 6), 0, iif(qty > 0, sahq / qty, 0)), iif(k = 1, iif(qty > 0, e01q / qty, 0), iif(k = 4, (select iif(sum(x.qty) > 0, sum(x.e01q) / sum(x.qty), 0) from tbl_cap_style_tmp x where x.cust = g.cust and x.flag6 = g.flag6 and x.kind = 1), 0)), iif(k = 1, iif(qty > 0, e101q / qty, 0), iif(k = 4, (select iif(sum(x.qty) > 0, sum(x.e01q) / sum(x.qty), 0) from tbl_cap_style_tmp x where x.cust = g.cust and x.flag6 = g.flag6 and x.kind = 1), 0)), 0, iif(k = 4, '', null), (select first 1 d.grp from tbl_cap_style_tmp d where d.cust = g.cust and d.flag6 is null and d.kind = 0), k, round(q01), round(q02), round(q03), round(q04), round(q05), round(q06), round(q07), round(q08), round(q09), round(q10), round(q11), round(q12), tw01, tw02, tw03, tw04, tw05, tw06, tw07, tw08, tw09, tw10, tw11, tw12, tsah01, tsah02, tsah03, tsah04, tsah05, tsah06, tsah07, tsah08, tsah09, tsah10, tsah11, tsah12, ref0101, ref0102, ref0201, ref0202, ref0301, ref0302, ref0401, ref0402, ref0501, ref0502, ref0601, ref0602, ref0701, ref0702, ref0801, ref0802, ref0901, ref0902, ref1001, ref1002, ref1101, ref1102, ref1201, ref1202, round(tw01 + tsah01), round(tw02 + tsah02), round(tw03 + tsah03), round(tw04 + tsah04), round(tw05 + tsah05), round(tw06 + tsah06), round(tw07 + tsah07), round(tw08 + tsah08), round(tw09 + tsah09), round(tw10 + tsah10), round(tw11 + tsah11), round(tw12 + tsah12), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, round(q01 * cast(:f1 as smallint) + q02 * cast(:f2 as smallint) + q03 * cast(:f3 as smallint) + q04 * cast(:f4 as smallint) + q05 * cast(:f5 as smallint) + q06 * cast(:f6 as smallint) + q07 * cast(:f7 as smallint) + q08 * cast(:f8 as smallint) + q09 * cast(:f9 as smallint) + q10 * cast(:f10 as smallint) + q11 * cast(:f11 as smallint) + q12 * cast(:f12 as smallint)), tw01 * cast(:f1 as smallint) + tw02 * cast(:f2 as smallint) + tw03 * cast(:f3 as smallint) + tw04 * cast(:f4 as smallint) + tw05 * cast(:f5 as smallint) + tw06 * cast(:f6 as smallint) + tw07 * cast(:f7 as smallint) + tw08 * cast(:f8 as smallint) + tw09 * cast(:f9 as smallint) + tw10 * cast(:f10 as smallint) + tw11 * cast(:f11 as smallint) + tw12 * cast(:f12 as smallint), tsah01 * cast(:f1 as smallint) + tsah02 * cast(:f2 as smallint) + tsah03 * cast(:f3 as smallint) + tsah04 * cast(:f4 as smallint) + tsah05 * cast(:f5 as smallint) + tsah06 * cast(:f6 as smallint) + tsah07 * cast(:f7 as smallint) + tsah08 * cast(:f8 as smallint) + tsah09 * cast(:f9 as smallint) + tsah10 * cast(:f10 as smallint) + tsah11 * cast(:f11 as smallint) + tsah12 * cast(:f12 as smallint), round((tw01 + tsah01) * cast(:f1 as smallint) + (tw02 + tsah02) * cast(:f2 as smallint) + (tw03 + tsah03) * cast(:f3 as smallint) + (tw04 + tsah04) * cast(:f4 as smallint) + (tw05 + tsah05) * cast(:f5 as smallint) + (tw06 + tsah06) * cast(:f6 as smallint) + (tw07 + tsah07) * cast(:f7 as smallint) + (tw08 + tsah08) * cast(:f8 as smallint) + (tw09 + tsah09) * cast(:f9 as smallint) + (tw10 + tsah10) * cast(:f10 as smallint) + (tw11 + tsah11) * cast(:f11 as smallint) + (tw12 + tsah12) * cast(:f12 as smallint)), ref0101 * cast(:f1 as smallint) + ref0201 * cast(:f2 as smallint) + ref0301 * cast(:f3 as smallint) + ref0401 * cast(:f4 as smallint) + ref0501 * cast(:f5 as smallint) + ref0601 * cast(:f6 as smallint) + ref0701 * cast(:f7 as smallint) + ref0801 * cast(:f8 as smallint) + ref0901 * cast(:f9 as smallint) + ref1001 * cast(:f10 as smallint) + ref1101 * cast(:f11 as smallint) + ref1201 * cast(:f12 as smallint), ref0102 * cast(:f1 as smallint) + ref0202 * cast(:f2 as smallint) + ref0302 * cast(:f3 as smallint) + ref0402 * cast(:f4 as smallint) + ref0502 * cast(:f5 as smallint) + ref0602 * cast(:f6 as smallint) + ref0702 * cast(:f7 as smallint) + ref0802 * cast(:f8 as smallint) + ref0902 * cast(:f9 as smallint) + ref1002 * cast(:f10 as smallint) + ref1102 * cast(:f11 as smallint) + ref1202 * cast(:f12 as smallint), iif(k = 1, cast(:cu as double precision), 0), 0 from (select iif(kind = 11, 1, kind) as k, cust, flag6, cstyle, coalesce(sum(q01), 0) as q01, coalesce(sum(q02), 0) as q02, coalesce(sum(q03), 0) as q03, coalesce(sum(q04), 0) as q04, coalesce(sum(q05), 0) as q05, coalesce(sum(q06), 0) as q06, coalesce(sum(q07), 0) as q07, coalesce(sum(q08), 0) as q08, coalesce(sum(q09), 0) as q09, coalesce(sum(q10), 0) as q10, coalesce(sum(q11), 0) as q11, coalesce(sum(q12), 0) as q12, coalesce(sum(tw01), 0) as tw01, coalesce(sum(tw02), 0) as tw02, coalesce(sum(tw03), 0) as tw03, coalesce(sum(tw04), 0) as tw04, coalesce(sum(tw05), 0) as tw05, coalesce(sum(tw06), 0) as tw06, coalesce(sum(tw07), 0) as tw07, coalesce(sum(tw08), 0) as tw08, coalesce(sum(tw09), 0) as tw09, coalesce(sum(tw10), 0) as tw10, coalesce(sum(tw11), 0) as tw11, coalesce(sum(tw12), 0) as tw12, coalesce(sum(tsah01), 0) as tsah01, coalesce(sum(tsah02), 0) as tsah02, coalesce(sum(tsah03), 0) as tsah03, coalesce(sum(tsah04), 0) as tsah04, coalesce(sum(tsah05), 0) as tsah05, coalesce(sum(tsah06), 0) as tsah06, coalesce(sum(tsah07), 0) as tsah07, coalesce(sum(tsah08), 0) as tsah08, coalesce(sum(tsah09), 0) as tsah09, coalesce(sum(tsah10), 0) as tsah10, coalesce(sum(tsah11), 0) as tsah11, coalesce(sum(tsah12), 0) as tsah12, coalesce(sum(ref0101), 0) as ref0101, coalesce(sum(ref0102), 0) as ref0102, coalesce(sum(ref0201), 0) as ref0201, coalesce(sum(ref0202), 0) as ref0202, coalesce(sum(ref0301), 0) as ref0301, coalesce(sum(ref0302), 0) as ref0302, coalesce(sum(ref0401), 0) as ref0401, coalesce(sum(ref0402), 0) as ref0402, coalesce(sum(ref0501), 0) as ref0501, coalesce(sum(ref0502), 0) as ref0502, coalesce(sum(ref0601), 0) as ref0601, coalesce(sum(ref0602), 0) as ref0602, coalesce(sum(ref0701), 0) as ref0701, coalesce(sum(ref0702), 0) as ref0702, coalesce(sum(ref0801), 0) as ref0801, coalesce(sum(ref0802), 0) as ref0802, coalesce(sum(ref0901), 0) as ref0901, coalesce(sum(ref0902), 0) as ref0902, coalesce(sum(ref1001), 0) as ref1001, coalesce(sum(ref1002), 0) as ref1002, coalesce(sum(ref1101), 0) as ref1101, coalesce(sum(ref1102), 0) as ref1102, coalesce(sum(ref1201), 0) as ref1201, coalesce(sum(ref1202), 0) as ref1202, coalesce(sum(qty), 0) as qty, coalesce(sum(sahq), 0) as sahq, coalesce(sum(e01q), 0) as e01q, coalesce(sum(e101q), 0) as e101q from tbl_cap_style_tmp t where kind > 0 and kind <> 4 group by cust, flag6, 1, cstyle) g;


  if (x3 = 0) then
  begin
    -- Weekly rows of every style and month with CWO lines: week position n is
    -- the n-th capacity week of the month; delivery by ddt, stock-in by the
    -- standard-ahead date (T3 = aT3) or the aT3 date.
    insert into tbl_cap_oa_style_new_wk1 (seq, tplant, cust, yr, m1, seq1, sdesc1, sel, cstyle, w1dt, w1dq, w1t3, w1tq, w2dt, w2dq, w2t3, w2tq, w3dt, w3dq, w3t3, w3tq, w4dt, w4dq, w4t3, w4tq, w5dt, w5dq, w5t3, w5tq, w6dt, w6dq, w6t3, w6tq)
      select s.seq, :fty, g.cust, :x2, g.m, 0, 'All CWO',
             coalesce((select first 1 c.sel from tbl_cap_custstatus c where c.tplant = :fty and c.cust = g.cust and c.seq1 = 0), 1),
             g.cs, g.w1dt, g.w1dq, g.w1t3, g.w1tq, g.w2dt, g.w2dq, g.w2t3, g.w2tq, g.w3dt, g.w3dq, g.w3t3, g.w3tq, g.w4dt, g.w4dq, g.w4t3, g.w4tq, g.w5dt, g.w5dq, g.w5t3, g.w5tq, g.w6dt, g.w6dq, g.w6t3, g.w6tq
      from (select cust, p, cs, m,
                   max(iif(k = 0 and slot = 1, dt, null)) as w1dt, sum(iif(k = 0 and slot = 1, q, 0)) as w1dq,
                   max(iif(k = 1 and slot = 1, dt, null)) as w1t3, sum(iif(k = 1 and slot = 1, q, 0)) as w1tq,
                   max(iif(k = 0 and slot = 2, dt, null)) as w2dt, sum(iif(k = 0 and slot = 2, q, 0)) as w2dq,
                   max(iif(k = 1 and slot = 2, dt, null)) as w2t3, sum(iif(k = 1 and slot = 2, q, 0)) as w2tq,
                   max(iif(k = 0 and slot = 3, dt, null)) as w3dt, sum(iif(k = 0 and slot = 3, q, 0)) as w3dq,
                   max(iif(k = 1 and slot = 3, dt, null)) as w3t3, sum(iif(k = 1 and slot = 3, q, 0)) as w3tq,
                   max(iif(k = 0 and slot = 4, dt, null)) as w4dt, sum(iif(k = 0 and slot = 4, q, 0)) as w4dq,
                   max(iif(k = 1 and slot = 4, dt, null)) as w4t3, sum(iif(k = 1 and slot = 4, q, 0)) as w4tq,
                   max(iif(k = 0 and slot = 5, dt, null)) as w5dt, sum(iif(k = 0 and slot = 5, q, 0)) as w5dq,
                   max(iif(k = 1 and slot = 5, dt, null)) as w5t3, sum(iif(k = 1 and slot = 5, q, 0)) as w5tq,
                   max(iif(k = 0 and slot = 6, dt, null)) as w6dt, sum(iif(k = 0 and slot = 6, q, 0)) as w6dq,
                   max(iif(k = 1 and slot = 6, dt, null)) as w6t3, sum(iif(k = 1 and slot = 6, q, 0)) as w6tq
            from (select cust, flag6 as p, cstyle as cs, 0 as k, dm as m, dslot as slot, ddt as dt, qty as q
                  from tbl_cap_style_lines where dm > 0
                  union all
                  select cust, flag6, cstyle, 1, sm, sslot, sdt, qty
                  from tbl_cap_style_lines where sm > 0) x
            group by cust, p, cs, m) g
      join tbl_cap_oa_style_new s on s.tplant = :fty and s.yr = :x2 and s.cust = g.cust and s.flag6 = g.p
        and s.cstyle = g.cs and s.seq1 = 4;
    rdb$set_context('USER_TRANSACTION', 'CAP_STYLE_FILL', pass);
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
