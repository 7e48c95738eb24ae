-- Weekly sewing plan and control sheet: the week note of a plant, the sheet's
-- work table (one run per stamp) and the procedures that fill and explain it.

-- One free-text note per plant and plant-calendar week.
create table qn_notepad_week (
  fty         varchar(10) not null,
  yr          integer not null,
  wkno        integer not null,
  start_date  date,
  end_date    date,
  notepad     varchar(4000),
  constraint pk_qn_notepad_week primary key (fty, yr, wkno)
);

-- One row per QN sewing in the week of a run, linked to the QN by line + seq1.
create table tbl_sewingcontrolsheet (
  tm       timestamp not null,
  line     varchar(10) not null,
  seq1     integer not null,
  ws       varchar(10),
  fty      varchar(10),
  flag6    varchar(5),
  cfm      varchar(1),
  eline    varchar(10),
  pqty     integer,
  lastqty  integer,
  currqty  integer,
  nextqty  integer,
  defsah   double precision,
  defqty   double precision,
  asah     double precision,
  aqty     double precision,
  dsah     double precision,
  dqty     double precision,
  dsp      double precision,
  dqp      double precision,
  zsect    double precision,
  fwdt     date,
  t3dt     date,
  ttlsect  double precision,
  zwf      double precision,
  zmc      double precision,
  ct_sah   double precision,
  bd_sah   double precision,
  ss_sah   double precision,
  pp_sah   double precision,
  sp_sah   double precision,
  sah_p1   double precision,
  sah_p2   double precision,
  ct_op    double precision,
  bd_op    double precision,
  ss_op    double precision,
  pp_op    double precision,
  a_op     double precision,
  sp_op    double precision,
  op_p1    double precision,
  op_p2    double precision,
  ct_sect  double precision,
  bd_sect  double precision,
  ss_sect  double precision,
  pp_sect  double precision,
  a_sect   double precision,
  sp_sect  double precision,
  sect_p1  double precision,
  sect_p2  double precision,
  ct_wf    double precision,
  bd_wf    double precision,
  ss_wf    double precision,
  pp_wf    double precision,
  a_wf     double precision,
  sp_wf    double precision,
  a_mc     double precision,
  sp_mc    double precision,
  a_dt1    date,
  ct_dt1   date,
  bd_dt1   date,
  ss_dt1   date,
  pp_dt1   date,
  sp_dt1   date,
  ct_dt2   date,
  bd_dt2   date,
  ss_dt2   date,
  pp_dt2   date,
  sp_dt2   date,
  ct_dt01  date,
  bd_dt01  date,
  ss_dt01  date,
  pp_dt01  date,
  ct_dt02  date,
  bd_dt02  date,
  ss_dt02  date,
  pp_dt02  date,
  lwdt     date,
  dtdiff1  integer,
  dtdiff2  integer,
  constraint pk_tbl_sewingcontrolsheet primary key (tm, line, seq1)
);

SET TERM ^ ;

-- The working day before d on line x (the day with sections), and the day
-- reached going back from it by r sections; null when the calendar has none.
create or alter procedure sp_weekplan_backwalk (x varchar(10), d date, r double precision)
returns (o_wcrq date, o_ksrq date)
as
declare variable dd date;
declare variable ps double precision;
begin
  if (x is null or d is null) then exit;
  select max(date1) from v_week52_ps where line = :x and date1 < :d and ps > 0 into :o_wcrq;
  if (o_wcrq is null) then exit;
  o_ksrq = o_wcrq;
  r = coalesce(r, 0);
  for select date1, ps from v_week52_ps where line = :x and date1 <= :o_wcrq and ps > 0 order by date1 desc
      into :dd, :ps
  do
  begin
    o_ksrq = dd;
    if (r <= ps) then leave;
    r = r - ps;
  end
  suspend;
end^

