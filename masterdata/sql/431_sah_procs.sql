-- Standard hours by line-balancing stage of a customer's QNs, and what the
-- style SAH reports read: style lines, their roll-ups, key sizes, the SKU
-- summary and the SHV versions of the styles.
--
-- Scope: QNs whose j_no begins with the first four characters of the
-- customer code, pd4 (else yqlcrq) in the period, tplant the plant ("KBT" is
-- KB; empty: every plant, rows tagged "All"). Per QN: GSD tmu, line GSD asah,
-- LB % tbu, LB3 = asah x 100 / tbu, LB4 = LB3 x 100 / ysjhl with workforce
-- sjrs_a (else awf) and PLC ysdx, LB4 (WFC) = LB4 x WF / awf; from the live
-- ledger days with diff_sp >= 1: C sections, O pieces, WF the section-weighted
-- alrs, SAH = 0.5 x awf x C / O and SAH (WFC) = 0.5 x WF x C / O, LB5 for a
-- started QN not finished, LB6 for a finished one. Divisors <= 0 give 0.

SET TERM ^ ;

-- a x 100 / b, 0 when b <= 0.
create or alter function f_sah_pct (a double precision, b double precision)
returns double precision deterministic
as
begin
  if (b is null or b <= 0) then return 0;
  return coalesce(a, 0) * 100 / b;
end^

-- The n-th field (from 1) of a style number split at "-"; empty when missing.
create or alter function f_sah_field (s varchar(100), n integer)
returns varchar(5) deterministic
as
declare variable i integer;
declare variable p integer;
begin
  s = coalesce(s, '');
  i = 1;
  while (i < n) do
  begin
    p = position('-' in s);
    if (p = 0) then return '';
    s = substring(s from p + 1);
    i = i + 1;
  end
  p = position('-' in s);
  if (p > 0) then s = left(s, p - 1);
  return left(s, 5);
end^

-- The plant as given ("KBT" is KB; empty: every plant) and the tag of the rows.
create or alter procedure sp_sah_plant (x_plant varchar(10))
returns (p varchar(10), tag varchar(10))
as
begin
  p = upper(trim(coalesce(x_plant, '')));
  if (p = 'KBT') then p = 'KB';
  tag = case when p = '' then 'All' else p end;
  suspend;
end^

-- The QNs of the scope; x_listed = 1: only the styles of the customer's list;
-- a null customer: every customer's QNs. qplant is the QN's own plant.
create or alter procedure sp_sah_scope (x_from date, x_to date, x_plant varchar(10), x_cust varchar(10),
  x_listed smallint)
returns (pline varchar(10), seq integer, tplant varchar(10), j_no varchar(22), j2_job varchar(10), rwo varchar(10),
  acol varchar(4), artno varchar(20), cstyle varchar(35), flag6 varchar(10), ptyp varchar(20), lst2 varchar(10),
  w integer, cfksrq date, iecls1 varchar(5), tmu double precision, asah double precision, tbu double precision,
  awf double precision, ysjhl double precision, sjrs_a double precision, ysdx double precision, fin smallint,
  qplant varchar(10))
as
declare variable p varchar(10);
declare variable tag varchar(10);
declare variable c4 varchar(10);
declare variable flag3 varchar(5);
declare variable yzh smallint;
begin
  select p, tag from sp_sah_plant(:x_plant) into :p, :tag;
  c4 = left(trim(coalesce(x_cust, '')), 4);
  if ((c4 = '' and x_cust is not null) or x_from is null or x_to is null or x_from <= date '1899-12-30' or x_to <= date '1899-12-30') then
    exit;
  for select q.pline, q.seq, q.j_no, q.j2_job, q.rwo, q.acol, q.artno, q.cstyle, q.flag6, coalesce(q.scqty, 0),
        q.cfksrq, coalesce(q.iecls1, ''), coalesce(q.tmu, 0), coalesce(q.asah, 0), coalesce(q.tbu, 0),
        coalesce(q.awf, 0), coalesce(q.ysjhl, 0), coalesce(q.sjrs_a, 0), coalesce(q.ysdx, 0), q.flag3, q.yzh,
        q.tplant
      from tblshedule q
      where q.j_no starting with :c4
        and coalesce(q.pd4, cast(q.yqlcrq as date)) between :x_from and :x_to
        and (:p = '' or q.tplant = :p)
        and (coalesce(:x_listed, 0) = 0
             or exists (select 1 from temp_prjbd_rpt1_style s where s.cust = :x_cust and s.artno = q.artno))
      into :pline, :seq, :j_no, :j2_job, :rwo, :acol, :artno, :cstyle, :flag6, :w, :cfksrq, :iecls1, :tmu, :asah,
        :tbu, :awf, :ysjhl, :sjrs_a, :ysdx, :flag3, :yzh, :qplant
  do
  begin
    fin = case when flag3 starting with 'x' or flag3 = 'z' or yzh = 1 then 1 else 0 end;
    ptyp = null;
    lst2 = null;
    select first 1 cat, brand from tbl_erpstylecat where artno = :artno into :ptyp, :lst2;
    tplant = tag;
    suspend;
  end
