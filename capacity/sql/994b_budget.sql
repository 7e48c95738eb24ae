-- Sales budget and its amendments by customer, product and month, one note
-- per amendment, and the rows of the quantity / value / working hours / dWF
-- report with its CM % lines and month-by-quarter summary.

-- Budget (bi B) and amendment (bi I) rows.
create table tbl_cap_oa_budget (
  tplant varchar(10) not null,
  yr     integer not null,
  bi     varchar(10) not null,
  ver    integer not null,
  grp    varchar(10) not null,
  cust   varchar(10),
  cust1  varchar(10) not null,
  flag6  varchar(10) not null,
  q01 integer, q02 integer, q03 integer, q04 integer, q05 integer, q06 integer,
  q07 integer, q08 integer, q09 integer, q10 integer, q11 integer, q12 integer,
  u01 double precision, u02 double precision, u03 double precision, u04 double precision,
  u05 double precision, u06 double precision, u07 double precision, u08 double precision,
  u09 double precision, u10 double precision, u11 double precision, u12 double precision,
  s01 double precision, s02 double precision, s03 double precision, s04 double precision,
  s05 double precision, s06 double precision, s07 double precision, s08 double precision,
  s09 double precision, s10 double precision, s11 double precision, s12 double precision,
  tu double precision,
  constraint pk_tbl_cap_oa_budget primary key (tplant, yr, bi, ver, grp, cust1, flag6)
);

-- One note per amendment.
create table tbl_cap_oa_budget_notepad (
  tplant  varchar(10) not null,
  yr      integer not null,
  bi      varchar(10) not null,
  ver     integer not null,
  dt      date,
  remarks varchar(5000),
  constraint pk_tbl_cap_oa_budget_notepad primary key (tplant, yr, bi, ver)
);

-- The report rows of one run: sections 1-4 quarters, 6/7 half years, 8 the
-- year, 19 the CM % lines (per cent in q1..q3, tu1..tu3, tq, tu). The section
-- is a number, so the quarter read (qt up to 4) leaves section 19 out.
create table tbl_cap_oa_valuesah (
  tm     timestamp not null,
  tplant varchar(10),
  yr     integer,
  qt     integer not null,
  seq    integer not null,
  seq1   integer not null,
  grp    varchar(10),
  bi     varchar(40),
  bi_suf varchar(40),
  m1 integer, m2 integer, m3 integer,
  q1 double precision, q2 double precision, q3 double precision,
  px1 double precision, px2 double precision, px3 double precision,
  tu1 double precision, tu2 double precision, tu3 double precision,
  sah1 double precision, sah2 double precision, sah3 double precision,
  tsah1 double precision, tsah2 double precision, tsah3 double precision,
  c1 double precision, c2 double precision, c3 double precision,
  w1 double precision, w2 double precision, w3 double precision,
  tq double precision,
  tu double precision,
  tsah double precision,
  tw double precision,
  constraint pk_tbl_cap_oa_valuesah primary key (tm, qt, seq, seq1)
);

-- The month-by-quarter summary of a run.
create table tbl_cap_oa_valuesah3 (
  tm     timestamp not null,
  qt     integer not null,
  qt_des varchar(40),
  seq    integer not null,
  bi     varchar(40),
  m1 double precision, m2 double precision, m3 double precision, m4 double precision,
  m5 double precision, m6 double precision, m7 double precision, m8 double precision,
  m9 double precision, m10 double precision, m11 double precision, m12 double precision,
  q1 double precision, q2 double precision, q3 double precision, q4 double precision,
  ttl double precision,
  constraint pk_tbl_cap_oa_valuesah3 primary key (tm, qt, seq)
);

-- The month figures of a run: k 1 projection, 2 CWO, 3 capacity; p the product
-- (T all); wc the dWF needed of the month times its hours per dWF.
create global temporary table tmp_cap_vs (
  k smallint,
  p varchar(1),
  m smallint,
  q double precision,
  v double precision,
  h double precision,
  wc double precision
) on commit preserve rows;
create index ix_tmp_cap_vs on tmp_cap_vs (k, p, m);

