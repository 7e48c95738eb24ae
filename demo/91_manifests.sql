-- Manifests of the demo: the SL notice at stage 2 ships in two manifests
-- (the first confirmed); its first RWO line is split over two customer POs;
-- the ex-factory rounds that name the notice name manifest 1, one round of the
-- last line manifest 2; one line is missing from the order book's copy, so
-- the check list shows it; two notes on the notice.

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable kesto varchar(20);
declare variable d integer;
declare variable dlast integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable so varchar(20);
declare variable n integer;
begin
  select first 1 seq, kesto from tbl_kesto_m where status = '2' and tplant = 'SL' order by seq into :nseq, :kesto;
  if (nseq is null) then
    exit;
  select max(dseq) from tbl_kesto_rwo where seq = :nseq into :dlast;
  -- The rounds naming the notice name manifest 1.
  update tbl_lwo set bcn1 = '1' where ekesto1 = :kesto;
  update tbl_lwo set bcn2 = '1' where ekesto2 = :kesto;
  update tbl_lwo set bcn3 = '1' where ekesto3 = :kesto;
  execute procedure sp_kesto_newvoyage(:nseq, 0);
  execute procedure sp_kesto_newvoyage(:nseq, 1);
  if (dlast > 1) then
  begin
    -- The last line goes on manifest 2, with a round of its first QN naming it.
    select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :nseq and dseq = :dlast into :jno, :job, :rwo, :acol;
    execute procedure sp_kesto_voyage_delrwo(:nseq, 1, :dlast);
    update tbl_lwo l set l.eq15 = coalesce(l.tfqty, 0), l.ted15 = current_date, l.ekesto15 = :kesto, l.bcn15 = '2',
        l.etm15 = '15:00:00'
      where l.eq15 is null
        and exists (select 1 from tblshedule s where s.pline = l.pline and s.seq = l.seq and s.j_no = :jno
                      and s.j2_job = :job and s.rwo = :rwo and s.acol = :acol);
    execute procedure sp_kesto_voyage_addrwo(:nseq, :dlast, 2);
  end
  for select dseq from tbl_kesto_voyage_rwo where seq = :nseq and seq1 = 1 into :d do
    execute procedure sp_kesto_voyage_referesh(:nseq, :d, 1);
  -- Line 1 is ordered under two customer POs.
  select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :nseq and dseq = 1 into :jno, :job, :rwo, :acol;
  select first 1 sopno from tblshedule where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol into :so;
  if (so is not null) then
  begin
    insert into tbl_erpsopo (sopno, ordline, j_no, pono) values (:so, 1, :jno, 'PO-' || :job || '-A');
    insert into tbl_erpsopo (sopno, ordline, j_no, pono) values (:so, 1, :jno, 'PO-' || :job || '-B');
    execute procedure sp_kesto_splitcustpo(:nseq, 1);
    -- Half of each size goes under the second PO.
    update tbl_kesto_custpoqty set sqty = coalesce(sqty, 0) - coalesce(sqty, 0) / 2
      where seq = :nseq and dseq = 1 and pseq = 1;
    update tbl_kesto_custpoqty c set sqty = (select coalesce(d.sqty, 0) / 2 from tbl_kesto_d d
        where d.seq = c.seq and d.j_no = :jno and d.j2_job = :job and d.rwo = :rwo and d.acol = :acol and d.did = c.did)
      where seq = :nseq and dseq = 1 and pseq = 2;
  end
  execute procedure sp_kesto_updpack(:nseq, 1);
  execute procedure sp_kesto_updpack(:nseq, 2);
  update tbl_kesto_pack set box = 12.5, wght = 86.4, cbm = 1.2, pkm = 'SOLID' where seq = :nseq and seq1 = 1 and dseq = 1;
  update tbl_kesto_voyage_m set cfm = 1, shpm = 'BOAT', extm = '10:00:00', memo1 = 'Customer ref 1'
    where seq = :nseq and seq1 = 1;
  update tbl_kesto_voyage_m set shpm = 'AIR CC' where seq = :nseq and seq1 = 2;
  execute procedure sp_kesto_updversion_01(current_timestamp, :nseq, 1, '0');
  -- The order book's copy knows every line but the last.
  n = 0;
  for select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :nseq and dseq < :dlast
      into :jno, :job, :rwo, :acol
  do
    if (not exists (select 1 from tbl_cap_erprwo where j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol)) then
      insert into tbl_cap_erprwo (tplant, j_no, j2_job, rwo, acol, qty)
        values ('SL', :jno, :job, :rwo, :acol, (select qty from tbl_kesto_rwo where seq = :nseq and j_no = :jno
                                                  and j2_job = :job and rwo = :rwo and acol = :acol));
  select coalesce(max(seq1), 0) from tbl_kesto_notepad into :n;
  insert into tbl_kesto_notepad (seq1, seq, dt, usr, stitle, notepad, team, toaddr, ccaddr)
    values (:n + 1, :nseq, current_date, 'ADMIN', 'Cartons short', 'Packing waits for 40 cartons; the supplier''s truck is late.',
            'Behind Schedule', 'This week', '');
  insert into tbl_kesto_notepad (seq1, seq, dt, usr, stitle, notepad, team, toaddr, ccaddr)
    values (:n + 2, :nseq, current_date, 'ADMIN', 'Second manifest by air', 'The customer asked for the last line by air.',
            'Shipment Postponed by Customer', 'Zoda week', '');
end^
SET TERM ; ^

update tbluser set rmm = 1 where usr = 'ADMIN';
