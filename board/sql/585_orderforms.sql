-- Hidden order forms: the sales-order lines the application server fetches,
-- the RWO detail copy, material and production matching, follow-up item lists,
-- the critical-path event list, shipments, projections and their periods.

-- Sales-order lines per work order, refilled by the application server.
create table tbljobno (
  sopno     varchar(20) not null,
  ordno     integer not null,
  jobno     varchar(10) not null,
  j2_job    varchar(20),
  customer  varchar(10),
  artno     varchar(20),
  flag1     varchar(1),
  ddt       date,
  qty       integer,
  mb        smallint,
  jobref    varchar(7),
  dtso      integer,
  dtso1     date,
  constraint pk_tbljobno primary key (sopno, ordno, jobno)
);
create index ix_tbljobno_dtso on tbljobno (dtso);

-- The order-processing system's RWO detail, rebuilt whole by "Retrieve RWO".
create table rwo_detail (
  cono     varchar(10),
  ordn     varchar(20),
  ordline  integer,
  j2_job   varchar(10),
  rwo      varchar(10),
  rid      integer,
  j_no     varchar(22),
  fdt      date,
  exfty    date,
  acol     varchar(4),
  qty      integer,
  artno    varchar(20)
);

-- Material matching: one row per project, work order, style and colour of an order line.
create table tblmatmatch (
  j_no      varchar(20) not null,
  j2_job    varchar(10) not null,
  artno     varchar(20),
  acol      varchar(4) not null,
  sopno     varchar(20) not null,
  ordline   integer not null,
  customer  varchar(10),
  brand     varchar(20),
  ddt       date,
  flag1     varchar(1),
  pbrq      varchar(12),
  psrq      varchar(10),
  yhrq      date,
  wl1t integer, wlf1 varchar(1), wl1 date, wl1z integer, wl1p integer, wl1r blob sub_type text,
  wl2t integer, wlf2 varchar(1), wl2 date, wl2z integer, wl2p integer, wl2r blob sub_type text,
  wl3t integer, wlf3 varchar(1), wl3 date, wl3z integer, wl3p integer, wl3r blob sub_type text,
  wl4t integer, wlf4 varchar(1), wl4 date, wl4z integer, wl4p integer, wl4r blob sub_type text,
  wl5t integer, wlf5 varchar(1), wl5 date, wl5z integer, wl5p integer, wl5r blob sub_type text,
  wl6t integer, wlf6 varchar(1), wl6 date, wl6z integer, wl6p integer, wl6r blob sub_type text,
  wl7t integer, wlf7 varchar(1), wl7 date, wl7z integer, wl7p integer, wl7r blob sub_type text,
  wl8t integer, wlf8 varchar(1), wl8 date, wl8z integer, wl8p integer, wl8r blob sub_type text,
  kcrq      date,
  kcrq1     date,
  khb       varchar(1),
  zy        varchar(1),
  zd        varchar(1),
  ccb       varchar(1),
  gcb       varchar(1),
  bzzl      varchar(1),
  constraint pk_tblmatmatch primary key (sopno, ordline, j2_job, acol)
);
create index ix_tblmatmatch_jno on tblmatmatch (j_no, j2_job, acol);

-- Follow-up of supplied materials per order line, from the item list.
create table tblwl1matmatch (
  j_no     varchar(20) not null,
  j2_job   varchar(10) not null,
  acol     varchar(4) not null,
  sopno    varchar(20) not null,
  ordline  integer not null,
  t_seq    integer not null,
  t_item   varchar(100),
  t_date   date,
  t_date1  date,
  t_marks  varchar(200),
  constraint pk_tblwl1matmatch primary key (j_no, j2_job, acol, sopno, ordline, t_seq)
);

