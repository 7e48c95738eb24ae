-- The order-processing system's tables the hidden order forms read: the
-- purchase-order panel, the order-processing control view and the RWO detail
-- (order line with RWO, and its colours).

create table erp_popanel (
  cono      varchar(5),
  flag1     varchar(1),
  supp      varchar(20),
  pono      varchar(20),
  line1     integer,
  podt      date,
  jobno     varchar(22),
  sku       varchar(40),
  vcat03    varchar(40),
  ddt       date,
  lc        varchar(20),
  hdl       varchar(20),
  clrs      varchar(20),
  swatch    varchar(20),
  lab       varchar(20),
  cfdmetd   date,
  etasl     date,
  diprj     date,
  dipok     date,
  submrj    date,
  submok    date,
  plnn      varchar(20),
  shipmode  varchar(10),
  qty       double precision,
  osqty     double precision,
  unit      varchar(10),
  dtdr      date,
  px        double precision,
  rate      double precision
);

create table pk_gavrin02 (
  flg1     varchar(1),
  prjno    varchar(22),
  jobno    varchar(10),
  ordl     integer,
  lbl      date,
  hh       date,
  hg       date,
  st       date,
  pb       date,
  ctn      date,
  appdate  date,
  sc       date,
  pp       date,
  s_c      date,
  os       date
);

create table opc_swom (
  company              varchar(10) not null,
  salesorderno         varchar(20) not null,
  orderline            integer not null,
  wororderno           varchar(10),
  swono                varchar(10),
  swoid                integer not null,
  projectno            varchar(22),
  productionstartdate  date,
  exftydate            date,
  styleno              varchar(20),
  constraint pk_opc_swom primary key (company, salesorderno, orderline, swoid)
);

create table opc_swod (
  company       varchar(10) not null,
  salesorderno  varchar(20) not null,
  orderline     integer not null,
  swoid         integer not null,
  colorcode     varchar(4) not null,
  sizecode      varchar(10) not null,
  qty           integer,
  constraint pk_opc_swod primary key (company, salesorderno, orderline, swoid, colorcode, sizecode)
);
