-- Customer sales order summary: the work tables of one run (stamp tm) and the
-- builds that fill them from the sales projection, its level-off and the CWOs.

-- One row per division, customer, plant and product (and SP/CWO part) of a run.
create table tbl_cap_custqty (
  tm timestamp not null,
  yr integer,
  grp varchar(10),
  cust varchar(10),
  cust1 varchar(30),
  tplant varchar(10),
  flag6 varchar(10),
  flag6s integer,
  m1 integer,
  m2 integer,
  m3 integer,
  m4 integer,
  m5 integer,
  m6 integer,
  m7 integer,
  m8 integer,
  m9 integer,
  m10 integer,
  m11 integer,
  m12 integer,
  ttl integer,
  sp varchar(10),
  tp double precision
);

-- The same for the stock-in level-off build.
create table tbl_cap_custqty_lvl (
  tm timestamp not null,
  yr integer,
  grp varchar(10),
  cust varchar(10),
  cust1 varchar(30),
  tplant varchar(10),
  flag6 varchar(10),
  flag6s integer,
  m1 integer,
  m2 integer,
  m3 integer,
  m4 integer,
  m5 integer,
  m6 integer,
  m7 integer,
  m8 integer,
  m9 integer,
  m10 integer,
  m11 integer,
  m12 integer,
  ttl integer,
  sp varchar(10),
  tp double precision
);

-- A run's quantities per plant on the other time base.
create table tbl_cap_custqty_vs (
  tm timestamp not null,
  tplant varchar(10),
  m1 integer,
  m2 integer,
  m3 integer,
  m4 integer,
  m5 integer,
  m6 integer,
  m7 integer,
  m8 integer,
  m9 integer,
  m10 integer,
  m11 integer,
  m12 integer,
  ttl integer
);

-- A front-work run's quantities per plant on delivery time.
create table tbl_cap_custqty_1 (
  tm timestamp not null,
  tplant varchar(10),
  m1 integer,
  m2 integer,
  m3 integer,
  m4 integer,
  m5 integer,
  m6 integer,
  m7 integer,
  m8 integer,
  m9 integer,
  m10 integer,
  m11 integer,
  m12 integer,
  ttl integer
);

-- A front-work run's CWO part per plant and division.
create table tbl_cap_custqty_rwo (
  tm timestamp not null,
  tplant varchar(10),
  grp varchar(10),
  m1 integer,
  m2 integer,
  m3 integer,
  m4 integer,
  m5 integer,
  m6 integer,
  m7 integer,
  m8 integer,
  m9 integer,
  m10 integer,
  m11 integer,
  m12 integer
);

-- A value run's HK$ by plant, division and part.
create table tbl_cap_custqty1 (
  tm timestamp not null,
  tplant varchar(10),
  grp varchar(10),
  cstyle varchar(35),
  m1 integer,
  m2 integer,
  m3 integer,
  m4 integer,
  m5 integer,
  m6 integer,
  m7 integer,
  m8 integer,
  m9 integer,
  m10 integer,
  m11 integer,
  m12 integer
);

create index ix_tbl_cap_custqty_tm on tbl_cap_custqty (tm);
create index ix_tbl_cap_custqty_lvl_tm on tbl_cap_custqty_lvl (tm);
create index ix_tbl_cap_custqty_vs_tm on tbl_cap_custqty_vs (tm);
create index ix_tbl_cap_custqty_1_tm on tbl_cap_custqty_1 (tm);
create index ix_tbl_cap_custqty_rwo_tm on tbl_cap_custqty_rwo (tm);
create index ix_tbl_cap_custqty1_tm on tbl_cap_custqty1 (tm);

SET TERM ^ ;