-- CWO pieces by customer, product and stock-in month.
create global temporary table tmp_cap_vs_cwo (
  cust varchar(10),
  p    varchar(1),
  m    smallint,
  q    double precision,
  h    double precision
) on commit preserve rows;

-- Option 999: hours per dWF (element 9), efficiency (87) and CU % (89) by month.
create global temporary table tmp_cap_vs_e (
  m   smallint,
  c   double precision,
  e87 double precision,
  e89 double precision
) on commit preserve rows;

SET TERM ^ ;

-- The unit price of the product of a customer in a month: upx_a, else upx of the
-- selected projection row, else the price of the default projection, the first above 0.
create or alter function f_cap_budgetprice (fty varchar(10), cust varchar(10), yr integer, m integer, p varchar(1))
  returns double precision
as
declare variable a double precision;
declare variable b double precision;
declare variable c double precision;
begin
  select max(coalesce(upx_a, 0)), max(coalesce(upx, 0)) from tbl_cap_oa_proj
    where tplant = :fty and yr = :yr and m1 = :m and cust = :cust and upper(left(flag6, 1)) = :p and sel = 1
    into :a, :b;
  if (coalesce(a, 0) > 0) then return a;
  if (coalesce(b, 0) > 0) then return b;
  select max(decode(:p, 'B', coalesce(buprc, 0), 'K', coalesce(kuprc, 0), coalesce(uuprc, 0))) from tbl_cap_oa
    where tplant = :fty and cust = :cust and yr = :yr and (m1 = :m or m2 = :m)
    into :c;
  return iif(coalesce(c, 0) > 0, c, 0);
end^

-- One budget month of the product of a customer: pieces, price and SAH.
create or alter procedure sp_cap_budgetmonth (fty varchar(10), cust varchar(10), yr integer, m integer, p varchar(1))
  returns (q integer, u double precision, s double precision)
as
declare variable pq double precision;
begin
  select coalesce(sum(coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0)
                      + coalesce(w6, 0)), 0),
         coalesce(max(coalesce(sah0, 0) * (100 + coalesce(sahp, 0)) / 100), 0)
    from tbl_cap_oa_proj
    where tplant = :fty and yr = :yr and m1 = :m and cust = :cust and upper(left(flag6, 1)) = :p and sel = 1
    into :pq, :s;
  if (pq <= 0) then
    select coalesce(f_md_roundeven(sum(decode(:p, 'B', coalesce(bqty, 0), 'K', coalesce(kqty, 0), coalesce(uqty, 0))
                                      * (iif(m1 = :m, coalesce(mr1, 0), 0) + iif(m2 = :m, coalesce(mr2, 0), 0)))), 0)
      from tbl_cap_oa where tplant = :fty and cust = :cust and yr = :yr and (m1 = :m or m2 = :m)
      into :pq;
  q = pq;
  u = f_cap_budgetprice(fty, cust, yr, m, p);
  suspend;
end^

