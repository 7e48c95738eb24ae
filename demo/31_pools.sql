-- Demo workforce pools: stationed and mobile workers with logs and skills,
-- and one confirmed simulated-factory version.

insert into tblswftype (tplant, swftyp, xh) values ('SL', 'Line Leader', 1);
insert into tblswftype (tplant, swftyp, xh) values ('SL', 'Sewing Machinist', 2);
insert into tblswftype (tplant, swftyp, xh) values ('SL', 'Hand Worker', 3);
insert into tblswftype (tplant, swftyp, xh) values ('SL', 'In-line Inspector', 4);
insert into tblswftype (tplant, swftyp, xh) values ('SL', 'QC Leader', 5);
insert into tblswftype (tplant, swftyp, xh) values ('KB', 'Line Leader', 1);
insert into tblswftype (tplant, swftyp, xh) values ('KB', 'Sewing Machinist', 2);
insert into tblswftype (tplant, swftyp, xh) values ('KB', 'Hand Worker', 3);
insert into tblswftype (tplant, swftyp, xh) values ('KB', 'In-line Inspector', 4);

insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (1, 'SL', '3A', 'T001U', 'T001U', 'S0001', 'Chan Ying', 'SWF', '1', 'dWF', '2015-04-01', 1, '2019-03-01', 11, 'Guangdong', 2, 'Sewing Machinist', 'Female', 1, 0, null, '', '', '', 0, 2, 'A', 'B');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (2, 'SL', '3A', 'T001U', 'T001U', 'S0002', 'Li Mei', 'SWF', '1', 'dWF', '2018-08-15', 1, '2019-03-01', 8, 'Hunan', 3, 'Sewing Machinist', 'Female', 1, 0, null, '', '', '', 0, 2, 'B', 'B');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (3, 'SL', '3A', 'T001U', 'T002U', 'S0003', 'Wong Kam', 'SWF', '1', 'dWF', '2020-02-10', 0, '2021-01-04', 6, 'Guangxi', 1, 'Hand Worker', 'Female', 1, 0, null, '', '', '', 0, 3, 'B', 'C');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (4, 'SL', '3A', 'T001U', 'T001U', 'S0004', 'Ho Sze', 'SWF', '1', 'dWF', '2016-06-01', 1, '2019-03-01', 10, 'Guangdong', 2, 'In-line Inspector', 'Female', 1, 0, null, '', '', '', 0, 4, 'A', 'A');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (5, 'SL', '3A', 'T001U', 'T001U', 'S0005', 'Tam Fung', 'SWF', '1', 'bWF', '2012-01-03', 1, '2019-03-01', 14, 'Guangdong', 3, 'Line Leader', 'Male', 0, 0, null, '', '', '', 0, 1, 'A', 'A');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (6, 'SL', '3A', 'T003U', 'T003U', 'S0006', 'Zhao Lin', 'SWF', '1', 'dWF', '2021-05-20', 1, '2021-05-20', 5, 'Sichuan', 1, 'Sewing Machinist', 'Female', 1, 0, null, '', '', '', 0, 2, 'C', 'B');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (7, 'SL', '3A', 'T003U', 'T003U', 'S0007', 'Yeung Po', 'SWF', '1', 'dWF', '2019-09-09', 1, '2020-01-06', 7, 'Hunan', 2, 'Sewing Machinist', 'Female', 1, 0, '2025-06-30', 'Resigned', '', '1', 0, 2, 'B', 'B');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (8, 'SL', '3B', 'T011B', 'T011B', 'S0008', 'Kwok Wa', 'MWF', '2', 'dWF', '2017-03-13', 1, '2017-03-13', 9, 'Guangdong', 3, 'Sewing Machinist', 'Female', 1, 0, null, '', '', '', 0, 2, 'A', 'A');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (9, 'SL', '3B', 'T011B', 'T012B', 'S0009', 'Lau Hoi', 'FWF', '5', 'dWF', '2014-11-11', 1, '2015-01-05', 12, 'Jiangxi', 1, 'Hand Worker', 'Male', 1, 0, null, '', '', '', 0, 3, 'B', 'A');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (10, 'KB', 'KB1A', 'T101K', 'T101K', 'K0001', 'Nasrin A', 'SWF', '1', 'dWF', '2018-02-01', 1, '2019-03-09', 8, 'Dhaka', 2, 'Sewing Machinist', 'Female', 1, 0, null, '', '', '', 0, 2, 'A', 'B');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (11, 'KB', 'KB1A', 'T101K', 'T101K', 'K0002', 'Shirin B', 'SWF', '1', 'dWF', '2019-07-15', 1, '2019-07-15', 7, 'Gazipur', 3, 'In-line Inspector', 'Female', 1, 0, null, '', '', '', 0, 4, 'B', 'B');
insert into tblswfid (seq, tplant, tshop, pline, cline, swfid, swfna, smf_status, smf, idpool, swfdt, dt1chk, swfdt1, seniority, swfarea, skl, swftyp, sex, direct, inact, res_dt, swfcp, swfsta, swfstt, lend, xh, grd, grd1)
  values (12, 'KB', 'KB1A', 'T102K', 'T102K', 'K0003', 'Jamal H', 'SWF', '1', 'iWF', '2016-10-01', 1, '2019-03-10', 10, 'Dhaka', 1, 'QC Leader', 'Male', 0, 0, null, '', '', '', 0, 5, 'A', 'A');

