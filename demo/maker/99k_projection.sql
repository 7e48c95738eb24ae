-- The work-order view's columns that the CWO synchronisation reads: product
-- category, LCL ex-factory, T3 four days before it (the navy line advanced ten
-- days more), SAH, windows, line work start and the OA confirmation (the navy
-- line is not confirmed yet).
update view_woc_rwo set
  category = iif(colorcode = 'NAV', 'K1', 'B1'),
  lclexftydate = lclexftyshipcompleted,
  t3date = dateadd(-4 day to cast(lclexftyshipcompleted as date)),
  ajustt3date = iif(colorcode = 'NAV', dateadd(-14 day to cast(lclexftyshipcompleted as date)), null),
  sah = 0.42,
  fwwindow = 5,
  lwwindow = 3,
  lineworkstartdate = dateadd(7 day to factoryworkstartdate),
  oaconfirm = headerconfirmdate
where projectno = 'RAZI0101';

-- Forty lines of the SL (RAZI, DADU) and KB (CRTE) customers delivered from
-- tomorrow to the end of the third month ahead: T3 ten days before delivery,
-- every fifth line advanced a week (aT3), every fourth not OA-confirmed, some
-- KB lines assigned to KBT.
SET TERM ^ ;
execute block
as
declare variable i integer;
declare variable c integer;
declare variable span integer;
declare variable d date;
declare variable made date;
declare variable cust varchar(10);
declare variable prj varchar(20);
begin
  span = datediff(day from current_date
                  to dateadd(-1 day to dateadd(4 month to dateadd(1 - extract(day from current_date) day to current_date)))) - 1;
  made = dateadd(-30 day to current_date);
  i = 0;
  while (i < 40) do
  begin
    c = mod(i, 3);
    cust = decode(c, 0, 'RAZI', 1, 'DADU', 'CRTE');
    prj = decode(c, 0, 'RAZI0104', 1, 'DADU0105', 'CRTE0106');
    d = dateadd(1 + i * span / 39 day to current_date);
    insert into view_woc_rwo (factory, salesorderno, salesorderline, projectno, customer, styleno, customerstyleno,
      customerpo, dbc, workorderno, wostatus, woc, rwo, colorcode, bulkqty, sampleqty, originalsampleqty,
      deliveryshipcompleted, lclexftyshipcompleted, fclexftyshipcompleted, factoryworkstartdate, amenddate,
      rwocreatedate, headerconfirmdate, worevisedate, shipmode, cuporder, sizeorder, custcup, custsize, deliverydate,
      assignfactory, category, lclexftydate, t3date, ajustt3date, sah, fwwindow, lwwindow, lineworkstartdate, oaconfirm)
    values (iif(:c = 2, 'KB', 'SL'), 'SO' || substring(:prj from 5 for 4), 1 + :i / 3, :prj, :cust,
      decode(:c, 0, 'RZ301-B---1-----01', 1, 'DD110-B---1-----02', 'CT210-K---2-----03'),
      decode(:c, 0, 'RZ-LACE-01', 1, 'DD-SOFT-2', 'CR-BRIEF-3'),
      'PO-' || left(:cust, 1) || '-' || (8100 + :i), decode(:c, 0, 'RAZI0042', 1, 'DADU0017', 'CRTE0007'),
      'W27' || substring(:prj from 7 for 2) || lpad(cast(:i as varchar(2)), 2, '0'), '2', '01', '1/1',
      decode(mod(:i, 4), 0, 'BLK', 1, 'WHT', 2, 'NAV', 'RED'),
      300 + mod(:i * 130, 900), iif(mod(:i, 4) = 0, 10, 0), 0,
      :d, dateadd(-7 day to :d), dateadd(-5 day to :d), dateadd(-40 day to :d), :made,
      :made, :made, :made, 'SEA', 1, 1, iif(:c = 2, '', 'B'), iif(:c = 2, 'M', '34'), :d,
      iif(:c = 2 and mod(:i, 2) = 0, 'KBT', null),
      decode(:c, 0, 'K1', 1, iif(mod(:i, 2) = 0, 'B2', 'B1'), 'B1'),
      dateadd(-7 day to :d), dateadd(-10 day to :d), iif(mod(:i, 5) = 1, dateadd(-17 day to :d), null),
      decode(:c, 0, 0.42, 1, 0.25, 0.3), 5, 3, dateadd(-30 day to :d),
      iif(mod(:i, 4) = 3, null, cast(:made as timestamp)));
    i = i + 1;
  end
end^
SET TERM ; ^
