-- The acted-performance report's work rows: a manifest's size lines under a
-- run stamp with the notice's write-off figures and what earlier notices
-- shipped, and the shipped-before quantities by slot row.

-- What earlier notices shipped of a manifest size line, by slot row of two
-- QNs (s1 slots 1 and 2 ... s9 slots 17 and 18); null for a row whose two
-- slots hold no QN.
create table tbl_kesto_shpqty_rwo (
  tm       timestamp not null,
  seq      integer not null,
  seq1     integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(4) not null,
  did      integer not null,
  psiz     varchar(10),
  s1 integer, s2 integer, s3 integer, s4 integer, s5 integer, s6 integer, s7 integer, s8 integer, s9 integer
);
create index ix_tbl_kesto_shpqty_rwo on tbl_kesto_shpqty_rwo (tm, seq, seq1, j_no, j2_job, rwo, acol, did);

-- The plant's notices before the one being printed (by kesto number).
create global temporary table tmp_rs2_earlier (
  kesto    varchar(20)
) on commit delete rows;

-- Per manifest colour and size: shipped before by all slot QNs (e) and by
-- each slot row (r1..r9).
create global temporary table tmp_rs2_size (
  j_no     varchar(20),
  j2_job   varchar(10),
  rwo      varchar(10),
  acol     varchar(4),
  psiz     varchar(10),
  e        integer,
  r1 integer, r2 integer, r3 integer, r4 integer, r5 integer, r6 integer, r7 integer, r8 integer, r9 integer
) on commit delete rows;
create index ix_tmp_rs2_size on tmp_rs2_size (j_no, j2_job, rwo, acol, psiz);

set term ^ ;

