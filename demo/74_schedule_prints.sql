-- Schedule-print demo: a print line with QNs in every flow state and with
-- every date type set, a pool line "SB" of QNs to be arranged, split and
-- merged QNs, pending PLC marks ("!", "^") with DTA states 1 to 5, shipped
-- QNs, and a hidden line kept out of the schedule prints.

-- The QNs stand on line codes of their own (no line master rows).
insert into tblschedule_hide (pline, hide) values ('T198H', 1);

SET TERM ^ ;
execute block
as
declare variable s integer = 1;
declare variable d date;
declare variable f3 varchar(5);
declare variable fc varchar(8);
declare variable lf varchar(3);
begin
  -- T197P: twelve QNs, one flow state each, two weeks apart from today.
  while (s <= 12) do
  begin
    d = dateadd((s - 4) * 7 day to current_date);
    f3 = case s when 1 then 'x' when 2 then 'X' when 3 then '1' when 4 then '2' when 5 then 'w'
                when 6 then 'h1' when 7 then '!h2' when 8 then '2s' when 9 then '3s' else null end;
    fc = case s when 4 then '21u' when 5 then '21d' when 6 then '21D' else s || '/12' end;
    lf = case mod(s, 3) when 0 then '!1' when 1 then '^' else '2' end;
    insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, grp, j_no, j2_job, cwo, rwo, fccs, cstyle,
        flag1, flag2, flag3, flag4, flag5, flag6, jhrs, lflag, dta, yzh, pd8, qty, scqty, tmu, lszrs, sjrs, trs, sjyc, tbu,
        jxjs, quoriniszjs, shjs, zjs, zktd, zhjs, bcjs, sclhjs, qyjs, ckjs, cfksjs, nshjs, kdjs, bzjs, ysjhl, jhl,
        plan_date, cplan, cfksrq, cfwcrq, tzlcrq, yqlcrq, rqxc, qrxc, rqxc1, xc1, xc2, xc3, xc4, unbal, iecls, iecls1, dsqn)
      values ('T197P', :s, 'SO-DEMO', :s, '0' || mod(:s, 9), 'SL', '3A', 'A', 'PRNT-0' || mod(:s, 3), 'W97' || :s, 'C' || :s,
        'R' || :s, :fc, 'PRINT-ST' || mod(:s, 4), '2', 'L1', :f3, 'a', '1', 'B1', 'SS27', :lf, mod(:s, 5) + 1,
        iif(:s <= 2, 1, 0), iif(:s <= 2, :d, null), 1200, 1000 + :s * 10, 0.4 + :s / 100.0, 22, 21.5, 20, 19, 88.5,
        55.5, 40 + :s, 2, iif(mod(:s, 4) = 0, 0, 30 + :s), 1.5, 0.5, iif(mod(:s, 2) = 0, 3, 0), 0.5, 0.5, 12, 2,
        iif(:s = 7, 1, 0), 2, 3, 85, iif(mod(:s, 3) = 0, 0, 80 + :s), dateadd(-10 day to :d), dateadd(-8 day to :d),
        :d, dateadd(6 day to :d), dateadd(7 day to :d), dateadd(9 day to cast(:d as timestamp)), 2 - mod(:s, 5),
        iif(mod(:s, 2) = 0, 0, -1), iif(:s <= 2, 1, 0), 4, iif(mod(:s, 3) = 0, 0, 12), 15, 2, 0.5, '3A', 'x', 'P2');
    s = s + 1;
  end
  -- SB.SL: QNs to be arranged, RWO ex-factory this week, next, after, later.
  s = 1;
  while (s <= 4) do
  begin
    insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cstyle, yzh, qty, scqty, tmu,
        plan_date, yqlcrq)
      values ('SB.SL', :s, 'SO-DEMO', 20 + :s, '01', 'SL', 'SB', 'PRNT-10', 'W98' || :s, 'POOL-ST', 0, 500, 100 * :s,
        0.5, dateadd(7 day to current_date), dateadd((:s - 1) * 7 + iif(:s = 4, 21, 0) day to cast(current_date as timestamp)));
    s = s + 1;
  end
  insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cstyle, yzh, scqty, cfksrq)
    values ('T198H', 1, 'SO-DEMO', 30, '01', 'SL', '3A', 'PRNT-01', 'W991', 'HIDDEN-ST', 0, 100, current_date);
end^
SET TERM ; ^
