-- The GAI periodic summary on the maker side: the copy of the live 850
-- ledger rows the client writes before each run, the ranking work table of
-- the monthly runs, and the four summary procedures.

create table tbl_merovan_gai_src (
  tplant   varchar(10) not null,
  tshop    varchar(10),
  pline    varchar(10) not null,
  seq      integer not null,
  dseq     integer not null,
  dt1      date not null,
  j_no     varchar(22),
  csect_sp double precision,
  psect    double precision,
  prj1_sp  double precision,
  aqty_sp  double precision,
  awf      double precision,
  mwfsc    double precision,
  alrs     double precision,
  mwfbn    double precision,
  eff1     double precision,
  eff2_sp  double precision,
  eff3_sp  double precision
);
-- No key: a run replaces every row of its plants and dates, so a row copied
-- under an older date or plant only stays until a run covers that date.
create index ix_tbl_merovan_gai_src_dt on tbl_merovan_gai_src (dt1, tplant);

create table tbl_merovan_gaisummary_tmp (
  tm    timestamp not null,
  seq   integer not null,
  items varchar(30),
  r1    varchar(40),
  r2    varchar(40),
  r3    varchar(40),
  r4    varchar(40),
  r5    varchar(40),
  r6    varchar(40),
  r7    varchar(40),
  r8    varchar(40),
  r9    varchar(40),
  r10   varchar(40),
  r11   varchar(40),
  r12   varchar(40),
  constraint pk_tbl_merovan_gaisummary_tmp primary key (tm, seq)
);

set term ^ ;

-- The plants of a plant text, ';'-framed (";SL;GG;RX;"); '' for all.
create or alter function f_gai_plants (x varchar(10)) returns varchar(40)
as
begin
  x = upper(trim(coalesce(x, '')));
  if (x = '' or x = 'ALL') then
    return '';
  return ';' || case x when 'KBT' then 'KB' when 'CN' then 'SL;GG;RX' when 'GX' then 'GG;RX' when 'GD' then 'SL'
                else x end || ';';
end^

-- Σ a ÷ Σ b; 0 when the divisor is not above 0.
create or alter function f_gai_ratio (a double precision, b double precision) returns double precision
as
begin
  if (coalesce(b, 0) <= 0) then
    return 0;
  return coalesce(a, 0) / b;
end^

-- The sums of the copied rows of plants x1 (f_gai_plants) from x2 to x3 per
-- period k (x4 = 1: month "yyyy-MM", else day "yyyy-MM-dd") and plant f (x6
-- '1': f '' over all plants); x5 a j_no pattern (empty: every project). The
-- v sums are weighted by csect_sp.
create or alter procedure sp_merovan_gai_sums (x1 varchar(40), x2 date, x3 date, x4 smallint, x5 varchar(41),
                                             x6 varchar(1))
returns (k varchar(10), f varchar(10), w double precision, ps double precision, pd double precision,
         ad double precision, v1 double precision, v2 double precision, v3 double precision, v4 double precision,
         v5 double precision, v6 double precision, v7 double precision)
as
begin
  for
    select k, f, sum(csect_sp), sum(psect), sum(prj1_sp), sum(aqty_sp), sum(awf * csect_sp), sum(mwfsc * csect_sp),
           sum(alrs * csect_sp), sum(mwfbn * csect_sp), sum(eff1 * csect_sp), sum(eff2_sp * csect_sp),
           sum(eff3_sp * csect_sp)
      from (select case when :x4 = 1 then left(cast(dt1 as varchar(10)), 7) else cast(dt1 as varchar(10)) end as k,
                   case when :x6 = '1' then '' else tplant end as f,
                   coalesce(csect_sp, 0) as csect_sp, coalesce(psect, 0) as psect, coalesce(prj1_sp, 0) as prj1_sp,
                   coalesce(aqty_sp, 0) as aqty_sp, coalesce(awf, 0) as awf, coalesce(mwfsc, 0) as mwfsc,
                   coalesce(alrs, 0) as alrs, coalesce(mwfbn, 0) as mwfbn, coalesce(eff1, 0) as eff1,
                   coalesce(eff2_sp, 0) as eff2_sp, coalesce(eff3_sp, 0) as eff3_sp
              from tbl_merovan_gai_src
              where dt1 >= :x2 and dt1 <= :x3 and csect_sp > 0 and tshop is distinct from 'SC1'
                and (:x1 = '' or position(';' || tplant || ';' in :x1) > 0)
                and (:x5 = '' or j_no like :x5))
      group by k, f
      order by k, f
      into :k, :f, :w, :ps, :pd, :ad, :v1, :v2, :v3, :v4, :v5, :v6, :v7
  do
    suspend;
