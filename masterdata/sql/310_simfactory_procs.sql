-- Simulated factory: candidate lines, simulation rows, their reference
-- figures, learning curve, blended efficiency and capacity, and the ratio enquiry.

SET TERM ^ ;

-- Efficiency of one learning-curve window: the curve's efficiencies weighted by
-- section hours over the phases from x_from to x_to (a from outside 2..10 counts
-- from phase 1, a to outside 1..9 up to phase 10); 0 when under 1 section hour.
create or alter procedure sp_sim_window_eff (
  x_from integer, x_to integer,
  x_lr1 double precision, x_lr2 double precision, x_lr3 double precision, x_lr4 double precision, x_lr5 double precision, x_lr6 double precision, x_lr7 double precision, x_lr8 double precision, x_lr9 double precision, x_lr10 double precision,
  x_le1 double precision, x_le2 double precision, x_le3 double precision, x_le4 double precision, x_le5 double precision, x_le6 double precision, x_le7 double precision, x_le8 double precision, x_le9 double precision, x_le10 double precision)
returns (o_eff double precision)
as
declare variable f integer;
declare variable t integer;
declare variable sl double precision;
declare variable se double precision;
begin
  f = coalesce(x_from, 1);
  t = coalesce(x_to, 10);
  if (f < 2 or f > 10) then f = 1;
  if (t < 1 or t > 9) then t = 10;
  sl = 0;
  se = 0;
  if (1 >= f and 1 <= t) then
  begin
    sl = sl + coalesce(x_lr1, 0);
    se = se + coalesce(x_lr1, 0) * coalesce(x_le1, 0);
  end
  if (2 >= f and 2 <= t) then
  begin
    sl = sl + coalesce(x_lr2, 0);
    se = se + coalesce(x_lr2, 0) * coalesce(x_le2, 0);
  end
  if (3 >= f and 3 <= t) then
  begin
    sl = sl + coalesce(x_lr3, 0);
    se = se + coalesce(x_lr3, 0) * coalesce(x_le3, 0);
  end
  if (4 >= f and 4 <= t) then
  begin
    sl = sl + coalesce(x_lr4, 0);
    se = se + coalesce(x_lr4, 0) * coalesce(x_le4, 0);
  end
  if (5 >= f and 5 <= t) then
  begin
    sl = sl + coalesce(x_lr5, 0);
    se = se + coalesce(x_lr5, 0) * coalesce(x_le5, 0);
  end
  if (6 >= f and 6 <= t) then
  begin
    sl = sl + coalesce(x_lr6, 0);
    se = se + coalesce(x_lr6, 0) * coalesce(x_le6, 0);
  end
  if (7 >= f and 7 <= t) then
  begin
    sl = sl + coalesce(x_lr7, 0);
    se = se + coalesce(x_lr7, 0) * coalesce(x_le7, 0);
  end
  if (8 >= f and 8 <= t) then
  begin
    sl = sl + coalesce(x_lr8, 0);
    se = se + coalesce(x_lr8, 0) * coalesce(x_le8, 0);
  end
  if (9 >= f and 9 <= t) then
  begin
    sl = sl + coalesce(x_lr9, 0);
    se = se + coalesce(x_lr9, 0) * coalesce(x_le9, 0);
  end
  if (10 >= f and 10 <= t) then
  begin
    sl = sl + coalesce(x_lr10, 0);
    se = se + coalesce(x_lr10, 0) * coalesce(x_le10, 0);
  end
  if (sl < 1) then o_eff = 0;
  else o_eff = se / sl;
  suspend;
end^

