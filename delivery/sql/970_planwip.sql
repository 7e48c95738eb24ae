-- Plan and WIP reports of a notice: the summary work tables by RWO and by WO
-- and the manifest transit-flow details, filled under a run stamp.

-- One row per RWO colour of a notice (seq1 null), or per manifest size line
-- (seq1, did set), with the sums of its size lines slot by slot.
create table tbl_kesto_d_tmp (
  tm       timestamp not null,
  seq      integer not null,
  seq1     integer,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  ordline  integer,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  did      integer,
  psiz     varchar(10),
  cstyle   varchar(35),
  qty      integer,
  sqty     integer,
  diff     integer,
  spqty    integer,
  writeoff integer,
  shpqty   integer,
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
  q25qty integer, q25pqty integer, q25pkqty integer, q25t1qty integer, q25t2qty integer, q25t3qty integer, q25aqqty integer, q25t4qty integer
);
create index ix_tbl_kesto_d_tmp on tbl_kesto_d_tmp (tm, seq);

-- One row per WO and colour of a notice: the WO summary's size rows summed.
create table tbl_kesto_r_tmp_sum (
  tm       timestamp not null,
  seq      integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  acol     varchar(4) not null,
  cstyle   varchar(35),
  qty      integer,
  sqty     integer,
  diff     integer,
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
  constraint pk_tbl_kesto_r_tmp_sum primary key (tm, seq, j_no, j2_job, acol)
);

set term ^ ;

-- The size lines and headings of every RWO line of a notice, typed notice
-- quantities kept.
create or alter procedure sp_kesto_generate_tmp (x1 integer)
as
declare variable dseq integer;
begin
  for select dseq from tbl_kesto_rwo where seq = :x1 order by dseq into :dseq do
    execute procedure sp_kesto_generate(:x1, :dseq);
end^

