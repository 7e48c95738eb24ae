-- The factory simulation of this year: the SL+FJ region summed once from the
-- current status of SL and FJ, and a last version of SL saved by ADMIN, so
-- the region view and "View Last Version" show rows.
SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable n integer;
begin
  y = extract(year from current_date);
  if (not exists(select 1 from tbl_cap_ftyelements_slfj where tplant = 'SL+FJ' and yr = :y and seq = 999)) then
    execute procedure sp_cap_balsum_new_new(:y, 999, 999, 0, 1, 12);
  if (not exists(select 1 from tbl_cap_lastversion where tplant = 'SL' and yr = :y and seq = -1)) then
    execute procedure sp_cap_savelastver('SL', :y, cast(:y || '-01-15 09:30:00' as timestamp), 'ADMIN')
      returning_values :n;
end^
SET TERM ; ^
