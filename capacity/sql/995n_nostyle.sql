-- Monthly projection against capacity and the final balancing: the capacity
-- of a plant and year by product and month, and the delivery quantities of the
-- projection by customer project code after the aT3 moves.

-- Capacity per plant, year and product: m1..m12 pieces, s1..s12 net SAH hours.
create table tbl_cap_fty_all (
  tplant varchar(10) not null,
  yr     integer not null,
  flag6  varchar(10) not null,
  m1     integer,
  m2     integer,
  m3     integer,
  m4     integer,
  m5     integer,
  m6     integer,
  m7     integer,
  m8     integer,
  m9     integer,
  m10    integer,
  m11    integer,
  m12    integer,
  s1     double precision,
  s2     double precision,
  s3     double precision,
  s4     double precision,
  s5     double precision,
  s6     double precision,
  s7     double precision,
  s8     double precision,
  s9     double precision,
  s10    double precision,
  s11    double precision,
  s12    double precision,
  tq     double precision,
  ts     double precision,
  tq1    double precision,
  ts1    double precision,
  constraint pk_tbl_cap_fty_all primary key (tplant, yr, flag6)
);

-- Balancing rows: delivery quantity by customer project code, product and month.
create table tbl_cap_oa_proj_at3 (
  tplant varchar(10) not null,
  yr     integer not null,
  grp    varchar(10),
  cust   varchar(10) not null,
  flag6  varchar(10) not null,
  q01    integer,
  q02    integer,
  q03    integer,
  q04    integer,
  q05    integer,
  q06    integer,
  q07    integer,
  q08    integer,
  q09    integer,
  q10    integer,
  q11    integer,
  q12    integer,
  constraint pk_tbl_cap_oa_proj_at3 primary key (tplant, yr, cust, flag6)
);

SET TERM ^ ;