end^

-- The figures of a set of sums: W(v) = Σ(v × csect_sp) ÷ Σ csect_sp; a divisor not above 0 gives 0.
create or alter procedure sp_merovan_gai_figures (w double precision, ps double precision, pd double precision,
                                                ad double precision, v1 double precision, v2 double precision,
                                                v3 double precision, v4 double precision, v5 double precision,
                                                v6 double precision, v7 double precision)
returns (sxgsl double precision, dbl double precision, aprs double precision, aprs1 double precision,
         sjrs double precision, sjrs1 double precision, apbz double precision, aplxl double precision,
         sjlxl double precision, sjlxl_rj double precision)
as
begin
  sxgsl = f_gai_ratio(w * 100, ps);
  dbl = f_gai_ratio(ad * 100, pd);
  aprs = f_gai_ratio(v1, w);
  aprs1 = f_gai_ratio(v2, w);
  sjrs = f_gai_ratio(v3, w);
  sjrs1 = f_gai_ratio(v4, w);
  apbz = f_gai_ratio(aprs1, aprs);
  aplxl = f_gai_ratio(v5, w);
  sjlxl = f_gai_ratio(v6, w);
  sjlxl_rj = f_gai_ratio(v7, w);
  suspend;
end^

-- One row per period (x4 = 1: month, else day) and plant of the copied rows
-- of plants x1 from x2 to x3; x5 a j_no pattern (empty: every project), x6
-- '1' one row per period over all plants (fty ''). The _z and _p columns
-- repeat the period's figures over every plant. With a stamp x7 the ranking
-- of the lines over the range is written under it.
create or alter procedure sp_merovan_gai_summary_run (x1 varchar(10), x2 date, x3 date, x4 smallint,
                                                    x5 varchar(40), x6 varchar(1), x7 timestamp)
returns (dt varchar(10), fty varchar(10), sxsj double precision, sxgsl double precision, apcl double precision,
         sjcl double precision, dbl double precision, aprs double precision, aprs1 double precision,
         sjrs double precision, apbz double precision, sjrs1 double precision, aplxl double precision,
         sjlxl double precision, sjlxl_rj double precision, sjcl_z double precision, sxgsl_p double precision,
         dbl_p double precision, aprs_p double precision, aprs1_p double precision, sjrs_p double precision,
         sjrs1_p double precision, aplxl_p double precision, sjlxl_p double precision, sjlxl_rj_p double precision)
