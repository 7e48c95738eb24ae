-- The classic capacity module: weekly plant capacity and team requisitions in
-- dozens, customers' order enquiries with their sales-order lines, the SO
-- lines offered to an enquiry, and the weekly line capacity simulation.

-- Weekly sewing capacity of a factory by month, week and product code.
create table tmp_tplantcap (
  seq    integer not null,
  tplant varchar(5),
  ny     varchar(8),
  wk     integer,
  f6     varchar(1),
  qty3   double precision,
  constraint pk_tmp_tplantcap primary key (seq)
);

-- Capacity requested and booked by a team for a customer.
create table cust_plan (
  seq    integer not null,
  tplant varchar(10),
  grp    varchar(2),
  cust   varchar(4),
  ny     varchar(8),
  wk     integer,
  f6     varchar(1),
  qty    double precision,
  qty1   double precision,
  cfm    smallint default 0,
  constraint pk_cust_plan primary key (seq)
);

-- Order enquiries (header).
create table tbl_custenq1 (
  cono   varchar(5),
  eqno   varchar(10) not null,
  eqcusn varchar(10),
  eqcat  varchar(10),
  eqdt   date,
  eqwk   integer,
  exfty  date,
  exwk   integer,
  t3     date,
  t3wk   integer,
  eqqty  integer,
  eqoqty integer,
  eqsta  varchar(10),
  eqtype varchar(20),
  tplant varchar(5),
  shpm   varchar(10),
  constraint pk_tbl_custenq1 primary key (eqno)
);

-- The sales-order lines that fill an enquiry.
create table tbl_custenq2 (
  cono     varchar(5),
  eqno     varchar(10) not null,
  eqseq    integer not null,
  eqline   integer,
  eqso     varchar(20),
  eqsol    integer,
  eqwo     varchar(10),
  eqart    varchar(20),
  eqcstyle varchar(35),
  eqqty    integer,
  eqsta    varchar(10),
  eqexft   date,
  constraint pk_tbl_custenq2 primary key (eqno, eqseq),
  constraint uq_tbl_custenq2_seq unique (eqseq),
  constraint uq_tbl_custenq2_line unique (eqno, eqline)
);
create index ix_tbl_custenq2_so on tbl_custenq2 (eqso, eqsol);

-- SO lines offered to an enquiry, under the run stamp dt.
create table tbl_enqsel (
  dt      timestamp not null,
  sopno   varchar(20),
  ordline integer,
  artno   varchar(20),
  cstyle  varchar(35),
  j2_job  varchar(10),
  qty     integer,
  stat    varchar(1),
  ddt     date
);
create index ix_tbl_enqsel_dt on tbl_enqsel (dt);

-- Weekly capacity of the sewing lines, refreshed as a whole.
create table tbl_simline_test (
  pline    varchar(10) not null,
  yr1      integer not null,
  wk1      integer not null,
  tplant   varchar(10),
  tshop    varchar(10),
  pgrp     varchar(10),
  flag6    varchar(5),
  yr2      integer,
  wk2      integer,
  sect1    integer,
  sect2    integer,
  wf1      double precision,
  wf2      double precision,
  ratio1   double precision,
  ratio2   double precision,
  ratio3   double precision,
  ratio4   double precision,
  flr1 integer, tlr1 integer,
  flr2 integer, tlr2 integer,
  flr3 integer, tlr3 integer,
  flr4 integer, tlr4 integer,
  leff     double precision,
  adpt     double precision,
  refdt1   date,
  refdt2   date,
  refeff   double precision,
  refsah   double precision,
  psah     double precision,
  cap      double precision,
  cfm      smallint,
  ver      integer,
  lr1 integer, lr2 integer, lr3 integer, lr4 integer, lr5 integer,
  lr6 integer, lr7 integer, lr8 integer, lr9 integer, lr10 integer,
  le1 double precision, le2 double precision, le3 double precision, le4 double precision,
  le5 double precision, le6 double precision, le7 double precision, le8 double precision,
  le9 double precision, le10 double precision,
  xh1      integer,
  xh2      integer,
  peff     double precision,
  refpeff  double precision,
  reflst   double precision,
  constraint pk_tbl_simline_test primary key (pline, yr1, wk1)
);

SET TERM ^ ;

