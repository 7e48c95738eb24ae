-- The action log of capacity planning: items, their follow-up threads and
-- the reason codes the items refer to.
create table tbl_cp_mailhead (
  seq          integer not null,
  act_log      varchar(20),
  act_item     varchar(20),
  act_subject  varchar(200),
  act_region   varchar(10),
  act_external smallint default 0,
  act_internal smallint default 0,
  act_start    date,
  act_cmpdt    date,
  act_cmp      smallint default 0,
  act_issue    varchar(20),
  ug           varchar(3),
  constraint pk_tbl_cp_mailhead primary key (seq),
  constraint uq_tbl_cp_mailhead_log unique (act_log)
);
create index ix_tbl_cp_mailhead_cmp on tbl_cp_mailhead (act_cmp);

create table tbl_cp_mailcont (
  seq1       integer not null,
  seq        integer not null,
  act_cnt    integer not null,
  act_date   timestamp,
  act_issue  varchar(20),
  act_marks  blob sub_type text,
  act_pra    varchar(1),
  act_tolist varchar(500),
  act_cclist varchar(500),
  constraint pk_tbl_cp_mailcont primary key (seq1),
  constraint uq_tbl_cp_mailcont_cnt unique (seq, act_cnt)
);

create table tbl_cp_mailreason (
  seq     integer not null,
  cde     varchar(20) not null,
  desc_en varchar(100),
  desc_cn varchar(100),
  constraint pk_tbl_cp_mailreason primary key (seq),
  constraint uq_tbl_cp_mailreason_cde unique (cde)
);
