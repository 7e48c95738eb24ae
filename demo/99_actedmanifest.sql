-- Acted-performance demo: the SL notice "DN-AP" (acted) ships project APP1 in
-- manifest 1. Its RWO colours are made by 1, 3, 5 and 17 QNs (the 2-, 4-, 6-
-- and 18-slot layouts of the report); the earlier notice "DN-AP0" already
-- shipped part of RWO AR03; the write-off rows hold and swing some pieces; the
-- RWO AR01 line is packed for two customer POs. The QNs sit on the plan-and-WIP
-- demo's inactive line, so the board's lines stay as they are.

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable eseq integer;
declare variable n integer;
declare variable k integer;
declare variable d integer;
declare variable rwo varchar(10);
declare variable job varchar(10);
declare variable pl varchar(10);
declare variable q integer;
begin
  if (exists (select 1 from tbl_kesto_m where kesto = 'DN-AP' and tplant = 'SL')) then
    exit;
  select coalesce(max(seq), 0) + 1 from tbl_kesto_m where seq < 160000 into :eseq;
  nseq = eseq + 1;
  insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust)
    values (:eseq, 'DN-AP0', dateadd(-7 day to current_date), extract(week from dateadd(-7 day to current_date)), 'SL', '6',
            'APP1');
  insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust, actdt, acttm, marks, marks1)
    values (:nseq, 'DN-AP', current_date, extract(week from current_date), 'SL', '6', 'APP1', current_date, '16:30:00',
            'Factory: AR17 short on size M, held for the next shipment.', 'Head office: swing the AR05 balance.');
  -- The QNs go on the plan-and-WIP demo's inactive line after its own.
  pl = 'TPW1U';
  select coalesce(max(seq), 0) from tblshedule where pline = :pl into :q;
  d = 0;
  for select n, rwo, job from (
        select 1 n, 'AR01' rwo, 'W-AP1' job, 1 o from rdb$database union all
        select 3, 'AR03', 'W-AP1', 2 from rdb$database union all
        select 5, 'AR05', 'W-AP1', 3 from rdb$database union all
        select 17, 'AR17', 'W-AP2', 4 from rdb$database) order by o
      into :n, :rwo, :job
  do
  begin
    d = d + 1;
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values ('APP1', 'SO-AP', :d, :job, :rwo, '01', 2 * :d - 1, '', 'S', 60 * :n);
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values ('APP1', 'SO-AP', :d, :job, :rwo, '01', 2 * :d, '', 'M', 40 * :n);
    insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant, cstyle, fdt, exfty, ddt)
      values ('SO-AP', :d, 'APP1', :job, :rwo, '01', 100 * :n, 'SL', iif(:d < 3, 'ST-AP1', 'ST-AP2'),
              dateadd(-40 day to current_date), current_date, dateadd(10 day to current_date));
    k = 0;
    while (k < n) do
    begin
      k = k + 1;
      q = q + 1;
      insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, cwono1,
                              cfksrq, scqty, yzh)
        values (:pl, :q, 'SO-AP', :d, '01', 'SL', '3A', 'APP1', :job, :rwo, 'CA' || :d, '1/1', 'QA' || :d || '-' || :k,
                dateadd(:k - 30 day to current_date), 100, 0);
      execute procedure sp_tbllwo(:pl, :q);
      -- this notice's round names manifest 1; AR03's first QN shipped 10 of S on the earlier notice
      update tbl_lwo set pqty = iif(mod(did, 2) = 1, 60, 40), tqty = iif(mod(did, 2) = 1, 60, 40),
                         ttqty = iif(mod(did, 2) = 1, 60, 40), tpqty = iif(mod(did, 2) = 1, 60 - mod(:k, 3), 40),
                         tfqty = iif(mod(did, 2) = 1, 59, 40), aq_qty = iif(mod(did, 2) = 1, 59, 40),
                         teqty = iif(mod(did, 2) = 1, 59, 40),
                         eq1 = iif(mod(did, 2) = 1, iif(:rwo = 'AR03' and :k = 1, 49, 59 - mod(:k, 2)),
                                   40 - iif(mod(:k, 4) = 0, 1, 0)),
                         ted1 = current_date, ekesto1 = 'DN-AP', bcn1 = '1', etm1 = '10:00:00',
                         eq2 = iif(:rwo = 'AR03' and :k = 1 and mod(did, 2) = 1, 10, null),
                         ted2 = iif(:rwo = 'AR03' and :k = 1 and mod(did, 2) = 1, dateadd(-7 day to current_date), null),
                         ekesto2 = iif(:rwo = 'AR03' and :k = 1 and mod(did, 2) = 1, 'DN-AP0', null),
                         bcn2 = iif(:rwo = 'AR03' and :k = 1 and mod(did, 2) = 1, '1', null)
        where pline = :pl and seq = :q;
      execute procedure sp_calcflag4_1(:pl, :q);
    end
    if (rwo = 'AR03') then
    begin
      -- the earlier notice's 10 pieces of S
      insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, adddt, addusr)
        values (:eseq, 1, 'APP1', :job, :rwo, '01', 'ST-AP1', 'PO-AP2', 'NAVY', dateadd(-14 day to current_date), 'ADMIN');
      execute procedure sp_kesto_generate(:eseq, 1);
      update tbl_kesto_d set sqty = iif(mod(did, 2) = 1, 10, 0) where seq = :eseq;
      execute procedure sp_kesto_generate(:eseq, 1);
      execute procedure sp_kesto_updrwosqty(:eseq);
    end
    insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, adddt, addusr)
      values (:nseq, :d, 'APP1', :job, :rwo, '01', iif(:d < 3, 'ST-AP1', 'ST-AP2'), 'PO-AP' || :d,
              iif(:d = 4, 'NAVY-TF', 'NAVY'), current_date, 'ADMIN');
    execute procedure sp_kesto_generate(:nseq, :d);
    update tbl_kesto_d set sqty = qty - iif(:rwo = 'AR03' and mod(did, 2) = 1, 10, 0) where seq = :nseq and rwo = :rwo;
    execute procedure sp_kesto_generate(:nseq, :d);
  end
  execute procedure sp_kesto_updrwosqty(:nseq);
  execute procedure sp_kesto_newvoyage(:nseq, 0);
  update tbl_kesto_voyage_m set shpm = 'SEA', exfty = current_date, extm = '10:00:00', actdt = current_date,
                                acttm = '16:30:00', truck = 'Truck', vess = 'EVER ACTD 012E', lport = 'Chittagong',
                                memo1 = 'acted', rair = 'Two POs on AR01.'
    where seq = :nseq and seq1 = 1;
  -- AR01 packed for two customer POs, half each
  insert into tbl_kesto_custpoqty (seq, dseq, pseq, custpo, acol, did, psize, sqty, qty, t4qty, cname)
    select :nseq, 1, 1, 'PO-AP1', acol, did, psiz, sqty - sqty / 2, qty - qty / 2, 0, 'NAVY'
      from tbl_kesto_d where seq = :nseq and rwo = 'AR01';
  insert into tbl_kesto_custpoqty (seq, dseq, pseq, custpo, acol, did, psize, sqty, qty, t4qty, cname)
    select :nseq, 1, 2, 'PO-AP1B', acol, did, psiz, sqty / 2, qty / 2, 0, 'NAVY'
      from tbl_kesto_d where seq = :nseq and rwo = 'AR01';
  execute procedure sp_kesto_updvoyage(:nseq);
  execute procedure sp_kesto_updspqty(:nseq);
  update tbl_kesto_writeoff set spqty = 2, writeoff = 1, hqty = 3, h_kesto = 'DN-AP', swing = 4, swing_kesto = 'DN-AP'
    where seq = :nseq and rwo = 'AR17' and psiz = 'M';
  update tbl_kesto_writeoff set swing = 5, swing_kesto = 'DN-AP' where seq = :nseq and rwo = 'AR05' and psiz = 'S';
  execute procedure sp_kesto_updpack(:nseq, 1);
  update tbl_kesto_pack set box = 12, wght = 96.5, cbm = 1.25, dest = 'Hamburg' where seq = :nseq and seq1 = 1;
end^
SET TERM ; ^
