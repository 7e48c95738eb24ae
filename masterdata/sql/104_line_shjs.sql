-- Daily line ledger: one row per QN and sewing day; plain columns 915, _sp twins 850.
-- Columns copied from the QN (j_no, acol, cwo, flag3, iecls) are as wide as in tblshedule.

-- Ledger rows.
create table line_shjs (
  pline        varchar(10) not null,
  seq          integer not null,
  dseq         integer not null,
  flag         varchar(1),
  tplant       varchar(10),
  tshop        varchar(10),
  j_no         varchar(22),
  j2_job       varchar(10),
  rwo          varchar(10),
  acol         varchar(4),
  cstyle       varchar(35),
  fccs         varchar(8),
  cwo          varchar(10),
  cwo_n        varchar(20),
  QNSEQ1       varchar(5),
  scqty        integer,
  pqty0        integer,
  mpsect       double precision,
  flag6        varchar(5),
  flag3        varchar(5),
  qnf          varchar(5),
  qnpc         varchar(5),
  qnc          varchar(5),
  iecls        varchar(10),
  date1        date,
  dt1          date,
  sdt          date,
  ZDT          date,
  lst          varchar(3),
  ksjs         double precision,
  lst1         varchar(3),
  ksjs1        double precision,
  flags        varchar(5),
  psect        double precision,
  eot          double precision,
  csect        double precision,
  ceot         double precision,
  zhjs         double precision,
  sjshl        double precision,
  SJSHL1       varchar(5),
  gsl1         double precision,
  xjs          double precision,
  alxjs        double precision,
  exjs         double precision,
  pfxjs        double precision,
  pqty         double precision,
  prj1         double precision,
  aqty         double precision,
  aqty1        double precision,
  diff         double precision,
  dbl          double precision,
  dbxl         double precision,
  eff1         double precision,
  peff         double precision,
  prj4         double precision,
  eff2         double precision,
  eff3         double precision,
  dflag        varchar(3),
  lflag        varchar(5),
  lflag1       double precision,
  tbu          double precision,
  shjs         double precision,
  prj2         double precision,
  xlbx         double precision,
  ycbx         double precision,
  XLBX_LJ1     double precision,
  XLBX_LJ      double precision,
  YCBX_LJ1     double precision,
  YCBX_LJ      double precision,
  ZYCBX        double precision,
  ZYCBX_LJ1    double precision,
  ZYCBX_LJ     double precision,
  MWFBNC       double precision,
  sclhjs       double precision,
  qyjs         double precision,
  zktd         double precision,
  lstr         double precision,
  ewf          double precision,
  awf          double precision,
  mwfsc        double precision,
  alrs         double precision,
  sjrs1        double precision,
  sjrs3        double precision,
  dszj_rs      double precision,
  sjrs         double precision,
  mwflb        double precision,
  mwfs         double precision,
  mwfa         double precision,
  sjrs2        double precision,
  mwfac        double precision,
  rsxc         double precision,
  mwflbc       double precision,
  mwfbn        double precision,
  dszj_sj      double precision,
  trs          double precision,
  sjyc         double precision,
  gsdmbn       double precision,
  sgt          integer,
  mantbl       integer,
  gzw          integer,
  act_postbox  integer,
  tmu          double precision,
  pfsah        double precision,
  asah         double precision,
  esah         double precision,
  ppccfm       smallint,
  cfm1         smallint,
  cfm          smallint,
  marks        varchar(500),
  marks_sp     varchar(500),
  marks_sp_wip smallint,
  marks_sp_cmp smallint,
  muser        varchar(20),
  eot_sp       double precision,
  csect_sp     double precision,
  ceot_sp      double precision,
  GSL1_SP      double precision,
  prj1_sp      double precision,
  aqty_sp      double precision,
  aqty1_sp     double precision,
  diff_sp      double precision,
  dbl_sp       double precision,
  dbxl_sp      double precision,
  eff2_sp      double precision,
  eff3_sp      double precision,
  xlbx_sp      double precision,
  ycbx_sp      double precision,
  XLBX_LJ1_SP  double precision,
  XLBX_LJ_SP   double precision,
  YCBX_LJ1_SP  double precision,
  YCBX_LJ_SP   double precision,
  ZYCBX_SP     double precision,
  ZYCBX_LJ1_SP double precision,
  ZYCBX_LJ_SP  double precision,
  mpsect_sp    double precision,
  qnseq        varchar(15),
  pqty1        double precision,
  prj3         double precision,
  DSECT        double precision,
  d_sect       double precision,
  D_SECT_SP    double precision,
  TTL_JS       double precision,
  CSECT_DIFF   double precision,
  YHBH         varchar(5),
  YH1          double precision,
  BH1          double precision,
  BH2          double precision,
  BH3          double precision,
  sah_b        double precision,
  SAH_BQ       double precision,
  rfidp        varchar(2),
  upd_no       integer default 0 not null,
  constraint pk_line_shjs primary key (pline, seq, dseq)
);

