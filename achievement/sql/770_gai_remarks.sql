-- GAI remarks of a QN-day: the checklist of each scheme (850 on the _sp
-- table, 915 on the plain one), the cause rows of both schemes and the cause
-- catalogue they are made from, with the procedures that prepare a QN-day.

create table line_shjs_remarks1 (
  pline varchar(10) not null,
  seq integer not null,
  dt1 date not null,
  a01 smallint default 0 not null,
  a02 smallint default 0 not null,
  a03 smallint default 0 not null,
  a04 smallint default 0 not null,
  at01 double precision default 0 not null,
  at02 double precision default 0 not null,
  at03 double precision default 0 not null,
  at04 double precision default 0 not null,
  b01 smallint default 0 not null,
  b02 smallint default 0 not null,
  b03 smallint default 0 not null,
  b201 smallint default 0 not null,
  b202 smallint default 0 not null,
  b203 smallint default 0 not null,
  b204 smallint default 0 not null,
  b205 smallint default 0 not null,
  b206 smallint default 0 not null,
  b207 smallint default 0 not null,
  b208 smallint default 0 not null,
  b209 smallint default 0 not null,
  b210 smallint default 0 not null,
  b211 smallint default 0 not null,
  b212 smallint default 0 not null,
  b213 smallint default 0 not null,
  b214 smallint default 0 not null,
  b215 smallint default 0 not null,
  b216 smallint default 0 not null,
  b217 smallint default 0 not null,
  b218 smallint default 0 not null,
  b219 smallint default 0 not null,
  b220 smallint default 0 not null,
  b2t01 double precision default 0 not null,
  b2t02 double precision default 0 not null,
  b2t03 double precision default 0 not null,
  b2t04 double precision default 0 not null,
  b2t05 double precision default 0 not null,
  b2t06 double precision default 0 not null,
  b2t07 double precision default 0 not null,
  b2t08 double precision default 0 not null,
  b2t09 double precision default 0 not null,
  b2t10 double precision default 0 not null,
  b2t11 double precision default 0 not null,
  b2t12 double precision default 0 not null,
  b2t13 double precision default 0 not null,
  b2t14 double precision default 0 not null,
  b2t15 double precision default 0 not null,
  b2t16 double precision default 0 not null,
  b2t17 double precision default 0 not null,
  b2t18 double precision default 0 not null,
  b2t19 double precision default 0 not null,
  b2t20 double precision default 0 not null,
  b2t21 double precision default 0 not null,
  b2t22 double precision default 0 not null,
  b2t23 double precision default 0 not null,
  b2t24 double precision default 0 not null,
  b2t25 double precision default 0 not null,
  b2t26 double precision default 0 not null,
  b2t27 double precision default 0 not null,
  b2t28 double precision default 0 not null,
  b2t29 double precision default 0 not null,
  b04 smallint default 0 not null,
  b401 smallint default 0 not null,
  b402 smallint default 0 not null,
  b403 smallint default 0 not null,
  b404 smallint default 0 not null,
  b405 smallint default 0 not null,
  b406 smallint default 0 not null,
  b407 smallint default 0 not null,
  b4t01 double precision default 0 not null,
  b4t02 double precision default 0 not null,
  b4t03 double precision default 0 not null,
  b4t04 double precision default 0 not null,
  c01 smallint default 0 not null,
  c02 smallint default 0 not null,
  dt01 varchar(500) default '' not null,
  constraint pk_line_shjs_remarks1 primary key (pline, seq, dt1)
);

