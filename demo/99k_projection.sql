-- Sales projection: standard ahead days of two SL customers and the capacity
-- weeks of this and next year.
insert into tbl_cap_custt3day (tplant, grp, cust, days, lck)
  select 'SL', max(grp), pgrp, iif(pgrp = 'DADU', 14, 21), 0 from cust_exfty
  where tplant = 'SL' and act = 1 and pgrp in ('DADU', 'RAZI') group by pgrp;

SET TERM ^ ;
execute block
as
declare variable y integer;
begin
  y = extract(year from current_date);
  execute procedure sp_cap_gen_wkno(:y);
  execute procedure sp_cap_gen_wkno(:y + 1);
end^
SET TERM ; ^
