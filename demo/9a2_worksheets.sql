-- Worksheets of SL's "Balancing 1" (option 3) of this month: the line rows
-- and factory row of week 1, the factory-capacity worksheet of the month, and
-- one sub-contractor "SC" with 500 pieces of product B in each week of the
-- month, carried into the option's element 160.
SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable m integer;
declare variable n integer;
begin
  y = extract(year from current_date);
  m = extract(month from current_date);
  if (not exists(select 1 from tbl_cap_ftyelements where tplant = 'SL' and yr = :y and seq = 3)) then
    exit;
  execute procedure sp_cap_genftyelements_wk_dtl('SL', :y, :m, 3, 1);
  execute procedure sp_cap_updfcworksheet('SL', 3, :y, :m);
  select count(*) from tbl_cap_wkno_new where yr = :y and m1 = :m and wkno > 0 into :n;
  update or insert into tbl_cap_ftyelements_wk_sub (tplant, yr, m1, seq, seq1, flag6, scode, sdesc1, ttl, w1, w2, w3, w4, w5, w6)
    values ('SL', :y, :m, 3, 1, 'B', 'SC', 'Sub-contractor SC', 500 * :n, 500, 500, 500, 500,
            iif(:n >= 5, 500, 0), iif(:n >= 6, 500, 0))
    matching (tplant, yr, m1, seq, seq1, flag6);
  update or insert into tbl_cap_ftyelements_wk_sub (tplant, yr, m1, seq, seq1, flag6, scode, sdesc1, ttl, w1, w2, w3, w4, w5, w6)
    values ('SL', :y, :m, 3, 1, 'K', 'SC', 'Sub-contractor SC', 0, 0, 0, 0, 0, 0, 0)
    matching (tplant, yr, m1, seq, seq1, flag6);
  update or insert into tbl_cap_ftyelements_wk_sub (tplant, yr, m1, seq, seq1, flag6, scode, sdesc1, ttl, w1, w2, w3, w4, w5, w6)
    values ('SL', :y, :m, 3, 1, 'U', 'SC', 'Sub-contractor SC', 0, 0, 0, 0, 0, 0, 0)
    matching (tplant, yr, m1, seq, seq1, flag6);
  update tbl_cap_ftyelements_wk
    set w1 = 500, w2 = 500, w3 = 500, w4 = 500, w5 = iif(:n >= 5, 500, 0), w6 = iif(:n >= 6, 500, 0)
    where tplant = 'SL' and yr = :y and m1 = :m and seq = 3 and seq1 = 160;
  execute procedure sp_cap_updftyelements_new('SL', :y, 3, '');
end^
SET TERM ; ^