-- The budget rows (ver 0) of a plant and year: one per active customer code and
-- product; missing rows only. The figures of a project group go to its first
-- customer code, so a group with two codes is not counted twice.
create or alter procedure sp_cap_genoabudget (x1 varchar(10), x2 integer)
as
declare variable fty varchar(10);
declare variable g varchar(10);
declare variable pg varchar(10);
declare variable c varchar(10);
declare variable firstc varchar(10);
declare variable firstg varchar(10);
declare variable p varchar(1);
declare variable i integer;
declare variable m integer;
declare variable q integer;
declare variable u double precision;
declare variable s double precision;
declare variable tu double precision;
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null) then exit;
  for select distinct grp, pgrp, cust from cust_exfty
        where tplant = :fty and act = 1 and grp > '' and cust > ''
        into :g, :pg, :c do
  begin
    select first 1 grp, cust from cust_exfty where tplant = :fty and act = 1 and grp > '' and cust > ''
        and pgrp is not distinct from :pg
      order by grp, cust into :firstg, :firstc;
    i = 0;
    while (i < 3) do
    begin
      i = i + 1;
      p = decode(i, 1, 'B', 2, 'K', 'U');
      if (not exists (select 1 from tbl_cap_oa_budget where tplant = :fty and yr = :x2 and bi = 'B' and ver = 0
                        and grp = :g and cust1 = :c and flag6 = :p)) then
      begin
        insert into tbl_cap_oa_budget (tplant, yr, bi, ver, grp, cust, cust1, flag6,
            q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
            u01, u02, u03, u04, u05, u06, u07, u08, u09, u10, u11, u12,
            s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, tu)
          values (:fty, :x2, 'B', 0, :g, :pg, :c, :p, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        if (g = firstg and c = firstc and pg > '') then
        begin
          tu = 0;
          m = 0;
          while (m < 12) do
          begin
            m = m + 1;
            select q, u, s from sp_cap_budgetmonth(:fty, :pg, :x2, :m, :p) into :q, :u, :s;
            tu = tu + q * u;
            update tbl_cap_oa_budget set
                q01 = iif(:m = 1, :q, q01), q02 = iif(:m = 2, :q, q02), q03 = iif(:m = 3, :q, q03),
                q04 = iif(:m = 4, :q, q04), q05 = iif(:m = 5, :q, q05), q06 = iif(:m = 6, :q, q06),
                q07 = iif(:m = 7, :q, q07), q08 = iif(:m = 8, :q, q08), q09 = iif(:m = 9, :q, q09),
                q10 = iif(:m = 10, :q, q10), q11 = iif(:m = 11, :q, q11), q12 = iif(:m = 12, :q, q12),
                u01 = iif(:m = 1, :u, u01), u02 = iif(:m = 2, :u, u02), u03 = iif(:m = 3, :u, u03),
                u04 = iif(:m = 4, :u, u04), u05 = iif(:m = 5, :u, u05), u06 = iif(:m = 6, :u, u06),
                u07 = iif(:m = 7, :u, u07), u08 = iif(:m = 8, :u, u08), u09 = iif(:m = 9, :u, u09),
                u10 = iif(:m = 10, :u, u10), u11 = iif(:m = 11, :u, u11), u12 = iif(:m = 12, :u, u12),
                s01 = iif(:m = 1, :s, s01), s02 = iif(:m = 2, :s, s02), s03 = iif(:m = 3, :s, s03),
                s04 = iif(:m = 4, :s, s04), s05 = iif(:m = 5, :s, s05), s06 = iif(:m = 6, :s, s06),
                s07 = iif(:m = 7, :s, s07), s08 = iif(:m = 8, :s, s08), s09 = iif(:m = 9, :s, s09),
                s10 = iif(:m = 10, :s, s10), s11 = iif(:m = 11, :s, s11), s12 = iif(:m = 12, :s, s12),
                tu = :tu
              where tplant = :fty and yr = :x2 and bi = 'B' and ver = 0 and grp = :g and cust1 = :c and flag6 = :p;
          end
        end
      end
    end
  end
end^

-- A new amendment: the next number, the rows of the latest amendment (of the
-- budget when there is none) and a note dated today.
create or alter procedure sp_cap_genoainterim_newver (x1 varchar(10), x2 integer)
as
declare variable fty varchar(10);
declare variable v integer;
declare variable bv integer;
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null) then exit;
  select coalesce(max(ver), 0) from tbl_cap_oa_budget_notepad where tplant = :fty and yr = :x2 and bi = 'I' into :v;
  insert into tbl_cap_oa_budget_notepad (tplant, yr, bi, ver, dt, remarks)
    values (:fty, :x2, 'I', :v + 1, current_date, '');
  if (exists (select 1 from tbl_cap_oa_budget where tplant = :fty and yr = :x2 and bi = 'I' and ver = :v)) then
    insert into tbl_cap_oa_budget (tplant, yr, bi, ver, grp, cust, cust1, flag6,
        q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
        u01, u02, u03, u04, u05, u06, u07, u08, u09, u10, u11, u12,
        s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, tu)
      select tplant, yr, 'I', :v + 1, grp, cust, cust1, flag6,
          q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
          u01, u02, u03, u04, u05, u06, u07, u08, u09, u10, u11, u12,
          s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, tu
        from tbl_cap_oa_budget where tplant = :fty and yr = :x2 and bi = 'I' and ver = :v;
  else
  begin
    select max(ver) from tbl_cap_oa_budget where tplant = :fty and yr = :x2 and bi = 'B' into :bv;
    insert into tbl_cap_oa_budget (tplant, yr, bi, ver, grp, cust, cust1, flag6,
        q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
        u01, u02, u03, u04, u05, u06, u07, u08, u09, u10, u11, u12,
        s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, tu)
      select tplant, yr, 'I', :v + 1, grp, cust, cust1, flag6,
          q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
          u01, u02, u03, u04, u05, u06, u07, u08, u09, u10, u11, u12,
          s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, tu
        from tbl_cap_oa_budget where tplant = :fty and yr = :x2 and bi = 'B' and ver = :bv;
  end
