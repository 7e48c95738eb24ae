-- Packing: basic packing operations, the packing sheets of styles with their
-- operation lines, and the day plans of delivery-notice RWO lines.

create table tbl_kesto_pack_opt (
  dseq     integer not null,
  optc     varchar(20),
  optd     varchar(50),
  sam      double precision,
  sah      double precision,
  rt       double precision,
  marks    blob sub_type text,
  cust     varchar(10),
  constraint pk_tbl_kesto_pack_opt primary key (dseq)
);

create table tbl_kesto_pack_opt01 (
  seq      integer not null,
  artno    varchar(20),
  cstyle   varchar(35),
  opt      varchar(20),
  obs      varchar(20),
  sam      double precision,
  sah      double precision,
  rt       double precision,
  dt       date,
  constraint pk_tbl_kesto_pack_opt01 primary key (seq)
);
create index ix_tbl_kesto_pack_opt01_cstyle on tbl_kesto_pack_opt01 (cstyle);

-- Line numbers run over the whole table.
create table tbl_kesto_pack_opt02 (
  seq      integer not null,
  dseq     integer not null,
  pk       varchar(20),
  opts     integer,
  optc     varchar(10),
  optd     varchar(50),
  sam      double precision,
  sah      double precision,
  rt       double precision,
  marks    blob sub_type text,
  constraint pk_tbl_kesto_pack_opt02 primary key (seq, dseq),
  constraint uq_tbl_kesto_pack_opt02_dseq unique (dseq)
);

create table tbl_packing_plan (
  seq      integer not null,
  tplant   varchar(10),
  kesto    varchar(20),
  exfty    date,
  j_no     varchar(22),
  j2_job   varchar(10),
  cstyle   varchar(35),
  acol     varchar(10),
  rwo      varchar(10),
  qty      integer,
  sqty     integer,
  zb       varchar(10),
  dt       date,
  t2_p      integer,
  t2_smv    double precision,
  t2_a      integer,
  ip1_p      integer,
  ip1_smv    double precision,
  ip1_a      integer,
  ip2_p      integer,
  ip2_smv    double precision,
  ip2_a      integer,
  cp1_p      integer,
  cp1_smv    double precision,
  cp1_a      integer,
  cp2_p      integer,
  cp2_smv    double precision,
  cp2_a      integer,
  t3_p      integer,
  t3_smv    double precision,
  t3_a      integer,
  constraint pk_tbl_packing_plan primary key (seq)
);
create index ix_tbl_packing_plan_day on tbl_packing_plan (zb, dt, j2_job, rwo);

