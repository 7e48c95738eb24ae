-- Factory simulation: region sheets summed from their member plants, and
-- the saved last version of a plant or region.

SET TERM ^ ;

-- Region rows for option s of members p1..p3 (empty: none) under the key of
-- the members joined by "+", each
-- month summed by the catalogue's period rule (W weighted, M over members
-- with working hours, X the latest, R recomputed from the sums); the rows
-- of k other than the last version are replaced; ttl1 over a..b.
create or alter procedure sp_cap_balsum_run (y integer, s integer,
  p1 varchar(10), p2 varchar(10), p3 varchar(10), a integer, b integer)
as
declare variable k varchar(10);
declare variable kb integer;
declare variable j integer;
declare variable nm varchar(80);
begin
  p1 = trim(coalesce(p1, '')); p2 = trim(coalesce(p2, '')); p3 = trim(coalesce(p3, ''));
  k = '';
  if (p1 <> '') then k = k || '+' || p1;
  if (p2 <> '') then k = k || '+' || p2;
  if (p3 <> '') then k = k || '+' || p3;
  if (y is null or s is null or s = 0 or k = '') then
    exit;
  k = substring(k from 2);
  if (s not in (-666, -1)) then
  begin
    if (p1 <> '') then execute procedure sp_cap_updftyelements_new(:p1, :y, :s, '');
    if (p2 <> '') then execute procedure sp_cap_updftyelements_new(:p2, :y, :s, '');
    if (p3 <> '') then execute procedure sp_cap_updftyelements_new(:p3, :y, :s, '');
  end
  delete from tbl_cap_ftyelements_slfj where tplant = :k and yr = :y and seq <> -1;
  nm = null;
  select first 1 sdesc from tbl_cap_ftyelements
    where tplant in (:p1, :p2, :p3) and yr = :y and seq = :s and coalesce(sdesc, '') <> '' into :nm;
  kb = -16 * (mod(gen_id(gen_cap_elem_work, 1), 100000000) + 1);
  -- Every month of every element in one pass over the member rows.
  insert into tbl_cap_elem_work (k, seq1, v)
    select :kb + mm.j, c.seq1,
           case c.prule
             when 'W' then iif(sum(d.wv) > 0, sum(d.xv * d.wv) / sum(d.wv), 0)
             when 'M' then coalesce(avg(iif(d.hv > 0, d.xv, null)), 0)
             when 'X' then coalesce(max(d.xv), 0)
             else coalesce(sum(d.xv), 0)
           end
    from tbl_cap_element c
    cross join (select 1 j from rdb$database union all select 2 from rdb$database union all
                select 3 from rdb$database union all select 4 from rdb$database union all
                select 5 from rdb$database union all select 6 from rdb$database union all
                select 7 from rdb$database union all select 8 from rdb$database union all
                select 9 from rdb$database union all select 10 from rdb$database union all
                select 11 from rdb$database union all select 12 from rdb$database) mm
    left join (select e.seq1, n.j,
                      coalesce(decode(n.j, 1, e.m1, 2, e.m2, 3, e.m3, 4, e.m4, 5, e.m5, 6, e.m6, 7, e.m7,
                                      8, e.m8, 9, e.m9, 10, e.m10, 11, e.m11, e.m12), 0) xv,
                      coalesce(decode(n.j, 1, w.m1, 2, w.m2, 3, w.m3, 4, w.m4, 5, w.m5, 6, w.m6, 7, w.m7,
                                      8, w.m8, 9, w.m9, 10, w.m10, 11, w.m11, w.m12), 0) wv,
                      coalesce(decode(n.j, 1, h.m1, 2, h.m2, 3, h.m3, 4, h.m4, 5, h.m5, 6, h.m6, 7, h.m7,
                                      8, h.m8, 9, h.m9, 10, h.m10, 11, h.m11, h.m12), 0) hv
                 from tbl_cap_ftyelements e
                 join tbl_cap_element ce on ce.seq1 = e.seq1
                 cross join (select 1 j from rdb$database union all select 2 from rdb$database union all
                             select 3 from rdb$database union all select 4 from rdb$database union all
                             select 5 from rdb$database union all select 6 from rdb$database union all
                             select 7 from rdb$database union all select 8 from rdb$database union all
                             select 9 from rdb$database union all select 10 from rdb$database union all
                             select 11 from rdb$database union all select 12 from rdb$database) n
                 left join tbl_cap_ftyelements w
                   on w.tplant = e.tplant and w.yr = e.yr and w.seq = e.seq and w.seq1 = ce.wel
                 left join tbl_cap_ftyelements h
                   on h.tplant = e.tplant and h.yr = e.yr and h.seq = e.seq and h.seq1 = 9
                 where e.tplant in (:p1, :p2, :p3) and e.tplant <> '' and e.yr = :y and e.seq = :s) d
      on d.seq1 = c.seq1 and d.j = mm.j
    group by mm.j, c.seq1, c.prule;
  j = 1;
  while (j <= 12) do
  begin
    execute procedure sp_cap_elem_derive(:kb + :j, 1);
    j = j + 1;
  end
  insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                        m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd,
                                        appr, grp, grp1, grp2)
    select :k, :y, :s, coalesce(:nm, ''), c.seq1, c.sdesc1, w.v1, w.v2, w.v3, w.v4, w.v5, w.v6, w.v7, w.v8, w.v9,
           w.v10, w.v11, w.v12, current_date, current_date, 0, c.seq2, 0, 0, 0, null, 0, 0, 0, c.grp, c.grp1, ''
    from tbl_cap_element c
    left join (select seq1, max(iif(k = :kb + 1, v, null)) v1, max(iif(k = :kb + 2, v, null)) v2,
                      max(iif(k = :kb + 3, v, null)) v3, max(iif(k = :kb + 4, v, null)) v4,
                      max(iif(k = :kb + 5, v, null)) v5, max(iif(k = :kb + 6, v, null)) v6,
                      max(iif(k = :kb + 7, v, null)) v7, max(iif(k = :kb + 8, v, null)) v8,
                      max(iif(k = :kb + 9, v, null)) v9, max(iif(k = :kb + 10, v, null)) v10,
                      max(iif(k = :kb + 11, v, null)) v11, max(iif(k = :kb + 12, v, null)) v12
                 from tbl_cap_elem_work where k between :kb + 1 and :kb + 12 group by seq1) w
      on w.seq1 = c.seq1;
  execute procedure sp_cap_elem_period(:k, :y, :s, 1, 12, 0, 1);
  execute procedure sp_cap_elem_period(:k, :y, :s, :a, :b, 1, 1);
