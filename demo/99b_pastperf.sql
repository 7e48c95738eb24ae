-- Past-performance demo: twenty acted notices ("PP-1" ... "PP-20"), an SL and
-- a GG notice in each of the last ten weeks, for four customers. Each notice
-- ships one RWO colour made by one QN; the QN's ex-factory round names the
-- notice and falls a little short of it, the shortfall booked as sample,
-- defect, hold and delayed quantities and, on some manifests, postponed by the
-- customer. Two manifests went by air with a request each; the packing lines
-- carry cartons, weight and volume, and the plants' land-logistics rates and
-- budgets for B, K and U cost them. The QNs sit on the inactive line of the
-- plan and WIP demo, so the board's active lines stay as they are.

insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr, edt, udt)
  values ('SL', 'DADU', 'HKD', 1.5, 12.0, 4.0, 2026, '2026-01-01', '2026-06-30');
insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr, edt, udt)
  values ('SL', 'RAZI', 'HKD', 1.5, 11.0, 3.5, 2026, '2026-01-01', '2026-06-30');
insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr, edt, udt)
  values ('GG', 'DADU', 'HKD', 1.2, 12.5, 3.8, 2026, '2026-01-01', '2026-06-30');
insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr, edt, udt)
  values ('GG', 'RAZI', 'HKD', 1.2, 11.5, 3.2, 2026, '2026-01-01', '2026-06-30');
insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr, edt, udt)
  values ('SL', 'REVA', 'HKD', 1.4, 12.0, 3.6, 2026, '2026-01-01', '2026-06-30');
insert into tbl_kesto_logisticcost (tplant, cust, curr, lcost, acost, bcost, yr, edt, udt)
  values ('GG', 'TAIL', 'HKD', 1.1, 12.0, 3.4, 2026, '2026-01-01', '2026-06-30');

update or insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
  values ('SL', 'RAZI', 'B', 'OCEAN', 0.40, 0.42, 0.44, 0.41, 0.02, 0.02, 0.03, 0.02) matching (tplant, cust, prod);
update or insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
  values ('SL', 'RAZI', 'K', 'AIR PP', 0.90, 0.92, 0.95, 0.91, 0.05, 0.05, 0.06, 0.05) matching (tplant, cust, prod);
update or insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
  values ('SL', 'RAZI', 'U', 'OCEAN', 0.30, 0.31, 0.33, 0.30, 0, 0, 0.01, 0) matching (tplant, cust, prod);
update or insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
  values ('GG', 'DADU', 'B', 'OCEAN', 0.38, 0.40, 0.42, 0.39, 0.01, 0.01, 0.02, 0.01) matching (tplant, cust, prod);
update or insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
  values ('GG', 'DADU', 'K', 'AIR CC', 0.85, 0.88, 0.90, 0.86, 0.03, 0.03, 0.04, 0.03) matching (tplant, cust, prod);
update or insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3)
  values ('GG', 'DADU', 'U', 'OCEAN', 0.28, 0.29, 0.30, 0.28, 0, 0, 0, 0) matching (tplant, cust, prod);

insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('PPB-100', 'B', 'BRA', 'DA');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('PPK-200', 'K', 'BRIEF', 'RZ');
insert into tbl_erpstylecat (artno, flag6, cat, brand) values ('PPU-300', 'U', 'VEST', 'RZ');

