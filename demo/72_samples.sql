-- Sample deductions, stage notes and a sample notice: the first ten open QNs with a
-- transit ledger get their deduction rows, with samples taken at sewing and
-- AQL under the notice SL-K2607 (in status '6') on dated entries, defects and
-- losses with their reasons, and the B workshop sewn and AQL passed notes
-- of two entries whose totals reach the ledger.

insert into tbl_kesto_m (seq, kesto, status, tplant)
  values (coalesce((select max(seq) from tbl_kesto_m), 0) + 1, 'SL-K2607', '6', 'SL');

SET TERM ^ ;
execute block
as
declare variable line varchar(10);
declare variable seq integer;
declare variable n integer = 0;
declare variable d1 date;
begin
  for select distinct l.pline, l.seq from tbl_lwo l join tblshedule s on s.pline = l.pline and s.seq = l.seq
      where coalesce(l.pqty, 0) > 0 and coalesce(s.yzh, 0) = 0 order by l.pline, l.seq
      into :line, :seq
  do
  begin
    n = n + 1;
    if (n > 10) then leave;
    d1 = dateadd(-10 + n day to current_date);
    execute procedure sp_tbllwo_sample(:line, :seq);
    -- Defects and losses with their reasons on every size line, one size line short a piece at T1.
    update tbl_lwo_sample set
        t1_wr = iif(did = 1, 1, 0), t1user = iif(did = 1, 'ADMIN', null),
        s_wr = mod(:n + did, 3), s_wrreason = iif(mod(:n + did, 3) > 0, 'Broken stitch at the side seam', null),
        s_ls = iif(mod(:n, 4) = 0 and did = 1, 1, 0),
        s_lsreason = iif(mod(:n, 4) = 0 and did = 1, 'Piece lost in washing', null),
        aq_wr = iif(mod(:n, 2) = 0, 1, 0), aq_wrreason = iif(mod(:n, 2) = 0, 'Shade out of tolerance', null),
        s_sp1 = 2, s_sp = 2, s_kesto1 = 'SL-K2607', s_dt1 = :d1,
        aq_sp1 = 1, aq_sp2 = iif(mod(:n, 3) = 0, 1, 0), aq_sp = iif(mod(:n, 3) = 0, 2, 1),
        aq_kesto1 = 'SL-K2607', aq_dt1 = dateadd(2 day to :d1),
        aq_kesto2 = iif(mod(:n, 3) = 0, 'SL-K2607', null), aq_dt2 = iif(mod(:n, 3) = 0, dateadd(4 day to :d1), null),
        suser = 'ADMIN', aquser = 'ADMIN'
      where pline = :line and seq = :seq and coalesce(pqty, 0) > 0;
    -- B workshop sewn and AQL passed notes: two dated entries each.
    execute procedure sp_lwo_genip_new(:line, :seq, 'BN');
    execute procedure sp_lwo_genip_new(:line, :seq, 'AQ');
    update tbl_lwo_ip set aq1 = coalesce(pqty, 0) / 2, aq2 = coalesce(pqty, 0) / 4,
        taqty = coalesce(pqty, 0) / 2 + coalesce(pqty, 0) / 4,
        adt1 = :d1, adt2 = dateadd(3 day to :d1)
      where pline = :line and seq = :seq and styp in ('BN', 'AQ');
    update tbl_lwo l set
        b_qty = (select i.taqty from tbl_lwo_ip i where i.pline = l.pline and i.seq = l.seq and i.did = l.did and i.styp = 'BN'),
        aq_qty = (select i.taqty from tbl_lwo_ip i where i.pline = l.pline and i.seq = l.seq and i.did = l.did and i.styp = 'AQ')
      where l.pline = :line and l.seq = :seq;
  end
end^
SET TERM ; ^