-- Packed quantities by date, WO and RWO from the packing rounds of the
-- transit ledger: T2 packing, inner pack and carton pack (carton packed is T3).
create view transit_pack (dt, j2_job, rwo, typ, qty) as
  select pdt1, j2_job, rwo, cast('T2' as varchar(5)), pq1 from tbl_lwo where pdt1 is not null and pq1 is not null
  union all
  select pdt2, j2_job, rwo, cast('T2' as varchar(5)), pq2 from tbl_lwo where pdt2 is not null and pq2 is not null
  union all
  select pdt3, j2_job, rwo, cast('T2' as varchar(5)), pq3 from tbl_lwo where pdt3 is not null and pq3 is not null
  union all
  select pdt4, j2_job, rwo, cast('T2' as varchar(5)), pq4 from tbl_lwo where pdt4 is not null and pq4 is not null
  union all
  select pdt5, j2_job, rwo, cast('T2' as varchar(5)), pq5 from tbl_lwo where pdt5 is not null and pq5 is not null
  union all
  select pdt6, j2_job, rwo, cast('T2' as varchar(5)), pq6 from tbl_lwo where pdt6 is not null and pq6 is not null
  union all
  select pdt7, j2_job, rwo, cast('T2' as varchar(5)), pq7 from tbl_lwo where pdt7 is not null and pq7 is not null
  union all
  select pdt8, j2_job, rwo, cast('T2' as varchar(5)), pq8 from tbl_lwo where pdt8 is not null and pq8 is not null
  union all
  select pdt9, j2_job, rwo, cast('T2' as varchar(5)), pq9 from tbl_lwo where pdt9 is not null and pq9 is not null
  union all
  select pdt10, j2_job, rwo, cast('T2' as varchar(5)), pq10 from tbl_lwo where pdt10 is not null and pq10 is not null
  union all
  select pdt11, j2_job, rwo, cast('T2' as varchar(5)), pq11 from tbl_lwo where pdt11 is not null and pq11 is not null
  union all
  select pdt12, j2_job, rwo, cast('T2' as varchar(5)), pq12 from tbl_lwo where pdt12 is not null and pq12 is not null
  union all
  select pdt13, j2_job, rwo, cast('T2' as varchar(5)), pq13 from tbl_lwo where pdt13 is not null and pq13 is not null
  union all
  select pdt14, j2_job, rwo, cast('T2' as varchar(5)), pq14 from tbl_lwo where pdt14 is not null and pq14 is not null
  union all
  select pdt15, j2_job, rwo, cast('T2' as varchar(5)), pq15 from tbl_lwo where pdt15 is not null and pq15 is not null
  union all
  select pdt16, j2_job, rwo, cast('T2' as varchar(5)), pq16 from tbl_lwo where pdt16 is not null and pq16 is not null
  union all
  select pdt17, j2_job, rwo, cast('T2' as varchar(5)), pq17 from tbl_lwo where pdt17 is not null and pq17 is not null
  union all
  select pdt18, j2_job, rwo, cast('T2' as varchar(5)), pq18 from tbl_lwo where pdt18 is not null and pq18 is not null
  union all
  select pdt19, j2_job, rwo, cast('T2' as varchar(5)), pq19 from tbl_lwo where pdt19 is not null and pq19 is not null
  union all
  select pdt20, j2_job, rwo, cast('T2' as varchar(5)), pq20 from tbl_lwo where pdt20 is not null and pq20 is not null
  union all
  select ipd1, j2_job, rwo, cast('iPack' as varchar(5)), ip1 from tbl_lwo where ipd1 is not null and ip1 is not null
  union all
  select ipd2, j2_job, rwo, cast('iPack' as varchar(5)), ip2 from tbl_lwo where ipd2 is not null and ip2 is not null
  union all
  select ipd3, j2_job, rwo, cast('iPack' as varchar(5)), ip3 from tbl_lwo where ipd3 is not null and ip3 is not null
  union all
  select ipd4, j2_job, rwo, cast('iPack' as varchar(5)), ip4 from tbl_lwo where ipd4 is not null and ip4 is not null
  union all
  select ipd5, j2_job, rwo, cast('iPack' as varchar(5)), ip5 from tbl_lwo where ipd5 is not null and ip5 is not null
  union all
  select fdt1, j2_job, rwo, cast('cPack' as varchar(5)), fq1 from tbl_lwo where fdt1 is not null and fq1 is not null
  union all
  select fdt2, j2_job, rwo, cast('cPack' as varchar(5)), fq2 from tbl_lwo where fdt2 is not null and fq2 is not null
  union all
  select fdt3, j2_job, rwo, cast('cPack' as varchar(5)), fq3 from tbl_lwo where fdt3 is not null and fq3 is not null
  union all
  select fdt4, j2_job, rwo, cast('cPack' as varchar(5)), fq4 from tbl_lwo where fdt4 is not null and fq4 is not null
  union all
  select fdt5, j2_job, rwo, cast('cPack' as varchar(5)), fq5 from tbl_lwo where fdt5 is not null and fq5 is not null
  union all
  select fdt6, j2_job, rwo, cast('cPack' as varchar(5)), fq6 from tbl_lwo where fdt6 is not null and fq6 is not null
  union all
  select fdt7, j2_job, rwo, cast('cPack' as varchar(5)), fq7 from tbl_lwo where fdt7 is not null and fq7 is not null
  union all
  select fdt8, j2_job, rwo, cast('cPack' as varchar(5)), fq8 from tbl_lwo where fdt8 is not null and fq8 is not null
  union all
  select fdt9, j2_job, rwo, cast('cPack' as varchar(5)), fq9 from tbl_lwo where fdt9 is not null and fq9 is not null
  union all
  select fdt10, j2_job, rwo, cast('cPack' as varchar(5)), fq10 from tbl_lwo where fdt10 is not null and fq10 is not null
  union all
  select fdt11, j2_job, rwo, cast('cPack' as varchar(5)), fq11 from tbl_lwo where fdt11 is not null and fq11 is not null
  union all
  select fdt12, j2_job, rwo, cast('cPack' as varchar(5)), fq12 from tbl_lwo where fdt12 is not null and fq12 is not null
  union all
  select fdt13, j2_job, rwo, cast('cPack' as varchar(5)), fq13 from tbl_lwo where fdt13 is not null and fq13 is not null
  union all
  select fdt14, j2_job, rwo, cast('cPack' as varchar(5)), fq14 from tbl_lwo where fdt14 is not null and fq14 is not null
  union all
  select fdt15, j2_job, rwo, cast('cPack' as varchar(5)), fq15 from tbl_lwo where fdt15 is not null and fq15 is not null
  union all
  select fdt16, j2_job, rwo, cast('cPack' as varchar(5)), fq16 from tbl_lwo where fdt16 is not null and fq16 is not null
  union all
  select fdt17, j2_job, rwo, cast('cPack' as varchar(5)), fq17 from tbl_lwo where fdt17 is not null and fq17 is not null
  union all
  select fdt18, j2_job, rwo, cast('cPack' as varchar(5)), fq18 from tbl_lwo where fdt18 is not null and fq18 is not null
  union all
  select fdt19, j2_job, rwo, cast('cPack' as varchar(5)), fq19 from tbl_lwo where fdt19 is not null and fq19 is not null
  union all
  select fdt20, j2_job, rwo, cast('cPack' as varchar(5)), fq20 from tbl_lwo where fdt20 is not null and fq20 is not null;


