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

set term ^ ;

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
-- QN key list, the run-stamped sewing days and the QN's notes.
create or alter procedure sp_qn_rekey (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable tbl varchar(31);
begin
  for select t.tbl from sp_qn_key_tables t
      where exists (select 1 from rdb$relations r where r.rdb$relation_name = t.tbl)
      into :tbl
  do
    execute statement ('update ' || :tbl || ' set pline = ?, seq = ? where pline = ? and seq = ?') (:x3, :x4, :x1, :x2);
  update tbl_lwo_sewdt set pline = :x3, seq = :x4 where pline = :x1 and seq = :x2;
  update tbl_notepad set pline = :x3, pseq = :x4 where pline = :x1 and pseq = :x2;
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

-- A new QN row (x3, x4) of quantity x5 copied from QN (x1, x2) onto line x3.
-- Kind 'M' (the whole QN moves: its number and process code stay), 'S' (a
-- part split off: the next split number) or 'H' (an SQN split off at a halt:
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
declare variable mshop varchar(10);
declare variable mline varchar(10);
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
    if (upper(x3) starting with 'T') then
      select first 1 p.o_lflag from sp_auto_updplc(:cstyle, :plant, :x3, :x4) p into :lflag;
    lflag = coalesce(lflag, '!1');
    if (position('!' in lflag) = 0) then ysdx = cast(lflag as integer);
    else ysdx = cast(substring(lflag from 2 for 2) as integer);
    if (x3 = 'PPWS') then
    begin
      fws = '-'; fzb = '-'; ews = '-'; ezb = '-';
    end
    else if (x3 containing 'S.OS' or x3 containing 'RSB') then
    begin
      pws = '-'; pzb = '-'; fws = '-'; fzb = '-'; ews = '-'; ezb = '-';
    end
    else
      for select a.tshop, a.pline from tblline a, tblline_mapping b
          where a.pline = b.pline and b.m_pline = :x3 and left(b.pline, 1) in ('P', 'F', 'E')
          into :mshop, :mline
      do begin
        if (mline containing 'P') then begin pws = mshop; pzb = mline; end
        else if (mline containing 'F') then begin fws = mshop; fzb = mline; end
        else if (mline containing 'E') then begin ews = mshop; ezb = mline; end
      end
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
    iif(:kind = 'H', null, coalesce(s.yqlcrq1, date '1899-12-30')),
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
-- is null or 0): a new row copied from it, every row keyed by it re-keyed,
-- the old row deleted, and the following QN of the old line marked as
-- continuing its curve. One unit of work: all of it or nothing.
create or alter procedure sp_merovan_transferqn (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer)
as
declare variable q integer;
declare variable plant varchar(10);
declare variable nseq integer;
declare variable nflag varchar(3);
begin
  if (coalesce(x3, '') = '' or x3 = x1) then exit;
  select s.scqty from tblshedule s where s.pline = :x1 and s.seq = :x2 into :q;
  if (row_count = 0) then exit;
  if (coalesce(x4, 0) <= 0) then
    select coalesce(max(s.seq), 0) + 1 from tblshedule s where s.pline = :x3 into :x4;
  execute procedure sp_qn_copyrow(:x1, :x2, :x3, :x4, :q, 'M', null);
  execute procedure sp_qn_rekey(:x1, :x2, :x3, :x4);
  plant = null;
  select l.tplant from tblline l where l.pline = :x3 into :plant;
  execute procedure sp_merovan_updpfews_seq(coalesce(:plant, 'SL'), :x3, :x4);
  execute procedure sp_calcflag4_1(:x3, :x4);
  delete from tblshedule where pline = :x1 and seq = :x2;
  nseq = null;
  select first 1 s.seq, s.lflag from tblshedule s where s.pline = :x1 and s.seq > :x2 order by s.seq
    into :nseq, :nflag;
  if (nseq is not null and nflag is not null and left(nflag, 1) not in ('!', '^')) then
    update tblshedule set lflag = '!' || left(:nflag, 1) where pline = :x1 and seq = :nseq;
end^

-- Splits quantity x5 of QN (x1, x2) off into a new QN x4 (the line's next
-- when null or 0) on line x3; with a breakdown stamp x6 the sizes follow it
-- (sp_splitqn). The RWO colour's QN numbers are renumbered. One unit of work.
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
  if (coalesce(x4, 0) <= 0) then
    select coalesce(max(s.seq), 0) + 1 from tblshedule s where s.pline = :x3 into :x4;
  update tblshedule set scqty = scqty - :x5 where pline = :x1 and seq = :x2;
  execute procedure sp_qn_copyrow(:x1, :x2, :x3, :x4, :x5, 'S', null);
  plant = null;
  select l.tplant from tblline l where l.pline = :x3 into :plant;
  execute procedure sp_merovan_updpfews_seq(coalesce(:plant, 'SL'), :x3, :x4);
  execute procedure sp_calcflag4_1(:x1, :x2);
  execute procedure sp_calcflag4_1(:x3, :x4);
  -- Without a breakdown the sizes still divide (in proportion), so that
  -- no piece of a size is lost or counted twice.
  execute procedure sp_splitqn(:x1, :x2, :x3, :x4, iif(:x6 > timestamp '2008-01-01 00:00:00', :x6, null));
  execute procedure sp_updfccs_rwo_new(:jno, :job, :rwo, :acol);
end^

-- The SQN split at a halt: QN (x1, x2) keeps all but x5 pieces, takes the
-- halt code of item x7 (0..3) and a "u" number; the SQN x4 (the line's next
-- when null or 0) on line x3 takes x5 pieces; with stamp x6 the sizes follow
-- its breakdown (sp_splitqn_halt); the QN's status row records the halt on
-- date x8 at section x9. One unit of work.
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
  execute procedure sp_qn_copyrow(:x1, :x2, :x3, :x4, :x5, 'H', :scode);
  execute procedure sp_calcflag4_1(:x3, :x4);
  execute procedure sp_calcflag4_1(:x1, :x2);
  execute procedure sp_calcflag4_1(:x3, :x4);
  if (x6 > timestamp '2008-01-01 00:00:00') then
    execute procedure sp_splitqn_halt(:x1, :x2, :x3, :x4, :x6);
  update tbl_schstatus set sta3 = :stcode, dt3 = :x8, sect3 = :x9 where pline = :x1 and seq = :x2;
  execute procedure sp_updfccs_rwo_new(:jno, :job, :rwo, :acol);
end^

-- Gives x3 pieces of QN (x1, x2) back to its waiting line (tbl_sop by the
-- QN's project, work order, colour and rid, flag1 '0'). The whole QN goes
-- back only when it can be deleted (sp_dltqn); without a waiting line nothing
-- changes. One unit of work.
create or alter procedure sp_merovan_returnqn (x1 varchar(10), x2 integer, x3 integer)
as
declare variable q integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable rid integer;
begin
  if (coalesce(x3, 0) <= 0) then exit;
  select s.scqty, s.j_no, s.j2_job, s.rwo, s.acol, s.rid from tblshedule s where s.pline = :x1 and s.seq = :x2
    into :q, :jno, :job, :rwo, :acol, :rid;
  if (row_count = 0 or rid is null or coalesce(q, 0) < x3) then exit;
  if (not exists (select 1 from tbl_sop o where o.j_no = :jno and o.j2_job = :job and o.acol = :acol
                  and o.rid = :rid and o.flag1 = '0')) then exit;
  if (x3 = q) then
  begin
    execute procedure sp_dltqn(:x1, :x2);
    if (exists (select 1 from tblshedule s where s.pline = :x1 and s.seq = :x2)) then exit;
  end
  else
    update tblshedule set scqty = scqty - :x3 where pline = :x1 and seq = :x2;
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

-- A ledger size line of QN (x3, x4) made from QN (x1, x2)'s line did with
-- the given quantities, or those added to it when it is there.
create or alter procedure sp_qn_addsize (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, did integer,
                                         p integer, t1 integer, t2 integer)
as
begin
  if (exists (select 1 from tbl_lwo l where l.pline = :x3 and l.seq = :x4 and l.did = :did)) then
    update tbl_lwo l set l.pqty = coalesce(l.pqty, 0) + :p, l.tqty = coalesce(l.tqty, 0) + :t1,
                         l.ttqty = coalesce(l.ttqty, 0) + :t2
      where l.pline = :x3 and l.seq = :x4 and l.did = :did;
  else
    insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, cup, siz, psiz, qty, pqty, tqty, ttqty)
      select :x3, :x4, l.j_no, l.ordline, l.j2_job, l.rwo, l.acol, l.did, l.cup, l.siz, l.psiz, l.qty, :p, :t1, :t2
      from tbl_lwo l where l.pline = :x1 and l.seq = :x2 and l.did = :did;
  update tbl_lwo l set l.pqty = coalesce(l.pqty, 0) - :p, l.tqty = coalesce(l.tqty, 0) - :t1,
                       l.ttqty = coalesce(l.ttqty, 0) - :t2
    where l.pline = :x1 and l.seq = :x2 and l.did = :did;
  if (not exists (select 1 from tbl_lwo_dt d where d.pline = :x3 and d.seq = :x4)) then
    insert into tbl_lwo_dt (pline, seq, cfmd) values (:x3, :x4, 0);
end^

-- The ledger of a part split off QN (x1, x2) into QN (x3, x4): per size line
-- the breakdown of stamp x5 gives the new QN mqty, with tq1 picked and tq2
-- T1 pieces; without one each size's QN quantity splits in proportion to the
-- new QN's quantity (largest remainder), picked and T1 staying. The
-- breakdown is used up.
create or alter procedure sp_splitqn (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 timestamp)
as
declare variable did integer;
declare variable p integer;
declare variable t1 integer;
declare variable t2 integer;
declare variable n bigint;
declare variable total bigint;
declare variable extra bigint;
declare variable given bigint = 0;
declare variable share bigint;
declare variable remainder bigint;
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
  n = minvalue(n, total);
  select :n - coalesce(sum(cast(coalesce(l.pqty, 0) as bigint) * :n / :total), 0) from tbl_lwo l
    where l.pline = :x1 and l.seq = :x2 into :extra;
  for select l.did, cast(coalesce(l.pqty, 0) as bigint) * :n / :total, mod(cast(coalesce(l.pqty, 0) as bigint) * :n, :total)
        from tbl_lwo l where l.pline = :x1 and l.seq = :x2
        order by 3 desc, 1
        into :did, :share, :remainder
  do
  begin
    if (given < extra) then
    begin
      share = share + 1;
      given = given + 1;
    end
    execute procedure sp_qn_addsize(:x1, :x2, :x3, :x4, :did, :share, 0, 0);
  end
end^

-- The ledger of an SQN (x3, x4) split off QN (x1, x2) at a halt: per size line
-- of the breakdown of stamp x5 the SQN takes mqty and the QN keeps the rest;
-- the picked and T1 pieces above what the QN keeps go with the SQN; sewn
-- pieces stay. The breakdown is used up.
create or alter procedure sp_splitqn_halt (x1 varchar(10), x2 integer, x3 varchar(10), x4 integer, x5 timestamp)
as
declare variable did integer;
declare variable p integer;
declare variable keep integer;
declare variable t1 integer;
declare variable t2 integer;
begin
  if (not exists (select 1 from tblshedule s where s.pline = :x3 and s.seq = :x4)) then exit;
  for select l.did, minvalue(maxvalue(coalesce(h.mqty, 0), 0), coalesce(l.pqty, 0)), coalesce(l.pqty, 0),
             coalesce(l.tqty, 0), coalesce(l.ttqty, 0)
        from tbl_lwo l join tbl_lwo_halt h on h.dt = :x5 and h.pline = l.pline and h.seq = l.seq and h.did = l.did
        where l.pline = :x1 and l.seq = :x2
        into :did, :p, :keep, :t1, :t2
  do
  begin
    keep = keep - p;
    execute procedure sp_qn_addsize(:x1, :x2, :x3, :x4, :did, :p,
                                    minvalue(:p, maxvalue(0, :t1 - :keep)), minvalue(:p, maxvalue(0, :t2 - :keep)));
  end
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
