-- Level-off by week: the rows of a plant-month by customer project code and
-- product (projection, CWO stock-in, outstanding projection and the two
-- level-off rows), split over the month's capacity weeks, and the dated
-- tracking rows whose sums become the projection row's woff and wf1..wf6.

-- Work table of the level-off form, filled by sp_cap_gen_leveloff_wk.
create table tbl_cap_oa_proj_leveloff (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  seq    integer not null,
  cust   varchar(10) not null,
  flag6  varchar(10) not null,
  sdesc  varchar(35),
  w1     integer,
  w2     integer,
  w3     integer,
  w4     integer,
  w5     integer,
  w6     integer,
  grp    varchar(10),
  wttl   integer,
  woff   double precision,
  bal1   double precision,
  constraint pk_tbl_cap_oa_proj_leveloff primary key (tplant, yr, m1, cust, flag6, seq)
);

-- Tracking rows of one level-off: 1 "First Qty", then the added actions.
create table tbl_cap_oa_proj_detail_woff (
  tplant varchar(10) not null,
  yr     integer not null,
  m1     integer not null,
  cust   varchar(10) not null,
  flag6  varchar(10) not null,
  seq    integer not null,
  dt     date,
  act    varchar(20),
  woff   integer,
  wf1    integer,
  wf2    integer,
  wf3    integer,
  wf4    integer,
  wf5    integer,
  wf6    integer,
  bal1   integer,
  constraint pk_tbl_cap_oa_proj_detail_woff primary key (tplant, yr, m1, cust, flag6, seq)
);

-- Per customer project code and product of one run: kind 0 the division,
-- 2 the CWO stock-in by week slot, 5 the tracking sums.
create global temporary table tbl_cap_leveloff_tmp (
  kind  smallint not null,
  cust  varchar(10) not null,
  flag6 varchar(10) not null,
  grp   varchar(10),
  w1    integer,
  w2    integer,
  w3    integer,
  w4    integer,
  w5    integer,
  w6    integer,
  woff  integer,
  constraint pk_tbl_cap_leveloff_tmp primary key (kind, cust, flag6)
) on commit preserve rows;

create index ix_tbl_cap_erprwo_plant_bt3 on tbl_cap_erprwo (tplant, bt3dt);
create index ix_tbl_cap_erprwo_plant_at3 on tbl_cap_erprwo (tplant, at3dt);

SET TERM ^ ;