as
declare variable plants varchar(40);
declare variable pat varchar(41);
declare variable w double precision;
declare variable ps double precision;
declare variable pd double precision;
declare variable ad double precision;
declare variable v1 double precision;
declare variable v2 double precision;
declare variable v3 double precision;
declare variable v4 double precision;
declare variable v5 double precision;
declare variable v6 double precision;
declare variable v7 double precision;
declare variable tw double precision;
declare variable tps double precision;
declare variable tpd double precision;
declare variable tad double precision;
declare variable tv1 double precision;
declare variable tv2 double precision;
declare variable tv3 double precision;
declare variable tv4 double precision;
declare variable tv5 double precision;
declare variable tv6 double precision;
declare variable tv7 double precision;
declare variable last_dt varchar(10);
declare variable rank_seq integer;
declare variable rank_no integer;
declare variable rank_line varchar(10);
declare variable rank_value double precision;
declare variable rank_text varchar(40);
begin
  if (x2 is null or x3 is null) then
    exit;
  plants = f_gai_plants(x1);
  pat = coalesce(x5, '');
  if (pat = '%') then
    pat = '';
  x4 = coalesce(x4, 0);
  -- one pass: the period's sums over every plant of the run ride along
  last_dt = null;
  for
    select k, f, w, ps, pd, ad, v1, v2, v3, v4, v5, v6, v7,
           sum(w) over (partition by k), sum(ps) over (partition by k), sum(pd) over (partition by k),
           sum(ad) over (partition by k), sum(v1) over (partition by k), sum(v2) over (partition by k),
           sum(v3) over (partition by k), sum(v4) over (partition by k), sum(v5) over (partition by k),
           sum(v6) over (partition by k), sum(v7) over (partition by k)
      from sp_merovan_gai_sums(:plants, :x2, :x3, :x4, :pat, :x6)
      order by k, f
      into :dt, :fty, :w, :ps, :pd, :ad, :v1, :v2, :v3, :v4, :v5, :v6, :v7,
           :tw, :tps, :tpd, :tad, :tv1, :tv2, :tv3, :tv4, :tv5, :tv6, :tv7
  do
  begin
    sxsj = w;
    apcl = pd;
    sjcl = ad;
    select sxgsl, dbl, aprs, aprs1, sjrs, sjrs1, apbz, aplxl, sjlxl, sjlxl_rj
      from sp_merovan_gai_figures(:w, :ps, :pd, :ad, :v1, :v2, :v3, :v4, :v5, :v6, :v7)
      into :sxgsl, :dbl, :aprs, :aprs1, :sjrs, :sjrs1, :apbz, :aplxl, :sjlxl, :sjlxl_rj;
    if (last_dt is distinct from dt) then
    begin
      -- the period over all plants of the run
      sjcl_z = tad;
      select sxgsl, dbl, aprs, aprs1, sjrs, sjrs1, aplxl, sjlxl, sjlxl_rj
        from sp_merovan_gai_figures(:tw, :tps, :tpd, :tad, :tv1, :tv2, :tv3, :tv4, :tv5, :tv6, :tv7)
        into :sxgsl_p, :dbl_p, :aprs_p, :aprs1_p, :sjrs_p, :sjrs1_p, :aplxl_p, :sjlxl_p, :sjlxl_rj_p;
      last_dt = dt;
    end
    suspend;
  end

  if (x7 is null) then
    exit;
  -- the ranking of the run: the stamp's rows and rows older than 7 days go first
  delete from tbl_merovan_gaisummary_tmp where tm = :x7 or tm < dateadd(-7 day to cast('now' as timestamp));
  rank_seq = 1;
  while (rank_seq <= 2) do
  begin
    insert into tbl_merovan_gaisummary_tmp (tm, seq, items)
      values (:x7, :rank_seq, trim(case when :rank_seq = 1 then 'GAI %' else 'Line Eff %' end));
    rank_no = 0;
    for
      select first 12 pline,
             case when :rank_seq = 1 then f_gai_ratio(sum(coalesce(aqty_sp, 0)) * 100, sum(coalesce(prj1_sp, 0)))
                  else f_gai_ratio(sum(coalesce(eff2_sp, 0) * csect_sp), sum(csect_sp)) end as v
        from tbl_merovan_gai_src
        where dt1 >= :x2 and dt1 <= :x3 and csect_sp > 0 and tshop is distinct from 'SC1'
          and (:plants = '' or position(';' || tplant || ';' in :plants) > 0)
          and (:pat = '' or j_no like :pat)
        group by pline
        order by 2 desc, 1
        into :rank_line, :rank_value
    do
    begin
      rank_no = rank_no + 1;
      rank_text = rank_line || ' ' || cast(cast(round(rank_value, 2) as numeric(18, 2)) as varchar(24));
      update tbl_merovan_gaisummary_tmp set
        r1 = case when :rank_no = 1 then :rank_text else r1 end,
        r2 = case when :rank_no = 2 then :rank_text else r2 end,
        r3 = case when :rank_no = 3 then :rank_text else r3 end,
        r4 = case when :rank_no = 4 then :rank_text else r4 end,
        r5 = case when :rank_no = 5 then :rank_text else r5 end,
        r6 = case when :rank_no = 6 then :rank_text else r6 end,
        r7 = case when :rank_no = 7 then :rank_text else r7 end,
        r8 = case when :rank_no = 8 then :rank_text else r8 end,
        r9 = case when :rank_no = 9 then :rank_text else r9 end,
        r10 = case when :rank_no = 10 then :rank_text else r10 end,
        r11 = case when :rank_no = 11 then :rank_text else r11 end,
        r12 = case when :rank_no = 12 then :rank_text else r12 end
        where tm = :x7 and seq = :rank_seq;
    end
    rank_seq = rank_seq + 1;
  end
end^

-- Daily, every project.
create or alter procedure sp_merovan_gai_summary (x1 varchar(10), x2 date, x3 date)
returns (dt varchar(10), fty varchar(10), sxsj double precision, sxgsl double precision, apcl double precision,
         sjcl double precision, dbl double precision, aprs double precision, aprs1 double precision,
         sjrs double precision, apbz double precision, sjrs1 double precision, aplxl double precision,
         sjlxl double precision, sjlxl_rj double precision, sjcl_z double precision, sxgsl_p double precision,
         dbl_p double precision, aprs_p double precision, aprs1_p double precision, sjrs_p double precision,
         sjrs1_p double precision, aplxl_p double precision, sjlxl_p double precision, sjlxl_rj_p double precision)
