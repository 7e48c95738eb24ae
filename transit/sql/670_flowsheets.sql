-- Round numbers above the date columns of the flow sheets. A run's ctNN holds
-- the stages' round numbers on date NN in stage order ("first/last" or
-- "first/middle/last", 0 for a stage without a round that day). The QN pair
-- is optional: without it the run's first header of that flow is read, which
-- is the stamp's only QN; a print that runs many QNs under one stamp passes it.

SET TERM ^ ;

create or alter procedure sp_flow_round_cols (x1 timestamp, x2 integer, x3 varchar(1),
  x4 varchar(10) = null, x5 integer = null)
returns (o_first integer, o_mid integer, o_last integer)
as
declare variable ct varchar(20);
declare variable p integer;
declare variable r integer;
begin
  o_first = 0;
  o_mid = 0;
  o_last = 0;
  select first 1 decode(:x2, 1, ct01, 2, ct02, 3, ct03, 4, ct04, 5, ct05, 6, ct06, 7, ct07, 8, ct08, 9, ct09,
      10, ct10, 11, ct11, 12, ct12, 13, ct13, 14, ct14, 15, ct15, 16, ct16, 17, ct17, 18, ct18, 19, ct19,
      20, ct20, 21, ct21, 22, ct22, 23, ct23, 24, ct24, 25, ct25, 26, ct26)
    from tbl_trans_dt
    where tm = :x1 and typ = :x3 and (:x4 is null or (pline = :x4 and seq = :x5))
    into :ct;
  if (ct is not null and position('/' in ct) > 0) then
  begin
    p = position('/' in ct);
    o_first = cast(substring(ct from 1 for p - 1) as integer);
    r = position('/', ct, p + 1);
    if (r > 0) then
    begin
      o_mid = cast(substring(ct from p + 1 for r - p - 1) as integer);
      o_last = cast(substring(ct from r + 1) as integer);
    end
    else
      o_last = cast(substring(ct from p + 1) as integer);
  end
  suspend;
end^

-- Flow 2: o_cnt the sewing-day round, o_cnt1 the T2 round of date column x2.
create or alter procedure SP_CALC_TRANS_SEQ_2 (x1 timestamp, x2 integer, x3 varchar(10) = null, x4 integer = null)
returns (o_cnt integer, o_cnt1 integer)
as
begin
  select o_first, o_last from sp_flow_round_cols(:x1, :x2, '2', :x3, :x4) into :o_cnt, :o_cnt1;
  suspend;
end^

-- Flow 2 with AQL: sewn, AQL (o_cnt0) and T2 rounds.
create or alter procedure SP_CALC_TRANS_SEQ_2AQL (x1 timestamp, x2 integer, x3 varchar(10) = null, x4 integer = null)
returns (o_cnt integer, o_cnt0 integer, o_cnt1 integer)
as
begin
  select o_first, o_mid, o_last from sp_flow_round_cols(:x1, :x2, '2', :x3, :x4) into :o_cnt, :o_cnt0, :o_cnt1;
  suspend;
end^

-- Flow 3: o_cnt the pack-type round, o_cnt1 the carton round.
create or alter procedure SP_CALC_TRANS_SEQ_3 (x1 timestamp, x2 integer, x3 varchar(10) = null, x4 integer = null)
returns (o_cnt integer, o_cnt1 integer)
as
begin
  select o_first, o_last from sp_flow_round_cols(:x1, :x2, '3', :x3, :x4) into :o_cnt, :o_cnt1;
  suspend;
end^

-- Flow 4: o_cnt the ex-factory round, o_cnt1 the invoiced round.
create or alter procedure SP_CALC_TRANS_SEQ_4 (x1 timestamp, x2 integer, x3 varchar(10) = null, x4 integer = null)
returns (o_cnt integer, o_cnt1 integer)
as
begin
  select o_first, o_last from sp_flow_round_cols(:x1, :x2, '4', :x3, :x4) into :o_cnt, :o_cnt1;
  suspend;
end^

SET TERM ; ^
