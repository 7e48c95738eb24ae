-- Order summaries: projection lines of SALL and ZEZO (plant SL) and REVA (SL
-- and KB) over the last three seasons of this year's digit, so that the last
-- season shows every style status, out lines and two revision remarks; three
-- priced styles, the customers' divisions and the time table of the last season.
SET TERM ^ ;
execute block
as
declare variable y varchar(1);
declare variable s2 varchar(10);
declare variable s3 varchar(10);
declare variable s4 varchar(10);
declare variable c varchar(10);
declare variable p varchar(10);
declare variable n integer;
declare variable i integer;
declare variable k integer;
declare variable dc varchar(10);
declare procedure line (x_cust varchar(10), x_plant varchar(10), x_season varchar(10), x_style varchar(35),
  x_flag6 varchar(1), x_item varchar(50), x_range varchar(100), x_dc varchar(10), x_shpm varchar(10),
  x_orn varchar(100), x_acol varchar(10), x_qty integer, x_tout smallint, x_stage varchar(10))
as
declare variable s integer;
begin
  select coalesce(max(seq), 0) + 1 from tbl_ord_prj into :s;
  insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout)
    values (:s, :x_plant, :x_cust, :x_stage, :x_season, :x_style, :x_flag6, :x_item, :x_range, :x_dc, :x_shpm,
            :x_orn, :x_acol, :x_qty, :x_tout);
end
begin
  y = mod(extract(year from current_date), 10);
  s2 = y || '2';
  s3 = y || '3';
  s4 = y || '4';
  if (exists (select 1 from tbl_ord_prj where cust = 'SALL' and jhrs = :s4 and cstyle starting with 'OS-')) then exit;
  i = 0;
  for select c, p from (select 'SALL' c, 'SL' p from rdb$database union all select 'ZEZO', 'SL' from rdb$database
                        union all select 'REVA', 'SL' from rdb$database union all select 'REVA', 'KB' from rdb$database)
      into :c, :p
  do begin
    i = i + 1;
    n = 10 * i;
    dc = extract(year from current_date) || '-0' || (i + 3) || '-15';
    -- repeat styles: in the season before last only
    execute procedure line(:c, :p, :s2, 'OS-' || :c || '-P', 'B', 'Lace', 'Lace (2nd)', :dc, 'SEA', 'NC', 'BLK', 100, 0, 'PO');
    execute procedure line(:c, :p, :s2, 'OS-' || :c || '-Q', 'K', 'Lace', 'Lace (2nd)', :dc, 'SEA', 'NC', 'WHT', 120, 0, 'PO');
    execute procedure line(:c, :p, :s2, 'OS-' || :c || '-T', 'B', 'Lace', 'Lace (2nd)', :dc, 'SEA', 'NC', 'NUD', 90, 0, 'PO');
    -- flow styles: in the last season
    execute procedure line(:c, :p, :s3, 'OS-' || :c || '-G', 'B', 'Cotton', 'Everyday', :dc, 'SEA', 'NC', 'BLK', 200, 0, 'PO');
    execute procedure line(:c, :p, :s3, 'OS-' || :c || '-O', 'K', 'Cotton', 'Everyday', :dc, 'SEA', 'NC', 'GRY', 240, 0, 'PO');
    execute procedure line(:c, :p, :s3, 'OS-' || :c || '-R', 'U', 'Cotton', 'Everyday', :dc, 'SEA', 'NC', 'PNK', 150, 0, 'PO');
    execute procedure line(:c, :p, :s3, 'OS-' || :c || '-X', 'B', 'Sport', 'Active', :dc, 'AIR', 'NC', 'RED', 80, 0, 'PO');
    -- this season: every status, new ranges, out lines
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-P', 'B', 'Lace', 'Lace (2nd)', :dc, 'SEA', null, 'BLK', 110 + :n, 0, 'C1');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-Q', 'K', 'Lace', 'Lace (2nd)', :dc, 'SEA', 'NC', 'WHT', 130, 0, 'C2');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-T', 'B', 'Lace', 'Lace (2nd)', :dc, 'SEA',
                           iif(:c = 'SALL', 'RVS: lower the cup seam', 'NC'), 'NUD', 95, 0, 'C1');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-G', 'B', 'Cotton', 'Everyday', :dc, 'SEA', null, 'BLK', 210, 0, 'PJ');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-O', 'K', 'Cotton', 'Everyday', :dc, 'SEA', 'NC', 'GRY', 250 + :n, 0, 'PO');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-O', 'K', 'Cotton', 'Everyday', :dc, 'SEA', 'NC', 'NAV', 60, 0, 'PO');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-R', 'U', 'Cotton', 'Everyday', :dc, 'SEA',
                           iif(:c = 'ZEZO', 'RVS-strap width 12mm', 'NC'), 'PNK', 160, 0, 'C2');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-N1', 'U', 'Seamless', 'Seamless', :dc, 'AIR', 'NC', 'BLK', 300, 0, 'PJ');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-N1', 'U', 'Seamless', 'Seamless', :dc, 'AIR', 'NC', 'WHT', 200, 0, 'PJ');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-N2', 'K', 'Cotton', 'Everyday', :dc, 'SEA', 'NEW', 'GRY', 70, 0, 'PJ');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-X', 'B', 'Sport', 'Active', :dc, 'AIR', 'NC', 'RED', 85, 1, 'PO');
    execute procedure line(:c, :p, :s4, 'OS-' || :c || '-Y', 'K', 'Sport', 'Active', :dc, 'AIR', 'NC', 'YEL', 45, 1, 'PJ');
  end
  -- three priced styles: the first sales-order line of each carries the price
  k = 0;
  for select c from (select 'SALL' c from rdb$database union all select 'ZEZO' from rdb$database
                     union all select 'REVA' from rdb$database)
      into :c
  do begin
    k = k + 1;
    if (not exists (select 1 from tbl_sop where j_no = :c || 'OS1' and ordline = 1)) then
    begin
      insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, acol, cstyle, qty)
        values ('SOOS' || :k, 1, :c || 'OS1', :c, 'OS' || :k, 'OS' || :k, 'GRY', 'OS-' || :c || '-O', 250);
      insert into tbl_erppric (j_no, ordline, uprc, sopno) values (:c || 'OS1', 1, 10 + 2.5 * :k, 'SOOS' || :k);
    end
    -- divisions of the customer: the lowest sequence names its team
    if (not exists (select 1 from cust_exfty where pgrp = :c and cust = :c and lst2 = 'OS')) then
    begin
      select coalesce(max(seq), 0) + 1 from cust_exfty into :n;
      insert into cust_exfty (seq, grp, cust, pgrp, lst2, tplant, pmth) values (:n, iif(:k = 3, 'B', 'C'), :c, :c, 'OS', 'SL', 'OS');
    end
    -- the time table of the last season
    if (not exists (select 1 from tbl_tmp_ordsummary_02 where cust = :c and season = :s4)) then
    begin
      insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, sdt1, sdt2, sdt3)
        values (:c, :s4, 'DC', current_date + 60, current_date + 30, current_date + 45, current_date + 60);
      insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, sdt1, sdt2)
        values (:c, :s4, 'PJ', current_date - 60, current_date - 75, current_date - 60);
      insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, sdt1)
        values (:c, :s4, 'C1', current_date - 30, current_date - 30);
      insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, sdt1)
        values (:c, :s4, 'C2', current_date, current_date);
      insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, sdt1)
        values (:c, :s4, 'PO', current_date + 15, current_date + 15);
    end
  end
end^
SET TERM ; ^
