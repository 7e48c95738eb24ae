-- Events of GAI below index (the ticked causes of a QN-day, 850, or of a
-- QN-week, 915) listed open or completed, and the notepad analysis: how often
-- each 850 cause was recorded in a scope and what it cost.

create table tmp_gaimarks_sp (
  tm            timestamp not null,
  tplant        varchar(10),
  tshop         varchar(10),
  pline         varchar(10),
  seq           integer,
  j_no          varchar(22),
  j2_job        varchar(10),
  cwo           varchar(10),
  rwo           varchar(10),
  fccs          varchar(10),
  qn_no         varchar(45),
  cstyle        varchar(35),
  acol          varchar(10),
  dt1           date,
  cfwcrq        date,
  muser         varchar(20),
  marks_sp      varchar(500),
  m_sp          varchar(500),
  oth           varchar(250),
  sloc          integer,
  yy_desc       varchar(200),
  yy_desc_e     varchar(200),
  yy_desc1      varchar(500),
  rseq          integer,
  yy_desc_cde01 varchar(1),
  yy_desc_cde   varchar(300),
  ws_seq        integer,
  hday          double precision
);
create index ix_tmp_gaimarks_sp_tm on tmp_gaimarks_sp (tm);

create table tbl_gai_notepad_tmp (
  tm     timestamp not null,
  fty    varchar(10),
  wks    varchar(10),
  pline  varchar(10),
  cd     varchar(10),
  edesc  varchar(200),
  cnt    integer,
  sect   double precision,
  wf     double precision,
  mc     double precision,
  tsect  double precision,
  s1     double precision,
  twf    double precision,
  w1     double precision,
  tmc    double precision,
  m1     double precision,
  cnt04  integer,
  cnt02  integer,
  cnt03  integer
);
create index ix_tbl_gai_notepad_tmp_tm on tbl_gai_notepad_tmp (tm);

set term ^ ;

