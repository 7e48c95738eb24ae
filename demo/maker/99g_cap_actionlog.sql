-- Capacity-planning action log: three reason codes, two open items (the
-- first urgent, with three follow-ups and the mail lists on the first) and
-- one completed item.
insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (1, 'CAP', 'Capacity shortage', '產能不足');
insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (2, 'SP', 'Sales projection change', '銷售預測變更');
insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (3, 'WF', 'Workforce shortage', '人手不足');

insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal, act_start,
                             act_cmpdt, act_cmp, act_issue)
  values (1, '2611-001', 'CAP', 'Capacity shortage', 'CN & CL', 1, 0, '2026-11-02', '2026-12-31', 0, 'ADMIN');
insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal, act_start,
                             act_cmpdt, act_cmp, act_issue)
  values (2, '2611-002', 'WF', 'Workforce shortage', 'CN', 0, 0, '2026-11-09', '2027-01-15', 0, 'PLANNER');
insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal, act_start,
                             act_cmpdt, act_cmp, act_issue)
  values (3, '2610-001', 'SP', 'Sales projection change', 'CL', 0, 0, '2026-10-05', '2026-10-30', 1, 'CHEN');

insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks, act_pra, act_tolist, act_cclist)
  values (1, 1, 1, '2026-11-02 09:15:00', 'ADMIN', 'SL is 8% short in December; FJ to take two styles.', 'N',
          'planner@merovan.example', 'chen.li@merovan.example');
insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (2, 1, 2, '2026-11-04 14:30:00', 'PLANNER', 'FJ accepts ST-1; ST-2 needs a new line set-up.');
insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (3, 1, 3, '2026-11-10 10:05:00', 'CHEN', 'Line T1 set up for ST-2 from week 47.');
insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (4, 2, 1, '2026-11-09 08:40:00', 'PLANNER', 'Recruit 20 operators for CN before January.');
insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (5, 3, 1, '2026-10-05 11:00:00', 'CHEN', 'Projection of CL revised; done.');
