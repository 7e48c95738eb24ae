-- Server procedures of the manifests: making a notice's manifests, moving RWO
-- lines onto them with their size lines and QN headings, the manifest's own
-- ex-factory figures, versions, packing lines, customer-PO splits and the
-- notice's check lists.

-- Ex-factory rounds of a manifest's slot QNs: one row per line, slot and
-- ledger size row, then summed per line and size (work rows of one call of
-- sp_kesto_voyage_exfty).
create global temporary table tmp_mnf_rounds (
  j_no     varchar(20),
  j2_job   varchar(10),
  rwo      varchar(10),
  acol     varchar(4),
  psiz     varchar(10),
  k        integer,
  e        integer
) on commit delete rows;
create global temporary table tmp_mnf_exfty (
  j_no     varchar(20),
  j2_job   varchar(10),
  rwo      varchar(10),
  acol     varchar(4),
  psiz     varchar(10),
  t1 integer, t2 integer, t3 integer, t4 integer, t5 integer, t6 integer, t7 integer, t8 integer, t9 integer, t10 integer, t11 integer, t12 integer, t13 integer, t14 integer, t15 integer, t16 integer, t17 integer, t18 integer, t19 integer, t20 integer, t21 integer, t22 integer, t23 integer, t24 integer, t25 integer
) on commit delete rows;
create index ix_tmp_mnf_exfty on tmp_mnf_exfty (j_no, j2_job, rwo, acol, psiz);

set term ^ ;

-- Row version of a manifest header: raised when a column the header save
-- writes changes, so that a save loaded before the change is refused.
create or alter trigger tbl_kesto_voyage_m_upd_no for tbl_kesto_voyage_m
active before update position 0
as
begin
  if (new.voyn is distinct from old.voyn or
      new.exfty is distinct from old.exfty or
      new.gg_exfty is distinct from old.gg_exfty or
      new.actdt is distinct from old.actdt or
      new.acttm is distinct from old.acttm or
      new.shpm is distinct from old.shpm or
      new.extm is distinct from old.extm or
      new.truck is distinct from old.truck or
      new.indt is distinct from old.indt or
      new.intm is distinct from old.intm or
      new.ondt is distinct from old.ondt or
      new.vess is distinct from old.vess or
      new.lport is distinct from old.lport or
      new.dest is distinct from old.dest or
      new.box is distinct from old.box or
      new.wght is distinct from old.wght or
      new.cbm is distinct from old.cbm or
      new.memo1 is distinct from old.memo1 or
      new.rair is distinct from old.rair or
      new.cust_qty is distinct from old.cust_qty or
      new.cls_dt is distinct from old.cls_dt or
      new.ondtcat is distinct from old.ondtcat or
      new.ps_change is distinct from old.ps_change or
      new.cfm is distinct from old.cfm) then
    new.upd_no = coalesce(old.upd_no, 0) + 1;
  else
    new.upd_no = coalesce(old.upd_no, 0);
end^

