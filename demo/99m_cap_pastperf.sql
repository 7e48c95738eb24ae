-- Capacity planning: SL's reference period of past performance, the six
-- months up to the last Sunday, selected as the capture form selects a new
-- period: the plant's flags cleared, the period stored, the past records kept.

SET TERM ^ ;
execute block
as
declare variable s date;
begin
  s = dateadd(-extract(weekday from current_date) day to current_date);
  update tbl_cap_date set sel = 0 where tplant = 'SL';
  update or insert into tbl_cap_date (tplant, stdt, m1, dt1, sel)
    values ('SL', :s, 6, dateadd(-6 month to :s), 1)
    matching (tplant, stdt, m1);
  execute procedure sp_cap_updpastrecord('SL');
end^
SET TERM ; ^
