-- Production-balancing print: the print runs (period of up to ten months of
-- a plant or region label) and their element rows, and the recompute of the
-- balancing data of a year or month.

-- One row per print run, written by the print form.
create table tbl_cap_ftyelements_printmaster (
  tm     timestamp not null,
  tplant varchar(30),
  y1 integer, m1 integer, y2 integer, m2 integer, y3 integer, m3 integer,
  y4 integer, m4 integer, y5 integer, m5 integer, y6 integer, m6 integer,
  y7 integer, m7 integer, y8 integer, m8 integer, y9 integer, m9 integer,
  y10 integer, m10 integer,
  constraint pk_cap_printmaster primary key (tm)
);

-- The element rows of a print run: m1..m10 the period's months, ttl over the
-- period; seq the printed option.
create table tbl_cap_ftyelements_printdetail (
  tm     timestamp not null,
  seq    integer,
  seq1   integer not null,
  seq2   integer,
  sdesc1 varchar(80),
  m1     double precision,
  m2     double precision,
  m3     double precision,
  m4     double precision,
  m5     double precision,
  m6     double precision,
  m7     double precision,
  m8     double precision,
  m9     double precision,
  m10    double precision,
  ttl    double precision,
  grp    varchar(80),
  grp1   varchar(100),
  grp2   varchar(50),
  pg     varchar(5),
  constraint pk_cap_printdetail primary key (tm, seq1)
);

SET TERM ^ ;

-- The rows of run tm for members p1..p3 (empty: none) of sheet opt over
-- (y1, m1) .. (y2, m2), at most ten months; a reversed or longer period
-- writes nothing. Each month sums the members by the catalogue's period
-- rule (W weighted, M over members with working hours, X the latest, R
-- recomputed from the sums); ttl over the months the same way. The sheets
-- are read as stored.
create or alter procedure sp_cap_printrun (tm timestamp, p1 varchar(10), p2 varchar(10), p3 varchar(10),
  y1 integer, m1 integer, y2 integer, m2 integer, opt integer)