-- Fills tbl_sewingcontrolsheet under stamp tm for the QNs sewing in the week
-- d1..d2 (cfksrq <= d2 and cfwcrq >= d1). plant: a plant or a plant group,
-- empty or "ALL" for every plant; mode 'SC': lines of workshop SC only.
-- Standard minutes, outputs and section hours without a source are 0 (the
-- sheets print them "n.a."); workforce without a source stays empty.
create or alter procedure sp_weekplan_fill (d1 date, d2 date, tm timestamp, plant varchar(10), mode varchar(5))
as
declare variable plants varchar(40);
declare variable pline varchar(10);
declare variable seq integer;
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable flag6 varchar(5);
declare variable scqty integer;
declare variable tmu double precision;
declare variable asah double precision;
declare variable esah double precision;
declare variable awf double precision;
declare variable ewf double precision;
declare variable pfxjs double precision;
declare variable cfksrq date;
declare variable cfwcrq date;
declare variable pf_ksrq date;
declare variable pf_wcrq date;
declare variable e_ksrq date;
declare variable e_wcrq1 date;
declare variable pzb varchar(10);
declare variable cstyle varchar(35);
declare variable iecls varchar(10);
declare variable a_ksrq1 date;
declare variable t3dt date;
declare variable p_before double precision;
declare variable o_before double precision;
declare variable p_week double precision;
declare variable p_next double precision;
declare variable o_week double precision;
declare variable prj_rest double precision;
declare variable first_day date;
declare variable today date;
declare variable lastqty integer;
declare variable defqty double precision;
declare variable defsah double precision;
declare variable aqty double precision;
declare variable acur double precision;
declare variable ct double precision;
declare variable ct_wf double precision;
declare variable bd double precision;
declare variable bd_wf double precision;
declare variable a_mc double precision;
declare variable sp_mc double precision;
declare variable ct_op double precision;
declare variable bd_op double precision;
declare variable a_op double precision;
declare variable sp_op double precision;
declare variable ct_sect double precision;
declare variable bd_sect double precision;
declare variable a_sect double precision;
declare variable sp_sect double precision;
declare variable s1 double precision;
declare variable s2 double precision;
declare variable dt01 date;
declare variable dt02 date;
declare variable first_start date;
begin
  if (d1 is null or d2 is null or tm is null or d1 > d2) then exit;
  delete from tbl_sewingcontrolsheet where tm = :tm or tm < dateadd(-7 day to cast('now' as timestamp));
  plants = f_plantlist(plant);
  today = current_date;
  for select s.pline, s.seq, s.tplant, s.tshop, s.flag6, coalesce(s.scqty, 0), coalesce(s.tmu, 0), s.asah, s.esah,
             s.awf, s.ewf, coalesce(s.pfxjs, 0), s.cfksrq, s.cfwcrq, s.pf_ksrq, s.pf_wcrq, s.e_ksrq, s.e_wcrq1,
             coalesce(nullif(s.pzb, ''), nullif(s.fzb, ''), s.pline), s.cstyle, s.iecls, s.a_ksrq1,
             coalesce(s.at3, s.dt3, s.tzlcrq)
        from tblshedule s
        where s.cfksrq <= :d2 and s.cfwcrq >= :d1
          and (:plants = '' or f_substr(s.tplant, :plants) >= 0)
          and (:mode <> 'SC' or s.pline in (select l.pline from tblline l where l.tshop = 'SC'))
        into :pline, :seq, :tplant, :tshop, :flag6, :scqty, :tmu, :asah, :esah, :awf, :ewf, :pfxjs, :cfksrq, :cfwcrq,
             :pf_ksrq, :pf_wcrq, :e_ksrq, :e_wcrq1, :pzb, :cstyle, :iecls, :a_ksrq1, :t3dt
  do
  begin
    -- Ledger sums: planned pieces before, in and after the week; output before
    -- the week, in the week to date, and the goal of the week's days to come.
    select coalesce(sum(iif(dt1 < :d1, pqty, 0)), 0),
           coalesce(sum(iif(dt1 < :d1 and diff >= 1, diff, 0)), 0),
           coalesce(sum(iif(dt1 >= :d1 and dt1 <= :d2, pqty, 0)), 0),
           coalesce(sum(iif(dt1 > :d2, pqty, 0)), 0),
           coalesce(sum(iif(dt1 >= :d1 and dt1 <= :d2 and dt1 <= :today and diff >= 1, diff, 0)), 0),
           coalesce(sum(iif(dt1 >= :d1 and dt1 <= :d2 and dt1 > :today, prj1, 0)), 0),
           min(dt1)
      from line_shjs where pline = :pline and seq = :seq and flag = '0'
      into :p_before, :o_before, :p_week, :p_next, :o_week, :prj_rest, :first_day;
    lastqty = maxvalue(0, round(p_before) - round(o_before));
    defqty = lastqty + round(p_week);
    defsah = defqty * tmu;
    aqty = round(o_week + prj_rest);
    acur = aqty * tmu;

    ct = null; ct_wf = null; bd = null; bd_wf = null; a_mc = null; sp_mc = null;
    select first 1 ct, ct_wf, bd, bd_wf, a_mc, sp_mc from ppc_zygx
      where cstyle = :cstyle and cls = :iecls order by cls1
      into :ct, :ct_wf, :bd, :bd_wf, :a_mc, :sp_mc;
    ct_op = iif(coalesce(ct, 0) > 0, 0.5 * coalesce(ct_wf, 0) / ct, 0);
    bd_op = iif(coalesce(bd, 0) > 0, 0.5 * coalesce(bd_wf, 0) / bd, 0);
    a_op = iif(coalesce(asah, 0) > 0, 0.5 * coalesce(awf, 0) / asah, 0);
    sp_op = iif(coalesce(esah, 0) > 0, 0.5 * coalesce(ewf, 0) / esah, 0);
    ct_sect = iif(ct_op > 0, scqty / ct_op, 0);
    bd_sect = iif(bd_op > 0, scqty / bd_op, 0);
    a_sect = iif(a_op > 0, scqty / a_op, 0);
    sp_sect = iif(sp_op > 0, scqty / sp_op, 0);

    -- Current front-phase dates: the default walk from the first live ledger day.
    dt01 = pf_ksrq; dt02 = pf_wcrq;
    if (first_day is not null and first_day is distinct from cfksrq) then
    begin
      dt01 = null; dt02 = null;
      select o_ksrq, o_wcrq from sp_weekplan_backwalk(:pzb, :first_day, iif(:pfxjs > 0, :scqty / :pfxjs, 0))
        into :dt01, :dt02;
    end
    first_start = minvalue(coalesce(pf_ksrq, cfksrq), coalesce(cfksrq, pf_ksrq), coalesce(e_ksrq, cfksrq));

    s1 = coalesce(ct, 0) + coalesce(bd, 0);
    s2 = tmu + coalesce(esah, 0);
    insert into tbl_sewingcontrolsheet (tm, line, seq1, ws, fty, flag6, cfm, eline, pqty, lastqty, currqty, nextqty,
        defsah, defqty, asah, aqty, dsah, dqty, dsp, dqp, zsect, fwdt, t3dt, ttlsect, zwf, zmc,
        ct_sah, bd_sah, ss_sah, pp_sah, sp_sah, sah_p1, sah_p2, ct_op, bd_op, ss_op, pp_op, a_op, sp_op, op_p1, op_p2,
        ct_sect, bd_sect, ss_sect, pp_sect, a_sect, sp_sect, sect_p1, sect_p2,
        ct_wf, bd_wf, ss_wf, pp_wf, a_wf, sp_wf, a_mc, sp_mc,
        a_dt1, ct_dt1, bd_dt1, ss_dt1, pp_dt1, sp_dt1, ct_dt2, bd_dt2, ss_dt2, pp_dt2, sp_dt2,
        ct_dt01, bd_dt01, ss_dt01, pp_dt01, ct_dt02, bd_dt02, ss_dt02, pp_dt02, lwdt, dtdiff1, dtdiff2)
      select :tm, s.pline, s.seq, s.tshop, s.tplant, left(s.flag6, 1), iif(s.cfksrq < :d1, 'Y', 'N'), s.ezb,
        round(:p_before), :lastqty, round(:p_week), round(:p_next),
        :defsah, :defqty, :acur, :aqty, :acur - :defsah, :aqty - :defqty,
        iif(:defsah > 0, (:acur - :defsah) * 100 / :defsah, 0), iif(:defqty > 0, (:aqty - :defqty) * 100 / :defqty, 0),
        s.quoriniszjs, coalesce(s.cplan, s.plan_date), :t3dt,
        iif(:first_start is null, null, datediff(day from :first_start to s.cfwcrq)), s.lstrs, s.trs,
        coalesce(:ct, 0), coalesce(:bd, 0), 0, 0, coalesce(s.esah, 0),
        iif(:s1 + :s2 > 0, :s1 * 100 / (:s1 + :s2), 0), iif(:s1 + :s2 > 0, :s2 * 100 / (:s1 + :s2), 0),
        :ct_op, :bd_op, 0, 0, :a_op, :sp_op,
        iif(:ct_op + :bd_op + :a_op + :sp_op > 0, (:ct_op + :bd_op) * 100 / (:ct_op + :bd_op + :a_op + :sp_op), 0),
        iif(:ct_op + :bd_op + :a_op + :sp_op > 0, (:a_op + :sp_op) * 100 / (:ct_op + :bd_op + :a_op + :sp_op), 0),
        :ct_sect, :bd_sect, 0, 0, :a_sect, :sp_sect,
        iif(:ct_sect + :bd_sect + :a_sect + :sp_sect > 0,
            (:ct_sect + :bd_sect) * 100 / (:ct_sect + :bd_sect + :a_sect + :sp_sect), 0),
        iif(:ct_sect + :bd_sect + :a_sect + :sp_sect > 0,
            (:a_sect + :sp_sect) * 100 / (:ct_sect + :bd_sect + :a_sect + :sp_sect), 0),
        :ct_wf, :bd_wf, null, null, s.awf, s.ewf, :a_mc, :sp_mc,
        coalesce(:a_ksrq1, s.cfksrq), s.pf_ksrq, s.pf_ksrq, s.pf_ksrq, s.pf_ksrq, s.e_ksrq,
        s.pf_wcrq, s.pf_wcrq, s.pf_wcrq, s.pf_wcrq, s.e_wcrq1,
        :dt01, :dt01, :dt01, :dt01, :dt02, :dt02, :dt02, :dt02,
        s.e_ksrq, datediff(day from s.cfwcrq to s.e_ksrq), datediff(day from s.cfwcrq to :t3dt)
      from tblshedule s where s.pline = :pline and s.seq = :seq;
  end
