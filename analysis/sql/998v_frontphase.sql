-- Front-phase team schedules and their daily output; the core-tech
-- workshop's daily records with the procedures that make their rows.

-- The daily output of a QN in a front-phase team: one row per day.
create table tblshedule_ws_detail (
  pline  varchar(10) not null,
  seq    integer not null,
  ws     varchar(50) not null,
  dseq   integer not null,
  dt     date,
  qty    integer,
  marks  varchar(200),
  constraint pk_tblshedule_ws_detail primary key (ws, pline, seq, dseq),
  constraint uq_tblshedule_ws_detail unique (dseq)
);

-- Core tech: one row per day, QN, operation and worker line.
create table tbl_coretech_d (
  pline   varchar(10) not null,
  seq     integer not null,
  dseq    integer not null,
  dt      date not null,
  zb      varchar(10),
  xm      varchar(20),
  j_no    varchar(22),
  j2_job  varchar(10),
  cstyle  varchar(35),
  rwo     varchar(10),
  acol    varchar(10),
  fccs    varchar(10),
  did     integer,
  psiz    varchar(10),
  qty     integer,
  bal     double precision,
  opt     varchar(10),
  optd    varchar(60),
  tmu     double precision,
  dj      double precision,
  xjs     double precision,
  dsect   double precision,
  csect   double precision,
  mbcl    double precision,
  sjcl    double precision,
  xc      double precision,
  eff     double precision,
  je      double precision,
  sh1     double precision,
  sh2     double precision,
  sh3     double precision,
  sh4     double precision,
  sh5     double precision,
  zsh     double precision,
  bz      varchar(200),
  cline   varchar(10),
  exfty   timestamp,
  constraint pk_tbl_coretech_d primary key (pline, seq, dseq, dt)
);
create index ix_tbl_coretech_d_dt on tbl_coretech_d (dt);

SET TERM ^ ;