-- Blended efficiency and capacity of one simulation row.
-- x_s sections, x_w work force, x_a adaptability % (100 when empty), x_h SAH per
-- piece, x_p capacity utilisation % (100 when empty); ratios out of 10.
-- Capacity in pieces = S x W x eff x CU x adpt / SAH / 2,000,000, halves to even.
create or alter procedure sp_sim_capacity (
  x_s double precision, x_w double precision, x_a double precision,
  x_h double precision, x_p double precision,
  x_ratio1 double precision, x_ratio3 double precision,
  x_flr1 integer, x_tlr1 integer, x_flr2 integer, x_tlr2 integer,
  x_flr3 integer, x_tlr3 integer, x_flr4 integer, x_tlr4 integer,
  x_lr1 double precision, x_lr2 double precision, x_lr3 double precision, x_lr4 double precision, x_lr5 double precision, x_lr6 double precision, x_lr7 double precision, x_lr8 double precision, x_lr9 double precision, x_lr10 double precision,
  x_le1 double precision, x_le2 double precision, x_le3 double precision, x_le4 double precision, x_le5 double precision, x_le6 double precision, x_le7 double precision, x_le8 double precision, x_le9 double precision, x_le10 double precision)
returns (o_ratio2 double precision, o_ratio4 double precision,
         o_leff double precision, o_cap double precision)
as
declare variable e1 double precision;
declare variable e2 double precision;
declare variable e3 double precision;
declare variable e4 double precision;
declare variable r1 double precision;
declare variable r3 double precision;
begin
  r1 = coalesce(x_ratio1, 0);
  r3 = coalesce(x_ratio3, 0);
  o_ratio2 = 10 - r1;
  o_ratio4 = 10 - r3;
  select o_eff from sp_sim_window_eff(:x_flr1, :x_tlr1, :x_lr1, :x_lr2, :x_lr3, :x_lr4, :x_lr5, :x_lr6, :x_lr7, :x_lr8, :x_lr9, :x_lr10, :x_le1, :x_le2, :x_le3, :x_le4, :x_le5, :x_le6, :x_le7, :x_le8, :x_le9, :x_le10) into :e1;
  select o_eff from sp_sim_window_eff(:x_flr2, :x_tlr2, :x_lr1, :x_lr2, :x_lr3, :x_lr4, :x_lr5, :x_lr6, :x_lr7, :x_lr8, :x_lr9, :x_lr10, :x_le1, :x_le2, :x_le3, :x_le4, :x_le5, :x_le6, :x_le7, :x_le8, :x_le9, :x_le10) into :e2;
  select o_eff from sp_sim_window_eff(:x_flr3, :x_tlr3, :x_lr1, :x_lr2, :x_lr3, :x_lr4, :x_lr5, :x_lr6, :x_lr7, :x_lr8, :x_lr9, :x_lr10, :x_le1, :x_le2, :x_le3, :x_le4, :x_le5, :x_le6, :x_le7, :x_le8, :x_le9, :x_le10) into :e3;
  select o_eff from sp_sim_window_eff(:x_flr4, :x_tlr4, :x_lr1, :x_lr2, :x_lr3, :x_lr4, :x_lr5, :x_lr6, :x_lr7, :x_lr8, :x_lr9, :x_lr10, :x_le1, :x_le2, :x_le3, :x_le4, :x_le5, :x_le6, :x_le7, :x_le8, :x_le9, :x_le10) into :e4;
  o_leff = (e1 * r1 + e2 * o_ratio2) / 20 + (e3 * r3 + e4 * o_ratio4) / 20;
  if (coalesce(x_h, 0) > 0) then
    o_cap = f_md_roundeven(coalesce(x_s, 0) * coalesce(x_w, 0) * o_leff * coalesce(x_p, 100)
            * coalesce(x_a, 100) / x_h / 2000000);
  else
    o_cap = 0;
  suspend;
end^