-- A manifest's own ex-factory figures for its line x3 (null: every line):
-- slot k's q<k>t4qty counts the rounds of its QN's size row (the slot's QN
-- by line and number, its ledger rows of the size) that name the notice and
-- this manifest, null for an empty slot; shpd is their sum, diff = shpd -
-- sqty, osqty what is still short; then the lines' quantities and texts.
-- The rounds are summed once per slot QN and size, then matched to the size
-- lines (outer joins keep the slot -> QN -> ledger order of look-ups; the QN is
-- found by its number alone).
create or alter procedure sp_kesto_voyage_exfty (x1 integer, x2 integer, x3 integer)
as
declare variable kesto varchar(20);
declare variable voyn varchar(20);
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable ordl integer;
declare variable did integer;
declare variable shp integer;
declare variable dj varchar(20);
declare variable dj2 varchar(10);
declare variable drwo varchar(10);
declare variable dacol varchar(4);
declare variable t1 integer;
declare variable t2 integer;
declare variable t3 integer;
declare variable t4 integer;
declare variable t5 integer;
declare variable t6 integer;
declare variable t7 integer;
declare variable t8 integer;
declare variable t9 integer;
declare variable t10 integer;
declare variable t11 integer;
declare variable t12 integer;
declare variable t13 integer;
declare variable t14 integer;
declare variable t15 integer;
declare variable t16 integer;
declare variable t17 integer;
declare variable t18 integer;
declare variable t19 integer;
declare variable t20 integer;
declare variable t21 integer;
declare variable t22 integer;
declare variable t23 integer;
declare variable t24 integer;
declare variable t25 integer;
begin
  select kesto from tbl_kesto_m where seq = :x1 into :kesto;
  select coalesce(nullif(trim(voyn), ''), cast(seq1 as varchar(20))) from tbl_kesto_voyage_m
    where seq = :x1 and seq1 = :x2 into :voyn;
  if (x3 is not null) then
  begin
    select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :x1 and dseq = :x3 into :jno, :job, :rwo, :acol;
    if (row_count = 0) then
      exit;
  end
  delete from tmp_mnf_rounds;
  delete from tmp_mnf_exfty;
  -- The rounds first into narrow rows: summing them straight from the join
  -- sorted every ledger row's 45 round columns.
  insert into tmp_mnf_rounds (j_no, j2_job, rwo, acol, k, psiz, e)
    select h.j_no, h.j2_job, h.rwo, h.acol, n.k, l.psiz, iif(l.ekesto1 = :kesto and l.bcn1 = :voyn, coalesce(l.eq1, 0), 0) + iif(l.ekesto2 = :kesto and l.bcn2 = :voyn, coalesce(l.eq2, 0), 0) + iif(l.ekesto3 = :kesto and l.bcn3 = :voyn, coalesce(l.eq3, 0), 0) + iif(l.ekesto4 = :kesto and l.bcn4 = :voyn, coalesce(l.eq4, 0), 0) + iif(l.ekesto5 = :kesto and l.bcn5 = :voyn, coalesce(l.eq5, 0), 0) + iif(l.ekesto6 = :kesto and l.bcn6 = :voyn, coalesce(l.eq6, 0), 0) + iif(l.ekesto7 = :kesto and l.bcn7 = :voyn, coalesce(l.eq7, 0), 0) + iif(l.ekesto8 = :kesto and l.bcn8 = :voyn, coalesce(l.eq8, 0), 0) + iif(l.ekesto9 = :kesto and l.bcn9 = :voyn, coalesce(l.eq9, 0), 0) + iif(l.ekesto10 = :kesto and l.bcn10 = :voyn, coalesce(l.eq10, 0), 0) + iif(l.ekesto11 = :kesto and l.bcn11 = :voyn, coalesce(l.eq11, 0), 0) + iif(l.ekesto12 = :kesto and l.bcn12 = :voyn, coalesce(l.eq12, 0), 0) + iif(l.ekesto13 = :kesto and l.bcn13 = :voyn, coalesce(l.eq13, 0), 0) + iif(l.ekesto14 = :kesto and l.bcn14 = :voyn, coalesce(l.eq14, 0), 0) + iif(l.ekesto15 = :kesto and l.bcn15 = :voyn, coalesce(l.eq15, 0), 0) e
      from tbl_kesto_voyage_h h
      cross join (select 1 k from rdb$database union all select 2 from rdb$database union all select 3 from rdb$database union all select 4 from rdb$database union all select 5 from rdb$database union all select 6 from rdb$database union all select 7 from rdb$database union all select 8 from rdb$database union all select 9 from rdb$database union all select 10 from rdb$database union all select 11 from rdb$database union all select 12 from rdb$database union all select 13 from rdb$database union all select 14 from rdb$database union all select 15 from rdb$database union all select 16 from rdb$database union all select 17 from rdb$database union all select 18 from rdb$database union all select 19 from rdb$database union all select 20 from rdb$database union all select 21 from rdb$database union all select 22 from rdb$database union all select 23 from rdb$database union all select 24 from rdb$database union all select 25 from rdb$database) n
      left join tblshedule s on s.cwono1 = decode(n.k, 1, h.qn1, 2, h.qn2, 3, h.qn3, 4, h.qn4, 5, h.qn5, 6, h.qn6, 7, h.qn7, 8, h.qn8, 9, h.qn9, 10, h.qn10, 11, h.qn11, 12, h.qn12, 13, h.qn13, 14, h.qn14, 15, h.qn15, 16, h.qn16, 17, h.qn17, 18, h.qn18, 19, h.qn19, 20, h.qn20, 21, h.qn21, 22, h.qn22, 23, h.qn23, 24, h.qn24, 25, h.qn25) and s.pline || '' = decode(n.k, 1, h.q1line, 2, h.q2line, 3, h.q3line, 4, h.q4line, 5, h.q5line, 6, h.q6line, 7, h.q7line, 8, h.q8line, 9, h.q9line, 10, h.q10line, 11, h.q11line, 12, h.q12line, 13, h.q13line, 14, h.q14line, 15, h.q15line, 16, h.q16line, 17, h.q17line, 18, h.q18line, 19, h.q19line, 20, h.q20line, 21, h.q21line, 22, h.q22line, 23, h.q23line, 24, h.q24line, 25, h.q25line)
      left join tbl_lwo l on l.pline = s.pline and l.seq = s.seq
      where h.seq = :x1 and h.seq1 = :x2 and decode(n.k, 1, h.q1line, 2, h.q2line, 3, h.q3line, 4, h.q4line, 5, h.q5line, 6, h.q6line, 7, h.q7line, 8, h.q8line, 9, h.q9line, 10, h.q10line, 11, h.q11line, 12, h.q12line, 13, h.q13line, 14, h.q14line, 15, h.q15line, 16, h.q16line, 17, h.q17line, 18, h.q18line, 19, h.q19line, 20, h.q20line, 21, h.q21line, 22, h.q22line, 23, h.q23line, 24, h.q24line, 25, h.q25line) is not null
        and (:x3 is null or (h.j_no = :jno and h.j2_job = :job and h.rwo = :rwo and h.acol = :acol));
  insert into tmp_mnf_exfty (j_no, j2_job, rwo, acol, psiz, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, t17, t18, t19, t20, t21, t22, t23, t24, t25)
    select r.j_no, r.j2_job, r.rwo, r.acol, r.psiz, sum(iif(r.k = 1, r.e, null)), sum(iif(r.k = 2, r.e, null)), sum(iif(r.k = 3, r.e, null)), sum(iif(r.k = 4, r.e, null)), sum(iif(r.k = 5, r.e, null)), sum(iif(r.k = 6, r.e, null)), sum(iif(r.k = 7, r.e, null)), sum(iif(r.k = 8, r.e, null)), sum(iif(r.k = 9, r.e, null)), sum(iif(r.k = 10, r.e, null)), sum(iif(r.k = 11, r.e, null)), sum(iif(r.k = 12, r.e, null)), sum(iif(r.k = 13, r.e, null)), sum(iif(r.k = 14, r.e, null)), sum(iif(r.k = 15, r.e, null)), sum(iif(r.k = 16, r.e, null)), sum(iif(r.k = 17, r.e, null)), sum(iif(r.k = 18, r.e, null)), sum(iif(r.k = 19, r.e, null)), sum(iif(r.k = 20, r.e, null)), sum(iif(r.k = 21, r.e, null)), sum(iif(r.k = 22, r.e, null)), sum(iif(r.k = 23, r.e, null)), sum(iif(r.k = 24, r.e, null)), sum(iif(r.k = 25, r.e, null))
      from tmp_mnf_rounds r
      group by r.j_no, r.j2_job, r.rwo, r.acol, r.psiz;
  for select d.j_no, d.j2_job, d.rwo, d.acol, d.ordline, d.did, iif(h.q1line is null, null, coalesce(w.t1, 0)), iif(h.q2line is null, null, coalesce(w.t2, 0)), iif(h.q3line is null, null, coalesce(w.t3, 0)), iif(h.q4line is null, null, coalesce(w.t4, 0)), iif(h.q5line is null, null, coalesce(w.t5, 0)), iif(h.q6line is null, null, coalesce(w.t6, 0)), iif(h.q7line is null, null, coalesce(w.t7, 0)), iif(h.q8line is null, null, coalesce(w.t8, 0)), iif(h.q9line is null, null, coalesce(w.t9, 0)), iif(h.q10line is null, null, coalesce(w.t10, 0)), iif(h.q11line is null, null, coalesce(w.t11, 0)), iif(h.q12line is null, null, coalesce(w.t12, 0)), iif(h.q13line is null, null, coalesce(w.t13, 0)), iif(h.q14line is null, null, coalesce(w.t14, 0)), iif(h.q15line is null, null, coalesce(w.t15, 0)), iif(h.q16line is null, null, coalesce(w.t16, 0)), iif(h.q17line is null, null, coalesce(w.t17, 0)), iif(h.q18line is null, null, coalesce(w.t18, 0)), iif(h.q19line is null, null, coalesce(w.t19, 0)), iif(h.q20line is null, null, coalesce(w.t20, 0)), iif(h.q21line is null, null, coalesce(w.t21, 0)), iif(h.q22line is null, null, coalesce(w.t22, 0)), iif(h.q23line is null, null, coalesce(w.t23, 0)), iif(h.q24line is null, null, coalesce(w.t24, 0)), iif(h.q25line is null, null, coalesce(w.t25, 0))
        from tbl_kesto_voyage_d d
        left join tbl_kesto_voyage_h h on h.seq = d.seq and h.seq1 = d.seq1 and h.j_no = d.j_no and h.j2_job = d.j2_job
          and h.rwo = d.rwo and h.acol = d.acol
        left join tmp_mnf_exfty w on w.j_no = d.j_no and w.j2_job = d.j2_job and w.rwo = d.rwo and w.acol = d.acol
          and w.psiz = d.psiz
        where d.seq = :x1 and d.seq1 = :x2
          and (:x3 is null or (d.j_no = :jno and d.j2_job = :job and d.rwo = :rwo and d.acol = :acol))
      into :dj, :dj2, :drwo, :dacol, :ordl, :did, :t1, :t2, :t3, :t4, :t5, :t6, :t7, :t8, :t9, :t10, :t11, :t12, :t13, :t14, :t15, :t16, :t17, :t18, :t19, :t20, :t21, :t22, :t23, :t24, :t25
  do
  begin
    shp = coalesce(t1, 0) + coalesce(t2, 0) + coalesce(t3, 0) + coalesce(t4, 0) + coalesce(t5, 0) + coalesce(t6, 0) + coalesce(t7, 0) + coalesce(t8, 0) + coalesce(t9, 0) + coalesce(t10, 0) + coalesce(t11, 0) + coalesce(t12, 0) + coalesce(t13, 0) + coalesce(t14, 0) + coalesce(t15, 0) + coalesce(t16, 0) + coalesce(t17, 0) + coalesce(t18, 0) + coalesce(t19, 0) + coalesce(t20, 0) + coalesce(t21, 0) + coalesce(t22, 0) + coalesce(t23, 0) + coalesce(t24, 0) + coalesce(t25, 0);
    update tbl_kesto_voyage_d set q1t4qty = :t1, q2t4qty = :t2, q3t4qty = :t3, q4t4qty = :t4, q5t4qty = :t5, q6t4qty = :t6, q7t4qty = :t7, q8t4qty = :t8, q9t4qty = :t9, q10t4qty = :t10, q11t4qty = :t11, q12t4qty = :t12, q13t4qty = :t13, q14t4qty = :t14, q15t4qty = :t15, q16t4qty = :t16, q17t4qty = :t17, q18t4qty = :t18, q19t4qty = :t19, q20t4qty = :t20, q21t4qty = :t21, q22t4qty = :t22, q23t4qty = :t23, q24t4qty = :t24, q25t4qty = :t25, shpd = :shp, diff = :shp - coalesce(sqty, 0), osqty = maxvalue(0, coalesce(sqty, 0) - :shp)
      where seq = :x1 and seq1 = :x2 and j_no = :dj and j2_job = :dj2 and ordline = :ordl and rwo = :drwo and acol = :dacol and did = :did
        and (q1t4qty is distinct from :t1 or q2t4qty is distinct from :t2 or q3t4qty is distinct from :t3 or q4t4qty is distinct from :t4 or q5t4qty is distinct from :t5 or q6t4qty is distinct from :t6 or q7t4qty is distinct from :t7 or q8t4qty is distinct from :t8 or q9t4qty is distinct from :t9 or q10t4qty is distinct from :t10 or q11t4qty is distinct from :t11 or q12t4qty is distinct from :t12 or q13t4qty is distinct from :t13 or q14t4qty is distinct from :t14 or q15t4qty is distinct from :t15 or q16t4qty is distinct from :t16 or q17t4qty is distinct from :t17 or q18t4qty is distinct from :t18 or q19t4qty is distinct from :t19 or q20t4qty is distinct from :t20 or q21t4qty is distinct from :t21 or q22t4qty is distinct from :t22 or q23t4qty is distinct from :t23 or q24t4qty is distinct from :t24 or q25t4qty is distinct from :t25 or shpd is distinct from :shp or diff is distinct from :shp - coalesce(sqty, 0) or osqty is distinct from maxvalue(0, coalesce(sqty, 0) - :shp));
  end
  merge into tbl_kesto_voyage_rwo v
    using (select k.dseq, k.qty, k.cstyle, k.custpo, k.cname, k.ordline,
                  (select coalesce(sum(coalesce(d.sqty, 0)), 0) from tbl_kesto_voyage_d d where d.seq = k.seq and d.seq1 = :x2
                     and d.j_no = k.j_no and d.j2_job = k.j2_job and d.rwo = k.rwo and d.acol = k.acol) sq
             from tbl_kesto_rwo k where k.seq = :x1 and (:x3 is null or k.dseq = :x3)) k
    on v.seq = :x1 and v.seq1 = :x2 and v.dseq = k.dseq
    when matched and (v.qty is distinct from k.qty or v.sqty is distinct from k.sq or v.cstyle is distinct from k.cstyle
                      or v.custpo is distinct from k.custpo or v.cname is distinct from k.cname or v.ordline is distinct from k.ordline) then
      update set v.qty = k.qty, v.sqty = k.sq, v.cstyle = k.cstyle, v.custpo = k.custpo, v.cname = k.cname, v.ordline = k.ordline;
end^