-- One row per open QN of the plant with a front-phase SAH, starting at most 30
-- days ago, for the team: the QN's columns and default dates refreshed; the
-- typed actual dates and the lock kept; the locked differences in days.
create or alter procedure sp_genqn4pp_fews (fty varchar(10), team varchar(50))
as
begin
  if (coalesce(fty, '') = '' or coalesce(team, '') = '') then exit;
  merge into tblshedule_ws t
  using (select q.pline, q.seq, q.cfksrq, q.cfksjs, q.j_no, q.j2_job, q.artno, q.acol, q.week, q.plan_date,
           q.khzl, q.okhrq, q.scqty, q.tmu, q.trs, q.fyl, q.xjs, q.jxjs, q.zjs, q.jhl,
           q.cfwcrq, q.yqlcrq, q.sctd, q.quoriniszjs, q.zhjs, q.bcjs, q.pd4, q.sclhjs, q.zktd, q.jhrs,
           q.ysjhl, q.dbxl, q.pd8, q.bzjs, q.tzlcrq, q.flag1, q.flag2, q.flag3, q.flag4, q.rqxc,
           q.qrlcrq, q.kdjs, q.week1, q.ordline, q.fyfs, q.cfwcjs, q.sopno, q.flag5, q.ckts, q.qrxc,
           q.yzh, q.xs, q.tshop, q.pflag1, q.cstyle, q.dbzs, q.flag6, q.fccs, q.lstrs, q.tplant,
           q.shjs, q.qyjs, q.plan_w, q.yq_w, q.tz_w, q.rwo, q.rid, q.hc, q.learn, q.lflag,
           q.nshjs, q.unbal, q.xc1, q.xc2, q.xc3, q.sjrs, q.sjyc, q.ckjs, q.grp, q.rqxc1,
           q.qty, q.tbu, q.cplan, q.xc4, q.ltc_d, q.ltc_r, q.ltc_a, q.ltc_rm, q.ltc_ksrq, q.ltc_ksjs,
           q.dsqn, q.flag7, q.dta, q.cwo, q.iecls, q.iecls1, q.wl_jhdt, q.wl_jhp, q.wl_wc, q.wl_wcp,
           q.pb_jhdt, q.pb_wc, q.khzl1,
           q.pf_ksrq, q.pf_wcrq, q.pfsah, q.dt3, coalesce(p.ps, 0) as ps
         from tblshedule q
         left join v_week52_ps p on p.line = q.pline and p.date1 = q.pf_wcrq
         where q.tplant = :fty and coalesce(q.yzh, 0) = 0 and q.pfsah > 0 and q.cfksrq >= current_date - 30) s
  on t.pline = s.pline and t.seq = s.seq and t.ws = :team
  when matched then update set
      cfksrq = s.cfksrq, cfksjs = s.cfksjs, j_no = s.j_no, j2_job = s.j2_job, artno = s.artno,
      acol = s.acol, week = s.week, plan_date = s.plan_date, khzl = s.khzl, okhrq = s.okhrq,
      scqty = s.scqty, tmu = s.tmu, trs = s.trs, fyl = s.fyl, xjs = s.xjs,
      jxjs = s.jxjs, zjs = s.zjs, jhl = s.jhl, cfwcrq = s.cfwcrq, yqlcrq = s.yqlcrq,
      sctd = s.sctd, quoriniszjs = s.quoriniszjs, zhjs = s.zhjs, bcjs = s.bcjs, pd4 = s.pd4,
      sclhjs = s.sclhjs, zktd = s.zktd, jhrs = s.jhrs, ysjhl = s.ysjhl, dbxl = s.dbxl,
      pd8 = s.pd8, bzjs = s.bzjs, tzlcrq = s.tzlcrq, flag1 = s.flag1, flag2 = s.flag2,
      flag3 = s.flag3, flag4 = s.flag4, rqxc = s.rqxc, qrlcrq = s.qrlcrq, kdjs = s.kdjs,
      week1 = s.week1, ordline = s.ordline, fyfs = s.fyfs, cfwcjs = s.cfwcjs, sopno = s.sopno,
      flag5 = s.flag5, ckts = s.ckts, qrxc = s.qrxc, yzh = s.yzh, xs = s.xs,
      tshop = s.tshop, pflag1 = s.pflag1, cstyle = s.cstyle, dbzs = s.dbzs, flag6 = s.flag6,
      fccs = s.fccs, lstrs = s.lstrs, tplant = s.tplant, shjs = s.shjs, qyjs = s.qyjs,
      plan_w = s.plan_w, yq_w = s.yq_w, tz_w = s.tz_w, rwo = s.rwo, rid = s.rid,
      hc = s.hc, learn = s.learn, lflag = s.lflag, nshjs = s.nshjs, unbal = s.unbal,
      xc1 = s.xc1, xc2 = s.xc2, xc3 = s.xc3, sjrs = s.sjrs, sjyc = s.sjyc,
      ckjs = s.ckjs, grp = s.grp, rqxc1 = s.rqxc1, qty = s.qty, tbu = s.tbu,
      cplan = s.cplan, xc4 = s.xc4, ltc_d = s.ltc_d, ltc_r = s.ltc_r, ltc_a = s.ltc_a,
      ltc_rm = s.ltc_rm, ltc_ksrq = s.ltc_ksrq, ltc_ksjs = s.ltc_ksjs, dsqn = s.dsqn, flag7 = s.flag7,
      dta = s.dta, cwo = s.cwo, iecls = s.iecls, iecls1 = s.iecls1, wl_jhdt = s.wl_jhdt,
      wl_jhp = s.wl_jhp, wl_wc = s.wl_wc, wl_wcp = s.wl_wcp, pb_jhdt = s.pb_jhdt, pb_wc = s.pb_wc,
      khzl1 = s.khzl1,
      ws_ksrq = s.pf_ksrq, ws_ksjs = 0, ws_wcrq = s.pf_wcrq, ws_wcjs = s.ps,
      rwo_lwsd = coalesce(s.cplan, s.plan_date), rwo_t3d = coalesce(s.dt3, s.tzlcrq),
      tmu_o = s.pfsah, tsah = s.scqty * s.pfsah,
      ksdiff = case when t.lck = 1 then datediff(day from t.lckksrq to s.pf_ksrq) end,
      wcdiff = case when t.lck = 1 then datediff(day from t.lckwcrq to s.pf_wcrq) end
  when not matched then insert (
      pline, seq, cfksrq, cfksjs, j_no, j2_job, artno, acol, week, plan_date,
      khzl, okhrq, scqty, tmu, trs, fyl, xjs, jxjs, zjs, jhl,
      cfwcrq, yqlcrq, sctd, quoriniszjs, zhjs, bcjs, pd4, sclhjs, zktd, jhrs,
      ysjhl, dbxl, pd8, bzjs, tzlcrq, flag1, flag2, flag3, flag4, rqxc,
      qrlcrq, kdjs, week1, ordline, fyfs, cfwcjs, sopno, flag5, ckts, qrxc,
      yzh, xs, tshop, pflag1, cstyle, dbzs, flag6, fccs, lstrs, tplant,
      shjs, qyjs, plan_w, yq_w, tz_w, rwo, rid, hc, learn, lflag,
      nshjs, unbal, xc1, xc2, xc3, sjrs, sjyc, ckjs, grp, rqxc1,
      qty, tbu, cplan, xc4, ltc_d, ltc_r, ltc_a, ltc_rm, ltc_ksrq, ltc_ksjs,
      dsqn, flag7, dta, cwo, iecls, iecls1, wl_jhdt, wl_jhp, wl_wc, wl_wcp,
      pb_jhdt, pb_wc, khzl1, ws, ws_ksrq, ws_ksjs, ws_wcrq, ws_wcjs, rwo_lwsd, rwo_t3d,
      tmu_o, tsah, lck)
    values (
      s.pline, s.seq, s.cfksrq, s.cfksjs, s.j_no, s.j2_job, s.artno, s.acol, s.week, s.plan_date,
      s.khzl, s.okhrq, s.scqty, s.tmu, s.trs, s.fyl, s.xjs, s.jxjs, s.zjs, s.jhl,
      s.cfwcrq, s.yqlcrq, s.sctd, s.quoriniszjs, s.zhjs, s.bcjs, s.pd4, s.sclhjs, s.zktd, s.jhrs,
      s.ysjhl, s.dbxl, s.pd8, s.bzjs, s.tzlcrq, s.flag1, s.flag2, s.flag3, s.flag4, s.rqxc,
      s.qrlcrq, s.kdjs, s.week1, s.ordline, s.fyfs, s.cfwcjs, s.sopno, s.flag5, s.ckts, s.qrxc,
      s.yzh, s.xs, s.tshop, s.pflag1, s.cstyle, s.dbzs, s.flag6, s.fccs, s.lstrs, s.tplant,
      s.shjs, s.qyjs, s.plan_w, s.yq_w, s.tz_w, s.rwo, s.rid, s.hc, s.learn, s.lflag,
      s.nshjs, s.unbal, s.xc1, s.xc2, s.xc3, s.sjrs, s.sjyc, s.ckjs, s.grp, s.rqxc1,
      s.qty, s.tbu, s.cplan, s.xc4, s.ltc_d, s.ltc_r, s.ltc_a, s.ltc_rm, s.ltc_ksrq, s.ltc_ksjs,
      s.dsqn, s.flag7, s.dta, s.cwo, s.iecls, s.iecls1, s.wl_jhdt, s.wl_jhp, s.wl_wc, s.wl_wcp,
      s.pb_jhdt, s.pb_wc, s.khzl1, :team, s.pf_ksrq, 0, s.pf_wcrq, s.ps, coalesce(s.cplan, s.plan_date), coalesce(s.dt3, s.tzlcrq),
      s.pfsah, s.scqty * s.pfsah, 0);
