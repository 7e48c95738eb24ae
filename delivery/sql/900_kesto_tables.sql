-- Delivery notices: the notices' RWO-line size lines with their QN slots and
-- headings, the outstanding-RWO list, the write-off rows, the WO summary work
-- tables, and the manifests' lines and packing lines. The notice header and the
-- manifest header are in transit/sql/640_stages.sql, the RWO lines in
-- board/sql/530_worksheet.sql.

-- Outstanding RWO colours of a plant under a run stamp.
create table tbl_kesto_outstanding (
  tm       timestamp not null,
  fty      varchar(10),
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  custpo   varchar(40),
  rwo      varchar(10) not null,
  cstyle   varchar(35),
  acol     varchar(4) not null,
  fwdt     date,
  exdt     date,
  ddt      date,
  qty      integer,
  oqty     integer,
  constraint pk_tbl_kesto_outstanding primary key (tm, j_no, j2_job, rwo, acol)
);

-- Size lines of a notice's RWO lines; slot k holds the kth QN of the RWO colour.
create table tbl_kesto_d (
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  ordline  integer not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  did      integer not null,
  psiz     varchar(10),
  qty      integer,
  sqty     integer,
  q1qty integer, q1pqty integer, q1pkqty integer, q1t1qty integer, q1t2qty integer, q1t3qty integer, q1aqqty integer, q1t4qty integer,
  q2qty integer, q2pqty integer, q2pkqty integer, q2t1qty integer, q2t2qty integer, q2t3qty integer, q2aqqty integer, q2t4qty integer,
  q3qty integer, q3pqty integer, q3pkqty integer, q3t1qty integer, q3t2qty integer, q3t3qty integer, q3aqqty integer, q3t4qty integer,
  q4qty integer, q4pqty integer, q4pkqty integer, q4t1qty integer, q4t2qty integer, q4t3qty integer, q4aqqty integer, q4t4qty integer,
  q5qty integer, q5pqty integer, q5pkqty integer, q5t1qty integer, q5t2qty integer, q5t3qty integer, q5aqqty integer, q5t4qty integer,
  q6qty integer, q6pqty integer, q6pkqty integer, q6t1qty integer, q6t2qty integer, q6t3qty integer, q6aqqty integer, q6t4qty integer,
  q7qty integer, q7pqty integer, q7pkqty integer, q7t1qty integer, q7t2qty integer, q7t3qty integer, q7aqqty integer, q7t4qty integer,
  q8qty integer, q8pqty integer, q8pkqty integer, q8t1qty integer, q8t2qty integer, q8t3qty integer, q8aqqty integer, q8t4qty integer,
  q9qty integer, q9pqty integer, q9pkqty integer, q9t1qty integer, q9t2qty integer, q9t3qty integer, q9aqqty integer, q9t4qty integer,
  q10qty integer, q10pqty integer, q10pkqty integer, q10t1qty integer, q10t2qty integer, q10t3qty integer, q10aqqty integer, q10t4qty integer,
  q11qty integer, q11pqty integer, q11pkqty integer, q11t1qty integer, q11t2qty integer, q11t3qty integer, q11aqqty integer, q11t4qty integer,
  q12qty integer, q12pqty integer, q12pkqty integer, q12t1qty integer, q12t2qty integer, q12t3qty integer, q12aqqty integer, q12t4qty integer,
  q13qty integer, q13pqty integer, q13pkqty integer, q13t1qty integer, q13t2qty integer, q13t3qty integer, q13aqqty integer, q13t4qty integer,
  q14qty integer, q14pqty integer, q14pkqty integer, q14t1qty integer, q14t2qty integer, q14t3qty integer, q14aqqty integer, q14t4qty integer,
  q15qty integer, q15pqty integer, q15pkqty integer, q15t1qty integer, q15t2qty integer, q15t3qty integer, q15aqqty integer, q15t4qty integer,
  q16qty integer, q16pqty integer, q16pkqty integer, q16t1qty integer, q16t2qty integer, q16t3qty integer, q16aqqty integer, q16t4qty integer,
  q17qty integer, q17pqty integer, q17pkqty integer, q17t1qty integer, q17t2qty integer, q17t3qty integer, q17aqqty integer, q17t4qty integer,
  q18qty integer, q18pqty integer, q18pkqty integer, q18t1qty integer, q18t2qty integer, q18t3qty integer, q18aqqty integer, q18t4qty integer,
  q19qty integer, q19pqty integer, q19pkqty integer, q19t1qty integer, q19t2qty integer, q19t3qty integer, q19aqqty integer, q19t4qty integer,
  q20qty integer, q20pqty integer, q20pkqty integer, q20t1qty integer, q20t2qty integer, q20t3qty integer, q20aqqty integer, q20t4qty integer,
  q21qty integer, q21pqty integer, q21pkqty integer, q21t1qty integer, q21t2qty integer, q21t3qty integer, q21aqqty integer, q21t4qty integer,
  q22qty integer, q22pqty integer, q22pkqty integer, q22t1qty integer, q22t2qty integer, q22t3qty integer, q22aqqty integer, q22t4qty integer,
  q23qty integer, q23pqty integer, q23pkqty integer, q23t1qty integer, q23t2qty integer, q23t3qty integer, q23aqqty integer, q23t4qty integer,
  q24qty integer, q24pqty integer, q24pkqty integer, q24t1qty integer, q24t2qty integer, q24t3qty integer, q24aqqty integer, q24t4qty integer,
  q25qty integer, q25pqty integer, q25pkqty integer, q25t1qty integer, q25t2qty integer, q25t3qty integer, q25aqqty integer, q25t4qty integer,
  cfm      smallint default 0,
  cfmtm    timestamp,
  shpd     integer,
  diff     integer,
  osqty    integer,
  cstyle   varchar(35),
  pric     double precision,
  nnw      numeric(12,4),
  constraint pk_tbl_kesto_d primary key (seq, j_no, j2_job, ordline, rwo, acol, did)
);
create index ix_tbl_kesto_d_rwo on tbl_kesto_d (j2_job, rwo, acol, did);

