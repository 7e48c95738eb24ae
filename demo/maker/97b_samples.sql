-- Sample contracts of the demo: two contracts for sample shipments, one
-- counted in pieces, one in kilograms.
insert into tbl_smpl_contract (contractno, con_seq, contractseqno, hsname, remarks, c_name, unit, hsunit, curr, unitpx)
  values ('SC-2027-01', '1', 'S-61091000', 'Sample lace bra', 'Knitted; cotton 80%; sample', 'USA', 'PCS', 'PCS', 'USD', 6.5);
insert into tbl_smpl_contract (contractno, con_seq, contractseqno, hsname, remarks, c_name, unit, hsunit, curr, unitpx)
  values ('SC-2027-01', '2', 'S-61082100', 'Sample briefs', 'Knitted; cotton 95%; sample', 'USA', 'PCS', 'PCS', 'USD', 2.8);
insert into tbl_smpl_contract (contractno, con_seq, contractseqno, hsname, remarks, c_name, unit, hsunit, curr, unitpx)
  values ('SC-2027-02', '1', 'S-60041000', 'Lace fabric swatches', 'Knitted fabric; nylon 85%', 'UK', 'KG', '千克', 'USD', 14);