create table line_shjs_remarks1_sp (
  pline varchar(10) not null,
  seq integer not null,
  dt1 date not null,
  a01 smallint default 0 not null,
  a02 smallint default 0 not null,
  a03 smallint default 0 not null,
  a04 smallint default 0 not null,
  at01 double precision default 0 not null,
  at02 double precision default 0 not null,
  at03 double precision default 0 not null,
  at04 double precision default 0 not null,
  b01 smallint default 0 not null,
  b02 smallint default 0 not null,
  b03 smallint default 0 not null,
  b201 smallint default 0 not null,
  b202 smallint default 0 not null,
  b203 smallint default 0 not null,
  b204 smallint default 0 not null,
  b205 smallint default 0 not null,
  b206 smallint default 0 not null,
  b207 smallint default 0 not null,
  b208 smallint default 0 not null,
  b209 smallint default 0 not null,
  b210 smallint default 0 not null,
  b211 smallint default 0 not null,
  b212 smallint default 0 not null,
  b213 smallint default 0 not null,
  b214 smallint default 0 not null,
  b215 smallint default 0 not null,
  b216 smallint default 0 not null,
  b217 smallint default 0 not null,
  b218 smallint default 0 not null,
  b219 smallint default 0 not null,
  b220 smallint default 0 not null,
  b2t01 double precision default 0 not null,
  b2t02 double precision default 0 not null,
  b2t03 double precision default 0 not null,
  b2t04 double precision default 0 not null,
  b2t05 double precision default 0 not null,
  b2t06 double precision default 0 not null,
  b2t07 double precision default 0 not null,
  b2t08 double precision default 0 not null,
  b2t09 double precision default 0 not null,
  b2t10 double precision default 0 not null,
  b2t11 double precision default 0 not null,
  b2t12 double precision default 0 not null,
  b2t13 double precision default 0 not null,
  b2t14 double precision default 0 not null,
  b2t15 double precision default 0 not null,
  b2t16 double precision default 0 not null,
  b2t17 double precision default 0 not null,
  b2t18 double precision default 0 not null,
  b2t19 double precision default 0 not null,
  b2t20 double precision default 0 not null,
  b2t21 double precision default 0 not null,
  b2t22 double precision default 0 not null,
  b2t23 double precision default 0 not null,
  b2t24 double precision default 0 not null,
  b2t25 double precision default 0 not null,
  b2t26 double precision default 0 not null,
  b2t27 double precision default 0 not null,
  b2t28 double precision default 0 not null,
  b2t29 double precision default 0 not null,
  b04 smallint default 0 not null,
  b401 smallint default 0 not null,
  b402 smallint default 0 not null,
  b403 smallint default 0 not null,
  b404 smallint default 0 not null,
  b405 smallint default 0 not null,
  b406 smallint default 0 not null,
  b407 smallint default 0 not null,
  b4t01 double precision default 0 not null,
  b4t02 double precision default 0 not null,
  b4t03 double precision default 0 not null,
  b4t04 double precision default 0 not null,
  c01 smallint default 0 not null,
  c02 smallint default 0 not null,
  dt01 varchar(500) default '' not null,
  constraint pk_line_shjs_remarks1_sp primary key (pline, seq, dt1)
);

create table line_shjs_remarks_new1 (
  pline varchar(10) not null,
  seq integer not null,
  dt1 date not null,
  rseq integer not null,
  spe varchar(5) default '' not null,
  chk smallint default 0,
  fl_seq integer,
  fl_zb varchar(5),
  fl varchar(100),
  fl_e varchar(100),
  yy_seq integer,
  yy_zb varchar(5),
  yy_desc varchar(150),
  yy_desc_e varchar(150),
  opt integer default 0,
  rs double precision default 0,
  rsbl double precision default 0,
  js double precision default 0,
  jsbl double precision default 0,
  oth varchar(250) default '',
  wip1 smallint default 0,
  cmp1 smallint default 0,
  target_cmpdt date,
  act_cmpdt date,
  upd_no integer default 0 not null,
  constraint pk_line_shjs_remarks_new1 primary key (pline, seq, dt1, spe, rseq)
);

-- The cause catalogue: 'SPE' the 850 causes, '' the 915 ones; act 1 = offered.
create table tbl_gai_cause (
  spe varchar(5) default '' not null,
  rseq integer not null,
  fl_seq integer,
  fl_zb varchar(5),
  fl varchar(100),
  fl_e varchar(100),
  yy_seq integer,
  yy_zb varchar(5),
  yy_desc varchar(150),
  yy_desc_e varchar(150),
  fl_t varchar(250),
  yy_desc_t varchar(300),
  act smallint default 1,
  constraint pk_tbl_gai_cause primary key (spe, rseq)
);

insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 1, 1, '1', '指針值偏高', 'GAI higher', 1, '01', '機員配合現場LB', 'Operators matched to the line balance on site', '指針值偏高 / GAI higher', '機員配合現場LB / Operators matched to the line balance on site', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 2, 1, '1', '指針值偏高', 'GAI higher', 2, '02', '浮員打散樽頸', 'Floaters broke the bottleneck', '指針值偏高 / GAI higher', '浮員打散樽頸 / Floaters broke the bottleneck', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 3, 1, '1', '指針值偏高', 'GAI higher', 3, '03', '拉員對該款式普遍熟練', 'Workers generally skilled in the style', '指針值偏高 / GAI higher', '拉員對該款式普遍熟練 / Workers generally skilled in the style', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 4, 1, '1', '指針值偏高', 'GAI higher', 4, '04', '前工序幫忙后工序', 'Earlier operations helped later ones', '指針值偏高 / GAI higher', '前工序幫忙后工序 / Earlier operations helped later ones', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 5, 1, '1', '指針值偏高', 'GAI higher', 5, '05', '新輔助設備改良', 'New or improved attachments', '指針值偏高 / GAI higher', '新輔助設備改良 / New or improved attachments', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 6, 1, '1', '指針值偏高', 'GAI higher', 6, '06', '實際工序與DEZAD差異(導致效率偏高)', 'Actual operations differ from the IE breakdown, raising efficiency', '指針值偏高 / GAI higher', '實際工序與DEZAD差異(導致效率偏高) / Actual operations differ from the IE breakdown, raising efficiency', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 7, 1, '1', '指針值偏高', 'GAI higher', 7, '07', '實際工時與DEZAD差異(導致效率偏高)', 'Actual times differ from the IE breakdown, raising efficiency', '指針值偏高 / GAI higher', '實際工時與DEZAD差異(導致效率偏高) / Actual times differ from the IE breakdown, raising efficiency', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 8, 2, '2.1', '物料', 'Material', 8, '01', '欠裁片供應', 'Cut-piece supply short', '物料 / Material', '欠裁片供應 / Cut-piece supply short', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 9, 2, '2.1', '物料', 'Material', 9, '02', '欠副料供應', 'Accessory supply short', '物料 / Material', '欠副料供應 / Accessory supply short', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 10, 2, '2.1', '物料', 'Material', 10, '03', '主料品質問題', 'Main fabric quality', '物料 / Material', '主料品質問題 / Main fabric quality', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 11, 2, '2.1', '物料', 'Material', 11, '04', '副料品質問題', 'Accessory quality', '物料 / Material', '副料品質問題 / Accessory quality', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 12, 2, '2.1', '物料', 'Material', 12, '05', '裁片品質問題', 'Cut-piece quality', '物料 / Material', '裁片品質問題 / Cut-piece quality', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 13, 3, '2.2', '人員', 'Workforce', 13, '01', '翻查', 'Re-checking', '人員 / Workforce', '翻查 / Re-checking', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 14, 3, '2.2', '人員', 'Workforce', 14, '02', '返工', 'Rework', '人員 / Workforce', '返工 / Rework', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 15, 3, '2.2', '人員', 'Workforce', 15, '03', '請假', 'On leave', '人員 / Workforce', '請假 / On leave', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 16, 3, '2.2', '人員', 'Workforce', 16, '04', '缺席', 'Absent', '人員 / Workforce', '缺席 / Absent', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 17, 3, '2.2', '人員', 'Workforce', 17, '05', '找斷針', 'Searching for broken needles', '人員 / Workforce', '找斷針 / Searching for broken needles', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 18, 3, '2.2', '人員', 'Workforce', 18, '06', '拉員人數不足', 'Too few line workers', '人員 / Workforce', '拉員人數不足 / Too few line workers', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 19, 3, '2.2', '人員', 'Workforce', 19, '07', '完成尾數', 'Finishing the last pieces', '人員 / Workforce', '完成尾數 / Finishing the last pieces', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 20, 3, '2.2', '人員', 'Workforce', 20, '08', '補車少數', 'Sewing a few make-up pieces', '人員 / Workforce', '補車少數 / Sewing a few make-up pieces', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 21, 3, '2.2', '人員', 'Workforce', 21, '09', '拉員對該款式普遍并不熟練', 'Workers generally not yet skilled in the style', '人員 / Workforce', '拉員對該款式普遍并不熟練 / Workers generally not yet skilled in the style', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 22, 4, '2.3', '機器', 'Machine', 22, '01', '修車影響', 'Machine repair', '機器 / Machine', '修車影響 / Machine repair', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 23, 4, '2.3', '機器', 'Machine', 23, '02', '修衣車馬達影響', 'Machine motor repair', '機器 / Machine', '修衣車馬達影響 / Machine motor repair', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 24, 4, '2.3', '機器', 'Machine', 24, '03', '等待機修人員修車', 'Waiting for the mechanic', '機器 / Machine', '等待機修人員修車 / Waiting for the mechanic', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 25, 4, '2.3', '機器', 'Machine', 25, '04', '衣車輔助設備不良', 'Faulty machine attachments', '機器 / Machine', '衣車輔助設備不良 / Faulty machine attachments', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 26, 5, '2.4', '方法', 'Method', 26, '01', '實際工序與DEZAD差異(導致效率偏低)', 'Actual operations differ from the IE breakdown, lowering efficiency', '方法 / Method', '實際工序與DEZAD差異(導致效率偏低) / Actual operations differ from the IE breakdown, lowering efficiency', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 27, 5, '2.4', '方法', 'Method', 27, '02', '實際工時與DEZAD差異(導致效率偏低)', 'Actual times differ from the IE breakdown, lowering efficiency', '方法 / Method', '實際工時與DEZAD差異(導致效率偏低) / Actual times differ from the IE breakdown, lowering efficiency', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 28, 6, '3', '日曆', 'Calendar', 28, '01', '節日假期', 'Festival holiday', '日曆 / Calendar', '節日假期 / Festival holiday', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 29, 6, '3', '日曆', 'Calendar', 29, '02', '消防演習', 'Fire drill', '日曆 / Calendar', '消防演習 / Fire drill', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 30, 7, '9', '其他', 'Other', 60, '01', '其他(一)', 'Other (1)', '其他 / Other', '其他(一) / Other (1)', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('SPE', 31, 7, '9', '其他', 'Other', 61, '02', '其他(二)', 'Other (2)', '其他 / Other', '其他(二) / Other (2)', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 8, 2, '2.1', '物料', 'Material', 8, '01', '欠裁片供應', 'Cut-piece supply short', '物料 / Material', '欠裁片供應 / Cut-piece supply short', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 9, 2, '2.1', '物料', 'Material', 9, '02', '欠副料供應', 'Accessory supply short', '物料 / Material', '欠副料供應 / Accessory supply short', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 10, 2, '2.1', '物料', 'Material', 10, '03', '主料品質問題', 'Main fabric quality', '物料 / Material', '主料品質問題 / Main fabric quality', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 11, 2, '2.1', '物料', 'Material', 11, '04', '副料品質問題', 'Accessory quality', '物料 / Material', '副料品質問題 / Accessory quality', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 12, 2, '2.1', '物料', 'Material', 12, '05', '裁片品質問題', 'Cut-piece quality', '物料 / Material', '裁片品質問題 / Cut-piece quality', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 13, 3, '2.2', '人員', 'Workforce', 13, '01', '翻查', 'Re-checking', '人員 / Workforce', '翻查 / Re-checking', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 14, 3, '2.2', '人員', 'Workforce', 14, '02', '返工', 'Rework', '人員 / Workforce', '返工 / Rework', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 15, 3, '2.2', '人員', 'Workforce', 15, '03', '請假', 'On leave', '人員 / Workforce', '請假 / On leave', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 16, 3, '2.2', '人員', 'Workforce', 16, '04', '缺席', 'Absent', '人員 / Workforce', '缺席 / Absent', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 17, 3, '2.2', '人員', 'Workforce', 17, '05', '找斷針', 'Searching for broken needles', '人員 / Workforce', '找斷針 / Searching for broken needles', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 18, 3, '2.2', '人員', 'Workforce', 18, '06', '拉員人數不足', 'Too few line workers', '人員 / Workforce', '拉員人數不足 / Too few line workers', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 19, 3, '2.2', '人員', 'Workforce', 19, '07', '完成尾數', 'Finishing the last pieces', '人員 / Workforce', '完成尾數 / Finishing the last pieces', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 20, 3, '2.2', '人員', 'Workforce', 20, '08', '補車少數', 'Sewing a few make-up pieces', '人員 / Workforce', '補車少數 / Sewing a few make-up pieces', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 21, 3, '2.2', '人員', 'Workforce', 21, '09', '拉員對該款式普遍并不熟練', 'Workers generally not yet skilled in the style', '人員 / Workforce', '拉員對該款式普遍并不熟練 / Workers generally not yet skilled in the style', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 22, 4, '2.3', '機器', 'Machine', 22, '01', '修車影響', 'Machine repair', '機器 / Machine', '修車影響 / Machine repair', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 23, 4, '2.3', '機器', 'Machine', 23, '02', '修衣車馬達影響', 'Machine motor repair', '機器 / Machine', '修衣車馬達影響 / Machine motor repair', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 24, 4, '2.3', '機器', 'Machine', 24, '03', '等待機修人員修車', 'Waiting for the mechanic', '機器 / Machine', '等待機修人員修車 / Waiting for the mechanic', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 25, 4, '2.3', '機器', 'Machine', 25, '04', '衣車輔助設備不良', 'Faulty machine attachments', '機器 / Machine', '衣車輔助設備不良 / Faulty machine attachments', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 26, 5, '2.4', '方法', 'Method', 26, '01', '實際工序與DEZAD差異(導致效率偏低)', 'Actual operations differ from the IE breakdown, lowering efficiency', '方法 / Method', '實際工序與DEZAD差異(導致效率偏低) / Actual operations differ from the IE breakdown, lowering efficiency', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 27, 5, '2.4', '方法', 'Method', 27, '02', '實際工時與DEZAD差異(導致效率偏低)', 'Actual times differ from the IE breakdown, lowering efficiency', '方法 / Method', '實際工時與DEZAD差異(導致效率偏低) / Actual times differ from the IE breakdown, lowering efficiency', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 28, 6, '3', '日曆', 'Calendar', 28, '01', '節日假期', 'Festival holiday', '日曆 / Calendar', '節日假期 / Festival holiday', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 29, 6, '3', '日曆', 'Calendar', 29, '02', '消防演習', 'Fire drill', '日曆 / Calendar', '消防演習 / Fire drill', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 30, 7, '9', '其他', 'Other', 60, '01', '其他(一)', 'Other (1)', '其他 / Other', '其他(一) / Other (1)', 1);
insert into tbl_gai_cause (spe, rseq, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, fl_t, yy_desc_t, act)
  values ('', 31, 7, '9', '其他', 'Other', 61, '02', '其他(二)', 'Other (2)', '其他 / Other', '其他(二) / Other (2)', 1);

