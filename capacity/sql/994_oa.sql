-- Default sales projection: the weekly projection of each customer project
-- code, its month roll-up and the customer slots of the "by customer" print,
-- the internal and confirmed bookings, and the customer sequence.

-- One row per plant, customer project code, year and plant week.
create sequence gen_tbl_cap_oa;
create table tbl_cap_oa (
  seq     integer not null,
  tplant  varchar(10) not null,
  cust    varchar(10) not null,
  yr      integer not null,
  wk      integer not null,
  bqty    integer,
  kqty    integer,
  uqty    integer,
  tqty    integer,
  m1      integer,
  m2      integer,
  mr1     double precision,
  mr2     double precision,
  bline   integer,
  kline   integer,
  uline   integer,
  bsmv    double precision,
  ksmv    double precision,
  usmv    double precision,
  styles  integer,
  styles1 integer,
  styles2 integer,
  wos     integer,
  wos1    integer,
  wos2    integer,
  buprc   double precision,
  kuprc   double precision,
  uuprc   double precision,
  tprc    double precision,
  constraint pk_tbl_cap_oa primary key (seq),
  constraint uq_tbl_cap_oa unique (tplant, cust, yr, wk)
);
create index ix_tbl_cap_oa_plant on tbl_cap_oa (tplant, yr, wk);

-- The month rows of one print run (wk is the month).
create table tbl_cap_oa_m (
  tm     timestamp not null,
  seq    integer not null,
  tplant varchar(10),
  cust   varchar(10),
  yr     integer,
  wk     integer,
  bqty   integer,
  kqty   integer,
  uqty   integer,
  tqty   integer,
  m1     integer,
  m2     integer,
  mr1    double precision,
  mr2    double precision,
  constraint pk_tbl_cap_oa_m primary key (tm, seq)
);

-- The customer slots of one "by customer" run.
create table tbl_cap_oa_tmp01 (
  tm  timestamp not null,
  c1  varchar(10),
  c2  varchar(10),
  c3  varchar(10),
  c4  varchar(10),
  c5  varchar(10),
  c6  varchar(10),
  c7  varchar(10),
  c8  varchar(10),
  c9  varchar(10),
  c10  varchar(10),
  c11  varchar(10),
  c12  varchar(10),
  c13  varchar(10),
  c14  varchar(10),
  c15  varchar(10),
  c16  varchar(10),
  c17  varchar(10),
  c18  varchar(10),
  c19  varchar(10),
  c20  varchar(10),
  constraint pk_tbl_cap_oa_tmp01 primary key (tm)
);

-- The periods of one "by customer" run: B, K, U and total of each slot's
-- customer, and the period's total over every customer.
create table tbl_cap_oa_tmp02 (
  tm  timestamp not null,
  yr  integer not null,
  wk  integer not null,
  b01 integer,
  k01 integer,
  u01 integer,
  t01 integer,
  b02 integer,
  k02 integer,
  u02 integer,
  t02 integer,
  b03 integer,
  k03 integer,
  u03 integer,
  t03 integer,
  b04 integer,
  k04 integer,
  u04 integer,
  t04 integer,
  b05 integer,
  k05 integer,
  u05 integer,
  t05 integer,
  b06 integer,
  k06 integer,
  u06 integer,
  t06 integer,
  b07 integer,
  k07 integer,
  u07 integer,
  t07 integer,
  b08 integer,
  k08 integer,
  u08 integer,
  t08 integer,
  b09 integer,
  k09 integer,
  u09 integer,
  t09 integer,
  b10 integer,
  k10 integer,
  u10 integer,
  t10 integer,
  b11 integer,
  k11 integer,
  u11 integer,
  t11 integer,
  b12 integer,
  k12 integer,
  u12 integer,
  t12 integer,
  b13 integer,
  k13 integer,
  u13 integer,
  t13 integer,
  b14 integer,
  k14 integer,
  u14 integer,
  t14 integer,
  b15 integer,
  k15 integer,
  u15 integer,
  t15 integer,
  b16 integer,
  k16 integer,
  u16 integer,
  t16 integer,
  b17 integer,
  k17 integer,
  u17 integer,
  t17 integer,
  b18 integer,
  k18 integer,
  u18 integer,
  t18 integer,
  b19 integer,
  k19 integer,
  u19 integer,
  t19 integer,
  b20 integer,
  k20 integer,
  u20 integer,
  t20 integer,
  ttl integer,
  constraint pk_tbl_cap_oa_tmp02 primary key (tm, yr, wk)
);