-- The SO lines of customer x2 whose style category (first letter of the
-- style's flag6) is x3 (empty: any) and that no enquiry line holds, under
-- the run stamp x1.
create or alter procedure sp_genselenq (x1 timestamp, x2 varchar(10), x3 varchar(10))
as
declare variable cat varchar(1);
begin
  if (x1 is null) then exit;
  delete from tbl_enqsel where dt = :x1 or dt < dateadd(-7 day to current_timestamp);
  cat = substring(trim(coalesce(x3, '')) from 1 for 1);
  insert into tbl_enqsel (dt, sopno, ordline, artno, cstyle, j2_job, qty, stat, ddt)
    select :x1, s.sopno, s.ordline, s.artno,
           (select first 1 c.cstyle from tbl_erpcstyle c where c.sopno = s.sopno and c.ordline = s.ordline),
           s.j2_job, s.qty, s.stat, s.ddt
      from tbl_erpsop s
      where s.customer = :x2
        and (:cat = '' or (select first 1 substring(k.flag6 from 1 for 1) from tbl_erpstylecat k
                           where k.artno = s.artno) = :cat)
        and not exists (select 1 from tbl_custenq2 e where e.eqso = s.sopno and e.eqsol = s.ordline);
end^

-- Weekly capacity of every active assembly line over the capacity weeks of
-- the current and the next year, from the line calendar, the factory loading
-- week, the line's past performance, the learning curve and the ratios of
-- new / repeated styles and small / big orders of its QNs.
create or alter procedure sp_updsim_line_test
as
declare variable yr integer;
declare variable y0 integer;
declare variable wk integer;
declare variable d1 date;
declare variable d2 date;
declare variable pline varchar(10);
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable workert double precision;
declare variable pgrp varchar(10);
declare variable flag6 varchar(10);
declare variable ppgrp varchar(10);
declare variable pflag6 varchar(10);
declare variable wf1 double precision;
declare variable sect1 double precision;
declare variable sect2 double precision;
declare variable adpt double precision;
declare variable ref_from date;
declare variable ref_to date;
declare variable rd1 date;
declare variable rd2 date;
declare variable rwf double precision;
declare variable rsah double precision;
declare variable rsah1 double precision;
declare variable rlst double precision;
declare variable reff double precision;
declare variable ratio1 double precision;
declare variable ratio2 double precision;
declare variable ratio3 double precision;
declare variable ratio4 double precision;
declare variable n integer;
declare variable nnew integer;
declare variable nsmall integer;
declare variable qseq integer;
declare variable cstyle varchar(35);
declare variable pstyle varchar(35);
declare variable ks date;
declare variable ke date;
declare variable got integer;
declare variable leff double precision;
declare variable cap double precision;
declare variable lr1 double precision; declare variable lr2 double precision; declare variable lr3 double precision;
declare variable lr4 double precision; declare variable lr5 double precision; declare variable lr6 double precision;
declare variable lr7 double precision; declare variable lr8 double precision; declare variable lr9 double precision;
declare variable lr10 double precision;
declare variable le1 double precision; declare variable le2 double precision; declare variable le3 double precision;
declare variable le4 double precision; declare variable le5 double precision; declare variable le6 double precision;
declare variable le7 double precision; declare variable le8 double precision; declare variable le9 double precision;
declare variable le10 double precision;
begin
  delete from tbl_simline_test;
  y0 = extract(year from current_date);
  ref_to = current_date;
  ref_from = cast(y0 || '-01-01' as date) - 183;
  for select pline, tplant, tshop, coalesce(workert, 0) from tblline
      where lactive = 1 and pline starting with 'T' and coalesce(tshop, '') > ''
      order by pline
      into :pline, :tplant, :tshop, :workert
  do
  begin
    if (workert <= 0) then workert = 25;
    -- the line's learning curve: its customer-free curve of the line profile,
    -- else the defaults of the simulated factory
    got = 0;
    for select learn1, learn2, learn3, learn4, learn5, learn6, learn7, learn8, learn9, learn10,
               leff1, leff2, leff3, leff4, leff5, leff6, leff7, leff8, leff9, leff10 from tblline
        where pline = :pline and (learn1 is not null or learn2 is not null or learn3 is not null)
        into :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10,
             :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10
    do got = 1;
    if (got = 0) then
    begin
      lr1 = 20; lr2 = 60; lr3 = 80; lr4 = 100; lr5 = 100; lr6 = 120; lr7 = 120; lr8 = 120; lr9 = 120; lr10 = 120;
      le1 = 60; le2 = 80; le3 = 90; le4 = 100; le5 = 90; le6 = 100; le7 = 100; le8 = 100; le9 = 100; le10 = 100;
    end
    ppgrp = null;
    pflag6 = null;
    yr = y0;
    while (yr <= y0 + 1) do
    begin
      for select wk, dt1, dt2 from sp_ftydef_weeks(:yr) into :wk, :d1, :d2 do
      begin
        pgrp = null;
        flag6 = null;
        wf1 = null;
        select cust, flag6, wf from tbl_cap_fty where pline = :pline and yr = :yr and wk = :wk
          into :pgrp, :flag6, :wf1;
        pgrp = coalesce(pgrp, '');
        flag6 = coalesce(flag6, '');
        if (wf1 is null or wf1 <= 0) then wf1 = workert;
        select coalesce(sum(ps), 0) from v_week52_ps where line = :pline and date1 between :d1 and :d2 into :sect1;
        select coalesce(sum(coalesce(sectt, 0) + coalesce(sectt1, 0) + coalesce(sectc, 0)), 0) from week52
          where line = :pline and date1 between :d1 and :d2 into :sect2;
        -- reference, adaptability and ratios change only with the customer and product
        if (ppgrp is null or pgrp <> ppgrp or flag6 <> pflag6) then
        begin
          ppgrp = pgrp;
          pflag6 = flag6;
          adpt = null;
          select first 1 adpt from tbl_linelearn where pline = :pline and cust = :pgrp and ptyp = :flag6
            order by seq into :adpt;
          adpt = coalesce(adpt, 100);
          select refdt1, refdt2, refwf, refsah, refsah1, reflst, refeff
            from sp_line_capacity_new(:pline, :pgrp, :flag6, :ref_from, :ref_to)
            into :rd1, :rd2, :rwf, :rsah, :rsah1, :rlst, :reff;
          -- QNs started in the reference period: new styles and orders of a week or less, out of 10
          n = 0; nnew = 0; nsmall = 0;
          for select seq, coalesce(cstyle, ''), cfksrq, cfwcrq from tblshedule
              where pline = :pline and cfksrq >= :ref_from and cfksrq <= :ref_to
                and (:pgrp = '' or substring(coalesce(j_no, '') from 1 for 4) = :pgrp)
                and (:flag6 = '' or coalesce(flag6, '') starting with substring(:flag6 from 1 for 1))
              order by seq
              into :qseq, :cstyle, :ks, :ke
          do
          begin
            n = n + 1;
            pstyle = null;
            select first 1 coalesce(cstyle, '') from tblshedule
              where pline = :pline and seq < :qseq order by seq desc into :pstyle;
            if (pstyle is null or pstyle <> cstyle) then nnew = nnew + 1;
            if (coalesce(datediff(day from ks to coalesce(ke, ks)), 0) + 1 <= 7) then nsmall = nsmall + 1;
          end
          ratio1 = iif(n > 0, f_md_roundeven(nnew * 10.0 / n), 0);
          ratio3 = iif(n > 0, f_md_roundeven(nsmall * 10.0 / n), 0);
        end
        select o_ratio2, o_ratio4, o_leff, o_cap from sp_sim_capacity(:sect1, :wf1, :adpt, :rsah, 97, :ratio1, :ratio3,
            1, 10, 4, 10, 1, 10, 4, 10,
            :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10,
            :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10)
          into :ratio2, :ratio4, :leff, :cap;
        insert into tbl_simline_test (pline, yr1, wk1, tplant, tshop, pgrp, flag6, yr2, wk2, sect1, sect2, wf1, wf2,
            ratio1, ratio2, ratio3, ratio4, flr1, tlr1, flr2, tlr2, flr3, tlr3, flr4, tlr4, leff, adpt,
            refdt1, refdt2, refeff, refsah, psah, cap, cfm, ver,
            lr1, lr2, lr3, lr4, lr5, lr6, lr7, lr8, lr9, lr10, le1, le2, le3, le4, le5, le6, le7, le8, le9, le10,
            xh1, xh2, peff, refpeff, reflst)
          values (:pline, :yr, :wk, :tplant, :tshop, :pgrp, :flag6, :yr, :wk, f_md_roundeven(:sect1), f_md_roundeven(:sect2),
            :wf1, :workert, :ratio1, :ratio2, :ratio3, :ratio4, 1, 10, 4, 10, 1, 10, 4, 10, :leff, :adpt,
            :rd1, :rd2, coalesce(:reff, 0), coalesce(:rsah, 0), coalesce(:rsah, 0), :cap, 0, 0,
            :lr1, :lr2, :lr3, :lr4, :lr5, :lr6, :lr7, :lr8, :lr9, :lr10, :le1, :le2, :le3, :le4, :le5, :le6, :le7, :le8, :le9, :le10,
            1, 0, 97, coalesce(:rlst, 0), coalesce(:rlst, 0));
      end
      yr = yr + 1;
    end
  end
end^

SET TERM ; ^
