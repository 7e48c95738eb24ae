-- LB day reports: linkage time on two QNs of plant SL that run yesterday, on
-- the first two lines of one workshop, so the day's linkage list shows both.
SET TERM ^ ;
execute block
as
declare variable d date;
declare variable w varchar(10);
declare variable l varchar(10);
declare variable s integer;
declare variable n integer = 0;
begin
  d = dateadd(-1 day to current_date);
  select first 1 tshop from line_shjs
    where flag = '0' and dt1 = :d and tplant = 'SL' and flag6 is not null and tshop > ''
    group by tshop order by count(distinct pline) desc, tshop
    into :w;
  if (w is null) then exit;
  for select pline, min(seq) from line_shjs
        where flag = '0' and dt1 = :d and tplant = 'SL' and tshop = :w and flag6 is not null
        group by pline order by pline
        into :l, :s do
  begin
    n = n + 1;
    if (n > 2) then leave;
    update tblshedule set ltc_ksrq = :d, ltc_d = iif(:n = 1, 1.5, 2.0), ltc_ksjs = iif(:n = 1, 2.0, 1.0)
      where pline = :l and seq = :s;
  end
end^
SET TERM ; ^
