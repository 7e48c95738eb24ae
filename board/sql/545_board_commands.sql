-- The board's commands on one QN: the tables they read and clear (made here
-- when the board comes first), the tables keyed by a QN, and moving or
-- deleting a QN with every row keyed by it.

-- Status of a QN's workshop processes: per stage a status, a date and a section.
create table tbl_schstatus (
  pline    varchar(10) not null,
  seq      integer not null,
  sta1     varchar(10),
  dt1      date,
  sect1    double precision,
  sta2     varchar(10),
  dt2      date,
  sect2    double precision,
  sta3     varchar(10),
  dt3      date,
  sect3    double precision,
  sta4     varchar(10),
  dt4      date,
  sect4    double precision,
  pfsta1   varchar(10),
  pfdt1    date,
  pfsect1  double precision,
  pfsta2   varchar(10),
  pfdt2    date,
  pfsect2  double precision,
  bsta1    varchar(10),
  bdt1     date,
  bsect1   double precision,
  bsta2    varchar(10),
  bdt2     date,
  bsect2   double precision,
  esta1    varchar(10),
  edt1     date,
  esect1   double precision,
  esta2    varchar(10),
  edt2     date,
  esect2   double precision,
  constraint pk_tbl_schstatus primary key (pline, seq)
);

-- Who marked the AL start of a QN and when.
create table tblshedule_stime (
  pline  varchar(10) not null,
  seq    integer not null,
  usr    varchar(10),
  stime  timestamp,
  flag3  varchar(5),
  cfksrq date,
  cfwcrq date
);
create index ix_tblshedule_stime_qn on tblshedule_stime (pline, seq);

SET TERM ^ ;

-- Every table besides tblshedule whose rows belong to one QN by pline + seq,
-- in upper case. Moving a QN renumbers them and deleting a QN deletes them;
-- a table not in the database yet is skipped. A table keyed by a QN adds
-- itself here. Tables with a run stamp (tm) hold reports, not QN rows.
create or alter procedure sp_qn_key_tables
returns (tbl varchar(31))
as
begin
  tbl = 'LINE_SHJS';         suspend;
  tbl = 'TBL_SCHSTATUS';     suspend;
  tbl = 'TBLSHEDULE_SAMPLE'; suspend;
  tbl = 'TBLSHEDULE_STIME';  suspend;
  tbl = 'TBLMEM1';           suspend;
  tbl = 'TBLMEM';            suspend;
  tbl = 'TBL_LWO';           suspend;
  tbl = 'TBL_LWO_DT';        suspend;
  tbl = 'TBL_LWO_SEW';       suspend;
  tbl = 'TBL_LWO_SEW1';      suspend;
  tbl = 'TBL_LWO_SEW_SP';    suspend;
  tbl = 'TBL_LWO_SAMPLE';    suspend;
  tbl = 'TBL_LWO_IP';        suspend;
  tbl = 'TBL_CUTPLAN';       suspend;
  tbl = 'QN_CALENDAR';       suspend;
  tbl = 'TBL_LWO_TMP';       suspend;
  tbl = 'TBL_LWO_HALT';      suspend;
  tbl = 'TBL_QNHALT_NOTEPAD'; suspend;
  tbl = 'TBLSHEDULE_WS';     suspend;
  tbl = 'TBLSHEDULE_WS_DETAIL'; suspend;
  tbl = 'TBL_CORETECH_D';    suspend;
  tbl = 'TBL_QN_CONFIRM';    suspend;
  tbl = 'TBLMATCH';          suspend;
  tbl = 'TBL_LINEAQTY';      suspend;
  tbl = 'LINE_SHJS_TMPJS';   suspend;
  tbl = 'TBL_LWO_SEW_LOG';   suspend;
  tbl = 'LINE_SHJS_REMARKS1'; suspend;
  tbl = 'LINE_SHJS_REMARKS1_SP'; suspend;
  tbl = 'LINE_SHJS_REMARKS_NEW1'; suspend;
  tbl = 'TBL_QNWF';          suspend;
  tbl = 'TBL_E915_REMARKS1'; suspend;
  tbl = 'TBL_GAIACTIONLOG_DETAIL'; suspend;
