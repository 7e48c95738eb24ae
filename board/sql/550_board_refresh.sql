-- The board's refresh commands: the order log's ex-factory dates and the
-- procedures that bring QN figures up to date. Each writes only rows whose
-- values change.

-- The order log's ex-factory dates by WO, RWO and colour (one import at a time).
create table tbl_exfty (
  j2_job  varchar(10),
  rwo     varchar(10),
  acol    varchar(4),
  exdt    date
);
create index ix_tbl_exfty_wo on tbl_exfty (j2_job, rwo, acol);

-- IE classes of a style by size and by colour (the IE data family owns them;
-- made here when the board comes first).
create table ppc_zygx_sz (
  cstyle  varchar(35) not null,
  cls     varchar(10) not null,
  psiz    varchar(10) not null
);
create table ppc_zygx_clr (
  cstyle  varchar(35) not null,
  cls     varchar(10) not null,
  acol    varchar(4) not null
);

SET TERM ^ ;

-- Workshop direct work force and hardware (the J and K columns) of the open
-- QNs: the adjusted figures when set, and their differences.
create or alter procedure sp_merovan_reupd_sclh
as
begin
  update tblshedule set
    ttlrs_a1 = iif(coalesce(sjrs_a, 0) > 0, sjrs_a, ttlrs_a1),
    ttlyc_a1 = iif(coalesce(sjyc_a, 0) > 0, sjyc_a, ttlyc_a1)
  where yzh = 0
    and ((coalesce(sjrs_a, 0) > 0 and ttlrs_a1 is distinct from sjrs_a)
      or (coalesce(sjyc_a, 0) > 0 and ttlyc_a1 is distinct from sjyc_a));
  update tblshedule set
    rsxc1 = coalesce(ttlrs_a1, 0) - coalesce(ttlrs_a, 0),
    rsxc2 = coalesce(ttlrs, 0) - coalesce(ttlrs_a1, 0),
    ycxc1 = coalesce(ttlyc_a1, 0) - coalesce(ttlyc_a, 0),
    ycxc2 = coalesce(ttlyc, 0) - coalesce(ttlyc_a1, 0)
  where yzh = 0
    and (rsxc1 is distinct from coalesce(ttlrs_a1, 0) - coalesce(ttlrs_a, 0)
      or rsxc2 is distinct from coalesce(ttlrs, 0) - coalesce(ttlrs_a1, 0)
      or ycxc1 is distinct from coalesce(ttlyc_a1, 0) - coalesce(ttlyc_a, 0)
      or ycxc2 is distinct from coalesce(ttlyc, 0) - coalesce(ttlyc_a1, 0));
end^

-- The open QNs' delivery date: the latest ex-factory date of their WO, RWO
-- and colour in the order log; a QN the log does not name keeps its date.
create or alter procedure sp_merovan_updexfty
as
begin
  update tblshedule s set s.kesto_a = (select max(e.exdt) from tbl_exfty e
                                       where e.j2_job = s.j2_job and e.rwo = s.rwo and e.acol = s.acol)
  where s.yzh = 0
    and exists (select 1 from tbl_exfty e where e.j2_job = s.j2_job and e.rwo = s.rwo and e.acol = s.acol
                and e.exdt is not null)
    and s.kesto_a is distinct from (select max(e.exdt) from tbl_exfty e
                                    where e.j2_job = s.j2_job and e.rwo = s.rwo and e.acol = s.acol);
end^

