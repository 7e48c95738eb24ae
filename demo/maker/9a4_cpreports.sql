-- Action-log print: two more open items, dated from today: an urgent one due
-- yesterday with three follow-ups, one due in five days with one; with their
-- reason codes.
update or insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn)
  values (11, 'LB', 'Line balancing gap', '生產線平衡差距') matching (seq);
update or insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn)
  values (12, 'MAT', 'Material late', null) matching (seq);

update or insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal,
                                       act_start, act_cmpdt, act_cmp, act_issue)
  values (11, 'CP-901', 'LB', 'Line balancing gap on KB knickers', 'CN', 1, 0, dateadd(-10 day to current_date),
          dateadd(-1 day to current_date), 0, 'PLANNER') matching (seq);
update or insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal,
                                       act_start, act_cmpdt, act_cmp, act_issue)
  values (12, 'CP-902', 'MAT', 'Lace for SL bras late', 'CL', 0, 0, dateadd(-3 day to current_date),
          dateadd(5 day to current_date), 0, 'ADMIN') matching (seq);

update or insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (11, 11, 1, dateadd(-10 day to current_timestamp), 'PLANNER', 'KB line T3 runs 12% below its LB6 workforce.')
  matching (seq1);
update or insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (12, 11, 2, dateadd(-6 day to current_timestamp), 'CHEN', 'Two operators moved from T5; gap now 7%.')
  matching (seq1);
update or insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (13, 11, 3, dateadd(-2 day to current_timestamp), 'PLANNER', 'Rebalance of the waistband step still open.')
  matching (seq1);
update or insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks)
  values (14, 12, 1, dateadd(-3 day to current_timestamp), 'ADMIN', 'Supplier confirms the lace in four days.')
  matching (seq1);
