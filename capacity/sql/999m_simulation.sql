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
declare variable el integer;
declare variable pr varchar(1);
declare variable x1 double precision; declare variable xw1 double precision;
declare variable w1 double precision; declare variable a1 double precision;
declare variable mx1 double precision;
declare variable x2 double precision; declare variable xw2 double precision;
declare variable w2 double precision; declare variable a2 double precision;
declare variable mx2 double precision;
declare variable x3 double precision; declare variable xw3 double precision;
declare variable w3 double precision; declare variable a3 double precision;
declare variable mx3 double precision;
declare variable x4 double precision; declare variable xw4 double precision;
declare variable w4 double precision; declare variable a4 double precision;
declare variable mx4 double precision;
declare variable x5 double precision; declare variable xw5 double precision;
declare variable w5 double precision; declare variable a5 double precision;
declare variable mx5 double precision;
declare variable x6 double precision; declare variable xw6 double precision;
declare variable w6 double precision; declare variable a6 double precision;
declare variable mx6 double precision;
declare variable x7 double precision; declare variable xw7 double precision;
declare variable w7 double precision; declare variable a7 double precision;
declare variable mx7 double precision;
declare variable x8 double precision; declare variable xw8 double precision;
declare variable w8 double precision; declare variable a8 double precision;
declare variable mx8 double precision;
declare variable x9 double precision; declare variable xw9 double precision;
declare variable w9 double precision; declare variable a9 double precision;
declare variable mx9 double precision;
declare variable x10 double precision; declare variable xw10 double precision;
declare variable w10 double precision; declare variable a10 double precision;
declare variable mx10 double precision;
declare variable x11 double precision; declare variable xw11 double precision;
declare variable w11 double precision; declare variable a11 double precision;
declare variable mx11 double precision;
declare variable x12 double precision; declare variable xw12 double precision;
declare variable w12 double precision; declare variable a12 double precision;
declare variable mx12 double precision;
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
  -- The members' rows in one pass: per element and month the sum, the
  -- weighted sum and weights, the mean over months with working hours and
  -- the latest; the element's period rule picks one.
  for select e.seq1, ce.prule,
           sum(coalesce(e.m1, 0)), sum(coalesce(e.m1, 0) * coalesce(w.m1, 0)), sum(coalesce(w.m1, 0)),
           avg(iif(coalesce(h.m1, 0) > 0, coalesce(e.m1, 0), null)), max(coalesce(e.m1, 0)),
           sum(coalesce(e.m2, 0)), sum(coalesce(e.m2, 0) * coalesce(w.m2, 0)), sum(coalesce(w.m2, 0)),
           avg(iif(coalesce(h.m2, 0) > 0, coalesce(e.m2, 0), null)), max(coalesce(e.m2, 0)),
           sum(coalesce(e.m3, 0)), sum(coalesce(e.m3, 0) * coalesce(w.m3, 0)), sum(coalesce(w.m3, 0)),
           avg(iif(coalesce(h.m3, 0) > 0, coalesce(e.m3, 0), null)), max(coalesce(e.m3, 0)),
           sum(coalesce(e.m4, 0)), sum(coalesce(e.m4, 0) * coalesce(w.m4, 0)), sum(coalesce(w.m4, 0)),
           avg(iif(coalesce(h.m4, 0) > 0, coalesce(e.m4, 0), null)), max(coalesce(e.m4, 0)),
           sum(coalesce(e.m5, 0)), sum(coalesce(e.m5, 0) * coalesce(w.m5, 0)), sum(coalesce(w.m5, 0)),
           avg(iif(coalesce(h.m5, 0) > 0, coalesce(e.m5, 0), null)), max(coalesce(e.m5, 0)),
           sum(coalesce(e.m6, 0)), sum(coalesce(e.m6, 0) * coalesce(w.m6, 0)), sum(coalesce(w.m6, 0)),
           avg(iif(coalesce(h.m6, 0) > 0, coalesce(e.m6, 0), null)), max(coalesce(e.m6, 0)),
           sum(coalesce(e.m7, 0)), sum(coalesce(e.m7, 0) * coalesce(w.m7, 0)), sum(coalesce(w.m7, 0)),
           avg(iif(coalesce(h.m7, 0) > 0, coalesce(e.m7, 0), null)), max(coalesce(e.m7, 0)),
           sum(coalesce(e.m8, 0)), sum(coalesce(e.m8, 0) * coalesce(w.m8, 0)), sum(coalesce(w.m8, 0)),
           avg(iif(coalesce(h.m8, 0) > 0, coalesce(e.m8, 0), null)), max(coalesce(e.m8, 0)),
           sum(coalesce(e.m9, 0)), sum(coalesce(e.m9, 0) * coalesce(w.m9, 0)), sum(coalesce(w.m9, 0)),
           avg(iif(coalesce(h.m9, 0) > 0, coalesce(e.m9, 0), null)), max(coalesce(e.m9, 0)),
           sum(coalesce(e.m10, 0)), sum(coalesce(e.m10, 0) * coalesce(w.m10, 0)), sum(coalesce(w.m10, 0)),
           avg(iif(coalesce(h.m10, 0) > 0, coalesce(e.m10, 0), null)), max(coalesce(e.m10, 0)),
           sum(coalesce(e.m11, 0)), sum(coalesce(e.m11, 0) * coalesce(w.m11, 0)), sum(coalesce(w.m11, 0)),
           avg(iif(coalesce(h.m11, 0) > 0, coalesce(e.m11, 0), null)), max(coalesce(e.m11, 0)),
           sum(coalesce(e.m12, 0)), sum(coalesce(e.m12, 0) * coalesce(w.m12, 0)), sum(coalesce(w.m12, 0)),
           avg(iif(coalesce(h.m12, 0) > 0, coalesce(e.m12, 0), null)), max(coalesce(e.m12, 0))
    from tbl_cap_ftyelements e
    join tbl_cap_element ce on ce.seq1 = e.seq1
    left join tbl_cap_ftyelements w
      on w.tplant = e.tplant and w.yr = e.yr and w.seq = e.seq and w.seq1 = ce.wel
    left join tbl_cap_ftyelements h
      on h.tplant = e.tplant and h.yr = e.yr and h.seq = e.seq and h.seq1 = 9
    where e.tplant in (:p1, :p2, :p3) and e.tplant <> '' and e.yr = :y and e.seq = :s
    group by e.seq1, ce.prule
    into :el, :pr,
         :x1, :xw1, :w1, :a1, :mx1,
         :x2, :xw2, :w2, :a2, :mx2,
         :x3, :xw3, :w3, :a3, :mx3,
         :x4, :xw4, :w4, :a4, :mx4,
         :x5, :xw5, :w5, :a5, :mx5,
         :x6, :xw6, :w6, :a6, :mx6,
         :x7, :xw7, :w7, :a7, :mx7,
         :x8, :xw8, :w8, :a8, :mx8,
         :x9, :xw9, :w9, :a9, :mx9,
         :x10, :xw10, :w10, :a10, :mx10,
         :x11, :xw11, :w11, :a11, :mx11,
         :x12, :xw12, :w12, :a12, :mx12
  do
  begin
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 1, :el,
      decode(:pr, 'W', iif(:w1 > 0, :xw1 / :w1, 0), 'M', coalesce(:a1, 0), 'X', :mx1, :x1));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 2, :el,
      decode(:pr, 'W', iif(:w2 > 0, :xw2 / :w2, 0), 'M', coalesce(:a2, 0), 'X', :mx2, :x2));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 3, :el,
      decode(:pr, 'W', iif(:w3 > 0, :xw3 / :w3, 0), 'M', coalesce(:a3, 0), 'X', :mx3, :x3));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 4, :el,
      decode(:pr, 'W', iif(:w4 > 0, :xw4 / :w4, 0), 'M', coalesce(:a4, 0), 'X', :mx4, :x4));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 5, :el,
      decode(:pr, 'W', iif(:w5 > 0, :xw5 / :w5, 0), 'M', coalesce(:a5, 0), 'X', :mx5, :x5));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 6, :el,
      decode(:pr, 'W', iif(:w6 > 0, :xw6 / :w6, 0), 'M', coalesce(:a6, 0), 'X', :mx6, :x6));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 7, :el,
      decode(:pr, 'W', iif(:w7 > 0, :xw7 / :w7, 0), 'M', coalesce(:a7, 0), 'X', :mx7, :x7));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 8, :el,
      decode(:pr, 'W', iif(:w8 > 0, :xw8 / :w8, 0), 'M', coalesce(:a8, 0), 'X', :mx8, :x8));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 9, :el,
      decode(:pr, 'W', iif(:w9 > 0, :xw9 / :w9, 0), 'M', coalesce(:a9, 0), 'X', :mx9, :x9));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 10, :el,
      decode(:pr, 'W', iif(:w10 > 0, :xw10 / :w10, 0), 'M', coalesce(:a10, 0), 'X', :mx10, :x10));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 11, :el,
      decode(:pr, 'W', iif(:w11 > 0, :xw11 / :w11, 0), 'M', coalesce(:a11, 0), 'X', :mx11, :x11));
    insert into tbl_cap_elem_work (k, seq1, v) values (:kb + 12, :el,
      decode(:pr, 'W', iif(:w12 > 0, :xw12 / :w12, 0), 'M', coalesce(:a12, 0), 'X', :mx12, :x12));
  end
  j = 1;
  while (j <= 12) do
  begin
    execute procedure sp_cap_elem_derive(:kb + :j, 1);
    j = j + 1;
  end
  -- One row per catalogue element, then its months from the work values.
  insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                        m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd,
                                        appr, grp, grp1, grp2)
    select :k, :y, :s, coalesce(:nm, ''), c.seq1, c.sdesc1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
           current_date, current_date, 0, c.seq2, 0, 0, 0, null, 0, 0, 0, c.grp, c.grp1, ''
    from tbl_cap_element c;
  merge into tbl_cap_ftyelements_slfj t
    using (select seq1, max(iif(k = :kb + 1, v, null)) v1, max(iif(k = :kb + 2, v, null)) v2,
                  max(iif(k = :kb + 3, v, null)) v3, max(iif(k = :kb + 4, v, null)) v4,
                  max(iif(k = :kb + 5, v, null)) v5, max(iif(k = :kb + 6, v, null)) v6,
                  max(iif(k = :kb + 7, v, null)) v7, max(iif(k = :kb + 8, v, null)) v8,
                  max(iif(k = :kb + 9, v, null)) v9, max(iif(k = :kb + 10, v, null)) v10,
                  max(iif(k = :kb + 11, v, null)) v11, max(iif(k = :kb + 12, v, null)) v12
             from tbl_cap_elem_work where k between :kb + 1 and :kb + 12 group by seq1) w
    on t.tplant = :k and t.yr = :y and t.seq = :s and t.seq1 = w.seq1
    when matched then update set m1 = coalesce(w.v1, 0), m2 = coalesce(w.v2, 0), m3 = coalesce(w.v3, 0),
      m4 = coalesce(w.v4, 0), m5 = coalesce(w.v5, 0), m6 = coalesce(w.v6, 0), m7 = coalesce(w.v7, 0),
      m8 = coalesce(w.v8, 0), m9 = coalesce(w.v9, 0), m10 = coalesce(w.v10, 0), m11 = coalesce(w.v11, 0),
      m12 = coalesce(w.v12, 0);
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
