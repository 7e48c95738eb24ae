-- Operations on a whole QN: moving it to another line, splitting part of it
-- off (with its size breakdown), splitting the unsewn part off at a halt,
-- giving it back to the waiting list; its notes and halt notes.

-- Dated notes of a project (j_no, rwo null), an RWO (j_no, j2_job, rwo) or a
-- QN (pline, pseq = the QN's seq).
create table tbl_notepad (
  dt      date,
  rm      varchar(1000),
  j_no    varchar(22),
  j2_job  varchar(10),
  rwo     varchar(10),
  pline   varchar(10),
  pseq    integer
);
create index ix_tbl_notepad_qn on tbl_notepad (pline, pseq);
create index ix_tbl_notepad_jno on tbl_notepad (j_no, j2_job, rwo);

-- Sewing days of a QN per run stamp: round 601, 602, ... with its date.
create table tbl_lwo_sewdt (
  pline  varchar(10) not null,
  seq    integer not null,
  tm     timestamp not null,
  dseq   integer not null,
  dt     date,
  constraint pk_tbl_lwo_sewdt primary key (pline, seq, tm, dseq)
);

-- Size breakdown of a QN split, one row per size line and run stamp.
create table tbl_lwo_tmp (
  dt     timestamp not null,
  pline  varchar(10) not null,
  seq    integer not null,
  rwo    varchar(10),
  did    integer not null,
  psiz   varchar(10),
  qty    integer,
  pqty   integer,
  tqty   integer,
  cmp    smallint default 0,
  ttqty  integer,
  tpqty  integer,
  mqty   integer,
  mqty1  integer,
  tmqty  integer,
  tq1    integer,
  tq2    integer,
  tq3    integer,
  constraint pk_tbl_lwo_tmp primary key (dt, pline, seq, did)
);
create index ix_tbl_lwo_tmp_qn on tbl_lwo_tmp (pline, seq);

-- Size breakdown of an SQN split at a halt, one row per size line and run stamp.
create table tbl_lwo_halt (
  dt      timestamp not null,
  pline   varchar(10) not null,
  seq     integer not null,
  rwo     varchar(10),
  did     integer not null,
  psiz    varchar(10),
  qty     integer,
  pqty    integer,
  tqty    integer,
  ttqty   integer,
  tsqty   integer,
  tpqty   integer,
  tip     integer,
  tfqty   integer,
  taql    integer,
  mqty1   integer,
  mqty    integer,
  cmp     smallint default 0,
  cmp1    smallint default 0,
  cmps    smallint default 0,
  cmp2    smallint default 0,
  cmpip   smallint default 0,
  cmp3    smallint default 0,
  cmpaql  smallint default 0,
  constraint pk_tbl_lwo_halt primary key (dt, pline, seq, did)
);
create index ix_tbl_lwo_halt_qn on tbl_lwo_halt (pline, seq);

-- Instruction and reason of a QN's halt, one per QN.
create table tbl_qnhalt_notepad (
  pline   varchar(10) not null,
  seq     integer not null,
  dt      date,
  sect    double precision,
  cutoff  varchar(20),
  instru  blob sub_type text,
  reason  blob sub_type text,
  constraint pk_tbl_qnhalt_notepad primary key (pline, seq)
);

-- A QN operation refused: the message says why; nothing changed.
create exception e_qn_refused 'Refused';

set term ^ ;

-- The section figures of a QN (the board's row rule): from the quantity and
-- the line's SAH and output the sections on standard p and those lost to the
-- planned efficiency h, then the default total, the total, zktd, dbxl and the
-- total the schedule consumes. Empty inputs take the rule's defaults. Without
-- a SAH or an output rate p and h are the given ones (o_rated 0). o_jxjs is
-- the output per section of the line SAH tmu, null without one.
create or alter procedure sp_qn_sections (scqty double precision, awf double precision, trs double precision,
  asah double precision, ysjhl double precision, p double precision, h double precision, s double precision,
  q double precision, zhjs double precision, bcjs double precision, learn double precision,
  tmu double precision, lstrs double precision)
returns (o_p double precision, o_h double precision, o_yszjs double precision, o_zjs double precision,
         o_zktd double precision, o_dbxl double precision, o_total double precision, o_jxjs double precision,
         o_rated smallint)
as
declare variable r double precision;
declare variable z double precision;
begin
  trs = coalesce(trs, 25);
  awf = coalesce(awf, trs);
  lstrs = coalesce(lstrs, trs);
  if (lstrs <= 0) then lstrs = 25;
  ysjhl = coalesce(ysjhl, 100);
  if (ysjhl <= 0) then ysjhl = 100;
  o_p = p; o_h = h; o_rated = 0;
  if (coalesce(asah, 0) > 0) then
  begin
    r = 0.5 * awf / asah;
    if (r > 0) then
    begin
      o_p = coalesce(scqty, 0) / r;
      o_h = o_p * 100 / ysjhl - o_p;
      o_rated = 1;
    end
  end
  o_p = coalesce(o_p, 0); o_h = coalesce(o_h, 0);
  s = coalesce(s, 0); q = coalesce(q, 0); z = abs(coalesce(zhjs, 0));
  o_yszjs = o_p + o_h;
  o_zjs = o_p + s + o_h + q - z;
  o_zktd = s + q - z;
  o_dbxl = iif(coalesce(bcjs, 0) >= 1, z * 100 / bcjs, 0);
  o_total = o_p + o_h + s + q - z + coalesce(learn, 0);
  o_jxjs = null;
  if (coalesce(tmu, 0) > 0) then o_jxjs = 0.5 * lstrs / tmu;
  suspend;
end^

-- Writes a QN's section figures after its quantity changed (sp_qn_sections);
-- only when they change; without a line SAH or output rate they stay.
create or alter procedure sp_qn_figures (x1 varchar(10), x2 integer)
as
declare variable scqty double precision; declare variable awf double precision;
declare variable trs double precision; declare variable asah double precision;
declare variable ysjhl double precision; declare variable s double precision;
declare variable q double precision; declare variable zhjs double precision;
declare variable bcjs double precision; declare variable learn double precision;
declare variable tmu double precision; declare variable lstrs double precision;
declare variable p double precision;
declare variable h double precision;
declare variable ys double precision;
declare variable zj double precision;
declare variable zk double precision;
declare variable rated smallint;
begin
  select scqty, awf, trs, asah, ysjhl, quoriniszjs, shjs, sclhjs, qyjs, zhjs, bcjs, learn, tmu, lstrs
    from tblshedule where pline = :x1 and seq = :x2
    into :scqty, :awf, :trs, :asah, :ysjhl, :p, :h, :s, :q, :zhjs, :bcjs, :learn, :tmu, :lstrs;
  if (row_count = 0) then exit;
  select o_p, o_h, o_yszjs, o_zjs, o_zktd, o_rated
    from sp_qn_sections(:scqty, :awf, :trs, :asah, :ysjhl, :p, :h, :s, :q, :zhjs, :bcjs, :learn, :tmu, :lstrs)
    into :p, :h, :ys, :zj, :zk, :rated;
  if (rated = 0) then exit;
  update tblshedule set quoriniszjs = :p, shjs = :h, yszjs = :ys, zjs = :zj, zktd = :zk
    where pline = :x1 and seq = :x2
      and (quoriniszjs is distinct from :p or shjs is distinct from :h or yszjs is distinct from :ys
           or zjs is distinct from :zj or zktd is distinct from :zk);
end^

-- The stem of a QN number: the text before its first "d", "D" or "u".
create or alter function f_fccs_stem (f varchar(8)) returns varchar(8)
as
declare variable p integer;
declare variable q integer;
begin
  f = coalesce(f, '');
  p = 0;
  q = position('d' in f);
  if (q > 0) then p = q;
  q = position('D' in f);
  if (q > 0 and (p = 0 or q < p)) then p = q;
  q = position('u' in f);
  if (q > 0 and (p = 0 or q < p)) then p = q;
  if (p = 0) then return f;
  return left(f, p - 1);
end^

-- The whole number that text s holds after its first n characters; null
-- when none follows (digits only, so "1/2d" gives null and "1/2d10" 10).
create or alter function f_fccs_runno (s varchar(8), n integer) returns integer
as
declare variable t varchar(8);
declare variable i integer;
begin
  t = trim(substring(coalesce(s, '') from n + 1));
  if (t = '') then return null;
  i = 1;
  while (i <= char_length(t)) do
  begin
    if (substring(t from i for 1) not between '0' and '9') then return null;
    i = i + 1;
  end
  return cast(t as integer);
end^

-- Moves every row keyed by QN (x1, x2) to the key (x3, x4): the tables of the
-- QN key list, the run-stamped sewing days, the QN's notes and the exchange
-- log's source and target. On another line the QN slots of its colour's
-- notices and manifests (line and QN number) follow it, unless another QN of
-- the colour on the old line has the same number (the slot is then not its
-- alone). Runs while the QN row still has the old key.
create or alter procedure sp_qn_rekey (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable tbl varchar(31);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable qn varchar(25);
declare variable k integer;
begin
  if (x3 is distinct from x1) then
  begin
    select s.j_no, s.j2_job, s.rwo, s.acol, s.cwono1 from tblshedule s where s.pline = :x1 and s.seq = :x2
      into :jno, :job, :rwo, :acol, :qn;
    if (row_count > 0 and qn is not null
        and not exists (select 1 from tblshedule s where s.pline = :x1 and s.seq <> :x2 and s.j_no = :jno
                          and s.j2_job = :job and s.rwo = :rwo and s.acol = :acol and s.cwono1 = :qn)) then
      for select trim(r.rdb$relation_name) from rdb$relations r
          where r.rdb$relation_name in ('TBL_KESTO_H', 'TBL_KESTO_VOYAGE_H')
          into :tbl
      do
      begin
        k = 1;
        while (k <= 25) do
        begin
          execute statement ('update ' || :tbl || ' set q' || :k || 'line = ? where q' || :k || 'line = ? and qn'
                             || :k || ' = ? and j_no = ? and j2_job = ? and rwo = ? and acol = ?')
            (:x3, :x1, :qn, :jno, :job, :rwo, :acol);
          k = k + 1;
        end
      end
  end
  for select t.tbl from sp_qn_key_tables t
      where exists (select 1 from rdb$relations r where r.rdb$relation_name = t.tbl)
      into :tbl
  do
    execute statement ('update ' || :tbl || ' set pline = ?, seq = ? where pline = ? and seq = ?') (:x3, :x4, :x1, :x2);
  update tbl_lwo_sewdt set pline = :x3, seq = :x4 where pline = :x1 and seq = :x2;
  update tbl_notepad set pline = :x3, pseq = :x4 where pline = :x1 and pseq = :x2;
  update tbl_skuexchange_log set fpline = :x3, fseq = :x4 where fpline = :x1 and fseq = :x2;
  update tbl_skuexchange_log set tpline = :x3, tseq = :x4 where tpline = :x1 and tseq = :x2;
end^

-- After ex-factory rounds went from QN (x1, x2) to QN (x3, x4) on another
-- line: every notice and manifest of the colour that names the source (its
-- line and number) in a slot, and whose rounds the target now holds, gets a
-- slot naming the target's line (its first empty one) unless one does
-- already, so that the notice's figures still find every piece (a target
-- without a QN number takes the source's). The notice
-- tables are read by name: they are installed after this procedure.
create or alter procedure sp_qn_slotsfollow (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable qn varchar(25);
declare variable tbl varchar(31);
declare variable hseq integer;
declare variable hseq1 integer;
declare variable k integer;
declare variable kfree integer;
declare variable src smallint;
declare variable tgt smallint;
declare variable sq varchar(25);
declare variable sl varchar(10);
declare variable n integer;
declare variable ke varchar(20);
declare variable keyed varchar(200);
declare variable tq varchar(25);
declare variable e1 varchar(20);
declare variable e2 varchar(20);
declare variable e3 varchar(20);
declare variable e4 varchar(20);
declare variable e5 varchar(20);
declare variable e6 varchar(20);
declare variable e7 varchar(20);
declare variable e8 varchar(20);
declare variable e9 varchar(20);
declare variable e10 varchar(20);
declare variable e11 varchar(20);
declare variable e12 varchar(20);
declare variable e13 varchar(20);
declare variable e14 varchar(20);
declare variable e15 varchar(20);
begin
  if (x3 is not distinct from x1) then exit;
  select s.cwono1 from tblshedule s where s.pline = :x1 and s.seq = :x2 into :qn;
  select s.j_no, s.j2_job, s.rwo, s.acol, coalesce(s.cwono1, :qn) from tblshedule s where s.pline = :x3 and s.seq = :x4
    into :jno, :job, :rwo, :acol, :tq;
  if (row_count = 0 or qn is null
      or not exists (select 1 from rdb$relations r where r.rdb$relation_name = 'TBL_KESTO_M')) then exit;
  -- the notices of the target's ex-factory rounds, all rounds in one read
  select max(iif(coalesce(eq1, 0) <> 0, ekesto1, null)), max(iif(coalesce(eq2, 0) <> 0, ekesto2, null)), max(iif(coalesce(eq3, 0) <> 0, ekesto3, null)), max(iif(coalesce(eq4, 0) <> 0, ekesto4, null)), max(iif(coalesce(eq5, 0) <> 0, ekesto5, null)), max(iif(coalesce(eq6, 0) <> 0, ekesto6, null)), max(iif(coalesce(eq7, 0) <> 0, ekesto7, null)), max(iif(coalesce(eq8, 0) <> 0, ekesto8, null)), max(iif(coalesce(eq9, 0) <> 0, ekesto9, null)), max(iif(coalesce(eq10, 0) <> 0, ekesto10, null)), max(iif(coalesce(eq11, 0) <> 0, ekesto11, null)), max(iif(coalesce(eq12, 0) <> 0, ekesto12, null)), max(iif(coalesce(eq13, 0) <> 0, ekesto13, null)), max(iif(coalesce(eq14, 0) <> 0, ekesto14, null)), max(iif(coalesce(eq15, 0) <> 0, ekesto15, null))
    from tbl_lwo where pline = :x3 and seq = :x4
    into :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12, :e13, :e14, :e15;
  n = 1;
  while (n <= 15) do
  begin
    ke = decode(n, 1, e1, 2, e2, 3, e3, 4, e4, 5, e5, 6, e6, 7, e7, 8, e8, 9, e9, 10, e10, 11, e11, 12, e12, 13, e13, 14, e14, 15, e15);
    if (ke is not null) then
      for select trim(r.rdb$relation_name) from rdb$relations r
          where r.rdb$relation_name in ('TBL_KESTO_H', 'TBL_KESTO_VOYAGE_H')
          into :tbl
      do
      begin
        keyed = ' where seq = ? and ' || iif(tbl = 'TBL_KESTO_H', '0', 'seq1') || ' = ? and j_no = ? and j2_job = ? '
                || 'and rwo = ? and acol = ?';
        for execute statement ('select h.seq, ' || iif(:tbl = 'TBL_KESTO_H', '0', 'h.seq1') || ' from ' || :tbl
                               || ' h join tbl_kesto_m m on m.seq = h.seq where m.kesto = ? and h.j_no = ? '
                               || 'and h.j2_job = ? and h.rwo = ? and h.acol = ?') (:ke, :jno, :job, :rwo, :acol)
            into :hseq, :hseq1
        do
        begin
          src = 0;
          tgt = 0;
          kfree = null;
          k = 1;
          while (k <= 25) do
          begin
            execute statement ('select qn' || :k || ', q' || :k || 'line from ' || :tbl || :keyed)
              (:hseq, :hseq1, :jno, :job, :rwo, :acol)
              into :sq, :sl;
            if (sq = qn and sl = x1) then src = 1;
            if (sq = tq and sl = x3) then tgt = 1;
            if (sq is null and sl is null and kfree is null) then kfree = k;
            k = k + 1;
          end
          if (src = 1 and tgt = 0 and kfree is not null) then
          begin
            -- a split's new QN takes the number its slot names
            update tblshedule set cwono1 = :tq where pline = :x3 and seq = :x4 and cwono1 is null;
            execute statement ('update ' || :tbl || ' set qn' || :kfree || ' = ?, q' || :kfree || 'line = ?' || :keyed)
              (:tq, :x3, :hseq, :hseq1, :jno, :job, :rwo, :acol);
          end
        end
      end
    n = n + 1;
  end
end^

-- The next split number in an RWO colour for a QN numbered f: kind 'S' (a
-- part split off: an unmarked QN gives an empty number) or 'H' (an SQN at a
-- halt: no "d" number yet gives stem + "d"). A "d" number of the stem
-- already there gives "d1", else the highest running number plus one; with
-- none the QN's own number stays.
create or alter procedure sp_qn_nextfccs (x1 varchar(22), x2 varchar(10), x3 varchar(10), x4 varchar(4),
                                          f varchar(8), kind char(1))
returns (o_fccs varchar(8))
as
declare variable stem varchar(8);
declare variable fs varchar(8);
declare variable n integer;
begin
  f = coalesce(f, '');
  if (kind = 'S' and position('d' in f) = 0 and position('u' in f) = 0) then
  begin
    o_fccs = '';
    suspend;
    exit;
  end
  if (position('d' in f) > 0) then stem = left(f, position('d' in f) - 1);
  else if (position('u' in f) > 0) then stem = left(f, position('u' in f) - 1);
  else stem = f;
  select max(s.fccs) from tblshedule s
    where s.j_no = :x1 and s.j2_job = :x2 and s.rwo is not distinct from :x3 and s.acol = :x4
      and s.fccs like :stem || 'd%'
    into :fs;
  if (kind = 'H' and coalesce(fs, '') = '') then
    o_fccs = stem || 'd';
  else if (fs = stem || 'd') then
    o_fccs = stem || 'd1';
  else
  begin
    select max(f_fccs_runno(s.fccs, char_length(:stem) + 1)) from tblshedule s
      where s.j_no = :x1 and s.j2_job = :x2 and s.rwo is not distinct from :x3 and s.acol = :x4
        and s.fccs like :stem || 'd%'
      into :n;
    if (n is null) then o_fccs = f;
    else o_fccs = stem || 'd' || (n + 1);
  end
  suspend;
end^

-- The columns a QN takes from line x3 when it comes there as QN x4: its line
-- flag (the learning-curve phase: asked of sp_auto_updplc on a "T" line,
-- else "!1") with its number, and the P, F and E workshops and lines that
-- serve the line.
create or alter procedure sp_qn_linecols (x3 varchar(10), x4 integer, cstyle varchar(35), plant varchar(10))
returns (o_lflag varchar(3), o_ysdx integer, o_pws varchar(10), o_pzb varchar(10), o_fws varchar(10),
         o_fzb varchar(10), o_ews varchar(10), o_ezb varchar(10))
as
declare variable mshop varchar(10);
declare variable mline varchar(10);
begin
  o_pws = ''; o_pzb = ''; o_fws = ''; o_fzb = ''; o_ews = ''; o_ezb = '';
  if (upper(x3) starting with 'T') then
    select first 1 p.o_lflag from sp_auto_updplc(:cstyle, :plant, :x3, :x4) p into :o_lflag;
  o_lflag = coalesce(o_lflag, '!1');
  if (position('!' in o_lflag) = 0) then o_ysdx = cast(o_lflag as integer);
  else o_ysdx = cast(substring(o_lflag from 2 for 2) as integer);
  if (x3 = 'PPWS') then
  begin
    o_fws = '-'; o_fzb = '-'; o_ews = '-'; o_ezb = '-';
  end
  else if (x3 containing 'S.OS' or x3 containing 'RSB') then
  begin
    o_pws = '-'; o_pzb = '-'; o_fws = '-'; o_fzb = '-'; o_ews = '-'; o_ezb = '-';
  end
  else
    for select a.tshop, a.pline from tblline a, tblline_mapping b
        where a.pline = b.pline and b.m_pline = :x3 and left(b.pline, 1) in ('P', 'F', 'E')
        into :mshop, :mline
    do begin
      if (mline containing 'P') then begin o_pws = mshop; o_pzb = mline; end
      else if (mline containing 'F') then begin o_fws = mshop; o_fzb = mline; end
      else if (mline containing 'E') then begin o_ews = mshop; o_ezb = mline; end
    end
  suspend;
end^

-- A new QN row (x3, x4) of quantity x5 copied from QN (x1, x2) onto line x3.
-- Kind 'S' (a part split off: the next split number) or 'H' (an SQN split off at a halt:
-- the QN's line figures kept on its own line, the process code x6, flow
-- state "a"). Section figures follow the line's efficiency.
create or alter procedure sp_qn_copyrow (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 integer,
                                         kind char(1), x6 varchar(5))
as
declare variable plant varchar(10);
declare variable shop varchar(10);
declare variable workero integer;
declare variable ysjhl double precision;
declare variable lflag varchar(3);
declare variable ysdx integer;
declare variable pws varchar(10) = '';
declare variable pzb varchar(10) = '';
declare variable fws varchar(10) = '';
declare variable fzb varchar(10) = '';
declare variable ews varchar(10) = '';
declare variable ezb varchar(10) = '';
declare variable fccs varchar(8);
declare variable flag3 varchar(5);
declare variable lstrs double precision;
declare variable awf double precision;
declare variable asah double precision;
declare variable tmu double precision;
declare variable rate double precision;
declare variable jxjs double precision;
declare variable qzjs double precision;
declare variable zjs double precision;
declare variable cstyle varchar(35);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable qlflag varchar(3);
declare variable qysjhl double precision;
begin
  select s.cstyle, s.j_no, s.j2_job, s.rwo, s.acol, s.fccs, s.flag3, coalesce(s.lstrs, 0), s.awf,
         coalesce(s.asah, 0), coalesce(s.tmu, 0), s.lflag, s.ysjhl
    from tblshedule s where s.pline = :x1 and s.seq = :x2
    into :cstyle, :jno, :job, :rwo, :acol, :fccs, :flag3, :lstrs, :awf, :asah, :tmu, :qlflag, :qysjhl;
  if (row_count = 0) then exit;

  plant = null; shop = null; workero = null;
  select l.tplant, l.tshop, l.workero from tblline l where l.pline = :x3 into :plant, :shop, :workero;
  plant = coalesce(plant, 'SL');
  shop = coalesce(shop, '');
  workero = coalesce(workero, 0);
  ysjhl = null;
  select first 1 l.ysjhl from tblline l where upper(l.pline) = upper(:x3) into :ysjhl;
  ysjhl = coalesce(ysjhl, 100);

  if (kind = 'H') then
  begin
    if (x3 = x1) then
    begin
      ysjhl = coalesce(qysjhl, 100);
    end
    else if (lstrs = 0) then lstrs = 25;
    awf = iif(coalesce(awf, 0) = 0, 25, awf);
    qlflag = coalesce(qlflag, '');
    if (qlflag = '') then lflag = '!0';
    else if (left(qlflag, 1) in ('!', '^')) then lflag = qlflag;
    else lflag = '!' || left(qlflag, 1);
    execute procedure sp_qn_nextfccs(:jno, :job, :rwo, :acol, :fccs, 'H') returning_values :fccs;
    flag3 = x6;
  end
  else
  begin
    if (shop = 'SC') then lstrs = workero;
    if (lstrs = 0) then lstrs = 25;
    awf = coalesce(awf, 25);
    select o_lflag, o_ysdx, o_pws, o_pzb, o_fws, o_fzb, o_ews, o_ezb from sp_qn_linecols(:x3, :x4, :cstyle, :plant)
      into :lflag, :ysdx, :pws, :pzb, :fws, :fzb, :ews, :ezb;
    if (kind = 'S') then
    begin
      if (position('d' in coalesce(fccs, '')) = 0 and position('u' in coalesce(fccs, '')) = 0) then flag3 = '';
      execute procedure sp_qn_nextfccs(:jno, :job, :rwo, :acol, :fccs, 'S') returning_values :fccs;
    end
  end

  jxjs = iif(tmu > 0, 0.5 * lstrs / tmu, 0);
  rate = iif(asah > 0, awf * 0.5 / asah, 0);
  qzjs = iif(rate > 0, x5 / rate, 0);
  zjs = iif(rate > 0 and ysjhl > 0, x5 * 100 / rate / ysjhl, 0);

  insert into tblshedule (pline, seq, scqty, qty, sopno, j_no, artno, acol, j2_job, ordline, trs, yqlcrq,
    khzl, pflag1, flag5, cstyle, jhrs, flag6, cwo, iecls, iecls1, lbling, grp, dta, dbzs, rwo, flag1, flag2, flag3,
    fccs, qrxc, rid, pfoptqty, aloptqty, eoptqty, toptqty, plan_date, cplan, wl_jhdt, pb_jhdt, yqlcrq1,
    wl_jhp, wl_wcp, wl_wc, pb_wc, khzl1, prtwo, ewf, esah, mantbl, tbu, tmu, asah, awf, alxjs,
    tplant, tshop, ysjhl, ysxl, fyl, yzh, xs, sclhjs, qyjs, lstrs, jxjs, xjs, quoriniszjs, zjs, shjs,
    lflag, ysdx, pws, pzb, fws, fzb, ews, ezb, flag4)
  select :x3, :x4, :x5, coalesce(s.qty, s.scqty), s.sopno, s.j_no, s.artno, s.acol, s.j2_job, s.ordline,
    iif(:kind = 'H', round(s.trs, 0), s.trs), s.yqlcrq,
    coalesce(s.khzl, ''), coalesce(s.pflag1, ''), coalesce(s.flag5, ''), coalesce(s.cstyle, ''), coalesce(s.jhrs, ''),
    coalesce(s.flag6, ''), coalesce(s.cwo, ''), coalesce(s.iecls, ''), coalesce(s.iecls1, ''), coalesce(s.lbling, ''),
    iif(:kind = 'H', null, coalesce(s.grp, '')), iif(:kind = 'H', null, coalesce(s.dta, '')),
    coalesce(s.dbzs, ' '), coalesce(s.rwo, '1/1'), coalesce(s.flag1, '0'), coalesce(s.flag2, 'Q'),
    coalesce(:flag3, ''), :fccs, coalesce(s.qrxc, 0), coalesce(s.rid, 0),
    coalesce(s.pfoptqty, 0), coalesce(s.aloptqty, 0), coalesce(s.eoptqty, 0), coalesce(s.toptqty, 0),
    iif(s.plan_date > date '1899-12-30', s.plan_date, null),
    iif(:kind = 'H', iif(s.cplan > date '1899-12-30', s.cplan, null),
        iif(coalesce(s.cplan, s.plan_date) > date '1899-12-30', coalesce(s.cplan, s.plan_date), null)),
    coalesce(s.wl_jhdt, date '1899-12-30'), coalesce(s.pb_jhdt, date '1899-12-30'),
    iif(:kind <> 'H' and s.yqlcrq1 > date '1899-12-30', s.yqlcrq1, null),
    coalesce(s.wl_jhp, 0), coalesce(s.wl_wcp, 0), coalesce(s.wl_wc, 0), coalesce(s.pb_wc, 0),
    coalesce(s.khzl1, 0), coalesce(s.prtwo, 0), s.ewf, s.esah, s.mantbl, coalesce(s.tbu, 100), :tmu, :asah, :awf,
    iif(:kind = 'H', coalesce(s.alxjs, 0), iif(:asah > 0, :awf * 0.5 / :asah, 0)),
    :plant, :shop, :ysjhl, iif(:kind = 'H', null, :ysjhl), 1, 0, 1, 0, 0, :lstrs, :jxjs,
    iif(:tmu > 0, iif(:jxjs > trunc(:jxjs), trunc(:jxjs) + 1, trunc(:jxjs)), 0),
    :qzjs, :zjs, :zjs - :qzjs, :lflag, iif(:kind = 'H', null, :ysdx),
    iif(:kind = 'H', null, :pws), iif(:kind = 'H', null, :pzb), iif(:kind = 'H', null, :fws),
    iif(:kind = 'H', null, :fzb), iif(:kind = 'H', null, :ews), iif(:kind = 'H', null, :ezb),
    iif(:kind = 'H', 'a', null)
  from tblshedule s where s.pline = :x1 and s.seq = :x2;
end^

-- The whole QN (x1, x2) moves to line x3 as QN x4 (the line's next when x4
-- is null or 0): the row and every row keyed by it are re-keyed, every column
-- kept but those the new line gives (plant, workshop, planned efficiency, line
-- flag, section lines) and the section figures that follow from them; the
-- following QN of the old line is marked as continuing its curve. One unit of
-- work: all of it or nothing.
create or alter procedure sp_merovan_transferqn (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable plant varchar(10);
declare variable shop varchar(10);
declare variable ysjhl double precision;
declare variable cstyle varchar(35);
declare variable lflag varchar(3);
declare variable ysdx integer;
declare variable pws varchar(10);
declare variable pzb varchar(10);
declare variable fws varchar(10);
declare variable fzb varchar(10);
declare variable ews varchar(10);
declare variable ezb varchar(10);
declare variable nseq integer;
declare variable nflag varchar(3);
begin
  if (coalesce(x3, '') = '' or x3 = x1) then exit;
  select s.cstyle from tblshedule s where s.pline = :x1 and s.seq = :x2 into :cstyle;
  if (row_count = 0) then exit;
  if (coalesce(x4, 0) <= 0) then
    select coalesce(max(s.seq), 0) + 1 from tblshedule s where s.pline = :x3 into :x4;
  if (exists (select 1 from tblshedule s where s.pline = :x3 and s.seq = :x4)) then
    exception e_qn_refused 'QN ' || :x3 || '/' || :x4 || ' already exists.';
  plant = null; shop = null;
  select l.tplant, l.tshop from tblline l where l.pline = :x3 into :plant, :shop;
  plant = coalesce(plant, 'SL');
  ysjhl = null;
  select first 1 l.ysjhl from tblline l where upper(l.pline) = upper(:x3) into :ysjhl;
  ysjhl = coalesce(ysjhl, 100);
  select o_lflag, o_ysdx, o_pws, o_pzb, o_fws, o_fzb, o_ews, o_ezb from sp_qn_linecols(:x3, :x4, :cstyle, :plant)
    into :lflag, :ysdx, :pws, :pzb, :fws, :fzb, :ews, :ezb;
  execute procedure sp_qn_rekey(:x1, :x2, :x3, :x4);
  update tblshedule set pline = :x3, seq = :x4, tplant = :plant, tshop = coalesce(:shop, ''), ysjhl = :ysjhl,
                        ysxl = :ysjhl, lflag = :lflag, ysdx = :ysdx, pws = :pws, pzb = :pzb, fws = :fws, fzb = :fzb,
                        ews = :ews, ezb = :ezb
    where pline = :x1 and seq = :x2;
  execute procedure sp_qn_figures(:x3, :x4);
  execute procedure sp_merovan_updpfews_seq(:plant, :x3, :x4);
  execute procedure sp_calcflag4_1(:x3, :x4);
  nseq = null;
  select first 1 s.seq, s.lflag from tblshedule s where s.pline = :x1 and s.seq > :x2 order by s.seq
    into :nseq, :nflag;
  if (nseq is not null and nflag is not null and left(nflag, 1) not in ('!', '^')) then
    update tblshedule set lflag = '!' || left(:nflag, 1) where pline = :x1 and seq = :nseq;
end^

-- Splits quantity x5 of QN (x1, x2) off into a new QN x4 (the line's next
-- when null or 0) on line x3; with a breakdown stamp x6 the sizes follow it
-- (sp_splitqn), a breakdown that does not add up to x5 is refused. The old
-- QN's section figures follow its new quantity. The RWO colour's QN numbers
-- are renumbered. One unit of work.
create or alter procedure sp_merovan_partqn (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 integer,
                                             x6 timestamp)
as
declare variable q integer;
declare variable plant varchar(10);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
begin
  if (coalesce(x3, '') = '' or x3 = x1 or coalesce(x5, 0) <= 0) then exit;
  select s.scqty, s.j_no, s.j2_job, s.rwo, s.acol from tblshedule s where s.pline = :x1 and s.seq = :x2
    into :q, :jno, :job, :rwo, :acol;
  if (row_count = 0 or coalesce(q, 0) <= x5) then exit;
  if (x6 <= timestamp '2008-01-01 00:00:00') then x6 = null;
  execute procedure sp_qn_checkbreakdown(:x1, :x2, :x6, :x5, 'S');
  if (coalesce(x4, 0) <= 0) then
    select coalesce(max(s.seq), 0) + 1 from tblshedule s where s.pline = :x3 into :x4;
  update tblshedule set scqty = scqty - :x5 where pline = :x1 and seq = :x2;
  execute procedure sp_qn_figures(:x1, :x2);
  execute procedure sp_qn_copyrow(:x1, :x2, :x3, :x4, :x5, 'S', null);
  plant = null;
  select l.tplant from tblline l where l.pline = :x3 into :plant;
  execute procedure sp_merovan_updpfews_seq(coalesce(:plant, 'SL'), :x3, :x4);
  -- Without a breakdown the sizes still divide (in proportion), so that
  -- no piece of a size is lost or counted twice.
  execute procedure sp_splitqn(:x1, :x2, :x3, :x4, :x6);
  execute procedure sp_qn_slotsfollow(:x1, :x2, :x3, :x4);
  execute procedure sp_calcflag4_1(:x1, :x2);
  execute procedure sp_calcflag4_1(:x3, :x4);
  execute procedure sp_updfccs_rwo_new(:jno, :job, :rwo, :acol);
end^

-- The SQN split at a halt: QN (x1, x2) keeps all but x5 pieces, takes the
-- halt code of item x7 (0..3) and a "u" number; the SQN x4 (the line's next
-- when null or 0) on line x3 takes x5 pieces; with stamp x6 the sizes follow
-- its breakdown (a breakdown that does not add up to x5 is refused), without
-- one they share x5 (sp_splitqn_halt); the QN's status row records the halt on
-- date x8 at section x9; its section figures follow its new quantity. One
-- unit of work.
create or alter procedure sp_merovan_sqnqn (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 integer,
                                            x6 timestamp, x7 integer, x8 date, x9 double precision)
as
declare variable q integer;
declare variable f varchar(8);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable qcode varchar(5) = '';
declare variable scode varchar(5) = '';
declare variable stcode varchar(5) = '';
begin
  if (coalesce(x3, '') = '' or coalesce(x5, 0) <= 0) then exit;
  select s.scqty, coalesce(s.fccs, ''), s.j_no, s.j2_job, s.rwo, s.acol from tblshedule s
    where s.pline = :x1 and s.seq = :x2
    into :q, :f, :jno, :job, :rwo, :acol;
  if (row_count = 0 or coalesce(q, 0) < x5) then exit;
  if (x6 <= timestamp '2008-01-01 00:00:00') then x6 = null;
  execute procedure sp_qn_checkbreakdown(:x1, :x2, :x6, :x5, 'H');
  if (x7 between 0 and 3) then
  begin
    qcode = 'x' || (x7 + 1);
    scode = '!h' || (x7 + 1);
    stcode = 'H' || (x7 + 1);
  end
  if (coalesce(x4, 0) <= 0) then
    select coalesce(max(s.seq), 0) + 1 from tblshedule s where s.pline = :x3 into :x4;
  if (position('d' in f) = 0 and position('D' in f) = 0 and position('u' in f) = 0) then f = f || 'u';
  update tblshedule set scqty = scqty - :x5, flag3 = :qcode, fccs = :f where pline = :x1 and seq = :x2;
  execute procedure sp_qn_figures(:x1, :x2);
  execute procedure sp_qn_copyrow(:x1, :x2, :x3, :x4, :x5, 'H', :scode);
  execute procedure sp_splitqn_halt(:x1, :x2, :x3, :x4, :x6);
  execute procedure sp_qn_slotsfollow(:x1, :x2, :x3, :x4);
  execute procedure sp_calcflag4_1(:x1, :x2);
  execute procedure sp_calcflag4_1(:x3, :x4);
  update tbl_schstatus set sta3 = :stcode, dt3 = :x8, sect3 = :x9 where pline = :x1 and seq = :x2;
  execute procedure sp_updfccs_rwo_new(:jno, :job, :rwo, :acol);
end^

-- What QN (x1, x2) has recorded, in words ("has picked quantities"), or null
-- when nothing: a stage quantity above 0, live ledger output, a confirmation.
create or alter procedure sp_qn_holds (x1 varchar(10), x2 integer)
returns (o_what varchar(60))
as
declare variable t integer;
declare variable tt integer;
declare variable ts integer;
declare variable tp integer;
declare variable tf integer;
declare variable te integer;
declare variable ti integer;
declare variable tip integer;
declare variable ta integer;
begin
  o_what = null;
  select max(coalesce(tqty, 0)), max(coalesce(ttqty, 0)), max(coalesce(tsqty, 0)), max(coalesce(tpqty, 0)),
         max(coalesce(tfqty, 0)), max(coalesce(teqty, 0)), max(coalesce(tiqty, 0)), max(coalesce(tip, 0)),
         max(coalesce(taql, 0))
    from tbl_lwo where pline = :x1 and seq = :x2
    into :t, :tt, :ts, :tp, :tf, :te, :ti, :tip, :ta;
  if (t > 0) then o_what = 'has picked quantities';
  else if (tt > 0) then o_what = 'has T1 quantities';
  else if (ts > 0) then o_what = 'has sewn quantities';
  else if (tp > 0) then o_what = 'has T2 quantities';
  else if (tip > 0) then o_what = 'has packed quantities';
  else if (tf > 0) then o_what = 'has cPacked quantities';
  else if (te > 0) then o_what = 'has ex-factory quantities';
  else if (ti > 0) then o_what = 'has invoiced quantities';
  else if (ta > 0) then o_what = 'has AQL quantities';
  else if (exists (select 1 from line_shjs l where l.pline = :x1 and l.seq = :x2 and l.flag = '0'
                   and coalesce(l.diff, 0) > 0)) then o_what = 'has ledger output';
  else if (exists (select 1 from tbl_lwo_dt d where d.pline = :x1 and d.seq = :x2 and d.cfmd = 1)) then
    o_what = 'has confirmed picked quantities';
  suspend;
end^

-- Gives x3 pieces of QN (x1, x2) back to its waiting line (tbl_sop by the
-- QN's project, work order, colour and rid, flag1 '0'); without a waiting
-- line nothing changes. The whole QN goes back only when it has recorded
-- nothing and has not started (process code empty, "h1" or "!h1"): its empty
-- keyed rows go with it. A part lowers the QN's size lines by the largest
-- remainder, never below a size's highest stage quantity. A refusal says
-- why and changes nothing. One unit of work.
create or alter procedure sp_merovan_returnqn (x1 varchar(10), x2 integer, x3 integer)
as
declare variable q integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable rid integer;
declare variable flag3 varchar(5);
declare variable started date;
declare variable what varchar(60);
declare variable grp integer;
declare variable room bigint;
declare variable lines integer;
begin
  if (coalesce(x3, 0) <= 0) then exit;
  select s.scqty, s.j_no, s.j2_job, s.rwo, s.acol, s.rid, coalesce(s.flag3, ''), s.a_aksrq
    from tblshedule s where s.pline = :x1 and s.seq = :x2
    into :q, :jno, :job, :rwo, :acol, :rid, :flag3, :started;
  if (row_count = 0 or rid is null or coalesce(q, 0) < x3) then exit;
  if (not exists (select 1 from tbl_sop o where o.j_no = :jno and o.j2_job = :job and o.acol = :acol
                  and o.rid = :rid and o.flag1 = '0')) then exit;
  if (x3 = q) then
  begin
    select o_what from sp_qn_holds(:x1, :x2) into :what;
    if (what is not null) then
      exception e_qn_refused 'QN ' || :x1 || '/' || :x2 || ' ' || :what || ': split or move it instead.';
    if (flag3 not in ('', 'h1', '!h1') or started > date '1899-12-30') then
      exception e_qn_refused 'QN ' || :x1 || '/' || :x2 || ' has started: split or move it instead.';
    execute procedure sp_qn_droprows(:x1, :x2);
  end
  else
  begin
    select count(*), coalesce(sum(maxvalue(0, coalesce(pqty, 0) - maxvalue(coalesce(tqty, 0), coalesce(ttqty, 0),
             coalesce(tsqty, 0), coalesce(tpqty, 0), coalesce(tip, 0), coalesce(tfqty, 0), coalesce(teqty, 0),
             coalesce(tiqty, 0), coalesce(taql, 0)))), 0)
      from tbl_lwo where pline = :x1 and seq = :x2 into :lines, :room;
    if (lines > 0) then
    begin
      if (room < x3) then
        exception e_qn_refused 'QN ' || :x1 || '/' || :x2 || ' can give back ' || :room
                               || ' pieces at most: its sizes hold stage quantities.';
      grp = gen_id(gen_lr_share, 1);
      insert into tmp_lr_share (grp, k, w) select :grp, did, coalesce(pqty, 0) from tbl_lwo
        where pline = :x1 and seq = :x2;
      execute procedure sp_lr_share(:grp, :x3);
      -- A size whose share would go under its stage quantities: the shares
      -- follow what each size can give instead.
      if (exists (select 1 from tmp_lr_share t join tbl_lwo l on l.pline = :x1 and l.seq = :x2 and l.did = t.k
                  where t.grp = :grp and coalesce(l.pqty, 0) - t.share
                        < maxvalue(coalesce(l.tqty, 0), coalesce(l.ttqty, 0), coalesce(l.tsqty, 0),
                                   coalesce(l.tpqty, 0), coalesce(l.tip, 0), coalesce(l.tfqty, 0),
                                   coalesce(l.teqty, 0), coalesce(l.tiqty, 0), coalesce(l.taql, 0)))) then
      begin
        update tmp_lr_share t set t.w = (select maxvalue(0, coalesce(l.pqty, 0) - maxvalue(coalesce(l.tqty, 0),
                 coalesce(l.ttqty, 0), coalesce(l.tsqty, 0), coalesce(l.tpqty, 0), coalesce(l.tip, 0),
                 coalesce(l.tfqty, 0), coalesce(l.teqty, 0), coalesce(l.tiqty, 0), coalesce(l.taql, 0)))
                 from tbl_lwo l where l.pline = :x1 and l.seq = :x2 and l.did = t.k)
          where t.grp = :grp;
        execute procedure sp_lr_share(:grp, :x3);
      end
      update tbl_lwo l set l.pqty = coalesce(l.pqty, 0) - (select t.share from tmp_lr_share t
                                                            where t.grp = :grp and t.k = l.did)
        where l.pline = :x1 and l.seq = :x2
          and exists (select 1 from tmp_lr_share t where t.grp = :grp and t.k = l.did and t.share <> 0);
      delete from tmp_lr_share where grp = :grp;
    end
    update tblshedule set scqty = scqty - :x3 where pline = :x1 and seq = :x2;
    execute procedure sp_qn_figures(:x1, :x2);
  end
  update tbl_sop o set o.rqty = coalesce(o.rqty, 0) + :x3
    where o.j_no = :jno and o.j2_job = :job and o.acol = :acol and o.rid = :rid and o.flag1 = '0';
  execute procedure sp_updfccs_rwo_new(:jno, :job, :rwo, :acol);
end^

-- The size breakdown of QN (x1, x2) under stamp x3: one row per ledger size
-- line with its stage figures; all of it stays (tmqty = pqty) until edited.
create or alter procedure sp_genlwo_tmp (x1 varchar(10), x2 integer, x3 timestamp)
as
begin
  delete from tbl_lwo_tmp where (dt = :x3 and pline = :x1 and seq = :x2) or dt < dateadd(-7 day to current_timestamp);
  execute procedure sp_tbllwo(:x1, :x2);
  insert into tbl_lwo_tmp (dt, pline, seq, rwo, did, psiz, qty, pqty, tqty, cmp, ttqty, tpqty,
                           mqty, mqty1, tmqty, tq1, tq2, tq3)
    select :x3, l.pline, l.seq, l.rwo, l.did, l.psiz, l.qty, l.pqty, l.tqty, coalesce(l.cmp, 0), l.ttqty, l.tpqty,
           0, 0, coalesce(l.pqty, 0), 0, 0, 0
    from tbl_lwo l where l.pline = :x1 and l.seq = :x2;
end^

-- The SQN breakdown of QN (x1, x2) under stamp x3: per ledger size line the
-- sewn pieces stay (mqty1) and the rest goes (mqty).
create or alter procedure sp_genlwo_halt (x1 varchar(10), x2 integer, x3 timestamp)
as
begin
  delete from tbl_lwo_halt where (dt = :x3 and pline = :x1 and seq = :x2) or dt < dateadd(-7 day to current_timestamp);
  execute procedure sp_tbllwo(:x1, :x2);
  insert into tbl_lwo_halt (dt, pline, seq, rwo, did, psiz, qty, pqty, tqty, ttqty, tsqty, tpqty, tip, tfqty, taql,
                            mqty1, mqty, cmp, cmp1, cmps, cmp2, cmpip, cmp3, cmpaql)
    select :x3, l.pline, l.seq, l.rwo, l.did, l.psiz, l.qty, l.pqty, l.tqty, l.ttqty, l.tsqty, l.tpqty, l.tip,
           l.tfqty, l.taql, coalesce(l.tsqty, 0), maxvalue(0, coalesce(l.pqty, 0) - coalesce(l.tsqty, 0)),
           coalesce(l.cmp, 0), coalesce(l.cmp1, 0), coalesce(l.cmps, 0), coalesce(l.cmp2, 0),
           coalesce(l.cmpip, 0), coalesce(l.cmp3, 0), coalesce(l.cmpaql, 0)
    from tbl_lwo l where l.pline = :x1 and l.seq = :x2;
end^

-- The columns of round n of a dated stage of tbl_lwo: quantity, date,
-- notice, manifest and time (the last three only for ex-factory, else null
-- texts), the stage total and its number of rounds. 'EX' ex-factory, 'IP'
-- individually packed, 'IV' invoiced, 'AL' AQL.
create or alter procedure sp_qn_roundcols (st varchar(2), n integer)
returns (o_q varchar(31), o_d varchar(31), o_k varchar(40), o_b varchar(40), o_t varchar(40), o_total varchar(31),
         o_rounds integer)
as
begin
  o_k = 'cast(null as varchar(20))';
  o_b = 'cast(null as varchar(20))';
  o_t = 'cast(null as time)';
  if (st = 'EX') then
  begin
    o_q = 'eq' || n; o_d = 'ted' || n; o_k = 'ekesto' || n; o_b = 'bcn' || n; o_t = 'etm' || n;
    o_total = 'teqty'; o_rounds = 15;
  end
  else if (st = 'IP') then
  begin
    o_q = 'ip' || n; o_d = 'ipd' || n; o_total = 'tip'; o_rounds = 5;
  end
  else if (st = 'IV') then
  begin
    o_q = 'iq' || n; o_d = 'idt' || n; o_total = 'tiqty'; o_rounds = 15;
  end
  else if (st = 'AL') then
  begin
    o_q = case when n <= 3 then 'aq' || n when n <= 6 then 'aq0' || (n - 3) when n <= 9 then 'aq00' || (n - 6)
               else 'aq' || n end;
    o_d = 'adt' || n; o_total = 'taql'; o_rounds = 20;
  end
  suspend;
end^

-- The rounds of a dated stage st ('PK' picked, 'T1', 'T2', 'FQ' cPacked) of
-- size line did of QN (x1, x2): quantities and dates of rounds 1 to 20. No
-- row when the size line does not exist.
create or alter procedure sp_qn_getrounds (x1 varchar(10), x2 integer, did integer, st varchar(2))
returns (q1 integer, q2 integer, q3 integer, q4 integer, q5 integer, q6 integer, q7 integer, q8 integer, q9 integer, q10 integer, q11 integer, q12 integer, q13 integer, q14 integer, q15 integer, q16 integer, q17 integer, q18 integer, q19 integer, q20 integer,
         d1 date, d2 date, d3 date, d4 date, d5 date, d6 date, d7 date, d8 date, d9 date, d10 date, d11 date, d12 date, d13 date, d14 date, d15 date, d16 date, d17 date, d18 date, d19 date, d20 date)
as
begin
  for select
         decode(:st, 'PK', tq1, 'T1', ttq1, 'T2', pq1, 'FQ', fq1),
         decode(:st, 'PK', tq2, 'T1', ttq2, 'T2', pq2, 'FQ', fq2),
         decode(:st, 'PK', tq3, 'T1', ttq3, 'T2', pq3, 'FQ', fq3),
         decode(:st, 'PK', tq4, 'T1', ttq4, 'T2', pq4, 'FQ', fq4),
         decode(:st, 'PK', tq5, 'T1', ttq5, 'T2', pq5, 'FQ', fq5),
         decode(:st, 'PK', tq6, 'T1', ttq6, 'T2', pq6, 'FQ', fq6),
         decode(:st, 'PK', tq7, 'T1', ttq7, 'T2', pq7, 'FQ', fq7),
         decode(:st, 'PK', tq8, 'T1', ttq8, 'T2', pq8, 'FQ', fq8),
         decode(:st, 'PK', tq9, 'T1', ttq9, 'T2', pq9, 'FQ', fq9),
         decode(:st, 'PK', tq10, 'T1', ttq10, 'T2', pq10, 'FQ', fq10),
         decode(:st, 'PK', tq11, 'T1', ttq11, 'T2', pq11, 'FQ', fq11),
         decode(:st, 'PK', tq12, 'T1', ttq12, 'T2', pq12, 'FQ', fq12),
         decode(:st, 'PK', tq13, 'T1', ttq13, 'T2', pq13, 'FQ', fq13),
         decode(:st, 'PK', tq14, 'T1', ttq14, 'T2', pq14, 'FQ', fq14),
         decode(:st, 'PK', tq15, 'T1', ttq15, 'T2', pq15, 'FQ', fq15),
         decode(:st, 'PK', tq16, 'T1', ttq16, 'T2', pq16, 'FQ', fq16),
         decode(:st, 'PK', tq17, 'T1', ttq17, 'T2', pq17, 'FQ', fq17),
         decode(:st, 'PK', tq18, 'T1', ttq18, 'T2', pq18, 'FQ', fq18),
         decode(:st, 'PK', tq19, 'T1', ttq19, 'T2', pq19, 'FQ', fq19),
         decode(:st, 'PK', tq20, 'T1', ttq20, 'T2', pq20, 'FQ', fq20),
         decode(:st, 'PK', tdt1, 'T1', ttd1, 'T2', pdt1, 'FQ', fdt1),
         decode(:st, 'PK', tdt2, 'T1', ttd2, 'T2', pdt2, 'FQ', fdt2),
         decode(:st, 'PK', tdt3, 'T1', ttd3, 'T2', pdt3, 'FQ', fdt3),
         decode(:st, 'PK', tdt4, 'T1', ttd4, 'T2', pdt4, 'FQ', fdt4),
         decode(:st, 'PK', tdt5, 'T1', ttd5, 'T2', pdt5, 'FQ', fdt5),
         decode(:st, 'PK', tdt6, 'T1', ttd6, 'T2', pdt6, 'FQ', fdt6),
         decode(:st, 'PK', tdt7, 'T1', ttd7, 'T2', pdt7, 'FQ', fdt7),
         decode(:st, 'PK', tdt8, 'T1', ttd8, 'T2', pdt8, 'FQ', fdt8),
         decode(:st, 'PK', tdt9, 'T1', ttd9, 'T2', pdt9, 'FQ', fdt9),
         decode(:st, 'PK', tdt10, 'T1', ttd10, 'T2', pdt10, 'FQ', fdt10),
         decode(:st, 'PK', tdt11, 'T1', ttd11, 'T2', pdt11, 'FQ', fdt11),
         decode(:st, 'PK', tdt12, 'T1', ttd12, 'T2', pdt12, 'FQ', fdt12),
         decode(:st, 'PK', tdt13, 'T1', ttd13, 'T2', pdt13, 'FQ', fdt13),
         decode(:st, 'PK', tdt14, 'T1', ttd14, 'T2', pdt14, 'FQ', fdt14),
         decode(:st, 'PK', tdt15, 'T1', ttd15, 'T2', pdt15, 'FQ', fdt15),
         decode(:st, 'PK', tdt16, 'T1', ttd16, 'T2', pdt16, 'FQ', fdt16),
         decode(:st, 'PK', tdt17, 'T1', ttd17, 'T2', pdt17, 'FQ', fdt17),
         decode(:st, 'PK', tdt18, 'T1', ttd18, 'T2', pdt18, 'FQ', fdt18),
         decode(:st, 'PK', tdt19, 'T1', ttd19, 'T2', pdt19, 'FQ', fdt19),
         decode(:st, 'PK', tdt20, 'T1', ttd20, 'T2', pdt20, 'FQ', fdt20)
    from tbl_lwo where pline = :x1 and seq = :x2 and did = :did
    into :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20,
         :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20
  do
    suspend;
end^

-- Writes the round quantities of a dated stage st of size line did of QN
-- (x1, x2) and adds m to the stage total.
create or alter procedure sp_qn_putrounds (x1 varchar(10), x2 integer, did integer, st varchar(2), m integer,
  q1 integer, q2 integer, q3 integer, q4 integer, q5 integer, q6 integer, q7 integer, q8 integer, q9 integer, q10 integer, q11 integer, q12 integer, q13 integer, q14 integer, q15 integer, q16 integer, q17 integer, q18 integer, q19 integer, q20 integer)
as
begin
  if (st = 'PK') then
    update tbl_lwo set tq1 = :q1, tq2 = :q2, tq3 = :q3, tq4 = :q4, tq5 = :q5, tq6 = :q6, tq7 = :q7, tq8 = :q8, tq9 = :q9, tq10 = :q10, tq11 = :q11, tq12 = :q12, tq13 = :q13, tq14 = :q14, tq15 = :q15, tq16 = :q16, tq17 = :q17, tq18 = :q18, tq19 = :q19, tq20 = :q20, tqty = coalesce(tqty, 0) + :m
      where pline = :x1 and seq = :x2 and did = :did;
  else if (st = 'T1') then
    update tbl_lwo set ttq1 = :q1, ttq2 = :q2, ttq3 = :q3, ttq4 = :q4, ttq5 = :q5, ttq6 = :q6, ttq7 = :q7, ttq8 = :q8, ttq9 = :q9, ttq10 = :q10, ttq11 = :q11, ttq12 = :q12, ttq13 = :q13, ttq14 = :q14, ttq15 = :q15, ttq16 = :q16, ttq17 = :q17, ttq18 = :q18, ttq19 = :q19, ttq20 = :q20, ttqty = coalesce(ttqty, 0) + :m
      where pline = :x1 and seq = :x2 and did = :did;
  else if (st = 'T2') then
    update tbl_lwo set pq1 = :q1, pq2 = :q2, pq3 = :q3, pq4 = :q4, pq5 = :q5, pq6 = :q6, pq7 = :q7, pq8 = :q8, pq9 = :q9, pq10 = :q10, pq11 = :q11, pq12 = :q12, pq13 = :q13, pq14 = :q14, pq15 = :q15, pq16 = :q16, pq17 = :q17, pq18 = :q18, pq19 = :q19, pq20 = :q20, tpqty = coalesce(tpqty, 0) + :m
      where pline = :x1 and seq = :x2 and did = :did;
  else if (st = 'FQ') then
    update tbl_lwo set fq1 = :q1, fq2 = :q2, fq3 = :q3, fq4 = :q4, fq5 = :q5, fq6 = :q6, fq7 = :q7, fq8 = :q8, fq9 = :q9, fq10 = :q10, fq11 = :q11, fq12 = :q12, fq13 = :q13, fq14 = :q14, fq15 = :q15, fq16 = :q16, fq17 = :q17, fq18 = :q18, fq19 = :q19, fq20 = :q20, tfqty = coalesce(tfqty, 0) + :m
      where pline = :x1 and seq = :x2 and did = :did;
end^

-- Sets the round dates of a dated stage st that are given (not null) on every
-- size line of QN (x1, x2), so each size line carries the QN's round dates.
create or alter procedure sp_qn_putdates (x1 varchar(10), x2 integer, st varchar(2),
  d1 date, d2 date, d3 date, d4 date, d5 date, d6 date, d7 date, d8 date, d9 date, d10 date, d11 date, d12 date, d13 date, d14 date, d15 date, d16 date, d17 date, d18 date, d19 date, d20 date)
as
begin
  if (st = 'PK') then
    update tbl_lwo set tdt1 = coalesce(:d1, tdt1), tdt2 = coalesce(:d2, tdt2), tdt3 = coalesce(:d3, tdt3), tdt4 = coalesce(:d4, tdt4), tdt5 = coalesce(:d5, tdt5), tdt6 = coalesce(:d6, tdt6), tdt7 = coalesce(:d7, tdt7), tdt8 = coalesce(:d8, tdt8), tdt9 = coalesce(:d9, tdt9), tdt10 = coalesce(:d10, tdt10), tdt11 = coalesce(:d11, tdt11), tdt12 = coalesce(:d12, tdt12), tdt13 = coalesce(:d13, tdt13), tdt14 = coalesce(:d14, tdt14), tdt15 = coalesce(:d15, tdt15), tdt16 = coalesce(:d16, tdt16), tdt17 = coalesce(:d17, tdt17), tdt18 = coalesce(:d18, tdt18), tdt19 = coalesce(:d19, tdt19), tdt20 = coalesce(:d20, tdt20)
      where pline = :x1 and seq = :x2;
  else if (st = 'T1') then
    update tbl_lwo set ttd1 = coalesce(:d1, ttd1), ttd2 = coalesce(:d2, ttd2), ttd3 = coalesce(:d3, ttd3), ttd4 = coalesce(:d4, ttd4), ttd5 = coalesce(:d5, ttd5), ttd6 = coalesce(:d6, ttd6), ttd7 = coalesce(:d7, ttd7), ttd8 = coalesce(:d8, ttd8), ttd9 = coalesce(:d9, ttd9), ttd10 = coalesce(:d10, ttd10), ttd11 = coalesce(:d11, ttd11), ttd12 = coalesce(:d12, ttd12), ttd13 = coalesce(:d13, ttd13), ttd14 = coalesce(:d14, ttd14), ttd15 = coalesce(:d15, ttd15), ttd16 = coalesce(:d16, ttd16), ttd17 = coalesce(:d17, ttd17), ttd18 = coalesce(:d18, ttd18), ttd19 = coalesce(:d19, ttd19), ttd20 = coalesce(:d20, ttd20)
      where pline = :x1 and seq = :x2;
  else if (st = 'T2') then
    update tbl_lwo set pdt1 = coalesce(:d1, pdt1), pdt2 = coalesce(:d2, pdt2), pdt3 = coalesce(:d3, pdt3), pdt4 = coalesce(:d4, pdt4), pdt5 = coalesce(:d5, pdt5), pdt6 = coalesce(:d6, pdt6), pdt7 = coalesce(:d7, pdt7), pdt8 = coalesce(:d8, pdt8), pdt9 = coalesce(:d9, pdt9), pdt10 = coalesce(:d10, pdt10), pdt11 = coalesce(:d11, pdt11), pdt12 = coalesce(:d12, pdt12), pdt13 = coalesce(:d13, pdt13), pdt14 = coalesce(:d14, pdt14), pdt15 = coalesce(:d15, pdt15), pdt16 = coalesce(:d16, pdt16), pdt17 = coalesce(:d17, pdt17), pdt18 = coalesce(:d18, pdt18), pdt19 = coalesce(:d19, pdt19), pdt20 = coalesce(:d20, pdt20)
      where pline = :x1 and seq = :x2;
  else if (st = 'FQ') then
    update tbl_lwo set fdt1 = coalesce(:d1, fdt1), fdt2 = coalesce(:d2, fdt2), fdt3 = coalesce(:d3, fdt3), fdt4 = coalesce(:d4, fdt4), fdt5 = coalesce(:d5, fdt5), fdt6 = coalesce(:d6, fdt6), fdt7 = coalesce(:d7, fdt7), fdt8 = coalesce(:d8, fdt8), fdt9 = coalesce(:d9, fdt9), fdt10 = coalesce(:d10, fdt10), fdt11 = coalesce(:d11, fdt11), fdt12 = coalesce(:d12, fdt12), fdt13 = coalesce(:d13, fdt13), fdt14 = coalesce(:d14, fdt14), fdt15 = coalesce(:d15, fdt15), fdt16 = coalesce(:d16, fdt16), fdt17 = coalesce(:d17, fdt17), fdt18 = coalesce(:d18, fdt18), fdt19 = coalesce(:d19, fdt19), fdt20 = coalesce(:d20, fdt20)
      where pline = :x1 and seq = :x2;
end^

-- The rounds of a dated stage st ('PK', 'T1', 'T2', 'FQ') of one size line
-- when m of its pieces go to the same size line of QN (x3, x4): q and d are
-- the source's round quantities and dates, g and e the target's. Taken from
-- the source's latest round backwards, each given to the target's round of
-- the same date, else to its first free round, which takes the date
-- (o_newdates 1). Refused when the target has no free round left. Reads and
-- writes nothing: sp_qn_moverounds reads both size lines and writes each once.
create or alter procedure sp_qn_takerounds (x3 varchar(10), x4 integer, st varchar(2), m integer,
  q1 integer, q2 integer, q3 integer, q4 integer, q5 integer, q6 integer, q7 integer, q8 integer, q9 integer, q10 integer, q11 integer, q12 integer, q13 integer, q14 integer, q15 integer, q16 integer, q17 integer, q18 integer, q19 integer, q20 integer,
  d1 date, d2 date, d3 date, d4 date, d5 date, d6 date, d7 date, d8 date, d9 date, d10 date, d11 date, d12 date, d13 date, d14 date, d15 date, d16 date, d17 date, d18 date, d19 date, d20 date,
  g1 integer, g2 integer, g3 integer, g4 integer, g5 integer, g6 integer, g7 integer, g8 integer, g9 integer, g10 integer, g11 integer, g12 integer, g13 integer, g14 integer, g15 integer, g16 integer, g17 integer, g18 integer, g19 integer, g20 integer,
  e1 date, e2 date, e3 date, e4 date, e5 date, e6 date, e7 date, e8 date, e9 date, e10 date, e11 date, e12 date, e13 date, e14 date, e15 date, e16 date, e17 date, e18 date, e19 date, e20 date)
returns (o_q1 integer, o_q2 integer, o_q3 integer, o_q4 integer, o_q5 integer, o_q6 integer, o_q7 integer, o_q8 integer, o_q9 integer, o_q10 integer, o_q11 integer, o_q12 integer, o_q13 integer, o_q14 integer, o_q15 integer, o_q16 integer, o_q17 integer, o_q18 integer, o_q19 integer, o_q20 integer,
         o_g1 integer, o_g2 integer, o_g3 integer, o_g4 integer, o_g5 integer, o_g6 integer, o_g7 integer, o_g8 integer, o_g9 integer, o_g10 integer, o_g11 integer, o_g12 integer, o_g13 integer, o_g14 integer, o_g15 integer, o_g16 integer, o_g17 integer, o_g18 integer, o_g19 integer, o_g20 integer,
         o_e1 date, o_e2 date, o_e3 date, o_e4 date, o_e5 date, o_e6 date, o_e7 date, o_e8 date, o_e9 date, o_e10 date, o_e11 date, o_e12 date, o_e13 date, o_e14 date, o_e15 date, o_e16 date, o_e17 date, o_e18 date, o_e19 date, o_e20 date, o_newdates smallint)
as
declare variable n integer;
declare variable k integer;
declare variable r integer;
declare variable t integer;
declare variable dt date;
declare variable newdates smallint = 0;
begin
  r = m;
  n = 20;
  while (n >= 1 and r > 0) do
  begin
    t = coalesce(decode(n, 1, q1, 2, q2, 3, q3, 4, q4, 5, q5, 6, q6, 7, q7, 8, q8, 9, q9, 10, q10, 11, q11, 12, q12, 13, q13, 14, q14, 15, q15, 16, q16, 17, q17, 18, q18, 19, q19, 20, q20), 0);
    if (t > 0) then
    begin
      if (t > r) then t = r;
      dt = decode(n, 1, d1, 2, d2, 3, d3, 4, d4, 5, d5, 6, d6, 7, d7, 8, d8, 9, d9, 10, d10, 11, d11, 12, d12, 13, d13, 14, d14, 15, d15, 16, d16, 17, d17, 18, d18, 19, d19, 20, d20);
      if (dt <= date '1899-12-30') then dt = null;
      if (n <= 10) then
      begin
        if (n <= 5) then
        begin
          if (n <= 3) then
          begin
            if (n <= 2) then
            begin
              if (n = 1) then q1 = q1 - t;
              else q2 = q2 - t;
            end
            else
            begin
              q3 = q3 - t;
            end
          end
          else
          begin
            if (n = 4) then q4 = q4 - t;
            else q5 = q5 - t;
          end
        end
        else
        begin
          if (n <= 8) then
          begin
            if (n <= 7) then
            begin
              if (n = 6) then q6 = q6 - t;
              else q7 = q7 - t;
            end
            else
            begin
              q8 = q8 - t;
            end
          end
          else
          begin
            if (n = 9) then q9 = q9 - t;
            else q10 = q10 - t;
          end
        end
      end
      else
      begin
        if (n <= 15) then
        begin
          if (n <= 13) then
          begin
            if (n <= 12) then
            begin
              if (n = 11) then q11 = q11 - t;
              else q12 = q12 - t;
            end
            else
            begin
              q13 = q13 - t;
            end
          end
          else
          begin
            if (n = 14) then q14 = q14 - t;
            else q15 = q15 - t;
          end
        end
        else
        begin
          if (n <= 18) then
          begin
            if (n <= 17) then
            begin
              if (n = 16) then q16 = q16 - t;
              else q17 = q17 - t;
            end
            else
            begin
              q18 = q18 - t;
            end
          end
          else
          begin
            if (n = 19) then q19 = q19 - t;
            else q20 = q20 - t;
          end
        end
      end
      k = null;
      if (dt is not null) then
        k = case dt when e1 then 1 when e2 then 2 when e3 then 3 when e4 then 4 when e5 then 5 when e6 then 6 when e7 then 7 when e8 then 8 when e9 then 9 when e10 then 10 when e11 then 11 when e12 then 12 when e13 then 13 when e14 then 14 when e15 then 15 when e16 then 16 when e17 then 17 when e18 then 18 when e19 then 19 when e20 then 20 end;
      if (k is null) then
      begin
        k = case 1 when iif(coalesce(e1, date '1899-12-30') <= date '1899-12-30' and coalesce(g1, 0) = 0, 1, 0) then 1 when iif(coalesce(e2, date '1899-12-30') <= date '1899-12-30' and coalesce(g2, 0) = 0, 1, 0) then 2 when iif(coalesce(e3, date '1899-12-30') <= date '1899-12-30' and coalesce(g3, 0) = 0, 1, 0) then 3 when iif(coalesce(e4, date '1899-12-30') <= date '1899-12-30' and coalesce(g4, 0) = 0, 1, 0) then 4 when iif(coalesce(e5, date '1899-12-30') <= date '1899-12-30' and coalesce(g5, 0) = 0, 1, 0) then 5 when iif(coalesce(e6, date '1899-12-30') <= date '1899-12-30' and coalesce(g6, 0) = 0, 1, 0) then 6 when iif(coalesce(e7, date '1899-12-30') <= date '1899-12-30' and coalesce(g7, 0) = 0, 1, 0) then 7 when iif(coalesce(e8, date '1899-12-30') <= date '1899-12-30' and coalesce(g8, 0) = 0, 1, 0) then 8 when iif(coalesce(e9, date '1899-12-30') <= date '1899-12-30' and coalesce(g9, 0) = 0, 1, 0) then 9 when iif(coalesce(e10, date '1899-12-30') <= date '1899-12-30' and coalesce(g10, 0) = 0, 1, 0) then 10 when iif(coalesce(e11, date '1899-12-30') <= date '1899-12-30' and coalesce(g11, 0) = 0, 1, 0) then 11 when iif(coalesce(e12, date '1899-12-30') <= date '1899-12-30' and coalesce(g12, 0) = 0, 1, 0) then 12 when iif(coalesce(e13, date '1899-12-30') <= date '1899-12-30' and coalesce(g13, 0) = 0, 1, 0) then 13 when iif(coalesce(e14, date '1899-12-30') <= date '1899-12-30' and coalesce(g14, 0) = 0, 1, 0) then 14 when iif(coalesce(e15, date '1899-12-30') <= date '1899-12-30' and coalesce(g15, 0) = 0, 1, 0) then 15 when iif(coalesce(e16, date '1899-12-30') <= date '1899-12-30' and coalesce(g16, 0) = 0, 1, 0) then 16 when iif(coalesce(e17, date '1899-12-30') <= date '1899-12-30' and coalesce(g17, 0) = 0, 1, 0) then 17 when iif(coalesce(e18, date '1899-12-30') <= date '1899-12-30' and coalesce(g18, 0) = 0, 1, 0) then 18 when iif(coalesce(e19, date '1899-12-30') <= date '1899-12-30' and coalesce(g19, 0) = 0, 1, 0) then 19 when iif(coalesce(e20, date '1899-12-30') <= date '1899-12-30' and coalesce(g20, 0) = 0, 1, 0) then 20 end;
        if (k is null) then
          exception e_qn_refused 'QN ' || :x3 || '/' || :x4 || ' has no free round left for ' || :st || '.';
        if (dt is not null) then
        begin
          newdates = 1;
        if (k <= 10) then
        begin
          if (k <= 5) then
          begin
            if (k <= 3) then
            begin
              if (k <= 2) then
              begin
                if (k = 1) then e1 = dt;
                else e2 = dt;
              end
              else
              begin
                e3 = dt;
              end
            end
            else
            begin
              if (k = 4) then e4 = dt;
              else e5 = dt;
            end
          end
          else
          begin
            if (k <= 8) then
            begin
              if (k <= 7) then
              begin
                if (k = 6) then e6 = dt;
                else e7 = dt;
              end
              else
              begin
                e8 = dt;
              end
            end
            else
            begin
              if (k = 9) then e9 = dt;
              else e10 = dt;
            end
          end
        end
        else
        begin
          if (k <= 15) then
          begin
            if (k <= 13) then
            begin
              if (k <= 12) then
              begin
                if (k = 11) then e11 = dt;
                else e12 = dt;
              end
              else
              begin
                e13 = dt;
              end
            end
            else
            begin
              if (k = 14) then e14 = dt;
              else e15 = dt;
            end
          end
          else
          begin
            if (k <= 18) then
            begin
              if (k <= 17) then
              begin
                if (k = 16) then e16 = dt;
                else e17 = dt;
              end
              else
              begin
                e18 = dt;
              end
            end
            else
            begin
              if (k = 19) then e19 = dt;
              else e20 = dt;
            end
          end
        end
        end
      end
      if (k <= 10) then
      begin
        if (k <= 5) then
        begin
          if (k <= 3) then
          begin
            if (k <= 2) then
            begin
              if (k = 1) then g1 = coalesce(g1, 0) + t;
              else g2 = coalesce(g2, 0) + t;
            end
            else
            begin
              g3 = coalesce(g3, 0) + t;
            end
          end
          else
          begin
            if (k = 4) then g4 = coalesce(g4, 0) + t;
            else g5 = coalesce(g5, 0) + t;
          end
        end
        else
        begin
          if (k <= 8) then
          begin
            if (k <= 7) then
            begin
              if (k = 6) then g6 = coalesce(g6, 0) + t;
              else g7 = coalesce(g7, 0) + t;
            end
            else
            begin
              g8 = coalesce(g8, 0) + t;
            end
          end
          else
          begin
            if (k = 9) then g9 = coalesce(g9, 0) + t;
            else g10 = coalesce(g10, 0) + t;
          end
        end
      end
      else
      begin
        if (k <= 15) then
        begin
          if (k <= 13) then
          begin
            if (k <= 12) then
            begin
              if (k = 11) then g11 = coalesce(g11, 0) + t;
              else g12 = coalesce(g12, 0) + t;
            end
            else
            begin
              g13 = coalesce(g13, 0) + t;
            end
          end
          else
          begin
            if (k = 14) then g14 = coalesce(g14, 0) + t;
            else g15 = coalesce(g15, 0) + t;
          end
        end
        else
        begin
          if (k <= 18) then
          begin
            if (k <= 17) then
            begin
              if (k = 16) then g16 = coalesce(g16, 0) + t;
              else g17 = coalesce(g17, 0) + t;
            end
            else
            begin
              g18 = coalesce(g18, 0) + t;
            end
          end
          else
          begin
            if (k = 19) then g19 = coalesce(g19, 0) + t;
            else g20 = coalesce(g20, 0) + t;
          end
        end
      end
      r = r - t;
    end
    n = n - 1;
  end
  o_q1 = q1; o_g1 = g1; o_e1 = e1;
  o_q2 = q2; o_g2 = g2; o_e2 = e2;
  o_q3 = q3; o_g3 = g3; o_e3 = e3;
  o_q4 = q4; o_g4 = g4; o_e4 = e4;
  o_q5 = q5; o_g5 = g5; o_e5 = e5;
  o_q6 = q6; o_g6 = g6; o_e6 = e6;
  o_q7 = q7; o_g7 = g7; o_e7 = e7;
  o_q8 = q8; o_g8 = g8; o_e8 = e8;
  o_q9 = q9; o_g9 = g9; o_e9 = e9;
  o_q10 = q10; o_g10 = g10; o_e10 = e10;
  o_q11 = q11; o_g11 = g11; o_e11 = e11;
  o_q12 = q12; o_g12 = g12; o_e12 = e12;
  o_q13 = q13; o_g13 = g13; o_e13 = e13;
  o_q14 = q14; o_g14 = g14; o_e14 = e14;
  o_q15 = q15; o_g15 = g15; o_e15 = e15;
  o_q16 = q16; o_g16 = g16; o_e16 = e16;
  o_q17 = q17; o_g17 = g17; o_e17 = e17;
  o_q18 = q18; o_g18 = g18; o_e18 = e18;
  o_q19 = q19; o_g19 = g19; o_e19 = e19;
  o_q20 = q20; o_g20 = g20; o_e20 = e20;
  o_newdates = newdates;
  suspend;
end^

-- Moves m pieces of a stage st ('PK' picked, 'T1', 'T2', 'FQ' cPacked, 'IP'
-- packed, 'EX' ex-factory, 'IV' invoiced, 'AL' AQL) of size line did from
-- QN (x1, x2) to the same size line of QN (x3, x4) with their rounds: taken from the source's latest round backwards, each given to the
-- target's round of the same date, else to its first free round (whose date is
-- then set on every size row of the target, so each row carries the QN's
-- round dates). The stage totals move with them; what the source's rounds do
-- not hold moves as total only. Refused when the target has no free round
-- left. Both size lines must exist. Ex-factory rounds carry their notice,
-- manifest and time with the date: a target round is the same round when all
-- four match, and a new one takes all four on every size row of the target.
create or alter procedure sp_qn_moverounds (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                            st varchar(2), m integer)
as
declare variable q1 integer;
declare variable q2 integer;
declare variable q3 integer;
declare variable q4 integer;
declare variable q5 integer;
declare variable q6 integer;
declare variable q7 integer;
declare variable q8 integer;
declare variable q9 integer;
declare variable q10 integer;
declare variable q11 integer;
declare variable q12 integer;
declare variable q13 integer;
declare variable q14 integer;
declare variable q15 integer;
declare variable q16 integer;
declare variable q17 integer;
declare variable q18 integer;
declare variable q19 integer;
declare variable q20 integer;
declare variable d1 date;
declare variable d2 date;
declare variable d3 date;
declare variable d4 date;
declare variable d5 date;
declare variable d6 date;
declare variable d7 date;
declare variable d8 date;
declare variable d9 date;
declare variable d10 date;
declare variable d11 date;
declare variable d12 date;
declare variable d13 date;
declare variable d14 date;
declare variable d15 date;
declare variable d16 date;
declare variable d17 date;
declare variable d18 date;
declare variable d19 date;
declare variable d20 date;
declare variable g1 integer;
declare variable g2 integer;
declare variable g3 integer;
declare variable g4 integer;
declare variable g5 integer;
declare variable g6 integer;
declare variable g7 integer;
declare variable g8 integer;
declare variable g9 integer;
declare variable g10 integer;
declare variable g11 integer;
declare variable g12 integer;
declare variable g13 integer;
declare variable g14 integer;
declare variable g15 integer;
declare variable g16 integer;
declare variable g17 integer;
declare variable g18 integer;
declare variable g19 integer;
declare variable g20 integer;
declare variable e1 date;
declare variable e2 date;
declare variable e3 date;
declare variable e4 date;
declare variable e5 date;
declare variable e6 date;
declare variable e7 date;
declare variable e8 date;
declare variable e9 date;
declare variable e10 date;
declare variable e11 date;
declare variable e12 date;
declare variable e13 date;
declare variable e14 date;
declare variable e15 date;
declare variable e16 date;
declare variable e17 date;
declare variable e18 date;
declare variable e19 date;
declare variable e20 date;
declare variable n integer;
declare variable k integer;
declare variable r integer;
declare variable t integer;
declare variable dt date;
declare variable newdates smallint = 0;
declare variable ke varchar(20);
declare variable bc varchar(20);
declare variable et time;
declare variable ge integer;
declare variable ged date;
declare variable gke varchar(20);
declare variable gbc varchar(20);
declare variable j integer;
declare variable nr integer;
declare variable gq integer;
declare variable tc varchar(31);
declare variable qc varchar(31);
declare variable dc varchar(31);
declare variable kc varchar(40);
declare variable bcc varchar(40);
declare variable tmc varchar(40);
declare variable qc2 varchar(31);
declare variable dc2 varchar(31);
declare variable kc2 varchar(40);
declare variable bcc2 varchar(40);
declare variable tmc2 varchar(40);
begin
  if (coalesce(m, 0) <= 0 or st not in ('PK', 'T1', 'T2', 'FQ', 'EX', 'IP', 'IV', 'AL')) then exit;
  if (st in ('EX', 'IP', 'IV', 'AL')) then
  begin
    if (not exists (select 1 from tbl_lwo where pline = :x1 and seq = :x2 and did = :did)
        or not exists (select 1 from tbl_lwo where pline = :x3 and seq = :x4 and did = :did)) then exit;
    select o_rounds, o_total from sp_qn_roundcols(:st, 1) into :nr, :tc;
    n = nr;
    r = m;
    while (n >= 1 and r > 0) do
    begin
      select o_q, o_d, o_k, o_b, o_t from sp_qn_roundcols(:st, :n) into :qc, :dc, :kc, :bcc, :tmc;
      execute statement ('select coalesce(' || :qc || ', 0), ' || :dc || ', ' || :kc || ', ' || :bcc || ', ' || :tmc
                         || ' from tbl_lwo where pline = ? and seq = ? and did = ?') (:x1, :x2, :did)
        into :t, :dt, :ke, :bc, :et;
      if (t > 0) then
      begin
        if (t > r) then t = r;
        if (dt <= date '1899-12-30') then dt = null;
        -- the target's round of the same date (notice and manifest), else its
        -- first round that no size line of the target uses
        k = null;
        ge = null;
        j = 1;
        while (j <= nr and k is null) do
        begin
          select o_q, o_d, o_k, o_b from sp_qn_roundcols(:st, :j) into :qc2, :dc2, :kc2, :bcc2;
          execute statement ('select coalesce(sum(coalesce(' || :qc2 || ', 0)), 0), max(' || :dc2 || '), max('
                             || :kc2 || '), max(' || :bcc2 || ') from tbl_lwo where pline = ? and seq = ?') (:x3, :x4)
            into :gq, :ged, :gke, :gbc;
          if (ged <= date '1899-12-30') then ged = null;
          if (dt is not null and ged = dt and gke is not distinct from ke and gbc is not distinct from bc) then k = j;
          else if (ge is null and gq = 0 and ged is null and gke is null and gbc is null) then ge = j;
          j = j + 1;
        end
        if (k is null and ge is not null) then
        begin
          k = ge;
          select o_d, o_k, o_b, o_t from sp_qn_roundcols(:st, :k) into :dc2, :kc2, :bcc2, :tmc2;
          if (st = 'EX') then
            execute statement ('update tbl_lwo set ' || :dc2 || ' = ?, ' || :kc2 || ' = ?, ' || :bcc2 || ' = ?, '
                               || :tmc2 || ' = ? where pline = ? and seq = ?') (:dt, :ke, :bc, :et, :x3, :x4);
          else
            execute statement ('update tbl_lwo set ' || :dc2 || ' = ? where pline = ? and seq = ?') (:dt, :x3, :x4);
        end
        if (k is null) then
          exception e_qn_refused 'QN ' || :x3 || '/' || :x4 || ' has no free round left for ' || :st || '.';
        select o_q from sp_qn_roundcols(:st, :k) into :qc2;
        execute statement ('update tbl_lwo set ' || :qc || ' = coalesce(' || :qc || ', 0) - ? '
                           || 'where pline = ? and seq = ? and did = ?') (:t, :x1, :x2, :did);
        execute statement ('update tbl_lwo set ' || :qc2 || ' = coalesce(' || :qc2 || ', 0) + ? '
                           || 'where pline = ? and seq = ? and did = ?') (:t, :x3, :x4, :did);
        r = r - t;
      end
      n = n - 1;
    end
    execute statement ('update tbl_lwo set ' || :tc || ' = coalesce(' || :tc || ', 0) - ? '
                       || 'where pline = ? and seq = ? and did = ?') (:m, :x1, :x2, :did);
    execute statement ('update tbl_lwo set ' || :tc || ' = coalesce(' || :tc || ', 0) + ? '
                       || 'where pline = ? and seq = ? and did = ?') (:m, :x3, :x4, :did);
    exit;
  end
  select q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11, q12, q13, q14, q15, q16, q17, q18, q19, q20,
         d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20
    from sp_qn_getrounds(:x1, :x2, :did, :st)
    into :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20,
         :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20;
  if (row_count = 0) then exit;
  select q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11, q12, q13, q14, q15, q16, q17, q18, q19, q20,
         d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16, d17, d18, d19, d20
    from sp_qn_getrounds(:x3, :x4, :did, :st)
    into :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12, :g13, :g14, :g15, :g16, :g17, :g18, :g19, :g20,
         :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12, :e13, :e14, :e15, :e16, :e17, :e18, :e19, :e20;
  if (row_count = 0) then exit;
  select o_q1, o_q2, o_q3, o_q4, o_q5, o_q6, o_q7, o_q8, o_q9, o_q10, o_q11, o_q12, o_q13, o_q14, o_q15, o_q16, o_q17, o_q18, o_q19, o_q20, o_g1, o_g2, o_g3, o_g4, o_g5, o_g6, o_g7, o_g8, o_g9, o_g10, o_g11, o_g12, o_g13, o_g14, o_g15, o_g16, o_g17, o_g18, o_g19, o_g20, o_e1, o_e2, o_e3, o_e4, o_e5, o_e6, o_e7, o_e8, o_e9, o_e10, o_e11, o_e12, o_e13, o_e14, o_e15, o_e16, o_e17, o_e18, o_e19, o_e20, o_newdates
    from sp_qn_takerounds(:x3, :x4, :st, :m, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20,
                          :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9, :d10, :d11, :d12, :d13, :d14, :d15, :d16, :d17, :d18, :d19, :d20,
                          :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12, :g13, :g14, :g15, :g16, :g17, :g18, :g19, :g20,
                          :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12, :e13, :e14, :e15, :e16, :e17, :e18, :e19, :e20)
    into :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20,
         :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12, :g13, :g14, :g15, :g16, :g17, :g18, :g19, :g20,
         :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12, :e13, :e14, :e15, :e16, :e17, :e18, :e19, :e20, :newdates;
  execute procedure sp_qn_putrounds(:x1, :x2, :did, :st, -:m, :q1, :q2, :q3, :q4, :q5, :q6, :q7, :q8, :q9, :q10, :q11, :q12, :q13, :q14, :q15, :q16, :q17, :q18, :q19, :q20);
  execute procedure sp_qn_putrounds(:x3, :x4, :did, :st, :m, :g1, :g2, :g3, :g4, :g5, :g6, :g7, :g8, :g9, :g10, :g11, :g12, :g13, :g14, :g15, :g16, :g17, :g18, :g19, :g20);
  if (newdates = 1) then
    execute procedure sp_qn_putdates(:x3, :x4, :st, :e1, :e2, :e3, :e4, :e5, :e6, :e7, :e8, :e9, :e10, :e11, :e12, :e13, :e14, :e15, :e16, :e17, :e18, :e19, :e20);
end^


-- Size line did of QN (x1, x2) gives p of its QN quantity, t1 picked and t2
-- T1 pieces, with their rounds, to the same size line of QN (x3, x4), made
-- from the source's when missing. The later stages follow: of each, what the
-- source holds beyond the pieces it keeps and beyond its sewn pieces (these
-- stay with the ledger days that sewed them) goes along with its rounds, at
-- most the T1 pieces that went.
create or alter procedure sp_qn_addsize (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                         p integer, t1 integer, t2 integer)
as
declare variable keep integer;
declare variable s2 integer;
declare variable sip integer;
declare variable sfq integer;
declare variable sex integer;
declare variable siv integer;
declare variable sal integer;
declare variable spq integer;
declare variable sts integer;
begin
  -- The source size line's figures that decide what of the later stages goes along.
  select pqty, tsqty, tpqty, tip, tfqty, teqty, tiqty, taql
    from tbl_lwo where pline = :x1 and seq = :x2 and did = :did
    into :spq, :sts, :s2, :sip, :sfq, :sex, :siv, :sal;
  if (row_count = 0) then exit;
  if (not exists (select 1 from tbl_lwo l where l.pline = :x3 and l.seq = :x4 and l.did = :did)) then
    -- A new size line carries the target's round dates (and notices), as its other rows do.
    insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, qty, pqty, tqty, ttqty,
                         tdt1, tdt2, tdt3, tdt4, tdt5, tdt6, tdt7, tdt8, tdt9, tdt10, tdt11, tdt12, tdt13, tdt14, tdt15,
                         tdt16, tdt17, tdt18, tdt19, tdt20, ttd1, ttd2, ttd3, ttd4, ttd5, ttd6, ttd7, ttd8, ttd9, ttd10,
                         ttd11, ttd12, ttd13, ttd14, ttd15, ttd16, ttd17, ttd18, ttd19, ttd20, pdt1, pdt2, pdt3, pdt4,
                         pdt5, pdt6, pdt7, pdt8, pdt9, pdt10, pdt11, pdt12, pdt13, pdt14, pdt15, pdt16, pdt17, pdt18,
                         pdt19, pdt20, fdt1, fdt2, fdt3, fdt4, fdt5, fdt6, fdt7, fdt8, fdt9, fdt10, fdt11, fdt12, fdt13,
                         fdt14, fdt15, fdt16, fdt17, fdt18, fdt19, fdt20, ipd1, ipd2, ipd3, ipd4, ipd5, ted1, ted2, ted3,
                         ted4, ted5, ted6, ted7, ted8, ted9, ted10, ted11, ted12, ted13, ted14, ted15, ekesto1, ekesto2,
                         ekesto3, ekesto4, ekesto5, ekesto6, ekesto7, ekesto8, ekesto9, ekesto10, ekesto11, ekesto12,
                         ekesto13, ekesto14, ekesto15, bcn1, bcn2, bcn3, bcn4, bcn5, bcn6, bcn7, bcn8, bcn9, bcn10, bcn11,
                         bcn12, bcn13, bcn14, bcn15, etm1, etm2, etm3, etm4, etm5, etm6, etm7, etm8, etm9, etm10, etm11,
                         etm12, etm13, etm14, etm15, idt1, idt2, idt3, idt4, idt5, idt6, idt7, idt8, idt9, idt10, idt11,
                         idt12, idt13, idt14, idt15, adt1, adt2, adt3, adt4, adt5, adt6, adt7, adt8, adt9, adt10, adt11,
                         adt12, adt13, adt14, adt15, adt16, adt17, adt18, adt19, adt20)
      select :x3, :x4, l.j_no, l.ordline, l.j2_job, l.rwo, l.acol, l.did, l.cup, l.siz, l.psiz, l.qty, coalesce(:p, 0), 0, 0,
             o.tdt1, o.tdt2, o.tdt3, o.tdt4, o.tdt5, o.tdt6, o.tdt7, o.tdt8, o.tdt9, o.tdt10, o.tdt11, o.tdt12, o.tdt13,
             o.tdt14, o.tdt15, o.tdt16, o.tdt17, o.tdt18, o.tdt19, o.tdt20, o.ttd1, o.ttd2, o.ttd3, o.ttd4, o.ttd5,
             o.ttd6, o.ttd7, o.ttd8, o.ttd9, o.ttd10, o.ttd11, o.ttd12, o.ttd13, o.ttd14, o.ttd15, o.ttd16, o.ttd17,
             o.ttd18, o.ttd19, o.ttd20, o.pdt1, o.pdt2, o.pdt3, o.pdt4, o.pdt5, o.pdt6, o.pdt7, o.pdt8, o.pdt9,
             o.pdt10, o.pdt11, o.pdt12, o.pdt13, o.pdt14, o.pdt15, o.pdt16, o.pdt17, o.pdt18, o.pdt19, o.pdt20, o.fdt1,
             o.fdt2, o.fdt3, o.fdt4, o.fdt5, o.fdt6, o.fdt7, o.fdt8, o.fdt9, o.fdt10, o.fdt11, o.fdt12, o.fdt13, o.fdt14,
             o.fdt15, o.fdt16, o.fdt17, o.fdt18, o.fdt19, o.fdt20, o.ipd1, o.ipd2, o.ipd3, o.ipd4, o.ipd5, o.ted1,
             o.ted2, o.ted3, o.ted4, o.ted5, o.ted6, o.ted7, o.ted8, o.ted9, o.ted10, o.ted11, o.ted12, o.ted13, o.ted14,
             o.ted15, o.ekesto1, o.ekesto2, o.ekesto3, o.ekesto4, o.ekesto5, o.ekesto6, o.ekesto7, o.ekesto8,
             o.ekesto9, o.ekesto10, o.ekesto11, o.ekesto12, o.ekesto13, o.ekesto14, o.ekesto15, o.bcn1, o.bcn2, o.bcn3,
             o.bcn4, o.bcn5, o.bcn6, o.bcn7, o.bcn8, o.bcn9, o.bcn10, o.bcn11, o.bcn12, o.bcn13, o.bcn14, o.bcn15,
             o.etm1, o.etm2, o.etm3, o.etm4, o.etm5, o.etm6, o.etm7, o.etm8, o.etm9, o.etm10, o.etm11, o.etm12, o.etm13,
             o.etm14, o.etm15, o.idt1, o.idt2, o.idt3, o.idt4, o.idt5, o.idt6, o.idt7, o.idt8, o.idt9, o.idt10, o.idt11,
             o.idt12, o.idt13, o.idt14, o.idt15, o.adt1, o.adt2, o.adt3, o.adt4, o.adt5, o.adt6, o.adt7, o.adt8, o.adt9,
             o.adt10, o.adt11, o.adt12, o.adt13, o.adt14, o.adt15, o.adt16, o.adt17, o.adt18, o.adt19, o.adt20
      from tbl_lwo l
        left join (select first 1 * from tbl_lwo where pline = :x3 and seq = :x4) o on 1 = 1
      where l.pline = :x1 and l.seq = :x2 and l.did = :did;
  else if (coalesce(p, 0) <> 0) then
    update tbl_lwo l set l.pqty = coalesce(l.pqty, 0) + :p where l.pline = :x3 and l.seq = :x4 and l.did = :did;
  if (coalesce(p, 0) <> 0) then
    update tbl_lwo l set l.pqty = coalesce(l.pqty, 0) - :p where l.pline = :x1 and l.seq = :x2 and l.did = :did;
  -- The picked and T1 pieces with their rounds.
  if (coalesce(t1, 0) > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'PK', :t1);
  if (coalesce(t2, 0) > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'T1', :t2);
  if (coalesce(t2, 0) > 0) then
  begin
    keep = maxvalue(coalesce(iif(coalesce(p, 0) <> 0, coalesce(spq, 0) - p, spq), 0), coalesce(sts, 0));
    s2 = minvalue(t2, maxvalue(0, coalesce(s2, 0) - keep));
    sip = minvalue(t2, maxvalue(0, coalesce(sip, 0) - keep));
    sfq = minvalue(t2, maxvalue(0, coalesce(sfq, 0) - keep));
    sex = minvalue(t2, maxvalue(0, coalesce(sex, 0) - keep));
    siv = minvalue(t2, maxvalue(0, coalesce(siv, 0) - keep));
    sal = minvalue(t2, maxvalue(0, coalesce(sal, 0) - keep));
    if (s2 > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'T2', :s2);
    if (sip > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'IP', :sip);
    if (sfq > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'FQ', :sfq);
    if (sex > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'EX', :sex);
    if (siv > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'IV', :siv);
    if (sal > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'AL', :sal);
  end
  if (not exists (select 1 from tbl_lwo_dt d where d.pline = :x3 and d.seq = :x4)) then
    insert into tbl_lwo_dt (pline, seq, cfmd) values (:x3, :x4, 0);
end^

-- The size breakdown of stamp x3 for QN (x1, x2) refused when its transfer
-- quantities do not add up to the quantity x4 split off.
create or alter procedure sp_qn_checkbreakdown (x1 varchar(10), x2 integer, x3 timestamp, x4 integer, kind char(1))
as
declare variable n integer;
declare variable rows_ integer;
begin
  if (kind = 'H') then
    select count(*), coalesce(sum(coalesce(mqty, 0)), 0) from tbl_lwo_halt
      where dt = :x3 and pline = :x1 and seq = :x2 into :rows_, :n;
  else
    select count(*), coalesce(sum(coalesce(mqty, 0)), 0) from tbl_lwo_tmp
      where dt = :x3 and pline = :x1 and seq = :x2 into :rows_, :n;
  if (rows_ > 0 and n <> coalesce(x4, 0)) then
    exception e_qn_refused 'The size breakdown adds up to ' || :n || ', not ' || coalesce(:x4, 0) || '.';
end^

-- The ledger of a part split off QN (x1, x2) into QN (x3, x4): per size line
-- the breakdown of stamp x5 gives the new QN mqty, with tq1 picked and tq2
-- T1 pieces; without one each size's QN quantity splits in proportion to the
-- new QN's quantity (largest remainder), picked and T1 staying. Rounds go
-- with the picked and T1 pieces. The breakdown is used up.
create or alter procedure sp_splitqn (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 timestamp)
as
declare variable did integer;
declare variable p integer;
declare variable t1 integer;
declare variable t2 integer;
declare variable n bigint;
declare variable total bigint;
declare variable grp integer;
begin
  if (not exists (select 1 from tblshedule s where s.pline = :x3 and s.seq = :x4)) then exit;
  if (exists (select 1 from tbl_lwo_tmp t where t.dt = :x5 and t.pline = :x1 and t.seq = :x2)) then
  begin
    for select l.did,
               minvalue(maxvalue(coalesce(t.mqty, 0), 0), coalesce(l.pqty, 0)),
               minvalue(maxvalue(coalesce(t.tq1, 0), 0), coalesce(l.tqty, 0)),
               minvalue(maxvalue(coalesce(t.tq2, 0), 0), coalesce(l.ttqty, 0))
          from tbl_lwo l join tbl_lwo_tmp t on t.dt = :x5 and t.pline = l.pline and t.seq = l.seq and t.did = l.did
          where l.pline = :x1 and l.seq = :x2
          into :did, :p, :t1, :t2
    do
      execute procedure sp_qn_addsize(:x1, :x2, :x3, :x4, :did, :p, :t1, :t2);
    delete from tbl_lwo_tmp where dt = :x5 and pline = :x1 and seq = :x2;
    exit;
  end
  select coalesce(s.scqty, 0) from tblshedule s where s.pline = :x3 and s.seq = :x4 into :n;
  select coalesce(sum(coalesce(l.pqty, 0)), 0) from tbl_lwo l where l.pline = :x1 and l.seq = :x2 into :total;
  if (total <= 0) then exit;
  grp = gen_id(gen_lr_share, 1);
  insert into tmp_lr_share (grp, k, w) select :grp, l.did, coalesce(l.pqty, 0) from tbl_lwo l
    where l.pline = :x1 and l.seq = :x2;
  execute procedure sp_lr_share(:grp, minvalue(:n, :total));
  for select k, share from tmp_lr_share where grp = :grp order by k into :did, :p do
    execute procedure sp_qn_addsize(:x1, :x2, :x3, :x4, :did, :p, 0, 0);
  delete from tmp_lr_share where grp = :grp;
end^

-- The ledger of an SQN (x3, x4) split off QN (x1, x2) at a halt: per size line
-- of the breakdown of stamp x5 the SQN takes mqty and the QN keeps the rest;
-- without a breakdown the SQN's quantity is shared over the sizes' unsewn
-- pieces (largest remainder). The picked and T1 pieces above what the QN
-- keeps go with the SQN, with their rounds; sewn pieces stay. The breakdown
-- is used up.
create or alter procedure sp_splitqn_halt (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 timestamp)
as
declare variable did integer;
declare variable p integer;
declare variable keep integer;
declare variable t1 integer;
declare variable t2 integer;
declare variable n bigint;
declare variable grp integer;
begin
  if (not exists (select 1 from tblshedule s where s.pline = :x3 and s.seq = :x4)) then exit;
  grp = gen_id(gen_lr_share, 1);
  if (exists (select 1 from tbl_lwo_halt h where h.dt = :x5 and h.pline = :x1 and h.seq = :x2)) then
    insert into tmp_lr_share (grp, k, share)
      select :grp, l.did, minvalue(maxvalue(coalesce(h.mqty, 0), 0), coalesce(l.pqty, 0))
      from tbl_lwo l join tbl_lwo_halt h on h.dt = :x5 and h.pline = l.pline and h.seq = l.seq and h.did = l.did
      where l.pline = :x1 and l.seq = :x2;
  else
  begin
    select coalesce(s.scqty, 0) from tblshedule s where s.pline = :x3 and s.seq = :x4 into :n;
    insert into tmp_lr_share (grp, k, w)
      select :grp, l.did, maxvalue(coalesce(l.pqty, 0) - coalesce(l.tsqty, 0), 0) from tbl_lwo l
      where l.pline = :x1 and l.seq = :x2;
    if ((select coalesce(sum(w), 0) from tmp_lr_share where grp = :grp) < n) then
      update tmp_lr_share t set t.w = (select coalesce(l.pqty, 0) from tbl_lwo l
                                       where l.pline = :x1 and l.seq = :x2 and l.did = t.k)
        where t.grp = :grp;
    execute procedure sp_lr_share(:grp, :n);
  end
  for select l.did, t.share, coalesce(l.pqty, 0), coalesce(l.tqty, 0), coalesce(l.ttqty, 0)
        from tbl_lwo l join tmp_lr_share t on t.grp = :grp and t.k = l.did
        where l.pline = :x1 and l.seq = :x2
        into :did, :p, :keep, :t1, :t2
  do
  begin
    keep = keep - p;
    execute procedure sp_qn_addsize(:x1, :x2, :x3, :x4, :did, :p,
                                    minvalue(:p, maxvalue(0, :t1 - :keep)), minvalue(:p, maxvalue(0, :t2 - :keep)));
  end
  delete from tmp_lr_share where grp = :grp;
  delete from tbl_lwo_halt where dt = :x5 and pline = :x1 and seq = :x2;
end^

-- The AL start stamp of a QN: who changed its process (x4) and when (x3),
-- with its process code and AL dates at that moment.
create or alter procedure sp_save_stime_1 (x1 varchar(10), x2 integer, x3 timestamp, x4 varchar(10))
as
begin
  delete from tblshedule_stime where pline = :x1 and seq = :x2;
  insert into tblshedule_stime (pline, seq, usr, stime, flag3, cfksrq, cfwcrq)
    select s.pline, s.seq, :x4, :x3, s.flag3, s.cfksrq, s.cfwcrq from tblshedule s
    where s.pline = :x1 and s.seq = :x2;
end^

set term ; ^
