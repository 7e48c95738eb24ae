-- Legends of the flag columns: the codes a flag can hold, with Chinese and
-- English explanations, and one remark printed under each list. Flag 16 keeps
-- one list per customer project code (fname); other flags leave fname empty.
-- A row's seq is taken as the table's highest plus one and is unique over the
-- whole table.

create table flag_marks (
  fseq     integer not null,
  seq      integer not null,
  fname    varchar(20),
  fcode    varchar(10),
  fmarks   varchar(255),
  fmarks1  varchar(255),
  xh       integer,
  constraint pk_flag_marks primary key (fseq, seq),
  constraint uq_flag_marks_seq unique (seq)
);

create table flag_memo (
  fseq     integer not null,
  seq      integer not null,
  fname    varchar(20),
  memo1    blob sub_type text,
  constraint pk_flag_memo primary key (fseq, seq),
  constraint uq_flag_memo_seq unique (seq)
);