-- Brings a manifest's copy of notice line x2 up to date: heading row and size
-- lines from the notice; a new size line takes the notice quantity less what
-- the other manifests carry of the size (never below 0), a size line already
-- there keeps its quantity. The figures follow in sp_kesto_voyage_exfty.
create or alter procedure sp_kesto_voyage_copyline (x1 integer, x2 integer, x3 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
begin
  select j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :x1 and dseq = :x2 into :jno, :job, :rwo, :acol;
  if (row_count = 0) then
    exit;
  merge into tbl_kesto_voyage_h v
    using (select * from tbl_kesto_h where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol) h
    on v.seq = h.seq and v.seq1 = :x3 and v.j_no = h.j_no and v.j2_job = h.j2_job and v.rwo = h.rwo and v.acol = h.acol
    when matched and (v.qn1 is distinct from h.qn1 or v.q1line is distinct from h.q1line or v.qn2 is distinct from h.qn2 or v.q2line is distinct from h.q2line or v.qn3 is distinct from h.qn3 or v.q3line is distinct from h.q3line or v.qn4 is distinct from h.qn4 or v.q4line is distinct from h.q4line or v.qn5 is distinct from h.qn5 or v.q5line is distinct from h.q5line or v.qn6 is distinct from h.qn6 or v.q6line is distinct from h.q6line or v.qn7 is distinct from h.qn7 or v.q7line is distinct from h.q7line or v.qn8 is distinct from h.qn8 or v.q8line is distinct from h.q8line or v.qn9 is distinct from h.qn9 or v.q9line is distinct from h.q9line or v.qn10 is distinct from h.qn10 or v.q10line is distinct from h.q10line or v.qn11 is distinct from h.qn11 or v.q11line is distinct from h.q11line or v.qn12 is distinct from h.qn12 or v.q12line is distinct from h.q12line or v.qn13 is distinct from h.qn13 or v.q13line is distinct from h.q13line or v.qn14 is distinct from h.qn14 or v.q14line is distinct from h.q14line or v.qn15 is distinct from h.qn15 or v.q15line is distinct from h.q15line or v.qn16 is distinct from h.qn16 or v.q16line is distinct from h.q16line or v.qn17 is distinct from h.qn17 or v.q17line is distinct from h.q17line or v.qn18 is distinct from h.qn18 or v.q18line is distinct from h.q18line or v.qn19 is distinct from h.qn19 or v.q19line is distinct from h.q19line or v.qn20 is distinct from h.qn20 or v.q20line is distinct from h.q20line or v.qn21 is distinct from h.qn21 or v.q21line is distinct from h.q21line or v.qn22 is distinct from h.qn22 or v.q22line is distinct from h.q22line or v.qn23 is distinct from h.qn23 or v.q23line is distinct from h.q23line or v.qn24 is distinct from h.qn24 or v.q24line is distinct from h.q24line or v.qn25 is distinct from h.qn25 or v.q25line is distinct from h.q25line) then
      update set v.qn1 = h.qn1, v.q1line = h.q1line, v.qn2 = h.qn2, v.q2line = h.q2line, v.qn3 = h.qn3, v.q3line = h.q3line, v.qn4 = h.qn4, v.q4line = h.q4line, v.qn5 = h.qn5, v.q5line = h.q5line, v.qn6 = h.qn6, v.q6line = h.q6line, v.qn7 = h.qn7, v.q7line = h.q7line, v.qn8 = h.qn8, v.q8line = h.q8line, v.qn9 = h.qn9, v.q9line = h.q9line, v.qn10 = h.qn10, v.q10line = h.q10line, v.qn11 = h.qn11, v.q11line = h.q11line, v.qn12 = h.qn12, v.q12line = h.q12line, v.qn13 = h.qn13, v.q13line = h.q13line, v.qn14 = h.qn14, v.q14line = h.q14line, v.qn15 = h.qn15, v.q15line = h.q15line, v.qn16 = h.qn16, v.q16line = h.q16line, v.qn17 = h.qn17, v.q17line = h.q17line, v.qn18 = h.qn18, v.q18line = h.q18line, v.qn19 = h.qn19, v.q19line = h.q19line, v.qn20 = h.qn20, v.q20line = h.q20line, v.qn21 = h.qn21, v.q21line = h.q21line, v.qn22 = h.qn22, v.q22line = h.q22line, v.qn23 = h.qn23, v.q23line = h.q23line, v.qn24 = h.qn24, v.q24line = h.q24line, v.qn25 = h.qn25, v.q25line = h.q25line
    when not matched then
      insert (seq, seq1, j_no, j2_job, rwo, acol, qn1, q1line, qn2, q2line, qn3, q3line, qn4, q4line, qn5, q5line, qn6, q6line, qn7, q7line, qn8, q8line, qn9, q9line, qn10, q10line, qn11, q11line, qn12, q12line, qn13, q13line, qn14, q14line, qn15, q15line, qn16, q16line, qn17, q17line, qn18, q18line, qn19, q19line, qn20, q20line, qn21, q21line, qn22, q22line, qn23, q23line, qn24, q24line, qn25, q25line)
      values (h.seq, :x3, h.j_no, h.j2_job, h.rwo, h.acol, h.qn1, h.q1line, h.qn2, h.q2line, h.qn3, h.q3line, h.qn4, h.q4line, h.qn5, h.q5line, h.qn6, h.q6line, h.qn7, h.q7line, h.qn8, h.q8line, h.qn9, h.q9line, h.qn10, h.q10line, h.qn11, h.q11line, h.qn12, h.q12line, h.qn13, h.q13line, h.qn14, h.q14line, h.qn15, h.q15line, h.qn16, h.q16line, h.qn17, h.q17line, h.qn18, h.q18line, h.qn19, h.q19line, h.qn20, h.q20line, h.qn21, h.q21line, h.qn22, h.q22line, h.qn23, h.q23line, h.qn24, h.q24line, h.qn25, h.q25line);
  merge into tbl_kesto_voyage_d v
    using (select * from tbl_kesto_d where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol) d
    on v.seq = d.seq and v.seq1 = :x3 and v.j_no = d.j_no and v.j2_job = d.j2_job and v.ordline = d.ordline
       and v.rwo = d.rwo and v.acol = d.acol and v.did = d.did
    when matched and (v.psiz is distinct from d.psiz or v.qty is distinct from d.qty or v.q1qty is distinct from d.q1qty or v.q1pqty is distinct from d.q1pqty or v.q1pkqty is distinct from d.q1pkqty or v.q1t1qty is distinct from d.q1t1qty or v.q1t2qty is distinct from d.q1t2qty or v.q1t3qty is distinct from d.q1t3qty or v.q1aqqty is distinct from d.q1aqqty or v.q2qty is distinct from d.q2qty or v.q2pqty is distinct from d.q2pqty or v.q2pkqty is distinct from d.q2pkqty or v.q2t1qty is distinct from d.q2t1qty or v.q2t2qty is distinct from d.q2t2qty or v.q2t3qty is distinct from d.q2t3qty or v.q2aqqty is distinct from d.q2aqqty or v.q3qty is distinct from d.q3qty or v.q3pqty is distinct from d.q3pqty or v.q3pkqty is distinct from d.q3pkqty or v.q3t1qty is distinct from d.q3t1qty or v.q3t2qty is distinct from d.q3t2qty or v.q3t3qty is distinct from d.q3t3qty or v.q3aqqty is distinct from d.q3aqqty or v.q4qty is distinct from d.q4qty or v.q4pqty is distinct from d.q4pqty or v.q4pkqty is distinct from d.q4pkqty or v.q4t1qty is distinct from d.q4t1qty or v.q4t2qty is distinct from d.q4t2qty or v.q4t3qty is distinct from d.q4t3qty or v.q4aqqty is distinct from d.q4aqqty or v.q5qty is distinct from d.q5qty or v.q5pqty is distinct from d.q5pqty or v.q5pkqty is distinct from d.q5pkqty or v.q5t1qty is distinct from d.q5t1qty or v.q5t2qty is distinct from d.q5t2qty or v.q5t3qty is distinct from d.q5t3qty or v.q5aqqty is distinct from d.q5aqqty or v.q6qty is distinct from d.q6qty or v.q6pqty is distinct from d.q6pqty or v.q6pkqty is distinct from d.q6pkqty or v.q6t1qty is distinct from d.q6t1qty or v.q6t2qty is distinct from d.q6t2qty or v.q6t3qty is distinct from d.q6t3qty or v.q6aqqty is distinct from d.q6aqqty or v.q7qty is distinct from d.q7qty or v.q7pqty is distinct from d.q7pqty or v.q7pkqty is distinct from d.q7pkqty or v.q7t1qty is distinct from d.q7t1qty or v.q7t2qty is distinct from d.q7t2qty or v.q7t3qty is distinct from d.q7t3qty or v.q7aqqty is distinct from d.q7aqqty or v.q8qty is distinct from d.q8qty or v.q8pqty is distinct from d.q8pqty or v.q8pkqty is distinct from d.q8pkqty or v.q8t1qty is distinct from d.q8t1qty or v.q8t2qty is distinct from d.q8t2qty or v.q8t3qty is distinct from d.q8t3qty or v.q8aqqty is distinct from d.q8aqqty or v.q9qty is distinct from d.q9qty or v.q9pqty is distinct from d.q9pqty or v.q9pkqty is distinct from d.q9pkqty or v.q9t1qty is distinct from d.q9t1qty or v.q9t2qty is distinct from d.q9t2qty or v.q9t3qty is distinct from d.q9t3qty or v.q9aqqty is distinct from d.q9aqqty or v.q10qty is distinct from d.q10qty or v.q10pqty is distinct from d.q10pqty or v.q10pkqty is distinct from d.q10pkqty or v.q10t1qty is distinct from d.q10t1qty or v.q10t2qty is distinct from d.q10t2qty or v.q10t3qty is distinct from d.q10t3qty or v.q10aqqty is distinct from d.q10aqqty or v.q11qty is distinct from d.q11qty or v.q11pqty is distinct from d.q11pqty or v.q11pkqty is distinct from d.q11pkqty or v.q11t1qty is distinct from d.q11t1qty or v.q11t2qty is distinct from d.q11t2qty or v.q11t3qty is distinct from d.q11t3qty or v.q11aqqty is distinct from d.q11aqqty or v.q12qty is distinct from d.q12qty or v.q12pqty is distinct from d.q12pqty or v.q12pkqty is distinct from d.q12pkqty or v.q12t1qty is distinct from d.q12t1qty or v.q12t2qty is distinct from d.q12t2qty or v.q12t3qty is distinct from d.q12t3qty or v.q12aqqty is distinct from d.q12aqqty or v.q13qty is distinct from d.q13qty or v.q13pqty is distinct from d.q13pqty or v.q13pkqty is distinct from d.q13pkqty or v.q13t1qty is distinct from d.q13t1qty or v.q13t2qty is distinct from d.q13t2qty or v.q13t3qty is distinct from d.q13t3qty or v.q13aqqty is distinct from d.q13aqqty or v.q14qty is distinct from d.q14qty or v.q14pqty is distinct from d.q14pqty or v.q14pkqty is distinct from d.q14pkqty or v.q14t1qty is distinct from d.q14t1qty or v.q14t2qty is distinct from d.q14t2qty or v.q14t3qty is distinct from d.q14t3qty or v.q14aqqty is distinct from d.q14aqqty or v.q15qty is distinct from d.q15qty or v.q15pqty is distinct from d.q15pqty or v.q15pkqty is distinct from d.q15pkqty or v.q15t1qty is distinct from d.q15t1qty or v.q15t2qty is distinct from d.q15t2qty or v.q15t3qty is distinct from d.q15t3qty or v.q15aqqty is distinct from d.q15aqqty or v.q16qty is distinct from d.q16qty or v.q16pqty is distinct from d.q16pqty or v.q16pkqty is distinct from d.q16pkqty or v.q16t1qty is distinct from d.q16t1qty or v.q16t2qty is distinct from d.q16t2qty or v.q16t3qty is distinct from d.q16t3qty or v.q16aqqty is distinct from d.q16aqqty or v.q17qty is distinct from d.q17qty or v.q17pqty is distinct from d.q17pqty or v.q17pkqty is distinct from d.q17pkqty or v.q17t1qty is distinct from d.q17t1qty or v.q17t2qty is distinct from d.q17t2qty or v.q17t3qty is distinct from d.q17t3qty or v.q17aqqty is distinct from d.q17aqqty or v.q18qty is distinct from d.q18qty or v.q18pqty is distinct from d.q18pqty or v.q18pkqty is distinct from d.q18pkqty or v.q18t1qty is distinct from d.q18t1qty or v.q18t2qty is distinct from d.q18t2qty or v.q18t3qty is distinct from d.q18t3qty or v.q18aqqty is distinct from d.q18aqqty or v.q19qty is distinct from d.q19qty or v.q19pqty is distinct from d.q19pqty or v.q19pkqty is distinct from d.q19pkqty or v.q19t1qty is distinct from d.q19t1qty or v.q19t2qty is distinct from d.q19t2qty or v.q19t3qty is distinct from d.q19t3qty or v.q19aqqty is distinct from d.q19aqqty or v.q20qty is distinct from d.q20qty or v.q20pqty is distinct from d.q20pqty or v.q20pkqty is distinct from d.q20pkqty or v.q20t1qty is distinct from d.q20t1qty or v.q20t2qty is distinct from d.q20t2qty or v.q20t3qty is distinct from d.q20t3qty or v.q20aqqty is distinct from d.q20aqqty or v.q21qty is distinct from d.q21qty or v.q21pqty is distinct from d.q21pqty or v.q21pkqty is distinct from d.q21pkqty or v.q21t1qty is distinct from d.q21t1qty or v.q21t2qty is distinct from d.q21t2qty or v.q21t3qty is distinct from d.q21t3qty or v.q21aqqty is distinct from d.q21aqqty or v.q22qty is distinct from d.q22qty or v.q22pqty is distinct from d.q22pqty or v.q22pkqty is distinct from d.q22pkqty or v.q22t1qty is distinct from d.q22t1qty or v.q22t2qty is distinct from d.q22t2qty or v.q22t3qty is distinct from d.q22t3qty or v.q22aqqty is distinct from d.q22aqqty or v.q23qty is distinct from d.q23qty or v.q23pqty is distinct from d.q23pqty or v.q23pkqty is distinct from d.q23pkqty or v.q23t1qty is distinct from d.q23t1qty or v.q23t2qty is distinct from d.q23t2qty or v.q23t3qty is distinct from d.q23t3qty or v.q23aqqty is distinct from d.q23aqqty or v.q24qty is distinct from d.q24qty or v.q24pqty is distinct from d.q24pqty or v.q24pkqty is distinct from d.q24pkqty or v.q24t1qty is distinct from d.q24t1qty or v.q24t2qty is distinct from d.q24t2qty or v.q24t3qty is distinct from d.q24t3qty or v.q24aqqty is distinct from d.q24aqqty or v.q25qty is distinct from d.q25qty or v.q25pqty is distinct from d.q25pqty or v.q25pkqty is distinct from d.q25pkqty or v.q25t1qty is distinct from d.q25t1qty or v.q25t2qty is distinct from d.q25t2qty or v.q25t3qty is distinct from d.q25t3qty or v.q25aqqty is distinct from d.q25aqqty or v.cstyle is distinct from d.cstyle or v.pric is distinct from d.pric or v.nnw is distinct from d.nnw) then
      update set v.psiz = d.psiz, v.qty = d.qty, v.q1qty = d.q1qty, v.q1pqty = d.q1pqty, v.q1pkqty = d.q1pkqty, v.q1t1qty = d.q1t1qty, v.q1t2qty = d.q1t2qty, v.q1t3qty = d.q1t3qty, v.q1aqqty = d.q1aqqty, v.q2qty = d.q2qty, v.q2pqty = d.q2pqty, v.q2pkqty = d.q2pkqty, v.q2t1qty = d.q2t1qty, v.q2t2qty = d.q2t2qty, v.q2t3qty = d.q2t3qty, v.q2aqqty = d.q2aqqty, v.q3qty = d.q3qty, v.q3pqty = d.q3pqty, v.q3pkqty = d.q3pkqty, v.q3t1qty = d.q3t1qty, v.q3t2qty = d.q3t2qty, v.q3t3qty = d.q3t3qty, v.q3aqqty = d.q3aqqty, v.q4qty = d.q4qty, v.q4pqty = d.q4pqty, v.q4pkqty = d.q4pkqty, v.q4t1qty = d.q4t1qty, v.q4t2qty = d.q4t2qty, v.q4t3qty = d.q4t3qty, v.q4aqqty = d.q4aqqty, v.q5qty = d.q5qty, v.q5pqty = d.q5pqty, v.q5pkqty = d.q5pkqty, v.q5t1qty = d.q5t1qty, v.q5t2qty = d.q5t2qty, v.q5t3qty = d.q5t3qty, v.q5aqqty = d.q5aqqty, v.q6qty = d.q6qty, v.q6pqty = d.q6pqty, v.q6pkqty = d.q6pkqty, v.q6t1qty = d.q6t1qty, v.q6t2qty = d.q6t2qty, v.q6t3qty = d.q6t3qty, v.q6aqqty = d.q6aqqty, v.q7qty = d.q7qty, v.q7pqty = d.q7pqty, v.q7pkqty = d.q7pkqty, v.q7t1qty = d.q7t1qty, v.q7t2qty = d.q7t2qty, v.q7t3qty = d.q7t3qty, v.q7aqqty = d.q7aqqty, v.q8qty = d.q8qty, v.q8pqty = d.q8pqty, v.q8pkqty = d.q8pkqty, v.q8t1qty = d.q8t1qty, v.q8t2qty = d.q8t2qty, v.q8t3qty = d.q8t3qty, v.q8aqqty = d.q8aqqty, v.q9qty = d.q9qty, v.q9pqty = d.q9pqty, v.q9pkqty = d.q9pkqty, v.q9t1qty = d.q9t1qty, v.q9t2qty = d.q9t2qty, v.q9t3qty = d.q9t3qty, v.q9aqqty = d.q9aqqty, v.q10qty = d.q10qty, v.q10pqty = d.q10pqty, v.q10pkqty = d.q10pkqty, v.q10t1qty = d.q10t1qty, v.q10t2qty = d.q10t2qty, v.q10t3qty = d.q10t3qty, v.q10aqqty = d.q10aqqty, v.q11qty = d.q11qty, v.q11pqty = d.q11pqty, v.q11pkqty = d.q11pkqty, v.q11t1qty = d.q11t1qty, v.q11t2qty = d.q11t2qty, v.q11t3qty = d.q11t3qty, v.q11aqqty = d.q11aqqty, v.q12qty = d.q12qty, v.q12pqty = d.q12pqty, v.q12pkqty = d.q12pkqty, v.q12t1qty = d.q12t1qty, v.q12t2qty = d.q12t2qty, v.q12t3qty = d.q12t3qty, v.q12aqqty = d.q12aqqty, v.q13qty = d.q13qty, v.q13pqty = d.q13pqty, v.q13pkqty = d.q13pkqty, v.q13t1qty = d.q13t1qty, v.q13t2qty = d.q13t2qty, v.q13t3qty = d.q13t3qty, v.q13aqqty = d.q13aqqty, v.q14qty = d.q14qty, v.q14pqty = d.q14pqty, v.q14pkqty = d.q14pkqty, v.q14t1qty = d.q14t1qty, v.q14t2qty = d.q14t2qty, v.q14t3qty = d.q14t3qty, v.q14aqqty = d.q14aqqty, v.q15qty = d.q15qty, v.q15pqty = d.q15pqty, v.q15pkqty = d.q15pkqty, v.q15t1qty = d.q15t1qty, v.q15t2qty = d.q15t2qty, v.q15t3qty = d.q15t3qty, v.q15aqqty = d.q15aqqty, v.q16qty = d.q16qty, v.q16pqty = d.q16pqty, v.q16pkqty = d.q16pkqty, v.q16t1qty = d.q16t1qty, v.q16t2qty = d.q16t2qty, v.q16t3qty = d.q16t3qty, v.q16aqqty = d.q16aqqty, v.q17qty = d.q17qty, v.q17pqty = d.q17pqty, v.q17pkqty = d.q17pkqty, v.q17t1qty = d.q17t1qty, v.q17t2qty = d.q17t2qty, v.q17t3qty = d.q17t3qty, v.q17aqqty = d.q17aqqty, v.q18qty = d.q18qty, v.q18pqty = d.q18pqty, v.q18pkqty = d.q18pkqty, v.q18t1qty = d.q18t1qty, v.q18t2qty = d.q18t2qty, v.q18t3qty = d.q18t3qty, v.q18aqqty = d.q18aqqty, v.q19qty = d.q19qty, v.q19pqty = d.q19pqty, v.q19pkqty = d.q19pkqty, v.q19t1qty = d.q19t1qty, v.q19t2qty = d.q19t2qty, v.q19t3qty = d.q19t3qty, v.q19aqqty = d.q19aqqty, v.q20qty = d.q20qty, v.q20pqty = d.q20pqty, v.q20pkqty = d.q20pkqty, v.q20t1qty = d.q20t1qty, v.q20t2qty = d.q20t2qty, v.q20t3qty = d.q20t3qty, v.q20aqqty = d.q20aqqty, v.q21qty = d.q21qty, v.q21pqty = d.q21pqty, v.q21pkqty = d.q21pkqty, v.q21t1qty = d.q21t1qty, v.q21t2qty = d.q21t2qty, v.q21t3qty = d.q21t3qty, v.q21aqqty = d.q21aqqty, v.q22qty = d.q22qty, v.q22pqty = d.q22pqty, v.q22pkqty = d.q22pkqty, v.q22t1qty = d.q22t1qty, v.q22t2qty = d.q22t2qty, v.q22t3qty = d.q22t3qty, v.q22aqqty = d.q22aqqty, v.q23qty = d.q23qty, v.q23pqty = d.q23pqty, v.q23pkqty = d.q23pkqty, v.q23t1qty = d.q23t1qty, v.q23t2qty = d.q23t2qty, v.q23t3qty = d.q23t3qty, v.q23aqqty = d.q23aqqty, v.q24qty = d.q24qty, v.q24pqty = d.q24pqty, v.q24pkqty = d.q24pkqty, v.q24t1qty = d.q24t1qty, v.q24t2qty = d.q24t2qty, v.q24t3qty = d.q24t3qty, v.q24aqqty = d.q24aqqty, v.q25qty = d.q25qty, v.q25pqty = d.q25pqty, v.q25pkqty = d.q25pkqty, v.q25t1qty = d.q25t1qty, v.q25t2qty = d.q25t2qty, v.q25t3qty = d.q25t3qty, v.q25aqqty = d.q25aqqty, v.cstyle = d.cstyle, v.pric = d.pric, v.nnw = d.nnw
    when not matched then
      insert (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, sqty, cfm, psiz, qty, q1qty, q1pqty, q1pkqty, q1t1qty, q1t2qty, q1t3qty, q1aqqty, q1t4qty, q2qty, q2pqty, q2pkqty, q2t1qty, q2t2qty, q2t3qty, q2aqqty, q2t4qty, q3qty, q3pqty, q3pkqty, q3t1qty, q3t2qty, q3t3qty, q3aqqty, q3t4qty, q4qty, q4pqty, q4pkqty, q4t1qty, q4t2qty, q4t3qty, q4aqqty, q4t4qty, q5qty, q5pqty, q5pkqty, q5t1qty, q5t2qty, q5t3qty, q5aqqty, q5t4qty, q6qty, q6pqty, q6pkqty, q6t1qty, q6t2qty, q6t3qty, q6aqqty, q6t4qty, q7qty, q7pqty, q7pkqty, q7t1qty, q7t2qty, q7t3qty, q7aqqty, q7t4qty, q8qty, q8pqty, q8pkqty, q8t1qty, q8t2qty, q8t3qty, q8aqqty, q8t4qty, q9qty, q9pqty, q9pkqty, q9t1qty, q9t2qty, q9t3qty, q9aqqty, q9t4qty, q10qty, q10pqty, q10pkqty, q10t1qty, q10t2qty, q10t3qty, q10aqqty, q10t4qty, q11qty, q11pqty, q11pkqty, q11t1qty, q11t2qty, q11t3qty, q11aqqty, q11t4qty, q12qty, q12pqty, q12pkqty, q12t1qty, q12t2qty, q12t3qty, q12aqqty, q12t4qty, q13qty, q13pqty, q13pkqty, q13t1qty, q13t2qty, q13t3qty, q13aqqty, q13t4qty, q14qty, q14pqty, q14pkqty, q14t1qty, q14t2qty, q14t3qty, q14aqqty, q14t4qty, q15qty, q15pqty, q15pkqty, q15t1qty, q15t2qty, q15t3qty, q15aqqty, q15t4qty, q16qty, q16pqty, q16pkqty, q16t1qty, q16t2qty, q16t3qty, q16aqqty, q16t4qty, q17qty, q17pqty, q17pkqty, q17t1qty, q17t2qty, q17t3qty, q17aqqty, q17t4qty, q18qty, q18pqty, q18pkqty, q18t1qty, q18t2qty, q18t3qty, q18aqqty, q18t4qty, q19qty, q19pqty, q19pkqty, q19t1qty, q19t2qty, q19t3qty, q19aqqty, q19t4qty, q20qty, q20pqty, q20pkqty, q20t1qty, q20t2qty, q20t3qty, q20aqqty, q20t4qty, q21qty, q21pqty, q21pkqty, q21t1qty, q21t2qty, q21t3qty, q21aqqty, q21t4qty, q22qty, q22pqty, q22pkqty, q22t1qty, q22t2qty, q22t3qty, q22aqqty, q22t4qty, q23qty, q23pqty, q23pkqty, q23t1qty, q23t2qty, q23t3qty, q23aqqty, q23t4qty, q24qty, q24pqty, q24pkqty, q24t1qty, q24t2qty, q24t3qty, q24aqqty, q24t4qty, q25qty, q25pqty, q25pkqty, q25t1qty, q25t2qty, q25t3qty, q25aqqty, q25t4qty, cstyle, pric, nnw)
      values (d.seq, :x3, d.j_no, d.j2_job, d.ordline, d.rwo, d.acol, d.did,
              maxvalue(0, coalesce(d.sqty, 0) - coalesce((select sum(coalesce(o.sqty, 0)) from tbl_kesto_voyage_d o
                where o.seq = d.seq and o.seq1 <> :x3 and o.j_no = d.j_no and o.j2_job = d.j2_job
                  and o.ordline = d.ordline and o.rwo = d.rwo and o.acol = d.acol and o.did = d.did), 0)),
              0, d.psiz, d.qty, d.q1qty, d.q1pqty, d.q1pkqty, d.q1t1qty, d.q1t2qty, d.q1t3qty, d.q1aqqty, d.q1t4qty, d.q2qty, d.q2pqty, d.q2pkqty, d.q2t1qty, d.q2t2qty, d.q2t3qty, d.q2aqqty, d.q2t4qty, d.q3qty, d.q3pqty, d.q3pkqty, d.q3t1qty, d.q3t2qty, d.q3t3qty, d.q3aqqty, d.q3t4qty, d.q4qty, d.q4pqty, d.q4pkqty, d.q4t1qty, d.q4t2qty, d.q4t3qty, d.q4aqqty, d.q4t4qty, d.q5qty, d.q5pqty, d.q5pkqty, d.q5t1qty, d.q5t2qty, d.q5t3qty, d.q5aqqty, d.q5t4qty, d.q6qty, d.q6pqty, d.q6pkqty, d.q6t1qty, d.q6t2qty, d.q6t3qty, d.q6aqqty, d.q6t4qty, d.q7qty, d.q7pqty, d.q7pkqty, d.q7t1qty, d.q7t2qty, d.q7t3qty, d.q7aqqty, d.q7t4qty, d.q8qty, d.q8pqty, d.q8pkqty, d.q8t1qty, d.q8t2qty, d.q8t3qty, d.q8aqqty, d.q8t4qty, d.q9qty, d.q9pqty, d.q9pkqty, d.q9t1qty, d.q9t2qty, d.q9t3qty, d.q9aqqty, d.q9t4qty, d.q10qty, d.q10pqty, d.q10pkqty, d.q10t1qty, d.q10t2qty, d.q10t3qty, d.q10aqqty, d.q10t4qty, d.q11qty, d.q11pqty, d.q11pkqty, d.q11t1qty, d.q11t2qty, d.q11t3qty, d.q11aqqty, d.q11t4qty, d.q12qty, d.q12pqty, d.q12pkqty, d.q12t1qty, d.q12t2qty, d.q12t3qty, d.q12aqqty, d.q12t4qty, d.q13qty, d.q13pqty, d.q13pkqty, d.q13t1qty, d.q13t2qty, d.q13t3qty, d.q13aqqty, d.q13t4qty, d.q14qty, d.q14pqty, d.q14pkqty, d.q14t1qty, d.q14t2qty, d.q14t3qty, d.q14aqqty, d.q14t4qty, d.q15qty, d.q15pqty, d.q15pkqty, d.q15t1qty, d.q15t2qty, d.q15t3qty, d.q15aqqty, d.q15t4qty, d.q16qty, d.q16pqty, d.q16pkqty, d.q16t1qty, d.q16t2qty, d.q16t3qty, d.q16aqqty, d.q16t4qty, d.q17qty, d.q17pqty, d.q17pkqty, d.q17t1qty, d.q17t2qty, d.q17t3qty, d.q17aqqty, d.q17t4qty, d.q18qty, d.q18pqty, d.q18pkqty, d.q18t1qty, d.q18t2qty, d.q18t3qty, d.q18aqqty, d.q18t4qty, d.q19qty, d.q19pqty, d.q19pkqty, d.q19t1qty, d.q19t2qty, d.q19t3qty, d.q19aqqty, d.q19t4qty, d.q20qty, d.q20pqty, d.q20pkqty, d.q20t1qty, d.q20t2qty, d.q20t3qty, d.q20aqqty, d.q20t4qty, d.q21qty, d.q21pqty, d.q21pkqty, d.q21t1qty, d.q21t2qty, d.q21t3qty, d.q21aqqty, d.q21t4qty, d.q22qty, d.q22pqty, d.q22pkqty, d.q22t1qty, d.q22t2qty, d.q22t3qty, d.q22aqqty, d.q22t4qty, d.q23qty, d.q23pqty, d.q23pkqty, d.q23t1qty, d.q23t2qty, d.q23t3qty, d.q23aqqty, d.q23t4qty, d.q24qty, d.q24pqty, d.q24pkqty, d.q24t1qty, d.q24t2qty, d.q24t3qty, d.q24aqqty, d.q24t4qty, d.q25qty, d.q25pqty, d.q25pkqty, d.q25t1qty, d.q25t2qty, d.q25t3qty, d.q25aqqty, d.q25t4qty, d.cstyle, d.pric, d.nnw);
end^

-- Puts notice line x2 on manifest x3 with its size lines and heading, without
-- the figures; added = 0 when the line is there already, or the manifest or
-- line does not exist.
create or alter procedure sp_kesto_voyage_putline (x1 integer, x2 integer, x3 integer)
returns (added smallint)
as
begin
  added = 0;
  if (not exists (select 1 from tbl_kesto_voyage_m where seq = :x1 and seq1 = :x3)
      or not exists (select 1 from tbl_kesto_rwo where seq = :x1 and dseq = :x2)
      or exists (select 1 from tbl_kesto_voyage_rwo where seq = :x1 and seq1 = :x3 and dseq = :x2)) then
    exit;
  insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle, bcn, castl, custpo,
      cname, ordline, castl1, adddt, addusr, addwk, fwdt, exdt, ddt)
    select seq, :x3, dseq, j_no, j2_job, rwo, acol, qty, 0, cstyle, bcn, castl, custpo, cname, ordline,
           coalesce(castl1, 0), adddt, addusr, addwk, fwdt, exdt, ddt
      from tbl_kesto_rwo where seq = :x1 and dseq = :x2;
  execute procedure sp_kesto_voyage_copyline(:x1, :x2, :x3);
  added = 1;
