-- Past performance, costs: the prepaid air freight of the period's manifests,
-- the land-logistics cost of the shipped packing lines against the budgets,
-- and the logistic information of the period.

set term ^ ;

-- Brand, category and product code (B, K or U) of a project's style: the
-- style of its waiting-list line (else of its QNs) in the style categories.
create or alter procedure sp_kesto_past_stylecat (x1 varchar(20), x2 varchar(35))
returns (brand varchar(20), cat varchar(10), prod varchar(1))
as
declare variable art varchar(20);
declare variable sopflag varchar(5);
declare variable code varchar(10);
begin
  art = null;
  sopflag = null;
  select first 1 artno, flag6 from tbl_sop where j_no = :x1 and cstyle = :x2 into :art, :sopflag;
  if (art is null) then
    select first 1 artno, flag6 from tbl_sop where j_no = :x1 into :art, :sopflag;
  if (art is null) then
    select first 1 artno from tblshedule where j_no = :x1 and artno is not null into :art;
  brand = null;
  cat = null;
  code = null;
  if (art is not null) then
    select first 1 brand, cat, flag6 from tbl_erpstylecat where artno = :art into :brand, :cat, :code;
  cat = coalesce(cat, sopflag, '');
  -- the product code is the letter B, K or U
  prod = substring(coalesce(code, sopflag, '') from 1 for 1);
  brand = coalesce(brand, '');
  suspend;
end^

-- The air-freight request lines of the scope's manifests of the ship mode x7
-- (empty: any mode containing "AIR") under the stamp x1; x8 = 1 by month.
create or alter procedure sp_kesto_past_air (x1 timestamp, x2 varchar(40), x3 integer, x4 integer, x5 integer,
  x6 integer, x7 varchar(20), x8 smallint)
as
declare variable seq integer;
declare variable kesto varchar(20);
declare variable cust varchar(10);
declare variable nexfty date;
declare variable mode varchar(20);
begin
  delete from tbl_kesto_airsummary where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  mode = upper(trim(coalesce(x7, '')));
  for select seq, kesto, cust, exfty from sp_kesto_past_scope(:x2, :x3, :x4, :x5, :x6, :x8)
      into :seq, :kesto, :cust, :nexfty
  do
    insert into tbl_kesto_airsummary (tm, seq, seq1, kesto, voyn, exfty, rcode, rdesc, j_no, cstyle, t4qty, ttlcost,
      bcost, fcost, vcost, hkcost, debit_no, factory_actcost, supplier_actcost, buyer_actcost, cust, mth, afrno, ocost,
      sl02, kb02, fj02)
    select :x1, v.seq, v.seq1, :kesto, v.voyn, coalesce(v.exfty, :nexfty), r.rcode, r.rdesc, a.j_no, a.cstyle,
           coalesce(a.t4qty, 0), coalesce(a.vwght1, 0) * coalesce(a.airrate, 0), coalesce(a.bcharge, 0), 0, 0, 0,
           r.debit_no, r.factory_actcost, r.supplier_actcost, r.buyer_actcost, :cust,
           extract(year from coalesce(v.exfty, :nexfty)) || '-'
             || lpad(extract(month from coalesce(v.exfty, :nexfty)), 2, '0'),
           r.afrno, coalesce(a.ocharge, 0), r.sl02, r.kb02, r.fj02
      from tbl_kesto_voyage_m v
      join tbl_kesto_shmchgreason r on r.seq = v.seq and r.seq1 = v.seq1
      join tbl_kesto_airdtl a on a.seq = v.seq and a.seq1 = v.seq1
      where v.seq = :seq
        and ((:mode = '' and upper(coalesce(v.shpm, '')) containing 'AIR') or upper(trim(v.shpm)) = :mode);
end^

create or alter procedure sp_kesto_genairsummary_1 (x1 timestamp, x2 varchar(40), x3 integer, x4 integer,
  x5 integer, x6 integer, x7 varchar(20))
as
begin
  execute procedure sp_kesto_past_air(:x1, :x2, :x3, :x4, :x5, :x6, :x7, 0);
end^

create or alter procedure sp_kesto_genairsummary_1_m (x1 timestamp, x2 varchar(40), x3 integer, x4 integer,
  x5 integer, x6 integer, x7 varchar(20))