-- The events of a scheme (x2 850 or 915) under stamp x1: x3 0 the open ones,
-- 1 those completed with the happen date in x4..x5. One row per ticked cause.
create or alter procedure sp_merovan_gaimarks_fill (x1 timestamp, x2 integer, x3 smallint, x4 date, x5 date)
as
declare variable pl varchar(10);
declare variable sq integer;
declare variable d0 date;
declare variable w1 date;
declare variable w2 date;
declare variable happen date;
declare variable done date;
declare variable usr varchar(50);
declare variable marks varchar(500);
declare variable rs integer;
declare variable flzb varchar(5);
declare variable fle varchar(100);
declare variable yyseq integer;
declare variable yyzb varchar(5);
declare variable yyd varchar(150);
declare variable yyde varchar(150);
declare variable oth varchar(250);
declare variable cdt date;
declare variable loc integer;
declare variable msp varchar(500);
declare variable blk integer;
declare variable tp varchar(10);
declare variable ts varchar(10);
begin
  if (x1 is null) then
    exit;
  delete from tmp_gaimarks_sp where tm = :x1 or tm < dateadd(-7 day to cast('now' as timestamp));
  if (x3 = 1 and (x4 is null or x5 is null)) then
    exit;
  if (x2 = 850) then
    for
      select r.pline, r.seq, r.dt1, max(r.act_cmpdt)
        from line_shjs_remarks_new1 r
        where r.spe = 'SPE' and r.chk = 1
        group by r.pline, r.seq, r.dt1
        having (:x3 = 0 and sum(case when coalesce(r.cmp1, 0) = 0 then 1 else 0 end) > 0)
            or (:x3 = 1 and sum(case when coalesce(r.cmp1, 0) = 0 then 1 else 0 end) = 0
                and r.dt1 >= :x4 and r.dt1 <= :x5)
        into :pl, :sq, :happen, :done
    do
    begin
      usr = null; marks = null;
      select first 1 muser, marks_sp from line_shjs
        where pline = :pl and seq = :sq and dt1 = :happen and flag = '0'
        order by dseq
        into :usr, :marks;
      loc = 0;
      for
        select rseq, fl_zb, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, coalesce(oth, '')
          from line_shjs_remarks_new1
          where pline = :pl and seq = :sq and dt1 = :happen and spe = 'SPE' and chk = 1
          order by rseq
          into :rs, :flzb, :fle, :yyseq, :yyzb, :yyd, :yyde, :oth
      do
      begin
        loc = loc + 1;
        msp = null;
        select first 1 remarks from tbl_gaiactionlog_detail
          where pline = :pl and seq = :sq and dt1 = :happen and typ = '850' and rseq = :rs
          order by a_seq desc, dseq desc
          into :msp;
        insert into tmp_gaimarks_sp (tm, tplant, tshop, pline, seq, j_no, j2_job, cwo, rwo, fccs, qn_no, cstyle, acol,
                                     dt1, cfwcrq, muser, marks_sp, m_sp, oth, sloc, yy_desc, yy_desc_e, yy_desc1, rseq,
                                     yy_desc_cde01, yy_desc_cde, hday)
          select :x1, s.tplant, s.tshop, s.pline, s.seq, s.j_no, s.j2_job, s.cwo, s.rwo, s.fccs,
                 coalesce(s.j2_job, '') || '-' || coalesce(s.cwo_n, '') || '-' || coalesce(s.fccs, ''),
                 s.cstyle, s.acol, :happen, s.cfwcrq, :usr, :marks, :msp, :oth, :loc, :yyd, :yyde,
                 coalesce(:fle, '') || ': ' || coalesce(:yyde, ''), :rs,
                 case when coalesce(:yyseq, 0) < 60 then '0' else '1' end,
                 case when coalesce(:yyseq, 0) < 60 then null
                      else coalesce(:flzb, '') || coalesce(:yyzb, '') || ' ' || :oth end,
                 case when :x3 = 0 then current_date - :happen else coalesce(:done, :happen) - :happen end
            from tblshedule s where s.pline = :pl and s.seq = :sq;
      end
    end
  else
    for
      select r.pline, r.seq, r.sdt1, r.sdt2, coalesce(min(r.dt1), r.sdt1), max(r.cmp_dt), max(r.usr)
        from tbl_e915_remarks1 r
        where r.chk = 1
        group by r.pline, r.seq, r.sdt1, r.sdt2
        having (:x3 = 0 and sum(case when coalesce(r.cmp1, 0) = 0 then 1 else 0 end) > 0)
            or (:x3 = 1 and sum(case when coalesce(r.cmp1, 0) = 0 then 1 else 0 end) = 0
                and coalesce(min(r.dt1), r.sdt1) >= :x4 and coalesce(min(r.dt1), r.sdt1) <= :x5)
        into :pl, :sq, :w1, :w2, :happen, :done, :usr
    do
    begin
      loc = 0;
      for
        select rseq, fl_zb, fl_e, yy_seq, yy_zb, yy_desc, yy_desc_e, coalesce(oth, ''), dt1
          from tbl_e915_remarks1
          where pline = :pl and seq = :sq and sdt1 = :w1 and sdt2 = :w2 and chk = 1
          order by rseq
          into :rs, :flzb, :fle, :yyseq, :yyzb, :yyd, :yyde, :oth, :cdt
      do
      begin
        loc = loc + 1;
        msp = null;
        select first 1 remarks from tbl_gaiactionlog_detail
          where pline = :pl and seq = :sq and dt1 = :cdt and typ = '915' and rseq = :rs
          order by a_seq desc, dseq desc
          into :msp;
        insert into tmp_gaimarks_sp (tm, tplant, tshop, pline, seq, j_no, j2_job, cwo, rwo, fccs, qn_no, cstyle, acol,
                                     dt1, cfwcrq, muser, marks_sp, m_sp, oth, sloc, yy_desc, yy_desc_e, yy_desc1, rseq,
                                     yy_desc_cde01, yy_desc_cde, hday)
          select :x1, s.tplant, s.tshop, s.pline, s.seq, s.j_no, s.j2_job, s.cwo, s.rwo, s.fccs,
                 coalesce(s.j2_job, '') || '-' || coalesce(s.cwo_n, '') || '-' || coalesce(s.fccs, ''),
                 s.cstyle, s.acol, :happen, s.cfwcrq, :usr, '', :msp, :oth, :loc, :yyd, :yyde,
                 coalesce(:fle, '') || ': ' || coalesce(:yyde, ''), :rs,
                 case when coalesce(:yyseq, 0) < 60 then '0' else '1' end,
                 case when coalesce(:yyseq, 0) < 60 then null
                      else coalesce(:flzb, '') || coalesce(:yyzb, '') || ' ' || :oth end,
                 case when :x3 = 0 then current_date - :happen else coalesce(:done, :happen) - :happen end
            from tblshedule s where s.pline = :pl and s.seq = :sq;
      end
    end
  -- the QN blocks numbered in print order
  blk = 0;
  for
    select distinct tplant, tshop, pline, seq from tmp_gaimarks_sp where tm = :x1
      order by tplant, tshop, pline, seq
      into :tp, :ts, :pl, :sq
  do
  begin
    blk = blk + 1;
    update tmp_gaimarks_sp set ws_seq = :blk
      where tm = :x1 and pline = :pl and seq = :sq
        and tplant is not distinct from :tp and tshop is not distinct from :ts;
  end
