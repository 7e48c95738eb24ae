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
      execute procedure sp_qn_copysize(:x1, :x2, null);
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
-- texts), the stage total and its number of rounds. 'PK' picked, 'T1', 'T2',
-- 'FQ' cPacked, 'EX' ex-factory, 'IP' individually packed, 'IV' invoiced,
-- 'AL' AQL.
create or alter procedure sp_qn_roundcols (st varchar(2), n integer)
returns (o_q varchar(31), o_d varchar(31), o_k varchar(40), o_b varchar(40), o_t varchar(40), o_total varchar(31),
         o_rounds integer)
as
begin
  o_k = 'cast(null as varchar(20))';
  o_b = 'cast(null as varchar(20))';
  o_t = 'cast(null as time)';
  if (st in ('PK', 'T1', 'T2', 'FQ')) then
  begin
    o_q = decode(st, 'PK', 'tq', 'T1', 'ttq', 'T2', 'pq', 'fq') || n;
    o_d = decode(st, 'PK', 'tdt', 'T1', 'ttd', 'T2', 'pdt', 'fdt') || n;
    o_total = decode(st, 'PK', 'tqty', 'T1', 'ttqty', 'T2', 'tpqty', 'tfqty');
    o_rounds = 20;
  end
  else if (st = 'EX') then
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

