-- Capacity planning: a past-performance period of SL (12 months back from the
-- last Sunday; the past-performance demo selects its own after it) and four
-- notes of the notepad.
insert into tbl_cap_date (tplant, stdt, m1, dt1, sel)
  values ('SL', current_date - extract(weekday from current_date), 12,
          dateadd(-12 month to current_date - extract(weekday from current_date)), 1);

insert into tbl_cap_notepad (seq, dt, usr, stitle, team, customer, style1, style2, style3, style4, style5, range,
                             event1, event2, event3, notepad, amd, to1, cc1)
  values (1, current_date - 20, 'ADMIN', 'Capacity review of next season', 'Broadcast', '', '', '', '', '', '', '',
          'Jan', 'Feb', '', 'The balancing of next season is reviewed on Monday; all factories send their key elements first.',
          0, 'planning@merovan.example', '');
insert into tbl_cap_notepad (seq, dt, usr, stitle, team, customer, style1, style2, style3, style4, style5, range,
                             event1, event2, event3, notepad, amd, to1, cc1)
  values (2, current_date - 12, 'PLANNER', 'DADU styles moved to line T1', 'A', 'DADU', 'ST-1', 'ST-2', '', '', '',
          'BRA-2', 'Mar', '', '', 'Styles ST-1 and ST-2 of DADU move to line T1 from March; the learning curve restarts.',
          1, 'planner@merovan.example', 'chen.li@merovan.example');
insert into tbl_cap_notepad (seq, dt, usr, stitle, team, customer, style1, style2, style3, style4, style5, range,
                             event1, event2, event3, notepad, amd, to1, cc1)
  values (3, current_date - 5, 'CHEN', 'Help: SAH missing for new styles', 'Help', '', 'ST-3', '', '', '', '', '',
          '', '', '', 'Three new styles have no SAH yet; who captures them?', 0, '', '');
insert into tbl_cap_notepad (seq, dt, usr, stitle, team, customer, style1, style2, style3, style4, style5, range,
                             event1, event2, event3, notepad, amd, to1, cc1)
  values (4, current_date - 1, 'ADMIN', 'Buyer''s "final" forecast', 'Other', '', '', '', '', '', '', '',
          'Apr', '', '', 'The buyer''s "final" forecast isn''t final: keep 5% open.', 0, '', '');
