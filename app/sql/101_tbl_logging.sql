-- Usage log: one session (seq) per sign-on, one line (dseq) per logged form.
create table tbl_logging (
  seq integer not null,
  dseq integer not null,
  ip varchar(40),
  usr varchar(20),
  frmid varchar(100),
  strdt timestamp,
  enddt timestamp,
  ttltm numeric(18,2),
  constraint pk_tbl_logging primary key (seq, dseq)
);
-- The highest line of a session (the next line's number) in a few reads.
create descending index ix_tbl_logging_last on tbl_logging (seq, dseq);