-- Size line did of QN (x1, x2) gives p of its QN quantity and m1, m2 pieces
-- of a pair of dated stages with their rounds to the same size line of QN
-- (x3, x4): st 'PK' picked and T1, 'T2' T2 and cPacked. The pieces of a stage
-- are taken from the source's latest round backwards, each given to the
-- target's round of the same date, else to its first free round, which takes
-- the date and sets it on every size line of the target (so each line carries
-- the QN's round dates); refused when the target has no free round left. The
-- stage totals move with the pieces; what the source's rounds do not hold
-- moves as total only. A missing target line is made from the source's with
-- the round dates (and notices) of the target's other lines. Both size lines
-- are read once and written once.
create or alter procedure sp_qn_moveline (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                          p integer, st varchar(2), m1 integer, m2 integer)
as
declare variable a1 integer;
declare variable a2 integer;
declare variable a3 integer;
declare variable a4 integer;
declare variable a5 integer;
declare variable a6 integer;
declare variable a7 integer;
declare variable a8 integer;
declare variable a9 integer;
declare variable a10 integer;
declare variable a11 integer;
declare variable a12 integer;
declare variable a13 integer;
declare variable a14 integer;
declare variable a15 integer;
declare variable a16 integer;
declare variable a17 integer;
declare variable a18 integer;
declare variable a19 integer;
declare variable a20 integer;
declare variable ad1 date;
declare variable ad2 date;
declare variable ad3 date;
declare variable ad4 date;
declare variable ad5 date;
declare variable ad6 date;
declare variable ad7 date;
declare variable ad8 date;
declare variable ad9 date;
declare variable ad10 date;
declare variable ad11 date;
declare variable ad12 date;
declare variable ad13 date;
declare variable ad14 date;
declare variable ad15 date;
declare variable ad16 date;
declare variable ad17 date;
declare variable ad18 date;
declare variable ad19 date;
declare variable ad20 date;
declare variable ga1 integer;
declare variable ga2 integer;
declare variable ga3 integer;
declare variable ga4 integer;
declare variable ga5 integer;
declare variable ga6 integer;
declare variable ga7 integer;
declare variable ga8 integer;
declare variable ga9 integer;
declare variable ga10 integer;
declare variable ga11 integer;
declare variable ga12 integer;
declare variable ga13 integer;
declare variable ga14 integer;
declare variable ga15 integer;
declare variable ga16 integer;
declare variable ga17 integer;
declare variable ga18 integer;
declare variable ga19 integer;
declare variable ga20 integer;
declare variable gad1 date;
declare variable gad2 date;
declare variable gad3 date;
declare variable gad4 date;
declare variable gad5 date;
declare variable gad6 date;
declare variable gad7 date;
declare variable gad8 date;
declare variable gad9 date;
declare variable gad10 date;
declare variable gad11 date;
declare variable gad12 date;
declare variable gad13 date;
declare variable gad14 date;
declare variable gad15 date;
declare variable gad16 date;
declare variable gad17 date;
declare variable gad18 date;
declare variable gad19 date;
declare variable gad20 date;
declare variable b1 integer;
declare variable b2 integer;
declare variable b3 integer;
declare variable b4 integer;
declare variable b5 integer;
declare variable b6 integer;
declare variable b7 integer;
declare variable b8 integer;
declare variable b9 integer;
declare variable b10 integer;
declare variable b11 integer;
declare variable b12 integer;
declare variable b13 integer;
declare variable b14 integer;
declare variable b15 integer;
declare variable b16 integer;
declare variable b17 integer;
declare variable b18 integer;
declare variable b19 integer;
declare variable b20 integer;
declare variable bd1 date;
declare variable bd2 date;
declare variable bd3 date;
declare variable bd4 date;
declare variable bd5 date;
declare variable bd6 date;
declare variable bd7 date;
declare variable bd8 date;
declare variable bd9 date;
declare variable bd10 date;
declare variable bd11 date;
declare variable bd12 date;
declare variable bd13 date;
declare variable bd14 date;
declare variable bd15 date;
declare variable bd16 date;
declare variable bd17 date;
declare variable bd18 date;
declare variable bd19 date;
declare variable bd20 date;
declare variable gb1 integer;
declare variable gb2 integer;
declare variable gb3 integer;
declare variable gb4 integer;
declare variable gb5 integer;
declare variable gb6 integer;
declare variable gb7 integer;
declare variable gb8 integer;
declare variable gb9 integer;
declare variable gb10 integer;
declare variable gb11 integer;
declare variable gb12 integer;
declare variable gb13 integer;
declare variable gb14 integer;
declare variable gb15 integer;
declare variable gb16 integer;
declare variable gb17 integer;
declare variable gb18 integer;
declare variable gb19 integer;
declare variable gb20 integer;
declare variable gbd1 date;
declare variable gbd2 date;
declare variable gbd3 date;
declare variable gbd4 date;
declare variable gbd5 date;
declare variable gbd6 date;
declare variable gbd7 date;
declare variable gbd8 date;
declare variable gbd9 date;
declare variable gbd10 date;
declare variable gbd11 date;
declare variable gbd12 date;
declare variable gbd13 date;
declare variable gbd14 date;
declare variable gbd15 date;
declare variable gbd16 date;
declare variable gbd17 date;
declare variable gbd18 date;
declare variable gbd19 date;
declare variable gbd20 date;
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
declare variable newdates smallint;
declare variable pair varchar(2);
declare variable slot smallint;
declare variable m integer;
declare variable tdid integer;
declare variable own smallint = 1;
declare variable pass smallint;
declare variable wx varchar(10);
declare variable wy integer;
declare variable wd integer;
declare variable lp integer;
declare variable lt1 integer;
declare variable lt2 integer;
declare variable gp integer;
declare variable gt1 integer;
declare variable gt2 integer;
declare variable nd1 smallint = 0;
declare variable nd2 smallint = 0;
declare variable sets varchar(8000);
declare variable dc varchar(31);
begin
  pair = st;
  m1 = maxvalue(coalesce(m1, 0), 0);
  m2 = maxvalue(coalesce(m2, 0), 0);
  -- The target's size line, else another of its lines for the round dates.
  tdid = did;
  if (not exists (select 1 from tbl_lwo where pline = :x3 and seq = :x4 and did = :did)) then
  begin
    if (pair <> 'PK') then
      execute procedure sp_qn_moveline(:x1, :x2, :x3, :x4, :did, 0, 'PK', 0, 0);
    else
    begin
      own = 0;
      tdid = null;
      select first 1 did from tbl_lwo where pline = :x3 and seq = :x4 into :tdid;
    end
  end
  -- The target's rounds (its pieces only when it is the same size line), then
  -- the source's.
  wx = x3;
  wy = x4;
  wd = tdid;
  pass = 1;
  while (pass <= 2) do
  begin
    if (pair = 'PK') then
      select
             pqty, tqty, ttqty, tq1, tq2, tq3, tq4, tq5, tq6, tq7, tq8, tq9, tq10, tq11, tq12, tq13, tq14, tq15, tq16,
             tq17, tq18, tq19, tq20, tdt1, tdt2, tdt3, tdt4, tdt5, tdt6, tdt7, tdt8, tdt9, tdt10, tdt11, tdt12, tdt13,
             tdt14, tdt15, tdt16, tdt17, tdt18, tdt19, tdt20, ttq1, ttq2, ttq3, ttq4, ttq5, ttq6, ttq7, ttq8, ttq9,
             ttq10, ttq11, ttq12, ttq13, ttq14, ttq15, ttq16, ttq17, ttq18, ttq19, ttq20, ttd1, ttd2, ttd3, ttd4,
             ttd5, ttd6, ttd7, ttd8, ttd9, ttd10, ttd11, ttd12, ttd13, ttd14, ttd15, ttd16, ttd17, ttd18, ttd19,
             ttd20
        from tbl_lwo where pline = :wx and seq = :wy and did = :wd
        into
             :lp, :lt1, :lt2, :a1, :a2, :a3, :a4, :a5, :a6, :a7, :a8, :a9, :a10, :a11, :a12, :a13, :a14, :a15, :a16,
             :a17, :a18, :a19, :a20, :ad1, :ad2, :ad3, :ad4, :ad5, :ad6, :ad7, :ad8, :ad9, :ad10, :ad11, :ad12, :ad13,
             :ad14, :ad15, :ad16, :ad17, :ad18, :ad19, :ad20, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11,
             :b12, :b13, :b14, :b15, :b16, :b17, :b18, :b19, :b20, :bd1, :bd2, :bd3, :bd4, :bd5, :bd6, :bd7, :bd8,
             :bd9, :bd10, :bd11, :bd12, :bd13, :bd14, :bd15, :bd16, :bd17, :bd18, :bd19, :bd20;
    else
      select
             pqty, tpqty, tfqty, pq1, pq2, pq3, pq4, pq5, pq6, pq7, pq8, pq9, pq10, pq11, pq12, pq13, pq14, pq15,
             pq16, pq17, pq18, pq19, pq20, pdt1, pdt2, pdt3, pdt4, pdt5, pdt6, pdt7, pdt8, pdt9, pdt10, pdt11, pdt12,
             pdt13, pdt14, pdt15, pdt16, pdt17, pdt18, pdt19, pdt20, fq1, fq2, fq3, fq4, fq5, fq6, fq7, fq8, fq9,
             fq10, fq11, fq12, fq13, fq14, fq15, fq16, fq17, fq18, fq19, fq20, fdt1, fdt2, fdt3, fdt4, fdt5, fdt6,
             fdt7, fdt8, fdt9, fdt10, fdt11, fdt12, fdt13, fdt14, fdt15, fdt16, fdt17, fdt18, fdt19, fdt20
        from tbl_lwo where pline = :wx and seq = :wy and did = :wd
        into
             :lp, :lt1, :lt2, :a1, :a2, :a3, :a4, :a5, :a6, :a7, :a8, :a9, :a10, :a11, :a12, :a13, :a14, :a15, :a16,
             :a17, :a18, :a19, :a20, :ad1, :ad2, :ad3, :ad4, :ad5, :ad6, :ad7, :ad8, :ad9, :ad10, :ad11, :ad12, :ad13,
             :ad14, :ad15, :ad16, :ad17, :ad18, :ad19, :ad20, :b1, :b2, :b3, :b4, :b5, :b6, :b7, :b8, :b9, :b10, :b11,
             :b12, :b13, :b14, :b15, :b16, :b17, :b18, :b19, :b20, :bd1, :bd2, :bd3, :bd4, :bd5, :bd6, :bd7, :bd8,
             :bd9, :bd10, :bd11, :bd12, :bd13, :bd14, :bd15, :bd16, :bd17, :bd18, :bd19, :bd20;
    if (pass = 2 and row_count = 0) then exit;
    if (pass = 1) then
    begin
      gp = lp; gt1 = lt1; gt2 = lt2; ga1 = iif(own = 1, a1, null); ga2 = iif(own = 1, a2, null);
      ga3 = iif(own = 1, a3, null); ga4 = iif(own = 1, a4, null); ga5 = iif(own = 1, a5, null);
      ga6 = iif(own = 1, a6, null); ga7 = iif(own = 1, a7, null); ga8 = iif(own = 1, a8, null);
      ga9 = iif(own = 1, a9, null); ga10 = iif(own = 1, a10, null); ga11 = iif(own = 1, a11, null);
      ga12 = iif(own = 1, a12, null); ga13 = iif(own = 1, a13, null); ga14 = iif(own = 1, a14, null);
      ga15 = iif(own = 1, a15, null); ga16 = iif(own = 1, a16, null); ga17 = iif(own = 1, a17, null);
      ga18 = iif(own = 1, a18, null); ga19 = iif(own = 1, a19, null); ga20 = iif(own = 1, a20, null);
      gb1 = iif(own = 1, b1, null); gb2 = iif(own = 1, b2, null); gb3 = iif(own = 1, b3, null);
      gb4 = iif(own = 1, b4, null); gb5 = iif(own = 1, b5, null); gb6 = iif(own = 1, b6, null);
      gb7 = iif(own = 1, b7, null); gb8 = iif(own = 1, b8, null); gb9 = iif(own = 1, b9, null);
      gb10 = iif(own = 1, b10, null); gb11 = iif(own = 1, b11, null); gb12 = iif(own = 1, b12, null);
      gb13 = iif(own = 1, b13, null); gb14 = iif(own = 1, b14, null); gb15 = iif(own = 1, b15, null);
      gb16 = iif(own = 1, b16, null); gb17 = iif(own = 1, b17, null); gb18 = iif(own = 1, b18, null);
      gb19 = iif(own = 1, b19, null); gb20 = iif(own = 1, b20, null); gad1 = ad1; gad2 = ad2; gad3 = ad3; gad4 = ad4;
      gad5 = ad5; gad6 = ad6; gad7 = ad7; gad8 = ad8; gad9 = ad9; gad10 = ad10; gad11 = ad11; gad12 = ad12;
      gad13 = ad13; gad14 = ad14; gad15 = ad15; gad16 = ad16; gad17 = ad17; gad18 = ad18; gad19 = ad19; gad20 = ad20;
      gbd1 = bd1; gbd2 = bd2; gbd3 = bd3; gbd4 = bd4; gbd5 = bd5; gbd6 = bd6; gbd7 = bd7; gbd8 = bd8; gbd9 = bd9;
      gbd10 = bd10; gbd11 = bd11; gbd12 = bd12; gbd13 = bd13; gbd14 = bd14; gbd15 = bd15; gbd16 = bd16; gbd17 = bd17;
      gbd18 = bd18; gbd19 = bd19; gbd20 = bd20;
      wx = x1;
      wy = x2;
      wd = did;
    end
    pass = pass + 1;
  end
  -- Each stage's pieces through its rounds: q, d the source's quantities and
  -- dates, g, e the target's.
  slot = 1;
  while (slot <= 2) do
  begin
    st = decode(slot, 1, pair, decode(pair, 'PK', 'T1', 'FQ'));
    m = decode(slot, 1, m1, m2);
    if (m > 0) then
    begin
      if (slot = 1) then
      begin
        q1 = a1; q2 = a2; q3 = a3; q4 = a4; q5 = a5; q6 = a6; q7 = a7; q8 = a8; q9 = a9; q10 = a10; q11 = a11;
        q12 = a12; q13 = a13; q14 = a14; q15 = a15; q16 = a16; q17 = a17; q18 = a18; q19 = a19; q20 = a20; d1 = ad1;
        d2 = ad2; d3 = ad3; d4 = ad4; d5 = ad5; d6 = ad6; d7 = ad7; d8 = ad8; d9 = ad9; d10 = ad10; d11 = ad11;
        d12 = ad12; d13 = ad13; d14 = ad14; d15 = ad15; d16 = ad16; d17 = ad17; d18 = ad18; d19 = ad19; d20 = ad20;
        g1 = ga1; g2 = ga2; g3 = ga3; g4 = ga4; g5 = ga5; g6 = ga6; g7 = ga7; g8 = ga8; g9 = ga9; g10 = ga10;
        g11 = ga11; g12 = ga12; g13 = ga13; g14 = ga14; g15 = ga15; g16 = ga16; g17 = ga17; g18 = ga18; g19 = ga19;
        g20 = ga20; e1 = gad1; e2 = gad2; e3 = gad3; e4 = gad4; e5 = gad5; e6 = gad6; e7 = gad7; e8 = gad8; e9 = gad9;
        e10 = gad10; e11 = gad11; e12 = gad12; e13 = gad13; e14 = gad14; e15 = gad15; e16 = gad16; e17 = gad17;
        e18 = gad18; e19 = gad19; e20 = gad20;
      end
      else
      begin
        q1 = b1; q2 = b2; q3 = b3; q4 = b4; q5 = b5; q6 = b6; q7 = b7; q8 = b8; q9 = b9; q10 = b10; q11 = b11;
        q12 = b12; q13 = b13; q14 = b14; q15 = b15; q16 = b16; q17 = b17; q18 = b18; q19 = b19; q20 = b20; d1 = bd1;
        d2 = bd2; d3 = bd3; d4 = bd4; d5 = bd5; d6 = bd6; d7 = bd7; d8 = bd8; d9 = bd9; d10 = bd10; d11 = bd11;
        d12 = bd12; d13 = bd13; d14 = bd14; d15 = bd15; d16 = bd16; d17 = bd17; d18 = bd18; d19 = bd19; d20 = bd20;
        g1 = gb1; g2 = gb2; g3 = gb3; g4 = gb4; g5 = gb5; g6 = gb6; g7 = gb7; g8 = gb8; g9 = gb9; g10 = gb10;
        g11 = gb11; g12 = gb12; g13 = gb13; g14 = gb14; g15 = gb15; g16 = gb16; g17 = gb17; g18 = gb18; g19 = gb19;
        g20 = gb20; e1 = gbd1; e2 = gbd2; e3 = gbd3; e4 = gbd4; e5 = gbd5; e6 = gbd6; e7 = gbd7; e8 = gbd8; e9 = gbd9;
        e10 = gbd10; e11 = gbd11; e12 = gbd12; e13 = gbd13; e14 = gbd14; e15 = gbd15; e16 = gbd16; e17 = gbd17;
        e18 = gbd18; e19 = gbd19; e20 = gbd20;
      end
      newdates = 0;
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
      if (slot = 1) then
      begin
        a1 = q1; a2 = q2; a3 = q3; a4 = q4; a5 = q5; a6 = q6; a7 = q7; a8 = q8; a9 = q9; a10 = q10; a11 = q11;
        a12 = q12; a13 = q13; a14 = q14; a15 = q15; a16 = q16; a17 = q17; a18 = q18; a19 = q19; a20 = q20; ga1 = g1;
        ga2 = g2; ga3 = g3; ga4 = g4; ga5 = g5; ga6 = g6; ga7 = g7; ga8 = g8; ga9 = g9; ga10 = g10; ga11 = g11;
        ga12 = g12; ga13 = g13; ga14 = g14; ga15 = g15; ga16 = g16; ga17 = g17; ga18 = g18; ga19 = g19; ga20 = g20;
        gad1 = e1; gad2 = e2; gad3 = e3; gad4 = e4; gad5 = e5; gad6 = e6; gad7 = e7; gad8 = e8; gad9 = e9;
        gad10 = e10; gad11 = e11; gad12 = e12; gad13 = e13; gad14 = e14; gad15 = e15; gad16 = e16; gad17 = e17;
        gad18 = e18; gad19 = e19; gad20 = e20; nd1 = newdates;
      end
      else
      begin
        b1 = q1; b2 = q2; b3 = q3; b4 = q4; b5 = q5; b6 = q6; b7 = q7; b8 = q8; b9 = q9; b10 = q10; b11 = q11;
        b12 = q12; b13 = q13; b14 = q14; b15 = q15; b16 = q16; b17 = q17; b18 = q18; b19 = q19; b20 = q20; gb1 = g1;
        gb2 = g2; gb3 = g3; gb4 = g4; gb5 = g5; gb6 = g6; gb7 = g7; gb8 = g8; gb9 = g9; gb10 = g10; gb11 = g11;
        gb12 = g12; gb13 = g13; gb14 = g14; gb15 = g15; gb16 = g16; gb17 = g17; gb18 = g18; gb19 = g19; gb20 = g20;
        gbd1 = e1; gbd2 = e2; gbd3 = e3; gbd4 = e4; gbd5 = e5; gbd6 = e6; gbd7 = e7; gbd8 = e8; gbd9 = e9;
        gbd10 = e10; gbd11 = e11; gbd12 = e12; gbd13 = e13; gbd14 = e14; gbd15 = e15; gbd16 = e16; gbd17 = e17;
        gbd18 = e18; gbd19 = e19; gbd20 = e20; nd2 = newdates;
      end
    end
    slot = slot + 1;
  end
  -- The lines' totals after the move.
  lp = iif(coalesce(p, 0) <> 0, coalesce(lp, 0) - p, lp);
  gp = iif(coalesce(p, 0) <> 0, coalesce(gp, 0) + p, gp);
  lt1 = iif(m1 > 0, coalesce(lt1, 0) - m1, lt1);
  gt1 = iif(m1 > 0, coalesce(gt1, 0) + m1, gt1);
  lt2 = iif(m2 > 0, coalesce(lt2, 0) - m2, lt2);
  gt2 = iif(m2 > 0, coalesce(gt2, 0) + m2, gt2);
  if (own = 0) then
    insert into tbl_lwo (
      pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, qty, pqty, tqty, ttqty, tq1, tq2, tq3, tq4,
      tq5, tq6, tq7, tq8, tq9, tq10, tq11, tq12, tq13, tq14, tq15, tq16, tq17, tq18, tq19, tq20, tdt1, tdt2, tdt3,
      tdt4, tdt5, tdt6, tdt7, tdt8, tdt9, tdt10, tdt11, tdt12, tdt13, tdt14, tdt15, tdt16, tdt17, tdt18, tdt19, tdt20,
      ttq1, ttq2, ttq3, ttq4, ttq5, ttq6, ttq7, ttq8, ttq9, ttq10, ttq11, ttq12, ttq13, ttq14, ttq15, ttq16, ttq17,
      ttq18, ttq19, ttq20, ttd1, ttd2, ttd3, ttd4, ttd5, ttd6, ttd7, ttd8, ttd9, ttd10, ttd11, ttd12, ttd13, ttd14,
      ttd15, ttd16, ttd17, ttd18, ttd19, ttd20, pdt1, pdt2, pdt3, pdt4, pdt5, pdt6, pdt7, pdt8, pdt9, pdt10, pdt11,
      pdt12, pdt13, pdt14, pdt15, pdt16, pdt17, pdt18, pdt19, pdt20, fdt1, fdt2, fdt3, fdt4, fdt5, fdt6, fdt7, fdt8,
      fdt9, fdt10, fdt11, fdt12, fdt13, fdt14, fdt15, fdt16, fdt17, fdt18, fdt19, fdt20, ipd1, ipd2, ipd3, ipd4, ipd5,
      ted1, ted2, ted3, ted4, ted5, ted6, ted7, ted8, ted9, ted10, ted11, ted12, ted13, ted14, ted15, ekesto1,
      ekesto2, ekesto3, ekesto4, ekesto5, ekesto6, ekesto7, ekesto8, ekesto9, ekesto10, ekesto11, ekesto12, ekesto13,
      ekesto14, ekesto15, bcn1, bcn2, bcn3, bcn4, bcn5, bcn6, bcn7, bcn8, bcn9, bcn10, bcn11, bcn12, bcn13, bcn14,
      bcn15, etm1, etm2, etm3, etm4, etm5, etm6, etm7, etm8, etm9, etm10, etm11, etm12, etm13, etm14, etm15, idt1,
      idt2, idt3, idt4, idt5, idt6, idt7, idt8, idt9, idt10, idt11, idt12, idt13, idt14, idt15, adt1, adt2, adt3,
      adt4, adt5, adt6, adt7, adt8, adt9, adt10, adt11, adt12, adt13, adt14, adt15, adt16, adt17, adt18, adt19, adt20)
      select
        :x3, :x4, l.j_no, l.ordline, l.j2_job, l.rwo, l.acol, l.did, l.cup, l.siz, l.psiz, l.qty, coalesce(:p, 0),
        :m1, :m2, :ga1, :ga2, :ga3, :ga4, :ga5, :ga6, :ga7, :ga8, :ga9, :ga10, :ga11, :ga12, :ga13, :ga14, :ga15,
        :ga16, :ga17, :ga18, :ga19, :ga20, coalesce(:gad1, o.tdt1), coalesce(:gad2, o.tdt2), coalesce(:gad3, o.tdt3),
        coalesce(:gad4, o.tdt4), coalesce(:gad5, o.tdt5), coalesce(:gad6, o.tdt6), coalesce(:gad7, o.tdt7),
        coalesce(:gad8, o.tdt8), coalesce(:gad9, o.tdt9), coalesce(:gad10, o.tdt10), coalesce(:gad11, o.tdt11),
        coalesce(:gad12, o.tdt12), coalesce(:gad13, o.tdt13), coalesce(:gad14, o.tdt14), coalesce(:gad15, o.tdt15),
        coalesce(:gad16, o.tdt16), coalesce(:gad17, o.tdt17), coalesce(:gad18, o.tdt18), coalesce(:gad19, o.tdt19),
        coalesce(:gad20, o.tdt20), :gb1, :gb2, :gb3, :gb4, :gb5, :gb6, :gb7, :gb8, :gb9, :gb10, :gb11, :gb12, :gb13,
        :gb14, :gb15, :gb16, :gb17, :gb18, :gb19, :gb20, coalesce(:gbd1, o.ttd1), coalesce(:gbd2, o.ttd2),
        coalesce(:gbd3, o.ttd3), coalesce(:gbd4, o.ttd4), coalesce(:gbd5, o.ttd5), coalesce(:gbd6, o.ttd6),
        coalesce(:gbd7, o.ttd7), coalesce(:gbd8, o.ttd8), coalesce(:gbd9, o.ttd9), coalesce(:gbd10, o.ttd10),
        coalesce(:gbd11, o.ttd11), coalesce(:gbd12, o.ttd12), coalesce(:gbd13, o.ttd13), coalesce(:gbd14, o.ttd14),
        coalesce(:gbd15, o.ttd15), coalesce(:gbd16, o.ttd16), coalesce(:gbd17, o.ttd17), coalesce(:gbd18, o.ttd18),
        coalesce(:gbd19, o.ttd19), coalesce(:gbd20, o.ttd20), o.pdt1, o.pdt2, o.pdt3, o.pdt4, o.pdt5, o.pdt6, o.pdt7,
        o.pdt8, o.pdt9, o.pdt10, o.pdt11, o.pdt12, o.pdt13, o.pdt14, o.pdt15, o.pdt16, o.pdt17, o.pdt18, o.pdt19,
        o.pdt20, o.fdt1, o.fdt2, o.fdt3, o.fdt4, o.fdt5, o.fdt6, o.fdt7, o.fdt8, o.fdt9, o.fdt10, o.fdt11, o.fdt12,
        o.fdt13, o.fdt14, o.fdt15, o.fdt16, o.fdt17, o.fdt18, o.fdt19, o.fdt20, o.ipd1, o.ipd2, o.ipd3, o.ipd4,
        o.ipd5, o.ted1, o.ted2, o.ted3, o.ted4, o.ted5, o.ted6, o.ted7, o.ted8, o.ted9, o.ted10, o.ted11, o.ted12,
        o.ted13, o.ted14, o.ted15, o.ekesto1, o.ekesto2, o.ekesto3, o.ekesto4, o.ekesto5, o.ekesto6, o.ekesto7,
        o.ekesto8, o.ekesto9, o.ekesto10, o.ekesto11, o.ekesto12, o.ekesto13, o.ekesto14, o.ekesto15, o.bcn1, o.bcn2,
        o.bcn3, o.bcn4, o.bcn5, o.bcn6, o.bcn7, o.bcn8, o.bcn9, o.bcn10, o.bcn11, o.bcn12, o.bcn13, o.bcn14, o.bcn15,
        o.etm1, o.etm2, o.etm3, o.etm4, o.etm5, o.etm6, o.etm7, o.etm8, o.etm9, o.etm10, o.etm11, o.etm12, o.etm13,
        o.etm14, o.etm15, o.idt1, o.idt2, o.idt3, o.idt4, o.idt5, o.idt6, o.idt7, o.idt8, o.idt9, o.idt10, o.idt11,
        o.idt12, o.idt13, o.idt14, o.idt15, o.adt1, o.adt2, o.adt3, o.adt4, o.adt5, o.adt6, o.adt7, o.adt8, o.adt9,
        o.adt10, o.adt11, o.adt12, o.adt13, o.adt14, o.adt15, o.adt16, o.adt17, o.adt18, o.adt19, o.adt20
      from tbl_lwo l
        left join (select first 1 * from tbl_lwo where pline = :x3 and seq = :x4) o on 1 = 1
      where l.pline = :x1 and l.seq = :x2 and l.did = :did;
  if (coalesce(p, 0) = 0 and m1 = 0 and m2 = 0) then exit;
  -- A round that took a new date sets it on the target's other lines.
  if ((nd1 = 1 or nd2 = 1) and exists (select 1 from tbl_lwo where pline = :x3 and seq = :x4 and did <> :did)) then
  begin
    sets = '';
    slot = 1;
    while (slot <= 2) do
    begin
      st = decode(slot, 1, pair, decode(pair, 'PK', 'T1', 'FQ'));
      if (decode(slot, 1, nd1, nd2) = 1) then
      begin
        n = 1;
        while (n <= 20) do
        begin
          dt = decode(slot, 1, decode(n, 1, gad1, 2, gad2, 3, gad3, 4, gad4, 5, gad5, 6, gad6, 7, gad7, 8, gad8, 9, gad9, 10, gad10, 11, gad11, 12, gad12, 13, gad13, 14, gad14, 15, gad15, 16, gad16, 17, gad17, 18, gad18, 19, gad19, 20, gad20), decode(n, 1, gbd1, 2, gbd2, 3, gbd3, 4, gbd4, 5, gbd5, 6, gbd6, 7, gbd7, 8, gbd8, 9, gbd9, 10, gbd10, 11, gbd11, 12, gbd12, 13, gbd13, 14, gbd14, 15, gbd15, 16, gbd16, 17, gbd17, 18, gbd18, 19, gbd19, 20, gbd20));
          if (dt is not null) then
          begin
            select o_d from sp_qn_roundcols(:st, :n) into :dc;
            sets = sets || iif(sets = '', '', ', ') || dc || ' = date ''' || dt || '''';
          end
          n = n + 1;
        end
      end
      slot = slot + 1;
    end
    execute statement ('update tbl_lwo set ' || :sets || ' where pline = ? and seq = ? and did <> ?') (:x3, :x4, :did);
  end
  -- The target's size line unless just made, then the source's: each once.
  pass = own;
  while (pass >= 0) do
  begin
    wx = x3;
    wy = x4;
    if (pass = 0) then
    begin
      gp = lp; gt1 = lt1; gt2 = lt2; ga1 = a1; ga2 = a2; ga3 = a3; ga4 = a4; ga5 = a5; ga6 = a6; ga7 = a7; ga8 = a8;
      ga9 = a9; ga10 = a10; ga11 = a11; ga12 = a12; ga13 = a13; ga14 = a14; ga15 = a15; ga16 = a16; ga17 = a17;
      ga18 = a18; ga19 = a19; ga20 = a20; gad1 = ad1; gad2 = ad2; gad3 = ad3; gad4 = ad4; gad5 = ad5; gad6 = ad6;
      gad7 = ad7; gad8 = ad8; gad9 = ad9; gad10 = ad10; gad11 = ad11; gad12 = ad12; gad13 = ad13; gad14 = ad14;
      gad15 = ad15; gad16 = ad16; gad17 = ad17; gad18 = ad18; gad19 = ad19; gad20 = ad20; gb1 = b1; gb2 = b2;
      gb3 = b3; gb4 = b4; gb5 = b5; gb6 = b6; gb7 = b7; gb8 = b8; gb9 = b9; gb10 = b10; gb11 = b11; gb12 = b12;
      gb13 = b13; gb14 = b14; gb15 = b15; gb16 = b16; gb17 = b17; gb18 = b18; gb19 = b19; gb20 = b20; gbd1 = bd1;
      gbd2 = bd2; gbd3 = bd3; gbd4 = bd4; gbd5 = bd5; gbd6 = bd6; gbd7 = bd7; gbd8 = bd8; gbd9 = bd9; gbd10 = bd10;
      gbd11 = bd11; gbd12 = bd12; gbd13 = bd13; gbd14 = bd14; gbd15 = bd15; gbd16 = bd16; gbd17 = bd17; gbd18 = bd18;
      gbd19 = bd19; gbd20 = bd20;
      wx = x1;
      wy = x2;
    end
    if (pair = 'PK') then
      update tbl_lwo set
          pqty = :gp, tqty = :gt1, tq1 = :ga1, tq2 = :ga2, tq3 = :ga3, tq4 = :ga4, tq5 = :ga5, tq6 = :ga6, tq7 = :ga7,
          tq8 = :ga8, tq9 = :ga9, tq10 = :ga10, tq11 = :ga11, tq12 = :ga12, tq13 = :ga13, tq14 = :ga14, tq15 = :ga15,
          tq16 = :ga16, tq17 = :ga17, tq18 = :ga18, tq19 = :ga19, tq20 = :ga20, tdt1 = :gad1, tdt2 = :gad2,
          tdt3 = :gad3, tdt4 = :gad4, tdt5 = :gad5, tdt6 = :gad6, tdt7 = :gad7, tdt8 = :gad8, tdt9 = :gad9,
          tdt10 = :gad10, tdt11 = :gad11, tdt12 = :gad12, tdt13 = :gad13, tdt14 = :gad14, tdt15 = :gad15,
          tdt16 = :gad16, tdt17 = :gad17, tdt18 = :gad18, tdt19 = :gad19, tdt20 = :gad20, ttqty = :gt2, ttq1 = :gb1,
          ttq2 = :gb2, ttq3 = :gb3, ttq4 = :gb4, ttq5 = :gb5, ttq6 = :gb6, ttq7 = :gb7, ttq8 = :gb8, ttq9 = :gb9,
          ttq10 = :gb10, ttq11 = :gb11, ttq12 = :gb12, ttq13 = :gb13, ttq14 = :gb14, ttq15 = :gb15, ttq16 = :gb16,
          ttq17 = :gb17, ttq18 = :gb18, ttq19 = :gb19, ttq20 = :gb20, ttd1 = :gbd1, ttd2 = :gbd2, ttd3 = :gbd3,
          ttd4 = :gbd4, ttd5 = :gbd5, ttd6 = :gbd6, ttd7 = :gbd7, ttd8 = :gbd8, ttd9 = :gbd9, ttd10 = :gbd10,
          ttd11 = :gbd11, ttd12 = :gbd12, ttd13 = :gbd13, ttd14 = :gbd14, ttd15 = :gbd15, ttd16 = :gbd16,
          ttd17 = :gbd17, ttd18 = :gbd18, ttd19 = :gbd19, ttd20 = :gbd20
        where pline = :wx and seq = :wy and did = :did;
    else
      update tbl_lwo set
          pqty = :gp, tpqty = :gt1, pq1 = :ga1, pq2 = :ga2, pq3 = :ga3, pq4 = :ga4, pq5 = :ga5, pq6 = :ga6,
          pq7 = :ga7, pq8 = :ga8, pq9 = :ga9, pq10 = :ga10, pq11 = :ga11, pq12 = :ga12, pq13 = :ga13, pq14 = :ga14,
          pq15 = :ga15, pq16 = :ga16, pq17 = :ga17, pq18 = :ga18, pq19 = :ga19, pq20 = :ga20, pdt1 = :gad1,
          pdt2 = :gad2, pdt3 = :gad3, pdt4 = :gad4, pdt5 = :gad5, pdt6 = :gad6, pdt7 = :gad7, pdt8 = :gad8,
          pdt9 = :gad9, pdt10 = :gad10, pdt11 = :gad11, pdt12 = :gad12, pdt13 = :gad13, pdt14 = :gad14,
          pdt15 = :gad15, pdt16 = :gad16, pdt17 = :gad17, pdt18 = :gad18, pdt19 = :gad19, pdt20 = :gad20,
          tfqty = :gt2, fq1 = :gb1, fq2 = :gb2, fq3 = :gb3, fq4 = :gb4, fq5 = :gb5, fq6 = :gb6, fq7 = :gb7,
          fq8 = :gb8, fq9 = :gb9, fq10 = :gb10, fq11 = :gb11, fq12 = :gb12, fq13 = :gb13, fq14 = :gb14, fq15 = :gb15,
          fq16 = :gb16, fq17 = :gb17, fq18 = :gb18, fq19 = :gb19, fq20 = :gb20, fdt1 = :gbd1, fdt2 = :gbd2,
          fdt3 = :gbd3, fdt4 = :gbd4, fdt5 = :gbd5, fdt6 = :gbd6, fdt7 = :gbd7, fdt8 = :gbd8, fdt9 = :gbd9,
          fdt10 = :gbd10, fdt11 = :gbd11, fdt12 = :gbd12, fdt13 = :gbd13, fdt14 = :gbd14, fdt15 = :gbd15,
          fdt16 = :gbd16, fdt17 = :gbd17, fdt18 = :gbd18, fdt19 = :gbd19, fdt20 = :gbd20
        where pline = :wx and seq = :wy and did = :did;
    pass = pass - 1;
  end
end^

-- Moves m pieces of a stage st ('PK' picked, 'T1', 'T2', 'FQ' cPacked, 'IP'
-- packed, 'EX' ex-factory, 'IV' invoiced, 'AL' AQL) of size line did from QN
-- (x1, x2) to the same size line of QN (x3, x4) with their rounds, as
-- sp_qn_moveline moves the dated stages: taken from the source's latest round
-- backwards, each given to the target's round of the same date, else to its
-- first free round (whose date is then set on every size row of the target).
-- The stage totals move with them; what the source's rounds do not hold moves
-- as total only. Refused when the target has no free round left. Both size
-- lines must exist. Ex-factory rounds carry their notice, manifest and time
-- with the date: a target round is the same round when all four match, and a
-- new one takes all four on every size row of the target.
create or alter procedure sp_qn_moverounds (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                            st varchar(2), m integer)
as
declare variable n integer;
declare variable k integer;
declare variable r integer;
declare variable t integer;
declare variable dt date;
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
  if (not exists (select 1 from tbl_lwo where pline = :x3 and seq = :x4 and did = :did)) then exit;
  execute procedure sp_qn_moveline(:x1, :x2, :x3, :x4, :did, 0, iif(:st in ('PK', 'T1'), 'PK', 'T2'),
                                   iif(:st in ('PK', 'T2'), :m, 0), iif(:st in ('T1', 'FQ'), :m, 0));
end^


-- The rows that describe size line did (size psiz) of QN (x1, x2) follow
-- its p QN, t1 picked and t2 T1 pieces that went to QN (x3, x4): of its
-- cutting data the c cut pieces (those of the picked round 1, which the
-- cutting data fills) go to the target's, the rest stays; the sewn rows, the
-- entry rows of every type and the deduction row are made on the target when
-- the source has them and both take their size line's quantities. The sewn
-- days and entries themselves stay; the deductions follow the pieces
-- (sp_qn_movesamples).
create or alter procedure sp_qn_movekeyed (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                           psiz varchar(10), c integer)
as
declare variable cq integer;
declare variable cd date;
declare variable ty varchar(2);
begin
  if (coalesce(c, 0) > 0) then
  begin
    select coalesce(qty, 0), dt from tbl_cutplan where pline = :x1 and seq = :x2 and psiz = :psiz into :cq, :cd;
    c = minvalue(c, coalesce(cq, 0));
    if (c > 0) then
    begin
      update tbl_cutplan set qty = :cq - :c where pline = :x1 and seq = :x2 and psiz = :psiz;
      if (exists (select 1 from tbl_cutplan where pline = :x3 and seq = :x4 and psiz = :psiz)) then
        update tbl_cutplan set qty = coalesce(qty, 0) + :c, dt = maxvalue(coalesce(dt, :cd), coalesce(:cd, dt))
          where pline = :x3 and seq = :x4 and psiz = :psiz;
      else
        insert into tbl_cutplan (pline, seq, psiz, qty, dt) values (:x3, :x4, :psiz, :c, :cd);
    end
  end
  if (not exists (select 1 from tbl_lwo_sew where pline = :x1 and seq = :x2 and did = :did)
      and not exists (select 1 from tbl_lwo_sew_sp where pline = :x1 and seq = :x2 and did = :did)
      and not exists (select 1 from tbl_lwo_ip where pline = :x1 and seq = :x2 and did = :did)
      and not exists (select 1 from tbl_lwo_sample where pline = :x1 and seq = :x2 and did = :did)) then
    exit;
  if (exists (select 1 from tbl_lwo_sew where pline = :x1 and seq = :x2 and did = :did)
      and not exists (select 1 from tbl_lwo_sew where pline = :x3 and seq = :x4 and did = :did)) then
    insert into tbl_lwo_sew (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, tsqty, cmps)
      select pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, 0, 0 from tbl_lwo
      where pline = :x3 and seq = :x4 and did = :did;
  if (exists (select 1 from tbl_lwo_sew_sp where pline = :x1 and seq = :x2 and did = :did)
      and not exists (select 1 from tbl_lwo_sew_sp where pline = :x3 and seq = :x4 and did = :did)) then
    insert into tbl_lwo_sew_sp (pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, tsqty, cmps)
      select pline, seq, j_no, j2_job, rwo, acol, did, psiz, qty, 0, 0 from tbl_lwo
      where pline = :x3 and seq = :x4 and did = :did;
  for select styp from tbl_lwo_ip where pline = :x1 and seq = :x2 and did = :did into :ty do
    if (not exists (select 1 from tbl_lwo_ip where pline = :x3 and seq = :x4 and did = :did and styp = :ty)) then
      insert into tbl_lwo_ip (pline, seq, did, styp, psiz, taqty, cmpi)
        select pline, seq, did, :ty, psiz, 0, 0 from tbl_lwo where pline = :x3 and seq = :x4 and did = :did;
  if (exists (select 1 from tbl_lwo_sample where pline = :x1 and seq = :x2 and did = :did)
      and not exists (select 1 from tbl_lwo_sample where pline = :x3 and seq = :x4 and did = :did)) then
    insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz,
                                t1_sp, s_sp, tst_sp, aq_sp, atst_sp, t2_sp, t3_sp,
                                t1_wr, s_wr, aq_wr, t2_wr, t3_wr, t1_ls, s_ls, aq_ls, t2_ls, t3_ls, ppsp)
      select pline, seq, coalesce(j_no, ''), coalesce(ordline, 0), coalesce(j2_job, ''), coalesce(rwo, ''),
             coalesce(acol, ''), did, cup, siz, psiz, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      from tbl_lwo where pline = :x3 and seq = :x4 and did = :did;
  execute procedure sp_qn_copysize(:x1, :x2, :did);
  execute procedure sp_qn_copysize(:x3, :x4, :did);
end^

-- The size line quantities that the sewn, entry and deduction rows of QN
-- (x1, x2) copy from its ledger: of size line did, or of all with did null.
create or alter procedure sp_qn_copysize (x1 varchar(10), x2 integer, did integer)
as
declare variable d integer;
declare variable p integer;
declare variable t integer;
declare variable tt integer;
begin
  for select did, pqty, tqty, ttqty from tbl_lwo
      where pline = :x1 and seq = :x2 and (:did is null or did = :did)
      into :d, :p, :t, :tt do
  begin
    update tbl_lwo_sew set pqty = :p, tqty = :t, ttqty = :tt where pline = :x1 and seq = :x2 and did = :d;
    update tbl_lwo_sew_sp set pqty = :p, tqty = :t, ttqty = :tt where pline = :x1 and seq = :x2 and did = :d;
    update tbl_lwo_ip set pqty = :p, tqty = :t, ttqty = :tt where pline = :x1 and seq = :x2 and did = :d;
    update tbl_lwo_sample set pqty = :p, tqty = :t where pline = :x1 and seq = :x2 and did = :d;
  end
end^

-- m pieces of the entries of type ty (tbl_lwo_ip) of size line did go from
-- QN (x1, x2) to QN (x3, x4), as the rounds go: from the source's latest
-- entry backwards, each to the target's entry of the same date, else to its
-- first free entry, whose date is then set on every row of the type; the
-- entry totals follow. Refused when the target has no free entry left.
create or alter procedure sp_qn_movenotes (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                           ty varchar(2), m integer)
as
declare variable n integer;
declare variable j integer;
declare variable k integer;
declare variable ge integer;
declare variable t integer;
declare variable r integer;
declare variable gq integer;
declare variable dt date;
declare variable ged date;
begin
  if (coalesce(m, 0) <= 0
      or not exists (select 1 from tbl_lwo_ip where pline = :x1 and seq = :x2 and did = :did and styp = :ty)
      or not exists (select 1 from tbl_lwo_ip where pline = :x3 and seq = :x4 and did = :did and styp = :ty)) then
    exit;
  r = m;
  n = 20;
  while (n >= 1 and r > 0) do
  begin
    execute statement ('select coalesce(aq' || :n || ', 0), adt' || :n
                       || ' from tbl_lwo_ip where pline = ? and seq = ? and did = ? and styp = ?') (:x1, :x2, :did, :ty)
      into :t, :dt;
    if (t > 0) then
    begin
      if (t > r) then t = r;
      if (dt <= date '1899-12-30') then dt = null;
      k = null;
      ge = null;
      j = 1;
      while (j <= 20 and k is null) do
      begin
        execute statement ('select coalesce(sum(coalesce(aq' || :j || ', 0)), 0), max(adt' || :j
                           || ') from tbl_lwo_ip where pline = ? and seq = ? and styp = ?') (:x3, :x4, :ty)
          into :gq, :ged;
        if (ged <= date '1899-12-30') then ged = null;
        if (dt is not null and ged = dt) then k = j;
        else if (ge is null and gq = 0 and ged is null) then ge = j;
        j = j + 1;
      end
      if (k is null) then
      begin
        k = ge;
        if (k is null) then
          exception e_qn_refused 'QN ' || :x3 || '/' || :x4 || ' has no free entry left for ' || :ty || '.';
        execute statement ('update tbl_lwo_ip set adt' || :k || ' = ? where pline = ? and seq = ? and styp = ?')
          (:dt, :x3, :x4, :ty);
      end
      execute statement ('update tbl_lwo_ip set aq' || :n || ' = coalesce(aq' || :n || ', 0) - ?, '
                         || 'taqty = coalesce(taqty, 0) - ? where pline = ? and seq = ? and did = ? and styp = ?')
        (:t, :t, :x1, :x2, :did, :ty);
      execute statement ('update tbl_lwo_ip set aq' || :k || ' = coalesce(aq' || :k || ', 0) + ?, '
                         || 'taqty = coalesce(taqty, 0) + ? where pline = ? and seq = ? and did = ? and styp = ?')
        (:t, :t, :x3, :x4, :did, :ty);
      r = r - t;
    end
    n = n - 1;
  end
end^

-- Up to m deducted pieces of size line did go from QN (x1, x2) to QN
-- (x3, x4), taken from the deduction columns cols in their order ("a,b:n"),
-- of each at most what the source holds in it; o_r is what is left of m. A
-- sample total written "col:n" takes its entries col1 .. coln along, the
-- latest first, each to the target's entry of the same number.
create or alter procedure sp_qn_movededuct (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                            cols varchar(80), m integer)
returns (o_r integer)
as
declare variable rest varchar(80);
declare variable col varchar(12);
declare variable i integer;
declare variable n integer;
declare variable v integer;
declare variable t integer;
declare variable e integer;
begin
  o_r = coalesce(m, 0);
  rest = cols;
  while (rest <> '' and o_r > 0) do
  begin
    i = position(',' in rest);
    col = iif(i = 0, rest, substring(rest from 1 for i - 1));
    rest = iif(i = 0, '', substring(rest from i + 1));
    n = 0;
    i = position(':' in col);
    if (i > 0) then
    begin
      n = cast(substring(col from i + 1) as integer);
      col = substring(col from 1 for i - 1);
    end
    execute statement ('select coalesce(' || :col || ', 0) from tbl_lwo_sample where pline = ? and seq = ? and did = ?')
      (:x1, :x2, :did) into :v;
    if (v > 0) then
    begin
      t = minvalue(v, o_r);
      o_r = o_r - t;
      execute statement ('update tbl_lwo_sample set ' || :col || ' = coalesce(' || :col || ', 0) - ? '
                         || 'where pline = ? and seq = ? and did = ?') (:t, :x1, :x2, :did);
      execute statement ('update tbl_lwo_sample set ' || :col || ' = coalesce(' || :col || ', 0) + ? '
                         || 'where pline = ? and seq = ? and did = ?') (:t, :x3, :x4, :did);
      while (n >= 1 and t > 0) do
      begin
        execute statement ('select coalesce(' || :col || :n || ', 0) from tbl_lwo_sample '
                           || 'where pline = ? and seq = ? and did = ?') (:x1, :x2, :did) into :e;
        if (e > 0) then
        begin
          e = minvalue(e, t);
          execute statement ('update tbl_lwo_sample set ' || :col || :n || ' = coalesce(' || :col || :n || ', 0) - ? '
                             || 'where pline = ? and seq = ? and did = ?') (:e, :x1, :x2, :did);
          execute statement ('update tbl_lwo_sample set ' || :col || :n || ' = coalesce(' || :col || :n || ', 0) + ? '
                             || 'where pline = ? and seq = ? and did = ?') (:e, :x3, :x4, :did);
          t = t - e;
        end
        n = n - 1;
      end
    end
  end
end^

-- The deductions of size line did of QN (x1, x2) beyond the pieces it keeps
-- go to the same size line of QN (x3, x4), per stage they are taken from:
-- the T1 deductions beyond its picked pieces, the sewn defects and losses
-- beyond its T1 pieces, the samples at sewing, the washing samples, the i/c
-- pack and the AQL deductions beyond its sewn pieces, the T3 deductions
-- beyond its T2 pieces. Of a stage the lost pieces go first, then the
-- defects, then the samples (the later stage's before the earlier's).
create or alter procedure sp_qn_movesamples (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer)
as
declare variable m1 integer;
declare variable m2 integer;
declare variable m3 integer;
declare variable m4 integer;
declare variable m5 integer;
begin
  select coalesce(s.t1_sp, 0) + coalesce(s.t1_wr, 0) + coalesce(s.t1_ls, 0) - coalesce(l.tqty, 0),
         coalesce(s.s_wr, 0) + coalesce(s.s_ls, 0) - coalesce(l.ttqty, 0),
         coalesce(s.s_sp, 0) + coalesce(s.tst_sp, 0) + coalesce(s.t2_sp, 0) + coalesce(s.t2_wr, 0)
           + coalesce(s.t2_ls, 0) - coalesce(l.tsqty, 0),
         coalesce(s.aq_sp, 0) + coalesce(s.atst_sp, 0) + coalesce(s.aq_wr, 0) + coalesce(s.aq_ls, 0)
           - coalesce(l.tsqty, 0),
         coalesce(s.t3_sp, 0) + coalesce(s.t3_wr, 0) + coalesce(s.t3_ls, 0) - coalesce(l.tpqty, 0)
    from tbl_lwo_sample s join tbl_lwo l on l.pline = s.pline and l.seq = s.seq and l.did = s.did
    where s.pline = :x1 and s.seq = :x2 and s.did = :did
    into :m1, :m2, :m3, :m4, :m5;
  if (row_count = 0 or (m1 <= 0 and m2 <= 0 and m3 <= 0 and m4 <= 0 and m5 <= 0)
      or not exists (select 1 from tbl_lwo_sample where pline = :x3 and seq = :x4 and did = :did)) then
    exit;
  execute procedure sp_qn_movededuct(:x1, :x2, :x3, :x4, :did, 't3_ls,t3_wr,t3_sp:5', :m5) returning_values :m5;
  execute procedure sp_qn_movededuct(:x1, :x2, :x3, :x4, :did, 'aq_ls,aq_wr,atst_sp:5,aq_sp:5', :m4)
    returning_values :m4;
  execute procedure sp_qn_movededuct(:x1, :x2, :x3, :x4, :did, 't2_ls,t2_wr,t2_sp:5,tst_sp:5,s_sp:5', :m3)
    returning_values :m3;
  execute procedure sp_qn_movededuct(:x1, :x2, :x3, :x4, :did, 's_ls,s_wr', :m2) returning_values :m2;
  execute procedure sp_qn_movededuct(:x1, :x2, :x3, :x4, :did, 't1_ls,t1_wr,t1_sp:3', :m1) returning_values :m1;
end^

-- After a split of QN (x1, x2) into QN (x3, x4): each sample entry the
-- target now holds samples of carries the source's notice (and date where
-- the stage has dates) on all its size lines, unless it has its own.
create or alter procedure sp_qn_samplenotices (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable pf varchar(4);
declare variable n integer;
declare variable dated smallint;
declare variable k integer;
declare variable q integer;
declare variable ks varchar(20);
declare variable kd date;
begin
  if (not exists (select 1 from tbl_lwo_sample where pline = :x3 and seq = :x4)) then exit;
  for select cast('t1' as varchar(4)), 3, 0 from rdb$database
      union all select cast('s' as varchar(4)), 5, 1 from rdb$database
      union all select cast('tst' as varchar(4)), 5, 1 from rdb$database
      union all select cast('aq' as varchar(4)), 5, 1 from rdb$database
      union all select cast('atst' as varchar(4)), 5, 0 from rdb$database
      union all select cast('t2' as varchar(4)), 5, 1 from rdb$database
      union all select cast('t3' as varchar(4)), 5, 0 from rdb$database
      into :pf, :n, :dated
  do
  begin
    k = 1;
    while (k <= n) do
    begin
      execute statement ('select coalesce(sum(iif(coalesce(' || :pf || '_sp' || :k || ', 0) > 0, 1, 0)), 0) '
                         || 'from tbl_lwo_sample where pline = ? and seq = ?') (:x3, :x4) into :q;
      if (q > 0) then
      begin
        if (dated = 1) then
        begin
          execute statement ('select max(' || :pf || '_kesto' || :k || '), max(' || :pf || '_dt' || :k || ') '
                             || 'from tbl_lwo_sample where pline = ? and seq = ?') (:x1, :x2) into :ks, :kd;
          execute statement ('update tbl_lwo_sample set ' || :pf || '_kesto' || :k || ' = coalesce(' || :pf
                             || '_kesto' || :k || ', ?), ' || :pf || '_dt' || :k || ' = coalesce(' || :pf || '_dt'
                             || :k || ', ?) where pline = ? and seq = ?') (:ks, :kd, :x3, :x4);
        end
        else
        begin
          execute statement ('select max(' || :pf || '_kesto' || :k || ') from tbl_lwo_sample '
                             || 'where pline = ? and seq = ?') (:x1, :x2) into :ks;
          execute statement ('update tbl_lwo_sample set ' || :pf || '_kesto' || :k || ' = coalesce(' || :pf
                             || '_kesto' || :k || ', ?) where pline = ? and seq = ?') (:ks, :x3, :x4);
        end
      end
      k = k + 1;
    end
  end
end^

-- After a split of QN (x1, x2) into QN (x3, x4) whose cutting data took cut
-- pieces: the target's picked round that carries the source's round 1 date
-- (the cutting round) becomes its round 1, so that its cutting data fills
-- the round that holds them.
create or alter procedure sp_qn_cutround (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable d date;
declare variable dc date;
declare variable j integer;
declare variable k integer;
begin
  if (not exists (select 1 from tbl_cutplan where pline = :x3 and seq = :x4)) then exit;
  select max(tdt1) from tbl_lwo where pline = :x1 and seq = :x2 into :d;
  if (d is null or d <= date '1899-12-30') then exit;
  select max(tdt1) from tbl_lwo where pline = :x3 and seq = :x4 into :dc;
  if (dc = d) then exit;
  k = null;
  j = 2;
  while (j <= 20 and k is null) do
  begin
    execute statement ('select max(tdt' || :j || ') from tbl_lwo where pline = ? and seq = ?') (:x3, :x4) into :dc;
    if (dc = d) then k = j;
    j = j + 1;
  end
  if (k is not null) then
    execute statement ('update tbl_lwo set tq1 = tq' || :k || ', tq' || :k || ' = tq1, tdt1 = tdt' || :k || ', tdt'
                       || :k || ' = tdt1 where pline = ? and seq = ?') (:x3, :x4);
end^

-- Size line did of QN (x1, x2) gives p of its QN quantity, t1 picked and t2
-- T1 pieces, with their rounds, to the same size line of QN (x3, x4), made
-- from the source's when missing. The later stages follow: of each, what the
-- source holds beyond the pieces it keeps and beyond its sewn pieces (these
-- stay with the ledger days that sewed them) goes along with its rounds, at
-- most the T1 pieces that went; the served, B workshop and AQL passed pieces
-- with their entries. The rows describing the size line follow
-- (sp_qn_movekeyed), and the deductions beyond what the source keeps
-- (sp_qn_movesamples).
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
declare variable sb integer;
declare variable sf integer;
declare variable sa integer;
declare variable psiz varchar(10);
declare variable r1 integer;
declare variable c integer = 0;
begin
  -- The source size line's figures that decide what of the later stages goes along.
  select pqty, tsqty, tpqty, tip, tfqty, teqty, tiqty, taql, b_qty, t1b, aq_qty, psiz, coalesce(tq1, 0)
    from tbl_lwo where pline = :x1 and seq = :x2 and did = :did
    into :spq, :sts, :s2, :sip, :sfq, :sex, :siv, :sal, :sb, :sf, :sa, :psiz, :r1;
  if (row_count = 0) then exit;
  -- The QN quantity and the picked and T1 pieces with their rounds.
  execute procedure sp_qn_moveline(:x1, :x2, :x3, :x4, :did, :p, 'PK', :t1, :t2);
  -- The cut pieces that went: those taken from the picked round 1.
  if (coalesce(t1, 0) > 0 and exists (select 1 from tbl_cutplan where pline = :x1 and seq = :x2 and psiz = :psiz)) then
    select :r1 - coalesce(tq1, 0) from tbl_lwo where pline = :x1 and seq = :x2 and did = :did into :c;
  execute procedure sp_qn_movekeyed(:x1, :x2, :x3, :x4, :did, :psiz, :c);
  if (coalesce(t2, 0) > 0) then
  begin
    keep = maxvalue(coalesce(iif(coalesce(p, 0) <> 0, coalesce(spq, 0) - p, spq), 0), coalesce(sts, 0));
    s2 = minvalue(t2, maxvalue(0, coalesce(s2, 0) - keep));
    sip = minvalue(t2, maxvalue(0, coalesce(sip, 0) - keep));
    sfq = minvalue(t2, maxvalue(0, coalesce(sfq, 0) - keep));
    sex = minvalue(t2, maxvalue(0, coalesce(sex, 0) - keep));
    siv = minvalue(t2, maxvalue(0, coalesce(siv, 0) - keep));
    sal = minvalue(t2, maxvalue(0, coalesce(sal, 0) - keep));
    sb = minvalue(t2, maxvalue(0, coalesce(sb, 0) - keep));
    sf = minvalue(t2, maxvalue(0, coalesce(sf, 0) - keep));
    sa = minvalue(t2, maxvalue(0, coalesce(sa, 0) - keep));
    if (s2 > 0 or sfq > 0) then execute procedure sp_qn_moveline(:x1, :x2, :x3, :x4, :did, 0, 'T2', :s2, :sfq);
    if (sip > 0) then
    begin
      execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'IP', :sip);
      execute procedure sp_qn_movenotes(:x1, :x2, :x3, :x4, :did, 'SP', :sip);
    end
    if (sex > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'EX', :sex);
    if (siv > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'IV', :siv);
    if (sal > 0) then execute procedure sp_qn_moverounds(:x1, :x2, :x3, :x4, :did, 'AL', :sal);
    if (sb > 0 or sf > 0 or sa > 0) then
    begin
      update tbl_lwo set b_qty = coalesce(b_qty, 0) - :sb, t1b = coalesce(t1b, 0) - :sf,
                         aq_qty = coalesce(aq_qty, 0) - :sa
        where pline = :x1 and seq = :x2 and did = :did;
      update tbl_lwo set b_qty = coalesce(b_qty, 0) + :sb, t1b = coalesce(t1b, 0) + :sf,
                         aq_qty = coalesce(aq_qty, 0) + :sa
        where pline = :x3 and seq = :x4 and did = :did;
      execute procedure sp_qn_movenotes(:x1, :x2, :x3, :x4, :did, 'BN', :sb);
      execute procedure sp_qn_movenotes(:x1, :x2, :x3, :x4, :did, 'PF', :sf);
      execute procedure sp_qn_movenotes(:x1, :x2, :x3, :x4, :did, 'AQ', :sa);
    end
  end
  execute procedure sp_qn_movesamples(:x1, :x2, :x3, :x4, :did);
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
    execute procedure sp_qn_cutround(:x1, :x2, :x3, :x4);
    execute procedure sp_qn_samplenotices(:x1, :x2, :x3, :x4);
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
  execute procedure sp_qn_cutround(:x1, :x2, :x3, :x4);
  execute procedure sp_qn_samplenotices(:x1, :x2, :x3, :x4);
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
