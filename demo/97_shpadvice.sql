-- Shipping advices of the demo week: the SL notice at stage 2 ships its
-- manifests; manifest 1 is on the week's first advice (signed), manifest 2 on
-- the second; the first advice has left on an exit pass.

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable wk integer;
declare variable yr integer;
declare variable exfty date;
declare variable stem varchar(20);
begin
  select first 1 seq, wk, exfty from tbl_kesto_m where status = '2' and tplant = 'SL' order by seq
    into :nseq, :wk, :exfty;
  if (nseq is null or exfty is null) then
    exit;
  yr = extract(year from exfty);
  wk = coalesce(wk, 1);
  update tbl_kesto_pack set t4qty = coalesce(nullif(t4qty, 0), sqty) where seq = :nseq;
  stem = 'SL-' || yr || '-' || lpad(wk, 2, '0') || '-';
  insert into tbl_kesto_shpadvice1 (tplant, shpno, seq, dt, yr, wk, exfty, signed, trdt, trcat, notepad)
    values ('SL', :stem || '01', 1, current_date, :yr, :wk, :exfty, 'ADMIN', current_date, 'On board date',
            'Cartons sealed at the plant.');
  execute procedure sp_kesto_genshpadvice('SL', :stem || '01', :nseq, 1);
  insert into tbl_kesto_shpadvice1 (tplant, shpno, seq, dt, yr, wk, exfty, trdt, trcat)
    values ('SL', :stem || '03', 2, current_date, :yr, :wk, :exfty, current_date, 'On board date');
  execute procedure sp_kesto_genshpadvice('SL', :stem || '03', :nseq, 2);
  insert into tbl_kesto_exit (ex_no, ex_dt, ex_shpno, ex_truck, ex_box, ex_count, ex_sign, ex_secu)
    values ('EX0010001', :exfty, 'SL-' || :stem || '01', 'HK-4821', '25', 'Lam', 'Chan', 'Wong');
end^
SET TERM ; ^
