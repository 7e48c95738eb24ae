-- DADUZ notices (customer CT) of the eight weeks before this one: a notice of
-- SL each week and one of GG every other week, each with two RWO colours in
-- the order book (due on the notice's Wednesday) and one manifest shipping
-- them: most on time, some a week late, some short, a few not shipped at all.
-- Projects, orders and numbers are fictitious.

SET TERM ^ ;
execute block
as
declare variable k integer;
declare variable p integer;
declare variable d integer;
declare variable nseq integer;
declare variable plant varchar(10);
declare variable kesto varchar(20);
declare variable mon date;
declare variable due date;
declare variable shipped date;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable qty integer;
declare variable t4 integer;
begin
  mon = current_date - mod(extract(weekday from current_date) + 6, 7) - 56;
  select coalesce(max(seq), 0) from tbl_kesto_m into :nseq;
  k = 0;
  while (k < 8) do
  begin
    k = k + 1;
    due = mon + (k - 1) * 7 + 2;
    p = 0;
    while (p < 2) do
    begin
      p = p + 1;
      if (p = 1 or mod(k, 2) = 0) then
      begin
        plant = iif(p = 1, 'SL', 'GG');
        nseq = nseq + 1;
        kesto = 'K' || :plant || '-' || (800 + :k * 10 + :p) || 'CT';
        insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, stt, cust, customer)
          values (:nseq, :kesto, :due, extract(week from :due), :plant, '6', 'Kesto acted', 'CT', 'CRTE');
        -- Week 3 ships a week late; the GG notices of weeks 4 and 8 are not shipped.
        shipped = iif(k = 3, due + 7, due + 1);
        insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, status, shpm, exfty, extm, memo1, ver)
          values (:nseq, 1, :kesto, '1', :plant, '6', 'BOAT', :shipped, '10:00:00', 'Week ' || extract(week from :due), '0');
        d = 0;
        while (d < 2) do
        begin
          d = d + 1;
          jno = 'CRTE' || lpad(:k, 2, '0') || :p;
          job = 'WD' || :k || :p;
          rwo = 'D' || :d;
          qty = 600 + 120 * :k + 60 * :d;
          t4 = iif(p = 2 and mod(k, 4) = 0, 0, iif(d = 2 and mod(k, 3) = 1, qty - 40, qty));
          insert into tbl_cap_erprwo (tplant, customer, j_no, j2_job, rwo, acol, cstyle, qty, exdt, ordline)
            values (:plant, 'CRTE', :jno, :job, :rwo, '01', 'DZ-' || :k || :d, :qty, :due, :d);
          insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, qty, sqty, custpo, cname, adddt, addusr)
            values (:nseq, :d, :jno, :job, :rwo, '01', 'DZ-' || :k || :d, :qty, :qty, 'PO-DZ-' || :nseq || '-' || :d,
                    'Black', current_date, 'ADMIN');
          insert into tbl_kesto_pack (seq, seq1, dseq, memo1, voyn, j_no, j2_job, rwo, cstyle, acol, custpo, cname, poqty,
                                      sqty, qty, shpqty, t4qty, box, wght, cbm, shpm, exfty, extm)
            values (:nseq, 1, :d, 'Week ' || extract(week from :due), '1', :jno, :job, :rwo, 'DZ-' || :k || :d, '01',
                    'PO-DZ-' || :nseq || '-' || :d, 'Black', :qty, :qty, :qty, 0, :t4, :t4 / 20, :t4 / 20 * 11.5,
                    :t4 / 20 * 0.07, 'BOAT', :shipped, '10:00:00');
        end
      end
    end
  end
end^
SET TERM ; ^
