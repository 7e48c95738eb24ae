-- Demo learning-curve data: factory and workshop profiles, PLC standards,
-- start phases of new styles, line curves, operation difficulty, customers.

insert into tblplant (tplant, ftymgr, wf7, wf10, wf22, wf41, wf42, wf43, wf44, wf45, wf46, wf23, wf24, wf25, wf401, wf402, wf403, wf404, wf405, wf406, wf29)
  values ('SL', 'Leung Wai', 6, 8, 4, 2, 5, 3, 2, 4, 0, 5, 8, 5, 2, 4, 3, 2, 4, 0, -1);
insert into tblplant (tplant, ftymgr, wf7, wf10, wf22, wf41, wf42, wf43, wf44, wf45, wf46, wf23, wf24, wf25, wf401, wf402, wf403, wf404, wf405, wf406, wf29)
  values ('KB', 'Rahim Uddin', 4, 6, 3, 1, 4, 2, 1, 3, 0, 4, 7, 3, 1, 4, 2, 1, 3, 0, 1);
insert into tblplant (tplant, ftymgr, wf7, wf10, wf22, wf41, wf42, wf43, wf44, wf45, wf46, wf23, wf24, wf25, wf401, wf402, wf403, wf404, wf405, wf406, wf29)
  values ('GG', 'Zhou Ming', 3, 4, 2, 1, 2, 1, 1, 2, 0, 3, 4, 2, 1, 2, 1, 1, 2, 0, 0);

insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('SL', '3A', 'Lam Kit', 2, 4, 3, 2, 6, 3, 2, 5, 3, 2, 5, 3, 0);
insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('SL', '3B', 'Ng Sau', 2, 3, 2, 1, 4, 2, 2, 3, 2, 2, 4, 2, 1);
insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('SL', '4A', 'Cheung Po', 1, 2, 1, 1, 3, 1, 1, 2, 1, 1, 2, 1, -1);
insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('SL', 'PPW', 'Lam Kit', 1, 1, 1, 0, 2, 1, 1, 1, 1, 0, 2, 1, 0);
insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('KB', 'KB1A', 'Karim S', 2, 3, 2, 1, 4, 2, 2, 3, 2, 1, 4, 2, 0);
insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('KB', 'KB1B', 'Islam T', 2, 3, 2, 1, 4, 2, 1, 3, 2, 1, 4, 2, -1);
insert into tblwks (tplant, tshop, shpmgr, wf12, wf13, wf14, wf15, wf16, wf26, wf17, wf18, wf19, wf20, wf21, wf27, wf28)
  values ('GG', '3A', 'Zhou Ming', 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 3, 1, 1);

-- Section hours per phase by factory.
insert into tbl_plc_01 (seq, grp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, std) values (1, 'SL', 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 1);
insert into tbl_plc_01 (seq, grp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, std) values (2, 'KB', 16, 48, 64, 80, 80, 96, 96, 96, 96, 96, 1);
insert into tbl_plc_01 (seq, grp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, std) values (3, 'GG', 24, 60, 72, 96, 96, 120, 120, 120, 120, 120, 0);

