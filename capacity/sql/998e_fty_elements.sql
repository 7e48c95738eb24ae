-- Factory elements analysis: per plant, customer and product code the T2
-- output of the period with its SAH, ranks and shares, lines and workforce at
-- line-balance steps 3 and 6, operator performance, GAI, working hours and CU;
-- and one comparison row per plant ranked by operator performance.

create table tbl_cap_fty_elements (
  tm    timestamp not null,
  tplant varchar(10),
  grp   varchar(10),
  cust  varchar(10),
  flag6 varchar(5),
  qty   double precision,
  sah   double precision,
  rk1   integer,
  rk2   integer,
  rqty  double precision,
  rsah  double precision,
  line  double precision,
  wf1   double precision,
  wf    double precision,
  bwf   double precision,
  gsd   double precision,
  eff1  double precision,
  peff  double precision,
  gai   double precision,
  sect  double precision,
  cu    double precision,
  rk3   integer,
  be1   double precision,
  be2   double precision,
  be3   double precision
);
create index ix_tbl_cap_fty_elements on tbl_cap_fty_elements (tm, tplant);
create index ix_tbl_cap_fty_elements_grp on tbl_cap_fty_elements (tm, grp);
-- A plant's line days of a period.
create index ix_week52_plant_date1 on week52 (tplant, date1);
-- A plant's live ledger days of a period. Descending, so that no grouping or
-- ordering by plant walks it instead of sorting.
create descending index ix_line_shjs_plant_flag_day on line_shjs (tplant, flag, dt1);

set term ^ ;

