-- The planning board's load: the procedures "Confirm" and Enter run before the
-- board's query (sp_talvex_updpb, which reads the transit ledger, is in
-- 630_board_ledger.sql), and the notices' RWO lines the packing dashboard
-- looks up.

-- RWO lines put on delivery notices (the notice form owns them; made here when
-- the board comes first).
create table tbl_kesto_rwo (
  seq      integer not null,
  dseq     integer not null,
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  rwo      varchar(10) not null,
  acol     varchar(3) not null,
  qty      integer,
  sqty     integer,
  cstyle   varchar(35),
  bcn      varchar(20),
  castl    varchar(20),
  custpo   varchar(40),
  cname    varchar(40),
  ordline  integer,
  castl1   smallint,
  adddt    date,
  addusr   varchar(10),
  addwk    integer,
  fwdt     date,
  exdt     date,
  ddt      date,
  constraint pk_tbl_kesto_rwo primary key (seq, dseq)
);

create index ix_tbl_kesto_rwo_wo on tbl_kesto_rwo (j2_job, rwo, acol);

SET TERM ^ ;

-- sp_talvex_updpb reads the transit ledger: board/sql/630_board_ledger.sql.

-- Merged QNs: the active merged QNs of one line (flow type "m", a running code
-- with "s" other than "1s") all take the latest finish among them, and the
-- sT3 date and due days that follow it. x1 is the plant, a plant group (CN,
-- GX) or ALL.
create or alter procedure sp_multqns_enddt (x1 varchar(10))
as
declare variable line varchar(10);
declare variable d date;
declare variable t double precision;
begin
  for select s.pline from tblshedule s
      where s.yzh = 0 and substr(s.qnf, 1, 1) = 'm' and s.flag3 like '%s%' and s.flag3 <> '1s'
        and (coalesce(:x1, '') in ('', 'ALL')
             or (:x1 = 'CN' and s.tplant in ('SL', 'GG', 'RX'))
             or (:x1 = 'GX' and s.tplant in ('GG', 'RX'))
             or s.tplant = :x1)
      group by s.pline
      having count(*) > 1
      into :line
  do begin
    d = null;
    t = null;
    select first 1 s.cfwcrq, s.cfwcjs from tblshedule s
      where s.pline = :line and s.yzh = 0 and substr(s.qnf, 1, 1) = 'm' and s.flag3 like '%s%' and s.flag3 <> '1s'
        and s.cfwcrq is not null
      order by s.cfwcrq desc, s.cfwcjs desc nulls last
      into :d, :t;
    -- The ex-factory buffer (sT3 the day after the finish) moves with the finish.
    if (d is not null) then
      update tblshedule s set s.cfwcrq = :d, s.cfwcjs = :t, s.tzlcrq = dateadd(1 day to :d),
          s.rqxc = coalesce(datediff(day from dateadd(1 day to :d)
                                     to coalesce(iif(s.yqlcrq1 > date '1899-12-30', s.yqlcrq1, null),
                                                 iif(cast(s.yqlcrq as date) > date '1899-12-30',
                                                     cast(s.yqlcrq as date), null))), s.rqxc)
        where s.pline = :line and s.yzh = 0 and substr(s.qnf, 1, 1) = 'm' and s.flag3 like '%s%' and s.flag3 <> '1s'
          and (s.cfwcrq is distinct from :d or s.cfwcjs is distinct from :t
               or s.tzlcrq is distinct from dateadd(1 day to :d));
  end
end^

-- QN numbers of one RWO colour: "k/n" in sequence order (then start, then
-- line, for QNs of one sequence on several lines). QNs of one split family
-- (split marks "d", "D" or "u" after the same text) share one "k/n" and keep
-- their marks; a QN without a mark stands alone, so no two of them share a
-- number.
create or alter procedure sp_updfccs_rwo_new (x1 varchar(22), x2 varchar(10), x3 varchar(10), x4 varchar(4))
as
declare variable n integer;
declare variable k integer;
declare variable fam varchar(40);
declare variable sk varchar(40);
declare variable line varchar(10);
declare variable q integer;
declare variable f varchar(8);
declare variable g varchar(8);
begin
  select count(distinct iif(coalesce(s.fccs, '') = f_fccs_stem(s.fccs), '#' || s.pline || '|' || s.seq, f_fccs_stem(s.fccs)))
    from tblshedule s
    where s.j_no = :x1 and s.j2_job = :x2 and s.rwo is not distinct from :x3 and s.acol = :x4
    into :n;
  k = 0;
  for select iif(coalesce(s.fccs, '') = f_fccs_stem(s.fccs), '#' || s.pline || '|' || s.seq, f_fccs_stem(s.fccs)) fam,
             min(lpad(s.seq, 10, '0') || '|' || coalesce(cast(s.cfksrq as varchar(10)), '9999-12-31') || '|'
                 || rpad(s.pline, 10))
        from tblshedule s
        where s.j_no = :x1 and s.j2_job = :x2 and s.rwo is not distinct from :x3 and s.acol = :x4
        group by 1
        order by 2
        into :fam, :sk
  do begin
    k = k + 1;
    for select s.pline, s.seq, coalesce(s.fccs, '') from tblshedule s
        where s.j_no = :x1 and s.j2_job = :x2 and s.rwo is not distinct from :x3 and s.acol = :x4
          and iif(coalesce(s.fccs, '') = f_fccs_stem(s.fccs), '#' || s.pline || '|' || s.seq, f_fccs_stem(s.fccs)) = :fam
        into :line, :q, :f
    do begin
      g = k || '/' || n || substring(:f from char_length(f_fccs_stem(:f)) + 1);
      update tblshedule s set s.fccs = :g
        where s.pline = :line and s.seq = :q and s.fccs is distinct from :g;
    end
  end
end^

SET TERM ; ^