end^

-- The stage figures of each QN of the scope (stage 0 not started, 5 started
-- and not finished, 6 finished).
create or alter procedure sp_sah_qn (x_from date, x_to date, x_plant varchar(10), x_cust varchar(10),
  x_listed smallint)
returns (tplant varchar(10), j_no varchar(22), artno varchar(20), cstyle varchar(35), flag6 varchar(10),
  ptyp varchar(20), lst2 varchar(10), w integer, cfksrq date, iecls1 varchar(5), tmu double precision,
  asah double precision, tbu double precision, awf double precision, ysdx double precision, lb3 double precision,
  lb4 double precision, lb4wf double precision, lb4wfc double precision, stage smallint, o double precision,
  wf double precision, sah double precision, sahwfc double precision, qplant varchar(10))
as
declare variable pline varchar(10);
declare variable seq integer;
declare variable ysjhl double precision;
declare variable sjrs_a double precision;
declare variable fin smallint;
declare variable c double precision;
declare variable wc double precision;
begin
  for select pline, seq, tplant, j_no, artno, cstyle, flag6, ptyp, lst2, w, cfksrq, iecls1, tmu, asah, tbu, awf,
        ysjhl, sjrs_a, ysdx, fin, qplant
      from sp_sah_scope(:x_from, :x_to, :x_plant, :x_cust, :x_listed)
      into :pline, :seq, :tplant, :j_no, :artno, :cstyle, :flag6, :ptyp, :lst2, :w, :cfksrq, :iecls1, :tmu, :asah,
        :tbu, :awf, :ysjhl, :sjrs_a, :ysdx, :fin, :qplant
  do
  begin
    lb3 = f_sah_pct(asah, tbu);
    lb4 = f_sah_pct(lb3, ysjhl);
    lb4wf = case when sjrs_a > 0 then sjrs_a else awf end;
    lb4wfc = case when awf > 0 then lb4 * lb4wf / awf else 0 end;
    select coalesce(sum(csect_sp), 0), coalesce(sum(diff_sp), 0), coalesce(sum(coalesce(alrs, 0) * csect_sp), 0)
      from line_shjs
      where pline = :pline and seq = :seq and flag = '0' and diff_sp >= 1
      into :c, :o, :wc;
    wf = case when c > 0 then wc / c else 0 end;
    sah = case when o > 0 then 0.5 * awf * c / o else 0 end;
    sahwfc = case when o > 0 then 0.5 * wf * c / o else 0 end;
    stage = case when o <= 0 then 0 when fin = 1 then 6 else 5 end;
    suspend;
  end
end^

-- Fills temp_prjbd_rpt1 with the style lines of the scope (plant, customer,
-- product type, brand, category, customer style): GSD to LB4 weighted by the
-- QN quantity, LB5 and LB6 by the sewn quantity. x_sales = 1: eff1 is the
-- projected efficiency (the style list's lb63, else cust_projeff), eff2 the
-- projected LB6 SAH = sah0 x 100 / eff1 and pgsd = GSD - line GSD + eff2.
-- A null customer: every customer's lines (cust the first four characters of
-- j_no) of each QN's own plant.
create or alter procedure sp_sah_style_fill (x_from date, x_to date, x_plant varchar(10), x_cust varchar(10),
  x_listed smallint, x_sales smallint)
