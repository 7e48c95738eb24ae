-- The departmental transit sheet of a notice RWO line: its export cartons per
-- size, their merges, and the QNs behind the line, under a run stamp.

-- Carton lines; c_seq, the line's number, is the eighth column.
create table tbl_kesto_t3aqlexfty (
  tm      timestamp not null,
  disp    smallint default 1,
  j_no    varchar(20),
  custpo  varchar(40),
  cstyle  varchar(35),
  acol    varchar(4),
  psiz    varchar(100),
  c_seq   integer not null,
  qty     integer,
  c_ctn   integer,
  c_qty   integer,
  c_ctn1  varchar(20),
  did     integer,
  constraint pk_tbl_kesto_t3aqlexfty primary key (tm, c_seq)
);

-- Sizes of a run with their notice quantity.
create table tbl_kesto_t3aqlexfty1 (
  tm     timestamp not null,
  did    integer not null,
  psiz   varchar(10),
  c_qty  integer,
  constraint pk_tbl_kesto_t3aqlexfty1 primary key (tm, did)
);

-- The slot QNs of the line with their notice quantity, ship mode and ex-factory date.
create table tbl_kesto_t3aqlexfty_qn (
  tm       timestamp not null,
  c_seq    integer not null,
  qn       varchar(25),
  pline    varchar(10),
  c_shpm   varchar(20),
  c_exfty  date,
  c_qty    integer,
  constraint pk_tbl_kesto_t3aqlexfty_qn primary key (tm, c_seq)
);

set term ^ ;

-- Per size with notice quantity, in size order: a line of the full cartons
-- (qty div per cartons of per) and, when qty mod per is not 0, a tail line of
-- one carton; carton numbers run on ("1-3", "4"). Also the sizes and the
-- slot QNs of the line. per <= 0 lays out nothing.
create or alter procedure sp_kesto_t3aqlexfty (x1 integer, x2 integer, x3 integer, x4 timestamp)
as
declare variable jno varchar(20);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable custpo varchar(40);
declare variable cstyle varchar(35);
declare variable did integer;
declare variable psiz varchar(10);
declare variable q integer;
declare variable n integer;
declare variable c integer;
declare variable first_no integer;
declare variable k integer;
declare variable qn varchar(25);
declare variable pline varchar(10);
declare variable shpm varchar(20);
declare variable exfty date;
begin
  delete from tbl_kesto_t3aqlexfty where tm = :x4 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_t3aqlexfty1 where tm = :x4 or tm < dateadd(-7 day to current_timestamp);
  delete from tbl_kesto_t3aqlexfty_qn where tm = :x4 or tm < dateadd(-7 day to current_timestamp);
  if (coalesce(x3, 0) <= 0) then
    exit;
  select j_no, j2_job, rwo, acol, custpo, cstyle from tbl_kesto_rwo where seq = :x1 and dseq = :x2
    into :jno, :job, :rwo, :acol, :custpo, :cstyle;
  if (row_count = 0) then
    exit;
  n = 0;
  first_no = 1;
  for select did, psiz, sum(coalesce(sqty, 0)) from tbl_kesto_d
        where seq = :x1 and j_no = :jno and j2_job = :job and rwo = :rwo and acol = :acol
        group by did, psiz having sum(coalesce(sqty, 0)) > 0 order by did
        into :did, :psiz, :q
  do
  begin
    insert into tbl_kesto_t3aqlexfty1 (tm, did, psiz, c_qty) values (:x4, :did, :psiz, :q);
    c = q / x3;
    if (c > 0) then
    begin
      n = n + 1;
      insert into tbl_kesto_t3aqlexfty (tm, disp, j_no, custpo, cstyle, acol, psiz, c_seq, qty, c_ctn, c_qty, c_ctn1, did)
        values (:x4, 1, :jno, :custpo, :cstyle, :acol, :psiz, :n, :q, :c, :x3,
                case when :c = 1 then '' || :first_no else :first_no || '-' || (:first_no + :c - 1) end, :did);
      first_no = first_no + c;
    end
    if (mod(q, x3) <> 0) then
    begin
      n = n + 1;
      insert into tbl_kesto_t3aqlexfty (tm, disp, j_no, custpo, cstyle, acol, psiz, c_seq, qty, c_ctn, c_qty, c_ctn1, did)
        values (:x4, 1, :jno, :custpo, :cstyle, :acol, :psiz, :n, :q, 1, mod(:q, :x3), '' || :first_no, :did);
      first_no = first_no + 1;
    end
  end
  -- The manifest of the line (the first that carries it) gives ship mode and date.
  shpm = null;
  exfty = null;
  select first 1 m.shpm, m.exfty from tbl_kesto_voyage_m m
    join tbl_kesto_voyage_rwo r on r.seq = m.seq and r.seq1 = m.seq1
    where r.seq = :x1 and r.dseq = :x2 order by m.seq1
    into :shpm, :exfty;
  if (exfty is null) then
    select exfty from tbl_kesto_m where seq = :x1 into :exfty;
  k = 1;
  while (k <= 25) do
  begin
    qn = null;
    pline = null;
    execute statement ('select qn' || :k || ', q' || :k || 'line from tbl_kesto_h where seq = ? and j_no = ? and '
                       || 'j2_job = ? and rwo = ? and acol = ?') (:x1, :jno, :job, :rwo, :acol)
      into :qn, :pline;
    if (coalesce(qn, '') <> '') then
    begin
      execute statement ('select coalesce(sum(q' || :k || 'pqty), 0) from tbl_kesto_d where seq = ? and j_no = ? and '
                         || 'j2_job = ? and rwo = ? and acol = ?') (:x1, :jno, :job, :rwo, :acol)
        into :q;
      insert into tbl_kesto_t3aqlexfty_qn (tm, c_seq, qn, pline, c_shpm, c_exfty, c_qty)
        values (:x4, :k, :qn, :pline, :shpm, :exfty, :q);
    end
    k = k + 1;
  end
