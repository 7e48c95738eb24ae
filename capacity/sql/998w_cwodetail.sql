-- The aT3 split of the CWO lines: per customer and product class the aT3
-- quantity of a period by its advance on the T3 date, in week frames, and the
-- quantity whose aT3 date is later than its T3 date.

SET TERM ^ ;

-- One row per customer (first four letters of j_no) and product class (first
-- letter of flag6) of the plant, or of the members of a "+"-joined key (empty:
-- every plant), over lines with t3dt <> at3dt and at3dt in [d1, d2]; a d2 on
-- the 1st of a month later than d1 ends the period the day before. Advance
-- a = t3dt - at3dt in days: wk1 0 < a <= 7, wk2 <= 14, wk3 <= 21, wk4 <= 28,
-- wk5 > 28; wkn = -(quantity with a < 0).
create or alter procedure sp_cap_splitat3_rows (x_plant varchar(40), x_d1 date, x_d2 date)
returns (cust varchar(10), flag60 varchar(5), wk1 integer, wk2 integer, wk3 integer, wk4 integer, wk5 integer,
  wkn integer)
as
declare variable d2 date;
declare variable plant varchar(40);
begin
  d2 = x_d2;
  if (extract(day from x_d2) = 1 and x_d2 > x_d1) then
    d2 = x_d2 - 1;
  plant = coalesce(trim(x_plant), '');
  for select substr(j_no, 1, 4), upper(substr(flag6, 1, 1)),
        coalesce(sum(iif(t3dt - at3dt > 0 and t3dt - at3dt <= 7, qty, 0)), 0),
        coalesce(sum(iif(t3dt - at3dt > 7 and t3dt - at3dt <= 14, qty, 0)), 0),
        coalesce(sum(iif(t3dt - at3dt > 14 and t3dt - at3dt <= 21, qty, 0)), 0),
        coalesce(sum(iif(t3dt - at3dt > 21 and t3dt - at3dt <= 28, qty, 0)), 0),
        coalesce(sum(iif(t3dt - at3dt > 28, qty, 0)), 0),
        -coalesce(sum(iif(t3dt - at3dt < 0, qty, 0)), 0)
      from tbl_cap_erprwo
      where at3dt >= :x_d1 and at3dt <= :d2 and t3dt <> at3dt
        and (:plant = '' or position('+' || tplant || '+' in '+' || :plant || '+') > 0)
      group by 1, 2
      order by 1, 2
      into cust, flag60, wk1, wk2, wk3, wk4, wk5, wkn
  do
    suspend;
end^

-- The aT3 split by customer (the simulation's supplement sheet).
create or alter procedure sp_cap_splitat3_customer (x_plant varchar(40), x_d1 date, x_d2 date)
returns (cust varchar(10), wk1 integer, wk2 integer, wk3 integer, wk4 integer, wk5 integer)
as
begin
  for select cust, sum(wk1), sum(wk2), sum(wk3), sum(wk4), sum(wk5)
      from sp_cap_splitat3_rows(:x_plant, :x_d1, :x_d2)
      group by cust
      order by cust
      into cust, wk1, wk2, wk3, wk4, wk5
  do
    suspend;
end^

-- The aT3 split by customer and product class with the negative aT3 quantity.
create or alter procedure sp_cap_splitat3_customer_bku (x_plant varchar(40), x_d1 date, x_d2 date)
returns (cust varchar(10), flag60 varchar(5), wk1 integer, wk2 integer, wk3 integer, wk4 integer, wk5 integer,
  wkn integer)
as
begin
  for select cust, flag60, wk1, wk2, wk3, wk4, wk5, wkn
      from sp_cap_splitat3_rows(:x_plant, :x_d1, :x_d2)
      into cust, flag60, wk1, wk2, wk3, wk4, wk5, wkn
  do
    suspend;
end^

SET TERM ; ^