end^

-- A QN scheduled for core tech on day d: one row per size line with a picked
-- quantity, at the style's core-tech SAH for one worker. Nothing when the QN
-- has rows on d already or is not on the board.
create or alter procedure sp_gen_coretech_d_new (line varchar(10), qseq integer, d date)
as
declare variable j_no varchar(22);
declare variable j2_job varchar(10);
declare variable cstyle varchar(35);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable fccs varchar(8);
declare variable exfty timestamp;
declare variable tmu double precision;
declare variable ps double precision;
declare variable did integer;
declare variable psiz varchar(10);
declare variable pqty integer;
declare variable n integer = 0;
begin
  if (exists (select 1 from tbl_coretech_d where pline = :line and seq = :qseq and dt = :d)) then exit;
  select q.j_no, q.j2_job, q.cstyle, q.rwo, q.acol, q.fccs, q.yqlcrq,
         coalesce((select first 1 z.ct from ppc_zygx z where z.cstyle = q.cstyle and z.cls = q.iecls and z.cls1 = q.iecls1), 0)
    from tblshedule q where q.pline = :line and q.seq = :qseq
    into :j_no, :j2_job, :cstyle, :rwo, :acol, :fccs, :exfty, :tmu;
  if (row_count = 0) then exit;
  ps = coalesce((select ps from v_week52_ps where line = :line and date1 = :d), 0);
  for select did, psiz, pqty from tbl_lwo where pline = :line and seq = :qseq and pqty > 0 order by did
    into :did, :psiz, :pqty
  do begin
    n = n + 1;
    insert into tbl_coretech_d (pline, seq, dseq, dt, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, bal,
                                opt, optd, tmu, dj, xjs, dsect, mbcl, cline, exfty)
    values (:line, :qseq, :n, :d, :j_no, :j2_job, :cstyle, :rwo, :acol, :fccs, :did, :psiz, :pqty, :pqty,
            'CT', 'Core tech', :tmu, :tmu * 3.85, iif(:tmu > 0, 0.5 / :tmu, 0), :ps,
            :ps * iif(:tmu > 0, 0.5 / :tmu, 0), :line, :exfty);
  end
