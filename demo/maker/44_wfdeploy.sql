-- SL's dWF deploy board of yesterday.
insert into tbl_merovan_wfdeploy1 (fty, dt, seq, ws, wsd, wsl, dwf, wfr_u, wfr_f, wf_h, wf_d, wf_i1, wf_i2, wf_i3, wf_i3_cfm, an_y, an_n)
  values ('SL', dateadd(-1 day to current_date), 1, '3A', 'Assembly 3A', 'Block A', 'SMB', 2, 1, 120, 114, 118, 4, 118, 118, 4, 2);
insert into tbl_merovan_wfdeploy1 (fty, dt, seq, ws, wsd, wsl, dwf, wfr_u, wfr_f, wf_h, wf_d, wf_i1, wf_i2, wf_i3, wf_i3_cfm, an_y, an_n)
  values ('SL', dateadd(-1 day to current_date), 2, '3B', 'Assembly 3B', 'Block A', 'SMB', 0, 2, 80, 77, 80, 1, 78, 78, 2, 1);
insert into tbl_merovan_wfdeploy1 (fty, dt, seq, ws, wsd, wsl, dwf, wfr_u, wfr_f, wf_h, wf_d, wf_i1, wf_i2, wf_i3, wf_i3_cfm, an_y, an_n)
  values ('SL', dateadd(-1 day to current_date), 3, '4A', 'End phase', 'Block B', 'E', 1, 0, 45, 43, 44, 2, 45, 44, 1, 1);
insert into tbl_merovan_wfdeploy1 (fty, dt, seq, ws, wsd, wsl, dwf, wfr_u, wfr_f, wf_h, wf_d, wf_i1, wf_i2, wf_i3, wf_i3_cfm, an_y, an_n)
  values ('SL', dateadd(-1 day to current_date), 4, '4B', 'End phase', 'Block C', 'E', 0, 0, 38, 38, 38, 0, 38, 38, 0, 0);
