-- Past performance of a plant: daily figures of the live ledger rows of its
-- assembly lines (lines "T...") with 850 output, SAH and line efficiency per
-- product code over a reference period, and the plant's selected period.

-- Per plant, day, customer and product code: pieces, earned SAH hours,
-- sections, CsT sections and the GSD hours of the sections.
create or alter view view_cust_flag6_sah (tplant, dt1, cust, flag6, qty, sah, sect, cst, gsd) as
  select l.tplant, l.dt1, substring(l.j_no from 1 for 4), substring(l.flag6 from 1 for 1),
         sum(coalesce(l.diff_sp, 0)),
         sum(coalesce(l.diff_sp, 0) * coalesce(l.tmu, 0)),
         sum(coalesce(l.csect, 0)),
         sum(coalesce(l.ceot, 0)),
         sum(iif(l.xjs > 0, 0.5 * coalesce(l.lstr, 0) / l.xjs, 0) * coalesce(l.csect, 0))
  from line_shjs l
  where l.flag = '0' and l.pline starting with 'T' and l.diff_sp >= 1
  group by l.tplant, l.dt1, substring(l.j_no from 1 for 4), substring(l.flag6 from 1 for 1);

-- Per plant, day and line: earned SAH hours and the on-line workforce at
-- line-balance steps 3 (lstr) and 6 (sjrs), weighted by sections.
create or alter view view_cust_flag6_sah_01 (tplant, dt1, pline, sah, lstr, sjrs) as
  select l.tplant, l.dt1, l.pline,
         sum(coalesce(l.diff_sp, 0) * coalesce(l.tmu, 0)),
         iif(sum(coalesce(l.csect, 0)) > 0, sum(coalesce(l.lstr, 0) * coalesce(l.csect, 0)) / sum(coalesce(l.csect, 0)), 0),
         iif(sum(coalesce(l.csect, 0)) > 0, sum(coalesce(l.alrs, 0) * coalesce(l.csect, 0)) / sum(coalesce(l.csect, 0)), 0)
  from line_shjs l
  where l.flag = '0' and l.pline starting with 'T' and l.diff_sp >= 1
  group by l.tplant, l.dt1, l.pline;

-- Per plant and day: CsT hours (two sections an hour) and the SAH hours
-- earned in CsT.
create or alter view view_cust_flag6_sah_02 (tplant, dt1, cst, sah) as
  select l.tplant, l.dt1,
         sum(coalesce(l.ceot, 0)) / 2,
         sum(coalesce(l.aqty1_sp, 0) * coalesce(l.tmu, 0))
  from line_shjs l
  where l.flag = '0' and l.pline starting with 'T' and l.diff_sp >= 1
  group by l.tplant, l.dt1;

set term ^ ;

