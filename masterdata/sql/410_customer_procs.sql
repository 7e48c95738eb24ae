-- Customer profile procedures: copying a cycle-time row to the other plants,
-- and the rows the buffer-index and logistic-cost windows open on.

SET TERM ^ ;

-- Copies cycle-time row x_seq, under new keys, to every other plant with
-- active lines that has no row of the same division, customer and brand.
create or alter procedure sp_customercopy (x_tplant varchar(10), x_seq integer)
as
declare variable p varchar(10);
declare variable g varchar(5);
declare variable c varchar(10);
declare variable l varchar(20);
declare variable ld varchar(30);
declare variable n integer;
declare variable tries integer;
begin
  select grp, cust, lst2, lst2d from cust_exfty where seq = :x_seq into :g, :c, :l, :ld;
  if (c is null) then exit;
  for select distinct tplant from tblline
      where lactive = 1 and tplant is not null and tplant <> coalesce(:x_tplant, '')
      into :p do
  begin
    if (not exists (select 1 from cust_exfty
                    where tplant = :p and grp is not distinct from :g and cust = :c
                      and lst2 = :l and lst2d is not distinct from :ld)) then
    begin
      tries = 0;
      while (tries < 2) do
      begin
        select coalesce(max(seq), 0) + 1 from cust_exfty into :n;
        insert into cust_exfty (seq, tplant, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d,
          etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2,
          mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime,
          exfwk1, exftm1, cjswk1, cjssj1, aetd1, ttime1, alport, aexfwk, aexftm, acjswk, acjssj, etd1, attime, t3ct,
          attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty,
          rqty1, rline, itdt, acdt, dtdiff, yszq, yszq0, yszq_r, yszq0_r, remk, lport1, alport1, aexfwk1, aexftm1,
          acjswk1, acjssj1)
        select :n, :p, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d,
          etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2,
          mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime,
          exfwk1, exftm1, cjswk1, cjssj1, aetd1, ttime1, alport, aexfwk, aexftm, acjswk, acjssj, etd1, attime, t3ct,
          attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty,
          rqty1, rline, itdt, acdt, dtdiff, yszq, yszq0, yszq_r, yszq0_r, remk, lport1, alport1, aexfwk1, aexftm1,
          acjswk1, acjssj1
        from cust_exfty where seq = :x_seq;
        tries = 2;
        when gdscode unique_key_violation do
        begin
          -- the number was taken meanwhile: take the next one, once
          tries = tries + 1;
          if (tries >= 2) then exception;
        end
      end
    end
  end
end^

-- The buffer-index row of a factory and customer (zeros when new).
create or alter procedure sp_get_matindex (x_tplant varchar(10), x_cust varchar(10))
as
begin
  if (x_tplant is null or x_cust is null) then exit;
  if (not exists (select 1 from cust_mat_index where tplant = :x_tplant and cust = :x_cust)) then
    insert into cust_mat_index (tplant, cust, std1, std2, std3, std4) values (:x_tplant, :x_cust, 0, 0, 0, 0);
end^

-- The four years of the budget cycle that covers the current year and the
-- three before it (a year keeps its column: y(k+1) holds the year Y with
-- (Y - 2020) mod 4 = k), and one budget row per product code B, K, U of the
-- factory and customer (transit mode OCEAN, costs 0 when new).
create or alter procedure sp_get_custbudge (x_tplant varchar(10), x_cust varchar(10))
as
declare variable cy integer;
declare variable y integer;
declare variable k integer;
declare variable y1 integer;
declare variable y2 integer;
declare variable y3 integer;
declare variable y4 integer;
declare variable pr varchar(5);
begin
  cy = extract(year from current_date);
  y = cy - 3;
  while (y <= cy) do
  begin
    k = mod(mod(y - 2020, 4) + 4, 4);
    if (k = 0) then y1 = y;
    else if (k = 1) then y2 = y;
    else if (k = 2) then y3 = y;
    else y4 = y;
    y = y + 1;
  end
  if ((select count(*) from cust_logistic_budge) <> 1
      or not exists (select 1 from cust_logistic_budge where y1 = :y1 and y2 = :y2 and y3 = :y3 and y4 = :y4)) then
  begin
    delete from cust_logistic_budge;
    insert into cust_logistic_budge (y1, y2, y3, y4) values (:y1, :y2, :y3, :y4);
  end
  if (x_tplant is null or x_cust is null) then exit;
  for select p from (select cast('B' as varchar(5)) as p from rdb$database union all select 'K' from rdb$database
                     union all select 'U' from rdb$database) into :pr do
  begin
    if (not exists (select 1 from cust_logistic_budget where tplant = :x_tplant and cust = :x_cust and prod = :pr)) then
      insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
      values (:x_tplant, :x_cust, :pr, 'OCEAN', 0, 0, 0, 0, 0, 0, 0, 0);
  end
end^

SET TERM ; ^
