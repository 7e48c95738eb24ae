-- After shipment of the acted TM notice: its last write-off row split into
-- defects, lost pieces and pieces held for the SA notice of the same week
-- (not yet carried), unit prices for the dead stock, the approvers of the six
-- dead-stock levels, logistics costs on the packing lines and the customers'
-- contacts of the web copy. Names and numbers are fictitious.

update tbl_kesto_writeoff set writeoff = 5, lstqty = 2, hqty = 6, h_kesto = 'KSA-42', upx = 4.25, gmt_defect = 1
  where seq = 41 order by j_no desc, j2_job desc, rwo desc, acol desc, did desc rows 1;
update tbl_kesto_writeoff set upx = 3.5 where seq = 41 and upx is null;
update tbl_kesto_writeoff set amt = writeoff * upx where seq = 41 and writeoff > 0;

update tbl_kesto_pack set fobcost = 120.5, pkm = 'SSF1', truck = 'Container', box = 12.5 where seq = 41;

-- The planner applies by PMC; Chen confirms by QA and as the factory's GM;
-- the other levels stay with ADMIN.
update tbluser set ds_pmc = 1, logcst = 1 where usr = 'PLANNER';
update tbluser set ds_qa = 1, ds_fgm = 1, logcst = 1 where usr = 'CHEN';

insert into tbl_kesto_contact (cust, contact, telno, faxno, email) values ('TM', 'Tamsin Example', '555-0141', '555-0142', 'tm.qa@example.test');
insert into tbl_kesto_contact (cust, contact, telno, faxno, email) values ('SA', 'Sam Sample', '555-0151', '555-0152', 'sa.qa@example.test');