-- Quantity rows of a year by plant, customer, product and month on a time
-- base: A delivery month, B stock-in month (projection after its aT3 moves),
-- C front-work month (projection one month before its delivery), T the aT3
-- moves only (the moved projection weeks at their target month, the CWOs whose
-- aT3 differs from T3). p is the projection, c the CWO, l the level-off
-- (A: woff of the month; B: wf1..wf6, the slots of the month).
create or alter procedure sp_cap_custqty_months (yr integer, base char(1))
returns (tplant varchar(10), cust varchar(10), flag6 varchar(10), m integer, p integer, c integer, l integer)
as
declare variable q01 integer;
declare variable q02 integer;
declare variable q03 integer;
declare variable q04 integer;
declare variable q05 integer;
declare variable q06 integer;
declare variable q07 integer;
declare variable q08 integer;
declare variable q09 integer;
declare variable q10 integer;
declare variable q11 integer;
declare variable q12 integer;
declare variable d date;
declare variable t3 date;
declare variable at3 date;
declare variable bt3 date;
declare variable fw date;
declare variable q integer;
declare variable y1 date;
declare variable y2 date;
begin
  y1 = cast(yr || '-01-01' as date);
  y2 = cast(yr || '-12-31' as date);
  if (base = 'T') then
  begin
    -- moves 1-4 as (quantity, year, month) in q01..q12, moves 5-6 in the next loop
    for select tplant, cust, upper(left(flag6, 1)), a01, ay01, am01, a02, ay02, am02, a03, ay03, am03, a04, ay04, am04
        from tbl_cap_oa_proj
        where sel = 1 and :yr in (ay01, ay02, ay03, ay04)
        into :tplant, :cust, :flag6, :q01, :q02, :q03, :q04, :q05, :q06, :q07, :q08, :q09, :q10, :q11, :q12 do
    begin
      l = 0; c = 0;
      if (q02 = yr and coalesce(q01, 0) <> 0 and q03 between 1 and 12) then begin m = q03; p = q01; suspend; end
      if (q05 = yr and coalesce(q04, 0) <> 0 and q06 between 1 and 12) then begin m = q06; p = q04; suspend; end
      if (q08 = yr and coalesce(q07, 0) <> 0 and q09 between 1 and 12) then begin m = q09; p = q07; suspend; end
      if (q11 = yr and coalesce(q10, 0) <> 0 and q12 between 1 and 12) then begin m = q12; p = q10; suspend; end
    end
    for select tplant, cust, upper(left(flag6, 1)), a05, ay05, am05, a06, ay06, am06
        from tbl_cap_oa_proj
        where sel = 1 and :yr in (ay05, ay06)
        into :tplant, :cust, :flag6, :q01, :q02, :q03, :q04, :q05, :q06 do
    begin
      l = 0; c = 0;
      if (q02 = yr and coalesce(q01, 0) <> 0 and q03 between 1 and 12) then begin m = q03; p = q01; suspend; end
      if (q05 = yr and coalesce(q04, 0) <> 0 and q06 between 1 and 12) then begin m = q06; p = q04; suspend; end
    end
  end
  else if (base = 'B') then
  begin
    for select tplant, cust, upper(left(flag6, 1)), q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12
        from tbl_cap_oa_proj_at3 where yr = :yr
        into :tplant, :cust, :flag6, :q01, :q02, :q03, :q04, :q05, :q06, :q07, :q08, :q09, :q10, :q11, :q12 do
    begin
      c = 0; l = 0;
      if (q01 <> 0) then begin m = 1; p = q01; suspend; end
      if (q02 <> 0) then begin m = 2; p = q02; suspend; end
      if (q03 <> 0) then begin m = 3; p = q03; suspend; end
      if (q04 <> 0) then begin m = 4; p = q04; suspend; end
      if (q05 <> 0) then begin m = 5; p = q05; suspend; end
      if (q06 <> 0) then begin m = 6; p = q06; suspend; end
      if (q07 <> 0) then begin m = 7; p = q07; suspend; end
      if (q08 <> 0) then begin m = 8; p = q08; suspend; end
      if (q09 <> 0) then begin m = 9; p = q09; suspend; end
      if (q10 <> 0) then begin m = 10; p = q10; suspend; end
      if (q11 <> 0) then begin m = 11; p = q11; suspend; end
      if (q12 <> 0) then begin m = 12; p = q12; suspend; end
    end
    p = 0; c = 0;
    for select tplant, cust, upper(left(flag6, 1)), m1,
               coalesce(wf1, 0) + coalesce(wf2, 0) + coalesce(wf3, 0) + coalesce(wf4, 0) + coalesce(wf5, 0) + coalesce(wf6, 0)
        from tbl_cap_oa_proj where yr = :yr and sel = 1
        into :tplant, :cust, :flag6, :m, :l do
      if (l <> 0 and m between 1 and 12) then suspend;
  end
  else
    for select tplant, cust, upper(left(flag6, 1)), m1,
               coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0) + coalesce(w6, 0),
               coalesce(woff, 0)
        from tbl_cap_oa_proj where yr = :yr and sel = 1
        into :tplant, :cust, :flag6, :m, :p, :l do
    begin
      c = 0;
      if (base = 'C') then
      begin
        m = m - 1;
        l = 0;
      end
      if (m between 1 and 12) then suspend;
    end

  -- the CWOs: delivery, stock-in (bt3dt when T3 = aT3, else aT3) or front-work date
  p = 0; l = 0;
  for select tplant, substr(j_no, 1, 4), upper(left(flag6, 1)), coalesce(qty, 0), ddt, t3dt, at3dt, bt3dt, fwdt
      from tbl_cap_erprwo
      where (:base = 'A' and ddt between :y1 and :y2)
         or (:base = 'B' and (bt3dt between :y1 and :y2
                              or at3dt between :y1 and :y2))
         or (:base = 'C' and fwdt between :y1 and :y2)
         or (:base = 'T' and t3dt <> at3dt and at3dt between :y1 and :y2)
      into :tplant, :cust, :flag6, :q, :d, :t3, :at3, :bt3, :fw do
  begin
    d = decode(base, 'A', d, 'B', iif(t3 = at3, bt3, at3), 'T', at3, fw);
    if (extract(year from d) = yr) then
    begin
      m = extract(month from d);
      c = q;
      suspend;
    end
  end
