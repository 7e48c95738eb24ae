-- Legends of the flag columns: codes with Chinese and English explanations for
-- flags 1-6 and 9-16 (flag 16 per customer project code), and the remarks of
-- flags 4, 6 and 16. A row is added only when its flag has no such code yet;
-- seq continues the table's highest.

insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 1, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'N', '新工程', 'New project', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 1 and fname = '' and fcode = 'N');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 1, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'R', '重覆工程', 'Repeat project', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 1 and fname = '' and fcode = 'R');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 1, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'C', '已取消', 'Cancelled', 3 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 1 and fname = '' and fcode = 'C');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 2, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'Y', 'SAH已按拉平衡設定', 'SAH set with line balance', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 2 and fname = '' and fcode = 'Y');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 2, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'N', 'SAH未按拉平衡設定', 'SAH not set with line balance', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 2 and fname = '' and fcode = 'N');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 3, coalesce((select max(seq) from flag_marks), 0) + 1, '', 's', '車間已開始', 'Started at the workshop', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 3 and fname = '' and fcode = 's');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 3, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'x', '車間已完成', 'Finished at the workshop', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 3 and fname = '' and fcode = 'x');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 3, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'p', '前工序車間', 'At the front (P/F) workshop', 3 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 3 and fname = '' and fcode = 'p');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 3, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'a', '拉車間', 'At the assembly-line workshop', 4 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 3 and fname = '' and fcode = 'a');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 3, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'e', '尾部車間', 'At the end-phase workshop', 5 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 3 and fname = '' and fcode = 'e');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '1', '學習曲線第1段', 'Learning curve phase 1', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '1');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '2', '學習曲線第2段', 'Learning curve phase 2', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '2');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '3', '學習曲線第3段', 'Learning curve phase 3', 3 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '3');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '4', '學習曲線第4段', 'Learning curve phase 4', 4 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '4');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '5', '學習曲線第5段', 'Learning curve phase 5', 5 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '5');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '6', '學習曲線第6段', 'Learning curve phase 6', 6 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '6');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '7', '學習曲線第7段', 'Learning curve phase 7', 7 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '7');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '8', '學習曲線第8段', 'Learning curve phase 8', 8 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '8');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '9', '學習曲線第9段', 'Learning curve phase 9', 9 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '9');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 4, coalesce((select max(seq) from flag_marks), 0) + 1, '', '10', '學習曲線第10段', 'Learning curve phase 10', 10 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 4 and fname = '' and fcode = '10');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 5, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'L', '已鎖定差距', 'Difference locked', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 5 and fname = '' and fcode = 'L');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 5, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'U', '未鎖定差距', 'Difference not locked', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 5 and fname = '' and fcode = 'U');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 6, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'B', '文胸', 'Bra', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 6 and fname = '' and fcode = 'B');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 6, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'K', '內褲', 'Knicker', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 6 and fname = '' and fcode = 'K');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 6, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'U', '內衣', 'Undies', 3 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 6 and fname = '' and fcode = 'U');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 6, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'P', '其他產品', 'Other products', 4 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 6 and fname = '' and fcode = 'P');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 9, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'M', '物料遲到', 'Material late', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 9 and fname = '' and fcode = 'M');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 9, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'S', '樣板未批', 'Sample not approved', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 9 and fname = '' and fcode = 'S');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'a', '未輸入, 尺碼未分配', 'Nothing entered, sizes not allocated', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'a');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'A', '尺碼已分配', 'Sizes allocated', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'A');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'b', '車縫開始, 未完成', 'Sewing started, not complete', 3 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'b');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'B', '車縫完成或已發唛架', 'Sewing complete or marker issued', 4 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'B');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'd', '車縫未完成, T2已開始', 'Sewing not complete, T2 started', 5 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'd');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'D', '車縫完成, T2已開始', 'Sewing complete, T2 started', 6 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'D');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'E', '車縫及T2完成', 'Sewing and T2 complete', 7 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'E');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'f', '流程2: 已開始', 'Flow 2: first stage started', 8 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'f');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'F', '流程2: 第一階段完成', 'Flow 2: first stage complete', 9 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'F');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'g', '流程2: 未完成, 第二階段開始', 'Flow 2: first not complete, second started', 10 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'g');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'G', '流程2: 完成, 第二階段開始', 'Flow 2: first complete, second started', 11 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'G');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'H', '流程2: 兩階段完成', 'Flow 2: both stages complete', 12 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'H');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'j', '流程3: 包裝開始', 'Flow 3: packing started', 13 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'j');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'J', '流程3: 包裝完成', 'Flow 3: packing complete', 14 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'J');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'k', '流程3: 包裝未完成, T3開始', 'Flow 3: packing not complete, T3 started', 15 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'k');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'K', '流程3: 包裝完成, T3開始', 'Flow 3: packing complete, T3 started', 16 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'K');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'L', '流程3: 兩階段完成', 'Flow 3: both stages complete', 17 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'L');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'm', '流程4: 出廠開始', 'Flow 4: ex-factory started', 18 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'm');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'M', '流程4: 出廠完成', 'Flow 4: ex-factory complete', 19 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'M');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'n', '流程4: 出廠未完成, 發票開始', 'Flow 4: ex-factory not complete, invoicing started', 20 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'n');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'N', '流程4: 出廠完成, 發票開始', 'Flow 4: ex-factory complete, invoicing started', 21 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'N');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 10, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'P', '流程4: 兩階段完成', 'Flow 4: both stages complete', 22 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 10 and fname = '' and fcode = 'P');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 11, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'W', '人手不足', 'Workforce short', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 11 and fname = '' and fcode = 'W');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 11, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'Q', '品質問題', 'Quality problem', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 11 and fname = '' and fcode = 'Q');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 11, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'E', '機器故障', 'Machine breakdown', 3 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 11 and fname = '' and fcode = 'E');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 12, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'L', '輪製單廠開始日期已鎖定', 'RWO factory start locked', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 12 and fname = '' and fcode = 'L');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 12, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'U', '輪製單廠開始日期未鎖定', 'RWO factory start not locked', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 12 and fname = '' and fcode = 'U');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 13, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'R', '已貼RFID', 'RFID tagged', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 13 and fname = '' and fcode = 'R');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 13, coalesce((select max(seq) from flag_marks), 0) + 1, '', 'X', '未貼RFID', 'No RFID tag', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 13 and fname = '' and fcode = 'X');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 14, coalesce((select max(seq) from flag_marks), 0) + 1, '', '1', '新款參考第1段', 'New style: phase 1 reference', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 14 and fname = '' and fcode = '1');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 14, coalesce((select max(seq) from flag_marks), 0) + 1, '', '5', '翻單參考第5段', 'Repeat style: phase 5 reference', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 14 and fname = '' and fcode = '5');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 15, coalesce((select max(seq) from flag_marks), 0) + 1, '', '1', '現況第1段', 'Current phase 1', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 15 and fname = '' and fcode = '1');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 15, coalesce((select max(seq) from flag_marks), 0) + 1, '', '10', '現況第10段', 'Current phase 10', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 15 and fname = '' and fcode = '10');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 16, coalesce((select max(seq) from flag_marks), 0) + 1, 'DADU', '71', '2027春季系列', 'Spring 2027 range', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 16 and fname = 'DADU' and fcode = '71');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 16, coalesce((select max(seq) from flag_marks), 0) + 1, 'DADU', '72', '2027夏季系列', 'Summer 2027 range', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 16 and fname = 'DADU' and fcode = '72');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 16, coalesce((select max(seq) from flag_marks), 0) + 1, 'RAZI', '71', '2027春季系列', 'Spring 2027 range', 1 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 16 and fname = 'RAZI' and fcode = '71');
insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh)
  select 16, coalesce((select max(seq) from flag_marks), 0) + 1, 'RAZI', '72', '2027夏季系列', 'Summer 2027 range', 2 from rdb$database
  where not exists (select 1 from flag_marks where fseq = 16 and fname = 'RAZI' and fcode = '72');

