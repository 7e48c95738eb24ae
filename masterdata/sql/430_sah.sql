-- Standard hours by line-balancing stage: the customers' style lists, the
-- work tables of the style SAH reports, the style categories of the ERP and
-- the imported RWO size lines they read.

-- Styles listed by hand per customer (seq: highest of the table plus one).
create table temp_prjbd_rpt1_style (
  seq     integer not null,
  artno   varchar(20),
  cstyle  varchar(35),
  cust    varchar(10),
  lb63    double precision,
  lb4wf   double precision,
  lbu     double precision,
  bsiz    varchar(10),
  tplant  varchar(10),
  constraint pk_temp_prjbd_rpt1_style primary key (seq)
);

create index ix_temp_prjbd_rpt1_style_cust on temp_prjbd_rpt1_style (cust);

-- Style lines of one run. No run stamp: the rows belong to the connection
-- that made them, so two users' runs never mix. o5 and o6 are the sewn
-- quantities that weight the LB5 and LB6 figures.
create global temporary table temp_prjbd_rpt1 (
  tplant  varchar(10),
  cust    varchar(10),
  cusn40  varchar(10),
  lst2    varchar(10),
  lst2d   varchar(70),
  ptyp    varchar(20),
  flag6   varchar(10),
  pstl52  varchar(35),
  qty1    integer,
  qty2    integer,
  gsd     double precision,
  bsiz    varchar(10),
  sah0    double precision,
  lb3wf   double precision,
  lbu     double precision,
  sah1    double precision,
  sah4    double precision,
  lb4wf   double precision,
  lflag   double precision,
  lb4shv  double precision,
  sah2    double precision,
  lb5wf   double precision,
  lb5shv  double precision,
  sah3    double precision,
  lb6wf   double precision,
  lb6shv  double precision,
  eff4    double precision,
  eff0    double precision,
  eff1    double precision,
  eff2    double precision,
  lb43    double precision,
  lb53    double precision,
  eff3    double precision,
  lb65    double precision,
  diff    double precision,
  pgsd    double precision,
  o5      double precision,
  o6      double precision
) on commit preserve rows;

-- SKU summary of one run, per connection like the style lines.
create global temporary table tbl_tempprjbd_clr (
  flag    varchar(10),
  dflag   varchar(40),
  sz1     varchar(20),
  clr1    varchar(20),
  sku1    varchar(20),
  sz      double precision,
  clr     double precision,
  sku     double precision,
  seq     integer
) on commit preserve rows;

-- SHV versions of the styles, per run stamp.
create table temp_prjbd_tracking (
  tm      timestamp not null,
  seq     integer,
  cstyle  varchar(35),
  artno   varchar(20),
  pattn   varchar(5),
  cls1    varchar(5),
  brand   varchar(5),
  cls2    varchar(5),
  wf      double precision,
  qty1    integer,
  qty2    integer,
  gsd     double precision,
  stdsz   varchar(10),
  lb1     double precision,
  lb3     double precision,
  lb6     double precision,
  eff     double precision,
  fdt1    date,
  fdt2    date,
  fdt3    date,
  fqty11  integer,
  fqty21  integer,
  fqty31  integer,
  fqty12  integer,
  fqty22  integer,
  fqty32  integer,
  fgsd1   double precision,
  fgsd2   double precision,
  fgsd3   double precision,
  flb11   double precision,
  flb12   double precision,
  flb13   double precision,
  flb31   double precision,
  flb32   double precision,
  flb33   double precision,
  flb61   double precision,
  flb62   double precision,
  flb63   double precision,
  feff1   double precision,
  feff2   double precision,
  feff3   double precision,
  diff1   integer,
  diff2   integer,
  tplant  varchar(10),
  cust    varchar(10)
);

create index ix_temp_prjbd_tracking_tm on temp_prjbd_tracking (tm);

-- tbl_erpstylecat and tbl_rwo_size are the order intake's (board/sql/540_intake.sql).

create index ix_tblshedule_j_no on tblshedule (j_no);