end^

-- Adds notice line x2 to manifest x3 with its size lines, heading and
-- figures; a line already on the manifest, or a manifest or line that does
-- not exist, is left as it is.
create or alter procedure sp_kesto_voyage_addrwo (x1 integer, x2 integer, x3 integer)
as
declare variable added smallint;
begin
  execute procedure sp_kesto_voyage_putline(:x1, :x2, :x3) returning_values :added;
  if (added = 1) then
    execute procedure sp_kesto_voyage_exfty(:x1, :x3, :x2);
end^

-- Refreshes manifest x3's copy of notice line x2 from the notice; the
-- manifest's size quantities stay.
create or alter procedure sp_kesto_voyage_referesh (x1 integer, x2 integer, x3 integer)
as
begin
  if (exists (select 1 from tbl_kesto_voyage_rwo where seq = :x1 and seq1 = :x3 and dseq = :x2)) then
  begin
    execute procedure sp_kesto_voyage_copyline(:x1, :x2, :x3);
    execute procedure sp_kesto_voyage_exfty(:x1, :x3, :x2);
  end
end^

-- Takes line x3 off manifest x2 with its size lines, heading and packing lines.
create or alter procedure sp_kesto_voyage_delrwo (x1 integer, x2 integer, x3 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
begin
  select j_no, j2_job, rwo, acol from tbl_kesto_voyage_rwo where seq = :x1 and seq1 = :x2 and dseq = :x3
    into :jno, :job, :rwo, :acol;
  if (row_count = 0) then
    exit;
  delete from tbl_kesto_voyage_d where seq = :x1 and seq1 = :x2 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
  delete from tbl_kesto_voyage_h where seq = :x1 and seq1 = :x2 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
  delete from tbl_kesto_pack where seq = :x1 and seq1 = :x2 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol;
  delete from tbl_kesto_voyage_rwo where seq = :x1 and seq1 = :x2 and dseq = :x3;
end^

-- Makes manifest x2 + 1 of notice x1 when it is missing: the header from the
-- notice, printed number the digits of seq1, version 0, truck "Truck"; a new
-- manifest 1 takes every line of the notice. x2 = 0 also moves a notice below
-- stage 2, with its manifests, to "Kesto manifest instruction".
create or alter procedure sp_kesto_newvoyage (x1 integer, x2 integer)
as
declare variable n integer;
declare variable dseq integer;
declare variable st varchar(3);
declare variable added smallint;
begin
  select coalesce(status, '0') from tbl_kesto_m where seq = :x1 into :st;
  if (row_count = 0) then
    exit;
  n = coalesce(x2, 0) + 1;
  if (n < 1) then
    exit;
  if (x2 = 0 and st < '2') then
  begin
    update tbl_kesto_m set status = '2', stt = 'Kesto manifest instruction' where seq = :x1;
    update tbl_kesto_voyage_m set status = '2', stt = 'Kesto manifest instruction'
      where seq = :x1 and (status is distinct from '2' or stt is distinct from 'Kesto manifest instruction');
  end
  if (exists (select 1 from tbl_kesto_voyage_m where seq = :x1 and seq1 = :n)) then
    exit;
  insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, ver, tplant, status, stt, cust, customer, wk, exfty, marks,
      marks1, ds_marks, truck, cfm, box, wght, cbm, upd_no)
    select seq, :n, kesto, cast(:n as varchar(20)), '0', tplant, status, stt, cust, customer, wk, exfty,
           left(marks, 2000), marks1, ds_marks, 'Truck', 0, 0, 0, 0, 0
      from tbl_kesto_m where seq = :x1;
  if (n = 1) then
  begin
    -- Every line's rows first, then the figures of all lines at once.
    for select dseq from tbl_kesto_rwo where seq = :x1 order by dseq into :dseq do
      execute procedure sp_kesto_voyage_putline(:x1, :dseq, 1) returning_values :added;
    execute procedure sp_kesto_voyage_exfty(:x1, 1, null);
  end
