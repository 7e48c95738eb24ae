-- Front-phase teams and core tech: a front-phase SAH and team dates on a third
-- of the open QNs; the core-tech SAH of two class-2 styles, whose QNs become
-- class 2; two of their QNs in core tech with two days of records.

SET TERM ^ ;
execute block
as
declare variable d1 date;
declare variable d2 date;
begin
  d1 = current_date - 2;
  d2 = current_date - 1;
  update tblshedule set pfsah = round(coalesce(tmu, 0.1) * 0.3, 4),
      pf_ksrq = coalesce(pf_ksrq, cfksrq - 6), pf_wcrq = coalesce(pf_wcrq, cfksrq - 1)
    where yzh = 0 and mod(seq, 3) = 0 and coalesce(pfsah, 0) = 0 and cfksrq is not null;
  update tblshedule set iecls = '2U', iecls1 = '2'
    where cstyle in ('CS-DM01-2B', 'LEGD-U-0100') and yzh = 0;
  insert into ppc_zygx (cstyle, cls, cls1, ct) values ('CS-DM01-2B', '2U', '2', 0.02);
  insert into ppc_zygx (cstyle, cls, cls1, ct) values ('LEGD-U-0100', '2U', '2', 0.025);
  -- the first QN from its size lines, the second by hand (it has none yet)
  execute procedure sp_gen_coretech_d_new('T021K', 2, :d1);
  insert into tbl_coretech_d (pline, seq, dseq, dt, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, bal,
                              opt, optd, tmu, dj, xjs, dsect, mbcl, cline, exfty)
    select pline, seq, 1, :d1, j_no, j2_job, cstyle, rwo, acol, fccs, 1, 'M', scqty, scqty, 'CT', 'Core tech',
           0.025, 0.025 * 3.85, 20, 20, 400, pline, yqlcrq
    from tblshedule where pline = 'T031U' and seq = 2;
  update tbl_coretech_d set zb = 'A', xm = iif(pline = 'T021K', 'Lam Mei', 'Chan Wai'), csect = 16, sjcl = 360,
      xc = 360 - 16 * xjs, eff = 360 * 100 / (16 * xjs), je = 360 * dj, sh1 = 1, sh2 = 0.5, zsh = 1.5
    where dt = :d1;
  execute procedure sp_gen_coretech_d_newdt(:d2);
  update tbl_coretech_d set csect = 18, sjcl = 420, xc = 420 - 18 * xjs, eff = 420 * 100 / (18 * xjs), je = 420 * dj,
      sh3 = 1, zsh = 1
    where dt = :d2;
end^
SET TERM ; ^