-- Confirmed bookings by customer, one row per plant, project code, year and week.
create sequence gen_tbl_cap_oa_book1;
create table tbl_cap_oa_book1 (
  seq     integer not null,
  tplant  varchar(10) not null,
  cust    varchar(10) not null,
  yr      integer not null,
  wk      integer not null,
  bqty    integer,
  kqty    integer,
  uqty    integer,
  tqty    integer,
  m1      integer,
  m2      integer,
  mr1     double precision,
  mr2     double precision,
  bline   integer,
  kline   integer,
  uline   integer,
  bsmv    double precision,
  ksmv    double precision,
  usmv    double precision,
  styles  integer,
  styles1 integer,
  styles2 integer,
  wos     integer,
  wos1    integer,
  wos2    integer,
  buprc   double precision,
  kuprc   double precision,
  uuprc   double precision,
  tprc    double precision,
  constraint pk_tbl_cap_oa_book1 primary key (seq),
  constraint uq_tbl_cap_oa_book1 unique (tplant, cust, yr, wk)
);

-- Internal bookings: the same rows.
create sequence gen_tbl_cap_oa_book2;
create table tbl_cap_oa_book2 (
  seq     integer not null,
  tplant  varchar(10) not null,
  cust    varchar(10) not null,
  yr      integer not null,
  wk      integer not null,
  bqty    integer,
  kqty    integer,
  uqty    integer,
  tqty    integer,
  m1      integer,
  m2      integer,
  mr1     double precision,
  mr2     double precision,
  bline   integer,
  kline   integer,
  uline   integer,
  bsmv    double precision,
  ksmv    double precision,
  usmv    double precision,
  styles  integer,
  styles1 integer,
  styles2 integer,
  wos     integer,
  wos1    integer,
  wos2    integer,
  buprc   double precision,
  kuprc   double precision,
  uuprc   double precision,
  tprc    double precision,
  constraint pk_tbl_cap_oa_book2 primary key (seq),
  constraint uq_tbl_cap_oa_book2 unique (tplant, cust, yr, wk)
);

-- The order of the customers of a plant's team.
create table tbl_cap_oafty_custseq (
  seq    integer,
  cust   varchar(10) not null,
  grp    varchar(10) default '' not null,
  tplant varchar(10) not null,
  constraint uq_tbl_cap_oafty_custseq unique (tplant, grp, cust)
);

-- The plant weeks of a year with their months and the share of the first
-- month, kept for the transaction.
create global temporary table tmp_oa_weeks (
  yr  integer not null,
  wk  integer not null,
  dt1 date,
  dt2 date,
  m1  integer,
  m2  integer,
  mr1 double precision,
  constraint pk_tmp_oa_weeks primary key (yr, wk)
) on commit delete rows;

-- One customer's CWO figures by stock-in week, and its lines by week.
create global temporary table tmp_oa_cwo (
  wk  integer not null,
  bq  integer,
  kq  integer,
  uq  integer,
  bs  double precision,
  ks  double precision,
  us  double precision,
  bst integer,
  kst integer,
  ust integer,
  bwo integer,
  kwo integer,
  uwo integer,
  bl  integer,
  kl  integer,
  ul  integer,
  constraint pk_tmp_oa_cwo primary key (wk)
) on commit delete rows;

-- Pieces of each customer and period of a slot run, and the customers' slots.
create global temporary table tmp_oa_qty (
  cust varchar(10) not null,
  wk   integer not null,
  bq   integer,
  kq   integer,
  uq   integer,
  constraint pk_tmp_oa_qty primary key (cust, wk)
) on commit delete rows;
create global temporary table tmp_oa_slot (
  cust varchar(10) not null,
  slot integer,
  constraint pk_tmp_oa_slot primary key (cust)
) on commit delete rows;

-- The CWO rows of one customer project code.
create index ix_tbl_cap_erprwo_cust on tbl_cap_erprwo computed by (left(j_no, 4));

