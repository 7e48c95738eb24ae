-- Run stamps: the rows of one run (a flow, a day list, a print) carry the
-- stamp it was given; no two runs share one, whichever client asks.
create sequence gen_run_stamp;

SET TERM ^ ;

-- A new run stamp: the server's clock to the second, the generator's next
-- number in its milliseconds (unique for up to 1000 runs a second).
create or alter procedure sp_new_runstamp
returns (o_tm timestamp)
as
declare variable n bigint;
declare variable c timestamp;
begin
  n = gen_id(gen_run_stamp, 1);
  c = current_timestamp;
  o_tm = dateadd(extract(hour from c) * 3600 + extract(minute from c) * 60 + cast(floor(extract(second from c)) as integer)
                 second to cast(cast(c as date) as timestamp));
  o_tm = dateadd(cast(mod(n, 1000) as integer) millisecond to o_tm);
  suspend;
end^

SET TERM ; ^