SET TERM ^ ;

-- The SAH of a style's packing sheets per stage, by the upper-cased stage (the
-- pick list's "IP" and "CP" count for inner and carton pack); 0 without sheet.
create or alter procedure sp_pack_style_sah (cstyle varchar(35))
returns (t2_smv double precision, ip1_smv double precision, ip2_smv double precision,
         cp1_smv double precision, cp2_smv double precision, t3_smv double precision)
as
declare variable k varchar(20);
declare variable s double precision;
begin
  t2_smv = 0; ip1_smv = 0; ip2_smv = 0; cp1_smv = 0; cp2_smv = 0; t3_smv = 0;
  for select upper(o.pk), o.sah
        from tbl_kesto_pack_opt02 o join tbl_kesto_pack_opt01 b on b.seq = o.seq
       where b.cstyle = :cstyle and o.sah is not null
        into :k, :s
  do begin
    if (k = 'T2') then t2_smv = t2_smv + s;
    else if (k = 'IPACK前') then ip1_smv = ip1_smv + s;
    else if (k in ('IPACK', 'IP')) then ip2_smv = ip2_smv + s;
    else if (k = 'CPACK前') then cp1_smv = cp1_smv + s;
    else if (k in ('CPACK', 'CP')) then cp2_smv = cp2_smv + s;
    else if (k = 'T3') then t3_smv = t3_smv + s;
  end
end^