SET TERM ^ ;

-- The plant weeks of a year into tmp_oa_weeks (once per transaction):
-- m1/m2 the months of the week's first and last day in the year, mr1 the
-- share of its days in m1.
create or alter procedure sp_oa_weeks (x_yr integer)
as
begin
  if (exists (select 1 from tmp_oa_weeks where yr = :x_yr)) then exit;
  insert into tmp_oa_weeks (yr, wk, dt1, dt2, m1, m2, mr1)
    select :x_yr, wk, dt1, dt2, extract(month from dt1), extract(month from dt2),
           iif(extract(month from dt1) = extract(month from dt2), 1,
               cast(dt2 - extract(day from dt2) + 1 - dt1 as double precision) / (dt2 - dt1 + 1))
      from sp_ftydef_weeks(:x_yr);
end^

-- The default projection of a customer for every plant week of a year: a
-- missing week takes its customer's CWO rows stocked in that week (pieces,
-- SMV, styles and WOs per product) and the factory-loading lines of the
-- customer and product; prices 0. Existing rows keep what was typed; only
-- their totals and months are brought up to date. The booking rows of the
-- same keys are made with quantities 0.
create or alter procedure sp_gen_oacap (x1 varchar(10), x2 varchar(10), x3 integer)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
begin
  fty = upper(trim(coalesce(x1, '')));
  if (fty = 'KBT') then fty = 'KB';
  cust = trim(coalesce(x2, ''));
  if (fty = '' or cust = '' or x3 is null or x3 <= 0) then exit;
  execute procedure sp_oa_weeks(:x3);

  update tbl_cap_oa o set
      tqty = coalesce(bqty, 0) + coalesce(kqty, 0) + coalesce(uqty, 0),
      tprc = coalesce(bqty, 0) * coalesce(buprc, 0) + coalesce(kqty, 0) * coalesce(kuprc, 0)
             + coalesce(uqty, 0) * coalesce(uuprc, 0),
      m1 = (select w.m1 from tmp_oa_weeks w where w.yr = o.yr and w.wk = o.wk),
      m2 = (select w.m2 from tmp_oa_weeks w where w.yr = o.yr and w.wk = o.wk),
      mr1 = (select w.mr1 from tmp_oa_weeks w where w.yr = o.yr and w.wk = o.wk),
      mr2 = (select 1 - w.mr1 from tmp_oa_weeks w where w.yr = o.yr and w.wk = o.wk)
    where o.tplant = :fty and o.cust = :cust and o.yr = :x3
      and exists (select 1 from tmp_oa_weeks w where w.yr = o.yr and w.wk = o.wk
                    and (o.m1 is distinct from w.m1 or o.m2 is distinct from w.m2
                         or o.mr1 is distinct from w.mr1 or o.mr2 is distinct from 1 - w.mr1
                         or o.tqty is distinct from coalesce(o.bqty, 0) + coalesce(o.kqty, 0) + coalesce(o.uqty, 0)
                         or o.tprc is distinct from coalesce(o.bqty, 0) * coalesce(o.buprc, 0)
                            + coalesce(o.kqty, 0) * coalesce(o.kuprc, 0) + coalesce(o.uqty, 0) * coalesce(o.uuprc, 0)));

  if (exists (select 1 from tmp_oa_weeks w where w.yr = :x3
                and not exists (select 1 from tbl_cap_oa o
                                  where o.tplant = :fty and o.cust = :cust and o.yr = :x3 and o.wk = w.wk))) then
  begin
    -- One pass over the customer's CWO rows, by stock-in week (the copy's
    -- weeks; looked up from the stock-in date where the copy has none yet)
    -- and product, turned into one row per week: grouped by product too, the
    -- styles and WOs are counted with two distinct sets per group, not six.
    delete from tmp_oa_cwo;
    insert into tmp_oa_cwo (wk, bq, kq, uq, bs, ks, us, bst, kst, ust, bwo, kwo, uwo)
      select g.wk, sum(iif(g.f = 'B', g.q, 0)), sum(iif(g.f = 'K', g.q, 0)), sum(iif(g.f = 'U', g.q, 0)),
             sum(iif(g.f = 'B', g.s, 0)), sum(iif(g.f = 'K', g.s, 0)), sum(iif(g.f = 'U', g.s, 0)),
             sum(iif(g.f = 'B', g.st, 0)), sum(iif(g.f = 'K', g.st, 0)), sum(iif(g.f = 'U', g.st, 0)),
             sum(iif(g.f = 'B', g.wo, 0)), sum(iif(g.f = 'K', g.wo, 0)), sum(iif(g.f = 'U', g.wo, 0))
        from (select r.wk, r.f, sum(r.qty) as q, sum(r.qty * r.sah) as s, count(distinct r.cstyle) as st,
                     count(distinct r.j2_job) as wo
                from (select coalesce(iif(t3dt is not distinct from at3dt, bt3yr, at3yr),
                                      extract(year from iif(t3dt is not distinct from at3dt, bt3dt, at3dt))) as y,
                             coalesce(iif(t3dt is not distinct from at3dt, bt3wks, at3wks),
                                      f_cap_wkno(iif(t3dt is not distinct from at3dt, bt3dt, at3dt))) as wk,
                             upper(left(flag6, 1)) as f, coalesce(qty, 0) as qty, coalesce(sah, 0) as sah, cstyle, j2_job
                        from tbl_cap_erprwo
                        where left(j_no, 4) = :cust and (tplant = :fty or (:fty = 'KB' and tplant = 'KBT'))) r
                where r.y = :x3 and r.wk is not null and r.f in ('B', 'K', 'U')
                group by r.wk, r.f) g
        group by g.wk;
    -- The factory-loading lines of the customer per product and week.
    merge into tmp_oa_cwo c
      using (select wk, count(distinct iif(left(flag6, 1) = 'B', pline, null)) as bl,
                    count(distinct iif(left(flag6, 1) = 'K', pline, null)) as kl,
                    count(distinct iif(left(flag6, 1) = 'U', pline, null)) as ul
               from tbl_cap_fty where tplant = :fty and yr = :x3 and cust = :cust
               group by wk) l
      on c.wk = l.wk
      when matched then update set bl = l.bl, kl = l.kl, ul = l.ul
      when not matched then insert (wk, bq, kq, uq, bs, ks, us, bst, kst, ust, bwo, kwo, uwo, bl, kl, ul)
        values (l.wk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, l.bl, l.kl, l.ul);
    insert into tbl_cap_oa (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, m1, m2, mr1, mr2, bline, kline, uline,
        bsmv, ksmv, usmv, styles, styles1, styles2, wos, wos1, wos2, buprc, kuprc, uuprc, tprc)
      select next value for gen_tbl_cap_oa, :fty, :cust, :x3, w.wk,
             coalesce(c.bq, 0), coalesce(c.kq, 0), coalesce(c.uq, 0),
             coalesce(c.bq, 0) + coalesce(c.kq, 0) + coalesce(c.uq, 0),
             w.m1, w.m2, w.mr1, 1 - w.mr1, coalesce(c.bl, 0), coalesce(c.kl, 0), coalesce(c.ul, 0),
             iif(coalesce(c.bq, 0) > 0, 60 * c.bs / c.bq, 0), iif(coalesce(c.kq, 0) > 0, 60 * c.ks / c.kq, 0),
             iif(coalesce(c.uq, 0) > 0, 60 * c.us / c.uq, 0),
             coalesce(c.bst, 0), coalesce(c.kst, 0), coalesce(c.ust, 0),
             coalesce(c.bwo, 0), coalesce(c.kwo, 0), coalesce(c.uwo, 0), 0, 0, 0, 0
        from tmp_oa_weeks w
        left join tmp_oa_cwo c on c.wk = w.wk
        where w.yr = :x3
          and not exists (select 1 from tbl_cap_oa o where o.tplant = :fty and o.cust = :cust and o.yr = :x3 and o.wk = w.wk)
        order by w.wk;
  end

  insert into tbl_cap_oa_book1 (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, m1, m2, mr1, mr2, bline, kline,
      uline, bsmv, ksmv, usmv, styles, styles1, styles2, wos, wos1, wos2, buprc, kuprc, uuprc, tprc)
    select next value for gen_tbl_cap_oa_book1, o.tplant, o.cust, o.yr, o.wk, 0, 0, 0, 0, o.m1, o.m2, o.mr1, o.mr2,
           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_cap_oa o
      where o.tplant = :fty and o.cust = :cust and o.yr = :x3
        and not exists (select 1 from tbl_cap_oa_book1 b where b.tplant = o.tplant and b.cust = o.cust and b.yr = o.yr
                          and b.wk = o.wk)
      order by o.wk;
  insert into tbl_cap_oa_book2 (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, m1, m2, mr1, mr2, bline, kline,
      uline, bsmv, ksmv, usmv, styles, styles1, styles2, wos, wos1, wos2, buprc, kuprc, uuprc, tprc)
    select next value for gen_tbl_cap_oa_book2, o.tplant, o.cust, o.yr, o.wk, 0, 0, 0, 0, o.m1, o.m2, o.mr1, o.mr2,
           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_cap_oa o
      where o.tplant = :fty and o.cust = :cust and o.yr = :x3
        and not exists (select 1 from tbl_cap_oa_book2 b where b.tplant = o.tplant and b.cust = o.cust and b.yr = o.yr
                          and b.wk = o.wk)
      order by o.wk;
