-- Default sales projection: the SL weeks of this year generated for every
-- active customer, unit prices typed on DADU and RAZI, one confirmation, the
-- SL customer sequence, and a few internal and confirmed bookings of DADU.

SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable c varchar(10);
declare variable n integer = 0;
begin
  y = extract(year from current_date);
  for select distinct pgrp from cust_exfty where tplant = 'SL' and act = 1 and pgrp > '' order by pgrp into :c do
  begin
    execute procedure sp_gen_oacap('SL', :c, :y);
    n = n + 1;
    if (not exists (select 1 from tbl_cap_oafty_custseq where tplant = 'SL' and cust = :c)) then
      insert into tbl_cap_oafty_custseq (seq, cust, grp, tplant)
        select :n, :c, coalesce(max(grp), ''), 'SL' from cust_exfty where tplant = 'SL' and pgrp = :c and act = 1;
  end
  update tbl_cap_oa set
      buprc = iif(cust = 'DADU', 2.35, 2.10), kuprc = iif(cust = 'DADU', 1.15, 0.95), uuprc = 1.80,
      tprc = coalesce(bqty, 0) * iif(cust = 'DADU', 2.35, 2.10) + coalesce(kqty, 0) * iif(cust = 'DADU', 1.15, 0.95)
             + coalesce(uqty, 0) * 1.80
    where tplant = 'SL' and yr = :y and cust in ('DADU', 'RAZI')
      and coalesce(buprc, 0) = 0 and coalesce(kuprc, 0) = 0 and coalesce(uuprc, 0) = 0;
  if (not exists (select 1 from tbl_cap_loggdt where oadt is not null)) then
    execute procedure sp_oa_cap_ver(current_timestamp);
  update tbl_cap_oa_book2 set bqty = 800, kqty = 400, buprc = 2.30, kuprc = 1.10, tqty = 1200, tprc = 800 * 2.30 + 400 * 1.10
    where tplant = 'SL' and cust = 'DADU' and yr = :y and wk between 10 and 13 and coalesce(tqty, 0) = 0;
  update tbl_cap_oa_book1 set bqty = 600, buprc = 2.35, tqty = 600, tprc = 600 * 2.35
    where tplant = 'SL' and cust = 'DADU' and yr = :y and wk between 10 and 11 and coalesce(tqty, 0) = 0;
end^
SET TERM ; ^