end^

-- Deletes manifest x2 of notice x1 when it has no line; the others keep their numbers.
create or alter procedure sp_kesto_dltmorevoyage_seq (x1 integer, x2 integer)
as
begin
  if (exists (select 1 from tbl_kesto_voyage_rwo where seq = :x1 and seq1 = :x2)) then
    exit;
  delete from tbl_kesto_voyage_d where seq = :x1 and seq1 = :x2;
  delete from tbl_kesto_voyage_h where seq = :x1 and seq1 = :x2;
  delete from tbl_kesto_pack where seq = :x1 and seq1 = :x2;
  delete from tbl_kesto_voyage_m where seq = :x1 and seq1 = :x2;
end^

-- Records the manifest's size quantities under version x4 + 1, which becomes
-- the manifest's version (a version that is no number counts 0).
create or alter procedure sp_kesto_updversion_01 (x1 timestamp, x2 integer, x3 integer, x4 varchar(10))
as
declare variable v integer;
begin
  v = 0;
  begin
    v = cast(trim(coalesce(x4, '0')) as integer);
    when any do v = 0;
  end
  v = v + 1;
  update tbl_kesto_voyage_m set ver = :v where seq = :x2 and seq1 = :x3;
  if (row_count = 0) then
    exit;
  execute procedure sp_kesto_updversion(:x1, :x2, :x3);
