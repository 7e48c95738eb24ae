-- One SL notice per customer code of the inspection bookings (WN, CM, LA, ET,
-- TM), each with two RWO colours of finished QNs, the first on a boat
-- manifest and the second by air; the customer's booking procedure has made
-- its rows and the plant has typed a few of its columns. Texts are fictitious.

SET TERM ^ ;
execute block
as
declare variable n integer;
declare variable code varchar(2);
declare variable nseq integer;
declare variable kesto varchar(20);
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable rwo varchar(10);
declare variable acol varchar(4);
declare variable cstyle varchar(35);
declare variable d integer;
declare variable wk integer;
declare variable exfty date;
begin
  n = 0;
  exfty = dateadd(10 day to current_date);
  wk = extract(week from exfty);
  for select code from (
        select 'WN' code, 1 o from rdb$database union all
        select 'CM', 2 from rdb$database union all
        select 'LA', 3 from rdb$database union all
        select 'ET', 4 from rdb$database union all
        select 'TM', 5 from rdb$database) order by o
      into :code
  do
  begin
    n = n + 1;
    nseq = 50 + n;
    kesto = 'K' || :code || '-' || :nseq;
    insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust)
      values (:nseq, :kesto, :exfty, :wk, 'SL', '2', :code);
    insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, status, shpm, exfty, ver)
      values (:nseq, 1, :kesto, '1', 'SL', '2', 'BOAT', :exfty, '0');
    insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, status, shpm, exfty, ver)
      values (:nseq, 2, :kesto, '2', 'SL', '2', 'AIR', :exfty, '0');
    d = 0;
    for select first 2 skip (50 + 2 * :n) s.j_no, s.j2_job, s.rwo, s.acol, s.cstyle
          from tblshedule s
          where s.yzh = 1 and s.tplant = 'SL' and s.j2_job starting with 'W'
          order by s.pline, s.seq
          into :jno, :job, :rwo, :acol, :cstyle
    do
      if (not exists (select 1 from tbl_kesto_rwo where seq = :nseq and j2_job = :job and rwo = :rwo and acol = :acol)) then
      begin
        d = d + 1;
        insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, custpo, cname, cstyle, adddt, addusr)
          values (:nseq, :d, :jno, :job, :rwo, :acol, 'PO-' || :nseq || '-' || :d, 'Navy', :cstyle, current_date,
                  'ADMIN');
        insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol)
          values (:nseq, :d, :d, :jno, :job, :rwo, :acol);
      end
    execute procedure sp_kesto_updrwosqty(:nseq);
    if (code = 'WN') then
    begin
      execute procedure sp_kesto_ibwarn(:nseq);
      update tbl_kesto_ibwarn set season = 'SS27', shpto = 'DC East', acdt = dateadd(14 day to :exfty),
                                  sstdt = dateadd(-20 day to :exfty), inno = '1st'
        where seq = :nseq and dseq = 1;
    end
    else if (code = 'CM') then
    begin
      execute procedure sp_kesto_ibcmyr(:nseq);
      update tbl_kesto_ibcmyr set inloc = 'Example District', indt = dateadd(-2 day to :exfty), dept = 'D-12',
                                  pdesc = 'Knit top', neword = 'Y', fext = 'Y', qcfl = 'Y', app = 1, ffi = 1
        where seq = :nseq and dseq = 1;
    end
    else if (code = 'LA') then
    begin
      execute procedure sp_kesto_iblard(:nseq);
      update tbl_kesto_iblard set season = 'FW27', clinet = 'Brand Example', findt = dateadd(-3 day to :exfty)
        where seq = :nseq;
    end
    else if (code = 'ET') then
    begin
      execute procedure sp_kesto_ibetam(:nseq);
      update tbl_kesto_ibetam set season = 'SS27', custpc = 'PC-100', grp = 'Tops',
                                  lstqc = dateadd(-2 day to cast(:exfty as timestamp)), remark = 'Hangtags checked'
        where seq = :nseq;
    end
    else
    begin
      execute procedure sp_kesto_ibtama(:nseq);
      update tbl_kesto_ibtama set range = 'Basics', ccol = 'NV01', pline = 'L01', dt01 = dateadd(-4 day to :exfty),
                                  lstqc = dateadd(-1 day to cast(:exfty as timestamp)), remark = 'Sample sent'
        where seq = :nseq;
    end
  end
end^
SET TERM ; ^