as
begin
  for select * from sp_merovan_gai_summary_run(:x1, :x2, :x3, 0, '', '0', null)
    into :dt, :fty, :sxsj, :sxgsl, :apcl, :sjcl, :dbl, :aprs, :aprs1, :sjrs, :apbz, :sjrs1, :aplxl, :sjlxl,
         :sjlxl_rj, :sjcl_z, :sxgsl_p, :dbl_p, :aprs_p, :aprs1_p, :sjrs_p, :sjrs1_p, :aplxl_p, :sjlxl_p, :sjlxl_rj_p
  do suspend;
end^

-- Monthly, every project; the ranking under the stamp x4.
create or alter procedure sp_merovan_gai_summary_m (x1 varchar(10), x2 date, x3 date, x4 timestamp)
returns (dt varchar(10), fty varchar(10), sxsj double precision, sxgsl double precision, apcl double precision,
         sjcl double precision, dbl double precision, aprs double precision, aprs1 double precision,
         sjrs double precision, apbz double precision, sjrs1 double precision, aplxl double precision,
         sjlxl double precision, sjlxl_rj double precision, sjcl_z double precision, sxgsl_p double precision,
         dbl_p double precision, aprs_p double precision, aprs1_p double precision, sjrs_p double precision,
         sjrs1_p double precision, aplxl_p double precision, sjlxl_p double precision, sjlxl_rj_p double precision)
as
begin
  for select * from sp_merovan_gai_summary_run(:x1, :x2, :x3, 1, '', '0', :x4)
    into :dt, :fty, :sxsj, :sxgsl, :apcl, :sjcl, :dbl, :aprs, :aprs1, :sjrs, :apbz, :sjrs1, :aplxl, :sjlxl,
         :sjlxl_rj, :sjcl_z, :sxgsl_p, :dbl_p, :aprs_p, :aprs1_p, :sjrs_p, :sjrs1_p, :aplxl_p, :sjlxl_p, :sjlxl_rj_p
  do suspend;
end^

-- Daily, the projects matching x4; x5 '1' over all plants.
create or alter procedure sp_merovan_gai_summary_cust (x1 varchar(10), x2 date, x3 date, x4 varchar(40), x5 varchar(1))
returns (dt varchar(10), fty varchar(10), sxsj double precision, sxgsl double precision, apcl double precision,
         sjcl double precision, dbl double precision, aprs double precision, aprs1 double precision,
         sjrs double precision, apbz double precision, sjrs1 double precision, aplxl double precision,
         sjlxl double precision, sjlxl_rj double precision, sjcl_z double precision, sxgsl_p double precision,
         dbl_p double precision, aprs_p double precision, aprs1_p double precision, sjrs_p double precision,
         sjrs1_p double precision, aplxl_p double precision, sjlxl_p double precision, sjlxl_rj_p double precision)
as
begin
  for select * from sp_merovan_gai_summary_run(:x1, :x2, :x3, 0, :x4, :x5, null)
    into :dt, :fty, :sxsj, :sxgsl, :apcl, :sjcl, :dbl, :aprs, :aprs1, :sjrs, :apbz, :sjrs1, :aplxl, :sjlxl,
         :sjlxl_rj, :sjcl_z, :sxgsl_p, :dbl_p, :aprs_p, :aprs1_p, :sjrs_p, :sjrs1_p, :aplxl_p, :sjlxl_p, :sjlxl_rj_p
  do suspend;
end^

-- Monthly, the projects matching x5; x6 '1' over all plants; the ranking under x4.
create or alter procedure sp_merovan_gai_summary_cust_m (x1 varchar(10), x2 date, x3 date, x4 timestamp,
                                                       x5 varchar(40), x6 varchar(1))
returns (dt varchar(10), fty varchar(10), sxsj double precision, sxgsl double precision, apcl double precision,
         sjcl double precision, dbl double precision, aprs double precision, aprs1 double precision,
         sjrs double precision, apbz double precision, sjrs1 double precision, aplxl double precision,
         sjlxl double precision, sjlxl_rj double precision, sjcl_z double precision, sxgsl_p double precision,
         dbl_p double precision, aprs_p double precision, aprs1_p double precision, sjrs_p double precision,
         sjrs1_p double precision, aplxl_p double precision, sjlxl_p double precision, sjlxl_rj_p double precision)
as
begin
  for select * from sp_merovan_gai_summary_run(:x1, :x2, :x3, 1, :x5, :x6, :x4)
    into :dt, :fty, :sxsj, :sxgsl, :apcl, :sjcl, :dbl, :aprs, :aprs1, :sjrs, :apbz, :sjrs1, :aplxl, :sjlxl,
         :sjlxl_rj, :sjcl_z, :sxgsl_p, :dbl_p, :aprs_p, :aprs1_p, :sjrs_p, :sjrs1_p, :aplxl_p, :sjlxl_p, :sjlxl_rj_p
  do suspend;
end^

set term ; ^
