-- Simulation prints: the SL current status one input away from its last
-- version (March CU % of option 1 typed as 95 after the save), and CWO rows
-- of this year whose aT3 comes 3, 10, 20 and 35 days ahead of their T3.
SET TERM ^ ;
execute block
as
declare variable y integer;
declare variable d1 date;
begin
  y = extract(year from current_date);
  if (exists(select 1 from tbl_cap_lastversion where tplant = 'SL' and yr = :y and seq = -1)
      and exists(select 1 from tbl_cap_ftyelements_wk
                   where tplant = 'SL' and yr = :y and m1 = 3 and seq = 1 and seq1 = 89
                     and coalesce(w1, 0) > 0 and w1 <> 95)) then
  begin
    update tbl_cap_ftyelements_wk set
        w1 = iif(coalesce(w1, 0) > 0, 95, w1), w2 = iif(coalesce(w2, 0) > 0, 95, w2),
        w3 = iif(coalesce(w3, 0) > 0, 95, w3), w4 = iif(coalesce(w4, 0) > 0, 95, w4),
        w5 = iif(coalesce(w5, 0) > 0, 95, w5), w6 = iif(coalesce(w6, 0) > 0, 95, w6)
      where tplant = 'SL' and yr = :y and m1 = 3 and seq = 1 and seq1 = 89;
    execute procedure sp_cap_updftyelements_new('SL', :y, 1, '');
    execute procedure sp_cap_updftyelements_new('SL', :y, 999, '');
  end
  d1 = cast(:y || '-03-20' as date);
  if (not exists(select 1 from tbl_cap_erprwo where j2_job = 'CW9A91')) then
  begin
    insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
        fwdt, diff, sah, j2_job, acol, rwo, shpm)
      values ('SL', 'DADU', 'DADU9A91', 'DD-9A91', 'DD9A91', 'B1', 100, dateadd(10 day to :d1), dateadd(6 day to :d1),
        :d1, dateadd(-3 day to :d1), :d1, dateadd(-40 day to :d1), 0, 0.4, 'CW9A91', 'BLK', 'CW9A91-1', 'SEA');
    insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
        fwdt, diff, sah, j2_job, acol, rwo, shpm)
      values ('SL', 'DADU', 'DADU9A91', 'DD-9A92', 'DD9A92', 'B1', 200, dateadd(10 day to :d1), dateadd(6 day to :d1),
        :d1, dateadd(-10 day to :d1), :d1, dateadd(-40 day to :d1), 0, 0.4, 'CW9A92', 'NVY', 'CW9A92-1', 'SEA');
    insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
        fwdt, diff, sah, j2_job, acol, rwo, shpm)
      values ('SL', 'RAZI', 'RAZI9A91', 'RZ-9A93', 'RZ9A93', 'K1', 300, dateadd(10 day to :d1), dateadd(6 day to :d1),
        :d1, dateadd(-20 day to :d1), :d1, dateadd(-40 day to :d1), 0, 0.3, 'CW9A93', 'RED', 'CW9A93-1', 'AIR');
    insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, artno, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt,
        fwdt, diff, sah, j2_job, acol, rwo, shpm)
      values ('SL', 'RAZI', 'RAZI9A91', 'RZ-9A94', 'RZ9A94', 'K1', 400, dateadd(10 day to :d1), dateadd(6 day to :d1),
        :d1, dateadd(-35 day to :d1), :d1, dateadd(-40 day to :d1), 0, 0.3, 'CW9A94', 'WHT', 'CW9A94-1', 'SEA');
  end
end^
SET TERM ; ^
