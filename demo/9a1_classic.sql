-- Classic capacity module: the weekly capacity of SL and KB for the next
-- eight weeks (B, K and U), requisitions of teams A to D, and two order
-- enquiries: one filled by two SO lines, one dropped.
SET TERM ^ ;
execute block
as
declare variable d date;
declare variable i integer;
declare variable p integer;
declare variable k integer;
declare variable plant varchar(5);
declare variable f6 varchar(1);
begin
  -- Weekly capacity (dozens): keys 1..48.
  i = 0;
  while (i < 8) do
  begin
    d = current_date + 7 * i;
    p = 0;
    while (p < 2) do
    begin
      plant = iif(p = 0, 'SL', 'KB');
      k = 0;
      while (k < 3) do
      begin
        f6 = iif(k = 0, 'B', iif(k = 1, 'K', 'U'));
        update or insert into tmp_tplantcap (seq, tplant, ny, wk, f6, qty3)
          values (:p * 24 + :i * 3 + :k + 1, :plant, substring(cast(:d as varchar(10)) from 1 for 7),
                  extract(week from :d), :f6, iif(:p = 0, 900, 500) - :k * 150)
          matching (seq);
        k = k + 1;
      end
      p = p + 1;
    end
    i = i + 1;
  end
  -- Requisitions of the four teams for the coming two weeks: keys 1..8.
  i = 0;
  while (i < 2) do
  begin
    d = current_date + 7 * i;
    k = 0;
    while (k < 4) do
    begin
      update or insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm)
        values (:i * 4 + :k + 1, 'SL', substring('ABCD' from :k + 1 for 1),
                iif(:k = 0, 'RAZI', iif(:k = 1, 'DADU', iif(:k = 2, 'ZQCU', 'ZQDE'))),
                substring(cast(:d as varchar(10)) from 1 for 7), extract(week from :d), 'B',
                200 + 50 * :k, 100 + 25 * :k, iif(:i = 0, 1, 0))
        matching (seq);
      k = k + 1;
    end
    i = i + 1;
  end
  -- Enquiry 0000001 of RAZI filled by the two lines of its sales order SO26101
  -- (the order data's demo order); 0000002 dropped.
  if (not exists (select 1 from tbl_custenq1 where eqno in ('0000001', '0000002'))) then
  begin
    insert into tbl_custenq1 (cono, eqno, eqcusn, eqcat, eqdt, eqwk, eqqty, eqoqty, eqsta, eqtype, tplant, shpm)
      values ('P1', '0000001', 'RAZI', 'B', current_date + 42, extract(week from current_date + 42), 2200, 1200,
              'Enquiry', 'Booking', 'SL', 'B');
    insert into tbl_custenq2 (cono, eqno, eqseq, eqline, eqso, eqsol, eqwo, eqart, eqcstyle, eqqty, eqsta, eqexft)
      values ('P1', '0000001', 1, 1, 'SO26101', 1, 'WO26101', 'RZ301', 'RZ301-B', 600, '0', '2026-11-15');
    insert into tbl_custenq2 (cono, eqno, eqseq, eqline, eqso, eqsol, eqwo, eqart, eqcstyle, eqqty, eqsta, eqexft)
      values ('P1', '0000001', 2, 2, 'SO26101', 2, 'WO26101', 'RZ301', 'RZ301-B', 400, '0', '2026-11-15');
    insert into tbl_custenq1 (cono, eqno, eqcusn, eqcat, eqdt, eqwk, eqqty, eqoqty, eqsta, eqtype, tplant, shpm)
      values ('P1', '0000002', 'DADU', 'K', current_date + 56, extract(week from current_date + 56), 600, 600,
              'Dropped', 'Requisition', 'SL', 'P');
  end
end^
SET TERM ; ^