end^

-- The rows and note of the latest amendment: amendment 1 when there is none,
-- otherwise the budget keys it lacks, copied from the budget.
create or alter procedure sp_cap_genoainterim (x1 varchar(10), x2 integer)
as
declare variable fty varchar(10);
declare variable v integer;
declare variable bv integer;
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null) then exit;
  select max(ver) from tbl_cap_oa_budget_notepad where tplant = :fty and yr = :x2 and bi = 'I' into :v;
  if (v is null) then
  begin
    execute procedure sp_cap_genoainterim_newver(:fty, :x2);
    exit;
  end
  select max(ver) from tbl_cap_oa_budget where tplant = :fty and yr = :x2 and bi = 'B' into :bv;
  insert into tbl_cap_oa_budget (tplant, yr, bi, ver, grp, cust, cust1, flag6,
      q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12,
      u01, u02, u03, u04, u05, u06, u07, u08, u09, u10, u11, u12,
      s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, tu)
    select b.tplant, b.yr, 'I', :v, b.grp, b.cust, b.cust1, b.flag6,
        b.q01, b.q02, b.q03, b.q04, b.q05, b.q06, b.q07, b.q08, b.q09, b.q10, b.q11, b.q12,
        b.u01, b.u02, b.u03, b.u04, b.u05, b.u06, b.u07, b.u08, b.u09, b.u10, b.u11, b.u12,
        b.s01, b.s02, b.s03, b.s04, b.s05, b.s06, b.s07, b.s08, b.s09, b.s10, b.s11, b.s12, b.tu
      from tbl_cap_oa_budget b
      where b.tplant = :fty and b.yr = :x2 and b.bi = 'B' and b.ver = :bv
        and not exists (select 1 from tbl_cap_oa_budget i where i.tplant = b.tplant and i.yr = b.yr and i.bi = 'I'
                          and i.ver = :v and i.grp = b.grp and i.cust1 = b.cust1 and i.flag6 = b.flag6);
end^

