-- The board's cell buttons: the bulk-sample rows of a QN, the style and
-- colour image charts and the two pick lists of the board row.

-- The bulk-sample rows of one QN, made by sp_merovan_gensample; the client
-- writes only s_fty, s_spc, s_addt and s_adt.
create table tblshedule_sample (
  pline    varchar(10) not null,
  seq      integer not null,
  s_type   varchar(10) not null,
  psiz     varchar(10) not null,
  s_order  integer not null,
  c_order  integer not null,
  s_qty    integer,
  s_ws     varchar(20) not null,
  s_ddt    date,
  s_addt   date,
  s_adt    date,
  s_swo    varchar(12),
  j2_job   varchar(10),
  acol     varchar(10),
  s_fty    varchar(10),
  s_spc    varchar(10),
  s_adjdt  date,
  s_fun    varchar(200),
  s_add    varchar(50),
  desc_en  varchar(100),
  dept     varchar(20),
  constraint pk_tblshedule_sample primary key (pline, seq, s_type, s_ws, psiz, c_order, s_order)
);

-- Picture of a colour code.
create table tbl_colchart (
  acol    varchar(10) not null,
  chartp  varchar(255),
  constraint pk_tbl_colchart primary key (acol)
);

-- Front and back pictures of a customer style and its sample approval.
create table tbl_stylechart (
  cstyle   varchar(35) not null,
  artno    varchar(20),
  chartp   varchar(255),
  chart1p  varchar(255),
  pb_jhdt  date,
  pb_sjdt  date,
  pb_wc    smallint default 0,
  constraint pk_tbl_stylechart primary key (cstyle)
);

-- Items standby stages; the board row's item_fm takes a description, so
-- they are as wide as it.
create table tbl_items_stg (
  seq         integer not null,
  stg_cde     varchar(10),
  stg_desc    varchar(10),
  stg_desc_e  varchar(10),
  constraint pk_tbl_items_stg primary key (seq)
);

-- Reasons for a sT3 due more than 30 days late.
create table tbl_st3_reason (
  seq      integer not null,
  rcde     varchar(10),
  rdesc    varchar(200),
  rdesc_e  varchar(200),
  constraint pk_tbl_st3_reason primary key (seq)
);
