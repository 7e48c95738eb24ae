-- SAH summary of every customer: the work table of the summary prints and the
-- goal achievement of the ledger days behind their GAI %.

-- One run per connection: one row per product code (first letter of flag6),
-- customer (first four characters of j_no) and plant, "All" rows for SL + KB.
-- o, o5, o6 and lb6 are the run's own weights and the LB6 SAH of eff3.
create global temporary table temp_prjbd_summary (
  seq     integer,
  cust    varchar(10),
  cusn40  varchar(20),
  tplant  varchar(10),
  flag6   varchar(5),
  qty1    integer,
  Q1R     integer,
  q1p     double precision,
  qty2    integer,
  Q2R     integer,
  q2p     double precision,
  sah0    double precision,
  sah1    double precision,
  sah2    double precision,
  sah3    double precision,
  sah4    double precision,
  lb6     double precision,
  eff0    double precision,
  eff1    double precision,
  eff2    double precision,
  eff3    double precision,
  eff4    double precision,
  diff    double precision,
  pqty    double precision,
  aqty    double precision,
  tqty    double precision,
  gai1    double precision,
  gai2    double precision,
  rk1     integer,
  rk2     integer,
  o       double precision,
  o5      double precision,
  o6      double precision
) on commit preserve rows;

-- Goal, output in normal plus overtime and output with chase-back time of the
-- live ledger days with output, per day, plant, customer and product code.
create or alter view v_ga_percent (dt, tplant, cust, flag60, pqty, aqty, diff) as
  select dt1, tplant, left(j_no, 4), left(flag6, 1), sum(coalesce(pqty, 0)), sum(coalesce(aqty, 0)),
    sum(coalesce(diff, 0))
  from line_shjs
  where flag = '0' and diff >= 1
  group by dt1, tplant, left(j_no, 4), left(flag6, 1);

SET TERM ^ ;