-- Live AL ledger rows of the period with output, weighted by the sections of
-- the class: "NOT" csect, "ALL" csect + ceot; rows without time in the class
-- or without a product code do not count. A plant's working days are the days
-- its rows carry; its weeks and CU come from its AL lines' calendar days.
-- The rows are written with their weighted sums first (a comparison row with
-- the sums of its plant's rows, sect its working days, rk1 its weeks), then
-- completed per plant. Firebird 3 sorts whole records for a GROUP BY, so the
-- wide ledger rows are narrowed through a UNION ALL before.
create or alter procedure sp_cap_genftyelements_new (tm timestamp, class varchar(10), d1 date, d2 date)
as
declare variable c varchar(10);
declare variable p varchar(10);
declare variable dbk char(8) character set octets;
declare variable n integer;
declare variable k integer;
declare variable wks integer;
declare variable tt double precision;
declare variable dg double precision;
declare variable sq double precision;
declare variable ss double precision;
declare variable r integer;
declare variable r2 integer;
declare variable r3 integer;
declare variable e1 double precision;
declare variable e2 double precision;
declare variable e3 double precision;
declare variable nw integer;
begin
  delete from tbl_cap_fty_elements where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  c = upper(trim(coalesce(class, '')));
  if (tm is null or d1 is null or d2 is null or c not in ('NOT', 'ALL')) then
    exit;

  -- Rows per plant, customer and product code: the weighted sums of the
  -- ledger rows and the T2 pieces, the rounds dated in the period (a round's
  -- date is the latest its QN carries, so only QNs with a round dated from
  -- the period's start on are read); a customer without ledger rows gets a
  -- row of its pieces only. The sums stand in the row until its plant is
  -- completed: line the sections, sah the SAH, wf1 and wf the LB3 and LB6
  -- workforce, gsd the lines, eff1 the performance, peff the output, gai the
  -- projection, each weighted.
  insert into tbl_cap_fty_elements (tm, tplant, grp, cust, flag6, qty, sah, line, wf1, wf, bwf, gsd, eff1, peff, gai,
                                    sect, cu)
  select :tm, a.tplant, a.tplant, a.cust, a.f, coalesce(a.q, 0), coalesce(a.st, 0), coalesce(a.sw, 0),
         coalesce(a.a3, 0), coalesce(a.a6, 0), 0, coalesce(a.ag, 0), coalesce(a.ae, 0), coalesce(a.aq, 0),
         coalesce(a.pj, 0), 0, 0
  from (select r.tplant, r.cust, r.f, sum(r.s) as sw, sum(r.tmu * r.s) as st, sum(r.lstr * r.s) as a3,
               sum(r.alrs * r.s) as a6, sum(r.g * r.s) as ag, sum(r.eff2 * r.s) as ae, sum(r.aq) as aq, sum(r.pj) as pj,
               sum(r.q) as q
        from (select l.tplant, substring(l.j_no from 1 for 4) as cust, substring(l.flag6 from 1 for 1) as f,
                     iif(:c = 'NOT', coalesce(l.csect, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0)) as s,
                     l.tmu, l.lstr, l.alrs, iif(l.xjs > 0, 0.5 * l.lstr / l.xjs, 0) as g, l.eff2, l.aqty_sp as aq,
                     l.prj1_sp as pj, cast(null as double precision) as q
              from line_shjs l
              where l.dt1 >= :d1 and l.dt1 <= :d2 and l.flag = '0' and l.pline starting with 'T'
                and (l.diff_sp >= 1 or l.diff >= 1) and l.flag6 > ''
                and iif(:c = 'NOT', coalesce(l.csect, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0)) > 0
              union all
              select s.tplant, substring(s.j_no from 1 for 4), substring(s.flag6 from 1 for 1), null, null, null, null,
                     null, null, null, null, t.q
              from (select k.pline, k.seq,
                           -- per QN, its size lines summed round by round
                           -- (rounds 3 to 20 only where a size line has one dated)
                           (select
                              iif(max(l.pdt1) between :d1 and :d2, coalesce(sum(l.pq1), 0), 0) +
                              iif(max(l.pdt2) between :d1 and :d2, coalesce(sum(l.pq2), 0), 0) +
                              iif(max(coalesce(l.pdt3, l.pdt4, l.pdt5, l.pdt6, l.pdt7, l.pdt8, l.pdt9, l.pdt10, l.pdt11,
                                           l.pdt12, l.pdt13, l.pdt14, l.pdt15, l.pdt16, l.pdt17, l.pdt18, l.pdt19,
                                           l.pdt20)) is null, 0,
                                (select
                                  iif(max(m.pdt3) between :d1 and :d2, coalesce(sum(m.pq3), 0), 0) +
                                  iif(max(m.pdt4) between :d1 and :d2, coalesce(sum(m.pq4), 0), 0) +
                                  iif(max(m.pdt5) between :d1 and :d2, coalesce(sum(m.pq5), 0), 0) +
                                  iif(max(m.pdt6) between :d1 and :d2, coalesce(sum(m.pq6), 0), 0) +
                                  iif(max(m.pdt7) between :d1 and :d2, coalesce(sum(m.pq7), 0), 0) +
                                  iif(max(m.pdt8) between :d1 and :d2, coalesce(sum(m.pq8), 0), 0) +
                                  iif(max(m.pdt9) between :d1 and :d2, coalesce(sum(m.pq9), 0), 0) +
                                  iif(max(m.pdt10) between :d1 and :d2, coalesce(sum(m.pq10), 0), 0) +
                                  iif(max(m.pdt11) between :d1 and :d2, coalesce(sum(m.pq11), 0), 0) +
                                  iif(max(m.pdt12) between :d1 and :d2, coalesce(sum(m.pq12), 0), 0) +
                                  iif(max(m.pdt13) between :d1 and :d2, coalesce(sum(m.pq13), 0), 0) +
                                  iif(max(m.pdt14) between :d1 and :d2, coalesce(sum(m.pq14), 0), 0) +
                                  iif(max(m.pdt15) between :d1 and :d2, coalesce(sum(m.pq15), 0), 0) +
                                  iif(max(m.pdt16) between :d1 and :d2, coalesce(sum(m.pq16), 0), 0) +
                                  iif(max(m.pdt17) between :d1 and :d2, coalesce(sum(m.pq17), 0), 0) +
                                  iif(max(m.pdt18) between :d1 and :d2, coalesce(sum(m.pq18), 0), 0) +
                                  iif(max(m.pdt19) between :d1 and :d2, coalesce(sum(m.pq19), 0), 0) +
                                  iif(max(m.pdt20) between :d1 and :d2, coalesce(sum(m.pq20), 0), 0)
                                 from tbl_lwo m
                                 where m.pline = k.pline and m.seq = k.seq))
                            from tbl_lwo l
                            where l.pline = k.pline and l.seq = k.seq) as q
                    -- the QNs with a size line whose latest round is dated
                    -- from the period's start on (the others count nothing)
                    from (select distinct k.pline, k.seq
                          from tbl_lwo k
                          where maxvalue(coalesce(k.pdt1, date '1900-01-01'), coalesce(k.pdt2, date '1900-01-01'),
                                         coalesce(k.pdt3, date '1900-01-01'), coalesce(k.pdt4, date '1900-01-01'),
                                         coalesce(k.pdt5, date '1900-01-01'), coalesce(k.pdt6, date '1900-01-01'),
                                         coalesce(k.pdt7, date '1900-01-01'), coalesce(k.pdt8, date '1900-01-01'),
                                         coalesce(k.pdt9, date '1900-01-01'), coalesce(k.pdt10, date '1900-01-01'),
                                         coalesce(k.pdt11, date '1900-01-01'), coalesce(k.pdt12, date '1900-01-01'),
                                         coalesce(k.pdt13, date '1900-01-01'), coalesce(k.pdt14, date '1900-01-01'),
                                         coalesce(k.pdt15, date '1900-01-01'), coalesce(k.pdt16, date '1900-01-01'),
                                         coalesce(k.pdt17, date '1900-01-01'), coalesce(k.pdt18, date '1900-01-01'),
                                         coalesce(k.pdt19, date '1900-01-01'), coalesce(k.pdt20, date '1900-01-01'))
                            >= :d1
                            and k.pline starting with 'T') k
                    union all
                    select null, null, null from rdb$database where 1 = 0) t -- only these QNs are looked up
              join tblshedule s on s.pline = t.pline and s.seq = t.seq
              where s.flag6 > '') r
        group by 1, 2, 3
        having sum(r.s) > 0 or sum(r.q) <> 0) a;

  -- One comparison row per plant with ledger rows: its pieces and SAH are
  -- those of its rows, the other sums stay for the completion below; sect is
  -- its working days.
  insert into tbl_cap_fty_elements (tm, tplant, grp, cust, flag6, qty, sah, line, wf1, wf, bwf, gsd, eff1, peff, gai,
                                    sect, cu)
  select :tm, e.tplant, 'CMP', '', '', e.q, e.sh, e.sw, e.a3, e.a6, 0, e.ag, e.ae, e.aq, e.pj, e.n, 0
  from (select s.tplant, s.q, s.sh, s.sw, s.a3, s.a6, s.ag, s.ae, s.aq, s.pj,
               -- its working days: its live rows of the period by its index
               (select count(distinct l.dt1)
                from line_shjs l
                where l.tplant = s.tplant and l.flag = '0' and l.dt1 >= :d1 and l.dt1 <= :d2
                  and l.pline starting with 'T' and (l.diff_sp >= 1 or l.diff >= 1) and l.flag6 > ''
                  and iif(:c = 'NOT', coalesce(l.csect, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0)) > 0
                plan (l index (ix_line_shjs_plant_flag_day))) as n
        from (select tplant, sum(qty) as q, sum(iif(line > 0, qty * (sah / line), 0)) as sh, sum(line) as sw,
                     sum(wf1) as a3, sum(wf) as a6, sum(gsd) as ag, sum(eff1) as ae, sum(peff) as aq, sum(gai) as pj
              from tbl_cap_fty_elements
              where tm = :tm and tplant is not null
              group by tplant
              having sum(line) > 0) s
        union all
        select null, null, null, null, null, null, null, null, null, null, null
        from rdb$database where 1 = 0) e -- each plant's days counted once
  where e.n > 0;

  -- Per plant: CU of its AL line days and their weeks; with a comparison row,
  -- lines over its working days (K sections a day), hours a week and line
  -- over those weeks. Each row of the plant is written once: completed and
  -- ranked within the plant by pieces (with the shares of the plant's
  -- totals) and by SAH (1 the largest; ties share the lower number).
  for select tplant, max(iif(grp = 'CMP', sect, null))
      from tbl_cap_fty_elements
      where tm = :tm and tplant is not null
      group by tplant
      into :p, :n
  do
  begin
    select count(*), count(distinct wkno), coalesce(sum(ttl), 0), coalesce(sum(def_tg), 0)
    from week52
    where tplant = :p and date1 >= :d1 and date1 <= :d2 and line starting with 'T'
    plan (week52 index (ix_week52_plant_date1)) -- by plant and day, not every plant's days
    into :nw, :wks, :tt, :dg;
    k = iif(p = 'KB', 20, 24);
    sq = null;
    ss = null;
    select sum(qty), sum(iif(:n is null, sah, iif(line > 0, qty * (sah / line), 0)))
    from tbl_cap_fty_elements
    where tm = :tm and grp = :p
    into :sq, :ss;
    -- (its comparison row is completed here and ranked below)
    for select rdb$db_key, rank() over (partition by grp order by qty desc),
               rank() over (partition by grp
                            order by iif(:n is null or grp = 'CMP', sah, iif(line > 0, qty * (sah / line), 0)) desc)
        from tbl_cap_fty_elements
        where tm = :tm and tplant = :p
        into :dbk, :r, :r2
    do
      if (n is not null) then
        update tbl_cap_fty_elements
        set sah = iif(grp = 'CMP', sah, iif(line > 0, qty * (sah / line), 0)), wf1 = iif(line > 0, wf1 / line, 0),
          wf = iif(line > 0, wf / line, 0), bwf = iif(wf1 > 0, (wf - wf1) * 100 / wf1, 0),
          gsd = iif(line > 0, gsd / line, 0), eff1 = iif(line > 0, eff1 / line, 0),
          peff = iif(wf1 > 0, eff1 / line * wf / wf1, 0), gai = iif(gai > 0, peff * 100 / gai, 0),
          sect = iif(line > 0, :k * :n / 2e0 / maxvalue(:wks, 1), 0), line = line / (:k * :n),
          cu = iif(:nw > 0, iif(:dg > 0, :tt * 100 / :dg, 0), cu),
          rk1 = :r, rqty = iif(:sq is null, rqty, iif(:sq <> 0, qty * 100 / :sq, 0)), rk2 = :r2,
          rsah = iif(:ss is null, rsah, iif(:ss <> 0, iif(line > 0, qty * (sah / line), 0) * 100 / :ss, 0))
        where rdb$db_key = :dbk;
      else
        update tbl_cap_fty_elements
        set cu = iif(:nw > 0, iif(:dg > 0, :tt * 100 / :dg, 0), cu),
            rk1 = :r, rqty = iif(:sq is null, rqty, iif(:sq <> 0, qty * 100 / :sq, 0)), rk2 = :r2,
            rsah = iif(:ss is null, rsah, iif(:ss <> 0, sah * 100 / :ss, 0))
        where rdb$db_key = :dbk;
  end

  -- The comparison rows ranked as the plants' rows, and by operator
  -- performance.
  sq = null;
  ss = null;
  select sum(qty), sum(sah) from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' into :sq, :ss;
  for select rdb$db_key, rank() over (order by qty desc), rank() over (order by sah desc),
             rank() over (order by eff1 desc)
      from tbl_cap_fty_elements
      where tm = :tm and grp = 'CMP'
      into :dbk, :r, :r2, :r3
  do
    update tbl_cap_fty_elements
    set rk1 = :r, rqty = iif(:sq is null, rqty, iif(:sq <> 0, qty * 100 / :sq, 0)), rk2 = :r2,
        rsah = iif(:ss is null, rsah, iif(:ss <> 0, sah * 100 / :ss, 0)), rk3 = :r3
    where rdb$db_key = :dbk;

  -- Below %: rank 1 against 2, 2 against 3 and 1 against 3, on every ranked
  -- comparison row (the report shows 1 vs 2 on rank 2, the others on rank 3).
  e1 = coalesce((select first 1 eff1 from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' and rk3 = 1), 0);
  e2 = coalesce((select first 1 eff1 from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' and rk3 = 2), 0);
  e3 = coalesce((select first 1 eff1 from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' and rk3 = 3), 0);
  update tbl_cap_fty_elements
  set be1 = iif(:e1 <> 0, (:e1 - :e2) * 100 / :e1, 0), be2 = iif(:e2 <> 0, (:e2 - :e3) * 100 / :e2, 0),
      be3 = iif(:e1 <> 0, (:e1 - :e3) * 100 / :e1, 0)
  where tm = :tm and grp = 'CMP' and rk3 is not null;
end^

set term ; ^