as
declare variable n integer;
declare variable k integer;
declare variable yk integer;
declare variable mk integer;
declare variable kb integer;
declare variable nm integer;
begin
  delete from tbl_cap_ftyelements_printdetail where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_cap_ftyelements_printmaster where tm < dateadd(-7 day to current_timestamp);
  p1 = trim(coalesce(p1, '')); p2 = trim(coalesce(p2, '')); p3 = trim(coalesce(p3, ''));
  nm = iif(p1 <> '', 1, 0) + iif(p2 <> '', 1, 0) + iif(p3 <> '', 1, 0);
  if (tm is null or opt is null or nm = 0 or y1 is null or m1 is null or y2 is null or m2 is null) then
    exit;
  n = (y2 - y1) * 12 + m2 - m1 + 1;
  if (n < 1 or n > 10 or m1 < 1 or m1 > 12) then
    exit;
  -- Keys: kb the period, kb - k month slot k.
  kb = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  k = 1;
  while (k <= n) do
  begin
    yk = y1 + (m1 + k - 2) / 12;
    mk = mod(m1 + k - 2, 12) + 1;
    insert into tbl_cap_elem_work (k, seq1, v)
      select :kb - :k, c.seq1,
             coalesce(case c.prule
                        when 'W' then iif(sum(r.w) > 0, sum(r.v * r.w) / sum(r.w), avg(r.v))
                        when 'M' then iif(sum(iif(r.h > 0, 1, 0)) > 0,
                                          sum(iif(r.h > 0, r.v, 0)) / sum(iif(r.h > 0, 1, 0)), avg(r.v))
                        when 'X' then max(r.v)
                        when '-' then 0
                        else sum(r.v) end, 0)
      from tbl_cap_element c
      left join (select e.seq1,
                        coalesce(decode(:mk, 1, e.m1, 2, e.m2, 3, e.m3, 4, e.m4, 5, e.m5, 6, e.m6, 7, e.m7,
                                        8, e.m8, 9, e.m9, 10, e.m10, 11, e.m11, e.m12), 0) v,
                        coalesce(decode(:mk, 1, g.m1, 2, g.m2, 3, g.m3, 4, g.m4, 5, g.m5, 6, g.m6, 7, g.m7,
                                        8, g.m8, 9, g.m9, 10, g.m10, 11, g.m11, g.m12), 0) w,
                        coalesce(decode(:mk, 1, h.m1, 2, h.m2, 3, h.m3, 4, h.m4, 5, h.m5, 6, h.m6, 7, h.m7,
                                        8, h.m8, 9, h.m9, 10, h.m10, 11, h.m11, h.m12), 0) h
                   from tbl_cap_ftyelements e
                   join tbl_cap_element ce on ce.seq1 = e.seq1
                   left join tbl_cap_ftyelements g on g.tplant = e.tplant and g.yr = e.yr and g.seq = e.seq
                        and g.seq1 = ce.wel
                   left join tbl_cap_ftyelements h on h.tplant = e.tplant and h.yr = e.yr and h.seq = e.seq
                        and h.seq1 = 9
                   where e.tplant in (:p1, :p2, :p3) and e.tplant <> '' and e.yr = :yk and e.seq = :opt) r
        on r.seq1 = c.seq1
      group by c.seq1, c.prule;
    -- A region's ratios from its summed operands; one plant keeps its own.
    if (nm > 1) then
      execute procedure sp_cap_elem_derive(:kb - :k, 1);
    k = k + 1;
  end
  -- The period: S summed, W weighted by the weight element's months, M the
  -- mean of the months with working hours, X the last month, R recomputed.
  insert into tbl_cap_elem_work (k, seq1, v)
    select :kb, c.seq1,
           coalesce(case c.prule
                      when 'W' then iif(sum(g.v) > 0, sum(w.v * g.v) / sum(g.v), 0)
                      when 'M' then iif(sum(iif(h.v > 0, 1, 0)) > 0,
                                        sum(iif(h.v > 0, w.v, 0)) / sum(iif(h.v > 0, 1, 0)), 0)
                      when 'X' then max(iif(w.k = :kb - :n, w.v, null))
                      when '-' then 0
                      else sum(w.v) end, 0)
    from tbl_cap_element c
    join tbl_cap_elem_work w on w.seq1 = c.seq1 and w.k between :kb - :n and :kb - 1
    left join tbl_cap_elem_work g on g.k = w.k and g.seq1 = c.wel
    left join tbl_cap_elem_work h on h.k = w.k and h.seq1 = 9
    group by c.seq1, c.prule;
  execute procedure sp_cap_elem_derive(:kb, 1);
  insert into tbl_cap_ftyelements_printdetail (tm, seq, seq1, seq2, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                               m10, ttl, grp, grp1, grp2, pg)
    select :tm, :opt, c.seq1, c.seq2, c.sdesc1,
           coalesce(max(iif(w.k = :kb - 1, w.v, null)), 0), coalesce(max(iif(w.k = :kb - 2, w.v, null)), 0),
           coalesce(max(iif(w.k = :kb - 3, w.v, null)), 0), coalesce(max(iif(w.k = :kb - 4, w.v, null)), 0),
           coalesce(max(iif(w.k = :kb - 5, w.v, null)), 0), coalesce(max(iif(w.k = :kb - 6, w.v, null)), 0),
           coalesce(max(iif(w.k = :kb - 7, w.v, null)), 0), coalesce(max(iif(w.k = :kb - 8, w.v, null)), 0),
           coalesce(max(iif(w.k = :kb - 9, w.v, null)), 0), coalesce(max(iif(w.k = :kb - 10, w.v, null)), 0),
           coalesce(max(iif(w.k = :kb, w.v, null)), 0), c.grp, c.grp1, '', '0'
    from tbl_cap_element c
    join tbl_cap_elem_work w on w.seq1 = c.seq1 and w.k between :kb - 10 and :kb
    where c.seq1 not in (3, 19)
    group by c.seq1, c.seq2, c.sdesc1, c.grp, c.grp1;
  delete from tbl_cap_elem_work where k between :kb - 10 and :kb;
end^

-- The members of a label's region (a plant label: the plant).
create or alter procedure sp_cap_printmembers (t varchar(40))
returns (p1 varchar(10), p2 varchar(10), p3 varchar(10))
as
declare variable k varchar(40);
declare variable kk varchar(40);
begin
  select k from sp_cap_label_key(:t) into :k;
  select p1, p2, p3, kk from sp_cap_keymembers(:k) into :p1, :p2, :p3, :kk;
  if (p1 = 'KBT') then p1 = 'KB';
  suspend;
