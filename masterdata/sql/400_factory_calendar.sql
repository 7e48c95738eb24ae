-- Workshop calendar and planning default capacity.

-- One row per workshop and day: default and revised sections, non-productive
-- sections, capacity-utilisation loss and workforce deployment.
create table wk52_ws (
  tplant varchar(10),
  ws     varchar(10) not null,
  date1  date not null,
  wkno   integer,
  wday   varchar(10) default 'WD',
  def_tg double precision default 0,
  def_kh double precision default 0,
  def_lk double precision default 0,
  sectt  double precision default 0,
  sectt1 double precision default 0,
  sectc  double precision default 0,
  def_ky double precision default 0,
  dcu    double precision default 0,
  dwf    integer default 0,
  awf    integer,
  awf_o  integer,
  dwf_p  double precision default 100,
  def_sb double precision default 0,
  csect  double precision default 0,
  constraint pk_wk52_ws primary key (ws, date1)
);

-- Ordering numbers of the factories and workshop types of the efficiency master.
create table tbl_fty_seq (
  fty     varchar(10) not null,
  fty_seq integer,
  constraint pk_tbl_fty_seq primary key (fty)
);

create table tbl_ws_type_seq (
  ws_type     varchar(10) not null,
  ws_type_seq integer,
  constraint pk_tbl_ws_type_seq primary key (ws_type)
);

-- Efficiency master: planning defaults per factory, workshop type, workshop
-- and line or team, by version; rows with fty_seq >= 10 are summary rows.
create table tbl_eff_master (
  seq         integer not null,
  ver         integer not null,
  fty         varchar(10),
  fty_seq     integer,
  ws_type     varchar(10),
  ws_type_seq integer,
  ws          varchar(10),
  team        varchar(10),
  ws_type_q   integer default 0,
  ws_q        integer default 0,
  team_q      integer default 0,
  bku         varchar(20),
  pcust       varchar(20),
  c1r         double precision default 0,
  d_wf_q      double precision default 0,
  d_sah       double precision default 0,
  d_wtime     double precision default 0,
  d_wtime1    double precision default 0,
  d_wtime2    double precision default 0,
  d_culost    double precision default 0,
  timeu       double precision default 0,
  d_lgeff     double precision default 0,
  d_wfeff     double precision default 0,
  d_leff      double precision default 0,
  d_feff      double precision default 0,
  d_grcap     double precision default 0,
  d_netcap    double precision default 0,
  d_netcap_ws double precision default 0,
  d_netcap_wstype double precision default 0,
  cap_k       double precision default 0,
  d_capbuff   double precision default 0,
  d_capbuffp  double precision default 0,
  a_lgeff double precision default 0, a_leff double precision default 0, a_wfeff double precision default 0,
  a_wf_q  double precision default 0, a_sah  double precision default 0, a_wtime double precision default 0,
  a_feff  double precision default 0,
  c_lgeff double precision default 0, c_leff double precision default 0, c_wfeff double precision default 0,
  c_wf_q  double precision default 0, c_sah  double precision default 0, c_wtime double precision default 0,
  c_feff  double precision default 0,
  p_lgeff double precision default 0, p_leff double precision default 0, p_wfeff double precision default 0,
  p_wf_q  double precision default 0, p_sah  double precision default 0, p_wtime double precision default 0,
  p_feff  double precision default 0,
  constraint pk_tbl_eff_master primary key (seq, ver)
);

-- Remarks per factory, workshop type and workshop, by version.
create table tbl_eff_master_marks (
  ver         integer not null,
  seq         integer not null,
  fty         varchar(10),
  ws_type     varchar(10),
  ws          varchar(10),
  marks       varchar(3000),
  fty_seq     integer,
  ws_type_seq integer,
  constraint pk_tbl_eff_master_marks primary key (seq, ver)
);
