-- Balancing sheets of SL and KB for this year: option 1, two options of this
-- month ("Balancing 1" chosen, "Balancing 2" with ten more on line), the
-- first locked as budget, and the current status, second and third
-- balancing and budget sheets assembled.
insert into tbl_cap_onhandwf (tplant, onhand_wf) values ('SL', 420);
insert into tbl_cap_onhandwf (tplant, onhand_wf) values ('KB', 180);

SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable m integer;
declare variable p varchar(10);
begin
  y = extract(year from current_date);
  m = extract(month from current_date);
  for select p from (select 'SL' as p from rdb$database union all select 'KB' from rdb$database) t into :p do
  begin
    execute procedure sp_cap_updftyelements_new(:p, :y, 1, 'Curr');
    execute procedure sp_cap_updftyelements_new1(:p, :y, 3, 'Balancing 1', :m);
    execute procedure sp_cap_updftyelements_new1(:p, :y, 4, 'Balancing 2', :m);
    update tbl_cap_ftyelements_wk
      set w1 = iif(w1 > 0, w1 + 10, 0), w2 = iif(w2 > 0, w2 + 10, 0), w3 = iif(w3 > 0, w3 + 10, 0),
          w4 = iif(w4 > 0, w4 + 10, 0), w5 = iif(w5 > 0, w5 + 10, 0), w6 = iif(w6 > 0, w6 + 10, 0)
      where tplant = :p and yr = :y and m1 = :m and seq = 4 and seq1 = 4;
    execute procedure sp_cap_updftyelements_new(:p, :y, 4, '');
    update tbl_cap_ftyelements set fchoice = 1 where tplant = :p and yr = :y and seq = 3;
    update tbl_cap_ftyelements_wk set fchoice = 1 where tplant = :p and yr = :y and seq = 3;
    execute procedure sp_cap_updftybal(:p, :y, 3, :m);
    insert into tbl_cap_ftyelements_bg (tplant, yr, m1, seq) values (:p, :y, :m, 3);
    execute procedure sp_cap_updbg(:p, :y, :m, 3);
    execute procedure sp_cap_updftyelements_new(:p, :y, -666, '');
  end
end^
SET TERM ; ^