-- Seniority counts whole calendar years since joining.
update tblswfid set seniority = extract(year from current_date) - extract(year from swfdt) where swfdt is not null;

insert into tblswfop (seq, swfseq, pline, swfid, swfop1, swfop, sah, fd, zx, sq, jb, hzb, kd, swfmc1, swfmc, swfmc2, swfmtm, swfmtm1) values (1, 1, 'T001U', 'S0001', 'OP101', 'Attach lace trim', 0.0125, 1, 0, 12, 0, '薄', '10-20', 'OV2', 'Overlock 4-thread', 'Lace guide', 45.5, 48.2);
insert into tblswfop (seq, swfseq, pline, swfid, swfop1, swfop, sah, fd, zx, sq, jb, hzb, kd, swfmc1, swfmc, swfmc2, swfmtm, swfmtm1) values (2, 1, 'T001U', 'S0001', 'OP102', 'Join side seam', 0.009, 0, 1, 8, 0, '中', '5-10', 'ZZ', 'Zigzag', 'Binder', 40.0, 42.5);
insert into tblswfop (seq, swfseq, pline, swfid, swfop1, swfop, sah, fd, zx, sq, jb, hzb, kd, swfmc1, swfmc, swfmc2, swfmtm, swfmtm1) values (3, 2, 'T001U', 'S0002', 'OP103', 'Set elastic', 0.015, 1, 0, 15, 1, '中', '15-25', 'CS', 'Coverstitch', 'Elastic feeder', 52.0, 50.0);
insert into tblswfop (seq, swfseq, pline, swfid, swfop1, swfop, sah, fd, zx, sq, jb, hzb, kd, swfmc1, swfmc, swfmc2, swfmtm, swfmtm1) values (4, 4, 'T001U', 'S0004', 'QC201', 'In-line check', 0.005, 0, 0, 0, 0, '', '', '', 'Inspection table', '', 0, 0);
insert into tblswfop (seq, swfseq, pline, swfid, swfop1, swfop, sah, fd, zx, sq, jb, hzb, kd, swfmc1, swfmc, swfmc2, swfmtm, swfmtm1) values (5, 6, 'T003U', 'S0006', 'OP110', 'Cup attach', 0.021, 1, 0, 20, 0, '厚', '20-30', 'BT', 'Bartack', '', 38.0, 41.0);
insert into tblswfop (seq, swfseq, pline, swfid, swfop1, swfop, sah, fd, zx, sq, jb, hzb, kd, swfmc1, swfmc, swfmc2, swfmtm, swfmtm1) values (6, 10, 'T101K', 'K0001', 'OP301', 'Hem leg', 0.008, 0, 1, 6, 1, '薄', '5-10', 'DN1', 'Double needle', 'Hemmer', 55.0, 57.5);

insert into tblswf_log1 (seq, swfid, swfna, dt, sect, typ, toline) values (1, 'S0003', 'Wong Kam', '2025-03-03', 24, 'Transfer', 'T002U');
insert into tblswf_log1 (seq, swfid, swfna, dt, sect, typ, toline) values (2, 'S0001', 'Chan Ying', '2025-05-12', 8, 'Annual leave', '');
insert into tblswf_log1 (seq, swfid, swfna, dt, sect, typ, toline) values (3, 'S0001', 'Chan Ying', '2025-07-21', 4, 'Sick leave', '');
insert into tblswf_log2 (seq, swfid, swfna, dt, sect, opt, mc, j_no, j2_job, rwo, fccs, marks) values (1, 'S0001', 'Chan Ying', '2025-06-02', 16, 'Attach lace trim', 'OV2-017', 'DADU2501', 'W250101', '1/1', '1/1', '');
insert into tblswf_log2 (seq, swfid, swfna, dt, sect, opt, mc, j_no, j2_job, rwo, fccs, marks) values (2, 'S0001', 'Chan Ying', '2025-06-03', 12.5, 'Join side seam', 'ZZ-004', 'DADU2501', 'W250101', '1/1', '1/1', '');
insert into tblswf_log2 (seq, swfid, swfna, dt, sect, opt, mc, j_no, j2_job, rwo, fccs, marks) values (3, 'S0002', 'Li Mei', '2025-06-02', 20, 'Set elastic', 'CS-011', 'DADU2501', 'W250101', '1/1', '1/1', '');
insert into tblswfid_loan (seq, swfseq, swfid, swfna, opline, cpline, date1, ret, dt2, rmk) values (1, 3, 'S0003', 'Wong Kam', 'T001U', 'T002U', '2025-03-03', 1, '2025-03-07', 'Cover absence');