-- Line efficiency % per phase by product.
insert into tbl_plc_02 (seq, grp, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10) values (1, 'B', 60, 80, 90, 100, 100, 100, 100, 100, 100, 100);
insert into tbl_plc_02 (seq, grp, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10) values (2, 'K', 65, 85, 92, 100, 100, 100, 100, 100, 100, 100);
insert into tbl_plc_02 (seq, grp, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10) values (3, 'U', 55, 75, 88, 95, 100, 100, 100, 100, 100, 100);
insert into tbl_plc_02 (seq, grp, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10) values (4, 'S', 50, 70, 85, 95, 100, 100, 100, 100, 100, 100);
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (1, 'SL', 'DADU', 'B', 1, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 60, 80, 90, 100, 100, 100, 100, 100, 100, 100, 2, 100, 0, 0, 'SL', 'B', 1, 'Chan PM', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (2, 'SL', 'DADU', 'U', 3, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 55, 75, 88, 95, 100, 100, 100, 100, 100, 100, 1, 140, 0, 0, 'SL', 'U', 2, 'Chan PM', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (3, 'SL', 'RAZI', 'B', 1, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 60, 80, 90, 100, 100, 100, 100, 100, 100, 100, 2, 140, 0, 0, 'SL', 'B', 1, 'Chan PM', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (4, 'SL', 'RAZI', 'K', 2, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 65, 85, 92, 100, 100, 100, 100, 100, 100, 100, 1, 20, 0, 0, 'SL', 'K', 3, 'Chan PM', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (5, 'SL', 'LEGD', 'S', 4, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 50, 70, 85, 95, 100, 100, 100, 100, 100, 100, 3, 200, 0, 0, 'SL', 'S', 0, '', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (6, 'KB', 'DADU', 'K', 2, 16, 48, 64, 80, 80, 96, 96, 96, 96, 96, 65, 85, 92, 100, 100, 100, 100, 100, 100, 100, 2, 120, 0, 0, 'SL', 'K', 1, 'Rahim U', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (7, 'KB', 'RAZI', 'B', 1, 16, 48, 64, 80, 80, 96, 96, 96, 96, 96, 60, 80, 90, 100, 100, 100, 100, 100, 100, 100, 1, 100, 0, 0, 'SL', 'B', 2, 'Rahim U', '2025-01-01');
insert into tblplant_learn (seq, tplant, cust, ptyp, sr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, flr, tr, tlr, le, rgrp, egrp, grade, rank, edt)
  values (8, 'SL', 'DADU', 'B', 1, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 60, 80, 90, 100, 100, 100, 100, 100, 100, 100, 1, 100, 0, 0, 'SL', 'B', 1, 'Chan PM', '2024-01-01');

-- End phase and planning efficiency of the start-phase rows, by the walk.
SET TERM ^ ;
execute block
as
declare variable seq integer;
declare variable flr integer;
declare variable tr double precision;
declare variable tlr double precision;
declare variable le double precision;
declare variable lr1 double precision;
declare variable le1 double precision;
declare variable lr2 double precision;
declare variable le2 double precision;
declare variable lr3 double precision;
declare variable le3 double precision;
declare variable lr4 double precision;
declare variable le4 double precision;
declare variable lr5 double precision;
declare variable le5 double precision;
declare variable lr6 double precision;
declare variable le6 double precision;
declare variable lr7 double precision;
declare variable le7 double precision;
declare variable lr8 double precision;
declare variable le8 double precision;
declare variable lr9 double precision;
declare variable le9 double precision;
declare variable lr10 double precision;
declare variable le10 double precision;
begin
  for select seq, flr, tr, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10 from tblplant_learn
      into :seq, :flr, :tr, :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10 do
  begin
    select o_tlr, o_le from sp_plc_walk(:flr, :tr, :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10) into :tlr, :le;
    update tblplant_learn set tlr = :tlr, le = :le where seq = :seq;
  end
end^
SET TERM ; ^

insert into tbl_linelearn (seq, pline, cust, ptyp, pcust, pptyp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, lae, adpt, leff, ysjhl, lefft, csah)
  values (1, 'T001U', 'DADU', 'U', 1, 1, 22, 66, 88, 110, 110, 132, 132, 132, 132, 132, 55, 75, 88, 95, 100, 100, 100, 100, 100, 100, 95.979167, 90.91, 85, 92, 88, 0.245);
insert into tbl_linelearn (seq, pline, cust, ptyp, pcust, pptyp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, lae, adpt, leff, ysjhl, lefft, csah)
  values (2, 'T001U', 'RAZI', 'B', 0, 0, 22, 66, 88, 110, 110, 132, 132, 132, 132, 132, 60, 80, 90, 100, 100, 100, 100, 100, 100, 100, 97.083333, 90.91, 85, 92, 88, 0.31);
insert into tbl_linelearn (seq, pline, cust, ptyp, pcust, pptyp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, lae, adpt, leff, ysjhl, lefft, csah)
  values (3, 'T003U', 'RAZI', 'B', 1, 1, 26, 77, 103, 128, 128, 154, 154, 154, 154, 154, 60, 80, 90, 100, 100, 100, 100, 100, 100, 100, 97.069805, 78, 83, 91, 86, 0.332);
insert into tbl_linelearn (seq, pline, cust, ptyp, pcust, pptyp, lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10, lae, adpt, leff, ysjhl, lefft, csah)
  values (4, 'T101K', 'DADU', 'K', 1, 1, 20, 60, 80, 100, 100, 120, 120, 120, 120, 120, 65, 85, 92, 100, 100, 100, 100, 100, 100, 100, 97.666667, 80, 82, 90, 86, 0.188);

-- Operation difficulty of new styles.
insert into tbl_merovan_defeff (seq, des, pfeff, aleff, eeff) values (1, '容易 Easy', 120, 1, 125);
insert into tbl_merovan_defeff (seq, des, pfeff, aleff, eeff) values (2, '一般 Normal', 110, 0, 120);
insert into tbl_merovan_defeff (seq, des, pfeff, aleff, eeff) values (3, '困難 Difficult', 95, -1, 105);
insert into tbl_merovan_defeff (seq, des, pfeff, aleff, eeff) values (4, '極困難 Very difficult', 85, -2, 95);

-- Customers (cycle times of the customer profile).
insert into cust_exfty (seq, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d, tplant, etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2, mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime, alport, aexfwk, aexftm, acjswk, acjssj, t3ct, attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty, rqty1, rline, itdt, acdt, dtdiff)
  values (1, 'A', 'DADU', '', 1, 'Dadu Apparel', 'Category 1', 'DADU', 'Stitching', 'US', 'Dadu Retail', 'DA01', 'Dadu Basics', 'SL', 'FOB', 'L/C 60 days', '3%', 'HKG', 'HKG', 3, 2, 1, 10, 7, 14, 10, 0, 20, 15, 28, 21, 5, 4, 3, 2, 'SOLID', 4, 12, '1:1', 'LAX', 'FRI', '12:00', 'THU', '17:00', 'ETD', 28, 'LAX', 'MON', '10:00', 'SUN', '18:00', 3, 2, 7, 30, 25, 42, 35, 40, '45', 5, 4, 48, 38, 69, 56, 5000, 3000, 2, 1, 0, 0);
insert into cust_exfty (seq, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d, tplant, etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2, mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime, alport, aexfwk, aexftm, acjswk, acjssj, t3ct, attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty, rqty1, rline, itdt, acdt, dtdiff)
  values (2, 'A', 'DADU', '', 1, 'Dadu Apparel', 'Category 1', 'DADU', 'Stitching', 'US', 'Dadu Retail', 'DA02', 'Dadu Sport', 'KB', 'FOB', 'L/C 60 days', '3%', 'HKG', 'HKG', 3, 2, 1, 10, 7, 14, 10, 0, 20, 15, 28, 21, 5, 4, 3, 2, 'SOLID', 4, 12, '1:1', 'LAX', 'FRI', '12:00', 'THU', '17:00', 'ETD', 28, 'LAX', 'MON', '10:00', 'SUN', '18:00', 3, 2, 7, 30, 25, 42, 35, 40, '45', 5, 4, 48, 38, 69, 56, 5000, 3000, 2, 1, 0, 0);
insert into cust_exfty (seq, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d, tplant, etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2, mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime, alport, aexfwk, aexftm, acjswk, acjssj, t3ct, attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty, rqty1, rline, itdt, acdt, dtdiff)
  values (3, 'B', 'RAZI', '', 1, 'Razi Fashion', 'Category 1', 'RAZI', 'Stitching', 'DE', 'Razi Buying', 'RZ01', 'Razi Lingerie', 'SL', 'FOB', 'L/C 60 days', '3%', 'HKG', 'HKG', 3, 2, 1, 10, 7, 14, 10, 0, 20, 15, 28, 21, 5, 4, 3, 2, 'SOLID', 4, 12, '1:1', 'LAX', 'FRI', '12:00', 'THU', '17:00', 'ETD', 28, 'LAX', 'MON', '10:00', 'SUN', '18:00', 3, 2, 7, 30, 25, 42, 35, 40, '45', 5, 4, 48, 38, 69, 56, 5000, 3000, 2, 1, 0, 0);
insert into cust_exfty (seq, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d, tplant, etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2, mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime, alport, aexfwk, aexftm, acjswk, acjssj, t3ct, attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty, rqty1, rline, itdt, acdt, dtdiff)
  values (4, 'B', 'LEGD', '', 1, 'Legend Wear', 'Category 1', 'LEGD', 'Stitching', 'UK', '', 'LG01', 'Legend', 'SL', 'FOB', 'L/C 60 days', '3%', 'HKG', 'HKG', 3, 2, 1, 10, 7, 14, 10, 0, 20, 15, 28, 21, 5, 4, 3, 2, 'SOLID', 4, 12, '1:1', 'LAX', 'FRI', '12:00', 'THU', '17:00', 'ETD', 28, 'LAX', 'MON', '10:00', 'SUN', '18:00', 3, 2, 7, 30, 25, 42, 35, 40, '45', 5, 4, 48, 38, 69, 56, 5000, 3000, 2, 1, 0, 0);
insert into cust_exfty (seq, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d, tplant, etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2, mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime, alport, aexfwk, aexftm, acjswk, acjssj, t3ct, attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty, rqty1, rline, itdt, acdt, dtdiff)
  values (5, 'C', 'CRTE', '', 1, 'Crete Intimates', 'Category 1', 'CRTE', 'Stitching', 'FR', 'Crete Agency', 'CR01', 'Crete', 'KB', 'FOB', 'L/C 60 days', '3%', 'HKG', 'HKG', 3, 2, 1, 10, 7, 14, 10, 0, 20, 15, 28, 21, 5, 4, 3, 2, 'SOLID', 4, 12, '1:1', 'LAX', 'FRI', '12:00', 'THU', '17:00', 'ETD', 28, 'LAX', 'MON', '10:00', 'SUN', '18:00', 3, 2, 7, 30, 25, 42, 35, 40, '45', 5, 4, 48, 38, 69, 56, 5000, 3000, 2, 1, 0, 0);
insert into cust_exfty (seq, grp, cust, dseq, act, fcust, cgrp, pgrp, sewbond, addr, agt, lst2, lst2d, tplant, etd, aetd, osp, portl, portl1, ordday, ordday_r, ab2, psp1, psp1_r, psp2, psp2_r, ab3, mpur1, mpur1_r, mpur2, mpur2_r, frst, frst_r, lstr, lstr_r, pmth, bzny, bzjs, iratio, lport, exfwk, exftm, cjswk, cjssj, lmth, ttime, alport, aexfwk, aexftm, acjswk, acjssj, t3ct, attime1, exfday, yszq1, yszq1_r, yszq01, yszq01_r, itime, sdue, sp1, sp1_r, tct1, tct1_r, tct2, tct2_r, rqty, rqty1, rline, itdt, acdt, dtdiff)
  values (6, 'C', 'OLDC', '', 0, 'Old Customer', 'Category 1', 'OLDC', 'Stitching', 'US', '', 'OC01', 'Old', 'SL', 'FOB', 'L/C 60 days', '3%', 'HKG', 'HKG', 3, 2, 1, 10, 7, 14, 10, 0, 20, 15, 28, 21, 5, 4, 3, 2, 'SOLID', 4, 12, '1:1', 'LAX', 'FRI', '12:00', 'THU', '17:00', 'ETD', 28, 'LAX', 'MON', '10:00', 'SUN', '18:00', 3, 2, 7, 30, 25, 42, 35, 40, '45', 5, 4, 48, 38, 69, 56, 5000, 3000, 2, 1, 0, 0);
