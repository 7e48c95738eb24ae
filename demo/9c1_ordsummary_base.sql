-- Order summaries: one run per customer of this year's last season, as the
-- Order Summary window's Preview makes it (SALL of SL; ZEZO of SL; REVA of SL
-- and of KB), so that the standing totals list those customers per plant;
-- the runs' own rows are removed.
SET TERM ^ ;
execute block
as
declare variable s4 varchar(10);
declare variable c varchar(10);
declare variable p varchar(10);
declare variable k integer = 0;
declare variable tm timestamp;
begin
  s4 = mod(extract(year from current_date), 10) || '4';
  if (exists (select 1 from tbl_tmp_ordsummary_ttl_base where cust = 'SALL' and season = :s4)) then exit;
  for select c, p from (select 'SALL' c, 'SL' p from rdb$database union all select 'ZEZO', 'SL' from rdb$database
                        union all select 'REVA', 'SL' from rdb$database union all select 'REVA', 'KB' from rdb$database)
      into :c, :p
  do begin
    k = k + 1;
    tm = dateadd(k second to current_timestamp);
    if (c = 'SALL') then
      execute procedure sp_gen_tmpordsummary(:tm, :c, :s4);
    else if (c = 'REVA') then
      execute procedure sp_gen_tmpordsummary_fty(:tm, :c, :s4, :p, 'Ornix');
    else
      execute procedure sp_gen_tmpordsummary_new(:tm, :c, :s4, :p);
    execute procedure sp_gen_tmpordsummary_01(:tm, :c, :s4);
    execute procedure SP_UPD_ORDSUMMARY_TTL_BASE(:tm, :p, :c, :s4);
    -- the totals stay; the run's rows are not kept
    delete from tbl_tmp_ordsummary where tm = :tm;
    delete from tbl_tmp_ordsummary_05 where tm = :tm;
  end
end^
SET TERM ; ^