end^

create or alter procedure sp_cap_printbalancing_new (x1 timestamp, x2 varchar(40), x3 integer, x4 integer,
  x5 integer, x6 integer, x7 integer)
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
begin
  select p1, p2, p3 from sp_cap_printmembers(:x2) into :p1, :p2, :p3;
  execute procedure sp_cap_printrun(:x1, :p1, :p2, :p3, :x3, :x4, :x5, :x6, :x7);
end^

create or alter procedure sp_cap_printbalancing8_new (x1 timestamp, x2 varchar(40), x3 integer, x4 integer,
  x5 integer, x6 integer, x7 integer)
as
begin
  execute procedure sp_cap_printbalancing_new(:x1, :x2, :x3, :x4, :x5, :x6, :x7);
end^

-- GG and RX, whatever the label.
create or alter procedure sp_cap_printbalancing_GX8_new (x1 timestamp, x2 varchar(40), x3 integer, x4 integer,
  x5 integer, x6 integer, x7 integer)
as
begin
  execute procedure sp_cap_printrun(:x1, 'GG', 'RX', '', :x3, :x4, :x5, :x6, :x7);
end^

-- SL and CS, whatever the label.
create or alter procedure sp_cap_printbalancing_GD8_new (x1 timestamp, x2 varchar(40), x3 integer, x4 integer,
  x5 integer, x6 integer, x7 integer)
as
begin
  execute procedure sp_cap_printrun(:x1, 'SL', 'CS', '', :x3, :x4, :x5, :x6, :x7);
end^

-- Every sheet of year x1 recomputed, plant by plant: the options 1 and
-- 3..997, then current status, Balancing 2 and 3, and the budget where the
-- plant has one.
create or alter procedure sp_cap_updbalancing_yr (x1 integer)
as
declare variable f varchar(10);
declare variable s integer;
begin
  if (x1 is null) then
    exit;
  for select distinct tplant from tbl_cap_ftyelements where yr = :x1 and (seq = 1 or seq between 3 and 997)
      order by tplant into :f do
  begin
    for select distinct seq from tbl_cap_ftyelements
        where tplant = :f and yr = :x1 and (seq = 1 or seq between 3 and 997) order by seq into :s do
      execute procedure sp_cap_updftyelements_new(:f, :x1, :s, '');
    execute procedure sp_cap_updftyelements_new(:f, :x1, 999, '');
    execute procedure sp_cap_updftyelements_new(:f, :x1, -888, '');
    execute procedure sp_cap_updftyelements_new(:f, :x1, -333, '');
    if (exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x1 and seq = -666)) then
      execute procedure sp_cap_updftyelements_new(:f, :x1, -666, '');
  end
end^

-- Month x2 of every sheet of year x1, plant by plant, in the same order.
create or alter procedure sp_cap_updbalancing (x1 integer, x2 integer)
as
declare variable f varchar(10);
declare variable s integer;
begin
  if (x1 is null or x2 is null or x2 < 1 or x2 > 12) then
    exit;
  for select distinct tplant from tbl_cap_ftyelements where yr = :x1 and (seq = 1 or seq between 3 and 997)
      order by tplant into :f do
  begin
    if (exists(select 1 from tblline where tplant = :f)) then
    begin
      for select distinct seq from tbl_cap_ftyelements
          where tplant = :f and yr = :x1 and (seq = 1 or seq between 3 and 997) order by seq into :s do
      begin
        execute procedure sp_cap_calcmonth(:f, :x1, :s, :x2, 1);
        execute procedure sp_cap_elem_finish(:f, :x1, :s);
      end
      execute procedure sp_cap_balmonth(:f, :x1, :x2);
      if (exists(select 1 from tbl_cap_ftyelements where tplant = :f and yr = :x1 and seq = -666)) then
      begin
        execute procedure sp_cap_bgmonth(:f, :x1, :x2,
          iif(exists(select 1 from tbl_cap_ftyelements_bg where tplant = :f and yr = :x1 and m1 = :x2), 0, 1));
        execute procedure sp_cap_elem_finish(:f, :x1, -666);
      end
    end
  end
end^

SET TERM ; ^