as
begin
  delete from temp_prjbd_rpt1;
  insert into temp_prjbd_rpt1 (tplant, cust, cusn40, lst2, lst2d, ptyp, flag6, pstl52, qty1, qty2, gsd, sah0,
      lb3wf, lbu, sah1, sah4, lb4wf, lflag, lb4shv, o5, sah2, lb5wf, lb5shv, o6, sah3, lb6wf, lb6shv)
    select iif(:x_cust is null, qplant, tplant), coalesce(:x_cust, left(j_no, 4)), left(coalesce(:x_cust, j_no), 4),
      lst2, cstyle, ptyp, flag6, cstyle, sum(w), round(sum(o)),
      sum(tmu * w), sum(asah * w), sum(awf * w), sum(tbu * w), sum(lb3 * w), sum(lb4wfc * w), sum(lb4wf * w),
      sum(ysdx * w), sum(lb4 * w),
      sum(iif(stage = 5, o, 0)), sum(iif(stage = 5, sahwfc * o, 0)), sum(iif(stage = 5, wf * o, 0)),
      sum(iif(stage = 5, sah * o, 0)),
      sum(iif(stage = 6, o, 0)), sum(iif(stage = 6, sahwfc * o, 0)), sum(iif(stage = 6, wf * o, 0)),
      sum(iif(stage = 6, sah * o, 0))
    from sp_sah_qn(:x_from, :x_to, :x_plant, :x_cust, :x_listed)
    group by 1, 2, 3, 4, 5, 6, 7;
  -- Sums to weighted averages.
  update temp_prjbd_rpt1 set
    gsd = iif(qty1 > 0, gsd / qty1, 0), sah0 = iif(qty1 > 0, sah0 / qty1, 0), lb3wf = iif(qty1 > 0, lb3wf / qty1, 0),
    lbu = iif(qty1 > 0, lbu / qty1, 0), sah1 = iif(qty1 > 0, sah1 / qty1, 0), sah4 = iif(qty1 > 0, sah4 / qty1, 0),
    lb4wf = iif(qty1 > 0, lb4wf / qty1, 0), lflag = iif(qty1 > 0, lflag / qty1, 0),
    lb4shv = iif(qty1 > 0, lb4shv / qty1, 0),
    sah2 = iif(o5 > 0, sah2 / o5, 0), lb5wf = iif(o5 > 0, lb5wf / o5, 0), lb5shv = iif(o5 > 0, lb5shv / o5, 0),
    sah3 = iif(o6 > 0, sah3 / o6, 0), lb6wf = iif(o6 > 0, lb6wf / o6, 0), lb6shv = iif(o6 > 0, lb6shv / o6, 0);
  execute procedure sp_sah_effs;
  -- the standard size of the styles the customer lists
  update temp_prjbd_rpt1 t set bsiz = coalesce(
    (select max(s.bsiz) from temp_prjbd_rpt1_style s
       where s.cust starting with t.cusn40 and (:x_cust is null or s.cust = :x_cust) and s.cstyle = t.pstl52), '');
  if (x_sales = 1) then
  begin
    update temp_prjbd_rpt1 t set eff1 = coalesce(
      (select max(s.lb63) from temp_prjbd_rpt1_style s
         where s.cust starting with t.cusn40 and (:x_cust is null or s.cust = :x_cust) and s.cstyle = t.pstl52
           and s.lb63 > 0),
      (select max(p.lb63) from cust_projeff p
         where p.cusn40 = t.cusn40 and p.sdiv35 = t.lst2 and p.flag6 = t.flag6 and p.lb63 > 0
           and (t.tplant = 'All' or p.tplant = t.tplant)), 0);
    update temp_prjbd_rpt1 set eff2 = f_sah_pct(sah0, eff1);
    update temp_prjbd_rpt1 set pgsd = gsd - sah0 + eff2;
  end
end^

