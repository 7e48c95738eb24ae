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
declare variable m integer;
declare variable q integer;
declare variable q01 integer; declare variable q02 integer; declare variable q03 integer;
declare variable q04 integer; declare variable q05 integer; declare variable q06 integer;
declare variable q07 integer; declare variable q08 integer; declare variable q09 integer;
declare variable q10 integer; declare variable q11 integer; declare variable q12 integer;
begin
  fty = iif(upper(trim(x1)) = 'KBT', 'KB', trim(x1));
  if (fty is null or fty = '' or x2 is null) then exit;
  delete from tbl_cap_oa_proj_at3 where tplant = :fty and yr = :x2;

  for select cust, flag6 from tbl_cap_oa_proj
      where tplant = :fty and sel = 1
        and (yr = :x2 or ay01 = :x2 or ay02 = :x2 or ay03 = :x2 or ay04 = :x2 or ay05 = :x2 or ay06 = :x2)
      group by cust, flag6
      into :cust, :p do
  begin
    grp = null;
    select max(grp) from cust_exfty where tplant = :fty and pgrp = :cust and act = 1 into :grp;
    if (grp is null) then
      select max(grp) from tbl_cap_oa_proj where tplant = :fty and yr = :x2 and cust = :cust into :grp;
    q01 = 0; q02 = 0; q03 = 0; q04 = 0; q05 = 0; q06 = 0;
    q07 = 0; q08 = 0; q09 = 0; q10 = 0; q11 = 0; q12 = 0;
    m = 0;
    while (m < 12) do
    begin
      m = m + 1;
      -- The month's own weeks less their moves ...
      select coalesce(sum(coalesce(wttl, 0) - coalesce(a01, 0) - coalesce(a02, 0) - coalesce(a03, 0)
                          - coalesce(a04, 0) - coalesce(a05, 0) - coalesce(a06, 0)), 0)
        from tbl_cap_oa_proj
        where tplant = :fty and yr = :x2 and m1 = :m and cust = :cust and flag6 = :p and sel = 1
        into :q;
      -- ... plus the moves of every row aimed at it.
      select :q + coalesce(sum(iif(ay01 = :x2 and am01 = :m, coalesce(a01, 0), 0)
                             + iif(ay02 = :x2 and am02 = :m, coalesce(a02, 0), 0)
                             + iif(ay03 = :x2 and am03 = :m, coalesce(a03, 0), 0)
                             + iif(ay04 = :x2 and am04 = :m, coalesce(a04, 0), 0)
                             + iif(ay05 = :x2 and am05 = :m, coalesce(a05, 0), 0)
                             + iif(ay06 = :x2 and am06 = :m, coalesce(a06, 0), 0)), 0)
        from tbl_cap_oa_proj
        where tplant = :fty and cust = :cust and flag6 = :p and sel = 1
        into :q;
      if (m = 1) then q01 = q;
      else if (m = 2) then q02 = q;
      else if (m = 3) then q03 = q;
      else if (m = 4) then q04 = q;
      else if (m = 5) then q05 = q;
      else if (m = 6) then q06 = q;
      else if (m = 7) then q07 = q;
      else if (m = 8) then q08 = q;
      else if (m = 9) then q09 = q;
      else if (m = 10) then q10 = q;
      else if (m = 11) then q11 = q;
      else q12 = q;
    end
    insert into tbl_cap_oa_proj_at3 (tplant, yr, grp, cust, flag6, q01, q02, q03, q04, q05, q06,
        q07, q08, q09, q10, q11, q12)
      values (:fty, :x2, :grp, :cust, :p, :q01, :q02, :q03, :q04, :q05, :q06,
        :q07, :q08, :q09, :q10, :q11, :q12);
  end
end^

SET TERM ; ^
