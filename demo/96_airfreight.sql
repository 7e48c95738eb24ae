-- Air freight of the demo: four ship-mode change reasons in English and
-- Chinese, the SL mail routes of the request and the three approvals for
-- divisions A and B, two suppliers, two signatures (pictures drawn at the
-- first start) and two requests on the manifests of the SL notice: manifest 1
-- at "4.0", signed by the HK OA and the factory GM, with its project lines
-- and a debit note; manifest 2 just applied for.

insert into tbl_kesto_shmchg_reason (reasontype, rcode, rdesc1, rdesc)
  values (1, 'A', 'Customer requested air shipment', '客戶要求空運');
insert into tbl_kesto_shmchg_reason (reasontype, rcode, rdesc1, rdesc)
  values (2, 'B', 'Customer approval of samples came late', '客戶批核樣品延遲');
insert into tbl_kesto_shmchg_reason (reasontype, rcode, rdesc1, rdesc)
  values (3, 'C', 'Fabric delivered late by the supplier', '供應商布料延遲交貨');
insert into tbl_kesto_shmchg_reason (reasontype, rcode, rdesc1, rdesc)
  values (4, 'D', 'Factory production delayed', '工廠生產延誤');

insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 1, 'AFR_A', '', 'oa.manager@quorin.example', 'shipping.sl@quorin.example');
insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 1, 'AFR_B', '', 'oa.manager@quorin.example', 'shipping.sl@quorin.example');
insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 1, 'ADMIN', '', 'fty.gm.sl@quorin.example', 'oa.manager@quorin.example');
insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 2, 'ADMIN', 'A', 'hk.gm@quorin.example', 'fty.gm.sl@quorin.example');
insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 2, 'ADMIN', 'B', 'hk.gm@quorin.example', 'fty.gm.sl@quorin.example');
insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 3, 'ADMIN', 'A', 'shipping.sl@quorin.example', 'hk.gm@quorin.example');
insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress)
  values ('SL', 3, 'ADMIN', 'B', 'shipping.sl@quorin.example', 'hk.gm@quorin.example');

insert into tbl_erpvndr (vndr, addr) values ('EVERBRIGHT FABRIC MILL LTD', '28 Mill Road, Humen, Dongguan, Guangdong');
insert into tbl_erpvndr (vndr, addr) values ('PACIFIC TRIMS CO', 'Unit 5, 9/F Harbour Centre, Kowloon, Hong Kong');

update tbluser set uimg = 'sign_demo_admin.png', air_oa = 1, air_fty = 1, air_hk = 1 where usr = 'ADMIN';
update tbluser set uimg = 'sign_demo_planner.png' where usr = 'PLANNER';

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable kesto varchar(20);
begin
  select first 1 seq, kesto from tbl_kesto_m where status = '2' and tplant = 'SL' order by seq into :nseq, :kesto;
  if (nseq is null) then
    exit;
  update tbl_kesto_pack set t4qty = coalesce(nullif(t4qty, 0), sqty, qty, 0), shpm = 'AIR PP', vess = 'CX880',
         lport = 'HONG KONG', dest = 'LOS ANGELES', indt = '2026-12-09', intm = '16:00:00'
   where seq = :nseq and seq1 = 1;
  insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode, rdesc, reasonmemo, stagecode,
      afrno, ulist, forwardername, forwarderinv, mawb, deliveryterm, estfrtrate, estttlfrtcost, actfrtrate,
      actvolweight, cbm, invno, isrequested, isconfirmed, isactualed, per_headoffice, per_factory, per_buyer,
      per_supplier, per_other, per_headoffice_conf, per_factory_conf, per_buyer_conf, per_supplier_conf,
      per_other_conf, headoffice_actcost, factory_actcost, buyer_actcost, supplier_actcost, other_actcost,
      sl01, kb01, cl01, sl02, kb02, cl02, oa_signed, fty_signed, debit_no, debit_messrs, debit_attn,
      debit_airfrtcost, debit_charge, debit_remark, debit_vndr, currency)
    values (:nseq, 1, :kesto, '1', 3, 'C', 'Fabric delivered late by the supplier',
      'Fabric arrived two weeks late; the supplier bears half.', '4.0',
      left(:kesto, 2) || '0001', '1-PLANNER;2-PLANNER;3-ADMIN;4-ADMIN;', 'KERRY LOGISTICS', 'KL-26-0891',
      '160-55512345', 'FOB', 25.5, 12000, 25.5, 470.6, 2.8, 'INV-26-118', 1, 1, 1, 0, 50, 0, 50, 0,
      0, 50, 0, 50, 0, 0, 6000, 0, 6000, 0, 100, 0, 0, 6000, 0, 0, 'ADMIN', 'ADMIN', 'DN-26-001',
      '28 Mill Road, Humen, Dongguan, Guangdong', 'Mr. Wong', 12000, 50, 'Half of the air freight for late fabric',
      'EVERBRIGHT FABRIC MILL LTD', 'HK$');
  execute procedure sp_kesto_genairdtl(:nseq, 1, 25.5);
  if (exists (select 1 from tbl_kesto_voyage_m where seq = :nseq and seq1 = 2)) then
    insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode, rdesc, stagecode, afrno,
        ulist, isrequested, isconfirmed, isactualed, per_headoffice, per_factory, per_buyer, per_supplier, per_other,
        per_headoffice_conf, per_factory_conf, per_buyer_conf, per_supplier_conf, per_other_conf, estfrtrate,
        actfrtrate, debit_airfrtcost, debit_charge)
      values (:nseq, 2, :kesto, '2', 1, 'A', 'Customer requested air shipment', '1.0', left(:kesto, 2) || '0002',
        '1-PLANNER;', 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0);
end^
SET TERM ; ^