as
begin
  execute procedure sp_kesto_past_air(:x1, :x2, :x3, :x4, :x5, :x6, :x7, 1);
end^

-- The shipped packing lines of the scope (by week) of the customer x6 (empty,
-- "ALL", "ALL CUSTS" or "CUST BY CUST": any) and packing method x7 ("ALL" or
-- empty: any), costed with the rates of their plant and customer:
--   actual = the typed fobcost when above 0, else box x (lcost + acost) for
--   an air mode, else box x (lcost + bcost); extra = fobcost1;
--   tcost = actual + extra; per carton / box, per piece / t4qty (0 when the
--   divisor is not above 0). acost2 / bcost2: tcost per piece by air / ocean.
create or alter procedure sp_kesto_genlogistic_cost (x1 varchar(40), x2 integer, x3 integer, x4 integer,
  x5 integer, x6 varchar(20), x7 varchar(20))
returns (kesto varchar(20), j_no varchar(20), flag6 varchar(10), flag60 varchar(10), cstyle varchar(35),
  t4qty integer, box double precision, wght double precision, cbm double precision, shpm varchar(20),
  pkm varchar(20), curr varchar(10), lcost double precision, acost double precision, bcost double precision,
  ocost double precision, tcost double precision, yr integer, udt date, cust varchar(10), acost1 double precision,
  bcost1 double precision, acost2 double precision, bcost2 double precision, ocost1 double precision,
  cust1 varchar(10), tplant varchar(10), seq integer, j2_job varchar(10), brand varchar(20), fobcost double precision,
  air smallint)
as
declare variable c varchar(20);
declare variable m varchar(20);
declare variable fob double precision;
declare variable fob1 double precision;
declare variable ra double precision;
declare variable rb double precision;
declare variable actual double precision;
declare variable extra double precision;
begin
  c = upper(trim(coalesce(x6, '')));
  if (c in ('ALL', 'ALL CUSTS', 'CUST BY CUST')) then c = '';
  m = upper(trim(coalesce(x7, '')));
  if (m = 'ALL') then m = '';
  for select s.seq, s.kesto, s.tplant, s.cust, p.j_no, p.j2_job, p.cstyle, coalesce(p.t4qty, 0), coalesce(p.box, 0),
             coalesce(p.wght, 0), coalesce(p.cbm, 0), coalesce(v.shpm, p.shpm), p.pkm, coalesce(p.fobcost, 0),
             coalesce(p.fobcost1, 0)
        from sp_kesto_past_scope(:x1, :x2, :x3, :x4, :x5, 0) s
        join tbl_kesto_pack p on p.seq = s.seq
        left join tbl_kesto_voyage_m v on v.seq = p.seq and v.seq1 = p.seq1
        where coalesce(p.t4qty, 0) > 0 and (:m = '' or p.pkm = :m)
        into :seq, :kesto, :tplant, :cust, :j_no, :j2_job, :cstyle, :t4qty, :box, :wght, :cbm, :shpm, :pkm, :fob,
             :fob1
  do
  begin
    cust1 = substring(coalesce(j_no, '') from 1 for 4);
    if (c = '' or cust = c or cust1 = c) then
    begin
      select brand, cat, prod from sp_kesto_past_stylecat(:j_no, :cstyle) into :brand, :flag6, :flag60;
      curr = null; lcost = null; ra = null; rb = null; yr = null; udt = null;
      select first 1 curr, lcost, acost, bcost, yr, udt from tbl_kesto_logisticcost
        where tplant = :tplant and cust in (:cust, :cust1) into :curr, :lcost, :ra, :rb, :yr, :udt;
      curr = coalesce(curr, 'HKD');
      lcost = coalesce(lcost, 0);
      air = iif(upper(coalesce(shpm, '')) containing 'AIR', 1, 0);
      actual = iif(fob > 0, fob, box * (lcost + iif(air = 1, coalesce(ra, 0), coalesce(rb, 0))));
      extra = fob1;
      tcost = actual + extra;
      fobcost = tcost;
      acost = iif(air = 1 and box > 0, actual / box, 0);
      bcost = iif(air = 0 and box > 0, actual / box, 0);
      ocost = iif(box > 0, extra / box, 0);
      acost1 = iif(air = 1, actual / t4qty, 0);
      bcost1 = iif(air = 0, actual / t4qty, 0);
      ocost1 = extra / t4qty;
      acost2 = iif(air = 1, tcost / t4qty, 0);
      bcost2 = iif(air = 0, tcost / t4qty, 0);
      suspend;
    end
  end