end^

-- A run's rows per division, customer, plant and product on a time base;
-- kind P projection, C CWO, O outstanding (max(0, projection - CWO) per
-- customer, product and month), L level-off, S outstanding and CWO as two
-- rows (sp "SP" and "CWO"). Division empty or ALL: every division. names 0:
-- grp and cust1 are not wanted (looked up only to filter a division).
create or alter procedure sp_cap_custqty_keys (yr integer, base char(1), kind char(1), division varchar(10),
                                               names smallint = 1)
returns (grp varchar(10), cust varchar(10), cust1 varchar(30), tplant varchar(10), flag6 varchar(10),
         flag6s integer, sp varchar(10), m1 integer, m2 integer, m3 integer, m4 integer, m5 integer, m6 integer, m7 integer, m8 integer, m9 integer, m10 integer, m11 integer, m12 integer, ttl integer)
as
declare variable p1 integer;
declare variable c1 integer;
declare variable l1 integer;
declare variable p2 integer;
declare variable c2 integer;
declare variable l2 integer;
declare variable p3 integer;
declare variable c3 integer;
declare variable l3 integer;
declare variable p4 integer;
declare variable c4 integer;
declare variable l4 integer;
declare variable p5 integer;
declare variable c5 integer;
declare variable l5 integer;
declare variable p6 integer;
declare variable c6 integer;
declare variable l6 integer;
declare variable p7 integer;
declare variable c7 integer;
declare variable l7 integer;
declare variable p8 integer;
declare variable c8 integer;
declare variable l8 integer;
declare variable p9 integer;
declare variable c9 integer;
declare variable l9 integer;
declare variable p10 integer;
declare variable c10 integer;
declare variable l10 integer;
declare variable p11 integer;
declare variable c11 integer;
declare variable l11 integer;
declare variable p12 integer;
declare variable c12 integer;
declare variable l12 integer;
declare variable part integer;
declare variable g varchar(10);
declare variable f varchar(30);
begin
  division = upper(trim(coalesce(division, '')));
  if (division = 'ALL') then division = '';
  for select tplant, cust, flag6,
             sum(iif(m = 1, p, 0)), sum(iif(m = 1, c, 0)), sum(iif(m = 1, l, 0)),
             sum(iif(m = 2, p, 0)), sum(iif(m = 2, c, 0)), sum(iif(m = 2, l, 0)),
             sum(iif(m = 3, p, 0)), sum(iif(m = 3, c, 0)), sum(iif(m = 3, l, 0)),
             sum(iif(m = 4, p, 0)), sum(iif(m = 4, c, 0)), sum(iif(m = 4, l, 0)),
             sum(iif(m = 5, p, 0)), sum(iif(m = 5, c, 0)), sum(iif(m = 5, l, 0)),
             sum(iif(m = 6, p, 0)), sum(iif(m = 6, c, 0)), sum(iif(m = 6, l, 0)),
             sum(iif(m = 7, p, 0)), sum(iif(m = 7, c, 0)), sum(iif(m = 7, l, 0)),
             sum(iif(m = 8, p, 0)), sum(iif(m = 8, c, 0)), sum(iif(m = 8, l, 0)),
             sum(iif(m = 9, p, 0)), sum(iif(m = 9, c, 0)), sum(iif(m = 9, l, 0)),
             sum(iif(m = 10, p, 0)), sum(iif(m = 10, c, 0)), sum(iif(m = 10, l, 0)),
             sum(iif(m = 11, p, 0)), sum(iif(m = 11, c, 0)), sum(iif(m = 11, l, 0)),
             sum(iif(m = 12, p, 0)), sum(iif(m = 12, c, 0)), sum(iif(m = 12, l, 0))
      from sp_cap_custqty_months(:yr, :base)
      group by tplant, cust, flag6
      into :tplant, :cust, :flag6, :p1, :c1, :l1, :p2, :c2, :l2, :p3, :c3, :l3, :p4, :c4, :l4, :p5, :c5, :l5, :p6, :c6, :l6, :p7, :c7, :l7, :p8, :c8, :l8, :p9, :c9, :l9, :p10, :c10, :l10, :p11, :c11, :l11, :p12, :c12, :l12 do
  begin
    grp = null; cust1 = null;
    if (names = 1 or division <> '') then
    begin
      -- the highest division and factory customer (a loop: cheaper than max() per row)
      for select grp, nullif(trim(fcust), '') from cust_exfty
          where tplant = :tplant and pgrp = :cust and act = 1 into :g, :f do
      begin
        if (g > grp or grp is null) then grp = g;
        if (f > cust1 or cust1 is null) then cust1 = f;
      end
      if (grp is null) then
        for select grp from tbl_cap_oa_proj where tplant = :tplant and yr = :yr and cust = :cust into :g do
          if (g > grp or grp is null) then grp = g;
    end
    cust1 = coalesce(cust1, cust);
    flag6s = decode(flag6, 'B', 1, 'K', 2, 'U', 3, 9);
    part = 0;
    while (division = '' or grp = division) do
    begin
      part = part + 1;
      sp = null;
      if (kind = 'P') then
      begin
      m1 = p1;
      m2 = p2;
      m3 = p3;
      m4 = p4;
      m5 = p5;
      m6 = p6;
      m7 = p7;
      m8 = p8;
      m9 = p9;
      m10 = p10;
      m11 = p11;
      m12 = p12;
      end
      else if (kind = 'C' or (kind = 'S' and part = 2)) then
      begin
      m1 = c1;
      m2 = c2;
      m3 = c3;
      m4 = c4;
      m5 = c5;
      m6 = c6;
      m7 = c7;
      m8 = c8;
      m9 = c9;
      m10 = c10;
      m11 = c11;
      m12 = c12;
        if (kind = 'S') then sp = 'CWO';
      end
      else if (kind = 'L') then
      begin
      m1 = l1;
      m2 = l2;
      m3 = l3;
      m4 = l4;
      m5 = l5;
      m6 = l6;
      m7 = l7;
      m8 = l8;
      m9 = l9;
      m10 = l10;
      m11 = l11;
      m12 = l12;
      end
      else
      begin
      m1 = maxvalue(0, p1 - c1);
      m2 = maxvalue(0, p2 - c2);
      m3 = maxvalue(0, p3 - c3);
      m4 = maxvalue(0, p4 - c4);
      m5 = maxvalue(0, p5 - c5);
      m6 = maxvalue(0, p6 - c6);
      m7 = maxvalue(0, p7 - c7);
      m8 = maxvalue(0, p8 - c8);
      m9 = maxvalue(0, p9 - c9);
      m10 = maxvalue(0, p10 - c10);
      m11 = maxvalue(0, p11 - c11);
      m12 = maxvalue(0, p12 - c12);
        if (kind = 'S') then sp = 'SP';
      end
      ttl = m1 + m2 + m3 + m4 + m5 + m6 + m7 + m8 + m9 + m10 + m11 + m12;
      -- a single source writes only the keys it has quantities for
      if (kind = 'S' or kind = 'O' or not (m1 = 0 and m2 = 0 and m3 = 0 and m4 = 0 and m5 = 0 and m6 = 0 and m7 = 0 and m8 = 0 and m9 = 0 and m10 = 0 and m11 = 0 and m12 = 0)) then
        suspend;
      if (kind <> 'S' or part = 2) then leave;
    end
  end