-- The IE data of a QN copied into its live ledger days.
create or alter procedure sp_updline_shjs_ie (x1 varchar(10), x2 integer)
as
declare variable v_tplant varchar(10);
declare variable v_tshop varchar(10);
declare variable v_j_no varchar(22);
declare variable v_j2_job varchar(10);
declare variable v_rwo varchar(10);
declare variable v_acol varchar(4);
declare variable v_cstyle varchar(35);
declare variable v_fccs varchar(8);
declare variable v_cwo varchar(10);
declare variable v_cwo_n varchar(20);
declare variable v_flag6 varchar(5);
declare variable v_flag3 varchar(5);
declare variable v_qnf varchar(5);
declare variable v_iecls varchar(10);
declare variable v_scqty integer;
declare variable v_xjs double precision;
declare variable v_alxjs double precision;
declare variable v_exjs double precision;
declare variable v_pfxjs double precision;
declare variable v_tmu double precision;
declare variable v_asah double precision;
declare variable v_esah double precision;
declare variable v_pfsah double precision;
declare variable v_lstr double precision;
declare variable v_awf double precision;
declare variable v_ewf double precision;
declare variable v_trs double precision;
declare variable v_gzw double precision;
declare variable v_mantbl integer;
declare variable v_tbu double precision;
declare variable v_lflag varchar(5);
begin
  if (not exists (select 1 from tblshedule where pline = :x1 and seq = :x2)) then exit;
  select tplant, tshop, j_no, j2_job, rwo, acol, cstyle, fccs, cwo, cwo_n, flag6, flag3, qnf, iecls, scqty, jxjs, alxjs, exjs, pfxjs, tmu, asah, esah, pfsah, lstrs, awf, ewf, trs, gzw, mantbl, tbu, lflag
    from tblshedule where pline = :x1 and seq = :x2
    into :v_tplant, :v_tshop, :v_j_no, :v_j2_job, :v_rwo, :v_acol, :v_cstyle, :v_fccs, :v_cwo, :v_cwo_n, :v_flag6, :v_flag3, :v_qnf, :v_iecls, :v_scqty, :v_xjs, :v_alxjs, :v_exjs, :v_pfxjs, :v_tmu, :v_asah, :v_esah, :v_pfsah, :v_lstr, :v_awf, :v_ewf, :v_trs, :v_gzw, :v_mantbl, :v_tbu, :v_lflag;
  update line_shjs set
    tplant = :v_tplant,
    tshop = :v_tshop,
    j_no = :v_j_no,
    j2_job = :v_j2_job,
    rwo = :v_rwo,
    acol = :v_acol,
    cstyle = :v_cstyle,
    fccs = :v_fccs,
    cwo = :v_cwo,
    cwo_n = :v_cwo_n,
    flag6 = :v_flag6,
    flag3 = :v_flag3,
    qnf = :v_qnf,
    iecls = :v_iecls,
    scqty = :v_scqty,
    xjs = :v_xjs,
    alxjs = :v_alxjs,
    exjs = :v_exjs,
    pfxjs = :v_pfxjs,
    tmu = :v_tmu,
    asah = :v_asah,
    esah = :v_esah,
    pfsah = :v_pfsah,
    lstr = :v_lstr,
    awf = :v_awf,
    ewf = :v_ewf,
    trs = :v_trs,
    gzw = :v_gzw,
    mantbl = :v_mantbl,
    tbu = :v_tbu,
    lflag = :v_lflag
  where pline = :x1 and seq = :x2 and flag = '0'
    and (tplant is distinct from :v_tplant
      or tshop is distinct from :v_tshop
      or j_no is distinct from :v_j_no
      or j2_job is distinct from :v_j2_job
      or rwo is distinct from :v_rwo
      or acol is distinct from :v_acol
      or cstyle is distinct from :v_cstyle
      or fccs is distinct from :v_fccs
      or cwo is distinct from :v_cwo
      or cwo_n is distinct from :v_cwo_n
      or flag6 is distinct from :v_flag6
      or flag3 is distinct from :v_flag3
      or qnf is distinct from :v_qnf
      or iecls is distinct from :v_iecls
      or scqty is distinct from :v_scqty
      or xjs is distinct from :v_xjs
      or alxjs is distinct from :v_alxjs
      or exjs is distinct from :v_exjs
      or pfxjs is distinct from :v_pfxjs
      or tmu is distinct from :v_tmu
      or asah is distinct from :v_asah
      or esah is distinct from :v_esah
      or pfsah is distinct from :v_pfsah
      or lstr is distinct from :v_lstr
      or awf is distinct from :v_awf
      or ewf is distinct from :v_ewf
      or trs is distinct from :v_trs
      or gzw is distinct from :v_gzw
      or mantbl is distinct from :v_mantbl
      or tbu is distinct from :v_tbu
      or lflag is distinct from :v_lflag);
end^


