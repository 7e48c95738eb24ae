-- Transit-flow demo: manifest 1 of the plan and WIP notice "DN-PW" with
-- every RWO line, its packing lines with cartons, weights and volumes, and
-- booking data (forwarder closing, vessel, port, destination, notepad; an
-- ex-factory date without a time). Two QNs in three ship on it: their
-- ex-factory rounds name the notice and the manifest. The notice keeps its
-- apply stage, so its plan reports still print from the report hub.

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable st varchar(3);
declare variable stt varchar(50);
declare variable hexfty date;
begin
  select first 1 seq, status, stt, exfty from tbl_kesto_m where kesto = 'DN-PW' and tplant = 'SL'
    into :nseq, :st, :stt, :hexfty;
  if (nseq is null or exists (select 1 from tbl_kesto_voyage_m where seq = :nseq)) then
    exit;
  execute procedure sp_kesto_newvoyage(:nseq, 0);
  update tbl_kesto_m set status = :st, stt = :stt where seq = :nseq;
  update tbl_kesto_voyage_m set status = :st, stt = :stt, shpm = 'BOAT', extm = null, memo1 = 'DIRI',
      truck = 'Truck', indt = dateadd(-2 day to :hexfty), intm = '11:30:00', ondt = dateadd(3 day to :hexfty),
      vess = 'MV Kestrel V.12', lport = 'Colombo', dest = 'Felixstowe',
      rair = 'Cartons of PR16 go last; the forwarder closes two days before ex-factory.'
    where seq = :nseq and seq1 = 1;
  -- Two QNs in three ship their ex-factory quantity on manifest 1.
  update tbl_lwo l set l.eq1 = l.teqty, l.ted1 = :hexfty, l.ekesto1 = 'DN-PW', l.bcn1 = '1', l.etm1 = '16:00:00'
    where l.pline = 'TPW1U' and mod(l.seq, 3) <> 0 and l.eq1 is null and coalesce(l.teqty, 0) > 0;
  execute procedure sp_kesto_updpack(:nseq, 1);
  update tbl_kesto_pack set box = 2 * sqty / 50.0, wght = 0.21 * sqty, cbm = 0.004 * sqty, dest = 'Felixstowe'
    where seq = :nseq and seq1 = 1;
end^
SET TERM ; ^