-- The day's packed quantities of a WO and RWO from the same rounds as
-- transit_pack, in one pass over its size rows: T2, inner pack and carton
-- pack; five empty dates in a row cost one test.
create or alter procedure sp_pack_day_packed (dt date, j2_job varchar(10), rwo varchar(10))
returns (t2_a integer, ip2_a integer, cp2_a integer)
as
begin
  select coalesce(sum(iif(coalesce(pdt1, pdt2, pdt3, pdt4, pdt5) is null, 0,
                      iif(pdt1 = :dt, coalesce(pq1, 0), 0) + iif(pdt2 = :dt, coalesce(pq2, 0), 0) + iif(pdt3 = :dt, coalesce(pq3, 0), 0) + iif(pdt4 = :dt, coalesce(pq4, 0), 0) + iif(pdt5 = :dt, coalesce(pq5, 0), 0)) +
                  iif(coalesce(pdt6, pdt7, pdt8, pdt9, pdt10) is null, 0,
                      iif(pdt6 = :dt, coalesce(pq6, 0), 0) + iif(pdt7 = :dt, coalesce(pq7, 0), 0) + iif(pdt8 = :dt, coalesce(pq8, 0), 0) + iif(pdt9 = :dt, coalesce(pq9, 0), 0) + iif(pdt10 = :dt, coalesce(pq10, 0), 0)) +
                  iif(coalesce(pdt11, pdt12, pdt13, pdt14, pdt15) is null, 0,
                      iif(pdt11 = :dt, coalesce(pq11, 0), 0) + iif(pdt12 = :dt, coalesce(pq12, 0), 0) + iif(pdt13 = :dt, coalesce(pq13, 0), 0) + iif(pdt14 = :dt, coalesce(pq14, 0), 0) + iif(pdt15 = :dt, coalesce(pq15, 0), 0)) +
                  iif(coalesce(pdt16, pdt17, pdt18, pdt19, pdt20) is null, 0,
                      iif(pdt16 = :dt, coalesce(pq16, 0), 0) + iif(pdt17 = :dt, coalesce(pq17, 0), 0) + iif(pdt18 = :dt, coalesce(pq18, 0), 0) + iif(pdt19 = :dt, coalesce(pq19, 0), 0) + iif(pdt20 = :dt, coalesce(pq20, 0), 0))), 0),
         coalesce(sum(iif(coalesce(ipd1, ipd2, ipd3, ipd4, ipd5) is null, 0,
                      iif(ipd1 = :dt, coalesce(ip1, 0), 0) + iif(ipd2 = :dt, coalesce(ip2, 0), 0) + iif(ipd3 = :dt, coalesce(ip3, 0), 0) + iif(ipd4 = :dt, coalesce(ip4, 0), 0) + iif(ipd5 = :dt, coalesce(ip5, 0), 0))), 0),
         coalesce(sum(iif(coalesce(fdt1, fdt2, fdt3, fdt4, fdt5) is null, 0,
                      iif(fdt1 = :dt, coalesce(fq1, 0), 0) + iif(fdt2 = :dt, coalesce(fq2, 0), 0) + iif(fdt3 = :dt, coalesce(fq3, 0), 0) + iif(fdt4 = :dt, coalesce(fq4, 0), 0) + iif(fdt5 = :dt, coalesce(fq5, 0), 0)) +
                  iif(coalesce(fdt6, fdt7, fdt8, fdt9, fdt10) is null, 0,
                      iif(fdt6 = :dt, coalesce(fq6, 0), 0) + iif(fdt7 = :dt, coalesce(fq7, 0), 0) + iif(fdt8 = :dt, coalesce(fq8, 0), 0) + iif(fdt9 = :dt, coalesce(fq9, 0), 0) + iif(fdt10 = :dt, coalesce(fq10, 0), 0)) +
                  iif(coalesce(fdt11, fdt12, fdt13, fdt14, fdt15) is null, 0,
                      iif(fdt11 = :dt, coalesce(fq11, 0), 0) + iif(fdt12 = :dt, coalesce(fq12, 0), 0) + iif(fdt13 = :dt, coalesce(fq13, 0), 0) + iif(fdt14 = :dt, coalesce(fq14, 0), 0) + iif(fdt15 = :dt, coalesce(fq15, 0), 0)) +
                  iif(coalesce(fdt16, fdt17, fdt18, fdt19, fdt20) is null, 0,
                      iif(fdt16 = :dt, coalesce(fq16, 0), 0) + iif(fdt17 = :dt, coalesce(fq17, 0), 0) + iif(fdt18 = :dt, coalesce(fq18, 0), 0) + iif(fdt19 = :dt, coalesce(fq19, 0), 0) + iif(fdt20 = :dt, coalesce(fq20, 0), 0))), 0)
    from tbl_lwo
   where j2_job = :j2_job and rwo = :rwo
    into :t2_a, :ip2_a, :cp2_a;
end^

-- What a plan line carries of its style and day: the stage SAH of the style,
-- the day's packed quantities of its WO and RWO, and T3 (carton packed).
create or alter procedure sp_pack_plan_figures (cstyle varchar(35), dt date, j2_job varchar(10), rwo varchar(10))
returns (t2_smv double precision, ip1_smv double precision, ip2_smv double precision,
         cp1_smv double precision, cp2_smv double precision, t3_smv double precision,
         t2_a integer, ip2_a integer, cp2_a integer, t3_a integer)
