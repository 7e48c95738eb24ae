-- Factory and workshop profiles: indirect staff stationed against current.

create table tblplant (
  tplant   varchar(10) not null,
  ftymgr   varchar(15),
  wf7      double precision,
  wf10     double precision,
  wf22     double precision,
  wf41     double precision,
  wf42     double precision,
  wf43     double precision,
  wf44     double precision,
  wf45     double precision,
  wf46     double precision,
  wf23     double precision,
  wf24     double precision,
  wf25     double precision,
  wf401    double precision,
  wf402    double precision,
  wf403    double precision,
  wf404    double precision,
  wf405    double precision,
  wf406    double precision,
  wf29     double precision,
  lr1 double precision, lr2 double precision, lr3 double precision, lr4 double precision,
  lr5 double precision, lr6 double precision, lr7 double precision, lr8 double precision,
  le1 double precision, le2 double precision, le3 double precision, le4 double precision,
  le5 double precision, le6 double precision, le7 double precision, le8 double precision,
  le       double precision,
  constraint pk_tblplant primary key (tplant)
);

create table tblwks (
  tplant   varchar(10) not null,
  tshop    varchar(5) not null,
  shpmgr   varchar(25),
  wf12 double precision, wf13 double precision, wf14 double precision,
  wf15 double precision, wf16 double precision, wf26 double precision,
  wf17 double precision, wf18 double precision, wf19 double precision,
  wf20 double precision, wf21 double precision, wf27 double precision,
  wf31 double precision, wf32 double precision, wf33 double precision, wf34 double precision,
  wf35 double precision, wf36 double precision, wf37 double precision, wf38 double precision,
  wf28 double precision,
  constraint pk_tblwks primary key (tplant, tshop)
);