end^

-- Confirms the default projection: the date of the confirmation.
create or alter procedure sp_oa_cap_ver (x1 timestamp)
as
begin
  update tbl_cap_loggdt set oadt = cast(:x1 as date);
  if (row_count = 0) then
    insert into tbl_cap_loggdt (oadt) values (cast(:x1 as date));
end^

-- Pieces of each customer (one, or all when empty) of a plant and year by
-- month: a week counts its m1 share in m1 and its m2 share in m2, rounded
-- half to even once per customer and month.
create or alter procedure sp_oa_month_qty (x_fty varchar(10), x_cust varchar(10), x_yr integer, x_m1 integer,
  x_m2 integer)
returns (cust varchar(10), mon integer, bq integer, kq integer, uq integer)
as
begin
  for select s.cust, s.mon, f_md_roundeven(sum(s.b)), f_md_roundeven(sum(s.k)), f_md_roundeven(sum(s.u))
        from (select cust, m1 as mon, coalesce(bqty, 0) * coalesce(mr1, 0) as b, coalesce(kqty, 0) * coalesce(mr1, 0) as k,
                     coalesce(uqty, 0) * coalesce(mr1, 0) as u
                from tbl_cap_oa
                where tplant = :x_fty and yr = :x_yr and (:x_cust = '' or cust = :x_cust) and m1 between :x_m1 and :x_m2
              union all
              select cust, m2, coalesce(bqty, 0) * coalesce(mr2, 0), coalesce(kqty, 0) * coalesce(mr2, 0),
                     coalesce(uqty, 0) * coalesce(mr2, 0)
                from tbl_cap_oa
                where tplant = :x_fty and yr = :x_yr and (:x_cust = '' or cust = :x_cust) and m2 between :x_m1 and :x_m2) s
        group by s.cust, s.mon
        into :cust, :mon, :bq, :kq, :uq do
    suspend;