-- The capacity of a plant and year by product: option 999's pieces (e17 +
-- e163) and hours (e100) of each month, split by the month's projection
-- shares, else by the factory loading's product quantities, else all to B.
-- Pieces rounded half to even per product; the period totals stay 0.
create or alter procedure sp_cap_gen_ftyall (x1 varchar(10), x2 integer)
as
declare variable fty varchar(10);
declare variable m integer;
declare variable pcs double precision;
declare variable hrs double precision;
declare variable b double precision;
declare variable k double precision;
declare variable u double precision;
declare variable t double precision;
declare variable mb integer; declare variable mk integer; declare variable mu integer;
declare variable hb double precision; declare variable hk double precision; declare variable hu double precision;
declare variable i integer;
declare variable p varchar(1);
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null) then exit;
  i = 0;
  while (i < 3) do
  begin
    i = i + 1;
    p = decode(i, 1, 'B', 2, 'K', 'U');
    update or insert into tbl_cap_fty_all (tplant, yr, flag6, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12,
        s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, tq, ts, tq1, ts1)
      values (:fty, :x2, :p, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
      matching (tplant, yr, flag6);
  end

  m = 0;
  while (m < 12) do
  begin
    m = m + 1;
    select coalesce(sum(iif(seq1 in (17, 163),
             coalesce(decode(:m, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10, 11, m11, m12), 0),
             0)), 0),
           coalesce(sum(iif(seq1 = 100,
             coalesce(decode(:m, 1, m1, 2, m2, 3, m3, 4, m4, 5, m5, 6, m6, 7, m7, 8, m8, 9, m9, 10, m10, 11, m11, m12), 0),
             0)), 0)
      from tbl_cap_ftyelements where tplant = :fty and yr = :x2 and seq = 999 and seq1 in (17, 100, 163)
      into :pcs, :hrs;

    -- Shares: the month's projection pieces by product ...
    select coalesce(sum(iif(upper(left(flag6, 1)) = 'B', q, 0)), 0),
           coalesce(sum(iif(upper(left(flag6, 1)) = 'K', q, 0)), 0),
           coalesce(sum(iif(upper(left(flag6, 1)) = 'U', q, 0)), 0)
      from (select flag6, coalesce(w1, 0) + coalesce(w2, 0) + coalesce(w3, 0) + coalesce(w4, 0)
                          + coalesce(w5, 0) + coalesce(w6, 0) as q
            from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and m1 = :m and sel = 1) r
      into :b, :k, :u;
    t = b + k + u;
    -- ... else the factory loading's weeks that fall in the month ...
    if (t <= 0) then
    begin
      select coalesce(sum(coalesce(bqty, 0) * (iif(m1 = :m, coalesce(mr1, 0), 0) + iif(m2 = :m, coalesce(mr2, 0), 0))), 0),
             coalesce(sum(coalesce(kqty, 0) * (iif(m1 = :m, coalesce(mr1, 0), 0) + iif(m2 = :m, coalesce(mr2, 0), 0))), 0),
             coalesce(sum(coalesce(uqty, 0) * (iif(m1 = :m, coalesce(mr1, 0), 0) + iif(m2 = :m, coalesce(mr2, 0), 0))), 0)
        from tbl_cap_fty where tplant = :fty and yr = :x2 and (m1 = :m or m2 = :m)
        into :b, :k, :u;
      t = b + k + u;
    end
    -- ... else everything to B.
    if (t <= 0) then
    begin
      b = 1; k = 0; u = 0; t = 1;
    end

    mb = f_md_roundeven(pcs * b / t);
    mk = f_md_roundeven(pcs * k / t);
    mu = f_md_roundeven(pcs * u / t);
    hb = hrs * b / t;
    hk = hrs * k / t;
    hu = hrs * u / t;
    if (m = 1) then
    begin
      update tbl_cap_fty_all set m1 = :mb, s1 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m1 = :mk, s1 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m1 = :mu, s1 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 2) then
    begin
      update tbl_cap_fty_all set m2 = :mb, s2 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m2 = :mk, s2 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m2 = :mu, s2 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 3) then
    begin
      update tbl_cap_fty_all set m3 = :mb, s3 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m3 = :mk, s3 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m3 = :mu, s3 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 4) then
    begin
      update tbl_cap_fty_all set m4 = :mb, s4 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m4 = :mk, s4 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m4 = :mu, s4 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 5) then
    begin
      update tbl_cap_fty_all set m5 = :mb, s5 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m5 = :mk, s5 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m5 = :mu, s5 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 6) then
    begin
      update tbl_cap_fty_all set m6 = :mb, s6 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m6 = :mk, s6 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m6 = :mu, s6 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 7) then
    begin
      update tbl_cap_fty_all set m7 = :mb, s7 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m7 = :mk, s7 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m7 = :mu, s7 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 8) then
    begin
      update tbl_cap_fty_all set m8 = :mb, s8 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m8 = :mk, s8 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m8 = :mu, s8 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 9) then
    begin
      update tbl_cap_fty_all set m9 = :mb, s9 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m9 = :mk, s9 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m9 = :mu, s9 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 10) then
    begin
      update tbl_cap_fty_all set m10 = :mb, s10 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m10 = :mk, s10 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m10 = :mu, s10 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else if (m = 11) then
    begin
      update tbl_cap_fty_all set m11 = :mb, s11 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m11 = :mk, s11 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m11 = :mu, s11 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
    else
    begin
      update tbl_cap_fty_all set m12 = :mb, s12 = :hb where tplant = :fty and yr = :x2 and flag6 = 'B';
      update tbl_cap_fty_all set m12 = :mk, s12 = :hk where tplant = :fty and yr = :x2 and flag6 = 'K';
      update tbl_cap_fty_all set m12 = :mu, s12 = :hu where tplant = :fty and yr = :x2 and flag6 = 'U';
    end
  end

  update tbl_cap_fty_all
    set tq = m1 + m2 + m3 + m4 + m5 + m6 + m7 + m8 + m9 + m10 + m11 + m12,
        ts = s1 + s2 + s3 + s4 + s5 + s6 + s7 + s8 + s9 + s10 + s11 + s12,
        tq1 = 0, ts1 = 0
    where tplant = :fty and yr = :x2;