-- One row per RWO colour of a notice under the run stamp: every quantity of
-- its size lines summed, a null counting 0.
create or alter procedure sp_kesto_rsummary (x1 timestamp, x2 integer)
as
begin
  delete from tbl_kesto_d_tmp where (tm = :x1 and seq = :x2) or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_d_tmp (tm, seq, j_no, j2_job, ordline, rwo, acol, cstyle, qty, sqty, diff,
    q1qty, q1pqty, q1pkqty, q1t1qty, q1t2qty, q1t3qty, q1aqqty, q1t4qty,
    q2qty, q2pqty, q2pkqty, q2t1qty, q2t2qty, q2t3qty, q2aqqty, q2t4qty,
    q3qty, q3pqty, q3pkqty, q3t1qty, q3t2qty, q3t3qty, q3aqqty, q3t4qty,
    q4qty, q4pqty, q4pkqty, q4t1qty, q4t2qty, q4t3qty, q4aqqty, q4t4qty,
    q5qty, q5pqty, q5pkqty, q5t1qty, q5t2qty, q5t3qty, q5aqqty, q5t4qty,
    q6qty, q6pqty, q6pkqty, q6t1qty, q6t2qty, q6t3qty, q6aqqty, q6t4qty,
    q7qty, q7pqty, q7pkqty, q7t1qty, q7t2qty, q7t3qty, q7aqqty, q7t4qty,
    q8qty, q8pqty, q8pkqty, q8t1qty, q8t2qty, q8t3qty, q8aqqty, q8t4qty,
    q9qty, q9pqty, q9pkqty, q9t1qty, q9t2qty, q9t3qty, q9aqqty, q9t4qty,
    q10qty, q10pqty, q10pkqty, q10t1qty, q10t2qty, q10t3qty, q10aqqty, q10t4qty,
    q11qty, q11pqty, q11pkqty, q11t1qty, q11t2qty, q11t3qty, q11aqqty, q11t4qty,
    q12qty, q12pqty, q12pkqty, q12t1qty, q12t2qty, q12t3qty, q12aqqty, q12t4qty,
    q13qty, q13pqty, q13pkqty, q13t1qty, q13t2qty, q13t3qty, q13aqqty, q13t4qty,
    q14qty, q14pqty, q14pkqty, q14t1qty, q14t2qty, q14t3qty, q14aqqty, q14t4qty,
    q15qty, q15pqty, q15pkqty, q15t1qty, q15t2qty, q15t3qty, q15aqqty, q15t4qty,
    q16qty, q16pqty, q16pkqty, q16t1qty, q16t2qty, q16t3qty, q16aqqty, q16t4qty,
    q17qty, q17pqty, q17pkqty, q17t1qty, q17t2qty, q17t3qty, q17aqqty, q17t4qty,
    q18qty, q18pqty, q18pkqty, q18t1qty, q18t2qty, q18t3qty, q18aqqty, q18t4qty,
    q19qty, q19pqty, q19pkqty, q19t1qty, q19t2qty, q19t3qty, q19aqqty, q19t4qty,
    q20qty, q20pqty, q20pkqty, q20t1qty, q20t2qty, q20t3qty, q20aqqty, q20t4qty,
    q21qty, q21pqty, q21pkqty, q21t1qty, q21t2qty, q21t3qty, q21aqqty, q21t4qty,
    q22qty, q22pqty, q22pkqty, q22t1qty, q22t2qty, q22t3qty, q22aqqty, q22t4qty,
    q23qty, q23pqty, q23pkqty, q23t1qty, q23t2qty, q23t3qty, q23aqqty, q23t4qty,
    q24qty, q24pqty, q24pkqty, q24t1qty, q24t2qty, q24t3qty, q24aqqty, q24t4qty,
    q25qty, q25pqty, q25pkqty, q25t1qty, q25t2qty, q25t3qty, q25aqqty, q25t4qty)
  select :x1, :x2, j_no, j2_job, min(ordline), rwo, acol, max(cstyle), sum(coalesce(qty, 0)), sum(coalesce(sqty, 0)),
    sum(coalesce(diff, 0)),
    sum(coalesce(q1qty, 0)), sum(coalesce(q1pqty, 0)), sum(coalesce(q1pkqty, 0)), sum(coalesce(q1t1qty, 0)),
    sum(coalesce(q1t2qty, 0)), sum(coalesce(q1t3qty, 0)), sum(coalesce(q1aqqty, 0)), sum(coalesce(q1t4qty, 0)),
    sum(coalesce(q2qty, 0)), sum(coalesce(q2pqty, 0)), sum(coalesce(q2pkqty, 0)), sum(coalesce(q2t1qty, 0)),
    sum(coalesce(q2t2qty, 0)), sum(coalesce(q2t3qty, 0)), sum(coalesce(q2aqqty, 0)), sum(coalesce(q2t4qty, 0)),
    sum(coalesce(q3qty, 0)), sum(coalesce(q3pqty, 0)), sum(coalesce(q3pkqty, 0)), sum(coalesce(q3t1qty, 0)),
    sum(coalesce(q3t2qty, 0)), sum(coalesce(q3t3qty, 0)), sum(coalesce(q3aqqty, 0)), sum(coalesce(q3t4qty, 0)),
    sum(coalesce(q4qty, 0)), sum(coalesce(q4pqty, 0)), sum(coalesce(q4pkqty, 0)), sum(coalesce(q4t1qty, 0)),
    sum(coalesce(q4t2qty, 0)), sum(coalesce(q4t3qty, 0)), sum(coalesce(q4aqqty, 0)), sum(coalesce(q4t4qty, 0)),
    sum(coalesce(q5qty, 0)), sum(coalesce(q5pqty, 0)), sum(coalesce(q5pkqty, 0)), sum(coalesce(q5t1qty, 0)),
    sum(coalesce(q5t2qty, 0)), sum(coalesce(q5t3qty, 0)), sum(coalesce(q5aqqty, 0)), sum(coalesce(q5t4qty, 0)),
    sum(coalesce(q6qty, 0)), sum(coalesce(q6pqty, 0)), sum(coalesce(q6pkqty, 0)), sum(coalesce(q6t1qty, 0)),
    sum(coalesce(q6t2qty, 0)), sum(coalesce(q6t3qty, 0)), sum(coalesce(q6aqqty, 0)), sum(coalesce(q6t4qty, 0)),
    sum(coalesce(q7qty, 0)), sum(coalesce(q7pqty, 0)), sum(coalesce(q7pkqty, 0)), sum(coalesce(q7t1qty, 0)),
    sum(coalesce(q7t2qty, 0)), sum(coalesce(q7t3qty, 0)), sum(coalesce(q7aqqty, 0)), sum(coalesce(q7t4qty, 0)),
    sum(coalesce(q8qty, 0)), sum(coalesce(q8pqty, 0)), sum(coalesce(q8pkqty, 0)), sum(coalesce(q8t1qty, 0)),
    sum(coalesce(q8t2qty, 0)), sum(coalesce(q8t3qty, 0)), sum(coalesce(q8aqqty, 0)), sum(coalesce(q8t4qty, 0)),
    sum(coalesce(q9qty, 0)), sum(coalesce(q9pqty, 0)), sum(coalesce(q9pkqty, 0)), sum(coalesce(q9t1qty, 0)),
    sum(coalesce(q9t2qty, 0)), sum(coalesce(q9t3qty, 0)), sum(coalesce(q9aqqty, 0)), sum(coalesce(q9t4qty, 0)),
    sum(coalesce(q10qty, 0)), sum(coalesce(q10pqty, 0)), sum(coalesce(q10pkqty, 0)), sum(coalesce(q10t1qty, 0)),
    sum(coalesce(q10t2qty, 0)), sum(coalesce(q10t3qty, 0)), sum(coalesce(q10aqqty, 0)), sum(coalesce(q10t4qty, 0)),
    sum(coalesce(q11qty, 0)), sum(coalesce(q11pqty, 0)), sum(coalesce(q11pkqty, 0)), sum(coalesce(q11t1qty, 0)),
    sum(coalesce(q11t2qty, 0)), sum(coalesce(q11t3qty, 0)), sum(coalesce(q11aqqty, 0)), sum(coalesce(q11t4qty, 0)),
    sum(coalesce(q12qty, 0)), sum(coalesce(q12pqty, 0)), sum(coalesce(q12pkqty, 0)), sum(coalesce(q12t1qty, 0)),
    sum(coalesce(q12t2qty, 0)), sum(coalesce(q12t3qty, 0)), sum(coalesce(q12aqqty, 0)), sum(coalesce(q12t4qty, 0)),
    sum(coalesce(q13qty, 0)), sum(coalesce(q13pqty, 0)), sum(coalesce(q13pkqty, 0)), sum(coalesce(q13t1qty, 0)),
    sum(coalesce(q13t2qty, 0)), sum(coalesce(q13t3qty, 0)), sum(coalesce(q13aqqty, 0)), sum(coalesce(q13t4qty, 0)),
    sum(coalesce(q14qty, 0)), sum(coalesce(q14pqty, 0)), sum(coalesce(q14pkqty, 0)), sum(coalesce(q14t1qty, 0)),
    sum(coalesce(q14t2qty, 0)), sum(coalesce(q14t3qty, 0)), sum(coalesce(q14aqqty, 0)), sum(coalesce(q14t4qty, 0)),
    sum(coalesce(q15qty, 0)), sum(coalesce(q15pqty, 0)), sum(coalesce(q15pkqty, 0)), sum(coalesce(q15t1qty, 0)),
    sum(coalesce(q15t2qty, 0)), sum(coalesce(q15t3qty, 0)), sum(coalesce(q15aqqty, 0)), sum(coalesce(q15t4qty, 0)),
    sum(coalesce(q16qty, 0)), sum(coalesce(q16pqty, 0)), sum(coalesce(q16pkqty, 0)), sum(coalesce(q16t1qty, 0)),
    sum(coalesce(q16t2qty, 0)), sum(coalesce(q16t3qty, 0)), sum(coalesce(q16aqqty, 0)), sum(coalesce(q16t4qty, 0)),
    sum(coalesce(q17qty, 0)), sum(coalesce(q17pqty, 0)), sum(coalesce(q17pkqty, 0)), sum(coalesce(q17t1qty, 0)),
    sum(coalesce(q17t2qty, 0)), sum(coalesce(q17t3qty, 0)), sum(coalesce(q17aqqty, 0)), sum(coalesce(q17t4qty, 0)),
    sum(coalesce(q18qty, 0)), sum(coalesce(q18pqty, 0)), sum(coalesce(q18pkqty, 0)), sum(coalesce(q18t1qty, 0)),
    sum(coalesce(q18t2qty, 0)), sum(coalesce(q18t3qty, 0)), sum(coalesce(q18aqqty, 0)), sum(coalesce(q18t4qty, 0)),
    sum(coalesce(q19qty, 0)), sum(coalesce(q19pqty, 0)), sum(coalesce(q19pkqty, 0)), sum(coalesce(q19t1qty, 0)),
    sum(coalesce(q19t2qty, 0)), sum(coalesce(q19t3qty, 0)), sum(coalesce(q19aqqty, 0)), sum(coalesce(q19t4qty, 0)),
    sum(coalesce(q20qty, 0)), sum(coalesce(q20pqty, 0)), sum(coalesce(q20pkqty, 0)), sum(coalesce(q20t1qty, 0)),
    sum(coalesce(q20t2qty, 0)), sum(coalesce(q20t3qty, 0)), sum(coalesce(q20aqqty, 0)), sum(coalesce(q20t4qty, 0)),
    sum(coalesce(q21qty, 0)), sum(coalesce(q21pqty, 0)), sum(coalesce(q21pkqty, 0)), sum(coalesce(q21t1qty, 0)),
    sum(coalesce(q21t2qty, 0)), sum(coalesce(q21t3qty, 0)), sum(coalesce(q21aqqty, 0)), sum(coalesce(q21t4qty, 0)),
    sum(coalesce(q22qty, 0)), sum(coalesce(q22pqty, 0)), sum(coalesce(q22pkqty, 0)), sum(coalesce(q22t1qty, 0)),
    sum(coalesce(q22t2qty, 0)), sum(coalesce(q22t3qty, 0)), sum(coalesce(q22aqqty, 0)), sum(coalesce(q22t4qty, 0)),
    sum(coalesce(q23qty, 0)), sum(coalesce(q23pqty, 0)), sum(coalesce(q23pkqty, 0)), sum(coalesce(q23t1qty, 0)),
    sum(coalesce(q23t2qty, 0)), sum(coalesce(q23t3qty, 0)), sum(coalesce(q23aqqty, 0)), sum(coalesce(q23t4qty, 0)),
    sum(coalesce(q24qty, 0)), sum(coalesce(q24pqty, 0)), sum(coalesce(q24pkqty, 0)), sum(coalesce(q24t1qty, 0)),
    sum(coalesce(q24t2qty, 0)), sum(coalesce(q24t3qty, 0)), sum(coalesce(q24aqqty, 0)), sum(coalesce(q24t4qty, 0)),
    sum(coalesce(q25qty, 0)), sum(coalesce(q25pqty, 0)), sum(coalesce(q25pkqty, 0)), sum(coalesce(q25t1qty, 0)),
    sum(coalesce(q25t2qty, 0)), sum(coalesce(q25t3qty, 0)), sum(coalesce(q25aqqty, 0)), sum(coalesce(q25t4qty, 0))
    from tbl_kesto_d where seq = :x2
    group by j_no, j2_job, rwo, acol;