-- Candidate lines of factory x2 under run stamp x1: the factory's active lines
-- with a workshop. Ticked lines of the same factory keep their choice.
create or alter procedure sp_gentmpline (x1 timestamp, x2 varchar(10))
as
declare variable fty varchar(10);
declare variable pline varchar(10);
declare variable tshop varchar(10);
begin
  if (x1 is null) then exit;
  fty = upper(trim(coalesce(x2, '')));
  if (fty = 'KBT') then fty = 'KB';
  delete from tblline_tmp where tm = :x1 and (coalesce(sel, 0) = 0 or coalesce(tplant, '') <> :fty);
  if (fty = '') then exit;
  for select pline, tshop from tblline
      where tplant = :fty and lactive = 1 and coalesce(tshop, '') > '' and pline not starting with 'SIM.'
      order by tshop, pline
      into :pline, :tshop
  do
    if (not exists(select 1 from tblline_tmp where tm = :x1 and pline = :pline)) then
      insert into tblline_tmp (tm, pline, tplant, tshop, sel, cust, ptyp, yr1, wk1, yr2, wk2, twk)
      values (:x1, :pline, :fty, :tshop, 0, '', '', 0, 0, 0, 0, 0);
end^

-- Simulation rows for the lines ticked under run stamp x1, with customer x2
-- (the line's own choice first) and reference period x3..x4. Existing rows of
-- the run are kept as they are.
create or alter procedure SP_ADDSIMLINE_01 (x1 timestamp, x2 varchar(10), x3 date, x4 date)
as
declare variable pline varchar(10);
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable cust varchar(10);
declare variable ptyp varchar(10);
declare variable yr1 integer;
declare variable wk1 integer;
declare variable yr2 integer;
declare variable wk2 integer;
begin
  if (x1 is null) then exit;
  for select pline, tplant, tshop, cust, ptyp, coalesce(yr1, 0), coalesce(wk1, 0), yr2, wk2
      from tblline_tmp where tm = :x1 and sel = 1
      into :pline, :tplant, :tshop, :cust, :ptyp, :yr1, :wk1, :yr2, :wk2
  do
    if (not exists(select 1 from tbl_simline where tm = :x1 and pline = :pline
                   and yr1 = :yr1 and wk1 = :wk1)) then
      insert into tbl_simline (tm, pline, yr1, wk1, tplant, tshop, pgrp, flag6, yr2, wk2,
        refdt1, refdt2, cfm, ver)
      values (:x1, :pline, :yr1, :wk1, :tplant, :tshop,
        coalesce(nullif(trim(:cust), ''), upper(trim(coalesce(:x2, '')))), coalesce(:ptyp, ''),
        :yr2, :wk2, :x3, :x4, 0, 0);
end^

-- Completes every row of run x1: section hours (128 a week, and the line
-- calendar), work force (default and current of the line), reference figures of
-- the period x2..x3 (SAH and efficiency weighted by csect+ceot of the ledger,
-- capacity utilisation of the line calendar), adaptability, learning curve (kept
-- when the row has one), blended efficiency and capacity. x4 and x5 are the
-- section-hour and work-force bases chosen (0 = first option, 1 = second).
create or alter procedure SP_ADDSIMLINE1 (x1 timestamp, x2 date, x3 date, x4 integer, x5 integer)
as
declare variable pline varchar(10);
declare variable yr1 integer;
declare variable wk1 integer;
declare variable yr2 integer;
declare variable wk2 integer;
declare variable tplant varchar(10);
declare variable pgrp varchar(10);
declare variable flag6 varchar(5);
declare variable twk integer;
declare variable w integer;
declare variable sect1 double precision;
declare variable sect2 double precision;
declare variable wf1 double precision;
declare variable wf2 double precision;
declare variable ssum double precision;
declare variable sahn double precision;
declare variable effn double precision;
declare variable refsah double precision;
declare variable refeff double precision;
declare variable refpeff double precision;
declare variable tsum double precision;
declare variable dsum double precision;
declare variable adpt double precision;
declare variable has_curve integer;
declare variable got integer;
declare variable edt date;
declare variable ratio1 double precision;
declare variable ratio3 double precision;
declare variable ratio2 double precision;
declare variable ratio4 double precision;
declare variable flr1 integer; declare variable tlr1 integer;
declare variable flr2 integer; declare variable tlr2 integer;
declare variable flr3 integer; declare variable tlr3 integer;
declare variable flr4 integer; declare variable tlr4 integer;
declare variable psah double precision;
declare variable peff double precision;
declare variable leff double precision;
declare variable cap double precision;
declare variable s double precision;
declare variable wsel double precision;
declare variable lr1 double precision;
declare variable le1 double precision;
declare variable lr2 double precision;
declare variable le2 double precision;
declare variable lr3 double precision;
declare variable le3 double precision;
declare variable lr4 double precision;
declare variable le4 double precision;
declare variable lr5 double precision;
declare variable le5 double precision;
declare variable lr6 double precision;
declare variable le6 double precision;
declare variable lr7 double precision;
declare variable le7 double precision;
declare variable lr8 double precision;
declare variable le8 double precision;
declare variable lr9 double precision;
declare variable le9 double precision;
declare variable lr10 double precision;
declare variable le10 double precision;
begin
  if (x1 is null) then exit;
  x4 = coalesce(x4, 1);
  x5 = coalesce(x5, 0);
  for select pline, yr1, wk1, coalesce(yr2, 0), coalesce(wk2, 0), tplant, coalesce(pgrp, ''), coalesce(flag6, ''),
        ratio1, ratio3, flr1, tlr1, flr2, tlr2, flr3, tlr3, flr4, tlr4, psah, peff,
        lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10
      from tbl_simline where tm = :x1
      into :pline, :yr1, :wk1, :yr2, :wk2, :tplant, :pgrp, :flag6,
        :ratio1, :ratio3, :flr1, :tlr1, :flr2, :tlr2, :flr3, :tlr3, :flr4, :tlr4, :psah, :peff,
        :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10
  do
  begin
    -- weeks of the simulation period
    twk = null;
    select twk from tblline_tmp where tm = :x1 and pline = :pline into :twk;
    if (coalesce(twk, 0) <= 0) then
    begin
      if (yr1 = yr2) then twk = wk2 - wk1 + 1;
      else
      begin
        w = null;
        select max(wkno) from week52 where extract(year from date1) = :yr1 into :w;
        twk = coalesce(w, 53) - wk1 + wk2 + 1;
      end
    end
    if (twk < 0) then twk = 0;
    sect1 = 128 * twk;
    sect2 = 0;
    select coalesce(sum(secto), 0) from week52
      where line = :pline
        and extract(year from date1) * 100 + wkno >= :yr1 * 100 + :wk1
        and extract(year from date1) * 100 + wkno <= :yr2 * 100 + :wk2
      into :sect2;

    -- work force: default and current direct workforce of the line profile
    wf1 = 0;
    wf2 = 0;
    select coalesce(workert, 0), coalesce(workero, 0) from tblline where pline = :pline into :wf1, :wf2;

    -- reference figures of the ledger, weighted by csect + ceot
    ssum = 0; sahn = 0; effn = 0;
    select coalesce(sum(coalesce(csect, 0) + coalesce(ceot, 0)), 0),
           coalesce(sum(case when coalesce(xjs, 0) > 0
                        then 0.5 * coalesce(lstr, 0) / xjs * (coalesce(csect, 0) + coalesce(ceot, 0)) else 0 end), 0),
           coalesce(sum(coalesce(eff2, 0) * (coalesce(csect, 0) + coalesce(ceot, 0))), 0)
      from line_shjs
      where pline = :pline and flag = '0' and dt1 >= :x2 and dt1 <= :x3
        and coalesce(csect, 0) + coalesce(ceot, 0) > 0
      into :ssum, :sahn, :effn;
    if (ssum > 0) then
    begin
      refsah = sahn / ssum;
      refeff = effn / ssum;
    end
    else
    begin
      refsah = null;
      refeff = null;
    end
    -- capacity utilisation of the reference period (97 without calendar days);
    -- the capacity lost is the rest to 100
    tsum = 0; dsum = 0;
    select coalesce(sum(coalesce(ttl, 0)), 0), coalesce(sum(coalesce(def_tg, 0)), 0) from week52
      where line = :pline and date1 >= :x2 and date1 <= :x3 and coalesce(def_tg, 0) > 0
      into :tsum, :dsum;
    if (dsum > 0) then refpeff = tsum * 100 / dsum;
    else refpeff = 97;

    -- adaptability and curve: line curve of the customer and product, the line
    -- profile, the factory's current start-phase version, the defaults
    adpt = null;
    got = 0;
    has_curve = 0;
    if (lr1 is not null or lr2 is not null or lr3 is not null or lr4 is not null or lr5 is not null or lr6 is not null or lr7 is not null or lr8 is not null or lr9 is not null or lr10 is not null) then has_curve = 1;
    select first 1 adpt from tbl_linelearn
      where pline = :pline and upper(cust) = upper(:pgrp) and upper(ptyp) = upper(:flag6)
      order by seq into :adpt;
    if (has_curve = 0) then
    begin
      for select first 1 lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10 from tbl_linelearn
          where pline = :pline and upper(cust) = upper(:pgrp) and upper(ptyp) = upper(:flag6)
          order by seq
          into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10
      do got = 1;
      if (got = 0) then
        for select learn1, learn2, learn3, learn4, learn5, learn6, learn7, learn8, learn9, learn10, leff1, leff2, leff3, leff4, leff5, leff6, leff7, leff8, leff9, leff10 from tblline
            where pline = :pline and (learn1 is not null or learn2 is not null or learn3 is not null or learn4 is not null or learn5 is not null or learn6 is not null or learn7 is not null or learn8 is not null or learn9 is not null or learn10 is not null)
            into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10
        do got = 1;
      if (got = 0) then
      begin
        edt = null;
        select max(edt) from tblplant_learn where tplant = :tplant and edt <= current_date into :edt;
        for select first 1 lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10 from tblplant_learn
            where tplant = :tplant and edt = :edt and upper(coalesce(ptyp, '')) = upper(:flag6)
            order by case when upper(coalesce(cust, '')) = upper(:pgrp) then 0 else 1 end, seq
            into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10
        do got = 1;
      end
      if (got = 0) then
      begin
        lr1 = 20;
        lr2 = 60;
        lr3 = 80;
        lr4 = 100;
        lr5 = 100;
        lr6 = 120;
        lr7 = 120;
        lr8 = 120;
        lr9 = 120;
        lr10 = 120;
        le1 = 60;
        le2 = 80;
        le3 = 90;
        le4 = 100;
        le5 = 90;
        le6 = 100;
        le7 = 100;
        le8 = 100;
        le9 = 100;
        le10 = 100;
      end
      lr1 = f_md_roundeven(lr1);
      lr2 = f_md_roundeven(lr2);
      lr3 = f_md_roundeven(lr3);
      lr4 = f_md_roundeven(lr4);
      lr5 = f_md_roundeven(lr5);
      lr6 = f_md_roundeven(lr6);
      lr7 = f_md_roundeven(lr7);
      lr8 = f_md_roundeven(lr8);
      lr9 = f_md_roundeven(lr9);
      lr10 = f_md_roundeven(lr10);
    end
    if (adpt is null) then select adpt from tblline where pline = :pline into :adpt;
    if (adpt is null) then adpt = 100;

    if (x4 = 0) then s = sect1; else s = sect2;
    if (x5 = 0) then wsel = wf1; else wsel = wf2;
    select o_ratio2, o_ratio4, o_leff, o_cap from sp_sim_capacity(:s, :wsel, :adpt,
        coalesce(:psah, :refsah), coalesce(:peff, :refpeff), :ratio1, :ratio3,
        :flr1, :tlr1, :flr2, :tlr2, :flr3, :tlr3, :flr4, :tlr4,
        :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10)
      into :ratio2, :ratio4, :leff, :cap;

    update tbl_simline set
      sect1 = :sect1, sect2 = f_md_roundeven(:sect2), wf1 = :wf1, wf2 = :wf2,
      refdt1 = :x2, refdt2 = :x3, refsah = :refsah, refeff = :refeff, refpeff = :refpeff, reflst = 100 - :refpeff,
      adpt = :adpt, xh1 = :x4, xh2 = :x5, ratio2 = :ratio2, ratio4 = :ratio4,
      leff = :leff, cap = :cap, cfm = coalesce(cfm, 0), ver = coalesce(ver, 0),
      lr1 = :lr1, lr2 = :lr2, lr3 = :lr3, lr4 = :lr4, lr5 = :lr5, lr6 = :lr6, lr7 = :lr7, lr8 = :lr8, lr9 = :lr9, lr10 = :lr10,
      le1 = :le1, le2 = :le2, le3 = :le3, le4 = :le4, le5 = :le5, le6 = :le6, le7 = :le7, le8 = :le8, le9 = :le9, le10 = :le10
    where tm = :x1 and pline = :pline and yr1 = :yr1 and wk1 = :wk1;
  end
end^

-- Reference ratios of the run's lines: out of 10, the QNs that started in the
-- reference period as new or repeated styles (a repeat follows a QN of the same
-- style on the line), and by their span in days (1, 2, 3 weeks, longer).
create or alter procedure sp_gensimline1 (x1 timestamp)
as
declare variable pline varchar(10);
declare variable pgrp varchar(10);
declare variable flag6 varchar(5);
declare variable d1 date;
declare variable d2 date;
declare variable seq integer;
declare variable cstyle varchar(35);
declare variable pstyle varchar(35);
declare variable ks date;
declare variable ke date;
declare variable n integer;
declare variable nnew integer;
declare variable w1 integer;
declare variable w2 integer;
declare variable w3 integer;
declare variable w4 integer;
declare variable days integer;
begin
  if (x1 is null) then exit;
  -- a re-run of the same stamp starts afresh; runs older than a week go
  delete from tbl_simline1 where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  for select pline, max(coalesce(pgrp, '')), max(coalesce(flag6, '')), min(refdt1), max(refdt2)
      from tbl_simline where tm = :x1 group by pline
      into :pline, :pgrp, :flag6, :d1, :d2
  do
  begin
    n = 0; nnew = 0; w1 = 0; w2 = 0; w3 = 0; w4 = 0;
    for select seq, coalesce(cstyle, ''), cfksrq, cfwcrq from tblshedule
        where pline = :pline and cfksrq >= :d1 and cfksrq <= :d2
          and (:pgrp = '' or substring(coalesce(j_no, '') from 1 for 4) = :pgrp)
          and (:flag6 = '' or coalesce(flag6, '') starting with substring(:flag6 from 1 for 1))
        order by seq
        into :seq, :cstyle, :ks, :ke
    do
    begin
      n = n + 1;
      pstyle = null;
      select first 1 coalesce(cstyle, '') from tblshedule
        where pline = :pline and seq < :seq order by seq desc into :pstyle;
      if (pstyle is null or pstyle <> cstyle) then nnew = nnew + 1;
      days = coalesce(datediff(day from ks to coalesce(ke, ks)), 0) + 1;
      if (days <= 7) then w1 = w1 + 1;
      else if (days <= 14) then w2 = w2 + 1;
      else if (days <= 21) then w3 = w3 + 1;
      else w4 = w4 + 1;
    end
    insert into tbl_simline1 (tm, pline, pgrp, flag6, refdt1, refdt2,
      refratio1, refratio2, refratio3, refratio4, refratio5, refratio6)
    values (:x1, :pline, :pgrp, :flag6, :d1, :d2,
      case when :n > 0 then :nnew * 10.0 / :n else 0 end,
      case when :n > 0 then (:n - :nnew) * 10.0 / :n else 0 end,
      case when :n > 0 then :w1 * 10.0 / :n else 0 end,
      case when :n > 0 then :w2 * 10.0 / :n else 0 end,
      case when :n > 0 then :w3 * 10.0 / :n else 0 end,
      case when :n > 0 then :w4 * 10.0 / :n else 0 end);
  end
end^

SET TERM ; ^