-- Production matching: one row per open QN, built by GEN_TBLMATCH.
create table tblmatch (
  pline      varchar(10) not null,
  seq        integer not null,
  plan_date  date,
  j_no       varchar(22),
  j2_job     varchar(10),
  artno      varchar(20),
  acol       varchar(4),
  sopno      varchar(20),
  ordline    integer,
  cfksrq     date,
  exfty      date,
  flag1      varchar(1),
  flag6      varchar(5),
  finished   smallint,
  brand      varchar(20),
  delinfo    varchar(1),
  pbrq       varchar(12),
  psrq       varchar(10),
  yhrq       date,
  wl1t integer, wl1d date, wlf1 varchar(1), wl1 date, wl1xc integer, wl1z integer, wl1p integer, wl1r blob sub_type text,
  wl2t integer, wl2d date, wlf2 varchar(1), wl2 date, wl2xc integer, wl2z integer, wl2p integer, wl2r blob sub_type text,
  wl3t integer, wl3d date, wlf3 varchar(1), wl3 date, wl3xc integer, wl3z integer, wl3p integer, wl3r blob sub_type text,
  wl4t integer, wl4d date, wlf4 varchar(1), wl4 date, wl4xc integer, wl4z integer, wl4p integer, wl4r blob sub_type text,
  wl5t integer, wl5d date, wlf5 varchar(1), wl5 date, wl5xc integer, wl5z integer, wl5p integer, wl5r blob sub_type text,
  wl6t integer, wl6d date, wlf6 varchar(1), wl6 date, wl6xc integer, wl6z integer, wl6p integer, wl6r blob sub_type text,
  wl7t integer, wl7d date, wlf7 varchar(1), wl7 date, wl7xc integer, wl7z integer, wl7p integer, wl7r blob sub_type text,
  wl8t integer, wl8d date, wlf8 varchar(1), wl8 date, wl8xc integer, wl8z integer, wl8p integer, wl8r blob sub_type text,
  kcrq       date,
  kcrq1      date,
  khb        varchar(1),
  zy         varchar(1),
  zd         varchar(1),
  ccb        varchar(1),
  gcb        varchar(1),
  bzzl       varchar(1),
  khzl       varchar(4),
  tplant     varchar(10),
  tshop      varchar(10),
  cstyle     varchar(35),
  dbzs       varchar(3),
  constraint pk_tblmatch primary key (pline, seq)
);

-- Follow-up item lists.
create table tblpbitem (
  t_seq   integer not null,
  t_item  varchar(100),
  t_cust  varchar(10),
  constraint pk_tblpbitem primary key (t_seq)
);
create table tblpsitem (
  t_seq   integer not null,
  t_item  varchar(100),
  t_cust  varchar(10),
  constraint pk_tblpsitem primary key (t_seq)
);
create table tblwl1item (
  t_seq   integer not null,
  t_item  varchar(100),
  constraint pk_tblwl1item primary key (t_seq)
);
create table ppc_customer (
  p_cust  varchar(10) not null,
  constraint pk_ppc_customer primary key (p_cust)
);
create view tblpbmatmatch (t_item, t_seq, t_cust) as
  select t_item, t_seq, t_cust from tblpbitem;
create view tblpsmatmatch (t_item, t_seq, t_cust) as
  select t_item, t_seq, t_cust from tblpsitem;

-- Critical-path events; seq is the position in the list.
create table tblitem (
  seq   integer not null,
  bh    varchar(8),
  ms    varchar(100),
  days  integer,
  dept  varchar(8),
  fzr1  varchar(15),
  fzr2  varchar(15),
  constraint pk_tblitem primary key (seq)
);

-- Recorded ex-factory shipments.
create table tblexfty (
  j_no     varchar(22) not null,
  j2_job   varchar(10) not null,
  artno    varchar(20),
  acol     varchar(4) not null,
  seq      integer not null,
  exfty    date,
  remarks  varchar(200),
  constraint pk_tblexfty primary key (j_no, j2_job, acol, seq)
);

-- Projection and greige-commitment lines, and their periods.
create table tbl_ord_prj (
  seq     integer not null,
  tplant  varchar(10),
  cust    varchar(10),
  pjc1    varchar(10),
  jhrs    varchar(10),
  cstyle  varchar(35),
  flag6   varchar(1),
  jhrs1   varchar(50),
  jhrs2   varchar(100),
  dcdate  varchar(10),
  shpm    varchar(10),
  orn     varchar(100),
  acol    varchar(10),
  qty     integer,
  tout    smallint,
  constraint pk_tbl_ord_prj primary key (seq)
);
create table tbl_tmp_ordsummary_02 (
  cust    varchar(10) not null,
  season  varchar(10) not null,
  pjc1    varchar(10) not null,
  sdt     date,
  edt     date,
  sdt1    date, sdt2 date, sdt3 date, sdt4 date, sdt5 date, sdt6 date, sdt7 date, sdt8 date, sdt9 date,
  constraint pk_tbl_tmp_ordsummary_02 primary key (cust, season, pjc1)
);

SET TERM ^ ;

