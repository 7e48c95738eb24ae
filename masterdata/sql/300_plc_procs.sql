-- Learning-curve procedures: the start-phase walk of a new style and the
-- copy of a start-phase version under a new effective date.

SET TERM ^ ;

-- Rounds to the nearest whole number, halves to the even number.
create or alter function f_md_roundeven (x double precision) returns double precision
as
declare variable f double precision;
declare variable d double precision;
begin
  if (x is null) then return null;
  f = floor(x);
  d = x - f;
  if (abs(d - 0.5) < 1e-9) then
  begin
    if (mod(cast(f as bigint), 2) = 0) then return f;
    return f + 1;
  end
  if (d > 0.5) then return f + 1;
  return f;
end^
-- The learning-curve walk of a new style: from start phase x_flr, spend x_tr
-- sections over the phases (section counts x_lr, efficiencies x_le; empty ones
-- take the standard defaults). Returns the end phase (k + used share, k.99 when
-- phase k is filled exactly, no cap in phase 10), the efficiency weighted by
-- the sections spent, and the sections spent per phase.
create or alter procedure sp_plc_walk (
  x_flr integer, x_tr double precision,
  x_lr1 double precision, x_lr2 double precision, x_lr3 double precision, x_lr4 double precision, x_lr5 double precision, x_lr6 double precision, x_lr7 double precision, x_lr8 double precision, x_lr9 double precision, x_lr10 double precision,
  x_le1 double precision, x_le2 double precision, x_le3 double precision, x_le4 double precision, x_le5 double precision, x_le6 double precision, x_le7 double precision, x_le8 double precision, x_le9 double precision, x_le10 double precision)
returns (
  o_tlr double precision, o_le double precision,
  o_c1 double precision, o_c2 double precision, o_c3 double precision, o_c4 double precision, o_c5 double precision, o_c6 double precision, o_c7 double precision, o_c8 double precision, o_c9 double precision, o_c10 double precision)