end^

-- The budget per piece of year x4's slot ((year - 2012) mod 4: budge, budge1,
-- budge2, budge3) and its extra amount (b0 ... b3) for plant x1, customer x2
-- (first four characters) and product x3; dshpm the default ship mode.
create or alter procedure sp_kesto_past_budget (x1 varchar(10), x2 varchar(10), x3 varchar(10), x4 integer)
returns (dshpm varchar(10), budget double precision, extra double precision)
as
declare variable k integer;
declare variable b0 double precision;
declare variable b1 double precision;
declare variable b2 double precision;
declare variable b3 double precision;
declare variable e0 double precision;
declare variable e1 double precision;
declare variable e2 double precision;
declare variable e3 double precision;
begin
  dshpm = null;
  select first 1 defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3 from cust_logistic_budget
    where tplant = :x1 and substring(cust from 1 for 4) = :x2 and prod = :x3
    into :dshpm, :b0, :b1, :b2, :b3, :e0, :e1, :e2, :e3;
  k = mod(mod(coalesce(x4, 2012) - 2012, 4) + 4, 4);
  budget = case k when 0 then b0 when 1 then b1 when 2 then b2 else b3 end;
  extra = case k when 0 then e0 when 1 then e1 when 2 then e2 else e3 end;
  suspend;
end^

-- Land-logistics cost of the scope summed per plant, customer, product code
-- and ship mode into tbl_kesto_logisticcost_tmp0 under the stamp x7.
create or alter procedure sp_kesto_genlogistic_cost_all_new (x1 varchar(40), x2 integer, x3 integer, x4 integer,
  x5 integer, x6 varchar(20), x7 timestamp)
as
begin
  delete from tbl_kesto_logisticcost_tmp0 where tm = :x7 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_logisticcost_tmp0 (tm, tplant, cust, cust1, flag6, flag60, shpm, curr, t4qty, box, wght, cbm,
    acost, bcost, ocost, acost1, bcost1, ocost1, acost2, bcost2, at4qty, bt4qty, tcost)
  select :x7, tplant, cust, max(cust1), flag60 as prod6, flag60, shpm, max(curr), sum(t4qty), cast(sum(box) as integer),
         sum(wght), sum(cbm),
         iif(sum(box) > 0, sum(acost * box) / sum(box), 0), iif(sum(box) > 0, sum(bcost * box) / sum(box), 0),
         iif(sum(box) > 0, sum(ocost * box) / sum(box), 0),
         iif(sum(t4qty) > 0, sum(acost1 * t4qty) / sum(t4qty), 0), iif(sum(t4qty) > 0, sum(bcost1 * t4qty) / sum(t4qty), 0),
         iif(sum(t4qty) > 0, sum(ocost1 * t4qty) / sum(t4qty), 0),
         iif(sum(air * t4qty) > 0, sum(acost2 * t4qty) / sum(air * t4qty), 0),
         iif(sum((1 - air) * t4qty) > 0, sum(bcost2 * t4qty) / sum((1 - air) * t4qty), 0),
         sum(air * t4qty), sum((1 - air) * t4qty), sum(tcost)
    from sp_kesto_genlogistic_cost(:x1, :x2, :x3, :x4, :x5, :x6, 'ALL')
    group by tplant, cust, flag60, shpm;
end^

-- Land-logistics cost per notice and work order of the plants x5 into
-- tbl_kesto_logisticcost_tmp2 under the stamp x1, with the default ship mode
-- of the budget (of the plant, else of SL; else "OCEAN").
create or alter procedure sp_kesto_past_region (x1 timestamp, x2 integer, x3 integer, x4 integer, x5 integer,
  x6 varchar(40))