-- The level-off rows of a plant ("CHINA" SL, "THAI" KB), year and month:
-- per projection row (sel = 1) 1 the projection by week, 2 the CWO stock-in
-- by week (stock-in on bt3dt when t3dt = at3dt, else on at3dt), 3 the
-- outstanding projection, 4 the row's level-off and 5 its tracking sums.
-- Week slot n is the month's n-th capacity week.
create or alter procedure sp_cap_gen_leveloff_wk (x1 varchar(20), x2 integer, x3 integer)
as
declare variable fty varchar(10);
declare variable n integer;
declare variable d0 date;
declare variable d1 date;
declare variable e1 date; declare variable e2 date; declare variable e3 date;
declare variable e4 date; declare variable e5 date;
declare variable s date;
declare variable e date;
begin
  fty = upper(trim(coalesce(x1, '')));
  fty = decode(fty, 'CHINA', 'SL', 'THAI', 'KB', 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null or x3 is null or x3 < 1 or x3 > 12) then exit;

  -- The month's week slots: the last day of slots 1 to 5 (later days fall in 6).
  n = 0;
  for select dt1, dt2 from tbl_cap_wkno_new where yr = :x2 and m1 = :x3 and wkno > 0 order by wkno
      into :s, :e do
  begin
    n = n + 1;
    if (n = 1) then d0 = s;
    d1 = e;
    if (n = 1) then e1 = e;
    else if (n = 2) then e2 = e;
    else if (n = 3) then e3 = e;
    else if (n = 4) then e4 = e;
    else if (n = 5) then e5 = e;
  end
  if (n = 0) then exit;

  delete from tbl_cap_oa_proj_leveloff where tplant = :fty and yr = :x2 and m1 = :x3;
  delete from tbl_cap_leveloff_tmp;

  insert into tbl_cap_leveloff_tmp (kind, cust, flag6, grp)
    select 0, pgrp, '', max(grp) from cust_exfty where tplant = :fty and pgrp > '' group by pgrp;

  insert into tbl_cap_leveloff_tmp (kind, cust, flag6, w1, w2, w3, w4, w5, w6, woff)
    select 2, cust, p,
           sum(iif(sdt <= :e1, qty, 0)),
           sum(iif(sdt > :e1 and sdt <= :e2, qty, 0)),
           sum(iif(sdt > :e2 and sdt <= :e3, qty, 0)),
           sum(iif(sdt > :e3 and sdt <= :e4, qty, 0)),
           sum(iif(sdt > :e4 and sdt <= :e5, qty, 0)),
           sum(iif(sdt > :e5, qty, 0)),
           0
    from (select left(j_no, 4) as cust, upper(left(flag6, 1)) as p, coalesce(qty, 0) as qty, bt3dt as sdt
            from tbl_cap_erprwo
            where tplant = :fty and bt3dt between :d0 and :d1 and t3dt is not distinct from at3dt
          union all
          select left(j_no, 4), upper(left(flag6, 1)), coalesce(qty, 0), at3dt
            from tbl_cap_erprwo
            where tplant = :fty and at3dt between :d0 and :d1 and t3dt is distinct from at3dt) c
    where cust > '' and p > ''
    group by cust, p;

  insert into tbl_cap_leveloff_tmp (kind, cust, flag6, w1, w2, w3, w4, w5, w6, woff)
    select 5, cust, flag6, sum(coalesce(wf1, 0)), sum(coalesce(wf2, 0)), sum(coalesce(wf3, 0)),
           sum(coalesce(wf4, 0)), sum(coalesce(wf5, 0)), sum(coalesce(wf6, 0)), sum(coalesce(woff, 0))
    from tbl_cap_oa_proj_detail_woff
    where tplant = :fty and yr = :x2 and m1 = :x3
    group by cust, flag6;

  -- One row per projection row and kind.
  insert into tbl_cap_oa_proj_leveloff (tplant, yr, m1, seq, cust, flag6, sdesc, w1, w2, w3, w4, w5, w6, grp,
      wttl, woff, bal1)
    select :fty, :x2, :x3, seq, cust, flag6,
           decode(seq, 1, '1) Sales Proj', 2, '2) CWO', 3, '3) Outstanding SP', 4, '4) Level off Sale Proj',
                  '5) Level off SP'),
           w1, w2, w3, w4, w5, w6, grp, w1 + w2 + w3 + w4 + w5 + w6,
           coalesce(q, w1 + w2 + w3 + w4 + w5 + w6),
           coalesce(q, w1 + w2 + w3 + w4 + w5 + w6) - (w1 + w2 + w3 + w4 + w5 + w6)
    from (select k.seq, r.cust, r.flag6, g.grp,
                 decode(k.seq, 1, r.mttl, 4, r.woff, 5, coalesce(t.woff, 0)) as q,
                 decode(k.seq, 1, r.w1, 2, coalesce(c.w1, 0), 3, maxvalue(0, r.w1 - coalesce(c.w1, 0)), 4, r.f1, coalesce(t.w1, 0)) as w1,
                 decode(k.seq, 1, r.w2, 2, coalesce(c.w2, 0), 3, maxvalue(0, r.w2 - coalesce(c.w2, 0)), 4, r.f2, coalesce(t.w2, 0)) as w2,
                 decode(k.seq, 1, r.w3, 2, coalesce(c.w3, 0), 3, maxvalue(0, r.w3 - coalesce(c.w3, 0)), 4, r.f3, coalesce(t.w3, 0)) as w3,
                 decode(k.seq, 1, r.w4, 2, coalesce(c.w4, 0), 3, maxvalue(0, r.w4 - coalesce(c.w4, 0)), 4, r.f4, coalesce(t.w4, 0)) as w4,
                 decode(k.seq, 1, r.w5, 2, coalesce(c.w5, 0), 3, maxvalue(0, r.w5 - coalesce(c.w5, 0)), 4, r.f5, coalesce(t.w5, 0)) as w5,
                 decode(k.seq, 1, r.w6, 2, coalesce(c.w6, 0), 3, maxvalue(0, r.w6 - coalesce(c.w6, 0)), 4, r.f6, coalesce(t.w6, 0)) as w6
            from (select cust, flag6, coalesce(mttl, 0) as mttl, coalesce(woff, 0) as woff,
                         coalesce(w1, 0) as w1, coalesce(w2, 0) as w2, coalesce(w3, 0) as w3,
                         coalesce(w4, 0) as w4, coalesce(w5, 0) as w5, coalesce(w6, 0) as w6,
                         coalesce(wf1, 0) as f1, coalesce(wf2, 0) as f2, coalesce(wf3, 0) as f3,
                         coalesce(wf4, 0) as f4, coalesce(wf5, 0) as f5, coalesce(wf6, 0) as f6
                    from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and m1 = :x3 and sel = 1) r
            cross join (select 1 as seq from rdb$database union all select 2 from rdb$database
                        union all select 3 from rdb$database union all select 4 from rdb$database
                        union all select 5 from rdb$database) k
            left join tbl_cap_leveloff_tmp g on g.kind = 0 and g.cust = r.cust and g.flag6 = ''
            left join tbl_cap_leveloff_tmp c on c.kind = 2 and c.cust = r.cust and c.flag6 = upper(r.flag6)
            left join tbl_cap_leveloff_tmp t on t.kind = 5 and t.cust = r.cust and t.flag6 = r.flag6) x;

  delete from tbl_cap_leveloff_tmp;
end^

SET TERM ; ^