-- QN headings of a notice's RWO line: slot k's QN number and line.
create table tbl_kesto_h (
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  qn1 varchar(25), q1line varchar(10),
  qn2 varchar(25), q2line varchar(10),
  qn3 varchar(25), q3line varchar(10),
  qn4 varchar(25), q4line varchar(10),
  qn5 varchar(25), q5line varchar(10),
  qn6 varchar(25), q6line varchar(10),
  qn7 varchar(25), q7line varchar(10),
  qn8 varchar(25), q8line varchar(10),
  qn9 varchar(25), q9line varchar(10),
  qn10 varchar(25), q10line varchar(10),
  qn11 varchar(25), q11line varchar(10),
  qn12 varchar(25), q12line varchar(10),
  qn13 varchar(25), q13line varchar(10),
  qn14 varchar(25), q14line varchar(10),
  qn15 varchar(25), q15line varchar(10),
  qn16 varchar(25), q16line varchar(10),
  qn17 varchar(25), q17line varchar(10),
  qn18 varchar(25), q18line varchar(10),
  qn19 varchar(25), q19line varchar(10),
  qn20 varchar(25), q20line varchar(10),
  qn21 varchar(25), q21line varchar(10),
  qn22 varchar(25), q22line varchar(10),
  qn23 varchar(25), q23line varchar(10),
  qn24 varchar(25), q24line varchar(10),
  qn25 varchar(25), q25line varchar(10),
  constraint pk_tbl_kesto_h primary key (seq, j_no, j2_job, rwo, acol)
);

-- Per-size balance of a notice after shipment.
create table tbl_kesto_writeoff (
  seq         integer not null,
  j_no        varchar(20) not null,
  j2_job      varchar(10) not null,
  ordline     integer not null,
  rwo         varchar(10) not null,
  acol        varchar(4) not null,
  did         integer not null,
  psiz        varchar(10),
  diff        integer,
  writeoff    integer,
  swing       integer,
  cfm         smallint default 0,
  swing_kesto varchar(20),
  ysw         smallint default 0,
  tplant      varchar(10),
  spqty       integer,
  lstqty      integer,
  hqty        integer,
  h_kesto     varchar(20),
  h_ysw       smallint default 0,
  pmccfm      varchar(20),
  qacfm       varchar(20),
  fgmcfm      varchar(20),
  hkoacfm     varchar(20),
  hkgmcfm     varchar(20),
  ceocfm      varchar(20),
  upx         double precision,
  amt         double precision,
  tstsp       integer,
  discrep     integer,
  dis_rem     varchar(250),
  gmt_defect  integer,
  constraint pk_tbl_kesto_writeoff primary key (seq, j_no, j2_job, rwo, acol, did)
);

