-- The board's figures that come from the transit ledger (tbl_lwo and its sewn
-- rows): the sewn output of the AL and E workshops, picked, T2 and shipment
-- balances. Each procedure writes only rows whose figures change.

SET TERM ^ ;

-- Sewn output of the open QNs: sqty1 the AL (850) sewn rows, sqty the
-- ledger's sewn stage (915), bqty what is left to sew.
create or alter procedure sp_merovan_updsewn
as
declare variable scqty integer;
declare variable o_al integer;
declare variable o_e integer;
declare variable o_rest integer;
declare variable al integer;
declare variable e integer;
declare variable line varchar(10);
declare variable q integer;
begin
  for select s.pline, s.seq, coalesce(s.scqty, 0) as q_scqty, s.sqty1, s.sqty, s.bqty from tblshedule s where s.yzh = 0
      into :line, :q, :scqty, :o_al, :o_e, :o_rest
      as cursor c
  do begin
    select coalesce(sum(w.tsqty), 0) from tbl_lwo_sew_sp w where w.pline = :line and w.seq = :q into :al;
    select coalesce(sum(l.tsqty), 0) from tbl_lwo l where l.pline = :line and l.seq = :q into :e;
    if (o_al is distinct from al or o_e is distinct from e or o_rest is distinct from scqty - e) then
      update tblshedule set sqty1 = :al, sqty = :e, bqty = :scqty - :e where current of c;
  end
end^


-- The board's derived figures of the open QNs: sections per workshop and their
-- total, SAH and work force totals; picked, T2 and shipment balances from the
-- ledger, then the sewn output.
create or alter procedure sp_talvex_updpb
as
declare variable scqty integer;
declare variable picked integer;
declare variable sewn integer;
declare variable t2 integer;
declare variable shipped integer;
declare variable bal integer;
declare variable b2 integer;
declare variable bp double precision;
declare variable o_picked integer;
declare variable o_t2 integer;
declare variable o_bal integer;
declare variable o_b1 integer;
declare variable o_b2 integer;
declare variable o_bp double precision;
declare variable line varchar(10);
declare variable q integer;
begin
  update tblshedule s set
    b_s1 = iif(coalesce(s.sah_bq, 0) > 0, coalesce(s.scqty, 0) / s.sah_bq, 0),
    f_s1 = iif(coalesce(s.pfxjs, 0) > 0, coalesce(s.scqty, 0) / s.pfxjs, 0),
    e_s1 = iif(coalesce(s.exjs, 0) > 0, coalesce(s.scqty, 0) / s.exjs, 0),
    ttl_s1 = iif(coalesce(s.sah_bq, 0) > 0, coalesce(s.scqty, 0) / s.sah_bq, 0)
           + iif(coalesce(s.pfxjs, 0) > 0, coalesce(s.scqty, 0) / s.pfxjs, 0)
           + iif(coalesce(s.exjs, 0) > 0, coalesce(s.scqty, 0) / s.exjs, 0) + coalesce(s.yszjs, 0),
    sah_ttl = coalesce(s.sah_b, 0) + coalesce(s.pfsah, 0) + coalesce(s.asah, 0) + coalesce(s.esah, 0),
    sah_ttlw = coalesce(s.sah_bw, 0) + coalesce(s.pfrs_a, 0) + coalesce(s.awf, 0) + coalesce(s.ewf, 0)
  where s.yzh = 0 and (
    s.b_s1 is distinct from iif(coalesce(s.sah_bq, 0) > 0, coalesce(s.scqty, 0) / s.sah_bq, 0)
    or s.f_s1 is distinct from iif(coalesce(s.pfxjs, 0) > 0, coalesce(s.scqty, 0) / s.pfxjs, 0)
    or s.e_s1 is distinct from iif(coalesce(s.exjs, 0) > 0, coalesce(s.scqty, 0) / s.exjs, 0)
    or s.ttl_s1 is distinct from iif(coalesce(s.sah_bq, 0) > 0, coalesce(s.scqty, 0) / s.sah_bq, 0)
           + iif(coalesce(s.pfxjs, 0) > 0, coalesce(s.scqty, 0) / s.pfxjs, 0)
           + iif(coalesce(s.exjs, 0) > 0, coalesce(s.scqty, 0) / s.exjs, 0) + coalesce(s.yszjs, 0)
    or s.sah_ttl is distinct from coalesce(s.sah_b, 0) + coalesce(s.pfsah, 0) + coalesce(s.asah, 0) + coalesce(s.esah, 0)
    or s.sah_ttlw is distinct from coalesce(s.sah_bw, 0) + coalesce(s.pfrs_a, 0) + coalesce(s.awf, 0) + coalesce(s.ewf, 0));
  for select s.pline, s.seq, coalesce(s.scqty, 0) as q_scqty, s.piqty, s.t2qty, s.shpt_bal, s.shpt_b1, s.shpt_b2, s.shpt_bp
      from tblshedule s where s.yzh = 0
      into :line, :q, :scqty, :o_picked, :o_t2, :o_bal, :o_b1, :o_b2, :o_bp
      as cursor c
  do begin
    select coalesce(sum(l.tqty), 0), coalesce(sum(l.tsqty), 0), coalesce(sum(l.tpqty), 0), coalesce(sum(l.teqty), 0)
      from tbl_lwo l where l.pline = :line and l.seq = :q
      into :picked, :sewn, :t2, :shipped;
    bal = scqty - shipped;
    b2 = minvalue(bal, sewn - shipped);
    bp = iif(scqty > 0, bal * 100e0 / scqty, 0);
    if (o_picked is distinct from picked or o_t2 is distinct from t2 or o_bal is distinct from bal
        or o_b1 is distinct from bal - b2 or o_b2 is distinct from b2 or o_bp is distinct from bp) then
      update tblshedule set piqty = :picked, t2qty = :t2, shpt_bal = :bal, shpt_b1 = :bal - :b2, shpt_b2 = :b2,
          shpt_bp = :bp
        where current of c;
  end
  execute procedure sp_merovan_updsewn;
end^

SET TERM ; ^
