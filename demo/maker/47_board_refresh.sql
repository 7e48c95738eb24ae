-- The work-process balance, the order log's ex-factory dates and the sample
-- requirements of the board's demo QNs (demo/44_board_qns.sql) on four lines:
-- T001U, T003U and T011B at SL, T101K at KB. Work orders, colours and QN
-- suffixes follow that file: line k of the active lines in line order, WO
-- "W" k g for the g-th group of four QNs, colours 01 to 04.
SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable fty varchar(10);
declare variable k integer;
declare variable i integer;
declare variable g integer;
declare variable job varchar(10);
declare variable col varchar(4);
declare variable fccs varchar(8);
declare variable jno varchar(22);
begin
  for select l, f, k from (
        select 'T001U' as l, 'SL' as f, 2 as k from rdb$database
        union all select 'T003U', 'SL', 4 from rdb$database
        union all select 'T011B', 'SL', 5 from rdb$database
        union all select 'T101K', 'KB', 9 from rdb$database)
      into :line, :fty, :k
  do
  begin
    i = 0;
    while (i < 40) do
    begin
      i = i + 1;
      g = (i - 1) / 4;
      job = 'W' || lpad(cast(k as varchar(2)), 2, '0') || lpad(cast(g as varchar(2)), 2, '0');
      col = lpad(cast(1 + mod(i - 1, 4) as varchar(2)), 2, '0');
      fccs = '1/1';
      if (mod(i, 20) = 10) then fccs = '1/2u';
      if (mod(i, 20) = 11) then
      begin
        fccs = '2/2d';
        col = lpad(cast(1 + mod(i - 2, 4) as varchar(2)), 2, '0');
      end
      jno = case mod(k + g, 6) when 0 then 'CRTE' when 1 then 'LEGD' when 2 then 'OLDC' when 3 then 'MIRA'
                               when 4 then 'NOVA' else 'VELA' end
            || '26' || lpad(cast(k as varchar(2)), 2, '0') || lpad(cast(g as varchar(2)), 2, '0');
      -- Every ninth QN is not yet balanced.
      if (mod(i, 9) <> 0) then
        insert into balanceinfo (factory, linecode, j2_job, rwo, qn, bcolor, workertotal, machinetotal, balance_lb4)
          values (:fty, :line, :job, '1/1', :fccs, :col, 24 + mod(:i, 5), 20 + mod(:i, 3), 78.5 + mod(:i * 7, 15));
      -- One ex-factory date per WO colour, a revised later one for every third group.
      if (mod(i, 20) <> 11) then
      begin
        insert into coplog_exfty (j2_job, rwo, acol, exdt) values (:job, '1/1', :col, dateadd(:g * 14 - 120 day to current_date));
        if (mod(g, 3) = 1) then
          insert into coplog_exfty (j2_job, rwo, acol, exdt) values (:job, '1/1', :col, dateadd(:g * 14 - 113 day to current_date));
      end
      -- Sewing samples of each WO colour; PP-workshop samples on the first line's colours 01.
      if (mod(i, 20) <> 11 and line <> 'T101K') then
      begin
        insert into wosampleqty (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_add, s_fun, j_no)
          values (:job, :col, '34B', 1, 1, 'SZ', '3A', 6 + mod(:i * 5, 19), dateadd(:g * 14 - 130 day to current_date),
                  'Showroom', 'Fit', :jno);
        if (line = 'T001U' and col = '01') then
          insert into wosampleqty (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty, s_ddt, s_add, s_fun, j_no)
            values (:job, :col, '36B', 2, 1, 'PP', 'PPWS3', 4 + :g, dateadd(:g * 14 - 140 day to current_date),
                    'Customer', 'PP approval', :jno);
      end
    end
  end
end^
SET TERM ; ^
