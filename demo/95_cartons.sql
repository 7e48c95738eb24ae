-- Carton types of the demo customers (one measured in centimetres, one in
-- inches), carton lines and QC dates on the packing lines of the SL notice's
-- manifests, the headers of transit entries of three types on its first RWO
-- line (dated, naming the notice and manifest 1), the
-- plant that pays inland transport, and notes in the ledger notepads.
-- Names and numbers are fictitious.

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable cust varchar(4);
declare variable plant varchar(10);
declare variable kesto varchar(20);
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable s integer;
declare variable s1 integer;
declare variable d integer;
declare variable n integer;
begin
  select first 1 seq, cust, tplant, kesto from tbl_kesto_m where status = '2' and tplant = 'SL' order by seq
    into :nseq, :cust, :plant, :kesto;
  if (nseq is null) then
    exit;
  insert into tbl_kesto_cbm (seq, cust, cusn, cbm, cm1, cm2, cm3, ic1, ic2, ic3, tcbm, rmk)
    values (1, :cust, 'Demo customer', 'A', 60, 40, 35, 0, 0, 0, 0.084, 'Standard export carton');
  insert into tbl_kesto_cbm (seq, cust, cusn, cbm, cm1, cm2, cm3, ic1, ic2, ic3, tcbm, rmk)
    values (2, :cust, 'Demo customer', 'B', 40, 30, 25, 0, 0, 0, 0.03, 'Tail carton');
  insert into tbl_kesto_cbm (seq, cust, cusn, cbm, cm1, cm2, cm3, ic1, ic2, ic3, tcbm, rmk)
    values (3, 'ZZ', 'Inch customer', 'A', 0, 0, 0, 24, 16, 14, 0.08809, 'Measured in inches');
  insert into tbl_kesto_inlandcost (tplant, inland) values ('FJ', 1);

  -- Cartons and QC dates on the packing lines: type A for the cartons of each
  -- line, and a tail carton of type B on the first line.
  n = 0;
  for select seq, seq1, dseq from tbl_kesto_pack where seq = :nseq order by seq1, dseq into :s, :s1, :d do
  begin
    n = n + 1;
    update tbl_kesto_pack set box = 10 + :n, lqcdt = current_date - 3, fqcdt = current_date - 1,
        dt01 = current_date - 2, dt02 = current_date - 1, qcrst = 'Pass'
      where seq = :s and seq1 = :s1 and dseq = :d;
    execute procedure sp_kesto_updpackdtl(:s, :s1, :d);
    if (n = 1) then
      insert into tbl_kesto_pack_dtl (seq0, seq, seq1, dseq, cbm, c1, c2, c3, xs, tbox, tcbm1)
        values ((select coalesce(max(seq0), 0) + 1 from tbl_kesto_pack_dtl), :s, :s1, :d, 'B', 40, 30, 25, 1, 1, 0.03);
    update tbl_kesto_pack p set
        box = (select sum(tbox) from tbl_kesto_pack_dtl t where t.seq = p.seq and t.seq1 = p.seq1 and t.dseq = p.dseq),
        cbm = (select sum(tcbm1) from tbl_kesto_pack_dtl t where t.seq = p.seq and t.seq1 = p.seq1 and t.dseq = p.dseq)
      where seq = :s and seq1 = :s1 and dseq = :d
        and exists (select 1 from tbl_kesto_pack_dtl t where t.seq = p.seq and t.seq1 = p.seq1 and t.dseq = p.dseq);
  end

  -- Transit entries of the notice's first RWO line: T3, ex-factory and invoiced.
  select first 1 j_no, j2_job, rwo from tbl_kesto_rwo where seq = :nseq order by dseq into :jno, :job, :rwo;
  if (jno is not null) then
  begin
    execute procedure sp_rtrs2(:plant, :jno, :job, :rwo, '1');
    execute procedure sp_rtrs2(:plant, :jno, :job, :rwo, '2');
    execute procedure sp_rtrs2(:plant, :jno, :job, :rwo, '3');
    update tbl_rtrs2 set dt1 = current_date - 2, tm1 = '10:00:00', kesto1 = :kesto, bcn1 = '1'
      where tplant = :plant and j_no = :jno and j2_job = :job and rwo = :rwo;
  end

  -- Notes in the ledger notepads of the first QNs.
  update tbl_lwo_dt set remarks = 'T1 short by one bundle, follow up with cutting',
      aqlmemo = 'AQL passed at second inspection', t4memo = 'Ex-fty on the planned truck'
    where exists (select 1 from tblshedule s where s.pline = tbl_lwo_dt.pline and s.seq = tbl_lwo_dt.seq
                    and s.j_no = :jno and s.j2_job = :job and s.rwo = :rwo);
end^
SET TERM ; ^