-- Refills tbljobno from the ERP copies for a project (prefix) and/or a sales
-- order, or for the sales orders of one date (the work orders' creation day).
-- Mould cup and information-system reference of rows already there are kept;
-- lines the source no longer has are taken out.
create or alter procedure sp_refill_tbljobno (x_prj varchar(20), x_sopno varchar(20), x_date date)
as
declare variable sopno varchar(20);
declare variable ordno integer;
declare variable jobno varchar(10);
declare variable j_no varchar(20);
declare variable customer varchar(10);
declare variable artno varchar(20);
declare variable ddt date;
declare variable qty integer;
declare variable sodate date;
begin
  x_prj = coalesce(x_prj, '');
  x_sopno = coalesce(x_sopno, '');
  if (x_prj = '' and x_sopno = '' and x_date is null) then exit;
  for select w.sopno, w.ordline, w.j2_job, max(w.j_no), max(w.ddt), sum(coalesce(w.qty, 0)),
             cast(min(w.cdt) as date)
        from tbl_erpwo w
        where w.j2_job is not null
          and (:x_sopno = '' or w.sopno = :x_sopno)
          and (:x_prj = '' or w.j_no like :x_prj || '%')
          and (:x_date is null or cast(w.cdt as date) = :x_date)
        group by w.sopno, w.ordline, w.j2_job
        into :sopno, :ordno, :jobno, :j_no, :ddt, :qty, :sodate
  do begin
    customer = null; artno = null;
    select first 1 s.customer, s.artno from tbl_erpsop s
      where s.sopno = :sopno and s.ordline = :ordno
      order by iif(s.j2_job = :jobno, 0, 1)
      into :customer, :artno;
    update or insert into tbljobno (sopno, ordno, jobno, j2_job, customer, artno, flag1, ddt, qty, dtso, dtso1)
      values (:sopno, :ordno, :jobno, :j_no, :customer, :artno, '0', :ddt, :qty,
              iif(:sodate is null, null,
                  extract(year from :sodate) * 10000 + extract(month from :sodate) * 100
                  + extract(day from :sodate) - 19000000),
              :sodate)
      matching (sopno, ordno, jobno);
  end
  delete from tbljobno j
    where (:x_sopno = '' or j.sopno = :x_sopno)
      and (:x_prj = '' or j.j2_job like :x_prj || '%')
      and (:x_date is null or j.dtso1 = :x_date)
      and not exists (select 1 from tbl_erpwo w where w.sopno = j.sopno and w.ordline = j.ordno
                      and w.j2_job = j.jobno
                      and (:x_date is null or cast(w.cdt as date) = :x_date));
end^

-- One matching row per project, work order, style and colour of the waiting
-- list's lines whose project matches the pattern; rows already there keep
-- what the planners entered.
create or alter procedure gen_tblmatmatch (x1 varchar(22))
as
begin
  if (coalesce(x1, '') = '') then exit;
  insert into tblmatmatch (j_no, j2_job, artno, acol, sopno, ordline, customer, ddt, flag1,
                           wl1t, wl2t, wl3t, wl4t, wl5t, wl6t, wl7t, wl8t)
    select s.j_no, s.j2_job, max(s.artno), s.acol, s.sopno, s.ordline, max(s.customer), max(s.ddt), '0',
           5, 3, 6, 2, 2, 3, 3, 7
      from tbl_sop s
      where s.j_no like :x1 and coalesce(s.flag1, '0') = '0'
        and not exists (select 1 from tblmatmatch m where m.sopno = s.sopno and m.ordline = s.ordline
                        and m.j2_job = s.j2_job and m.acol = s.acol)
      group by s.j_no, s.j2_job, s.acol, s.sopno, s.ordline;
end^

-- One follow-up row per supplied-material item for an order line; rows
-- already there keep their dates and remarks.
create or alter procedure gen_wl1matmatch (x1 varchar(20), x2 varchar(10), x3 varchar(4), x4 varchar(20),
                                           x5 integer)
as
begin
  insert into tblwl1matmatch (j_no, j2_job, acol, sopno, ordline, t_seq, t_item)
    select :x1, :x2, :x3, :x4, :x5, i.t_seq, i.t_item from tblwl1item i
      where not exists (select 1 from tblwl1matmatch m where m.j_no = :x1 and m.j2_job = :x2 and m.acol = :x3
                        and m.sopno = :x4 and m.ordline = :x5 and m.t_seq = i.t_seq);
end^

-- One production matching row per open QN in scope (project pattern, line,
-- workshop and factory prefixes; empty means all) with its matching columns:
-- WLnD = CFKSRQ - WLnT days, WLnXC = WLn - WLnD in days.
create or alter procedure gen_tblmatch (x1 varchar(23), x2 varchar(10), x3 varchar(10), x4 varchar(10))
as
begin
  x1 = coalesce(x1, '%');
  x2 = upper(coalesce(x2, ''));
  x3 = coalesce(x3, '');
  x4 = coalesce(x4, '');
  delete from tblmatch t
    where exists (select 1 from tblshedule s where s.pline = t.pline and s.seq = t.seq
                  and coalesce(s.j_no, '') like :x1 and (:x2 = '' or upper(s.pline) = :x2)
                  and (:x3 = '' or s.tshop like :x3 || '%') and (:x4 = '' or s.tplant like :x4 || '%'))
       or not exists (select 1 from tblshedule s where s.pline = t.pline and s.seq = t.seq
                      and coalesce(s.yzh, 0) = 0);
  insert into tblmatch (pline, seq, plan_date, j_no, j2_job, artno, acol, sopno, ordline, cfksrq, exfty, flag1,
                        flag6, finished, brand, pbrq, psrq, yhrq, wl1t, wlf1, wl1, wl1z, wl1p, wl1r, wl2t, wlf2, wl2, wl2z, wl2p, wl2r, wl3t, wlf3, wl3, wl3z, wl3p, wl3r, wl4t, wlf4, wl4, wl4z, wl4p, wl4r, wl5t, wlf5, wl5, wl5z, wl5p, wl5r, wl6t, wlf6, wl6, wl6z, wl6p, wl6r, wl7t, wlf7, wl7, wl7z, wl7p, wl7r, wl8t, wlf8, wl8, wl8z, wl8p, wl8r, wl1d, wl1xc, wl2d, wl2xc, wl3d, wl3xc, wl4d, wl4xc, wl5d, wl5xc, wl6d, wl6xc, wl7d, wl7xc, wl8d, wl8xc,
                        kcrq, kcrq1, khb, zy, zd, ccb, gcb, bzzl, khzl, tplant, tshop, cstyle, dbzs)
    select s.pline, s.seq, s.plan_date, s.j_no, s.j2_job, s.artno, s.acol, s.sopno, s.ordline, s.cfksrq,
           cast(s.yqlcrq as date), left(s.flag1, 1), s.flag6, 0, m.brand, m.pbrq, m.psrq, m.yhrq,
           m.wl1t, m.wlf1, m.wl1, m.wl1z, m.wl1p, m.wl1r, m.wl2t, m.wlf2, m.wl2, m.wl2z, m.wl2p, m.wl2r, m.wl3t, m.wlf3, m.wl3, m.wl3z, m.wl3p, m.wl3r, m.wl4t, m.wlf4, m.wl4, m.wl4z, m.wl4p, m.wl4r, m.wl5t, m.wlf5, m.wl5, m.wl5z, m.wl5p, m.wl5r, m.wl6t, m.wlf6, m.wl6, m.wl6z, m.wl6p, m.wl6r, m.wl7t, m.wlf7, m.wl7, m.wl7z, m.wl7p, m.wl7r, m.wl8t, m.wlf8, m.wl8, m.wl8z, m.wl8p, m.wl8r,
           dateadd(-m.wl1t day to s.cfksrq), datediff(day from dateadd(-m.wl1t day to s.cfksrq) to m.wl1), dateadd(-m.wl2t day to s.cfksrq), datediff(day from dateadd(-m.wl2t day to s.cfksrq) to m.wl2), dateadd(-m.wl3t day to s.cfksrq), datediff(day from dateadd(-m.wl3t day to s.cfksrq) to m.wl3), dateadd(-m.wl4t day to s.cfksrq), datediff(day from dateadd(-m.wl4t day to s.cfksrq) to m.wl4), dateadd(-m.wl5t day to s.cfksrq), datediff(day from dateadd(-m.wl5t day to s.cfksrq) to m.wl5), dateadd(-m.wl6t day to s.cfksrq), datediff(day from dateadd(-m.wl6t day to s.cfksrq) to m.wl6), dateadd(-m.wl7t day to s.cfksrq), datediff(day from dateadd(-m.wl7t day to s.cfksrq) to m.wl7), dateadd(-m.wl8t day to s.cfksrq), datediff(day from dateadd(-m.wl8t day to s.cfksrq) to m.wl8),
           m.kcrq, m.kcrq1, m.khb, m.zy, m.zd, m.ccb, m.gcb, m.bzzl, s.khzl, s.tplant, s.tshop, s.cstyle, s.dbzs
      from tblshedule s
      left join tblmatmatch m on m.sopno = s.sopno and m.ordline = s.ordline and m.j2_job = s.j2_job
                              and m.acol = s.acol
      where coalesce(s.yzh, 0) = 0 and coalesce(s.j_no, '') like :x1 and (:x2 = '' or upper(s.pline) = :x2)
        and (:x3 = '' or s.tshop like :x3 || '%') and (:x4 = '' or s.tplant like :x4 || '%');
end^

SET TERM ; ^