end^

create or alter procedure sp_qnsupplement_new1 (d1 date, d2 date, tm timestamp)
as
begin
  execute procedure sp_weekplan_fill(:d1, :d2, :tm, '', '');
end^

create or alter procedure sp_qnsupplement_new1_fty (d1 date, d2 date, tm timestamp, plant varchar(10))
as
begin
  execute procedure sp_weekplan_fill(:d1, :d2, :tm, :plant, '');
end^

create or alter procedure sp_qnsupplement_new1_tt (d1 date, d2 date, tm timestamp)
as
begin
  execute procedure sp_weekplan_fill(:d1, :d2, :tm, '', 'SC');
end^

-- The RWO colours of the QNs sewing in the week d1..d2 in plant x1 (a group
-- expanded, "ALL" or empty for all), with the colour's RWO quantity.
create or alter procedure sp_sewingplanningcontrolsheet1 (x1 varchar(10), d1 date, d2 date)
returns (j_no varchar(22), j2_job varchar(10), rwo varchar(10), acol varchar(4), qty integer)
as
declare variable plants varchar(40);
begin
  if (d1 is null or d2 is null) then exit;
  plants = f_plantlist(x1);
  for select distinct s.j_no, s.j2_job, s.rwo, s.acol from tblshedule s
        where s.cfksrq <= :d2 and s.cfwcrq >= :d1 and (:plants = '' or f_substr(s.tplant, :plants) >= 0)
          and s.pline not starting with 'TT'
        into :j_no, :j2_job, :rwo, :acol
  do
  begin
    select coalesce(sum(o.qty), 0) from tbl_sop o where o.j2_job = :j2_job and o.rwo = :rwo and o.acol = :acol
      into :qty;
    suspend;
  end
