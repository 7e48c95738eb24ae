-- Capacity planning: SL's reference period of past performance, the six
-- months up to the last Sunday, selected.

SET TERM ^ ;
execute block
as
declare variable s date;
begin
  s = dateadd(-extract(weekday from current_date) day to current_date);
  update or insert into tbl_cap_date (tplant, stdt, m1, dt1, sel)
    values ('SL', :s, 6, dateadd(-6 month to :s), 1)
    matching (tplant, stdt, m1);
end^
SET TERM ; ^