create index idx_line_shjs_dt1 on line_shjs (dt1);

set term ^ ;

-- Row version: raised whenever a column the ledger row save writes changes,
-- whoever writes it, so that a save of a row loaded before is refused.
create or alter trigger line_shjs_upd_no for line_shjs
active before update position 0
as
begin
  if (new.zktd is distinct from old.zktd or new.sclhjs is distinct from old.sclhjs or new.qyjs is distinct from old.qyjs
      or new.sjrs1 is distinct from old.sjrs1 or new.sjrs2 is distinct from old.sjrs2 or new.sjrs is distinct from old.sjrs
      or new.sjyc is distinct from old.sjyc or new.pqty is distinct from old.pqty or new.aqty is distinct from old.aqty
      or new.diff is distinct from old.diff or new.xlbx is distinct from old.xlbx or new.ycbx is distinct from old.ycbx
      or new.xlbx_sp is distinct from old.xlbx_sp or new.ycbx_sp is distinct from old.ycbx_sp or new.muser is distinct from old.muser
      or new.qnf is distinct from old.qnf or new.aqty1 is distinct from old.aqty1 or new.alrs is distinct from old.alrs
      or new.rsxc is distinct from old.rsxc or new.eff3 is distinct from old.eff3 or new.eff3_sp is distinct from old.eff3_sp
      or new.eff1 is distinct from old.eff1 or new.eff2 is distinct from old.eff2 or new.zhjs is distinct from old.zhjs
      or new.dbxl is distinct from old.dbxl or new.dt1 is distinct from old.dt1 or new.csect is distinct from old.csect
      or new.cfm is distinct from old.cfm or new.cfm1 is distinct from old.cfm1 or new.ppccfm is distinct from old.ppccfm
      or new.marks_sp_wip is distinct from old.marks_sp_wip or new.marks_sp_cmp is distinct from old.marks_sp_cmp or new.dflag is distinct from old.dflag
      or new.ceot is distinct from old.ceot or new.mwflb is distinct from old.mwflb or new.mwfs is distinct from old.mwfs
      or new.mwfa is distinct from old.mwfa or new.mwfac is distinct from old.mwfac or new.mwfbn is distinct from old.mwfbn
      or new.dszj_rs is distinct from old.dszj_rs or new.dszj_sj is distinct from old.dszj_sj or new.gsdmbn is distinct from old.gsdmbn
      or new.aqty_sp is distinct from old.aqty_sp or new.aqty1_sp is distinct from old.aqty1_sp or new.diff_sp is distinct from old.diff_sp
      or new.dbxl_sp is distinct from old.dbxl_sp or new.eff2_sp is distinct from old.eff2_sp or new.csect_sp is distinct from old.csect_sp
      or new.ceot_sp is distinct from old.ceot_sp or new.mantbl is distinct from old.mantbl or new.act_postbox is distinct from old.act_postbox
      or new.sjrs3 is distinct from old.sjrs3) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

set term ; ^