set term ^ ;

-- Row version of a cause row: raised whenever a column users write changes,
-- so that a write of a row loaded before is refused.
create or alter trigger line_shjs_remarks_new1_upd_no for line_shjs_remarks_new1
active before update position 0
as
begin
  if (new.chk is distinct from old.chk or new.opt is distinct from old.opt or new.rs is distinct from old.rs
      or new.rsbl is distinct from old.rsbl or new.js is distinct from old.js or new.jsbl is distinct from old.jsbl
      or new.oth is distinct from old.oth or new.wip1 is distinct from old.wip1 or new.cmp1 is distinct from old.cmp1
      or new.target_cmpdt is distinct from old.target_cmpdt or new.act_cmpdt is distinct from old.act_cmpdt) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- The cause rows of a QN-day in a scheme: one per offered catalogue entry
-- that has none yet; existing rows (and rows of dropped entries) stay.
create or alter procedure sp_line_shjs_remarks_causes (x1 varchar(10), x2 integer, x3 date, x4 varchar(5))
as
begin
  insert into line_shjs_remarks_new1 (pline, seq, dt1, spe, rseq, chk, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e,
                                      opt, rs, rsbl, js, jsbl, oth, wip1, cmp1)
    select :x1, :x2, :x3, c.spe, c.rseq, 0, c.fl_seq, c.fl_zb, c.fl, c.fl_e, c.yy_seq, c.yy_zb, c.yy_desc, c.yy_desc_e,
           0, 0, 0, 0, 0, '', 0, 0
    from tbl_gai_cause c
    where c.spe = :x4 and c.act = 1
      and not exists (select 1 from line_shjs_remarks_new1 r
                      where r.pline = :x1 and r.seq = :x2 and r.dt1 = :x3 and r.spe = :x4 and r.rseq = c.rseq);
