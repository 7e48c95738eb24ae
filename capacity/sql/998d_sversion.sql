-- Simple version: factory capacity against sales projection of a plant
-- ("ALL": every plant) over up to twelve months, under a run stamp.

-- Column titles of a run: seq 1 the month ("2031-03"), seq 2 its quarter
-- ("2031 Q1"); a column past the period stays null.
create table tbl_cap_sversion (
  tm  timestamp not null,
  seq integer not null,
  m1 varchar(20), m2 varchar(20), m3 varchar(20), m4 varchar(20), m5 varchar(20), m6 varchar(20),
  m7 varchar(20), m8 varchar(20), m9 varchar(20), m10 varchar(20), m11 varchar(20), m12 varchar(20),
  constraint pk_tbl_cap_sversion primary key (tm, seq)
);

-- Report rows of a run: group seq, row kind seq1, sub-group grp.
create table tbl_cap_sversion2 (
  tm    timestamp not null,
  seq   integer not null,
  sdesc varchar(50),
  seq1  integer not null,
  fty   varchar(10),
  cust  varchar(20) default '' not null,
  m1 integer, m2 integer, m3 integer, m4 integer, m5 integer, m6 integer,
  m7 integer, m8 integer, m9 integer, m10 integer, m11 integer, m12 integer,
  grp   varchar(20),
  seq2  integer,
  constraint pk_tbl_cap_sversion2 primary key (tm, seq, seq1, cust)
);

SET TERM ^ ;

-- Group 1: capacity of option 999 as stored (e9 hours, e4 dWF, e100
-- capacity, e17 capacity pieces); group 2: per customer the projection
-- pieces (11) and hours (31, the e22 formula).
create or alter procedure sp_cap_gensversion (x1 timestamp, x2 varchar(10), x3 integer, x4 integer,
  x5 integer, x6 integer)
as
declare variable k integer;
declare variable mi integer;
declare variable y integer;
declare variable m integer;
declare variable i integer;
declare variable e integer;
declare variable v double precision;
declare variable c varchar(20);
begin
  delete from tbl_cap_sversion where tm = :x1;
  delete from tbl_cap_sversion2 where tm = :x1;
  insert into tbl_cap_sversion (tm, seq) values (:x1, 1);
  insert into tbl_cap_sversion (tm, seq) values (:x1, 2);
  i = 1;
  while (i <= 4) do
  begin
    e = decode(i, 1, 9, 2, 4, 3, 100, 17);
    insert into tbl_cap_sversion2 (tm, seq, sdesc, seq1, fty, cust, grp, seq2,
      m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    values (:x1, 1, decode(:i, 1, 'Hours per dWF', 2, 'dWF', 3, 'Capacity SAH', 'Capacity Pcs'), :i, :x2, '', 'A', :e,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    i = i + 1;
  end
  for select distinct p.cust from tbl_cap_oa_proj p
    where (:x2 = 'ALL' or p.tplant = :x2) and p.sel = 1
      and p.yr * 12 + p.m1 between :x3 * 12 + :x4 and :x5 * 12 + :x6
      and p.yr * 12 + p.m1 < :x3 * 12 + :x4 + 12
    into :c do
  begin
    insert into tbl_cap_sversion2 (tm, seq, sdesc, seq1, fty, cust, grp, seq2,
      m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    values (:x1, 2, 'Projection Pcs', 11, :x2, :c, :c, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    insert into tbl_cap_sversion2 (tm, seq, sdesc, seq1, fty, cust, grp, seq2,
      m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12)
    values (:x1, 2, 'Projection SAH', 31, :x2, :c, :c, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  end

  k = 1;
  mi = :x3 * 12 + :x4 - 1;
  while (k <= 12 and mi <= :x5 * 12 + :x6 - 1) do
  begin
    y = mi / 12;
    m = mod(mi, 12) + 1;
    execute statement ('update tbl_cap_sversion set m' || k || ' = ? where tm = ? and seq = 1')
      (:y || '-' || lpad(:m, 2, '0'), :x1);
    execute statement ('update tbl_cap_sversion set m' || k || ' = ? where tm = ? and seq = 2')
      (:y || ' Q' || ((:m - 1) / 3 + 1), :x1);
    i = 1;
    while (i <= 4) do
    begin
      e = decode(i, 1, 9, 2, 4, 3, 100, 17);
      v = null;
      select sum(decode(:m, 1, f.m1, 2, f.m2, 3, f.m3, 4, f.m4, 5, f.m5, 6, f.m6, 7, f.m7, 8, f.m8, 9, f.m9,
          10, f.m10, 11, f.m11, f.m12))
        from tbl_cap_ftyelements f
        where (:x2 = 'ALL' or f.tplant = :x2) and f.yr = :y and f.seq = 999 and f.seq1 = :e
        into :v;
      execute statement ('update tbl_cap_sversion2 set m' || k || ' = ? where tm = ? and seq = 1 and seq1 = ?')
        (round(coalesce(:v, 0)), :x1, :i);
      i = i + 1;
    end
    for select p.cust, sum(coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)),
        sum((coalesce(p.w1, 0) + coalesce(p.w2, 0) + coalesce(p.w3, 0) + coalesce(p.w4, 0) + coalesce(p.w5, 0) + coalesce(p.w6, 0)) * p.sah0 * (100 + coalesce(p.sahp, 0)) / 100)
      from tbl_cap_oa_proj p
      where (:x2 = 'ALL' or p.tplant = :x2) and p.sel = 1 and p.yr = :y and p.m1 = :m
      group by p.cust
      into :c, :e, :v do
    begin
      execute statement ('update tbl_cap_sversion2 set m' || k || ' = ? where tm = ? and seq = 2 and seq1 = 11 and cust = ?')
        (coalesce(:e, 0), :x1, :c);
      execute statement ('update tbl_cap_sversion2 set m' || k || ' = ? where tm = ? and seq = 2 and seq1 = 31 and cust = ?')
        (round(coalesce(:v, 0)), :x1, :c);
    end
    k = k + 1;
    mi = mi + 1;
  end
end^

SET TERM ; ^