end^

-- Records the manifest's size quantities under its current version.
create or alter procedure sp_kesto_updversion (x1 timestamp, x2 integer, x3 integer)
as
declare variable v varchar(10);
begin
  select coalesce(nullif(trim(ver), ''), '0') from tbl_kesto_voyage_m where seq = :x2 and seq1 = :x3 into :v;
  if (row_count = 0) then
    exit;
  merge into tbl_kesto_voyage_ver r
    using (select * from tbl_kesto_voyage_d where seq = :x2 and seq1 = :x3) d
    on r.seq = d.seq and r.seq1 = d.seq1 and r.ver = :v and r.j_no = d.j_no and r.j2_job = d.j2_job
       and r.ordline = d.ordline and r.rwo = d.rwo and r.acol = d.acol and r.did = d.did
    when matched then
      update set r.tm = :x1, r.psiz = d.psiz, r.sqty = d.sqty
    when not matched then
      insert (seq, seq1, ver, tm, j_no, j2_job, ordline, rwo, acol, did, psiz, sqty)
      values (d.seq, d.seq1, :v, :x1, d.j_no, d.j2_job, d.ordline, d.rwo, d.acol, d.did, d.psiz, d.sqty);
end^

-- What the rounds naming the plant's earlier notices (earlier ex-factory date,
-- on the same date a lower seq) shipped of an RWO colour, over all its QNs.
create or alter procedure sp_kesto_shpearlier (x1 integer, jno varchar(20), job varchar(10), rwo varchar(10),
  acol varchar(4))