end^

-- Line c joins line t of the run: its sizes ("S/M") and quantities, and it
-- is hidden; their cartons become mixed cartons. Nothing when c is t, either
-- is missing, or their carton counts differ (the cartons would be lost).
create or alter procedure sp_kesto_t3aqlexfty_cb0 (x1 timestamp, x2 integer, x3 integer)
as
declare variable psiz varchar(100);
declare variable qty integer;
declare variable cq integer;
declare variable ctn integer;
declare variable tctn integer;
begin
  if (x2 = x3) then
    exit;
  select coalesce(c_ctn, 0) from tbl_kesto_t3aqlexfty where tm = :x1 and c_seq = :x3 and disp = 1 into :tctn;
  if (row_count = 0) then
    exit;
  select psiz, coalesce(qty, 0), coalesce(c_qty, 0), coalesce(c_ctn, 0) from tbl_kesto_t3aqlexfty
    where tm = :x1 and c_seq = :x2 and disp = 1 into :psiz, :qty, :cq, :ctn;
  if (row_count = 0 or ctn <> tctn) then
    exit;
  update tbl_kesto_t3aqlexfty
     set psiz = case when position('/' || :psiz || '/' in '/' || psiz || '/') > 0 then psiz
                     else left(psiz || '/' || :psiz, 100) end,
         qty = coalesce(qty, 0) + :qty, c_qty = coalesce(c_qty, 0) + :cq
   where tm = :x1 and c_seq = :x3;
  update tbl_kesto_t3aqlexfty set disp = 0 where tm = :x1 and c_seq = :x2;
end^

-- Carton numbers run again over the shown lines of the run, in line order.
create or alter procedure sp_kesto_t3aqlexfty_cb (x1 timestamp, x2 integer)
as
declare variable s integer;
declare variable c integer;
declare variable first_no integer;
begin
  first_no = 1;
  for select c_seq, coalesce(c_ctn, 0) from tbl_kesto_t3aqlexfty where tm = :x1 and disp = 1 order by c_seq
        into :s, :c
  do
  begin
    update tbl_kesto_t3aqlexfty
       set c_ctn1 = case when :c <= 1 then '' || :first_no else :first_no || '-' || (:first_no + :c - 1) end
     where tm = :x1 and c_seq = :s;
    first_no = first_no + c;
  end
end^

set term ; ^