-- SAH per piece and line efficiency per product code of a plant's live AL
-- ledger rows with output, dated from bk to s, weighted by the sections of a
-- time class: 0 NoT + CsT (csect + ceot), 1 NoT (csect), 2 CsT (ceot; its
-- efficiency the chase-back one, dbxl, where there is one). Rows without
-- time in the class or without a product code do not count. tsah and teff:
-- the same over all product codes, on every row. "KBT" is KB; an empty plant
-- is every plant.
create or alter procedure sp_cap_saheff_kind (fty varchar(10), s date, bk date, kind integer)
returns (flag6 varchar(5), sah double precision, eff double precision, tsah double precision, teff double precision)
as
declare variable p varchar(10);
declare variable a double precision;
declare variable b double precision;
declare variable w double precision;
declare variable ta double precision;
declare variable tb double precision;
declare variable tw double precision;
begin
  if (s is null or bk is null) then
    exit;
  p = upper(trim(coalesce(fty, '')));
  if (p = 'KBT') then
    p = 'KB';
  for select r.f, sum(r.a), sum(r.b), sum(r.w),
             sum(sum(r.a)) over (), sum(sum(r.b)) over (), sum(sum(r.w)) over ()
      from (select q.f, q.w,
                   iif(q.xjs > 0, 0.5 * coalesce(q.lstr, 0) / q.xjs, 0) * q.w as a,
                   iif(:kind = 2 and q.dbxl > 0, q.dbxl, coalesce(q.eff2, 0)) * q.w as b
            from (select substring(l.flag6 from 1 for 1) as f, l.xjs, l.lstr, l.dbxl, l.eff2,
                         iif(:kind = 1, coalesce(l.csect, 0),
                             iif(:kind = 2, coalesce(l.ceot, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0))) as w
                  from line_shjs l
                  where l.dt1 >= :bk and l.dt1 <= :s and l.flag = '0' and l.pline starting with 'T'
                    and (l.diff_sp >= 1 or l.diff >= 1) and l.flag6 > '' and (:p = '' or l.tplant = :p)) q) r
      where r.w > 0
      group by r.f
      order by r.f
      into :flag6, :a, :b, :w, :ta, :tb, :tw
  do
  begin
    sah = iif(w > 0, a / w, 0);
    eff = iif(w > 0, b / w, 0);
    tsah = iif(tw > 0, ta / tw, 0);
    teff = iif(tw > 0, tb / tw, 0);
    suspend;
  end
end^

-- NoT + CsT.
create or alter procedure sp_cap_saheff_new (fty varchar(10), s date, bk date)
returns (flag6 varchar(5), sah double precision, eff double precision, tsah double precision, teff double precision)
as
begin
  for select flag6, sah, eff, tsah, teff from sp_cap_saheff_kind(:fty, :s, :bk, 0)
      into :flag6, :sah, :eff, :tsah, :teff
  do suspend;
end^

-- NoT only.
create or alter procedure sp_cap_saheff_new_not (fty varchar(10), s date, bk date)
returns (flag6 varchar(5), sah double precision, eff double precision, tsah double precision, teff double precision)
as
begin
  for select flag6, sah, eff, tsah, teff from sp_cap_saheff_kind(:fty, :s, :bk, 1)
      into :flag6, :sah, :eff, :tsah, :teff
  do suspend;
end^

-- CsT only.
create or alter procedure sp_cap_saheff_new_cst (fty varchar(10), s date, bk date)
returns (flag6 varchar(5), sah double precision, eff double precision, tsah double precision, teff double precision)
as
begin
  for select flag6, sah, eff, tsah, teff from sp_cap_saheff_kind(:fty, :s, :bk, 2)
      into :flag6, :sah, :eff, :tsah, :teff
  do suspend;
end^

-- After a reference period was stored: the plant keeps exactly one selected
-- period, the selected one with the latest start (then the longest), every
-- other row 0; the balancing options' past records follow.
create or alter procedure sp_cap_updpastrecord (fty varchar(10))
as
declare variable p varchar(10);
declare variable d date;
declare variable m integer;
declare variable y integer;
declare variable s integer;
declare variable x varchar(60);
begin
  p = upper(trim(coalesce(fty, '')));
  if (p = 'KBT') then
    p = 'KB';
  if (p = '') then
    exit;
  select first 1 stdt, m1 from tbl_cap_date
    where tplant = :p and sel = 1
    order by stdt desc, m1 desc
    into :d, :m;
  update tbl_cap_date set sel = 0
    where tplant = :p and (sel is null or sel <> 0) and (stdt is distinct from :d or m1 is distinct from :m);
  -- The past records of every balancing option of the current and later years.
  for select distinct yr, seq from tbl_cap_ftyelements
      where tplant = :p and yr >= extract(year from current_date)
      into :y, :s
  do
    execute procedure sp_cap_elem_ref(:p, :y, :s) returning_values :x;
end^

-- After a stored period was selected again: the same records.
create or alter procedure sp_cap_updpastrecord_01 (fty varchar(10))
as
begin
  execute procedure sp_cap_updpastrecord(:fty);
end^

set term ; ^