end^

-- The unit prices of a customer's product in the months of a year: part SP
-- upx_a, else upx of the selected projection row; part CWO the product's
-- price of the plant weeks of the month in the default projection.
create or alter procedure sp_cap_custqty_price (fty varchar(10), cust varchar(10), yr integer, p varchar(10), part varchar(10))
returns (m integer, u double precision)
as
begin
  m = 0;
  while (m < 12) do
  begin
    m = m + 1;
    u = null;
    if (part = 'SP') then
      select max(iif(coalesce(upx_a, 0) > 0, upx_a, coalesce(upx, 0))) from tbl_cap_oa_proj
        where tplant = :fty and yr = :yr and m1 = :m and cust = :cust and upper(left(flag6, 1)) = :p and sel = 1
        into :u;
    else
      select max(decode(:p, 'B', coalesce(buprc, 0), 'K', coalesce(kuprc, 0), coalesce(uuprc, 0))) from tbl_cap_oa
        where tplant = :fty and cust = :cust and yr = :yr and (m1 = :m or m2 = :m)
        into :u;
    u = coalesce(u, 0);
    suspend;
  end
end^

-- Turns a run's quantity rows (parts SP and CWO) into HK$ values.
create or alter procedure sp_cap_custqty_values (x1 timestamp, x2 integer)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
declare variable p varchar(10);
declare variable part varchar(10);
declare variable u1 double precision;
declare variable u2 double precision;
declare variable u3 double precision;
declare variable u4 double precision;
declare variable u5 double precision;
declare variable u6 double precision;
declare variable u7 double precision;
declare variable u8 double precision;
declare variable u9 double precision;
declare variable u10 double precision;
declare variable u11 double precision;
declare variable u12 double precision;
begin
  for select distinct tplant, cust, flag6, sp from tbl_cap_custqty where tm = :x1
      into :fty, :cust, :p, :part do
  begin
    select max(iif(m = 1, u, null)), max(iif(m = 2, u, null)), max(iif(m = 3, u, null)), max(iif(m = 4, u, null)),
           max(iif(m = 5, u, null)), max(iif(m = 6, u, null)), max(iif(m = 7, u, null)), max(iif(m = 8, u, null)),
           max(iif(m = 9, u, null)), max(iif(m = 10, u, null)), max(iif(m = 11, u, null)), max(iif(m = 12, u, null))
      from sp_cap_custqty_price(:fty, :cust, :x2, :p, :part)
      into :u1, :u2, :u3, :u4, :u5, :u6, :u7, :u8, :u9, :u10, :u11, :u12;
    update tbl_cap_custqty set
      m1 = round(m1 * :u1), m2 = round(m2 * :u2), m3 = round(m3 * :u3), m4 = round(m4 * :u4),
      m5 = round(m5 * :u5), m6 = round(m6 * :u6), m7 = round(m7 * :u7), m8 = round(m8 * :u8),
      m9 = round(m9 * :u9), m10 = round(m10 * :u10), m11 = round(m11 * :u11), m12 = round(m12 * :u12)
      where tm = :x1 and tplant = :fty and cust = :cust and flag6 = :p and sp = :part;
  end
  update tbl_cap_custqty set ttl = m1 + m2 + m3 + m4 + m5 + m6 + m7 + m8 + m9 + m10 + m11 + m12 where tm = :x1;
