-- Quantity enquiry of a project by notice, and the transit notes of its QNs.

-- Per RWO, colour and size (or per RWO and colour) and notice, under a run stamp.
create table tbl_kesto_enquiry_sku (
  tm       timestamp not null,
  j_no     varchar(20),
  j2_job   varchar(10),
  rwo      varchar(10),
  acol     varchar(4),
  did      integer,
  psiz     varchar(10),
  rqty     integer,
  kesto    varchar(20),
  tplant   varchar(10),
  pqty     integer,
  eqty     integer,
  diff     integer,
  diff1    integer,
  spqty    integer,
  writeoff integer,
  lstqty   integer,
  hqty     integer,
  swing    integer
);
create index ix_tbl_kesto_enquiry_sku_tm on tbl_kesto_enquiry_sku (tm);

-- The notes of a project's QNs stage by stage, as last run for the project.
create table tbl_kesto_tmp_notepad (
  j_no     varchar(22),
  j2_job   varchar(10),
  rwo      varchar(10),
  acol     varchar(10),
  qn       varchar(25),
  pline    varchar(10),
  remarks  blob sub_type text,
  smarks   blob sub_type text,
  t2marks  blob sub_type text,
  pmarks   blob sub_type text,
  aqlmarks blob sub_type text,
  t4marks  blob sub_type text
);
create index ix_tbl_kesto_tmp_notepad_prj on tbl_kesto_tmp_notepad (j_no);

set term ^ ;

-- The project's notice lines (the project a prefix, the work order exact when
-- given): per RWO, colour, size and notice (mode 0) or per RWO, colour and
-- notice (mode 1): the RWO quantity, the notice quantity, the ex-factory
-- rounds that name the notice, the differences and the write-off figures.
create or alter procedure sp_kesto_newenquiry_2 (x1 timestamp, x2 varchar(20), x3 varchar(10), x4 integer)
as
begin
  delete from tbl_kesto_enquiry_sku where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  if (coalesce(x2, '') = '' and coalesce(x3, '') = '') then
    exit;
  if (coalesce(x4, 0) = 0) then
    insert into tbl_kesto_enquiry_sku (tm, j_no, j2_job, rwo, acol, did, psiz, rqty, kesto, tplant, pqty, eqty, diff,
                                       diff1, spqty, writeoff, lstqty, hqty, swing)
    select :x1, d.j_no, d.j2_job, d.rwo, d.acol, d.did, d.psiz, sum(coalesce(d.qty, 0)), m.kesto, m.tplant,
           sum(coalesce(d.sqty, 0)), sum(coalesce(d.shpd, 0)),
           sum(coalesce(d.sqty, 0)) - sum(coalesce(d.qty, 0)), sum(coalesce(d.shpd, 0)) - sum(coalesce(d.qty, 0)),
           sum(coalesce(w.spqty, 0)), sum(coalesce(w.writeoff, 0)), sum(coalesce(w.lstqty, 0)),
           sum(coalesce(w.hqty, 0)), sum(coalesce(w.swing, 0))
      from tbl_kesto_d d
      join tbl_kesto_m m on m.seq = d.seq
      left join tbl_kesto_writeoff w on w.seq = d.seq and w.j_no = d.j_no and w.j2_job = d.j2_job
           and w.ordline = d.ordline and w.rwo = d.rwo and w.acol = d.acol and w.did = d.did
     where d.j_no starting with coalesce(:x2, '') and (coalesce(:x3, '') = '' or d.j2_job = :x3)
     group by d.j_no, d.j2_job, d.rwo, d.acol, d.did, d.psiz, m.kesto, m.tplant;
  else
    insert into tbl_kesto_enquiry_sku (tm, j_no, j2_job, rwo, acol, did, psiz, rqty, kesto, tplant, pqty, eqty, diff,
                                       diff1, spqty, writeoff, lstqty, hqty, swing)
    select :x1, d.j_no, d.j2_job, d.rwo, d.acol, null, '', sum(coalesce(d.qty, 0)), m.kesto, m.tplant,
           sum(coalesce(d.sqty, 0)), sum(coalesce(d.shpd, 0)),
           sum(coalesce(d.sqty, 0)) - sum(coalesce(d.qty, 0)), sum(coalesce(d.shpd, 0)) - sum(coalesce(d.qty, 0)),
           sum(coalesce(w.spqty, 0)), sum(coalesce(w.writeoff, 0)), sum(coalesce(w.lstqty, 0)),
           sum(coalesce(w.hqty, 0)), sum(coalesce(w.swing, 0))
      from tbl_kesto_d d
      join tbl_kesto_m m on m.seq = d.seq
      left join tbl_kesto_writeoff w on w.seq = d.seq and w.j_no = d.j_no and w.j2_job = d.j2_job
           and w.ordline = d.ordline and w.rwo = d.rwo and w.acol = d.acol and w.did = d.did
     where d.j_no starting with coalesce(:x2, '') and (coalesce(:x3, '') = '' or d.j2_job = :x3)
     group by d.j_no, d.j2_job, d.rwo, d.acol, m.kesto, m.tplant;
end^

-- The same for a whole project.
create or alter procedure sp_kesto_newenquiry_1 (x1 timestamp, x2 varchar(20), x3 integer)
as
begin
  if (coalesce(x2, '') = '') then
  begin
    delete from tbl_kesto_enquiry_sku where tm = :x1;
    exit;
  end
  execute procedure sp_kesto_newenquiry_2 :x1, :x2, '', :x3;
end^

-- Per QN of the project (a prefix): its six ledger notepads.
create or alter procedure sp_kesto_enqnotepad (x1 varchar(20))
as
begin
  if (coalesce(x1, '') = '') then
    exit;
  delete from tbl_kesto_tmp_notepad where j_no starting with :x1;
  insert into tbl_kesto_tmp_notepad (j_no, j2_job, rwo, acol, qn, pline, remarks, smarks, t2marks, pmarks, aqlmarks,
                                     t4marks)
  select s.j_no, s.j2_job, s.rwo, s.acol, s.cwono1, s.pline, n.remarks, n.smemo, n.t2memo, n.pmemo, n.aqlmemo,
         n.t4memo
    from tblshedule s
    left join tbl_lwo_dt n on n.pline = s.pline and n.seq = s.seq
   where s.j_no starting with :x1;
end^

set term ; ^