SET TERM ^ ;
execute block
as
declare variable n integer;
declare variable nseq integer;
declare variable q integer;
declare variable pl varchar(10);
declare variable plant varchar(10);
declare variable cust varchar(10);
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable art varchar(20);
declare variable kesto varchar(20);
declare variable d date;
declare variable s integer;
declare variable m integer;
begin
  if (exists (select 1 from tbl_kesto_m where kesto = 'PP-1')) then
    exit;
  pl = 'TPW1U';
  select coalesce(max(seq), 0) from tblshedule where pline = :pl into :q;
  n = 0;
  while (n < 20) do
  begin
    n = n + 1;
    select coalesce(max(seq), 0) + 1 from tbl_kesto_m where seq < 160000 into :nseq;
    plant = iif(mod(n, 2) = 1, 'SL', 'GG');
    cust = case mod(n, 4) when 1 then 'DADU' when 2 then 'RAZI' when 3 then 'REVA' else 'TAIL' end;
    jno = cust || 'PP' || n;
    job = 'W-PP' || n;
    rwo = 'PPR' || n;
    art = case mod(n, 3) when 1 then 'PPB-100' when 2 then 'PPK-200' else 'PPU-300' end;
    kesto = 'PP-' || n;
    d = dateadd(-7 * (10 - (n + 1) / 2) - 3 day to current_date);
    -- the QN of the RWO colour: S 300, M 200
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values (:jno, 'SO-PP', :n, :job, :rwo, '01', 1, '', 'S', 300);
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values (:jno, 'SO-PP', :n, :job, :rwo, '01', 2, '', 'M', 200);
    q = q + 1;
    insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, cwono1,
                            cfksrq, scqty, yzh, artno)
      values (:pl, :q, 'SO-PP', :n, '01', 'SL', '3A', :jno, :job, :rwo, 'C1', '1/1', 'QPP-' || :n,
              dateadd(-14 day to :d), 500, 0, :art);
    execute procedure sp_tbllwo(:pl, :q);
    s = 300 - mod(n, 5) * 3;
    m = 200 - mod(n, 3) * 4;
    update tbl_lwo set pqty = iif(did = 1, 300, 200), tqty = iif(did = 1, 300, 200), ttqty = iif(did = 1, 300, 200),
                       tpqty = iif(did = 1, 300, 200), tfqty = iif(did = 1, 300, 200), aq_qty = iif(did = 1, 300, 200),
                       teqty = iif(did = 1, :s, :m), eq1 = iif(did = 1, :s, :m), ted1 = :d, ekesto1 = :kesto,
                       bcn1 = '1'
      where pline = :pl and seq = :q;
    execute procedure sp_calcflag4_1(:pl, :q);
    -- the notice, acted, with its size lines and write-off
    insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, stt, cust, customer, actdt)
      values (:nseq, :kesto, :d, extract(week from :d), :plant, '6', 'Kesto acted', :cust, :cust, :d);
    insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, custpo, ordline)
      values (:nseq, 1, :jno, :job, :rwo, '01', 500, 500, :art, 'PO-PP' || :n, :n);
    insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty, cstyle, shpd, diff)
      values (:nseq, :jno, :job, :n, :rwo, '01', 1, 'S', 300, 300, :art, :s, :s - 300);
    insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty, cstyle, shpd, diff)
      values (:nseq, :jno, :job, :n, :rwo, '01', 2, 'M', 200, 200, :art, :m, :m - 200);
    insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, diff, spqty, writeoff, lstqty,
                                    hqty, swing, tplant, cfm, h_ysw)
      values (:nseq, :jno, :job, :n, :rwo, '01', 1, 'S', :s - 300, iif(:s < 300, 1, 0), iif(:s < 299, 1, 0), 0,
              maxvalue(0, 300 - :s - 2 - mod(:n, 2)), mod(:n, 2) * iif(:s < 298, 1, 0), :plant, 1, mod(:n, 3) / 2);
    insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, diff, spqty, writeoff, lstqty,
                                    hqty, swing, tplant, cfm)
      values (:nseq, :jno, :job, :n, :rwo, '01', 2, 'M', :m - 200, 0, 0, iif(:m < 200, 1, 0), 0,
              maxvalue(0, 200 - :m - 1), :plant, 1);
    -- one manifest, by air for notices 4 and 9, postponed by the customer on every fifth
    insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, status, stt, shpm, exfty, cust_qty, cust, customer,
                                    wk, ondt)
      values (:nseq, 1, :kesto, '1', :plant, '6', 'Kesto acted', iif(:n in (4, 9), 'AIR PP', 'OCEAN'), :d,
              iif(mod(:n, 5) = 0, 4, 0), :cust, :cust, extract(week from :d), dateadd(2 day to :d));
    insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, cstyle, acol, custpo, sqty, qty, t4qty, box,
                                wght, cbm, pkm, shpm, exfty, ondt, dest, fobcost, fobcost1)
      values (:nseq, 1, 1, '1', :jno, :job, :rwo, :art, '01', 'PO-PP' || :n, 500, 500, :s + :m, 10 + mod(:n, 3),
              85.5 + :n, 1.2 + :n / 10.0, iif(mod(:n, 2) = 1, 'SSF1', 'AAH1'), iif(:n in (4, 9), 'AIR PP', 'OCEAN'), :d,
              dateadd(2 day to :d), 'HAMBURG', 0, iif(mod(:n, 4) = 0, 12.5, 0));
    if (n in (4, 9)) then
    begin
      insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode, rdesc, afrno, debit_no,
                                          factory_actcost, supplier_actcost, buyer_actcost, sl02, fj02, kb02,
                                          isrequested, isconfirmed, isactualed)
        values (:nseq, 1, :kesto, '1', iif(:n = 4, 3, 4), iif(:n = 4, 'C', 'D'),
                iif(:n = 4, 'Fabric delivered late by the supplier', 'Factory production delayed'),
                'AR-PP' || :n, iif(:n = 4, 'DN-PP4', null), iif(:n = 4, 500, 800), iif(:n = 4, 100, 0),
                iif(:n = 4, 300, 0), 0, iif(:n = 4, 500, 800), 0, 1, 1, 1);
      insert into tbl_kesto_airdtl (seq, seq1, cstyle, j_no, j2_job, acol, custpo, t4qty, box, wght, cbm, vwght, vwght1,
                                    airrate, ocharge, bcharge, rcharge, shpm, exfty, ondt)
        values (:nseq, 1, :art, :jno, :job, '01', 'PO-PP' || :n, :s + :m, 10, 100, 0.5, 83.5, 100, 12, 50, 200,
                1050, 'AIR PP', :d, dateadd(2 day to :d));
    end
  end
end^
SET TERM ; ^