end^

-- SL (x2), FJ (x3), KB (x4); x2 = 0: KB alone. Option: the first nonzero.
create or alter procedure sp_cap_balsum_new_new (y integer, x2 integer, x3 integer, x4 integer, x5 integer, x6 integer)
as
declare variable p1 varchar(10);
declare variable p2 varchar(10);
declare variable p3 varchar(10);
begin
  x2 = coalesce(x2, 0); x3 = coalesce(x3, 0); x4 = coalesce(x4, 0);
  if (x2 = 0) then
    x3 = 0;
  p1 = iif(x2 <> 0, 'SL', '');
  p2 = iif(x3 <> 0, 'FJ', '');
  p3 = iif(x4 <> 0, 'KB', '');
  execute procedure sp_cap_balsum_run(:y, decode(0, x2, decode(0, x3, x4, x3), x2), :p1, :p2, :p3, :x5, :x6);
end^

create or alter procedure sp_cap_balsum_new_new8 (y integer, x2 integer, x3 integer, x4 integer, x5 integer, x6 integer)
as
begin
  execute procedure sp_cap_balsum_new_new(:y, :x2, :x3, :x4, :x5, :x6);
end^

-- GG and RX (x2), SL (x3).
create or alter procedure sp_cap_balsum_new_new_GX (y integer, x2 integer, x3 integer, x4 integer, x5 integer, x6 integer)
as
begin
  x2 = coalesce(x2, 0); x3 = coalesce(x3, 0);
  execute procedure sp_cap_balsum_run(:y, iif(x2 <> 0, x2, x3), iif(x2 <> 0, 'GG', ''),
    iif(x2 <> 0, 'RX', ''), iif(x3 <> 0, 'SL', ''), :x5, :x6);