end^

-- The month rows of a print run under its stamp: one per customer (all when
-- the customer is empty) and month of the range.
create or alter procedure sp_cap_genoa_m (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 integer, x5 integer,
  x6 integer)
as
declare variable fty varchar(10);
begin
  delete from tbl_cap_oa_m where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  fty = upper(trim(coalesce(x2, '')));
  if (fty = 'KBT') then fty = 'KB';
  if (x1 is null or fty = '' or x4 is null) then exit;
  insert into tbl_cap_oa_m (tm, seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, m1, m2, mr1, mr2)
    select :x1, row_number() over (order by q.cust, q.mon), :fty, q.cust, :x4, q.mon, q.bq, q.kq, q.uq,
           q.bq + q.kq + q.uq, q.mon, q.mon, 1, 0
      from sp_oa_month_qty(:fty, trim(coalesce(:x3, '')), :x4, coalesce(:x5, 1), coalesce(:x6, 12)) q;
end^

-- The customer slots and period rows of a "by customer" run (weeks, or
-- months when x_month is 1). The run's customers are those with rows in the
-- plant's year: first in the plant's customer sequence, then by the pieces of
-- the run's periods (most first), then by code; twenty slots at most. Each
-- period's total counts every customer.
create or alter procedure sp_oa_slots (x_tm timestamp, x_fty varchar(10), x_yr integer, x_p1 integer, x_p2 integer,
  x_month smallint)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