end^

-- One run of the summary: code 1-13 (the form's options), division as
-- sp_cap_custqty_keys. Deletes the stamp's rows first; the other-time-base
-- sums (and, for front-work runs, the delivery-time sums and the CWO part
-- per division) in the same unit of work.
create or alter procedure sp_cap_custqty_run (x1 timestamp, x2 integer, x3 varchar(10), x4 varchar(10))
as
declare variable base char(1);
declare variable other char(1);
declare variable kind char(1);
declare variable fty varchar(10);
begin
  delete from tbl_cap_custqty where tm = :x1;
  delete from tbl_cap_custqty_lvl where tm = :x1;
  delete from tbl_cap_custqty_vs where tm = :x1;
  delete from tbl_cap_custqty_1 where tm = :x1;
  delete from tbl_cap_custqty_rwo where tm = :x1;
  delete from tbl_cap_custqty1 where tm = :x1;
  x3 = trim(x3);
  base = decode(x3, '1', 'A', '2', 'A', '3', 'A', '4', 'A', 'V4', 'A', '11', 'A', '13', 'C', '8', 'T', '10', 'T', 'B');
  other = iif(base = 'B', 'A', 'B');
  if (base = 'T') then other = 'A';
  kind = decode(x3, '1', 'P', '5', 'P', '2', 'O', '6', 'O', '10', 'O', '3', 'C', '7', 'C', '8', 'C',
                '4', 'S', 'V4', 'S', '9', 'S', '13', 'S', '11', 'L', '12', 'L', 'P');
  -- the stock-in base reads the projection after its current aT3 moves
  if (base = 'B' or other = 'B') then
    for select distinct tplant from tbl_cap_oa_proj where yr = :x2 and sel = 1 into :fty do
      execute procedure sp_cap_updoaproj_at3(:fty, :x2);

  -- the stock-in level-off has a table of its own
  if (x3 = '12') then
    insert into tbl_cap_custqty_lvl (tm, yr, grp, cust, cust1, tplant, flag6, flag6s, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl, sp)
      select :x1, :x2, grp, cust, cust1, tplant, flag6, flag6s, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl, sp
      from sp_cap_custqty_keys(:x2, :base, :kind, :x4);
  else
    insert into tbl_cap_custqty (tm, yr, grp, cust, cust1, tplant, flag6, flag6s, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl, sp)
      select :x1, :x2, grp, cust, cust1, tplant, flag6, flag6s, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl, sp
      from sp_cap_custqty_keys(:x2, :base, :kind, :x4);

  -- HK$: each part's quantities at its price, and the parts per division
  if (x3 = 'V4') then
  begin
    execute procedure sp_cap_custqty_values(:x1, :x2);
    insert into tbl_cap_custqty1 (tm, tplant, grp, cstyle, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
      select :x1, tplant, grp, iif(sp = 'SP', cast('1) SP Outstanding' as varchar(35)), cast('2) CWO' as varchar(35))), sum(m1), sum(m2), sum(m3), sum(m4), sum(m5),
             sum(m6), sum(m7), sum(m8), sum(m9), sum(m10), sum(m11), sum(m12)
      from tbl_cap_custqty where tm = :x1 group by tplant, grp, sp;
  end

  insert into tbl_cap_custqty_vs (tm, tplant, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl)
    select :x1, tplant, sum(m1), sum(m2), sum(m3), sum(m4), sum(m5), sum(m6), sum(m7), sum(m8), sum(m9), sum(m10), sum(m11), sum(m12), sum(ttl)
    from sp_cap_custqty_keys(:x2, :other, :kind, :x4, 0) group by tplant;

  if (base = 'C') then
  begin
    insert into tbl_cap_custqty_1 (tm, tplant, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl)
      select :x1, tplant, sum(m1), sum(m2), sum(m3), sum(m4), sum(m5), sum(m6), sum(m7), sum(m8), sum(m9), sum(m10), sum(m11), sum(m12), sum(ttl)
      from sp_cap_custqty_keys(:x2, 'A', :kind, :x4, 0) group by tplant;
    insert into tbl_cap_custqty_rwo (tm, tplant, grp, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
      select :x1, tplant, grp, sum(m1), sum(m2), sum(m3), sum(m4), sum(m5), sum(m6), sum(m7), sum(m8), sum(m9), sum(m10), sum(m11), sum(m12)
      from sp_cap_custqty_keys(:x2, 'C', :kind, :x4) where sp = 'CWO' group by tplant, grp;
  end
end^

create or alter procedure sp_cap_gencustqty_1 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '1', '');
end^

create or alter procedure sp_cap_gencustqty_2 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '2', '');
end^

create or alter procedure sp_cap_gencustqty_3 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '3', '');
end^