-- Mobile pools.
insert into tblmwf (pline, tplant, thead, crdt, workert, workero) values ('MWF-SL1', 'SL', 'Mak Chi', '2024-01-08', 3, 5);
insert into tblmwf (pline, tplant, thead, crdt, workert, workero) values ('MWF-KB1', 'KB', 'Hasan R', '2024-03-04', 2, 4);
insert into tblmwfid (pline, mwfid, mwfna, mwfdt, mwfdt1, mwfarea, mwfcp, mwfsta, mwfstt) values ('MWF-SL1', 'M0001', 'Siu Ling', '2016-05-02', '2024-01-08', 'Guangdong', 'Multi-skilled', '', '');
insert into tblmwfid (pline, mwfid, mwfna, mwfdt, mwfdt1, mwfarea, mwfcp, mwfsta, mwfstt) values ('MWF-SL1', 'M0002', 'Fok Yee', '2019-09-16', '2024-02-05', 'Hunan', '', '', '');
insert into tblmwfid (pline, mwfid, mwfna, mwfdt, mwfdt1, mwfarea, mwfcp, mwfsta, mwfstt) values ('MWF-SL1', 'M0003', 'Pang Kit', '2013-03-11', '2024-01-08', 'Guangdong', 'Resigned', 'Left 2025-05', '1');
insert into tblmwfid (pline, mwfid, mwfna, mwfdt, mwfdt1, mwfarea, mwfcp, mwfsta, mwfstt) values ('MWF-KB1', 'M1001', 'Rumana K', '2017-01-09', '2024-03-04', 'Dhaka', '', '', '');
insert into tblmwfid (pline, mwfid, mwfna, mwfdt, mwfdt1, mwfarea, mwfcp, mwfsta, mwfstt) values ('MWF-KB1', 'M1002', 'Sabina P', '2020-06-01', '2024-03-04', 'Gazipur', '', '', '');
insert into tblmwfop (seq, pline, mwfid, mwfmc, mwfop, mwfmtm) values (1, 'MWF-SL1', 'M0001', 'Overlock', 'Join side seam', 1234.5);
insert into tblmwfop (seq, pline, mwfid, mwfmc, mwfop, mwfmtm) values (2, 'MWF-SL1', 'M0001', 'Coverstitch', 'Set elastic', 52.25);
insert into tblmwfop (seq, pline, mwfid, mwfmc, mwfop, mwfmtm) values (3, 'MWF-SL1', 'M0002', 'Zigzag', 'Attach lace trim', 47.8);
insert into tblmwfop (seq, pline, mwfid, mwfmc, mwfop, mwfmtm) values (4, 'MWF-KB1', 'M1001', 'Double needle', 'Hem leg', 55.0);

-- One confirmed simulated-factory version of plant SL: three lines of the
-- customer DADU, product B, weeks 10 to 19 of this year, calendar basis.
SET TERM ^ ;
execute block
as
declare variable tm timestamp;
declare variable y integer;
declare variable d1 date;
declare variable d2 date;
begin
  tm = cast('2025-06-01 10:00:00' as timestamp);
  y = extract(year from current_date);
  d1 = cast((y - 1) || '-01-01' as date);
  d2 = cast((y - 1) || '-12-31' as date);
  insert into tblline_tmp (tm, pline, tplant, tshop, sel, cust, ptyp, yr1, wk1, yr2, wk2, twk)
    values (:tm, 'T001U', 'SL', '3A', 1, 'DADU', 'B', :y, 10, :y, 19, 10);
  insert into tblline_tmp (tm, pline, tplant, tshop, sel, cust, ptyp, yr1, wk1, yr2, wk2, twk)
    values (:tm, 'T002U', 'SL', '3A', 1, 'DADU', 'B', :y, 10, :y, 19, 10);
  insert into tblline_tmp (tm, pline, tplant, tshop, sel, cust, ptyp, yr1, wk1, yr2, wk2, twk)
    values (:tm, 'T003U', 'SL', '3A', 0, '', '', 0, 0, 0, 0, 0);
  insert into tblline_tmp (tm, pline, tplant, tshop, sel, cust, ptyp, yr1, wk1, yr2, wk2, twk)
    values (:tm, 'T011B', 'SL', '3B', 1, 'DADU', 'B', :y, 10, :y, 19, 10);
  execute procedure SP_ADDSIMLINE_01(:tm, 'DADU', :d1, :d2);
  update tbl_simline set ratio1 = 6, ratio3 = 3, flr1 = 2, tlr1 = 10, flr2 = 4, tlr2 = 10,
    flr3 = 1, tlr3 = 6, flr4 = 3, tlr4 = 10, psah = 0.25, peff = 97 where tm = :tm;
  execute procedure SP_ADDSIMLINE1(:tm, :d1, :d2, 1, 0);
  update tbl_simline set cfm = 1, ver = 1 where tm = :tm;
end^
SET TERM ; ^