-- Open QNs without an IE class take the first class of their style.
create or alter procedure sp_updiecls_cls1
as
declare variable pline varchar(10);
declare variable seq integer;
declare variable cls varchar(10);
declare variable cls1 varchar(5);
begin
  for select s.pline, s.seq,
             (select first 1 z.cls from ppc_zygx z where z.cstyle = s.cstyle order by z.cls, z.cls1),
             (select first 1 z.cls1 from ppc_zygx z where z.cstyle = s.cstyle order by z.cls, z.cls1)
        from tblshedule s
        where s.yzh = 0 and coalesce(s.iecls, '') = ''
          and exists (select 1 from ppc_zygx z where z.cstyle = s.cstyle)
        into :pline, :seq, :cls, :cls1
  do
    update tblshedule set iecls = :cls, iecls1 = :cls1 where pline = :pline and seq = :seq;
end^

-- The IE figures of the open QNs from their style's class, as the row rules
-- derive them when a class is typed: the class suffix picks the row ("n+"
-- reads the first two characters and counts the bonding machines in front),
-- its letters a, b, c take off or add the suffix SAH.
create or alter procedure sp_updierelated
as
declare variable pline varchar(10);
declare variable seq integer;
declare variable t varchar(5);
declare variable plus smallint;
declare variable mods varchar(5);
declare variable known smallint;
declare variable i integer;
declare variable ch char(1);
declare variable sah double precision;
declare variable z_lstrs double precision;
declare variable z_trs double precision;
declare variable z_tmu double precision;
declare variable z_flag2 varchar(2);
declare variable z_tbu double precision;
declare variable z_suf_a double precision;
declare variable z_suf_b double precision;
declare variable z_suf_c double precision;
declare variable z_sp double precision;
declare variable z_sp_wf double precision;
declare variable z_mantbl integer;
declare variable z_a_sah double precision;
declare variable z_ct double precision;
declare variable z_ct_wf double precision;
declare variable z_a_wf double precision;
declare variable z_ct_opt integer;
declare variable z_a_opt integer;
declare variable z_sp_opt integer;
declare variable z_dta varchar(10);
declare variable z_topt integer;
declare variable z_pfyc double precision;
declare variable z_sp_mc double precision;
declare variable z_tyc double precision;
declare variable z_bzl double precision;
declare variable n_lstrs double precision;
declare variable n_trs integer;
declare variable n_flag2 varchar(2);
declare variable n_bzl double precision;
declare variable n_tbu double precision;
declare variable n_awf double precision;
declare variable n_ewf double precision;
declare variable n_pfrs_a double precision;
declare variable n_ttlrs_a double precision;
declare variable n_pfoptqty integer;
declare variable n_aloptqty integer;
declare variable n_eoptqty integer;
declare variable n_toptqty integer;
declare variable n_pfyc_a double precision;
declare variable n_eyc_a double precision;
declare variable n_ttlyc_a double precision;
declare variable n_pfsah double precision;
declare variable n_pfxjs double precision;
declare variable n_asah double precision;
declare variable n_alxjs double precision;
declare variable n_esah double precision;
declare variable n_exjs double precision;
declare variable n_mantbl integer;
declare variable n_gzw integer;
declare variable n_dta varchar(10);
declare variable n_dta1 varchar(5);
declare variable n_tmu double precision;
declare variable o_lstrs double precision;
declare variable o_trs integer;
declare variable o_flag2 varchar(2);
declare variable o_bzl double precision;
declare variable o_tbu double precision;
declare variable o_awf double precision;
declare variable o_ewf double precision;
declare variable o_pfrs_a double precision;
declare variable o_ttlrs_a double precision;
declare variable o_pfoptqty integer;
declare variable o_aloptqty integer;
declare variable o_eoptqty integer;
declare variable o_toptqty integer;
declare variable o_pfyc_a double precision;
declare variable o_eyc_a double precision;
declare variable o_ttlyc_a double precision;
declare variable o_pfsah double precision;
declare variable o_pfxjs double precision;
declare variable o_asah double precision;
declare variable o_alxjs double precision;
declare variable o_esah double precision;
declare variable o_exjs double precision;
declare variable o_mantbl integer;
declare variable o_gzw integer;
declare variable o_dta varchar(10);
declare variable o_dta1 varchar(5);
declare variable o_tmu double precision;
begin
  for select s.pline, s.seq, trim(s.iecls1), s.lstrs, s.trs, s.flag2, s.bzl, s.tbu, s.awf, s.ewf, s.pfrs_a, s.ttlrs_a, s.pfoptqty, s.aloptqty, s.eoptqty, s.toptqty, s.pfyc_a, s.eyc_a, s.ttlyc_a, s.pfsah, s.pfxjs, s.asah, s.alxjs, s.esah, s.exjs, s.mantbl, s.gzw, s.dta, s.dta1, s.tmu,
             z.lstrs, z.a_mc, z.tmu, z.flag2, z.tbu, z.suf_a, z.suf_b, z.suf_c, z.sp, z.sp_wf, z.mantbl, z.a_sah, z.ct,
             z.ct_wf, z.a_wf, z.ct_opt, z.a_opt, z.sp_opt, z.dta, z.bd_opt + z.ct_opt + z.a_opt + z.sp_opt,
             iif(char_length(trim(s.iecls1)) = 2 and substring(trim(s.iecls1) from 2 for 1) = '+', z.bd_mc + z.ct_mc, z.ct_mc),
             z.sp_mc, z.bd_mc + z.ct_mc + z.a_mc + z.sp_mc, z.bzl
        from tblshedule s
        join ppc_zygx z on z.cstyle = s.cstyle and z.cls = s.iecls
          and z.cls1 = iif(char_length(trim(s.iecls1)) = 2 and substring(trim(s.iecls1) from 2 for 1) = '+',
                           substring(trim(s.iecls1) from 1 for 2), substring(trim(s.iecls1) from 1 for 1))
        where s.yzh = 0 and coalesce(s.iecls, '') <> '' and coalesce(trim(s.iecls1), '') <> '' and z.lstrs is not null
        into :pline, :seq, :t, :n_lstrs, :n_trs, :n_flag2, :n_bzl, :n_tbu, :n_awf, :n_ewf, :n_pfrs_a, :n_ttlrs_a, :n_pfoptqty, :n_aloptqty, :n_eoptqty, :n_toptqty, :n_pfyc_a, :n_eyc_a, :n_ttlyc_a, :n_pfsah, :n_pfxjs, :n_asah, :n_alxjs, :n_esah, :n_exjs, :n_mantbl, :n_gzw, :n_dta, :n_dta1, :n_tmu,
             :z_lstrs, :z_trs, :z_tmu, :z_flag2, :z_tbu, :z_suf_a, :z_suf_b, :z_suf_c, :z_sp, :z_sp_wf, :z_mantbl, :z_a_sah,
             :z_ct, :z_ct_wf, :z_a_wf, :z_ct_opt, :z_a_opt, :z_sp_opt, :z_dta, :z_topt, :z_pfyc, :z_sp_mc, :z_tyc, :z_bzl
  do
  begin
    o_lstrs = n_lstrs;
    o_trs = n_trs;
    o_flag2 = n_flag2;
    o_bzl = n_bzl;
    o_tbu = n_tbu;
    o_awf = n_awf;
    o_ewf = n_ewf;
    o_pfrs_a = n_pfrs_a;
    o_ttlrs_a = n_ttlrs_a;
    o_pfoptqty = n_pfoptqty;
    o_aloptqty = n_aloptqty;
    o_eoptqty = n_eoptqty;
    o_toptqty = n_toptqty;
    o_pfyc_a = n_pfyc_a;
    o_eyc_a = n_eyc_a;
    o_ttlyc_a = n_ttlyc_a;
    o_pfsah = n_pfsah;
    o_pfxjs = n_pfxjs;
    o_asah = n_asah;
    o_alxjs = n_alxjs;
    o_esah = n_esah;
    o_exjs = n_exjs;
    o_mantbl = n_mantbl;
    o_gzw = n_gzw;
    o_dta = n_dta;
    o_dta1 = n_dta1;
    o_tmu = n_tmu;
    plus = iif(char_length(t) = 2 and substring(t from 2 for 1) = '+', 1, 0);
    n_lstrs = z_lstrs;
    n_trs = z_trs;
    n_flag2 = z_flag2;
    n_bzl = z_bzl;
    n_tbu = z_tbu;
    n_awf = z_a_wf;
    n_ewf = z_sp_wf;
    if (z_ct_wf is not null) then n_pfrs_a = z_ct_wf;
    n_ttlrs_a = z_ct_wf + z_a_wf + z_sp_wf;
    if (z_ct_opt is not null) then n_pfoptqty = z_ct_opt;
    if (z_a_opt is not null) then n_aloptqty = z_a_opt;
    if (z_sp_opt is not null) then n_eoptqty = z_sp_opt;
    if (z_topt is not null) then n_toptqty = z_topt;
    if (z_pfyc is not null) then n_pfyc_a = z_pfyc;
    if (z_sp_mc is not null) then n_eyc_a = z_sp_mc;
    if (z_tyc is not null) then n_ttlyc_a = z_tyc;
    if (z_ct is not null) then
    begin
      n_pfsah = z_ct;
      if (z_ct > 0) then n_pfxjs = 0.5 * z_ct_wf / z_ct;
    end
    if (z_a_sah is not null) then
    begin
      n_asah = z_a_sah;
      if (z_a_sah > 0) then n_alxjs = 0.5 * z_a_wf / z_a_sah;
    end
    if (z_sp is not null) then
    begin
      n_esah = z_sp;
      if (z_sp > 0) then n_exjs = 0.5 * z_sp_wf / z_sp;
    end
    n_mantbl = z_mantbl;
    n_gzw = z_trs + z_mantbl;
    if (z_dta is not null) then
    begin
      if (z_dta <> '') then n_dta = z_dta;
      n_dta1 = left(z_dta, 5);
    end
    -- Suffix letters after the level digit.
    mods = iif(char_length(t) between 2 and 4 and plus = 0, lower(substring(t from 2)), '');
    known = iif(mods <> '', 1, 0);
    i = 1;
    while (i <= char_length(mods)) do
    begin
      if (substring(mods from i for 1) not in ('a', 'b', 'c')) then known = 0;
      i = i + 1;
    end
    sah = coalesce(z_tmu, 0);
    if (known = 1) then
    begin
      i = 1;
      while (i <= char_length(mods)) do
      begin
        ch = substring(mods from i for 1);
        if (ch = 'a') then sah = sah - coalesce(z_suf_a, 0);
        else if (ch = 'b') then sah = sah + coalesce(z_suf_b, 0);
        else sah = sah + coalesce(z_suf_c, 0);
        i = i + 1;
      end
    end
    n_tmu = iif(z_tmu is null and known = 0, null, sah);
    if (n_lstrs is distinct from o_lstrs
          or n_trs is distinct from o_trs
          or n_flag2 is distinct from o_flag2
          or n_bzl is distinct from o_bzl
          or n_tbu is distinct from o_tbu
          or n_awf is distinct from o_awf
          or n_ewf is distinct from o_ewf
          or n_pfrs_a is distinct from o_pfrs_a
          or n_ttlrs_a is distinct from o_ttlrs_a
          or n_pfoptqty is distinct from o_pfoptqty
          or n_aloptqty is distinct from o_aloptqty
          or n_eoptqty is distinct from o_eoptqty
          or n_toptqty is distinct from o_toptqty
          or n_pfyc_a is distinct from o_pfyc_a
          or n_eyc_a is distinct from o_eyc_a
          or n_ttlyc_a is distinct from o_ttlyc_a
          or n_pfsah is distinct from o_pfsah
          or n_pfxjs is distinct from o_pfxjs
          or n_asah is distinct from o_asah
          or n_alxjs is distinct from o_alxjs
          or n_esah is distinct from o_esah
          or n_exjs is distinct from o_exjs
          or n_mantbl is distinct from o_mantbl
          or n_gzw is distinct from o_gzw
          or n_dta is distinct from o_dta
          or n_dta1 is distinct from o_dta1
          or n_tmu is distinct from o_tmu) then
      update tblshedule set
        lstrs = :n_lstrs,
        trs = :n_trs,
        flag2 = :n_flag2,
        bzl = :n_bzl,
        tbu = :n_tbu,
        awf = :n_awf,
        ewf = :n_ewf,
        pfrs_a = :n_pfrs_a,
        ttlrs_a = :n_ttlrs_a,
        pfoptqty = :n_pfoptqty,
        aloptqty = :n_aloptqty,
        eoptqty = :n_eoptqty,
        toptqty = :n_toptqty,
        pfyc_a = :n_pfyc_a,
        eyc_a = :n_eyc_a,
        ttlyc_a = :n_ttlyc_a,
        pfsah = :n_pfsah,
        pfxjs = :n_pfxjs,
        asah = :n_asah,
        alxjs = :n_alxjs,
        esah = :n_esah,
        exjs = :n_exjs,
        mantbl = :n_mantbl,
        gzw = :n_gzw,
        dta = :n_dta,
        dta1 = :n_dta1,
        tmu = :n_tmu
      where pline = :pline and seq = :seq;
  end
end^

SET TERM ; ^
