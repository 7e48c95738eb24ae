-- Goal achievement index form: the action-log switch of the plants (KB
-- follows its causes in the action log, SL uses the remarks forms) and
-- yesterday's 850 remarks of workshop 4A. The PPW line's QNs of the board
-- demo give the GAI days their PPW rows, seen by ADMIN only (r_ppw).
insert into tbl_gaiactionlog_flag1 (tplant, flg_al) values ('KB', '1');
insert into tbl_gaiactionlog_flag1 (tplant, flg_al) values ('SL', '0');

insert into tbl_wksremarks (dt1, tplant, tshop, spe, remarks, usr1)
  values (dateadd(-1 day to current_date), 'SL', '4A', 'SPE',
          'Style change on T021K took the morning; output back on index after lunch.', 'ADMIN');