as
begin
  execute procedure sp_pack_style_sah(:cstyle)
    returning_values :t2_smv, :ip1_smv, :ip2_smv, :cp1_smv, :cp2_smv, :t3_smv;
  execute procedure sp_pack_day_packed(:dt, :j2_job, :rwo) returning_values :t2_a, :ip2_a, :cp2_a;
  t3_a = cp2_a;
  suspend;
end^

-- Appends the lines of a source sheet to a target sheet in source order, each
-- with the next line number of the table; the target's own lines stay.
create or alter procedure sp_pack_opt_copy (src integer, dst integer)
as
declare variable n integer;
begin
  if (src = dst) then exit;
  select coalesce(max(dseq), 0) from tbl_kesto_pack_opt02 into :n;
  insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts, optc, optd, sam, sah, rt, marks)
    select :dst, :n + row_number() over (order by dseq), pk, opts, optc, optd, sam, sah, rt, marks
      from tbl_kesto_pack_opt02 where seq = :src;
end^

-- Every RWO line of the SL notices of a week that the day's plan of the group
-- does not hold yet (same notice, WO, colour and RWO), as ">" adds one line.
create or alter procedure sp_packplan_massadd (y integer, wk integer, zb varchar(10), dt date)
as
declare variable n integer;
declare variable kesto varchar(20);
declare variable exfty date;
declare variable j_no varchar(22);
declare variable j2_job varchar(10);
declare variable cstyle varchar(35);
declare variable acol varchar(10);
declare variable rwo varchar(10);
declare variable qty integer;
declare variable sqty integer;
declare variable t2_smv double precision;
declare variable ip1_smv double precision;
declare variable ip2_smv double precision;
declare variable cp1_smv double precision;
declare variable cp2_smv double precision;
declare variable t3_smv double precision;
declare variable t2_a integer;
declare variable ip2_a integer;
declare variable cp2_a integer;
declare variable t3_a integer;
declare variable sah_style varchar(35);
declare variable sah_known boolean = false;
begin
  select coalesce(max(seq), 0) from tbl_packing_plan into :n;
  for select a.kesto, a.exfty, b.j_no, b.j2_job, b.cstyle, b.acol, b.rwo, b.qty, b.sqty
        from tbl_kesto_m a join tbl_kesto_rwo b on b.seq = a.seq
       where a.tplant = 'SL' and f_year(a.exfty) = :y and a.wk = :wk
         and not exists (select 1 from tbl_packing_plan p
                          where p.zb = :zb and p.dt = :dt and p.kesto = a.kesto and p.j2_job = b.j2_job
                            and p.acol = b.acol and p.rwo = b.rwo)
       order by a.kesto, b.j_no, b.j2_job, b.acol, b.rwo
        into :kesto, :exfty, :j_no, :j2_job, :cstyle, :acol, :rwo, :qty, :sqty
  do begin
    -- a notice's lines are mostly of one style: its SAH once per run of lines
    if (not sah_known or sah_style is distinct from cstyle) then
    begin
      execute procedure sp_pack_style_sah(:cstyle)
        returning_values :t2_smv, :ip1_smv, :ip2_smv, :cp1_smv, :cp2_smv, :t3_smv;
      sah_style = cstyle;
      sah_known = true;
    end
    execute procedure sp_pack_day_packed(:dt, :j2_job, :rwo) returning_values :t2_a, :ip2_a, :cp2_a;
    t3_a = cp2_a;
    n = n + 1;
    insert into tbl_packing_plan (seq, kesto, exfty, j_no, j2_job, cstyle, acol, rwo, qty, sqty, zb, dt,
                                  ip1_smv, ip2_smv, cp1_smv, cp2_smv, t3_smv, t2_smv, tplant, t2_a, ip2_a, cp2_a, t3_a)
      values (:n, :kesto, :exfty, :j_no, :j2_job, :cstyle, :acol, :rwo, :qty, :sqty, :zb, :dt,
              :ip1_smv, :ip2_smv, :cp1_smv, :cp2_smv, :t3_smv, :t2_smv, 'SL', :t2_a, :ip2_a, :cp2_a, :t3_a);
  end
end^

SET TERM ; ^