end^

-- The open 850 events.
create or alter procedure sp_merovan_gaimarks_sp (x1 timestamp)
as
begin
  execute procedure sp_merovan_gaimarks_fill(:x1, 850, 0, null, null);
end^

-- The 850 events completed with the happen date in x2..x3.
create or alter procedure sp_merovan_gaimarks_sp_cmp (x1 timestamp, x2 date, x3 date)
as
begin
  execute procedure sp_merovan_gaimarks_fill(:x1, 850, 1, :x2, :x3);
end^

-- The open 915 events.
create or alter procedure sp_merovan_915gaimarks (x1 timestamp)
as
begin
  execute procedure sp_merovan_gaimarks_fill(:x1, 915, 0, null, null);
end^

-- The 915 events completed with the happen date in x2..x3.
create or alter procedure sp_merovan_915gaimarks_cmp (x1 timestamp, x2 date, x3 date)
as
begin
  execute procedure sp_merovan_gaimarks_fill(:x1, 915, 1, :x2, :x3);
end^

-- The ticked 850 causes of the scope's QN-days (live ledger rows of plant x2,
-- workshop x3, line x4 from x5 to x6; empty = all) counted per plant,
-- workshop, line and cause under stamp x1; x7 1 the Chinese descriptions.
create or alter procedure sp_notepad_analysis_fill (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 varchar(10),
                                                  x5 date, x6 date, x7 smallint)