end^

create or alter procedure sp_cap_balsum_new_new_GX8 (y integer, x2 integer, x3 integer, x4 integer, x5 integer, x6 integer)
as
begin
  execute procedure sp_cap_balsum_new_new_GX(:y, :x2, :x3, :x4, :x5, :x6);
end^

-- SL and CS (x2).
create or alter procedure sp_cap_balsum_new_new_GD (y integer, x2 integer, x3 integer, x4 integer, x5 integer, x6 integer)
as
begin
  x2 = coalesce(x2, 0);
  execute procedure sp_cap_balsum_run(:y, :x2, iif(x2 <> 0, 'SL', ''),
    iif(x2 <> 0, 'CS', ''), '', :x5, :x6);
end^

create or alter procedure sp_cap_balsum_new_new_GD8 (y integer, x2 integer, x3 integer, x4 integer, x5 integer, x6 integer)
as
begin
  execute procedure sp_cap_balsum_new_new_GD(:y, :x2, :x3, :x4, :x5, :x6);
end^

-- The plant or region key a factory or region label stands for: the region
-- labels by their members, "OFF-SHORE (CG)" and "THAI (KB)" by their plant.
create or alter procedure sp_cap_label_key (t varchar(40))
returns (k varchar(10))
as
begin
  t = upper(trim(coalesce(t, '')));
  if (t starting with 'CHINA') then
    k = 'SL+FJ';
  else if (t starting with 'GROUP') then
    k = 'SL+FJ+KB';
  else if (t starting with 'THAI' or t = 'KBT') then
    k = 'KB';
  else if (t = 'GUANGXI (GG+RX)') then
    k = 'GG+RX';
  else if (t = 'GUANGDONG (SL+CS)') then
    k = 'SL+CS';
  else if (t = 'OFF-SHORE (CG)') then
    k = 'CG';
  else
    k = substring(t from 1 for 10);
  suspend;
end^

-- The last version (-1) of a plant or region label f: a copy of the current
-- status as stored under its key (a region key on the region sheet), and who
-- saved it when.
create or alter procedure sp_cap_savelastver (f varchar(40), y integer, d timestamp, u varchar(20))
as
declare variable k varchar(10);
begin
  select k from sp_cap_label_key(:f) into :k;
  if (k = '' or y is null) then
    exit;
  if (k not containing '+') then
  begin
    if (not exists(select 1 from tbl_cap_ftyelements where tplant = :k and yr = :y and seq = 999)) then
      exit;
    delete from tbl_cap_ftyelements where tplant = :k and yr = :y and seq = -1;
    insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10,
                                     m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd, appr, grp,
                                     grp1, grp2, pg)
      select tplant, yr, -1, 'Last Version', seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt,
             updt, ref1, seq2, ttl, ref2, ttl1, null, fchoice, cfmd, appr, grp, grp1, grp2, pg
      from tbl_cap_ftyelements where tplant = :k and yr = :y and seq = 999;
  end
  else
  begin
    if (not exists(select 1 from tbl_cap_ftyelements_slfj where tplant = :k and yr = :y and seq = 999)) then
      exit;
    delete from tbl_cap_ftyelements_slfj where tplant = :k and yr = :y and seq = -1;
    insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                          m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd,
                                          appr, grp, grp1, grp2, pg)
      select tplant, yr, -1, 'Last Version', seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, crdt,
             updt, ref1, seq2, ttl, ref2, ttl1, null, fchoice, cfmd, appr, grp, grp1, grp2, pg
      from tbl_cap_ftyelements_slfj where tplant = :k and yr = :y and seq = 999;
  end
  update or insert into tbl_cap_lastversion (tplant, yr, seq, usr, tm) values (:k, :y, -1, :u, :d)
    matching (tplant, yr, seq);
end^

SET TERM ; ^
