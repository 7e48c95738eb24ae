-- Sales budget: the SL budget of this year generated from the projection,
-- amendment 1 with a note, and amendment 2.

SET TERM ^ ;
execute block
as
declare variable y integer;
begin
  y = extract(year from current_date);
  execute procedure sp_cap_genoabudget('SL', :y);
  if (not exists (select 1 from tbl_cap_oa_budget_notepad where tplant = 'SL' and yr = :y and bi = 'I')) then
  begin
    execute procedure sp_cap_genoainterim('SL', :y);
    update tbl_cap_oa_budget_notepad set remarks = 'First revision after the spring price review.'
      where tplant = 'SL' and yr = :y and bi = 'I' and ver = 1;
    execute procedure sp_cap_genoainterim_newver('SL', :y);
  end
end^
SET TERM ; ^
