-- Same styles made in SL, KB and FJ: per line the on-standard and the overall
-- (NoT + CsT) efficiency of the 850 ledger over a period, under a run stamp.

-- One row per product letter, customer, style, plant and line of a run.
create table tbl_slkbfj (
  tm     timestamp not null,
  rseq   integer not null,
  flag6  varchar(5),
  cust   varchar(22),
  cstyle varchar(35),
  tplant varchar(10),
  pline  varchar(10),
  dt1    date,
  eff1   double precision,
  eff2   double precision,
  dif1   double precision,
  diff   double precision,
  pdiff  double precision,
  scqty  double precision,
  dif2   double precision,
  constraint pk_tbl_slkbfj primary key (tm, rseq)
);

create or alter view v_slkbfj (tm, rseq, flag6, cust, cstyle, tplant, pline, dt1, eff1, eff2, dif1, diff, pdiff, scqty, dif2) as
select tm, rseq, flag6, cust, cstyle, tplant, pline, dt1, eff1, eff2, dif1, diff, pdiff, scqty, dif2 from tbl_slkbfj;

-- The styles the comparison knows, by customer code.
create or alter view slkbfjcstyle_tlist (cust, cstyle) as
select distinct cast(left(j_no, 4) as varchar(4)), cstyle from tblshedule
where tplant in ('SL', 'KB', 'FJ') and cstyle > '';

set term ^ ;

-- The comparison rows of d1..d2: live 850 rows of SL, KB and FJ with output,
-- of a customer code and a style when given. Per line: eff1 on-standard
-- (NoT + CsT) = sum(diff_sp x tmu) x 100 / sum(0.5 x (csect_sp + ceot_sp) x alrs),
-- eff2 overall = sum(diff_sp) x 100 / sum((csect_sp + ceot_sp) x alxjs), both
-- over rows with sections; pdiff the line's share of the style's output over
-- the three plants; dt1, scqty and dif2 (quantity not yet sewn by d2) of the
-- line's QNs of the style.
create or alter procedure sp_lineopt_comparison_1 (
  x1 date, x2 date, x3 timestamp, x4 varchar(22), x5 varchar(35))
as
begin
  delete from tbl_slkbfj where tm = :x3;
  delete from tbl_slkbfj where tm < dateadd(-7 day to current_timestamp);
  if (x1 is null or x2 is null) then exit;
  x4 = upper(trim(coalesce(x4, '')));
  x5 = trim(coalesce(x5, ''));
  insert into tbl_slkbfj (tm, rseq, flag6, cust, cstyle, tplant, pline, dt1, eff1, eff2, dif1, diff, pdiff, scqty, dif2)
    select :x3, row_number() over (order by cust, cstyle, tplant, pline, flag6), flag6, cust, cstyle, tplant, pline, dt1,
           e1, e2, e2 - e1, q, iif(sum(q) over (partition by cust, cstyle) > 0, q * 100 / sum(q) over (partition by cust, cstyle), 0),
           sc, maxvalue(0, sc - qd)
    from (select flag6, cust, cstyle, tplant, pline, min(cf) dt1, sum(sc) sc, sum(qd) qd, sum(q) q,
                 iif(sum(hs) > 0, sum(qs) * 100 / sum(hs), 0) e1, iif(sum(hr) > 0, sum(qr) * 100 / sum(hr), 0) e2
          from (select g.flag6, g.cust, g.cstyle, g.tplant, g.pline, g.seq, g.q, g.qs, g.hs, g.qr, g.hr,
                       s.cfksrq cf, coalesce(s.scqty, 0) sc,
                       (select coalesce(sum(d.diff_sp), 0) from line_shjs d
                        where d.pline = g.pline and d.seq = g.seq and d.flag = '0' and d.dt1 <= :x2) qd
                from (select cast(left(l.flag6, 1) as varchar(5)) flag6, cast(left(l.j_no, 4) as varchar(22)) cust,
                             l.cstyle, l.tplant, l.pline, l.seq,
                             sum(l.diff_sp) q,
                             sum(iif(coalesce(l.csect_sp, 0) + coalesce(l.ceot_sp, 0) > 0, l.diff_sp * coalesce(l.tmu, 0), 0)) qs,
                             sum(iif(coalesce(l.csect_sp, 0) + coalesce(l.ceot_sp, 0) > 0,
                                     0.5 * (coalesce(l.csect_sp, 0) + coalesce(l.ceot_sp, 0)) * coalesce(l.alrs, 0), 0)) hs,
                             sum(iif(coalesce(l.csect_sp, 0) + coalesce(l.ceot_sp, 0) > 0, l.diff_sp, 0)) qr,
                             sum(iif(coalesce(l.csect_sp, 0) + coalesce(l.ceot_sp, 0) > 0,
                                     (coalesce(l.csect_sp, 0) + coalesce(l.ceot_sp, 0)) * coalesce(l.alxjs, 0), 0)) hr
                      from line_shjs l
                      where l.flag = '0' and l.dt1 >= :x1 and l.dt1 <= :x2 and l.diff_sp >= 1
                        and l.tplant in ('SL', 'KB', 'FJ')
                        and (:x4 = '' or left(l.j_no, 4) = :x4)
                        and (:x5 = '' or l.cstyle = :x5)
                      group by 1, 2, 3, 4, 5, 6) g
                left join tblshedule s on s.pline = g.pline and s.seq = g.seq) k
          group by flag6, cust, cstyle, tplant, pline) x;
end^

create or alter procedure sp_lineopt_comparison (x1 date, x2 date, x3 timestamp)
as
begin
  execute procedure sp_lineopt_comparison_1(:x1, :x2, :x3, '', '');
end^

set term ; ^