-- WO summary of a notice under a run stamp: size rows with up to ten RWO blocks.
create table tbl_kesto_r_tmp (
  tm       timestamp not null,
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  ordline  integer,
  acol     varchar(4) not null,
  did      integer not null,
  psiz     varchar(10),
  qty      integer,
  sqty     integer,
  diff     integer,
  cstyle   varchar(35),
  r1qty integer, r1pqty integer, r1t1qty integer, r1t2qty integer, r1t3qty integer, r1aqqty integer, r1t4qty integer,
  r2qty integer, r2pqty integer, r2t1qty integer, r2t2qty integer, r2t3qty integer, r2aqqty integer, r2t4qty integer,
  r3qty integer, r3pqty integer, r3t1qty integer, r3t2qty integer, r3t3qty integer, r3aqqty integer, r3t4qty integer,
  r4qty integer, r4pqty integer, r4t1qty integer, r4t2qty integer, r4t3qty integer, r4aqqty integer, r4t4qty integer,
  r5qty integer, r5pqty integer, r5t1qty integer, r5t2qty integer, r5t3qty integer, r5aqqty integer, r5t4qty integer,
  r6qty integer, r6pqty integer, r6t1qty integer, r6t2qty integer, r6t3qty integer, r6aqqty integer, r6t4qty integer,
  r7qty integer, r7pqty integer, r7t1qty integer, r7t2qty integer, r7t3qty integer, r7aqqty integer, r7t4qty integer,
  r8qty integer, r8pqty integer, r8t1qty integer, r8t2qty integer, r8t3qty integer, r8aqqty integer, r8t4qty integer,
  r9qty integer, r9pqty integer, r9t1qty integer, r9t2qty integer, r9t3qty integer, r9aqqty integer, r9t4qty integer,
  r10qty integer, r10pqty integer, r10t1qty integer, r10t2qty integer, r10t3qty integer, r10aqqty integer, r10t4qty integer,
  constraint pk_tbl_kesto_r_tmp primary key (tm, seq, j_no, j2_job, acol, did)
);

-- The RWO numbers of the summary's blocks, one row per WO.
create table tbl_kesto_r_tmp1 (
  tm       timestamp not null,
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  r1 varchar(10), r2 varchar(10), r3 varchar(10), r4 varchar(10), r5 varchar(10), r6 varchar(10), r7 varchar(10), r8 varchar(10), r9 varchar(10), r10 varchar(10),
  constraint pk_tbl_kesto_r_tmp1 primary key (tm, seq, j_no, j2_job)
);

-- RWO lines of a manifest.
create table tbl_kesto_voyage_rwo (
  seq      integer not null,
  seq1     integer not null,
  dseq     integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  qty      integer,
  sqty     integer,
  cstyle   varchar(35),
  bcn      varchar(20),
  castl    varchar(20),
  custpo   varchar(40),
  cname    varchar(40),
  ordline  integer,
  castl1   smallint default 0,
  adddt    date,
  addusr   varchar(10),
  addwk    integer,
  fwdt     date,
  exdt     date,
  ddt      date,
  constraint pk_tbl_kesto_voyage_rwo primary key (seq, seq1, dseq)
);

