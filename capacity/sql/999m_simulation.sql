-- Factory simulation: region sheets summed from their member plants, and
-- the saved last version of a plant or region.

SET TERM ^ ;

-- Region rows for option s of members p1..p3 (empty: none) under the key of
-- the members joined by "+", each
-- month summed by the catalogue's period rule (W weighted, M over members
-- with working hours, X the latest, R recomputed from the sums); the rows
-- of k for option s are replaced (other options' and the last version
-- stay); ttl1 over a..b.
-- Each row is written once, with ttl (months 1..12) and ttl1 by the rules
-- of sp_cap_elem_period, from one grouped pass over the members' rows; the
-- operands of the R formula (sp_cap_elem_formula, p = 1, as
-- sp_cap_elem_derive) are kept on the way, and the R rows follow. Weight
-- rows of W elements are summed elements (the catalogue's 80).
create or alter procedure sp_cap_balsum_run (y integer, s integer,
  p1 varchar(10), p2 varchar(10), p3 varchar(10), a integer, b integer)
as
declare variable k varchar(10);
declare variable nm varchar(80);
declare variable el integer;
declare variable pr varchar(1);
declare variable n integer;
declare variable nr integer;
declare variable nh integer;
declare variable nu integer;
declare variable sg double precision;
declare variable su double precision;
declare variable t0 double precision;
declare variable t1 double precision;
declare variable v1 double precision; declare variable v2 double precision;
declare variable v3 double precision; declare variable v4 double precision;
declare variable v5 double precision; declare variable v6 double precision;
declare variable v7 double precision; declare variable v8 double precision;
declare variable v9 double precision; declare variable v10 double precision;
declare variable v11 double precision; declare variable v12 double precision;
declare variable g1 double precision; declare variable g2 double precision;
declare variable g3 double precision; declare variable g4 double precision;
declare variable g5 double precision; declare variable g6 double precision;
declare variable g7 double precision; declare variable g8 double precision;
declare variable g9 double precision; declare variable g10 double precision;
declare variable g11 double precision; declare variable g12 double precision;
declare variable h1 smallint; declare variable h2 smallint; declare variable h3 smallint;
declare variable h4 smallint; declare variable h5 smallint; declare variable h6 smallint;
declare variable h7 smallint; declare variable h8 smallint; declare variable h9 smallint;
declare variable h10 smallint; declare variable h11 smallint; declare variable h12 smallint;
declare variable u1 smallint; declare variable u2 smallint; declare variable u3 smallint;
declare variable u4 smallint; declare variable u5 smallint; declare variable u6 smallint;
declare variable u7 smallint; declare variable u8 smallint; declare variable u9 smallint;
declare variable u10 smallint; declare variable u11 smallint; declare variable u12 smallint;
declare variable i4_1 double precision; declare variable i4_2 double precision;
declare variable i4_3 double precision; declare variable i4_4 double precision;
declare variable i4_5 double precision; declare variable i4_6 double precision;
declare variable i4_7 double precision; declare variable i4_8 double precision;
declare variable i4_9 double precision; declare variable i4_10 double precision;
declare variable i4_11 double precision; declare variable i4_12 double precision;
declare variable tt4 double precision; declare variable tu4 double precision;
declare variable i8_1 double precision; declare variable i8_2 double precision;
declare variable i8_3 double precision; declare variable i8_4 double precision;
declare variable i8_5 double precision; declare variable i8_6 double precision;
declare variable i8_7 double precision; declare variable i8_8 double precision;
declare variable i8_9 double precision; declare variable i8_10 double precision;
declare variable i8_11 double precision; declare variable i8_12 double precision;
declare variable tt8 double precision; declare variable tu8 double precision;
declare variable i9_1 double precision; declare variable i9_2 double precision;
declare variable i9_3 double precision; declare variable i9_4 double precision;
declare variable i9_5 double precision; declare variable i9_6 double precision;
declare variable i9_7 double precision; declare variable i9_8 double precision;
declare variable i9_9 double precision; declare variable i9_10 double precision;
declare variable i9_11 double precision; declare variable i9_12 double precision;
declare variable tt9 double precision; declare variable tu9 double precision;
declare variable i21_1 double precision; declare variable i21_2 double precision;
declare variable i21_3 double precision; declare variable i21_4 double precision;
declare variable i21_5 double precision; declare variable i21_6 double precision;
declare variable i21_7 double precision; declare variable i21_8 double precision;
declare variable i21_9 double precision; declare variable i21_10 double precision;
declare variable i21_11 double precision; declare variable i21_12 double precision;
declare variable tt21 double precision; declare variable tu21 double precision;
declare variable i22_1 double precision; declare variable i22_2 double precision;
declare variable i22_3 double precision; declare variable i22_4 double precision;
declare variable i22_5 double precision; declare variable i22_6 double precision;
declare variable i22_7 double precision; declare variable i22_8 double precision;
declare variable i22_9 double precision; declare variable i22_10 double precision;
declare variable i22_11 double precision; declare variable i22_12 double precision;
declare variable tt22 double precision; declare variable tu22 double precision;
declare variable i84_1 double precision; declare variable i84_2 double precision;
declare variable i84_3 double precision; declare variable i84_4 double precision;
declare variable i84_5 double precision; declare variable i84_6 double precision;
declare variable i84_7 double precision; declare variable i84_8 double precision;
declare variable i84_9 double precision; declare variable i84_10 double precision;
declare variable i84_11 double precision; declare variable i84_12 double precision;
declare variable tt84 double precision; declare variable tu84 double precision;
declare variable i87_1 double precision; declare variable i87_2 double precision;
declare variable i87_3 double precision; declare variable i87_4 double precision;
declare variable i87_5 double precision; declare variable i87_6 double precision;
declare variable i87_7 double precision; declare variable i87_8 double precision;
declare variable i87_9 double precision; declare variable i87_10 double precision;
declare variable i87_11 double precision; declare variable i87_12 double precision;
declare variable tt87 double precision; declare variable tu87 double precision;
declare variable i88_1 double precision; declare variable i88_2 double precision;
declare variable i88_3 double precision; declare variable i88_4 double precision;
declare variable i88_5 double precision; declare variable i88_6 double precision;
declare variable i88_7 double precision; declare variable i88_8 double precision;
declare variable i88_9 double precision; declare variable i88_10 double precision;
declare variable i88_11 double precision; declare variable i88_12 double precision;
declare variable tt88 double precision; declare variable tu88 double precision;
declare variable i89_1 double precision; declare variable i89_2 double precision;
declare variable i89_3 double precision; declare variable i89_4 double precision;
declare variable i89_5 double precision; declare variable i89_6 double precision;
declare variable i89_7 double precision; declare variable i89_8 double precision;
declare variable i89_9 double precision; declare variable i89_10 double precision;
declare variable i89_11 double precision; declare variable i89_12 double precision;
declare variable tt89 double precision; declare variable tu89 double precision;
declare variable i160_1 double precision; declare variable i160_2 double precision;
declare variable i160_3 double precision; declare variable i160_4 double precision;
declare variable i160_5 double precision; declare variable i160_6 double precision;
declare variable i160_7 double precision; declare variable i160_8 double precision;
declare variable i160_9 double precision; declare variable i160_10 double precision;
declare variable i160_11 double precision; declare variable i160_12 double precision;
declare variable tt160 double precision; declare variable tu160 double precision;
declare variable i161_1 double precision; declare variable i161_2 double precision;
declare variable i161_3 double precision; declare variable i161_4 double precision;
declare variable i161_5 double precision; declare variable i161_6 double precision;
declare variable i161_7 double precision; declare variable i161_8 double precision;
declare variable i161_9 double precision; declare variable i161_10 double precision;
declare variable i161_11 double precision; declare variable i161_12 double precision;
declare variable tt161 double precision; declare variable tu161 double precision;
declare variable i162_1 double precision; declare variable i162_2 double precision;
declare variable i162_3 double precision; declare variable i162_4 double precision;
declare variable i162_5 double precision; declare variable i162_6 double precision;
declare variable i162_7 double precision; declare variable i162_8 double precision;
declare variable i162_9 double precision; declare variable i162_10 double precision;
declare variable i162_11 double precision; declare variable i162_12 double precision;
declare variable tt162 double precision; declare variable tu162 double precision;
declare variable i7_1 double precision; declare variable i7_2 double precision;
declare variable i7_3 double precision; declare variable i7_4 double precision;
declare variable i7_5 double precision; declare variable i7_6 double precision;
declare variable i7_7 double precision; declare variable i7_8 double precision;
declare variable i7_9 double precision; declare variable i7_10 double precision;
declare variable i7_11 double precision; declare variable i7_12 double precision;
declare variable tt7 double precision; declare variable tu7 double precision;
declare variable i17_1 double precision; declare variable i17_2 double precision;
declare variable i17_3 double precision; declare variable i17_4 double precision;
declare variable i17_5 double precision; declare variable i17_6 double precision;
declare variable i17_7 double precision; declare variable i17_8 double precision;
declare variable i17_9 double precision; declare variable i17_10 double precision;
declare variable i17_11 double precision; declare variable i17_12 double precision;
declare variable tt17 double precision; declare variable tu17 double precision;
declare variable i34_1 double precision; declare variable i34_2 double precision;
declare variable i34_3 double precision; declare variable i34_4 double precision;
declare variable i34_5 double precision; declare variable i34_6 double precision;
declare variable i34_7 double precision; declare variable i34_8 double precision;
declare variable i34_9 double precision; declare variable i34_10 double precision;
declare variable i34_11 double precision; declare variable i34_12 double precision;
declare variable tt34 double precision; declare variable tu34 double precision;
declare variable i100_1 double precision; declare variable i100_2 double precision;
declare variable i100_3 double precision; declare variable i100_4 double precision;
declare variable i100_5 double precision; declare variable i100_6 double precision;
declare variable i100_7 double precision; declare variable i100_8 double precision;
declare variable i100_9 double precision; declare variable i100_10 double precision;
declare variable i100_11 double precision; declare variable i100_12 double precision;
declare variable tt100 double precision; declare variable tu100 double precision;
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
  delete from tbl_cap_ftyelements_slfj where tplant = :k and yr = :y and seq = :s;
  nm = null;
  select first 1 sdesc from tbl_cap_ftyelements
    where tplant in (:p1, :p2, :p3) and yr = :y and seq = :s and coalesce(sdesc, '') <> '' into :nm;
  nm = coalesce(nm, '');
  -- Months a..b of ttl1 (u = 1); a > b: none.
  a = maxvalue(coalesce(a, 1), 1);
  b = minvalue(coalesce(b, 12), 12);
  u1 = iif(1 between a and b, 1, 0); u2 = iif(2 between a and b, 1, 0); u3 = iif(3 between a and b, 1, 0);
  u4 = iif(4 between a and b, 1, 0); u5 = iif(5 between a and b, 1, 0); u6 = iif(6 between a and b, 1, 0);
  u7 = iif(7 between a and b, 1, 0); u8 = iif(8 between a and b, 1, 0); u9 = iif(9 between a and b, 1, 0);
  u10 = iif(10 between a and b, 1, 0); u11 = iif(11 between a and b, 1, 0);
  u12 = iif(12 between a and b, 1, 0);
  h1 = 0; h2 = 0; h3 = 0; h4 = 0; h5 = 0; h6 = 0; h7 = 0; h8 = 0; h9 = 0; h10 = 0; h11 = 0; h12 = 0;
  nh = 0; nu = 0; nr = 0;
  i4_1 = 0; i4_2 = 0; i4_3 = 0; i4_4 = 0; i4_5 = 0; i4_6 = 0; i4_7 = 0; i4_8 = 0; i4_9 = 0; i4_10 = 0;
  i4_11 = 0; i4_12 = 0; tt4 = 0; tu4 = 0;
  i8_1 = 0; i8_2 = 0; i8_3 = 0; i8_4 = 0; i8_5 = 0; i8_6 = 0; i8_7 = 0; i8_8 = 0; i8_9 = 0; i8_10 = 0;
  i8_11 = 0; i8_12 = 0; tt8 = 0; tu8 = 0;
  i9_1 = 0; i9_2 = 0; i9_3 = 0; i9_4 = 0; i9_5 = 0; i9_6 = 0; i9_7 = 0; i9_8 = 0; i9_9 = 0; i9_10 = 0;
  i9_11 = 0; i9_12 = 0; tt9 = 0; tu9 = 0;
  i21_1 = 0; i21_2 = 0; i21_3 = 0; i21_4 = 0; i21_5 = 0; i21_6 = 0; i21_7 = 0; i21_8 = 0; i21_9 = 0;
  i21_10 = 0; i21_11 = 0; i21_12 = 0; tt21 = 0; tu21 = 0;
  i22_1 = 0; i22_2 = 0; i22_3 = 0; i22_4 = 0; i22_5 = 0; i22_6 = 0; i22_7 = 0; i22_8 = 0; i22_9 = 0;
  i22_10 = 0; i22_11 = 0; i22_12 = 0; tt22 = 0; tu22 = 0;
  i84_1 = 0; i84_2 = 0; i84_3 = 0; i84_4 = 0; i84_5 = 0; i84_6 = 0; i84_7 = 0; i84_8 = 0; i84_9 = 0;
  i84_10 = 0; i84_11 = 0; i84_12 = 0; tt84 = 0; tu84 = 0;
  i87_1 = 0; i87_2 = 0; i87_3 = 0; i87_4 = 0; i87_5 = 0; i87_6 = 0; i87_7 = 0; i87_8 = 0; i87_9 = 0;
  i87_10 = 0; i87_11 = 0; i87_12 = 0; tt87 = 0; tu87 = 0;
  i88_1 = 0; i88_2 = 0; i88_3 = 0; i88_4 = 0; i88_5 = 0; i88_6 = 0; i88_7 = 0; i88_8 = 0; i88_9 = 0;
  i88_10 = 0; i88_11 = 0; i88_12 = 0; tt88 = 0; tu88 = 0;
  i89_1 = 0; i89_2 = 0; i89_3 = 0; i89_4 = 0; i89_5 = 0; i89_6 = 0; i89_7 = 0; i89_8 = 0; i89_9 = 0;
  i89_10 = 0; i89_11 = 0; i89_12 = 0; tt89 = 0; tu89 = 0;
  i160_1 = 0; i160_2 = 0; i160_3 = 0; i160_4 = 0; i160_5 = 0; i160_6 = 0; i160_7 = 0; i160_8 = 0; i160_9 = 0;
  i160_10 = 0; i160_11 = 0; i160_12 = 0; tt160 = 0; tu160 = 0;
  i161_1 = 0; i161_2 = 0; i161_3 = 0; i161_4 = 0; i161_5 = 0; i161_6 = 0; i161_7 = 0; i161_8 = 0; i161_9 = 0;
  i161_10 = 0; i161_11 = 0; i161_12 = 0; tt161 = 0; tu161 = 0;
  i162_1 = 0; i162_2 = 0; i162_3 = 0; i162_4 = 0; i162_5 = 0; i162_6 = 0; i162_7 = 0; i162_8 = 0; i162_9 = 0;
  i162_10 = 0; i162_11 = 0; i162_12 = 0; tt162 = 0; tu162 = 0;
  i7_1 = 0; i7_2 = 0; i7_3 = 0; i7_4 = 0; i7_5 = 0; i7_6 = 0; i7_7 = 0; i7_8 = 0; i7_9 = 0; i7_10 = 0;
  i7_11 = 0; i7_12 = 0; tt7 = 0; tu7 = 0;
  i17_1 = 0; i17_2 = 0; i17_3 = 0; i17_4 = 0; i17_5 = 0; i17_6 = 0; i17_7 = 0; i17_8 = 0; i17_9 = 0;
  i17_10 = 0; i17_11 = 0; i17_12 = 0; tt17 = 0; tu17 = 0;
  i34_1 = 0; i34_2 = 0; i34_3 = 0; i34_4 = 0; i34_5 = 0; i34_6 = 0; i34_7 = 0; i34_8 = 0; i34_9 = 0;
  i34_10 = 0; i34_11 = 0; i34_12 = 0; tt34 = 0; tu34 = 0;
  i100_1 = 0; i100_2 = 0; i100_3 = 0; i100_4 = 0; i100_5 = 0; i100_6 = 0; i100_7 = 0; i100_8 = 0; i100_9 = 0;
  i100_10 = 0; i100_11 = 0; i100_12 = 0; tt100 = 0; tu100 = 0;
  -- Per element and month the members' sum (X: the latest), and for M
  -- and W elements the mean over members with working hours or the
  -- weighted mean. Summed and latest elements come first, so the hours of
  -- element 9 and the weight rows are known to the elements using them.
  for select 0, e.seq1, ce.prule,
           iif(ce.prule = 'X', max(coalesce(e.m1, 0)), sum(coalesce(e.m1, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m2, 0)), sum(coalesce(e.m2, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m3, 0)), sum(coalesce(e.m3, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m4, 0)), sum(coalesce(e.m4, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m5, 0)), sum(coalesce(e.m5, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m6, 0)), sum(coalesce(e.m6, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m7, 0)), sum(coalesce(e.m7, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m8, 0)), sum(coalesce(e.m8, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m9, 0)), sum(coalesce(e.m9, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m10, 0)), sum(coalesce(e.m10, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m11, 0)), sum(coalesce(e.m11, 0))),
           iif(ce.prule = 'X', max(coalesce(e.m12, 0)), sum(coalesce(e.m12, 0)))
    from tbl_cap_ftyelements e
    join tbl_cap_element ce on ce.seq1 = e.seq1
    where e.tplant in (:p1, :p2, :p3) and e.tplant <> '' and e.yr = :y and e.seq = :s
      and ce.prule is distinct from 'M' and ce.prule is distinct from 'W'
    group by e.seq1, ce.prule
    union all
    select 1, e.seq1, ce.prule,
           iif(ce.prule = 'W', iif(sum(coalesce(w.m1, 0)) > 0, sum(coalesce(e.m1, 0) * coalesce(w.m1, 0))
               / sum(coalesce(w.m1, 0)), 0),
               coalesce(avg(iif(coalesce(h.m1, 0) > 0, coalesce(e.m1, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m2, 0)) > 0, sum(coalesce(e.m2, 0) * coalesce(w.m2, 0))
               / sum(coalesce(w.m2, 0)), 0),
               coalesce(avg(iif(coalesce(h.m2, 0) > 0, coalesce(e.m2, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m3, 0)) > 0, sum(coalesce(e.m3, 0) * coalesce(w.m3, 0))
               / sum(coalesce(w.m3, 0)), 0),
               coalesce(avg(iif(coalesce(h.m3, 0) > 0, coalesce(e.m3, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m4, 0)) > 0, sum(coalesce(e.m4, 0) * coalesce(w.m4, 0))
               / sum(coalesce(w.m4, 0)), 0),
               coalesce(avg(iif(coalesce(h.m4, 0) > 0, coalesce(e.m4, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m5, 0)) > 0, sum(coalesce(e.m5, 0) * coalesce(w.m5, 0))
               / sum(coalesce(w.m5, 0)), 0),
               coalesce(avg(iif(coalesce(h.m5, 0) > 0, coalesce(e.m5, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m6, 0)) > 0, sum(coalesce(e.m6, 0) * coalesce(w.m6, 0))
               / sum(coalesce(w.m6, 0)), 0),
               coalesce(avg(iif(coalesce(h.m6, 0) > 0, coalesce(e.m6, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m7, 0)) > 0, sum(coalesce(e.m7, 0) * coalesce(w.m7, 0))
               / sum(coalesce(w.m7, 0)), 0),
               coalesce(avg(iif(coalesce(h.m7, 0) > 0, coalesce(e.m7, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m8, 0)) > 0, sum(coalesce(e.m8, 0) * coalesce(w.m8, 0))
               / sum(coalesce(w.m8, 0)), 0),
               coalesce(avg(iif(coalesce(h.m8, 0) > 0, coalesce(e.m8, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m9, 0)) > 0, sum(coalesce(e.m9, 0) * coalesce(w.m9, 0))
               / sum(coalesce(w.m9, 0)), 0),
               coalesce(avg(iif(coalesce(h.m9, 0) > 0, coalesce(e.m9, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m10, 0)) > 0, sum(coalesce(e.m10, 0) * coalesce(w.m10, 0))
               / sum(coalesce(w.m10, 0)), 0),
               coalesce(avg(iif(coalesce(h.m10, 0) > 0, coalesce(e.m10, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m11, 0)) > 0, sum(coalesce(e.m11, 0) * coalesce(w.m11, 0))
               / sum(coalesce(w.m11, 0)), 0),
               coalesce(avg(iif(coalesce(h.m11, 0) > 0, coalesce(e.m11, 0), null)), 0)),
           iif(ce.prule = 'W', iif(sum(coalesce(w.m12, 0)) > 0, sum(coalesce(e.m12, 0) * coalesce(w.m12, 0))
               / sum(coalesce(w.m12, 0)), 0),
               coalesce(avg(iif(coalesce(h.m12, 0) > 0, coalesce(e.m12, 0), null)), 0))
    from tbl_cap_ftyelements e
    join tbl_cap_element ce on ce.seq1 = e.seq1
    left join tbl_cap_ftyelements w
      on w.tplant = e.tplant and w.yr = e.yr and w.seq = e.seq and w.seq1 = ce.wel
    left join tbl_cap_ftyelements h
      on h.tplant = e.tplant and h.yr = e.yr and h.seq = e.seq and h.seq1 = 9
    where e.tplant in (:p1, :p2, :p3) and e.tplant <> '' and e.yr = :y and e.seq = :s and ce.prule in ('M', 'W')
    group by e.seq1, ce.prule
    order by 1
    into :n, :el, :pr,
         :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12
  do
  begin
    if (el = 4) then
      begin i4_1 = v1; i4_2 = v2; i4_3 = v3; i4_4 = v4; i4_5 = v5; i4_6 = v6; i4_7 = v7; i4_8 = v8; i4_9 = v9;
      i4_10 = v10; i4_11 = v11; i4_12 = v12; end
    else if (el = 8) then
      begin i8_1 = v1; i8_2 = v2; i8_3 = v3; i8_4 = v4; i8_5 = v5; i8_6 = v6; i8_7 = v7; i8_8 = v8; i8_9 = v9;
      i8_10 = v10; i8_11 = v11; i8_12 = v12; end
    else if (el = 9) then
      begin i9_1 = v1; i9_2 = v2; i9_3 = v3; i9_4 = v4; i9_5 = v5; i9_6 = v6; i9_7 = v7; i9_8 = v8; i9_9 = v9;
      i9_10 = v10; i9_11 = v11; i9_12 = v12; end
    else if (el = 21) then
      begin i21_1 = v1; i21_2 = v2; i21_3 = v3; i21_4 = v4; i21_5 = v5; i21_6 = v6; i21_7 = v7; i21_8 = v8;
      i21_9 = v9; i21_10 = v10; i21_11 = v11; i21_12 = v12; end
    else if (el = 22) then
      begin i22_1 = v1; i22_2 = v2; i22_3 = v3; i22_4 = v4; i22_5 = v5; i22_6 = v6; i22_7 = v7; i22_8 = v8;
      i22_9 = v9; i22_10 = v10; i22_11 = v11; i22_12 = v12; end
    else if (el = 84) then
      begin i84_1 = v1; i84_2 = v2; i84_3 = v3; i84_4 = v4; i84_5 = v5; i84_6 = v6; i84_7 = v7; i84_8 = v8;
      i84_9 = v9; i84_10 = v10; i84_11 = v11; i84_12 = v12; end
    else if (el = 87) then
      begin i87_1 = v1; i87_2 = v2; i87_3 = v3; i87_4 = v4; i87_5 = v5; i87_6 = v6; i87_7 = v7; i87_8 = v8;
      i87_9 = v9; i87_10 = v10; i87_11 = v11; i87_12 = v12; end
    else if (el = 88) then
      begin i88_1 = v1; i88_2 = v2; i88_3 = v3; i88_4 = v4; i88_5 = v5; i88_6 = v6; i88_7 = v7; i88_8 = v8;
      i88_9 = v9; i88_10 = v10; i88_11 = v11; i88_12 = v12; end
    else if (el = 89) then
      begin i89_1 = v1; i89_2 = v2; i89_3 = v3; i89_4 = v4; i89_5 = v5; i89_6 = v6; i89_7 = v7; i89_8 = v8;
      i89_9 = v9; i89_10 = v10; i89_11 = v11; i89_12 = v12; end
    else if (el = 160) then
      begin i160_1 = v1; i160_2 = v2; i160_3 = v3; i160_4 = v4; i160_5 = v5; i160_6 = v6; i160_7 = v7; i160_8 = v8;
      i160_9 = v9; i160_10 = v10; i160_11 = v11; i160_12 = v12; end
    else if (el = 161) then
      begin i161_1 = v1; i161_2 = v2; i161_3 = v3; i161_4 = v4; i161_5 = v5; i161_6 = v6; i161_7 = v7; i161_8 = v8;
      i161_9 = v9; i161_10 = v10; i161_11 = v11; i161_12 = v12; end
    else if (el = 162) then
      begin i162_1 = v1; i162_2 = v2; i162_3 = v3; i162_4 = v4; i162_5 = v5; i162_6 = v6; i162_7 = v7; i162_8 = v8;
      i162_9 = v9; i162_10 = v10; i162_11 = v11; i162_12 = v12; end
    else if (el = 7) then
      begin i7_1 = v1; i7_2 = v2; i7_3 = v3; i7_4 = v4; i7_5 = v5; i7_6 = v6; i7_7 = v7; i7_8 = v8; i7_9 = v9;
      i7_10 = v10; i7_11 = v11; i7_12 = v12; end
    else if (el = 17) then
      begin i17_1 = v1; i17_2 = v2; i17_3 = v3; i17_4 = v4; i17_5 = v5; i17_6 = v6; i17_7 = v7; i17_8 = v8;
      i17_9 = v9; i17_10 = v10; i17_11 = v11; i17_12 = v12; end
    else if (el = 34) then
      begin i34_1 = v1; i34_2 = v2; i34_3 = v3; i34_4 = v4; i34_5 = v5; i34_6 = v6; i34_7 = v7; i34_8 = v8;
      i34_9 = v9; i34_10 = v10; i34_11 = v11; i34_12 = v12; end
    else if (el = 100) then
      begin i100_1 = v1; i100_2 = v2; i100_3 = v3; i100_4 = v4; i100_5 = v5; i100_6 = v6; i100_7 = v7; i100_8 = v8;
      i100_9 = v9; i100_10 = v10; i100_11 = v11; i100_12 = v12; end
    if (el = 9) then
    begin
      h1 = iif(v1 > 0, 1, 0); h2 = iif(v2 > 0, 1, 0); h3 = iif(v3 > 0, 1, 0); h4 = iif(v4 > 0, 1, 0);
      h5 = iif(v5 > 0, 1, 0); h6 = iif(v6 > 0, 1, 0); h7 = iif(v7 > 0, 1, 0); h8 = iif(v8 > 0, 1, 0);
      h9 = iif(v9 > 0, 1, 0); h10 = iif(v10 > 0, 1, 0); h11 = iif(v11 > 0, 1, 0); h12 = iif(v12 > 0, 1, 0);
      nh = h1 + h2 + h3 + h4 + h5 + h6 + h7 + h8 + h9 + h10 + h11 + h12;
      nu = h1 * u1 + h2 * u2 + h3 * u3 + h4 * u4 + h5 * u5 + h6 * u6 + h7 * u7 + h8 * u8 + h9 * u9 + h10 * u10
          + h11 * u11 + h12 * u12;
    end
    if (pr is distinct from 'R') then
    begin
      -- The period rule over months 1..12 (t0) and a..b (t1).
      if (pr = 'W') then
      begin
        -- Weights: the weight row's months (no row: no weight, 0).
        pr = '-';
        select 'W', coalesce(m1, 0), coalesce(m2, 0), coalesce(m3, 0), coalesce(m4, 0), coalesce(m5, 0),
               coalesce(m6, 0), coalesce(m7, 0), coalesce(m8, 0), coalesce(m9, 0), coalesce(m10, 0),
               coalesce(m11, 0), coalesce(m12, 0)
          from tbl_cap_ftyelements_slfj
          where tplant = :k and yr = :y and seq = :s
            and seq1 = (select wel from tbl_cap_element where seq1 = :el)
          into :pr, :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12;
      end
      -- Months outside a..b add 0 (u = 0): the sums run in month order as
      -- the period procedure's.
      if (pr = 'S') then
      begin
        t0 = 0e0 + v1 + v2 + v3 + v4 + v5 + v6 + v7 + v8 + v9 + v10 + v11 + v12;
        t1 = 0e0 + v1 * u1 + v2 * u2 + v3 * u3 + v4 * u4 + v5 * u5 + v6 * u6 + v7 * u7 + v8 * u8 + v9 * u9
             + v10 * u10 + v11 * u11 + v12 * u12;
      end
      else if (pr = 'X') then
      begin
        t0 = v12;
        t1 = decode(b, 1, v1, 2, v2, 3, v3, 4, v4, 5, v5, 6, v6, 7, v7, 8, v8, 9, v9, 10, v10, 11, v11, v12);
      end
      else if (pr = 'M') then
      begin
        t0 = iif(nh > 0, (0e0 + v1 * h1 + v2 * h2 + v3 * h3 + v4 * h4 + v5 * h5 + v6 * h6 + v7 * h7 + v8 * h8
            + v9 * h9 + v10 * h10 + v11 * h11 + v12 * h12) / nh, 0);
        t1 = iif(nu > 0, (0e0 + v1 * h1 * u1 + v2 * h2 * u2 + v3 * h3 * u3 + v4 * h4 * u4 + v5 * h5 * u5
            + v6 * h6 * u6 + v7 * h7 * u7 + v8 * h8 * u8 + v9 * h9 * u9 + v10 * h10 * u10 + v11 * h11 * u11
            + v12 * h12 * u12) / nu, 0);
      end
      else if (pr = 'W') then
      begin
        sg = 0e0 + g1 + g2 + g3 + g4 + g5 + g6 + g7 + g8 + g9 + g10 + g11 + g12;
        su = 0e0 + g1 * u1 + g2 * u2 + g3 * u3 + g4 * u4 + g5 * u5 + g6 * u6 + g7 * u7 + g8 * u8 + g9 * u9
            + g10 * u10 + g11 * u11 + g12 * u12;
        t0 = iif(sg > 0, (0e0 + v1 * g1 + v2 * g2 + v3 * g3 + v4 * g4 + v5 * g5 + v6 * g6 + v7 * g7 + v8 * g8
            + v9 * g9 + v10 * g10 + v11 * g11 + v12 * g12) / sg, 0);
        t1 = iif(su > 0, (0e0 + v1 * g1 * u1 + v2 * g2 * u2 + v3 * g3 * u3 + v4 * g4 * u4 + v5 * g5 * u5
            + v6 * g6 * u6 + v7 * g7 * u7 + v8 * g8 * u8 + v9 * g9 * u9 + v10 * g10 * u10 + v11 * g11 * u11
            + v12 * g12 * u12) / su, 0);
      end
      else
      begin
        t0 = 0; t1 = 0;
      end
      if (a > b) then
        t1 = 0;
      if (el = 4) then begin tt4 = t0; tu4 = t1; end
      else if (el = 8) then begin tt8 = t0; tu8 = t1; end
      else if (el = 9) then begin tt9 = t0; tu9 = t1; end
      else if (el = 21) then begin tt21 = t0; tu21 = t1; end
      else if (el = 22) then begin tt22 = t0; tu22 = t1; end
      else if (el = 84) then begin tt84 = t0; tu84 = t1; end
      else if (el = 87) then begin tt87 = t0; tu87 = t1; end
      else if (el = 88) then begin tt88 = t0; tu88 = t1; end
      else if (el = 89) then begin tt89 = t0; tu89 = t1; end
      else if (el = 160) then begin tt160 = t0; tu160 = t1; end
      else if (el = 161) then begin tt161 = t0; tu161 = t1; end
      else if (el = 162) then begin tt162 = t0; tu162 = t1; end
      else if (el = 7) then begin tt7 = t0; tu7 = t1; end
      else if (el = 17) then begin tt17 = t0; tu17 = t1; end
      else if (el = 34) then begin tt34 = t0; tu34 = t1; end
      else if (el = 100) then begin tt100 = t0; tu100 = t1; end
      insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                            m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd,
                                            appr, grp, grp1, grp2)
        select :k, :y, :s, :nm, seq1, sdesc1, :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11, :v12,
               current_date, current_date, 0, seq2, :t0, 0, :t1, null, 0, 0, 0, grp, grp1, ''
        from tbl_cap_element where seq1 = :el;
      nr = nr + 1;
    end
  end
  -- Elements no member has: 0.
  if (nr < (select count(*) from tbl_cap_element where prule is distinct from 'R')) then
    insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                          m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd,
                                          appr, grp, grp1, grp2)
      select :k, :y, :s, :nm, c.seq1, c.sdesc1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             current_date, current_date, 0, c.seq2, 0, 0, 0, null, 0, 0, 0, c.grp, c.grp1, ''
      from tbl_cap_element c
      where c.prule is distinct from 'R'
        and not exists(select 1 from tbl_cap_ftyelements_slfj t
                       where t.tplant = :k and t.yr = :y and t.seq = :s and t.seq1 = c.seq1);
  -- The R rows: their months and totals recomputed from the operands'.
  insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, sdesc, seq1, sdesc1, m1, m2, m3, m4, m5, m6, m7, m8, m9,
                                        m10, m11, m12, crdt, updt, ref1, seq2, ttl, ref2, ttl1, fmn, fchoice, cfmd,
                                        appr, grp, grp1, grp2)
    select :k, :y, :s, :nm, c.seq1, c.sdesc1,
           decode(c.seq1, 2, f1.e2, 7, f1.e7, 17, f1.e17, 18, f1.e18, 23, f1.e23, 24, f1.e24, 34, f1.e34, 35,
           f1.e35, 75, f1.e75, 76, f1.e76, 77, f1.e77, 78, f1.e78, 79, f1.e79, 80, f1.e80, 82, f1.e82, 83,
           f1.e83, 91, f1.e91, 99, f1.e99, 100, f1.e100, 150, f1.e150, 163, f1.e163, 180, f1.e180, 181,
           f1.e181, 88, f1.r88, 0),
           decode(c.seq1, 2, f2.e2, 7, f2.e7, 17, f2.e17, 18, f2.e18, 23, f2.e23, 24, f2.e24, 34, f2.e34, 35,
           f2.e35, 75, f2.e75, 76, f2.e76, 77, f2.e77, 78, f2.e78, 79, f2.e79, 80, f2.e80, 82, f2.e82, 83,
           f2.e83, 91, f2.e91, 99, f2.e99, 100, f2.e100, 150, f2.e150, 163, f2.e163, 180, f2.e180, 181,
           f2.e181, 88, f2.r88, 0),
           decode(c.seq1, 2, f3.e2, 7, f3.e7, 17, f3.e17, 18, f3.e18, 23, f3.e23, 24, f3.e24, 34, f3.e34, 35,
           f3.e35, 75, f3.e75, 76, f3.e76, 77, f3.e77, 78, f3.e78, 79, f3.e79, 80, f3.e80, 82, f3.e82, 83,
           f3.e83, 91, f3.e91, 99, f3.e99, 100, f3.e100, 150, f3.e150, 163, f3.e163, 180, f3.e180, 181,
           f3.e181, 88, f3.r88, 0),
           decode(c.seq1, 2, f4.e2, 7, f4.e7, 17, f4.e17, 18, f4.e18, 23, f4.e23, 24, f4.e24, 34, f4.e34, 35,
           f4.e35, 75, f4.e75, 76, f4.e76, 77, f4.e77, 78, f4.e78, 79, f4.e79, 80, f4.e80, 82, f4.e82, 83,
           f4.e83, 91, f4.e91, 99, f4.e99, 100, f4.e100, 150, f4.e150, 163, f4.e163, 180, f4.e180, 181,
           f4.e181, 88, f4.r88, 0),
           decode(c.seq1, 2, f5.e2, 7, f5.e7, 17, f5.e17, 18, f5.e18, 23, f5.e23, 24, f5.e24, 34, f5.e34, 35,
           f5.e35, 75, f5.e75, 76, f5.e76, 77, f5.e77, 78, f5.e78, 79, f5.e79, 80, f5.e80, 82, f5.e82, 83,
           f5.e83, 91, f5.e91, 99, f5.e99, 100, f5.e100, 150, f5.e150, 163, f5.e163, 180, f5.e180, 181,
           f5.e181, 88, f5.r88, 0),
           decode(c.seq1, 2, f6.e2, 7, f6.e7, 17, f6.e17, 18, f6.e18, 23, f6.e23, 24, f6.e24, 34, f6.e34, 35,
           f6.e35, 75, f6.e75, 76, f6.e76, 77, f6.e77, 78, f6.e78, 79, f6.e79, 80, f6.e80, 82, f6.e82, 83,
           f6.e83, 91, f6.e91, 99, f6.e99, 100, f6.e100, 150, f6.e150, 163, f6.e163, 180, f6.e180, 181,
           f6.e181, 88, f6.r88, 0),
           decode(c.seq1, 2, f7.e2, 7, f7.e7, 17, f7.e17, 18, f7.e18, 23, f7.e23, 24, f7.e24, 34, f7.e34, 35,
           f7.e35, 75, f7.e75, 76, f7.e76, 77, f7.e77, 78, f7.e78, 79, f7.e79, 80, f7.e80, 82, f7.e82, 83,
           f7.e83, 91, f7.e91, 99, f7.e99, 100, f7.e100, 150, f7.e150, 163, f7.e163, 180, f7.e180, 181,
           f7.e181, 88, f7.r88, 0),
           decode(c.seq1, 2, f8.e2, 7, f8.e7, 17, f8.e17, 18, f8.e18, 23, f8.e23, 24, f8.e24, 34, f8.e34, 35,
           f8.e35, 75, f8.e75, 76, f8.e76, 77, f8.e77, 78, f8.e78, 79, f8.e79, 80, f8.e80, 82, f8.e82, 83,
           f8.e83, 91, f8.e91, 99, f8.e99, 100, f8.e100, 150, f8.e150, 163, f8.e163, 180, f8.e180, 181,
           f8.e181, 88, f8.r88, 0),
           decode(c.seq1, 2, f9.e2, 7, f9.e7, 17, f9.e17, 18, f9.e18, 23, f9.e23, 24, f9.e24, 34, f9.e34, 35,
           f9.e35, 75, f9.e75, 76, f9.e76, 77, f9.e77, 78, f9.e78, 79, f9.e79, 80, f9.e80, 82, f9.e82, 83,
           f9.e83, 91, f9.e91, 99, f9.e99, 100, f9.e100, 150, f9.e150, 163, f9.e163, 180, f9.e180, 181,
           f9.e181, 88, f9.r88, 0),
           decode(c.seq1, 2, f10.e2, 7, f10.e7, 17, f10.e17, 18, f10.e18, 23, f10.e23, 24, f10.e24, 34,
           f10.e34, 35, f10.e35, 75, f10.e75, 76, f10.e76, 77, f10.e77, 78, f10.e78, 79, f10.e79, 80,
           f10.e80, 82, f10.e82, 83, f10.e83, 91, f10.e91, 99, f10.e99, 100, f10.e100, 150, f10.e150, 163,
           f10.e163, 180, f10.e180, 181, f10.e181, 88, f10.r88, 0),
           decode(c.seq1, 2, f11.e2, 7, f11.e7, 17, f11.e17, 18, f11.e18, 23, f11.e23, 24, f11.e24, 34,
           f11.e34, 35, f11.e35, 75, f11.e75, 76, f11.e76, 77, f11.e77, 78, f11.e78, 79, f11.e79, 80,
           f11.e80, 82, f11.e82, 83, f11.e83, 91, f11.e91, 99, f11.e99, 100, f11.e100, 150, f11.e150, 163,
           f11.e163, 180, f11.e180, 181, f11.e181, 88, f11.r88, 0),
           decode(c.seq1, 2, f12.e2, 7, f12.e7, 17, f12.e17, 18, f12.e18, 23, f12.e23, 24, f12.e24, 34,
           f12.e34, 35, f12.e35, 75, f12.e75, 76, f12.e76, 77, f12.e77, 78, f12.e78, 79, f12.e79, 80,
           f12.e80, 82, f12.e82, 83, f12.e83, 91, f12.e91, 99, f12.e99, 100, f12.e100, 150, f12.e150, 163,
           f12.e163, 180, f12.e180, 181, f12.e181, 88, f12.r88, 0),
           current_date, current_date, 0, c.seq2,
           decode(c.seq1, 2, ft.e2, 7, ft.e7, 17, ft.e17, 18, ft.e18, 23, ft.e23, 24, ft.e24, 34, ft.e34, 35,
           ft.e35, 75, ft.e75, 76, ft.e76, 77, ft.e77, 78, ft.e78, 79, ft.e79, 80, ft.e80, 82, ft.e82, 83,
           ft.e83, 91, ft.e91, 99, ft.e99, 100, ft.e100, 150, ft.e150, 163, ft.e163, 180, ft.e180, 181,
           ft.e181, 88, ft.r88, 0),
           0,
           iif(:a <= :b, decode(c.seq1, 2, fu.e2, 7, fu.e7, 17, fu.e17, 18, fu.e18, 23, fu.e23, 24, fu.e24,
           34, fu.e34, 35, fu.e35, 75, fu.e75, 76, fu.e76, 77, fu.e77, 78, fu.e78, 79, fu.e79, 80, fu.e80,
           82, fu.e82, 83, fu.e83, 91, fu.e91, 99, fu.e99, 100, fu.e100, 150, fu.e150, 163, fu.e163, 180,
           fu.e180, 181, fu.e181, 88, fu.r88, 0), 0),
           null, 0, 0, 0, c.grp, c.grp1, ''
    from sp_cap_elem_formula(1, :i4_1, :i8_1, :i9_1, :i21_1, :i22_1, :i84_1, :i87_1, :i88_1, :i89_1, :i160_1,
    :i161_1, :i162_1, :i7_1, :i17_1, :i34_1, :i100_1) f1
    left join sp_cap_elem_formula(1, :i4_2, :i8_2, :i9_2, :i21_2, :i22_2, :i84_2, :i87_2, :i88_2, :i89_2,
    :i160_2, :i161_2, :i162_2, :i7_2, :i17_2, :i34_2, :i100_2) f2 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_3, :i8_3, :i9_3, :i21_3, :i22_3, :i84_3, :i87_3, :i88_3, :i89_3,
    :i160_3, :i161_3, :i162_3, :i7_3, :i17_3, :i34_3, :i100_3) f3 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_4, :i8_4, :i9_4, :i21_4, :i22_4, :i84_4, :i87_4, :i88_4, :i89_4,
    :i160_4, :i161_4, :i162_4, :i7_4, :i17_4, :i34_4, :i100_4) f4 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_5, :i8_5, :i9_5, :i21_5, :i22_5, :i84_5, :i87_5, :i88_5, :i89_5,
    :i160_5, :i161_5, :i162_5, :i7_5, :i17_5, :i34_5, :i100_5) f5 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_6, :i8_6, :i9_6, :i21_6, :i22_6, :i84_6, :i87_6, :i88_6, :i89_6,
    :i160_6, :i161_6, :i162_6, :i7_6, :i17_6, :i34_6, :i100_6) f6 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_7, :i8_7, :i9_7, :i21_7, :i22_7, :i84_7, :i87_7, :i88_7, :i89_7,
    :i160_7, :i161_7, :i162_7, :i7_7, :i17_7, :i34_7, :i100_7) f7 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_8, :i8_8, :i9_8, :i21_8, :i22_8, :i84_8, :i87_8, :i88_8, :i89_8,
    :i160_8, :i161_8, :i162_8, :i7_8, :i17_8, :i34_8, :i100_8) f8 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_9, :i8_9, :i9_9, :i21_9, :i22_9, :i84_9, :i87_9, :i88_9, :i89_9,
    :i160_9, :i161_9, :i162_9, :i7_9, :i17_9, :i34_9, :i100_9) f9 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_10, :i8_10, :i9_10, :i21_10, :i22_10, :i84_10, :i87_10, :i88_10,
    :i89_10, :i160_10, :i161_10, :i162_10, :i7_10, :i17_10, :i34_10, :i100_10) f10 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_11, :i8_11, :i9_11, :i21_11, :i22_11, :i84_11, :i87_11, :i88_11,
    :i89_11, :i160_11, :i161_11, :i162_11, :i7_11, :i17_11, :i34_11, :i100_11) f11 on 1 = 1
    left join sp_cap_elem_formula(1, :i4_12, :i8_12, :i9_12, :i21_12, :i22_12, :i84_12, :i87_12, :i88_12,
    :i89_12, :i160_12, :i161_12, :i162_12, :i7_12, :i17_12, :i34_12, :i100_12) f12 on 1 = 1
    left join sp_cap_elem_formula(1, :tt4, :tt8, :tt9, :tt21, :tt22, :tt84, :tt87, :tt88, :tt89, :tt160,
    :tt161, :tt162, :tt7, :tt17, :tt34, :tt100) ft on 1 = 1
    left join sp_cap_elem_formula(1, :tu4, :tu8, :tu9, :tu21, :tu22, :tu84, :tu87, :tu88, :tu89, :tu160,
    :tu161, :tu162, :tu7, :tu17, :tu34, :tu100) fu on 1 = 1
    left join tbl_cap_element c on c.prule = 'R'
    where c.seq1 is not null;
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
-- saved it when; n the rows saved (0: no current status, nothing written).
create or alter procedure sp_cap_savelastver (f varchar(40), y integer, d timestamp, u varchar(20))
returns (n integer)
as
declare variable k varchar(10);
begin
  n = 0;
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
    n = row_count;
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
    n = row_count;
  end
  update or insert into tbl_cap_lastversion (tplant, yr, seq, usr, tm) values (:k, :y, -1, :u, :d)
    matching (tplant, yr, seq);
end^

SET TERM ; ^