declare variable n integer = 0;
begin
  delete from tbl_cap_oa_tmp01 where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_cap_oa_tmp02 where tm = :x_tm or tm < dateadd(-7 day to current_timestamp);
  delete from tmp_oa_qty;
  delete from tmp_oa_slot;
  fty = upper(trim(coalesce(x_fty, '')));
  if (fty = 'KBT') then fty = 'KB';
  if (x_tm is null or fty = '' or x_yr is null) then exit;
  if (x_month = 1) then
    insert into tmp_oa_qty (cust, wk, bq, kq, uq)
      select cust, mon, bq, kq, uq from sp_oa_month_qty(:fty, '', :x_yr, coalesce(:x_p1, 1), coalesce(:x_p2, 12));
  else
    insert into tmp_oa_qty (cust, wk, bq, kq, uq)
      select cust, wk, sum(coalesce(bqty, 0)), sum(coalesce(kqty, 0)), sum(coalesce(uqty, 0))
        from tbl_cap_oa
        where tplant = :fty and yr = :x_yr and wk between coalesce(:x_p1, 1) and coalesce(:x_p2, 53)
        group by cust, wk;

  for select c.cust
        from (select distinct cust from tbl_cap_oa where tplant = :fty and yr = :x_yr) c
        left join (select cust, min(seq) as sq from tbl_cap_oafty_custseq where tplant = :fty group by cust) s
          on s.cust = c.cust
        left join (select cust, sum(bq + kq + uq) as t from tmp_oa_qty group by cust) q on q.cust = c.cust
        order by iif(s.sq is null, 1, 0), s.sq, coalesce(q.t, 0) desc, c.cust
        into :cust do
  begin
    n = n + 1;
    if (n > 20) then leave;
    insert into tmp_oa_slot (cust, slot) values (:cust, :n);
  end

  insert into tbl_cap_oa_tmp01 (tm, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20)
    select :x_tm,
         max(iif(slot = 1, cust, null)),
         max(iif(slot = 2, cust, null)),
         max(iif(slot = 3, cust, null)),
         max(iif(slot = 4, cust, null)),
         max(iif(slot = 5, cust, null)),
         max(iif(slot = 6, cust, null)),
         max(iif(slot = 7, cust, null)),
         max(iif(slot = 8, cust, null)),
         max(iif(slot = 9, cust, null)),
         max(iif(slot = 10, cust, null)),
         max(iif(slot = 11, cust, null)),
         max(iif(slot = 12, cust, null)),
         max(iif(slot = 13, cust, null)),
         max(iif(slot = 14, cust, null)),
         max(iif(slot = 15, cust, null)),
         max(iif(slot = 16, cust, null)),
         max(iif(slot = 17, cust, null)),
         max(iif(slot = 18, cust, null)),
         max(iif(slot = 19, cust, null)),
         max(iif(slot = 20, cust, null))
      from tmp_oa_slot;
  insert into tbl_cap_oa_tmp02 (tm, yr, wk, b01, k01, u01, t01, b02, k02, u02, t02, b03, k03, u03, t03, b04, k04, u04, t04, b05, k05, u05, t05, b06, k06, u06, t06, b07, k07, u07, t07, b08, k08, u08, t08, b09, k09, u09, t09, b10, k10, u10, t10, b11, k11, u11, t11, b12, k12, u12, t12, b13, k13, u13, t13, b14, k14, u14, t14, b15, k15, u15, t15, b16, k16, u16, t16, b17, k17, u17, t17, b18, k18, u18, t18, b19, k19, u19, t19, b20, k20, u20, t20, ttl)
    select :x_tm, :x_yr, q.wk,
           sum(iif(s.slot = 1, q.bq, 0)), sum(iif(s.slot = 1, q.kq, 0)), sum(iif(s.slot = 1, q.uq, 0)), sum(iif(s.slot = 1, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 2, q.bq, 0)), sum(iif(s.slot = 2, q.kq, 0)), sum(iif(s.slot = 2, q.uq, 0)), sum(iif(s.slot = 2, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 3, q.bq, 0)), sum(iif(s.slot = 3, q.kq, 0)), sum(iif(s.slot = 3, q.uq, 0)), sum(iif(s.slot = 3, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 4, q.bq, 0)), sum(iif(s.slot = 4, q.kq, 0)), sum(iif(s.slot = 4, q.uq, 0)), sum(iif(s.slot = 4, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 5, q.bq, 0)), sum(iif(s.slot = 5, q.kq, 0)), sum(iif(s.slot = 5, q.uq, 0)), sum(iif(s.slot = 5, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 6, q.bq, 0)), sum(iif(s.slot = 6, q.kq, 0)), sum(iif(s.slot = 6, q.uq, 0)), sum(iif(s.slot = 6, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 7, q.bq, 0)), sum(iif(s.slot = 7, q.kq, 0)), sum(iif(s.slot = 7, q.uq, 0)), sum(iif(s.slot = 7, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 8, q.bq, 0)), sum(iif(s.slot = 8, q.kq, 0)), sum(iif(s.slot = 8, q.uq, 0)), sum(iif(s.slot = 8, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 9, q.bq, 0)), sum(iif(s.slot = 9, q.kq, 0)), sum(iif(s.slot = 9, q.uq, 0)), sum(iif(s.slot = 9, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 10, q.bq, 0)), sum(iif(s.slot = 10, q.kq, 0)), sum(iif(s.slot = 10, q.uq, 0)), sum(iif(s.slot = 10, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 11, q.bq, 0)), sum(iif(s.slot = 11, q.kq, 0)), sum(iif(s.slot = 11, q.uq, 0)), sum(iif(s.slot = 11, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 12, q.bq, 0)), sum(iif(s.slot = 12, q.kq, 0)), sum(iif(s.slot = 12, q.uq, 0)), sum(iif(s.slot = 12, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 13, q.bq, 0)), sum(iif(s.slot = 13, q.kq, 0)), sum(iif(s.slot = 13, q.uq, 0)), sum(iif(s.slot = 13, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 14, q.bq, 0)), sum(iif(s.slot = 14, q.kq, 0)), sum(iif(s.slot = 14, q.uq, 0)), sum(iif(s.slot = 14, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 15, q.bq, 0)), sum(iif(s.slot = 15, q.kq, 0)), sum(iif(s.slot = 15, q.uq, 0)), sum(iif(s.slot = 15, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 16, q.bq, 0)), sum(iif(s.slot = 16, q.kq, 0)), sum(iif(s.slot = 16, q.uq, 0)), sum(iif(s.slot = 16, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 17, q.bq, 0)), sum(iif(s.slot = 17, q.kq, 0)), sum(iif(s.slot = 17, q.uq, 0)), sum(iif(s.slot = 17, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 18, q.bq, 0)), sum(iif(s.slot = 18, q.kq, 0)), sum(iif(s.slot = 18, q.uq, 0)), sum(iif(s.slot = 18, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 19, q.bq, 0)), sum(iif(s.slot = 19, q.kq, 0)), sum(iif(s.slot = 19, q.uq, 0)), sum(iif(s.slot = 19, q.bq + q.kq + q.uq, 0)),
           sum(iif(s.slot = 20, q.bq, 0)), sum(iif(s.slot = 20, q.kq, 0)), sum(iif(s.slot = 20, q.uq, 0)), sum(iif(s.slot = 20, q.bq + q.kq + q.uq, 0)),
           sum(q.bq + q.kq + q.uq)
      from tmp_oa_qty q
      left join tmp_oa_slot s on s.cust = q.cust
      group by q.wk;
end^

-- The "by customer" run by weeks w1..w2.
create or alter procedure sp_gen_cap_oatmp (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_oa_slots(:x1, :x2, :x3, :x4, :x5, 0);
end^

-- The "by customer" run by months m1..m2.
create or alter procedure sp_gen_cap_oatmp_m (x1 timestamp, x2 varchar(10), x3 integer, x4 integer, x5 integer)
as
begin
  execute procedure sp_oa_slots(:x1, :x2, :x3, :x4, :x5, 1);
end^

SET TERM ; ^