-- Fills temp_prjbd_summary for the QNs of the period (pd4, else yqlcrq) and
-- plant ("KBT" is KB; empty: every plant and the "All" rows of SL + KB).
-- qty1 the QNs' quantities, qty2 the sewn pieces; sah0 the GSD weighted by
-- qty1, sah1 LB3 and sah4 LB4 (WFC) by the sewn pieces, sah2 LB5 (WFC) and
-- sah3 LB6 (WFC) by the pieces of their stage; eff3 is LB3 against LB6 (SAH).
-- Shares and ranks (1 the largest) within product code and plant; GAI from
-- v_ga_percent over the days of the period.
create or alter procedure SP_GENTEMPPRJBD_SUMMARY (x1 date, x2 date, x3 varchar(10))
as
declare variable p varchar(10);
declare variable tag varchar(10);
declare variable t varchar(10);
declare variable c varchar(10);
declare variable f varchar(5);
declare variable g1 double precision;
declare variable g2 double precision;
declare variable g3 double precision;
begin
  delete from temp_prjbd_summary;
  select p, tag from sp_sah_plant(:x3) into :p, :tag;
  insert into temp_prjbd_summary (seq, cust, tplant, flag6, qty1, o, sah0, sah1, sah4, o5, sah2, o6, sah3, lb6)
    select 1, left(j_no, 4), qplant, left(flag6, 1), sum(w), sum(o), sum(tmu * w), sum(lb3 * o), sum(lb4wfc * o),
      sum(iif(stage = 5, o, 0)), sum(iif(stage = 5, sahwfc * o, 0)),
      sum(iif(stage = 6, o, 0)), sum(iif(stage = 6, sahwfc * o, 0)), sum(iif(stage = 6, sah * o, 0))
    from sp_sah_qn(:x1, :x2, :x3, null, 0)
    group by 2, 3, 4;
  if (p = '') then
    insert into temp_prjbd_summary (seq, cust, tplant, flag6, qty1, o, sah0, sah1, sah4, o5, sah2, o6, sah3, lb6)
      select 1, cust, 'All', flag6, sum(qty1), sum(o), sum(sah0), sum(sah1), sum(sah4), sum(o5), sum(sah2), sum(o6),
        sum(sah3), sum(lb6)
      from temp_prjbd_summary
      where tplant in ('SL', 'KB')
      group by cust, flag6;
  -- Sums to weighted averages.
  update temp_prjbd_summary set
    qty2 = round(o), sah0 = iif(qty1 > 0, sah0 / qty1, 0), sah1 = iif(o > 0, sah1 / o, 0),
    sah4 = iif(o > 0, sah4 / o, 0), sah2 = iif(o5 > 0, sah2 / o5, 0), sah3 = iif(o6 > 0, sah3 / o6, 0),
    lb6 = iif(o6 > 0, lb6 / o6, 0),
    cusn40 = coalesce((select first 1 e.fcust from cust_exfty e where e.pgrp = temp_prjbd_summary.cust
                         and coalesce(e.fcust, '') <> '' order by e.act desc nulls last, e.seq),
                      temp_prjbd_summary.cust);
  update temp_prjbd_summary set
    eff4 = f_sah_pct(sah1, sah4), eff0 = f_sah_pct(sah1, sah2), eff1 = f_sah_pct(sah1, sah3),
    eff2 = f_sah_pct(sah2, sah3), eff3 = f_sah_pct(sah1, lb6), pqty = 0, aqty = 0, tqty = 0;
  update temp_prjbd_summary set diff = eff3 - eff1;
  -- Shares and ranks within product code and plant.
  update temp_prjbd_summary a set
    q1p = f_sah_pct(a.qty1, (select sum(b.qty1) from temp_prjbd_summary b where b.flag6 = a.flag6 and b.tplant = a.tplant)),
    q2p = f_sah_pct(a.qty2, (select sum(b.qty2) from temp_prjbd_summary b where b.flag6 = a.flag6 and b.tplant = a.tplant)),
    Q1R = 1 + (select count(*) from temp_prjbd_summary b
                 where b.flag6 = a.flag6 and b.tplant = a.tplant and b.qty1 > a.qty1),
    Q2R = 1 + (select count(*) from temp_prjbd_summary b
                 where b.flag6 = a.flag6 and b.tplant = a.tplant and b.qty2 > a.qty2);
  -- Goal achievement of the period's ledger days.
  for select tplant, cust, flag60, sum(pqty), sum(aqty), sum(diff)
      from v_ga_percent
      where dt >= :x1 and dt <= :x2 and (:p = '' or tplant = :p)
      group by 1, 2, 3
      into :t, :c, :f, :g1, :g2, :g3
  do
    update temp_prjbd_summary set pqty = pqty + :g1, aqty = aqty + :g2, tqty = tqty + :g3
      where cust = :c and flag6 = :f and (tplant = :t or (tplant = 'All' and :t in ('SL', 'KB')));
  update temp_prjbd_summary set gai1 = f_sah_pct(aqty, pqty), gai2 = f_sah_pct(tqty, pqty);
end^

-- Ranks of one GAI % (x = 1: gai1 into rk1, 2: gai2 into rk2) among the rows
-- of a plant and product code with a goal: 1..3 for the three highest,
-- -1..-3 for the three lowest (a row among the highest keeps its place).
create or alter procedure sp_summary_rank (t varchar(10), f varchar(5), x smallint)
as
declare variable k char(8) character set octets;
declare variable n integer;
declare variable d integer;
begin
  d = 1;
  while (d >= -1) do
  begin
    n = 0;
    for select first 3 rdb$db_key from temp_prjbd_summary
        where tplant = :t and flag6 = :f and pqty > 0 and (:d = 1 or iif(:x = 1, rk1, rk2) is null)
        order by iif(:x = 1, gai1, gai2) * :d desc, cust into :k do
    begin
      n = n + d;
      update temp_prjbd_summary set rk1 = iif(:x = 1, :n, rk1), rk2 = iif(:x = 2, :n, rk2) where rdb$db_key = :k;
    end
    d = d - 2;
  end
end^

-- Ranks of the GAI % within product code and plant.
create or alter procedure SP_GENTEMPPRJBD_SUMMARY_RK (x1 date, x2 date, x3 varchar(10))
as
declare variable t varchar(10);
declare variable f varchar(5);
begin
  update temp_prjbd_summary set rk1 = null, rk2 = null;
  for select distinct tplant, flag6 from temp_prjbd_summary into :t, :f do
  begin
    execute procedure sp_summary_rank(:t, :f, 1);
    execute procedure sp_summary_rank(:t, :f, 2);
  end
end^

SET TERM ; ^
