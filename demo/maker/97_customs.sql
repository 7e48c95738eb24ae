-- Customs data of the demo: contracts of two work orders, the FOB percentages
-- of two customers (one effective), the percentage in force and one sample
-- declaration.
insert into hscontractheader (hscontractid, hscontractno) values (1, 'HC-2027-001');
insert into hscontractheader (hscontractid, hscontractno) values (2, 'HC-2027-002');
insert into hscontractdetail (hscontractid, seqno, workno, unitpx, netwt, unit, hsname, customseqno, remarks, c_name, hsunit, curr)
  values (1, '1', 'W260101', 18.5, 0.12, 'PCS', 'Lace bra', '61091000', 'Knitted; cotton 80%', 'USA', 'PCS', 'USD');
insert into hscontractdetail (hscontractid, seqno, workno, unitpx, netwt, unit, hsname, customseqno, remarks, c_name, hsunit, curr)
  values (2, '3', 'W260102', 96.0, 1.0, 'KG', 'Cotton briefs', '61082100', 'Knitted; cotton 95%', 'UK', 'KGS', 'USD');
insert into tbl_export_percent_new (cust, pcent, efft) values ('RAZI', 95, 1);
insert into tbl_export_percent_new (cust, pcent, efft) values ('CRTE', 100, 0);
insert into tbl_export_percent (perct, eff_dt) values (95, null);
insert into tbl_smpl_declare (shpno, contractno, con_seq, exfty, shr, customseqno, hsname, remarks, c_name, unit, hsunit,
  curr, unitpx, sqty, wght, mz, box, sbqty, ttlpx)
  values ('SMPL-001', 'HC-2027-001', '1', '2027-02-01', 'QuorinG HK', '61091000', 'Lace bra', 'Knitted; cotton 80%', 'USA',
          'PCS', 'PCS', 'HKD', 12, 24, 2.9, 3.5, 1, 24, 288);