-- Every manifest RWO line of notice x1 refreshed from the notice (headings,
-- size lines, the manifest's ex-factory figures), and each heading row's CWO
-- taken from the QNs of its RWO colour (kept when no QN carries one).
create or alter procedure sp_kesto_updvoyage (x1 integer)
as
declare variable seq1 integer;
declare variable dseq integer;
begin
  for select seq1, dseq from tbl_kesto_voyage_rwo where seq = :x1 order by seq1, dseq into :seq1, :dseq do
    execute procedure sp_kesto_voyage_referesh(:x1, :dseq, :seq1);
  update tbl_kesto_voyage_h h
    set cwo = (select first 1 s.cwo from tblshedule s
               where s.j_no = h.j_no and s.j2_job = h.j2_job and s.rwo = h.rwo and s.acol = h.acol and s.cwo is not null
               order by s.pline, s.seq)
    where h.seq = :x1
      and exists (select 1 from tblshedule s
                  where s.j_no = h.j_no and s.j2_job = h.j2_job and s.rwo = h.rwo and s.acol = h.acol and s.cwo is not null)
      and h.cwo is distinct from (select first 1 s.cwo from tblshedule s
               where s.j_no = h.j_no and s.j2_job = h.j2_job and s.rwo = h.rwo and s.acol = h.acol and s.cwo is not null
               order by s.pline, s.seq);
end^

-- Manifest x3 of notice x2 under run stamp x1: one tbl_kesto_d_tmp row per
-- size line with its slot columns (null as 0), the notice's write-off row of
-- the size (spqty, writeoff) and shpqty, what the plant's earlier notices
-- shipped of the size through the colour's slot QNs; and the same by slot row
-- in tbl_kesto_shpqty_rwo.
create or alter procedure sp_kesto_rsummary_2 (x1 timestamp, x2 integer, x3 integer)
as
declare variable plant varchar(10);
declare variable d date;
begin
  delete from tbl_kesto_d_tmp where (tm = :x1 and seq = :x2 and seq1 = :x3) or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_shpqty_rwo where (tm = :x1 and seq = :x2 and seq1 = :x3) or tm < dateadd(-7 day to current_timestamp);
  delete from tmp_rs2_earlier;
  delete from tmp_rs2_size;
  select tplant, coalesce(exfty, date '1899-12-30') from tbl_kesto_m where seq = :x2 into :plant, :d;
  if (row_count = 0) then
    exit;
  insert into tmp_rs2_earlier (kesto)
    select distinct kesto from tbl_kesto_m
      where tplant = :plant and seq <> :x2 and kesto is not null
        and (coalesce(exfty, date '1899-12-30') < :d or (coalesce(exfty, date '1899-12-30') = :d and seq < :x2));
  insert into tmp_rs2_size (j_no, j2_job, rwo, acol, psiz, e, r1, r2, r3, r4, r5, r6, r7, r8, r9)
    select t.j_no, t.j2_job, t.rwo, t.acol, t.psiz, sum(t.e), sum(iif(t.k in (1, 2), t.e, 0)), sum(iif(t.k in (3, 4), t.e, 0)), sum(iif(t.k in (5, 6), t.e, 0)), sum(iif(t.k in (7, 8), t.e, 0)), sum(iif(t.k in (9, 10), t.e, 0)), sum(iif(t.k in (11, 12), t.e, 0)), sum(iif(t.k in (13, 14), t.e, 0)), sum(iif(t.k in (15, 16), t.e, 0)), sum(iif(t.k in (17, 18), t.e, 0))
    from (select h.j_no, h.j2_job, h.rwo, h.acol, n.k, l.psiz,
                 coalesce(decode(m.i, 1, l.eq1, 2, l.eq2, 3, l.eq3, 4, l.eq4, 5, l.eq5, 6, l.eq6, 7, l.eq7, 8, l.eq8, 9, l.eq9, 10, l.eq10, 11, l.eq11, 12, l.eq12, 13, l.eq13, 14, l.eq14, 15, l.eq15), 0) e
            from tbl_kesto_voyage_h h
            cross join (select 1 k from rdb$database union all select 2 from rdb$database union all select 3 from rdb$database union all select 4 from rdb$database union all select 5 from rdb$database union all select 6 from rdb$database union all select 7 from rdb$database union all select 8 from rdb$database union all select 9 from rdb$database union all select 10 from rdb$database union all select 11 from rdb$database union all select 12 from rdb$database union all select 13 from rdb$database union all select 14 from rdb$database union all select 15 from rdb$database union all select 16 from rdb$database union all select 17 from rdb$database union all select 18 from rdb$database union all select 19 from rdb$database union all select 20 from rdb$database union all select 21 from rdb$database union all select 22 from rdb$database union all select 23 from rdb$database union all select 24 from rdb$database union all select 25 from rdb$database) n
            join tblshedule s on s.cwono1 = decode(n.k, 1, h.qn1, 2, h.qn2, 3, h.qn3, 4, h.qn4, 5, h.qn5, 6, h.qn6, 7, h.qn7, 8, h.qn8, 9, h.qn9, 10, h.qn10, 11, h.qn11, 12, h.qn12, 13, h.qn13, 14, h.qn14, 15, h.qn15, 16, h.qn16, 17, h.qn17, 18, h.qn18, 19, h.qn19, 20, h.qn20, 21, h.qn21, 22, h.qn22, 23, h.qn23, 24, h.qn24, 25, h.qn25) and s.pline = decode(n.k, 1, h.q1line, 2, h.q2line, 3, h.q3line, 4, h.q4line, 5, h.q5line, 6, h.q6line, 7, h.q7line, 8, h.q8line, 9, h.q9line, 10, h.q10line, 11, h.q11line, 12, h.q12line, 13, h.q13line, 14, h.q14line, 15, h.q15line, 16, h.q16line, 17, h.q17line, 18, h.q18line, 19, h.q19line, 20, h.q20line, 21, h.q21line, 22, h.q22line, 23, h.q23line, 24, h.q24line, 25, h.q25line)
            join tbl_lwo l on l.pline = s.pline and l.seq = s.seq
            cross join (select 1 i from rdb$database union all select 2 from rdb$database union all select 3 from rdb$database union all select 4 from rdb$database union all select 5 from rdb$database union all select 6 from rdb$database union all select 7 from rdb$database union all select 8 from rdb$database union all select 9 from rdb$database union all select 10 from rdb$database union all select 11 from rdb$database union all select 12 from rdb$database union all select 13 from rdb$database union all select 14 from rdb$database union all select 15 from rdb$database) m
            join tmp_rs2_earlier x on x.kesto = decode(m.i, 1, l.ekesto1, 2, l.ekesto2, 3, l.ekesto3, 4, l.ekesto4, 5, l.ekesto5, 6, l.ekesto6, 7, l.ekesto7, 8, l.ekesto8, 9, l.ekesto9, 10, l.ekesto10, 11, l.ekesto11, 12, l.ekesto12, 13, l.ekesto13, 14, l.ekesto14, 15, l.ekesto15)
            where h.seq = :x2 and h.seq1 = :x3) t
    group by t.j_no, t.j2_job, t.rwo, t.acol, t.psiz;
  insert into tbl_kesto_d_tmp (tm, seq, seq1, j_no, j2_job, ordline, rwo, acol, did, psiz, cstyle, qty, sqty, diff,
    spqty, writeoff, shpqty,
    q1qty, q1pqty, q1pkqty, q1t1qty, q1t2qty, q1t3qty, q1aqqty, q1t4qty, q2qty, q2pqty, q2pkqty, q2t1qty,
    q2t2qty, q2t3qty, q2aqqty, q2t4qty, q3qty, q3pqty, q3pkqty, q3t1qty, q3t2qty, q3t3qty, q3aqqty, q3t4qty,
    q4qty, q4pqty, q4pkqty, q4t1qty, q4t2qty, q4t3qty, q4aqqty, q4t4qty, q5qty, q5pqty, q5pkqty, q5t1qty,
    q5t2qty, q5t3qty, q5aqqty, q5t4qty, q6qty, q6pqty, q6pkqty, q6t1qty, q6t2qty, q6t3qty, q6aqqty, q6t4qty,
    q7qty, q7pqty, q7pkqty, q7t1qty, q7t2qty, q7t3qty, q7aqqty, q7t4qty, q8qty, q8pqty, q8pkqty, q8t1qty,
    q8t2qty, q8t3qty, q8aqqty, q8t4qty, q9qty, q9pqty, q9pkqty, q9t1qty, q9t2qty, q9t3qty, q9aqqty, q9t4qty,
    q10qty, q10pqty, q10pkqty, q10t1qty, q10t2qty, q10t3qty, q10aqqty, q10t4qty, q11qty, q11pqty, q11pkqty,
    q11t1qty, q11t2qty, q11t3qty, q11aqqty, q11t4qty, q12qty, q12pqty, q12pkqty, q12t1qty, q12t2qty,
    q12t3qty, q12aqqty, q12t4qty, q13qty, q13pqty, q13pkqty, q13t1qty, q13t2qty, q13t3qty, q13aqqty,
    q13t4qty, q14qty, q14pqty, q14pkqty, q14t1qty, q14t2qty, q14t3qty, q14aqqty, q14t4qty, q15qty, q15pqty,
    q15pkqty, q15t1qty, q15t2qty, q15t3qty, q15aqqty, q15t4qty, q16qty, q16pqty, q16pkqty, q16t1qty,
    q16t2qty, q16t3qty, q16aqqty, q16t4qty, q17qty, q17pqty, q17pkqty, q17t1qty, q17t2qty, q17t3qty,
    q17aqqty, q17t4qty, q18qty, q18pqty, q18pkqty, q18t1qty, q18t2qty, q18t3qty, q18aqqty, q18t4qty, q19qty,
    q19pqty, q19pkqty, q19t1qty, q19t2qty, q19t3qty, q19aqqty, q19t4qty, q20qty, q20pqty, q20pkqty, q20t1qty,
    q20t2qty, q20t3qty, q20aqqty, q20t4qty, q21qty, q21pqty, q21pkqty, q21t1qty, q21t2qty, q21t3qty,
    q21aqqty, q21t4qty, q22qty, q22pqty, q22pkqty, q22t1qty, q22t2qty, q22t3qty, q22aqqty, q22t4qty, q23qty,
    q23pqty, q23pkqty, q23t1qty, q23t2qty, q23t3qty, q23aqqty, q23t4qty, q24qty, q24pqty, q24pkqty, q24t1qty,
    q24t2qty, q24t3qty, q24aqqty, q24t4qty, q25qty, q25pqty, q25pkqty, q25t1qty, q25t2qty, q25t3qty,
    q25aqqty, q25t4qty)
  select :x1, d.seq, d.seq1, d.j_no, d.j2_job, d.ordline, d.rwo, d.acol, d.did, d.psiz,
    coalesce(d.cstyle, (select first 1 v.cstyle from tbl_kesto_voyage_rwo v where v.seq = d.seq and v.seq1 = d.seq1
                          and v.j_no = d.j_no and v.j2_job = d.j2_job and v.rwo = d.rwo and v.acol = d.acol)),
    coalesce(d.qty, 0), coalesce(d.sqty, 0), coalesce(d.diff, 0), coalesce(w.spqty, 0), coalesce(w.writeoff, 0),
    coalesce(t.e, 0),
    coalesce(d.q1qty, 0), coalesce(d.q1pqty, 0), coalesce(d.q1pkqty, 0), coalesce(d.q1t1qty, 0),
    coalesce(d.q1t2qty, 0), coalesce(d.q1t3qty, 0), coalesce(d.q1aqqty, 0), coalesce(d.q1t4qty, 0),
    coalesce(d.q2qty, 0), coalesce(d.q2pqty, 0), coalesce(d.q2pkqty, 0), coalesce(d.q2t1qty, 0),
    coalesce(d.q2t2qty, 0), coalesce(d.q2t3qty, 0), coalesce(d.q2aqqty, 0), coalesce(d.q2t4qty, 0),
    coalesce(d.q3qty, 0), coalesce(d.q3pqty, 0), coalesce(d.q3pkqty, 0), coalesce(d.q3t1qty, 0),
    coalesce(d.q3t2qty, 0), coalesce(d.q3t3qty, 0), coalesce(d.q3aqqty, 0), coalesce(d.q3t4qty, 0),
    coalesce(d.q4qty, 0), coalesce(d.q4pqty, 0), coalesce(d.q4pkqty, 0), coalesce(d.q4t1qty, 0),
    coalesce(d.q4t2qty, 0), coalesce(d.q4t3qty, 0), coalesce(d.q4aqqty, 0), coalesce(d.q4t4qty, 0),
    coalesce(d.q5qty, 0), coalesce(d.q5pqty, 0), coalesce(d.q5pkqty, 0), coalesce(d.q5t1qty, 0),
    coalesce(d.q5t2qty, 0), coalesce(d.q5t3qty, 0), coalesce(d.q5aqqty, 0), coalesce(d.q5t4qty, 0),
    coalesce(d.q6qty, 0), coalesce(d.q6pqty, 0), coalesce(d.q6pkqty, 0), coalesce(d.q6t1qty, 0),
    coalesce(d.q6t2qty, 0), coalesce(d.q6t3qty, 0), coalesce(d.q6aqqty, 0), coalesce(d.q6t4qty, 0),
    coalesce(d.q7qty, 0), coalesce(d.q7pqty, 0), coalesce(d.q7pkqty, 0), coalesce(d.q7t1qty, 0),
    coalesce(d.q7t2qty, 0), coalesce(d.q7t3qty, 0), coalesce(d.q7aqqty, 0), coalesce(d.q7t4qty, 0),
    coalesce(d.q8qty, 0), coalesce(d.q8pqty, 0), coalesce(d.q8pkqty, 0), coalesce(d.q8t1qty, 0),
    coalesce(d.q8t2qty, 0), coalesce(d.q8t3qty, 0), coalesce(d.q8aqqty, 0), coalesce(d.q8t4qty, 0),
    coalesce(d.q9qty, 0), coalesce(d.q9pqty, 0), coalesce(d.q9pkqty, 0), coalesce(d.q9t1qty, 0),
    coalesce(d.q9t2qty, 0), coalesce(d.q9t3qty, 0), coalesce(d.q9aqqty, 0), coalesce(d.q9t4qty, 0),
    coalesce(d.q10qty, 0), coalesce(d.q10pqty, 0), coalesce(d.q10pkqty, 0), coalesce(d.q10t1qty, 0),
    coalesce(d.q10t2qty, 0), coalesce(d.q10t3qty, 0), coalesce(d.q10aqqty, 0), coalesce(d.q10t4qty, 0),
    coalesce(d.q11qty, 0), coalesce(d.q11pqty, 0), coalesce(d.q11pkqty, 0), coalesce(d.q11t1qty, 0),
    coalesce(d.q11t2qty, 0), coalesce(d.q11t3qty, 0), coalesce(d.q11aqqty, 0), coalesce(d.q11t4qty, 0),
    coalesce(d.q12qty, 0), coalesce(d.q12pqty, 0), coalesce(d.q12pkqty, 0), coalesce(d.q12t1qty, 0),
    coalesce(d.q12t2qty, 0), coalesce(d.q12t3qty, 0), coalesce(d.q12aqqty, 0), coalesce(d.q12t4qty, 0),
    coalesce(d.q13qty, 0), coalesce(d.q13pqty, 0), coalesce(d.q13pkqty, 0), coalesce(d.q13t1qty, 0),
    coalesce(d.q13t2qty, 0), coalesce(d.q13t3qty, 0), coalesce(d.q13aqqty, 0), coalesce(d.q13t4qty, 0),
    coalesce(d.q14qty, 0), coalesce(d.q14pqty, 0), coalesce(d.q14pkqty, 0), coalesce(d.q14t1qty, 0),
    coalesce(d.q14t2qty, 0), coalesce(d.q14t3qty, 0), coalesce(d.q14aqqty, 0), coalesce(d.q14t4qty, 0),
    coalesce(d.q15qty, 0), coalesce(d.q15pqty, 0), coalesce(d.q15pkqty, 0), coalesce(d.q15t1qty, 0),
    coalesce(d.q15t2qty, 0), coalesce(d.q15t3qty, 0), coalesce(d.q15aqqty, 0), coalesce(d.q15t4qty, 0),
    coalesce(d.q16qty, 0), coalesce(d.q16pqty, 0), coalesce(d.q16pkqty, 0), coalesce(d.q16t1qty, 0),
    coalesce(d.q16t2qty, 0), coalesce(d.q16t3qty, 0), coalesce(d.q16aqqty, 0), coalesce(d.q16t4qty, 0),
    coalesce(d.q17qty, 0), coalesce(d.q17pqty, 0), coalesce(d.q17pkqty, 0), coalesce(d.q17t1qty, 0),
    coalesce(d.q17t2qty, 0), coalesce(d.q17t3qty, 0), coalesce(d.q17aqqty, 0), coalesce(d.q17t4qty, 0),
    coalesce(d.q18qty, 0), coalesce(d.q18pqty, 0), coalesce(d.q18pkqty, 0), coalesce(d.q18t1qty, 0),
    coalesce(d.q18t2qty, 0), coalesce(d.q18t3qty, 0), coalesce(d.q18aqqty, 0), coalesce(d.q18t4qty, 0),
    coalesce(d.q19qty, 0), coalesce(d.q19pqty, 0), coalesce(d.q19pkqty, 0), coalesce(d.q19t1qty, 0),
    coalesce(d.q19t2qty, 0), coalesce(d.q19t3qty, 0), coalesce(d.q19aqqty, 0), coalesce(d.q19t4qty, 0),
    coalesce(d.q20qty, 0), coalesce(d.q20pqty, 0), coalesce(d.q20pkqty, 0), coalesce(d.q20t1qty, 0),
    coalesce(d.q20t2qty, 0), coalesce(d.q20t3qty, 0), coalesce(d.q20aqqty, 0), coalesce(d.q20t4qty, 0),
    coalesce(d.q21qty, 0), coalesce(d.q21pqty, 0), coalesce(d.q21pkqty, 0), coalesce(d.q21t1qty, 0),
    coalesce(d.q21t2qty, 0), coalesce(d.q21t3qty, 0), coalesce(d.q21aqqty, 0), coalesce(d.q21t4qty, 0),
    coalesce(d.q22qty, 0), coalesce(d.q22pqty, 0), coalesce(d.q22pkqty, 0), coalesce(d.q22t1qty, 0),
    coalesce(d.q22t2qty, 0), coalesce(d.q22t3qty, 0), coalesce(d.q22aqqty, 0), coalesce(d.q22t4qty, 0),
    coalesce(d.q23qty, 0), coalesce(d.q23pqty, 0), coalesce(d.q23pkqty, 0), coalesce(d.q23t1qty, 0),
    coalesce(d.q23t2qty, 0), coalesce(d.q23t3qty, 0), coalesce(d.q23aqqty, 0), coalesce(d.q23t4qty, 0),
    coalesce(d.q24qty, 0), coalesce(d.q24pqty, 0), coalesce(d.q24pkqty, 0), coalesce(d.q24t1qty, 0),
    coalesce(d.q24t2qty, 0), coalesce(d.q24t3qty, 0), coalesce(d.q24aqqty, 0), coalesce(d.q24t4qty, 0),
    coalesce(d.q25qty, 0), coalesce(d.q25pqty, 0), coalesce(d.q25pkqty, 0), coalesce(d.q25t1qty, 0),
    coalesce(d.q25t2qty, 0), coalesce(d.q25t3qty, 0), coalesce(d.q25aqqty, 0), coalesce(d.q25t4qty, 0)
  from tbl_kesto_voyage_d d
  left join tbl_kesto_writeoff w on w.seq = d.seq and w.j_no = d.j_no and w.j2_job = d.j2_job and w.rwo = d.rwo
    and w.acol = d.acol and w.did = d.did
  left join tmp_rs2_size t on t.j_no = d.j_no and t.j2_job = d.j2_job and t.rwo = d.rwo and t.acol = d.acol
    and t.psiz = d.psiz
  where d.seq = :x2 and d.seq1 = :x3;
  insert into tbl_kesto_shpqty_rwo (tm, seq, seq1, j_no, j2_job, rwo, acol, did, psiz, s1, s2, s3, s4, s5, s6, s7, s8, s9)
  select :x1, d.seq, d.seq1, d.j_no, d.j2_job, d.rwo, d.acol, d.did, d.psiz,
    iif(h.qn1 is null and h.qn2 is null, null, coalesce(t.r1, 0)),
    iif(h.qn3 is null and h.qn4 is null, null, coalesce(t.r2, 0)),
    iif(h.qn5 is null and h.qn6 is null, null, coalesce(t.r3, 0)),
    iif(h.qn7 is null and h.qn8 is null, null, coalesce(t.r4, 0)),
    iif(h.qn9 is null and h.qn10 is null, null, coalesce(t.r5, 0)),
    iif(h.qn11 is null and h.qn12 is null, null, coalesce(t.r6, 0)),
    iif(h.qn13 is null and h.qn14 is null, null, coalesce(t.r7, 0)),
    iif(h.qn15 is null and h.qn16 is null, null, coalesce(t.r8, 0)),
    iif(h.qn17 is null and h.qn18 is null, null, coalesce(t.r9, 0))
  from tbl_kesto_voyage_d d
  left join tbl_kesto_voyage_h h on h.seq = d.seq and h.seq1 = d.seq1 and h.j_no = d.j_no and h.j2_job = d.j2_job
    and h.rwo = d.rwo and h.acol = d.acol
  left join tmp_rs2_size t on t.j_no = d.j_no and t.j2_job = d.j2_job and t.rwo = d.rwo and t.acol = d.acol
    and t.psiz = d.psiz
  where d.seq = :x2 and d.seq1 = :x3;
end^

set term ; ^
