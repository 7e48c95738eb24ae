-- Goal achievement index form: the per-plant switch of the GAI action log
-- ('1' causes followed in the action log, '0' or no row the remarks forms).
create table tbl_gaiactionlog_flag1 (
  tplant varchar(10) not null,
  flg_al varchar(1),
  constraint pk_tbl_gaiactionlog_flag1 primary key (tplant)
);
