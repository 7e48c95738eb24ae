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

set term ^ ;

-- Live AL ledger rows of the period with output, weighted by the sections of
-- the class: "NOT" csect, "ALL" csect + ceot; rows without time in the class
-- or without a product code do not count. A plant's working days are the days
-- its rows carry; its weeks and CU come from its AL lines' calendar days.
create or alter procedure sp_cap_genftyelements_new (tm timestamp, class varchar(10), d1 date, d2 date)
as
declare variable c varchar(10);
declare variable p varchar(10);
declare variable g varchar(10);
declare variable cu0 varchar(10);
declare variable f varchar(5);
declare variable r1 integer;
declare variable r2 integer;
declare variable sq double precision;
declare variable ss double precision;
declare variable e1 double precision;
declare variable e2 double precision;
declare variable e3 double precision;
declare variable bp smallint;
begin
  delete from tbl_cap_fty_elements where tm = :tm or tm < dateadd(-7 day to current_timestamp);
  c = upper(trim(coalesce(class, '')));
  if (tm is null or d1 is null or d2 is null or c not in ('NOT', 'ALL')) then
    exit;

  -- Rows per plant, customer and product code, then one comparison row per
  -- plant over all its rows.
  bp = 0;
  while (bp <= 1) do
  begin
    insert into tbl_cap_fty_elements (tm, tplant, grp, cust, flag6, qty, sah, line, wf1, wf, bwf, gsd, eff1, peff, gai,
                                      sect, cu)
    select :tm, x.tplant, iif(:bp = 1, 'CMP', x.tplant), x.cust, x.f, x.q, x.q * iif(x.sw > 0, x.st / x.sw, 0),
           iif(coalesce(dd.n, 0) > 0, x.sw / (iif(x.tplant = 'KB', 20, 24) * dd.n), 0),
           iif(x.sw > 0, x.a3 / x.sw, 0), iif(x.sw > 0, x.a6 / x.sw, 0),
           iif(x.a3 > 0, (x.a6 - x.a3) * 100 / x.a3, 0),
           iif(x.sw > 0, x.ag / x.sw, 0), iif(x.sw > 0, x.ae / x.sw, 0),
           iif(x.a3 > 0, x.ae / x.sw * x.a6 / x.a3, 0),
           iif(x.pj > 0, x.aq * 100 / x.pj, 0),
           iif(coalesce(dd.n, 0) > 0 and x.sw > 0,
               x.sw / 2 / (x.sw / (iif(x.tplant = 'KB', 20, 24) * dd.n) * maxvalue(coalesce(w.wks, 0), 1)), 0),
           iif(coalesce(w.dg, 0) > 0, w.tt * 100 / w.dg, 0)
    from (select coalesce(a.tplant, b.tplant) as tplant, coalesce(a.cust, b.cust) as cust, coalesce(a.f, b.f) as f,
                 coalesce(b.q, 0) as q, coalesce(a.sw, 0) as sw, coalesce(a.st, 0) as st, coalesce(a.a3, 0) as a3,
                 coalesce(a.a6, 0) as a6, coalesce(a.ag, 0) as ag, coalesce(a.ae, 0) as ae, coalesce(a.aq, 0) as aq,
                 coalesce(a.pj, 0) as pj
          from (select r.tplant, r.cust, r.f, sum(r.s) as sw, sum(r.tmu * r.s) as st, sum(r.lstr * r.s) as a3,
                       sum(r.alrs * r.s) as a6, sum(r.g * r.s) as ag, sum(r.eff2 * r.s) as ae, sum(r.aq) as aq,
                       sum(r.pj) as pj
                from (select l.tplant, iif(:bp = 1, '', substring(l.j_no from 1 for 4)) as cust, iif(:bp = 1, '', substring(l.flag6 from 1 for 1)) as f,
                             iif(:c = 'NOT', coalesce(l.csect, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0)) as s,
                             coalesce(l.tmu, 0) as tmu, coalesce(l.lstr, 0) as lstr, coalesce(l.alrs, 0) as alrs,
                             iif(l.xjs > 0, 0.5 * coalesce(l.lstr, 0) / l.xjs, 0) as g, coalesce(l.eff2, 0) as eff2,
                             coalesce(l.aqty_sp, 0) as aq, coalesce(l.prj1_sp, 0) as pj
                      from line_shjs l
                      where l.dt1 >= :d1 and l.dt1 <= :d2 and l.flag = '0' and l.pline starting with 'T'
                        and (l.diff_sp >= 1 or l.diff >= 1) and l.flag6 > '') r
                where r.s > 0
                group by r.tplant, r.cust, r.f) a
          full join
               (select t.tplant, t.cust, t.f, sum(t.q) as q
                from (select s.tplant, iif(:bp = 1, '', substring(s.j_no from 1 for 4)) as cust, iif(:bp = 1, '', substring(s.flag6 from 1 for 1)) as f,
                     iif(d.d1 between :d1 and :d2, coalesce(l.pq1, 0), 0) +
                     iif(d.d2 between :d1 and :d2, coalesce(l.pq2, 0), 0) +
                     iif(d.d3 between :d1 and :d2, coalesce(l.pq3, 0), 0) +
                     iif(d.d4 between :d1 and :d2, coalesce(l.pq4, 0), 0) +
                     iif(d.d5 between :d1 and :d2, coalesce(l.pq5, 0), 0) +
                     iif(d.d6 between :d1 and :d2, coalesce(l.pq6, 0), 0) +
                     iif(d.d7 between :d1 and :d2, coalesce(l.pq7, 0), 0) +
                     iif(d.d8 between :d1 and :d2, coalesce(l.pq8, 0), 0) +
                     iif(d.d9 between :d1 and :d2, coalesce(l.pq9, 0), 0) +
                     iif(d.d10 between :d1 and :d2, coalesce(l.pq10, 0), 0) +
                     iif(d.d11 between :d1 and :d2, coalesce(l.pq11, 0), 0) +
                     iif(d.d12 between :d1 and :d2, coalesce(l.pq12, 0), 0) +
                     iif(d.d13 between :d1 and :d2, coalesce(l.pq13, 0), 0) +
                     iif(d.d14 between :d1 and :d2, coalesce(l.pq14, 0), 0) +
                     iif(d.d15 between :d1 and :d2, coalesce(l.pq15, 0), 0) +
                     iif(d.d16 between :d1 and :d2, coalesce(l.pq16, 0), 0) +
                     iif(d.d17 between :d1 and :d2, coalesce(l.pq17, 0), 0) +
                     iif(d.d18 between :d1 and :d2, coalesce(l.pq18, 0), 0) +
                     iif(d.d19 between :d1 and :d2, coalesce(l.pq19, 0), 0) +
                     iif(d.d20 between :d1 and :d2, coalesce(l.pq20, 0), 0) as q
                      from tbl_lwo l
                      join tblshedule s on s.pline = l.pline and s.seq = l.seq
                      join (select pline, seq, max(pdt1) as d1, max(pdt2) as d2, max(pdt3) as d3, max(pdt4) as d4, max(pdt5) as d5, max(pdt6) as d6, max(pdt7) as d7, max(pdt8) as d8, max(pdt9) as d9, max(pdt10) as d10, max(pdt11) as d11, max(pdt12) as d12, max(pdt13) as d13, max(pdt14) as d14, max(pdt15) as d15, max(pdt16) as d16, max(pdt17) as d17, max(pdt18) as d18, max(pdt19) as d19, max(pdt20) as d20
                            from tbl_lwo where pline starting with 'T' group by pline, seq) d
                        on d.pline = l.pline and d.seq = l.seq
                      where l.pline starting with 'T' and s.flag6 > '') t
                group by t.tplant, t.cust, t.f
                having sum(t.q) <> 0) b
            on b.tplant = a.tplant and b.cust = a.cust and b.f = a.f) x
    left join (select l.tplant, count(distinct l.dt1) as n
               from line_shjs l
               where l.dt1 >= :d1 and l.dt1 <= :d2 and l.flag = '0' and l.pline starting with 'T'
                 and (l.diff_sp >= 1 or l.diff >= 1) and l.flag6 > ''
                 and iif(:c = 'NOT', coalesce(l.csect, 0), coalesce(l.csect, 0) + coalesce(l.ceot, 0)) > 0
               group by l.tplant) dd on dd.tplant = x.tplant
    left join (select k.tplant, count(distinct k.wkno) as wks, sum(coalesce(k.ttl, 0)) as tt,
                      sum(coalesce(k.def_tg, 0)) as dg
               from week52 k
               where k.date1 >= :d1 and k.date1 <= :d2 and k.line starting with 'T'
               group by k.tplant) w on w.tplant = x.tplant;
    bp = bp + 1;
  end
  -- A plant's pieces and SAH are those of its rows.
  update tbl_cap_fty_elements c
  set qty = (select coalesce(sum(e.qty), 0) from tbl_cap_fty_elements e where e.tm = :tm and e.tplant = c.tplant and e.grp <> 'CMP'),
      sah = (select coalesce(sum(e.sah), 0) from tbl_cap_fty_elements e where e.tm = :tm and e.tplant = c.tplant and e.grp <> 'CMP')
  where c.tm = :tm and c.grp = 'CMP';

  for select e.tplant, e.grp, e.cust, e.flag6,
             rank() over (partition by e.grp order by e.qty desc), rank() over (partition by e.grp order by e.sah desc),
             sum(e.qty) over (partition by e.grp), sum(e.sah) over (partition by e.grp)
      from tbl_cap_fty_elements e
      where e.tm = :tm
      into :p, :g, :cu0, :f, :r1, :r2, :sq, :ss
  do
    update tbl_cap_fty_elements e
    set rk1 = :r1, rk2 = :r2, rqty = iif(:sq > 0, e.qty * 100 / :sq, 0), rsah = iif(:ss > 0, e.sah * 100 / :ss, 0)
    where e.tm = :tm and e.tplant = :p and e.grp = :g and e.cust = :cu0 and e.flag6 = :f;

  for select e.tplant, rank() over (order by e.eff1 desc)
      from tbl_cap_fty_elements e
      where e.tm = :tm and e.grp = 'CMP'
      into :p, :r1
  do
    update tbl_cap_fty_elements set rk3 = :r1 where tm = :tm and grp = 'CMP' and tplant = :p;

  -- Below %: on the rank-1 row, rank 1 against 2, 2 against 3 and 1 against 3.
  e1 = coalesce((select first 1 eff1 from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' and rk3 = 1), 0);
  e2 = coalesce((select first 1 eff1 from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' and rk3 = 2), 0);
  e3 = coalesce((select first 1 eff1 from tbl_cap_fty_elements where tm = :tm and grp = 'CMP' and rk3 = 3), 0);
  update tbl_cap_fty_elements
  set be1 = iif(:e1 <> 0, (:e1 - :e2) * 100 / :e1, 0), be2 = iif(:e2 <> 0, (:e2 - :e3) * 100 / :e2, 0),
      be3 = iif(:e1 <> 0, (:e1 - :e3) * 100 / :e1, 0)
  where tm = :tm and grp = 'CMP' and rk3 = 1;
end^

set term ; ^