create or alter procedure sp_cap_gencustqty_4 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '4', '');
end^

create or alter procedure sp_cap_gencustqty_5 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '5', '');
end^

create or alter procedure sp_cap_gencustqty_6 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '6', '');
end^

create or alter procedure sp_cap_gencustqty_7 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '7', '');
end^

create or alter procedure sp_cap_gencustqty_8 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '8', '');
end^

create or alter procedure sp_cap_gencustqty_9 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '9', '');
end^

create or alter procedure sp_cap_gencustqty_10 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '10', '');
end^

create or alter procedure sp_cap_gencustqty_11 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '11', '');
end^

create or alter procedure sp_cap_gencustqty_12_lvl (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '12', '');
end^

create or alter procedure sp_cap_gencustvalue_4 (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, 'V4', '');
end^

create or alter procedure sp_cap_gencustqty_fw (x1 timestamp, x2 integer, x3 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, '13', '');
end^

-- The option's build for one division (option codes of the form; the value
-- option passes 4 like the quantity one and is built as the quantity one).
create or alter procedure sp_cap_gencustqty_new (x1 timestamp, x2 integer, x3 varchar(10), x4 varchar(10))
as
begin
  execute procedure sp_cap_custqty_run(:x1, :x2, :x3, :x4);
end^

-- Level-off bookings of a plant, division and month: the projection rows
-- (sel 1, mttl above 0) and those whose level-off is complete (woff covers
-- mttl and wf1..wf6 add up to woff). Division empty or ALL: every division.
-- No row when the month has none.
create or alter procedure sp_cap_getlvloffbybooking (x1 varchar(10), x2 varchar(10), x3 integer, x4 integer)
returns (ttl integer, cfmd integer)
as
declare variable division varchar(10);
begin
  division = upper(trim(coalesce(x2, '')));
  if (division = 'ALL') then division = '';
  select count(*),
         sum(iif(coalesce(p.woff, 0) >= p.mttl
                 and coalesce(p.wf1, 0) + coalesce(p.wf2, 0) + coalesce(p.wf3, 0) + coalesce(p.wf4, 0)
                     + coalesce(p.wf5, 0) + coalesce(p.wf6, 0) = coalesce(p.woff, 0), 1, 0))
    from tbl_cap_oa_proj p
    where p.tplant = :x1 and p.yr = :x3 and p.m1 = :x4 and p.sel = 1 and p.mttl > 0
      and (:division = '' or coalesce(nullif(trim(p.grp), ''),
             (select max(c.grp) from cust_exfty c where c.tplant = p.tplant and c.pgrp = p.cust)) = :division)
    into :ttl, :cfmd;
  if (ttl > 0) then suspend;
end^

-- The same over every division of the plant.
create or alter procedure sp_cap_getlvloffbybooking_sum (x1 varchar(10), x2 integer, x3 integer)
returns (ttl integer, cfmd integer)
as
begin
  for select ttl, cfmd from sp_cap_getlvloffbybooking(:x1, '', :x2, :x3) into :ttl, :cfmd do
    suspend;
end^

SET TERM ; ^