as
declare variable tplant varchar(10);
declare variable cust varchar(10);
declare variable cust1 varchar(10);
declare variable kesto varchar(20);
declare variable seq integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable prod varchar(10);
declare variable shpm varchar(20);
declare variable t4 integer;
declare variable box double precision;
declare variable cost double precision;
declare variable dshpm varchar(10);
declare variable b double precision;
declare variable e double precision;
begin
  delete from tbl_kesto_logisticcost_tmp2 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  for select tplant, cust, max(cust1), kesto, seq, j_no, j2_job, flag60, max(shpm), sum(t4qty), sum(box), sum(tcost)
        from sp_kesto_genlogistic_cost(:x6, :x2, :x3, :x4, :x5, '', 'ALL')
        group by tplant, cust, kesto, seq, j_no, j2_job, flag60
        into :tplant, :cust, :cust1, :kesto, :seq, :jno, :job, :prod, :shpm, :t4, :box, :cost
  do
  begin
    dshpm = null;
    select dshpm, budget, extra from sp_kesto_past_budget(:tplant, :cust1, :prod, :x2) into :dshpm, :b, :e;
    if (dshpm is null) then
      select dshpm, budget, extra from sp_kesto_past_budget('SL', :cust1, :prod, :x2) into :dshpm, :b, :e;
    insert into tbl_kesto_logisticcost_tmp2 (tm, tplant, cust, kesto, seq, j_no, j2_job, t4qty, box, shpm, fobcost,
      dshpm, flag60, cust1)
    values (:x1, :tplant, :cust, :kesto, :seq, :jno, :job, :t4, cast(:box as integer), :shpm, :cost,
      coalesce(nullif(:dshpm, ''), 'OCEAN'), :prod, :cust1);
  end
end^

create or alter procedure sp_kesto_genlogistic_cost_region (x1 timestamp, x2 integer, x3 integer, x4 integer,
  x5 integer)
as
begin
  execute procedure sp_kesto_past_region(:x1, :x2, :x3, :x4, :x5, '');
end^

create or alter procedure sp_kesto_genlogistic_cost_region1 (x1 timestamp, x2 integer, x3 integer, x4 integer,
  x5 integer)
as
begin
  execute procedure sp_kesto_past_region(:x1, :x2, :x3, :x4, :x5, 'GG+RX');
end^

-- Logistic information of the scope's notices (by week) of the customer x7
-- under the stamp x6, with the row rule of one notice's logistic information,
-- and its sums by brand, category, product code and packing method.
create or alter procedure sp_kesto_genloginfo_all (x1 varchar(40), x2 integer, x3 integer, x4 integer, x5 integer,
  x6 timestamp, x7 varchar(20))
as
declare variable seq integer;
declare variable cust varchar(10);
declare variable c varchar(20);
declare variable scratch timestamp;
begin
  delete from tbl_kesto_log_info where tm = :x6;
  delete from tbl_kesto_log_info_sum where tm = :x6 or tm < dateadd(-7 day to current_timestamp);
  c = upper(trim(coalesce(x7, '')));
  if (c in ('ALL', 'ALL CUSTS', 'CUST BY CUST')) then c = '';
  scratch = dateadd(-1000 year to x6);
  for select seq, cust from sp_kesto_past_scope(:x1, :x2, :x3, :x4, :x5, 0) into :seq, :cust do
  begin
    if (c = '' or cust = c or exists (select 1 from tbl_kesto_rwo r where r.seq = :seq
                                      and substring(r.j_no from 1 for 4) = :c)) then
    begin
      execute procedure sp_kesto_genloginfo(:seq, :scratch);
      update tbl_kesto_log_info set tm = :x6 where tm = :scratch;
    end
  end
  insert into tbl_kesto_log_info_sum (tm, sdiv35, flag6, flag60, pkm, t4qty, box, wght, cbm)
  select :x6, substring(c.brand from 1 for 10), substring(coalesce(nullif(c.cat, ''), l.flag6, '') from 1 for 10),
         substring(coalesce(nullif(c.prod, ''), l.flag6, '') from 1 for 1), l.pkm, sum(l.t4qty), sum(l.box),
         sum(l.wght), sum(l.cbm)
    from tbl_kesto_log_info l
    left join sp_kesto_past_stylecat(l.j_no, l.cstyle) c on 1 = 1
    where l.tm = :x6
    group by 2, 3, 4, 5;
end^

set term ; ^
