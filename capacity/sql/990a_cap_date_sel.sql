-- Databases made before a plant could hold only one selected reference
-- period: each keeps the one with the latest start, then the longest.
update tbl_cap_date d set sel = 0
  where sel = 1 and exists (select 1 from tbl_cap_date e
                            where e.tplant = d.tplant and e.sel = 1
                              and (e.stdt > d.stdt or (e.stdt = d.stdt and e.m1 > d.m1)));
