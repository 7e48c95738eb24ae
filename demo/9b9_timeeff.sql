-- Labour's time efficiency: SL's last 30 days and the previous month
-- generated, on-duty hours typed at 105 % of the earned standard hours, and
-- a notepad text.
SET TERM ^ ;
execute block
as
declare variable d1 date;
declare variable d2 date;
begin
  d1 = dateadd(-30 day to current_date);
  d2 = dateadd(-1 day to current_date);
  execute procedure sp_gentmeff_new('SL', :d1, :d2);
  update tbl_tmeff_new set shrs = round(tsah * 1.05), shrs1 = round(tsah * 1.15)
    where tplant = 'SL' and dt1 >= :d1 and dt1 <= :d2 and tsah > 0;
  execute procedure sp_gentmeff_new('SL', :d1, :d2);
  d2 = dateadd(-extract(day from current_date) day to current_date);
  d1 = dateadd(1 - extract(day from d2) day to d2);
  execute procedure sp_gentmeff('SL', :d1, :d2);
  update tbl_tmeff set shrs = round(tsah * 1.05) where tplant = 'SL' and dt1 = :d1 and tsah > 0;
  execute procedure sp_gentmeff('SL', :d1, :d2);
  execute procedure sp_update_tmeff_notepad('Hours from the attendance records; chase time counted from the shift sheets.');
end^
SET TERM ; ^
