-- Level-off by week: DADU's April level-off of this year in two tracking rows
-- ("First Qty" and "Add Qty") summed into its projection row; RAZI's March
-- not levelled yet; the level-off rows of SL for March and April.
SET TERM ^ ;
execute block
as
declare variable y integer;
begin
  y = extract(year from current_date);
  if (exists (select 1 from tbl_cap_oa_proj where tplant = 'SL' and yr = :y and m1 = 4 and cust = 'DADU'
              and flag6 = 'B')) then
  begin
    update or insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff,
        wf1, wf2, wf3, wf4, wf5, wf6, bal1)
      values ('SL', :y, 4, 'DADU', 'B', 1, cast(:y || '-03-20' as date), 'First Qty', 1000,
        400, 300, 300, 0, 0, 0, 0)
      matching (tplant, yr, m1, cust, flag6, seq);
    update or insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff,
        wf1, wf2, wf3, wf4, wf5, wf6, bal1)
      values ('SL', :y, 4, 'DADU', 'B', 2, cast(:y || '-03-27' as date), 'Add Qty', 200,
        0, 100, 100, 0, 0, 0, 0)
      matching (tplant, yr, m1, cust, flag6, seq);
    update tbl_cap_oa_proj set woff = 1200, wf1 = 400, wf2 = 400, wf3 = 400, wf4 = 0, wf5 = 0, wf6 = 0
      where tplant = 'SL' and yr = :y and m1 = 4 and cust = 'DADU' and flag6 = 'B';
  end
  execute procedure sp_cap_gen_leveloff_wk('SL', :y, 3);
  execute procedure sp_cap_gen_leveloff_wk('SL', :y, 4);
end^
SET TERM ; ^