end^

-- Day d of every QN with rows before d and none on d: its latest day again,
-- each line with the balance left after the output of the days before
-- (lines with none left dropped), the group and name kept, the entered
-- figures cleared and the day's sections and target.
create or alter procedure sp_gen_coretech_d_newdt (d date)
as
begin
  insert into tbl_coretech_d (pline, seq, dseq, dt, zb, xm, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, bal,
                              opt, optd, tmu, dj, xjs, dsect, csect, mbcl, sjcl, xc, eff, je,
                              sh1, sh2, sh3, sh4, sh5, zsh, bz, cline, exfty)
  select r.pline, r.seq, r.dseq, :d, r.zb, r.xm, r.j_no, r.j2_job, r.cstyle, r.rwo, r.acol, r.fccs, r.did, r.psiz,
         r.qty, r.bal_left, r.opt, r.optd, r.tmu, r.dj, r.xjs, r.ps, 0, r.ps * coalesce(r.xjs, 0), 0, 0, 0, 0,
         0, 0, 0, 0, 0, 0, '', r.cline, r.exfty
  from (select c.*, l.ps,
               coalesce(c.qty, 0) - coalesce((select sum(e.sjcl) from tbl_coretech_d e
                                               where e.pline = c.pline and e.seq = c.seq and e.dt < :d
                                                 and e.did is not distinct from c.did
                                                 and e.opt is not distinct from c.opt), 0) as bal_left
        -- each QN without rows on d: its latest earlier day and the sections of d on its line
        from (select g.pline, g.seq, g.last_dt,
                     coalesce((select p.ps from v_week52_ps p where p.line = g.pline and p.date1 = :d), 0) as ps
              from (select m.pline, m.seq, max(m.dt) as last_dt from tbl_coretech_d m where m.dt < :d
                    group by m.pline, m.seq) g
              where not exists (select 1 from tbl_coretech_d n where n.pline = g.pline and n.seq = g.seq and n.dt = :d)) l
        join tbl_coretech_d c on c.pline = l.pline and c.seq = l.seq and c.dt = l.last_dt) r
  where r.bal_left > 0;
end^

-- One more line of a QN's row on day d, numbered after the QN's highest, the
-- group, name and entered figures empty.
create or alter procedure sp_gen_coretech_d_copy (line varchar(10), qseq integer, rseq integer, d date)
as
declare variable n integer;
begin
  select coalesce(max(dseq), 0) + 1 from tbl_coretech_d where pline = :line and seq = :qseq into :n;
  insert into tbl_coretech_d (pline, seq, dseq, dt, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, bal,
                              opt, optd, tmu, dj, xjs, dsect, csect, mbcl, sjcl, xc, eff, je,
                              sh1, sh2, sh3, sh4, sh5, zsh, cline, exfty)
  select pline, seq, :n, dt, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, bal,
         opt, optd, tmu, dj, xjs, dsect, 0, mbcl, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, cline, exfty
  from tbl_coretech_d where pline = :line and seq = :qseq and dseq = :rseq and dt = :d;
end^

SET TERM ; ^