end^

-- What explains a week colour's RWO quantity beyond its QNs of the week: its
-- QNs sewn in other weeks ("other weeks") and its rest on no QN ("not on QN").
-- mode 'SC': the colours of the week's QNs on lines of workshop SC; else those
-- on lines not beginning with "TT".
create or alter procedure sp_weekplan_rwo_rest (x1 varchar(10), d1 date, d2 date, mode varchar(5))
returns (wc varchar(10), j_no varchar(22), j2_job varchar(10), cwo varchar(10), rwo varchar(10), fccs varchar(8),
         qn varchar(60), qty integer, scqty integer, rn varchar(20))
as
declare variable plants varchar(40);
declare variable acol varchar(4);
declare variable rqty integer;
declare variable ws varchar(10);
begin
  if (d1 is null or d2 is null) then exit;
  plants = f_plantlist(x1);
  for select s.j2_job, s.rwo, s.acol, min(s.tshop), min(s.j_no) from tblshedule s
        where s.cfksrq <= :d2 and s.cfwcrq >= :d1 and (:plants = '' or f_substr(s.tplant, :plants) >= 0)
          and ((:mode = 'SC' and s.pline in (select l.pline from tblline l where l.tshop = 'SC'))
               or (:mode <> 'SC' and s.pline not starting with 'TT'))
        group by s.j2_job, s.rwo, s.acol
        into :j2_job, :rwo, :acol, :ws, :j_no
  do
  begin
    select coalesce(sum(o.qty), 0), coalesce(sum(o.rqty), 0) from tbl_sop o
      where o.j2_job = :j2_job and o.rwo = :rwo and o.acol = :acol into :qty, :rqty;
    for select q.tshop, q.j_no, q.cwo, q.fccs, q.j2_job || '-' || coalesce(q.cwo, '') || '-' || q.rwo || '-' || coalesce(q.fccs, ''),
               coalesce(q.scqty, 0)
          from tblshedule q
          where q.j2_job = :j2_job and q.rwo = :rwo and q.acol = :acol and not (q.cfksrq <= :d2 and q.cfwcrq >= :d1)
          order by q.pline, q.seq
          into :wc, :j_no, :cwo, :fccs, :qn, :scqty
    do
    begin
      rn = 'other weeks';
      suspend;
    end
    if (rqty > 0) then
    begin
      -- the colour's own workshop, not that of its last QN of other weeks
      wc = ws; cwo = null; fccs = null; qn = :j2_job || '-' || :rwo; scqty = rqty; rn = 'not on QN';
      suspend;
    end
  end