-- CWO pieces and SAH hours (qty x sah) of a plant (KB takes KBT too) by
-- customer (project code), product and stock-in month, from y1/m1 to y2/m2.
-- The stock-in month is that of bt3dt when t3dt = at3dt, else that of at3dt
-- (the stored year and month, else the date's).
create or alter procedure sp_cap_cwo_stockin (fty varchar(10), y1 integer, m1 integer, y2 integer, m2 integer)
  returns (cust varchar(10), p varchar(1), y integer, m integer, q double precision, h double precision)
as
begin
  for select r.cust, r.p, r.y, r.m, sum(r.q), sum(r.q * r.s)
      from (select left(j_no, 4) as cust, upper(left(flag6, 1)) as p,
                   coalesce(iif(t3dt is not distinct from at3dt, bt3yr, at3yr),
                            extract(year from iif(t3dt is not distinct from at3dt, bt3dt, at3dt))) as y,
                   coalesce(iif(t3dt is not distinct from at3dt, bt3mn, at3mn),
                            extract(month from iif(t3dt is not distinct from at3dt, bt3dt, at3dt))) as m,
                   coalesce(qty, 0) as q, coalesce(sah, 0) as s
              from tbl_cap_erprwo where tplant = :fty or (:fty = 'KB' and tplant = 'KBT')) r
      where r.m between 1 and 12 and r.y * 12 + r.m between :y1 * 12 + :m1 and :y2 * 12 + :m2
      group by r.cust, r.p, r.y, r.m
      into :cust, :p, :y, :m, :q, :h do
    suspend;
end^

-- One kind and product (T: all) over months a..b of a run: pieces, value,
-- hours, hours per dWF (summed) and dWF needed (weighted by hours per dWF).
create or alter procedure sp_cap_genoavaluesah_per (k integer, p varchar(1), a integer, b integer)
  returns (q double precision, v double precision, h double precision, c double precision, w double precision)
as
declare variable wc double precision;
begin
  select coalesce(sum(q), 0), coalesce(sum(v), 0), coalesce(sum(h), 0), coalesce(sum(wc), 0) from tmp_cap_vs
    where k = :k and p = :p and m between :a and :b
    into :q, :v, :h, :wc;
  select coalesce(sum(c), 0) from tmp_cap_vs_e where m between :a and :b and c > 0 into :c;
  -- Σ(W_m × c_m) ÷ Σ c_m, with W_m = hours × 10,000 ÷ (c_m × e87 × e89).
  w = iif(c > 0, wc / c, 0);
  suspend;
end^

-- The CM % of CWO against projection (pieces or value) over months a..b.
create or alter function f_cap_vs_cm (a integer, b integer, byvalue smallint) returns double precision
as
declare variable pj double precision;
declare variable cw double precision;
begin
  select coalesce(sum(iif(k = 1, iif(:byvalue = 1, v, q), 0)), 0),
         coalesce(sum(iif(k = 2, iif(:byvalue = 1, v, q), 0)), 0)
    from tmp_cap_vs where p = 'T' and m between :a and :b into :pj, :cw;
  return iif(pj > 0, cw * 100 / pj, 0);
end^

-- The report rows of a plant and year under the run stamp x1.
create or alter procedure sp_cap_genoavaluesah (x1 timestamp, x2 varchar(10), x3 integer)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
declare variable p varchar(1);
declare variable m integer;
declare variable k integer;
declare variable s1 integer;
declare variable sec integer;
declare variable qt integer;
declare variable a1 integer; declare variable b1 integer;
declare variable a2 integer; declare variable b2 integer;
declare variable a3 integer; declare variable b3 integer;
declare variable n1 integer; declare variable n2 integer; declare variable n3 integer;
declare variable bi varchar(40);
declare variable suf varchar(40);
declare variable q1 double precision; declare variable v1 double precision; declare variable h1 double precision;
declare variable c1 double precision; declare variable w1 double precision;
declare variable q2 double precision; declare variable v2 double precision; declare variable h2 double precision;
declare variable c2 double precision; declare variable w2 double precision;
declare variable q3 double precision; declare variable v3 double precision; declare variable h3 double precision;
declare variable c3 double precision; declare variable w3 double precision;
declare variable tq double precision; declare variable tv double precision; declare variable th double precision;
declare variable tc double precision; declare variable tw double precision;
begin
  delete from tbl_cap_oa_valuesah where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_cap_oa_valuesah3 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  fty = iif(upper(trim(x2)) = 'KBT', 'KB', trim(x2));
  if (fty is null or fty = '' or x3 is null) then exit;
  delete from tmp_cap_vs;
  delete from tmp_cap_vs_cwo;
  delete from tmp_cap_vs_e;

  -- Projection: the selected rows; hours by sah0 × (100 + sahp) ÷ 100.
  insert into tmp_cap_vs (k, p, m, q, v, h)
    select 1, r.p, r.m1, sum(r.q), sum(r.q * f_cap_budgetprice(:fty, r.cust, :x3, r.m1, r.p)), sum(r.q * r.s)
      from (select upper(left(flag6, 1)) as p, m1, cust,
                   coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0) + coalesce(w5, 0)
                     + coalesce(w6, 0) as q,
                   coalesce(sah0 * (100 + sahp) / 100, 0) as s
              from tbl_cap_oa_proj where tplant = :fty and yr = :x3 and sel = 1 and m1 between 1 and 12) r
      group by r.p, r.m1;

  -- CWO by stock-in month; valued at the price of the customer.
  insert into tmp_cap_vs_cwo (cust, p, m, q, h)
    select cust, p, m, q, h from sp_cap_cwo_stockin(:fty, :x3, 1, :x3, 12);
  insert into tmp_cap_vs (k, p, m, q, v, h)
    select 2, p, m, sum(q), sum(q * f_cap_budgetprice(:fty, cust, :x3, m, p)), sum(h)
      from tmp_cap_vs_cwo group by p, m;

  -- Capacity of option 999 split by product; valued at the mean price of the projection.
  execute procedure sp_cap_gen_ftyall(:fty, :x3);
  m = 0;
  while (m < 12) do
  begin
    m = m + 1;
    insert into tmp_cap_vs (k, p, m, q, v, h)
      select 3, upper(left(flag6, 1)), :m,
             coalesce(decode(:m, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10, 11, m11, m12), 0),
             0,
             coalesce(decode(:m, 1, s1, 2, s2, 3, s3, 4, s4, 5, s5, 6, s6, 7, s7, 8, s8, 9, s9, 10, s10, 11, s11, s12), 0)
        from tbl_cap_fty_all where tplant = :fty and yr = :x3;
    select coalesce(sum(iif(seq1 = 9, x, 0)), 0), coalesce(sum(iif(seq1 = 87, x, 0)), 0),
           coalesce(sum(iif(seq1 = 89, x, 0)), 0)
      from (select seq1, decode(:m, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10,
                                11, m11, m12) as x
              from tbl_cap_ftyelements where tplant = :fty and yr = :x3 and seq = 999 and seq1 in (9, 87, 89)) e
      into :c1, :w1, :w2;
    insert into tmp_cap_vs_e (m, c, e87, e89) values (:m, :c1, :w1, :w2);
  end
  -- A year without projection, orders or capacity has no rows.
  if (not exists (select 1 from tmp_cap_vs where q <> 0 or h <> 0)) then exit;
  update tmp_cap_vs t set v = t.q * coalesce((select iif(sum(x.q) > 0, sum(x.v) / sum(x.q), 0) from tmp_cap_vs x
                                              where x.k = 1 and x.p = t.p and x.m = t.m), 0)
    where t.k = 3;
  insert into tmp_cap_vs (k, p, m, q, v, h)
    select k, 'T', m, sum(q), sum(v), sum(h) from tmp_cap_vs group by k, m;
  -- An empty efficiency or CU % counts 100 %.
  update tmp_cap_vs t set wc = coalesce((select iif(e.c > 0, t.h * 10000 / (iif(e.e87 > 0, e.e87, 100)
                                                                           * iif(e.e89 > 0, e.e89, 100)), 0)
                                         from tmp_cap_vs_e e where e.m = t.m), 0);

  -- Sections 1-4 (months), 6-7 (quarters and the half year), 8 (the year).
  sec = 0;
  while (sec < 7) do
  begin
    sec = sec + 1;
    if (sec <= 4) then
    begin
      qt = sec;
      a1 = sec * 3 - 2; b1 = a1; a2 = a1 + 1; b2 = a2; a3 = a1 + 2; b3 = a3;
      n1 = a1; n2 = a2; n3 = a3;
    end
    else if (sec <= 6) then
    begin
      qt = sec + 1;
      a1 = (sec - 5) * 6 + 1; b1 = a1 + 2; a2 = b1 + 1; b2 = a2 + 2; a3 = a1; b3 = b2;
      n1 = (sec - 5) * 3 + 1; n2 = n1 + 1; n3 = n1 + 2;
    end
    else
    begin
      qt = 8;
      a1 = 1; b1 = 0; a2 = 1; b2 = 0; a3 = 1; b3 = 12;
      n1 = null; n2 = null; n3 = null;
    end
    k = 0;
    while (k < 3) do
    begin
      k = k + 1;
      bi = decode(k, 1, 'Sales Projection', 2, 'CWO', 'Capacity');
      s1 = 0;
      while (s1 < 4) do
      begin
        s1 = s1 + 1;
        p = decode(s1, 1, 'B', 2, 'K', 3, 'U', 'T');
        suf = decode(s1, 1, 'B', 2, 'K', 3, 'U', 'Total');
        select q, v, h, c, w from sp_cap_genoavaluesah_per(:k, :p, :a1, :b1) into :q1, :v1, :h1, :c1, :w1;
        select q, v, h, c, w from sp_cap_genoavaluesah_per(:k, :p, :a2, :b2) into :q2, :v2, :h2, :c2, :w2;
        select q, v, h, c, w from sp_cap_genoavaluesah_per(:k, :p, :a3, :b3) into :q3, :v3, :h3, :c3, :w3;
        if (sec <= 4) then
          select q, v, h, c, w from sp_cap_genoavaluesah_per(:k, :p, :a1, :b3) into :tq, :tv, :th, :tc, :tw;
        else
        begin
          tq = q3; tv = v3; th = h3; tw = w3;
        end
        insert into tbl_cap_oa_valuesah (tm, tplant, yr, qt, seq, seq1, grp, bi, bi_suf, m1, m2, m3,
            q1, q2, q3, px1, px2, px3, tu1, tu2, tu3, sah1, sah2, sah3, tsah1, tsah2, tsah3, c1, c2, c3, w1, w2, w3,
            tq, tu, tsah, tw)
          values (:x1, :fty, :x3, :qt, :k, :s1, :p, :bi, :suf, :n1, :n2, :n3,
            :q1, :q2, :q3, iif(:q1 > 0, :v1 / :q1, 0), iif(:q2 > 0, :v2 / :q2, 0), iif(:q3 > 0, :v3 / :q3, 0),
            :v1, :v2, :v3, iif(:q1 > 0, :h1 / :q1, 0), iif(:q2 > 0, :h2 / :q2, 0), iif(:q3 > 0, :h3 / :q3, 0),
            :h1, :h2, :h3, :c1, :c2, :c3, :w1, :w2, :w3, :tq, :tv, :th, :tw);
      end
    end
  end

  -- Section 19: CM % by month in pieces (q) and value (tu), the year in tq, tu.
  s1 = 0;
  while (s1 < 4) do
  begin
    s1 = s1 + 1;
    a1 = s1 * 3 - 2;
    insert into tbl_cap_oa_valuesah (tm, tplant, yr, qt, seq, seq1, grp, bi, bi_suf, m1, m2, m3,
        q1, q2, q3, tu1, tu2, tu3, tq, tu)
      values (:x1, :fty, :x3, 19, 1, :s1, 'T', 'CM%', '', :a1, :a1 + 1, :a1 + 2,
        f_cap_vs_cm(:a1, :a1, 0), f_cap_vs_cm(:a1 + 1, :a1 + 1, 0), f_cap_vs_cm(:a1 + 2, :a1 + 2, 0),
        f_cap_vs_cm(:a1, :a1, 1), f_cap_vs_cm(:a1 + 1, :a1 + 1, 1), f_cap_vs_cm(:a1 + 2, :a1 + 2, 1),
        iif(:s1 = 1, f_cap_vs_cm(1, 12, 0), 0), iif(:s1 = 1, f_cap_vs_cm(1, 12, 1), 0));
  end

  -- The month-by-quarter summary: 1 pieces, 2 value, 3 working hours, 4 dWF
  -- (by month, else weighted by the hours per dWF); every kind and product.
  select coalesce(sum(iif(m between 1 and 3, c, 0)), 0), coalesce(sum(iif(m between 4 and 6, c, 0)), 0),
         coalesce(sum(iif(m between 7 and 9, c, 0)), 0), coalesce(sum(iif(m between 10 and 12, c, 0)), 0)
    from tmp_cap_vs_e where c > 0 into :c1, :c2, :c3, :tc;
  sec = 0;
  while (sec < 4) do
  begin
    sec = sec + 1;
    insert into tbl_cap_oa_valuesah3 (tm, qt, qt_des, seq, bi, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
        q1, q2, q3, q4, ttl)
      select :x1, :sec, decode(:sec, 1, 'Qty (pcs)', 2, 'Sales Value (HK$)', 3, 'Working Hrs', 'dWF Needed'),
           (kk.k - 1) * 4 + pp.s1,
           decode(kk.k, 1, 'Sales Projection', 2, 'CWO', 'Capacity') || ' - ' || pp.suf,
           coalesce(sum(iif(t.m = 1, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 2, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 3, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 4, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 5, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 6, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 7, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 8, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 9, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 10, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 11, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(sum(iif(t.m = 12, iif(:sec = 4, iif(e.c > 0, t.wc / e.c, 0), decode(:sec, 1, t.q, 2, t.v, t.h)), 0)), 0),
           coalesce(iif(:sec = 4, iif(:c1 > 0, sum(iif(t.m between 1 and 3, t.wc, 0)) / :c1, 0),
                        sum(iif(t.m between 1 and 3, decode(:sec, 1, t.q, 2, t.v, t.h), 0))), 0),
           coalesce(iif(:sec = 4, iif(:c2 > 0, sum(iif(t.m between 4 and 6, t.wc, 0)) / :c2, 0),
                        sum(iif(t.m between 4 and 6, decode(:sec, 1, t.q, 2, t.v, t.h), 0))), 0),
           coalesce(iif(:sec = 4, iif(:c3 > 0, sum(iif(t.m between 7 and 9, t.wc, 0)) / :c3, 0),
                        sum(iif(t.m between 7 and 9, decode(:sec, 1, t.q, 2, t.v, t.h), 0))), 0),
           coalesce(iif(:sec = 4, iif(:tc > 0, sum(iif(t.m between 10 and 12, t.wc, 0)) / :tc, 0),
                        sum(iif(t.m between 10 and 12, decode(:sec, 1, t.q, 2, t.v, t.h), 0))), 0),
           coalesce(iif(:sec = 4, iif(:c1 + :c2 + :c3 + :tc > 0, sum(t.wc) / (:c1 + :c2 + :c3 + :tc), 0),
                        sum(decode(:sec, 1, t.q, 2, t.v, t.h))), 0)
        from (select 1 as k from rdb$database union all select 2 from rdb$database
              union all select 3 from rdb$database) kk
        cross join (select 'B' as p, 1 as s1, 'B' as suf from rdb$database
                    union all select 'K', 2, 'K' from rdb$database
                    union all select 'U', 3, 'U' from rdb$database
                    union all select 'T', 4, 'Total' from rdb$database) pp
        left join tmp_cap_vs t on t.k = kk.k and t.p = pp.p
        left join tmp_cap_vs_e e on e.m = t.m
        group by kk.k, pp.p, pp.s1, pp.suf;
  end
end^

SET TERM ; ^
