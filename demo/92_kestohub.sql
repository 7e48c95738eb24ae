-- A week of SL notices for the report hub and the dashboards: customer codes
-- TM (dispatch plan), SA and HU (vendor booking), each with a manifest that
-- ships by boat, the TM notice with a second manifest swung to another notice;
-- packing lines with cartons, weights and volumes; write-off rows and the
-- factory's and head office's remarks. Contacts and texts are fictitious.

SET TERM ^ ;
execute block
as
declare variable n integer;
declare variable code varchar(2);
declare variable st varchar(3);
declare variable nseq integer;
declare variable kesto varchar(20);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
declare variable d integer;
declare variable q integer;
declare variable wk integer;
declare variable exfty date;
begin
  n = 0;
  exfty = dateadd(7 day to current_date);
  wk = extract(week from exfty);
  for select code, st from (
        select 'TM' code, '6' st, 1 o from rdb$database union all
        select 'SA', '20', 2 from rdb$database union all
        select 'HU', '2', 3 from rdb$database) order by o
      into :code, :st
  do
  begin
    n = n + 1;
    nseq = 40 + n;
    kesto = 'K' || :code || '-' || :nseq;
    insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust, customer, marks, marks1)
      values (:nseq, :kesto, :exfty, :wk, 'SL', :st, :code, 'CUST-' || :code,
              'Factory: cartons of ' || :kesto || ' taped twice.', 'Head office: confirm the booking of ' || :kesto || '.');
    d = 0;
    for select first 2 skip (30 + 2 * :n) s.j_no, s.j2_job, s.rwo, s.acol, s.cstyle
          from tblshedule s
          where s.yzh = 1 and s.tplant = 'SL' and s.j2_job starting with 'W'
          order by s.pline, s.seq
          into :jno, :job, :rwo, :acol, :cstyle
    do
      if (not exists (select 1 from tbl_kesto_rwo where seq = :nseq and j2_job = :job and rwo = :rwo and acol = :acol)) then
      begin
        d = d + 1;
        insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, custpo, cname, adddt, addusr)
          values (:nseq, :d, :jno, :job, :rwo, :acol, 'PO-' || :nseq || '-' || :d, 'Navy', current_date, 'ADMIN');
        execute procedure sp_kesto_generate(:nseq, :d);
        update tbl_kesto_d set sqty = coalesce(q1qty, 0) + coalesce(q2qty, 0)
          where seq = :nseq and j2_job = :job and rwo = :rwo and acol = :acol;
        execute procedure sp_kesto_generate(:nseq, :d);
        q = (select coalesce(sum(sqty), 0) from tbl_kesto_d where seq = :nseq and j2_job = :job and rwo = :rwo
                                                             and acol = :acol);
        -- Manifest 1 goes by boat; the TM notice's second manifest is swung.
        if (d = 1) then
          insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, status, stt, shpm, exfty, extm, truck, indt,
                                          intm, lport, memo1, ver)
            values (:nseq, 1, :kesto, '1', 'SL', :st, null, 'BOAT', :exfty, '10:00:00', 'Truck', :exfty, '08:00:00',
                    'Port Alpha', 'Week ' || :wk, '0');
        insert into tbl_kesto_pack (seq, seq1, dseq, memo1, voyn, j_no, j2_job, rwo, cstyle, acol, custpo, cname, poqty,
                                    sqty, qty, shpqty, t4qty, box, wght, cbm, dest, shpm, exfty, extm, pkm)
          values (:nseq, 1, :d, 'Week ' || :wk, '1', :jno, :job, :rwo, :cstyle, :acol, 'PO-' || :nseq || '-' || :d,
                  'Navy', :q, :q, :q, 0, iif(:st = '6', :q, 0), 1 + :q / 24, 12.5 * (1 + :q / 24), 0.08 * (1 + :q / 24),
                  'DC' || :d, 'BOAT', :exfty, '10:00:00', 'FLAT');
      end
    if (code = 'TM') then
      insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, status, shpm, exfty, memo1, ver)
        values (:nseq, 2, :kesto, '2', 'SL', :st, 'SWING', :exfty, 'Week ' || :wk, '0');
    execute procedure sp_kesto_updrwosqty(:nseq);
    execute procedure sp_updkesto_cstyle(:nseq);
    execute procedure sp_kesto_updspqty(:nseq);
    -- A few pieces short on the first size: samples, defects, lost and delayed.
    update tbl_kesto_writeoff set spqty = 2, writeoff = 3, lstqty = 1, swing = 4, swing_kesto = 'KSA-42',
                                  upx = 3.5, cfm = 1
      where seq = :nseq and did = (select min(did) from tbl_kesto_writeoff where seq = :nseq);
    if (st = '6') then
      update tbl_kesto_m set actdt = :exfty, acttm = '16:00:00' where seq = :nseq;
    execute procedure sp_kesto_updstatus_1(:nseq);
  end
end^
SET TERM ; ^