insert into flag_memo (fseq, seq, fname, memo1)
  select 4, coalesce((select max(seq) from flag_memo), 0) + 1, '', '第1段為新款開始, 第10段為成熟段落.
Phase 1 starts a new style; phase 10 is the mature phase.' from rdb$database
  where not exists (select 1 from flag_memo where fseq = 4 and fname = '');
insert into flag_memo (fseq, seq, fname, memo1)
  select 6, coalesce((select max(seq) from flag_memo), 0) + 1, '', '款號第一個字母為產品種類.
The first letter of the style number is the product category.' from rdb$database
  where not exists (select 1 from flag_memo where fseq = 6 and fname = '');
insert into flag_memo (fseq, seq, fname, memo1)
  select 16, coalesce((select max(seq) from flag_memo), 0) + 1, 'DADU', '款號最後兩位: 年份數字及季節.
Last two characters of the style: year digit and season.' from rdb$database
  where not exists (select 1 from flag_memo where fseq = 16 and fname = 'DADU');
insert into flag_memo (fseq, seq, fname, memo1)
  select 16, coalesce((select max(seq) from flag_memo), 0) + 1, 'RAZI', '款號最後兩位: 年份數字及季節.
Last two characters of the style: year digit and season.' from rdb$database
  where not exists (select 1 from flag_memo where fseq = 16 and fname = 'RAZI');
