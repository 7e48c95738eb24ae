-- Usage log: two earlier sessions of the demo users.
insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt, ttltm) values (1, 1, '10.1.20.31', 'ADMIN', 'Sign On', dateadd(-3 day to dateadd(-120 minute to current_timestamp)), null, null);
insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt, ttltm) values (1, 2, '10.1.20.31', 'ADMIN', 'Customer Profile', dateadd(-3 day to dateadd(-118 minute to current_timestamp)), null, null);
insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt, ttltm) values (1, 3, '10.1.20.31', 'ADMIN', 'Capacity Planning (New)', dateadd(-3 day to dateadd(-100 minute to current_timestamp)), dateadd(-3 day to dateadd(-55 minute to current_timestamp)), 45.00);
insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt, ttltm) values (2, 1, '10.1.20.57', 'PLANNER', 'Sign On', dateadd(-1 day to dateadd(-240 minute to current_timestamp)), null, null);
insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt, ttltm) values (2, 2, '10.1.20.57', 'PLANNER', 'Order Summary', dateadd(-1 day to dateadd(-235 minute to current_timestamp)), dateadd(-1 day to dateadd(-223 minute to current_timestamp)), 12.00);
insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt, ttltm) values (2, 3, '10.1.20.57', 'PLANNER', 'Analysis Report', dateadd(-1 day to dateadd(-220 minute to current_timestamp)), dateadd(-1 day to dateadd(-212 minute to current_timestamp)), 8.00);

-- Chinese captions of the sewn-quantity flow form of the goal achievement index.
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 1, 'QN Sewing Flow', '生產單車縫流程');
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 2, 'Line', '組別');
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'LABEL', 3, 'Print Date', '列印日期');
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 1, 'Date', '日期');
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 2, 'Sewn Qty', '車縫數量');
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 3, 'Accum. Qty', '累計數量');
insert into tbl_ver_engchn (f_mod, f_frm, f_lbl_grd, f_xh, f_eng, f_chn) values ('GAI', 'QNSEW', 'GRID', 4, 'Balance', '結餘');