returns (q integer)
as
declare variable plant varchar(10);
declare variable d date;
declare variable k varchar(20);
declare variable e integer;
begin
  q = 0;
  select tplant, coalesce(exfty, date '1899-12-30') from tbl_kesto_m where seq = :x1 into :plant, :d;
  if (row_count = 0) then
    exit;
  for select kesto from tbl_kesto_m
      where tplant = :plant and seq <> :x1 and kesto is not null
        and (coalesce(exfty, date '1899-12-30') < :d or (coalesce(exfty, date '1899-12-30') = :d and seq < :x1))
      into :k
  do
  begin
    select coalesce(sum(iif(l.ekesto1 = :k, coalesce(l.eq1, 0), 0) + iif(l.ekesto2 = :k, coalesce(l.eq2, 0), 0) + iif(l.ekesto3 = :k, coalesce(l.eq3, 0), 0) + iif(l.ekesto4 = :k, coalesce(l.eq4, 0), 0) + iif(l.ekesto5 = :k, coalesce(l.eq5, 0), 0) + iif(l.ekesto6 = :k, coalesce(l.eq6, 0), 0) + iif(l.ekesto7 = :k, coalesce(l.eq7, 0), 0) + iif(l.ekesto8 = :k, coalesce(l.eq8, 0), 0) + iif(l.ekesto9 = :k, coalesce(l.eq9, 0), 0) + iif(l.ekesto10 = :k, coalesce(l.eq10, 0), 0) + iif(l.ekesto11 = :k, coalesce(l.eq11, 0), 0) + iif(l.ekesto12 = :k, coalesce(l.eq12, 0), 0) + iif(l.ekesto13 = :k, coalesce(l.eq13, 0), 0) + iif(l.ekesto14 = :k, coalesce(l.eq14, 0), 0) + iif(l.ekesto15 = :k, coalesce(l.eq15, 0), 0)), 0)
      from tblshedule s join tbl_lwo l on l.pline = s.pline and l.seq = s.seq
      where s.j_no = :jno and s.j2_job = :job and s.rwo = :rwo and s.acol = :acol
      into :e;
    q = q + e;
  end
end^

-- One packing line of a manifest for an RWO colour and customer PO: found by
-- the pair (its number kept), else numbered after the highest; the header
-- copies and the quantities are refreshed, typed columns stay.
create or alter procedure sp_kesto_updpack_line (x1 integer, x2 integer, jno varchar(20), job varchar(10),
  rwo varchar(10), acol varchar(4), cstyle varchar(35), custpo varchar(40), cname varchar(40), qty integer,
  poqty integer, sqty integer, aqqty integer, t4qty integer, shpqty integer, spqty integer, wo integer)
as
declare variable dseq integer;
declare variable voyn varchar(20);
declare variable shpm varchar(20);
declare variable exfty date;
declare variable extm time;
declare variable memo1 varchar(100);
declare variable bal integer;
declare variable diff integer;
declare variable dp double precision;
begin
  select voyn, shpm, exfty, extm, left(memo1, 100) from tbl_kesto_voyage_m where seq = :x1 and seq1 = :x2
    into :voyn, :shpm, :exfty, :extm, :memo1;
  dseq = null;
  select min(dseq) from tbl_kesto_pack
    where seq = :x1 and seq1 = :x2 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
      and custpo is not distinct from :custpo
    into :dseq;
  if (dseq is null) then
  begin
    select coalesce(max(dseq), 0) + 1 from tbl_kesto_pack where seq = :x1 and seq1 = :x2 into :dseq;
    insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, rwo, acol, custpo, box, wght, cbm)
      values (:x1, :x2, :dseq, :jno, :job, :rwo, :acol, :custpo, 0, 0, 0);
  end
  bal = maxvalue(0, coalesce(qty, 0) - coalesce(shpqty, 0) - coalesce(t4qty, 0));
  diff = coalesce(t4qty, 0) - coalesce(sqty, 0);
  dp = iif(coalesce(sqty, 0) > 0, cast(diff as double precision) * 100 / sqty, 0);
  update tbl_kesto_pack set voyn = :voyn, shpm = :shpm, exfty = :exfty, extm = :extm, memo1 = :memo1,
      cstyle = :cstyle, cname = :cname, qty = :qty, poqty = :poqty, sqty = :sqty, aqqty = :aqqty, t4qty = :t4qty,
      shpqty = :shpqty, spqty = :spqty, writeoff = :wo, bal = :bal, diff = :diff, dp = :dp
    where seq = :x1 and seq1 = :x2 and dseq = :dseq
      and (voyn is distinct from :voyn or shpm is distinct from :shpm or exfty is distinct from :exfty
           or extm is distinct from :extm or memo1 is distinct from :memo1 or cstyle is distinct from :cstyle
           or cname is distinct from :cname or qty is distinct from :qty or poqty is distinct from :poqty
           or sqty is distinct from :sqty or aqqty is distinct from :aqqty or t4qty is distinct from :t4qty
           or shpqty is distinct from :shpqty or spqty is distinct from :spqty or writeoff is distinct from :wo
           or bal is distinct from :bal or diff is distinct from :diff or dp is distinct from :dp);
end^

-- A PO's share of manifest x2's size lines of notice line x3, per split row:
-- the size's manifest sqty and shipped pieces times the row's part of the
-- notice's split of that size (sqty, ex-factory qty), rounded down; a size
-- the split leaves at 0 shares nothing.
create or alter procedure sp_kesto_packshare (x1 integer, x2 integer, x3 integer, jno varchar(20),
  job varchar(10), rwo varchar(10), acol varchar(4))
returns (custpo varchar(40), sq integer, t4 integer)
as
begin
  for select c.custpo,
             iif(t.s > 0, cast(coalesce(v.sqty, 0) as bigint) * coalesce(c.sqty, 0) / t.s, 0),
             iif(t.q > 0, cast(coalesce(v.shpd, 0) as bigint) * coalesce(c.qty, 0) / t.q, 0)
        from tbl_kesto_custpoqty c
        join (select acol, did, sum(coalesce(sqty, 0)) s, sum(coalesce(qty, 0)) q from tbl_kesto_custpoqty
               where seq = :x1 and dseq = :x3 group by acol, did) t on t.acol = c.acol and t.did = c.did
        join tbl_kesto_voyage_d v on v.seq = c.seq and v.seq1 = :x2 and v.j_no = :jno and v.j2_job = :job
             and v.rwo = :rwo and v.acol = c.acol and v.did = c.did
        where c.seq = :x1 and c.dseq = :x3
        into :custpo, :sq, :t4
  do
    suspend;
end^