as
declare variable c1 double precision;
declare variable e1 double precision;
declare variable c2 double precision;
declare variable e2 double precision;
declare variable c3 double precision;
declare variable e3 double precision;
declare variable c4 double precision;
declare variable e4 double precision;
declare variable c5 double precision;
declare variable e5 double precision;
declare variable c6 double precision;
declare variable e6 double precision;
declare variable c7 double precision;
declare variable e7 double precision;
declare variable c8 double precision;
declare variable e8 double precision;
declare variable c9 double precision;
declare variable e9 double precision;
declare variable c10 double precision;
declare variable e10 double precision;
declare variable s integer;
declare variable t double precision;
declare variable r double precision;
declare variable ck double precision;
declare variable k integer;
declare variable endk integer;
declare variable endp double precision;
declare variable j double precision;
begin
  c1 = coalesce(f_md_roundeven(x_lr1), 20);
  c2 = coalesce(f_md_roundeven(x_lr2), 60);
  c3 = coalesce(f_md_roundeven(x_lr3), 80);
  c4 = coalesce(f_md_roundeven(x_lr4), 100);
  c5 = coalesce(f_md_roundeven(x_lr5), 100);
  c6 = coalesce(f_md_roundeven(x_lr6), 120);
  c7 = coalesce(f_md_roundeven(x_lr7), 120);
  c8 = coalesce(f_md_roundeven(x_lr8), 120);
  c9 = coalesce(f_md_roundeven(x_lr9), 120);
  c10 = coalesce(f_md_roundeven(x_lr10), 120);
  e1 = coalesce(x_le1, 60);
  e2 = coalesce(x_le2, 80);
  e3 = coalesce(x_le3, 90);
  e4 = coalesce(x_le4, 100);
  e5 = coalesce(x_le5, 100);
  e6 = coalesce(x_le6, 100);
  e7 = coalesce(x_le7, 100);
  e8 = coalesce(x_le8, 100);
  e9 = coalesce(x_le9, 100);
  e10 = coalesce(x_le10, 100);
  s = coalesce(x_flr, 1);
  if (s >= 2 and s <= 10) then
  begin
    if (1 < s) then c1 = 0;
    if (2 < s) then c2 = 0;
    if (3 < s) then c3 = 0;
    if (4 < s) then c4 = 0;
    if (5 < s) then c5 = 0;
    if (6 < s) then c6 = 0;
    if (7 < s) then c7 = 0;
    if (8 < s) then c8 = 0;
    if (9 < s) then c9 = 0;
  end
  t = coalesce(f_md_roundeven(x_tr), 0);
  endp = 0;
  if (t >= 1) then
  begin
    r = t;
    k = 1;
    endk = 0;
    while (k <= 9 and endk = 0) do
    begin
      ck = case k when 1 then c1 when 2 then c2 when 3 then c3 when 4 then c4 when 5 then c5 when 6 then c6 when 7 then c7 when 8 then c8 when 9 then c9 end;
      if (r <= ck) then
      begin
        if (r = ck) then endp = k + 0.99;
        else endp = k + r / ck;
        endk = k;
      end
      else
      begin
        r = r - ck;
        k = k + 1;
      end
    end
    if (endk = 0) then
    begin
      -- phase 10 takes the rest; a phase 10 without sections cannot hold it
      if (c10 > 0) then
      begin
        endp = 10 + r / c10;
        endk = 10;
      end
      else
      begin
        endp = 10.99;
        endk = 11;
      end
    end
    if (endk = 1) then c1 = r;
    if (endk < 1) then c1 = 0;
    if (endk = 2) then c2 = r;
    if (endk < 2) then c2 = 0;
    if (endk = 3) then c3 = r;
    if (endk < 3) then c3 = 0;
    if (endk = 4) then c4 = r;
    if (endk < 4) then c4 = 0;
    if (endk = 5) then c5 = r;
    if (endk < 5) then c5 = 0;
    if (endk = 6) then c6 = r;
    if (endk < 6) then c6 = 0;
    if (endk = 7) then c7 = r;
    if (endk < 7) then c7 = 0;
    if (endk = 8) then c8 = r;
    if (endk < 8) then c8 = 0;
    if (endk = 9) then c9 = r;
    if (endk < 9) then c9 = 0;
    if (endk = 10) then c10 = r;
    if (endk < 10) then c10 = 0;
  end
  j = c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8 + c9 + c10;
  if (j < 1) then
  begin
    o_le = 0;
    o_tlr = 0;
  end
  else
  begin
    o_le = (c1 * e1 + c2 * e2 + c3 * e3 + c4 * e4 + c5 * e5 + c6 * e6 + c7 * e7 + c8 * e8 + c9 * e9 + c10 * e10) / j;
    o_tlr = endp;
  end
  o_c1 = c1;
  o_c2 = c2;
  o_c3 = c3;
  o_c4 = c4;
  o_c5 = c5;
  o_c6 = c6;
  o_c7 = c7;
  o_c8 = c8;
  o_c9 = c9;
  o_c10 = c10;
  suspend;
end^

-- Copies the rows of plant x1 with effective date x3 (the current version of
-- the plant when x3 is empty) as a new version effective from x2. Rows already
-- present in the new version for the same customer and product are kept.
create or alter procedure sp_newtplant_learn (x1 varchar(10), x2 date, x3 date)
as
declare variable src integer;
declare variable cust varchar(10);
declare variable ptyp varchar(20);
declare variable nseq integer;
begin
  x1 = upper(trim(coalesce(x1, '')));
  if (x1 = 'KBT') then x1 = 'KB';
  if (x1 = '' or x2 is null) then exit;
  if (x3 is null) then
    select max(edt) from tblplant_learn where tplant = :x1 and edt <= current_date into :x3;
  if (x3 is null or x3 = x2) then exit;
  for select seq, coalesce(cust, ''), coalesce(ptyp, '') from tblplant_learn
      where tplant = :x1 and edt = :x3 order by seq
      into :src, :cust, :ptyp
  do
  begin
    if (not exists(select 1 from tblplant_learn where tplant = :x1 and edt = :x2
                   and coalesce(cust, '') = :cust and coalesce(ptyp, '') = :ptyp)) then
    begin
      select coalesce(max(seq), 0) + 1 from tblplant_learn into :nseq;
      begin
        insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10,
          le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
        select :nseq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10,
          le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, :x2
        from tblplant_learn where seq = :src;
        when gdscode unique_key_violation do
        begin
          -- the number was taken meanwhile: take the next one, once
          select coalesce(max(seq), 0) + 1 from tblplant_learn into :nseq;
          insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10,
            le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
          select :nseq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10,
            le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, :x2
          from tblplant_learn where seq = :src;
        end
      end
    end
  end
end^

SET TERM ; ^
