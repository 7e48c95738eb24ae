-- Weekly GAI of the end-phase (915) workshops: the causes of a QN's week and
-- the follow-up entries of the GAI action log (both schemes, typ '850'/'915').

create table tbl_e915_remarks1 (
  pline varchar(10) not null,
  seq integer not null,
  sdt1 date not null,
  sdt2 date not null,
  rseq integer not null,
  chk smallint default 0,
  wip1 smallint default 0,
  cmp1 smallint default 0,
  fl_seq integer,
  fl_zb varchar(5),
  fl varchar(100),
  fl_e varchar(100),
  yy_seq integer,
  yy_zb varchar(5),
  yy_desc varchar(150),
  yy_desc_e varchar(150),
  oth varchar(250) default '',
  usr varchar(50) default '',
  dt1 date,
  cmp_dt date,
  yy_desc_t varchar(400),
  fl_t varchar(250),
  target_cmpdt date,
  upd_no integer default 0 not null,
  constraint pk_tbl_e915_remarks1 primary key (pline, seq, sdt1, sdt2, rseq)
);

create table tbl_gaiactionlog_detail (
  pline varchar(10) not null,
  seq integer not null,
  dt1 date not null,
  typ varchar(10) not null,
  rseq integer not null,
  dseq integer not null,
  ddtm timestamp,
  a_seq integer,
  usr varchar(50),
  remarks varchar(500),
  constraint pk_tbl_gaiactionlog_detail primary key (pline, seq, dt1, typ, rseq, dseq),
  constraint uq_tbl_gaiactionlog_detail_dseq unique (dseq)
);

set term ^ ;

-- Row version of a week's cause row: raised whenever a column users write in
-- the row changes (not the week's sender), so that a write of a row loaded
-- before is refused.
create or alter trigger tbl_e915_remarks1_upd_no for tbl_e915_remarks1
active before update position 0
as
begin
  if (new.chk is distinct from old.chk or new.wip1 is distinct from old.wip1 or new.cmp1 is distinct from old.cmp1
      or new.oth is distinct from old.oth or new.dt1 is distinct from old.dt1 or new.cmp_dt is distinct from old.cmp_dt
      or new.target_cmpdt is distinct from old.target_cmpdt) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- The week's cause rows of a QN (x3 to x4 = x3 + 6): one per offered 915
-- catalogue entry without a row yet, the sender of the week's rows carried
-- over; rows already there keep what users wrote.
create or alter procedure sp_merovan_e915gai_notepad (x1 varchar(10), x2 integer, x3 date, x4 date)
as
declare variable u varchar(50);
begin
  if (x3 is null or x4 is null or x4 <> dateadd(6 day to x3)) then
    exit;
  if (not exists (select 1 from tblshedule where pline = :x1 and seq = :x2)) then
    exit;
  u = null;
  select first 1 usr from tbl_e915_remarks1
    where pline = :x1 and seq = :x2 and sdt1 = :x3 and sdt2 = :x4 and coalesce(usr, '') > ''
    into :u;
  insert into tbl_e915_remarks1 (pline, seq, sdt1, sdt2, rseq, chk, wip1, cmp1, fl_seq, fl_zb, fl, fl_e, yy_seq, yy_zb,
                                 yy_desc, yy_desc_e, oth, usr, dt1, cmp_dt, yy_desc_t, fl_t, target_cmpdt)
    select :x1, :x2, :x3, :x4, c.rseq, 0, 0, 0, c.fl_seq, c.fl_zb, c.fl, c.fl_e, c.yy_seq, c.yy_zb,
           c.yy_desc, c.yy_desc_e, '', coalesce(:u, ''), null, null, c.yy_desc_t, c.fl_t, null
    from tbl_gai_cause c
    where c.spe = '' and c.act = 1
      and not exists (select 1 from tbl_e915_remarks1 r
                      where r.pline = :x1 and r.seq = :x2 and r.sdt1 = :x3 and r.sdt2 = :x4 and r.rseq = c.rseq);
end^

-- Deletes one follow-up entry; the numbers of the others stay.
create or alter procedure sp_gaiactionlog_deldetail (x1 varchar(10), x2 integer, x3 date, x4 integer)
as
begin
  delete from tbl_gaiactionlog_detail where pline = :x1 and seq = :x2 and dt1 = :x3 and dseq = :x4;
end^

set term ; ^