-- Size lines of a manifest (the notice's size-line layout plus the manifest).
create table tbl_kesto_voyage_d (
  seq      integer not null,
  seq1     integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  ordline  integer not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  did      integer not null,
  psiz     varchar(10),
  qty      integer,
  sqty     integer,
  q1qty integer, q1pqty integer, q1pkqty integer, q1t1qty integer, q1t2qty integer, q1t3qty integer, q1aqqty integer, q1t4qty integer,
  q2qty integer, q2pqty integer, q2pkqty integer, q2t1qty integer, q2t2qty integer, q2t3qty integer, q2aqqty integer, q2t4qty integer,
  q3qty integer, q3pqty integer, q3pkqty integer, q3t1qty integer, q3t2qty integer, q3t3qty integer, q3aqqty integer, q3t4qty integer,
  q4qty integer, q4pqty integer, q4pkqty integer, q4t1qty integer, q4t2qty integer, q4t3qty integer, q4aqqty integer, q4t4qty integer,
  q5qty integer, q5pqty integer, q5pkqty integer, q5t1qty integer, q5t2qty integer, q5t3qty integer, q5aqqty integer, q5t4qty integer,
  q6qty integer, q6pqty integer, q6pkqty integer, q6t1qty integer, q6t2qty integer, q6t3qty integer, q6aqqty integer, q6t4qty integer,
  q7qty integer, q7pqty integer, q7pkqty integer, q7t1qty integer, q7t2qty integer, q7t3qty integer, q7aqqty integer, q7t4qty integer,
  q8qty integer, q8pqty integer, q8pkqty integer, q8t1qty integer, q8t2qty integer, q8t3qty integer, q8aqqty integer, q8t4qty integer,
  q9qty integer, q9pqty integer, q9pkqty integer, q9t1qty integer, q9t2qty integer, q9t3qty integer, q9aqqty integer, q9t4qty integer,
  q10qty integer, q10pqty integer, q10pkqty integer, q10t1qty integer, q10t2qty integer, q10t3qty integer, q10aqqty integer, q10t4qty integer,
  q11qty integer, q11pqty integer, q11pkqty integer, q11t1qty integer, q11t2qty integer, q11t3qty integer, q11aqqty integer, q11t4qty integer,
  q12qty integer, q12pqty integer, q12pkqty integer, q12t1qty integer, q12t2qty integer, q12t3qty integer, q12aqqty integer, q12t4qty integer,
  q13qty integer, q13pqty integer, q13pkqty integer, q13t1qty integer, q13t2qty integer, q13t3qty integer, q13aqqty integer, q13t4qty integer,
  q14qty integer, q14pqty integer, q14pkqty integer, q14t1qty integer, q14t2qty integer, q14t3qty integer, q14aqqty integer, q14t4qty integer,
  q15qty integer, q15pqty integer, q15pkqty integer, q15t1qty integer, q15t2qty integer, q15t3qty integer, q15aqqty integer, q15t4qty integer,
  q16qty integer, q16pqty integer, q16pkqty integer, q16t1qty integer, q16t2qty integer, q16t3qty integer, q16aqqty integer, q16t4qty integer,
  q17qty integer, q17pqty integer, q17pkqty integer, q17t1qty integer, q17t2qty integer, q17t3qty integer, q17aqqty integer, q17t4qty integer,
  q18qty integer, q18pqty integer, q18pkqty integer, q18t1qty integer, q18t2qty integer, q18t3qty integer, q18aqqty integer, q18t4qty integer,
  q19qty integer, q19pqty integer, q19pkqty integer, q19t1qty integer, q19t2qty integer, q19t3qty integer, q19aqqty integer, q19t4qty integer,
  q20qty integer, q20pqty integer, q20pkqty integer, q20t1qty integer, q20t2qty integer, q20t3qty integer, q20aqqty integer, q20t4qty integer,
  q21qty integer, q21pqty integer, q21pkqty integer, q21t1qty integer, q21t2qty integer, q21t3qty integer, q21aqqty integer, q21t4qty integer,
  q22qty integer, q22pqty integer, q22pkqty integer, q22t1qty integer, q22t2qty integer, q22t3qty integer, q22aqqty integer, q22t4qty integer,
  q23qty integer, q23pqty integer, q23pkqty integer, q23t1qty integer, q23t2qty integer, q23t3qty integer, q23aqqty integer, q23t4qty integer,
  q24qty integer, q24pqty integer, q24pkqty integer, q24t1qty integer, q24t2qty integer, q24t3qty integer, q24aqqty integer, q24t4qty integer,
  q25qty integer, q25pqty integer, q25pkqty integer, q25t1qty integer, q25t2qty integer, q25t3qty integer, q25aqqty integer, q25t4qty integer,
  cfm      smallint default 0,
  cfmtm    timestamp,
  shpd     integer,
  diff     integer,
  osqty    integer,
  cstyle   varchar(35),
  pric     double precision,
  nnw      numeric(12,4),
  constraint pk_tbl_kesto_voyage_d primary key (seq, seq1, j_no, j2_job, ordline, rwo, acol, did)
);
-- A notice size line on every manifest (what the other manifests carry).
create index ix_tbl_kesto_voyage_d_size on tbl_kesto_voyage_d (seq, j_no, j2_job, ordline, rwo, acol, did);

-- QN headings of a manifest's RWO line.
create table tbl_kesto_voyage_h (
  seq      integer not null,
  seq1     integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  qn1 varchar(25), q1line varchar(10),
  qn2 varchar(25), q2line varchar(10),
  qn3 varchar(25), q3line varchar(10),
  qn4 varchar(25), q4line varchar(10),
  qn5 varchar(25), q5line varchar(10),
  qn6 varchar(25), q6line varchar(10),
  qn7 varchar(25), q7line varchar(10),
  qn8 varchar(25), q8line varchar(10),
  qn9 varchar(25), q9line varchar(10),
  qn10 varchar(25), q10line varchar(10),
  qn11 varchar(25), q11line varchar(10),
  qn12 varchar(25), q12line varchar(10),
  qn13 varchar(25), q13line varchar(10),
  qn14 varchar(25), q14line varchar(10),
  qn15 varchar(25), q15line varchar(10),
  qn16 varchar(25), q16line varchar(10),
  qn17 varchar(25), q17line varchar(10),
  qn18 varchar(25), q18line varchar(10),
  qn19 varchar(25), q19line varchar(10),
  qn20 varchar(25), q20line varchar(10),
  qn21 varchar(25), q21line varchar(10),
  qn22 varchar(25), q22line varchar(10),
  qn23 varchar(25), q23line varchar(10),
  qn24 varchar(25), q24line varchar(10),
  qn25 varchar(25), q25line varchar(10),
  cwo      varchar(10),
  constraint pk_tbl_kesto_voyage_h primary key (seq, seq1, j_no, j2_job, rwo, acol)
);

-- Packing and booking lines of a manifest: one per manifest RWO line and PO.
create table tbl_kesto_pack (
  seq      integer not null,
  seq1     integer not null,
  dseq     integer not null,
  memo1    varchar(100),
  voyn     varchar(20),
  j_no     varchar(20),
  j2_job   varchar(10),
  rwo      varchar(10),
  cstyle   varchar(35),
  acol     varchar(4),
  custpo   varchar(40),
  cname    varchar(40),
  poqty    integer,
  sqty     integer,
  qty      integer,
  shpqty   integer,
  box      double precision,
  wght     double precision,
  cbm      double precision,
  vwght    double precision,
  dest     varchar(50),
  diff     integer,
  bal      integer,
  dp       double precision,
  fqcdt    date,
  pkm      varchar(10),
  fobcost  double precision,
  fobcost1 double precision,
  exfty    date,
  extm     time,
  truck    varchar(20),
  indt     date,
  intm     time,
  ondt     date,
  shpm     varchar(20),
  vess     varchar(30),
  lport    varchar(50),
  aqqty    integer,
  t4qty    integer,
  spqty    integer,
  writeoff integer,
  rair     varchar(150),
  lqcdt    date,
  fqcdt1   date,
  dt01     date,
  dt02     date,
  pt2dt    date,
  qcrst    varchar(100),
  cnquorin varchar(50),
  airrate  double precision,
  ocharge  double precision,
  bcharge  double precision,
  rcharge  double precision,
  vwght1   double precision,
  rcode    varchar(10),
  constraint pk_tbl_kesto_pack primary key (seq, seq1, dseq)
);

-- A notice RWO line split by customer PO and size.
create table tbl_kesto_custpoqty (
  seq      integer not null,
  dseq     integer not null,
  pseq     integer not null,
  custpo   varchar(40),
  acol     varchar(4) not null,
  did      integer not null,
  psize    varchar(10),
  sqty     integer,
  qty      integer,
  t4qty    integer,
  cname    varchar(40),
  constraint pk_tbl_kesto_custpoqty primary key (seq, dseq, pseq, acol, did)
);

-- Version history of a manifest: its size lines' quantities per version.
create table tbl_kesto_voyage_ver (
  seq      integer not null,
  seq1     integer not null,
  ver      varchar(10) not null,
  tm       timestamp,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  ordline  integer not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  did      integer not null,
  psiz     varchar(10),
  sqty     integer,
  constraint pk_tbl_kesto_voyage_ver primary key (seq, seq1, ver, j_no, j2_job, ordline, rwo, acol, did)
);

-- Dated notes on a notice; seq1 numbers the notes of the whole table.
create table tbl_kesto_notepad (
  seq1     integer not null,
  seq      integer not null,
  dt       date,
  usr      varchar(20),
  stitle   varchar(150),
  notepad  varchar(2000),
  team     varchar(30),
  toaddr   varchar(600),
  ccaddr   varchar(600),
  constraint pk_tbl_kesto_notepad primary key (seq1)
);
create index ix_tbl_kesto_notepad_seq on tbl_kesto_notepad (seq);

-- Check lists under a run stamp: notice lines and manifest lines missing
-- from the order book's RWO lines.
create table tbl_kesto_withoutrwo (
  tm       timestamp not null,
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  constraint pk_tbl_kesto_withoutrwo primary key (tm, seq, j_no, j2_job, rwo, acol)
);
create table tbl_kesto_voyage_withoutrwo (
  tm       timestamp not null,
  seq      integer not null,
  seq1     integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  constraint pk_tbl_kesto_voyage_withoutrwo primary key (tm, seq, seq1, j_no, j2_job, rwo, acol)
);

-- Notice against manifests per RWO colour of one notice.
create table tbl_kesto_tmp_kestomnf (
  tm       timestamp,
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  kesto    integer,
  mnf      integer,
  kestoex  integer,
  mnfex    integer,
  constraint pk_tbl_kesto_tmp_kestomnf primary key (seq, j_no, j2_job, rwo, acol)
);