end^

-- The balancing rows of a plant and year: per customer project code and
-- product of the selected projection rows, a month's delivery is its weeks
-- less what they moved ahead, plus every row's aT3 pieces aimed at the month.
create or alter procedure sp_cap_updoaproj_at3 (x1 varchar(10), x2 integer)
as
declare variable fty varchar(10);
declare variable cust varchar(10);
declare variable p varchar(10);
declare variable grp varchar(10);
declare variable g varchar(10);
declare variable q01 integer; declare variable q02 integer; declare variable q03 integer;
declare variable q04 integer; declare variable q05 integer; declare variable q06 integer;
declare variable q07 integer; declare variable q08 integer; declare variable q09 integer;
declare variable q10 integer; declare variable q11 integer; declare variable q12 integer;
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null) then exit;
  -- Rows already current are left as they are (no new record versions).
  delete from tbl_cap_oa_proj_at3 a where a.tplant = :fty and a.yr = :x2
    and not exists (select 1 from tbl_cap_oa_proj o
                    where o.tplant = :fty and o.cust = a.cust and o.flag6 = a.flag6 and o.sel = 1
                      and (o.yr = :x2 or o.ay01 = :x2 or o.ay02 = :x2 or o.ay03 = :x2 or o.ay04 = :x2
                           or o.ay05 = :x2 or o.ay06 = :x2));

  -- One pass over the plant's rows: a month's delivery is its own weeks (om,
  -- n) less what they moved ahead, plus every row's aT3 pieces aimed at it
  -- (t1..t6, q1..q6).
  for select cust, flag6,
             sum(iif(om = 1, n, 0) + iif(t1 = 1, q1, 0) + iif(t2 = 1, q2, 0) + iif(t3 = 1, q3, 0) + iif(t4 = 1, q4, 0) + iif(t5 = 1, q5, 0) + iif(t6 = 1, q6, 0)),
             sum(iif(om = 2, n, 0) + iif(t1 = 2, q1, 0) + iif(t2 = 2, q2, 0) + iif(t3 = 2, q3, 0) + iif(t4 = 2, q4, 0) + iif(t5 = 2, q5, 0) + iif(t6 = 2, q6, 0)),
             sum(iif(om = 3, n, 0) + iif(t1 = 3, q1, 0) + iif(t2 = 3, q2, 0) + iif(t3 = 3, q3, 0) + iif(t4 = 3, q4, 0) + iif(t5 = 3, q5, 0) + iif(t6 = 3, q6, 0)),
             sum(iif(om = 4, n, 0) + iif(t1 = 4, q1, 0) + iif(t2 = 4, q2, 0) + iif(t3 = 4, q3, 0) + iif(t4 = 4, q4, 0) + iif(t5 = 4, q5, 0) + iif(t6 = 4, q6, 0)),
             sum(iif(om = 5, n, 0) + iif(t1 = 5, q1, 0) + iif(t2 = 5, q2, 0) + iif(t3 = 5, q3, 0) + iif(t4 = 5, q4, 0) + iif(t5 = 5, q5, 0) + iif(t6 = 5, q6, 0)),
             sum(iif(om = 6, n, 0) + iif(t1 = 6, q1, 0) + iif(t2 = 6, q2, 0) + iif(t3 = 6, q3, 0) + iif(t4 = 6, q4, 0) + iif(t5 = 6, q5, 0) + iif(t6 = 6, q6, 0)),
             sum(iif(om = 7, n, 0) + iif(t1 = 7, q1, 0) + iif(t2 = 7, q2, 0) + iif(t3 = 7, q3, 0) + iif(t4 = 7, q4, 0) + iif(t5 = 7, q5, 0) + iif(t6 = 7, q6, 0)),
             sum(iif(om = 8, n, 0) + iif(t1 = 8, q1, 0) + iif(t2 = 8, q2, 0) + iif(t3 = 8, q3, 0) + iif(t4 = 8, q4, 0) + iif(t5 = 8, q5, 0) + iif(t6 = 8, q6, 0)),
             sum(iif(om = 9, n, 0) + iif(t1 = 9, q1, 0) + iif(t2 = 9, q2, 0) + iif(t3 = 9, q3, 0) + iif(t4 = 9, q4, 0) + iif(t5 = 9, q5, 0) + iif(t6 = 9, q6, 0)),
             sum(iif(om = 10, n, 0) + iif(t1 = 10, q1, 0) + iif(t2 = 10, q2, 0) + iif(t3 = 10, q3, 0) + iif(t4 = 10, q4, 0) + iif(t5 = 10, q5, 0) + iif(t6 = 10, q6, 0)),
             sum(iif(om = 11, n, 0) + iif(t1 = 11, q1, 0) + iif(t2 = 11, q2, 0) + iif(t3 = 11, q3, 0) + iif(t4 = 11, q4, 0) + iif(t5 = 11, q5, 0) + iif(t6 = 11, q6, 0)),
             sum(iif(om = 12, n, 0) + iif(t1 = 12, q1, 0) + iif(t2 = 12, q2, 0) + iif(t3 = 12, q3, 0) + iif(t4 = 12, q4, 0) + iif(t5 = 12, q5, 0) + iif(t6 = 12, q6, 0))
      from (select cust, flag6, iif(yr = :x2, m1, null) om,
                   coalesce(wttl, 0) - coalesce(a01, 0) - coalesce(a02, 0) - coalesce(a03, 0)
                   - coalesce(a04, 0) - coalesce(a05, 0) - coalesce(a06, 0) n,
                   iif(ay01 = :x2, am01, null) t1, coalesce(a01, 0) q1, iif(ay02 = :x2, am02, null) t2, coalesce(a02, 0) q2,
                   iif(ay03 = :x2, am03, null) t3, coalesce(a03, 0) q3, iif(ay04 = :x2, am04, null) t4, coalesce(a04, 0) q4,
                   iif(ay05 = :x2, am05, null) t5, coalesce(a05, 0) q5, iif(ay06 = :x2, am06, null) t6, coalesce(a06, 0) q6
            from tbl_cap_oa_proj
            where tplant = :fty and sel = 1
              and (yr = :x2 or ay01 = :x2 or ay02 = :x2 or ay03 = :x2 or ay04 = :x2 or ay05 = :x2 or ay06 = :x2))
      group by cust, flag6
      into :cust, :p, :q01, :q02, :q03, :q04, :q05, :q06, :q07, :q08, :q09, :q10, :q11, :q12 do
  begin
    -- the highest division (a loop: cheaper than max() per row)
    grp = null;
    for select grp from cust_exfty where tplant = :fty and pgrp = :cust and act = 1 into :g do
      if (g > grp or grp is null) then grp = g;
    if (grp is null) then
      for select grp from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and cust = :cust into :g do
        if (g > grp or grp is null) then grp = g;
    if (not exists (select 1 from tbl_cap_oa_proj_at3
                    where tplant = :fty and yr = :x2 and cust = :cust and flag6 = :p
                      and grp is not distinct from :grp and cust || '.' = :cust || '.' and flag6 || '.' = :p || '.'
                      and q01 = :q01 and q02 = :q02 and q03 = :q03 and q04 = :q04 and q05 = :q05 and q06 = :q06
                      and q07 = :q07 and q08 = :q08 and q09 = :q09 and q10 = :q10 and q11 = :q11 and q12 = :q12)) then
      update or insert into tbl_cap_oa_proj_at3 (tplant, yr, grp, cust, flag6, q01, q02, q03, q04, q05, q06,
          q07, q08, q09, q10, q11, q12)
        values (:fty, :x2, :grp, :cust, :p, :q01, :q02, :q03, :q04, :q05, :q06,
          :q07, :q08, :q09, :q10, :q11, :q12)
        matching (tplant, yr, cust, flag6);
  end
end^

SET TERM ; ^