end^

-- The rows of QN (x1, x2) in tblshedule and every table keyed by a QN take
-- sequence x3.
create or alter procedure sp_qn_renumber (x1 varchar(10), x2 integer, x3 integer)
as
begin
  execute procedure sp_qn_rekey(:x1, :x2, :x1, :x3);
  update tblshedule set seq = :x3 where pline = :x1 and seq = :x2;
end^

-- Moves QN oseq of a line to the place of QN nseq: the moved QN takes nseq
-- and the QNs between take the next sequence toward the old place, with
-- every row keyed by them; then the line is scheduled again. Nothing moves
-- when either QN is missing.
create or alter procedure calc_seq (pline varchar(10), oseq integer, nseq integer)
as
declare variable s integer;
declare variable prev integer;
declare variable park integer;
begin
  if (oseq is null or nseq is null or oseq = nseq) then exit;
  if (not exists (select 1 from tblshedule t where t.pline = :pline and t.seq = :oseq)
      or not exists (select 1 from tblshedule t where t.pline = :pline and t.seq = :nseq)) then exit;
  select coalesce(min(t.seq), 0) - 1 from tblshedule t where t.pline = :pline into :park;
  if (park > -1) then park = -1;
  execute procedure sp_qn_renumber(:pline, :oseq, :park);
  prev = oseq;
  if (oseq < nseq) then
    for select t.seq from tblshedule t where t.pline = :pline and t.seq > :oseq and t.seq <= :nseq order by t.seq
        into :s
    do
    begin
      execute procedure sp_qn_renumber(:pline, :s, :prev);
      prev = s;
    end
  else
    for select t.seq from tblshedule t where t.pline = :pline and t.seq < :oseq and t.seq >= :nseq order by t.seq desc
        into :s
    do
    begin
      execute procedure sp_qn_renumber(:pline, :s, :prev);
      prev = s;
    end
  execute procedure sp_qn_renumber(:pline, :park, :nseq);
  execute procedure sp_calcschedule('', :pline);
end^

-- Deletes QN (x1, x2) with every row keyed by it: the tables of the QN key
-- list, its run-stamped sewing days and its own notes (project and RWO notes
-- stay).
create or alter procedure sp_qn_droprows (x1 varchar(10), x2 integer)
as
declare variable tbl varchar(31);
begin
  for select t.tbl from sp_qn_key_tables t
      where exists (select 1 from rdb$relations r where r.rdb$relation_name = t.tbl)
      into :tbl
  do
    execute statement ('delete from ' || :tbl || ' where pline = ? and seq = ?') (:x1, :x2);
  delete from tbl_lwo_sewdt where pline = :x1 and seq = :x2;
  delete from tbl_notepad where pline = :x1 and pseq = :x2;
  delete from tblshedule where pline = :x1 and seq = :x2;
end^

-- Deletes a QN that has not started (no process code, no actual start) with
-- every row keyed by it; a started or unknown QN stays.
create or alter procedure sp_dltqn (x1 varchar(10), x2 integer)
as
begin
  if (not exists (select 1 from tblshedule t where t.pline = :x1 and t.seq = :x2
                  and coalesce(t.flag3, '') = '' and coalesce(t.a_aksrq, date '1899-12-30') <= date '1899-12-30')) then
    exit;
  execute procedure sp_qn_droprows(:x1, :x2);
end^

-- Numbers the live ledger days (flag '0') of a QN 1..n in dt1 order; the
-- other rows of the QN follow them.
create or alter procedure sp_merovan_fixqndseq (x1 varchar(10), x2 integer)
as
declare variable d integer;
declare variable i integer = 0;
begin
  update line_shjs set dseq = -dseq - 1 where pline = :x1 and seq = :x2 and dseq >= 0;
  for select dseq from line_shjs where pline = :x1 and seq = :x2 and dseq < 0
      order by iif(flag = '0', 0, 1), dt1, dseq desc
      into :d
  do
  begin
    i = i + 1;
    update line_shjs set dseq = :i where pline = :x1 and seq = :x2 and dseq = :d;
  end
end^

SET TERM ; ^