as
declare variable plants varchar(40);
declare variable fp varchar(10);
declare variable ws varchar(10);
declare variable pl varchar(10);
declare variable cd varchar(10);
declare variable ed varchar(200);
declare variable grp varchar(5);
declare variable n integer;
declare variable js double precision;
declare variable rs double precision;
declare variable ts double precision;
declare variable tw double precision;
declare variable tc double precision;
declare variable n04 integer;
declare variable n02 integer;
declare variable n03 integer;
begin
  if (x1 is null) then
    exit;
  delete from tbl_gai_notepad_tmp where tm = :x1 or tm < dateadd(-7 day to cast('now' as timestamp));
  if (x5 is null or x6 is null) then
    exit;
  plants = f_plantlist(x2);
  x3 = coalesce(trim(x3), '');
  x4 = coalesce(trim(x4), '');
  -- the scope's QN-days (live ledger rows in range) by their class
  select coalesce(sum(c.b04), 0), coalesce(sum(c.b02), 0), coalesce(sum(c.b03), 0)
    from (select distinct d.pline, d.seq, d.dt1 from line_shjs d
            where d.flag = '0' and d.dt1 >= :x5 and d.dt1 <= :x6
              and (:plants = '' or f_substr(d.tplant, :plants) >= 0)
              and (:x3 = '' or d.tshop = :x3) and (:x4 = '' or d.pline = :x4)) q
    join line_shjs_remarks1_sp c on c.pline = q.pline and c.seq = q.seq and c.dt1 = q.dt1
    into :n04, :n02, :n03;
  for
    select q.tplant, q.tshop, q.pline, coalesce(r.fl_zb, '') || coalesce(r.yy_zb, ''), max(r.fl_zb),
           max(case when coalesce(r.yy_seq, 0) >= 60 then (case when :x7 = 1 then r.fl else r.fl_e end)
                    else (case when :x7 = 1 then r.yy_desc else r.yy_desc_e end) end),
           count(*), sum(coalesce(r.js, 0)), sum(coalesce(r.rs, 0))
      from (select distinct d.tplant, d.tshop, d.pline, d.seq, d.dt1 from line_shjs d
              where d.flag = '0' and d.dt1 >= :x5 and d.dt1 <= :x6
                and (:plants = '' or f_substr(d.tplant, :plants) >= 0)
                and (:x3 = '' or d.tshop = :x3) and (:x4 = '' or d.pline = :x4)) q
      join line_shjs_remarks_new1 r on r.pline = q.pline and r.seq = q.seq and r.dt1 = q.dt1
      where r.spe = 'SPE' and r.chk = 1
      group by 1, 2, 3, 4
      into :fp, :ws, :pl, :cd, :grp, :ed, :n, :js, :rs
  do
  begin
    -- the line's live rows in range
    select sum(coalesce(d.psect, 0)),
           case when sum(case when d.csect_sp > 0 then d.csect_sp else 0 end) > 0
                then sum(case when d.csect_sp > 0 then coalesce(d.alrs, 0) * d.csect_sp else 0 end)
                     / sum(case when d.csect_sp > 0 then d.csect_sp else 0 end) else 0 end,
           case when sum(case when d.csect_sp > 0 then d.csect_sp else 0 end) > 0
                then sum(case when d.csect_sp > 0 then coalesce(d.sjyc, 0) * d.csect_sp else 0 end)
                     / sum(case when d.csect_sp > 0 then d.csect_sp else 0 end) else 0 end
      from line_shjs d
      where d.flag = '0' and d.dt1 >= :x5 and d.dt1 <= :x6 and d.pline = :pl
        and d.tplant is not distinct from :fp and d.tshop is not distinct from :ws
      into :ts, :tw, :tc;
    ts = coalesce(ts, 0);
    insert into tbl_gai_notepad_tmp (tm, fty, wks, pline, cd, edesc, cnt, sect, wf, mc, tsect, s1, twf, w1, tmc, m1,
                                     cnt04, cnt02, cnt03)
      values (:x1, :fp, :ws, :pl, :cd, :ed, :n, :js,
              case when :grp = '2.3' then 0 else :rs end,
              case when :grp = '2.3' then :rs else 0 end,
              :ts, case when :ts > 0 then :js * 100 / :ts else 0 end,
              :tw, case when :grp <> '2.3' and :n > 0 then :rs / :n else 0 end,
              :tc, case when :grp = '2.3' and :n > 0 then :rs / :n else 0 end,
              :n04, :n02, :n03);
  end
end^

-- English descriptions.
create or alter procedure sp_notepad_analysis (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 varchar(10),
                                             x5 date, x6 date)
as
begin
  execute procedure sp_notepad_analysis_fill(:x1, :x2, :x3, :x4, :x5, :x6, 0);
end^

-- Chinese descriptions.
create or alter procedure sp_notepad_analysis_chn (x1 timestamp, x2 varchar(10), x3 varchar(10), x4 varchar(10),
                                                 x5 date, x6 date)
as
begin
  execute procedure sp_notepad_analysis_fill(:x1, :x2, :x3, :x4, :x5, :x6, 1);
end^

set term ; ^