-- The comparisons of the lines: the WFC figures and the SAH figures of LB4,
-- LB5, LB6 against the line GSD, LB5 against LB6, the workforce change.
create or alter procedure sp_sah_effs
as
begin
  update temp_prjbd_rpt1 set
    eff4 = f_sah_pct(sah0, sah4), eff0 = f_sah_pct(sah0, sah2), eff1 = f_sah_pct(sah0, sah3),
    eff2 = f_sah_pct(sah2, sah3), lb43 = f_sah_pct(sah0, lb4shv), lb53 = f_sah_pct(sah0, lb5shv),
    eff3 = f_sah_pct(sah0, lb6shv), lb65 = f_sah_pct(lb5shv, lb6shv), diff = lb6wf - lb3wf, pgsd = 0;
end^

create or alter procedure SP_GENTEMPPRJBD_RPT_STYLE_SPE_GSD (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
as
begin
  execute procedure sp_sah_style_fill(:x1, :x2, :x3, :x4, 1, 0);
end^

create or alter procedure SP_GENTEMPPRJBD_RPT_STYLE (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
as
begin
  execute procedure sp_sah_style_fill(:x1, :x2, :x3, :x4, 0, 0);
end^

create or alter procedure SP_GENTEMPPRJBD_RPT_STYLE_1_SPE_GSD (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
as
begin
  execute procedure sp_sah_style_fill(:x1, :x2, :x3, :x4, 1, 1);
end^

create or alter procedure SP_GENTEMPPRJBD_RPT_STYLE_BYCUST (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
as
begin
  execute procedure sp_sah_style_fill(:x1, :x2, :x3, :x4, 0, 1);
end^

-- The run's lines of a customer and plant (x_level 0), or rolled up by product
-- category (1), product code and brand (2), product code (3), customer (4);
-- over every customer's lines of the plant (all plants when none is given):
-- by plant, customer and category (5), by plant and product code (6), by
-- plant (7). LB5 and LB6 weighted by their sewn quantities, the rest by qty1.
create or alter procedure sp_sah_rollup (x_level smallint, x_sales smallint, x_plant varchar(10), x_cust varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
declare variable p varchar(10);
declare variable o5 double precision;
declare variable o6 double precision;
declare variable e1 double precision;
declare variable tag varchar(10);
begin
  select p, tag from sp_sah_plant(:x_plant) into :p, :tag;
  tplant = tag;
  if (x_level = 0) then
  begin
    for select tplant, cust, cusn40, lst2, lst2d, ptyp, flag6, pstl52, qty1, qty2, gsd, bsiz, sah0, lb3wf, lbu, sah1,
          sah4, lb4wf, lflag, lb4shv, sah2, lb5wf, lb5shv, sah3, lb6wf, lb6shv, eff4, eff0, eff1, eff2, lb43, lb53,
          eff3, lb65, diff, pgsd
        from temp_prjbd_rpt1 where cust = :x_cust and tplant = :tplant
        order by cust, pstl52, ptyp, lst2, lst2d, flag6
        into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
          :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
          :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
    do suspend;
    exit;
  end
  for select iif(:x_level >= 5, tplant, :tag), iif(:x_level = 5, cust, :x_cust),
        iif(:x_level in (1, 5), flag6, iif(:x_level in (2, 3, 6), left(flag6, 1), '')), iif(:x_level = 2, lst2, ''),
        sum(qty1), sum(qty2), sum(gsd * qty1), sum(sah0 * qty1), sum(lb3wf * qty1), sum(lbu * qty1),
        sum(sah1 * qty1), sum(sah4 * qty1), sum(lb4wf * qty1), sum(lflag * qty1), sum(lb4shv * qty1),
        sum(o5), sum(sah2 * o5), sum(lb5wf * o5), sum(lb5shv * o5),
        sum(o6), sum(sah3 * o6), sum(lb6wf * o6), sum(lb6shv * o6), sum(eff1 * qty1)
      from temp_prjbd_rpt1
      where (:x_level < 5 and cust = :x_cust and tplant = :tag) or (:x_level >= 5 and (:p = '' or tplant = :p))
      group by 1, 2, 3, 4 order by 1, 2, 3, 4
      into :tplant, :cust, :flag6, :lst2, :qty1, :qty2, :gsd, :sah0, :lb3wf, :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv,
        :o5, :sah2, :lb5wf, :lb5shv, :o6, :sah3, :lb6wf, :lb6shv, :e1
  do
  begin
    gsd = iif(qty1 > 0, gsd / qty1, 0); sah0 = iif(qty1 > 0, sah0 / qty1, 0);
    lb3wf = iif(qty1 > 0, lb3wf / qty1, 0); lbu = iif(qty1 > 0, lbu / qty1, 0);
    sah1 = iif(qty1 > 0, sah1 / qty1, 0); sah4 = iif(qty1 > 0, sah4 / qty1, 0);
    lb4wf = iif(qty1 > 0, lb4wf / qty1, 0); lflag = iif(qty1 > 0, lflag / qty1, 0);
    lb4shv = iif(qty1 > 0, lb4shv / qty1, 0);
    sah2 = iif(o5 > 0, sah2 / o5, 0); lb5wf = iif(o5 > 0, lb5wf / o5, 0); lb5shv = iif(o5 > 0, lb5shv / o5, 0);
    sah3 = iif(o6 > 0, sah3 / o6, 0); lb6wf = iif(o6 > 0, lb6wf / o6, 0); lb6shv = iif(o6 > 0, lb6shv / o6, 0);
    eff4 = f_sah_pct(sah0, sah4); eff0 = f_sah_pct(sah0, sah2); eff1 = f_sah_pct(sah0, sah3);
    eff2 = f_sah_pct(sah2, sah3); lb43 = f_sah_pct(sah0, lb4shv); lb53 = f_sah_pct(sah0, lb5shv);
    eff3 = f_sah_pct(sah0, lb6shv); lb65 = f_sah_pct(lb5shv, lb6shv); diff = lb6wf - lb3wf; pgsd = 0;
    if (x_sales = 1) then
    begin
      eff1 = iif(qty1 > 0, e1 / qty1, 0);
      eff2 = f_sah_pct(sah0, eff1);
      pgsd = gsd - sah0 + eff2;
    end
    cusn40 = left(cust, 4); lst2d = ''; ptyp = ''; pstl52 = ''; bsiz = '';
    suspend;
  end
end^

-- The run's lines by product category.
create or alter procedure SP_GENTEMPPRJBD_RPT_1 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(1, 0, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by product code and brand.
create or alter procedure SP_GENTEMPPRJBD_RPT_2 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(2, 0, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by product code.
create or alter procedure SP_GENTEMPPRJBD_RPT_3 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(3, 0, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by customer.
create or alter procedure SP_GENTEMPPRJBD_RPT_4 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(4, 0, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines the style lines, sales figures.
create or alter procedure SP_GENTEMPPRJBD_RPT_0_1 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(0, 1, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by product category, sales figures.
create or alter procedure SP_GENTEMPPRJBD_RPT_1_1 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(1, 1, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by product category, sales figures.
create or alter procedure SP_GENTEMPPRJBD_RPT_1_01 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(1, 1, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by product code and brand, sales figures.
create or alter procedure SP_GENTEMPPRJBD_RPT_2_1 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(2, 1, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by product code, sales figures.
create or alter procedure SP_GENTEMPPRJBD_RPT_3_1 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(3, 1, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- The run's lines by customer, sales figures.
create or alter procedure SP_GENTEMPPRJBD_RPT_4_1 (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
returns (tplant varchar(10), cust varchar(10), cusn40 varchar(10), lst2 varchar(10), lst2d varchar(70), ptyp
  varchar(20), flag6 varchar(10), pstl52 varchar(35), qty1 integer, qty2 integer, gsd double precision, bsiz
  varchar(10), sah0 double precision, lb3wf double precision, lbu double precision, sah1 double precision, sah4
  double precision, lb4wf double precision, lflag double precision, lb4shv double precision, sah2 double
  precision, lb5wf double precision, lb5shv double precision, sah3 double precision, lb6wf double precision,
  lb6shv double precision, eff4 double precision, eff0 double precision, eff1 double precision, eff2 double
  precision, lb43 double precision, lb53 double precision, eff3 double precision, lb65 double precision, diff
  double precision, pgsd double precision)
as
begin
  for select * from sp_sah_rollup(4, 1, :x3, :x4)
      into :tplant, :cust, :cusn40, :lst2, :lst2d, :ptyp, :flag6, :pstl52, :qty1, :qty2, :gsd, :bsiz, :sah0, :lb3wf,
      :lbu, :sah1, :sah4, :lb4wf, :lflag, :lb4shv, :sah2, :lb5wf, :lb5shv, :sah3, :lb6wf, :lb6shv, :eff4, :eff0,
      :eff1, :eff2, :lb43, :lb53, :eff3, :lb65, :diff, :pgsd
  do suspend;
end^

-- Key size of a style line: among the imported RWO size lines of the scope's
-- QNs of the brand, category and (x_bystyle = 1) customer style, the size and
-- cup with the largest quantity (qty) and the total of all of them (sewn).
-- No row when there is nothing.
create or alter procedure sp_sah_keysize (x1 date, x2 date, x3 varchar(10), x4 varchar(10), x5 varchar(10),
  x6 varchar(10), x7 varchar(35), x_bystyle smallint)
returns (psize varchar(5), pfit varchar(5), qty integer, sewn integer)
as
declare variable s varchar(5);
declare variable c varchar(5);
declare variable q integer;
begin
  sewn = 0;
  for select r.siz, r.cup, sum(r.qty)
      from (select distinct j_no, j2_job, rwo, acol from sp_sah_scope(:x1, :x2, :x3, :x4, 0)
            where coalesce(lst2, '') = coalesce(:x5, '') and coalesce(flag6, '') = coalesce(:x6, '')
              and (:x_bystyle = 0 or coalesce(cstyle, '') = coalesce(:x7, ''))) k
      join tbl_rwo_size r on r.j_no = k.j_no and r.j2_job = k.j2_job and r.rwo = k.rwo and r.acol = k.acol
      group by r.siz, r.cup
      order by 3 desc, 1, 2
      into :s, :c, :q
  do
  begin
    if (sewn = 0) then
    begin
      psize = s;
      pfit = coalesce(c, '');
      qty = q;
    end
    sewn = sewn + coalesce(q, 0);
  end
  if (sewn > 0) then suspend;
end^

create or alter procedure sp_tempprj_shv_style (x1 date, x2 date, x3 varchar(10), x4 varchar(10), x5 varchar(10),
  x6 varchar(10), x7 varchar(35))
returns (psize varchar(5), pfit varchar(5), qty integer, sewn integer)
as
begin
  for select psize, pfit, qty, sewn from sp_sah_keysize(:x1, :x2, :x3, :x4, :x5, :x6, :x7, 1)
      into :psize, :pfit, :qty, :sewn
  do suspend;
end^

create or alter procedure sp_tempprj_shv (x1 date, x2 date, x3 varchar(10), x4 varchar(10), x5 varchar(10),
  x6 varchar(10))
returns (psize varchar(5), pfit varchar(5), qty integer, sewn integer)
as
begin
  for select psize, pfit, qty, sewn from sp_sah_keysize(:x1, :x2, :x3, :x4, :x5, :x6, null, 0)
      into :psize, :pfit, :qty, :sewn
  do suspend;
end^

-- SKU summary of the scope into tbl_tempprjbd_clr: per product category the
-- numbers of sizes, colours and SKUs of each sales-order line, as the range
-- "min - max" and weighted by the line's quantity; lines of dual sizes (two
-- sizes joined by "/" or "-") on their own row, seq 9.
create or alter procedure sp_tempprjbd_style (x1 date, x2 date, x3 varchar(10), x4 varchar(10))
as
declare variable f varchar(10);
declare variable d smallint;
declare variable a1 integer;
declare variable b1 integer;
declare variable a2 integer;
declare variable b2 integer;
declare variable a3 integer;
declare variable b3 integer;
declare variable w1 double precision;
declare variable w2 double precision;
declare variable w3 double precision;
declare variable q double precision;
begin
  delete from tbl_tempprjbd_clr;
  for select f, d, min(nsz), max(nsz), min(nclr), max(nclr), min(nsku), max(nsku),
        sum(nsz * q), sum(nclr * q), sum(nsku * q), sum(q)
      from (select k.flag6 as f, r.sopno, r.ordline,
              max(iif(position('/' in r.siz) > 0 or position('-' in r.siz) > 0, 9, 1)) as d,
              count(distinct r.siz || '|' || coalesce(r.cup, '')) as nsz,
              count(distinct r.acol) as nclr,
              count(distinct r.acol || '|' || r.siz || '|' || coalesce(r.cup, '')) as nsku,
              sum(coalesce(r.qty, 0)) as q
            from (select distinct j_no, j2_job, rwo, acol, flag6 from sp_sah_scope(:x1, :x2, :x4, :x3, 0)) k
            join tbl_rwo_size r on r.j_no = k.j_no and r.j2_job = k.j2_job and r.rwo = k.rwo and r.acol = k.acol
            group by k.flag6, r.sopno, r.ordline)
      group by f, d
      into :f, :d, :a1, :b1, :a2, :b2, :a3, :b3, :w1, :w2, :w3, :q
  do
    insert into tbl_tempprjbd_clr (flag, dflag, sz1, clr1, sku1, sz, clr, sku, seq)
      values (:f, decode(left(:f, 1), 'B', 'Bra', 'K', 'Knicker', 'U', 'Undies', ''),
        :a1 || ' - ' || :b1, :a2 || ' - ' || :b2, :a3 || ' - ' || :b3,
        iif(:q > 0, :w1 / :q, 0), iif(:q > 0, :w2 / :q, 0), iif(:q > 0, :w3 / :q, 0), :d);
end^

-- SHV versions of the customer's styles (the listed ones when the customer
-- has a list) under the run stamp x5: one row per style and suffix (3rd to
-- 5th field of the style number, IE class suffix). A version is a distinct
-- (GSD, line GSD, LB3) among the style's QNs, effective from its earliest
-- start; the last three are kept, newest first.
create or alter procedure SP_GEN_TEMPPRJBDTRACKING_GSD (x1 varchar(10), x2 varchar(10), x3 date, x4 date,
  x5 timestamp)
as
declare variable listed smallint;
declare variable tag varchar(10);
declare variable p varchar(10);
declare variable n integer;
declare variable k integer;
declare variable last_cs varchar(35);
declare variable cs varchar(35);
declare variable pattn varchar(5);
declare variable cls1 varchar(5);
declare variable brand varchar(5);
declare variable cls2 varchar(5);
declare variable artno varchar(20);
declare variable q1 integer;
declare variable q2 double precision;
declare variable wfw double precision;
declare variable l6 double precision;
declare variable o6 double precision;
declare variable vt double precision;
declare variable va double precision;
declare variable v3 double precision;
declare variable vd date;
declare variable vq1 integer;
declare variable vq2 double precision;
declare variable vl6 double precision;
declare variable vo6 double precision;
declare variable fdt1 date;
declare variable fdt2 date;
declare variable fdt3 date;
declare variable fq11 integer;
declare variable fq21 integer;
declare variable fq31 integer;
declare variable fq12 integer;
declare variable fq22 integer;
declare variable fq32 integer;
declare variable g1 double precision;
declare variable g2 double precision;
declare variable g3 double precision;
declare variable b1 double precision;
declare variable b2 double precision;
declare variable b3 double precision;
declare variable t1 double precision;
declare variable t2 double precision;
declare variable t3 double precision;
declare variable s1 double precision;
declare variable s2 double precision;
declare variable s3 double precision;
declare variable stdsz varchar(10);
begin
  delete from temp_prjbd_tracking where tm = :x5 or tm < dateadd(-7 day to current_timestamp);
  select p, tag from sp_sah_plant(:x1) into :p, :tag;
  listed = iif(exists (select 1 from temp_prjbd_rpt1_style where cust = :x2), 1, 0);
  n = 0;
  last_cs = null;
  for select coalesce(cstyle, ''), f_sah_field(artno, 3), f_sah_field(artno, 4), f_sah_field(artno, 5), iecls1,
        max(artno), sum(w), sum(o), sum(awf * w), sum(iif(stage = 6, sah * o, 0)), sum(iif(stage = 6, o, 0))
      from sp_sah_qn(:x3, :x4, :x1, :x2, :listed)
      group by 1, 2, 3, 4, 5
      order by 1, 5, 2, 3, 4
      into :cs, :pattn, :cls1, :brand, :cls2, :artno, :q1, :q2, :wfw, :l6, :o6
  do
  begin
    if (last_cs is distinct from cs) then
    begin
      n = n + 1;
      last_cs = cs;
    end
    k = 0;
    fdt1 = null; fdt2 = null; fdt3 = null;
    fq11 = 0; fq21 = 0; fq31 = 0; fq12 = 0; fq22 = 0; fq32 = 0;
    g1 = 0; g2 = 0; g3 = 0; b1 = 0; b2 = 0; b3 = 0; t1 = 0; t2 = 0; t3 = 0; s1 = 0; s2 = 0; s3 = 0;
    for select tmu, asah, lb3, min(cfksrq), sum(w), sum(o), sum(iif(stage = 6, sah * o, 0)),
          sum(iif(stage = 6, o, 0))
        from sp_sah_qn(:x3, :x4, :x1, :x2, :listed)
        where coalesce(cstyle, '') = :cs and f_sah_field(artno, 3) = :pattn and f_sah_field(artno, 4) = :cls1
          and f_sah_field(artno, 5) = :brand and iecls1 = :cls2
        group by tmu, asah, lb3
        order by 4 desc nulls last
        into :vt, :va, :v3, :vd, :vq1, :vq2, :vl6, :vo6
    do
    begin
      k = k + 1;
      if (k = 1) then
      begin
        fdt1 = vd; fq11 = vq1; fq12 = round(vq2); g1 = vt; b1 = va; t1 = v3; s1 = iif(vo6 > 0, vl6 / vo6, 0);
      end
      else if (k = 2) then
      begin
        fdt2 = vd; fq21 = vq1; fq22 = round(vq2); g2 = vt; b2 = va; t2 = v3; s2 = iif(vo6 > 0, vl6 / vo6, 0);
      end
      else if (k = 3) then
      begin
        fdt3 = vd; fq31 = vq1; fq32 = round(vq2); g3 = vt; b3 = va; t3 = v3; s3 = iif(vo6 > 0, vl6 / vo6, 0);
        leave;
      end
    end
    stdsz = null;
    select max(bsiz) from temp_prjbd_rpt1_style where cust = :x2 and cstyle = :cs into :stdsz;
    insert into temp_prjbd_tracking (tm, seq, cstyle, artno, pattn, cls1, brand, cls2, wf, qty1, qty2, gsd, stdsz,
        lb1, lb3, lb6, eff, fdt1, fdt2, fdt3, fqty11, fqty21, fqty31, fqty12, fqty22, fqty32, fgsd1, fgsd2, fgsd3,
        flb11, flb12, flb13, flb31, flb32, flb33, flb61, flb62, flb63, feff1, feff2, feff3, diff1, diff2, tplant,
        cust)
      values (:x5, :n, :cs, :artno, :pattn, :cls1, :brand, :cls2, iif(:q1 > 0, :wfw / :q1, 0), :q1, round(:q2),
        :g1, coalesce(:stdsz, ''), :b1, :t1, iif(:o6 > 0, :l6 / :o6, 0), f_sah_pct(:b1, iif(:o6 > 0, :l6 / :o6, 0)),
        :fdt1, :fdt2, :fdt3, :fq11, :fq21, :fq31, :fq12, :fq22, :fq32, :g1, :g2, :g3, :b1, :b2, :b3, :t1, :t2, :t3,
        :s1, :s2, :s3, f_sah_pct(:b1, :s1), f_sah_pct(:b2, :s2), f_sah_pct(:b3, :s3),
        :q1 - :fq11 - :fq21 - :fq31, round(:q2) - :fq12 - :fq22 - :fq32, :tag, :x2);
  end
end^

SET TERM ; ^

-- Plants and four-letter customer codes whose listed styles have QNs.
create or alter view temp_prjbd_style1 (tplant, cust) as
  select distinct q.tplant, left(s.cust, 4)
  from temp_prjbd_rpt1_style s
  join tblshedule q on q.artno = s.artno and q.j_no starting with left(s.cust, 4);