end^

create or alter procedure sp_sewingplanningcontrolsheet4 (x1 varchar(10), d1 date, d2 date)
returns (wc varchar(10), j_no varchar(22), j2_job varchar(10), cwo varchar(10), rwo varchar(10), fccs varchar(8),
         qn varchar(60), qty integer, scqty integer, rn varchar(20))
as
begin
  for select wc, j_no, j2_job, cwo, rwo, fccs, qn, qty, scqty, rn from sp_weekplan_rwo_rest(:x1, :d1, :d2, '')
      into :wc, :j_no, :j2_job, :cwo, :rwo, :fccs, :qn, :qty, :scqty, :rn
  do suspend;
end^

create or alter procedure sp_sewingplanningcontrolsheet4_tt (x1 varchar(10), d1 date, d2 date)
returns (wc varchar(10), j_no varchar(22), j2_job varchar(10), cwo varchar(10), rwo varchar(10), fccs varchar(8),
         qn varchar(60), qty integer, scqty integer, rn varchar(20))
as
begin
  for select wc, j_no, j2_job, cwo, rwo, fccs, qn, qty, scqty, rn from sp_weekplan_rwo_rest(:x1, :d1, :d2, 'SC')
      into :wc, :j_no, :j2_job, :cwo, :rwo, :fccs, :qn, :qty, :scqty, :rn
  do suspend;
end^

SET TERM ; ^