-- The packing lines of manifest x2: one per manifest line and customer PO
-- (the PO split of the notice line, else the line's PO). Quantities come from
-- the manifest's size lines; with a split, each size's sqty and shipped
-- pieces are shared over the POs as the notice's split shares that size
-- (sqty by the split's sqty, t4qty by its ex-factory qty, rounded down), the
-- first PO taking the rest. shpqty is what earlier notices shipped, spqty and
-- writeoff the notice's write-off rows. A line whose pair is gone is dropped
-- unless something was typed on it.
create or alter procedure sp_kesto_updpack (x1 integer, x2 integer)
as
declare variable dseq integer;
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
declare variable custpo varchar(40);
declare variable cname varchar(40);
declare variable po varchar(40);
declare variable q integer;
declare variable poq integer;
declare variable sq integer;
declare variable aq integer;
declare variable t4 integer;
declare variable shp integer;
declare variable sp integer;
declare variable wo integer;
declare variable psq integer;
declare variable pt4 integer;
declare variable osq integer;
declare variable ot4 integer;
declare variable firstpo varchar(40);
declare variable first smallint;
begin
  if (not exists (select 1 from tbl_kesto_voyage_m where seq = :x1 and seq1 = :x2)) then
    exit;
  for select dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, coalesce(qty, 0) from tbl_kesto_voyage_rwo
      where seq = :x1 and seq1 = :x2 order by dseq
      into :dseq, :jno, :job, :rwo, :acol, :cstyle, :custpo, :cname, :q
  do
  begin
    select coalesce(sum(coalesce(qty, 0)), 0), coalesce(sum(coalesce(sqty, 0)), 0),
           coalesce(sum(coalesce(q1aqqty, 0) + coalesce(q2aqqty, 0) + coalesce(q3aqqty, 0) + coalesce(q4aqqty, 0) + coalesce(q5aqqty, 0) + coalesce(q6aqqty, 0) + coalesce(q7aqqty, 0) + coalesce(q8aqqty, 0) + coalesce(q9aqqty, 0) + coalesce(q10aqqty, 0) + coalesce(q11aqqty, 0) + coalesce(q12aqqty, 0) + coalesce(q13aqqty, 0) + coalesce(q14aqqty, 0) + coalesce(q15aqqty, 0) + coalesce(q16aqqty, 0) + coalesce(q17aqqty, 0) + coalesce(q18aqqty, 0) + coalesce(q19aqqty, 0) + coalesce(q20aqqty, 0) + coalesce(q21aqqty, 0) + coalesce(q22aqqty, 0) + coalesce(q23aqqty, 0) + coalesce(q24aqqty, 0) + coalesce(q25aqqty, 0)), 0), coalesce(sum(coalesce(shpd, 0)), 0)
      from tbl_kesto_voyage_d where seq = :x1 and seq1 = :x2 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
      into :poq, :sq, :aq, :t4;
    execute procedure sp_kesto_shpearlier(:x1, :jno, :job, :rwo, :acol) returning_values :shp;
    select coalesce(sum(coalesce(spqty, 0)), 0), coalesce(sum(coalesce(writeoff, 0)), 0) from tbl_kesto_writeoff
      where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
      into :sp, :wo;
    if (exists (select 1 from tbl_kesto_custpoqty where seq = :x1 and dseq = :dseq)) then
    begin
      select first 1 custpo from tbl_kesto_custpoqty where seq = :x1 and dseq = :dseq order by pseq into :firstpo;
      -- What the other POs take of this manifest's sizes; the first PO the rest.
      select coalesce(sum(s.sq), 0), coalesce(sum(s.t4), 0)
        from sp_kesto_packshare(:x1, :x2, :dseq, :jno, :job, :rwo, :acol) s
        where s.custpo is distinct from :firstpo
        into :osq, :ot4;
      first = 1;
      for select custpo from tbl_kesto_custpoqty where seq = :x1 and dseq = :dseq
          group by custpo order by min(pseq)
          into :po
      do
      begin
        if (first = 1) then
          execute procedure sp_kesto_updpack_line(:x1, :x2, :jno, :job, :rwo, :acol, :cstyle, :po, :cname, :q, :poq,
            :sq - :osq, :aq, :t4 - :ot4, :shp, :sp, :wo);
        else
        begin
          select coalesce(sum(s.sq), 0), coalesce(sum(s.t4), 0)
            from sp_kesto_packshare(:x1, :x2, :dseq, :jno, :job, :rwo, :acol) s
            where s.custpo is not distinct from :po
            into :psq, :pt4;
          execute procedure sp_kesto_updpack_line(:x1, :x2, :jno, :job, :rwo, :acol, :cstyle, :po, :cname, 0, 0,
            :psq, 0, :pt4, 0, 0, 0);
        end
        first = 0;
      end
    end
    else
      execute procedure sp_kesto_updpack_line(:x1, :x2, :jno, :job, :rwo, :acol, :cstyle, :custpo, :cname, :q, :poq,
        :sq, :aq, :t4, :shp, :sp, :wo);
  end
  delete from tbl_kesto_pack p
    where p.seq = :x1 and p.seq1 = :x2
      and not exists (select 1 from tbl_kesto_voyage_rwo r
                      where r.seq = p.seq and r.seq1 = p.seq1 and r.j_no = p.j_no and r.j2_job = p.j2_job
                        and r.rwo = p.rwo and r.acol = p.acol
                        and ((exists (select 1 from tbl_kesto_custpoqty c where c.seq = r.seq and c.dseq = r.dseq)
                              and exists (select 1 from tbl_kesto_custpoqty c where c.seq = r.seq and c.dseq = r.dseq
                                            and c.custpo is not distinct from p.custpo))
                             or (not exists (select 1 from tbl_kesto_custpoqty c where c.seq = r.seq and c.dseq = r.dseq)
                                 and r.custpo is not distinct from p.custpo)))
      and coalesce(p.box, 0) = 0 and coalesce(p.wght, 0) = 0 and coalesce(p.cbm, 0) = 0
      and coalesce(p.fobcost, 0) = 0 and coalesce(p.fobcost1, 0) = 0 and coalesce(p.pkm, '') = ''
      and coalesce(p.truck, '') = '' and p.indt is null and p.intm is null and p.ondt is null
      and coalesce(p.vess, '') = '' and coalesce(p.lport, '') = '' and coalesce(p.dest, '') = ''
      and coalesce(p.rair, '') = '' and p.lqcdt is null and p.fqcdt is null and p.fqcdt1 is null
      and p.dt01 is null and p.dt02 is null and p.pt2dt is null and coalesce(p.qcrst, '') = ''
      and coalesce(p.cnquorin, '') = '';
end^

-- The PO split of notice line x2: a row per customer PO (the POs of the
-- line's sales orders, on the waiting list or its QNs; else the line's own PO) and size line; the first PO
-- takes the size's quantities, the others start at 0. Rows already there stay.
create or alter procedure sp_kesto_splitcustpo (x1 integer, x2 integer)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable custpo varchar(40);
declare variable cname varchar(40);
declare variable po varchar(40);
declare variable pseq integer;
declare variable did integer;
declare variable psiz varchar(10);
declare variable sq integer;
declare variable shp integer;
begin
  select j_no, j2_job, rwo, acol, custpo, cname from tbl_kesto_rwo where seq = :x1 and dseq = :x2
    into :jno, :job, :rwo, :acol, :custpo, :cname;
  if (row_count = 0) then
    exit;
  pseq = 0;
  for select distinct p.pono from tbl_erpsopo p
      where p.j_no = :jno and p.pono is not null and trim(p.pono) <> ''
        and (exists (select 1 from tbl_sop s where s.sopno = p.sopno and s.j_no = :jno and s.j2_job = :job
                       and s.rwo = :rwo and s.acol = :acol)
             or exists (select 1 from tblshedule s where s.sopno = p.sopno and s.j_no = :jno and s.j2_job = :job
                          and s.rwo = :rwo and s.acol = :acol))
      order by 1
      into :po
  do
  begin
    pseq = pseq + 1;
    for select did, psiz, sqty, shpd from tbl_kesto_d
        where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol order by did
        into :did, :psiz, :sq, :shp
    do
      if (not exists (select 1 from tbl_kesto_custpoqty where seq = :x1 and dseq = :x2 and pseq = :pseq
                        and acol = :acol and did = :did)) then
        insert into tbl_kesto_custpoqty (seq, dseq, pseq, custpo, acol, did, psize, sqty, qty, t4qty, cname)
          values (:x1, :x2, :pseq, :po, :acol, :did, :psiz, iif(:pseq = 1, coalesce(:sq, 0), 0),
                  iif(:pseq = 1, coalesce(:shp, 0), 0), iif(:pseq = 1, coalesce(:shp, 0), 0), :cname);
  end
  if (pseq = 0) then
    for select did, psiz, sqty, shpd from tbl_kesto_d
        where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol order by did
        into :did, :psiz, :sq, :shp
    do
      if (not exists (select 1 from tbl_kesto_custpoqty where seq = :x1 and dseq = :x2 and pseq = 1
                        and acol = :acol and did = :did)) then
        insert into tbl_kesto_custpoqty (seq, dseq, pseq, custpo, acol, did, psize, sqty, qty, t4qty, cname)
          values (:x1, :x2, 1, :custpo, :acol, :did, :psiz, coalesce(:sq, 0), coalesce(:shp, 0), coalesce(:shp, 0),
                  :cname);
end^

-- The notice's lines (x2 = -1: every notice's) missing from the order book's
-- RWO lines, under the run stamp.
create or alter procedure sp_kesto_genwithoutrwo (x1 timestamp, x2 integer)
as
begin
  delete from tbl_kesto_withoutrwo where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_withoutrwo (tm, seq, j_no, j2_job, rwo, acol)
    select distinct :x1, r.seq, r.j_no, r.j2_job, r.rwo, r.acol from tbl_kesto_rwo r
      where (r.seq = :x2 or :x2 = -1)
        and not exists (select 1 from tbl_cap_erprwo e where e.j_no = r.j_no and e.j2_job = r.j2_job
                          and e.rwo = r.rwo and e.acol = r.acol);
end^

-- The same for the lines of the notice's manifests (x3 = -1: every manifest).
create or alter procedure sp_kesto_voyage_genwithoutrwo (x1 timestamp, x2 integer, x3 integer)
as
begin
  delete from tbl_kesto_voyage_withoutrwo where tm = :x1 or tm < dateadd(-7 day to current_timestamp);
  insert into tbl_kesto_voyage_withoutrwo (tm, seq, seq1, j_no, j2_job, rwo, acol)
    select distinct :x1, r.seq, r.seq1, r.j_no, r.j2_job, r.rwo, r.acol from tbl_kesto_voyage_rwo r
      where (r.seq = :x2 or :x2 = -1) and (r.seq1 = :x3 or :x3 = -1)
        and not exists (select 1 from tbl_cap_erprwo e where e.j_no = r.j_no and e.j2_job = r.j2_job
                          and e.rwo = r.rwo and e.acol = r.acol);
end^

-- Notice against its manifests per RWO colour: the notice quantity and the
-- slots' ex-factory against the manifests' quantity and their own ex-factory.
create or alter procedure sp_kesto_cmpkestomnf (x1 integer)
as
begin
  delete from tbl_kesto_tmp_kestomnf where seq = :x1;
  insert into tbl_kesto_tmp_kestomnf (tm, seq, j_no, j2_job, rwo, acol, kesto, kestoex, mnf, mnfex)
    select current_timestamp, r.seq, r.j_no, r.j2_job, r.rwo, r.acol,
           coalesce((select sum(coalesce(d.sqty, 0)) from tbl_kesto_d d where d.seq = r.seq and d.j_no = r.j_no
                       and d.j2_job = r.j2_job and d.rwo = r.rwo and d.acol = r.acol), 0),
           coalesce((select sum(coalesce(d.q1t4qty, 0) + coalesce(d.q2t4qty, 0) + coalesce(d.q3t4qty, 0) + coalesce(d.q4t4qty, 0) + coalesce(d.q5t4qty, 0) + coalesce(d.q6t4qty, 0) + coalesce(d.q7t4qty, 0) + coalesce(d.q8t4qty, 0) + coalesce(d.q9t4qty, 0) + coalesce(d.q10t4qty, 0) + coalesce(d.q11t4qty, 0) + coalesce(d.q12t4qty, 0) + coalesce(d.q13t4qty, 0) + coalesce(d.q14t4qty, 0) + coalesce(d.q15t4qty, 0) + coalesce(d.q16t4qty, 0) + coalesce(d.q17t4qty, 0) + coalesce(d.q18t4qty, 0) + coalesce(d.q19t4qty, 0) + coalesce(d.q20t4qty, 0) + coalesce(d.q21t4qty, 0) + coalesce(d.q22t4qty, 0) + coalesce(d.q23t4qty, 0) + coalesce(d.q24t4qty, 0) + coalesce(d.q25t4qty, 0)) from tbl_kesto_d d where d.seq = r.seq and d.j_no = r.j_no
                       and d.j2_job = r.j2_job and d.rwo = r.rwo and d.acol = r.acol), 0),
           coalesce((select sum(coalesce(v.sqty, 0)) from tbl_kesto_voyage_d v where v.seq = r.seq and v.j_no = r.j_no
                       and v.j2_job = r.j2_job and v.rwo = r.rwo and v.acol = r.acol), 0),
           coalesce((select sum(coalesce(v.shpd, 0)) from tbl_kesto_voyage_d v where v.seq = r.seq and v.j_no = r.j_no
                       and v.j2_job = r.j2_job and v.rwo = r.rwo and v.acol = r.acol), 0)
      from (select distinct seq, j_no, j2_job, rwo, acol from tbl_kesto_rwo where seq = :x1) r;
end^

set term ; ^