end^

-- The WO summary of every WO of a notice under the run stamp, through the
-- notice form's per-WO block routine; each size row takes its lines' order
-- difference and customer style.
create or alter procedure sp_kesto_summary_tmp (x1 timestamp, x2 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
begin
  delete from tbl_kesto_r_tmp where tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_r_tmp1 where tm < dateadd(-7 day to current_timestamp);
  for select distinct j_no, j2_job from tbl_kesto_rwo where seq = :x2 into :jno, :job do
    execute procedure sp_kesto_summary_wo(:x1, :x2, :jno, :job);
  update tbl_kesto_r_tmp r set
    ordline = (select min(d.ordline) from tbl_kesto_d d where d.seq = r.seq and d.j_no = r.j_no and d.j2_job = r.j2_job
               and d.acol = r.acol and d.psiz is not distinct from r.psiz),
    diff = (select sum(coalesce(d.diff, 0)) from tbl_kesto_d d where d.seq = r.seq and d.j_no = r.j_no
            and d.j2_job = r.j2_job and d.acol = r.acol and d.psiz is not distinct from r.psiz),
    cstyle = (select max(w.cstyle) from tbl_kesto_rwo w where w.seq = r.seq and w.j_no = r.j_no and w.j2_job = r.j2_job
              and w.acol = r.acol)
    where r.tm = :x1 and r.seq = :x2;
end^

-- One row per WO and colour of a notice under the run stamp: the size rows of
-- the WO summary summed, with the colour's customer style.
create or alter procedure sp_kesto_wsummary (x1 timestamp, x2 integer)
as
begin
  delete from tbl_kesto_r_tmp_sum where (tm = :x1 and seq = :x2) or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_r_tmp_sum (tm, seq, j_no, j2_job, acol, cstyle, qty, sqty, diff,
    r1qty, r1pqty, r1t1qty, r1t2qty, r1t3qty, r1aqqty, r1t4qty,
    r2qty, r2pqty, r2t1qty, r2t2qty, r2t3qty, r2aqqty, r2t4qty,
    r3qty, r3pqty, r3t1qty, r3t2qty, r3t3qty, r3aqqty, r3t4qty,
    r4qty, r4pqty, r4t1qty, r4t2qty, r4t3qty, r4aqqty, r4t4qty,
    r5qty, r5pqty, r5t1qty, r5t2qty, r5t3qty, r5aqqty, r5t4qty,
    r6qty, r6pqty, r6t1qty, r6t2qty, r6t3qty, r6aqqty, r6t4qty,
    r7qty, r7pqty, r7t1qty, r7t2qty, r7t3qty, r7aqqty, r7t4qty,
    r8qty, r8pqty, r8t1qty, r8t2qty, r8t3qty, r8aqqty, r8t4qty,
    r9qty, r9pqty, r9t1qty, r9t2qty, r9t3qty, r9aqqty, r9t4qty,
    r10qty, r10pqty, r10t1qty, r10t2qty, r10t3qty, r10aqqty, r10t4qty)
  select :x1, :x2, r.j_no, r.j2_job, r.acol,
    (select max(w.cstyle) from tbl_kesto_rwo w where w.seq = :x2 and w.j_no = r.j_no and w.j2_job = r.j2_job
     and w.acol = r.acol),
    sum(coalesce(r.qty, 0)), sum(coalesce(r.sqty, 0)), sum(coalesce(r.diff, 0)),
    sum(r1qty), sum(r1pqty), sum(r1t1qty), sum(r1t2qty), sum(r1t3qty), sum(r1aqqty), sum(r1t4qty),
    sum(r2qty), sum(r2pqty), sum(r2t1qty), sum(r2t2qty), sum(r2t3qty), sum(r2aqqty), sum(r2t4qty),
    sum(r3qty), sum(r3pqty), sum(r3t1qty), sum(r3t2qty), sum(r3t3qty), sum(r3aqqty), sum(r3t4qty),
    sum(r4qty), sum(r4pqty), sum(r4t1qty), sum(r4t2qty), sum(r4t3qty), sum(r4aqqty), sum(r4t4qty),
    sum(r5qty), sum(r5pqty), sum(r5t1qty), sum(r5t2qty), sum(r5t3qty), sum(r5aqqty), sum(r5t4qty),
    sum(r6qty), sum(r6pqty), sum(r6t1qty), sum(r6t2qty), sum(r6t3qty), sum(r6aqqty), sum(r6t4qty),
    sum(r7qty), sum(r7pqty), sum(r7t1qty), sum(r7t2qty), sum(r7t3qty), sum(r7aqqty), sum(r7t4qty),
    sum(r8qty), sum(r8pqty), sum(r8t1qty), sum(r8t2qty), sum(r8t3qty), sum(r8aqqty), sum(r8t4qty),
    sum(r9qty), sum(r9pqty), sum(r9t1qty), sum(r9t2qty), sum(r9t3qty), sum(r9aqqty), sum(r9t4qty),
    sum(r10qty), sum(r10pqty), sum(r10t1qty), sum(r10t2qty), sum(r10t3qty), sum(r10aqqty), sum(r10t4qty)
    from tbl_kesto_r_tmp r where r.tm = :x1 and r.seq = :x2
    group by r.j_no, r.j2_job, r.acol;
end^

set term ; ^
