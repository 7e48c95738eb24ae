-- Comparison reports: the KB customer sequence (the SL one comes with the
-- default projection), one row per active customer project code and team.

SET TERM ^ ;
execute block
as
declare variable c varchar(10);
declare variable g varchar(10);
declare variable n integer = 0;
begin
  for select pgrp, max(coalesce(grp, '')) from cust_exfty where tplant = 'KB' and act = 1 and pgrp > ''
      group by pgrp order by pgrp into :c, :g do
  begin
    n = n + 1;
    if (not exists (select 1 from tbl_cap_oafty_custseq where tplant = 'KB' and grp = :g and cust = :c)) then
      insert into tbl_cap_oafty_custseq (seq, cust, grp, tplant) values (:n, :c, :g, 'KB');
  end
end^
SET TERM ; ^