end^

-- 915: the checklist row and the cause rows ('') of a QN-day with a live ledger row.
create or alter procedure sp_line_shjs_remarks_new (x1 varchar(10), x2 integer, x3 date)
as
begin
  if (not exists (select 1 from line_shjs where pline = :x1 and seq = :x2 and dt1 = :x3 and flag = '0')) then
    exit;
  if (not exists (select 1 from line_shjs_remarks1 where pline = :x1 and seq = :x2 and dt1 = :x3)) then
    insert into line_shjs_remarks1 (pline, seq, dt1) values (:x1, :x2, :x3);
  execute procedure sp_line_shjs_remarks_causes(:x1, :x2, :x3, '');
end^

-- 850: the same on line_shjs_remarks1_sp and the cause rows 'SPE'.
create or alter procedure sp_line_shjs_remarks_new_sp (x1 varchar(10), x2 integer, x3 date)
as
begin
  if (not exists (select 1 from line_shjs where pline = :x1 and seq = :x2 and dt1 = :x3 and flag = '0')) then
    exit;
  if (not exists (select 1 from line_shjs_remarks1_sp where pline = :x1 and seq = :x2 and dt1 = :x3)) then
    insert into line_shjs_remarks1_sp (pline, seq, dt1) values (:x1, :x2, :x3);
  execute procedure sp_line_shjs_remarks_causes(:x1, :x2, :x3, 'SPE');
end^

set term ; ^
